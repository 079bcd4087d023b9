#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The moment-curvature and normal-force-strain page: the points of its two grids ordered for
// the charts, mirrored, copied to and pasted from a spreadsheet.
namespace rahmex {

inline constexpr int MkZeilen = 50;

// One grid row as typed: column 1 (curvature or strain) and column 2 (moment or force).
struct MkZeile {
    std::string X, Y;
    bool operator==(const MkZeile&) const = default;
};
using MkTabelle = std::array<MkZeile, MkZeilen>;

using MkWerte = std::array<double, MkZeilen>;

// Brings the first Anzahl points into plotting order: every point into the first or third
// quadrant or onto the origin, sorted by ascending X, points closer than 1E-8 in X to the one
// before removed (Anzahl shrinks; the slots behind the end keep their contents). Returns the
// state of the mirror button: at least 2 and fewer than 26 points, all on one side.
bool OrdneMkWerte(MkWerte& Y, MkWerte& X, int& Anzahl);

// A curve as the chart draws it.
struct MkKurve {
    std::vector<double> X, Y;
    std::optional<bool> Spiegeln; // the mirror button's new state; none in the linear case
};
// Linear: (−1, −|EI|), (0, 0), (1, |EI|). Otherwise the ordered rows with an extension point at
// each end that continues the first and the last interval by half; a single point is extended
// by itself.
MkKurve BerechneMkKurve(const MkTabelle& t, bool linear, const std::string& steifigkeit);

// The ordered points and their mirror images through the origin (8 decimals, trailing zeros
// removed), the rest of the rows empty.
MkTabelle SpiegleMkTabelle(const MkTabelle& t);

// Clipboard text of the rows (tab between the columns, CRLF after each row, an empty cell as
// "0", a decimal comma in German mode); empty when no row holds a value.
std::string KopiereMkTabelle(const MkTabelle& t);

// Rows from a pasted text, one per line from row 1 on; Zeilen is the text's line count
// (only the first 50 are taken).
struct MkEinfuegung {
    MkTabelle Tabelle{};
    int Zeilen = 0;
};
MkEinfuegung FuegeMkTabelleEin(const std::string& text);

// Messages of the copy and paste buttons in the current language.
std::string MkKeineDatenText();
std::string MkKopiertText();
std::string MkZwischenablageLeerText();
std::string MkZuVieleZeilenText(int zeilen);

} // namespace rahmex
