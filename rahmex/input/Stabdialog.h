#pragma once

#include <array>
#include <string>
#include <vector>

#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"

// The bar dialog without its window: the settings new bars take, the list of node pairs, and
// the note on whether the start and end sections of a haunched bar fit together.
namespace rahmex {

// The dialog's choices: bar type, hinges, start and end section (positions in QSListe, −1 none).
struct StabEingabe {
    int StabTyp = StabArt::Normal;
    bool GelenkAnfang = false;
    bool GelenkEnde = false;
    int QNrA = -1;
    int QNrE = -1;
};

// Gives a bar the sections, type and hinges of the dialog and its length from its end nodes.
void SetzeStab(TStab& s, const StabEingabe& e);
// The bar that joins nodes a and b in either direction, −1 none.
int StabZwischen(int a, int b);

// A list of node pairs as read: the pairs and the lines that are not two whole numbers.
struct StabPaarListe {
    std::vector<std::array<int, 2>> Paare;
    std::vector<std::string> Verworfen;
};
// Empty lines are skipped; a line counts only when it holds exactly two whole numbers (any
// other characters separate them; a number with a sign, a decimal point or comma does not count).
StabPaarListe LiesStabListe(const std::vector<std::string>& zeilen);

// OK of the list part: creates (or completes) the listed bars with the dialog's choices, one
// undo step for all. Pairs naming one node twice or a missing node are skipped; malformed
// lines are listed in one message. False, with a message, when nothing could be done.
bool ErzeugeStaebeAusListe(const std::vector<std::string>& zeilen, const StabEingabe& e);

// The bar dialog as the bar-chain mode reads it: the choices at the arming and the dialog's
// Tag, the node at which the next bar starts (−1 none yet).
struct StabketteEingabe {
    StabEingabe Eingabe;
    int Tag = -1;
};
extern StabketteEingabe StabketteFelder;

// "Stab mit Maus erzeugen": arms the bar-chain mode (one undo step for the chain) with no start
// node and the dialog's choices. False, with a message, when a section box has no entry chosen.
bool StarteStabkette(const StabEingabe& e);

// Entry of a section box: "1 - HEA 240".
std::string QuerschnittEintrag(int nr, const TQuerschnitt& q);

// The note on the start and end sections.
struct VoutenHinweis {
    std::string Text;
    bool Rot = false;      // red, else blue
    bool Sperren = false;  // both ways of creating bars are disabled
};
// The note for the sections a (start) and b (end); `gleich` when both boxes show the same
// entry; `bisher` is the note shown before (some cases keep it).
VoutenHinweis Kompatibilitaet(const TQuerschnitt& a, const TQuerschnitt& b, bool gleich, const std::string& bisher);

} // namespace rahmex
