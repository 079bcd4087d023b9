#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Picture.h"

// Text pages for printing: a plain-text report laid out on page pictures of 1240 × 1754 units
// (A4 at 150 units per inch) with a page frame, bold headings, wrapped lines, lowered indices
// (A.s) and Greek letters and the diameter sign for their written tokens (EPS, x D ).
namespace tavolo {

// The extent of a text in a font, for the layout of a page.
using Textmass = std::function<platform::Groesse(const platform::Schrift&, std::string_view)>;

inline constexpr int DruckseiteBreite = 1240;
inline constexpr int DruckseiteHoehe = 1754;

// Texts of the page frame.
struct Seitenrahmen {
    std::string programm = "Rahmex";
    std::string version;     // version line of the about box
    std::string datum;       // today's date, short format
    std::string webadresse;  // download page
    std::string dateiName;   // current model file (its folder is left out)
    std::string rechterTitel; // right-aligned on the file line (the library's section title)
    int programmGroesse = 27;
    bool englisch = false;
    // Measures the texts of the pages (the fonts' widths); without it the pictures estimate.
    Textmass textmass;
};

// Layout of the text area.
struct TextBereich {
    int links = 100;
    int oben = 170;
    int unten = 1600;   // a new line starts only while y is above this
    int rechts = 1180;
    int zeilenhoehe = 24;
    int textgroesse = 14;
    int indexgroesse = 11;
    int indexversatz = 8;
    bool bibliothek = false;   // the section library's token list
};

// The section library's text area: from x = 90 to 1190, index size 10, and a text size by the
// longest line (13 for 101 to 110 characters, 11 for 111 to 122, 10 from 123; 14 otherwise).
TextBereich BibliothekTextBereich(const std::string& text);

// Font of the text lines.
inline constexpr const char* DruckSchriftart = "Courier New";

// Width of one character of the fixed-pitch font in the given size, in page units.
double Zeichenbreite(int groesse);

// The pages of the text; none for an empty text.
std::vector<std::unique_ptr<platform::Picture>> TextDruckseiten(const std::string& titel, const std::string& text,
                                                                const Seitenrahmen& rahmen,
                                                                const TextBereich& bereich = {});

void ZeichneSeitenrahmen(platform::Canvas& c, int seite, const std::string& titel, const Seitenrahmen& rahmen);
// Fills one page from the front of `rest`, starting at y; y ends below the last line.
void TextAufSeiten(platform::Canvas& c, std::string& rest, int& y, const TextBereich& b);
// Draws s at (x, y) with its Greek-letter and diameter tokens replaced, each symbol in the last
// columns of its token; zeichenbreite is the width of one character in the current font. The x
// right after the last character drawn.
double TextMitSymbolen(platform::Canvas& c, double x, int y, std::u32string_view s, double zeichenbreite,
                       bool bibliothek = false);

// The character is no decimal digit.
bool KeineZiffer(char32_t z);
// The text does not begin with a file extension (QSK, RXM, TXT, XLS, DOC, JPG, BMP, TIF; any case).
bool KeineDateiendung(std::u32string_view s);
// The point at f stands in a file name: its word ends in a file extension after its last point.
bool InDateiname(std::u32string_view z, std::size_t f);

// UTF-8 to code points and back.
std::u32string ZuCodepunkten(std::string_view s);
std::string ZuUtf8(std::u32string_view s);

} // namespace tavolo
