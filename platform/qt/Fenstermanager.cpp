#include "platform/qt/Fenstermanager.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "platform/qt/XAnfragen.h"

namespace platform {

#if QT_CONFIG(xcb)
namespace xserver {

xcb_connection_t* Verbindung()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::size_t wartende = 0;

const Atome& AtomeVon(xcb_connection_t* x)
{
    static xcb_connection_t* fuer = nullptr;
    static Atome a;
    if (fuer == x) return a;
    fuer = x;
    const char* namen[] = {"WM_STATE", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK"};
    xcb_intern_atom_cookie_t k[3];
    for (int i = 0; i < 3; ++i) k[i] = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(namen[i])), namen[i]);
    xcb_atom_t* ziel[] = {&a.wmState, &a.rahmen, &a.pruefung};
    for (int i = 0; i < 3; ++i) {
        xcb_intern_atom_reply_t* r = Warte(xcb_intern_atom_reply, x, k[i]);
        *ziel[i] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
    }
    return a;
}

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

std::optional<QRect> Servergeometrie(const QWidget& w, xcb_connection_t* x)
{
    const QWindow* h = w.windowHandle();
    if (!h || !h->handle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(h->winId());
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_get_geometry_cookie_t gk = xcb_get_geometry(x, id);
    const xcb_translate_coordinates_cookie_t tk = xcb_translate_coordinates(x, id, wurzel, 0, 0);
    xcb_get_geometry_reply_t* g = Warte(xcb_get_geometry_reply, x, gk);
    --wartende;   // answered in the same round trip
    xcb_translate_coordinates_reply_t* t = Warte(xcb_translate_coordinates_reply, x, tk);
    std::optional<QRect> server;
    if (g && t) {
        const qreal f = w.devicePixelRatioF();
        server = QRect(qRound(t->dst_x / f), qRound(t->dst_y / f), qRound(g->width / f), qRound(g->height / f));
    }
    std::free(g);
    std::free(t);
    return server;
}

} // namespace xserver

using namespace xserver;

namespace {


// left, right, top, bottom; none while all are zero.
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
// frame asked for on each move would cost a round trip each. It is never asked for a window not
// framed yet (_NET_REQUEST_FRAME_EXTENTS): openbox answers by moving the unmapped client to the
// frame's offset on the root window, late on a busy machine, over the place the program set.
class Rahmenbuch : public QAbstractNativeEventFilter {
public:
    explicit Rahmenbuch(const Atome& a) : a_(a) { qGuiApp->installNativeEventFilter(this); }

    std::optional<QMargins> Frage(xcb_connection_t* x, xcb_window_t id)
    {
        if (const auto i = bekannt_.find(id); i != bekannt_.end()) return i->second;
        std::optional<QMargins> m =
            Ausmass(Warte(xcb_get_property_reply, x, xcb_get_property(x, 0, id, a_.rahmen, XCB_ATOM_CARDINAL, 0, 4)));
        // Not named yet: asked again next time.
        if (m) bekannt_[id] = *m;
        return m;
    }
    // `weiter` once the window's property `atom` is set.
    void Melde(xcb_window_t id, xcb_atom_t atom, QObject& kontext, std::function<void()> weiter)
    {
        melden_.emplace(id, Meldung{atom, &kontext, std::move(weiter)});
    }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        switch (e->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->atom == a_.rahmen) Vergiss(p->window);
            if (p->state == XCB_PROPERTY_NEW_VALUE) Gemeldet(p->window, p->atom);
            break;
        }
        case XCB_UNMAP_NOTIFY:
            Vergiss(reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window);
            break;
        case XCB_REPARENT_NOTIFY:
            Vergiss(reinterpret_cast<const xcb_reparent_notify_event_t*>(e)->window);
            break;
        case XCB_DESTROY_NOTIFY:
            Vergiss(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
            melden_.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Meldung {
        xcb_atom_t atom;
        QPointer<QObject> kontext;
        std::function<void()> weiter;
    };
    void Vergiss(xcb_window_t id) { bekannt_.erase(id); }
    // Run in a later turn of the event loop, after Qt has taken the events before it.
    void Gemeldet(xcb_window_t id, xcb_atom_t atom)
    {
        const auto [von, bis] = melden_.equal_range(id);
        for (auto i = von; i != bis;) {
            if (i->second.atom != atom) {
                ++i;
                continue;
            }
            if (i->second.kontext) QMetaObject::invokeMethod(i->second.kontext, std::move(i->second.weiter), Qt::QueuedConnection);
            i = melden_.erase(i);
        }
    }

    const Atome& a_;
    std::unordered_map<xcb_window_t, QMargins> bekannt_;
    std::unordered_multimap<xcb_window_t, Meldung> melden_;
};

// The program's frame book; nullptr without X11.
Rahmenbuch* Buch(const QWidget& fenster, xcb_window_t& id)
{
    xcb_connection_t* x = Verbindung();
    const QWindow* h = fenster.windowHandle();
    if (!x || !h || !h->handle()) return nullptr;
    id = static_cast<xcb_window_t>(h->winId());
    static Rahmenbuch buch(AtomeVon(x));   // lives as long as the program's connection
    return &buch;
}

} // namespace
#endif

std::optional<QMargins> RahmenDesFenstermanagers(const QWidget& fenster)
{
#if QT_CONFIG(xcb)
    xcb_window_t id = 0;
    if (Rahmenbuch* b = Buch(fenster, id)) return b->Frage(Verbindung(), id);
#else
    (void)fenster;
#endif
    return std::nullopt;
}

namespace {

void Melde(const QWidget& fenster, bool rahmen, QObject& kontext, std::function<void()> weiter)
{
#if QT_CONFIG(xcb)
    xcb_window_t id = 0;
    if (Rahmenbuch* b = Buch(fenster, id)) {
        b->Melde(id, rahmen ? AtomeVon(Verbindung()).rahmen : AtomeVon(Verbindung()).wmState, kontext, std::move(weiter));
        return;
    }
#else
    (void)fenster;
    (void)rahmen;
#endif
    // The window system's own frame, known once the window is shown.
    (void)kontext;
    weiter();
}

} // namespace

void NachRahmen(const QWidget& fenster, QObject& kontext, std::function<void()> weiter) { Melde(fenster, true, kontext, std::move(weiter)); }
void NachVerwaltung(const QWidget& fenster, QObject& kontext, std::function<void()> weiter) { Melde(fenster, false, kontext, std::move(weiter)); }

std::optional<QPoint> ClientAmServer(const QWidget& fenster)
{
#if QT_CONFIG(xcb)
    if (xcb_connection_t* x = Verbindung())
        if (const std::optional<QRect> r = Servergeometrie(fenster, x)) return r->topLeft();
#else
    (void)fenster;
#endif
    return std::nullopt;
}

void SetzeClientAmServer(const QWidget& fenster)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* x = Verbindung();
    const QWindow* h = fenster.windowHandle();
    if (!x || !h || !h->handle()) return;
    const qreal f = fenster.devicePixelRatioF();
    const std::uint32_t p[2] = {std::uint32_t(qRound(fenster.geometry().x() * f)), std::uint32_t(qRound(fenster.geometry().y() * f))};
    xcb_configure_window(x, static_cast<xcb_window_t>(h->winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, p);
#else
    (void)fenster;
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
