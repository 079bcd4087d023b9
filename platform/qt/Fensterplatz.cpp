#include "platform/qt/Fensterplatz.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMoveEvent>
#include <QScreen>
#include <QStyle>
#include <QVariant>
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

// The frame is known.
bool Gerahmt(const QWidget& w) { return BekannterRand(w).has_value(); }

// The frame margins the window had when they were last known: the window manager frames it alike
// when it is shown again.
constexpr const char* LetzterRand = "platformLetzterRand";

void MerkeRand(QWidget& w, const Rahmenrand& r)
{
    w.setProperty(LetzterRand, QVariant::fromValue(QMargins(r.links, r.oben, r.rechts, r.unten)));
}

// The frame margins of a window whose frame is not known: those it had last, else a title bar
// above and a thin border around the client area.
Rahmenrand VermuteterRand(const QWidget& w)
{
    if (const QVariant letzter = w.property(LetzterRand); letzter.isValid()) {
        const QMargins m = letzter.value<QMargins>();
        return {m.left(), m.top(), m.right(), m.bottom()};
    }
    const int rand = 4;
    const int titel = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w) + rand;
    return {rand, titel, rand, rand};
}

// Notes the frame margins when the window is hidden, as the program measured them while the window
// was shown: also a window hidden before the program placed it by its frame is shown again by
// them.
class Randgedaechtnis : public QObject {
public:
    explicit Randgedaechtnis(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
    }
    static constexpr const char* Name = "Randgedaechtnis";
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parent() && e->type() == QEvent::Hide)
            if (const std::optional<Rahmenrand> r = BekannterRand(static_cast<QWidget&>(*o))) MerkeRand(static_cast<QWidget&>(*o), *r);
        return false;
    }
};

// The helper of type T that the window owns, made at the first asking.
template <class T>
T& Helfer(QWidget& w)
{
    auto* h = w.findChild<T*>(T::Name, Qt::FindDirectChildrenOnly);
    return h ? *h : *new T(w);   // owned by the window
}

// A window placed before the window system framed it was placed by an estimated frame (a title
// bar of the window manager is often higher): once the frame is known and the window stands where
// it was set, it is placed again by it, once. A place between (where the window manager put it on
// mapping, before it answered the placement) is waited past; a placement of the framed window ends
// the wait. An X window manager that keeps the client where the program put it (Qt asks for that)
// only frames and maps it, which the program learns from no event of its own: there the window
// manager's showing of the window is waited for; elsewhere the move or resize that comes with the
// frame.
class Rahmenwache : public QObject {
public:
    explicit Rahmenwache(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
    }
    static constexpr const char* Name = "Rahmenwache";
    // How the window is placed again by its frame, and the client position that was set.
    void Platz(std::function<void()> wiederhole, QPoint client)
    {
        wiederhole_ = std::move(wiederhole);
        client_ = client;
        if (static_cast<QWidget&>(*parent()).isVisible()) WarteAufAbbildung();
    }
    // No more waited for (gone once control returns to the event loop).
    void Ende()
    {
        fertig_ = true;
        setObjectName({});
        parent()->removeEventFilter(this);
        deleteLater();
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto t = e->type();
        if (o != parent() || (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show)) return false;
        // Shown again: the frame measured is the last showing's, and whoever shows the window may
        // place it anew; the window manager's showing is waited for.
        if (t == QEvent::Show) WarteAufAbbildung();
        else Pruefe();
        return false;
    }

private:
    void WarteAufAbbildung()
    {
        NachAbbildung(static_cast<QWidget&>(*parent()), *this, [this] { Pruefe(); });
    }
    // Placed again once the frame is known.
    void Pruefe()
    {
        auto& w = static_cast<QWidget&>(*parent());
        if (fertig_ || !w.isVisible() || !Gerahmt(w) || w.geometry().topLeft() != client_) return;
        Ende();
        wiederhole_();
    }

    std::function<void()> wiederhole_;
    QPoint client_;
    bool fertig_ = false;
};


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

// The placement asked for last.
constexpr const char* Auftrag = "platformPlatzauftrag";

// The client positions the program set for a window, the last and those the window system has not
// answered yet: it answers each in turn (the window manager configures in the order asked), and
// an answer that comes late sets the widget back to an earlier one for a while. A window at one
// of them stands where the program put it; only a position it never set is another's.
//
// While the widget stands at such an earlier position, every geometry the program asks of it
// (a change of size) carries that position, which the window manager then takes after the last
// placement: the window would stay at the earlier place for good. So a late answer asks the last
// placement again at once; once for each earlier place (a window manager that answers it with the
// same earlier place again has its way), and not once another moved the window since (the user,
// or the program by another way): that place is the window's now.
class Gesetzte : public QObject {
public:
    explicit Gesetzte(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
    }
    static constexpr const char* Name = "Gesetzte";

