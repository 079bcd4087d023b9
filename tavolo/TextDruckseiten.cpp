/*
 * Lays a plain-text report out on page pictures. TextDruckseiten works on a copy of the text that
 * shrinks from the front: for each page it draws the frame, then TextAufSeiten takes lines off the
 * copy until y reaches the bottom, putting back what belongs on a later line or page. Lines are
 * handled as code points, one per column, and TextMitSymbolen swaps written tokens for symbols.
 * The font is state of the canvas: it has to be set before a text is measured or drawn, and the
 * column width passed along must match it.
 */
#include "tavolo/TextDruckseiten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace tavolo {

namespace {

// A page picture whose texts are measured with the fonts' widths when a measure is given.
class Seitenbild : public platform::Picture {
public:
    explicit Seitenbild(Textmass mass) : platform::Picture(DruckseiteBreite, DruckseiteHoehe), mass_(std::move(mass)) {}
    platform::Groesse TextGroesse(std::string_view text) const override
    {
        return mass_ ? mass_(AktSchrift(), text) : platform::Picture::TextGroesse(text);
    }

private:
    Textmass mass_;
};

using platform::Canvas;

// Only a to z change and each character stays one character, so a position found in upper-cased
// text is valid in the original too.
char32_t Gross(char32_t z) { return z >= U'a' && z <= U'z' ? z - 32 : z; }

std::u32string GrossText(std::u32string_view s)
{
    std::u32string g(s);
    for (auto& z : g) z = Gross(z);
    return g;
}

// Writes s at x; the x after its last character.
double Schreibe(Canvas& c, double x, int y, std::u32string_view s, double zeichenbreite)
{
    // x is rounded only for drawing, so fractions of a column do not add up: at 11.2 units a
    // column, column 10 starts at 112, not at 110.
    if (!s.empty()) c.Text(static_cast<int>(std::lround(x)), y, ZuUtf8(s));
    return x + static_cast<double>(s.size()) * zeichenbreite;
}

void SetzeTextschrift(Canvas& c, int groesse, bool fett)
{
    platform::Schrift s;
    s.name = DruckSchriftart;
    s.groesse = groesse;
    s.fett = fett;
    c.SetzeSchrift(s);
}

// A written token and what stands for it: the letters it replaces, the columns it keeps and
// the text drawn in its place.
struct Zeichenersatz {
    std::u32string_view token;
    bool grossKlein;        // sought in the upper-cased piece
    int vorlauf;            // letters of the token before the replaced ones (the slash of /DY)
    int ersetzt;            // letters replaced
    int spalten;            // columns the rest follows after
    std::u32string_view zeichen;
};

// The order of the entries decides, not the position in the text: the first entry that fits splits
// the piece. DEPS has to stand before EPS, or it would come out as a D and an epsilon. In the last
// entry five letters shrink to one column and the F stays.
constexpr std::array<Zeichenersatz, 16> Ersetzungen{{
    {U"/DY", true, 1, 1, 1, U"\u0394"},
    {U"/DZ", true, 1, 1, 1, U"\u0394"},
    {U"DEPS", true, 0, 4, 4, U"\u0394\u03b5"},
    {U"EPS", true, 0, 3, 3, U"\u03b5"},
    {U"PHI", true, 0, 3, 3, U"\u03c6"},
    {U"ALPHA", true, 0, 5, 5, U"\u03b1"},
    {U"MUE", true, 0, 3, 3, U"\u03bc"},
    {U"RHO", true, 0, 3, 3, U"\u03c1"},
    {U"NUE", true, 0, 3, 3, U"\u03bd"},
    {U"THETA", true, 0, 5, 5, U"\u0398"},
    {U"KAPPA", true, 0, 5, 5, U"\u03ba"},
    {U"SIGMA", true, 0, 5, 5, U"\u03c3"},
    {U"GAMMA", true, 0, 5, 5, U"\u03b3"},
    {U"x D ", false, 0, 4, 4, U"x \u2300 "},
    {U": D ", false, 0, 4, 4, U": \u2300 "},
    {U"DELTAF", true, 0, 5, 1, U"\u0394"},
}};

// The section library's list: no MUE and no DELTAF, EPSILON before EPS.
constexpr std::array<Zeichenersatz, 15> ErsetzungenBibliothek{{
    {U"/DY", true, 1, 1, 1, U"\u0394"},
    {U"/DZ", true, 1, 1, 1, U"\u0394"},
    {U"DEPS", true, 0, 4, 4, U"\u0394\u03b5"},
    {U"EPSILON", true, 0, 7, 3, U"\u03b5"},
    {U"EPS", true, 0, 3, 3, U"\u03b5"},
    {U"PHI", true, 0, 3, 3, U"\u03c6"},
    {U"ALPHA", true, 0, 5, 5, U"\u03b1"},
    {U"RHO", true, 0, 3, 3, U"\u03c1"},
    {U"NUE", true, 0, 3, 3, U"\u03bd"},
    {U"THETA", true, 0, 5, 5, U"\u0398"},
    {U"KAPPA", true, 0, 5, 5, U"\u03ba"},
    {U"SIGMA", true, 0, 5, 5, U"\u03c3"},
    {U"GAMMA", true, 0, 5, 5, U"\u03b3"},
    {U"x D ", false, 0, 4, 4, U"x \u2300 "},
    {U": D ", false, 0, 4, 4, U": \u2300 "},
}};

} // namespace

