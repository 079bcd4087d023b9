/*
 * Fills a table of axial force and two moments for 36 curvature directions in 10° steps with 34
 * limit states each, and lists it as text. Both public computations go through Berechne, which
 * checks the input, prepares the section, records the reference point and then calls a
 * per-direction function that writes one row. That function either spaces the points by axial
 * force or takes one point per integer strain index. The table, its validity flag and the legend
 * are globals, so each run overwrites the last one.
 */
#include "sektra2/analyses/Interaktionsflaeche.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace sektra2 {

using platform::CRLF;

TInteraktionsTabelle InteraktionsTabelle{};
bool InteraktionsTabelleGueltig = false;
std::string MN3DLegende;
std::optional<MN3DBezugspunkt> MN3DBezug;

void BeschrifteMN3DLegende()
{
    if (MN3DBezug) MN3DLegende = BezugspunktBeschriftung(MN3DBezug->Art, MN3DBezug->y, MN3DBezug->z);
}

// In radians: i = 9 gives about 1.5708, a right angle.
double InteraktionsWinkel(int i) { return i * 0.17453292519444444; }

namespace {

using Punkt3 = InteraktionsPunkt;

// The working section split into concrete and steel points, evaluating R(alpha, DKZ).
struct Grenzflaeche {
    std::vector<int> Beton, Stahl;
    int AnzBeton = 0, AnzStahl = 0;

    // First finds the strain plane for this direction and strain index, then integrates it to the
    // three resultants. The lists and counts must already be filled by TeileStahlBeton.
    Punkt3 R(double alpha, double dkz) const
    {
        double eps0 = 0.0, ky = 0.0, kz = 0.0;
        DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, dkz, alpha, AnzStahl, eps0, ky, kz);
        Punkt3 r{};
        ResultantenAusDehnung(r[0], r[1], r[2], eps0, ky, kz, Stahl, AnzStahl);
        return r;
    }
};

// The tolerance is absolute and applies to each component. A NaN makes the comparison false, which
// ends a plateau search.
bool Nahe(const Punkt3& a, const Punkt3& b)
{
    return std::abs(a[0] - b[0]) < 0.01 && std::abs(a[1] - b[1]) < 0.01 && std::abs(a[2] - b[2]) < 0.01;
}

// richtung(g, i) must fill row i. It runs inside the try block, so a std::exception from the
// engine ends as Abgebrochen. ErgebnisArt changes only after all 36 rows are written; a failed
// material check also clears the two result flags.
template <class F>
InteraktionsStatus Berechne(F richtung)
{
    if (!WerteBerechenbar()) return InteraktionsStatus::PruefungFehlgeschlagen;
    PolygoneOrientieren();
    std::string text;
    if (!PruefeMaterialien(text)) {
        ErgebnisVorhanden = false;
        ErgebnisAktuell = false;
        platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return InteraktionsStatus::PruefungFehlgeschlagen;
    }
    try {
        BereiteQuerschnittVor();
        // The reference point of the current load case, as the analyses relate it.
        double y = 0.0, z = 0.0;
        // Without a load case, or when it yields no reference point, the moments refer to the
        // origin (0, 0).
        if (AktLast && !LastBezugspunkt(*AktLast, y, z)) y = z = 0.0;
        BezugspunktText(MN3DLegende, y, z);
        MN3DBezug = MN3DBezugspunkt{AktLast ? AktLast->BzgPkt : 0, y, z};
        BeschrifteMN3DLegende();
        Grenzflaeche g;
        TeileStahlBeton(g.Beton, g.Stahl, g.AnzStahl, g.AnzBeton);
        // Lowered before the first row is overwritten, because from here until the loop ends the
        // table mixes old and new directions.
        InteraktionsTabelleGueltig = false;
        for (int i = 0; i < 36; ++i) richtung(g, i);
        InteraktionsTabelleGueltig = true;
    } catch (const std::exception&) {
        // Said aloud: otherwise the command would end without a trace while an older listing
        // of the table stays on screen.
        InteraktionsTabelleGueltig = false;
        platform::MessageDlg(SprachText("Die Berechnung der Interaktionsfläche wurde abgebrochen.",
                                        "The calculation of the interaction surface was cancelled."),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return InteraktionsStatus::Abgebrochen;
    }
    ErgebnisArt = ErgebnisArten::Interaktion;
    return InteraktionsStatus::Gefuellt;
}

} // namespace

