#include "platform/core/FestKomma.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Shortest decimal digits of a > 0 (at most 17, in `ziffern`, their number returned) and the
// exponent of the first digit: a = 0.D × 10^(exp10 + 1).
int KuerzesteZiffern(double a, char (&ziffern)[32], int& exp10)
{
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, a, std::chars_format::scientific);
    int anzahl = 0;
    const char* c = puffer;
    for (; c != r.ptr && *c != 'e'; ++c)
        if (*c != '.') ziffern[anzahl++] = *c;
    exp10 = 0;
    if (c != r.ptr) {
        ++c;
        if (*c == '+') ++c;
        std::from_chars(c, r.ptr, exp10);
    }
    return anzahl;
}

// Adds 1 to a string of decimal digits.
void ErhoeheUmEins(std::string& ziffern)
{
    for (auto i = ziffern.size(); i-- > 0;) {
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return;
        }
        ziffern[i] = '0';
    }
    ziffern.insert(ziffern.begin(), '1');
}

// Magnitudes from here on are beyond the integers a double holds exactly and above the
// largest values the programs enter (rigid springs of 1E16): they are written with an exponent.
constexpr double ExponentAb = 1E17;
// Significant digits of a shortened mantissa.
constexpr int MantissenStellen = 15;

// x with an exponent: mantissa with d decimals (rounded), "e" and the exponent.
std::string MitExponent(double x, int d)
{
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, d);
    const std::string_view text(puffer, static_cast<std::size_t>(r.ptr - puffer));
    const auto e = text.find('e');
    return std::string(text.substr(0, e)) + "e" + std::to_string(std::atoi(std::string(text.substr(e + 1)).c_str()));
}

} // namespace

std::string Rechtsbuendig(std::string s, int breite)
{
    if (breite > 0 && s.size() < static_cast<std::size_t>(breite)) {
        s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
    }
    return s;
}

std::string FestKomma(double x, int breite, int dezimalen)
{
    if (std::isnan(x)) return Rechtsbuendig("Nan", breite);
    if (std::isinf(x)) return Rechtsbuendig(x > 0 ? "+Inf" : "-Inf", breite);
    const auto d = static_cast<std::size_t>(dezimalen < 0 ? 0 : dezimalen);

    // n: the digits of round(|x| · 10^d), half away from zero.
    std::string n;
    const double a = std::fabs(x);
    if (a == 0) {
        n.assign(d + 1, '0');
    } else {
        char ziffern[32];
        int exp10 = 0;
        const auto anzahl = static_cast<std::size_t>(KuerzesteZiffern(a, ziffern, exp10));
        const long behalten = static_cast<long>(exp10) + 1 + static_cast<long>(d);
        if (behalten < 0) {
            n = "0";
        } else {
            const auto k = static_cast<std::size_t>(behalten);
            n.assign(ziffern, std::min(k, anzahl));
            if (n.size() < k) n.append(k - n.size(), '0');
            const bool aufrunden = anzahl > k && ziffern[k] >= '5';
            if (n.empty()) n = "0";
            if (aufrunden) ErhoeheUmEins(n);
        }
    }
    if (n.size() < d + 1) n.insert(0, d + 1 - n.size(), '0');

    // Sign, integer digits, point and decimals, right-aligned in the field.
    const std::size_t laenge = (x < 0 ? 1 : 0) + n.size() + (d > 0 ? 1 : 0);
    const std::size_t rand = breite > 0 && laenge < static_cast<std::size_t>(breite) ? static_cast<std::size_t>(breite) - laenge : 0;
    std::string s;
    s.reserve(rand + laenge);
    s.append(rand, ' ');
    if (x < 0) s += '-';
    s.append(n, 0, n.size() - d);
    if (d > 0) {
        s += '.';
        s.append(n, n.size() - d, d);
    }
    return s;
}

