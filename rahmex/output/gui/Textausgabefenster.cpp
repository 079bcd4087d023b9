#include "rahmex/output/gui/Textausgabefenster.h"

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TextDrucken.h"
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
        // Below the main window's menu and tool bars, beside the results window.
        instanzTextausgabefenster->Startplatz = [] {
            return GraphEingabe ? NebenDenErgebnissen(*GraphEingabe) : QPoint(0, 79);
        };
        // A window of the main window (a tool window, for which the window manager learns its
        // owner): a click into the main window leaves it in front.
        auto& t = *instanzTextausgabefenster;
        t.setWindowFlags((t.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
        t.Besitzer = []() -> QWidget* { return GraphEingabe; };
    }
    return *instanzTextausgabefenster;
}

void EntferneTextausgabe() { instanzTextausgabefenster.reset(); }

} // namespace rahmex
