#include "platform/qt/Fensterbesitz.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include "platform/qt/Fensterplatz.h"

#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr const char* Weiterzugeben = "gehoertZumModalenFenster";

// Whether `w` is `besitzer` or one of its widgets or windows, at any depth.
bool Unter(const QWidget* w, const QWidget& besitzer)
{
    for (; w; w = w->parentWidget())
        if (w == &besitzer) return true;
    return false;
}

// The modal window that is open besides `ausser` (which is closing): the active one, else any
// shown modal window outside `ausser`.
QWidget* AndererModalerFenster(const QWidget& ausser)
{
    if (QWidget* m = QApplication::activeModalWidget(); m && !Unter(m, ausser)) return m;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal() && !Unter(w, ausser)) return w;
    return nullptr;
}

// Watches a modal window that owns windows: when it closes, its windows pass to another modal
// window that stays open (a dialog of a modal editor), else back to the window each belonged to
// before, else to the window the modal one was shown over; so they neither wait for a window that
// is gone nor fall behind the window they came from. Each keeps its frame inside the screen.
class Weitergabe : public QObject {
public:
    explicit Weitergabe(QWidget& besitzer) : QObject(&besitzer)
    {
        setObjectName(Name);
        besitzer.installEventFilter(this);
    }
    static constexpr const char* Name = "Fensterweitergabe";

    void Merke(QWidget& fenster, QWidget* vorher)
    {
        for (auto& [f, v] : vorige_)
            if (f == &fenster) return;
        vorige_.emplace_back(&fenster, vorher);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Hide || o != parent()) return false;
        auto& besitzer = static_cast<QWidget&>(*o);
        QWidget* modal = AndererModalerFenster(besitzer);
        QWidget* darunter = Darunter(besitzer);
        // A modal window shown without owner hands its windows to the program's main window.
        if (!darunter) darunter = HauptfensterVon(besitzer);
        std::vector<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->property(Weiterzugeben).toBool() && (w->parentWidget() == &besitzer || Darunter(*w) == &besitzer))
                fenster.emplace_back(w);
        for (const QPointer<QWidget>& w : fenster) {
            if (!w) continue;
            QWidget* neu = modal ? modal : Vorher(*w);
            if (!neu) neu = darunter;
            if (!neu || neu == &besitzer) continue;
            GehoertZu(*w, *neu);
            if (w->isVisible()) HalteImBereich(*w);
        }
        return false;
    }

private:
    QWidget* Vorher(const QWidget& fenster) const
    {
        for (const auto& [f, v] : vorige_)
            if (f == &fenster) return v;
        return nullptr;
    }
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> vorige_;
};

// The window type that makes a window of another one known as such to the window manager: Qt's
// X11 back end names the owner (WM_TRANSIENT_FOR) only for dialog and tool windows, and a plain
// window falls behind its owner at the owner's first click.
Qt::WindowFlags AlsWerkzeugfenster(Qt::WindowFlags f)
{
    const Qt::WindowType art = (f & Qt::WindowType_Mask) == Qt::Dialog ? Qt::Dialog : Qt::Tool;
    return (f & ~Qt::WindowType_Mask) | art;
}

// Names the transient parent of a window to the window manager at once, as Qt's X11 back end
// names it (only for a dialog or tool window; a plain window names none), which writes
// WM_TRANSIENT_FOR only when it maps a window and never takes it away.
void NenneBesitzer(QWindow& fenster)
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !fenster.handle()) return;
    xcb_connection_t* x = x11->connection();
    const QWindow* t = fenster.transientParent();
    const auto id = static_cast<xcb_window_t>(fenster.winId());
    const bool besessen = fenster.type() == Qt::Dialog || fenster.type() == Qt::Tool;
    if (besessen && t && t->handle()) {
        const auto besitzer = static_cast<xcb_window_t>(t->winId());
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &besitzer);
    } else {
        xcb_delete_property(x, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(x);
#else
    (void)fenster;
#endif
}

// A shown window handed to a new owner keeps its widget parent until it is hidden: QWidget::
// setParent hides a shown window and shows it again, and a window manager that sees the window
// unmapped before it acted on its map request takes it out of its frame and never maps it again
// (the window stays unmapped though Qt counts it as shown). The window system learns the owner at
// once (transient parent); the widget follows it once the window is hidden, or when its old
// parent goes (which would delete it).
class Besitzwechsel : public QObject {
public:
    explicit Besitzwechsel(QWidget& fenster) : QObject(&fenster)
    {
        setObjectName(Name);
        fenster.installEventFilter(this);
    }
    static constexpr const char* Name = "Besitzwechsel";

    void Nach(QWidget& besitzer)
    {
        neu_ = &besitzer;
        auto& fenster = static_cast<QWidget&>(*parent());
        QObject::disconnect(alt_);
        if (QWidget* alt = fenster.parentWidget())
            alt_ = connect(alt, &QObject::destroyed, this, [this] { Vollziehe(); });
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parent() && e->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [this] {
                if (static_cast<QWidget*>(parent())->isHidden()) Vollziehe();
            });
        return false;
    }

private:
    // The widget passes to its new owner (its native window is hidden, or its old parent goes).
    void Vollziehe()
    {
        auto& fenster = static_cast<QWidget&>(*parent());
        QObject::disconnect(alt_);
        QWidget* neu = neu_;
        deleteLater();
        if (!neu || fenster.parentWidget() == neu) return;
        const bool sichtbar = fenster.isVisible();
        const QPoint ecke = Rahmen(fenster).topLeft();
        const QPoint ort = fenster.pos();
        fenster.setParent(neu, fenster.windowFlags());
        if (!sichtbar) {
            fenster.move(ort);
            return;
        }
        fenster.show();
        PlatziereFenster(fenster, ecke);
    }

    QPointer<QWidget> neu_;
    QMetaObject::Connection alt_;
};

} // namespace

