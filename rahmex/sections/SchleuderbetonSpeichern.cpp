/*
 * Writes the two spun-concrete editor pages to section files named by the user in a dialog. Each
 * save checks the page first, asks for the file, hands geometry, materials and reinforcement to a
 * library builder and passes the builder's result to MeldeSektra2Datei. One page goes through a
 * TQuerschnitt and a SchleuderbetonAufbau, the other converts its texts directly into builder
 * arguments.
 */
#include <numbers>

#include "platform/core/DateiDialog.h"
#include "rahmex/calc/BrandAufbau.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/EditorMaterialien.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/QuerschnittSpeichern.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "sektra2/engine/QuerschnittsBauer.h"

// Saving the two spun-concrete pages as section files.
namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }

// A position outside BaustoffListe gives a default-constructed material instead of an access
// beyond the list.
sektra2::TMaterial Material(int i) { return BaustoffListe.Gueltig(i) ? BaustoffListe[i] : sektra2::TMaterial{}; }

} // namespace

SpeicherErgebnis SpeichereSBSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg)
{
    // The section is built from the page as OK would store it, so the page has to pass OK's check.
    if (!PruefeQuerschnittEingabe(s, eigene)) return SpeicherErgebnis::Ungueltig;
    const std::optional<std::string> datei = WaehleQskDatei(dlg);
    if (!datei) return SpeicherErgebnis::Abgebrochen;
    TQuerschnitt q;
    SBQuerschnittEinlesen(s, q);
    SchleuderbetonAufbau a = SchleuderbetonBauwerte(q);
    // Set after SchleuderbetonBauwerte, so that these time values replace whatever it put there.
    a.Zeit = Zeitwerte{0.0, 0.0, 100.0};
    return MeldeSektra2Datei(CreateSchleuderbetonAus(a, 1, *datei), *datei, Speichermeldung::Datei, false);
}

SpeicherErgebnis SpeichereSB2Seite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg)
{
    if (!PruefeQuerschnittEingabe(s, eigene)) return SpeicherErgebnis::Ungueltig;
    const SB2Seite& p = s.SB2;
    const sektra2::TMaterial beton = Material(BetonIndexZuMaterialNr(p.Beton));
    Feld1<sektra2::TMaterial, 3> stahl{};
    Feld1<double, 3> abstand{}, vordehnung{}, as{};
    for (int g = 1; g <= 3; ++g) {
        const SBGruppe& gr = p.Gruppe[g];
        stahl[g] = Material(StahlIndexZuMaterialNr(gr.Stahl));
        abstand[g] = Z(gr.D1);
        vordehnung[g] = Z(gr.Eps);
        const double D = Z(gr.DM);
        // Bar diameter in mm to the group's area in cm²: ten bars of 20 mm give 400 / 400 · pi ·
        // 10 = 31.4 cm².
        as[g] = D * D / 400.0 * std::numbers::pi * Z(gr.Anz);
    }
    const auto& e = s.Grenzen.Eps;
    const std::optional<std::string> datei = WaehleQskDatei(dlg);
    if (!datei) return SpeicherErgebnis::Abgebrochen;
    // Both ring inputs are halved for the call, so an outer value of 0.6 goes in as 0.3.
    const std::int32_t r = sektra2::CreateKreisQuerschnittSB(
        Z(p.Daussen) / 2.0, Z(p.Dinnen) / 2.0, beton, stahl[1], stahl[2], stahl[3], *datei, abstand[1], abstand[2],
        abstand[3], vordehnung[1], vordehnung[2], vordehnung[3], as[1], as[2], as[3], Z(e[1]), Z(e[2]), Z(e[3]),
        Z(e[4]), Z(e[5]), 1, 12, 12, 0.0, 0.0, 0.0);
    return MeldeSektra2Datei(r, *datei, Speichermeldung::Querschnitt, true);
}

} // namespace rahmex
