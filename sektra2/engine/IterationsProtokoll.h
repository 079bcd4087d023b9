#pragma once

#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/TextAusgabe.h"

#include <string>

// Building blocks of the protocol tables of the section iterations.
namespace sektra2::protokoll {

// The head line, its rule (dashes, '+' under each '|') and both line breaks.
inline std::string Tabellenkopf(const std::string& kopf)
{
    std::string linie = kopf;
    for (char& c : linie) c = c == '|' ? '+' : '-';
    return kopf + CRLF + linie + CRLF;
}

// Step number with one leading blank below 10.
inline std::string Nummer(int i) { return (i < 10 ? " " : "") + std::to_string(i); }

// A value of at most 10 characters followed by " |".
inline std::string Spalte(double wert) { return ZahlZuText10Exp(wert) + " |"; }

// A line in the current language with its line break.
inline std::string Zeile(const std::string& deutsch, const std::string& englisch)
{
    return SprachText(deutsch, englisch) + CRLF;
}

// "Abbruch der Iteration nach n Schritten." with its line break.
inline std::string AbbruchZeile(int n)
{
    return SprachText("Abbruch der Iteration nach ", "Cancel of iteration after ") + std::to_string(n) +
           SprachText(" Schritten.", " steps.") + CRLF;
}

} // namespace sektra2::protokoll
