/*
 * Finds the strain planes that carry a given resultant moment at a fixed zero-line angle and lists
 * how axial force, curvature and axial stiffness change between them. A search over DKZ from 0 to
 * 33 first locates the greatest moment, which splits the range into a rising and a falling branch.
 * A regula falsi on each branch yields the two end planes. The points between them get evenly
 * spaced strains eps0, and their curvature is iterated until the moment fits again. The results go
 * to the text window and then, through one reused chart order, to three charts.
 */
#include "sektra2/engine/NEpsLinie.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <array>
#include <cmath>
#include <optional>

namespace sektra2 {

namespace {

// One strain plane with its resultants. DKZ is filled when the plane comes from Sonde::Dkz; the
// points between the two end planes are set by eps0 and curvature and leave it at 0.
struct Probe {
    double DKZ = 0.0, eps0 = 0.0, ky = 0.0, kz = 0.0, N = 0.0, My = 0.0, Mz = 0.0, Mres = 0.0;
};

// Evaluates planes for one section and one angle. It holds references to the index lists, so these
// must outlive it and stay unchanged during the calculation.
class Sonde {
public:
    Sonde(const std::vector<int>& beton, const std::vector<int>& stahl, int anzBeton, int anzStahl, double alpha)
        : beton_(beton), stahl_(stahl), anzBeton_(anzBeton), anzStahl_(anzStahl), alpha_(alpha)
    {
    }
    // Goes from DKZ to the strain plane and from there to the forces, so the result carries both.
    Probe Dkz(double dkz) const
    {
        Probe p;
        p.DKZ = dkz;
        DehnungsebeneAusDKZ(beton_, stahl_, anzBeton_, dkz, alpha_, anzStahl_, p.eps0, p.ky, p.kz);
        return Kraefte(p);
    }
    // Works on a copy and leaves the plane as given, which allows a plane with altered curvature
    // to be tried without losing the original.
    Probe Kraefte(Probe p) const
    {
        ResultantenAusDehnung(p.N, p.My, p.Mz, p.eps0, p.ky, p.kz, stahl_, anzStahl_);
        p.Mres = std::sqrt(p.My * p.My + p.Mz * p.Mz);
        return p;
    }

private:
    const std::vector<int>& beton_;
    const std::vector<int>& stahl_;
    int anzBeton_, anzStahl_;
    double alpha_;
};

// Regula falsi on DKZ between a and b for M.res = M; ab: the probe replaces a when its moment
// is below M (compression side) or, with zugseite, when it is above M. Empty after the round limit.
std::optional<Probe> RegulaFalsi(const Sonde& s, Probe a, Probe b, double M, bool zugseite)
{
    for (int runde = 0; runde < NEpsSuchrunden; ++runde) {
        const double dm = b.Mres - a.Mres;
        // Straight line through both probes: with moments 100 at DKZ 0 and 200 at DKZ 10, M = 150
        // gives x = 5. Equal moments would divide by zero, so b is tried instead.
        const double x = dm == 0.0 ? b.DKZ : a.DKZ + (M - a.Mres) * (b.DKZ - a.DKZ) / dm;
        const Probe p = s.Dkz(x);
        if (std::fabs(p.Mres - M) < 0.001) return p;
        // The moment rises from a to b on the first branch and falls on the second, so the
        // comparison is reversed there. This keeps M between the two remaining probes.
        const bool ersetztA = zugseite ? p.Mres > M : p.Mres < M;
        (ersetztA ? a : b) = p;
    }
    return std::nullopt;
}

std::string E(double w) { return ZahlZuText10Exp(w); }

} // namespace

void BerechneNEpsLinie(int Anzahl, double M, double alpha, double /*MaxFehler*/, const Fortschritt& fortschritt)
{
    const auto fehler = [](const std::string& t) {
        platform::MessageDlg(t, platform::MsgTyp::Fehler, platform::Knopf::OK);
    };
    if (Anzahl < 2) {
        fehler(SprachText("Die N-eps-Linie braucht mindestens 2 Punkte.", "The N-eps-graph needs at least 2 points."));
        return;
    }
    if (fortschritt) fortschritt(0, Anzahl);
    BereiteQuerschnittVor();
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
    std::string T = SprachText("N-eps-Linie für Biegemoment M.res = ", "N-eps-graph for moment M.res = ") +
                    ZahlZuText(4, 1, M) + " kNm" + CRLF;
    std::string bezug;
    BezugspunktText(bezug, BezugspunktY, BezugspunktZ);
    T += bezug + CRLF + CRLF;

    const Sonde s(Beton, Stahl, AnzBeton, AnzStahl, alpha);
    // Start points for the search for the greatest moment. It relies on the moment having a single
    // peak over DKZ.
    Probe lo = s.Dkz(0.0), mid = s.Dkz(7.0), hi = s.Dkz(33.0);
    // Saved now because the loop overwrites lo and hi, while the checks below need the moments at
    // both ends of the range.
    const double M0 = lo.Mres, M33 = hi.Mres;
    Probe letzte = hi;
    // Each round halves both gaps. The wider one starts at 26, so at most 15 rounds bring it below
    // 0.001.
    while (!(std::fabs(lo.DKZ - mid.DKZ) < 0.001 && std::fabs(mid.DKZ - hi.DKZ) < 0.001)) {
        const Probe m1 = s.Dkz((lo.DKZ + mid.DKZ) / 2.0);
        const Probe m2 = s.Dkz((mid.DKZ + hi.DKZ) / 2.0);
        letzte = m2;
        const std::array<Probe, 5> f{lo, m1, mid, m2, hi};
        // Only the three inner probes compete, so best - 1 and best + 1 always exist. In the first
        // round they lie at 3.5, 7 and 20; if 20 wins, the next range is 7 to 33. At equal moments
        // the smaller DKZ is kept.
        std::size_t best = 1;
        for (std::size_t i = 2; i <= 3; ++i)
            if (f[i].Mres > f[best].Mres) best = i;
        lo = f[best - 1];
        mid = f[best];
        hi = f[best + 1];
    }
    const Probe max = mid;
    const double MR = max.Mres;
    // A small curvature step in the direction of the last plane probed, one ten-thousandth of its
    // size. The point loop uses it to measure how the moment responds to curvature.
    const double dky = letzte.ky / 10000.0, dkz = letzte.kz / 10000.0;

    // The messages write their moments as the screen does.
    const auto Z2 = [](double w) { return ZahlZuTextSprache(2, 1, w); };
    // This check and the two lower ones make sure that M lies between the moments at the ends of
    // each branch, which the regula falsi needs.
    if (M > MR) {
        fehler(SprachText("Das einwirkende Biegemoment von M = ", "The acting bending moment of M = ") + Z2(M) +
               SprachText(" kNm ist größer", " kNm is greater") + CRLF +
               SprachText("als das maximal aufnehmbare von M.R = ", "than the bearing capacity of M.R = ") + Z2(MR) +
               " kNm !");
        return;
    }
    const auto zuKlein = [&](double Mg, const std::string& de, const std::string& en) {
        fehler(SprachText("Das einwirkende Biegemoment von M = ", "The acting moment of M = ") + Z2(M) +
               SprachText(" kNm ist kleiner", " kNm is smaller") + CRLF + SprachText(de, en) + Z2(Mg) + " kNm !" +
               CRLF + CRLF +
               SprachText("Hinweis: Die Schnittgrößen sollten auf den ideellen Schwerpunkt bezogen werden!",
                          "Please note: The forces should be acting at the ideal center of gravity!"));
    };
    // The margin of 0.001 equals the tolerance of the searches, so a moment that matches the limit
    // within it is not refused.
    if (M < M0 - 0.001) {
        zuKlein(M0, "als das bei DKZ = 0 aufnehmbare von M = ", "than the moment at DKZ = 0 which is M = ");
        return;
    }
    if (M < M33 - 0.001) {
        zuKlein(M33, "als das bei DKZ = 33 aufnehmbare von M = ", "than the moment at DKZ = 33 which is M = ");
        return;
    }
    // The end at DKZ = 0 is evaluated again because lo has moved. The second branch is searched
    // only if the first gave a result.
    const std::optional<Probe> e1 = RegulaFalsi(s, s.Dkz(0.0), max, M, false);
    const std::optional<Probe> e2 = e1 ? RegulaFalsi(s, max, s.Dkz(33.0), M, true) : std::nullopt;
    if (!e1 || !e2) {
        fehler(SprachText("Die Dehnungsebene mit M.res = ", "The strain plane with M.res = ") + Z2(M) +
               SprachText(" kNm wurde nach " + std::to_string(NEpsSuchrunden) + " Schritten nicht gefunden.",
                          " kNm was not found within " + std::to_string(NEpsSuchrunden) + " steps."));
        return;
    }
    const Probe p1 = *e1, p2 = *e2;

    const auto A = static_cast<std::size_t>(Anzahl);
    std::vector<double> N(A, 0.0), eps(A, 0.0), kres(A, 0.0), D(A, 0.0);
    const auto kr = [](double ky, double kz) { return std::sqrt(ky * ky + kz * kz); };
    std::string tabelle =
        "  NR |      eps.0        k.y        k.z      k.res        N.x        M.y        M.z      M.res       D.II" +
        std::string(CRLF) +
        "-----+---------------------------------------------------------------------------------------------------" +
        CRLF;
    const auto werte = [&](const Probe& p, double k) {
        return E(p.eps0) + " " + E(p.ky) + " " + E(p.kz) + " " + E(k) + " " + E(p.N) + " " + E(p.My) + " " + E(p.Mz) +
               " " + E(p.Mres);
    };
    // Slope of N over eps0 against the preceding point, so F must be at least 1 and both entries
    // filled. As eps0 is in mm/m, the factor 1000 gives kN: 50 kN over 0.1 mm/m is 500000 kN.
    // Equal strains give 0.
    const auto dII = [&](std::size_t F) {
        const double de = eps[F - 1] - eps[F];
        return de == 0.0 ? 0.0 : (N[F - 1] - N[F]) / de * 1000.0;
    };
    N[0] = p1.N;
    eps[0] = p1.eps0;
    kres[0] = kr(p1.ky, p1.kz);
    tabelle += "   0 | " + werte(p1, kres[0]) + CRLF;

    // Curvature is carried from point to point, so each iteration starts near its solution.
    double ky = p1.ky, kz = p1.kz;
    for (int F = 1; F <= Anzahl - 2; ++F) {
        if (fortschritt) fortschritt(F, Anzahl);
        const auto f = static_cast<std::size_t>(F);
        Probe p;
        // Evenly spaced between the end planes: with Anzahl = 5 and strains from -3 to 1, F = 1
        // gives -2. The ends F = 0 and F = Anzahl - 1 are p1 and p2 themselves.
        p.eps0 = p1.eps0 + (p2.eps0 - p1.eps0) * F / (Anzahl - 1);
        bool erfuellt = false;
        // Up to 20 curvature values may succeed. The 21st pass still evaluates the last step, but
        // a hit there is treated as a failure.
        for (int j = 1; j <= 21; ++j) {
            p.ky = ky;
            p.kz = kz;
            p = s.Kraefte(p);
            const double M1 = p.Mres;
            // Tested before the step: where the moment does not change with the curvature (every
            // fibre on a plateau, as at M = 0 once all bars yield) the step would be 0 / 0.
            if (std::fabs(M - M1) < 0.001) {
                erfuellt = j <= 20;
                break;
            }
            Probe q = p;
            q.ky += dky;
            q.kz += dkz;
            const double M2 = s.Kraefte(q).Mres;
            // Number of small steps that closes the gap if the moment were linear: M = 100, M1 =
            // 90 and M2 = 90.5 give 20. Inside the loop this f hides the array index f.
            const double f = (M - M1) / (M2 - M1);
            // M2 equal to M1 gives an infinite factor; breaking off here keeps it out of ky and
            // kz.
            if (!std::isfinite(f)) break;
            ky += f * dky;
            kz += f * dkz;
        }
        // After a hit the curvatures equal those of p, because the test comes before the step.
        // After a failure the row shows the last curvature reached beside the forces of the last
        // plane evaluated.
        Probe zeile = p;
        zeile.ky = ky;
        zeile.kz = kz;
        if (erfuellt) {
            N[f] = p.N;
            eps[f] = p.eps0;
            kres[f] = kr(ky, kz);
            D[f] = dII(f);
            tabelle += IntZuTextBreite(F, 4) + " | " + werte(zeile, kres[f]) + " " + E(D[f]) + CRLF;
        } else {
            tabelle += IntZuTextBreite(F, 4) + " | " + werte(zeile, 0.0) + " " + E(0.0) +
                       SprachText(" Iterations-Abbruch !", " Cancel of iteration !") + CRLF;
            ky = zeile.ky;
            kz = zeile.kz;
        }
    }
    const std::size_t L = A - 1;
    N[L] = p2.N;
    eps[L] = p2.eps0;
    kres[L] = kr(p2.ky, p2.kz);
    D[L] = dII(L);
    // The first point has no predecessor and takes the stiffness of the second. This must follow
    // the last point, which is D[1] itself when Anzahl is 2.
    D[0] = D[1];
    tabelle += IntZuTextBreite(Anzahl - 1, 4) + " | " + werte(p2, kres[L]) + " " + E(D[L]) + CRLF;
    T += CRLF + tabelle;

    const std::string datei = DateiNameOhneOrdner();
    const Zweisprachig titel1 = InBeidenSprachen([&] {
        return SprachText("N-eps0-Linie für M = ", "N-eps0-Graph for M = ") + ZahlZuTextSprache(4, 1, M) + " kNm (" + datei +
               ")";
    });
    Textausgabe().ShowNewText(titel1, SprachText("Datei: ", "File: ") + datei + CRLF + CRLF + T);

    // The same order is sent three times, and fields not set again keep their value: the second
    // chart still has N as Y, while the third replaces both axes and turns the mirroring off.
    DiagrammAuftrag d;
    d.Art = DiagrammArt::XY;
    d.Punkte = {Anzahl};
    d.Breiten = {Einstellungen[EditorPos::Linienbreite1]};
    d.Farben = {Einstellungen[EditorPos::Materialfarbe1]};
    d.Hoehe = Einstellungen[EditorPos::BildHoehe];
    d.Breite = Einstellungen[EditorPos::BildBreite];
    d.Rand = Einstellungen[EditorPos::Schriftgroesse];
    d.Titel = titel1.Text();
    d.Fenstertitel = titel1;
    d.X = eps;
    d.Y = N;
    d.TextX = "eps0 in mm/m";
    d.TextY = "N in kN";
    d.Spiegeln = 1;
    Kurvenausgabe().ZeigeDiagramm(d);
    d.Fenstertitel = InBeidenSprachen(
        [&] { return SprachText("N-k.res-Linie für M = ", "N-k.res-Graph for M = ") + ZahlZuTextSprache(4, 1, M) + " kNm"; });
    d.Titel = d.Fenstertitel.Text();
    d.X = kres;
    d.TextX = "k.res in 1/1000 m";
    Kurvenausgabe().ZeigeDiagramm(d);
    d.Fenstertitel = InBeidenSprachen(
        [&] { return SprachText("N-D.II-Linie für M = ", "N-D.II-Graph for M = ") + ZahlZuTextSprache(4, 1, M) + " kNm"; });
    d.Titel = d.Fenstertitel.Text();
    d.X = N;
    d.Y = D;
    d.TextX = "N in kN";
    d.TextY = SprachText("Dehnsteifigkeit in kN", "Axial stiffness in kN");
    d.Spiegeln = 0;
    Kurvenausgabe().ZeigeDiagramm(d);
}

} // namespace sektra2
