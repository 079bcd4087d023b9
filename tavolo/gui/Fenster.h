#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace tavolo {

// Places a new report or picture window inside the working area of the main window it is opened
// from (the screen's free area below that window's menu and tool bars): 21 pixels right of and
// below the window of either kind placed before it while that is open (so a chart never covers
// the report opened with it), else at the area's corner; back to the corner when it would leave
// the area.
void PlatziereKaskade(QWidget& neu);
// A report window shown at a place of its own (the text window): the cascade goes on beside it.
void KaskadeNach(QWidget& fenster);
// Whether `fenster` is the window placed last in the cascade (while it is open).
bool ZuletztInDerKaskade(const QWidget& fenster);

// Tool-bar images of the viewer, drawn here: "oeffnen", "speichern", "drucken", "kopieren",
// "bewegen", "alles", "plus", "minus", "zoom", "info".
QIcon Werkzeugbild(const QString& art);

} // namespace tavolo
