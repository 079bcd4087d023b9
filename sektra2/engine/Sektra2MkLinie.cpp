/*
 * Traces the bending moment over the curvature for a constant normal force. Two searches fix the
 * planes of largest curvature on either side, and the points between them scale these curvatures
 * down to zero while eps0 is searched anew for N. The finished series feeds the difference
 * quotients of the stiffness and a thinning to vertices, whose moments are then checked for a
 * steady rise. BerechneMkLinie runs these steps in order and sends texts and charts to the editor;
 * strain limits, reference point and chart settings are read as shared state, while the point
 * series travels through arguments and return values.
 */
#include "sektra2/engine/Sektra2MkLinie.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationNormalkraft.h"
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

MkZustand AusEbene(const EbeneMitKraeften& e, double dkz)
{
    // The members are filled by position, so this order must stay that of MkZustand; a swap would
    // still compile and mix strains with forces.
    return {e.eps0, e.ky, e.kz, e.N, e.My, e.Mz, dkz};
}

// The plane with fixed curvatures whose normal force is N, searched from eps0 = start.
MkZustand Eps0Suche(double ky, double kz, double start, double N, const std::vector<int>& Beton,
                    const std::vector<int>& Stahl, int AnzBeton, int AnzStahl, int& zaehler)
{
    // The curvatures go in as given and eps0 as the first guess; the signed number of integrations
    // goes back through zaehler. DKZ is stored as 0 because only the two extreme states come from
    // a search over it.
    EbeneMitKraeften e;
    e.eps0 = start;
    e.ky = ky;
    e.kz = kz;
    zaehler = IteriereEps0(e, Beton, Stahl, N, AnzBeton, AnzStahl);
    return AusEbene(e, 0.0);
}

} // namespace

ZentrischeKraefte ZentrischeGrenzen(const std::vector<int>& Stahl, int AnzStahl)
{
    ZentrischeKraefte z;
    double My = 0.0, Mz = 0.0;
    // Compression counts as negative, so max picks the compressive limit that is reached first and
    // min below the tensile one. The curvatures are zero, so My and Mz are only needed to satisfy
    // the call.
    ResultantenAusDehnung(z.ND, My, Mz, std::max(EpsBetonZentrisch, EpsStahlDruck), 0.0, 0.0, Stahl, AnzStahl);
    ResultantenAusDehnung(z.NZ, My, Mz, std::min(EpsBetonZug, EpsStahlZug), 0.0, 0.0, Stahl, AnzStahl);
    return z;
}

