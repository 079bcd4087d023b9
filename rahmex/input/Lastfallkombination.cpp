/*
 * Translates combinations between the text a user types, the terms stored in a TLFKombi and the
 * lines shown in lists. Input is cleaned of blanks, cut into terms at the signs, split at the
 * asterisk and finally merged and sorted, so that stored terms read from text have ascending,
 * distinct load cases. A KombiTerme carries the result to SetzeTerme, and TermText builds the
 * terms part that the list entries of combinations share. The current language decides the prefix
 * in both directions.
 */
#include "rahmex/input/Lastfallkombination.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// C is missing on purpose for the cleaning: Bereinige drops it, so "LC2" goes on as "L2".
bool IstZeichen(char c) { return c == '*' || c == '+' || c == ',' || c == '-' || c == '.' || c == 'F' || c == 'L'; }

// Upper case, doubled characters collapsed, everything but the operators, digits, F and L
// dropped, commas as points.
std::string Bereinige(const std::string& ausdruck)
{
    std::string s = ausdruck;
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The first of two equal neighbours becomes a blank, which the next loop drops: "1,,5" ends as
    // "1.5". Digits are no such characters, so "LF11" keeps both. Writing p + 1 < size instead of
    // size − 1 avoids an unsigned wrap on an empty string.
    for (std::size_t p = 0; p + 1 < s.size(); ++p)
        if (IstZeichen(s[p]) && s[p + 1] == s[p]) s[p] = ' ';
    std::string r;
    for (char c : s) {
        if (std::isdigit(static_cast<unsigned char>(c)) || IstZeichen(c)) r += c == ',' ? '.' : c;
    }
    return r;
}

// Load-case part "LF12" / "L12" (the second letter of the language's prefix may follow the L).
std::optional<int> LiesLastfallTeil(const std::string& teil)
{
    if (teil.empty() || teil[0] != 'L') return std::nullopt;
    std::size_t p = 1;
    const char zweiter = SpracheEnglisch ? 'C' : 'F';
    if (p < teil.size() && teil[p] == zweiter) ++p;
    const std::string rest = platform::Trimme(teil.substr(p));
    if (rest.empty()) return std::nullopt;
    try {
        const int n = TextZuInt(rest);
        // Numbers of user load cases start at 1, so "LF0" is refused.
        if (n <= 0) return std::nullopt;
        return n;
    } catch (const KonvertierungsFehler&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<KombiTerme> LiesKombination(const std::string& ausdruck)
{
    // Blanks and doubled operators are forgiven; a character that no term holds is refused, so
    // that "1,3x5*LF1" is no factor of 1.35.
    for (const char c : ausdruck) {
        // The cast to unsigned char is needed because the character functions are undefined for
        // negative values, which umlauts can have as plain char.
        const char g = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!std::isdigit(static_cast<unsigned char>(c)) && !std::isspace(static_cast<unsigned char>(c)) &&
            !IstZeichen(g) && g != 'C')
            return std::nullopt;
    }
    std::string text = Bereinige(ausdruck);
    if (text.empty()) return std::nullopt;
    KombiTerme t;
    // Each pass takes one term off the front and leaves the next sign in the text. From
    // "1.35*LF1-LF2" comes first "1.35*LF1" with sign +1, then "-LF2" gives the term "LF2" with
    // sign −1.
    while (!text.empty()) {
        double vorzeichen = 1.0;
        if (text[0] == '-' || text[0] == '+') {
            if (text[0] == '-') vorzeichen = -1.0;
            text.erase(0, 1);
        }
        const std::size_t ende = text.find_first_of("+-");
        const std::string term = text.substr(0, ende);
        text = ende == std::string::npos ? std::string() : text.substr(ende);
        // Nothing between two signs or after the last one, as in "LF1+", makes the whole
        // expression faulty.
        if (term.empty()) return std::nullopt;
        // The default "1" makes a bare "LF2" a term with factor 1. A bare "1.5" fails further
        // down, as neither operand then starts with L.
        std::string a = term, b = "1";
        if (const std::size_t stern = term.find('*'); stern != std::string::npos) {
            a = term.substr(0, stern);
            b = term.substr(stern + 1);
        }
        if (a.empty() || b.empty()) return std::nullopt;
        // The load case may stand on either side, so "LF1*1.35" and "1.35*LF1" give the same term.
        const bool lfVorn = a[0] == 'L';
        const std::optional<int> n = LiesLastfallTeil(lfVorn ? a : b);
        if (!n) return std::nullopt;
        const std::optional<double> faktor = LiesEingabeZahl(lfVorn ? b : a);
        if (!faktor) return std::nullopt;
        t.LF.push_back(*n);
        t.F.push_back(vorzeichen * *faktor);
    }
    // Equal load cases merged, factors of 0 dropped, sorted by load case.
    for (std::size_t i = 0; i < t.LF.size(); ++i)
        for (std::size_t j = i + 1; j < t.LF.size(); ++j)
            if (t.LF[j] == t.LF[i]) {
                t.F[i] += t.F[j];
                t.F[j] = 0.0;
            }
    KombiTerme r;
    for (std::size_t i = 0; i < t.LF.size(); ++i)
        if (t.F[i] != 0.0) {
            r.LF.push_back(t.LF[i]);
            r.F.push_back(t.F[i]);
        }
    std::vector<std::size_t> folge(r.LF.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t x, std::size_t y) { return r.LF[x] < r.LF[y]; });
    KombiTerme s;
    for (std::size_t i : folge) {
        s.LF.push_back(r.LF[i]);
        s.F.push_back(r.F[i]);
    }
    return s;
}

