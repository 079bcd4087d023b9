#pragma once

#include <cstdint>

// Record functions and fixed values of the old-style (Windows) metafile format.
namespace tavolo::wmf {

enum Funktion : std::uint16_t {
    META_EOF = 0x0000,
    META_SETBKCOLOR = 0x0201,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DELETEOBJECT = 0x01F0,
    META_SETPIXEL = 0x041F,
    META_RECTANGLE = 0x041B,
    META_ELLIPSE = 0x0418,
    META_ARC = 0x0817,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_TEXTOUT = 0x0521,
    META_EXTTEXTOUT = 0x0A32,
    META_ESCAPE = 0x0626,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    // Further records that take a place in the object table.
    META_CREATEPALETTE = 0x00F7,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_CREATEREGION = 0x06FF,
};

constexpr std::uint32_t kPlatzierbar = 0x9AC6CDD7;   // key of the placeable header
constexpr std::uint16_t kVersion = 0x0300;
constexpr std::uint16_t kKopfWorte = 9;
constexpr std::uint16_t kImSpeicher = 1, kAufDatei = 2; // mtType of the header
constexpr std::uint16_t MFCOMMENT = 0x000F;
constexpr std::uint16_t ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004;
constexpr std::uint16_t kEinheitenProZoll = 96;      // logical units per inch of our files

} // namespace tavolo::wmf
