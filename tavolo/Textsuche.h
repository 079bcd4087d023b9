#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Find, replace and spreadsheet conversions of the text windows, on UTF-8 texts with byte positions.
// Without match case, ASCII letters compare in upper case. Messages in German or English.
namespace tavolo {

// Start of the occurrence of `muster` behind the selection (abwaerts) or the one that ends
// nearest before the selection start; none when the pattern is empty or not found.
std::optional<std::size_t> SucheText(const std::string& inhalt, std::size_t selStart, std::size_t selLaenge,
                                     const std::string& muster, bool grossKlein, bool abwaerts);
// " nicht gefunden !" message of a search (the pattern in capitals without match case).
std::string NichtGefundenMeldung(const std::string& muster, bool grossKlein, bool englisch = false);

// Replaces every occurrence from left to right; replaced text is never searched again.
std::string ErsetzeAlleText(const std::string& text, const std::string& suche, const std::string& ersatz,
                            bool grossKlein, int& anzahl);
// Message after replacing all: the count, or the not-found text.
std::string ErsetzungsMeldung(int anzahl, const std::string& suche, bool grossKlein, bool englisch = false);
// Replace all behind the selection; returns the new content, the caret goes to selStart + selLaenge + 1.
std::string ErsetzeAlleHinterAuswahl(const std::string& inhalt, std::size_t selStart, std::size_t selLaenge,
                                     const std::string& suche, const std::string& ersatz, bool grossKlein,
                                     int& anzahl);
// True when the selected text equals the search text (in upper case without match case).
bool AuswahlPasst(const std::string& auswahl, const std::string& suche, bool grossKlein);

// "Excel konform": decimal separators of the language ('.' to ',' in German), '|' to blank.
std::string ExcelKonform(const std::string& text, bool englisch = false);
// The same, then every run of blanks becomes one tab.
std::string ExcelKonformMitTab(const std::string& text, bool englisch = false);

} // namespace tavolo
