#pragma once

#include <cstdint>

// Qt-free: mouse handlers of the drawing areas take these plain structs.
namespace platform {

// The button of a press or release (VCL's TMouseButton).
enum class MausKnopf : std::uint8_t { Links, Rechts, Mitte };

// Shift state of a mouse event as a bit set (VCL's TShiftState).
namespace Umschalt {
constexpr unsigned Shift = 1u << 0;
constexpr unsigned Alt = 1u << 1;
constexpr unsigned Ctrl = 1u << 2;
constexpr unsigned Links = 1u << 3;    // left button held
constexpr unsigned Rechts = 1u << 4;
constexpr unsigned Mitte = 1u << 5;
constexpr unsigned Doppel = 1u << 6;   // press of a double click
} // namespace Umschalt

// Press, move, release or double click at (x, y) in pixels of the drawing area.
struct MausEreignis {
    MausKnopf knopf = MausKnopf::Links;   // meaningless for a move
    unsigned umschalt = 0;
    int x = 0;
    int y = 0;
};

// Wheel turn: delta in 1/8 degree, 120 per notch, positive away from the user.
struct RadEreignis {
    int delta = 0;
    unsigned umschalt = 0;
    int x = 0;
    int y = 0;
};

} // namespace platform
