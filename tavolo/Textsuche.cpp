/*
 * Finds and replaces byte strings and rewrites number text for spreadsheets, keeping no state
 * between calls. Without match case the searches run on upper-case copies made by Gross, while
 * positions and copied bytes refer to the original text. ErsetzeAlleHinterAuswahl hands the part
 * behind the selection to ErsetzeAlleText, and ExcelKonformMitTab works on the result of
 * ExcelKonform.
 */
#include "tavolo/Textsuche.h"

#include <algorithm>

namespace tavolo {
namespace {

// The length never changes, so a position found in the copy is valid in the original. Bytes
// outside a to z stay, so ä and Ä remain different.
std::string Gross(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

std::optional<std::size_t> SucheText(const std::string& inhalt, std::size_t selStart, std::size_t selLaenge,
                                     const std::string& muster, bool grossKlein, bool abwaerts)
{
    if (muster.empty()) return std::nullopt;
    const std::string t = grossKlein ? inhalt : Gross(inhalt);
    const std::string m = grossKlein ? muster : Gross(muster);
    if (abwaerts) {
        const std::size_t p = std::min(selStart + selLaenge, t.size());
        const std::size_t k = t.find(m, p);
        if (k == std::string::npos) return std::nullopt;
        return k;
    }
    const std::size_t vor = std::min(selStart, t.size());
    // Keeps vor - m.size() from wrapping below zero. With vor 10 and a pattern of 3 bytes, rfind
    // starts at 7, so a match ends at or before the selection start.
    if (m.size() > vor) return std::nullopt;
    const std::size_t k = t.rfind(m, vor - m.size());
    if (k == std::string::npos) return std::nullopt;
    return k;
}

std::string NichtGefundenMeldung(const std::string& muster, bool grossKlein, bool englisch)
{
    return (grossKlein ? muster : Gross(muster)) + (englisch ? " not found !" : " nicht gefunden !");
}

std::string ErsetzeAlleText(const std::string& text, const std::string& suche, const std::string& ersatz,
                            bool grossKlein, int& anzahl)
{
    anzahl = 0;
    // An empty pattern would match at p again and again without moving it; anzahl is already 0
    // here.
    if (suche.empty()) return text;
    const std::string t = grossKlein ? text : Gross(text);
    const std::string m = grossKlein ? suche : Gross(suche);
    std::string r;
    std::size_t p = 0;
    for (std::size_t k = t.find(m); k != std::string::npos; k = t.find(m, p)) {
        r.append(text, p, k - p);
        r += ersatz;
        p = k + m.size();
        ++anzahl;
    }
    r.append(text, p, std::string::npos);
    return r;
}

std::string ErsetzungsMeldung(int anzahl, const std::string& suche, bool grossKlein, bool englisch)
{
    if (anzahl > 0) return std::to_string(anzahl) + (englisch ? " x replaced." : " Ersetzungen vorgenommen.");
    return (grossKlein ? suche : Gross(suche)) + (englisch ? " not found" : " nicht gefunden !");
}

std::string ErsetzeAlleHinterAuswahl(const std::string& inhalt, std::size_t selStart, std::size_t selLaenge,
                                     const std::string& suche, const std::string& ersatz, bool grossKlein,
                                     int& anzahl)
{
    // The limit keeps substr from throwing on a position past the end. A match that begins inside
    // the selection is not replaced.
    const std::size_t p = std::min(selStart + selLaenge, inhalt.size());
    return inhalt.substr(0, p) + ErsetzeAlleText(inhalt.substr(p), suche, ersatz, grossKlein, anzahl);
}

bool AuswahlPasst(const std::string& auswahl, const std::string& suche, bool grossKlein)
{
    return grossKlein ? auswahl == suche : Gross(auswahl) == Gross(suche);
}

std::string ExcelKonform(const std::string& text, bool englisch)
{
    std::string r = text;
    for (char& c : r) {
        if (englisch && c == ',') c = '.';
        else if (!englisch && c == '.') c = ',';
        else if (c == '|') c = ' ';
    }
    return r;
}

std::string ExcelKonformMitTab(const std::string& text, bool englisch)
{
    // Bars are blanks by now and join the runs: in German "1.5 | 2" becomes 1,5, one tab and 2.
    const std::string t = ExcelKonform(text, englisch);
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != ' ') {
            r += t[i];
            continue;
        }
        // The inner loop stops on the run's last blank, so the ++i of the for loop reaches the
        // next character.
        r += '\t';
        while (i + 1 < t.size() && t[i + 1] == ' ') ++i;
    }
    return r;
}

} // namespace tavolo
