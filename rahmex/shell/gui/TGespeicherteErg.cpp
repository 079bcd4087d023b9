/*
 * Shows the stored result sets of ErgSpeicherListe in a stack of panels and lets the user load,
 * rename and delete them. Panel k, counted from 1, stands for record z_.ErsterSatz + k - 1,
 * counted from 0, so scrolling changes z_.ErsterSatz and fills the same panels again. Clicks, keys
 * and the scroll bar change z_ or the list's selection and then go through FillErgebnisform, which
 * also loads the selected set. File operations can replace the list's contents, so handlers take a
 * ListenBild snapshot beforehand and rebuild the window when the list no longer matches it.
 */
#include "rahmex/shell/gui/TGespeicherteErg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Platzregel.h"
#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/ErgebnisPanel.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// The window has no parent, so this pointer is its only owner.
std::unique_ptr<TGespeicherteErg> instanzGespeicherteErg;

// An unknown name gives null, which Platziere takes as "window not there" and falls back to
// another position.
QWidget* FensterVon(const char* name)
{
    const platform::Formular* f = Formulare().Suche(name);
    return f ? f->Fenster() : nullptr;
}

// Hourglass while the results file is written.
struct Sanduhr {
    // Qt keeps override cursors on a stack, so this call needs exactly one restore; the destructor
    // does it on every way out of the block.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The bar covers 382 to 402, inside the window's initial width of 405.
constexpr int ScrollLinks = 382;
constexpr int ScrollBreite = 20;

} // namespace

