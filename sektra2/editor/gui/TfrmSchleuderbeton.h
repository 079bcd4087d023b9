/*
 * Declares a dialog that holds plain pointers to its controls; the Qt parents own and delete them.
 * Callers reach the controls by object name or by index, and the handlers keep labels, colours and
 * preview in step with the fields.
 */
#pragma once

#include <QDialog>

#include <array>

#include "sektra2/editor/Schleuderbeton.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace sektra2 {

// "Assistent für Schleuderbetonstützen": the ring section with up to three bar groups, its
// values and a preview; the controls only copy into SchleuderbetonEingabe.
class TfrmSchleuderbeton : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSchleuderbeton(QWidget* eltern = nullptr);
    void WechselSprache();
    void BtnOKClick();
    SchleuderbetonEingabe Eingabe() const;

    QLineEdit* Feld(const char* name) const;
    QComboBox* MBetonBox() const { return beton_; }
    // k runs from 0 to 2 and is not checked, as in Stablabel; Wertlabel takes 0 to 4.
    QComboBox* MStahlBox(int k) const { return stahl_[static_cast<std::size_t>(k)]; }
    QCheckBox* CheckRahmex() const { return rahmex_; }
    QLabel* Wertlabel(int i) const { return werte_[static_cast<std::size_t>(i)]; }
    QLabel* Stablabel(int k) const { return staebe_[static_cast<std::size_t>(k)]; }
    QWidget* PB() const { return pb_; }
    QPushButton* BtnOK() const { return ok_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void EditDaussenChange();
    void EditDM1Change();
    void Faerbe(QLineEdit* e, bool gut);

    QComboBox* beton_;
    std::array<QComboBox*, 3> stahl_{};
    std::array<QLineEdit*, 3> dm_{}, anz_{}, d1_{}, eps_{};
    std::array<QLabel*, 5> werte_{};
    std::array<QLabel*, 3> staebe_{};
    std::array<QSpinBox*, 3> upDown_{};
    QLineEdit *da_, *di_, *punkte_;
    QSpinBox* upDownPunkte_;
    QCheckBox* rahmex_;
    QWidget* pb_;
    QPushButton *ok_, *esc_;
    QLabel *l18_, *l19_, *l21_, *l20_, *l3_, *l4_, *l5_, *l7_;
    std::array<QLabel*, 3> epsLabel_{};
    // Slots 0 to 2 are the bar groups, 3 the reinforcement box, 4 the concrete box. WechselSprache
    // casts them to QGroupBox unchecked, so no other widget may be put here.
    std::array<QWidget*, 5> gruppen_{};
};

} // namespace sektra2
