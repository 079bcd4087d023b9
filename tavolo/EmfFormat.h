#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/Pixel.h"

// Record types and fixed values of the enhanced metafile format.
namespace tavolo::emf {

enum Satz : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETPIXELV = 15,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETROP2 = 20,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ARC = 45,
    EMR_LINETO = 54,
    EMR_GDICOMMENT = 70,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_EXTCREATEPEN = 95,
};

constexpr std::uint32_t kSignatur = 0x464D4520;   // " EMF"
constexpr std::uint32_t kVersion = 0x00010000;
constexpr std::uint32_t kKopfGroesse = 108;       // header with both extensions
constexpr std::uint32_t kKopfMindestens = 88;     // header without extensions
constexpr std::uint32_t kStandardObjekt = 0x80000000;
constexpr std::uint32_t MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;
constexpr std::uint32_t GM_COMPATIBLE = 1;
// Reference device of our files: 1920 × 1440 pixels at 96 per inch = 508 × 381 mm.
constexpr int kGeraetX = 1920, kGeraetY = 1440, kMillimeterX = 508, kMillimeterY = 381;

// A picture side in pixels as the header carries it: its frame in 0.01 mm must fit an int32, and a
// reversed frame has no size. Reader and writer both pass a side through this, so a picture read
// from any header is written back to the same header.
constexpr int kGroessteSeite = static_cast<int>(2147483647.0 * 96.0 / 2540.0);
inline int BildSeite(double pixel) { return std::clamp(platform::RoundPix(pixel), 0, kGroessteSeite); }

} // namespace tavolo::emf
