/*
 * Checks the inputs of p-y curves and turns inputs and results into protocol texts and names, in
 * German or English through SprachText. The two checks collect fault lines, for a single curve or
 * for both ends of a family. The protocol functions need a PYKurve computed from the same
 * PYEingabe, since they print values of both side by side and recompute none of the curve. A
 * family protocol is the header followed by one block per curve.
 */
#include <algorithm>

#include "rahmex/input/PYKurve.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

std::string Z(int d, double v) { return ZahlZuText(d, 0, v); }
std::string T(int d, double v) { return ZahlZuText(d, 1, v); }
std::string S(const char* de, const char* en) { return SprachText(de, en); }

std::string KText(double k)
{
    return "   k =" + Z(0, k) + S(" kN/m³  (Anfangssteifigkeit nach Abbildung 5)", " kN/m³  (initial stiffness of figure 5)");
}

// Uses the comparison by which the cyclic clay curve chooses its branch, with z = z.R counted as
// near the surface, so the text names the rules that were applied. It is called for cyclic clay
// alone; a single sand curve leaves ZR at 0.
std::string Bereich(const PYEingabe& e, const PYKurve& k)
{
    return e.Z <= k.ZR ? S("Regeln nahe der Oberfläche (z <= z.R)", "rules near the surface (z <= z.R)")
                       : S("Regeln des tiefen Bereichs (z > z.R)", "rules of the deep region (z > z.R)");
}

// The wording depends on the soil because Phi holds the friction angle for sand and the shear
// strength for clay. The limits in the text repeat those in WinkelFalsch and have to be changed
// together with them.
std::string Winkeltext(const PYEingabe& e)
{
    return e.Sand ? S("Winkel der inneren Reibung muss zwischen phi = 20 und 40° liegen!",
                      "Angle of internal friction has to be between 20° and 40°!")
                  : S("Undrainierte Scherfestigkeit muss zwischen c.u = 10 und 600 kN/m² liegen!",
                      "Undrained shear strength has t be between c.u = 10 and 600 kN/m²!");
}

// The limits themselves are allowed: for sand 20 and 40 pass, 19.9 and 40.1 do not. Clay from 10
// up to 15.0447 passes too and gets the constant strain of 0.1 in the calculation.
bool WinkelFalsch(const PYEingabe& e)
{
    return e.Sand ? (e.Phi < 20 || e.Phi > 40) : (e.Phi < 10 || e.Phi > 600);
}

std::string Durchmesserfehler(double d)
{
    return SprachText("Falscher Durchmesser D = ", "Wrong diameter D = ") + T(4, d) + " m" + CRLF;
}

} // namespace

// Goes on after a fault, so the user sees the faults together. Written as !(x > 0) and not as x <=
// 0, the tests also refuse a NaN, for which both comparisons are false.
std::string PruefePYEinzel(const PYEingabe& e)
{
    std::string f;
    if (!(e.D > 0)) f += Durchmesserfehler(e.D);
    if (!(e.Gamma > 0)) f += S("Wichte muss größer als Null sein!", "Soil weight has to be greater than Zero!") + CRLF;
    if (!(e.YMax > 0)) f += S("Weg muss größer als Null sein!", "Displacement has to be greater than Zero!") + CRLF;
    // A single curve computed without schar has no lower bound on the depth: at z = 0 the sand
    // resistance is 0 and the curve would come to 0/0.
    if (!(e.Z > 0)) f += S("Tiefe z muss größer als Null sein!", "Depth has to be greater than Zero!") + CRLF;
    if (WinkelFalsch(e)) f += Winkeltext(e) + CRLF;
    return f;
}

