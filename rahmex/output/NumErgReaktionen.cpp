/*
 * Writes the text tables of nodal displacements and support reactions from the global node, bar
 * and result lists, which must hold the results of a run. Knotenreaktionen, Stabfedern and
 * Bettungen each gather one kind of support into a Reaktionsblock, with finished lines and column
 * sums. NumErgReaktionen lays out the blocks that have lines and adds the total over all three.
 * Forces are summed in global directions; local values appear only in the right-hand part of a
 * line.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#include "rahmex/calc/DreheVektor.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/output/NumErgebnisse.h"

namespace rahmex {
namespace {

// Degrees per radian: dividing by it turns a node's alpha, held in degrees, into radians, and
// multiplying turns the spring and bedding angles, held in radians, into degrees.
constexpr double Grad = 180.0 / std::numbers::pi;

// One block of support reactions: its lines and the sums of its three columns.
struct Reaktionsblock {
    std::string zeilen;
    int anzahl = 0;
    // F.x, F.y and M.y. Zeile does not touch these sums, so whoever adds a line must add its
    // values here as well.
    std::array<double, 3> summe{};

    void Zeile(const std::string& z)
    {
        zeilen += z + CRLF;
        ++anzahl;
    }
};

std::string Summenzeile(const std::array<double, 3>& s)
{
    // The label is 4 characters wide like the number column, so the sums stand below their
    // columns.
    return " Sum" + ZahlZuText14(s[0]) + " " + ZahlZuText14(s[1]) + " " + ZahlZuText14(s[2]) + CRLF;
}

std::string Block(const std::string& titel, const std::string& kopf, const std::string& einheiten,
                  const Reaktionsblock& b)
{
    // The plus sign stands at the place of the upright bar in the lines: one blank and 48 dashes
    // match the 4 characters of the number and three columns of 15.
    const std::string r = " " + std::string(48, '-') + "+" + std::string(40, '-') + CRLF;
    return titel + CRLF + r + kopf + CRLF + einheiten + CRLF + r + b.zeilen + r + Summenzeile(b.summe) + CRLF;
}

// Column of 15 characters: the value and a blank, or blanks when it is not shown.
std::string Spalte(double wert, bool zeigen) { return zeigen ? ZahlZuText14(wert) + " " : std::string(15, ' '); }

// Reaction of one direction of a support at angle 0.
double Reaktion(double starr, double feder, double weg, bool& zeigen)
{
    zeigen = true;
    // A nonzero `starr` decides the reaction alone and the spring is ignored: 2E-15 gives -20.
    if (starr != 0.0) return -1E16 * starr;
    zeigen = feder > 0.0;
    // The spring force acts against the displacement: stiffness 5000 and 0.002 give -10. Without a
    // spring the value is 0, so it can be added to the sum although its column stays blank.
    return zeigen ? -feder * weg : 0.0;
}

Reaktionsblock Knotenreaktionen()
{
    Reaktionsblock b;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        // A node is listed when it has a spring stiffness above 0 or a nonzero second displacement
        // value in one of its three directions.
        if (!(k.xS > 0.0 || k.yS > 0.0 || k.rS > 0.0 || k.wX2 != 0.0 || k.wY2 != 0.0 || k.phiR2 != 0.0)) continue;
        std::string z = IntZuTextBreite(i, 4);
        std::array<double, 3> f{};
        if (k.alpha == 0.0) {
            bool zx = false, zy = false, zr = false;
            f = {Reaktion(k.wX2, k.xS, k.wX, zx), Reaktion(k.wY2, k.yS, k.wY, zy), Reaktion(k.phiR2, k.rS, k.phiR, zr)};
            z += Spalte(f[0], zx) + Spalte(f[1], zy) + Spalte(f[2], zr) + "|";
        } else {
            const double s = std::sin(k.alpha / Grad), c = std::cos(k.alpha / Grad);
            // The springs act along axes turned by alpha, so their stiffnesses are turned into
            // global directions, with kk as the coupling of x and y. For alpha 45°, xS = 1000, yS
            // = 0, wX = 0.01 and wY = 0, kk is 500 and both global forces are -5. Turned back for
            // the local columns they give -7.07 along the spring and 0 across it.
            const double kk = -c * s * (k.yS - k.xS);
            f[0] = -k.wX * (c * c * k.xS + s * s * k.yS) - k.wY * kk;
            f[1] = -kk * k.wX - k.wY * (s * s * k.xS + c * c * k.yS);
            f[2] = k.rS > 0.0 ? -k.rS * k.phiR : 0.0;
            z += Spalte(f[0], true) + Spalte(f[1], true) + Spalte(f[2], k.rS > 0.0) + "| " +
                 ZahlZuText10(k.alpha) + " " + ZahlZuText14(c * f[0] + s * f[1]) + " " +
                 ZahlZuText14(-s * f[0] + c * f[1]);
        }
        // Only the global components are summed, since local ones of differently turned supports
        // have no common direction.
        for (int j = 0; j < 3; ++j) b.summe[j] += f[j];
        b.Zeile(z);
    }
    return b;
}

// Spring law of a spring item (held as a Double, counted from 0), shown from 1 in 4 columns.
std::string FederNummer(double wert)
{
    const int n = PositionAbgeschnitten(wert);
    // INT_MAX is caught as well because n + 1 would overflow. The question mark is padded to the
    // same 4 columns as a number.
    if (n == KeinePosition || n == INT_MAX) return "   ?";
    return IntZuTextBreite(n + 1, 4);
}

Reaktionsblock Stabfedern()
{
    Reaktionsblock b;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const auto& lasten = StabListe[i].Last2F;
        for (int j = 0; j < lasten.Count(); ++j) {
            const TBelastungR& l = lasten[j];
            // Other items hold forces or widths, no spring number.
            if (l.Typ != LastelementArt::Wegfeder && l.Typ != LastelementArt::Drehfeder) continue;
            const std::string feder = FederNummer(l.Wert1);
            if (l.Typ == LastelementArt::Wegfeder) {
                // The spring force starts out along y and is turned in place by the item's angle
                // in radians. The line and the sums take the global components with reversed sign,
                // while the last column shows the force as held.
                double fx = 0.0, fy = l.Erg;
                DreheVektor(fx, fy, l.Wert2);
                b.Zeile(IntZuTextBreite(i, 4) + ZahlZuText14(-fx) + " " + ZahlZuText14(-fy) + std::string(16, ' ') +
                        "| " + feder + "  " + ZahlZuTextFest(7, 3, l.x) + "  " + ZahlZuTextFest(7, 3, l.Wert2 * Grad) +
                        "  " + ZahlZuText14(l.Erg));
                b.summe[0] += -fx;
                b.summe[1] += -fy;
            } else if (l.Typ == LastelementArt::Drehfeder) {
                // The 30 blanks fill the two force columns, so the moment stands in the third. A
                // rotational spring has no angle or local force to print.
                b.Zeile(IntZuTextBreite(i, 4) + std::string(30, ' ') + ZahlZuText14(l.Erg) + " | " + feder + "  " +
                        ZahlZuTextFest(7, 3, l.x));
                b.summe[2] += l.Erg;
            }
        }
    }
    return b;
}

// Bedding force of a bar: trapezoidal rule over its result points.
double Bettungskraft(const TErgVektor& e)
{
    // The point count is limited to what both vectors really hold. The inner max comes before the
    // cast, as a negative count would otherwise become a huge unsigned number.
    const auto n = std::min({static_cast<std::size_t>(std::max(e.Anzahl, 0)), e.x.size(), e.EB.size()});
    double f = 0.0;
    // Written as l + 1 < n because n - 1 would wrap around for n = 0; with fewer than two points
    // the force is 0. Example: x = 0, 1, 3 and EB = 10, 20, 20 give 15 + 40 = 55.
    for (std::size_t l = 0; l + 1 < n; ++l) f += (e.x[l + 1] - e.x[l]) * (e.EB[l] + e.EB[l + 1]) / 2.0;
    return f;
}

Reaktionsblock Bettungen()
{
    Reaktionsblock b;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        if (!s.Gebettet) continue;
        // A bedded bar without a valid result entry still gets its line, with force 0.
        const double f = ErgVektorListe.Gueltig(i) ? Bettungskraft(ErgVektorListe[i]) : 0.0;
        double fx = 0.0, fy = f;
        DreheVektor(fx, fy, s.BettungAlpha);
        // The 16 blanks leave the moment column empty, as the bedding adds no moment to the sums.
        // The numbers at the start and end of the bar are counted from 0 and shown from 1.
        b.Zeile(IntZuTextBreite(i, 4) + ZahlZuText14(-fx) + " " + ZahlZuText14(-fy) + std::string(16, ' ') + "| " +
                IntZuTextBreite(s.BettgNrA + 1, 3) + "     " + IntZuTextBreite(s.BettgNrE + 1, 3) + "     " +
                ZahlZuTextFest(7, 3, s.BettungAlpha * Grad) + " " + ZahlZuText14(f));
        b.summe[0] += -fx;
        b.summe[1] += -fy;
    }
    return b;
}

} // namespace

std::string NumErgKnoten()
{
    const std::string r = " " + std::string(49, '-') + CRLF;
    std::string t = SprachText("Knotenverformungen", "Nodal displacements") + CRLF + r +
                    SprachText(" Kn-Nr   w.x            w.y            phi        ",
                               " Nd-No   w.x            w.y            phi        ") +
                    CRLF + "         [mm]           [mm]       [1/1000*rad]   " + CRLF + r;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        // The factor 1000 turns metres into millimetres and radians into thousandths, so 0.0025 is
        // printed as 2.5. Unlike the reactions, this table lists nodes without a support too.
        t += IntZuTextBreite(i, 4) + ZahlZuText14(1000.0 * k.wX) + " " + ZahlZuText14(1000.0 * k.wY) + " " +
             ZahlZuText14(1000.0 * k.phiR) + CRLF;
    }
    return t + CRLF;
}

std::string NumErgReaktionen()
{
    const Reaktionsblock knoten = Knotenreaktionen();
    const Reaktionsblock federn = Stabfedern();
    const Reaktionsblock bettung = Bettungen();
    std::string t;
    // A block without lines is left out with its heading; when all three are empty the returned
    // text is empty.
    if (knoten.anzahl > 0)
        t += Block(SprachText("Auflagerreaktionen der gelagerten Knoten", "Reaction force of supported nodes"),
                   SprachText(" Kn-Nr  F.x,global     F.y,global       M.y      |   alpha       F.x,lokal      F.y,lokal ",
                              " Nd-No  F.x,global     F.y,global       M.y      |   alpha       F.x,local      F.y,local "),
                   "         [kN]           [kN]           [kNm]     |    [°]          [kN]          [kN]     ", knoten);
    if (federn.anzahl > 0)
        t += Block(SprachText("Auflagerreaktionen aus Federn der Stäbe", "Reaction force of springs of beams"),
                   SprachText(" Stab   F.x,global     F.y,global        M.y     | Feder     x       alpha      F.s,lokal ",
                              " Beam   F.x,global     F.y,global        M.y     | Spring    x       alpha      F.s,local "),
                   "         [kN]           [kN]            [kNm]    |  [-]     [m]       [°]         [kN]    ", federn);
    if (bettung.anzahl > 0)
        t += Block(SprachText("Auflagerreaktionen aus gebetteten Stäben", "Reaction force of elastic bedded beams"),
                   SprachText(" Stab   F.x,global     F.y,global                | Feder   Feder     alpha      F.s,lokal ",
                              " Beam   F.x,global     F.y,global                | Spring  Spring    alpha      F.s,local "),
                   SprachText("         [kN]           [kN]                     | Anfang  Ende       [°]         [kN]    ",
                              "         [kN]           [kN]                     | Begin   End        [°]         [kN]    "),
                   bettung);
    // The lines of all blocks are counted together. A single line already equals the sum below its
    // block, so the total follows only from two lines on, whether they stand in one block or in
    // several.
    if (knoten.anzahl + federn.anzahl + bettung.anzahl > 1) {
        std::array<double, 3> s{};
        for (int j = 0; j < 3; ++j) s[j] = knoten.summe[j] + federn.summe[j] + bettung.summe[j];
        t += SprachText("Summe über alle globalen Auflagerreaktionen", "Sum of all global reaction forces") + CRLF +
             "          F.x [kN]       F.y [kN]      M.y [kNm]" + CRLF + " " + std::string(48, '-') + CRLF +
             Summenzeile(s) + CRLF;
    }
    return t;
}

} // namespace rahmex
