#pragma once

class QWidget;

namespace platform {

// Moves a top-level window so that its frame lies inside the available area of its screen
// (its top left corner stays visible when the window is larger than the area).
void InDenBildschirm(QWidget& w);

} // namespace platform
