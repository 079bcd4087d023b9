#pragma once

#include <string>

#include "rahmex/model/Berechnungsparameter.h"

// Numeric results report: choice of its parts and the report text.
namespace rahmex {

// Check boxes of the TNumErg dialog.
struct NumErgAuswahl {
    bool Verformungen = false; // CheckW, setting 41
    bool Reaktionen = false;   // CheckA, 42
    bool Stab = false;         // CheckStab, 70
    bool Qz = false, GA = false, Nx = false, E0 = false, EA = false; // 71 .. 75
    bool My = false, Kz = false, EI = false, RG = false;             // 76 .. 79
    bool EB = false, ES = false, As = false;                         // 43 .. 45
    bool Max = false;          // CheckMax, 46
};

// The choice as the integer settings hold it.
NumErgAuswahl NumErgAuswahlAus(const IntEinstellungsFeld& s);
// OK of the dialog: stores the boxes; CheckStab is unticked when no bar quantity is chosen.
void SpeichereNumErgAuswahl(NumErgAuswahl& a, IntEinstellungsFeld& s);

// Title of the report in the text window.
std::string NumErgebnisTitel();
// The report of the global model and results; lines end with CR LF. verschmiert: the setting
// SpannungenVerschmiert (0 = concrete stresses in the crack, otherwise from the smeared-crack
// calculation).
std::string NumErgebnisText(const NumErgAuswahl& a, int verschmiert);

// The note how the edge stresses of reinforced-concrete sections were found (in the crack, or
// with smeared cracks when `verschmiert` is not 0), with its line breaks.
std::string Spannungshinweis(int verschmiert);

// Parts of the report (NumErgebnisse*.cpp).
std::string NumErgKnoten();
std::string NumErgReaktionen();
std::string NumErgStaebe(const NumErgAuswahl& a, std::string text);
std::string NumErgZusammenfassung(const NumErgAuswahl& a);

} // namespace rahmex
