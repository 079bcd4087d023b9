#pragma once

#include <string>
#include <vector>

// The section list's work on the model: rows, new sections and copies, deletion, moving,
// sorting and the import of section files, each keeping the bars' section references right.
namespace rahmex {

struct TQuerschnitt;

// The text of row i: number, used mark, type label, name.
std::string QuerschnittsZeile(int i);
// Counts the bars of every section, sets Benutzt and gives the rows.
std::vector<std::string> AktualisiereListe();

// Defaults of a section made by New at the position `position`.
void SetzeNeuenQuerschnitt(TQuerschnitt& q, int position);
// Appends a section with the defaults of New; its position.
int NeuerQuerschnitt();
// Appends a copy of the section at `quelle`; its position.
int NeueKopie(int quelle);
// Removes the section at `position` again (a new section whose editing was cancelled).
void EntferneNeuenQuerschnitt(int position);

// Deletes the selected sections after asking; refuses (with a message) when a bar uses one.
// True when sections were removed.
bool LoescheQuerschnitte(const std::vector<int>& auswahl);
// Exchanges the section at i with its neighbour (richtung −1 up, +1 down) and the bars'
// references with it; the model counts as changed, no undo step. The new position, or −1
// when nothing moved.
int VerschiebeQuerschnitt(int i, int richtung);
// Sorts the sections by name (UTF-16 code units, stable); the model counts as changed, no
// undo step.
void SortiereQuerschnitte();

// Appends a section for the section file `datei` (bare name) unless one of type 3 refers to it
// already; true when one was added.
bool NeuerDateiQuerschnitt(const std::string& datei);
// The section files of the data folder, without the material libraries, in the folder's order.
std::vector<std::string> Querschnittsdateien(const std::string& ordner, bool mitRahmexBaustoffen);
// Imports every section file of the data folder (undo step first). Returns one line for every
// section made for a file that does not read as a section file, naming the file and the section.
std::vector<std::string> ImportiereDateiQuerschnitte();

// Marks the model changed without an undo step.
void MarkiereGeaendert();

} // namespace rahmex
