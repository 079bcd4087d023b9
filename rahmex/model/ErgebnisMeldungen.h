#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The messages of the results file (ErgebnisDateiName), in the program's language; each an
// error box with OK.
namespace rahmex {

void MeldeKeineErgebnisdatei();
void MeldeVersion(std::int32_t version);
// The file holds results of another bar or node count; it was removed, or `grund` says why it
// could not be.
void MeldeStabzahl(int datei, int modell, const std::optional<std::string>& grund);
void MeldeKnotenzahl(int datei, int modell, const std::optional<std::string>& grund);
void MeldeBeschaedigt();
// The list has been read again from the file that another program changed.
void MeldeGeaendert();
void MeldeNichtLesbar();
// With the reason the system gave, on a line of its own.
void MeldeNichtGeschrieben(const std::string& grund);
void MeldeNichtEntfernt(const std::string& grund);

} // namespace rahmex