std::string PruefePYSchar(const PYEingabe& a, const PYEingabe& b)
{
    std::string f;
    // The smaller diameter is shown, since it is the one at fault when just one of them is: 1.5
    // and −0.2 report −0.2.
    if (!(a.D > 0 && b.D > 0)) f += Durchmesserfehler(std::min(a.D, b.D));
    if (!(a.Gamma > 0 && b.Gamma > 0))
        f += S("Wichte muss größer als Null sein!", "Soil weight has to be greater than Zero!") + CRLF;
    if (a.Gamma > 30 || b.Gamma > 30)
        f += S("Wichte muss kleiner als 30 kN/m³ sein!", "Soil weight has to be smaller than 30 kN/m³!") + CRLF;
    if (!(a.YMax > 0 && b.YMax > 0))
        f += S("Weg muss größer als Null sein!", "Displacement has to be greater than Zero!") + CRLF;
    // The start depth is left untested, so a family may begin at z = 0: with schar set the sand
    // branch bounds z and pu from below, and the clay formulas stay finite there.
    if (!(b.Z > 0)) f += S("Tiefe z muss größer als Null sein!", "Depth has to be greater than Zero!") + CRLF;
    if (WinkelFalsch(a) || WinkelFalsch(b)) f += Winkeltext(a) + CRLF;
    return f;
}

std::string PYProtokollEinzel(const PYEingabe& e, const PYKurve& k)
{
    std::string t;
    if (e.Sand) {
        t += (e.UnterWasser ? S("Berechnung p-y-Kurve für Sand unter Wasser", "Calculation of p-y-curve for sand below water")
                            : S("Berechnung p-y-Kurve für Sand über Wasser", "Calculation of p-y-curve for sand above water")) +
             CRLF;
        t += "   z = " + Z(2, e.Z) + " m / D = " + Z(2, e.D) + " m / gamma = " + Z(1, e.Gamma) + " kN/m³ / phi = " +
             Z(1, e.Phi) + "°" + CRLF;
        t += S("   Koeffizienten gemäß DNV-OS-J101, Anhang F, Abschnitt B300, Abbildung 4",
               "   Coefficients according to DNV-OS-J101, appendix F, section B300, figure 4");
        t += "   C.1 = " + T(2, k.C1) + " / C.2 = " + T(2, k.C2) + " / C.3 = " + T(2, k.C3) + CRLF;
        // The calculation sets the factor to 0.9 for cyclic load, hence the fixed text; for static
        // load it depends on the depth and is read from k.A.
        if (e.Zyklisch) t += S("   A = 0.9  (zyklische Belastung)", "   A = 0.9  (cyclic load)") + CRLF;
        else t += "   A = Max(3-0.8*Z/D , 0.9) =" + Z(2, k.A) + S("  (statisch)", "  (static)") + CRLF;
        t += KText(k.K) + CRLF;
        t += "   p.us = (C.1 * z + C.2 * D) * gamma * z =" + Z(0, k.Pus) + " kN/m" + CRLF;
        t += "   p.ud = C.3 * D * Gamma * z =" + Z(0, k.Pud) + " kN/m" + CRLF;
        t += "   p.u =" + Z(0, k.Pu) + " kN/m";
        return t;
    }
    t += S("Berechnung p-y-Kurve für Klei (bindiger Boden)", "Calculation of p-y-curve for cohesive soil") + CRLF;
    t += "     z = " + Z(2, e.Z) + " m / D = " + Z(2, e.D) + " m / gamma = " + Z(1, e.Gamma) + " kN/m³ / c.u = " +
         Z(1, e.Phi) + " kN/m²" + CRLF;
    t += (e.Zyklisch ? S("     zyklische Belastung, ", "     cyclic load, ") + Bereich(e, k)
                     : S("     statische Belastung", "     static load")) +
         CRLF;
    t += S("     Einflusstiefe z.R = ", "     Depth z.R = ") + Z(2, k.ZR) + " m" + CRLF;
    t += "     p.us = " + Z(1, k.Pus) + " kN/m     p.ud = " + Z(1, k.Pud) + " kN/m" + CRLF;
    t += "     p.u  = " + Z(1, k.Pu) + " kN/m" + CRLF;
    // Eps50 is a fraction and is printed in percent: c.u = 50 gives about 0.0085, so 0.85 %, and
    // with D = 1 m y.c is 2.5 · 0.0085 · 1, about 0.021 m.
    t += "     eps.c50 = " + Z(3, 100 * k.Eps50) + " %     y.c = " + Z(3, k.Yc) + " m" + CRLF;
    return t;
}

