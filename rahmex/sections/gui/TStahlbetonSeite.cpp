/*
 * Edits a reinforced concrete section and recalculates it on every input. All changes end in
 * EditBreite1Change, which reads the controls into s_, calculates w_ from it, updates colours and
 * enabled states, repaints the sketch and calls BeiAenderung. A new shape goes through
 * BoxQTypStahlbetonChange and Anordnung first, a new bar arrangement through Anordnung, because
 * these decide which fields are visible or enabled. While Zeige fills the controls, zeigt_ holds
 * back the last step, and one pass through the whole chain follows.
 */
#include "rahmex/sections/gui/TStahlbetonSeite.h"

#include <QCheckBox>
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

TStahlbetonSeite::TStahlbetonSeite(QWidget* eltern)
    : TBewehrungsseite({"TypR1R2R4", "PB2", "BtnGrenzdehnungen", "BtnSave", 300, "Ultimate strains, ratio of reinf. . . .", "", ""},
                       eltern)
{
    BaueAbmessungen("BoxQTypStahlbeton", "EditBreite1", "EditHoehe1", "EditBreite2", "EditHoehe2");

    auto* bew = bewehrung_ = new QGroupBox(this);
    bew->setObjectName("GroupBoxBewehrung");
    auto* gb = new QGridLayout(bew);
    // Row labels with their indices set below the letter.
    lD1_ = Indexbeschriftung(bew, "LabelD1", "d", "u");
    d1_ = Feld(bew, "EditD1");
    lAs1_ = Indexbeschriftung(bew, "LabelAs1", "A", "s,u");
    as1_ = Feld(bew, "EditAs1");
    lD2_ = Indexbeschriftung(bew, "LabelD2", "d", "o");
    d2_ = Feld(bew, "EditD2");
    lAs2_ = Indexbeschriftung(bew, "LabelAs2", "A", "s,o");
    as2_ = Feld(bew, "EditAs2");
    lAsSeite_ = Indexbeschriftung(bew, "LabelAsSeite", "A", "s,re+li");
    asSeite_ = Feld(bew, "EditAsSeite");
    gb->addWidget(lD1_, 0, 0, 1, 2);
    gb->addWidget(d1_, 0, 2);
    gb->addWidget(lAs1_, 0, 3, 1, 2);
    gb->addWidget(as1_, 0, 5);
    gb->addWidget(lD2_, 1, 0, 1, 2);
    gb->addWidget(d2_, 1, 2);
    gb->addWidget(lAs2_, 1, 3, 1, 2);
    gb->addWidget(as2_, 1, 5);
    gb->addWidget(lAsSeite_, 2, 3, 1, 2);
    gb->addWidget(asSeite_, 2, 5);
    r1_ = new QRadioButton("R1 (unten)", bew);
    r1_->setObjectName("CheckR1");
    r2_ = new QRadioButton("R2 (unten+oben)", bew);
    r2_->setObjectName("CheckR2");
    r4_ = new QRadioButton("R4 (u+o, seitlich)", bew);
    r4_->setObjectName("CheckR4");
    gb->addWidget(r1_, 3, 0, 1, 2);
    gb->addWidget(r2_, 3, 2, 1, 2);
    gb->addWidget(r4_, 3, 4, 1, 2);

    auto* mat = new QGroupBox(this);
    auto* gm = new QGridLayout(mat);
    lBeton_ = new QLabel(mat);
    lStahl_ = new QLabel(mat);
    beton_ = Liste(mat, "AuswahlBeton");
    stahl_ = Liste(mat, "AuswahlStahl");
    extra_ = new QCheckBox(mat);
    extra_->setObjectName("CheckExtraBaustoffe1");
    lBetonULS_ = new QLabel(mat);
    lBetonULS_->setObjectName("Label161");
    lStahlULS_ = new QLabel(mat);
    lStahlULS_->setObjectName("Label162");
    betonULS_ = Liste(mat, "AuswahlBetonULS");
    stahlULS_ = Liste(mat, "AuswahlStahlULS");
    gm->addWidget(lBeton_, 0, 0);
    gm->addWidget(beton_, 0, 1);
    gm->addWidget(lStahl_, 1, 0);
    gm->addWidget(stahl_, 1, 1);
    gm->addWidget(extra_, 2, 0, 1, 2);
    gm->addWidget(lBetonULS_, 3, 0);
    gm->addWidget(betonULS_, 3, 1);
    gm->addWidget(lStahlULS_, 4, 0);
    gm->addWidget(stahlULS_, 4, 1);

    const Zeitwerte z = BaueZeitwerte("EditEpsS2", "EditPhi2", "EditFcteff2");
    QGridLayout* zeit = z.Gitter;
    epsS_ = z.EpsS;
    phi_ = z.Phi;
    fct_ = z.Fct;
    vordehnung_ = Feld(this, "EditVordehnung");
    bezugspunkt_ = Liste(this, "BezugspunktR");
    zeit->addWidget(new QLabel("Eps.V =", this), 3, 0);
    zeit->addWidget(vordehnung_, 3, 1);
    zeit->addWidget(bezugspunkt_, 4, 0, 1, 2);
    // The sketch reads s_ and w_ when it is painted, so after a calculation a repaint request is
    // enough.
    BaueSkizzeUndKnoepfe([this](platform::Canvas& c, int w, int h) { ZeichneStahlbetonSkizze(c, w, h, s_, w_); });

    auto* links = new QVBoxLayout;
    links->addWidget(abm_.Form);
    links->addWidget(abm_.Gruppe);
    links->addWidget(bew);
    links->addWidget(mat);
    Anordne(links, {zeit});

    // textChanged also fires for texts set by the program, not just for typing. Filling the fields
    // therefore needs zeigt_, or each field would start a calculation with the others still
    // holding old texts.
    for (QLineEdit* e : {abm_.Breite1, abm_.Hoehe1, abm_.Breite2, abm_.Hoehe2, d1_, as1_, d2_, as2_, asSeite_, epsS_, phi_, fct_, vordehnung_})
        connect(e, &QLineEdit::textChanged, this, [this] { EditBreite1Change(); });
    for (QRadioButton* r : {r1_, r2_, r4_})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            // Only the button that was switched on acts. The one going off emits toggled as well
            // and would start a second calculation.
            if (an) Anordnung();
        });
    connect(abm_.Form, &QComboBox::currentIndexChanged, this, [this] { BoxQTypStahlbetonChange(); });
    for (QComboBox* b : {beton_, stahl_, betonULS_, stahlULS_, bezugspunkt_})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { EditBreite1Change(); });
    connect(extra_, &QCheckBox::toggled, this, [this] { EditBreite1Change(); });
    // Comes last because it can run the whole chain down to Lies, which reads every control
    // created above.
    WechselSprache();
}

