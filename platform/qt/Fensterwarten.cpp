#include "platform/qt/Fensterwarten.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/qt/XAnfragen.h"

namespace platform {

#if QT_CONFIG(xcb)
using namespace xserver;

namespace {


// The window is managed: WM_STATE set and not WithdrawnState (0).
bool Verwaltet(xcb_connection_t* x, xcb_window_t fenster, xcb_atom_t wmState)
{
    xcb_get_property_reply_t* r =
        Warte(xcb_get_property_reply, x, xcb_get_property(x, 0, fenster, wmState, wmState, 0, 2));
    bool verwaltet = false;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        verwaltet = *static_cast<const std::uint32_t*>(xcb_get_property_value(r)) != 0;
    std::free(r);
    return verwaltet;
}

// The native window of a hidden window that the window manager still holds; 0 if none.
xcb_window_t GehaltenesFenster(const QWidget& w, xcb_connection_t* x, xcb_atom_t wmState)
{
    const QWindow* h = w.windowHandle();
    if (!h || !h->handle() || w.isVisible()) return 0;
    const auto id = static_cast<xcb_window_t>(h->winId());
    return Verwaltet(x, id, wmState) ? id : 0;
}

// Waits for the window manager to withdraw windows or to manage them: reads the changes of
// WM_STATE that the program's connection receives (Qt selects property changes on its windows),
// and once every window waited for is as awaited, runs the continuation in a later turn of the
// event loop, after Qt has taken the events before it (the geometry the window manager set comes
// before its WM_STATE). A child of the continuation's context, so it goes with it.
class Fensterwarter : public QObject, public QAbstractNativeEventFilter {
public:
    // `verwaltet`: awaited is a managed window, else a withdrawn one.
    Fensterwarter(QObject& kontext, xcb_connection_t* x, xcb_atom_t wmState, bool verwaltet, std::function<void()> weiter)
        : QObject(&kontext), x_(x), wmState_(wmState), verwaltet_(verwaltet), weiter_(std::move(weiter))
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~Fensterwarter() override { qGuiApp->removeNativeEventFilter(this); }

    void Halte(xcb_window_t fenster) { gehalten_.push_back(fenster); }
    bool Haelt() const { return !gehalten_.empty(); }
    std::function<void()> Nimm() { return std::move(weiter_); }
    // Waits at most `ms` milliseconds for the window manager.
    void Warte(int ms)
    {
        QTimer::singleShot(ms, this, [this] { Beende(); });
    }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t" || fertig_) return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        const int typ = e->response_type & 0x7f;
        xcb_window_t fertig = 0;
        if (typ == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->atom == wmState_ &&
                (p->state == XCB_PROPERTY_DELETE ? !verwaltet_ : Verwaltet(x_, p->window, wmState_) == verwaltet_))
                fertig = p->window;
        } else if (typ == XCB_DESTROY_NOTIFY) {
            fertig = reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window;
        }
        if (fertig && std::erase(gehalten_, fertig) > 0 && gehalten_.empty()) Beende();
        return false;
    }

private:
    void Beende()
    {
        if (fertig_) return;
        fertig_ = true;
        QMetaObject::invokeMethod(parent(), std::move(weiter_), Qt::QueuedConnection);
        deleteLater();
    }

    xcb_connection_t* x_;
    xcb_atom_t wmState_;
    bool verwaltet_;
    std::function<void()> weiter_;
    std::vector<xcb_window_t> gehalten_;
    bool fertig_ = false;
};

// The program has taken the geometry the X server has for the window's client area: the window
// manager's configure reaches the widget in a later turn than its WM_STATE may.
bool GeometrieUebernommen(const QWidget& w, xcb_connection_t* x)
{
    const std::optional<QRect> server = Servergeometrie(w, x);
    return !server || *server == w.geometry();
}

// Runs a continuation once the program has taken the X server's geometry of a window (told by
// the widget's move and resize events), in a later turn of the event loop; at the latest after
// `ms` milliseconds. A child of the continuation's context, so it goes with it.
class Geometriewarter : public QObject {
public:
    Geometriewarter(QWidget& fenster, QObject& kontext, xcb_connection_t* x, std::function<void()> weiter, int ms)
        : QObject(&kontext), fenster_(&fenster), x_(x), weiter_(std::move(weiter))
    {
        fenster.installEventFilter(this);
        QTimer::singleShot(ms, this, [this] { Beende(); });
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == fenster_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
            GeometrieUebernommen(*fenster_, x_))
            Beende();
        return false;
    }

