#include "rahmex/sections/gui/Materialfenster.h"

#include "rahmex/sections/gui/TAuswahlMat.h"
#include "rahmex/sections/gui/TMitwirkungBeton.h"
#include "rahmex/sections/gui/TNeuMaterial.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "tavolo/Fensterexporte.h"

namespace rahmex {

void VerleiheMaterialdialog()
{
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
