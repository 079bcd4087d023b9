#include "rahmex/model/Globals.h"

namespace rahmex {

bool SpracheEnglisch = false;

} // namespace rahmex
