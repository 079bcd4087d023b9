/*
 * Page for the linear-elastic stiffnesses of a reinforced concrete section. An input change
 * reaches EditEcmChange, which reads the widgets into s_, computes w_ from it, refreshes colours,
 * labels and sketch, and finally notifies BeiAenderung. A change of shape first passes through
 * BoxQTypBemChange, which adapts captions and visible fields. Zeige works the other way, from a
 * given page to the widgets, and uses zeigt_ to hold back recalculation until they are all filled.
 */
#include "rahmex/sections/gui/TBemessungSeite.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/gui/SeitenHilfen.h"

namespace rahmex {

using namespace seiten;

TBemessungSeite::TBemessungSeite(QWidget* eltern)
    : TBewehrungsseite({"TypBemessung", "PB_Bem", "BtnGrenzdehnung2", "BtnSave2", 300, "Ultimate strains, ratio of reinf. . . .", "", ""},
                       eltern)
{
    // Has to run first: the edge distance fields below are children of abm_.Gruppe and take rows 3
    // and 4 of its grid.
    BaueAbmessungen("BoxQTypBem", "EditBreite3", "EditHoehe3", "EditBreite4", "EditHoehe4");
    d1_ = Feld(abm_.Gruppe, "Editd1b");
    d2_ = Feld(abm_.Gruppe, "Editd2b");
    lD2_ = new QLabel("d.2 =", abm_.Gruppe);
    QGridLayout* g = abm_.Gitter;
    g->addWidget(new QLabel("d.1 =", abm_.Gruppe), 3, 0);
    g->addWidget(d1_, 3, 1);
    g->addWidget(lD2_, 4, 0);
    g->addWidget(d2_, 4, 1);
    r1_ = new QRadioButton(this);
    r1_->setObjectName("CheckBem_R1");
    r2_ = new QRadioButton(this);
    r2_->setObjectName("CheckBem_R2");
    r4_ = new QRadioButton(this);
    r4_->setObjectName("CheckBem_R4");
    ecm_ = Feld(this, "EditEcm");
    beton_ = Liste(this, "AuswahlBeton2");
    stahl_ = Liste(this, "AuswahlStahl2");
    lBeton_ = new QLabel(this);
    lStahl_ = new QLabel(this);
    auto* gm = new QGridLayout;
    gm->addWidget(new QLabel("E.cm =", this), 0, 0);
    gm->addWidget(ecm_, 0, 1);
    gm->addWidget(new QLabel("[N/mm²]", this), 0, 2);
    gm->addWidget(lBeton_, 1, 0);
    gm->addWidget(beton_, 1, 1, 1, 2);
    gm->addWidget(lStahl_, 2, 0);
    gm->addWidget(stahl_, 2, 1, 1, 2);
    labelA_ = new QLabel(this);
    labelA_->setObjectName("LabelA");
    labelI_ = new QLabel(this);
    labelI_->setObjectName("LabelI");
    labelEI_ = new QLabel(this);
    labelEI_->setObjectName("LabelEI");
    labelGA_ = new QLabel(this);
    labelGA_->setObjectName("LabelGA");
    labelEA_ = new QLabel(this);
    labelEA_->setObjectName("LabelEA");
    // The sketch reads s_ and w_ when it is painted, so after a change a repaint is enough.
    BaueSkizzeUndKnoepfe([this](platform::Canvas& c, int w, int h) { ZeichneBemessungSkizze(c, w, h, s_, w_); });

    auto* links = new QVBoxLayout;
    links->addWidget(abm_.Form);
    links->addWidget(abm_.Gruppe);
    links->addWidget(r1_);
    links->addWidget(r2_);
    links->addWidget(r4_);
    links->addLayout(gm);
    for (QLabel* l : {labelA_, labelI_, labelEI_, labelGA_, labelEA_}) links->addWidget(l);
    links->addStretch(1);
    Anordne(links, {});

    for (QLineEdit* e : {ecm_, abm_.Breite1, abm_.Hoehe1, abm_.Breite2, abm_.Hoehe2, d1_, d2_})
        connect(e, &QLineEdit::textChanged, this, [this] { EditEcmChange(); });
    for (QRadioButton* r : {r1_, r2_, r4_})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            // Switching from one button to another emits toggled twice, once off and once on;
            // reacting only to the button going on gives one recalculation.
            if (an) EditEcmChange();
        });
    connect(abm_.Form, &QComboBox::currentIndexChanged, this, [this] { BoxQTypBemChange(); });
    for (QComboBox* b : {beton_, stahl_})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { EditEcmChange(); });
    // This already triggers EditEcmChange through the connection above, so the labels and the
    // sketch must exist by now.
    r1_->setChecked(true);
    WechselSprache();
}

void TBemessungSeite::Lies()
{
    // The box reports -1 when nothing is selected, which is read as shape 0. The material indices
    // below keep their -1, meaning no material.
    s_.Form = std::max(0, abm_.Form->currentIndex());
    s_.Ecm = S(ecm_);
    s_.Breite3 = S(abm_.Breite1);
    s_.Hoehe3 = S(abm_.Hoehe1);
    s_.Breite4 = S(abm_.Breite2);
    s_.Hoehe4 = S(abm_.Hoehe2);
    s_.d1b = S(d1_);
    s_.d2b = S(d2_);
    // Einseitig is also the result when none of the three buttons is checked.
    s_.Bewehrung = r4_->isChecked()   ? Bewehrungsart::Umlaufend
                  : r2_->isChecked() ? Bewehrungsart::Beidseitig
                                     : Bewehrungsart::Einseitig;
    s_.Beton = beton_->currentIndex();
    s_.Stahl = stahl_->currentIndex();
}

