#pragma once

#include "rahmex/input/LastfallAuswahl.h"

class QComboBox;

namespace rahmex {

// Fills a load dialog's load-case box (LFBox) in the given variant and preselects its entry.
void FuelleLastfallBox(QComboBox& box, LastfallBoxArt art);

} // namespace rahmex
