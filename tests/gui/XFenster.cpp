/*
 * Asks the X server over a connection of its own, so the answers are the server's state and not
 * Qt's copy of it. A query sends its request and waits for the reply; properties are read through
 * `Eigenschaft32`, frames found through `RahmenFenster`, and a window or reply that is missing
 * ends as 0, false or an empty value. Wishes go out as client messages, configure requests or
 * XTEST input, and their effect has to be waited for. `Gleichstand` ties both connections together
 * by a mark set on this one and seen in the program's own events.
 */
#include "gui/XFenster.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace testhilfe {

namespace {

// xcb allocates replies with malloc and leaves freeing to the caller. A null reply stays a null
// pointer, for which the deleter is not called.
template <class T>
std::unique_ptr<T, decltype(&std::free)> Antwort(T* t)
{
    return {t, &std::free};
}

} // namespace

XSicht::XSicht()
{
    int nummer = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &nummer);
    // `xcb_connect` gives an object even when it fails, and that too must be released. `x_` then
    // stays null, which is how the other methods know that there is no server.
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return;
    }
    x_ = x;
    xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(x_));
    // The display's name chooses the screen: for ":0.1" `nummer` is 1 and the iterator moves on
    // once. `s.rem` keeps it from running past the last screen.
    for (int i = 0; i < nummer && s.rem; ++i) xcb_screen_next(&s);
    wurzel_ = s.data->root;
}

XSicht::~XSicht()
{
    if (x_) xcb_disconnect(x_);
}

std::uint32_t XSicht::Atom(const char* name) const
{
    // The 1 asks for existing atoms only: a name nobody has used gives 0, which `Eigenschaft32`
    // answers with an empty list.
    auto a = Antwort(xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 1, std::uint16_t(std::strlen(name)), name), nullptr));
    return a ? a->atom : 0;
}

std::string XSicht::AtomName(std::uint32_t atom) const
{
    auto a = Antwort(xcb_get_atom_name_reply(x_, xcb_get_atom_name(x_, atom), nullptr));
    // The name in the reply has no terminating zero, so its length must be passed along.
    return a ? std::string(xcb_get_atom_name_name(a.get()), std::size_t(xcb_get_atom_name_name_length(a.get()))) : std::string();
}

std::vector<std::uint32_t> XSicht::Eigenschaft32(std::uint32_t fenster, std::uint32_t name, std::uint32_t typ) const
{
    if (!x_ || !name) return {};
    // Reads at most 1024 units of 32 bits; a longer value is cut there. A property of another type
    // than `typ` comes back without value bytes and so gives an empty list.
    auto p = Antwort(xcb_get_property_reply(x_, xcb_get_property(x_, 0, fenster, name, typ, 0, 1024), nullptr));
    if (!p || p->format != 32) return {};
    const auto* w = static_cast<const std::uint32_t*>(xcb_get_property_value(p.get()));
    // The length is in bytes: two atoms are 8 bytes, hence 2 elements. The values lie inside the
    // reply and are copied out before it is freed.
    return {w, w + xcb_get_property_value_length(p.get()) / 4};
}

QRect XSicht::Bildschirm() const
{
    if (!x_) return {};
    auto g = Antwort(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, wurzel_), nullptr));
    return g ? QRect(0, 0, g->width, g->height) : QRect();
}

