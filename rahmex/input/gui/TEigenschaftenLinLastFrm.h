#pragma once

#include <array>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Linienlasteigenschaften.h"
#include "rahmex/input/gui/TEigenschaftsDialog.h"

class QRadioButton;

namespace rahmex {

// Dialog "Eigenschaften Linienlast": direction, values, stretch and load case of the selected
// line loads; for one load its length, resultant and end value as the user types.
class TEigenschaftenLinLastFrm : public TEigenschaftsDialog {
public:
    TEigenschaftenLinLastFrm();
    void WechselSprache() override;

protected:
    void Sammle() override;
    std::vector<std::string> Pruefe() const override;
    void Schreibe() override;

private:
    void Anzeigen();
    void EditFFChange();
    void Faerben();

    LinienlastEigenschaften e_;
    std::array<QRadioButton*, LinienrichtungTyp.size()> richtung_{};
    QButtonGroup* gruppe_;
    QLabel *lokal_, *global_, *projiziert_;
    QLineEdit *editFF_, *editFS_, *editXa_, *editXe_, *editEndwert_;
    QLabel *labelFF_, *labelFS_, *labelXa_, *labelXe_, *labelEndwert_, *labelEig1_, *labelEig2_;
    QCheckBox* checkBalkenEnde_;
    QPushButton *btnCopy_, *btnInfo_;
};

// Dialog "Eigenschaften Vordehnung / Vorkrümmung".
class TEigenschaftenTempFrm : public TEigenschaftsDialog {
public:
    TEigenschaftenTempFrm();
    void WechselSprache() override;

protected:
    void Sammle() override;
    std::vector<std::string> Pruefe() const override;
    void Schreibe() override;

private:
    VordehnungEigenschaften e_;
    QLabel *labelEps_, *labelK_, *labelXa_, *labelXe_;
    QLineEdit *editEps0_, *editK_, *editXa_, *editXe_;
    QCheckBox* checkBalkenEnde_;
    QPushButton* btnInfo_;
};

TEigenschaftenLinLastFrm& EigenschaftenLinLastFrm();
TEigenschaftenTempFrm& EigenschaftenTempFrm();
void EntferneLinienlastEigenschaften();

} // namespace rahmex