// Explains laws and symbols without any curve values: of e just Sand, UnterWasser and Zyklisch are
// read, so the header holds for the curves that share these three.
std::string PYScharKopf(const PYEingabe& e)
{
    std::string t = S("Berechnung p-y-Kurven nach Offshore Standard DNV-OS-J101",
                      "Calculation p-y-curves according to Offshore Standard DNV-OS-J101") +
                    CRLF + CRLF;
    const std::string dzy = S("          D = Pfahldurchmesser", "          D = pile diameter") + CRLF +
                            S("          z = Einbindetiefe", "          z = penetration depth") + CRLF +
                            S("          y = Verformung", "          y = deformation") + CRLF + CRLF;
    if (e.Sand) {
        t += (e.UnterWasser ? S("Sandiger Boden (ohne Kohäsion), unter Wasser", "   Sand (cohesionless), below water")
                            : S("Sandiger Boden (ohne Kohäsion), über Wasser", "   Sand (cohesionless), above water")) +
             CRLF;
        // The formulas printed here and in the clay part describe what Sand and Klei compute in
        // PYKurve.cpp; a change to a law there has to be repeated in these texts.
        t += std::string("   p(y) = A * p.u * tanhyp[(k * z) / (A * p.u) * y]") + CRLF;
        t += std::string("   p.us = (C.1 * z + C.2 * D) * gamma * z") + CRLF;
        t += std::string("   p.ud = C.3 * D * Gamma * z") + CRLF;
        t += std::string("   p.u  = Minimum( p.us , p.ud )") + CRLF;
        t += S("          A = Faktor für zyklische/ statische Belastung", "          A = Factor for cyclic / static loading") + CRLF;
        t += S("          k = Anfangssteifigkeit der Kurve", "          k = initial slope stiffness") + CRLF;
        t += S("          p.u = maximale Bettung", "          p.u = maximum bedding") + CRLF;
        return t + dzy;
    }
    t += S("Bindiger Boden (mit Kohäsion)", "   Cohesive soil (e.g. clay)") + CRLF;
    t += std::string("   p.us = (3 * c.u + gamma * Z) * D + J * c.u * Z") + CRLF;
    t += std::string("   p.ud = 9 * c.u * D") + CRLF;
    t += std::string("   p.u  = Minimum( p.us , p.ud )") + CRLF;
    t += std::string("   y.c  = 2.5 * eps.c * D") + CRLF;
    t += S("          eps.c = Dehnung bei 50% der max. Spannung beim Undrained Compression-Test",
           "          eps.c = strain at one-half of the maximum undrained compression test") + CRLF;
    t += S("          c.u = Undränierte Scherfestigkeit", "          c.u = undrained shear strength") + CRLF;
    t += S("          gamma = Wichte des Bodens (unter Auftrieb)", "          gamma = unit weight (under buoyancy)") + CRLF;
    t += S("          J = empirische Konstante, zw. 0.25 und 0.5, gewählt zu 0.5",
           "          J = empirical constant, between 0.25 and 0.5, chosen to 0.5") + CRLF;
    t += dzy;
    const std::string fuer = S("für", "for"), und = S("und", "and");
    if (e.Zyklisch) {
        t += S("   Für zyklische Belastung", "   For cyclic loading") + CRLF;
        // The calculation gives the boundary values y = 3·y.c and 15·y.c to the lower piece. As
        // the pieces practically meet there, the strict signs of the text make no visible
        // difference.
        t += "      p(y) = p.u / 2 * (y / y.c)^0.333    " + fuer + " y < 3*y.c" + CRLF;
        t += "      p(y) = 0.72 * p.u                   " + fuer + " y > 3*y.c  " + und + "Z > Z.R" + CRLF;
        t += "      p(y) = 0.72 * p.u * [1 - (1 - Z/Z.R) * (y - 3*y.c) / (12*y.c)]  " + fuer + " 3*y.c < y < 15*y.c " +
             und + " Z < Z.R" + CRLF;
        t += "      p(y) = 0.72 * p.u * Z / Z.r         " + fuer + " y > 15*y.c  " + und + "Z < Z.R" + CRLF + CRLF;
    } else {
        t += S("   Für statische Belastung", "   For static loading") + CRLF;
        t += "      p(y) = p.u / 2 * (y / y.c)^0.333    " + fuer + " y < 8*y.c" + CRLF;
        t += "      p(y) = p.u                          " + fuer + " y > 8*y.c" + CRLF + CRLF;
    }
    return t;
}

