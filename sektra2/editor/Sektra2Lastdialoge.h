#pragma once

#include "sektra2/editor/Eingabetabellen.h"
#include "sektra2/engine/Bezugspunkte.h"

#include <string>
#include <vector>

// Cores of the load-case dialog TBelastung (one load case at a time, on the working copy
// LastListe2) and the load grid TBelastungListe.
namespace sektra2 {

// The fields of one load case.
struct LastfallFelder {
    std::string N, My, Mz, y, z;
    int BzgPkt = LastBezug::Polygone; // the selected reference button, see LastBezug
};

extern int DialogLastfallNr;   // index of the shown load case in LastListe2

// Showing: LastListe2 := copies of the load cases, DialogLastfallNr := index of AktLast.
void BelastungZeigen();
// The shown load case's fields (5 decimals, trimmed).
LastfallFelder BelastungFelder();
// Store the fields into the shown load case.
void BelastungSpeichern(const LastfallFelder& f);
// Number field changed to n (1-based): store, show n; one past the last appends an empty one.
void BelastungNummer(int n, const LastfallFelder& f);
// OK: one undo step, the trailing zero load cases after the shown one dropped, LastListe
// replaced, results cleared.
void BelastungOK(const LastfallFelder& f);
// The fields that hold no number: N, My, Mz always, y and z with the reference by coordinates.
std::vector<std::string> PruefeLastfall(const LastfallFelder& f);
void BelastungAbbrechen(bool gerechnet);
// "Dehnung berechnen": the typed values computed as the current load case; LastListe keeps its
// values.
void BelastungRechnen(const LastfallFelder& f);

// ---- TBelastungListe ----
// Rows of all load cases (N, My, Mz with 8 decimals, Typ, y, z).
std::vector<LastZeile> BelastungListeZeilen();
// Rows with a force whose Typ is not a whole number, named by their row number.
std::vector<std::string> PruefeBelastungListe(const std::vector<LastZeile>& zeilen);
// OK: check, one undo step first, then the list rebuilt (one empty load case when no row holds
// a force). False when refused.
bool BelastungListeAnwenden(const std::vector<LastZeile>& zeilen);

} // namespace sektra2
