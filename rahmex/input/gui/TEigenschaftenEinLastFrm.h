#pragma once

#include <array>

#include "rahmex/input/Einzellasteigenschaften.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Linienlasteigenschaften.h"
#include "rahmex/input/gui/TEigenschaftsDialog.h"

class QRadioButton;

namespace rahmex {

class TSkizzenfeld;

// Dialog "Eigenschaften Einzellast": kind, direction, value, angle, position and load case of
// the selected single loads, with the sketch of the chosen kind.
class TEigenschaftenEinLastFrm : public TEigenschaftsDialog {
public:
    TEigenschaftenEinLastFrm();
    void WechselSprache() override;

protected:
    void Sammle() override;
    std::vector<std::string> Pruefe() const override;
    void Schreibe() override;

private:
    void Reaktion();

    EinzellastEigenschaften e_;
    std::array<QRadioButton*, EinzellastArten.size()> art_{};
    std::array<QRadioButton*, KraftrichtungTyp.size()> richtung_{};
    QButtonGroup *artGruppe_, *richtungGruppe_;
    QLabel *lokal_, *global_, *winkel_, *labelLast_, *einheit_, *labelX_, *labelWinkel_;
    QLineEdit *editLast_, *editX_, *editWinkel_;
    TSkizzenfeld* pb_;
};

// Dialogs "Knotenlast" (kraft) and "Knoten-Verschiebung": kind, value and load case of the
// selected nodal forces or prescribed nodal displacements.
class TEigenschaftenKnotenlastDialog : public TEigenschaftsDialog {
public:
    explicit TEigenschaftenKnotenlastDialog(bool kraft);
    void WechselSprache() override;

protected:
    void Sammle() override;
    void Schreibe() override;

private:
    void Reaktion();

    bool kraft_;
    KnotenlastEigenschaften e_;
    std::array<QRadioButton*, KnotenkraftTyp.size()> art_{};
    QButtonGroup* gruppe_;
    QLabel *label2_, *label1_ = nullptr, *labelLast_ = nullptr;
    QLineEdit* editWert_;
    std::array<TSkizzenfeld*, KnotenkraftTyp.size()> bilder_{};
};

TEigenschaftenEinLastFrm& EigenschaftenEinLastFrm();
TEigenschaftenKnotenlastDialog& EigenschaftenKnotenLast();
TEigenschaftenKnotenlastDialog& EigenschaftenKnotenWeg();
void EntferneEinzellastEigenschaften();

} // namespace rahmex
