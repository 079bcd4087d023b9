#include "rahmex/output/gui/RahmexTTextausgabe.h"

#include <memory>

#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TextDrucken.h"

namespace rahmex {

namespace {
std::unique_ptr<TTextausgabe> instanz;
} // namespace

TTextausgabe& Textausgabe()
{
    if (!instanz) {
        instanz = std::make_unique<TTextausgabe>(TextListe, [] { return SpracheEnglisch; });
        instanz->TextDrucken = [](const std::string& titel, const std::string& text) { TextDrucken(titel, text); };
    }
    return *instanz;
}

void EntferneTextausgabe() { instanz.reset(); }

} // namespace rahmex