// Font sizes of a page picture are points on its 96 dpi reference device; a fixed-pitch
// character is 0.6 em wide.
double Zeichenbreite(int groesse) { return 0.6 * groesse * 96.0 / 72.0; }

bool KeineZiffer(char32_t z) { return z < U'0' || z > U'9'; }

bool KeineDateiendung(std::u32string_view s)
{
    const std::u32string g = GrossText(s.substr(0, 3));
    for (std::u32string_view e : {U"QSK", U"RXM", U"TXT", U"XLS", U"DOC", U"JPG", U"BMP", U"TIF"})
        if (g == e) return false;
    return true;
}

bool InDateiname(std::u32string_view z, std::size_t f)
{
    // The word ends at the next blank or at the end of z. For "a.b.txt " with f = 1 it ends at 7,
    // its last point is at 3, and "txt" makes the point at 1 part of a file name too.
    const std::size_t ende = std::min(z.find(U' ', f), z.size());
    const std::size_t letzter = z.substr(0, ende).rfind(U'.');
    return !KeineDateiendung(z.substr(letzter + 1, ende - letzter - 1));
}

std::u32string ZuCodepunkten(std::string_view s)
{
    std::u32string r;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // n is the number of bytes after the lead byte. For CE B5 it is 1 and z starts as 0E; six
        // more bits from the second byte give 3B5, the epsilon.
        int n = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t z = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off at the end of the input becomes one question mark, before the loop
        // below could read past the end.
        if (n > 0 && i + static_cast<std::size_t>(n) >= s.size()) {
            r.push_back(U'?');
            break;
        }
        for (int k = 1; k <= n; ++k) z = (z << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        r.push_back(z);
        i += static_cast<std::size_t>(n) + 1;
    }
    return r;
}

std::string ZuUtf8(std::u32string_view s)
{
    std::string r;
    for (char32_t z : s) {
        if (z < 0x80) {
            r.push_back(static_cast<char>(z));
        } else if (z < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (z >> 6)));
            r.push_back(static_cast<char>(0x80 | (z & 0x3F)));
        } else if (z < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (z >> 12)));
            r.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (z & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (z >> 18)));
            r.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (z & 0x3F)));
        }
    }
    return r;
}

