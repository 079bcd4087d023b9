/*
 * Creates the one shared TTextausgabe on first use and hands out a reference that is valid until
 * EntferneTextausgabe.
 */
#include "rahmex/output/gui/RahmexTTextausgabe.h"

#include <memory>

#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TextDrucken.h"

namespace rahmex {

namespace {
std::unique_ptr<TTextausgabe> instanzRahmexTTextausgabe;
} // namespace

TTextausgabe& Textausgabe()
{
    if (!instanzRahmexTTextausgabe) {
        // The language is passed as a function, so it can be read anew after a change.
        instanzRahmexTTextausgabe = std::make_unique<TTextausgabe>(TextListe, [] { return SpracheEnglisch; });
        instanzRahmexTTextausgabe->TextDrucken = [](const std::string& titel, const std::string& text) { TextDrucken(titel, text); };
    }
    return *instanzRahmexTTextausgabe;
}

void EntferneTextausgabe() { instanzRahmexTTextausgabe.reset(); }

} // namespace rahmex
