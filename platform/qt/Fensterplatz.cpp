#include "platform/qt/Fensterplatz.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/Fenstermanager.h"

namespace platform {

namespace {

// The frame margins as far as they are known: named by the window manager, else measured by the
// program from the window's parents. The program may measure a frame in change (openbox: a frame
// of 1 x 1 at the client's corner, not laid out yet) and keeps that measure until the window
// manager's next event reaches it: a margin below zero, or a client at the frame's corner, is no
// frame.
std::optional<Rahmenrand> BekannterRand(const QWidget& w)
{
    if (const std::optional<QMargins> m = RahmenDesFenstermanagers(w)) return Rahmenrand{m->left(), m->top(), m->right(), m->bottom()};
    const QRect innen = w.geometry(), aussen = w.frameGeometry();
    const Rahmenrand r{innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                       aussen.bottom() - innen.bottom()};
    if (std::min({r.links, r.oben, r.rechts, r.unten}) < 0 || (r.links == 0 && r.oben == 0)) return std::nullopt;
    return r;
}

bool Maximiert(const QWidget& w) { return w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

// What the program knows of the place of a window it placed; one per window, watching the
// window's own events:
// - the client positions it set, the last and those the window system has yet to answer (it
//   answers each in turn; a late answer sets the widget back to an earlier one for a while, and
//   is asked the last placement again, once, unless another moved the window since: a size asked
//   meanwhile would carry the earlier position to the window manager);
// - whether it left the place its rule gave it: moved by another (the user, another program) to a
//   client position the program never set, told by the program's own move or, once the window
//   manager shows the window, by the window system (before that it may pass places while mapping);
//   or placed by the program elsewhere than its rule put it last;
// - the frame it had when last known (the window manager frames it alike when shown again);
// - a placement made by an estimated frame, made again once the real frame is known, unless the
//   window was moved meanwhile (a place the window manager passes through while mapping is
//   waited past).
class Platzstand : public QObject {
public:
    explicit Platzstand(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
    }
    static constexpr const char* Name = "Platzstand";

    static Platzstand& Von(QWidget& w)
    {
        auto* s = w.findChild<Platzstand*>(Name, Qt::FindDirectChildrenOnly);
        return s ? *s : *new Platzstand(w);   // owned by the window
    }
    static const Platzstand* Bei(const QWidget& w) { return w.findChild<const Platzstand*>(Name, Qt::FindDirectChildrenOnly); }

    void Setze(QPoint p)
    {
        nachgefragt_.reset();
        fremd_ = false;
        anderswo_ = p != regelClient_;
        if (!offen_.empty() && offen_.back() == p) return;   // one answer for both
        if (offen_.size() == MaxOffen) offen_.erase(offen_.begin());
        offen_.push_back(p);
    }
    bool VomProgramm(QPoint p) const { return std::find(offen_.begin(), offen_.end(), p) != offen_.end(); }

    bool Verschoben() const { return geregelt_ && (verschoben_ || anderswo_); }
    void NachRegel()
    {
        verschoben_ = anderswo_ = false;
        regelClient_ = offen_.empty() ? Fenster().geometry().topLeft() : offen_.back();
        if (!geregelt_ && Fenster().isVisible()) Gezeigt();
        geregelt_ = true;
    }

    std::optional<Rahmenrand> letzterRand;

    // Placed again by `wiederhole` once the frame is known, the client still at `client`.
    void Wache(std::function<void()> wiederhole, QPoint client)
    {
        EndeDerWache();
        wiederhole_ = std::move(wiederhole);
        wacheClient_ = client;
        wache_ = new QObject(this);   // the context of its waits
        if (Fenster().isVisible()) WarteAufAbbildung();
    }
    void EndeDerWache()
    {
        wiederhole_ = nullptr;
        if (wache_) wache_->deleteLater();
        wache_ = nullptr;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != parent()) return false;
        switch (e->type()) {
        case QEvent::Show:
            if (geregelt_) Gezeigt();
            if (wache_) WarteAufAbbildung();
            break;
        case QEvent::Hide:
            if (const std::optional<Rahmenrand> r = BekannterRand(Fenster())) letzterRand = r;
            break;
        case QEvent::Move:
            Bewegt(*static_cast<QMoveEvent*>(e));
            PruefeWache();
            break;
        case QEvent::Resize:
            PruefeWache();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window system that never answers keeps no more than this.
    static constexpr std::size_t MaxOffen = 16;

    QWidget& Fenster() const { return static_cast<QWidget&>(*parent()); }

    void Bewegt(const QMoveEvent& e)
    {
        QWidget& w = Fenster();
        const QPoint p = w.geometry().topLeft();
        if (!e.spontaneous()) {
            // Moved by the program, not here: by another.
            if (!offen_.empty() && p != offen_.back()) fremd_ = true;
            if (w.isVisible() && !VomProgramm(p)) verschoben_ = true;
            return;
        }
        Beantwortet(e.pos());
        if (w.isVisible() && verwaltet_ && !VomProgramm(p)) verschoben_ = true;
    }
    // The window system's answer: those asked before it are answered, the last stays.
    void Beantwortet(QPoint antwort)
    {
        if (offen_.size() < 2) return;
        const auto i = std::find(offen_.begin(), offen_.end(), antwort);
        if (i == offen_.end()) return;
        offen_.erase(offen_.begin(), i);
        if (offen_.size() < 2 || fremd_ || nachgefragt_ == antwort || Maximiert(Fenster())) return;
        // A late answer: the last placement once more.
        nachgefragt_ = antwort;
        Fenster().setGeometry(QRect(offen_.back(), Fenster().size()));
    }

    // Shown: the places the window system reports count as the user's once the window manager
    // shows the window.
    void Gezeigt()
    {
        const int zeigen = ++zeigen_;
        verwaltet_ = false;
        NachVerwaltung(Fenster(), *this, [this, zeigen] {
            if (zeigen == zeigen_) verwaltet_ = true;
        });
    }

    void WarteAufAbbildung()
    {
        NachAbbildung(Fenster(), *wache_, [this] { PruefeWache(); });
    }
    void PruefeWache()
    {
        QWidget& w = Fenster();
        if (!wiederhole_ || !w.isVisible() || !BekannterRand(w) || w.geometry().topLeft() != wacheClient_) return;
        const std::function<void()> wiederhole = std::move(wiederhole_);
        const bool nachRegel = regelClient_ == wacheClient_;
        EndeDerWache();
        wiederhole();
        // The rule's placement, by the real frame now.
        if (nachRegel && !offen_.empty()) {
            regelClient_ = offen_.back();
            anderswo_ = false;
        }
    }

    std::vector<QPoint> offen_;
    std::optional<QPoint> nachgefragt_;   // the late answer after which the last was asked again
    bool fremd_ = false;                  // moved by another since the last placement
    bool geregelt_ = false;               // placed by a rule
    bool verschoben_ = false;             // moved by another since the rule placed it
    bool anderswo_ = false;               // placed by the program elsewhere than its rule put it last
    QPoint regelClient_;                  // where the rule put the client area last
    bool verwaltet_ = false;              // shown by the window manager since the window was last shown
    int zeigen_ = 0;                      // its showings: the wait of an earlier one counts no more
    std::function<void()> wiederhole_;
    QPoint wacheClient_;
    QPointer<QObject> wache_;
};

// The frame margins of a window whose frame is not known: those it had last, else a title bar
// above and a thin border around the client area.
Rahmenrand VermuteterRand(const QWidget& w)
{
    if (const Platzstand* s = Platzstand::Bei(w); s && s->letzterRand) return *s->letzterRand;
    const int rand = 4;
    const int titel = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w) + rand;
    return {rand, titel, rand, rand};
}

} // namespace

QRect VerfuegbarerBereich(const QWidget& w)
{
    const QScreen* s = w.screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

Rahmenrand Rand(const QWidget& w)
{
    if (!w.isWindow()) return {};
    const std::optional<Rahmenrand> r = BekannterRand(w);
    return r ? *r : VermuteterRand(w);
}

QRect Rahmen(const QWidget& w)
{
    const Rahmenrand r = Rand(w);
    return w.geometry().adjusted(-r.links, -r.oben, r.rechts, r.unten);
}

QPoint InnerhalbDesBereichs(QPoint wunsch, QSize rahmen, const QRect& bereich)
{
    const int x = std::clamp(wunsch.x(), bereich.left(), std::max(bereich.left(), bereich.right() + 1 - rahmen.width()));
    const int y = std::clamp(wunsch.y(), bereich.top(), std::max(bereich.top(), bereich.bottom() + 1 - rahmen.height()));
    return {x, y};
}

namespace {

// Places the window by its frame corner `wunsch`, computed of the frame margins `r`; a frame only
// estimated is placed once more by `wiederhole` (which places it by its real frame) once known.
void Platziere(QWidget& w, QPoint wunsch, std::optional<Rahmenrand> bekannt, std::function<void()> wiederhole)
{
    // A maximised or full-screen window is where the window manager put it: a geometry set
    // would end the state in the program's eyes only (Qt), while the window manager keeps it.
    if (Maximiert(w)) return;
    const QRect bereich = VerfuegbarerBereich(w);
    Platzstand& stand = Platzstand::Von(w);
    if (bekannt) stand.letzterRand = bekannt;
    const Rahmenrand r = !w.isWindow() ? Rahmenrand{} : bekannt ? *bekannt : VermuteterRand(w);
    const QSize zusatz(r.links + r.rechts, r.oben + r.unten);
    if (w.width() + zusatz.width() > bereich.width() || w.height() + zusatz.height() > bereich.height()) {
        const QSize passend(std::min(w.width(), bereich.width() - zusatz.width()),
                            std::min(w.height(), bereich.height() - zusatz.height()));
        w.resize(passend.expandedTo(w.minimumSize()));
    }
    // By the client area: until the window manager frames the window, Qt takes a position as
    // that of the client area, and the title bar would go above it.
    const Punkt c = ClientPosition({wunsch.x(), wunsch.y()}, {w.width(), w.height()}, r,
                                   {bereich.x(), bereich.y(), bereich.width(), bereich.height()});
    // setGeometry places the client area in every state; a size not yet set by anyone stays open
    // for the layout's adjustment on showing.
    const bool gesetzt = w.testAttribute(Qt::WA_Resized);
    // Named before it is set: the move event of setGeometry comes at once.
    stand.Setze(QPoint(c.x, c.y));
    w.setGeometry(QRect(QPoint(c.x, c.y), w.size()));
    if (!gesetzt) w.setAttribute(Qt::WA_Resized, false);
    if (w.isWindow() && !bekannt) stand.Wache(std::move(wiederhole), w.geometry().topLeft());
    else stand.EndeDerWache();
}

// The frame a window is placed by: known, or asked of the window manager before it is shown (and
// before Qt measures a frame not there yet).
std::optional<Rahmenrand> RandZuSetzen(const QWidget& w)
{
    if (!w.isWindow()) return std::nullopt;
    if (!RahmenDesFenstermanagers(w))
        if (const std::optional<QMargins> m = ErfrageRahmen(w)) return Rahmenrand{m->left(), m->top(), m->right(), m->bottom()};
    return BekannterRand(w);
}

} // namespace

void PlatziereFenster(QWidget& w, QPoint wunsch)
{
    Platziere(w, wunsch, RandZuSetzen(w), [&w, wunsch] { PlatziereFenster(w, wunsch); });
}

void PlatziereFensterRechts(QWidget& w, QPoint rechtsOben)
{
    // The frame asked of the window manager once, for the corner and the placement.
    const std::optional<Rahmenrand> bekannt = RandZuSetzen(w);
    const Rahmenrand r = !w.isWindow() ? Rahmenrand{} : bekannt ? *bekannt : VermuteterRand(w);
    const int breite = w.width() + r.links + r.rechts;
    Platziere(w, QPoint(rechtsOben.x() + 1 - breite, rechtsOben.y()), bekannt,
              [&w, rechtsOben] { PlatziereFensterRechts(w, rechtsOben); });
}

bool VomBenutzerVerschoben(const QWidget& w)
{
    const Platzstand* s = Platzstand::Bei(w);
    return s && s->Verschoben();
}

void NachRegelPlatziert(QWidget& w) { Platzstand::Von(w).NachRegel(); }

void HalteImBereich(QWidget& w) { PlatziereFenster(w, Rahmen(w).topLeft()); }

void ZentriereFenster(QWidget& w)
{
    const QRect bereich = VerfuegbarerBereich(w);
    const std::optional<Rahmenrand> r = RandZuSetzen(w);
    const Punkt p = MittigerRahmen({w.width(), w.height()}, r ? *r : Rand(w),
                                   {bereich.x(), bereich.y(), bereich.width(), bereich.height()});
    PlatziereFenster(w, QPoint(p.x, p.y));
}

QPoint UnterDenLeisten(const QWidget& haupt)
{
    const auto* m = qobject_cast<const QMainWindow*>(&haupt);
    const QWidget* mitte = m ? m->centralWidget() : nullptr;
    if (!mitte) return Rahmen(haupt).topLeft();
    // By the widget's geometry, whose move events tell each change, not by the window system's
    // (mapToGlobal), which runs ahead of those events while the window manager frames the window.
    return QPoint(Rahmen(haupt).left(), haupt.geometry().top() + mitte->mapTo(&haupt, QPoint(0, 0)).y());
}

QWidget* Darunter(const QWidget& w)
{
    const QWindow* h = w.windowHandle();
    const QWindow* t = h ? h->transientParent() : nullptr;
    if (!t) return nullptr;
    for (QWidget* k : QApplication::topLevelWidgets())
        if (k->windowHandle() == t) return k;
    return nullptr;
}

namespace {

// The owner of a window: its parent's window, else the window it is shown over.
QWidget* Besitzer(const QWidget& w)
{
    if (QWidget* p = w.parentWidget()) return p->window();
    return Darunter(w);
}

// Owner chains are short; the bound only stops a chain that runs in a circle.
constexpr int MaxBesitzerkette = 16;

bool IstGezeigtesHauptfenster(const QWidget& w)
{
    return w.isVisible() && qobject_cast<const QMainWindow*>(&w);
}

// The first shown main window on the chain of owners from w on (w itself included).
QWidget* HauptfensterInDerKette(QWidget* w)
{
    for (int glied = 0; w && glied < MaxBesitzerkette; w = Besitzer(*w), ++glied)
        if (IstGezeigtesHauptfenster(*w)) return w;
    return nullptr;
}

} // namespace

QWidget* HauptfensterVon(const QWidget& w)
{
    if (QWidget* k = HauptfensterInDerKette(Besitzer(*w.window()))) return k;
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv != w.window())
        if (QWidget* k = HauptfensterInDerKette(aktiv)) return k;
    // A window without owner (a dialog made without parent): the program's shown main window.
    for (QWidget* k : QApplication::topLevelWidgets())
        if (k != w.window() && k->windowType() == Qt::Window && !k->parentWidget() && !k->isMinimized() && IstGezeigtesHauptfenster(*k)) return k;
    return nullptr;
}

QRect Arbeitsflaeche(const QWidget& w)
{
    QRect bereich = VerfuegbarerBereich(w);
    if (const QWidget* haupt = HauptfensterVon(w)) bereich.setTop(std::clamp(UnterDenLeisten(*haupt).y(), bereich.top(), bereich.bottom()));
    return bereich;
}

void UeberHauptfenster(QWidget& w, const QWidget* haupt)
{
    if (!haupt || !w.windowHandle() || !haupt->windowHandle() || &w == haupt) return;
    w.windowHandle()->setTransientParent(haupt->windowHandle());
}

} // namespace platform
