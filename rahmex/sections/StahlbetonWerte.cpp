/*
 * Calculates the live values and draws the sketches of the reinforced-concrete page and the design
 * page. For each page a calculation turns the input texts into a value struct, and the drawing
 * function takes that struct together with the same page, so the values must be recalculated after
 * an input changes and before the sketch is drawn. Both pages branch on the same three shapes,
 * with the rectangle as the default case. For a circle the width fields hold radii and the heights
 * are not used.
 */
#include "rahmex/sections/StahlbetonWerte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }
constexpr double Pi = std::numbers::pi;

} // namespace

bool AussparungPasst(int form, double b, double h, double bi, double hi)
{
    switch (form) {
    case BetonForm::Kreis: return bi >= 0 && bi < b;
    case BetonForm::Plattenbalken: return true;
    default:
        // A recess with one side of 0 has no area and fits whatever its other side is: bi = 0 with
        // hi = 2 passes in a section 0.5 high. Negative sides are refused first, since two of them
        // would give a positive product.
        if (bi < 0 || hi < 0) return false;
        return bi * hi == 0.0 || (bi < b && hi < h);
    }
}

Skizzenfuellung FuellungDesMaterials(int material)
{
    // Must come before the list access below, as the page may have no material chosen.
    if (!BaustoffListe.Gueltig(material)) return {Silber, false, true};
    return {BaustoffListe[material].Beton ? Silber : HellBlau, false, false};
}

StahlbetonWerte BerechneStahlbetonWerte(const StahlbetonSeite& s)
{
    StahlbetonWerte w;
    const double b = Z(s.Breite1), h = Z(s.Hoehe1), b2 = Z(s.Breite2), h2 = Z(s.Hoehe2);
    switch (s.Form) {
    case BetonForm::Kreis:
        // The flag is set when the inner radius exceeds the outer one; the area is still
        // calculated and is then negative. Radii 0.3 and 0.1 give pi · (0.09 - 0.01) = 0.251 m².
        w.Breite2Rot = b - b2 < 0;
        w.A = Pi * (b * b - b2 * b2);
        break;
    case BetonForm::Plattenbalken: w.A = b * h + b2 * h2; break;
    default:
        // One oversized side sets both flags, so width and height are marked together.
        w.Breite2Rot = w.Hoehe2Rot = b - b2 < 0 || h - h2 < 0;
        w.A = b * h - b2 * h2;
        break;
    }
    // A circle counts As1 alone, whatever arrangement is still stored on the page.
    const int r = s.Form == BetonForm::Kreis ? Bewehrungsart::Einseitig : s.Bewehrung;
    w.AsGes = Z(s.As1);
    if (Bewehrungsart::MitOberseite(r)) w.AsGes += Z(s.As2);
    if (r == Bewehrungsart::Umlaufend) w.AsGes += Z(s.AsSeite);
    w.TextA = "A.c = " + ZahlZuText(3, 0, w.A) + " m²";
    w.TextAs = "A.s,tot = " + ZahlZuText(1, 0, w.AsGes) + " cm²";
    // From cm² per m² to percent is a division by 100: 20 cm² in 0.2 m² give 20 / 0.2 / 100 = 1 %.
    // The test on A avoids dividing by zero and a negative ratio.
    w.TextRho = w.A > 0 ? "rho = " + ZahlZuText(2, 0, w.AsGes / w.A / 100.0) + " %" : "rho = 0 %";
    return w;
}

void ZeichneStahlbetonSkizze(platform::Canvas& c, int breite, int hoehe, const StahlbetonSeite& s,
                             const StahlbetonWerte& w)
{
    ZeichneRahmen(c, breite, hoehe, true);
    const Skizzenfuellung f = FuellungDesMaterials(s.Beton);
    const double b = Z(s.Breite1), h = Z(s.Hoehe1), b2 = Z(s.Breite2), h2 = Z(s.Hoehe2);
    const double d1 = Z(s.D1), d2 = Z(s.D2), as1 = Z(s.As1), as2 = Z(s.As2), asS = Z(s.AsSeite);
    // Amounts that the arrangement does not use are drawn as 0, even if their input fields still
    // hold a number.
    const double o = Bewehrungsart::MitOberseite(s.Bewehrung) ? as2 : 0.0;
    const double seite = s.Bewehrung == Bewehrungsart::Umlaufend ? asS : 0.0;
    switch (s.Form) {
    case BetonForm::Kreis: ZeichneKreisQuerschnitt(c, breite, hoehe, b, b2, f, as1, d1); break;
    case BetonForm::Plattenbalken: {
        // Filled by the drawing call and not needed afterwards.
        double zS = 0, I = 0;
        ZeichnePlattenbalken(c, breite, hoehe, b, h, b2, h2, 0, 0, f, as1, d1, o, d2, seite, zS, I);
        break;
    }
    default: ZeichneRechteckQuerschnitt(c, breite, hoehe, b, h, b2, h2, f, as1, d1, o, d2, seite); break;
    }
    // Drawn after the section, so that the three lines lie on top of it.
    TextHinterlegt(c, 10, 5, w.TextA, Navy);
    TextHinterlegt(c, 10, 20, w.TextAs, Navy);
    TextHinterlegt(c, 10, 35, w.TextRho, Navy);
}

void BereinigeBemessungsbeton(BemessungSeite& s)
{
    // Only the upper end is checked; -1 stands for no material and stays as it is.
    if (s.Beton >= BaustoffListe.Count()) s.Beton = -1;
}

