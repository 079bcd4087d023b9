/*
 * Declares the node dialog and the support width window that it opens. Each holds its own copy of
 * the data, and both are reached through accessor functions that create them on first use. Their
 * destruction is requested explicitly with EntferneKnotenEigenschaftsfenster.
 */
#pragma once

#include <array>

#include "rahmex/input/Knotendialog.h"
#include "rahmex/input/Knoteneigenschaften.h"
#include "rahmex/input/gui/TEigenschaftsDialog.h"

class QGroupBox;
class QRadioButton;

namespace rahmex {

// Dialog "Knoteneigenschaften": coordinates and support of the selected nodes.
class TEigenschaftenKnoten : public TEigenschaftsDialog {
public:
    TEigenschaftenKnoten();
    void WechselSprache() override;
    void BtnAuflagerbreiteClick();
    const KnotenEigenschaften& Felder() const { return e_; }

protected:
    void Sammle() override;
    std::vector<std::string> Pruefe() const override;
    void Schreibe() override;

private:
    void Anzeigen();

    // Working copy that the widgets show and change; Schreibe passes it on.
    KnotenEigenschaften e_;
    QLabel *labelKnNr_, *labelErg_, *labelX_, *labelY_, *labelWinkel_;
    QLineEdit *editX_, *editY_, *editWinkel_;
    std::array<QRadioButton*, Lagerarten.size()> typ_{};
    QButtonGroup* typGruppe_;
    QGroupBox *lagerungstyp_, *gruppeLager_;
    // The three arrays run in parallel: x, y, rotation.
    std::array<QLineEdit*, 3> steif_{};
    std::array<QCheckBox*, 3> fest_{};
    std::array<QLabel*, 3> steifLabel_{};
    QPushButton* btnAuflagerbreite_;
};

// Dialog "Definition der Auflagerbreite" over the node dialog.
class TFrmAuflagerbreite : public QDialog {
public:
    TFrmAuflagerbreite();
    void WechselSprache();
    // Must be called before exec, since it supplies the data that OK later stores.
    void Zeige(const AuflagerbreiteEingabe& a);
    void BtnOKClick();

private:
    void Freigeben();

    // Record from the last Zeige; BtnOKClick updates its ticks and widths before storing it.
    AuflagerbreiteEingabe a_;
    QLabel* kopf_;
    std::array<QCheckBox*, 2> check_{};
    std::array<QLabel*, 2> staebe_{};
    std::array<QLineEdit*, 2> breite_{};
    QPushButton *btnHilfe_, *btnOK_, *btnEsc_;
};

TEigenschaftenKnoten& EigenschaftenKnoten();
TFrmAuflagerbreite& FrmAuflagerbreite();
void EntferneKnotenEigenschaftsfenster();

} // namespace rahmex
