/*
 * Turns numbers into display text and typed text into numbers, with small helpers for
 * interpolation, powers, section values and the undo ring. A number typically passes OhneWinzig,
 * then a platform formatter, then MitKomma, which depends on the global SpracheEnglisch. The
 * functions bound to a width give up decimals first and switch to an exponent or to #### only when
 * that is not enough. ZahlZuText5 and the scaled form with a power of ten keep the point in both
 * languages.
 */
#include "rahmex/model/HilfsFunctions.h"

#include "platform/core/FestKomma.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rahmex {

namespace {

// Magnitudes below 1E-12 and NaN count as 0.
double OhneWinzig(double wert)
{
    // NaN fails every comparison and needs its own test; infinity passes through unchanged.
    return std::fabs(wert) < 1E-12 || std::isnan(wert) ? 0.0 : wert;
}

// Fixed-width text of the first decimals from dMax down that fits; a negative zero shows no sign.
std::optional<std::string> Passend(double wert, int breite, int dMax)
{
    auto s = platform::FestKommaPassend(wert, breite, dMax);
    if (s) platform::OhneNegativeNull(*s);
    return s;
}

// Scaled form Str(x, d + 2, d) with its power of ten; always a point.
std::string Skaliert(double x, std::int32_t dezimalen, const char* zehnerpotenz)
{
    std::string s = platform::FestKomma(x, dezimalen + 2, dezimalen);
    platform::OhneNegativeNull(s);
    return s + zehnerpotenz;
}

// German mode: the first '.' becomes ','.
std::string MitKomma(std::string s)
{
    if (!SpracheEnglisch) {
        const auto p = s.find('.');
        if (p != std::string::npos) s[p] = ',';
    }
    return s;
}


} // namespace

// The message is fixed in the language set when the error is raised; a later switch does not
// change it.
KonvertierungsFehler::KonvertierungsFehler(const std::string& text)
    : std::runtime_error(SprachText("'" + text + "' ist kein gültiger Integerwert",
                                    "'" + text + "' is not a valid integer value")),
      text_(text)
{
}

std::string SprachText(const std::string& deutsch, const std::string& englisch)
{
    return SpracheEnglisch ? englisch : deutsch;
}

double TextZuZahl(const std::string& text)
{
    return platform::LiesZahlMitKomma(text);
}

std::int32_t TextZuInt(const std::string& text)
{
    const std::string s = platform::Trimme(text);
    // Blank input counts as 0, while text that is not an integer throws.
    if (s.empty()) return 0;
    const auto wert = platform::LiesGanzzahl(s);
    if (!wert) throw KonvertierungsFehler(s);
    return *wert;
}

std::string ZahlZuText(std::int32_t dezimalen, std::int32_t kuerzen, double wert)
{
    return MitKomma(platform::FestKommaFrei(OhneWinzig(wert), dezimalen, kuerzen));
}

std::string ZahlZuText14(double wert)
{
    wert = OhneWinzig(wert);
    auto s = Passend(wert, 14, 8);
    return MitKomma(s ? *s : platform::FestKommaMitExponent(wert, 14, 11, 8));
}

std::string ZahlZuText10(double wert)
{
    wert = OhneWinzig(wert);
    auto s = Passend(wert, 10, 5);
    // The result is trimmed, so unlike ZahlZuText14 it has no fixed width and the caller has to
    // align it.
    return platform::Trimme(MitKomma(s ? *s : "  ####  "));
}

std::string ZahlZuText10Exp(double wert)
{
    wert = OhneWinzig(wert);
    auto s = Passend(wert, 10, 8);
    return MitKomma(s ? *s : platform::FestKommaMitExponent(wert, 10, 7, 4));
}

std::string ZahlZuText5(double wert)
{
    wert = OhneWinzig(wert);
    double m = std::fabs(wert);
    // Formats the magnitude, so a minus sign added at the end comes on top of the 5 characters.
    auto s = platform::FestKommaPassend(m, 5, 3);
    if (!s) {
        int p = 0;
        // Example: 1234567 is divided six times to 1.234567 and becomes 1.23e6. Without the
        // isfinite test infinity would loop forever, since dividing it by 10 changes nothing.
        while (std::isfinite(m) && m >= 10) {
            m /= 10;
            ++p;
        }
        s = platform::FestKomma(m, 5, 2) + "e" + std::to_string(p);
    }
    std::string t = platform::Trimme(*s);
    // A small negative value that rounds to zero gets no sign: -0.0001 appears as 0.000.
    if (wert < 0 && !platform::IstNegativeNull("-" + t)) t.insert(t.begin(), '-');
    return t;
}

