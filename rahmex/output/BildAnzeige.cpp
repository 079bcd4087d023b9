/*
 * Passes pictures to one exchangeable viewer held for the whole program; while none is installed,
 * a picture is dropped.
 */
#include "rahmex/output/BildAnzeige.h"

#include <utility>

namespace rahmex {

namespace {
TBildAnzeige anzeige;
}

void ZeigeBild(const std::string& titel, const platform::Picture& bild)
{
    if (anzeige) anzeige(titel, bild);
}

TBildAnzeige SetzeBildAnzeige(TBildAnzeige a) { return std::exchange(anzeige, std::move(a)); }

} // namespace rahmex
