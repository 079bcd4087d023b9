#include "platform/qt/Fenstermanager.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <poll.h>
#include <xcb/xcb.h>

// The one function of Xlib used here, declared alone: Xlib's header defines names (None, Bool,
// KeyPress, …) that clash with Qt's.
extern "C" char* XDisplayString(Display* anzeige);
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

#if QT_CONFIG(xcb)
// The program's connection to the X server; nullptr on other platforms.
xcb_connection_t* Verbindung()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::size_t wartende = 0;

// The reply to a request, waited for: one round trip to the X server, counted.
template <class Antwort, class Keks>
Antwort* Warte(Antwort* (*antwort)(xcb_connection_t*, Keks, xcb_generic_error_t**), xcb_connection_t* x, Keks k)
{
    ++wartende;
    return antwort(x, k, nullptr);
}

// The atoms the window rules ask for, interned once for the program's connection (all asked
// before the first reply is waited for).
struct Atome {
    xcb_atom_t wmState = XCB_ATOM_NONE, rahmen = XCB_ATOM_NONE, pruefung = XCB_ATOM_NONE, anfrage = XCB_ATOM_NONE,
               typ = XCB_ATOM_NONE, motif = XCB_ATOM_NONE, zustand = XCB_ATOM_NONE, unterstuetzt = XCB_ATOM_NONE;
};

const Atome& AtomeVon(xcb_connection_t* x)
{
    static xcb_connection_t* fuer = nullptr;
    static Atome a;
    if (fuer == x) return a;
    fuer = x;
    const char* namen[] = {"WM_STATE", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
                           "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS", "_NET_WM_STATE", "_NET_SUPPORTED"};
    xcb_atom_t* ziel[] = {&a.wmState, &a.rahmen, &a.pruefung, &a.anfrage, &a.typ, &a.motif, &a.zustand, &a.unterstuetzt};
    constexpr std::size_t n = std::size(namen);
    xcb_intern_atom_cookie_t k[n];
    for (std::size_t i = 0; i < n; ++i) k[i] = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(namen[i])), namen[i]);
    for (std::size_t i = 0; i < n; ++i) {
        xcb_intern_atom_reply_t* r = i == 0 ? Warte(xcb_intern_atom_reply, x, k[i]) : xcb_intern_atom_reply(x, k[i], nullptr);
        *ziel[i] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
    }
    return a;
}

// A window manager runs: it names itself on the root window.
bool FenstermanagerLaeuft(xcb_connection_t* x)
{
    const xcb_atom_t pruefung = AtomeVon(x).pruefung;
    if (pruefung == XCB_ATOM_NONE) return false;
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_get_property_reply_t* r =
        Warte(xcb_get_property_reply, x, xcb_get_property(x, 0, wurzel, pruefung, XCB_ATOM_WINDOW, 0, 1));
    const bool laeuft = r && r->format == 32 && xcb_get_property_value_length(r) >= 4;
    std::free(r);
    return laeuft;
}

// The window manager names `atom` among the hints it supports (_NET_SUPPORTED).
bool Unterstuetzt(xcb_connection_t* x, xcb_atom_t atom)
{
    const xcb_atom_t liste = AtomeVon(x).unterstuetzt;
    if (liste == XCB_ATOM_NONE) return false;
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_get_property_reply_t* r = Warte(xcb_get_property_reply, x, xcb_get_property(x, 0, wurzel, liste, XCB_ATOM_ATOM, 0, 1024));
    bool ja = false;
    if (r && r->format == 32) {
        const auto* von = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        const auto* bis = von + xcb_get_property_value_length(r) / 4;
        ja = std::find(von, bis, atom) != bis;
    }
    std::free(r);
    return ja;
}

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
    const QWindow* h = w.windowHandle();
    if (!h || !h->handle()) return true;
    const auto id = static_cast<xcb_window_t>(h->winId());
    const xcb_setup_t* setup = xcb_get_setup(x);
    const xcb_window_t wurzel = xcb_setup_roots_iterator(setup).data->root;
    const xcb_get_geometry_cookie_t gk = xcb_get_geometry(x, id);
    const xcb_translate_coordinates_cookie_t tk = xcb_translate_coordinates(x, id, wurzel, 0, 0);
    xcb_get_geometry_reply_t* g = Warte(xcb_get_geometry_reply, x, gk);
    --wartende;   // answered in the same round trip
    xcb_translate_coordinates_reply_t* t = Warte(xcb_translate_coordinates_reply, x, tk);
    bool gleich = true;
    if (g && t) {
        const qreal f = w.devicePixelRatioF();
        const QRect server(qRound(t->dst_x / f), qRound(t->dst_y / f), qRound(g->width / f), qRound(g->height / f));
        gleich = server == w.geometry();
    }
    std::free(g);
    std::free(t);
    return gleich;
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
#endif

} // namespace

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

