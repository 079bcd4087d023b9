#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"

namespace rahmex {

struct TErgVektor;
struct TKnoten;
struct TStab;

// The sixteen quantity boxes of the window of one bar, in their drawing order.
enum class StabGroesse { Q, GA, N, Eps0, EA, M, K, EI, W, Phi, SS, SB, ER, RG, EB, As };
inline constexpr int AnzStabGroessen = 16;

// What the window of one bar shows: the checked quantities, lines, marks, pen.
struct StabErgAuswahl {
    std::array<bool, AnzStabGroessen> Groesse{};
    bool VLinien = true;
    bool MaxMin = true;
    int Linienbreite = 1;
    platform::Farbe Farbe = platform::clBlue;

    bool An(StabGroesse g) const { return Groesse[static_cast<std::size_t>(g)]; }
    void Setze(StabGroesse g, bool an) { Groesse[static_cast<std::size_t>(g)] = an; }
};

// Number of strips: three for the deflections, two each for stresses and edge strains, one else.
int Streifenanzahl(const StabErgAuswahl& a);

struct Streifen {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    friend bool operator==(const Streifen&, const Streifen&) = default;
};

// One strip of a drawing: its place, its quantity and which of the quantity's strips it is.
struct StreifenPlatz {
    Streifen Platz;
    StabGroesse Groesse = StabGroesse::Q;
    int Teil = 0;
    std::string Titel;
};

// The strips of the checked quantities on a paint box of W × H, stacked from the top, 10 pixels
// apart, the last ending at H − 20; the deflection strips follow the first of them by whole
// pitches.
std::vector<StreifenPlatz> Streifenplan(const StabErgAuswahl& a, int W, int H);

// The deflections at the stations in mm (global directions, relative to the start node's
// original place) and their resultant.
struct Verformungswerte {
    std::vector<double> dx, dy, w;
};
Verformungswerte BerechneVerformungen(const TErgVektor& e, const TStab& s, const TKnoten& a, const TKnoten& b);

// Whether station i of a strip with the value range ymin..ymax (0 included) is marked as an
// extreme: an end that is an extreme of the strip and that the curve leaves in the matching
// direction, or an inner station (from the third to the third-last) beyond its two neighbours
// on each side.
bool IstExtremMarke(const double* y, int anzahl, int i, double ymin, double ymax);

// One strip: zero line, the closed curve, vertical lines and extreme marks, the title left of it.
void ZeichneErgebnislinie(platform::Canvas& c, const double* x, const double* y, int anzahl, const Streifen& s,
                          platform::Farbe farbe, int breite, const std::string& titel, bool vlinien, bool maxmin);

// Why the results of a bar cannot be drawn (empty when they can): no result vector for the bar,
// or fewer than two stations or a length of 0.
std::string StabErgebnisHinweis(int stabNr, const TErgVektor* e);

// The whole drawing on a canvas of W × H: white area, grey frame, the strips (or the note when
// the bar cannot be drawn). Returns the number of strips (0 when none is checked).
int ZeichneStabErgebnisse(platform::Canvas& c, int W, int H, const StabErgAuswahl& a, int stabNr,
                          const TErgVektor* e, const Verformungswerte& v);

// The inverting cursor line at column x (a second call at the same place removes it).
void ZeichneCursorlinie(platform::Canvas& c, int x, int H);

// The station under the pointer at column X of a paint box W wide: the nearest by the midpoints
// between stations, the first left of x = 30, the last beyond the last midpoint.
int StationUnterZeiger(const double* x, int anzahl, int X, int W);
// Column of the cursor line of station f.
int CursorSpalte(const double* x, int anzahl, int f, int W);
// Top left corner of the value label (lw × lh) beside the cursor line at column h for a press at
// row Y: right of the line when it fits, else left of it, always inside the paint box.
platform::Punkt LabelPlatz(int h, int Y, int lw, int lh, int W, int H);

} // namespace rahmex
