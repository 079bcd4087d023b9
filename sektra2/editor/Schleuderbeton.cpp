/*
 * Turns the typed dimensions of a spun-concrete ring into a section of regular polygons and evenly
 * spaced bars, and supplies the value texts and the preview for the same input. The input stays
 * text, so check, build, labels and preview each parse the fields they need. The build runs the
 * check first and touches the editor's lists only when no fault comes back; the OK step then
 * orients the polygons, refits the view and repaints. Bar count and steel area come from shared
 * helpers, so the check judges the same bars that the build stores.
 */
#include "sektra2/editor/Schleuderbeton.h"

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Eingabepruefung.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sektra2 {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double ZweiPi = 6.283185307;

// Text that is no whole number counts as 0, which makes its group empty. The check reports such
// text itself, so the build does not reach this fallback.
int Anzahl(const std::string& s)
{
    int n = 0;
    return GanzeZahl(s, n) ? n : 0;
}

// Area of the whole group in cm²: the diameter is in mm, so d / 20 is the radius in cm. Ten bars
// of 16 mm give 0.8² · π · 10 = 20.1 cm².
double Stahlflaeche(const SchleuderbetonEingabe& e, int k)
{
    const double d = TextZuZahl(e.DM[static_cast<std::size_t>(k)]);
    return (d / 20) * (d / 20) * Pi * Anzahl(e.Anzahl[static_cast<std::size_t>(k)]);
}

// The number of bars group k is built with: the simplified geometry takes at most 12.
int Stabzahl(const SchleuderbetonEingabe& e, int k)
{
    const int m = Anzahl(e.Anzahl[static_cast<std::size_t>(k)]);
    // 11 bars stay 11, while 12 or more become 12. Only the number of points is cut; the group
    // keeps its full area, so 20 bars of 16 mm (40.2 cm²) become 12 points of 3.35 cm² each.
    return e.Rahmex && m > 11 ? 12 : m;
}

// Appends n corners to PktListe, the first on the positive y axis, and one polygon that refers to
// them by their list positions.
void Kreis(double r, int n, int mat, bool aussparung)
{
    auto g = std::make_unique<TGruppe>();
    g->MatNr = mat;
    g->Polygonart = aussparung ? Polygonarten::Aussparung : Polygonarten::Voll;
    // Element 0 holds the number of corners and the corners follow from element 1, hence the shift
    // by one in the loop.
    g->NrPkt[0] = n;
    for (int j = 0; j < n; ++j) {
        TPkt& p = PktListe.Add();
        p.yReal = r * std::cos(ZweiPi * j / n);
        p.zReal = r * std::sin(ZweiPi * j / n);
        g->NrPkt[static_cast<std::size_t>(j) + 1] = PktListe.Count() - 1;
    }
    g->Schliessen();
    GruppenListe.Add(std::move(g));
}

} // namespace

// Gathers the faults instead of stopping at the first, so the user sees them together. It changes
// nothing in the section.
std::vector<std::string> PruefeSchleuderbeton(const SchleuderbetonEingabe& e)
{
    std::vector<std::string> f;
    if (!BaustoffListe.Gueltig(e.Beton) || !BaustoffListe.Gueltig(e.Stahl[0]))
        f.push_back(SprachText("Sie haben kein Material ausgewählt !", "Please choose a material !"));
    const double ra = std::fabs(TextZuZahl(e.Da)) / 2, ri = std::fabs(TextZuZahl(e.Di)) / 2;
    if (ra == 0.0)
        f.push_back(SprachText("Außendurchmesser muss größer als Null sein !", "Outer diameter must be greater than zero!"));
    else if (!(ra - ri > 0.0))
        f.push_back(SprachText("Wanddicke muss größer als Null sein !", "Wall thickness must be greater than zero!"));
    int n = 0;
    if (!GanzeZahl(e.Punkte, n) || n < 8 || n > 98)
        f.push_back(SprachText("Die Anzahl der Polygonpunkte muss eine ganze Zahl von 8 bis 98 sein !",
                               "The number of polygon points must be a whole number from 8 to 98!"));
    // Stays true only while all three counts are readable and in range. The area checks below
    // depend on it: an unreadable count would pass as 0 there and bring a second, misleading
    // message.
    bool zahlen = true;
    for (int k = 0; k < 3; ++k)
        if (!GanzeZahl(e.Anzahl[static_cast<std::size_t>(k)], n) || n < 0 || n > 500) {
            f.push_back(SprachText("Die Stabanzahl der Bewehrungsgruppe " + std::to_string(k + 1) +
                                       " muss eine ganze Zahl von 0 bis 500 sein !",
                                   "The number of bars of reinforcement group " + std::to_string(k + 1) +
                                       " must be a whole number from 0 to 500!"));
            zahlen = false;
        }
    // The prestrain is checked for a group without bars as well.
    for (int k = 0; k < 3; ++k)
        if (std::string t = Grenzfehler(SpracheEnglisch,
                                        SprachText("Vordehnung der Bewehrungsgruppe ", "Prestrain of reinforcement group ") +
                                            std::to_string(k + 1),
                                        " mm/m", TextZuZahl(e.Eps[static_cast<std::size_t>(k)]), MaxVordehnung);
            !t.empty())
            f.push_back(t + SprachText(" !", "!"));
    if (zahlen && Stahlflaeche(e, 0) + Stahlflaeche(e, 1) + Stahlflaeche(e, 2) == 0.0)
        f.push_back(SprachText("Bewehrungsmenge muss größer als Null sein !", "Reinforcement area must be greater than zero!"));
    // Each bar as the section holds it: the group's area over its bars.
    for (int k = 0; zahlen && k < 3; ++k)
        if (const int m = Stabzahl(e, k); m > 0)
            if (std::string t = Grenzfehler(SpracheEnglisch,
                                            SprachText("Fläche eines Stabs der Bewehrungsgruppe ",
                                                       "Area of a bar of reinforcement group ") +
                                                std::to_string(k + 1),
                                            " cm²", Stahlflaeche(e, k) / m, MaxStabflaeche);
                !t.empty())
                f.push_back(t + SprachText(" !", "!"));
    return f;
}

