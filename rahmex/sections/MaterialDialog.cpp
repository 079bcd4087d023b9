#include "rahmex/sections/MaterialDialog.h"

#include <memory>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/sections/Materialgesetz.h"
#include "rahmex/sections/Materialliste.h"

namespace rahmex {

void SetzeProgrammRahmen(MaterialDialog& d)
{
    d.Englisch = SpracheEnglisch;
    d.Grenzen = ProgrammDehnungsgrenzen();
}

MaterialDialog ProgrammMaterialDialog()
{
    MaterialDialog d;
    SetzeProgrammRahmen(d);
    return d;
}

std::string MaterialFehlertext(const std::vector<std::string>& fehler)
{
    return sektra2::MaterialFehlertext(fehler, SpracheEnglisch);
}

std::string Wertetabelle(const sektra2::TMaterial& m, double von, double bis, int n)
{
    return sektra2::Wertetabelle(m, von, bis, n, SpracheEnglisch);
}

std::string WertetabelleTitel() { return sektra2::WertetabelleTitel(SpracheEnglisch); }

bool SpeichereBaustoff(const sektra2::TMaterial& gelesen, int position)
{
    if (position >= 0 && !BaustoffListe.Gueltig(position)) return false;
    SystemGeaendert(SprachText("Baustoff erzeugen oder ändern", "Create or change material"));
    sektra2::TMaterial& m =
        position < 0 ? BaustoffListe.Add(std::make_unique<sektra2::TMaterial>(NeuesMaterial())) : BaustoffListe[position];
    m = gelesen;
    AktMaterial = &m;
    return true;
}

std::string MaterialSpeichern(MaterialDialog& d, int position)
{
    SetzeProgrammRahmen(d);
    sektra2::TMaterial gelesen = position >= 0 && BaustoffListe.Gueltig(position) ? BaustoffListe[position] : NeuesMaterial();
    std::string fehler = sektra2::MaterialUebernehmen(d, gelesen);
    if (!fehler.empty()) return fehler;
    SpeichereBaustoff(gelesen, position);
    return {};
}

} // namespace rahmex
