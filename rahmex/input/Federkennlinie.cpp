/*
 * Normalises and edits a spring law's table of deformation and force pairs. The table tools turn
 * the typed texts into numbers, let OrdneFederkennlinie sort and thin the pairs, and write the
 * result back from row 1 on. Since an empty cell reads as 0, a table with unused rows comes back
 * with one 0/0 point. The clipboard functions move the cell texts themselves and do not sort.
 */
#include "rahmex/input/Federkennlinie.h"

#include <cmath>
#include <utility>
#include <vector>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(a, e - a + 1);
}

std::string Text8(double v) { return ZahlZuText(8, 1, v); }

} // namespace

// Force is the first parameter here, while LiesFederTabelle and SchreibeFederTabelle take
// deformation first; both have the same type, so a mix-up still compiles.
int OrdneFederkennlinie(FederWerte& kraft, FederWerte& weg, int n)
{
    for (int i = 0; i < FederZeilen; ++i) {
        // Deformation 2 with force -10 becomes -2 with -10, so both always carry the same sign.
        if (weg[i] * kraft[i] < 0) weg[i] = -weg[i];
        if (weg[i] == 0 && kraft[i] != 0) kraft[i] = 0;
    }
    if (n > FederZeilen) n = FederZeilen;
    if (n < 0) n = 0;
    int pos = 0;
    // Exchange sort that steps back after a swap: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. The
    // strict comparison keeps equal deformations in their given order, which decides whose force
    // survives below.
    while (pos < n - 1) {
        if (weg[pos + 1] < weg[pos]) {
            std::swap(weg[pos], weg[pos + 1]);
            std::swap(kraft[pos], kraft[pos + 1]);
            if (pos > 0) --pos;
        } else {
            ++pos;
        }
    }
    for (int j = n - 2; j >= 0; --j) {
        if (std::fabs(weg[j] - weg[j + 1]) < 1e-8) {
            for (int i = j + 1; i < n - 1; ++i) {
                weg[i] = weg[i + 1];
                kraft[i] = kraft[i + 1];
            }
            --n;
        }
    }
    return n;
}

bool SpiegelnMoeglich(const FederWerte& weg, int n)
{
    if (n < 2 || n > 25) return false;
    // Comparing points two apart looks across a zero point: -5, 0, 5 gives -25 and is refused.
    for (int j = 0; j <= n - 3; ++j)
        if (weg[j] * weg[j + 2] < 0) return false;
    return true;
}

void LiesFederTabelle(const FederTabelle& t, FederWerte& weg, FederWerte& kraft)
{
    for (int i = 0; i < FederZeilen; ++i) {
        weg[i] = TextZuZahl(t.Weg[i]);
        kraft[i] = TextZuZahl(t.Kraft[i]);
    }
}

void SchreibeFederTabelle(FederTabelle& t, const FederWerte& weg, const FederWerte& kraft, int n)
{
    LoescheFederTabelle(t);
    for (int i = 0; i < n && i < FederZeilen; ++i) {
        t.Weg[i] = Text8(weg[i]);
        t.Kraft[i] = Text8(kraft[i]);
    }
}

int OrdneFederTabelle(FederTabelle& t)
{
    FederWerte w{}, f{};
    LiesFederTabelle(t, w, f);
    const int n = OrdneFederkennlinie(f, w, FederZeilen);
    SchreibeFederTabelle(t, w, f, n);
    return n;
}

int SpiegleFederTabelle(FederTabelle& t)
{
    FederWerte w{}, f{};
    LiesFederTabelle(t, w, f);
    OrdneFederkennlinie(f, w, FederZeilen);
    // The mirrored half needs slots 25 to 49, so pairs beyond the 25th are overwritten. From 0/0,
    // 1/5, 2/10 the second ordering makes five pairs, -2/-10 to 2/10, and drops the repeated zero.
    for (int i = 0; i < 25; ++i) {
        w[25 + i] = -w[i];
        f[25 + i] = -f[i];
    }
    const int n = OrdneFederkennlinie(f, w, FederZeilen);
    SchreibeFederTabelle(t, w, f, n);
    return n;
}

void LoescheFederTabelle(FederTabelle& t)
{
    for (auto& s : t.Weg) s.clear();
    for (auto& s : t.Kraft) s.clear();
}

void LoescheFederAst(FederTabelle& t, bool positiv)
{
    for (int i = 0; i < FederZeilen; ++i) {
        const double w = TextZuZahl(t.Weg[i]);
        if (positiv ? w > 0 : w < 0) {
            t.Weg[i].clear();
            t.Kraft[i].clear();
        }
    }
    // The cleared rows now read as 0/0 and collapse into a single origin point.
    OrdneFederTabelle(t);
}

void StreckeFederTabelle(FederTabelle& t, double faktor, bool wege)
{
    auto& spalte = wege ? t.Weg : t.Kraft;
    for (auto& s : spalte) s = Text8(faktor * TextZuZahl(s));
}

std::string FederTabelleAlsText(const FederTabelle& t)
{
    std::string text;
    for (int i = 0; i < FederZeilen; ++i) {
        const std::string w = Trim(t.Weg[i]), f = Trim(t.Kraft[i]);
        if (w.empty() && f.empty()) continue;
        // A half-filled row gets "0" for its missing cell, so each line has two columns.
        text += (w.empty() ? std::string("0") : t.Weg[i]) + "\t" + (f.empty() ? std::string("0") : t.Kraft[i]) +
                CRLF;
    }
    if (!text.empty() && SprachText("d", "e") == "d") ErsetzeText(text, ".", ",");
    return text;
}

bool FederTabelleAusText(FederTabelle& t, const std::string& text)
{
    if (text.empty()) return false;
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    while (a <= text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        std::string z = text.substr(a, e - a);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
        a = e + 1;
    }
    // A final line break ends the last row and does not start another one.
    if (!zeilen.empty() && zeilen.back().empty() && text.back() == '\n') zeilen.pop_back();
    LoescheFederTabelle(t);
    for (std::size_t i = 0; i < zeilen.size() && i < FederZeilen; ++i) {
        std::string z = Trim(zeilen[i]);
        for (char& c : z) {
            const bool erlaubt = (c >= '0' && c <= '9') || c == '+' || c == ',' || c == '-' || c == '.' ||
                                 c == 'E' || c == 'e';
            // Tabs, semicolons and letters become blanks, so the first blank separates the two
            // columns.
            if (!erlaubt) c = ' ';
        }
        z = Trim(z);
        const auto b = z.find(' ');
        // A lone number is taken as the force; "1,5<TAB>20" gives deformation "1,5" and force
        // "20".
        if (b == std::string::npos) {
            t.Kraft[i] = z;
        } else {
            t.Weg[i] = z.substr(0, b);
            t.Kraft[i] = Trim(z.substr(b + 1));
        }
    }
    return true;
}

} // namespace rahmex
