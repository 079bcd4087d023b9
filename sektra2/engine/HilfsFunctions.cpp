/*
 * Picks between two given texts by the library-wide language flag SpracheEnglisch.
 */
#include "sektra2/engine/HilfsFunctions.h"

#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

std::string SprachText(const std::string& deutsch, const std::string& englisch)
{
  return SpracheEnglisch ? englisch : deutsch;
}

} // namespace sektra2
