#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Find, replace and spreadsheet conversions of the text window, on UTF-8 texts with byte positions.
// Without match case, ASCII letters compare in upper case.
namespace rahmex {

// Start of the occurrence of `muster` behind the selection (abwaerts) or the one that ends
// nearest before the selection start; none when the pattern is empty or not found.
std::optional<std::size_t> SucheText(const std::string& inhalt, std::size_t selStart, std::size_t selLaenge,
                                     const std::string& muster, bool grossKlein, bool abwaerts);
// " nicht gefunden !" message of a search.
std::string NichtGefundenMeldung(const std::string& muster, bool grossKlein);

// Replaces every occurrence from left to right; replaced text is never searched again.
std::string ErsetzeAlleText(const std::string& text, const std::string& suche, const std::string& ersatz,
                            bool grossKlein, int& anzahl);
// Message after replacing all: the count, or the not-found text.
std::string ErsetzungsMeldung(int anzahl, const std::string& suche, bool grossKlein);
// Replace all behind the selection; returns the new content, the caret goes to selStart + selLaenge + 1.
std::string ErsetzeAlleHinterAuswahl(const std::string& inhalt, std::size_t selStart, std::size_t selLaenge,
                                     const std::string& suche, const std::string& ersatz, bool grossKlein,
                                     int& anzahl);
// True when the selected text equals the search text (in upper case without match case).
bool AuswahlPasst(const std::string& auswahl, const std::string& suche, bool grossKlein);

// "Excel konform": decimal separators of the language, '|' to blank.
std::string ExcelKonform(const std::string& text, bool englisch);
// The same, then every run of blanks becomes one tab.
std::string ExcelKonformMitTab(const std::string& text, bool englisch);

} // namespace rahmex