double TextMitSymbolen(Canvas& c, double x, int y, std::u32string_view s, double zeichenbreite, bool bibliothek)
{
    const std::u32string gross = GrossText(s);
    const std::span<const Zeichenersatz> liste =
        bibliothek ? std::span<const Zeichenersatz>(ErsetzungenBibliothek) : std::span<const Zeichenersatz>(Ersetzungen);
    for (const Zeichenersatz& e : liste) {
        const std::size_t p = (e.grossKlein ? std::u32string_view(gross) : s).find(e.token);
        // An entry whose first hit is at position 0 is passed over for this piece, so a token with
        // nothing before it is not replaced by its own entry.
        if (p == std::u32string_view::npos || p == 0) continue;
        // For "M/DY" p is 1 and start is 2: "M/" is drawn as it stands, the D becomes the delta,
        // and "Y" follows.
        const std::size_t start = p + static_cast<std::size_t>(e.vorlauf);
        const std::u32string_view vor = s.substr(0, start);
        const std::u32string_view nach = s.substr(start + static_cast<std::size_t>(e.ersetzt));
        TextMitSymbolen(c, x, y, vor, zeichenbreite, bibliothek);
        const double xz = x + static_cast<double>(vor.size()) * zeichenbreite;
        // The symbol ends where its token ended: the columns it leaves free stand before it, so
        // an index follows it without a gap.
        const int frei = std::max(0, e.spalten - static_cast<int>(e.zeichen.size()));
        // DEPS keeps 4 columns for 2 symbols: frei is 2, the symbols fill the last two columns,
        // and the rest starts right behind them.
        const double ende = Schreibe(c, xz + frei * zeichenbreite, y, e.zeichen, zeichenbreite);
        if (nach.empty()) return ende;
        return TextMitSymbolen(c, xz + e.spalten * zeichenbreite, y, nach, zeichenbreite, bibliothek);
    }
    return Schreibe(c, x, y, s, zeichenbreite);
}

