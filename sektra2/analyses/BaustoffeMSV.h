#pragma once

#include "platform/core/Sammlung.h"
#include "sektra2/engine/TMaterial.h"

#include <string>
#include <string_view>

// The concrete and steel grades of the model-column method, read from "Baustoffe-MSV.txt".
namespace sektra2 {

struct MSVBaustoffe {
    platform::Sammlung<TMaterial> BetonOENorm, StahlOENorm, BetonEC2, StahlEC2;
    // The starred entry of each list (0 when none is starred).
    int StandardBetonOENorm = 0, StandardStahlOENorm = 0, StandardBetonEC2 = 0, StandardStahlEC2 = 0;
    bool DateiVorhanden = false;
};

// Name of the table in the program folder.
inline constexpr std::string_view MSVDateiName = "Baustoffe-MSV.txt";

// Appends the records of the table text (Windows-1252 or UTF-8) to the four lists: two lines per
// record, comments ("//") and lines shorter than 94 characters after trimming skipped.
void LeseBaustoffeMSVText(std::string_view inhalt, MSVBaustoffe& m);
// LeseBaustoffeMSV: the table of the file; false when it does not exist (the lists stay empty).
bool LeseBaustoffeMSV(const std::string& datei, MSVBaustoffe& m);

// The names of a list, in file order.
std::vector<std::string> MSVNamen(const platform::Sammlung<TMaterial>& l);

} // namespace sektra2
