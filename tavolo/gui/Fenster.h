#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include "tavolo/TavoloExport.h"

#include <functional>
#include <optional>

class QWidget;

namespace tavolo {

// Places a new report or picture window inside the working area of the main window it is opened
// from (the screen's free area below that window's menu and tool bars): 21 pixels right of and
// below the window of either kind placed before it while that is open (so a chart never covers
// the report opened with it), else at the area's corner; back to the corner when it would leave
// the area.
void PlatziereKaskade(QWidget& neu);
// The same for a picture window, which then follows its main window at that place in the cascade
// (the main window moved, its bars changed) till the user moves it.
void PlatziereKaskadeBeimHauptfenster(QWidget& neu);
// Where the cascade over the main window `haupt` begins, when its program names a place of its own
// there (the frame program: beside its results window); nullopt: at the working area's corner.
// One for the process, kept on the application object like the cascade.
using Kaskadenanfang = std::function<std::optional<QPoint>(const QWidget& haupt)>;
TAVOLO_EXPORT void SetzeKaskadenanfang(Kaskadenanfang anfang);
// A report window shown at a place of its own (the text window): the cascade goes on beside it.
void KaskadeNach(QWidget& fenster);
// Whether `fenster` is the window placed last in the cascade (while it is open).
bool ZuletztInDerKaskade(const QWidget& fenster);

// Tool-bar images of the viewer, drawn here: "oeffnen", "speichern", "drucken", "kopieren",
// "bewegen", "alles", "plus", "minus", "zoom", "info".
QIcon Werkzeugbild(const QString& art);

} // namespace tavolo
