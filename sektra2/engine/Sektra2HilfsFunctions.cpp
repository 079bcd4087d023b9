/*
 * Converts numbers to text and back and chooses between German and English wording, with small
 * helpers for signs and extremes. Number texts are first made with a decimal point; the German
 * forms then swap it for a comma. SpracheEnglisch is read at each call, so the same call can give
 * another text after a language change.
 */
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include "platform/core/FestKomma.h"
#include "platform/core/TextUmwandlung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <optional>

namespace sektra2 {

namespace {

// The first '.' becomes ','.
std::string MitKomma(std::string s)
{
    const auto p = s.find('.');
    if (p != std::string::npos) s[p] = ',';
    return s;
}

// Fixed width with 10 characters from dMax decimals down, else the mantissa form.
std::string Zehn(double wert, int dMax)
{
    auto s = platform::FestKommaPassend(wert, 10, dMax);
    // Reached when the value does not fit into 10 characters even with fewer decimals.
    if (!s) return platform::FestKommaMitExponent(wert, 10, 7, 4);
    platform::OhneNegativeNull(*s);
    return *s;
}

} // namespace

std::string SprachText(const std::string& deutsch, const std::string& englisch)
{
    return SpracheEnglisch ? englisch : deutsch;
}

const std::string& Zweisprachig::Text() const { return SpracheEnglisch ? englisch : deutsch; }

// Runs bilde twice, German first, so any side effect of it happens twice. The two texts differ
// only if bilde itself consults SpracheEnglisch, for example through SprachText. The flag is
// global and changed meanwhile, so other threads must not build texts at the same time.
Zweisprachig InBeidenSprachen(const std::function<std::string()>& bilde)
{
    // The language set comes back however `bilde` ends.
    struct Zurueck {
        bool vorher = SpracheEnglisch;
        ~Zurueck() { SpracheEnglisch = vorher; }
    } zurueck;
    Zweisprachig t;
    SpracheEnglisch = false;
    t.deutsch = bilde();
    SpracheEnglisch = true;
    t.englisch = bilde();
    return t;
}

double TextZuZahl(const std::string& text)
{
    return platform::LiesZahlMitKomma(text);
}

std::string ZahlZuText(std::int32_t dezimalen, std::int32_t kuerzen, double wert)
{
    return platform::FestKommaFrei(wert, dezimalen, kuerzen);
}

std::string ZahlZuTextSprache(std::int32_t dezimalen, std::int32_t kuerzen, double wert)
{
    return ZahlZuTextIn(SpracheEnglisch, dezimalen, kuerzen, wert);
}

std::string ZahlZuTextIn(bool englisch, std::int32_t dezimalen, std::int32_t kuerzen, double wert)
{
    const std::string s = ZahlZuText(dezimalen, kuerzen, wert);
    // In German 3.25 becomes "3,25"; a text without a point passes unchanged.
    return englisch ? s : MitKomma(s);
}

std::string ZahlZuText10(double wert)
{
    auto s = platform::FestKommaPassend(wert, 10, 5);
    if (s) platform::OhneNegativeNull(*s);
    // A value too wide for 10 characters gives the #### mark instead of digits, so callers cannot
    // count on a number.
    return platform::Trimme(MitKomma(s ? *s : "  ####  "));
}

std::string ZahlZuText10Sprache(double wert)
{
    // ZahlZuText10 delivers a comma whatever the language, so English needs it turned back into a
    // point; the #### mark has none and stays.
    std::string s = ZahlZuText10(wert);
    if (SpracheEnglisch)
        if (const auto k = s.find(','); k != std::string::npos) s[k] = '.';
    return s;
}

std::string ZahlZuText10Exp(double wert)
{
    return Zehn(wert, 4);
}

std::string ZahlZuText10ExpKomma(double wert)
{
    // One character replaces another, so the width is the same as in ZahlZuText10Exp.
    return MitKomma(Zehn(wert, 4));
}

std::string IntZuTextBreite(std::int32_t wert, std::int32_t breite)
{
    return platform::Rechtsbuendig(std::to_string(wert), breite);
}

void ErsetzeText(std::string& text, const std::string& gesucht, const std::string& ersatz)
{
    platform::ErsetzeAlle(text, gesucht, ersatz);
}

std::int32_t VorzeichenVon(double wert)
{
    // Zero counts as positive, so the result is never 0 and can serve as a factor; NaN gives -1.
    return wert >= 0 ? 1 : -1;
}

double MaxReal(double a, double b)
{
    // A comparison with NaN is false and yields b: (NaN, 2) gives 2, but (2, NaN) gives NaN.
    // MinReal behaves alike.
    return a > b ? a : b;
}

double MinReal(double a, double b)
{
    return a < b ? a : b;
}

std::int32_t MaxInteger(std::int32_t a, std::int32_t b)
{
    return a > b ? a : b;
}

std::int32_t MinInteger(std::int32_t a, std::int32_t b)
{
    return a < b ? a : b;
}

} // namespace sektra2
