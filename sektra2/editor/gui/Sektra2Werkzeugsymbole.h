#pragma once

#include <string>

#include <QIcon>

class QToolBar;

namespace sektra2 {

// The glyph of a tool-bar button of the editor (20 × 20), drawn; for a name without a glyph
// of its own the first letters of its caption.
QIcon Werkzeugsymbol(const std::string& name, const QString& text);
// Gives every button of the tool bar without an icon its glyph; the captions stay as tooltips.
void SetzeWerkzeugsymbole(QToolBar& leiste);

} // namespace sektra2
