/*
 * Builds the editor page for a ring section with three bar groups and keeps its widgets and the
 * page data s_ in step. Zeige loads s_ into the widgets; an edit runs Aktualisiere, which reads
 * the widgets back through Lies, has SB2Werte derive labels and colours, repaints the sketch and
 * then notifies the owner through BeiAenderung. The flag zeigt_ holds this refresh back while
 * Zeige is still filling fields.
 */
#include "rahmex/sections/gui/TSB2Seite.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/SchleuderbetonSkizzen.h"
#include "rahmex/sections/gui/SeitenHilfen.h"

namespace rahmex {

using namespace seiten;

namespace {

// Object names carry the group number in the middle or at the end: Name("MStahl", 2, "BoxULS")
// gives "MStahl2BoxULS", Name("EditDM", 2) gives "EditDM2".
std::string Name(const char* stamm, int g, const char* rest = "")
{
    return std::string(stamm) + std::to_string(g) + rest;
}

} // namespace

TSB2Seite::TSB2Seite(QWidget* eltern)
    : TBewehrungsseite({"TypSB2", "PB7", "ButtonDehnung", "BtnSave3", 280, "Ultimate strain . . .",
                        "Grenzdehnungen und min./max. Bewehrungsverhältnis", "Ultimate strain, min./max. reinforcement ratio"},
                       eltern)
{
    auto* g = new QGridLayout;
    lBeton_ = new QLabel(this);
    lBetonULS_ = new QLabel(this);
    beton_ = Liste(this, "MBetonBox");
    betonULS_ = Liste(this, "MBetonBoxULS");
    lDa_ = new QLabel(this);
    lDi_ = new QLabel(this);
    daussen_ = Feld(this, "EditDaussen");
    dinnen_ = Feld(this, "EditDinnen");
    g->addWidget(lBeton_, 0, 0);
    g->addWidget(beton_, 0, 1, 1, 2);
    g->addWidget(lDa_, 1, 0);
    g->addWidget(daussen_, 1, 1);
    g->addWidget(lDi_, 2, 0);
    g->addWidget(dinnen_, 2, 1);

    auto* gr = new QGridLayout;
    lDM_ = new QLabel(this);
    lAnz_ = new QLabel(this);
    lD1_ = new QLabel(this);
    lEps_ = new QLabel(this);
    lStahl_ = new QLabel(this);
    lStahlULS_ = new QLabel(this);
    QLabel* kopf[] = {lStahl_, lDM_, lAnz_, lD1_, lEps_, lStahlULS_};
    // Column 0 is left to the group captions, hence k + 1. The order of kopf must match the
    // columns used in the loop below, from steel in 1 to steel ULS in 6.
    for (int k = 0; k < 6; ++k) gr->addWidget(kopf[k], 0, k + 1);
    for (int i = 1; i <= 3; ++i) {
        gruppe_[i] = new QLabel(this);
        stahl_[i] = Liste(this, Name("MStahl", i, "Box").c_str());
        stahlULS_[i] = Liste(this, Name("MStahl", i, "BoxULS").c_str());
        dm_[i] = Feld(this, Name("EditDM", i).c_str());
        anz_[i] = Feld(this, Name("EditAnz", i).c_str());
        d1_[i] = Feld(this, Name("EditD1_", i).c_str());
        eps_[i] = Feld(this, Name("EditEps", i).c_str());
        as_[i] = new QLabel(this);
        as_[i]->setObjectName(Name("LabelAs", i).c_str());
        abstand_[i] = new QLabel(this);
        abstand_[i]->setObjectName(Name("LabelS", i).c_str());
        // A group takes two grid rows, the inputs in row z and the derived labels below. Group 1
        // uses rows 1 and 2, group 3 rows 5 and 6, so the check box follows in row 7.
        const int z = 2 * i - 1;
        gr->addWidget(gruppe_[i], z, 0);
        gr->addWidget(stahl_[i], z, 1);
        gr->addWidget(dm_[i], z, 2);
        gr->addWidget(anz_[i], z, 3);
        gr->addWidget(d1_[i], z, 4);
        gr->addWidget(eps_[i], z, 5);
        gr->addWidget(stahlULS_[i], z, 6);
        gr->addWidget(as_[i], z + 1, 1, 1, 3);
        gr->addWidget(abstand_[i], z + 1, 4, 1, 2);
    }
    extra_ = new QCheckBox(this);
    extra_->setObjectName("CheckExtraBaustoffe2");
    gr->addWidget(extra_, 7, 1, 1, 3);
    gr->addWidget(lBetonULS_, 8, 0);
    gr->addWidget(betonULS_, 8, 1, 1, 2);

    const Zeitwerte z = BaueZeitwerte("EditEpsS3", "EditPhi3", "EditFcteff3");
    QGridLayout* zeit = z.Gitter;
    epsS_ = z.EpsS;
    phi_ = z.Phi;
    fct_ = z.Fct;
    // The sketch reads s_ when it is painted, not the widgets, so an edit shows up only after Lies
    // has run.
    BaueSkizzeUndKnoepfe([this](platform::Canvas& c, int w, int h) { ZeichneSB2Querschnitt(c, w, h, s_); });
    l116_ = new QLabel(this);
    l116_->setObjectName("Label116");
    l113_ = new QLabel(this);
    l113_->setObjectName("Label113");

    auto* links = new QVBoxLayout;
    links->addLayout(g);
    links->addLayout(gr);
    links->addLayout(zeit);
    links->addStretch(1);
    Anordne(links, {l116_, l113_});

    std::vector<QLineEdit*> felder{daussen_, dinnen_, epsS_, phi_, fct_};
    std::vector<QComboBox*> listen{beton_, betonULS_};
    for (int i = 1; i <= 3; ++i) {
        felder.insert(felder.end(), {dm_[i], anz_[i], d1_[i], eps_[i]});
        listen.insert(listen.end(), {stahl_[i], stahlULS_[i]});
    }
    // Connected after all widgets exist, because a single signal makes Aktualisiere read every one
    // of them.
    for (QLineEdit* e : felder) connect(e, &QLineEdit::textChanged, this, [this] { Aktualisiere(); });
    for (QComboBox* b : listen) connect(b, &QComboBox::currentIndexChanged, this, [this] { Aktualisiere(); });
    connect(extra_, &QCheckBox::toggled, this, [this] { Aktualisiere(); });
    WechselSprache();
}

// The selection goes into s_ as the plain list index, so a list without a selection is stored as
// -1.
void TSB2Seite::Lies()
{
    s_.Beton = beton_->currentIndex();
    s_.BetonULS = betonULS_->currentIndex();
    s_.Daussen = S(daussen_);
    s_.Dinnen = S(dinnen_);
    s_.ExtraBaustoffe = extra_->isChecked();
    s_.EpsS = S(epsS_);
    s_.Phi = S(phi_);
    s_.Fcteff = S(fct_);
    for (int i = 1; i <= 3; ++i) {
        SBGruppe& gr = s_.Gruppe[i];
        gr.Stahl = stahl_[i]->currentIndex();
        gr.StahlULS = stahlULS_[i]->currentIndex();
        gr.DM = S(dm_[i]);
        gr.Anz = S(anz_[i]);
        gr.D1 = S(d1_[i]);
        gr.Eps = S(eps_[i]);
    }
}

void TSB2Seite::Zeige(const SB2Seite& s, const std::vector<std::string>& betone, const std::vector<std::string>& staehle)
{
    // Without the flag, a change signal from a half-filled page would let Lies overwrite s_ with a
    // mix of old and new values.
    zeigt_ = true;
    s_ = s;
    Fuelle(beton_, betone, s.Beton);
    Fuelle(betonULS_, betone, s.BetonULS);
    Setze(daussen_, s.Daussen);
    Setze(dinnen_, s.Dinnen);
    Setze(epsS_, s.EpsS);
    Setze(phi_, s.Phi);
    Setze(fct_, s.Fcteff);
    for (int i = 1; i <= 3; ++i) {
        const SBGruppe& gr = s.Gruppe[i];
        Fuelle(stahl_[i], staehle, gr.Stahl);
        Fuelle(stahlULS_[i], staehle, gr.StahlULS);
        Setze(dm_[i], gr.DM);
        Setze(anz_[i], gr.Anz);
        Setze(d1_[i], gr.D1);
        Setze(eps_[i], gr.Eps);
    }
    {
        // Keeps toggled from firing while the stored state is put into the box.
        const QSignalBlocker b(extra_);
        extra_->setChecked(s.ExtraBaustoffe);
    }
    zeigt_ = false;
    // One refresh for the whole load. It reads the widgets back, so afterwards s_ holds what the
    // page really shows.
    Aktualisiere();
}

void TSB2Seite::Aktualisiere()
{
    if (zeigt_) return;
    Lies();
    // The ULS lists can be used only with extra materials switched on. Their selection is still
    // read into s_ while disabled, so it is there again when the box is ticked.
    betonULS_->setEnabled(s_.ExtraBaustoffe);
    for (int i = 1; i <= 3; ++i) stahlULS_[i]->setEnabled(s_.ExtraBaustoffe);
    const SB2Infos w = SB2Werte(s_);
    for (int i = 1; i <= 3; ++i) {
        as_[i]->setText(Q(w.LabelAs[i]));
        abstand_[i]->setText(Q(w.LabelS[i]));
        // The entry may be empty; then the field keeps its present colour.
        if (w.Abstand[i]) Farbe(d1_[i], *w.Abstand[i]);
    }
    l116_->setText(Q(w.Label116));
    l113_->setText(Q(w.Label113));
    // Both diameters take one colour, since SB2Werte judges them as a pair.
    Farbe(daussen_, w.Durchmesser);
    Farbe(dinnen_, w.Durchmesser);
    pb_->NeuZeichnen();
    // Comes last so that a listener calling Seite() finds the new input and a page already
    // updated.
    if (BeiAenderung) BeiAenderung();
}

void TSB2Seite::WechselSprache()
{
    lBeton_->setText(Q(SprachText("Beton", "Concrete")));
    lBetonULS_->setText(Q(SprachText("Beton ULS", "Concrete ULS")));
    lDa_->setText(Q(SprachText("Außendurchmesser D.a [m]", "Outer diameter D.a [m]")));
    lDi_->setText(Q(SprachText("Innendurchmesser D.i [m]", "Inner diameter D.i [m]")));
    lStahl_->setText(Q(SprachText("Stahl", "Steel")));
    lStahlULS_->setText(Q(SprachText("Stahl ULS", "Steel ULS")));
    lDM_->setText(Q(SprachText("D.s [mm]", "D.s [mm]")));
    lAnz_->setText(Q(SprachText("Anzahl", "Number")));
    lD1_->setText("d [m]");
    lEps_->setText("Eps.V [mm/m]");
    for (int i = 1; i <= 3; ++i) gruppe_[i]->setText(Q(SprachText("Gruppe ", "Group ") + std::to_string(i)));
    extra_->setText(Q(SprachText("Extra Baustoffe für ULS", "Extra materials for ULS")));
    BeschrifteKnoepfe();
    // Renews the texts from SB2Werte too. During a load this is left to the refresh at the end of
    // Zeige.
    if (!zeigt_) Aktualisiere();
}

} // namespace rahmex