bool CreateSchleuderbeton(const SchleuderbetonEingabe& e)
{
    const std::vector<std::string> f = PruefeSchleuderbeton(e);
    if (!f.empty()) {
        ZeigeFehler(f);
        return false;
    }
    const double da = std::fabs(TextZuZahl(e.Da)), ra = da / 2, ri = std::fabs(TextZuZahl(e.Di)) / 2;
    // Has to come before the lists are cleared, because the step is recorded from the section as
    // it still stands.
    QuerschnittGeaendert();
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    PktListe.Clear();
    PktListe2.Clear();
    GruppenListe.Clear();
    BewGrListe.Clear();
    // Selection and current pointers refer to elements of the lists just emptied, so they are
    // reset with them.
    SelPunkte.clear();
    AktPkt = nullptr;
    AktGruppe = nullptr;
    AktBewGr = nullptr;
    BewGrListe.Add();   // group 0: MatNr −1, no prestrain

    int n = Anzahl(e.Punkte);
    if (e.Rahmex && n > 11) n = 12;
    // Factor that gives the n-gon the area of its circle: a polygon with corner radius R covers n
    // · R² · sin(π/n) · cos(π/n). For n = 12 that is 3 · R², so k = √(π/3) ≈ 1.023 and the corners
    // lie slightly outside the circle. The check has ensured n ≥ 8, so the divisor is not zero.
    const double k = std::sqrt(Pi / (n * std::sin(Pi / n) * std::cos(Pi / n)));
    Kreis(k * ra, n, e.Beton, false);
    // An inner diameter of 0 gives a solid section without a recess. Using the same k for both
    // rings keeps the concrete area at π · (ra² − ri²).
    if (k * ri > 0.0) Kreis(k * ri, n, e.Beton, true);

    for (int g = 0; g < 3; ++g) {
        const double as = Stahlflaeche(e, g);
        // A group without steel gets no entry, so list positions can differ from input positions:
        // with group 1 empty, group 2 becomes entry 1. The bars therefore take their number from
        // the list and not from g.
        if (!(as > 0.0)) continue;
        TBewGr& b = BewGrListe.Add();
        const auto u = static_cast<std::size_t>(g);
        b.MatNr = e.Stahl[u];
        b.Eps0 = TextZuZahl(e.Eps[u]);
        const int gruppe = BewGrListe.Count() - 1;
        const int m = Stabzahl(e, g);
        // D1 is measured inwards from the true outer radius, not from the enlarged polygon
        // corners.
        const double r = ra - TextZuZahl(e.D1[u]);
        for (int j = 0; j < m; ++j) {
            TPkt& p = PktListe.Add();
            p.yReal = r * std::cos(ZweiPi * j / m);
            p.zReal = r * std::sin(ZweiPi * j / m);
            p.Flaeche = as / m;
            p.BewGr = gruppe;
        }
    }
    return true;
}

bool SchleuderbetonOK(const SchleuderbetonEingabe& e)
{
    if (!CreateSchleuderbeton(e)) return false;
    PolygoneOrientieren();
    Ansicht.AusschnittFixiert = 0;
    ZoomAlles(Ansicht.ZeichenBreite, Ansicht.ZeichenHoehe);
    // The hook may be unset; the section is then built without a repaint.
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    return true;
}

