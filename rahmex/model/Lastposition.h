#pragma once

#include <algorithm>

#include "rahmex/model/TBelastung.h"

// Where a bar load's stored positions lie, as the bar element takes them: a start before the
// bar's start acts from the start, a negative end of a line load or prestrain means up to the bar
// end, and an end before the start would turn the load round.
namespace rahmex {

// Tolerance of a load position at the bar ends, m.
inline constexpr double Positionstoleranz = 1e-6;

// A position before the bar's start.
constexpr bool VorStabanfang(double x) { return x < -Positionstoleranz; }

// A given end (not negative, "up to the bar end") before the start of a line load or prestrain.
constexpr bool EndeVorAnfang(double xAnfg, double xEnde) { return xEnde >= 0.0 && xEnde < xAnfg - Positionstoleranz; }

// What of a load lies on its bar of length l, as the bar element takes it: the one answer for
// the calculation, the drawing, the load scale, the dialogs' values and the warnings. Positions
// are taken into 0 … l; a point load or spring acts at Anfang, a stretch runs from Anfang to
// Ende, a line load with its stored start value at Anfang and its gradient from there. A stretch
// starting beyond the end keeps no length (left out). Bedding names spring laws in its
// positions: the whole bar, no flags.
struct Lastlage {
    double Anfang = 0.0, Ende = 0.0; // m
    bool VorStab = false;            // the stored start lies before the bar's start
    bool AnfangDahinter = false;     // the stored start lies beyond the bar's end
    bool EndeDahinter = false;       // the stored end of a stretch lies beyond the bar's end
    bool Vertauscht = false;         // a given end before the start: the calculation refuses

    constexpr double Laenge() const { return Ende - Anfang; }
    constexpr bool AufDemStab() const { return !VorStab && !AnfangDahinter && !EndeDahinter && !Vertauscht; }
};

constexpr Lastlage LageAufStab(const TBelastung& b, double l)
{
    Lastlage g;
    if (IstBettung(b.Typ)) {
        g.Ende = l;
        return g;
    }
    const bool strecke = IstStreckenlast(b.Typ);
    g.Anfang = std::min(std::max(b.xAnfg, 0.0), l);
    g.Ende = !strecke ? g.Anfang : b.xEnde < 0.0 ? l : std::min(std::max(b.xEnde, 0.0), l);
    g.VorStab = VorStabanfang(b.xAnfg);
    g.AnfangDahinter = b.xAnfg > l + Positionstoleranz;
    g.EndeDahinter = strecke && b.xEnde > l + Positionstoleranz;
    g.Vertauscht = strecke && EndeVorAnfang(b.xAnfg, b.xEnde);
    return g;
}

// The ordinate at the end of a line load's stretch on its bar, its gradient per metre along the
// bar times `anteil` (ProjektionsAnteil of a projected kind, else 1).
constexpr double Endordinate(const TBelastung& b, const Lastlage& g, double anteil)
{
    return b.Wert1 + g.Laenge() * anteil * b.Wert2;
}

} // namespace rahmex
