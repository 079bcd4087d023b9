#pragma once

#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// A font dialog: starts with the given font and gives the chosen one, or nothing when cancelled.
// Windows keep one as a member so that tests can put a scripted one in.
using Schriftwahl = std::function<std::optional<QFont>(const QFont&)>;

// The Qt font dialog over `eltern`, started on the family the system chose for the given font.
Schriftwahl QtSchriftwahl(QWidget* eltern);

// Runs the dialog with the font of `w`; `w` takes the chosen font and keeps its own on cancel.
void WaehleSchrift(QWidget& w, const Schriftwahl& dialog);

} // namespace platform
