#pragma once

#include <span>
#include <string>

#include "rahmex/output/StabErgebnisGrafik.h"

namespace rahmex {

// A caption or hint of a window's control in both languages.
struct Fenstertext {
    const char* Name;     // object name of the control
    const char* Deutsch;
    const char* Englisch;
    bool Hinweis;         // the hint (tool tip), else the caption
};

// Captions and hints of the window of one bar.
std::span<const Fenstertext> GrafErgTexte();

// "Ergebnisse für Stab Nr.: " and the number: the window's caption and the title of "Alle Werte".
std::string GrafErgTitel(int stabNr);
// Title of the copy as picture.
std::string GrafErgBildTitel(int stabNr);

// The value label at station f: the position, an empty line, one line per checked quantity.
std::string StationsText(const StabErgAuswahl& a, const TErgVektor& e, const Verformungswerte& v, int f);

// "Max/Min-Werte": start, end and extreme values of the checked quantities of bar nr, under the
// load caption; with the stress note when stresses are checked.
std::string MaxMinTitel();
std::string MaxMinText(const StabErgAuswahl& a, const TStab& s, int stabNr, const std::string& belastungsTitel,
                       int verschmiert);

// "Alle Werte": the checked quantities at every station (the rule as wide as `striche` strips of
// the last drawing), the stress note, and the deflection table when the deflections are checked.
std::string AlleWerteText(const StabErgAuswahl& a, const TErgVektor& e, const Verformungswerte& v, int striche,
                          const std::string& titel, const std::string& belastungsTitel, int verschmiert);

} // namespace rahmex