MkPunkte MkLinienPunkte(int Anzahl, double N, double alpha, const ZentrischeKraefte& Grenzen,
                        const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, int AnzStahl,
                        std::string* Text, const std::function<void()>& Weiter)
{
    // Anzahl has to be odd here: 2H is then the last index, for example H = 25 and 2H = 50 for 51
    // points. BerechneMkLinie raises an even number before it calls.
    const int H = Anzahl / 2;
    MkPunkte p;
    p.Zustand.assign(static_cast<std::size_t>(Anzahl), {});
    p.Integrationen.assign(static_cast<std::size_t>(Anzahl), 0);

    double dkz = 0.0;
    EbeneMitKraeften e;
    IteriereDKZ(dkz, e, Beton, N, Grenzen.ND, Grenzen.NZ, alpha, Stahl, AnzBeton, AnzStahl);
    const MkZustand pos = AusEbene(e, dkz);
    dkz = 0.0;
    // Plane and DKZ are reset so that the search for the opposite side, alpha turned by pi, starts
    // from the same state as the first one and not from its result.
    e = {};
    IteriereDKZ(dkz, e, Beton, N, Grenzen.ND, Grenzen.NZ, alpha + std::numbers::pi, Stahl, AnzBeton, AnzStahl);
    const MkZustand neg = AusEbene(e, dkz);

    // The first guess scales the limiting strain linearly with the force: N at half of N_Z starts
    // at half the tensile limit strain. These are the strains ZentrischeGrenzen used, so N = N_Z
    // starts exactly at its own plane. A limit force of 0 makes the quotient infinite or NaN, and
    // the search then starts from 0.
    const double start0 = N >= 0.0 ? N * std::min(EpsBetonZug, EpsStahlZug) / Grenzen.NZ
                                   : N * std::max(EpsBetonZentrisch, EpsStahlDruck) / Grenzen.ND;
    int n0 = 0;
    const MkZustand null = Eps0Suche(0.0, 0.0, std::isfinite(start0) ? start0 : 0.0, N, Beton, Stahl, AnzBeton,
                                     AnzStahl, n0);
    const auto I = [](int i) { return static_cast<std::size_t>(i); };
    p.Zustand[0] = neg;
    p.Zustand[I(H)] = null;
    p.Zustand[I(2 * H)] = pos;
    p.Integrationen[I(H)] = n0;

    const double h = H;
    // Both curvature components shrink by the same factor, which keeps their direction and with it
    // the zero-line angle. With Anzahl = 7, H is 3 and G = 1, 2 give f = 2/3 and 1/3. The first
    // guess for eps0 runs linearly from the extreme state to the state without curvature.
    for (int G = 1; G <= H - 1; ++G) {
        const double f = (H - G) / h;
        const double start = neg.eps0 + G / h * (null.eps0 - neg.eps0);
        p.Zustand[I(G)] = Eps0Suche(f * neg.ky, f * neg.kz, start, N, Beton, Stahl, AnzBeton, AnzStahl,
                                    p.Integrationen[I(G)]);
        if (Weiter) Weiter();
    }
    // Mirror of the first branch, now growing away from the centre: with H = 3, G = 1 fills index
    // 4 with a third of the largest positive curvature. Indices 0, H and 2H are left out of both
    // loops as they are already set.
    for (int G = 1; G <= H - 1; ++G) {
        const double f = G / h;
        const double start = pos.eps0 + (H - G) / h * (null.eps0 - pos.eps0);
        p.Zustand[I(H + G)] = Eps0Suche(f * pos.ky, f * pos.kz, start, N, Beton, Stahl, AnzBeton, AnzStahl,
                                        p.Integrationen[I(H + G)]);
        if (Weiter) Weiter();
    }

    for (int i = 0; i < Anzahl; ++i) {
        const MkZustand& z = p.Zustand[I(i)];
        double Mges = std::sqrt(z.My * z.My + z.Mz * z.Mz);
        // The root loses the sign, so a moment pointing away from alpha is made negative. The
        // threshold of -0.01 instead of 0 keeps a moment at a right angle to alpha positive
        // despite rounding; for alpha = 0 and a moment direction of 180° the cosine is -1 and the
        // sign turns.
        if (std::cos(std::atan2(z.Mz, z.My) - alpha) < -0.01) Mges = -Mges;
        double k = std::sqrt(z.ky * z.ky + z.kz * z.kz);
        // The sign of the curvature follows from the branch, not from ky and kz. The exact 0 at H
        // matters later: ReduziereLinie compares with 0.0 and makes this point a vertex for 5
        // points or more.
        if (i < H) k = -k;
        if (i == H) k = 0.0;
        p.My.push_back(z.My);
        p.Mz.push_back(z.Mz);
        p.Mges.push_back(Mges);
        p.kges.push_back(k);
        p.eps0.push_back(z.eps0);
    }

    // The numbers are complete at this point; the rest only appends the two tables, so a caller
    // without Text gets the same result.
    if (Text == nullptr) return p;
    std::string& T = *Text;
    // One row of the upper table. The centre state gets a dash for DKZ, because its plane was
    // found by the eps0 search alone.
    const auto zeile1 = [&](const std::string& marke, int i, bool mitDkz) {
        const MkZustand& z = p.Zustand[I(i)];
        T += marke + E(z.eps0) + " |" + E(z.ky) + " |" + E(z.kz) + " |" + E(p.kges[I(i)]) + " |" + E(z.N) + " |" +
             E(z.My) + " |" + E(z.Mz) + (mitDkz ? " |" + E(z.DKZ) + " |" : std::string(" |     -     |")) +
             E(std::atan2(z.Mz, z.My) * Grad) + CRLF;
    };
    T += SprachText(" Zustand                    |     eps.0 |       k.y |       k.z |     k.ges |       N.x |"
                    "       M.y |       M.z |       DKZ |   alpha.M ",
                    " Results                    |     eps.0 |       k.y |       k.z |     k.tot |       N.x |"
                    "       M.y |       M.z |       DKZ |   alpha.M ") +
         CRLF +
         "----------------------------+-----------+-----------+-----------+-----------+-----------+-----------+"
         "-----------+-----------+-----------" +
         CRLF;
    zeile1(SprachText(" größte neg. Verkrümmung    |", " largest neg. curvature     |"), 0, true);
    zeile1(SprachText(" Krümmung Null              |", " curvature zero             |"), H, false);
    zeile1(SprachText(" größte pos. Verkrümmung    |", " largest pos. curvature     |"), 2 * H, true);
    T += CRLF;
    T += SprachText(" NR  |     eps.0 |     k.ges |       N.x |       M.y |       M.z |     M.ges |   alpha.M | Anz Sp ",
                    " No. |     eps.0 |     k.tot |       N.x |       M.y |       M.z |     M.tot |   alpha.M | No.iter") +
         CRLF + "-----+-----------+-----------+-----------+-----------+-----------+-----------+-----------+--------" +
         CRLF;
    for (int i = 0; i < Anzahl; ++i) {
        const MkZustand& z = p.Zustand[I(i)];
        T += IntZuTextBreite(i, 4) + " |" + E(z.eps0) + " |" + E(p.kges[I(i)]) + " |" + E(z.N) + " |" + E(z.My) +
             " |" + E(z.Mz) + " |" + E(p.Mges[I(i)]) + " |" + E(std::atan2(z.Mz, z.My) * Grad);
        // The three fixed states carry a label where the other rows show their number of
        // integrations; the count of the centre state is kept in Integrationen but not printed.
        if (i == 0)
            T += SprachText(" | größte neg. Verkrümmung", " | largest neg. curvature");
        else if (i == H)
            T += SprachText(" | Verkrümmung Null", " | Curvature Zero");
        else if (i == 2 * H)
            T += SprachText(" | größte pos. Verkrümmung", " | largest pos. curvature");
        else
            T += " |    " + std::to_string(p.Integrationen[I(i)]);
        T += CRLF;
    }
    return p;
}

