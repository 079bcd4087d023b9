#pragma once

#include <string_view>

#include "platform/core/Sammlung.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/ModellBezug.h"

namespace rahmex {

// Writes the model file of version 111: header with the description, then the ten sections
// (nodes, bars with their loads, sections, criteria, load histories, load cases,
// combinations, nodal loads, materials, spring laws), each in collection order.
void SchreibeModell(platform::SchreiberLE& w, const ModellBezug& m, std::string_view bezeichnung);

// Writes the annotation file: the count, then one record per annotation.
void SchreibeBeschriftungen(platform::SchreiberLE& w, const platform::Sammlung<TBeschriftung>& b);

} // namespace rahmex
