/*
 * Trims, shortens and replaces text and reads numbers out of it. Decimal numbers are read in two
 * stages: ZahlLaenge finds by syntax alone how far a number reaches, then Wandle converts just
 * that stretch. The lenient reader takes such a prefix, the strict one demands that it covers the
 * whole text. The readers that allow a comma turn the first one into a point and go on to these
 * two. The functions share no state and do not depend on the locale.
 */
#include "platform/core/TextUmwandlung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace platform {

namespace {

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the number at the start of text; 0 when there is none.
std::size_t ZahlLaenge(std::string_view text)
{
    std::size_t i = 0;
    const auto n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t ziffern = 0;
    while (i < n && IstZiffer(text[i])) ++i, ++ziffern;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IstZiffer(text[i])) ++i, ++ziffern;
    }
    // Digits on either side of the point count together, so "5." and ".5" are numbers while "."
    // and "+" are not.
    if (ziffern == 0) return 0;
    // The exponent counts only when a digit follows it: "5e+3" has length 4, but "5e" and "5e+"
    // end after the 5.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && IstZiffer(text[j])) {
            while (j < n && IstZiffer(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Decimal order of a number text without sign: the power of ten just above its magnitude
// (0.05 → -1, 5 → 1, 5e3 → 4); 0 for a zero mantissa.
long Groessenordnung(std::string_view zahl)
{
    const auto e = zahl.find_first_of("eE");
    const auto mantisse = zahl.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        const auto t = zahl.substr(e + 1);
        std::size_t i = t.empty() || IstZiffer(t[0]) ? 0 : 1;
        // Stopping at 100000 keeps a very long exponent from overflowing; the result is by then
        // far outside the range of the number types anyway.
        for (; i < t.size() && exponent < 100000; ++i) exponent = exponent * 10 + (t[i] - '0');
        if (!t.empty() && t[0] == '-') exponent = -exponent;
    }
    long stelle = 0;   // position of the digit relative to the point, 1 = first integer digit
    const auto punkt = mantisse.find('.');
    const long ganzeStellen = static_cast<long>(punkt == std::string_view::npos ? mantisse.size() : punkt);
    for (std::size_t i = 0; i < mantisse.size(); ++i) {
        if (mantisse[i] == '.') continue;
        ++stelle;
        // The first digit other than 0 decides. In "0.05" one digit stands before the point and
        // the 5 is the third digit: 1 - 3 + 1 = -1.
        if (mantisse[i] != '0') return ganzeStellen - stelle + 1 + exponent;
    }
    return 0;
}

// Converts a complete number text as found by ZahlLaenge.
template <typename T>
std::optional<T> Wandle(std::string_view zahl)
{
    bool negativ = false;
    // The sign is taken off here because std::from_chars does not accept a leading '+'.
    if (!zahl.empty() && (zahl[0] == '+' || zahl[0] == '-')) {
        negativ = zahl[0] == '-';
        zahl.remove_prefix(1);
    }
    T wert{};
    const auto r = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    // from_chars reports too large and too small with the same error and leaves `wert` untouched,
    // so the text itself must tell which it was: 1e-400 has order -399 and reads as 0, 1e400 has
    // order 401 and gives none.
    if (r.ec == std::errc::result_out_of_range) {
        // Below the range reads as 0; above it is no usable number.
        return Groessenordnung(zahl) <= 0 ? std::optional<T>(T{0}) : std::nullopt;
    }
    if (r.ec != std::errc() || r.ptr != zahl.data() + zahl.size() || !std::isfinite(wert)) return std::nullopt;
    return negativ ? -wert : wert;
}

} // namespace