QRect XSicht::Arbeitsbereich() const
{
    const auto w = Eigenschaft32(wurzel_, Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    // The property holds four numbers for each desktop, and the first desktop's are taken: of
    // eight numbers for two desktops, the first four. Without them the whole screen counts as
    // working area.
    return w.size() >= 4 ? QRect(int(w[0]), int(w[1]), int(w[2]), int(w[3])) : Bildschirm();
}

bool XSicht::FenstermanagerLaeuft() const
{
    return !Eigenschaft32(wurzel_, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

bool XSicht::Sichtbar(std::uint32_t fenster) const
{
    if (!x_ || !fenster) return false;
    auto a = Antwort(xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, fenster), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::uint32_t XSicht::RahmenFenster(std::uint32_t fenster) const
{
    if (!x_) return 0;
    // Climbs from parent to parent until the next one is the root. For a client C in a frame F,
    // the first query gives F, the second gives the root, and F is returned. A window destroyed on
    // the way gives no reply and ends the climb with 0.
    for (std::uint32_t w = fenster; w;) {
        auto b = Antwort(xcb_query_tree_reply(x_, xcb_query_tree(x_, w), nullptr));
        if (!b) return 0;
        if (b->parent == wurzel_ || b->parent == 0) return w;
        w = b->parent;
    }
    return 0;
}

bool XSicht::Gerahmt(std::uint32_t fenster) const
{
    const std::uint32_t r = RahmenFenster(fenster);
    return Sichtbar(fenster) && r && r != fenster;
}

QRect XSicht::Innen(std::uint32_t fenster) const
{
    if (!x_ || !fenster) return {};
    auto g = Antwort(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, fenster), nullptr));
    // The geometry's position is relative to the parent, so only its size is used. A client at
    // 4,24 in a borderless frame at 100,50 has its corner at 104,74 on the screen, which the
    // translation gives.
    auto t = Antwort(xcb_translate_coordinates_reply(x_, xcb_translate_coordinates(x_, fenster, wurzel_, 0, 0), nullptr));
    if (!g || !t) return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

QRect XSicht::Rahmen(std::uint32_t fenster) const
{
    const std::uint32_t r = RahmenFenster(fenster);
    if (!r) return {};
    auto g = Antwort(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, r), nullptr));
    if (!g) return {};
    // X counts a window's border outside its width and height, while x and y name the border's
    // outer corner. A frame 800 wide with a border of 1 thus covers 802. Its parent is the root,
    // so the position is already the screen's.
    const int b = g->border_width;
    return QRect(g->x, g->y, g->width + 2 * b, g->height + 2 * b);
}

std::vector<std::uint32_t> XSicht::Stapel() const
{
    if (!x_) return {};
    auto b = Antwort(xcb_query_tree_reply(x_, xcb_query_tree(x_, wurzel_), nullptr));
    if (!b) return {};
    const xcb_window_t* k = xcb_query_tree_children(b.get());
    return {k, k + xcb_query_tree_children_length(b.get())};
}

bool XSicht::Ueber(std::uint32_t a, std::uint32_t b) const
{
    const auto s = Stapel();
    // Both positions are sought in the same snapshot of the stack, where later means higher. A
    // frame not found makes the answer false, as do two windows sharing one frame.
    const auto pa = std::find(s.begin(), s.end(), RahmenFenster(a)), pb = std::find(s.begin(), s.end(), RahmenFenster(b));
    return pa != s.end() && pb != s.end() && pa > pb;
}

std::uint32_t XSicht::TransientFuer(std::uint32_t fenster) const
{
    const auto w = Eigenschaft32(fenster, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return w.empty() ? 0 : w[0];
}

std::vector<std::string> XSicht::Zustand(std::uint32_t fenster) const
{
    std::vector<std::string> namen;
    for (std::uint32_t a : Eigenschaft32(fenster, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM)) namen.push_back(AtomName(a));
    return namen;
}

bool XSicht::Maximiert(std::uint32_t fenster) const
{
    const auto z = Zustand(fenster);
    auto hat = [&](const char* n) { return std::find(z.begin(), z.end(), n) != z.end(); };
    // Maximised in one direction only does not count.
    return hat("_NET_WM_STATE_MAXIMIZED_VERT") && hat("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool XSicht::MaximiertUndGemeldet(const QWidget& w) const
{
    const std::uint32_t id = XFenster(w);
    // The state may be announced before the window has its new size, so the frame must also fill
    // the working area.
    if (!Sichtbar(id) || !Maximiert(id) || Rahmen(id) != Arbeitsbereich()) return false;
    // Compared number for number, which takes one Qt unit to be one X pixel.
    return Innen(id) == QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

std::uint32_t XSicht::FremdesFenster(const QRect& r) const
{
    if (!x_) return 0;
    const xcb_window_t id = xcb_generate_id(x_);
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
    const std::uint32_t farbe = s->white_pixel;
    xcb_create_window(x_, XCB_COPY_FROM_PARENT, id, wurzel_, std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()),
                      std::uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &farbe);
    const char name[] = "Anderes Programm";
    // The length leaves out the terminating zero: 16 bytes of the array's 17.
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
    xcb_map_window(x_, id);
    xcb_flush(x_);
    // The id is made on the client's side and known before the server has handled the requests, so
    // the window may not be visible yet on return.
    return id;
}

void XSicht::AnDenFenstermanager(std::uint32_t fenster, const char* nachricht,
                                 std::initializer_list<std::uint32_t> daten) const
{
    if (!x_) return;
    // Zeroed, so that numbers not given in `daten` go out as 0; the message has room for five.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = fenster;
    e.type = Atom(nachricht);
    std::copy_n(daten.begin(), std::min<std::size_t>(daten.size(), 5), e.data.data32);
    // Sent to the root with these masks, the event reaches the client that redirects the root's
    // children, the window manager. `fenster` inside the event says which window is meant.
    xcb_send_event(x_, 0, wurzel_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(x_);
}

void XSicht::Aktiviere(std::uint32_t fenster) const
{
    // From a pager or task bar: the window manager follows it.
    AnDenFenstermanager(fenster, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
}

void XSicht::Groesse(std::uint32_t fenster, QSize groesse) const
{
    if (!x_) return;
    const std::uint32_t werte[] = {std::uint32_t(groesse.width()), std::uint32_t(groesse.height())};
    // The values must stand in the order of the mask's bits, width before height. For a child of a
    // frame whose window manager redirects it, the server passes the request on instead of
    // carrying it out.
    xcb_configure_window(x_, fenster, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, werte);
    xcb_flush(x_);
}

// The first number comes to 256 + 512 + 8192 = 8960. Width and height are not flagged, so their
// zeros mean no change of size. A negative coordinate travels as its 32-bit two's complement.
void XSicht::BewegeAlsAnderes(std::uint32_t fenster, QPoint client) const
{
    // x and y given, the window's own gravity (Qt's: static, the client's corner), from a pager.
    AnDenFenstermanager(fenster, "_NET_MOVERESIZE_WINDOW",
                        {(1u << 8) | (1u << 9) | (2u << 12), std::uint32_t(client.x()), std::uint32_t(client.y())});
}

namespace {

// Not const, as xcb gives the extension its number on first use. Query and requests must share
// this one object, by which xcb finds the extension's opcode.
xcb_extension_t xtest = {"XTEST", 0};

// XTEST's FakeInput: an event of the pointer as the X server's own input.
void FalscheEingabe(xcb_connection_t* x, xcb_window_t wurzel, std::uint8_t art, std::uint8_t knopf, QPoint p)
{
    // The request's bytes as they go over the wire, so order and padding matter: `x` lies at byte
    // 24, `geraet` at byte 35. xcb itself fills in `major`, `minor` and `laenge`, here 36 / 4 = 9
    // units.
    struct {
        std::uint8_t major = 0, minor = 0;
        std::uint16_t laenge = 0;
        std::uint8_t art = 0, knopf = 0, pad0[2] = {};
        std::uint32_t zeit = 0;
        xcb_window_t wurzel = 0;
        std::uint8_t pad1[8] = {};
        std::int16_t x = 0, y = 0;
        std::uint8_t pad2[7] = {};
        std::uint8_t geraet = 0;
    } anfrage;
    static_assert(sizeof anfrage == 36);
    anfrage.art = art;
    // For a motion, 0 here means that `p` is a position on the screen and not a distance.
    anfrage.knopf = knopf;
    anfrage.wurzel = wurzel;
    anfrage.x = std::int16_t(p.x());
    anfrage.y = std::int16_t(p.y());
    const xcb_protocol_request_t art_{1, &xtest, 2, 1};   // FakeInput, no reply
    // `xcb_send_request` uses the two entries before the one it is given for itself, so the
    // request stands in the third.
    iovec teile[3];
    teile[2].iov_base = &anfrage;
    teile[2].iov_len = sizeof anfrage;
    xcb_send_request(x, 0, teile + 2, &art_);
}

} // namespace

bool XSicht::ZieheTitel(std::uint32_t fenster, QPoint weg, int schritte) const
{
    if (!x_) return false;
    // This reply belongs to the connection's cache and must not be freed.
    const xcb_query_extension_reply_t* da = xcb_get_extension_data(x_, &xtest);
    if (!da || !da->present) return false;
    const QRect rahmen = Rahmen(fenster), innen = Innen(fenster);
    // Too thin a title bar leaves nothing to grip; an unframed or unknown window gives 0 and ends
    // here too. With the frame's top at 50 and the client's at 74 the pointer grips at 50 + 12 =
    // 62.
    if (innen.top() - rahmen.top() < 4) return false;
    // The middle of the title bar, clear of its buttons on both ends.
    const QPoint von(rahmen.center().x(), rahmen.top() + (innen.top() - rahmen.top()) / 2);
    constexpr std::uint8_t Druck = 4, Los = 5, Bewegung = 6;   // ButtonPress, ButtonRelease, MotionNotify
    FalscheEingabe(x_, wurzel_, Bewegung, 0, von);
    FalscheEingabe(x_, wurzel_, Druck, 1, von);
    // The query's reply comes after the server has handled the requests before it, so the press is
    // done by then. Waiting for it also sends what was buffered.
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    // Gives the window manager time to take the press as the start of a drag, while the program's
    // events run on.
    QTest::qWait(50);
    for (int i = 1; i <= schritte; ++i) {
        // Multiplied before divided, so rounding does not add up and the last step lands on the
        // target: a way of 7 in 5 steps goes to 1, 3, 4, 6, 7.
        FalscheEingabe(x_, wurzel_, Bewegung, 0, von + weg * i / schritte);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        QTest::qWait(30);
    }
    FalscheEingabe(x_, wurzel_, Los, 1, von + weg);
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    // Says that the input was given, not that the window has moved: the caller has to wait for
    // that.
    return true;
}

bool XSicht::Klicke(QPoint p) const
{
    if (!x_) return false;
    const xcb_query_extension_reply_t* da = xcb_get_extension_data(x_, &xtest);
    if (!da || !da->present) return false;
    constexpr std::uint8_t Druck = 4, Los = 5, Bewegung = 6;
    // A button event acts where the pointer is, so the pointer has to be moved first.
    FalscheEingabe(x_, wurzel_, Bewegung, 0, p);
    FalscheEingabe(x_, wurzel_, Druck, 1, p);
    FalscheEingabe(x_, wurzel_, Los, 1, p);
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    return true;
}

std::uint32_t XFenster(const QWidget& w)
{
    // `internalWinId` does not create a native window as `winId` would: a widget without one yet
    // gives 0. For a child widget the window it lies in counts.
    return w.window()->internalWinId() ? std::uint32_t(w.window()->internalWinId()) : 0;
}

std::string RechteckText(const QRect& r)
{
    return std::to_string(r.left()) + ',' + std::to_string(r.top()) + ' ' + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

bool WarteBis(const std::function<bool()>& bedingung, int ms)
{
    return QTest::qWaitFor(bedingung, ms);
}

namespace {

// Notes the change of the property `marke` on the window `fenster` in the program's events.
class Markenleser : public QAbstractNativeEventFilter {
public:
    Markenleser(std::uint32_t fenster, std::uint32_t marke) : fenster_(fenster), marke_(marke)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    // Qt holds a plain pointer to the filter, which must go before the object does.
    ~Markenleser() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        // The top bit marks events sent by another client: 156 & 0x7f is 28, the same type as
        // without it. The type of `nachricht` is certain only once `art` has matched, so that is
        // tested first.
        if (art == "xcb_generic_event_t" && (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            gelesen = gelesen || (p->window == fenster_ && p->atom == marke_);
        }
        // False lets Qt handle the event as usual; the reader only watches.
        return false;
    }
    bool gelesen = false;

private:
    std::uint32_t fenster_, marke_;
};

} // namespace

bool XSicht::Gleichstand(const QWidget& w) const
{
    if (!x_) return false;
    const char name[] = "_PROJEKT_TESTMARKE";
    // Here the 0 creates the atom if it does not exist yet, unlike in `Atom`.
    auto a = Antwort(xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    const std::uint32_t id = XFenster(w), marke = a ? a->atom : 0;
    if (!id || !marke) return false;
    // In place before the mark is set, or the notice could pass unseen while events are processed.
    Markenleser leser(id, marke);
    const std::uint32_t wert = 1;
    // The server notifies even when the value stays the same, so the mark works again on each
    // call. It sends a client its events in the order they arose, so the notice comes after the
    // earlier ones.
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, id, marke, XCB_ATOM_CARDINAL, 32, 1, &wert);
    xcb_flush(x_);
    if (!WarteBis([&] { return leser.gelesen; })) return false;
    // What the program posted on the events before the mark.
    QApplication::processEvents();
    // A second round for what the handlers of the first one posted in turn.
    QApplication::processEvents();
    return true;
}

} // namespace testhilfe
