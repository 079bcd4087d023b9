#pragma once

#include <array>
#include <string>

// A spring law's table of deformation and force pairs: its normal form and the table tools
// of the spring-law editor, over the 50 rows of texts as typed.
namespace rahmex {

inline constexpr int FederZeilen = 50;
using FederWerte = std::array<double, FederZeilen>;

// The editor's table: deformation and force texts of rows 1 to 50 (index 0 = row 1).
struct FederTabelle {
    std::array<std::string, FederZeilen> Weg, Kraft;
};

// Brings the first n pairs into normal form in place and returns how many remain: a
// deformation takes its force's sign, a force at zero deformation becomes 0 (over all 50
// pairs); the pairs are ordered by deformation (stable); of points closer than 1e-8 the first
// stays. Pairs behind the returned count have no meaning.
int OrdneFederkennlinie(FederWerte& kraft, FederWerte& weg, int n);
// The mirror is offered for 2 to 25 ordered points that do not change sign.
bool SpiegelnMoeglich(const FederWerte& weg, int n);

// Reads all 50 rows (an empty cell is 0).
void LiesFederTabelle(const FederTabelle& t, FederWerte& weg, FederWerte& kraft);
// Clears the table and writes n pairs into rows 1 … n (8 decimals, trailing zeros removed).
void SchreibeFederTabelle(FederTabelle& t, const FederWerte& weg, const FederWerte& kraft, int n);

// "Eingabewerte ordnen": read, normal form, write back; the count of pairs.
int OrdneFederTabelle(FederTabelle& t);
// "Spiegeln der Werte (Druck = Zug)": normal form, the first 25 pairs negated behind them,
// normal form again, written back; the count of pairs.
int SpiegleFederTabelle(FederTabelle& t);
void LoescheFederTabelle(FederTabelle& t);
// Clears the rows whose deformation reads > 0 (positiv) or < 0, then sorts.
void LoescheFederAst(FederTabelle& t, bool positiv);
// Multiplies every deformation (wege) or force cell by the factor; empty cells become "0".
void StreckeFederTabelle(FederTabelle& t, double faktor, bool wege);

// The rows holding text as lines "deformation<TAB>force" (German: decimal comma); empty when
// no row holds any text.
std::string FederTabelleAlsText(const FederTabelle& t);
// Fills the table from clipboard text (at most 50 lines); false for an empty text (the table
// then stays as it was).
bool FederTabelleAusText(FederTabelle& t, const std::string& text);

} // namespace rahmex