std::vector<double> TangentenSteifigkeit(const std::vector<double>& Mges, const std::vector<double>& kges)
{
    const int n = static_cast<int>(Mges.size());
    const int H = n / 2;
    std::vector<double> B(Mges.size(), 0.0);
    const auto I = [](int i) { return static_cast<std::size_t>(i); };
    const auto steigung = [&](int a, int b) {
        const double dk = kges[I(b)] - kges[I(a)];
        // Curvatures are held in 1/1000 m, hence the factor 1000: a rise of 10 kNm over a
        // curvature difference of 2 gives 5000 kNm².
        return dk == 0.0 ? 0.0 : (Mges[I(b)] - Mges[I(a)]) / dk * 1000.0;
    };
    if (n < 3) return B;
    // Each point takes the slope of the segment that leads towards the centre, so the differences
    // never reach beyond either end of the series.
    for (int i = 0; i < H; ++i) B[I(i)] = steigung(i, i + 1);
    for (int i = H; i < n; ++i) B[I(i)] = steigung(i - 1, i);
    // Replaces the one-sided value by the mean of the slopes on both sides of zero curvature: 4000
    // and 6000 give 5000. The early return for fewer than 3 points guarantees that both neighbours
    // exist.
    B[I(H)] = (B[I(H + 1)] + B[I(H - 1)]) / 2.0;
    return B;
}

