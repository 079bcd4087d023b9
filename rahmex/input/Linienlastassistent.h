#pragma once

#include <string>
#include <vector>

#include "rahmex/model/TBelastung.h"

namespace platform {
class Canvas;
}

// The variable line-load assistant without its window: a table of load ordinates over a
// coordinate, cut into its linear segments and put as trapezoidal line loads on the selected
// bars; the diagram of the table.
namespace rahmex {

// Direction from which the load acts (CheckRichtung): left and right act horizontally over
// the global y coordinate, top and bottom vertically over the global x coordinate.
enum class Lastrichtung { VonLinks = 0, VonRechts = 1, VonOben = 2, VonUnten = 3 };

inline bool IstHorizontal(Lastrichtung r) { return r == Lastrichtung::VonLinks || r == Lastrichtung::VonRechts; }

// A point of the table: coordinate z (m) and ordinate w (kN/m).
struct Ordinate {
    double z = 0.0, w = 0.0;
    bool operator==(const Ordinate&) const = default;
};

// The table typed, one pair per line. Characters other than + , - . 0-9 E e separate; a line
// without an inner blank is skipped; the text up to the first blank is z, the rest w.
std::vector<Ordinate> LiesOrdinaten(const std::vector<std::string>& zeilen);

// The coordinate range of the bars' end nodes (1e39 and −1e39 for none).
struct Stabbereich {
    double amin = 1e39, bmax = -1e39;
};
// The range of the selected bars of the model in the direction's coordinate.
Stabbereich MarkierterBereich(Lastrichtung r);

// The table with two zero points at each end (i + 5 points); a falling table is reversed into
// rising order when `umkehren` is set.
std::vector<Ordinate> ErweitereOrdinaten(const std::vector<Ordinate>& t, Stabbereich b, bool umkehren);

// One bar for the cutter: the coordinates of its end nodes.
struct Stabstrecke {
    double xa = 0.0, ya = 0.0, xe = 0.0, ye = 0.0;
};

// The line loads that one bar gets from an extended rising table: one per segment that
// overlaps the bar, positions as lengths along the bar (xEnde −1: to the bar end), load case
// and selection left at their defaults.
std::vector<TBelastung> SchneideOrdinaten(const std::vector<Ordinate>& t, const Stabstrecke& s, Lastrichtung r);

// Fields of the assistant.
struct LinienlastAssistentEingabe {
    Lastrichtung Richtung = Lastrichtung::VonRechts;
    std::vector<std::string> Zeilen;  // MemoOrdinaten
    int LastfallEintrag = -1;         // entry of the load-case box, −1 none
};

// OK: reads and checks the table and the load case, showing a fault in an error box (nothing
// changed, no undo step); otherwise records one undo step and appends the loads to every
// selected bar, in StabListe order, then redraws. True when the loads were made.
bool ErzeugeVeraenderlicheLinienlasten(const LinienlastAssistentEingabe& e);

// Column title of the table (Label2) for the direction.
std::string OrdinatenTitel(Lastrichtung r);

// The diagram of the points in (0, 0)-(breite, hoehe): coordinates on the horizontal axis for
// vertical loads, on the vertical axis for horizontal loads; then the sunken frame.
void ZeichneOrdinaten(platform::Canvas& c, const std::vector<Ordinate>& punkte, Lastrichtung r, int breite, int hoehe);
// The diagram of the typed table, extended with the range of the current selection.
void ZeichneOrdinatenDiagramm(platform::Canvas& c, const LinienlastAssistentEingabe& e, int breite, int hoehe);

} // namespace rahmex
