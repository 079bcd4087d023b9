#pragma once

#include <string>

// The section-file page: the heights, edge distances and area of a section file, read with the
// library's section-file reader or reported by the library with its picture.
namespace rahmex {

struct EditorSeiten;

// z downward about the centroid of the polygons, m and m².
struct Sektra2Dateiwerte {
    bool Gelesen = false; // the file could be read and has at least two points
    double ZOben = 0.0, ZUnten = 0.0, D1 = 0.0, D2 = 0.0, A = 0.0;
};
Sektra2Dateiwerte LiesSektra2Werte(const std::string& pfad);
// Whether the file reads as a section file of the library.
bool Sektra2DateiLesbar(const std::string& pfad);

// The four value lines of the page (total height, fibre depths, edge distances, area).
struct Sektra2Beschriftung {
    std::string Hoehe, Fasern, Randabstaende, Flaeche;
};
Sektra2Beschriftung Sektra2Texte(const Sektra2Dateiwerte& w);

// The chosen file of the page (in the data folder) into the editor-wide values and the line
// load; a file that cannot be read leaves them as they were. Returns what was read.
Sektra2Dateiwerte ZeigeSektra2Datei(EditorSeiten& s);

} // namespace rahmex
