/*
 * Writes the text block at the lower right of the drawing and composes its strings.
 * ZeichneTextblock chooses by the global ErgebnisAnzeige: up to 0 the legend of the displayed load
 * cases, above it the titles, the result with its range and a note on values left without a label.
 * Lines are stacked upwards from the lower edge, and the text width without the margin of 10 is
 * returned, 0 for an empty legend. The canvas keeps the blue font and the clear brush afterwards.
 */
#include "rahmex/shell/Textblock.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Canvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

namespace {

using Ergebnisgroesse::Auflagerkraefte;
using Ergebnisgroesse::Verformung;

struct TErgebnisEintrag {
    const char* deutsch;
    const char* englisch;
    const char* einheit;
};

// The position is the key: result number n stands at index n - 1, so 5 finds the bending moment at
// index 4. Deformation has neither colon nor unit, because Ergebnisbereich shows its title without
// a range.
constexpr std::array<TErgebnisEintrag, 16> ergebnisse{{
    {"Querkraft [kN]: ", "Shear force [kN]: ", " kN"},
    {"Normalkraft [kN]: ", "Axial force [kN]: ", " kN"},
    {"Dehnung Eps.0 [mm/m]: ", "Strain Eps.0 [mm/m]: ", " mm/m"},
    {"Dehnsteifigkeit [kN]: ", "Axial stiffness [kN]: ", " kN"},
    {"Biegemoment [kNm]: ", "Bending moment [kNm]: ", " kNm"},
    {"Verkrümmung [1/1000 m]: ", "Curvature [1/1000 m]: ", " 1/1000 m"},
    {"tan. Biegesteifigkeit [kNm²]: ", "tan. Bending stiffness [kNm²]: ", " kNm²"},
    {"Verformung [mm]", "Deformation [mm]", ""},
    {"Ausnutzungsgrad: ", "Ratio of utilisation: ", " [-]"},
    {"Schubsteifigkeit [kN]: ", "Shear Stiffness [kN]: ", " kN"},
    {"Auflagerkräfte [kN]: ", "Reaction force [kN]: ", " kN"},
    {"Elastische Bettung [kN/m]: ", "Elastic bedding [kN/m]: ", " kN/m"},
    {"Randdehnung [mm/m]: ", "Strain at edge [mm/m]: ", " mm/m"},
    {"Betonspannung o/u [N/mm²]: ", "Stress concrete o/u [N/mm²]: ", " N/mm²"},
    {"Stahlspannung o/u [N/mm²]: ", "Stress steel o/u [N/mm²]: ", " N/mm²"},
    {"Bewehrung A.s,tot [cm²]: ", "Reinforcement A.s,tot [cm²]: ", " cm²"},
}};

void Blau(platform::Canvas& c)
{
    platform::Schrift s = c.AktSchrift();
    s.farbe = platform::clBlue;
    c.SetzeSchrift(s);
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
}

int Legende(platform::Canvas& c, int rechts, int unten)
{
    const std::string t = LastfallLegende();
    if (t.empty()) return 0;
    Blau(c);
    const platform::Groesse g = c.TextGroesse(t);
    c.Text(rechts - g.cx - 10, unten - g.cy - 3, t);
    return g.cx;
}

int Ergebnisbereich(platform::Canvas& c, int rechts, int unten, int ausgelassen, const TZeichenkontext& kontext)
{
    double &min = kontext.BereichMin(), &max = kontext.BereichMax();
    // max below min means a range without values; it is shown as 0 / 0. Both names are references,
    // so the zeros are also written back to where the context keeps the range.
    if (max < min) max = min = 0.0;
    const TErgebnisText e = ErgebnisText(ErgebnisAnzeige);
    const int d = IntEinstellungen[EinstPos::Nachkommastellen];
    const std::string bereich = e.Titel + ZahlZuText(d, 1, min) + " / " + ZahlZuText(d, 1, max) + e.Einheit;
    std::string wertzeile = bereich, obere;
    if (ErgebnisAnzeige == Verformung) wertzeile = e.Titel;
    // For the support reactions the sums take the value line and the range moves to a line of its
    // own above it.
    if (ErgebnisAnzeige == Auflagerkraefte) {
        wertzeile = kontext.Auflagersummen();
        obere = bereich;
    }

    const std::string hinweis = AusgelasseneWerteText(ausgelassen);

    Blau(c);
    // The widest line sets the common left edge, so no line comes closer than 10 pixels to the
    // right border.
    const int w = std::max({c.TextGroesse(obere).cx, c.TextGroesse(wertzeile).cx, c.TextGroesse(BelastungsTitel).cx,
                            c.TextGroesse(LFKombiTitel).cx, c.TextGroesse(hinweis).cx});
    const int h = c.TextGroesse(wertzeile).cy;
    const int x = rechts - w - 10;
    // Without the extra line the combination title takes its place, the third from below. With h =
    // 15 and unten = 600 the lines then stand at 582, 567 and 552, and the note at 537.
    const int zeilen = obere.empty() ? 3 : 4;
    c.Text(x, unten - h - 3, BelastungsTitel);
    c.Text(x, unten - 2 * h - 3, wertzeile);
    c.Text(x, unten - 3 * h - 3, obere);
    c.Text(x, unten - zeilen * h - 3, LFKombiTitel);
    if (!hinweis.empty()) c.Text(x, unten - (zeilen + 1) * h - 3, hinweis);
    return w;
}

} // namespace

TErgebnisText ErgebnisText(int ergebnisAnzeige)
{
    // Numbers outside the table give empty texts instead of reading past its ends.
    if (ergebnisAnzeige < 1 || ergebnisAnzeige > static_cast<int>(ergebnisse.size())) return {};
    const TErgebnisEintrag& e = ergebnisse[static_cast<std::size_t>(ergebnisAnzeige - 1)];
    return {SprachText(e.deutsch, e.englisch), e.einheit};
}

std::string LastfallLegende()
{
    std::string t = SprachText("Dargestellte Lastfälle: ", "Displayed loadcases");
    int anzahl = 0;
    const TLastfall* einziger = nullptr;
    // Entry 0 is not listed; the index itself is the number shown.
    for (int i = 1; i < LastfallListe.Count(); ++i) {
        if (!LastfallListe[i].Anzeige) continue;
        t += SprachText(" LF", " LC") + std::to_string(i) + ",";
        ++anzahl;
        einziger = &LastfallListe[i];
    }
    if (anzahl == 0) return {};
    // Removes the comma after the last entry; cases 1 and 3 end in "LF1, LF3". The name follows
    // only when a single case is displayed.
    t.pop_back();
    if (anzahl == 1 && !einziger->Name.empty()) t += " (" + einziger->Name + ")";
    return t;
}

std::string AusgelasseneWerteText(int ausgelassen)
{
    if (ausgelassen <= 0) return {};
    if (ausgelassen == 1)
        return SprachText("1 Wert ohne Platz nicht beschriftet (vergrößern)", "1 value not labelled for lack of room (zoom in)");
    return std::to_string(ausgelassen) +
           SprachText(" Werte ohne Platz nicht beschriftet (vergrößern)", " values not labelled for lack of room (zoom in)");
}

int ZeichneTextblock(platform::Canvas& c, int rechts, int unten, int ausgelassen, const TZeichenkontext& kontext)
{
    return ErgebnisAnzeige <= 0 ? Legende(c, rechts, unten) : Ergebnisbereich(c, rechts, unten, ausgelassen, kontext);
}

} // namespace rahmex
