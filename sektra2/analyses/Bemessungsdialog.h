#pragma once

#include <string>
#include <vector>

// The design dialog's work: the list of load cases, the choice of the groups to design, the
// design of every chosen load case with its report, and the application of the governing one.
namespace sektra2 {

struct BemessungsEingabe {
    enum class Gruppenwahl { Alle, VonBis, Liste };
    Gruppenwahl Wahl = Gruppenwahl::Alle;
    std::string Von = "1", Bis = "1";   // texts of VonTxt, BisTxt
    std::string Gruppen;                // text of GruppenTxt
    std::vector<int> Lastfaelle;        // selected rows (load cases from 1) in list order
    bool FlaecheAendern = true;         // CheckBemessung
    bool NumErg = true;                 // CheckNumErg
};

enum class BemessungsAusgang {
    EingabeFalsch,       // a message; the dialog stays open (also when the areas taken over, tried on a
                         // copy, would add a fault of the check: nothing applied)
    Geschlossen,         // a message; the dialog closes, nothing designed
    Bemessen,            // the governing load case applied
    OhneMassgebenden,    // no load case governs: section, undo and results untouched
};

// At show: recounts the groups' bars and removes trailing empty groups (0 and 1 stay).
void BemessungVorbereiten();
// One row per load case: marker of the current one, number, forces or "leer" / "empty".
std::vector<std::string> BemessungLastfallZeilen();
// Row (from 0) selected at show: the current load case, else the first.
int BemessungStartzeile();
// Reads the leading number of Text (0 when none) and leaves the rest from the next digit or "-".
int LeseGruppennummer(std::string& Text);
// The groups of a typed list "1-3, 5" between 1 and c − 1, ascending.
std::vector<int> GruppenAusListe(const std::string& text, int c);
// The OK of the dialog; title and text of the report when one was made.
struct BemessungsBericht {
    std::string Titel, Text;
    double Faktor = 0.0;
    int Massgebend = 0;
};
BemessungsAusgang FuehreBemessungAus(const BemessungsEingabe& e, BemessungsBericht* bericht = nullptr);

} // namespace sektra2