// Copies the controls into s_. Shape and reference point fall back to entry 0 when nothing is
// selected, while the material indices are taken as they are and can be -1.
void TStahlbetonSeite::Lies()
{
    s_.Form = std::max(0, abm_.Form->currentIndex());
    s_.Breite1 = S(abm_.Breite1);
    s_.Hoehe1 = S(abm_.Hoehe1);
    s_.Breite2 = S(abm_.Breite2);
    s_.Hoehe2 = S(abm_.Hoehe2);
    s_.D1 = S(d1_);
    s_.D2 = S(d2_);
    s_.As1 = S(as1_);
    s_.As2 = S(as2_);
    s_.AsSeite = S(asSeite_);
    s_.Vordehnung = S(vordehnung_);
    s_.EpsS = S(epsS_);
    s_.Phi = S(phi_);
    s_.Fcteff = S(fct_);
    s_.Bezugspunkt = std::max(0, bezugspunkt_->currentIndex());
    s_.Bewehrung = r4_->isChecked()   ? Bewehrungsart::Umlaufend
                  : r2_->isChecked() ? Bewehrungsart::Beidseitig
                                     : Bewehrungsart::Einseitig;
    s_.ExtraBaustoffe = extra_->isChecked();
    s_.Beton = beton_->currentIndex();
    s_.Stahl = stahl_->currentIndex();
    // Without extra materials the ULS lists follow the normal ones: with concrete entry 3
    // selected, betonULS_ is set to 3 too. The ULS indices are read only after this, so that s_
    // receives the coupled choice and not the previous one.
    if (!s_.ExtraBaustoffe) {
        Waehle(betonULS_, s_.Beton);
        Waehle(stahlULS_, s_.Stahl);
    }
    s_.BetonULS = betonULS_->currentIndex();
    s_.StahlULS = stahlULS_->currentIndex();
}

