/*
 * Turns strain planes, given directly, by two fibre strains or by a strain index, into an axial
 * force and two moments about the reference point, and shows them as the editor's result. Each
 * calculation first builds a Punktlisten, whose constructor refreshes the global reference point
 * and working section that the helpers then rely on. Zeige fills the shared result rows before it
 * calls the editor's hooks. A series runs from the typed count through interpolated planes to a
 * table, the display of the first plane and charts of the quantities that vary.
 */
#include "sektra2/analyses/Spannungsresultanten.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/NumErgTexte.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Grenzdehnungen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/Rechenwerte.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sektra2 {

using platform::CRLF;

namespace {

constexpr double Pi = 3.1415926535897932385;

// The working section from the edited one with its concrete and steel lists; the reference
// point of the current load case taken afresh.
struct Punktlisten {
    std::vector<int> Beton, Stahl;
    int AnzBeton = 0, AnzStahl = 0;
    Punktlisten()
    {
        double y = 0.0, z = 0.0;
        // Without a load case, or when it yields no reference point, the globals keep their
        // previous values.
        if (AktLast && LastBezugspunkt(*AktLast, y, z)) {
            BezugspunktY = y;
            BezugspunktZ = z;
        }
        BereiteQuerschnittVor();
        // The lists go in concrete first but the counts steel first; each pair shares one type, so
        // a swap would compile and mix up the materials.
        TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
    }
};

// Returns N, M.y and M.z in that order, about the reference point held in the globals, so l must
// have been built for the current load case.
std::array<double, 3> Resultanten(const Punktlisten& l, const Dehnungsebene& e)
{
    std::array<double, 3> r{};
    ResultantenAusDehnung(r[0], r[1], r[2], e.eps0, e.ky, e.kz, l.Stahl, l.AnzStahl);
    // Transfers the moments to the reference point: N = -100, M.y = 10 and BezugspunktZ = 0.2 give
    // 10 + 20 = 30. The signs of the two lines differ because a tensile force at positive y counts
    // as negative M.z.
    r[1] -= BezugspunktZ * r[0];
    r[2] += BezugspunktY * r[0];
    return r;
}

// Gives 1 when the limit strains are kept and 0 when they are exceeded; the log text is dropped.
int Grenzdehnung(const Punktlisten& l, const Dehnungsebene& e)
{
    std::string protokoll;
    return PruefeGrenzdehnungen(l.Beton, l.Stahl, l.AnzBeton, e.eps0, e.ky, e.kz, l.AnzStahl, protokoll) ? 1 : 0;
}

void Zeige(const Punktlisten& l, const Dehnungsebene& e)
{
    const auto r = Resultanten(l, e);
    const int grenz = Grenzdehnung(l, e);
    ErgebnisWerte[5] = {0.0, e.eps0, e.ky, e.kz};
    ErgebnisWerte[2] = {0.0, r[0], r[1], r[2]};
    // The zero line meets the y axis where eps0 + ky·y = 0: eps0 = -1 and ky = 5 give y = 0.2. A
    // zero curvature has no such point, and 1e10 takes its place instead of a division by zero.
    const double y0 = e.ky == 0.0 ? 1e10 : -e.eps0 / e.ky;
    const double z0 = e.kz == 0.0 ? 1e10 : -e.eps0 / e.kz;
    // In degrees; ky = 0 with positive kz gives 90, kz = 0 with positive ky gives 0.
    ErgebnisWerte[4] = {0.0, 90.0 - std::atan2(e.ky, e.kz) * 180.0 / Pi, y0, z0};
    NulllinieY0 = y0;
    NulllinieZ0 = z0;
    // Taken only after rows 2, 4 and 5 are set, since w is written back below; an earlier copy
    // could bring the old rows back.
    TRechenwerte w = ErgebnisAlsRechenwerte();
    BerechneRanddehnungen(w, l.Beton, l.Stahl, e.eps0, e.ky, e.kz, l.AnzBeton, l.AnzStahl);
    SetzeErgebnisWerte(w);
    Sicherheitsfaktor = 1.0;
    ErgebnisAktuell = true;
    ErgebnisVorhanden = true;
    ErgebnisArt = ErgebnisArten::Resultanten;
    // The hooks may be unset. They run last, when the result and its flags are complete.
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    if (EditorHaken.NumErgText) EditorHaken.NumErgText(InBeidenSprachen([&] { return Ergebnis01bText(grenz, e.eps0, e.ky, e.kz); }));
}

} // namespace

