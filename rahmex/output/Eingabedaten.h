#pragma once

#include <string>

// Input listing of the whole model as plain text (lines end with CR LF).
namespace rahmex {

// The listing of the global model; datum is today's date in the short date format.
std::string EingabedatenListe(const std::string& datum);
// Title of the listing in the text window: "Eingabedaten - " + file name of the model.
std::string EingabedatenTitel();

// Sections of the listing, each appended to text.
void EingabedatenRahmen(std::string& text, const std::string& deutsch, const std::string& englisch);
void EingabedatenKnoten(std::string& text);
void EingabedatenStaebe(std::string& text);
void EingabedatenQuerschnitte(std::string& text);
void EingabedatenBaustoffe(std::string& text);
void EingabedatenFedern(std::string& text);
void EingabedatenStabfedern(std::string& text);
void EingabedatenLasten(std::string& text);
void EingabedatenLastfaelle(std::string& text);

// The name of the section, material or spring law at position nr of its list, or "?" when
// the position lies outside it.
std::string QuerschnittNameOderFrage(int nr);

} // namespace rahmex
