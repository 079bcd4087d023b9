/*
 * Reads the rolled-profile file into one table for the whole program and cuts values out of its
 * rows by character position. LeseWalzprofiltabelle fills the table; until it has run,
 * Walzprofiltabelle returns an empty one.
 */
#include "rahmex/sections/Profiltabelle.h"

#include <fstream>
#include <iterator>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "tavolo/TextDatei.h"

namespace rahmex {

namespace {

std::vector<std::string> tabelle;

// von and bis count from 1 and both belong to the column: 9 to 13 becomes substr(8, 5). A row that
// ends inside the column gives the part it has.
double Spalte(const std::string& z, std::size_t von, std::size_t bis)
{
    if (z.size() < von) return 0.0;
    return TextZuZahl(z.substr(von - 1, bis - von + 1));
}

} // namespace

Walzprofilwerte ProfilWerte(const std::string& zeile)
{
    Walzprofilwerte w;
    w.Name = zeile.substr(0, std::min<std::size_t>(8, zeile.size()));
    w.h = Spalte(zeile, 9, 13) / 1000.0;
    w.b = Spalte(zeile, 14, 17) / 1000.0;
    // Tenths of a millimetre to metres: 71 gives 0.0071.
    w.s = Spalte(zeile, 18, 21) / 10000.0;
    w.t = Spalte(zeile, 22, 25) / 10000.0;
    w.r = Spalte(zeile, 26, 28) / 1000.0;
    return w;
}

std::vector<std::string> ProfilZeilenAusText(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    bool erste = true;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        // The last line counts even without a line break.
        if (e == std::string::npos) e = text.size();
        std::string z = text.substr(a, e - a);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        // Only the heading is left out. Empty lines stay as rows, because sections name a profile
        // by its row number.
        if (!erste) zeilen.push_back(z);
        erste = false;
        a = e + 1;
    }
    return zeilen;
}

std::vector<std::string>& Walzprofiltabelle() { return tabelle; }

void LeseWalzprofiltabelle()
{
    // Cleared before the file is opened, so that a failed reading leaves no old rows.
    tabelle.clear();
    std::ifstream f(ProgrammVerzeichnis + "Profile.txt", std::ios::binary);
    if (!f) return;
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    tabelle = ProfilZeilenAusText(tavolo::TextDateiZuText(bytes));
}

std::string ProfilUeberschrift() { return SprachText("Typ   NH    h   b   s   t  r       ", "Typ   No.   h   b   s   t  r       "); }

std::string ProfilUeberschriftHinweis()
{
    return SprachText("Höhe Breite Stegdicke Flanschdicke Radius in [ mm ] bzw. [ 1/10 mm ]",
                      "Height  Width  Web-Thickness  Flange-Thickness  Radius in [ mm ] resp. [ 1/10 mm ]");
}

std::string ProfilListeHinweis() { return SprachText("Einheiten [ mm ] bzw. [ 1/10 mm ]", "Units [ mm ] resp. [ 1/10 mm ]"); }

} // namespace rahmex
