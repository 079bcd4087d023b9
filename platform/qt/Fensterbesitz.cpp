#include "platform/qt/Fensterbesitz.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {

// Whether `w` is `besitzer` or one of its widgets or windows, at any depth.
bool Unter(const QWidget* w, const QWidget& besitzer)
{
    for (; w; w = w->parentWidget())
        if (w == &besitzer) return true;
    return false;
}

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
    if (QWidget* modal = QApplication::activeModalWidget()) GehoertZu(fenster, *modal);
}

} // namespace platform