std::string KombiFehlerText()
{
    return SprachText("Die Eingabe der Lastfallkombination ist fehlerhaft !", "LCC wrong, please correct the LCC !");
}

KombiTerme TermeVon(const TLFKombi& k)
{
    KombiTerme t;
    for (int i = 0; i < k.AnzLF; ++i) {
        t.LF.push_back(k.LF[static_cast<std::size_t>(i)]);
        t.F.push_back(k.LF_F[static_cast<std::size_t>(i)]);
    }
    return t;
}

void SetzeTerme(TLFKombi& k, const KombiTerme& t)
{
    // The count comes from LF alone, so t must hold as many factors as load cases; TermeVon and
    // TermText index both arrays up to AnzLF.
    k.SetzeAnzLF(static_cast<int>(t.LF.size()));
    k.LF = t.LF;
    k.LF_F = t.F;
}

std::string TermText(const TLFKombi& k, const std::string& praefix)
{
    std::string s;
    for (int i = 0; i < k.AnzLF; ++i) {
        const double f = k.LF_F[static_cast<std::size_t>(i)];
        // The sign is written apart from the number, which therefore uses the absolute value. The
        // first term gets a minus without a blank and no plus; factors 1 and −1 on load cases 1
        // and 2 give "LF1 - LF2 ".
        if (f < 0.0) s += "-";
        if (i > 0 && f >= 0.0) s += "+";
        if (i > 0) s += " ";
        // A factor of 1 is left out, with a small tolerance for rounding.
        if (std::fabs(std::fabs(f) - 1.0) > 1e-6) s += ZahlZuText(4, 1, std::fabs(f)) + "*";
        s += praefix + std::to_string(k.LF[static_cast<std::size_t>(i)]) + " ";
    }
    return s;
}

std::string ListenPraefix() { return SprachText("LF", "LC"); }

std::string KombiEditorEintrag(int k, const TLFKombi& kombi)
{
    std::string s = SprachText("LFK ", "LCC ") + IntZuTextBreite(k, 2) + ":  " + TermText(kombi, ListenPraefix());
    // No blank is needed in front when there are terms, since TermText ends with one. The mark
    // also appears on a combination without terms, unlike in KombiFensterEintrag.
    if (!kombi.Belegt) s += SprachText("(leer)", "(empty)");
    const std::string name = platform::Trimme(kombi.Name);
    if (!name.empty()) s += " [" + name + "]";
    return s;
}

std::string StandardLastfallName(int n)
{
    return SprachText("Beschreibung Lastfall ", "Description Loadcase ") + std::to_string(n);
}

std::string LastfallEditorEintrag(int n, const TLastfall& lf)
{
    // Both variants of a mark have the same width, and numbers below 10 get one more blank, so
    // that the columns line up in a fixed-width font.
    std::string s = lf.Belegt ? "  *  " : "     ";
    s += lf.Anzeige ? " *  " : "    ";
    s += n < 10 ? "  " : " ";
    return s + std::to_string(n) + " " + lf.Name;
}

std::string LastfallFensterEintrag(int n, const TLastfall& lf)
{
    return (lf.Belegt ? "* " : "  ") + SprachText("LF ", "LC ") + std::to_string(n) + " - " + lf.Name;
}

std::string LastfallFensterEintragMitFaktor(int n, const TLastfall& lf, double f)
{
    // The factor keeps its sign here and is shown even when it is 1, unlike in TermText.
    return platform::Trimme(ZahlZuText(2, 0, f)) + " * " + ListenPraefix() + std::to_string(n) + " - " + lf.Name;
}

std::string KombiFensterEintrag(int k, const TLFKombi& kombi)
{
    std::string s = SprachText("LFK ", "LCC ") + std::to_string(k) + " : " + TermText(kombi, ListenPraefix());
    if (kombi.AnzLF > 0 && !kombi.Belegt) s += SprachText(" (leer)", " (empty)");
    return s;
}

std::string KombiLabelText(int k, const TLFKombi& kombi)
{
    if (kombi.Name.empty()) return {};
    return SprachText("LFK ", "LCC ") + std::to_string(k) + ": " + kombi.Name;
}

} // namespace rahmex
