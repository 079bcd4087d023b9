#pragma once

#include <string>

// Item texts of the choices of a spun-concrete section in fire (the lists of its editor page and
// the input listing). An index outside a list gives "?".
namespace rahmex {

std::string SBBrandDauerText(int k);   // "0 min" .. "180 min"
std::string SBBetonklasseText(int i);  // "C 70/85" .. "C 175/180 UHPC"
std::string SBStahlText(int s);        // 0 reinforcing steel, 1 prestressing steel
std::string SBZuschlagText(int i);     // aggregate class 0 .. 3
std::string SBFeuchteText(int i);      // moisture 0 .. 2
std::string SBLeitfaehigkeitText(int i); // thermal conductivity: 0 upper, 1 lower value

} // namespace rahmex
