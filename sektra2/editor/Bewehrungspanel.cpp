/*
 * Holds the arithmetic and group handling behind the bar panel. Diameter and area texts are
 * derived from each other, and the scroll bars change either value by the distance moved since the
 * remembered position. The group functions work on the editor's global lists and set AktBewGr,
 * while the material functions supply texts and checks for the dialogs.
 */
#include "sektra2/editor/Bewehrungspanel.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sektra2 {

std::string FlaecheAusDurchmesser(double d)
{
    // 400 is the 4 of π·d²/4 times 100 mm² per cm²; d = 20 gives 3.141593 cm². Squaring loses the
    // sign, so it is put back below.
    const double a = std::numbers::pi * d * d / 400.0;
    return ZahlZuTextSprache(6, 1, d >= 0.0 ? a : -a);
}

std::string DurchmesserAusFlaeche(double a)
{
    double d = 20.0 * std::sqrt(std::fabs(a) / std::numbers::pi);
    // Removes the noise of a rounded area: 19.998 rounds to 20.00 and becomes 20, while 19.99
    // stays as it is.
    if (std::nearbyint(d * 100.0) / 100.0 == std::nearbyint(d)) d = std::nearbyint(d);
    return ZahlZuTextSprache(6, 1, a >= 0.0 ? d : -d);
}

bool IstStandardDurchmesser(double d)
{
    constexpr std::array<int, 12> standard{6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 36, 40};
    const double n = std::nearbyint(d);
    // Compared at two decimals, so 20.004 still counts as 20 but 20.01 does not.
    if (std::nearbyint(d * 100.0) / 100.0 != n) return false;
    for (int s : standard)
        if (n == s) return true;
    return false;
}

namespace {

int Schritt(PanelRollbalken& r, int position)
{
    // Near the end of its range the bar jumps back to the middle, so it can be moved on without
    // limit. With the memory set to 0 the jump itself counts as one step: reaching 90 yields 1,
    // reaching -90 yields -1.
    if (position >= 90 || position <= -90) {
        position = position > 0 ? 1 : -1;
        r.Gemerkt = 0;
    }
    const int schritt = position - r.Gemerkt;
    r.Position = position;
    r.Gemerkt = position;
    return schritt;
}

} // namespace

double RolleDurchmesser(PanelRollbalken& r, int position, double d)
{
    // A higher position lowers the value, and decimals are cut first: 12.7 with a step of 1 gives
    // 11.
    const double neu = std::trunc(d) - Schritt(r, position);
    return neu < 0.0 ? 0.0 : neu;
}

double RolleFlaeche(PanelRollbalken& r, int position, double a, bool nichtNegativ)
{
    const double neu = a - 0.1 * Schritt(r, position);
    return nichtNegativ && neu < 0.0 ? 0.0 : neu;
}

int WaehleBewehrungsgruppe(int n, bool vordehnungKopieren)
{
    if (n < 0 || n > BewGrListe.Count()) return -2;
    // The number just past the last group creates it; a call with this n therefore changes
    // BewGrListe.
    if (n == BewGrListe.Count()) {
        TBewGr& g = BewGrListe.Add();
        g.MatNr = -1;
        g.Anzahl = 0;
    }
    AktBewGr = &BewGrListe[n];
    if (vordehnungKopieren) {
        VordehnungEps0 = AktBewGr->Eps0;
        VordehnungKy = AktBewGr->ky;
        VordehnungKz = AktBewGr->kz;
    }
    return AktBewGr->MatNr;
}

int StabMaterial(int n, int wahl)
{
    // Group 0 never supplies its material here; it falls through to wahl, as does a group whose
    // MatNr is not a valid index.
    if (n >= 1 && BewGrListe.Gueltig(n) && BaustoffListe.Gueltig(BewGrListe[n].MatNr)) return BewGrListe[n].MatNr;
    return wahl;
}

std::string MaterialZeile(int index)
{
    return std::to_string(index + 1) + " - " + BaustoffListe[index].Name;
}

} // namespace sektra2

#include "platform/core/Dialoge.h"

namespace sektra2 {

std::string KeinMaterialText()
{
    return SprachText("Sie haben kein Material ausgewählt !", "Please choose a material first !");
}

bool MeldeFehler(const std::vector<std::string>& fehler)
{
    if (fehler.empty()) return false;
    std::string text;
    for (const auto& f : fehler) text += f + "\r\n";
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
    return true;
}

bool IstMaterial(int matNr) { return BaustoffListe.Gueltig(matNr); }

} // namespace sektra2
