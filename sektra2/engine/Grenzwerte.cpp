/*
 * Keeps the strain and reinforcement limits usable and moves them between the Grenzwerte record
 * and the library's globals. The setters store values as given, so a repair has to run before
 * them.
 */
#include "sektra2/engine/Grenzwerte.h"

#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

namespace {

bool Positiv(double v) { return std::isfinite(v) && v > 0.0; }
// A strain limit, ‰: beyond 1000 ‰ no material law means anything.
constexpr double MaxDehnung = 1000.0;
// Comparisons with NaN are false, so NaN fails here without a test of its own.
bool DehnungPositiv(double v) { return v > 0.0 && v <= MaxDehnung; }
bool DehnungNegativ(double v) { return v < 0.0 && v >= -MaxDehnung; }

} // namespace

void RepariereBewehrungsgrade(Grenzwerte& g)
{
    if (g.BewehrungMin == 0.0 && g.BewehrungMax == 0.0) {
        g.BewehrungMin = 0.1;
        g.BewehrungMax = 10.0;
    }
    if (!Positiv(g.BewehrungMin)) g.BewehrungMin = 0.01;
    if (!Positiv(g.BewehrungMax)) g.BewehrungMax = 10.0;
    // The order of the repairs matters: min 20 with max 10 first gives max 200, then 100. With min
    // 150 the maximum also ends at 100 and min falls back to 0.1.
    if (g.BewehrungMin > g.BewehrungMax) g.BewehrungMax = g.BewehrungMin * 10.0;
    if (g.BewehrungMax > 100.0) g.BewehrungMax = 100.0;
    if (g.BewehrungMin > 100.0) g.BewehrungMin = 0.1;
}

void PruefeDehnungsgrenzen(Grenzwerte& g)
{
    if (!DehnungNegativ(g.BetonDruck)) g.BetonDruck = -3.5;
    if (!DehnungNegativ(g.BetonZentrisch)) g.BetonZentrisch = -2.0;
    // Runs after both signs are repaired: an ultimate strain of -1.4 with a centric one of -2.0
    // gives -0.8.
    if (g.BetonDruck > g.BetonZentrisch) g.BetonZentrisch = g.BetonDruck * 4.0 / 7.0;
    if (!DehnungPositiv(g.BetonZug)) g.BetonZug = 100.0;
    if (!DehnungPositiv(g.StahlZug)) g.StahlZug = 20.0;
    if (!DehnungNegativ(g.StahlDruck)) g.StahlDruck = -5.0;
}

void PruefeGrenzwerte(Grenzwerte& g)
{
    RepariereBewehrungsgrade(g);
    PruefeDehnungsgrenzen(g);
}

Grenzwerte AktiveGrenzwerte()
{
    return {EpsBetonDruck, EpsBetonZentrisch, EpsBetonZug, EpsStahlZug, EpsStahlDruck, BewehrungMin, BewehrungMax};
}

void SetzeAktiveGrenzwerte(const Grenzwerte& g)
{
    EpsBetonDruck = g.BetonDruck;
    EpsBetonZentrisch = g.BetonZentrisch;
    EpsBetonZug = g.BetonZug;
    EpsStahlZug = g.StahlZug;
    EpsStahlDruck = g.StahlDruck;
    BewehrungMin = g.BewehrungMin;
    BewehrungMax = g.BewehrungMax;
}

Grenzwerte StandardGrenzwerte()
{
    const auto& p = StandardParameter;
    return {p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
}

void SetzeStandardGrenzwerte(const Grenzwerte& g)
{
    // Place 0 is a filler, as the limits count from 1.
    StandardParameter = {0.0, g.BetonDruck, g.BetonZentrisch, g.BetonZug, g.StahlZug, g.StahlDruck,
                         g.BewehrungMin, g.BewehrungMax};
}

} // namespace sektra2
