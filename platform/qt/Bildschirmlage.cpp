/*
 * Shifts a window by as much as its frame overhangs the available screen area.
 */
#include "platform/qt/Bildschirmlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

void InDenBildschirm(QWidget& w)
{
    const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect frei = s->availableGeometry();
    const QRect rahmen = w.frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. The maximum comes last: a 120 wide
    // frame on 0..99 gets -20, then 0.
    const int x = std::max(std::min(rahmen.left(), frei.right() + 1 - rahmen.width()), frei.left());
    const int y = std::max(std::min(rahmen.top(), frei.bottom() + 1 - rahmen.height()), frei.top());
    if (x != rahmen.left() || y != rahmen.top()) w.move(w.pos() + QPoint(x - rahmen.left(), y - rahmen.top()));
}

} // namespace platform