// Fills the page from s and then calculates once. The final pass runs Lies, so afterwards s_ holds
// what the controls hold, which can differ from s: a circle, for example, always ends with the
// one-sided arrangement.
void TStahlbetonSeite::Zeige(const StahlbetonSeite& s, const std::vector<std::string>& materialien)
{
    zeigt_ = true;
    s_ = s;
    // All four lists are filled before any choice is made, since an index means something only
    // once its entries exist.
    for (QComboBox* b : {beton_, stahl_, betonULS_, stahlULS_}) Fuelle(b, materialien, -1);
    Waehle(beton_, s.Beton);
    Waehle(stahl_, s.Stahl);
    Waehle(betonULS_, s.BetonULS);
    Waehle(stahlULS_, s.StahlULS);
    Waehle(abm_.Form, s.Form);
    Waehle(bezugspunkt_, s.Bezugspunkt);
    // Pairs each field with its text in s; a new input field needs an entry here, one in Lies and
    // one in the connection list of the constructor.
    const std::pair<QLineEdit*, const std::string*> felder[] = {
        {abm_.Breite1, &s.Breite1}, {abm_.Hoehe1, &s.Hoehe1}, {abm_.Breite2, &s.Breite2},       {abm_.Hoehe2, &s.Hoehe2},   {d1_, &s.D1},
        {d2_, &s.D2},      {as1_, &s.As1},   {as2_, &s.As2},          {asSeite_, &s.AsSeite}, {epsS_, &s.EpsS},
        {phi_, &s.Phi},    {fct_, &s.Fcteff}, {vordehnung_, &s.Vordehnung}};
    for (const auto& [e, t] : felder) Setze(e, *t);
    {
        // The signals are blocked so that Anordnung does not run here with the shape not yet
        // evaluated; BoxQTypStahlbetonChange calls it below. Qt still unchecks the other buttons,
        // as that does not depend on signals.
        const QSignalBlocker a(r1_), b(r2_), c(r4_), d(extra_);
        (s.Bewehrung == Bewehrungsart::Umlaufend    ? r4_
         : s.Bewehrung == Bewehrungsart::Beidseitig ? r2_
                                                    : r1_)
            ->setChecked(true);
        extra_->setChecked(s.ExtraBaustoffe);
    }
    // Has to be cleared before the call below, or EditBreite1Change would return without
    // calculating.
    zeigt_ = false;
    BoxQTypStahlbetonChange();
}

// Enables the rows that belong to the checked arrangement: R1 has neither top nor side bars, R2
// adds the top row, R4 both. Texts in disabled fields are kept and still go into s_, where
// Bewehrung tells which arrangement applies. Ends with a calculation, so callers need none of
// their own.
void TStahlbetonSeite::Anordnung()
{
    const bool oben = !r1_->isChecked(), seite = r4_->isChecked();
    const QString grau = "color: grey;", schwarz = QString();
    d2_->setEnabled(oben);
    as2_->setEnabled(oben);
    lD2_->setStyleSheet(oben ? schwarz : grau);
    lAs2_->setStyleSheet(oben ? schwarz : grau);
    asSeite_->setEnabled(seite);
    lAsSeite_->setStyleSheet(seite ? schwarz : grau);
    EditBreite1Change();
}

