/*
 * Places a dialog slightly inside the drawing area's corner; without a main window the dialog
 * stays put.
 */
#include "rahmex/input/gui/Nebenplatz.h"

#include <QWidget>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {

void PlatziereNebenHauptfenster(QWidget& dialog)
{
    if (const QWidget* h = HauptFenster()) platform::PlatziereFenster(dialog, Arbeitsecke(*h) + QPoint(5, 5));
}

} // namespace rahmex
