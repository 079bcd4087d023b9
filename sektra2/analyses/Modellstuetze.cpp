/*
 * Computes the design moments of a column about y, and about z if requested, and writes the
 * matching display texts and report. BerechneModellstuetze fetches the material values first,
 * derives the section values and the related axial force, and then calls Achse per axis with an
 * AchsKontext. Achse goes from the first-order moment through slenderness and criterion to the
 * second-order share and minimum moments, filling the display texts and appending to the report as
 * it goes. The minimum reinforcement comes last because it works on the collected values.
 */
#include "sektra2/analyses/Modellstuetze.h"

#include "sektra2/analyses/BaustoffeMSV.h"

#include "platform/core/Zeilenende.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <utility>

namespace sektra2 {

using platform::CRLF;

namespace {

const std::string& NL = CRLF;
std::string F(double x, int d) { return ZahlZuText(d, 0, x); }
std::string T(double x, int d) { return ZahlZuText(d, 1, x); }
double Z(const std::string& s) { return TextZuZahl(s); }
// Drops the sign, so a length or moment typed with a minus counts by its size. Inputs whose sign
// matters, such as the axial force and the end eccentricities, go through Z.
double B(const std::string& s) { return std::abs(TextZuZahl(s)); }

// What one axis needs of the rest of the computation.
struct AchsKontext {
    bool y = true;           // axis y (else z)
    MSVNorm norm = MSVNorm::OENorm;
    double N = 0, nue = 0, Ac = 0, i = 0;
    double h = 0;            // extent across the axis (h about y, b about z)
    double d = 0;            // effective depth (EC2)
    double fck = 0, epsyd = 0, K2 = 1;
    std::string phi;         // creep coefficient as typed (z takes the text of y)
};

struct AchsWerte {
    double M0 = 0, M0Ma = 0, E2 = 0, Mges = 0, Mmin = 0;
};

// Steps D to I about one axis; the report block goes to S.
AchsWerte Achse(const MSVAchse& in, const AchsKontext& k, MSVAchsErgebnis& r, std::string& S)
{
    const char* a = k.y ? "y" : "z";
    const std::string A = k.y ? "y" : "z";
    AchsWerte w;
    const double N = k.N;
    // D. First-order moment.
    auto endAusmitten = [&] {
        double e01 = Z(in.E01), e02 = Z(in.E02);
        if (std::abs(e02) < std::abs(e01)) std::swap(e01, e02);
        return std::pair{e01, e02};
    };
    if (in.E0Modus) {
        const auto [e01, e02] = endAusmitten();
        double M0 = (0.6 * e02 + 0.4 * e01) * N;
        // The 0.4 share is a lower bound for end eccentricities of opposite sign. With e01 =
        // -0.04, e02 = 0.04 and N = -1000 the first formula gives 8 kNm and the bound raises it to
        // 16 kNm.
        if (std::abs(0.4 * e02 * N) > std::abs(M0)) M0 = 0.4 * e02 * N;
        M0 = std::abs(M0);
        r.M012 = T(M0, 2);
        // The larger end moment is kept here and compared with the total moment in step H.
        w.Mmin = std::max(std::abs(e02 * N), std::abs(e01 * N));
        r.Mmin = T(w.Mmin, 2);
        S += "   Stütze ohne Querlasten (Geschoss-Stütze)" + NL;
        S += "   Ausmitten  e.01 =" + F(e01, 3) + " m      e.02 =" + F(e02, 3) + " m" + NL;
        S += std::string("   Moment (Th. 1. Ordnung)       M.0,") + a + " =" + F(M0, 3) + " kNm" + NL;
        S += std::string("   max. Kopfmoment             min M.") + a + " =" + F(w.Mmin, 3) + " kNm" + NL;
        w.M0 = M0;
    } else {
        double M0 = 0;
        // Either the moment or the eccentricity is the input; the other one is derived and handed
        // back for display. Without an axial force no eccentricity exists, and its text stays
        // empty.
        if (in.M0Eingabe) {
            M0 = B(in.M0);
            r.E0 = N != 0.0 ? T(std::abs(M0 / N), 6) : std::string();
        } else {
            M0 = std::abs(Z(in.E0) * N);
            r.M0 = T(M0, 6);
        }
        S += std::string("   Moment (Th. 1. Ordnung)       M.0,") + a + " = " + F(M0, 3) + " kNm" + NL;
        w.M0 = M0;
    }

    // E. Slenderness and imperfection.
    const double L0 = B(in.L0);
    const double lamda = k.i > 0.0 ? L0 / k.i : 0.0;
    r.Lamda = k.i > 0.0 ? T(lamda, 4) : std::string();
    double ea = L0 / 400.0;
    const bool ec2 = k.norm == MSVNorm::EC2;
    r.LColFrei = ec2;
    r.PhiFrei = ec2;
    if (ec2) {
        double Lcol = L0;
        if (in.LColEigen) Lcol = B(in.LCol);
        else r.LCol = in.L0;
        // EC2 reduces the imperfection for long columns: the factor is 1 up to 4 m, 2/3 from 9 m,
        // and 0.8 at 6.25 m. The check for a positive length avoids dividing by zero.
        if (Lcol > 0.0) ea *= std::clamp(2.0 / std::sqrt(Lcol), 2.0 / 3.0, 1.0);
    } else {
        r.LCol = in.L0;
    }
    if (!k.y) r.Phi = k.phi;
    r.EA = T(ea, 3);

    // F. Criterion.
    r.K03.clear();
    bool noetig = true;
    // Compression is negative here, so a column in tension or without axial force needs no
    // second-order check.
    if (N >= 0.0) {
        r.K02 = N > 0.0 ? "Normalkraft positiv" : "Normalkraft gleich Null";
        noetig = false;
    } else {
        r.K02 = k.nue != 0.0 ? "15/Wurzel(nue) = " + T(15.0 / std::sqrt(std::abs(k.nue)), 2) : "15/Wurzel(nue)";
        // The tiny addend keeps the limit finite when nue is 0, as it is without a section area.
        // With nue = 0.25 the limit is 15 / 0.5 = 30.
        const double grenze = 15.0 / std::sqrt(std::abs(k.nue + 1e-16));
        if (lamda <= 25.0) {
            noetig = false;
        } else if (lamda > grenze) {
            if (in.E0Modus) {
                const auto [e01, e02] = endAusmitten();
                // Equal end eccentricities give 25, opposite ones 75, and two zeros take 50 to
                // avoid 0/0. A column with lamda = 60 and e01 = -e02 is above a limit of 30, yet
                // needs no check because 75 >= 60.
                const double krit = (e01 != 0.0 || e02 != 0.0) ? 25.0 * (2.0 - e01 / e02) : 50.0;
                r.K03 = "25*(2-e01/e02) = " + T(krit, 2);
                if (krit >= lamda) noetig = false;
            }
        } else {
            noetig = false;
        }
    }
    if (noetig) {
        r.K1 = F(lamda, 2) + " > max";
        r.K2Text = "Modellstützenverfahren erforderlich";
        r.K2Farbe = MSVFarbe::Rot;
    } else {
        r.K1 = F(lamda, 2) + " < max";
        r.K2Text = "Modellstützenverfahren nicht erforderlich";
        r.K2Farbe = MSVFarbe::Blau;
    }
    // These two overrides replace only the message and its colour; noetig and the calculation
    // below stay as they are.
    if (k.Ac == 0.0) {
        r.K2Text = "Querschnitt wählen!";
        r.K2Farbe = MSVFarbe::Rot;
    }
    if (lamda > 140.0 && k.Ac > 0.0 && N < 0.0) {
        r.K2Text = "Modellstützenverfahren laut Norm nicht erlaubt";
        r.K2Farbe = MSVFarbe::Rot;
    }

    // G. Second-order eccentricity.
    const double Ma = std::abs(ea * N);
    if (noetig) {
        double e2 = 0;
        if (!ec2) {
            double kk = 0;
            // Rises linearly from 0 at lamda 15 to 1 at 35, so lamda 30 gives 0.75. Since noetig
            // requires a slenderness above 25, the factor is at least 0.5 here.
            if (lamda >= 35.0) kk = 1.0;
            else if (lamda >= 15.0) kk = lamda / 20.0 - 0.75;
            const double K = kk * k.K2 * 230.0 * k.epsyd / 1000.0;
            // With K = 0.5, h = 0.30 m and lamda = 60 this gives 0.5 · 0.30 · 0.36 = 0.054 m.
            e2 = K * k.h * std::pow(lamda / 100.0, 2);
            r.e2b = "e2." + A + " = k * h * (Lamda/100)^2";
            r.E2 = "e2." + A + " = " + T(K, 2) + " * " + F(k.h, 2) + " * (" + T(lamda, 2) + "/100)^2 = " + T(e2, 3) + " m";
        } else {
            const double phi = B(k.phi), rr = B(in.VM);
            // Creep may only enlarge the eccentricity; for high slenderness the bracket turns
            // negative and the lower bound of 1 applies. With fck = 30, lamda = 60, phi = 2 and rr
            // = 0.5 the result is 1 + 0.1 · 1 = 1.1.
            const double k1 = std::max(1.0, 1.0 + (std::abs(k.fck / 200.0) + 0.35 - lamda / 150.0) * phi * rr);
            // Without an effective depth there is no curvature.
            const double r0 = k.d > 0.0 ? k.epsyd / 0.45 / k.d / 1000.0 : 0.0;
            // The curvature grows with the square of the length: r0 = 0.02, k1 = 1.1 and L0 = 5 m
            // give 0.1 · 0.02 · 1.1 · 25 = 0.055 m.
            e2 = 0.1 * r0 * k1 * k.K2 * L0 * L0;
            r.e2b = (k.y ? "e2.y" : "e2,z") + std::string(" = 0.1 * k2 * k.phi * 1/r.0 * L.0^2");
            // The literal 1 stands for K2 and is right only as long as both callers pass 1.0.
            r.E2 = "e2." + A + " = 0.1 * 1  * " + F(k1, 2) + " * " + T(r0, 2) + " * " + T(L0, 2) + "^2 = " + T(e2, 3) + " m";
        }
        w.M0Ma = Ma + w.M0;
        w.E2 = e2;
        // The three shares are added as magnitudes, so they act in the same direction whatever
        // signs were typed.
        w.Mges = std::abs(e2 * N) + w.M0Ma;
        r.Mtot = "M.ges = " + T(w.M0, 2) + " + " + T(Ma, 2) + " + " + T(std::abs(e2 * N), 2) + " = " + T(w.Mges, 2) + " kNm";
    } else {
        w.E2 = 0;
        r.E2 = k.y ? "e2 = 0" : "e2.z = 0";
        w.M0Ma = w.Mges = Ma + w.M0;
        r.Mtot = "M.ges = " + T(w.M0, 2) + " + " + T(Ma, 2) + " + 0 = " + T(w.Mges, 2) + " kNm";
    }

    // H. Minimum moments.
    r.MminLabel = ec2 ? std::string() : "M.min ist nicht maßgebend";
    // Second-order effects peak away from the column ends, so the larger end moment can still
    // govern the design.
    if (in.E0Modus && w.Mges < w.Mmin) {
        w.Mges = w.Mmin;
        r.MminLabel = "M.min = Stabendmoment ist maßgebend!";
    }
    if (!ec2 && L0 > 0.0) {
        // Outside EC2 an eccentricity of at least h/10 applies: h = 0.30 m and N = -1000 kN demand
        // 30 kNm. It runs after the end-moment check, so its label replaces the earlier one only
        // if it raises the moment further.
        w.Mmin = std::max(w.Mmin, std::abs(0.1 * k.h * N));
        if (w.Mges < w.Mmin) {
            w.Mges = w.Mmin;
            r.MminLabel = std::string("M.min = 1/10 * ") + (k.y ? "h" : "b") + " * N.x  ist maßgebend !";
        }
    }
    r.Einwirkungen = "Bemessung für M." + A + ".ges = " + T(w.Mges, 2) + " kNm";

    // I. Report block.
    if (L0 > 0.0) {
        // The eccentricity and the total moment are printed as starting values for an iteration,
        // and a column without a buckling length gets none of this block.
        S += "   Knicklänge Ersatzstab           L.0 =" + F(L0, 3) + " m" + NL;
        S += "   ungewollte Ausmitte             e.a =" + F(ea, 3) + " m" + NL + NL;
        S += "   bezogene Schlankheit          lamda =" + F(lamda, 2) + NL + NL;
        S += "                                { 25" + NL;
        S += "   kritische Schlankheit = max. { " + r.K02 + NL;
        if (!r.K03.empty()) S += "                                { " + r.K03 + NL;
        S += NL + "   => " + r.K2Text + NL + NL;
        S += "   Zusatzausmitte nach Theorie 2. Ordnung:" + NL;
        S += "      " + r.e2b + NL;
        S += "      " + r.E2 + " (Startwert für Iteration)" + NL;
        if (!ec2) {
            S += "      Einfluss aus Kriechen ist bereits in e2 enthalten" + NL;
        } else {
            S += "      Einfluss des Kriechens über Beiwert k1" + NL;
            S += "          k1 = 1 + (0.35 + f.ck/200 - Lamda/150)*phi * M.sd,g / M.sd,g+q" + NL;
        }
        S += NL + "   Gesamtmoment M" + A + ":" + NL;
        S += "      M.ges = M.0 + M.a + M.2" + NL;
        S += "      " + r.Mtot + " (Startwert für Iteration)" + NL + NL;
        S += "      " + r.Einwirkungen + NL;
        S += "      " + r.MminLabel + NL;
    }
    S += NL;
    return w;
}

std::string Dateiteil(const std::string& pfad)
{
    // Accepts both kinds of separator; a name without any is returned whole.
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

} // namespace

ModellstuetzenErgebnis BerechneModellstuetze(const ModellstuetzenEingabe& e, const MSVBaustoffe& b)
{
    ModellstuetzenErgebnis r;
    MSVWerte& w = r.Werte;
    const MSVKennwerte k = BestimmeBaustoffkennwerte(e, b, r);
    w.Bericht = k.Text;
    // An unset strength would otherwise make the related axial force a division by zero.
    const double fcd = k.fcd == 0.0 ? 1e-8 : k.fcd;
    std::string S = "Querschnittswerte:" + NL;

    // B. Section values.
    double bB = 0, h = 0, Ac = 0, An = 0, iy = 0, iz = 0, dy = 0, dz = 0;
    constexpr double pi = std::numbers::pi;
    auto zusatz = [&](double dbu, double di) {
        if (dbu > 0.0) {
            S += "   Randabstand Bügelbewehrung         d.bü =" + F(dbu, 3) + " m" + NL;
            S += "   => Rand wird bei der Bemessung vom Querschnitt abgezogen" + NL;
        }
        if (di > 0.0) S += "   Aussparung innen (Schleuderbeton)   d.i =" + F(di, 3) + " m" + NL;
    };
    if (e.Form == MSVForm::Rechteck) {
        bB = B(e.Breite);
        h = B(e.Hoehe);
        const double d1 = Z(e.D12), dbu = Z(e.DBu), di = B(e.RDi);
        Ac = bB * h - pi * di * di / 4.0;
        An = (bB - 2 * dbu) * (h - 2 * dbu) - pi * di * di / 4.0;
        // If the deducted edge is wider than the section, both sides can turn negative and their
        // product would look like a valid area.
        if (bB - 2 * dbu < 0.0 || h - 2 * dbu < 0.0) An = 0.0;
        if (Ac > 0.0) {
            iy = std::sqrt(bB * h * h * h / 12.0 / Ac);
            iz = std::sqrt(h * bB * bB * bB / 12.0 / Ac);
        }
        S += "   Rechteck                          b / h =" + F(bB, 3) + " /" + F(h, 3) + " m" + NL;
        S += "   Randabstand Längsbewehrung         d.1  =" + F(d1, 3) + " m" + NL;
        S += std::string(e.R4 ? "   Bewehrungsanordnung R4, " : "   Bewehrungsanordnung R2, ") +
             (e.RechteckStaebe ? "insgesamt " + std::to_string(e.RechteckAnzahl) + " Stäbe" : std::string("verschmiert")) + NL;
        zusatz(dbu, di);
        dy = h - d1;
        dz = bB - d1;
    } else if (e.Form == MSVForm::Kreis) {
        const double da = B(e.DA), di = B(e.DI), d1 = Z(e.D12K), dbu = Z(e.DBuK);
        bB = h = da;
        // If the hole is as large as the circle, the area stays 0 and Achse asks for a section to
        // be chosen.
        if (di < da) {
            Ac = pi * (da * da - di * di) / 4.0;
            An = pi * ((da - dbu) * (da - dbu) - di * di) / 4.0;
            const double I = pi * (std::pow(da, 4) - std::pow(di, 4)) / 64.0;
            iy = iz = std::sqrt(I / Ac);
        }
        S += "   Kreis                              d.a  =" + F(da, 3) + " m" + NL;
        S += "   Randabstand Längsbewehrung         d.1  =" + F(d1, 3) + " m" + NL;
        S += (e.KreisStaebe ? "   Längsbewehrung mit insgesamt " + std::to_string(e.KreisAnzahl) + " Stäben"
                            : std::string("   Anordnung der Längsbewehrung verschmiert (32 Stück)")) + NL;
        zusatz(dbu, di);
        dy = dz = da - d1;
    } else {
        // A freely drawn section is evaluated twice, at 0 for the y axis and at -π/2 for the z
        // axis; the second extent serves as the width.
        const MSVBrutto y = BruttoQuerschnittswerte(0.0);
        const MSVBrutto z = BruttoQuerschnittswerte(-1.5707963267948966);
        Ac = An = y.A;
        iy = y.i;
        h = y.Ausdehnung;
        dy = y.d;
        iz = z.i;
        bB = z.Ausdehnung;
        dz = z.d;
        r.Labelh = h * bB != 0.0 ? "h  = " + F(h, 3) + " m      b  = " + F(bB, 3) + " m" + NL + "dy = " + F(dy, 3) +
                                      " m      dz = " + F(dz, 3) + " m"
                                : "Kein Querschnitt definiert !";
        S += "   siehe Sektra2-Querschnitt " + Dateiteil(QuerschnittDateiName) + NL;
        S += "   geometrische Kennwerte wurden wie folgt ermittelt:" + NL;
        S += "   h   =" + F(h, 3) + " m      b   =" + F(bB, 3) + " m" + NL;
        S += "   dy  =" + F(dy, 3) + " m      dz  =" + F(dz, 3) + " m" + NL;
    }
    w.BreiteB = bB;
    w.HoeheH = h;
    w.FlaecheAc = Ac;
    w.FlaecheAn = An;
    r.LabelAc = "A.c = " + T(Ac, 4) + " m²    i.y = " + T(iy, 3) + " m    i.z = " + T(iz, 3) + " m";
    S += "   " + r.LabelAc + NL + NL;

    // C. Axial force.
    const double N = Z(e.Nx);
    double nue = 0;
    if (Ac > 0.0) {
        // The sign is turned so that compression gives a positive value. With N = -1200 kN, Ac =
        // 0.12 m² and fcd = 20 the result is 1200 / 0.12 / 20 / 1000 = 0.5.
        nue = -N / Ac / fcd / 1000.0;
        r.Nue = T(nue, 4);
        S += "Normalkraft, bezogene Normalkraft:" + NL + "   N.x = " + e.Nx + " kN     nue = " + r.Nue + NL + NL;
    }
    w.K2 = 1.0;
    w.Nx = N;

    AchsKontext ky{true, e.Norm, N, nue, Ac, iy, h, dy, k.fck, k.epsyd, 1.0, e.Y.Phi};
    S += "Einwirkung M.y" + NL;
    const AchsWerte y = Achse(e.Y, ky, r.Y, S);
    w.M0Y = y.M0;
    w.M0MaY = y.M0Ma;
    w.E2Y = y.E2;
    w.MgesY = y.Mges;
    w.MminY = y.Mmin;

    // J. The z direction.
    std::string Zt = "Einwirkung M.z" + NL;
    // Uses the extent, radius of gyration and depth of the other direction, but the creep text of
    // y, which Achse copies into the z results.
    AchsKontext kz{false, e.Norm, N, nue, Ac, iz, bB, dz, k.fck, k.epsyd, 1.0, e.Y.Phi};
    // Runs even for bending about one axis, so that the z display texts are filled; only the
    // moments and the report block depend on Zweiachsig.
    const AchsWerte z = Achse(e.Z, kz, r.Z, Zt);
    Zt += NL;
    if (e.Zweiachsig) {
        w.M0Z = z.M0;
        w.M0MaZ = z.M0Ma;
        w.E2Z = z.E2;
        w.MgesZ = z.Mges;
        w.MminZ = z.Mmin;
    } else {
        // Without the z direction its hidden inputs take no part in the minimum reinforcement.
        Zt.clear();
    }

    // K. Results.
    r.My = T(w.MgesY, 3);
    r.Mz = T(w.MgesZ, 3);
    // Design is enabled only with a net area above 1 cm² and at least one load different from
    // zero.
    r.BemessungFrei = An > 0.0001 && (w.MgesY != 0.0 || w.MgesZ != 0.0 || N != 0.0);
    r.LabelBewehrung = "Eingangsdaten geändert, Bewehrung noch nicht berechnet";
    w.Bericht += NL + S + NL + Zt;
    // Must follow the assignments above, since it receives the section values, the axial force and
    // the moments through w.
    Mindestbewehrung(e.Norm, w, r.LabelAsmin);
    return r;
}

} // namespace sektra2