std::optional<std::string> FestKommaPassend(double x, int breite, int dMax)
{
    for (int d = dMax; d >= 0; --d) {
        std::string s = FestKomma(x, breite, d);
        if (s.size() <= static_cast<std::size_t>(breite < 0 ? 0 : breite)) return s;
    }
    return std::nullopt;
}

std::string FestKommaMitExponent(double x, double grenze, int breite, int dezimalen)
{
    double m = x;
    int p = 0;
    while (std::isfinite(m) && std::fabs(m) > grenze) {
        m /= 10;
        ++p;
    }
    return FestKomma(m, breite, dezimalen) + (p <= 9 ? "e0" : "e") + std::to_string(p);
}

std::string FestKommaFrei(double x, int dezimalen, int kuerzen)
{
    if (std::isfinite(x) && std::fabs(x) >= ExponentAb) {
        const bool kurz = kuerzen == 1 && dezimalen > 0;
        std::string s = MitExponent(x, kurz ? MantissenStellen - 1 : std::max(dezimalen, 0));
        if (kurz) {
            auto e = s.find('e');
            while (s[e - 1] == '0') s.erase(--e, 1);
            if (s[e - 1] == '.') s.erase(e - 1, 1);
        } else if (!(x < 0)) {
            s.insert(s.begin(), ' ');
        }
        return s;
    }
    // Without a field: no blanks in front.
    std::string s = FestKomma(x, 0, dezimalen);
    if (kuerzen == 1 && dezimalen > 0) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    } else if (!(x < 0)) {
        s.insert(s.begin(), ' ');
    }
    if (IstNegativeNull(s)) s.erase(0, 1);
    return s;
}

bool IstNegativeNull(std::string_view s)
{
    const auto a = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    if (a == std::string_view::npos || e - a < 1 || s[a] != '-' || s[a + 1] != '0') return false;
    int trenner = 0;
    for (auto i = a + 2; i <= e; ++i) {
        if (s[i] == '.' || s[i] == ',') {
            if (++trenner > 1 || i == e) return false;
        } else if (s[i] != '0') {
            return false;
        }
    }
    return true;
}

void OhneNegativeNull(std::string& s)
{
    if (IstNegativeNull(s)) s[s.find('-')] = ' ';
}

std::string ZahlUnterscheidbar(double x, int dezimalen, double neben)
{
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    const bool allein = x == neben || !std::isfinite(neben);
    // 17 significant digits tell every two doubles apart.
    constexpr int Stellen = 17;
    const int d0 = std::max(dezimalen, 0);
    const double a = std::fabs(x);
    if (a == 0.0 || a >= 0.5 * std::pow(10.0, -d0)) {
        // Decimals up to 17 significant digits of x.
        const int bis = std::max(d0, Stellen - 1 - static_cast<int>(std::floor(std::log10(std::max(a, 1e-300)))));
        for (int d = d0;; ++d) {
            const std::string t = FestKommaFrei(x, d, 1);
            if (allein || d >= bis || t != FestKommaFrei(neben, d, 1)) return t;
        }
    }
    // Shown as 0 with these decimals: the exponent form, its mantissa without trailing zeros.
    auto exponent = [](double w, int p) {
        const std::string s = MitExponent(w, p);
        const auto e = s.find('e');
        std::string m = s.substr(0, e);
        if (m.find('.') != std::string::npos) {
            while (m.back() == '0') m.pop_back();
            if (m.back() == '.') m.pop_back();
        }
        return m + s.substr(e);
    };
    // Up to four significant digits, fewer when they read back as x, more while the
    // neighbour's read alike.
    for (int p = 0;; ++p) {
        const std::string t = exponent(x, p);
        if (p >= Stellen - 1) return t;
        double gelesen = 0.0;
        std::from_chars(t.data(), t.data() + t.size(), gelesen);
        if ((p >= 3 || gelesen == x) && (allein || t != exponent(neben, p))) return t;
    }
}

} // namespace platform
