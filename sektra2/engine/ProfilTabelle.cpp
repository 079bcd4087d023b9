/*
 * Fills the table of rolled sections from text with fixed character columns. LeseProfile fetches
 * the text, LiesProfilText skips the header and parses row after row, and NaechsteZeile hands it
 * the lines through a shared position. Rows are stored as they are parsed, so a fault leaves the
 * earlier ones overwritten and ProfileGeladen false.
 */
#include "sektra2/engine/ProfilTabelle.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/TextUmwandlung.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

namespace {

struct Spalte {
    std::size_t von;  // first character, counted from 1
    std::size_t bis;
};
constexpr std::array<Spalte, 6> Spalten{{{5, 8}, {10, 13}, {15, 17}, {19, 21}, {23, 25}, {27, 28}}};

bool NaechsteZeile(const std::string& text, std::size_t& pos, std::string& zeile)
{
    if (pos >= text.size()) return false;
    auto ende = text.find('\n', pos);
    if (ende == std::string::npos) ende = text.size();
    zeile = text.substr(pos, ende - pos);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    // After the last line pos lies at or past the end, so a final newline yields no extra empty
    // line.
    pos = ende + 1;
    return true;
}

} // namespace

bool LiesProfilText(const std::string& text, ProfilZeilen& tabelle)
{
    std::size_t pos = 0;
    std::string zeile;
    if (!NaechsteZeile(text, pos, zeile)) return false;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(ProfilAnzahl); ++k) {
        if (!NaechsteZeile(text, pos, zeile)) return false;
        for (std::size_t j = 0; j < Spalten.size(); ++j) {
            const auto [von, bis] = Spalten[j];
            // Columns 5 to 8 become substr(4, 4); a line ending before the column gives an empty
            // field, where substr could throw.
            const std::string feld = von <= zeile.size() ? zeile.substr(von - 1, bis - von + 1) : std::string();
            const auto wert = platform::LiesGanzzahl(platform::Trimme(feld));
            if (!wert) return false;
            tabelle[k][j + 1] = *wert;
        }
    }
    return true;
}

void LeseProfile()
{
    std::string text;
    const std::string datei = ProgrammPfad + "Profile.txt";
    ProfileGeladen = platform::DateiExistiert(datei) && platform::LiesDatei(datei, text) && LiesProfilText(text, ProfilTabelle);
}

} // namespace sektra2