std::array<std::string, 5> SchleuderbetonWerte(const std::string& da, const std::string& di)
{
    const double a = std::fabs(TextZuZahl(da)) / 2, b = std::fabs(TextZuZahl(di)) / 2;
    const double A = Pi * (a * a - b * b);
    // The constant is π/4. For diameters 0.60 and 0.40 m, A = π · (0.09 − 0.04) = 0.1571 m² and I
    // = π/4 · (0.0081 − 0.0016) = 0.005105 m⁴.
    const double I = 0.78539816339744830963 * (a * a * a * a - b * b * b * b);
    // W refers to the outer edge; without an outer diameter it is shown as 0 instead of dividing
    // by zero.
    const double W = a > 0 ? I / a : 0.0;
    return {SprachText("Betonfläche A.c =", "Concr. area A.c =") + ZahlZuTextSprache(4, 0, A) + " m²",
            SprachText("Gewicht g = ", "Weight g = ") + ZahlZuTextSprache(3, 0, 25 * A) + " kN/m",
            SprachText("Wanddicke t =", "Wall thickn. t = ") + ZahlZuTextSprache(3, 0, a - b) + " m",
            SprachText("Trägheitsmoment I =", "Moment of inertia I  =") + ZahlZuTextSprache(6, 0, I) + " m4",
            SprachText("Widerstandsmoment W =", "Moment of resistance W =") + ZahlZuTextSprache(5, 0, W) + "m³"};
}

bool DurchmesserGueltig(const std::string& da, const std::string& di)
{
    const double a = std::fabs(TextZuZahl(da)) / 2, b = std::fabs(TextZuZahl(di)) / 2;
    // Two zeros count as not yet filled in and are not flagged here, although the check refuses
    // them when building.
    return a > b || (a == 0.0 && b == 0.0);
}

std::string StabflaechenText(const std::string& dm, const std::string& anzahl)
{
    int n = 0;
    if (!GanzeZahl(anzahl, n)) return {};
    const double d = TextZuZahl(dm);
    // From mm² to cm²: 16 mm gives 2.01 cm². The text uses the count as typed, without the limit
    // of the simplified geometry.
    const double a = d * d / 4 * Pi / 100;
    return SprachText("A.s,ges = ", "A.s,tot = ") + std::to_string(n) + " x" + ZahlZuTextSprache(2, 0, a) + " cm² = " +
           ZahlZuTextSprache(2, 0, n * a) + " cm²";
}

void ZeichneSchleuderbeton(platform::Canvas& c, int b, int h, const SchleuderbetonEingabe& e)
{
    ZeichneRahmen(c, b, h, true);
    const int cx = b / 2, cy = h / 2;
    // Pixel radius of the outer circle: the smaller half of the box less a margin of 10. The
    // preview also runs on unchecked input, hence the guards below.
    const int s = std::min(cx, cy) - 10;
    const double ra = std::fabs(TextZuZahl(e.Da)) / 2, ri = std::fabs(TextZuZahl(e.Di)) / 2;
    if (ra == 0.0 || s <= 0) {
        ZeichneAchsenkreuz(c, cx, cy);
        return;
    }
    const auto kreis = [&c](int x, int y, int r) { c.Ellipse(x - r, y - r, x + r, y + r); };
    const auto stift = [&c](platform::Farbe f) {
        c.SetzeStift({f, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
        c.SetzeBuerste({f, platform::BuersteStil::Solid});
    };
    c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({platform::RGB(192, 192, 192), platform::BuersteStil::Solid});
    kreis(cx, cy, s);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    // The hole is a white disc painted over the grey one, so the order of the two circles matters.
    const double innen = s / ra * ri;
    // Bounded before the cast, since converting a double outside the range of int is undefined.
    if (std::isfinite(innen)) kreis(cx, cy, static_cast<int>(std::min(innen, 1e6)));
    constexpr platform::Farbe farben[3] = {platform::clBlack, platform::clBlue, platform::RGB(128, 0, 0)};
    for (int g = 0; g < 3; ++g) {
        const auto u = static_cast<std::size_t>(g);
        // The cap bounds the drawing loop while a count is still being typed.
        const int n = std::min(Anzahl(e.Anzahl[u]), 500);
        if (!(n * TextZuZahl(e.DM[u]) > 0.0)) continue;
        stift(farben[g]);
        const double rho = std::trunc(s / ra * (ra - TextZuZahl(e.D1[u])));
        if (!std::isfinite(rho) || std::fabs(rho) > 1e6) continue;
        for (int j = 1; j <= n; ++j)
            kreis(static_cast<int>(std::trunc(cx + rho * std::sin(ZweiPi * j / n))),
                  static_cast<int>(std::trunc(cy + rho * std::cos(ZweiPi * j / n))), 2);
    }
    ZeichneAchsenkreuz(c, cx, cy);
}

} // namespace sektra2