// Finds the two reference fibres for the angle and solves for the plane through both strains. On
// failure e is left as it was.
bool EbeneAusRanddehnungen(double epsC, double epsS, double alphaGrad, bool randfasern, Dehnungsebene& e)
{
    const double alpha = alphaGrad / 180.0 * Pi;
    const Punktlisten l;
    int stahlMax = -1, stahlMin = -1, betonMax = -1, betonMin = -1;
    SucheRandpunkte(GlobalerRechenkontext(), l.Beton, l.Stahl, l.AnzBeton, alpha, l.AnzStahl, stahlMax, stahlMin, betonMax,
                    betonMin);
    const int p2 = randfasern ? betonMax : stahlMax;
    const double D = epsC - epsS;
    double m = 0.0;
    // A fibre that was not found has index -1; m then stays 0 and the refusal below also covers
    // this case, before RPktF is read with p2.
    if (betonMin >= 0 && p2 >= 0) {
        const TPkt& a = RPktF[betonMin];
        const TPkt& b = RPktF[p2];
        // Distance between the two fibres measured across the zero line; it is signed, so the
        // order of a and b matters for the curvatures.
        m = (a.zReal - b.zReal) * std::cos(alpha) - (a.yReal - b.yReal) * std::sin(alpha);
    }
    if (std::abs(m) < 1e-12) {
        platform::MessageDlg(SprachText("Die beiden Bezugsfasern liegen auf einer Linie parallel zur Dehnungsnulllinie; "
                                        "die Dehnungsebene ist nicht bestimmt.",
                                        "Both chosen points lie on one line parallel to the strain-zero-line; "
                                        "the strain equation is not defined."),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    const TPkt& b = RPktF[p2];
    // D / m is the strain gradient across the zero line, split into its y and z parts. For alpha =
    // 0, epsC = -3.5 at z = -0.25 and epsS = 2.5 at z = 0.2: m = -0.45, kz = -6 / -0.45 = 13.33
    // and eps0 = 2.5 - 2.67 = -0.17, which gives -3.5 again at the first fibre.
    e.ky = -std::sin(alpha) * D / m;
    e.kz = std::cos(alpha) * D / m;
    e.eps0 = epsS - e.ky * b.yReal - e.kz * b.zReal;
    return true;
}

Dehnungsebene EbeneAusDKZ(double dkz, double alphaGrad)
{
    const Punktlisten l;
    Dehnungsebene e;
    DehnungsebeneAusDKZ(l.Beton, l.Stahl, l.AnzBeton, dkz, alphaGrad / 180.0 * Pi, l.AnzStahl, e.eps0, e.ky, e.kz);
    return e;
}

// Prepares the section anew, so the plane is integrated over the current section and load case,
// whichever state it was derived from.
void ZeigeResultanten(const Dehnungsebene& e) { Zeige(Punktlisten(), e); }

bool LeseEbenenanzahl(const std::string& text, int& n)
{
    const auto a = text.find_first_not_of(' ');
    const auto z = text.find_last_not_of(' ');
    long wert = 0;
    bool ok = a != std::string::npos;
    // A text that is empty or all blanks skips the parsing, so npos is not used as an offset.
    if (ok) {
        const char* anfang = text.data() + a;
        const char* ende = text.data() + z + 1;
        // from_chars does not accept a leading plus sign.
        if (*anfang == '+') ++anfang;
        const auto [p, ec] = std::from_chars(anfang, ende, wert);
        // The test p == ende refuses trailing characters, as in 12a or 3.5.
        ok = ec == std::errc() && p == ende && std::labs(wert) <= 10000;
    }
    if (!ok) {
        platform::MessageDlg(SprachText("Die Anzahl der Dehnungsebenen muss eine ganze Zahl bis 10000 sein!",
                                        "The number of strain equations must be a whole number up to 10000!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // The sign is dropped and small counts are raised: -5 gives 5, while 0 and 1 give 2.
    n = std::max(2, static_cast<int>(std::labs(wert)));
    return true;
}

Ebenenreihe BerechneEbenenreihe(const Dehnungsebene& erste, const Dehnungsebene& letzte, int n)
{
    // At least two planes, because the interpolation divides by n - 1.
    n = std::max(2, n);
    // One working section serves all planes, so the reference point named in the heading holds for
    // every row.
    const Punktlisten l;
    Ebenenreihe r;
    auto F3 = [](double x) { return ZahlZuText(3, 0, x); };
    r.Text = SprachText("Spannungsintegration für verschiedene Dehnungsebenen:", "Stress integration for different strain-equations") +
             CRLF + SprachText("Schnittgrößen auf den Bezugspunkt y / z = ", "Forces related to reference point y / z = ") +
             F3(BezugspunktY) + " / " + F3(BezugspunktZ) + SprachText(" bezogen.", "") + CRLF +
             SprachText("Hinweis: Grafische Ausgabe erfolgt für die erste Dehnungsebene",
                        "Note: The graphic output is for the first strain equation") + CRLF + CRLF +
             "   eps0   |    ky    |    kz    |    Nx    |    My    |    Mz    |" +
             SprachText("Grenzdehnungen", "ultimate strain") + CRLF +
             "----------+----------+----------+----------+----------+----------+---------------" + CRLF;
    for (int i = 0; i < n; ++i) {
        // The first and last rows are the given planes: eps0 from 0 to -2 with n = 5 runs 0, -0.5,
        // -1, -1.5, -2.
        const Dehnungsebene e{erste.eps0 + i * (letzte.eps0 - erste.eps0) / (n - 1),
                              erste.ky + i * (letzte.ky - erste.ky) / (n - 1), erste.kz + i * (letzte.kz - erste.kz) / (n - 1)};
        const auto k = Resultanten(l, e);
        r.Ebenen.push_back(e);
        r.Kraefte.push_back(k);
        r.Text += ZahlZuText10Exp(e.eps0) + "|" + ZahlZuText10Exp(e.ky) + "|" + ZahlZuText10Exp(e.kz) + "|" +
                  ZahlZuText10Exp(k[0]) + "|" + ZahlZuText10Exp(k[1]) + "|" + ZahlZuText10Exp(k[2]) + "|" +
                  (Grenzdehnung(l, e) == 1 ? "      ok      " : SprachText("überschritten ", " exeeded ")) + CRLF;
    }
    // A quantity varies when some value differs from the first by more than about 0.1 %: 500
    // against 501 counts, 500 against 500.4 does not. Values up to 0.001 are passed over, which
    // also avoids dividing by zero.
    for (std::size_t q = 0; q < 3; ++q)
        for (const auto& k : r.Kraefte)
            if (std::abs(k[q]) > 0.001 && std::abs(r.Kraefte[0][q] / k[q] - 1.0) > 0.001) r.Variiert[q] = true;
    return r;
}

bool ZeigeEbenenreihe(const Dehnungsebene& erste, const Dehnungsebene& letzte, const std::string& anzahl)
{
    int n = 0;
    // A refused count ends here, before anything is calculated or shown.
    if (!LeseEbenenanzahl(anzahl, n)) return false;
    const Ebenenreihe r = BerechneEbenenreihe(erste, letzte, n);
    Textausgabe().ShowNewText(Zweisprachig{"Spannungsintegration", "Stress Integration"}, r.Text);
    ZeigeResultanten(erste);
    static const char* const achsen[] = {"N in kN", "My in kNm", "Mz in kNm"};
    const std::string titel[] = {
        SprachText("Normalkraft bei Variation der Dehnungsebene", "Axial force for variation of strain equation"),
        SprachText("Moment M.y bei Variation der Dehnungsebene", "Moment M.y for variation of strain equation"),
        SprachText("Moment M.z bei Variation der Dehnungsebene", "Moment M.z for variation of strain equation")};
    for (std::size_t q = 0; q < 3; ++q) {
        if (!r.Variiert[q]) continue;
        DiagrammAuftrag d;
        d.Art = DiagrammArt::XY;
        d.Titel = titel[q];
        for (std::size_t i = 0; i < r.Kraefte.size(); ++i) {
            // Planes are numbered from 0 along the axis, so the first plane sits at 0.
            d.X.push_back(static_cast<double>(i));
            d.Y.push_back(r.Kraefte[i][q]);
        }
        // One curve, hence one entry each for its number of points, its width and its colour.
        d.Punkte = {static_cast<std::int32_t>(r.Kraefte.size())};
        d.Breiten = {Einstellungen[21]};
        d.Farben = {Einstellungen[11]};
        d.Hoehe = Einstellungen[18];
        d.Breite = Einstellungen[17];
        d.Rand = Einstellungen[19];
        d.TextX = SprachText("Nr. Dehnungsebene", "No. strain equation");
        d.TextY = achsen[q];
        Kurvenausgabe().ZeigeDiagramm(d);
    }
    return true;
}

} // namespace sektra2