// For either soil the block ends with an empty line, so blocks can be strung together behind the
// header. The number j is printed as given, so the caller has to count from 1.
std::string PYScharBlock(int j, const PYEingabe& e, const PYKurve& k)
{
    std::string t = std::to_string(j) + S(". p-y-Kurve für", ". p-y-curve for") + CRLF;
    if (e.Sand) {
        t += "   z = " + Z(2, e.Z) + " m / D = " + Z(2, e.D) + " m / gamma = " + Z(1, e.Gamma) + " kN/m³ / phi = " +
             Z(1, e.Phi) + "°" + CRLF;
        t += "   C.1 = " + T(2, k.C1) + " / C.2 = " + T(2, k.C2) + " / C.3 = " + T(2, k.C3) + CRLF;
        if (e.Zyklisch) t += S("   A = 0.9  (zyklische Belastung)", "   A = 0.9  (cyclic loading)") + CRLF;
        else
            t += "   A = Max(3-0.8*Z/D , 0.9) =" + Z(2, k.A) + S("  (statische Belastung)", "  (static loading)") + CRLF;
        t += KText(k.K) + CRLF;
        t += "   p.us = " + Z(0, k.Pus) + " kN/m      p.ud = " + Z(0, k.Pud) + " kN/m" + CRLF;
        t += "   p.u =" + Z(0, k.Pu) + " kN/m" + CRLF + CRLF;
        return t;
    }
    t += "   z = " + Z(2, e.Z) + " m / D = " + Z(2, e.D) + " m / gamma = " + Z(1, e.Gamma) + " kN/m³ / c.u = " +
         Z(1, e.Phi) + " kN/m²" + CRLF;
    t += (e.Zyklisch ? S("   zyklische Belastung, ", "   cyclic load, ") + Bereich(e, k)
                     : S("   statische Belastung", "   static load")) +
         CRLF;
    t += S("   Einflusstiefe z.R = ", "   Depth z.R = ") + Z(2, k.ZR) + " m" + CRLF;
    t += "   p.us = " + Z(1, k.Pus) + " kN/m     p.ud = " + Z(1, k.Pud) + " kN/m" + CRLF;
    t += "   p.u  = " + Z(1, k.Pu) + " kN/m" + CRLF;
    t += "   eps.c50 = " + Z(3, 100 * k.Eps50) + " %     y.c = " + Z(3, k.Yc) + " m" + CRLF + CRLF;
    return t;
}

// The three texts go in as typed, without conversion or rounding; for clay phi carries the shear
// strength c.u.
std::string PYNameEinzel(bool sand, const std::string& phi, const std::string& d, const std::string& z)
{
    if (sand) return "p-y Sand phi=" + phi + "°  D=" + d + " m  z=" + z + " m";
    return "p-y " + S("Klei", "Clay") + " c.u=" + phi + "kN/m²  D=" + d + " m  z=" + z + " m";
}

// Takes numbers, not typed texts, and formats them itself; Phi is labelled as phi or c.u according
// to the soil.
std::string PYNameSchar(const PYEingabe& e)
{
    std::string n = e.Sand ? "p-y Sand phi=" + T(2, e.Phi) + "° D="
                           : S("p-y Klei c.u=", "p-y Clay c.u=") + T(2, e.Phi) + "kN/m² D=";
    n += T(4, e.D) + "m  z=" + T(4, e.Z) + "m";
    return n;
}

} // namespace rahmex