// Characters are compared as unsigned, as the bytes of a UTF-8 character from 0x80 up would be
// negative in a signed char and be cut off as blanks.
std::string Trimme(std::string_view text)
{
    std::size_t a = 0;
    std::size_t e = text.size();
    while (a < e && static_cast<unsigned char>(text[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return std::string(text.substr(a, e - a));
}

std::string TrimmeDateiname(std::string_view text)
{
    // Trimming again after each mark also removes blanks behind it and lets the loop find a
    // further mark.
    std::string s = Trimme(text);
    while (s.starts_with("\xEF\xBB\xBF")) s = Trimme(std::string_view(s).substr(3));
    return s;
}

double LiesZahlMitKomma(std::string_view text)
{
    std::string s(text);
    // Only the first comma is replaced; a second one ends the number, so "1,5,3" reads as 1.5.
    if (const auto p = s.find(','); p != std::string::npos) s[p] = '.';
    return LiesZahlNachsichtig(Trimme(s));
}

std::optional<double> LiesZahlMitKommaStreng(std::string_view text)
{
    std::string s(text);
    if (const auto p = s.find(','); p != std::string::npos) s[p] = '.';
    const auto w = LiesZahlStreng(Trimme(s));
    if (!w || !std::isfinite(static_cast<double>(*w))) return std::nullopt;
    return static_cast<double>(*w);
}

std::string ErsteZeichen(std::string_view text, std::size_t n)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool folgebyte = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // The cut falls at the first byte of character n + 1, behind all following bytes of
        // character n: "aüb" with n = 2 stops at the 'b' and returns three bytes.
        if (!folgebyte && zeichen++ == n) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string GekuerzterText(std::string_view text)
{
    constexpr std::size_t Zeichen = 40;
    std::string t = ErsteZeichen(text, Zeichen);
    if (t.size() < text.size()) t += "...";
    return t;
}

void ErsetzeAlle(std::string& text, std::string_view gesucht, std::string_view ersatz)
{
    if (gesucht.empty() || text.find(gesucht) == std::string::npos) return;
    std::string neu;
    neu.reserve(text.size());
    if (ersatz.find(gesucht) != std::string_view::npos) {
        std::size_t a = 0;
        for (auto p = text.find(gesucht); p != std::string::npos; p = text.find(gesucht, a)) {
            neu.append(text, a, p - a);
            neu += ersatz;
            a = p + gesucht.size();
        }
        neu.append(text, a);
    } else {
        // The repeated replacement of the first occurrence in one scan: `neu` holds the part
        // before the first occurrence; a replacement is scanned again ahead of the rest, as it
        // may form a new occurrence with the characters before or after it.
        std::vector<std::string_view> offen{std::string_view(text)};
        // `offen` is a stack of the pieces still to be read, the next one on top. Replacing "ab"
        // by nothing in "aabb" first removes the inner pair; the remaining 'a' then meets the last
        // 'b' and goes as well. The pieces point into `text`, which may therefore change only
        // after the loop.
        while (!offen.empty()) {
            std::string_view& v = offen.back();
            if (v.empty()) {
                offen.pop_back();
                continue;
            }
            neu += v.front();
            v.remove_prefix(1);
            if (neu.ends_with(gesucht)) {
                neu.resize(neu.size() - gesucht.size());
                // push_back may move the elements, so `v` must not be used after it.
                offen.push_back(ersatz);
            }
        }
    }
    text = std::move(neu);
}

double LiesZahlNachsichtig(std::string_view text)
{
    const auto n = ZahlLaenge(text);
    if (n == 0) return 0;
    return Wandle<double>(text.substr(0, n)).value_or(0.0);
}

std::optional<long double> LiesZahlStreng(std::string_view text)
{
    const auto n = ZahlLaenge(text);
    // The test for 0 is needed for an empty text, whose length equals its size.
    if (n == 0 || n != text.size()) return std::nullopt;
    return Wandle<long double>(text);
}

std::optional<std::int32_t> LiesGanzzahl(std::string_view text)
{
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    std::int64_t wert = 0;
    for (; i < text.size(); ++i) {
        if (!IstZiffer(text[i])) return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
        // Checked after each digit, so that no length of text overflows the 64 bits. The value
        // 2147483648 itself must pass, since it is valid with a minus; without one the range test
        // below turns it down.
        if (wert > std::int64_t{1} << 31) return std::nullopt;
    }
    if (negativ) wert = -wert;
    if (wert > INT32_MAX || wert < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::optional<double> LiesEingabeZahl(const std::string& text)
{
    std::string s = Trimme(text);
    if (const auto k = s.find(','); k != std::string::npos) s[k] = '.';
    const auto w = LiesZahlStreng(s);
    // Compared as long double, before the narrowing, so that 1e999 is refused where long double
    // can hold it.
    if (!w || std::fabs(*w) > std::numeric_limits<double>::max()) return std::nullopt;
    return static_cast<double>(*w);
}

std::optional<std::vector<double>> LiesZahlzeile(const std::string& zeile)
{
    std::vector<double> werte;
    std::string teil;
    // Ends the current part; false means that it holds a digit but is no number. "x=1" loses the
    // label and gives 1, whereas "x1=2" makes the whole line invalid.
    auto schliesse = [&] {
        const bool ziffer = std::any_of(teil.begin(), teil.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!ziffer) {
            teil.clear();
            return true;
        }
        const auto w = LiesEingabeZahl(teil);
        teil.clear();
        if (!w) return false;
        werte.push_back(*w);
        return true;
    };
    for (const char c : zeile) {
        if (c == ' ' || c == '\t' || c == ';' || c == '/' || c == ':' || c == '=' || c == '\r') {
            if (!schliesse()) return std::nullopt;
        } else {
            teil += c;
        }
    }
    // The last part has no separator behind it and must be closed here.
    if (!schliesse()) return std::nullopt;
    return werte;
}

} // namespace platform
