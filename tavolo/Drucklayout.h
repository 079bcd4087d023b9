#pragma once

#include <string>
#include <vector>

// Page layout of the library's own printing (used until the section library's print dialogs
// take over): a picture fitted to the page, a text cut into pages of lines.
namespace tavolo {

struct Seitenrechteck {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
};

// The largest rectangle of the picture's proportions inside the page area, centred.
Seitenrechteck EinpassRechteck(int bildBreite, int bildHoehe, const Seitenrechteck& seite);

// Lines of a text (CR LF, LF or CR breaks) in pages of at most `zeilenProSeite` lines; at
// least one page.
std::vector<std::vector<std::string>> TextSeiten(const std::string& text, int zeilenProSeite);

} // namespace tavolo
