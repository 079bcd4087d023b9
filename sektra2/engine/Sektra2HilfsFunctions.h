#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Text and number routines of the cross-section library: the frame program's routines of
// the same names without the replacement of tiny values by zero and with a fixed decimal
// separator per routine. Texts are UTF-8.
namespace sektra2 {

// The English text when the library's SpracheEnglisch is set, else the German text.
std::string SprachText(const std::string& deutsch, const std::string& englisch);

// A text made in both languages, for a window that shows it in the language set, also after a
// switch.
struct Zweisprachig {
    std::string deutsch, englisch;
    const std::string& Text() const;   // in the language set
};
// What `bilde` makes once in German and once in English (its SprachText and the language's number
// forms follow each), at the moment of the call.
Zweisprachig InBeidenSprachen(const std::function<std::string()>& bilde);

// Typed text to a number: the first ',' counts as '.'; lenient (leading number part, else 0).
double TextZuZahl(const std::string& text);

// Free width with d decimals, always a decimal point; kuerzen = 1 drops trailing zeros and
// point, otherwise a blank stands in front of non-negative values.
std::string ZahlZuText(std::int32_t dezimalen, std::int32_t kuerzen, double wert);
// ZahlZuText with the separator of the language, as the frame program writes its numbers: a
// decimal comma in German mode. For what the user reads on the screen (messages, results,
// drawing labels, the status bar); reports, the numeric results, files and copies keep
// ZahlZuText's point.
std::string ZahlZuTextSprache(std::int32_t dezimalen, std::int32_t kuerzen, double wert);
// ZahlZuTextSprache in the given language, for a text made in both languages at once or in the
// language of its own picture.
std::string ZahlZuTextIn(bool englisch, std::int32_t dezimalen, std::int32_t kuerzen, double wert);
// ZahlZuText or ZahlZuTextSprache, for a text made once for a report and once for the screen.
using Zahlform = std::string (*)(std::int32_t dezimalen, std::int32_t kuerzen, double wert);
// At most 10 characters, trimmed, always a decimal comma; "####" when 0 decimals do not fit.
std::string ZahlZuText10(double wert);
// ZahlZuText10 with the separator of the language: a decimal point in English mode.
std::string ZahlZuText10Sprache(double wert);
// At most 10 characters, right-aligned, always a decimal point; exponent form when even
// 0 decimals do not fit.
std::string ZahlZuText10Exp(double wert);
// ZahlZuText10Exp with a decimal comma.
std::string ZahlZuText10ExpKomma(double wert);
// Integer right-aligned in `breite` characters; longer texts stay whole.
std::string IntZuTextBreite(std::int32_t wert, std::int32_t breite);

// Replaces every occurrence of `gesucht` by `ersatz`.
void ErsetzeText(std::string& text, const std::string& gesucht, const std::string& ersatz);
// 1 for values of 0 or more, else -1.
std::int32_t VorzeichenVon(double wert);

double MaxReal(double a, double b);
double MinReal(double a, double b);
std::int32_t MaxInteger(std::int32_t a, std::int32_t b);
std::int32_t MinInteger(std::int32_t a, std::int32_t b);

} // namespace sektra2
