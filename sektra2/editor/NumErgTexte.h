#pragma once

#include <string>

// Texts of the numeric-results window, built from ErgebnisWerte, the reference point and
// the load cases at the moment of the call.
namespace sektra2 {

// The three display switches of the window (menu "Anzeige"); they act on the next text.
struct NumErgAnzeige {
    bool Spannungen = true;
    bool Legende = true;
    bool Baustoffe = false;
};
extern NumErgAnzeige NumErgSchalter;

std::string Ergebnis01bText(int GrenzDehnung, double eps0, double ky, double kz);
std::string Ergebnis02Text();
std::string Ergebnis03Text(double Gamma);
std::string Ergebnis04Text(double FaktorBew);
// Appends the resultant, reference point, plane, edge strains and what the switches ask for.
void ErgebnisDehn(std::string& Text);
// Appends the block of the current load case; after the last one the materials and the legend.
void ErgebnisDehnAlleLF(std::string& Text);
std::string NumErgLegende();

// "alpha.0  = " after the indent, with y.0 and z.0 where they exist (else 25 blanks for y.0,
// for z.0 only with zLuecke); no line end.
std::string NulllinienZeile(const std::string& einzug, bool zLuecke);

} // namespace sektra2