void GehoertZu(QWidget& fenster, QWidget& besitzer)
{
    auto* wechsel = fenster.findChild<Besitzwechsel*>(Besitzwechsel::Name, Qt::FindDirectChildrenOnly);
    const bool schon = wechsel ? Darunter(fenster) == &besitzer : Unter(&fenster, besitzer);
    if (schon || Unter(&besitzer, fenster)) return;
    const Qt::WindowFlags art = AlsWerkzeugfenster(fenster.windowFlags());
    if (!fenster.isVisible()) {
        const QPoint ort = fenster.pos();
        fenster.setParent(&besitzer, art);
        fenster.move(ort);
        return;
    }
    // Shown: handed over without hiding it (see Besitzwechsel).
    besitzer.window()->winId();
    SetzeFensterart(fenster, art);
    QWindow* h = fenster.windowHandle();
    h->setTransientParent(besitzer.window()->windowHandle());
    NenneBesitzer(*h);
    if (!wechsel) wechsel = new Besitzwechsel(fenster);   // owned by the window
    wechsel->Nach(besitzer);
}

void SetzeFensterart(QWidget& fenster, Qt::WindowFlags art)
{
    if (art == fenster.windowFlags()) return;
    QWindow* h = fenster.windowHandle();
    if (!fenster.isVisible() || !h) {
        fenster.setWindowFlags(art);
        return;
    }
    fenster.overrideWindowFlags(art);
    h->setFlags(art);
}

void SetzeFensterartVor(QWidget& fenster, Qt::WindowType typ, QWidget* vor)
{
    const Qt::WindowFlags art = (fenster.windowFlags() & ~Qt::WindowType_Mask) | typ;
    if (!fenster.isVisible() || !fenster.windowHandle()) {
        const QPoint ort = fenster.pos();
        fenster.setParent(vor, art);
        fenster.move(ort);
    } else {
        if (vor) vor->window()->winId();
        SetzeFensterart(fenster, art);
        fenster.windowHandle()->setTransientParent(vor ? vor->window()->windowHandle() : nullptr);
    }
    // A native window kept from an earlier showing keeps the owner it named then.
    if (QWindow* h = fenster.windowHandle()) NenneBesitzer(*h);
}

void GehoertZumModalenFenster(QWidget& fenster)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // The window it belonged to: a shown window handed over lately names it by its transient parent.
    QWidget* vorher = nullptr;
    if (fenster.findChild<Besitzwechsel*>(Besitzwechsel::Name, Qt::FindDirectChildrenOnly)) vorher = Darunter(fenster);
    else if (!Unter(&fenster, *modal) && fenster.parentWidget()) vorher = fenster.parentWidget()->window();
    if (vorher == modal) vorher = nullptr;
    GehoertZu(fenster, *modal);
    fenster.setProperty(Weiterzugeben, true);
    auto* w = modal->findChild<Weitergabe*>(Weitergabe::Name, Qt::FindDirectChildrenOnly);
    if (!w) w = new Weitergabe(*modal);
    w->Merke(fenster, vorher);
}

void GehoertZumOeffnendenFenster(QWidget& fenster)
{
    if (QApplication::activeModalWidget()) {
        GehoertZumModalenFenster(fenster);
        return;
    }
    if (QWidget* haupt = HauptfensterVon(fenster)) GehoertZu(fenster, *haupt);
}

} // namespace platform
