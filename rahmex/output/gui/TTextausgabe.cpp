/*
 * Creates the text window over TextListe on first use, with a callback that reads the current
 * language whenever asked.
 */
#include "rahmex/output/gui/TTextausgabe.h"

#include <memory>

#include "rahmex/model/Globals.h"

namespace rahmex {

namespace {
std::unique_ptr<TTextausgabe> instanz;
} // namespace

TTextausgabe& Textausgabe()
{
    if (!instanz) instanz = std::make_unique<TTextausgabe>(TextListe, [] { return SpracheEnglisch; });
    return *instanz;
}

void EntferneTextausgabe() { instanz.reset(); }

} // namespace rahmex
