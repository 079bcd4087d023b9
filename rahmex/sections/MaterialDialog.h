#pragma once

#include <string>

#include "sektra2/engine/NeuMaterialDialog.h"

// The frame program's side of the section library's material-law editor: the dialog struct in
// the program's language and with its ultimate strains, and the storing of a confirmed dialog
// into BaustoffListe.
namespace rahmex {

using sektra2::FuegePunkteEin;
using sektra2::KopierePunkte;
using sektra2::LoeschePunkte;
using sektra2::MaterialAusgabe;
using sektra2::MaterialDialog;
using sektra2::MaterialEinlesen;
using sektra2::MaterialProbe;
using sektra2::NeuMaterialHilfethema;
using sektra2::PRModuln;
using sektra2::PunktZeilen;
using sektra2::VereinfachteDefinition;
using sektra2::WertetabelleTitelDe;
using sektra2::WertetabelleWerte;
using sektra2::WertetabellenZeile;
using sektra2::ZeilenLabel;
// Initial modulus of a law (shared with the section library).
using sektra2::AnfangsModul;

// The dialog's language and ultimate strains set to the program's.
void SetzeProgrammRahmen(MaterialDialog& d);
// An empty dialog in the program's language and with its ultimate strains.
MaterialDialog ProgrammMaterialDialog();

// Text of the error box for the messages, in the program's language.
std::string MaterialFehlertext(const std::vector<std::string>& fehler);
// Value table of a prepared material in the program's language.
std::string Wertetabelle(const sektra2::TMaterial& m, double von, double bis, int n);
std::string WertetabelleTitel();

// OK of the dialog: checks the input on a probe; only when it is valid records the undo step
// and writes the material at `position` of BaustoffListe (−1 appends a new one), with the
// working tension-stiffening values. Empty when stored, else the error box text.
std::string MaterialSpeichern(MaterialDialog& d, int position);
// The same for a material the dialog has already read and checked (its OK on a working copy).
bool SpeichereBaustoff(const sektra2::TMaterial& gelesen, int position);

} // namespace rahmex
