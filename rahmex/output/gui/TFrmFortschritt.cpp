/*
 * Shows the state of a running calculation and offers two ways to break it off. The run's calls
 * store texts, bar position and residual entries under m_ and end in Anstossen, which posts an
 * update to the main thread. There Abarbeiten swaps the stored data out and writes it to labels,
 * bar and plot. The storing methods touch no widget, as Qt allows that on the main thread alone.
 * The way back to the run is the pair of flags RechnungAbbrechen and RechnungStoppen.
 */
#include "rahmex/output/gui/TFrmFortschritt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/Dispatcher.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/calc/StabUmgebung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {
// Owns the window. It has to be emptied while the QApplication still exists, as a QWidget must not
// outlive it.
std::unique_ptr<TFrmFortschritt> instanzFrmFortschritt;

} // namespace

// The child widgets get this window as parent, so Qt deletes them with it and the raw pointers
// need no delete. The captions except l4_ stay empty until WechselSprache fills them at the end.
TFrmFortschritt::TFrmFortschritt(QWidget* eltern)
    : QWidget(eltern, Qt::Tool), Uhr(Tickzahl), plot_(Residuenverlauf)
{
    setObjectName("FrmFortschritt");
    resize(543, 258);
    status_ = new QLabel(this);
    status_->setStyleSheet("color: blue");
    l1_ = new QLabel(this);
    ls_ = new QLabel(this);
    l2_ = new QLabel(this);
    lf_ = new QLabel(this);
    balken_ = new QProgressBar(this);
    balken_->setTextVisible(false);
    l3_ = new QLabel(this);
    l5_ = new QLabel(this);
    it_ = new QLabel(this);
    l6_ = new QLabel(this);
    itG_ = new QLabel(this);
    l7_ = new QLabel(this);
    gesAnzIt_ = new QLabel(this);
    stab_ = new QLabel(this);
    zeit_ = new QLabel(this);
    l4_ = new QLabel("max. unbalanced load = ", this);
    fehler_ = new QLabel(this);
    pb_ = new platform::PaintSurface(this);
    pb_->setMinimumSize(260, 100);
    esc_ = new QPushButton(this);
    stop_ = new QPushButton(this);

    auto* raster = new QGridLayout;
    raster->addWidget(l1_, 0, 0);
    raster->addWidget(ls_, 0, 1);
    raster->addWidget(l2_, 1, 0);
    raster->addWidget(lf_, 1, 1);
    raster->addWidget(l3_, 2, 0, 1, 2);
    raster->addWidget(l5_, 3, 0);
    raster->addWidget(it_, 3, 1);
    raster->addWidget(l6_, 4, 0);
    raster->addWidget(itG_, 4, 1);
    raster->addWidget(l7_, 5, 0, 1, 2);
    raster->addWidget(gesAnzIt_, 6, 0);
    raster->addWidget(stab_, 6, 1);
    raster->addWidget(zeit_, 7, 0);
    auto* rechts = new QVBoxLayout;
    auto* fz = new QHBoxLayout;
    fz->addWidget(l4_);
    fz->addWidget(fehler_, 1);
    rechts->addLayout(fz);
    rechts->addWidget(pb_, 1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(raster);
    mitte->addLayout(rechts, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(esc_);
    knoepfe->addWidget(stop_);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(status_);
    haupt->addWidget(balken_);
    haupt->addLayout(mitte, 1);
    haupt->addLayout(knoepfe);

    // The handler leaves its canvas unused and only notifies the plot. The curve is drawn from
    // Abarbeiten, on the surface's own Leinwand.
    pb_->OnPaint = [this](platform::Canvas&) { plot_.NeuZeichnenAnfordern(); };
    connect(esc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    connect(stop_, &QPushButton::clicked, this, [this] { BtnStopClick(); });
    WechselSprache();
}

TFrmFortschritt::~TFrmFortschritt() = default;

// Besides the captions this puts the two beam counters back to their starting texts, so a change
// of language during a run hides their values until the next Stabiteration is written.
void TFrmFortschritt::WechselSprache()
{
    setWindowTitle(Q(SprachText("Verlauf der Berechnung", "Calculation steps")));
    l1_->setText(Q(SprachText("Lastschritt:", "Loadstep:")));
    l2_->setText(Q(SprachText("Lastfaktor:", "Load-factor:")));
    l3_->setText(Q(SprachText("Anzahl der FEM-Iterationen", "Number of FEM-iterations")));
    gesAnzIt_->setText(Q(SprachText("Gesamtanzahl = 0", "Total number = 0")));
    stab_->setText(Q(SprachText("Stab = 1 / 10", "Beam 1 / 10")));
    l5_->setText(Q(SprachText("In diesem Lastschritt", "In this Loadstep")));
    l6_->setText(Q(SprachText("Insgesamt", "Total")));
    l7_->setText(Q(SprachText("Stabiterationen Übertragungsverfahren",
                              "Iterations (beam) for Reduced Matrix Method")));
    esc_->setToolTip(Q(SprachText("Letzten Lastschritt wieder herstellen", "Recover last loadstep")));
    esc_->setText(Q(SprachText("Abbruch, letzten Lastschritt wieder herstellen",
                               "Cancel and recover last loadstep")));
    stop_->setToolTip(Q(SprachText("Ergebnisse der aktuellen Iteration anzeigen",
                                   "Results of current iteration")));
    stop_->setText(Q(SprachText("Abbruch, aktuelle Iterationsergebnisse darstellen",
                                "Cancel, current iteration")));
}

QLabel* TFrmFortschritt::Feld(Anzeigefeld f) const
{
    switch (f) {
    case Anzeigefeld::Status: return status_;
    case Anzeigefeld::Lastschritt: return ls_;
    case Anzeigefeld::Lastfaktor: return lf_;
    case Anzeigefeld::Iteration: return it_;
    case Anzeigefeld::IterationGesamt: return itG_;
    case Anzeigefeld::MaxFehler: return fehler_;
    }
    return status_;
}

// Only raises the flag and returns, without waiting for the run. The status text is set directly,
// so a Status text the run has stored meanwhile replaces it at the next update.
void TFrmFortschritt::BtnEscClick()
{
    RechnungAbbrechen = true;
    status_->setText(Q(SprachText("Abbruch der Rechnung . . .", "Cancellation of calculation . . .")));
    plot_.NeuZeichnenAnfordern();
}

void TFrmFortschritt::BtnStopClick()
{
    RechnungStoppen = true;
    status_->setText(Q(SprachText("Abbruch, aktuelle Iterationsergebnisse darstellen",
                                  "Cancellation, display current iteration results")));
    plot_.NeuZeichnenAnfordern();
}

void TFrmFortschritt::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) { // Esc acts as the window's cancel button
        // Going through the button keeps key and mouse on one path: click() does nothing while the
        // button is disabled.
        esc_->click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFrmFortschritt::showEvent(QShowEvent* e)
{
    platform::ZentriereFenster(*this);
    QWidget::showEvent(e);
}

// Calculation thread: collect, and post one update unless one is pending or the last is recent.

void TFrmFortschritt::Stabiteration(const std::string& gesamtanzahl, const std::string& stab,
                                    const std::string& zeit)
{
    std::lock_guard<std::mutex> l(m_);
    stabTexte_ = {gesamtanzahl, stab, zeit};
    Anstossen();
}

// Residual entries not yet drawn belong to the previous curve and are dropped. The start entry
// then comes first in the list, so the plot is cleared before any new value is drawn.
void TFrmFortschritt::Start()
{
    std::lock_guard<std::mutex> l(m_);
    eintraege_.clear();
    eintraege_.push_back({true, false, 0.0});
    Anstossen();
}

// The map keeps the newest text per field: ten iteration texts within one interval lead to a
// single setText.
void TFrmFortschritt::Text(Anzeigefeld feld, const std::string& text)
{
    std::lock_guard<std::mutex> l(m_);
    texte_[feld] = text;
    Anstossen();
}

// Only the latest position counts. A negative one is never shown, because -1 stands for "nothing
// new" in Abarbeiten.
void TFrmFortschritt::Balken(int position, int maximum)
{
    std::lock_guard<std::mutex> l(m_);
    position_ = position;
    maximum_ = maximum;
    Anstossen();
}

void TFrmFortschritt::ResiduumEintragen(double s)
{
    std::lock_guard<std::mutex> l(m_);
    eintraege_.push_back({false, false, s});
    Anstossen();
}

// The mark goes into the same list as the residuals to keep its place among them, as in 0.8, 0.1,
// mark, 0.5.
void TFrmFortschritt::LastschrittMarkieren()
{
    std::lock_guard<std::mutex> l(m_);
    eintraege_.push_back({false, true, 0.0});
    Anstossen();
}

// Posts nothing while an update is pending or the interval is still running. The data then stays
// stored until a later call posts or Aktualisiere fetches it, as no timer is set here.
void TFrmFortschritt::Anstossen()
{
    if (angestossen_)
        return;
    // The unsigned difference stays right when the clock wraps: from 4294967200 to 400 it gives
    // 496, still below 500.
    const std::uint32_t t = Uhr();
    if (!erstesMal_ && t - zuletzt_ < Intervall)
        return;
    erstesMal_ = false;
    zuletzt_ = t;
    angestossen_ = true;
    // The window may be deleted before the main thread gets to the task. The QPointer is null by
    // then and the task does nothing.
    QPointer<TFrmFortschritt> fenster(this);
    platform::HauptThread().Post([fenster] {
        if (fenster)
            fenster->Abarbeiten();
    });
}

// Takes the data under the lock but writes the widgets after releasing it, so the run does not
// wait for drawing. A posted update that finds everything already fetched changes nothing.
void TFrmFortschritt::Abarbeiten()
{
    std::map<Anzeigefeld, std::string> texte;
    std::vector<std::string> stab;
    std::vector<Eintrag> eintraege;
    int position = -1;
    int maximum = 0;
    {
        std::lock_guard<std::mutex> l(m_);
        texte.swap(texte_);
        stab.swap(stabTexte_);
        eintraege.swap(eintraege_);
        // Leaves -1 behind in position_, so the bar is set again only after a new Balken call. The
        // maximum is merely copied and stays.
        std::swap(position, position_);
        maximum = maximum_;
        // Reset under the same lock as the swaps: whatever is stored from here on can post an
        // update of its own.
        angestossen_ = false;
    }
    for (const auto& [feld, text] : texte)
        Feld(feld)->setText(Q(text));
    if (stab.size() == 3) {
        gesAnzIt_->setText(Q(stab[0]));
        stab_->setText(Q(stab[1]));
        zeit_->setText(Q(stab[2]));
    }
    if (position >= 0) {
        // The maximum comes first because QProgressBar ignores a value outside its range, for
        // example 40 while the maximum is still 10.
        balken_->setMaximum(maximum);
        balken_->setValue(position);
    }
    const int w = pb_->width();
    const int h = pb_->height();
    // Unlike the texts, the entries are replayed one by one in the order they were stored, since
    // each adds to the curve.
    for (const Eintrag& e : eintraege) {
        if (e.start) {
            plot_.Start();
            pb_->Loeschen();
        } else if (e.marke) {
            plot_.LastschrittMarkieren(pb_->Leinwand(), w, h);
        } else {
            plot_.ResiduumEintragen(pb_->Leinwand(), w, h, e.s);
        }
    }
}

// Ignores the interval. After the last call of a run it is what brings data from the final
// milliseconds to the screen.
void TFrmFortschritt::Aktualisiere() { Abarbeiten(); }

// Creation is not locked, and widgets belong to the main thread, so the first call has to come
// from there. References become invalid with EntferneFrmFortschritt; a later call builds a new
// window.
TFrmFortschritt& FrmFortschritt()
{
    if (!instanzFrmFortschritt)
        instanzFrmFortschritt = std::make_unique<TFrmFortschritt>();
    return *instanzFrmFortschritt;
}

void EntferneFrmFortschritt() { instanzFrmFortschritt.reset(); }

} // namespace rahmex
