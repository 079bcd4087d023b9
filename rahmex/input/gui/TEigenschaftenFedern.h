#pragma once

#include "rahmex/input/Federeigenschaften.h"
#include "rahmex/input/gui/TEigenschaftsDialog.h"

class QGroupBox;
class QRadioButton;

namespace rahmex {

class TSkizzenfeld;

// Dialog "Eigenschaften der Federn": law, kind, position and angle of the selected springs.
class TEigenschaftenFedern : public TEigenschaftsDialog {
public:
    TEigenschaftenFedern();
    void WechselSprache() override;

protected:
    void Sammle() override;
    std::vector<std::string> Pruefe() const override;
    void Schreibe() override;

private:
    void Reaktion();

    FederEigenschaften e_;
    QLabel *labelFeder_, *labelX_, *labelWinkel_, *vorzeichen_;
    QComboBox* liste_;
    QGroupBox* typBox_;
    QRadioButton *weg_, *dreh_;
    QButtonGroup* typ_;
    QLineEdit *editX_, *editWinkel_;
    TSkizzenfeld *image1_, *image2_;
};

// Dialog "Elastische Bettung": laws at both ends, angle and safety factor of the selected beddings.
class TEigenschaftenElastBettung : public TEigenschaftsDialog {
public:
    TEigenschaftenElastBettung();
    void WechselSprache() override;

protected:
    void Sammle() override;
    void Schreibe() override;

private:
    void Anzeigen();

    BettungEigenschaften e_;
    QLabel *labelA_, *labelE_, *labelWinkel_, *labelGamma_;
    QComboBox *listeA_, *listeE_;
    QCheckBox* gleich_;
    QLineEdit *editWinkel_, *editGamma_;
    QPushButton* btnInfo_;
    QLabel* labelBild_;
    TSkizzenfeld* image1_;
};

TEigenschaftenFedern& EigenschaftenFedern();
TEigenschaftenElastBettung& EigenschaftenElastBettung();
void EntferneFederEigenschaften();

} // namespace rahmex
