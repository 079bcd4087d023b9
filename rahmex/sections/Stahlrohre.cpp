/*
 * Offers wall thicknesses for steel tubes and keeps the chosen one across a change of diameter. A
 * tube table gives the thickness range of each diameter, and a common series is filtered by that
 * range to form the selection list. The remembered thickness is then looked up in the new list to
 * find the item to select. Tubes and thicknesses are addressed by position from 0, so the order of
 * the tables matters.
 */
#include "rahmex/sections/Stahlrohre.h"

#include <algorithm>
#include <cmath>

namespace rahmex {

namespace {

// Thicknesses are compared with a tolerance in mm, so rounding in a remembered value does not
// prevent a match.
bool Gleich(double a, double b) { return std::fabs(a - b) < 1e-6; }

} // namespace

// Outer diameters and the smallest and largest wall thickness listed for them in the
// dimension table of EN 10220:2002 "Seamless and welded steel tubes — Dimensions and masses
// per unit length" (Table 1, series 1 to 3, as entered by the project).
const std::array<Stahlrohr, AnzahlStahlrohre>& Stahlrohre()
{
    // The position in this table is the `rohr` index of Wandstaerken. AnzahlStahlrohre must follow
    // the number of rows: too many do not compile, and missing ones would be filled with zeros.
    static const std::array<Stahlrohr, AnzahlStahlrohre> rohre{{
        {10.2, 0.5, 2.6},    {12.0, 0.5, 3.2},    {12.7, 0.5, 3.2},    {13.5, 0.5, 3.6},    {14.0, 0.5, 3.6},
        {16.0, 0.5, 4.0},    {17.2, 0.5, 4.5},    {18.0, 0.5, 4.5},    {19.0, 0.5, 5.0},    {20.0, 0.5, 5.0},
        {21.3, 0.5, 5.4},    {22.0, 0.5, 5.4},    {25.0, 0.5, 5.6},    {25.4, 0.5, 6.3},    {26.9, 0.5, 8.0},
        {30.0, 0.5, 8.0},    {31.8, 0.5, 8.0},    {32.0, 0.5, 8.0},    {33.7, 0.5, 8.8},    {35.0, 0.5, 8.8},
        {38.0, 0.5, 10.0},   {40.0, 0.5, 10.0},   {42.4, 0.5, 10.0},   {44.5, 0.5, 12.5},   {48.3, 0.6, 12.5},
        {51.0, 0.6, 12.5},   {54.0, 0.6, 14.2},   {57.0, 0.6, 14.2},   {60.3, 0.6, 16.0},   {63.5, 0.6, 16.0},
        {70.0, 0.8, 17.5},   {73.0, 0.8, 17.5},   {76.1, 0.8, 20.0},   {82.5, 0.8, 22.2},   {88.9, 0.8, 25.0},
        {101.6, 1.2, 28.0},  {108.0, 1.2, 30.0},  {114.3, 1.2, 32.0},  {127.0, 1.6, 36.0},  {133.0, 1.6, 36.0},
        {139.7, 1.6, 36.0},  {141.3, 1.6, 40.0},  {152.4, 1.6, 45.0},  {159.0, 1.6, 45.0},  {168.3, 1.6, 50.0},
        {177.8, 1.8, 55.0},  {193.7, 1.8, 60.0},  {219.1, 1.8, 70.0},  {244.5, 2.0, 80.0},  {273.0, 2.0, 80.0},
        {323.9, 2.6, 100.0}, {355.6, 2.6, 100.0}, {406.4, 2.6, 100.0}, {457.0, 3.2, 100.0}, {508.0, 3.2, 100.0},
        {559.0, 3.2, 100.0}, {610.0, 3.2, 100.0}, {660.0, 4.0, 100.0}, {711.0, 4.0, 100.0}, {762.0, 4.0, 65.0},
        {813.0, 4.0, 65.0},  {864.0, 4.0, 65.0},  {914.0, 4.0, 65.0},  {1016.0, 4.0, 65.0}, {1067.0, 5.0, 65.0},
        {1118.0, 5.0, 65.0}, {1168.0, 5.0, 65.0}, {1219.0, 5.0, 65.0},
    }};
    return rohre;
}

// The preferred wall thicknesses of EN 10220:2002, Table 1 (identical with ISO 4200:1991).
const std::vector<double>& Wandstaerkenreihe()
{
    // Must stay ascending, because the last item of a filtered list is taken as its largest
    // thickness.
    static const std::vector<double> reihe{0.5,  0.6,  0.8,  1.0,  1.2,  1.4,  1.6,  1.8,  2.0,  2.3,  2.6,  2.9,
                                           3.2,  3.6,  4.0,  4.5,  5.0,  5.4,  5.6,  6.3,  7.1,  8.0,  8.8,  10.0,
                                           11.0, 12.5, 14.2, 16.0, 17.5, 20.0, 22.2, 25.0, 28.0, 30.0, 32.0, 36.0,
                                           40.0, 45.0, 50.0, 55.0, 60.0, 65.0, 70.0, 80.0, 90.0, 100.0};
    return reihe;
}

std::vector<double> Wandstaerken(int rohr)
{
    std::vector<double> liste;
    if (rohr < 0 || rohr >= AnzahlStahlrohre) return liste;
    const Stahlrohr& r = Stahlrohre()[static_cast<std::size_t>(rohr)];
    // The small margin keeps both range limits in the list. The first tube, 0.5 to 2.6 mm, gets 11
    // thicknesses, from 0.5 up to and including 2.6.
    for (double t : Wandstaerkenreihe())
        if (t >= r.tMin - 1e-9 && t <= r.tMax + 1e-9) liste.push_back(t);
    return liste;
}

int WandstaerkeNachWechsel(double gemerkt, const std::vector<double>& liste)
{
    // Also protects the later call of back(), which needs at least one element.
    if (liste.empty()) return -1;
    const auto& reihe = Wandstaerkenreihe();
    const bool inReihe = std::any_of(reihe.begin(), reihe.end(), [gemerkt](double t) { return Gleich(t, gemerkt); });
    // Tested before the search, so a value foreign to the series selects the first item instead of
    // ending in -1.
    if (gemerkt == 0.0 || !inReihe) return 0;
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (Gleich(liste[i], gemerkt)) return static_cast<int>(i);
    // With 20 mm remembered, a change to the 60.3 tube, which ends at 16 mm, selects its last
    // item, index 26.
    if (gemerkt > liste.back()) return static_cast<int>(liste.size()) - 1;
    // Reached by a series value below the new range: 0.5 mm after a change to the 219.1 tube,
    // which starts at 1.8 mm.
    return -1;
}

} // namespace rahmex
