#pragma once

#include <QMainWindow>
#include <QPoint>

#include "platform/qt/Fensterplatz.h"

namespace rahmex {

// The top left corner of a main window's working area on the screen, below its menu bar and
// tool bars (its central widget; the frame's corner for a window without one): where a window
// opened from it keeps the menus and tools uncovered.
inline QPoint UnterDenLeisten(const QWidget& haupt)
{
    const auto* m = qobject_cast<const QMainWindow*>(&haupt);
    const QWidget* mitte = m ? m->centralWidget() : nullptr;
    if (!mitte) return platform::Rahmen(haupt).topLeft();
    return QPoint(platform::Rahmen(haupt).left(), mitte->mapToGlobal(QPoint(0, 0)).y());
}

} // namespace rahmex
