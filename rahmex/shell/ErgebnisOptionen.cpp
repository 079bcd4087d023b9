/*
 * Holds the global options of the results display and turns slider positions into scales, factors
 * and captions. Deformation steps run through a fixed table of twelve per decade, which
 * SichtbareVerformung climbs until the largest displacement is long enough on screen. The section
 * tick lists must match the number of sections, which GleicheQuerschnittslistenAn restores.
 */
#include "rahmex/shell/ErgebnisOptionen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

TErgebnisOptionen ErgebnisOptionen;

namespace {

struct TTitel {
    const char* deutsch;
    const char* englisch;
};

// Entry groesse − 1 belongs to quantity groesse, so the order must follow the numbers in
// Ergebnisgroesse.
constexpr std::array<TTitel, Ergebnisgroesse::Anzahl> titel{{
    {"Querkraft in kN", "Shear force kN"},
    {"Normalkraft in kN", "Axial force kN"},
    {"Dehnung Eps.0 in mm/m", "Strain Eps.0 in mm/m"},
    {"Tangentiale Dehnsteifigk. in kN", "Tangential Axial Stiffn. kN"},
    {"Biegemoment in kNm", "Bending Moment kNm"},
    {"Verkrümmung in 1 / 1000 m", "Curvature 1 / 1000 m"},
    {"tangentiale Biegesteifigk. kNm²", "Tangential Bending Stiffn. kNm²"},
    {"Verformung in mm", "Deformation mm"},
    {"Ausnutzungsgrad", "Ratio of utilisation"},
    {"Schubsteifigkeit in kN", "Shear-stiffness kN"},
    {"Auflagerkraft in kN bzw. kNm", "Support reaction kN or kNm"},
    {"Elastische Bettung in kN/m", "Elastic Bedding kN/m"},
    {"Randdehnung in mm/m", "Strain at edge mm/m"},
    {"Betonspannung o/u in N/mm²", "Stress at Concr. N/mm²"},
    {"Stahlspannung o/u in N/mm²", "Stress at steel N/mm²"},
    {"Bewehrung A.s,tot in cm²", "Reinforcement A.s,tot cm²"},
}};

// Powers 0.01·10^k as the nearest doubles, and the twelve steps of a decade.
constexpr std::array<double, 8> zehnerpotenz{0.01, 0.1, 1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0};
constexpr std::array<double, 12> stufe{1.0, 1.1, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5, 8.5};

} // namespace

// Linear below 75, then quadratic; the pieces meet, as p = 75 gives about 225 = 3 · 75. Position
// 100 gives 1338.
int SkalierungAusRegler(int p)
{
    if (p < 75) return 3 * p;
    return platform::RoundPix(0.2569963 * p * p - 0.4739927 * p - 1185.0549);
}

double VerformungsFaktorAusRegler(int q)
{
    if (q < 0) q = 0;
    if (q > VerformungMax) q = VerformungMax;
    // Step 30 is 30 / 12 = 2 and 30 % 12 = 6, so 1.0 · 3.0 = 3. The eight powers cover steps up to
    // 95, which VerformungMax must not exceed.
    return zehnerpotenz[static_cast<std::size_t>(q / 12)] * stufe[static_cast<std::size_t>(q % 12)];
}

int SichtbareVerformung(int position, double groessteVerschiebung, double meterProPixel, int mindestPixel)
{
    // The negated tests also catch NaN; the position then comes back unclamped.
    if (!(groessteVerschiebung > 0.0) || !(meterProPixel > 0.0)) return position;
    auto laenge = [&](int q) { return groessteVerschiebung * VerformungsFaktorAusRegler(q) / meterProPixel; };
    // Only ever raises the position. With 0.01 m displacement, 0.01 m per pixel and 7 pixels
    // wanted, position 24 climbs to 34 (factor 7.5), since 33 gives only 6. At VerformungMax it
    // stops even if still too short.
    int q = std::clamp(position, 0, VerformungMax);
    while (q < VerformungMax && laenge(q) < mindestPixel) ++q;
    return q;
}

// Takes single components, not the vector length: (3, −4) counts as 4. Without nodes it is 0.
double GroessteVerschiebungskomponente()
{
    double m = 0.0;
    for (const auto& k : KnotenListe) m = std::max({m, std::fabs(k->wX), std::fabs(k->wY)});
    return m;
}

std::string SkalierungText(int pixel)
{
    return SprachText("Skalierung auf ", "Scale to ") + std::to_string(pixel) + " Pixel";
}

std::string VerformungText(double faktor)
{
    return SprachText("Verformung x ", "Deformation x ") + ZahlZuText(4, 1, faktor);
}

std::string ErgebnisTitel(int groesse)
{
    if (groesse < 1 || groesse > Ergebnisgroesse::Anzahl) return {};
    const TTitel& t = titel[static_cast<std::size_t>(groesse - 1)];
    return SprachText(t.deutsch, t.englisch);
}

// An index outside the list counts as not ticked.
bool Angehakt(const std::vector<bool>& liste, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < liste.size() && liste[static_cast<std::size_t>(i)];
}

// A changed count clears all ticks in both lists and returns true; matching sizes leave them
// untouched.
bool GleicheQuerschnittslistenAn(TErgebnisOptionen& o, int anzahl)
{
    const std::size_t n = anzahl > 0 ? static_cast<std::size_t>(anzahl) : 0;
    if (o.ListeQuerschnitte.size() == n && o.ListeQuerschnitteWeg.size() == n) return false;
    o.ListeQuerschnitte.assign(n, false);
    o.ListeQuerschnitteWeg.assign(n, false);
    return true;
}

// The ticks themselves stay in the lists.
void ErgebnisfilterZuruecksetzen(TErgebnisOptionen& o)
{
    o.NurQuerschnitte = false;
    o.QuerschnitteWeg = false;
    o.VerformungLinie = false;
}

} // namespace rahmex
