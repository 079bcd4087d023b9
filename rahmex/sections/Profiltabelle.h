#pragma once

#include <string>
#include <vector>

// The rolled-profile table "Profile.txt" of the program folder: one row per line after the
// heading, kept unchanged, with fixed character columns.
namespace rahmex {

// Values of one row in m: name in characters 1–8, h 9–13 and b 14–17 in mm, s 18–21 and t
// 22–25 in 1/10 mm, r 26–28 in mm; a column that the row does not reach gives 0.
struct Walzprofilwerte {
    std::string Name;
    double h = 0.0, b = 0.0, s = 0.0, t = 0.0, r = 0.0;
};
Walzprofilwerte ProfilWerte(const std::string& zeile);

// The rows of a table text: every line after the first, unchanged (line ends removed).
std::vector<std::string> ProfilZeilenAusText(const std::string& text);

// The rows read at program start (empty when the file is missing).
std::vector<std::string>& Walzprofiltabelle();
// Reads ProgrammVerzeichnis + "Profile.txt" into the table; a missing file leaves it empty.
void LeseWalzprofiltabelle();

// Heading and hints of the list.
std::string ProfilUeberschrift();
std::string ProfilUeberschriftHinweis();
std::string ProfilListeHinweis();

} // namespace rahmex