TGespeicherteErg::TGespeicherteErg(QWidget* eltern) : QWidget(eltern, Qt::Tool)
{
    setObjectName("GespeicherteErg");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(GerasteteHoehe(3));
    setMaximumHeight(GerasteteHoehe(ErgebnisPanelAnzahl));
    for (int k = 1; k <= ErgebnisPanelAnzahl; ++k) {
        auto* p = new ErgebnisPanel(k, this);
        p->Klick = [this](int i) { Panel1Click(i); };
        p->Doppelklick = [this](int i) { Panel1DblClick(i); };
        connect(p->BtnDel(), &QToolButton::clicked, this, [this] { BtnDelClick(); });
        // Lets eventFilter take Return and Escape before the line edit handles them.
        p->Text()->installEventFilter(this);
        panels_[static_cast<std::size_t>(k - 1)] = p;
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("ScrollErgebnisse");
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setRange(0, 0);
    scroll_->installEventFilter(this);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { ScrollChange(v); });
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    // Every resize restarts the timer, so during a drag the snap waits until the size has been
    // still for SnapIntervall.
    timer_->setSingleShot(true);
    timer_->setInterval(SnapIntervall);
    connect(timer_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Qt holds back the resize event of a hidden widget until it is shown, so the panels get their
    // visibility from resizeEvent just before showEvent.
    resize(405, 326);
    WechselSprache();
}

TGespeicherteErg::~TGespeicherteErg() = default;

void TGespeicherteErg::WechselSprache()
{
    setWindowTitle(Q(SprachText("Gespeicherte Ergebnisse", "Saved Results")));
    const QString hinweis = Q(SprachText("Ergebnis-Datensatz löschen", "Delete selected record of saved results"));
    for (ErgebnisPanel* p : panels_) p->BtnDel()->setToolTip(hinweis);
}

// More than a refill: the click on the selected record's panel goes on to KlickeUndLade. If
// PanelVonSatz finds no panel for the record, only the contents change.
void TGespeicherteErg::FillErgebnisform(bool sichtbar)
{
    ZeigeListe(sichtbar);
    if (const int k = PanelVonSatz(z_, GewaehlterSatz(ErgSpeicherListe)); k > 0) Panel1Click(k);
}

void TGespeicherteErg::ZeigeListe(bool sichtbar)
{
    const auto f = FuelleErgebnisform(z_, ErgSpeicherListe, sichtbar);
    if (!f) return;
    for (int k = 1; k <= ErgebnisPanelAnzahl; ++k) {
        const PanelInhalt& inhalt = f->Panels[static_cast<std::size_t>(k - 1)];
        ErgebnisPanel* p = Panel(k);
        p->setEnabled(inhalt.Aktiv);
        p->Nummer()->setVisible(inhalt.Aktiv);
        p->Nummer()->setText(inhalt.Aktiv ? QString::number(inhalt.Nummer) : QString());
        p->Titel()->setText(Q(inhalt.Titel));
        p->Datum()->setText(Q(inhalt.Datum));
    }
    {
        // Both setters can emit valueChanged, which would run ScrollChange and through
        // FillErgebnisform end up here again.
        const QSignalBlocker sperre(scroll_);
        scroll_->setMaximum(f->ScrollMax);
        scroll_->setValue(f->ScrollPos);
    }
    PanelDeselektieren();
    if (f->GewaehltesPanel > 0) Panel(f->GewaehltesPanel)->Markiere(true);
}

void TGespeicherteErg::ListeNeuGelesen()
{
    ExitText();
    // The old indices refer to the list as it was before it was read again, so no record counts as
    // loaded or displayed.
    z_.GeladenerSatz = z_.AngezeigterSatz = -1;
    if (ErgSpeicherListe.Leer()) {
        close();
        return;
    }
    ZeigeListe(false);
    // ZeigeListe may have marked a panel, but its set has not been loaded from the new list.
    PanelDeselektieren();
}

void TGespeicherteErg::PanelDeselektieren()
{
    for (ErgebnisPanel* p : panels_) p->Markiere(false);
}

void TGespeicherteErg::Panel1Click(int k)
{
    // With ErsterSatz 2, panel 3 stands for record 4. A panel beyond the end of the list does
    // nothing.
    if (!ErgSpeicherListe.Gueltig(z_.ErsterSatz + k - 1)) return;
    // The marks go before ExitText, which shows the delete button of the edited panel again if
    // that panel is still marked.
    PanelDeselektieren();
    ExitText();
    Panel(k)->Markiere(true);
    const auto vorher = ListenBild(ErgSpeicherListe);
    const KlickAusgang folge = KlickeUndLade(z_, k, ErgebnisFensterOffen);
    if (folge == KlickAusgang::Nichts) return;
    // A refused load may still have read the list again; the panels are rebuilt only if its
    // contents differ.
    if (folge == KlickAusgang::Abgelehnt) {
        if (ListenBild(ErgSpeicherListe) != vorher) ListeNeuGelesen();
        return;
    }
    if (folge == KlickAusgang::GeladenUndZeigen) {
        ErgGlobalFrmTag = 1;
        if (platform::Formular* f = Formulare().Suche("TErgGlobalFrm")) f->Zeige();
    }
    NeuZeichnen();
}

void TGespeicherteErg::Panel1DblClick(int k)
{
    const int satz = z_.ErsterSatz + k - 1;
    if (!ErgSpeicherListe.Gueltig(satz)) return;
    // z_.EditFeld holds a single panel, so an edit in another panel must end first, or its line
    // edit would stay open with title and date hidden.
    if (z_.EditFeld != 0 && z_.EditFeld != k) ExitText();
    ErgebnisPanel* p = Panel(k);
    QLineEdit* text = p->Text();
    text->resize(p->width() - 43, text->height());
    p->BtnDel()->hide();
    p->Titel()->hide();
    p->Datum()->hide();
    text->setText(Q(ErgSpeicherListe[satz].Bezeichnung));
    text->show();
    text->setFocus();
    z_.EditFeld = k;
}

// Return and Enter store the text; Escape, the other key eventFilter sends here, drops it. Both
// end the edit.
void TGespeicherteErg::TextKeyDown(int taste)
{
    if (z_.EditFeld == 0) return;
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        ErgebnisPanel* p = Panel(z_.EditFeld);
        const int satz = z_.ErsterSatz + z_.EditFeld - 1;
        std::string titel;
        if (ErgSpeicherListe.Gueltig(satz) &&
            NeuerTitel(ErgSpeicherListe[satz], p->Text()->text().toStdString(), titel)) {
            // Becomes the list as it should look after the rename: the old snapshot with just this
            // one title replaced. Any further difference means the list was read with other
            // contents.
            auto erwartet = ListenBild(ErgSpeicherListe);
            bool ok = false;
            {
                // The inner block ends the hourglass before the panels are refreshed.
                const Sanduhr sanduhr;
                ok = UmbenenneErgebnis(satz, titel);
            }
            if (ok) {
                BelastungsTitel = titel;
                erwartet[static_cast<std::size_t>(satz)].Bezeichnung = titel;
            }
            // The list took the file's titles, which other programs may have changed, or which a
            // failed rename left; a file that could not be read left the title as it was.
            if (ListenBild(ErgSpeicherListe) != erwartet) {
                if (ok)
                    ZeigeListe(false);
                else
                    ListeNeuGelesen();
            } else {
                // Also reached when the rename failed and the list is unchanged; the label then
                // gets its old title.
                p->Titel()->setText(Q(ErgSpeicherListe[satz].Bezeichnung));
            }
            NeuZeichnen();
        }
    }
    ExitText();
}