// Positions lo and hi must already be filled. Each call writes exactly one position strictly
// between them and splits the rest into two smaller ranges, so the recursion ends and no position
// is written twice.
void VerfeinereInteraktion(InteraktionsZeile& zeile, int lo, int hi, double dLo, double dHi, double nLo, double nHi,
                           const Grenzresultante& R)
{
    if (lo + 1 >= hi) return;
    const double dM = (dLo + dHi) / 2.0;
    const InteraktionsPunkt r = R(dM);
    int p = 0;
    // With practically equal axial forces at both ends the division below has no meaning, so the
    // middle position is taken.
    if (std::abs(nHi - nLo) <= 1e-9) p = (lo + hi) / 2;
    else {
        // Linear share of the axial force: lo = 0, hi = 33, nLo = -3300, nHi = 0 and r[0] = -2000
        // give 1300 / 3300 * 33 = 13.
        const double q = (r[0] - nLo) / (nHi - nLo) * (hi - lo);
        // Converting a double outside the int range is undefined, hence the clamp before the cast;
        // NaN and infinity fall back to the middle.
        p = std::isfinite(q) ? lo + static_cast<int>(std::nearbyint(std::clamp(q, -1e6, 1e6))) : (lo + hi) / 2;
    }
    // Keeps the filled end positions from being overwritten. As lo + 1 < hi, both corrections
    // leave p inside.
    if (p >= hi) p = hi - 1;
    if (p <= lo) p = lo + 1;
    zeile[static_cast<std::size_t>(p)] = r;
    VerfeinereInteraktion(zeile, p, hi, dM, dHi, r[0], nHi, R);
    VerfeinereInteraktion(zeile, lo, p, dLo, dM, nLo, r[0], R);
}

void FuelleRichtung(InteraktionsZeile& zeile, const Grenzresultante& R)
{
    const InteraktionsPunkt r0 = R(0.0);
    // Each step is compared with R(0), not with its predecessor, so slow drift also ends the
    // plateau. m stops at about 5.1 at the latest and e below at about 5.7, so the two ends cannot
    // cross.
    double m = 0.0;
    while (m <= 5.0 && Nahe(R(m + 0.1), r0)) m += 0.1;
    zeile[0] = R(m);
    const InteraktionsPunkt r33 = R(33.0);
    double e = 33.0;
    while (e >= 6.0 && Nahe(R(e - 0.3), r33)) e -= 0.3;
    zeile[33] = R(e);
    VerfeinereInteraktion(zeile, 0, 33, m, e, zeile[0][0], zeile[33][0], R);
}

InteraktionsStatus BerechneInteraktionsflaeche()
{
    return Berechne([](const Grenzflaeche& g, int i) {
        const double alpha = InteraktionsWinkel(i);
        FuelleRichtung(InteraktionsTabelle[static_cast<std::size_t>(i)], [&](double d) { return g.R(alpha, d); });
    });
}

// Here j itself is the strain index and no plateau is skipped, so neighbouring points may
// coincide.
InteraktionsStatus BerechneInteraktionsflaecheDKZ()
{
    return Berechne([](const Grenzflaeche& g, int i) {
        for (int j = 0; j < 34; ++j)
            InteraktionsTabelle[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                g.R(InteraktionsWinkel(i), j);
    });
}

// Prints the table as it stands without looking at InteraktionsTabelleGueltig; headings use the
// language set at the time of the call.
std::string Ergebnis16Text()
{
    std::string t = SprachText("Interaktionsdiagramm N.x / M.y / M.z  [kN / kNm / kNm]",
                               "3D-body for interaction of N.x / M.y / M.z  [kN / kNm / kNm]") + CRLF;
    for (int i = 0; i < 36; ++i) {
        t += CRLF + SprachText("Hauptkrümmungsrichtung alpha = ", "Angle of curvature alpha = ") + std::to_string(10 * i) +
             "°" + CRLF + "       N.x         M.y         M.z    " + CRLF;
        for (const auto& r : InteraktionsTabelle[static_cast<std::size_t>(i)])
            t += "  " + ZahlZuText10Exp(r[0]) + "  " + ZahlZuText10Exp(r[1]) + "  " + ZahlZuText10Exp(r[2]) + CRLF;
    }
    return t;
}

} // namespace sektra2
