#include "platform/qt/Fensterbesitz.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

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

// Watches a modal window that owns windows: when it closes while another modal window stays
// open (a dialog of a modal editor), its windows pass to that one, so they do not wait for a
// window that is gone.
class Weitergabe : public QObject {
public:
    explicit Weitergabe(QWidget& besitzer) : QObject(&besitzer)
    {
        setObjectName(Name);
        besitzer.installEventFilter(this);
    }
    static constexpr const char* Name = "Fensterweitergabe";

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Hide || o != parent()) return false;
        auto& besitzer = static_cast<QWidget&>(*o);
        QWidget* neu = AndererModalerFenster(besitzer);
        if (!neu) return false;
        std::vector<QPointer<QWidget>> fenster;
        for (QWidget* w : besitzer.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow() && w->property(Weiterzugeben).toBool()) fenster.emplace_back(w);
        for (const QPointer<QWidget>& w : fenster)
            if (w) GehoertZu(*w, *neu);
        return false;
    }
};

} // namespace

void GehoertZu(QWidget& fenster, QWidget& besitzer)
{
    if (Unter(&fenster, besitzer) || Unter(&besitzer, fenster)) return;
    const bool sichtbar = fenster.isVisible();
    const QPoint ort = fenster.pos();
    fenster.setParent(&besitzer, fenster.windowFlags() | Qt::Window);
    fenster.move(ort);
    if (sichtbar) fenster.show();
}

void GehoertZumModalenFenster(QWidget& fenster)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    GehoertZu(fenster, *modal);
    fenster.setProperty(Weiterzugeben, true);
    if (!modal->findChild<QObject*>(Weitergabe::Name, Qt::FindDirectChildrenOnly)) new Weitergabe(*modal);
}

} // namespace platform
