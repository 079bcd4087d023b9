/*
 * Calculates interaction lines of moment and normal force, shows them as a text table and hands
 * them to the chart receiver. Two routines step the DKZ from 0 to an upper limit for a given
 * zero-line angle and take the resultants of the ultimate planes, one for a single line and one
 * for a set with scaled reinforcement. The third fixes the direction of the moment instead and
 * finds its points by the safety iteration along load rays. All of them prepare the working
 * section first and then split its points into concrete and steel lists. With PosNeg the opposite
 * side is appended in reverse order, so the curve runs on without a jump back.
 */
#include "sektra2/engine/MNLinie.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

constexpr double Grad = 180.0 / std::numbers::pi;
std::string E(double w) { return ZahlZuText10Exp(w); }
std::string K(double w) { return ZahlZuText10ExpKomma(w); }

struct Zustand {
    double eps0 = 0, ky = 0, kz = 0, N = 0, My = 0, Mz = 0;
};

// Point lists of the working section with their counts. The order of the members matters, since
// ObereDkzGrenze fills them by aggregate initialisation.
struct Listen {
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    // Has to be repeated after the working section has been prepared again.
    void Teilen() { TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton); }
    // Ultimate plane for the DKZ and zero-line angle with the forces that belong to it.
    Zustand Dkz(double dkz, double alpha) const
    {
        Zustand z;
        DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, dkz, alpha, AnzStahl, z.eps0, z.ky, z.kz);
        ResultantenAusDehnung(z.N, z.My, z.Mz, z.eps0, z.ky, z.kz, Stahl, AnzStahl);
        return z;
    }
};

// A value differs from the reference beyond rounding; massstab is the size of the state's
// largest force, below whose 1e-12 a value counts as zero.
bool Verschieden(double wert, double bezug, double massstab)
{
    // With a largest force of 1000, a reference below 1e-9 counts as zero and a value differs from
    // it above 1e-5. This also avoids dividing by a reference of zero below.
    if (std::fabs(bezug) <= 1e-12 * massstab) return std::fabs(wert) > 1e-8 * massstab;
    return std::fabs(wert / bezug - 1.0) > 1e-8;
}

// At least 1, so that a state without forces still gives a usable tolerance.
double Massstab(const Zustand& z) { return std::max({1.0, std::fabs(z.N), std::fabs(z.My), std::fabs(z.Mz)}); }

bool GleicherZustand(const Zustand& z, const Zustand& bezug)
{
    // The tolerance comes from the reference alone, so the two arguments are not interchangeable.
    const double m = Massstab(bezug);
    return !Verschieden(z.N, bezug.N, m) && !Verschieden(z.My, bezug.My, m) && !Verschieden(z.Mz, bezug.Mz, m);
}

// alpha.M = atan2(M.z, M.y); a moment component within the tolerance of equal states counts as
// +0, so that a zero moment has the angle 0 and a moment along −y the angle 180°.
double MomentenWinkel(const Zustand& z)
{
    const double m = 1e-8 * Massstab(z);
    // The literal 0.0 also removes a negative zero or tiny negative value: My = -50 with Mz =
    // -1e-12 gives +180° instead of -180°.
    const double My = std::fabs(z.My) <= m ? 0.0 : z.My;
    const double Mz = std::fabs(z.Mz) <= m ? 0.0 : z.Mz;
    return std::atan2(Mz, My);
}

// M.ges signed against the zero-line angle of comparison.
double Mges(const Zustand& z, double start, double vergleich)
{
    double m = start;
    // Turns the sign when the moment points more than a right angle away from the comparison
    // angle; the small margin keeps the sign of a perpendicular moment from depending on rounding.
    if (std::cos(MomentenWinkel(z) - vergleich) < -1e-4) m = -m;
    return m;
}

// Describes a chart with one curve, M on the x-axis and N on the y-axis, in the first line width
// and colour of the settings. The set of lines calls it with empty vectors and fills in its own
// curves.
DiagrammAuftrag Diagramm(const std::string& titel, const std::vector<double>& M, const std::vector<double>& N)
{
    DiagrammAuftrag d;
    d.Art = DiagrammArt::XY;
    d.Titel = titel;
    d.X = M;
    d.Y = N;
    d.Punkte = {static_cast<std::int32_t>(M.size())};
    d.Breiten = {Einstellungen[EditorPos::Linienbreite1]};
    d.Farben = {Einstellungen[EditorPos::Materialfarbe1]};
    d.Hoehe = Einstellungen[EditorPos::BildHoehe];
    d.Breite = Einstellungen[EditorPos::BildBreite];
    d.Rand = Einstellungen[EditorPos::Schriftgroesse];
    d.TextX = "M in kNm";
    d.TextY = "N in kN";
    d.Spiegeln = 1;
    return d;
}

