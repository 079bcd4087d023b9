/*
 * Holds the input of a reinforced concrete section together with the values calculated from it,
 * and the controls for editing both ways: Zeige writes an input into the controls, Lies reads them
 * back. The base class supplies the dimension fields, the sketch surface and the buttons.
 */
#pragma once

#include <string>
#include <vector>

#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/StahlbetonWerte.h"
#include "rahmex/sections/gui/TBewehrungsseite.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// Page "Nicht-Linear" of the section editor: shape, dimensions, reinforcement in three
// arrangements, materials, time-dependent values; live values and sketch of StahlbetonWerte.
class TStahlbetonSeite : public TBewehrungsseite {
    Q_OBJECT

public:
    explicit TStahlbetonSeite(QWidget* eltern = nullptr);

    void Zeige(const StahlbetonSeite& s, const std::vector<std::string>& materialien);
    // Refers to the page's own state, which every recalculation overwrites; copy it to keep a
    // particular input.
    const StahlbetonSeite& Seite() const { return s_; }
    const StahlbetonWerte& Werte() const { return w_; }
    void WechselSprache();


    platform::PaintSurface* PB2() const { return pb_; }

private:
    void Lies();
    void EditBreite1Change();
    void BoxQTypStahlbetonChange();
    void Anordnung();

    StahlbetonSeite s_;
    StahlbetonWerte w_;

    // The group box is a Qt child of the page and is deleted with it.
    QGroupBox* bewehrung_;
    QLabel *lD1_, *lAs1_, *lD2_, *lAs2_, *lAsSeite_;
    QLineEdit *d1_, *as1_, *d2_, *as2_, *asSeite_;
    QRadioButton *r1_, *r2_, *r4_;
    QComboBox *beton_, *stahl_, *betonULS_, *stahlULS_, *bezugspunkt_;
    QCheckBox* extra_;
    QLabel *lBeton_, *lStahl_, *lBetonULS_, *lStahlULS_;
    QLineEdit *epsS_, *phi_, *fct_, *vordehnung_;
};

} // namespace rahmex
