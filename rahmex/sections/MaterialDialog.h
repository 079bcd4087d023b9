#pragma once

#include <string>

#include "sektra2/engine/NeuMaterialDialog.h"

// The frame program's side of the section library's material-law editor: the dialog struct
// and its helpers under the program's names, and the storing of a confirmed dialog into
// BaustoffListe.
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

// OK of the dialog on a working copy it has read and checked: records the undo step and writes
// the material at `position` of BaustoffListe (−1 appends a new one); false for a position that
// names no material.
bool SpeichereBaustoff(const sektra2::TMaterial& gelesen, int position);

} // namespace rahmex
