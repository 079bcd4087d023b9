#pragma once

#include <string>
#include <string_view>

#include "rahmex/model/DXFPunkte.h"

namespace rahmex {

// Coordinates of a DXF file beyond this magnitude count as damaged.
inline constexpr double MaxDXFKoordinate = 1e12;

enum class DXFFehler { Keiner, Binaer, Beschaedigt };

struct DXFLesung {
    DXFFehler Fehler = DXFFehler::Keiner;
    int Zeile = 0;      // line of a damaged file where reading stopped (from 1)
    DXFPunkte Punkte;   // empty unless the file was read without a fault
};

// Reads the lightweight polylines (LWPOLYLINE) of the ENTITIES section of an ASCII DXF text:
// vertex count (90), closed flag (bit 1 of 70), vertices (10, 20) and bulges (42). Every polyline
// becomes a chain of points; a closed one repeats its first vertex at the end, and every arc
// segment is replaced by chords (BogenAlsPolygon with the angle of its bulge). Other entities
// are skipped. Group codes and numbers are checked: a code that is no integer, a number that
// is none or lies beyond MaxDXFKoordinate, a vertex without its y, a vertex count that differs
// from the vertices, a section without its end or a file without its EOF make the file damaged.
DXFLesung LiesDXF(std::string_view inhalt);

// Reads the DXF file into p (emptied first). A binary or damaged file or one that cannot be
// read gives an error box and false; p is empty then.
bool LeseDXFDatei(const std::string& name, DXFPunkte& p);

} // namespace rahmex
