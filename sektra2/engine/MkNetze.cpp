/*
 * Computes families of moment-curvature lines, over the normal force or over the zero-line angle,
 * and hands them to the curve and text output. Both calculations take the same path: check the
 * counts, prepare the section in a Schar, compare the force with its centric limits, compute line
 * by line while the report text grows, then show the results. A refused count or force ends the
 * run with a message before a line is computed. The section, the reference point and the picture
 * settings come from shared program state, so they have to be set before the call.
 */
#include "sektra2/engine/MkNetze.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2MkLinie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

// Angles are kept in radians and multiplied by this only for text, so pi / 2 is written as 90.
constexpr double Grad = 180.0 / std::numbers::pi;

// Two lines are the least that form a net, and they also keep the divisor (number of lines − 1) of
// the callers' spacing above 0. The callers make AnzMk odd first, so 2 points become 3 and pass,
// while 0 or 1 is refused.
bool ZaehlerGueltig(int AnzMk, int Linien)
{
    if (AnzMk >= 3 && Linien >= 2) return true;
    platform::MessageDlg(SprachText("Ein Mk-Diagramm braucht mindestens 2 Linien mit je mindestens 3 Punkten.",
                                    "An Mk-diagram needs at least 2 lines of at least 3 points each."),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

// The working section and its lists, the centric limits, the lines for the parameters.
struct Schar {
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    // ND is the lowest and NZ the highest normal force accepted; both limits themselves are
    // allowed.
    ZentrischeKraefte Grenzen;
    std::vector<std::vector<double>> k, M;

    // The order matters: ZentrischeGrenzen takes the steel list and count that TeileStahlBeton has
    // just filled.
    Schar()
    {
        BereiteQuerschnittVor();
        TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
        Grenzen = ZentrischeGrenzen(Stahl, AnzStahl);
    }

    // Adds one row to k and one to M, so row i of both belongs to the i-th parameter value of the
    // caller. T and weiter are passed on to the point calculation for its report text and
    // progress.
    void Linie(int AnzMk, double N, double alpha, std::string& T, const std::function<void()>& weiter)
    {
        MkPunkte p = MkLinienPunkte(AnzMk, N, alpha, Grenzen, Beton, Stahl, AnzBeton, AnzStahl, &T, weiter);
        k.push_back(std::move(p.kges));
        M.push_back(std::move(p.Mges));
    }
};

// N2 arrives as finished text and is left out when empty, which is how a single force is reported;
// festerWinkel only selects the wording.
std::string Bereichsfehler(double N1, const std::string& N2, const ZentrischeKraefte& g, bool festerWinkel)
{
    std::string t = SprachText("Normalkraft von ", "Axial force of ") + ZahlZuTextSprache(4, 1, N1);
    if (!N2.empty()) t += " kN / " + N2;
    t += festerWinkel ? SprachText(" kN liegt nicht im gültigen Bereich zwischen ", " kN is ou of the valid range between ")
                      : SprachText(" liegt nicht im gültigen Bereich zwischen ", " is out of the valid range between ");
    t += ZahlZuTextSprache(4, 1, g.ND) + SprachText(" kN und ", " kN and ") + ZahlZuTextSprache(4, 1, g.NZ) + " kN." +
         CRLF +
         SprachText("Abbruch der Berechnung des MkN-Diagramms.",
                    festerWinkel ? "Cancel of the calculation of MkN-Graph." : "Cancel of the calculation of the MkN-Graph.") +
         CRLF;
    return t;
}

} // namespace

// The first line sets the point count for all, so the other rows of kges and Mges must be at least
// as long, and Mges and Parameter need an entry for each line. With 2 lines of 3 points the curve
// points are 0 to 5, the quadrilaterals 0-1-4-3 and 1-2-5-4, and the axis points 6 to 12.
Netz3D BaueMkNetz(const std::vector<std::vector<double>>& kges, const std::vector<std::vector<double>>& Mges,
                  const std::vector<double>& Parameter, double pMin, double pMax)
{
    Netz3D n;
    const int linien = static_cast<int>(kges.size());
    const int anz = linien > 0 ? static_cast<int>(kges[0].size()) : 0;
    // Starting at 0 keeps the origin on every axis: curvatures from 2 to 8 give kMin = 0 and kMax
    // = 8.
    double kMin = 0.0, kMax = 0.0, mMin = 0.0, mMax = 0.0;
    for (int i = 0; i < linien; ++i) {
        const auto& k = kges[static_cast<std::size_t>(i)];
        const auto& m = Mges[static_cast<std::size_t>(i)];
        for (int w = 0; w < anz; ++w) {
            const auto W = static_cast<std::size_t>(w);
            n.Punkte.push_back({k[W], Parameter[static_cast<std::size_t>(i)], m[W]});
            kMin = std::min(kMin, k[W]);
            kMax = std::max(kMax, k[W]);
            mMin = std::min(mMin, m[W]);
            mMax = std::max(mMax, m[W]);
        }
    }
    for (int i = 0; i + 1 < linien; ++i)
        for (int w = 0; w + 1 < anz; ++w)
            n.Vierecke.push_back({i * anz + w, i * anz + w + 1, (i + 1) * anz + w + 1, (i + 1) * anz + w});
    // Taken before the axis points are added, so W is the index of the first of them. The origin
    // has to stay the seventh, since the axis lines below start at W + 6.
    const int W = static_cast<int>(n.Punkte.size());
    n.Punkte.push_back({kMax, 0.0, 0.0});
    n.Punkte.push_back({kMin, 0.0, 0.0});
    n.Punkte.push_back({0.0, pMin, 0.0});
    n.Punkte.push_back({0.0, pMax, 0.0});
    n.Punkte.push_back({0.0, 0.0, mMax});
    n.Punkte.push_back({0.0, 0.0, mMin});
    n.Punkte.push_back({0.0, 0.0, 0.0});
    for (int j = 0; j < 6; ++j) n.Achsen.push_back({W + 6, W + j});
    return n;
}

void BerechneMkNDiagramm(int AnzMk, int AnzN, bool Nur2D, double Nmin, double Nmax, double alpha,
                         const Fortschritt& fortschritt)
{
    // Raised before the check and the progress total, so that these, the lines and the chart's
    // point counts all use the same number, for example 21 for a given 20.
    if (AnzMk % 2 == 0) ++AnzMk;
    if (!ZaehlerGueltig(AnzMk, AnzN)) return;
    int position = 0;
    if (fortschritt) fortschritt(0, AnzMk * AnzN);
    Schar s;
    // The heading names the range of the net: in the report with its decimal point, in a refusal as
    // the screen writes it.
    const auto kopf = [&](Zahlform zahl) {
        return SprachText("Ermittlung der Mk-Linie für N.x = ", "Calculation of Mk-Graph for N.x = ") +
               zahl(4, 1, Nmin) + " kN / " + zahl(4, 1, Nmax) + SprachText(" kN und alpha = ", " kN and alpha = ") +
               zahl(2, 1, alpha * Grad) + "°" + CRLF;
    };
    std::string T = kopf(&ZahlZuText);
    const double by = BezugspunktY, bz = BezugspunktZ;
    std::string bezug;
    BezugspunktText(bezug, by, bz);
    T += bezug + CRLF + CRLF;
    // Testing the two ends is enough when Nmin is not above Nmax, as all the forces computed below
    // lie between them.
    if (Nmin < s.Grenzen.ND || Nmax > s.Grenzen.NZ) {
        platform::MessageDlg(kopf(&ZahlZuTextSprache) + BezugspunktZeile(by, bz) + CRLF + CRLF +
                                 Bereichsfehler(Nmin, ZahlZuTextSprache(4, 1, Nmax), s.Grenzen, false),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    std::vector<double> Ni;
    for (int i = 0; i < AnzN; ++i) {
        // Even spacing with both ends included: −400 to 0 with 5 lines gives −400, −300, −200,
        // −100 and 0.
        const double N = Nmin + i * (Nmax - Nmin) / (AnzN - 1);
        Ni.push_back(N);
        T += " N.x = " + ZahlZuText(2, 1, N) + " kN" + CRLF;
        s.Linie(AnzMk, N, alpha, T, [&] {
            // The counter lives outside the loop, so progress runs on across the lines instead of
            // restarting with each one.
            if (fortschritt) fortschritt(++position, AnzMk * AnzN);
        });
        T += CRLF;
    }
    const Zweisprachig titel = InBeidenSprachen([&] {
        return SprachText("Mk-Linien für alpha.K = ", "Mk-Graphs for alpha.K = ") + ZahlZuTextSprache(2, 1, alpha * Grad) +
               "°";
    });
    Textausgabe().ShowNewText(titel, SprachText("Datei: ", "File: ") + DateiNameOhneOrdner() + CRLF + T);

    if (!Nur2D) {
        Kurvenausgabe().ZeigeNetz(BaueMkNetz(s.k, s.M, Ni, Nmin, Nmax));
        return;
    }
    DiagrammAuftrag d;
    d.Art = DiagrammArt::XY2;
    d.Titel = titel.Text();
    d.Hoehe = Einstellungen[EditorPos::BildHoehe];
    d.Breite = Einstellungen[EditorPos::BildBreite];
    d.Rand = Einstellungen[EditorPos::Schriftgroesse];
    d.TextX = "k in 1/1000 m";
    d.TextY = "M in kNm";
    for (int i = 0; i < AnzN; ++i) {
        const auto I = static_cast<std::size_t>(i);
        // All lines are joined in one X and one Y list, and Punkte tells where each ends: 3 lines
        // of 21 points give 63 values and the counts 21, 21, 21.
        d.X.insert(d.X.end(), s.k[I].begin(), s.k[I].end());
        d.Y.insert(d.Y.end(), s.M[I].begin(), s.M[I].end());
        d.Punkte.push_back(AnzMk);
        d.Breiten.push_back(Einstellungen[EditorPos::Linienbreite1]);
        // Five colours are used in turn, so the sixth line has the colour of the first.
        const int farbe = Einstellungen[static_cast<std::size_t>(EditorPos::Materialfarbe1 + i % 5)];
        d.Farben.push_back(farbe);
        // The legend rows follow the font size held in d.Rand: at size 10 the third row (i = 2)
        // lies at 27 and its text has size 7.
        d.Legende.push_back({10, static_cast<int>(std::nearbyint(i * 1.1 * d.Rand + 5)),
                             static_cast<int>(std::nearbyint(0.7 * d.Rand)), static_cast<platform::Farbe>(farbe),
                             "N = " + ZahlZuTextSprache(2, 1, Ni[I]) + " kN"});
    }
    Kurvenausgabe().ZeigeDiagramm(d);
}

void BerechneMkNDiagrammFesterWinkel(int AnzMk, int AnzAlpha, double N, double alphaMin, double alphaMax,
                                     const Fortschritt& fortschritt)
{
    if (AnzMk % 2 == 0) ++AnzMk;
    if (!ZaehlerGueltig(AnzMk, AnzAlpha)) return;
    int position = 0;
    if (fortschritt) fortschritt(0, AnzMk * AnzAlpha);
    Schar s;
    const auto kopf = [&](Zahlform zahl) {
        return SprachText("Ermittlung der Mk-Linie für N.x = ", "Calculation of Mk-Graph for N.x = ") + zahl(4, 1, N) +
               " kN" + CRLF;
    };
    std::string T = kopf(&ZahlZuText);
    const double by = BezugspunktY, bz = BezugspunktZ;
    std::string bezug;
    BezugspunktText(bezug, by, bz);
    T += bezug + CRLF + CRLF;
    // The force is the same for every angle, so one test before the loop covers all lines.
    if (N < s.Grenzen.ND || N > s.Grenzen.NZ) {
        platform::MessageDlg(kopf(&ZahlZuTextSprache) + BezugspunktZeile(by, bz) + CRLF + CRLF +
                                 Bereichsfehler(N, "", s.Grenzen, true),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    std::vector<double> alphas;
    for (int i = 0; i < AnzAlpha; ++i) {
        // From 0 to pi with 5 lines this gives 0, 45, 90, 135 and 180 degrees, held in radians.
        const double a = alphaMin + i * (alphaMax - alphaMin) / (AnzAlpha - 1);
        alphas.push_back(a);
        T += CRLF + "alpha = " + ZahlZuText(2, 1, a * Grad) + "°" + CRLF;
        s.Linie(AnzMk, N, a, T, [&] {
            if (fortschritt) fortschritt(++position, AnzMk * AnzAlpha);
        });
    }
    // The parameter axis of the net carries the angles in radians, unlike the report, which lists
    // them in degrees.
    Kurvenausgabe().ZeigeNetz(BaueMkNetz(s.k, s.M, alphas, alphaMin, alphaMax));
    const Zweisprachig titel = InBeidenSprachen(
        [&] { return SprachText("Mk-Linien für N.x = ", "Mk-Graph for N.x = ") + ZahlZuTextSprache(2, 1, N) + " kN"; });
    Textausgabe().ShowNewText(titel, SprachText("Datei: ", "File: ") + DateiNameOhneOrdner() + CRLF + T);
}

} // namespace sektra2
