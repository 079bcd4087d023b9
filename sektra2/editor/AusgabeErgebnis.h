#pragma once

#include <string>

// Reports of the working section under the result of the last calculation (ErgebnisWerte).
namespace sektra2 {

// Date and time as printed in the section values ("13.12.2026", "23:05:00").
struct Zeitstempel {
    std::string Datum;
    std::string Zeit;
};
Zeitstempel JetztZeitstempel();

// Appends file name, date and time and the section values (IdealeWerte).
void AusgabeQuerschnittswerte(std::string& Text, const Zeitstempel& jetzt);
// Replaces Text by the strain plane, its resultant, the section values and every polygon
// corner and bar with strain and stress.
void AusgabeDehnungsebene(std::string& Text);
// Replaces Text by the result of the current load case.
void AusgabeErgebnisLastfall(std::string& Text);

} // namespace sektra2