std::string Wertepaare(const std::string& kopf, const std::vector<double>& M, const std::vector<double>& N)
{
    std::string t = CRLF + CRLF + SprachText("Wertepaare für Excel", "Values for Excel") + CRLF + kopf + CRLF;
    // Runs over M, so N needs at least as many values.
    for (std::size_t i = 0; i < M.size(); ++i) t += K(M[i]) + " " + K(N[i]) + CRLF;
    return t;
}

bool AnzahlGueltig(int Anzahl)
{
    // The DKZ step and the load rays divide by Anzahl - 1, which would be 0 for a single point.
    if (Anzahl >= 2) return true;
    platform::MessageDlg(SprachText("Die MN-Linie braucht mindestens 2 Punkte.", "The MN-graph needs at least 2 points."),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

} // namespace

// Finds the DKZ from which the state no longer changes up to 33. Without Optimierung the full
// range is used.
double ObereDkzGrenze(bool Optimierung, const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton,
                      int AnzStahl, double alpha)
{
    if (!Optimierung) return 33.0;
    Listen l{Beton, Stahl, AnzStahl, AnzBeton};
    const Zustand z33 = l.Dkz(33.0, alpha);
    double v = 32.5;
    // Goes down from the top in steps of 0.5 and stops at the first state that differs from the
    // one at 33.
    for (; v > 16.0; v -= 0.5)
        if (!GleicherZustand(l.Dkz(v, alpha), z33)) break;
    // The loop ran down to 16 without finding a difference; the last value compared was 16.5, and
    // that is returned.
    if (v <= 16.0) return v + 0.5;
    // The pure-tension state begins between v and v + 0.5: the end is put where it begins, so
    // that no two points of the line fall on it.
    double unten = v, oben = v + 0.5;
    // The state at oben equals the one at 33 and the state at unten differs; each halving keeps
    // this. From a width of 0.5 it takes 19 halvings to get below 1e-6.
    while (oben - unten > 1e-6) {
        const double mitte = 0.5 * (unten + oben);
        (GleicherZustand(l.Dkz(mitte, alpha), z33) ? oben : unten) = mitte;
    }
    return oben;
}

void BerechneMNLinie(int Anzahl, bool Optimierung, bool PosNeg, double alpha)
{
    if (!AnzahlGueltig(Anzahl)) return;
    BereiteQuerschnittVor();
    Listen l;
    l.Teilen();
    std::string bezug;
    BezugspunktText(bezug, BezugspunktY, BezugspunktZ);
    std::string T = SprachText("MN-Linie für Winkel der Dehnungsnulllinie alpha = ",
                               "MN-Graph for angle of zero-strain-line alpha = ") +
                    ZahlZuText(4, 1, alpha * Grad) + "°" + CRLF + bezug + CRLF + CRLF +
                    SprachText(" NR |     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |     M.ges |   alpha.M |       DKZ  ",
                               " No.|     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |     M.tot |   alpha.M |       DKZ  ") +
                    CRLF + "----+-----------+-----------+-----------+-----------+-----------+-----------+-----------+-----------+------------" + CRLF;
    const double u = ObereDkzGrenze(Optimierung, l.Beton, l.Stahl, l.AnzBeton, l.AnzStahl, alpha);
    const int seiten = PosNeg ? 2 : 1;
    // Sized in advance because punkt writes by index; with both sides there are twice as many
    // points.
    std::vector<double> M(static_cast<std::size_t>(seiten * Anzahl)), N(M.size());
    const auto punkt = [&](int f, int index, double winkel, bool negativ) {
        // Evenly spaced from 0 to u: 5 points with u = 33 lie at 0, 8.25, 16.5, 24.75 and 33.
        const double dkz = f * u / (Anzahl - 1);
        const Zustand z = l.Dkz(dkz, winkel);
        const double betrag = std::sqrt(z.My * z.My + z.Mz * z.Mz);
        // On the negative side amount and comparison angle are both turned, so a moment along
        // winkel keeps its negative sign there.
        const double m = Mges(z, negativ ? -betrag : betrag, winkel);
        T += IntZuTextBreite(index, 3) + " |" + E(z.eps0) + " |" + E(z.ky) + " |" + E(z.kz) + " |" + E(z.N) + " |" +
             E(z.My) + " |" + E(z.Mz) + " |" + E(m) + " |" + E(MomentenWinkel(z) * Grad) + " |" + E(dkz) + CRLF;
        M[static_cast<std::size_t>(index)] = m;
        N[static_cast<std::size_t>(index)] = z.N;
    };
    for (int f = 0; f < Anzahl; ++f) punkt(f, f, alpha, false);
    if (PosNeg) {
        T += SprachText("Negative Seite der Linie", "Negative part of graph") + CRLF;
        // Starts again at the upper limit and goes back to DKZ 0. With 5 points f = 4 gets index 5
        // and f = 0 gets index 9.
        for (int f = Anzahl - 1; f >= 0; --f) punkt(f, 2 * Anzahl - f - 1, alpha + std::numbers::pi, true);
    }
    T += Wertepaare("   M [kNm]     N [kN]", M, N);
    Textausgabe().ShowNewText(Zweisprachig{"MN-Linie", "MN-Graph"},
                              SprachText("Datei: ", "File: ") + DateiNameOhneOrdner() + CRLF + T);
    Kurvenausgabe().ZeigeDiagramm(Diagramm(SprachText("MN-Linie für alpha.K = ", "MN-Graph with alpha.K = ") +
                                               ZahlZuTextSprache(3, 1, alpha * Grad) + "°",
                                           M, N));
}

void BerechneMNLinienSchar(int Anzahl, int AnzL, bool PosNeg, double alpha, double von, double bis)
{
    if (!AnzahlGueltig(Anzahl)) return;
    // The factor of a line is interpolated with AnzL - 1 as divisor.
    if (AnzL < 2) {
        platform::MessageDlg(SprachText("Eine MN-Linien-Schar braucht mindestens 2 Linien.",
                                        "A set of MN-graphs needs at least 2 graphs."),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    BereiteQuerschnittVor();
    Listen l;
    l.Teilen();
    std::string bezug;
    BezugspunktText(bezug, BezugspunktY, BezugspunktZ);
    std::string T = SprachText("MN-Linien-Schar für Winkel der Dehnungsnulllinie alpha = ",
                               "Set of MN-Graphs for angle of zero-strain-line alpha = ") +
                    ZahlZuText(4, 1, alpha * Grad) + "°" + CRLF + bezug + CRLF + CRLF;
    // Determined once with the reinforcement as entered; the lines of the set share it, so equal
    // point numbers mean equal DKZ.
    const double u = ObereDkzGrenze(true, l.Beton, l.Stahl, l.AnzBeton, l.AnzStahl, alpha);
    // Counted steel: points with an area whose group has a material that is not concrete.
    const auto gezaehlt = [](const TPkt& p) {
        // Points without a group or material, or with one that is concrete, are neither counted
        // nor scaled.
        if (p.Flaeche == 0.0) return false;
        const TBewGr* b = RBewGrF.Zeiger(p.BewGr);
        if (b == nullptr || b->MatNr < 0) return false;
        const TMaterial* m = RMaterialF.Zeiger(b->MatNr);
        return m != nullptr && !m->Beton;
    };
    // Summed before the loop changes the areas, since the legend multiplies this total by the
    // factor of each line.
    double AsTot = 0.0;
    for (auto& p : RPktF)
        if (gezaehlt(*p)) AsTot += p->Flaeche;

    const int seiten = PosNeg ? 2 : 1;
    const auto proLinie = static_cast<std::size_t>(seiten * Anzahl);
    std::vector<double> M(proLinie * static_cast<std::size_t>(AnzL)), N(M.size());
    DiagrammAuftrag d = Diagramm(SprachText("MN-Linien-Schar für alpha.K = ", "Set of MN-Graphs with alpha.K = ") +
                                     ZahlZuTextSprache(3, 1, alpha * Grad) + "°",
                                 {}, {});
    d.Art = DiagrammArt::XY2;
    // Diagramm has entered one curve of 0 points; it has to go, or the entries added per line
    // would be shifted by one.
    d.Punkte.clear();
    d.Breiten.clear();
    d.Farben.clear();
    const int rand = d.Rand;
    // Legend sizes follow the font size: with 20 the text gets 14 and the subscript 9, placed at x
    // = 16 and y = 13.
    const auto gross = static_cast<int>(std::nearbyint(0.7 * rand));
    d.Legende.push_back({8, 5, gross, platform::clBlack, "A     ="});
    // The subscript beside the "A": its width and height estimated from the font size.
    d.Legende.push_back({static_cast<int>(std::nearbyint(0.6 * gross)) + 8,
                         static_cast<int>(std::nearbyint(gross * 1.15 * 0.5)) + 5,
                         static_cast<int>(std::nearbyint(0.45 * rand)), platform::clBlack, "s,tot"});
    for (int L = 0; L < AnzL; ++L) {
        // Prepared anew for each line because the areas are scaled in place below; otherwise the
        // factors would multiply from line to line.
        BereiteQuerschnittVor();
        std::string ungenutzt;
        BezugspunktText(ungenutzt, BezugspunktY, BezugspunktZ);
        l.Teilen();
        // Linear from von to bis: 0.5 to 1.5 with 5 lines gives 0.5, 0.75, 1, 1.25 and 1.5.
        const double f = von + (bis - von) / (AnzL - 1) * L;
        for (auto& p : RPktF)
            if (gezaehlt(*p)) p->Flaeche *= f;
        T += SprachText("Faktor für die Bewehrung = ", "Factor for reinforcement = ") + ZahlZuText(4, 0, f) + CRLF +
             "       M [kNm] |    N [kN]" + CRLF + "   ------------+----------" + CRLF;
        const auto punkt = [&](int e, std::size_t index, double winkel) {
            const Zustand z = l.Dkz(e * u / (Anzahl - 1), winkel);
            // Compared with alpha on both sides, so a moment on the opposite side becomes negative
            // here and needs no flag as in the single line.
            const double m = Mges(z, std::sqrt(z.My * z.My + z.Mz * z.Mz), alpha);
            T += "    " + K(m) + "  " + K(z.N) + CRLF;
            M[index] = m;
            N[index] = z.N;
        };
        const auto basis = proLinie * static_cast<std::size_t>(L);
        for (int e = 0; e < Anzahl; ++e) punkt(e, basis + static_cast<std::size_t>(e), alpha);
        if (PosNeg)
            for (int e = Anzahl - 1; e >= 0; --e)
                punkt(e, basis + static_cast<std::size_t>(2 * Anzahl - e - 1), alpha + std::numbers::pi);
        T += CRLF;
        const bool fuenfte = L % 5 == 0;
        d.Punkte.push_back(static_cast<std::int32_t>(proLinie));
        d.Breiten.push_back(Einstellungen[fuenfte ? EditorPos::Linienbreite2 : EditorPos::Linienbreite1]);
        d.Farben.push_back(Einstellungen[fuenfte ? EditorPos::Materialfarbe2 : EditorPos::Materialfarbe1]);
        // The entry has the colour of its curve and names the steel area. With font size 20 the
        // first lies at y = 27, the second at 49.
        d.Legende.push_back({8, static_cast<int>(std::nearbyint((L + 1) * 1.1 * rand + 5)), gross,
                             static_cast<platform::Farbe>(d.Farben.back()),
                             ZahlZuTextSprache(2, 1, f * AsTot) + " cm²"});
    }
    Textausgabe().ShowNewText(Zweisprachig{"MN-Linien-Schar", "Set of MN-Graphs"},
                              SprachText("Datei: ", "File: ") + DateiNameOhneOrdner() + CRLF + T);
    d.X = M;
    d.Y = N;
    Kurvenausgabe().ZeigeDiagramm(d);
}

void BerechneMNLinieMomentenwinkel(int Anzahl, bool PosNeg, double alphaM)
{
    if (!AnzahlGueltig(Anzahl)) return;
    BereiteQuerschnittVor();
    Listen l;
    l.Teilen();
    std::string bezug;
    BezugspunktText(bezug, BezugspunktY, BezugspunktZ);
    std::string T = SprachText("MN-Linie für Winkel des Momentenvektors alpha.M = ",
                               "MN-Graph for bending moment with angle alpha.M = ") +
                    ZahlZuText(4, 1, alphaM * Grad) + "°" + CRLF + bezug + CRLF + CRLF +
                    SprachText(" NR |     eps.0 |       k.y |       k.z |     k.ges |   alpha.K |       N.x |       M.y |       M.z |     M.ges ",
                               " No.|     eps.0 |       k.y |       k.z |     k.tot |   alpha.K |       N.x |       M.y |       M.z |     M.tot ") +
                    CRLF + "----+-----------+-----------+-----------+-----------+-----------+-----------+-----------+-----------+-----------" + CRLF;
    // Normal forces at the two ends of the DKZ range; the rays are spread between them.
    const double Nmin = l.Dkz(0.0, 0.0).N;
    const double Nmax = l.Dkz(33.0, 0.0).N;
    // Largest moment found at whole DKZ values. It only sets the proportion of moment to normal
    // force on the rays, so a coarse step is enough.
    double Mmax = 0.0;
    for (int dkz = 0; dkz <= 33; ++dkz) {
        const Zustand z = l.Dkz(dkz, alphaM);
        Mmax = std::max(Mmax, std::sqrt(z.My * z.My + z.Mz * z.Mz));
    }
    std::vector<double> M, N;
    std::vector<double> Mneg, Nneg;
    // Builds one load direction and has the safety iteration scale it to the ultimate state. The
    // point found therefore lies on the ray through Nl, not at Nl itself.
    const auto strahl = [&](int i, int nummer, double vorzeichen, std::vector<double>& Mo, std::vector<double>& No) {
        const double C = static_cast<double>(i) / (Anzahl - 1);
        const double Nl = (1.0 - C) * Nmin + C * Nmax;
        // Rises from 0 to 1 in the middle and falls back to 0: for 5 points 0, 0.5, 1, 0.5, 0. The
        // first and last rays thus carry a normal force without moment.
        const double u = 1.0 - std::fabs(2.0 * C - 1.0);
        const double Myl = vorzeichen * std::cos(alphaM) * Mmax * u;
        const double Mzl = vorzeichen * std::sin(alphaM) * Mmax * u;
        Zustand z;
        double gamma = 0.0;
        const bool ok = IteriereSicherheitKraefte(z.N, z.My, z.Mz, Nl, Myl, Mzl, z.eps0, z.ky, z.kz, gamma, l.Beton,
                                                  l.Stahl, l.AnzBeton, l.AnzStahl);
        // The found moment follows the direction of the ray, so its sign is that of the side being
        // calculated.
        const double m = vorzeichen * std::sqrt(z.My * z.My + z.Mz * z.Mz);
        // The zero-line angle in the convention of the line inputs: alpha = −atan2(k.y, k.z).
        const double alphaK = -std::atan2(z.ky, z.kz);
        T += IntZuTextBreite(nummer, 3) + " |";
        // A ray without a solution leaves a line in the table but no point, so the vectors may
        // hold fewer values than Anzahl.
        if (!ok) {
            T += SprachText(" keine Lösung auf dem Lastpfad N = ", " no solution on the load ray N = ") +
                 ZahlZuText(2, 1, Nl) + " kN" + CRLF;
            return;
        }
        T += E(z.eps0) + " |" + E(z.ky) + " |" + E(z.kz) + " |" + E(std::sqrt(z.ky * z.ky + z.kz * z.kz)) + " |" +
             E(alphaK) + " |" + E(z.N) + " |" + E(z.My) + " |" + E(z.Mz) + " |" + E(m) + " " + CRLF;
        Mo.push_back(m);
        No.push_back(z.N);
    };
    for (int i = 0; i < Anzahl; ++i) strahl(i, i, 1.0, M, N);
    if (PosNeg) {
        T += SprachText("Negative Seite der Linie", "Negative part of graph") + CRLF;
        // Runs backwards so that the negative side continues where the positive one ended; the
        // numbers go on from Anzahl.
        for (int i = Anzahl - 1; i >= 0; --i) strahl(i, 2 * Anzahl - i - 1, -1.0, Mneg, Nneg);
        M.insert(M.end(), Mneg.begin(), Mneg.end());
        N.insert(N.end(), Nneg.begin(), Nneg.end());
    }
    T += Wertepaare("    M         N", M, N);
    Textausgabe().ShowNewText(Zweisprachig{"MN-Linie", "MN-Graph"},
                              SprachText("Datei: ", "File: ") + DateiNameOhneOrdner() + CRLF + T);
    // The table has been shown by now; a chart needs at least one point found.
    if (M.empty()) return;
    Kurvenausgabe().ZeigeDiagramm(Diagramm(SprachText("MN-Linie für alpha.M = ", "MN-Graph with alpha.M = ") +
                                               ZahlZuTextSprache(3, 1, alphaM * Grad) + "°",
                                           M, N));
}

} // namespace sektra2
