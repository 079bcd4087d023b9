#pragma once

#include "platform/core/Canvas.h"

// Where a top-level window goes: its frame (title bar and border around the client area) inside
// the available area of the screen. Qt places a window by its client area until the window
// manager has framed it, so the rule works on the client position and the frame margins.
namespace platform {

// The frame around a client area, in pixels on each side.
struct Rahmenrand {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    friend bool operator==(const Rahmenrand&, const Rahmenrand&) = default;
};

// A rectangle of the screen: top left corner and size.
struct Flaeche {
    int x = 0, y = 0, breite = 0, hoehe = 0;
};

// The client position of a window of client size `innen` with the frame `rand` such that its
// frame lies inside `bereich`, with the frame's top left corner at `rahmenWunsch` or as near to
// it as the area allows; a frame larger than the area starts at the area's top left corner.
Punkt ClientPosition(Punkt rahmenWunsch, Groesse innen, Rahmenrand rand, Flaeche bereich);

// The frame position that centres the frame of that window in the area.
Punkt MittigerRahmen(Groesse innen, Rahmenrand rand, Flaeche bereich);

} // namespace platform
