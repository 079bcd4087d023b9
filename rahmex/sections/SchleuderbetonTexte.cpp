/*
 * Turns the choice indices of a spun-concrete section into display texts. The fixed lists share
 * one bounds-checked lookup, while the fire duration is calculated from its index.
 */
#include "rahmex/sections/SchleuderbetonTexte.h"

#include <array>

namespace rahmex {

namespace {

template <std::size_t N>
std::string Eintrag(const std::array<const char*, N>& liste, int i)
{
    // The sign is tested first, because a negative index cast to std::size_t would become a huge
    // position. The length comes from the array type, so a list can grow without a change here.
    return i >= 0 && i < static_cast<int>(N) ? liste[static_cast<std::size_t>(i)] : "?";
}

} // namespace

std::string SBBrandDauerText(int k)
{
    // Steps of 30 minutes: k = 3 gives "90 min", k = 7 lies outside and gives "?".
    return k >= 0 && k <= 6 ? std::to_string(30 * k) + " min" : "?";
}

std::string SBBetonklasseText(int i)
{
    static constexpr std::array<const char*, 7> liste{"C 70/85", "C 80/95", "C 90/105", "C 100/115 ",
                                                      "C 130/140 UHPC", "C 150/155 UHPC", "C 175/180 UHPC"};
    return Eintrag(liste, i);
}

std::string SBStahlText(int s)
{
    static constexpr std::array<const char*, 2> liste{"Betonstahl BSt 500 S", "Spannstahl S1660/1860"};
    return Eintrag(liste, s);
}

std::string SBZuschlagText(int i)
{
    static constexpr std::array<const char*, 4> liste{
        "Sand und Basalt (Werte nach Versuchen an Schleuderbeton)", "Quarz, Klasse 1 (C 55/67 + 60/75), EN 1992-1-2",
        "Quarz, Klasse 2 (C 70/85 + 80/95), EN 1992-1-2", "Quarz, Klasse 3 (C 90/105), EN 1992-1-2"};
    return Eintrag(liste, i);
}

std::string SBFeuchteText(int i)
{
    static constexpr std::array<const char*, 3> liste{"Feuchte 0,0 %", "Feuchte 1,5 %", "Feuchte 3,0 %"};
    return Eintrag(liste, i);
}

std::string SBLeitfaehigkeitText(int i)
{
    static constexpr std::array<const char*, 2> liste{"thermische Leitfähigkeit, oberer Wert",
                                                      "thermische Leitfähigkeit, unterer Wert"};
    return Eintrag(liste, i);
}

} // namespace rahmex
