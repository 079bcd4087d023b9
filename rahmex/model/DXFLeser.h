#pragma once

#include <string>

#include "platform/core/DXFPolylinien.h"
#include "rahmex/model/DXFPunkte.h"

namespace rahmex {

using platform::DXFFehler;
using platform::DXFLesung;
using platform::LiesDXF;
using platform::MaxDXFKoordinate;

// Reads the DXF file into p (emptied first). A binary or damaged file or one that cannot be
// read gives an error box and false; p is empty then. A sound file without polylines says so.
bool LeseDXFDatei(const std::string& name, DXFPunkte& p);

} // namespace rahmex