void TBemessungSeite::Zeige(const BemessungSeite& s, const std::vector<std::string>& materialien)
{
    // While this is set, EditEcmChange returns at once; otherwise Lies could overwrite s_ from
    // half-filled widgets.
    zeigt_ = true;
    s_ = s;
    Fuelle(beton_, materialien, s.Beton);
    Fuelle(stahl_, materialien, s.Stahl);
    Waehle(abm_.Form, s.Form);
    const std::pair<QLineEdit*, const std::string*> felder[] = {{ecm_, &s.Ecm}, {abm_.Breite1, &s.Breite3}, {abm_.Hoehe1, &s.Hoehe3},
                                                                {abm_.Breite2, &s.Breite4}, {abm_.Hoehe2, &s.Hoehe4}, {d1_, &s.d1b},
                                                                {d2_, &s.d2b}};
    for (const auto& [e, t] : felder) Setze(e, *t);
    {
        // All three are blocked, because checking one can also uncheck another.
        const QSignalBlocker a(r1_), b(r2_), c(r4_);
        (s.Bewehrung == Bewehrungsart::Umlaufend    ? r4_
         : s.Bewehrung == Bewehrungsart::Beidseitig ? r2_
                                                    : r1_)
            ->setChecked(true);
    }
    zeigt_ = false;
    // Recalculates once, and Lies thereby takes the widgets' state back into s_. With 3 materials,
    // a Beton of 5 selects nothing in the box and so ends up as -1 in s_.
    BoxQTypBemChange();
}

// Adapts the page to the shape and then recalculates. For a circle the width fields hold radii,
// and the heights, d.2 and the choice of arrangement are hidden. Hidden fields keep their
// contents, and Lies still reads them.
void TBemessungSeite::BoxQTypBemChange()
{
    const int f = std::max(0, abm_.Form->currentIndex());
    const bool kreis = f == BetonForm::Kreis, pb = f == BetonForm::Plattenbalken;
    abm_.Gruppe->setTitle(Q(kreis ? SprachText(" Querschnittsabmessungen Kreis / Kreisring ",
                                                " Dimensions Circle / Circular ring")
                             : pb ? SprachText(" Querschnittsabmessungen Plattenbalken ", " Dimensions T-Beam ")
                                  : SprachText(" Querschnittsabmessungen Rechteck / Hohlkasten ",
                                               " Dimensions Rectangle / Box girder ")));
    abm_.Zeile1->setText(Q(pb ? SprachText("Platte (oben)", "Slab (top)") : SprachText("Querschnitt", "Section")));
    abm_.Zeile2->setText(Q(pb ? SprachText("Steg (unten)", "web (bottom)") : SprachText("Aussparung", "Recess")));
    abm_.Breite->setText(Q(kreis ? std::string("Radius r =") : SprachText("Breite b =", "Width b =")));
    abm_.Hoehe->setText(Q(SprachText("Höhe h =", pb ? "Height h =" : "Height h =")));
    for (QWidget* w : std::initializer_list<QWidget*>{abm_.Hoehe, abm_.Hoehe1, abm_.Hoehe2, r1_, r2_, r4_, lD2_, d2_}) w->setVisible(!kreis);
    EditEcmChange();
}

void TBemessungSeite::EditEcmChange()
{
    if (zeigt_) return;
    Lies();
    if (s_.Beton >= 0) {
        const int vorher = s_.Beton;
        // May change the concrete index. The box is then cleared to match, with its signals
        // blocked so that this method is not entered again. It happens before the calculation, so
        // w_ is based on the adjusted page.
        BereinigeBemessungsbeton(s_);
        if (s_.Beton != vorher) Waehle(beton_, -1);
    }
    w_ = BerechneBemessungWerte(s_);
    // White is set explicitly, since a field marked red earlier would otherwise stay red.
    Farbe(abm_.Breite2, w_.Breite4Rot ? FeldRot : platform::clWhite);
    Farbe(abm_.Hoehe2, w_.Hoehe4Rot ? FeldRot : platform::clWhite);
    labelA_->setText(Q(w_.LabelA));
    labelI_->setText(Q(w_.LabelI));
    labelEI_->setText(Q(w_.LabelEI));
    labelGA_->setText(Q(w_.LabelGA));
    labelEA_->setText(Q(w_.LabelEA));
    pb_->NeuZeichnen();
    // Called last, so a listener that asks for Seite() or Werte() gets the new state.
    if (BeiAenderung) BeiAenderung();
}

void TBemessungSeite::WechselSprache()
{
    FuelleFormen(abm_.Form);
    r1_->setText("R1, Bew. jeweils auf Zugseite");
    r2_->setText("R2, symmetrische Bewehrung");
    r4_->setText("R4, allseitige Bewehrung");
    lBeton_->setText(Q(SprachText("Beton", "Concrete")));
    lStahl_->setText(Q(SprachText("Stahl", "Steel")));
    BeschrifteKnoepfe();
    // Titles and captions depend on the shape as well as the language, so BoxQTypBemChange sets
    // them, which also recalculates.
    if (!zeigt_) BoxQTypBemChange();
}

} // namespace rahmex
