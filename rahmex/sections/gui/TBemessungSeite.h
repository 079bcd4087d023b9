#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/StahlbetonWerte.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// Page "Bemessung (Lin.-Elast.)": shape, modulus, edge distances and arrangement; the
// linear-elastic stiffnesses of BemessungWerte with the sketch of a nominal reinforcement.
class TBemessungSeite : public QWidget {
    Q_OBJECT

public:
    explicit TBemessungSeite(QWidget* eltern = nullptr);

    void Zeige(const BemessungSeite& s, const std::vector<std::string>& materialien);
    const BemessungSeite& Seite() const { return s_; }
    const BemessungWerte& Werte() const { return w_; }
    void WechselSprache();

    std::function<void()> BeiAenderung;
    std::function<void()> Grenzdehnungen;
    std::function<void()> Speichern;

    platform::PaintSurface* PB_Bem() const { return pb_; }

private:
    void Lies();
    void EditEcmChange();
    void BoxQTypBemChange();

    BemessungSeite s_;
    BemessungWerte w_;
    bool zeigt_ = false;

    QComboBox *form_, *beton_, *stahl_;
    QGroupBox* abmessungen_;
    QLabel *zeile1_, *zeile2_, *lBreite_, *lHoehe_, *lD2_, *lBeton_, *lStahl_;
    QLineEdit *ecm_, *b3_, *h3_, *b4_, *h4_, *d1_, *d2_;
    QRadioButton *r1_, *r2_, *r4_;
    QLabel *labelA_, *labelI_, *labelEI_, *labelGA_, *labelEA_;
    QToolButton *btnGrenz_, *btnSave_;
    platform::PaintSurface* pb_;
};

} // namespace rahmex
