#pragma once

#include <string>
#include <vector>

#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/StahlbetonWerte.h"
#include "rahmex/sections/gui/TBewehrungsseite.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// Page "Bemessung (Lin.-Elast.)": shape, modulus, edge distances and arrangement; the
// linear-elastic stiffnesses of BemessungWerte with the sketch of a nominal reinforcement.
class TBemessungSeite : public TBewehrungsseite {
    Q_OBJECT

public:
    explicit TBemessungSeite(QWidget* eltern = nullptr);

    void Zeige(const BemessungSeite& s, const std::vector<std::string>& materialien);
    const BemessungSeite& Seite() const { return s_; }
    const BemessungWerte& Werte() const { return w_; }
    void WechselSprache();


    platform::PaintSurface* PB_Bem() const { return pb_; }

private:
    void Lies();
    void EditEcmChange();
    void BoxQTypBemChange();

    BemessungSeite s_;
    BemessungWerte w_;

    QComboBox *beton_, *stahl_;
    QLabel *lD2_, *lBeton_, *lStahl_;
    QLineEdit *ecm_, *d1_, *d2_;
    QRadioButton *r1_, *r2_, *r4_;
    QLabel *labelA_, *labelI_, *labelEI_, *labelGA_, *labelEA_;
};

} // namespace rahmex