    void Setze(QPoint p)
    {
        nachgefragt_.reset();
        fremd_ = false;
        if (!offen_.empty() && offen_.back() == p) return;   // one answer for both
        if (offen_.size() == MaxOffen) offen_.erase(offen_.begin());
        offen_.push_back(p);
    }
    bool VomProgramm(QPoint p) const { return std::find(offen_.begin(), offen_.end(), p) != offen_.end(); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != parent() || e->type() != QEvent::Move || offen_.empty()) return false;
        auto& w = static_cast<QWidget&>(*parent());
        // Moved by the program, not here: by another.
        if (!e->spontaneous()) {
            if (w.geometry().topLeft() != offen_.back()) fremd_ = true;
            return false;
        }
        // The window system's answer: those asked before it are answered, the last stays.
        if (offen_.size() < 2) return false;
        const QPoint antwort = static_cast<QMoveEvent*>(e)->pos();
        const auto i = std::find(offen_.begin(), offen_.end(), antwort);
        if (i == offen_.end()) return false;
        offen_.erase(offen_.begin(), i);
        if (offen_.size() < 2) return false;
        // A late answer: the last placement once more.
        if (!fremd_ && nachgefragt_ != antwort && !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            nachgefragt_ = antwort;
            w.setGeometry(QRect(offen_.back(), w.size()));
        }
        return false;
    }

private:
    // A window system that never answers keeps no more than this.
    static constexpr std::size_t MaxOffen = 16;
    std::vector<QPoint> offen_;
    std::optional<QPoint> nachgefragt_;   // the late answer after which the last was asked again
    bool fremd_ = false;                  // moved by another since the last placement
};

// Places the window by its frame corner `wunsch`; until it is framed by an estimated frame, then
// once more by `wiederhole` (which places it by its real frame).
void Platziere(QWidget& w, QPoint wunsch, std::function<void()> wiederhole)
{
    // A maximised or full-screen window is where the window manager put it: a geometry set
    // would end the state in the program's eyes only (Qt), while the window manager keeps it.
    if (w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect bereich = VerfuegbarerBereich(w);
    // Asked before the frame is taken: a frame named in between is taken again by the wait below.
    const std::optional<Rahmenrand> bekannt = BekannterRand(w);
    const bool geschaetzt = w.isWindow() && !bekannt;
    if (bekannt) MerkeRand(w, *bekannt);
    Helfer<Randgedaechtnis>(w);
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
    Helfer<Gesetzte>(w).Setze(QPoint(c.x, c.y));
    w.setGeometry(QRect(QPoint(c.x, c.y), w.size()));
    if (!gesetzt) w.setAttribute(Qt::WA_Resized, false);
    auto* wache = w.findChild<Rahmenwache*>(Rahmenwache::Name, Qt::FindDirectChildrenOnly);
    if (!geschaetzt) {
        if (wache) wache->Ende();
        return;
    }
    Helfer<Rahmenwache>(w).Platz(std::move(wiederhole), w.geometry().topLeft());
}

} // namespace

void PlatziereFenster(QWidget& w, QPoint wunsch)
{
    w.setProperty(Auftrag, QVariantList{0, wunsch});
    Platziere(w, wunsch, [&w, wunsch] { PlatziereFenster(w, wunsch); });
}

void PlatziereFensterRechts(QWidget& w, QPoint rechtsOben)
{
    w.setProperty(Auftrag, QVariantList{1, rechtsOben});
    Platziere(w, QPoint(rechtsOben.x() + 1 - Rahmen(w).width(), rechtsOben.y()),
              [&w, rechtsOben] { PlatziereFensterRechts(w, rechtsOben); });
}

bool VomProgrammGesetzt(const QWidget& w)
{
    const auto* g = w.findChild<const Gesetzte*>(Gesetzte::Name, Qt::FindDirectChildrenOnly);
    return g && g->VomProgramm(w.geometry().topLeft());
}

QVariant Platzauftrag(const QWidget& w)
{
    if (!VomProgrammGesetzt(w)) return {};
    return w.property(Auftrag);
}

void HalteImBereich(QWidget& w) { PlatziereFenster(w, Rahmen(w).topLeft()); }

void ZentriereFenster(QWidget& w)
{
    const QRect bereich = VerfuegbarerBereich(w);
    const Punkt p = MittigerRahmen({w.width(), w.height()}, Rand(w),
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
