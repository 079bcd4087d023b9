#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text without the blanks and control characters (codes up to 32) at both ends.
std::string Trimme(std::string_view text);
// A file name as stored in a recent-files list: trimmed, and without leading byte-order marks
// (at the start of a text file a reader takes one for the file's own).
std::string TrimmeDateiname(std::string_view text);

// Replaces the first occurrence of `gesucht` by `ersatz` as long as one is left. When
// `ersatz` itself contains `gesucht`, one pass from left to right instead (the repetition
// would not end); an empty `gesucht` changes nothing. Time linear in the text's length.
void ErsetzeAlle(std::string& text, std::string_view gesucht, std::string_view ersatz);

// The first n characters (code points) of a UTF-8 text; never splits a character.
std::string ErsteZeichen(std::string_view text, std::size_t n);
// A text to quote in a message: its first 40 characters, followed by "..." when it is longer.
std::string GekuerzterText(std::string_view text);

// Lenient number conversion: reads the longest number at the start of the text (sign,
// digits, '.', digits, exponent); 0 when the text does not start with a number or the
// number is out of the Double range. Leading blanks are not skipped.
double LiesZahlNachsichtig(std::string_view text);

// LiesZahlNachsichtig of the trimmed text with its first ',' taken as the decimal point
// (numbers typed with either separator).
double LiesZahlMitKomma(std::string_view text);
// The same strictly: the trimmed text must be one number within the range of a double; none
// otherwise ("xyz", "NaN", "inf", "1e999").
std::optional<double> LiesZahlMitKommaStreng(std::string_view text);

// Strict number conversion with '.' as decimal point and an optional exponent: the whole
// text must be one number; none otherwise or when it lies outside the Extended range.
std::optional<long double> LiesZahlStreng(std::string_view text);

// Strict integer conversion: an optional sign and decimal digits, nothing else, within the
// 32-bit range; none otherwise.
std::optional<std::int32_t> LiesGanzzahl(std::string_view text);

// A typed number: the whole trimmed text as one number with ',' or '.' as the decimal separator
// (and an optional exponent); none for anything else and for numbers outside the Double range.
std::optional<double> LiesEingabeZahl(const std::string& text);

// A line of a table typed as text: its numbers, separated by blanks, tabs, ';', '/', ':' or '='.
// Parts without a digit are labels ("x=1 y=2"); none when a part with a digit is no number ("4oo").
std::optional<std::vector<double>> LiesZahlzeile(const std::string& zeile);

} // namespace platform
