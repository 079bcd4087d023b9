#pragma once

#include <string>
#include <vector>

// What the load-case window shows and chooses, and the load-case boxes of the load dialogs.
namespace rahmex {

// The contents of the load-case window.
struct LastfallFensterInhalt {
    std::vector<std::string> Lastfaelle;  // entry n − 1 for load case n
    std::vector<bool> Gewaehlt;           // selected load-case entries
    std::vector<std::string> Kombis;      // entry k − 1 for combination k
    int AktKombi = -1;                    // current (chosen) combination entry, −1 none
    std::string LabelLFK;                 // caption of the combination label
    bool LabelHervorgehoben = false;      // bold blue while a named combination is chosen
};

// Refills the window's contents from the model: checks the load cases, lists them, and
// chooses again every combination marked shown (the last one wins).
LastfallFensterInhalt LastfallFensterFuellen();

// A click into the load-case list: the selected entries become the shown load cases, every
// combination is cleared, and the current load case becomes that of entry `aktuell` (left
// unchanged without a current entry, aktuell −1).
void WaehleLastfaelle(const std::vector<bool>& gewaehlt, int aktuell, LastfallFensterInhalt& inhalt);
// A click into the combination list on entry k (from 0): only this combination is shown, its
// load cases are shown with their factors, the current load case becomes that of its first term.
void WaehleKombination(int k, LastfallFensterInhalt& inhalt);
// The load-case entries in their plain form, selected where shown.
void SchreibeLastfallEintraege(LastfallFensterInhalt& inhalt);
// Every text of the window and the combination's label in the current language (a language
// switch), the choices and the current load case unchanged.
void BeschrifteLastfallFenster(LastfallFensterInhalt& inhalt);

// "Alle" (an) and "Keine": every user load case shown or not, no combination chosen.
void AlleLastfaelle(bool an);
// "Neu" of the window: appends a shown load case with its standard name; its number.
int NeuerLastfallImFenster();
// Inline renaming of load case n: records an undo step, stores the trimmed name (40 characters).
void BenenneLastfall(int n, const std::string& name);
// Deletes the shown empty load cases (button of the window).
void LoescheMarkierteLastfaelle();

// The variants of the load-case box of the load dialogs.
enum class LastfallBoxArt {
    Erzeugung,    // "LF n - name"
    Kurz,         // "LF n"
    Eigenschaft,  // a blank entry first: the load case stays unchanged
    Aufforderung, // "Bitte Lastfall auswählen" first
};

struct LastfallBox {
    std::vector<std::string> Eintraege;
    int Auswahl = -1; // preselected entry, −1 none
};

// The entries of a load-case box and its preselection: the entry of AktLastfallNr while that
// is a load case, else the last entry.
LastfallBox FuelleLastfallBox(LastfallBoxArt art);
// "Neu" of a creation dialog: appends a shown, unnamed load case and makes it the current one
// (AktLastfall, AktLastfallNr); its number. No undo step.
int NeuerLastfallFuerDialog();

} // namespace rahmex
