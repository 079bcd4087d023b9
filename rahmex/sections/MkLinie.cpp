/*
 * Turns the two text columns of a grid into ordered points and makes the chart's curve, the
 * mirrored table and the clipboard text from them. The chart and the mirroring both read the texts
 * as numbers and pass them through OrdneMkWerte, which changes its arrays and the point count in
 * place. Copying and pasting work on the texts alone and leave order and values as typed.
 */
#include "rahmex/sections/MkLinie.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

void LiesTabelle(const MkTabelle& t, MkWerte& X, MkWerte& Y)
{
    for (int i = 0; i < MkZeilen; ++i) {
        X[static_cast<std::size_t>(i)] = TextZuZahl(t[static_cast<std::size_t>(i)].X);
        Y[static_cast<std::size_t>(i)] = TextZuZahl(t[static_cast<std::size_t>(i)].Y);
    }
}

// Lines of a memo: a final line break adds no empty line.
std::vector<std::string> Zeilen(std::string_view text)
{
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find_first_of("\r\n", a);
        if (e == std::string_view::npos) {
            z.emplace_back(text.substr(a));
            break;
        }
        z.emplace_back(text.substr(a, e - a));
        // CR followed by LF counts as one break, a lone CR or LF as well. In "a\r\nb" the break is
        // at 1 and the next line starts at 3; two breaks in a row give an empty line.
        a = e + (text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n' ? 2 : 1);
    }
    return z;
}

// The characters that a pasted cell keeps: digits, signs, both decimal marks and the exponent
// letter.
bool IstZahlzeichen(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '+' || ch == ',' || ch == '-' || ch == '.' || ch == 'E' || ch == 'e';
}

} // namespace

bool OrdneMkWerte(MkWerte& Y, MkWerte& X, int& Anzahl)
{
    Anzahl = std::clamp(Anzahl, 0, MkZeilen);
    // Covers all slots of the arrays, not only the first Anzahl ones.
    for (std::size_t i = 0; i < X.size(); ++i) {
        // X takes the sign of Y: (2, −3) becomes (−2, −3).
        if (X[i] * Y[i] < 0) X[i] = -X[i];
        // A point on the Y axis has no quadrant, so (0, 5) becomes the origin.
        if (X[i] == 0 && Y[i] != 0) Y[i] = 0;
    }
    // Exchange sort of neighbours, stepping back after a swap: equal X keep their order.
    int j = 0;
    while (j + 1 < Anzahl) {
        const auto a = static_cast<std::size_t>(j);
        // The strict comparison leaves equal X in place, which decides below which of them
        // survives. X = 3, 1, 2 goes over 1, 3, 2 to 1, 2, 3.
        if (X[a] > X[a + 1]) {
            std::swap(X[a], X[a + 1]);
            std::swap(Y[a], Y[a + 1]);
            if (j > 0) --j;
        } else {
            ++j;
        }
    }
    // Runs from the end so that closing a gap moves only points that are already checked. Of
    // several points with the same X the first one stays.
    for (int k = Anzahl - 1; k >= 1; --k) {
        const auto a = static_cast<std::size_t>(k);
        if (std::fabs(X[a] - X[a - 1]) < 1e-8) {
            for (std::size_t m = a; m + 1 < static_cast<std::size_t>(Anzahl); ++m) {
                X[m] = X[m + 1];
                Y[m] = Y[m + 1];
            }
            --Anzahl;
        }
    }
    // Mirroring has room for 25 points and their 25 images in the 50 slots, hence the limit of 26.
    if (Anzahl < 2 || Anzahl >= 26) return false;
    // Compares with the point after next because a point at X = 0 would hide the change of side
    // between neighbours: −1, 0, 1 gives −1 · 1 < 0.
    for (int k = 0; k + 2 < Anzahl; ++k)
        if (X[static_cast<std::size_t>(k)] * X[static_cast<std::size_t>(k + 2)] < 0) return false;
    return true;
}

