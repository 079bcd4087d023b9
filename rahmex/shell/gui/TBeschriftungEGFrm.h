#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "rahmex/shell/BeschriftungEigenschaften.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rahmex {

// Dialog "Mini-CAD - Eigenschaften": points, text, line width, text size and colours of all
// selected annotations at once; only the fields the user changes are written.
class TBeschriftungEGFrm : public QDialog {
    Q_OBJECT

public:
    explicit TBeschriftungEGFrm(QWidget* eltern = nullptr);

    // Captions in the program's language.
    void WechselSprache();

    QLineEdit* EditX(int k) const { return editX_[static_cast<std::size_t>(k - 1)]; }
    QLineEdit* EditY(int k) const { return editY_[static_cast<std::size_t>(k - 1)]; }
    QLineEdit* EditText = nullptr;
    QLineEdit* EditLinienbreite = nullptr;
    QLineEdit* EditTextgroesse = nullptr;
    QPushButton* PanelFarbe1 = nullptr;   // line colour
    QPushButton* PanelFarbe2 = nullptr;   // fill colour
    QPushButton* PanelFarbe3 = nullptr;   // text colour
    QLabel* LabelAnzahlBS = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAbbrechen = nullptr;

    // The colour dialog (replaceable in tests): the chosen colour, or nothing on cancel.
    std::function<std::optional<platform::Farbe>(platform::Farbe)> Farbwahl;

    void FormShow();
    void BtnOKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Zeige();
    void FarbKlick(QPushButton* panel, TFarbFeld& feld);

    TBeschriftungEigenschaften f_;
    std::array<QLineEdit*, 6> editX_{}, editY_{};
    std::vector<std::function<void()>> texte_;   // each sets one caption in the program's language
};

// The program's dialog; created on first use.
TBeschriftungEGFrm& BeschriftungEGFrm();
void EntferneBeschriftungEGFrm();

} // namespace rahmex
