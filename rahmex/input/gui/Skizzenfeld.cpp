/*
 * Wraps a painter in the platform canvas on each repaint and passes it to Zeichne; without a
 * callback nothing is drawn.
 */
#include "rahmex/input/gui/Skizzenfeld.h"

#include <QPainter>

#include "platform/qt/QtCanvas.h"

namespace rahmex {

TSkizzenfeld::TSkizzenfeld(int breite, int hoehe, QWidget* eltern) : QWidget(eltern) { setFixedSize(breite, hoehe); }

void TSkizzenfeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    platform::QtCanvas c(p);
    if (Zeichne) Zeichne(c, width(), height());
}

} // namespace rahmex
