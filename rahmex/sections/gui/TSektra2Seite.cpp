/*
 * Lets the user pick a section file and shows its picture and values beside a few inputs. A new
 * choice in the file list runs AuswahlSektra2Change, which reads the controls into s_, loads bild_
 * and w_ through LadeBild, rewrites the labels, repaints and calls BeiAenderung. Zeige fills the
 * controls with zeigt_ set, so that this chain runs once at the end and not for each control. The
 * text fields have no connection of their own: their texts are picked up whenever Lies runs, also
 * through Seite().
 */
#include "rahmex/sections/gui/TSektra2Seite.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/gui/SeitenHilfen.h"
#include "rahmex/shell/Randbemassung.h"
#include "sektra2/editor/Querschnittsbild.h"

namespace rahmex {

using namespace seiten;

TSektra2Seite::TSektra2Seite(QWidget* eltern) : QWidget(eltern)
{
    setObjectName("TypSektra2");
    datei_ = Liste(this, "AuswahlSektra2");
    pb_ = new platform::PaintSurface(this);
    pb_->setObjectName("PB_Sektra2");
    pb_->setMinimumSize(300, 250);
    pb_->OnPaint = [this](platform::Canvas& c) { PB_Sektra2Paint(c); };
    l169_ = new QLabel(this);
    l169_->setObjectName("Label169");
    l170_ = new QLabel(this);
    l170_->setObjectName("Label170");
    l171_ = new QLabel(this);
    l171_->setObjectName("Label171");
    l172_ = new QLabel(this);
    l172_->setObjectName("Label172");
    bezugspunkt_ = Liste(this, "BezugsPunktSektra2");
    epsS_ = Feld(this, "EditEpsS");
    phi_ = Feld(this, "EditPhi");
    fct_ = Feld(this, "EditFcteff");
    ga_ = Feld(this, "EditGASektra2");
    const char* namen[] = {"CheckGA01", "CheckGA02", "CheckGA03"};
    for (int i = 0; i < 3; ++i) {
        gaModus_[i] = new QRadioButton(this);
        gaModus_[i]->setObjectName(namen[i]);
    }
    gaLabel_ = new QLabel("GA =", this);
    gaEinheit_ = new QLabel("kN", this);

    auto* links = new QVBoxLayout;
    links->addWidget(datei_);
    for (QLabel* l : {l169_, l170_, l171_, l172_}) links->addWidget(l);
    links->addWidget(bezugspunkt_);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Eps.S =", this), 0, 0);
    g->addWidget(epsS_, 0, 1);
    g->addWidget(new QLabel("phi.eff =", this), 1, 0);
    g->addWidget(phi_, 1, 1);
    g->addWidget(new QLabel("f.ct,eff [%] =", this), 2, 0);
    g->addWidget(fct_, 2, 1);
    links->addLayout(g);
    for (QRadioButton* r : gaModus_) links->addWidget(r);
    auto* gaZeile = new QHBoxLayout;
    gaZeile->addWidget(gaLabel_);
    gaZeile->addWidget(ga_);
    gaZeile->addWidget(gaEinheit_);
    links->addLayout(gaZeile);
    links->addStretch(1);
    auto* h = new QHBoxLayout(this);
    h->addLayout(links);
    h->addWidget(pb_, 1);

    connect(datei_, &QComboBox::currentIndexChanged, this, [this] { AuswahlSektra2Change(); });
    // Switching modes emits toggled twice, once from the button going off and once from the one
    // going on. GASchalter reads the button state and not the signal's argument, so the second run
    // does no harm.
    for (QRadioButton* r : gaModus_) connect(r, &QRadioButton::toggled, this, [this] { GASchalter(); });
    // Set after the connections, so that toggled already runs GASchalter and the GA row starts
    // disabled.
    gaModus_[0]->setChecked(true);
    WechselSprache();
}

// With no file selected (index -1) Datei becomes empty, which LadeBild and the paint routine take
// as "nothing to show". A missing reference point counts as entry 0, and with neither of the last
// two buttons checked the mode is Ohne.
Sektra2Seite TSektra2Seite::Lies() const
{
    Sektra2Seite s;
    s.Datei = datei_->currentIndex() >= 0 ? datei_->currentText().toStdString() : std::string();
    s.Bezugspunkt = std::max(0, bezugspunkt_->currentIndex());
    s.EpsS = S(epsS_);
    s.Phi = S(phi_);
    s.Fcteff = S(fct_);
    s.GA = S(ga_);
    s.GAModus = gaModus_[2]->isChecked()   ? Schubmodus::Abgemindert
                 : gaModus_[1]->isChecked() ? Schubmodus::AusGA
                                            : Schubmodus::Ohne;
    return s;
}

void TSektra2Seite::Zeige(const Sektra2Seite& s, const std::vector<std::string>& dateien)
{
    zeigt_ = true;
    s_ = s;
    // A name that is not in the list leaves -1; if it occurs twice, the last one wins.
    int auswahl = -1;
    for (std::size_t i = 0; i < dateien.size(); ++i)
        if (dateien[i] == s.Datei) auswahl = static_cast<int>(i);
    Fuelle(datei_, dateien, auswahl);
    Waehle(bezugspunkt_, s.Bezugspunkt);
    Setze(epsS_, s.EpsS);
    Setze(phi_, s.Phi);
    Setze(fct_, s.Fcteff);
    Setze(ga_, s.GA);
    // The stored mode serves as array index, so it is first limited to the range from Ohne to
    // Abgemindert.
    gaModus_[std::clamp(s.GAModus, Schubmodus::Ohne, Schubmodus::Abgemindert)]->setChecked(true);
    // Must be cleared before AuswahlSektra2Change, which otherwise returns at once and neither
    // loads the picture nor reports. GASchalter is called directly because toggled stays silent
    // when the right button was checked already.
    zeigt_ = false;
    GASchalter();
    AuswahlSektra2Change();
}

// GA can be entered only when shear deformation is taken into account. The text of the disabled
// field stays and is still read by Lies.
void TSektra2Seite::GASchalter()
{
    const bool an = !gaModus_[0]->isChecked();
    ga_->setEnabled(an);
    gaLabel_->setEnabled(an);
    gaEinheit_->setEnabled(an);
}

QLabel* TSektra2Seite::Label(int nr) const
{
    switch (nr) {
    case 169: return l169_;
    case 170: return l170_;
    case 171: return l171_;
    case 172: return l172_;
    default: return nullptr;
    }
}

void TSektra2Seite::LadeBild()
{
    // Before the first layout the paint box may be smaller than the picture needs.
    const int b = std::max(pb_->width(), pb_->minimumWidth()), h = std::max(pb_->height(), pb_->minimumHeight());
    // Noted before the early exits, so that a file that cannot be read is not tried again at every
    // repaint of the same size.
    bildGroesse_ = QSize(b, h);
    bild_ = platform::Picture();
    // Cleared first and replaced only when the library call returns 1; on every other way out
    // Gelesen stays false.
    w_ = {};
    if (s_.Datei.empty()) return;
    const std::string pfad = QuerschnittsdateiPfad(DatenVerzeichnis, s_.Datei);
    if (pfad.empty()) return;
    Sektra2Dateiwerte w;
    // The width is reduced by the 5 pixels by which the picture is shifted to the right when it is
    // painted.
    if (Get_Sektra2_Grafik(pfad.c_str(), &bild_, b - 5, h, 8, &w.ZOben, &w.ZUnten, &w.D1, &w.D2, &w.A) == 1) {
        w.Gelesen = true;
        w_ = w;
    }
}

// Compares sizes with the same lower limits as LadeBild. A box of 200 x 100 with the minimum 300 x
// 250 counts as 300 x 250 in both places; with the bare size the two would never agree and each
// repaint would load the file again.
void TSektra2Seite::PB_Sektra2Paint(platform::Canvas& c)
{
    const int b = pb_->width(), h = pb_->height();
    ZeichneRahmen(c, b, h, true);
    // The picture is asked for again when the paint box has another size.
    if (!s_.Datei.empty() && bildGroesse_ != QSize(std::max(b, pb_->minimumWidth()), std::max(h, pb_->minimumHeight())))
        LadeBild();
    if (s_.Datei.empty() || !w_.Gelesen) {
        ZeichneEingabeHinweis(c, b, h);
        return;
    }
    bild_.Abspielen(c, 1.0, 5, 0);
}

// LadeBild works on s_.Datei, so Lies has to come first. BeiAenderung is called even when the file
// could not be read; Werte().Gelesen tells the two cases apart.
void TSektra2Seite::AuswahlSektra2Change()
{
    if (zeigt_) return;
    s_ = Lies();
    LadeBild();
    if (w_.Gelesen) {
        // A file that cannot be read keeps the texts of the one before.
        const Sektra2Beschriftung t = Sektra2Texte(w_);
        l169_->setText(Q(t.Hoehe));
        l170_->setText(Q(t.Fasern));
        l171_->setText(Q(t.Randabstaende));
        l172_->setText(Q(t.Flaeche));
    }
    pb_->NeuZeichnen();
    if (BeiAenderung) BeiAenderung();
}

void TSektra2Seite::WechselSprache()
{
    const QSignalBlocker b(bezugspunkt_);
    // Kept before clear(), which drops the selection. On the call from the constructor the list is
    // still empty, and the -1 becomes entry 0.
    const int p = bezugspunkt_->currentIndex();
    bezugspunkt_->clear();
    bezugspunkt_->addItems({Q(SprachText("geometr. Schwerpkt.", "geometr. centroid")),
                            Q(SprachText("ideeller Schwerpunkt", "ideal centroid")),
                            Q(SprachText("Koordinatenursprung", "origin"))});
    bezugspunkt_->setCurrentIndex(std::max(0, p));
    gaModus_[0]->setText(Q(SprachText("Schubverf. vernachlässigen", "neglect shear deformation")));
    gaModus_[1]->setText(Q(SprachText("linear-elastisch mit GA", "linear-elastic with GA")));
    gaModus_[2]->setText(Q(SprachText("GA mit Abminderung", "GA with reduction")));
    pb_->setToolTip(Q(SprachText("Zeichnung des eingegebenen Querschnitts", "Drawing of the cross-section")));
    if (w_.Gelesen) {
        const Sektra2Beschriftung t = Sektra2Texte(w_);
        l169_->setText(Q(t.Hoehe));
        l170_->setText(Q(t.Fasern));
    }
}

} // namespace rahmex
