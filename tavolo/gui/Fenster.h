#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace tavolo {

// Places a new window of a cascade inside the working area of the main window it is opened from
// (the screen's free area below that window's menu and tool bars): 21 pixels right of and below
// the previous one (nullptr: none, or closed), back to the corner when it would leave the area.
void PlatziereKaskade(QWidget& neu, const QWidget* vorher);

// Tool-bar images of the viewer, drawn here: "oeffnen", "speichern", "drucken", "kopieren",
// "bewegen", "alles", "plus", "minus", "zoom", "info".
QIcon Werkzeugbild(const QString& art);

} // namespace tavolo
