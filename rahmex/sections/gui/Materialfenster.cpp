/*
 * Runs the material-law editor on a working copy of one material and sends value tables to a text
 * window. The editor and its tension-stiffening dialog are built on first use and kept in two
 * file-level pointers. NeuMaterial wires the editor up once, while BearbeiteProgrammMaterial
 * supplies the material and the store handler anew for each run.
 */
#include "rahmex/sections/gui/Materialfenster.h"

#include <memory>

#include "rahmex/model/Globals.h"
#include "rahmex/sections/MaterialDiagramm.h"
#include "rahmex/sections/MaterialDialog.h"
#include "rahmex/sections/Materialgesetz.h"
#include "rahmex/sections/Materialliste.h"
#include "rahmex/sections/gui/Materialauswahl.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "tavolo/Fensterexporte.h"

namespace rahmex {

namespace {

std::unique_ptr<TNeuMaterial> neuMaterial;
std::unique_ptr<TMitwirkungBeton> mitwirkung;

} // namespace

TMitwirkungBeton& MitwirkungBeton()
{
    if (!mitwirkung) {
        mitwirkung = std::make_unique<TMitwirkungBeton>();
        mitwirkung->WechselSprache(SpracheEnglisch);
    }
    return *mitwirkung;
}

TNeuMaterial& NeuMaterial()
{
    if (!neuMaterial) {
        neuMaterial = std::make_unique<TNeuMaterial>();
        neuMaterial->WechselSprache(SpracheEnglisch);
        neuMaterial->SetzeMitwirkung(&MitwirkungBeton());
        neuMaterial->WertetabellenAusgabe = [](const std::string& titel, const std::string& text) {
            ZeigeWertetabelle(titel, text);
        };
        neuMaterial->Anleitung = [] {
            if (THauptAnsicht* h = HauptAnsicht()) h->ZeigeAnleitung();
        };
    }
    return *neuMaterial;
}

int BearbeiteProgrammMaterial(int position)
{
    // An invalid position becomes -1, which starts from a new material and is also the target
    // passed to SpeichereBaustoff.
    const int ziel = BaustoffListe.Gueltig(position) ? position : -1;
    sektra2::TMaterial arbeit = ziel >= 0 ? BaustoffListe[ziel] : NeuesMaterial();
    TNeuMaterial& d = NeuMaterial();
    d.Bestaetigt = [&arbeit, ziel] { SpeichereBaustoff(arbeit, ziel); };
    sektra2::NeuMaterialRahmen rahmen;
    rahmen.Grenzen = ProgrammDehnungsgrenzen();
    rahmen.Bild = MaterialBildparameter();
    d.SetzeMaterial(arbeit, rahmen);
    d.exec();
    // The handler refers to the local arbeit, so it must not outlive this call.
    d.Bestaetigt = nullptr;
    return d.Tag();
}

void EntferneMaterialfenster()
{
    EntferneMaterialTabelle();
    EntferneAuswahlMat();
    // The editor goes before the dialog whose address it received in NeuMaterial.
    neuMaterial.reset();
    mitwirkung.reset();
}

std::function<void(const std::string&, const std::string&)>& WertetabellenAusgabe()
{
    // Returned by reference, so a caller installs its output by assigning to the result.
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
