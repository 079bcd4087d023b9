#include "platform/qt/Fensterbesitz.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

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

// The window `w` is shown over: the widget of its transient parent.
QWidget* Darunter(const QWidget& w)
{
    const QWindow* h = w.windowHandle();
    const QWindow* t = h ? h->transientParent() : nullptr;
    if (!t) return nullptr;
    for (QWidget* k : QApplication::topLevelWidgets())
        if (k->windowHandle() == t) return k;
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
        std::vector<QPointer<QWidget>> fenster;
        for (QWidget* w : besitzer.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow() && w->property(Weiterzugeben).toBool()) fenster.emplace_back(w);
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

} // namespace

void GehoertZu(QWidget& fenster, QWidget& besitzer)
{
    if (Unter(&fenster, besitzer) || Unter(&besitzer, fenster)) return;
    const bool sichtbar = fenster.isVisible();
    const QPoint ort = fenster.pos();
    const QPoint ecke = Rahmen(fenster).topLeft();
    fenster.setParent(&besitzer, AlsWerkzeugfenster(fenster.windowFlags()));
    if (!sichtbar) {
        fenster.move(ort);
        return;
    }
    fenster.show();
    // The window is framed anew: its frame stays where it was.
    PlatziereFenster(fenster, ecke);
}

void GehoertZumModalenFenster(QWidget& fenster)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    QWidget* vorher = !Unter(&fenster, *modal) && fenster.parentWidget() ? fenster.parentWidget()->window() : nullptr;
    GehoertZu(fenster, *modal);
    fenster.setProperty(Weiterzugeben, true);
    auto* w = modal->findChild<Weitergabe*>(Weitergabe::Name, Qt::FindDirectChildrenOnly);
    if (!w) w = new Weitergabe(*modal);
    w->Merke(fenster, vorher);
}

} // namespace platform
