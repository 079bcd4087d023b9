#pragma once

#include <array>
#include <string>

namespace sektra2 {

// One row per rolled section: [1] nominal size, [2] h, [3] b, [4] s, [5] t, [6] r.
using ProfilZeilen = std::array<std::array<int, 7>, 109>;

// The table from the text of "Profile.txt": a header line, then 108 rows whose values stand in
// the character columns 5–8, 10–13, 15–17, 19–21, 23–25 and 27–28. False when a row is missing
// or a column holds no integer.
bool LiesProfilText(const std::string& text, ProfilZeilen& tabelle);
// Reads ProgrammPfad + "Profile.txt" into ProfilTabelle and sets ProfileGeladen.
void LeseProfile();

} // namespace sektra2
