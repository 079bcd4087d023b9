/*
 * Declares the bar property dialog, whose widgets mirror one struct, and the pair of functions
 * that create and destroy its single instance.
 */
#pragma once

#include "rahmex/input/Stabeigenschaften.h"
#include "rahmex/input/gui/TEigenschaftsDialog.h"

class QGroupBox;
class QRadioButton;

namespace rahmex {
class TSkizzenfeld;
}

namespace rahmex {

// Dialog "Stabeigenschaften": bar type, hinges and sections of the selected bars.
class TEigenschaftenStab : public TEigenschaftsDialog {
public:
    TEigenschaftenStab();
    void WechselSprache() override;

protected:
    void Sammle() override;
    void Schreibe() override;

private:
    void Anzeigen();

    // The state being edited: filled by Sammle, changed by clicks, shown by Anzeigen, stored by
    // Schreibe.
    StabEigenschaften e_;
    QLabel *labelStabNr_, *labelVoute_, *labelAnfang_, *labelEnde_;
    QGroupBox* typBox_;
    QRadioButton *biegung_, *zug_, *druck_;
    QButtonGroup* typ_;
    QCheckBox *checkRa_, *checkRe_, *checkBalkenEnde_;
    QComboBox *querAnfang_, *querEnde_;
    TSkizzenfeld* gelenkBild_;
};

TEigenschaftenStab& EigenschaftenStab();
void EntferneEigenschaftenStab();

} // namespace rahmex
