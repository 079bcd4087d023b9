#pragma once

#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/sections/MaterialDialog.h"
#include "rahmex/sections/Materialgesetz.h"
#include "rahmex/sections/Materialliste.h"
#include "sektra2/engine/NeuMaterialDialog.h"

// The material-law dialog as the frame program's material list sets it up, and its OK as the
// list's window runs it (read on a working copy, then stored).
namespace rahmex::test {

// The library's dialog struct and helpers that the tests call.
using sektra2::FuegePunkteEin;
using sektra2::KopierePunkte;
using sektra2::MaterialAusgabe;
using sektra2::MaterialDialog;
using sektra2::MaterialEinlesen;
using sektra2::MaterialProbe;
using sektra2::NeuMaterialHilfethema;
using sektra2::PRModuln;
using sektra2::VereinfachteDefinition;
using sektra2::WertetabelleWerte;
using sektra2::WertetabellenZeile;
using sektra2::ZeilenLabel;

inline void SetzeProgrammRahmen(MaterialDialog& d)
{
    d.Englisch = SpracheEnglisch;
    d.Grenzen = ProgrammDehnungsgrenzen();
}

inline MaterialDialog ProgrammMaterialDialog()
{
    MaterialDialog d;
    SetzeProgrammRahmen(d);
    return d;
}

// The dialog read on a working copy of the material at `position` (a new one for −1) and,
// when valid, stored there; empty then, else the error box text.
inline std::string MaterialSpeichern(MaterialDialog& d, int position)
{
    SetzeProgrammRahmen(d);
    sektra2::TMaterial arbeit = BaustoffListe.Gueltig(position) ? BaustoffListe[position] : NeuesMaterial();
    std::string fehler = sektra2::MaterialUebernehmen(d, arbeit);
    if (fehler.empty()) SpeichereBaustoff(arbeit, position);
    return fehler;
}

} // namespace rahmex::test
