#pragma once

#include "sektra2/engine/Sektra2Export.h"

#include <string>
#include <vector>

// Check of a section file before the frame program uses it: the moment-curvature lines for 29
// normal forces over 95 % of the centric range, and where they fall.
namespace sektra2 {

// Appends "N kN" to a list of normal forces with falling parts: " / " after it, a line break
// after every seventh entry; Anzahl counts the entries.
void HaengeNormalkraftAn(std::string& Liste, int& Anzahl, double N);
// The message of the check from the two lists (positive and negative side).
std::string CheckMeldung(const std::string& Positiv, const std::string& Negativ);
// Sides on which a line falls (a moment below its predecessor; equal moments do not count).
void FallendeSeiten(const std::vector<double>& Mges, bool& positiv, bool& negativ);

} // namespace sektra2

extern "C" {
// Reads the section file (UTF-8 path) and shows the message and the chart of the check. A file
// that cannot be read ends the check after the reader's message.
SEKTRA2_EXPORT void CheckQuerschnitt(const char* FileName);
}