#if QT_CONFIG(xcb)
namespace {

// Waits for the window manager's showing of the shown window `fenster`: false, with `weiter` back to
// the caller, when it is shown already; nullopt when there is nothing to wait for (the window hidden
// or not created, without X11 or without a window manager).
std::optional<bool> WarteAufVerwaltung(QWidget& fenster, QObject& kontext, std::function<void()>& weiter, int ms)
{
    xcb_connection_t* x = Verbindung();
    const QWindow* h = fenster.windowHandle();
    const xcb_atom_t wmState = x ? AtomeVon(x).wmState : xcb_atom_t{XCB_ATOM_NONE};
    if (wmState == XCB_ATOM_NONE || !h || !h->handle() || !fenster.isVisible() || !FenstermanagerLaeuft(x)) return std::nullopt;
    auto ungezeigt = [&] {
        const auto id = static_cast<xcb_window_t>(h->winId());
        return Verwaltet(x, id, wmState) ? std::vector<xcb_window_t>{} : std::vector<xcb_window_t>{id};
    };
    return WarteAuf(kontext, x, wmState, true, weiter, ms, ungezeigt);
}

} // namespace
#endif

void NachVerwaltung(QWidget& fenster, QObject& kontext, std::function<void()> weiter, int ms)
{
#if QT_CONFIG(xcb)
    if (WarteAufVerwaltung(fenster, kontext, weiter, ms) == true) return;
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
    QPointer<QWidget> f(&fenster);
    xcb_connection_t* x = Verbindung();
    std::function<void()> danach = [f, &kontext, x, weiter, ms]() mutable {
        if (f) NachGeometrie(*f, kontext, x, std::move(weiter), ms);
        else weiter();
    };
    if (const std::optional<bool> wartet = WarteAufVerwaltung(fenster, kontext, danach, ms)) {
        if (!*wartet) danach();
        return;
    }
#else
    (void)fenster;
    (void)kontext;
    (void)ms;
#endif
    weiter();
}

#if QT_CONFIG(xcb)
namespace {

// The frame a reply names (left, right, top, bottom); none while all are zero.
std::optional<QMargins> Ausmass(xcb_get_property_reply_t* r)
{
    std::optional<QMargins> m;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 16) {
        const auto* w = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        if (w[0] || w[1] || w[2] || w[3]) m = QMargins(int(w[0]), int(w[2]), int(w[1]), int(w[3]));
    }
    std::free(r);
    return m;
}

// The frames the window manager named, read once and kept till it names another for the window
// (its property changes) or the window leaves its frame (unmapped, reparented or destroyed): a
// frame asked for on each move would cost a round trip each.
class Rahmenbuch : public QAbstractNativeEventFilter {
public:
    explicit Rahmenbuch(xcb_atom_t rahmen) : rahmen_(rahmen) { qGuiApp->installNativeEventFilter(this); }

    std::optional<QMargins> Frage(xcb_connection_t* x, xcb_window_t id)
    {
        if (const auto i = bekannt_.find(id); i != bekannt_.end()) return i->second;
        const std::optional<QMargins> m =
            Ausmass(Warte(xcb_get_property_reply, x, xcb_get_property(x, 0, id, rahmen_, XCB_ATOM_CARDINAL, 0, 4)));
        // Not named yet: asked again next time.
        if (m) bekannt_[id] = *m;
        return m;
    }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t" || bekannt_.empty()) return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        switch (e->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            if (const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e); p->atom == rahmen_) bekannt_.erase(p->window);
            break;
        case XCB_UNMAP_NOTIFY:
            bekannt_.erase(reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window);
            break;
        case XCB_REPARENT_NOTIFY:
            bekannt_.erase(reinterpret_cast<const xcb_reparent_notify_event_t*>(e)->window);
            break;
        case XCB_DESTROY_NOTIFY:
            bekannt_.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    xcb_atom_t rahmen_;
    std::unordered_map<xcb_window_t, QMargins> bekannt_;
};

} // namespace
#endif

std::optional<QMargins> RahmenDesFenstermanagers(const QWidget& fenster)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* x = Verbindung();
    const QWindow* h = fenster.windowHandle();
    if (!x || !h || !h->handle()) return std::nullopt;
    static Rahmenbuch buch(AtomeVon(x).rahmen);   // lives as long as the program's connection
    return buch.Frage(x, static_cast<xcb_window_t>(h->winId()));
#else
    (void)fenster;
    return std::nullopt;
#endif
}

#if QT_CONFIG(xcb)
namespace {

// The name of the display Qt opened (its -display, else $DISPLAY as it was then); none where Qt
// has no Xlib display, and $DISPLAY counts.
const char* Anzeigename()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    return d ? XDisplayString(d) : nullptr;
}

// A connection of the window rules' own to the program's display, whose events no one else reads:
// the window manager's answer is waited for there, while Qt reads the program's.
xcb_connection_t* Wartverbindung()
{
    static const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> v(xcb_connect(Anzeigename(), nullptr),
                                                                                 xcb_disconnect);
    return xcb_connection_has_error(v.get()) ? nullptr : v.get();
}

