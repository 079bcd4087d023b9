#pragma once

#include "platform/core/Canvas.h"

#include <QColor>

namespace platform {

// Colour reference (red in the lowest byte) to QColor and back.
inline QColor ZuQColor(Farbe f) { return QColor(RotAnteil(f), GruenAnteil(f), BlauAnteil(f)); }
inline Farbe VonQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace platform