void TextAufSeiten(Canvas& c, std::string& rest, int& y, const TextBereich& b)
{
    const double cw = Zeichenbreite(b.textgroesse);
    // In the default area lines start at 170, 194 and so on up to 1586, which makes 60 unless a
    // polygon heading ends the page early.
    while (!rest.empty() && y < b.unten) {
        const std::size_t ende = rest.find("\r\n");
        std::u32string zeile = ZuCodepunkten(rest.substr(0, ende));
        rest.erase(0, ende == std::string::npos ? rest.size() : ende + 2);

        const std::string z8 = ZuUtf8(zeile);
        // A polygon heading needs room for itself and two more lines, else it goes back into rest
        // and the page ends. By default it is still drawn at y = 1514 but no longer at 1538. The
        // area has to be at least three lines high, or the heading would be put back on page after
        // page.
        if ((z8.find("Polygon Nr") != std::string::npos || z8.find("Polygon No") != std::string::npos) &&
            y + 3 * b.zeilenhoehe > b.unten) {
            rest.insert(0, z8 + "\r\n");
            y = b.unten + 2;
            return;
        }

        const double breite = static_cast<double>(zeile.size()) * cw;
        if (b.links + breite > b.rechts) {
            // By default 1080 / 11.2 gives h = 96: a line of 96 characters still fits, one of 97
            // keeps 95. The bound of 2 leaves at least one character to keep.
            std::size_t h = static_cast<std::size_t>((b.rechts - b.links) / cw);
            if (h < 2) h = 2;
            std::u32string behalten = zeile.substr(0, h - 1);
            // Breaks at the last blank only if one stands at index 39 or later, so at least 40
            // characters stay; otherwise the word is cut. h falls with each character removed, so
            // h - 1 still marks where the remainder begins.
            if (behalten.size() > 39 && behalten.find(U' ', 39) != std::u32string::npos) {
                while (!behalten.empty() && behalten.back() != U' ') {
                    behalten.pop_back();
                    --h;
                }
            }
            // The three blanks indent the continuation and keep it from being set bold like a
            // heading. As they lengthen the remainder, a line has to keep more than three
            // characters for the text to get shorter.
            rest.insert(0, "   " + ZuUtf8(std::u32string_view(zeile).substr(h - 1)) + "\r\n");
            zeile = behalten;
        }

        const bool fett = !zeile.empty() && zeile[0] != U' ' && zeile[0] != U'-';
        SetzeTextschrift(c, b.textgroesse, fett);
        // The added blank ends the last index of the line, so bis is always found and z is not
        // empty when front() is read. It also lets "x D " match at the end of a line.
        zeile.push_back(U' ');

        double x = b.links;
        std::u32string_view z(zeile);
        // A point that starts no index stays inside its run: a run is written in one piece, so
        // a file name or a number never parts where the font's widths differ from the columns.
        std::size_t ab = 0;
        while (!z.empty()) {
            const std::size_t f = z.find(U'.', ab);
            if (f == std::u32string_view::npos || f == 0) {
                TextMitSymbolen(c, x, y, z, cw, b.bibliothek);
                break;
            }
            // For "A.s = 5" f is 1 and bis is 3, so "s" is the index. In "3.5" a digit precedes
            // the point, which therefore stays in the text.
            const std::size_t bis = z.find_first_of(U" )]^/", f + 1);
            const std::u32string_view idx = z.substr(f + 1, bis - (f + 1));
            // An abbreviation ("Reinforc.Gr.") ends with its own point: no index.
            const bool index = KeineZiffer(z[f - 1]) && f + 1 < z.size() && z[f + 1] != U' ' &&
                               !InDateiname(z, f) && !idx.empty() && idx.back() != U'.';
            if (!index) {
                ab = f + 1;
                continue;
            }
            const std::u32string_view vor = z.substr(0, f);
            // The index right after the last letter drawn (a symbol ends with its token's columns).
            const double ende = TextMitSymbolen(c, x, y, vor, cw, b.bibliothek);
            // x follows the written columns, while the index goes to ende, where drawing stopped;
            // the two differ when a token takes fewer columns than letters.
            x += static_cast<double>(vor.size()) * cw;
            SetzeTextschrift(c, b.indexgroesse, fett);
            const double indexende =
                TextMitSymbolen(c, ende, y + b.indexversatz, idx, Zeichenbreite(b.indexgroesse), b.bibliothek);
            SetzeTextschrift(c, b.textgroesse, fett);
            // The point counts as a column although it is not drawn: after "A.s" x has moved by
            // three columns.
            x += static_cast<double>(idx.size() + 1) * cw;
            z = z.substr(bis);
            ab = 0;
            // A closing bracket closes on the index; the columns the smaller index leaves free
            // stand after the bracket, so what follows keeps its column.
            if (z.front() == U')' || z.front() == U']') {
                Schreibe(c, indexende, y, z.substr(0, 1), cw);
                x += cw;
                z = z.substr(1);
            }
        }
        y += b.zeilenhoehe;
    }
}

