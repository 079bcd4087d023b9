#include "rahmex/output/gui/Textausgabefenster.h"

#include <memory>

#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TextDrucken.h"
#include "rahmex/shell/gui/Arbeitsbereich.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {

namespace {
std::unique_ptr<TTextausgabe> instanzTextausgabefenster;
} // namespace

TTextausgabe& Textausgabe()
{
    if (!instanzTextausgabefenster) {
        instanzTextausgabefenster = std::make_unique<TTextausgabe>(TextListe, [] { return SpracheEnglisch; });
        instanzTextausgabefenster->TextDrucken = [](const std::string& titel, const std::string& text) { TextDrucken(titel, text); };
        // Below the main window's menu and tool bars.
        instanzTextausgabefenster->Startplatz = [] {
            return GraphEingabe ? UnterDenLeisten(*GraphEingabe) : QPoint(0, 79);
        };
    }
    return *instanzTextausgabefenster;
}

void EntferneTextausgabe() { instanzTextausgabefenster.reset(); }

} // namespace rahmex
