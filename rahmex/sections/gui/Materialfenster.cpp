#include "rahmex/sections/gui/Materialfenster.h"

#include "platform/qt/FormRegister.h"
#include "rahmex/sections/gui/TAuswahlMat.h"
#include "rahmex/sections/gui/TMitwirkungBeton.h"
#include "rahmex/sections/gui/TNeuMaterial.h"
#include "sektra2/editor/Materialliste.h"
#include "tavolo/Fensterexporte.h"

namespace rahmex {

void ErzeugeMaterialfenster(platform::FormRegister& formulare)
{
    if (platform::Formular* f = formulare.Suche("TAuswahlMat")) {
        f->SetzeFenster(&AuswahlMat(), false);
        f->Sprache = [] { AuswahlMat().WechselSprache(); };
    }
    if (platform::Formular* f = formulare.Suche("TMaterialTabelle")) {
        f->SetzeFenster(&MaterialTabelle(), false);
        f->Sprache = [] { MaterialTabelle().WechselSprache(); };
    }
    if (platform::Formular* f = formulare.Suche("TNeuMaterial")) {
        f->SetzeFenster(&NeuMaterial(), false);
        f->Sprache = [] { NeuMaterial().WechselSprache(); };
    }
    if (platform::Formular* f = formulare.Suche("TMitwirkungBeton")) {
        f->SetzeFenster(&MitwirkungBeton(), false);
        f->Sprache = [] { MitwirkungBeton().WechselSprache(); };
    }
    // The section library's editor edits its materials with the same dialog.
    sektra2::SetzeMaterialEditor([](sektra2::TMaterial& m) { return NeuMaterial().BearbeiteFremd(m); });
}

void EntferneMaterialfenster()
{
    sektra2::SetzeMaterialEditor(nullptr);
    EntferneMaterialTabelle();
    EntferneAuswahlMat();
    EntferneNeuMaterial();
    EntferneMitwirkungBeton();
}

std::function<void(const std::string&, const std::string&)>& WertetabellenAusgabe()
{
    static std::function<void(const std::string&, const std::string&)> ausgabe;
    return ausgabe;
}

void ZeigeWertetabelle(const std::string& titel, const std::string& text)
{
    if (WertetabellenAusgabe())
        WertetabellenAusgabe()(titel, text);
    else
        ShowText(titel.c_str(), text.c_str());
}

} // namespace rahmex