std::vector<int> ReduziereLinie(const std::vector<double>& x, const std::vector<double>& y, double t,
                                bool MomentDehnung)
{
    const int n = static_cast<int>(x.size());
    std::vector<int> ecken;
    if (n == 0) return ecken;
    const auto I = [](int i) { return static_cast<std::size_t>(i); };
    ecken.push_back(0);
    // G is the last vertex and j the end of the chord under test, at least two indices further on,
    // so that a point always lies between them.
    int G = 0;
    int j = 2;
    while (j < n - 1) {
        // A point with a zero coordinate becomes a vertex whatever the tolerance, which keeps the
        // crossing of the axes in the reduced line. As j - 1 advances by one index per round, none
        // of the indices 1 to n - 3 is passed over.
        if (y[I(j - 1)] == 0.0 || x[I(j - 1)] == 0.0) {
            G = j - 1;
            ecken.push_back(G);
            j = G + 2;
            continue;
        }
        // Strain may repeat along the line, and a chord between equal x has no finite slope; the
        // point before j then becomes a vertex without the chord being computed.
        bool fehler = MomentDehnung && x[I(j)] == x[I(G)];
        if (!fehler) {
            const double s = (y[I(j)] - y[I(G)]) / (x[I(j)] - x[I(G)]);
            const double c = y[I(G)] - s * x[I(G)];
            // The deviation is relative to the point's own y. From (1, 10) to (3, 25) the chord
            // gives 17.5 at x = 2; a point with y = 20 there is off by 0.125, so with t = 0.01 it
            // becomes the next vertex.
            for (int q = G + 1; q < j && !fehler; ++q)
                if (y[I(q)] != 0.0 && std::fabs((s * x[I(q)] + c - y[I(q)]) / y[I(q)]) > t) fehler = true;
        }
        if (fehler) {
            G = j - 1;
            ecken.push_back(G);
            j = G + 2;
        } else {
            ++j;
        }
    }
    // For a single point G already is the last index, and the test avoids entering it twice.
    if (G < n - 1) ecken.push_back(n - 1);
    return ecken;
}

Monotonie PruefeMonotonie(const std::vector<double>& M)
{
    // The worst finding wins and a later rise does not undo it: 1, 2, 2, 3 is Konstant and 1, 2,
    // 2, 1 is Fallend. Fewer than two values count as Steigend.
    Monotonie m = Monotonie::Steigend;
    for (std::size_t i = 1; i < M.size(); ++i) {
        if (M[i] < M[i - 1]) m = Monotonie::Fallend;
        else if (M[i] == M[i - 1] && m == Monotonie::Steigend) m = Monotonie::Konstant;
    }
    return m;
}