MkKurve BerechneMkKurve(const MkTabelle& t, bool linear, const std::string& steifigkeit)
{
    MkKurve k;
    if (linear) {
        // The sign of the typed stiffness is dropped, so the line always rises or is flat.
        const double s = std::fabs(TextZuZahl(steifigkeit));
        k.X = {-1.0, 0.0, 1.0};
        k.Y = {-s, 0.0, s};
        return k;
    }
    MkWerte X{}, Y{};
    LiesTabelle(t, X, Y);
    int n = MkZeilen;
    k.Spiegeln = OrdneMkWerte(Y, X, n);
    k.X.assign(X.begin(), X.begin() + n);
    k.Y.assign(Y.begin(), Y.begin() + n);
    if (n >= 2) {
        const auto m = static_cast<std::size_t>(n - 1);
        // Computed from the arrays X and Y, which the insertions do not shift. X = 1, 2, 4 gets
        // 0.5 in front (1 − 0.5) and 5 behind (4 + 1).
        k.X.insert(k.X.begin(), X[0] + (X[0] - X[1]) * 0.5);
        k.Y.insert(k.Y.begin(), Y[0] + (Y[0] - Y[1]) * 0.5);
        k.X.push_back(X[m] + (X[m] - X[m - 1]) * 0.5);
        k.Y.push_back(Y[m] + (Y[m] - Y[m - 1]) * 0.5);
    } else {
        // One point is left, for example when every row reads as 0, 0; it is repeated so that the
        // curve still has three points.
        k.X.assign(3, X[0]);
        k.Y.assign(3, Y[0]);
    }
    return k;
}

MkTabelle SpiegleMkTabelle(const MkTabelle& t)
{
    MkWerte X{}, Y{};
    LiesTabelle(t, X, Y);
    int n = MkZeilen;
    OrdneMkWerte(Y, X, n);
    // Images go into the upper half of the slots. Points beyond the 25th would be overwritten,
    // which the state of the mirror button rules out.
    for (std::size_t i = 0; i < 25; ++i) {
        X[i + 25] = -X[i];
        Y[i + 25] = -Y[i];
    }
    n = MkZeilen;
    // The second ordering sorts the images in front and drops repeated X, such as the origin and
    // its own image: (0, 0), (1, 5) gives (−1, −5), (0, 0), (1, 5).
    OrdneMkWerte(Y, X, n);
    MkTabelle s{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        s[i].X = ZahlZuText(8, 1, X[i]);
        s[i].Y = ZahlZuText(8, 1, Y[i]);
    }
    return s;
}

std::string KopiereMkTabelle(const MkTabelle& t)
{
    std::string text;
    for (const MkZeile& z : t) {
        const std::string x = platform::Trimme(z.X), y = platform::Trimme(z.Y);
        if (x.empty() && y.empty()) continue;
        text += (x.empty() ? "0" : x) + "\t" + (y.empty() ? "0" : y) + CRLF;
    }
    // Done on the finished text, which is possible because tab and CRLF contain no point.
    if (!SpracheEnglisch) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

MkEinfuegung FuegeMkTabelleEin(const std::string& text)
{
    MkEinfuegung e;
    const std::vector<std::string> zeilen = Zeilen(text);
    // Counts all lines, also those beyond the table, so that a caller can report the surplus.
    e.Zeilen = static_cast<int>(zeilen.size());
    for (std::size_t i = 0; i < zeilen.size() && i < static_cast<std::size_t>(MkZeilen); ++i) {
        std::string z = platform::Trimme(zeilen[i]);
        // Tabs, units and other text become blanks and so separate the columns: "1,5", tab, "20
        // kNm" ends as X = "1,5" and Y = "20".
        for (char& ch : z)
            if (!IstZahlzeichen(ch)) ch = ' ';
        z = platform::Trimme(z);
        const std::size_t leer = z.find(' ');
        if (leer == std::string::npos) {
            // A line with a single value fills the second column and leaves X empty; an empty line
            // leaves its row empty but still takes it.
            e.Tabelle[i].Y = z;
        } else {
            e.Tabelle[i].X = z.substr(0, leer);
            e.Tabelle[i].Y = platform::Trimme(z.substr(leer + 1));
        }
    }
    return e;
}

std::string MkKeineDatenText()
{
    return SprachText("Keine Daten zum Kopieren vorhanden !", "No data available to copy !");
}

std::string MkKopiertText()
{
    return SprachText("Die Daten wurden Excel-konform (mit Komma als" + CRLF +
                          "Dezimaltrennzeichen) in die Zwischenablage kopiert." + CRLF +
                          "Sie können die Werte jetzt in Excel einfügen.",
                      "Data was copied into clipboard, you can paste it into Excel now.");
}

std::string MkZwischenablageLeerText()
{
    return SprachText("Zwischenablage ist leer oder das vorliegende Format" + CRLF + "kann nicht eingefügt werden!",
                      "Clipboard is empty or the format of content does not fit!");
}

std::string MkZuVieleZeilenText(int zeilen)
{
    return SprachText("Anzahl der Wertepaare " + std::to_string(zeilen) + " > 50 !" + CRLF +
                          "Es wurden nicht alle Werte eingefügt !",
                      "Pair of variates " + std::to_string(zeilen) + "> 50 !" + CRLF + "Only 50 pairs were inserted !");
}

} // namespace rahmex