private:
    void Beende()
    {
        if (fertig_) return;
        fertig_ = true;
        if (fenster_) fenster_->removeEventFilter(this);
        QMetaObject::invokeMethod(parent(), std::move(weiter_), Qt::QueuedConnection);
        deleteLater();
    }

    QPointer<QWidget> fenster_;
    xcb_connection_t* x_;
    std::function<void()> weiter_;
    bool fertig_ = false;
};

// Runs `weiter` once the program has taken the X server's geometry of `fenster`: at once when it has.
void NachGeometrie(QWidget& fenster, QObject& kontext, xcb_connection_t* x, std::function<void()> weiter, int ms)
{
    if (GeometrieUebernommen(fenster, x)) {
        weiter();
        return;
    }
    new Geometriewarter(fenster, kontext, x, std::move(weiter), ms);   // owned by the context
}

// Waits for the windows that `offen` names (asked while already listening, so that an answer of
// the window manager in between is not missed): false, with `weiter` back to the caller, when
// there is none to wait for.
template <class Offen>
bool WarteAuf(QObject& kontext, xcb_connection_t* x, xcb_atom_t wmState, bool verwaltet, std::function<void()>& weiter,
              int ms, const Offen& offen)
{
    xcb_flush(x);   // the maps and unmaps asked for
    auto* warter = new Fensterwarter(kontext, x, wmState, verwaltet, std::move(weiter));
    for (const xcb_window_t id : offen()) warter->Halte(id);
    if (warter->Haelt()) {
        warter->Warte(ms);
        return true;
    }
    weiter = warter->Nimm();
    delete warter;
    return false;
}

} // namespace
#endif

bool WirdZurueckgezogen(const QWidget& fenster)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* x = Verbindung();
    if (!x || fenster.isVisible()) return false;
    const xcb_atom_t wmState = AtomeVon(x).wmState;
    if (wmState == XCB_ATOM_NONE) return false;
    xcb_flush(x);   // the unmap of the hide
    return GehaltenesFenster(fenster, x, wmState) != 0;
#else
    (void)fenster;
    return false;
#endif
}

void NachRueckzug(const std::vector<QWidget*>& fenster, QObject& kontext, std::function<void()> weiter, int ms)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* x = Verbindung();
    const xcb_atom_t wmState = x ? AtomeVon(x).wmState : xcb_atom_t{XCB_ATOM_NONE};
    auto gehalten = [&] {
        std::vector<xcb_window_t> ids;
        for (const QWidget* f : fenster)
            if (const xcb_window_t id = f ? GehaltenesFenster(*f, x, wmState) : 0) ids.push_back(id);
        return ids;
    };
    if (wmState != XCB_ATOM_NONE && WarteAuf(kontext, x, wmState, false, weiter, ms, gehalten)) return;
#else
    (void)fenster;
    (void)kontext;
    (void)ms;
#endif
    weiter();
}

void NachAbbildung(QWidget& fenster, QObject& kontext, std::function<void()> weiter, int ms)
{
#if QT_CONFIG(xcb)
    // Shown by the window manager, then with the geometry it gave.
    xcb_connection_t* x = Verbindung();
    const QWindow* h = fenster.windowHandle();
    const xcb_atom_t wmState = x ? AtomeVon(x).wmState : xcb_atom_t{XCB_ATOM_NONE};
    if (wmState != XCB_ATOM_NONE && h && h->handle() && fenster.isVisible() && FenstermanagerLaeuft(x)) {
        QPointer<QWidget> f(&fenster);
        std::function<void()> danach = [f, &kontext, x, weiter, ms]() mutable {
            if (f) NachGeometrie(*f, kontext, x, std::move(weiter), ms);
            else weiter();
        };
        const auto ungezeigt = [&] {
            const auto id = static_cast<xcb_window_t>(h->winId());
            return Verwaltet(x, id, wmState) ? std::vector<xcb_window_t>{} : std::vector<xcb_window_t>{id};
        };
        if (!WarteAuf(kontext, x, wmState, true, danach, ms, ungezeigt)) danach();
        return;
    }
#else
    (void)fenster;
    (void)kontext;
    (void)ms;
#endif
    weiter();
}

} // namespace platform
