#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Layout of the library's printed pages: the check of the print settings with the layout values
// it computes, the body of a page, the text paging, the fitting of a picture, the step of the
// scale ticks and the clipped line.
namespace sektra2 {

// The print settings as typed in TDrucken1.
struct DruckEingaben {
    bool SeiteRand = true;           // "an Seite anpassen mit" (else "Größe in cm")
    std::string Rand = "1,0";        // margin, cm
    std::string GrX = "15,0", GrY = "10,0";
    int PosHor = 0, PosVer = 0;      // 0 centred, 1 from the left / top
    std::string AbstandX = "2,5", AbstandY = "2,5";
    int Seitennummer = 1;
};

// The printer as the layout needs it.
struct DruckerWerte {
    double BreiteCm = 0, HoeheCm = 0;      // printable area, cm
    int BreitePixel = 0, HoehePixel = 0;   // the same in printer pixels
    int DpiX = 600;
    int Texthoehe = 0;                     // height of "S" in 8 points
};

// The print layout values in printer pixels.
struct DruckLayout {
    int DruckLinks = 0, DruckOben = 0, DruckBreite = 0, DruckHoehe = 0;
    double PixelProCmX = 0, PixelProCmY = 0;
    int StiftDuenn = 1, StiftDick = 2;
    int DruckTexthoehe = 0, DruckEinzug = 0;
    double DruckAufloesung = 1;            // dots per inch / 600
    int Seitennummer = 1;
};

struct DruckPruefung {
    std::optional<DruckLayout> Layout;
    std::string Meldung;                   // the last fault only
};
// TDrucken1::PruefeEingaben: the layout, or the message of the last failed check. An area that
// leaves no body between header and footer is refused as well.
DruckPruefung PruefeDruckEingaben(const DruckEingaben& e, const DruckerWerte& d);

// The print rectangle becomes the body of the page (job start, step 4).
void AufKoerper(DruckLayout& l);

// Text job: the lines of the text on pages. breite measures a line in printer pixels; a line
// wider than the body is broken between characters, keeping at least one character. A page
// holds lines while n · zeilenhoehe ≤ the body height, its first line always. An empty text
// gives one empty page.
std::vector<std::vector<std::string>> TextDruckSeiten(const std::string& text, int koerperBreite, int koerperHoehe,
                                                     int zeilenhoehe,
                                                     const std::function<int(std::string_view)>& breite);

// Picture job: the rectangle (left, top, right, bottom) of a picture of dx × dy fitted into the
// body, aspect kept, centred across or down.
struct DruckRechteck {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const DruckRechteck&) const = default;
};
DruckRechteck BildEinpassen(double dx, double dy, const DruckLayout& koerper);

// Step factor of the scale ticks: 1, 2, 5, 10, 20, 50, ... until nMax · f ≥ n (nMax at least 1).
double TickFaktor(int nMax, int n);

// A line clipped to the rectangle L..R × T..B; nothing when it lies outside.
std::optional<DruckRechteck> ClipLinie(int x1, int y1, int x2, int y2, int L, int T, int R, int B);

} // namespace sektra2