// Adapts captions and visible fields to the shape. A circle needs one size per row, labelled as
// radius, and one bar area in total, so heights, arrangement buttons and the top and side bars are
// hidden.
void TStahlbetonSeite::BoxQTypStahlbetonChange()
{
    const int f = std::max(0, abm_.Form->currentIndex());
    const bool kreis = f == BetonForm::Kreis;
    // The units of the fields in the group captions: lengths in m, bar areas in cm².
    abm_.Gruppe->setTitle(Q((f == BetonForm::Kreis ? SprachText(" Abmessungen Kreis / Kreisring ",
                                                                  " Dimensions Circle / Circular ring ")
                              : f == BetonForm::Plattenbalken
                                  ? SprachText(" Abmessungen Plattenbalken ", " Dimensions T-Beam ")
                                  : SprachText(" Abmessungen Rechteck / Hohlkasten ", " Dimensions Rectangle / box girder ")) +
                             "[m] "));
    bewehrung_->setTitle(Q(SprachText(" Bewehrung   d [m],  A [cm²] ", " Reinforcement   d [m],  A [cm²] ")));
    const bool pb = f == BetonForm::Plattenbalken;
    abm_.Zeile1->setText(Q(pb ? SprachText("Platte", "Slab") : SprachText("Querschnitt", "Section")));
    abm_.Zeile2->setText(Q(pb ? SprachText("Steg", "Web") : SprachText("Aussparung", "Recess")));
    abm_.Breite->setText(Q(kreis ? std::string("Radius") : SprachText("Breite =", pb ? "Width = " : "Width =")));
    abm_.Hoehe->setText(Q(SprachText("Höhe =", pb ? "Height =" : "Height=")));
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(abm_.Hoehe), static_cast<QWidget*>(abm_.Hoehe1), static_cast<QWidget*>(abm_.Hoehe2),
                       static_cast<QWidget*>(r1_), static_cast<QWidget*>(r2_), static_cast<QWidget*>(r4_),
                       static_cast<QWidget*>(lD2_), static_cast<QWidget*>(d2_), static_cast<QWidget*>(lAs2_),
                       static_cast<QWidget*>(as2_), static_cast<QWidget*>(lAsSeite_), static_cast<QWidget*>(asSeite_)})
        w->setVisible(!kreis);
    lD1_->setText(IndexText("d", kreis ? "1" : "u"));
    lAs1_->setText(IndexText("A", kreis ? SprachText("ges", "tot") : std::string("s,u")));
    // The buttons are hidden for a circle, so R1 is forced and Lies yields Einseitig. Blocking r1_
    // is enough: the button going off does emit toggled, but its handler ignores that. Back at
    // another shape, R1 stays checked.
    if (kreis) {
        const QSignalBlocker b(r1_);
        r1_->setChecked(true);
    }
    Anordnung();
}

// Does nothing while Zeige is filling the page. Otherwise the order counts: s_ first, then w_ from
// it, and BeiAenderung last, so that a listener calling Seite() or Werte() gets matching new
// values.
void TStahlbetonSeite::EditBreite1Change()
{
    if (zeigt_) return;
    Lies();
    w_ = BerechneStahlbetonWerte(s_);
    Farbe(abm_.Breite2, w_.Breite2Rot ? FeldRot : platform::clWhite);
    Farbe(abm_.Hoehe2, w_.Hoehe2Rot ? FeldRot : platform::clWhite);
    // The ULS lists can be operated only with extra materials; otherwise Lies makes them follow
    // the normal choice.
    betonULS_->setEnabled(s_.ExtraBaustoffe);
    stahlULS_->setEnabled(s_.ExtraBaustoffe);
    lBetonULS_->setEnabled(s_.ExtraBaustoffe);
    lStahlULS_->setEnabled(s_.ExtraBaustoffe);
    pb_->NeuZeichnen();
    if (BeiAenderung) BeiAenderung();
}

void TStahlbetonSeite::WechselSprache()
{
    FuelleFormen(abm_.Form);
    // Emptying and refilling the list would otherwise start calculations with no reference point
    // selected.
    const QSignalBlocker b2(bezugspunkt_);
    const int p = bezugspunkt_->currentIndex();
    bezugspunkt_->clear();
    bezugspunkt_->addItems({Q(SprachText("geometr. Schwerpkt.", "geometr. centroid")),
                            Q(SprachText("ideeller Schwerpunkt", "ideal centroid")),
                            Q(SprachText("Koordinatenursprung", "origin"))});
    bezugspunkt_->setCurrentIndex(std::max(0, p));
    lBeton_->setText(Q(SprachText("Beton", "Concrete")));
    lStahl_->setText(Q(SprachText("Stahl", "Steel")));
    extra_->setText(Q(SprachText("Extra Baustoffe für ULS", "Extra materials for ULS")));
    lBetonULS_->setText(Q(SprachText("Beton ULS", "Concrete ULS")));
    lStahlULS_->setText(Q(SprachText("Stahl ULS", "Steel ULS")));
    BeschrifteKnoepfe();
    // Captions that depend on the shape are set there, in the new language, and a calculation
    // follows. During Zeige this is left to the call at its end.
    if (!zeigt_) BoxQTypStahlbetonChange();
}

} // namespace rahmex