// Waits at most until `frist` for the window manager to name the frame of `ersatz`.
bool WarteAufAusmass(xcb_connection_t* v, xcb_window_t ersatz, xcb_atom_t rahmen, const QDeadlineTimer& frist)
{
    ++wartende;
    bool genannt = false;
    while (!genannt && !xcb_connection_has_error(v)) {
        // Answers for stand-ins of earlier asks that came too late pass by.
        while (xcb_generic_event_t* e = xcb_poll_for_event(v)) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            genannt = genannt || ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == ersatz && p->atom == rahmen);
            std::free(e);
        }
        if (genannt || frist.hasExpired()) break;
        pollfd f{xcb_get_file_descriptor(v), POLLIN, 0};
        ::poll(&f, 1, int(std::clamp<qint64>(frist.remainingTime(), 1, 1000)));
    }
    return genannt;
}

} // namespace
#endif

std::optional<QMargins> ErfrageRahmen(const QWidget& fenster, int ms)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* x = Verbindung();
    const QWindow* h = fenster.windowHandle();
    if (!x || !h || !h->handle() || h->isVisible()) return std::nullopt;
    const Atome& a = AtomeVon(x);
    xcb_connection_t* v = Wartverbindung();
    // A window manager that ran once and answers such requests is taken to run on: one that went
    // answers no more in time.
    static bool fragbar = false;
    if (!v || a.anfrage == XCB_ATOM_NONE || !(fragbar = fragbar || (FenstermanagerLaeuft(x) && Unterstuetzt(x, a.anfrage))))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(h->winId());
    // The stand-in, unmapped, with what the window manager frames a window by: its kind, its size
    // hints, its decoration hints, its state and its owner.
    const xcb_window_t ersatz = xcb_generate_id(v);
    const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(v, XCB_COPY_FROM_PARENT, ersatz, xcb_setup_roots_iterator(xcb_get_setup(v)).data->root, 0, 0,
                      static_cast<std::uint16_t>(std::max(1, fenster.width())), static_cast<std::uint16_t>(std::max(1, fenster.height())),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maske);
    const xcb_atom_t merkmale[] = {XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_CLASS, a.typ, a.motif, a.zustand};
    xcb_get_property_cookie_t k[std::size(merkmale)];
    for (std::size_t i = 0; i < std::size(merkmale); ++i) k[i] = xcb_get_property(v, 0, id, merkmale[i], XCB_ATOM_ANY, 0, 64);
    for (std::size_t i = 0; i < std::size(merkmale); ++i) {
        xcb_get_property_reply_t* r = i == 0 ? Warte(xcb_get_property_reply, v, k[i]) : xcb_get_property_reply(v, k[i], nullptr);
        if (r && r->type != XCB_ATOM_NONE && r->format >= 8 && merkmale[i] != XCB_ATOM_NONE)
            xcb_change_property(v, XCB_PROP_MODE_REPLACE, ersatz, merkmale[i], r->type, r->format,
                                static_cast<std::uint32_t>(xcb_get_property_value_length(r) / (r->format / 8)), xcb_get_property_value(r));
        std::free(r);
    }
    if (const QWindow* t = h->transientParent(); t && t->handle()) {
        const auto besitzer = static_cast<xcb_window_t>(t->winId());
        xcb_change_property(v, XCB_PROP_MODE_REPLACE, ersatz, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &besitzer);
    }
    // Asked for the stand-in: openbox answers by moving the window asked for as it would frame it.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = ersatz;
    e.type = a.anfrage;
    xcb_send_event(v, 0, xcb_setup_roots_iterator(xcb_get_setup(v)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    xcb_flush(v);
    std::optional<QMargins> m;
    if (WarteAufAusmass(v, ersatz, a.rahmen, QDeadlineTimer(ms)))
        m = Ausmass(Warte(xcb_get_property_reply, v, xcb_get_property(v, 0, ersatz, a.rahmen, XCB_ATOM_CARDINAL, 0, 4)));
    xcb_destroy_window(v, ersatz);
    xcb_flush(v);
    if (!m) return std::nullopt;
    // Written on the window as the window manager writes it once it frames it: Qt measures the
    // frame by it from the window's first configure on.
    const std::uint32_t ausmass[4] = {std::uint32_t(m->left()), std::uint32_t(m->right()), std::uint32_t(m->top()),
                                      std::uint32_t(m->bottom())};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, a.rahmen, XCB_ATOM_CARDINAL, 32, 4, ausmass);
    return m;
#else
    (void)fenster;
    (void)ms;
    return std::nullopt;
#endif
}

std::size_t WartendeAnfragen()
{
#if QT_CONFIG(xcb)
    return wartende;
#else
    return 0;
#endif
}

} // namespace platform
