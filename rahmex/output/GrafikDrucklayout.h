#pragma once

#include <array>
#include <optional>
#include <string>

// Layout of the graphic print: the print area on the page from the setup's values and the
// printer's geometry, the part of the view it shows, the graphic rectangle and the footer texts.
namespace rahmex {

// Values of the print setup as typed.
struct GrafikDruckEinstellungen {
    bool anSeite = true;               // "an Seite anpassen mit" (else "Größe in cm")
    std::string rand = "1,0";          // margin, cm
    std::string grX = "15,0", grY = "10,0";
    bool vonLinks = false, vonOben = false;
    std::string abstandX = "2,5", abstandY = "2,5";
    int seitenNr = 1;
};

// The printer as the layout needs it.
struct DruckerGeometrie {
    double breiteCm = 0, hoeheCm = 0;  // printable area, cm
    int breitePixel = 0, hoehePixel = 0; // the same in printer pixels
    int grundmass = 0;                 // height of "S" in Arial 8 on the printer
};

// The print layout in printer pixels.
struct Drucklayout {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    int strichbreite = 2;
    int grundmass = 0;
    int seitenNr = 1;
    bool anSeite = false;   // fitted to the page: the whole view is printed
};

// Checks the setup; the layout, or the message of the last failed test.
struct DrucklayoutErgebnis {
    std::optional<Drucklayout> layout;
    std::string meldung;
};
DrucklayoutErgebnis PruefeDrucklayout(const GrafikDruckEinstellungen& e, const DruckerGeometrie& g);

struct Rechteck {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

// The four frame bars (left, top, right, bottom; 3 pixels thick) marking the printed part of a
// view of PW × PH pixels: the whole view when fitted to the page or when the view follows the
// model (`folgt`: the model is fitted anew into the page), else the part of the graphic's
// proportions as large as the view in one direction.
std::array<Rechteck, 4> Druckrahmenbalken(const Drucklayout& l, int PW, int PH, bool folgt = false);
// The graphic between header and footer (printer pixels): left, top, right − left, bottom − top.
Rechteck Grafikrechteck(const Drucklayout& l);
// Size of the picture of the view: the graphic's proportions, as large as the view in one direction.
Rechteck Ansichtsbild(const Rechteck& grafik, int PW, int PH);
// The graphic's proportions around the whole view: as large as the view in one direction and
// at least as large in the other.
Rechteck Ansichtsumriss(const Rechteck& grafik, int PW, int PH);
// The part of a chosen view of PW × PH pixels a page prints, in pixels of the view: fitted to the
// page the whole view and around it the graphic's proportions (the view centred in it), else the
// part of the graphic's proportions the frame bars mark.
Rechteck Druckbild(const Drucklayout& l, int PW, int PH);

// Footer text without a shown result: the shown load cases (empty when none is shown).
std::string FusszeileLastfaelle();
// Footer text with a shown result: beschriftung is the caption of the results window;
// summen the support-reaction sum text.
std::string FusszeileErgebnis(int ergebnisAnzeige, const std::string& beschriftung, double min, double max,
                              int dezimalen, const std::string& summen);

// Labels of the print setup: "Bedruckbarer Bereich: " with the printable width and height in cm
// (one decimal, trailing zeros dropped), and "Auflösung: " with the dots per inch.
std::string DruckbereichText(double breiteCm, double hoeheCm);
std::string AufloesungText(int dpiX, int dpiY);

// The version line of the page headers: the about box's version text, " vom " and the date of
// the program file (in English " from " and the date without "Uhr").
std::string Versionszeile(const std::string& programmDatum);

} // namespace rahmex