BemessungWerte BerechneBemessungWerte(const BemessungSeite& s)
{
    BemessungWerte w;
    // An input of 33000 becomes 33,000,000 kN/m², the unit on which the stiffnesses below are
    // based.
    w.E = Z(s.Ecm) * 1000.0;
    const double b = Z(s.Breite3), h = Z(s.Hoehe3), bi = Z(s.Breite4), hi = Z(s.Hoehe4);
    switch (s.Form) {
    case BetonForm::Kreis:
        w.Breite4Rot = b - bi < 0;
        w.A = Pi * (b * b - bi * bi);
        w.I = Pi / 4.0 * (std::pow(b, 4) - std::pow(bi, 4));
        // Nominal reinforcement of 2 % of the area, in cm²: 0.25 m² give 50 cm².
        w.As = w.A * 200.0;
        break;
    case BetonForm::Plattenbalken: {
        double A = 0, zS = 0, I = 0;
        // Only the moment of inertia is taken from this call; its last two arguments leave the
        // third rectangle empty.
        DreiRechteckWerte(A, zS, I, b, h, bi, hi, 0, 0);
        w.A = b * h + bi * hi;
        w.I = I;
        // 1 % of the area, with 1e4 converting m² to cm².
        w.As = w.A * 0.01 * 1e4;
        break;
    }
    default:
        w.Breite4Rot = w.Hoehe4Rot = b - bi < 0 || h - hi < 0;
        w.A = b * h - bi * hi;
        // The recess can simply be subtracted because it shares the centre of the rectangle. A
        // solid 0.3 by 0.5 gives 0.3 · 0.125 / 12 = 0.003125 m⁴.
        w.I = b * h * h * h / 12.0 - bi * hi * hi * hi / 12.0;
        // 1.2 % of the gross rectangle, without deducting the recess: 0.3 by 0.5 gives 18 cm².
        w.As = b * h * 0.012 * 1e4;
        break;
    }
    // For a circle the note stays empty, which the sketch takes as a sign to print none.
    if (s.Form != BetonForm::Kreis) {
        if (s.Bewehrung == Bewehrungsart::Beidseitig)
            w.Hinweis = SprachText("Bewehrung oben und unten gleich groß, Ermittlung der Gesamtmenge",
                                   "Reinforcement top and bottom with same size, calc. of total amount");
        else if (s.Bewehrung == Bewehrungsart::Umlaufend)
            w.Hinweis = SprachText("A.unten = A.oben = A.rechts = A.links, Ermittlung der Gesamtmenge",
                                   "A.bottom = A.top = A.right = A.left, calculation of total amount");
        else
            w.Hinweis = SprachText("Bewehrung einseitig, bei negativem Moment auf der Oberseite",
                                   "Reinforcement at the bottom, with negative moment on the top");
    }
    w.EA = w.E * w.A;
    w.EI = w.E * w.I;
    w.GA = w.E * w.A / 2.4;
    w.LabelA = SprachText("Querschnittsfläche     A = ", "Section                  A = ") + ZahlZuText(4, 1, w.A) + " m²";
    w.LabelI = SprachText("Trägheitsmoment        I = ", "Moment of inertia   I = ") + ZahlZuText(8, 1, w.I) + " m^4";
    w.LabelEI = SprachText("Biegesteifigkeit     EI = ", "Bending stiffness    EI = ") + ZahlZuText(1, 1, w.EI) + " kNm²";
    w.LabelGA = SprachText("Schubsteifigkeit   GA = ", "Shear stiffness       GA = ") + ZahlZuText(1, 1, w.GA) + " kN";
    w.LabelEA = SprachText("Dehnsteifigkeit     EA = ", "Axial stiffness         EA = ") + ZahlZuText(1, 1, w.EA) + " kN";
    return w;
}

void ZeichneBemessungSkizze(platform::Canvas& c, int breite, int hoehe, const BemessungSeite& s,
                            const BemessungWerte& w)
{
    ZeichneRahmen(c, breite, hoehe, true);
    Skizzenfuellung f = FuellungDesMaterials(s.Beton);
    // Hatched as long as no positive modulus is entered; the negated comparison includes NaN.
    f.Schraffiert = !(w.E > 0);
    const double b = Z(s.Breite3), h = Z(s.Hoehe3), bi = Z(s.Breite4), hi = Z(s.Hoehe4);
    const double d1 = Z(s.d1b), d2 = Z(s.d2b), as = w.As;
    const bool r2 = s.Bewehrung == Bewehrungsart::Beidseitig, r4 = s.Bewehrung == Bewehrungsart::Umlaufend;
    // With reinforcement on one side only, the top gets the marker value MarkierteBewehrung
    // instead of an amount.
    const double oben = r2 || r4 ? as : MarkierteBewehrung;
    switch (s.Form) {
    case BetonForm::Kreis: ZeichneKreisQuerschnitt(c, breite, hoehe, b, bi, f, as, d1); break;
    case BetonForm::Plattenbalken: {
        double zS = 0, I = 0;
        // The T-beam takes twice the nominal amount for its sides, the rectangle below takes it
        // once.
        ZeichnePlattenbalken(c, breite, hoehe, b, h, bi, hi, 0, 0, f, as, d1, oben, d2, r4 ? 2 * as : 0.0, zS, I);
        break;
    }
    default: ZeichneRechteckQuerschnitt(c, breite, hoehe, b, h, bi, hi, f, as, d1, oben, d2, r4 ? as : 0.0); break;
    }
    if (!w.Hinweis.empty()) TextHinterlegt(c, 5, 5, w.Hinweis, Navy);
}

} // namespace rahmex
