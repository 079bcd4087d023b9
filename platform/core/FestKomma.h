#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Fixed-point text of x with exactly d decimals (d below 0 counts as 0), rounded half away
// from zero on the decimal value of x (its shortest decimal text that reads back as x), a
// point as separator and "-" for negative values, right-aligned with blanks in a field of
// `breite` characters and longer when it does not fit. Infinities and NaN give "+Inf",
// "-Inf" and "Nan". Independent of the C locale.
std::string FestKomma(double x, int breite, int dezimalen);

// FestKomma(x, breite, d) for d = dMax, dMax - 1, ..., 0: the first text of at most `breite`
// characters; none when even 0 decimals are too long.
std::optional<std::string> FestKommaPassend(double x, int breite, int dMax);

// Mantissa form: x is divided by 10 while its magnitude is greater than `grenze`, counting
// p; the result is FestKomma(mantisse, breite, dezimalen) followed by "e0" and p when p is
// at most 9, else by "e" and p. Meant for finite values.
std::string FestKommaMitExponent(double x, double grenze, int breite, int dezimalen);

// Free-width text: FestKomma(x, 20, d) without blanks; with kuerzen = 1 and d > 0 the
// trailing zeros and then a trailing point are removed, otherwise a value that is not
// negative gets one blank in front (where others have the minus); a negative zero ("-0",
// "-0.00", ...) loses its sign without a blank. A magnitude of 1E17 or more (beyond the
// integers a double holds exactly) is written with an exponent: "1.5e20", its mantissa with 15
// significant digits shortened when kuerzen = 1 and d > 0, else with d decimals.
std::string FestKommaFrei(double x, int dezimalen, int kuerzen);

// Text of x in a message that names it beside the value `neben` (x itself when there is none):
// FestKommaFrei(x, d, 1) with d from `dezimalen` on, and as many more decimals as tell x from
// `neben`; a value that would show as 0 though it is not 0 is written with an exponent, its
// mantissa with the digits that tell it apart ("1e-300"). NaN and infinities give "NaN",
// "inf" and "-inf".
std::string ZahlUnterscheidbar(double x, int dezimalen, double neben);
inline std::string ZahlUnterscheidbar(double x, int dezimalen) { return ZahlUnterscheidbar(x, dezimalen, x); }

// Blanks in front of s up to `breite` characters; longer texts stay whole.
std::string Rechtsbuendig(std::string s, int breite);

// True when the text, apart from blanks around it, is a minus sign followed by a zero and
// nothing but zeros and one separator ('.' or ','): a negative value rounded to zero.
bool IstNegativeNull(std::string_view s);
// Replaces the minus sign of such a text by a blank (the width stays); others stay unchanged.
void OhneNegativeNull(std::string& s);

} // namespace platform
