#pragma once

#include <array>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/gui/Lastplatzierungsdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rahmex {

class TSkizzenfeld;

// Dialog "Knotenlast erzeugen": forces and moments, or prescribed displacements and
// rotations, on nodes, placed with the mouse (mode 13).
class TNeuKnotenlastFrm : public TLastplatzierungsDialog {
public:
    explicit TNeuKnotenlastFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    KnotenlastEingabe Lies() const;
    void Zeige(const KnotenlastEingabe& e);

    // Handlers (also called by tests).
    void RadioKClick();
    void RadioWClick();
    void BtnNeuClick();
    void BtnOKClick();

protected:
    void ZeigeFelder() override { Zeige(KnotenlastFelder); }
    void MerkeFelder() override { KnotenlastFelder = Lies(); }

private:
    QLabel* labelLF_;
    QPushButton* btnNeu_;
    QTabWidget* seiten_;
    QWidget *tabKraft_, *tabWeg_;
    std::array<QRadioButton*, KnotenkraftTyp.size()> radioK_{};
    std::array<QRadioButton*, KnotenwegTyp.size()> radioW_{};
    std::array<TSkizzenfeld*, KnotenkraftTyp.size()> bilder_{};
    QLabel *label2_, *label4_, *label1_;
    QLineEdit *editWertK_, *editWertW_;
    QPushButton *btnOK_, *btnEsc_;
};

TNeuKnotenlastFrm& NeuKnotenlastFrm();
void EntferneNeuKnotenlastFrm();

} // namespace rahmex