void BerechneMkLinie(int Anzahl, double N, double alpha, double MaxFehler, bool MitSteifigkeit,
                     const Fortschritt& fortschritt)
{
    // Rounding up comes before the check, so a request for 2 points is carried out with 3.
    if (Anzahl % 2 == 0) ++Anzahl;
    if (Anzahl < 3) {
        platform::MessageDlg(SprachText("Die Mk-Linie braucht mindestens 3 Punkte.",
                                        "The Mk-graph needs at least 3 points."),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    int position = 0;
    if (fortschritt) fortschritt(0, Anzahl);
    BereiteQuerschnittVor();
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
    const ZentrischeKraefte g = ZentrischeGrenzen(Stahl, AnzStahl);

    // The heading of the report with its decimal point, of a refusal as the screen writes it.
    const auto kopf = [&](Zahlform zahl) {
        return SprachText("Ermittlung der Mk-Linie für N.x = ", "Calculation of Mk-graph for N.x = ") + zahl(4, 1, N) +
               SprachText(" kN und alpha = ", " kN and alpha = ") + zahl(2, 1, alpha * Grad) + "°" + CRLF;
    };
    std::string T = kopf(&ZahlZuText);
    const double by = BezugspunktY, bz = BezugspunktZ;
    std::string bezug;
    BezugspunktText(bezug, by, bz);
    T += bezug + CRLF + CRLF;
    // Outside the centric forces no plane is searched. The limits themselves are still accepted,
    // and on refusal the report text begun above is dropped unseen.
    if (N < g.ND || N > g.NZ) {
        const auto Z = [](double w) { return ZahlZuTextSprache(4, 1, w); };
        platform::MessageDlg(
            kopf(&ZahlZuTextSprache) + BezugspunktZeile(by, bz) + CRLF + CRLF +
                SprachText("Normalkraft von ", "Axial force of ") + Z(N) +
                SprachText(" kN liegt nicht im gültigen Bereich zwischen ", " kN is not within the valid range between ") +
                Z(g.ND) + SprachText(" kN und ", " kN and ") + Z(g.NZ) + " kN." + CRLF +
                SprachText("Abbruch der Berechnung der Mk-Linie.", "Cancel of calculation of Mk-graph.") + CRLF,
            platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }

    // T already holds the heading, and the tables are appended to it. The progress callback fires
    // for the points of the branches only, thus Anzahl - 3 times.
    const MkPunkte p = MkLinienPunkte(Anzahl, N, alpha, g, Beton, Stahl, AnzBeton, AnzStahl, &T, [&] {
        if (fortschritt) fortschritt(++position, Anzahl);
    });
    const std::vector<double> B = TangentenSteifigkeit(p.Mges, p.kges);
    // MaxFehler is a percentage, the tolerance a fraction: 0.5 becomes 0.005.
    const double t = MaxFehler / 100.0;
    const std::vector<int> mk = ReduziereLinie(p.kges, p.Mges, t, false);
    // Thinned on its own over eps0, so its vertices may differ in number and position from those
    // over curvature.
    const std::vector<int> me = ReduziereLinie(p.eps0, p.Mges, t, true);
    std::vector<double> kEcke, mEcke;
    for (int i : mk) {
        kEcke.push_back(p.kges[static_cast<std::size_t>(i)]);
        mEcke.push_back(p.Mges[static_cast<std::size_t>(i)]);
    }
    // Judges the vertices and not the full series, since they are what the printed lines contain.
    const Monotonie mono = PruefeMonotonie(mEcke);

    std::string fehlerText = ZahlZuText(8, 1, MaxFehler);
    fehlerText.erase(0, fehlerText.find_first_not_of(' '));
    T += CRLF + SprachText("Linearisierte Mk-Linie für Kubo", "Simplified Mk-graph for Kubo") + CRLF + "(" +
         std::to_string(mk.size()) + SprachText(" Punkte, max. Fehler ", " points, max. error = ") + fehlerText +
         "%)" + CRLF + SprachText("Biegemoment / Verkrümmung", "Moment / Curvature") + CRLF;
    if (mk.size() > 50)
        T += SprachText("Achtung: Kubo kann maximal 50 Punkte der Mk-Linie verarbeiten!",
                        "Attention: Kubo can be used with max. 50 points of Mk-graph!") +
             CRLF;
    if (mono == Monotonie::Fallend)
        T += SprachText("Achtung: Mk-Linie ist nicht monoton steigend (fallender Bereich)!",
                        "Attention: Mk-graph is not a monotonous function (decreasing part)!") +
             CRLF;
    if (mono == Monotonie::Konstant)
        T += SprachText("Achtung: Mk-Linie ist nicht streng monoton steigend (waagerechter Bereich)!",
                        "Attention: Mk-graph is not a monotonous function (constant part)!") +
             CRLF;
    // The suffix turns the stored 1/1000 m into 1/m. Moment comes first here and with a decimal
    // point, whereas the tables below start with the x value and use a comma.
    for (std::size_t i = 0; i < mk.size(); ++i) T += E(mEcke[i]) + " " + E(kEcke[i]) + "e-3" + CRLF;
    T += CRLF + CRLF + SprachText("Linearisierte Mk-Linie für Excel", "Simplified Mk-graph for Excel") + CRLF +
         SprachText("Verkrümmung / Biegemoment", "Curvature / Moment") + CRLF;
    for (std::size_t i = 0; i < mk.size(); ++i) T += K(kEcke[i]) + "e-3" + " " + K(mEcke[i]) + CRLF;
    T += CRLF + CRLF + SprachText("Linearisierte M-eps.0-Linie für Excel", "Simplified M-eps0-graph for Excel") +
         CRLF + SprachText("Dehnung eps.0 / Biegemoment", "Strain eps.0 / Moment") + CRLF;
    for (int i : me)
        T += K(p.eps0[static_cast<std::size_t>(i)]) + "e-3" + " " + K(p.Mges[static_cast<std::size_t>(i)]) + CRLF;

    const std::string datei = DateiNameOhneOrdner();
    // The lambda runs once per language, so it should do nothing but build text.
    const Zweisprachig titel = InBeidenSprachen([&] {
        return SprachText("Mk-Linie für N = ", "Mk-graph for N = ") + ZahlZuTextSprache(2, 1, N) +
               SprachText(" kN und alpha = ", " kN and alpha = ") + ZahlZuTextSprache(2, 1, alpha * Grad) + "° (" + datei + ")";
    });
    Textausgabe().ShowNewText(titel, SprachText("Datei: ", "File: ") + datei + CRLF + CRLF + T);

    DiagrammAuftrag d;
    d.Art = DiagrammArt::XY;
    d.Titel = titel.Text();
    d.Fenstertitel = titel;
    d.X = kEcke;
    d.Y = mEcke;
    d.Punkte = {static_cast<std::int32_t>(mk.size())};
    d.Breiten = {Einstellungen[EditorPos::Linienbreite1]};
    d.Farben = {Einstellungen[EditorPos::Materialfarbe1]};
    d.Hoehe = Einstellungen[EditorPos::BildHoehe];
    d.Breite = Einstellungen[EditorPos::BildBreite];
    d.Rand = Einstellungen[EditorPos::Schriftgroesse];
    d.TextX = SprachText("Verkrümmung in 1/1000m", "Curvature in 1/1000m");
    d.TextY = SprachText("M.ges in kNm", "M.tot in kNm");
    Kurvenausgabe().ZeigeDiagramm(d);

    if (!MitSteifigkeit) return;
    // The title on the screen, the heading of the report with its decimal point.
    const auto titel2 = [&](Zahlform zahl) {
        return SprachText("Tangentiale Biegesteifigkeit für N.x = ", "Tangential bending stiffness for N.x = ") +
               zahl(2, 1, N) + SprachText(" kN und alpha = ", " kN and alpha = ") + zahl(2, 1, alpha * Grad) + "° (" +
               datei + ")";
    };
    std::string T2 = titel2(&ZahlZuText) + CRLF + CRLF + "       k      |   M.res  |    B.II  " + CRLF +
                     " -------------+----------+----------" + CRLF;
    for (std::size_t i = 0; i < B.size(); ++i)
        T2 += " " + K(p.kges[i]) + "e-3 " + K(p.Mges[i]) + " " + K(B[i]) + CRLF;
    Textausgabe().ShowNewText(InBeidenSprachen([&] { return titel2(&ZahlZuTextSprache); }),
                              SprachText("Datei: ", "File: ") + datei + CRLF + CRLF + T2);
    // The copy keeps size, colours, line width and the curvature axis. The full series replaces
    // the vertices, so Punkte has to be set to the new length as well.
    DiagrammAuftrag d2 = d;
    d2.Fenstertitel = InBeidenSprachen([&] { return titel2(&ZahlZuTextSprache); });
    d2.Titel = d2.Fenstertitel.Text();
    d2.X = p.kges;
    d2.Y = B;
    d2.Punkte = {static_cast<std::int32_t>(B.size())};
    d2.TextY = "B.tan in kNm²";
    Kurvenausgabe().ZeigeDiagramm(d2);
}

} // namespace sektra2
