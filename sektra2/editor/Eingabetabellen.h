#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Typed tables of the point-list and load-case dialogs: reading and writing their text.
namespace sektra2 {

// Keeps "+", ",", "-", ".", digits, "E" and "e"; every other character becomes a blank.
std::string NurZahlzeichen(const std::string& s);
// A line of the free point table: y and z, or nothing for an empty line.
std::optional<std::pair<double, double>> LeseTabellenzeile(const std::string& zeile);
// All points of the free table (lines separated by LF, CR LF or CR).
std::vector<std::pair<double, double>> LeseFreieTabelle(const std::string& text);

// The six cells of a load-table row: N, My, Mz, Typ, y, z.
using LastZeile = std::array<std::string, 6>;
// A pasted line split into the six cells (runs of separators count as one; the rest of the
// line goes into the z cell).
LastZeile ZerlegeLastzeile(const std::string& zeile);
// The lines of a pasted text into rows (at most `zeilen`).
std::vector<LastZeile> ZerlegeLasttext(const std::string& text, int zeilen);
// Copy text: one line per row with a non-empty cell, cells trimmed, empty as "0", separated by
// tabs, ended by CR LF, every "." written as ","; empty when no row holds anything.
std::string LasttabelleText(const std::vector<LastZeile>& zeilen);

std::string Getrimmt(const std::string& s);

// The fault line of one number field or cell named `ort`: empty when the text is a number (',' or
// '.' as decimal separator), or when it is empty and `leerErlaubt`.
std::string Zahlfehler(const std::string& ort, const std::string& text, bool leerErlaubt);
// Adds the fault of a number field or cell, if any.
void PruefeZahl(std::vector<std::string>& fehler, const std::string& ort, const std::string& text, bool leerErlaubt);
// Adds the fault of a typed number beyond ±g, named as the check of a section file names it
// (Grenzfehler) and ended by "!"; nothing for a blank field, one that holds no number or a value
// within.
void PruefeGrenze(std::vector<std::string>& fehler, const std::string& name, const std::string& text,
                  const char* einheit, double g);
// Every line of the free point table that is neither empty nor two numbers, named by its number.
std::vector<std::string> PruefeFreieTabelle(const std::string& text);
// Every cell of the point grid's rows in use (a cell not empty) that holds no number.
std::vector<std::string> PruefePunktzellen(const std::vector<std::pair<std::string, std::string>>& zellen);

} // namespace sektra2