void ZeichneSeitenrahmen(Canvas& c, int seite, const std::string& titel, const Seitenrahmen& r)
{
    auto T = [&](const std::string& de, const std::string& en) { return r.englisch ? en : de; };
    platform::Stift stift;
    c.SetzeStift(stift);
    // The second rectangle encloses the first, so a filling brush would paint over it.
    platform::Buerste leer;
    leer.stil = platform::BuersteStil::Clear;
    c.SetzeBuerste(leer);
    c.SetzeTextHintergrund(false, platform::clWhite);
    c.Rechteck(80, 30, 1210, 1724);
    c.Rechteck(77, 27, 1213, 1727);
    c.Linie(80, 154, 1210, 154);
    c.Linie(80, 157, 1210, 157);
    c.Linie(80, 1640, 1210, 1640);
    c.Linie(80, 1643, 1210, 1643);

    platform::Schrift s;
    s.name = "Arial";
    auto schrift = [&](int groesse, bool fett) {
        s.groesse = groesse;
        s.fett = fett;
        c.SetzeSchrift(s);
    };
    const std::string datum = T("Datum :  ", "Date :  ") + r.datum;
    // The box is as wide as the date in the size it is written in, with room on either side.
    schrift(13, false);
    // The date gets at least 12 units on either side, the other two texts 24. With a date 200 wide
    // and the others at most 176, B is 224 and the date starts at 998.
    int B = c.TextGroesse(datum).cx + 24;
    schrift(16, false);
    const std::string pos = "Pos: _____";
    const std::string p = T("Seite: ", "Page: ") + std::to_string(seite);
    B = std::max({B, c.TextGroesse(pos).cx + 48, c.TextGroesse(p).cx + 48});
    c.Linie(1210 - B, 30, 1210 - B, 154);
    c.Text(1234 - B, 41, pos);
    c.Text(1234 - B, 78, p);
    c.Linie(1210 - B, 120, 1210, 120);
    schrift(13, false);
    const int w = c.TextGroesse(datum).cx;
    c.Text(1210 - B + (B - w) / 2, 126, datum);
    schrift(r.programmGroesse, true);
    c.Text(86, 30, r.programm);
    // Measured while the program's font is still set, since the version and download lines start
    // behind the name.
    const int N = c.TextGroesse(r.programm).cx + 24;
    schrift(12, false);
    c.Text(80 + N, 33, r.version);
    s.farbe = platform::clBlue;
    c.SetzeSchrift(s);
    c.Text(80 + N, 54, "Download " + T("im Internet unter", "at") + " " + r.webadresse);
    s.farbe = platform::clBlack;
    schrift(15, false);
    c.Text(91, 1652, titel);
    const auto schnitt = r.dateiName.find_last_of("/\\");
    c.Text(91, 1689, T("Datei: ", "File: ") + (schnitt == std::string::npos ? r.dateiName : r.dateiName.substr(schnitt + 1)));
    if (!r.rechterTitel.empty()) c.Text(1210 - 11 - c.TextGroesse(r.rechterTitel).cx, 1689, r.rechterTitel);
}

TextBereich BibliothekTextBereich(const std::string& text)
{
    // Only lines followed by a line break are measured; the longest class present sets the size.
    bool l13 = false, l11 = false, l10 = false;
    for (std::size_t p = 0, e; (e = text.find("\r\n", p)) != std::string::npos; p = e + 2) {
        const std::size_t n = ZuCodepunkten(std::string_view(text).substr(p, e - p)).size();
        l13 = l13 || (n >= 101 && n <= 110);
        l11 = l11 || (n >= 111 && n <= 122);
        l10 = l10 || n >= 123;
    }
    TextBereich b;
    b.links = 90;
    b.rechts = 1190;
    b.indexgroesse = 10;
    b.bibliothek = true;
    // The smallest size wins: with lines of 105 and 130 characters it is 10, where 130 columns
    // take 1040 of the 1100 units.
    b.textgroesse = l10 ? 10 : l11 ? 11 : l13 ? 13 : 14;
    b.zeilenhoehe = l10 ? 16 : l11 ? 18 : l13 ? 22 : 24;
    return b;
}

std::vector<std::unique_ptr<platform::Picture>> TextDruckseiten(const std::string& titel, const std::string& text,
                                                                const Seitenrahmen& rahmen, const TextBereich& bereich)
{
    std::vector<std::unique_ptr<platform::Picture>> seiten;
    std::string rest = text;
    // Ends only when rest is empty, so each page has to take some text: bereich.oben must lie
    // above bereich.unten.
    while (!rest.empty()) {
        auto bild = std::make_unique<Seitenbild>(rahmen.textmass);
        ZeichneSeitenrahmen(*bild, static_cast<int>(seiten.size()) + 1, titel, rahmen);
        int y = bereich.oben;
        TextAufSeiten(*bild, rest, y, bereich);
        seiten.push_back(std::move(bild));
    }
    return seiten;
}

} // namespace tavolo
