#include "platform/qt/Stapelfolge.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

#if QT_CONFIG(xcb)
namespace {

xcb_connection_t* Verbindung()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The stacking order as the window manager names it, read on the program's connection: each
// change of the root window's property (Qt selects property changes on the root window) asks for
// it anew, and a property written afterwards to a hidden window of its own tells when the reply
// has come (the X server answers in turn), so that no reply is waited for.
class Stapelbuch : public QObject, public QAbstractNativeEventFilter {
public:
    // A child of the application, which it does not outlive.
    explicit Stapelbuch(xcb_connection_t* x) : QObject(qGuiApp), x_(x)
    {
        wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        bote_ = xcb_generate_id(x);
        const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(x, XCB_COPY_FROM_PARENT, bote_, wurzel_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maske);
        const char name[] = "_NET_CLIENT_LIST_STACKING";
        atomFrage_ = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name).sequence;
        Bote();
        qGuiApp->installNativeEventFilter(this);
    }
    // Its hidden window goes with the connection; the filter leaves the event dispatcher by itself.

    static Stapelbuch* Von(xcb_connection_t* x)
    {
        static QPointer<Stapelbuch> buch;
        static xcb_connection_t* fuer = nullptr;
        if (!x) return nullptr;
        if (!buch || fuer != x) {
            delete buch.data();
            buch = new Stapelbuch(x);   // owned by the application
            fuer = x;
        }
        return buch;
    }

    // The position of the client window `id` from the bottom; nullopt when not stacked.
    std::optional<std::size_t> Stelle(std::uint32_t id) const
    {
        const auto i = std::find(stapel_.begin(), stapel_.end(), id);
        if (i == stapel_.end()) return std::nullopt;
        return static_cast<std::size_t>(i - stapel_.begin());
    }

    void Melde(QObject& kontext, std::function<void()> geaendert)
    {
        std::erase_if(hoerer_, [](const Hoerer& h) { return !h.kontext; });
        hoerer_.push_back({&kontext, std::move(geaendert)});
    }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->window == bote_) {
            Angekommen();
            return true;
        }
        if (p->window == wurzel_ && atom_ != XCB_ATOM_NONE && p->atom == atom_) Frage();
        return false;
    }

private:
    struct Hoerer {
        QPointer<QObject> kontext;
        std::function<void()> geaendert;
    };

    // Writes to the hidden window: its event comes after every reply asked for before.
    void Bote()
    {
        xcb_change_property(x_, XCB_PROP_MODE_APPEND, bote_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(x_);
    }

    // Asks for the order, once at a time: a change meanwhile asks again after the reply.
    void Frage()
    {
        if (stapelFrage_) {
            nochmal_ = true;
            return;
        }
        stapelFrage_ = xcb_get_property(x_, 0, wurzel_, atom_, XCB_ATOM_WINDOW, 0, 4096).sequence;
        Bote();
    }

    // Takes the replies that have come by now.
    void Angekommen()
    {
        void* antwort = nullptr;
        xcb_generic_error_t* fehler = nullptr;
        if (atomFrage_ && xcb_poll_for_reply(x_, *atomFrage_, &antwort, &fehler)) {
            atomFrage_.reset();
            if (antwort) atom_ = static_cast<xcb_intern_atom_reply_t*>(antwort)->atom;
            std::free(antwort);
            std::free(fehler);
            if (atom_ != XCB_ATOM_NONE) Frage();
            return;
        }
        antwort = nullptr;
        fehler = nullptr;
        if (!stapelFrage_ || !xcb_poll_for_reply(x_, *stapelFrage_, &antwort, &fehler)) return;
        stapelFrage_.reset();
        std::vector<std::uint32_t> neu;
        if (const auto* r = static_cast<xcb_get_property_reply_t*>(antwort); r && r->format == 32) {
            const auto* w = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
            neu.assign(w, w + xcb_get_property_value_length(r) / 4);
        }
        std::free(antwort);
        std::free(fehler);
        if (nochmal_) {
            nochmal_ = false;
            Frage();
        }
        if (neu == stapel_) return;
        stapel_ = std::move(neu);
        for (const Hoerer& h : hoerer_)
            if (h.kontext) QMetaObject::invokeMethod(h.kontext, h.geaendert, Qt::QueuedConnection);
    }

    xcb_connection_t* x_;
    xcb_window_t wurzel_ = 0, bote_ = 0;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
    std::optional<unsigned int> atomFrage_, stapelFrage_;   // the requests whose replies are awaited
    bool nochmal_ = false;
    std::vector<std::uint32_t> stapel_;   // client windows from the bottom
    std::vector<Hoerer> hoerer_;
};

std::uint32_t Kennung(const QWidget& w)
{
    const QWindow* h = w.windowHandle();
    return h && h->handle() ? static_cast<std::uint32_t>(h->winId()) : 0;
}

} // namespace
#endif

std::optional<bool> LiegtUeber(const QWidget& w, const QWidget& unter)
{
#if QT_CONFIG(xcb)
    const Stapelbuch* buch = Stapelbuch::Von(Verbindung());
    const std::uint32_t a = Kennung(w), b = Kennung(unter);
    if (!buch || !a || !b) return std::nullopt;
    const std::optional<std::size_t> sa = buch->Stelle(a), sb = buch->Stelle(b);
    if (!sa || !sb) return std::nullopt;
    return *sa > *sb;
#else
    (void)w;
    (void)unter;
    return std::nullopt;
#endif
}

void BeiStapelaenderung(QObject& kontext, std::function<void()> geaendert)
{
#if QT_CONFIG(xcb)
    if (Stapelbuch* buch = Stapelbuch::Von(Verbindung())) buch->Melde(kontext, std::move(geaendert));
#else
    (void)kontext;
    (void)geaendert;
#endif
}

} // namespace platform
