#pragma once

#include "platform/core/Picture.h"
#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/Sektra2Export.h"

#include <cstdint>
#include <vector>

// The section drawn to scale into a picture with its two overall dimensions and a list of its
// materials, reinforcement groups and polygons below.
namespace sektra2 {

// Draws q into MF (Breite × Hoehe, font size F in points); with Anpassen the picture takes the
// size of the drawing. Every point's yPix, zPix receive its place in the picture; Flaeche the
// sum of the polygons' signed areas (m²). False without drawing when there are no points, all
// points share one y or one z, the legend leaves no room for the drawing, or a side or the font
// size is negative or beyond any screen (1,000,000 pixels, 10,000 points).
bool ZeichneQuerschnittMetafile(platform::Picture& MF, int Breite, int Hoehe, int Schriftgroesse, bool Anpassen,
                                QuerschnittsListen& q, double& Flaeche);

// Bar area (cm²) of every group of q: the Flaeche of its points summed.
std::vector<double> GruppenStabflaechen(const QuerschnittsListen& q);

// A dimension line with end circles and ticks and its text on white in the middle.
void ZeichneMasslinie(platform::Canvas& c, int x1, int y1, const std::string& text, bool waagrecht, int laenge, int y2,
                     int x2);

} // namespace sektra2

extern "C" {
// Draws the section file (UTF-8 path) into the caller's picture for the frame program's preview,
// with the height (zOben, zUnten about the polygons' centroid), the bars' distances from the
// bottom (d1) and top edge (d2) and the net area. Reads quietly: an unreadable file, fewer than
// two points or a point without finite coordinates give 0; a section that cannot be drawn (all
// points on one line, a legend without room) gives 1 with its values and leaves MF as it was.
SEKTRA2_EXPORT std::uint8_t Get_Sektra2_Grafik(const char* FileName, platform::Picture* MF, std::int32_t Breite,
                                               std::int32_t Hoehe, std::int32_t Schriftgroesse, double* zOben,
                                               double* zUnten, double* d1, double* d2, double* Ac);
}
