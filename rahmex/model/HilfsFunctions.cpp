#include "rahmex/model/HilfsFunctions.h"

#include "rahmex/model/Globals.h"

namespace rahmex {

KonvertierungsFehler::KonvertierungsFehler(const std::string& text)
    : std::runtime_error(SprachText("'" + text + "' ist kein gültiger Integerwert",
                                    "'" + text + "' is not a valid integer value")),
      text_(text)
{
}

std::string SprachText(const std::string& deutsch, const std::string& englisch)
{
  return SpracheEnglisch ? englisch : deutsch;
}

} // namespace rahmex
