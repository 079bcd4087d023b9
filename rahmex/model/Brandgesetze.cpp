/*
 * Builds stress-strain laws of steel and concrete at a temperature as point lists in a material
 * record. The characteristic values come from the Brandkennwerte functions; the builders place the
 * points in order of rising strain, from compression (negative) to tension. Strains are in mm/m;
 * stresses are worked out in N/mm² and stored in kN/m². Each builder also returns a text report of
 * the values it used.
 */
#include "rahmex/model/Brandgesetze.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Textlaenge.h"

namespace rahmex {

namespace {

constexpr int PunkteStahl = 49;
constexpr int PunkteBeton = 42;

void NeuesPunktgesetz(sektra2::TMaterial& M, bool beton, int punkte)
{
    M.Typ = sektra2::Materialgesetz::Tabelle;
    M.Beton = beton;
    M.Spline = 0;
    M.pAnz = punkte;
    M.MWB.fill(0.0);
    M.PEC2.fill(0.0);
}

std::string Zahl(double wert) { return ZahlZuText(3, 1, wert); }

} // namespace

std::string BerechneMaterialgesetzStahl(sektra2::TMaterial& M, double T, int stahltyp, int kaltWarm)
{
    T = std::clamp(T, 20.0, 1200.0);
    const Stahlkennwerte s = StahlkennwerteT(stahltyp, kaltWarm, T);
    M.Name = ErsteZeichen(s.Name, 40);

    const bool betonstahl = stahltyp == StabArt::Betonstahl;
    const double epsY = 20.0, epsT = betonstahl ? 150.0 : 50.0, epsU = betonstahl ? 200.0 : 100.0;
    const double fy = s.fy, fp = s.fp, Es = s.Es;
    double epsP = 0.0, c = 0.0, a = 1.0, b = 0.0;
    // Es can be reduced to 0 at high temperature, and the divisions below would then fail; the
    // start values give a law without an elastic part. Since strains are in mm/m, Es is in kN/mm²:
    // fp = 500 and Es = 200 give epsP = 2.5. Where fp equals fy, c and b become 0 and the ellipse
    // flattens to a line at fp.
    if (Es != 0.0) {
        epsP = fp / Es;
        c = (fy - fp) * (fy - fp) / ((epsY - epsP) * Es - 2.0 * (fy - fp));
        a = std::sqrt((epsY - epsP) * (epsY - epsP + c / Es));
        b = std::sqrt(c * (epsY - epsP) * Es + c * c);
    }

    const std::string bericht =
        "eps.p,T   = " + Zahl(std::abs(epsP)) + " mm/m - Dehnung bei Proportionalitätsgrenze" + CRLF +
        "sigma.p,T = " + Zahl(std::abs(epsP * Es)) + " N/mm² - Spannung  Proportionalitätsgrenze" + CRLF +
        "eps.y,T   = " + Zahl(epsY) + " mm/m - Dehnung bei Zugfestigkeit" + CRLF +
        "eps.t,T   = " + Zahl(epsT) + " mm/m - Dehnung bei Bruchfestigkeit" + CRLF +
        "eps.uT    = " + Zahl(epsU) + " mm/m - Grenzdehnung" + CRLF +
        "sigma.y,T = " + Zahl(std::abs(fy)) + " N/mm² - Zugfestigkeit" + CRLF +
        "            mit gamma.s = 1.0" + CRLF +
        "T         = " + Zahl(T) + " °C - Temperatur in der Bewehrung";

    NeuesPunktgesetz(M, false, PunkteStahl);
    auto& px = M.px;
    auto& py = M.py;
    // Compression branch, points 1 … 25 (index 0 … 24), stresses first in N/mm².
    px[0] = -1.02 * epsU;
    py[0] = 0.0;
    px[1] = -epsU;
    py[1] = 0.0;
    px[2] = -epsT;
    py[2] = -fy;
    for (int r = 0; r <= 20; ++r) {
        const double t = (20.0 - r) / 20.0;
        // Runs from the yield strain (r = 0) down to the proportional limit (r = 20). The square
        // crowds the points near the limit, where the curve bends most: with epsP = 2.5, r = 10
        // gives 2.5 + 0.25 · 17.5 = 6.875.
        const double u = epsP + t * t * (epsY - epsP);
        // The lower bound 0 keeps the root real against rounding, and also when Es = 0, where a
        // stays 1 and the difference turns negative.
        const double w = std::max(a * a - (epsY - u) * (epsY - u), 0.0);
        const auto i = static_cast<std::size_t>(3 + r);
        px[i] = -u;
        py[i] = -(fp - c + (b / a) * std::sqrt(w));
    }
    px[24] = 0.0;
    py[24] = 0.0;
    // N/mm² to kN/m². This has to come before the mirroring, which copies the scaled values.
    for (std::size_t i = 0; i < 24; ++i) py[i] *= 1000.0;
    // Tension branch, the mirror image: points 26 … 49.
    for (std::size_t r = 1; r <= 24; ++r) {
        // Index 24 is the origin; r = 24 fills the last point, index 48, from index 0.
        px[24 + r] = -px[24 - r];
        py[24 + r] = -py[24 - r];
    }
    return bericht;
}

std::string BerechneMaterialgesetzBeton(sektra2::TMaterial& M, double& fcd, double T, int klasse)
{
    NeuesPunktgesetz(M, true, PunkteBeton);
    const double epsCU = GrenzdehnungBetonT(T);
    const double epsC1 = EpsC1BetonT(klasse, T);
    std::string bericht = "f.cd     = " + Zahl(std::abs(fcd)) + " N/mm² - Betondruckfestigkeit Normaltemperatur" +
                          CRLF + "           mit alpha = 1.0 und gamma.c = 1.0" + CRLF;
    // Changes the caller's variable, so the normal-temperature strength must be set again before
    // each further call, or the reductions multiply. The report line above needs the value before
    // this step.
    fcd *= FestigkeitsfaktorBetonT(klasse, T);
    bericht += "f.cd,T   = " + Zahl(std::abs(fcd)) + " N/mm² - Betondruckfestigkeit bei Temperatur X" + CRLF +
               "T        = " + Zahl(T) + " °C - Temperatur in Ring n" + CRLF +
               "eps.uT   = " + Zahl(std::abs(epsCU)) + " mm/m - Grenzdehnung" + CRLF +
               "Eps.C1,T = " + Zahl(std::abs(epsC1)) + " mm/m - Dehnung bei Erreichen der max. Spannung" + CRLF;

    auto& px = M.px;
    auto& py = M.py;
    for (int i = 1; i <= 40; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // The exponential of the logarithm is the power 1.6 of (41 − i) / 40. With epsCU = −20, i
        // = 1 gives −20, i = 21 gives −6.6 and i = 40 about −0.055. Stopping at 40 keeps the
        // logarithm away from zero.
        px[k] = epsCU * std::exp(1.6 * std::log((41.0 - i) / 40.0));
        py[k] = 1000.0 * SpannungBetonT(px[k], fcd, epsC1, epsCU);
    }
    px[40] = 0.0;
    py[40] = 0.0;
    px[41] = 2.0;
    py[41] = 0.0;
    // In kN/m² per mm/m. Both values are at most zero and px[39] is not zero, so the quotient is
    // not negative; it is 0 once the strength is used up.
    M.EModul = py[39] / px[39];
    return bericht;
}

} // namespace rahmex
