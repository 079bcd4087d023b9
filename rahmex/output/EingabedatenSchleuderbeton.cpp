/*
 * Writes the fire design listing of a spun concrete section: exposure, geometry, steel layers,
 * concrete data and a table with one row per ring. EingabedatenSchleuderbetonBrand reads packed
 * codes and stored temperatures from the section, Lage derives the steel values at a layer's
 * temperature, and SBRinggrenzen supplies the radii for the rows. Temperatures are read from
 * ExtraVar and not calculated here, except the gas temperature. The captions in this code are
 * German whatever the language setting.
 */
#include "rahmex/output/EingabedatenSchleuderbeton.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/SchleuderbetonTexte.h"

namespace rahmex {

namespace {

const std::string NL = "\r\n";

std::string f(int d, double x) { return ZahlZuText(d, 0, x); }
std::string z7(int d, double x) { return ZahlZuTextFest(7, d, x); }

std::string Variante(int s, int w)
{
    // Steel type and variant form one key: s = 1 with w = 0 gives 10. w has to stay below 10, or
    // the key would run into the next steel type.
    switch (w + 10 * s) {
    case 0: return "warmgewalzt";
    case 1: return "kaltverformt";
    case 10: return "kaltgezogen, Klasse A";
    case 11: return "kaltgezogen, Klasse B";
    default: return "?";
    }
}

void Lage(std::string& x, int nr, int s, int w, double A, double d, double epsV, double T)
{
    const std::string n = std::to_string(nr);
    x += "       Bewehrung: " + SBStahlText(s) + ", " + Variante(s, w) + NL;
    x += "           A.s" + n + " =" + f(2, A) + " cm²  /  d." + n + " =" + f(3, d) + " m" + NL;
    x += "         eps.v" + n + " =" + f(3, epsV) + " mm/m    Vorspannung" + NL;
    x += "           T.s" + n + " =" + f(1, T) + " °C      Temperatur " + n + ". Bewehrungslage" + NL;
    x += "         eps.T" + n + " =" + f(2, ThermischeDehnungStahl(s, T)) + " mm/m     Temperaturdehnung" + NL;
    const Stahlkennwerte k = StahlkennwerteT(s, w, T);
    x += "           f.sy =" + f(2, k.fy) + " N/mm²  Fließgrenze" + NL;
    x += "           f.sp =" + f(2, k.fp) + " N/mm²  Proportionalitätsgrenze" + NL;
    // Es is held in units of 1000 N/mm², so 200 prints as 200000.
    x += "           E.s  =" + f(0, k.Es * 1000) + " N/mm²  E-Modul, im Ursprung" + NL;
}

} // namespace

// Standard fire curve with the time in minutes: 0 gives 20 °C, and 30 gives 20 + 345 * log10(241),
// about 842 °C.
double GastemperaturETK(double minuten) { return 20.0 + 345.0 * std::log10(8.0 * minuten + 1.0); }

// Returns n + 1 radii from the outer face R inwards to R - t. m = 0 gives exponent 1 and equal
// rings; a larger m makes the outer rings thinner. With R = 0.20, t = 0.08, n = 4 and m = 5 the
// exponent is 2 and the rings are 5, 15, 25 and 35 mm thick. n must be at least 1, as j / n is 0 /
// 0 otherwise.
std::vector<double> SBRinggrenzen(double R, double t, int n, int m)
{
    std::vector<double> r;
    for (int j = 0; j <= n; ++j)
        r.push_back(R - Potenz(static_cast<double>(j) / n, m / 5.0 + 1.0) * t);
    return r;
}

void EingabedatenSchleuderbetonBrand(std::string& x, const TQuerschnitt& q)
{
    const auto& e = q.ExtraVar;
    // The thousands of TypR count half hours of exposure: 3000 gives k = 3, that is 90 minutes in
    // the gas temperature below.
    const int k = q.TypR / 1000;
    // The rings occupy ExtraVar[33] .. ExtraVar[32 + n].
    const int n = std::clamp(EntpackeSB(q).Ringe, 0, 50 - 32);
    const std::string dauer = SBBrandDauerText(k);
    x += "       Brandbeanspruchung für t = " + dauer + " mit ETK" + NL;
    x += "          T.Gas = " + f(1, GastemperaturETK(30.0 * k)) + " °C  Gastemperatur ETK nach " + dauer + " Beanspruchung" +
         NL + NL;
    if (q.Breite == q.Hoehe)
        x += "       Kreis mit D.a = " + f(3, q.Breite) + " m" + NL;
    else
        x += "       Ellipse mit D.a1 =" + f(3, q.Breite) + " m / D.a2 =" + f(3, q.Hoehe) + " m" + NL;
    x += "       Aussparung mit D.i =" + f(3, e[16]) + " m" + NL;
    x += "       Linear-elastische Querschnittswerte (mit E.c = 35.000 N/mm²):" + NL;
    x += "          EI =" + f(1, q.EI) + " kNm² / EA =" + f(1, q.EA) + " kN / GA =" + f(1, q.GA) + " kN" + NL + NL;

    // Both layers share one number, the first in the last three digits and the second in the
    // thousands: 1000 means steel type 0 in layer 1 and type 1 in layer 2. The variants in slot 21
    // are packed the same way. MaterialStahl is thus no position in the material list here.
    const int s1 = q.MaterialStahl % 1000, s2 = q.MaterialStahl / 1000;
    const int wPack = static_cast<int>(std::trunc(e[21]));
    const int w1 = wPack % 1000, w2 = wPack / 1000;
    Lage(x, 1, s1, w1, e[22], q.d1, e[17], e[31]);
    if (e[23] > 0) {
        x += NL;
        Lage(x, 2, s2, w2, e[23], q.d2, e[18], e[32]);
    }
    x += NL + "       Beton: " + SBBetonklasseText(q.MaterialBeton) + NL;
    x += "          Zuschlag / Reduzierung der Festigkeit bei hoher Temperatur nach EN 1992-1-2, Tab 6.1N:" + NL;
    x += "          Zuschlag: " + SBZuschlagText(static_cast<int>(std::trunc(e[19]))) + ", " +
         SBFeuchteText(static_cast<int>(std::trunc(e[20]))) + NL;
    x += "          " + SBLeitfaehigkeitText(static_cast<int>(std::trunc(e[26]))) + " (siehe EC 2 Teil 1.2, Abschnitt 3.3.3)" + NL;
    const double fcd = std::fabs(BetonfestigkeitSB(q.MaterialBeton));
    // For an ellipse the shorter axis sets the radius and the wall. Diameters of 0.40 and 0.20 m
    // give R = 0.20 and t = 0.10 m.
    const double R = std::min(q.Breite, q.Hoehe) / 2;
    const double t = R - e[16] / 2;
    x += "          f.cd =" + f(3, fcd) + " N/mm²  Ausgangswert Betondruckfestigkeit bei T = 20°C" + NL;
    x += "          Wanddicke = " + ZahlZuText(3, 1, t) + " m  für Ermittlung der Temperaturverteilung" + NL;
    const int m = static_cast<int>(std::lround(e[8]));
    if (m == 0)
        x += "          äquidistante Aufteilung des Querschnitts in " + std::to_string(n) + " Ringe mit t = " +
             ZahlZuText(1, 1, n > 0 ? (std::min(q.Breite, q.Hoehe) - e[16]) / n * 1000 / 2 : 0.0) + " mm" + NL;
    else
        x += "          Aufteilung des Querschnitts in " + std::to_string(n) + " Ringe mit optimierter Ringdicke t" + NL;
    x += NL;
    x += "          Ring | Ringdicke | r.Mitte | T.Mitte |eps.Temp |  f.cd,T | eps.c1,T " + NL;
    x += "           [-] |    [mm]   |   [mm]  |  [°C]   | [mm/m]  | [N/mm²] |  [mm/m] " + NL;
    x += "          -----+-----------+---------+---------+---------+---------+---------" + NL;
    // Without rings the table ends after its head, and SBRinggrenzen is not called with n = 0.
    if (n <= 0) return;
    const std::vector<double> r = SBRinggrenzen(R, t, n, m);
    const int a = static_cast<int>(std::lround(e[19]));
    for (int i = 1; i <= n; ++i) {
        // Ring 1 is the outermost and has its temperature in slot 33. Its thickness and mean
        // radius come from the limits r[0] and r[1], turned from m into mm.
        const double T = e[32 + i];
        const auto iu = static_cast<std::size_t>(i);
        x += "            " + std::to_string(i) + "  | " + z7(1, (r[iu - 1] - r[iu]) * 1000) + "   | " +
             z7(1, (r[iu - 1] + r[iu]) / 2 * 1000) + " | " + z7(1, T) + " | " + z7(4, ThermischeDehnungBeton(a, T)) + " | " +
             z7(3, FestigkeitsfaktorBetonT(a, T) * fcd) + " | " + z7(3, std::fabs(EpsC1BetonT(a, T))) + NL;
    }
}

} // namespace rahmex