void TGespeicherteErg::ExitText()
{
    if (z_.EditFeld == 0) return;
    ErgebnisPanel* p = Panel(z_.EditFeld);
    // Cleared before the widgets change, so a nested call returns at once.
    z_.EditFeld = 0;
    // Read before hiding, because a hidden widget loses the focus. The window then takes it over,
    // so that arrows, F2 and Delete keep working.
    const bool fokus = p->Text()->hasFocus();
    p->Text()->hide();
    p->BtnDel()->setVisible(p->Markiert());
    p->Titel()->show();
    p->Datum()->show();
    if (fokus) setFocus();
}

// The delete buttons of all panels end here, so the record comes from the list's selection and not
// from the button pressed.
void TGespeicherteErg::BtnDelClick()
{
    const int satz = GewaehlterSatz(ErgSpeicherListe);
    if (satz < 0) return;
    const std::string frage = LoeschFrage(ErgSpeicherListe[satz], satz, SpracheEnglisch);
    if (platform::MessageDlg(frage, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return;
    ExitText();
    const auto vorher = ListenBild(ErgSpeicherListe);
    if (!LoescheErgebnis(satz)) {
        if (ListenBild(ErgSpeicherListe) != vorher) ListeNeuGelesen();
        return;
    }
    if (ErgSpeicherListe.Leer()) {
        close();
        return;
    }
    const int neu = SatzNachLoeschen(z_, ErgSpeicherListe.Count());
    WaehleSatz(ErgSpeicherListe, neu);
    // Set before the refill, because FillErgebnisform passes z_ on to KlickeUndLade through
    // Panel1Click.
    z_.GeladenerSatz = z_.AngezeigterSatz = neu;
    FillErgebnisform(true);
    // A fresh snapshot is needed: the deletion itself already made the list differ from `vorher`.
    const auto danach = ListenBild(ErgSpeicherListe);
    if (!ZeigeGespeichertenSatz(neu)) {
        if (ListenBild(ErgSpeicherListe) != danach) ListeNeuGelesen();
        return;
    }
    NeuZeichnen();
}

// A negative NachbarSatz means there is no neighbour and the selection stays. Otherwise the new
// record is scrolled into view and loaded.
void TGespeicherteErg::WaehleNachbar(int richtung)
{
    const int satz = NachbarSatz(ErgSpeicherListe, richtung);
    if (satz < 0) return;
    WaehleSatz(ErgSpeicherListe, satz);
    FillErgebnisform(true);
}

void TGespeicherteErg::keyPressEvent(QKeyEvent* e)
{
    // Qt passes keys that a line edit ignores up to its parents; without this test, Up or Down
    // could load another set in the middle of a rename.
    if (z_.EditFeld != 0) { // the keys belong to the edit
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_F2: {
        // Brings the selected record into view first, so that it has a panel to edit.
        FillErgebnisform(true);
        if (const int k = PanelVonSatz(z_, GewaehlterSatz(ErgSpeicherListe)); k > 0) Panel1DblClick(k);
        break;
    }
    case Qt::Key_Down: WaehleNachbar(+1); break;
    case Qt::Key_Up: WaehleNachbar(-1); break;
    case Qt::Key_Delete: BtnDelClick(); break;
    case Qt::Key_Escape: close(); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void TGespeicherteErg::Rad(int richtung)
{
    // Moves by one record. At either end the clamped value is unchanged, so no signal and no
    // refill follow.
    scroll_->setValue(std::clamp(scroll_->value() + richtung, 0, scroll_->maximum()));
}

void TGespeicherteErg::wheelEvent(QWheelEvent* e)
{
    // Only the sign counts: a delta of -120 and one of -15 both move one record on.
    if (const int dy = e->angleDelta().y(); dy != 0) Rad(dy < 0 ? 1 : -1);
    e->accept();
}

bool TGespeicherteErg::eventFilter(QObject* o, QEvent* e)
{
    // Over the bar the wheel moves by the same single record as over the panels.
    if (o == scroll_ && e->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        const bool ende = taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Escape;
        if (ende && z_.EditFeld != 0 && o == Panel(z_.EditFeld)->Text()) {
            TextKeyDown(taste);
            // The key must stop here: TextKeyDown has cleared EditFeld, so an Escape passed on
            // could reach keyPressEvent and close the window.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TGespeicherteErg::ScrollChange(int position)
{
    ExitText(); // an edit must not end up over another set
    z_.ErsterSatz = position;
    // Passing true would bring the selected set back into view and undo the scrolling.
    FillErgebnisform(false);
}

void TGespeicherteErg::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    z_.AnzahlFelder = FelderFuerHoehe(height());
    for (int k = 1; k <= ErgebnisPanelAnzahl; ++k) Panel(k)->setVisible(k <= z_.AnzahlFelder);
    scroll_->setGeometry(ScrollLinks, 4, ScrollBreite, ScrollUnterkante(z_.AnzahlFelder) - 4);
    timer_->start();
    z_.ErsterSatz = scroll_->value();
    // While the window is hidden nothing is filled, since that could load a set; showEvent does it
    // on opening.
    if (isVisible()) FillErgebnisform(false);
}

void TGespeicherteErg::Timer1Timer()
{
    resize(width(), GerasteteHoehe(z_.AnzahlFelder));
    timer_->stop(); // the resize above started it again
}

void TGespeicherteErg::Platziere()
{
    // Below the load-case window, else below the main window's bars, right-aligned with the main
    // window; always inside the screen's available area. There again whenever these windows or the
    // main window's bars move, till the user moves it.
    const QRect schirm = platform::VerfuegbarerBereich(*this);
    const QRect rahmen = platform::Rahmen(*this);
    QWidget* haupt = FensterVon("TGraphEingabe");
    QWidget* lastfaelle = LastfallFensterOffen ? FensterVon("TLastfallFrm") : nullptr;
    int oben = schirm.top();
    if (lastfaelle) {
        oben = platform::Rahmen(*lastfaelle).bottom() + 1;
        // QRect::bottom() is the last row inside, hence the +1 on both sides. With the load-case
        // frame ending at 799, a frame height of 355 and a screen bottom of 1039, 800 + 355
        // exceeds 1040 and the window goes to the top.
        if (oben + rahmen.height() > schirm.bottom() + 1) oben = schirm.top();
    } else if (haupt) {
        // Below the main window's menu and tool bars, whose menus and tools it would cover.
        oben = std::max(platform::UnterDenLeisten(*haupt).y(), schirm.top());
    }
    // By the right edge: a frame estimated before the window manager framed it is wider.
    if (haupt)
        platform::PlatziereFensterRechts(*this, QPoint(platform::Rahmen(*haupt).right(), oben));
    else
        platform::PlatziereFenster(*this, QPoint(schirm.left(), oben));
    platform::Begleite(*this, {haupt, lastfaelle}, [this] { Platziere(); });
}

void TGespeicherteErg::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // position, scrolling and a running edit then stay as they are.
    if (e->spontaneous()) return;
    platform::UeberHauptfenster(*this, FensterVon("TGraphEingabe"));
    platform::PlatziereNachRegel(*this, [this] { Platziere(); });
    scroll_->resize(ScrollBreite, scroll_->height());
    z_.ErsterSatz = 0;
    z_.EditFeld = 0;
    FillErgebnisform(true);
}

void TGespeicherteErg::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous()) ExitText();
    QWidget::hideEvent(e);
}

TGespeicherteErg& GespeicherteErg()
{
    if (!instanzGespeicherteErg) instanzGespeicherteErg = std::make_unique<TGespeicherteErg>();
    return *instanzGespeicherteErg;
}

// Has to run while the QApplication still exists, as widgets cannot outlive it. A later
// GespeicherteErg() would build a new window.
void EntferneGespeicherteErg() { instanzGespeicherteErg.reset(); }

} // namespace rahmex