std::string ZahlZuTextFest(std::int32_t breite, std::int32_t dezimalen, double wert)
{
    wert = OhneWinzig(wert);
    std::string s;
    // At most breite - 2 decimals leave room for a digit and the point. Example: 123.456 with
    // breite 6 and dezimalen 3 needs 7 characters, so d drops to 2 and 123.46 fits.
    for (int d = std::min(dezimalen, breite - 2);; --d) {
        if (d < 0) {
            s = "####";
            break;
        }
        s = platform::FestKomma(wert, breite, d);
        if (s.size() <= static_cast<std::size_t>(std::max(breite, 0))) break;
    }
    platform::OhneNegativeNull(s);
    return platform::Rechtsbuendig(MitKomma(std::move(s)), breite);
}

std::string ZahlZuTextSkaliert(std::int32_t dezimalen, std::int32_t kuerzen, double wert)
{
    if (wert == 0) return "0";
    const double m = std::fabs(wert);
    // Each of the three scaled branches brings the magnitude below 1: 5E-7 with dezimalen 2 is
    // multiplied by 1E6 and becomes 0.50e-6.
    if (m < 1E-9) return Skaliert(wert * 1E9, dezimalen, "e-9");
    if (m < 1E-6) return Skaliert(wert * 1E6, dezimalen, "e-6");
    if (m < 1E-3) return Skaliert(wert * 1E3, dezimalen, "e-3");
    if (m < 1) return ZahlZuText(dezimalen, kuerzen, wert);
    double grenze = 10;
    for (int k = 1; k <= 9; ++k, grenze *= 10) {
        // Every digit before the point costs one decimal: 45.678 with dezimalen 3 is below 100 at
        // k = 2, so 1 decimal is asked for. From 1E9 on none is left.
        if (m < grenze) return ZahlZuText(std::max(dezimalen - k, 0), kuerzen, wert);
    }
    return ZahlZuText(0, kuerzen, wert);
}

std::string IntZuTextBreite(std::int32_t wert, std::int32_t breite)
{
    return platform::Rechtsbuendig(std::to_string(wert), breite);
}

void ErsetzeText(std::string& text, const std::string& gesucht, const std::string& ersatz)
{
    platform::ErsetzeAlle(text, gesucht, ersatz);
}

double ErsteZahlAusZeile(std::string& zeile)
{
    zeile = platform::Trimme(zeile);
    if (zeile.empty()) return 0;
    const auto p = zeile.find_first_of(" \t");
    if (p == std::string::npos) {
        const double wert = TextZuZahl(zeile);
        zeile.clear();
        return wert;
    }
    const double wert = TextZuZahl(zeile.substr(0, p + 1));
    zeile = platform::Trimme(zeile.substr(p));
    return wert;
}

double Interpoliere(double x1, double y1, double x2, double y2, double x)
{
    // x1 and x2 must differ. An x outside them is extrapolated along the same straight line.
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

double Potenz(double basis, double exponent)
{
    // The logarithm needs a positive basis, so 0 is answered directly; a negative basis gives NaN
    // even for whole exponents.
    if (basis == 0 && exponent > 0) return 0;
    return std::exp(exponent * std::log(basis));
}

std::int32_t VorzeichenVon(double wert)
{
    // Zero counts as positive.
    return wert >= 0 ? 1 : -1;
}

// The rectangles are stacked in the order 1, 2, 3, and schwerpunkt is measured from the free edge
// of the first. A rectangle with zero height or width drops out of the sums.
void DreiRechteckWerte(double& flaeche, double& schwerpunkt, double& traegheit, double b1, double h1,
                       double b2, double h2, double b3, double h3)
{
    const double a1 = b1 * h1;
    const double a2 = b2 * h2;
    const double a3 = b3 * h3;
    flaeche = a1 + a2 + a3;
    // Without area the division for schwerpunkt is impossible, so all three results are 0.
    if (flaeche == 0) {
        schwerpunkt = 0;
        traegheit = 0;
        return;
    }
    const double z1 = h1 / 2;
    const double z2 = h1 + h2 / 2;
    const double z3 = h1 + h2 + h3 / 2;
    schwerpunkt = (a1 * z1 + a2 * z2 + a3 * z3) / flaeche;
    // Own inertia b h^3 / 12 plus area times squared distance to the common centroid. Example: 2 x
    // 2 and 1 x 4 (b x h) give areas 4 and 4, centres 1 and 4, centroid 2.5 and inertia 80 / 12 +
    // 9 + 9 = 24.67.
    traegheit = (b1 * h1 * h1 * h1 + b2 * h2 * h2 * h2 + b3 * h3 * h3 * h3) / 12 +
                a1 * (schwerpunkt - z1) * (schwerpunkt - z1) + a2 * (schwerpunkt - z2) * (schwerpunkt - z2) +
                a3 * (schwerpunkt - z3) * (schwerpunkt - z3);
}

std::int32_t VorigerUndoIndex(std::int32_t slot)
{
    const std::int32_t i = slot - 1;
    // Wraps from slot 0 to 31, which has to stay equal to UndoSlots - 1.
    return i < 0 ? 31 : i;
}

} // namespace rahmex
