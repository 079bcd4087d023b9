#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

bool SpracheEnglisch = false;

} // namespace sektra2
