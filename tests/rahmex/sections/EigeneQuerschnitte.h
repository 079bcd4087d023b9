// The sections every maker of the programs leaves, for the test that runs them through the
// library's check: what the makers share, and the makers of the frame program's pages.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/QuerschnittsListen.h"

namespace rahmex::test::eigene {

// A section as its maker left it, named by what made it.
struct Gemacht {
    std::string name;
    std::unique_ptr<sektra2::QuerschnittsListen> q;
};
using Querschnitte = std::vector<Gemacht>;

std::unique_ptr<sektra2::QuerschnittsListen> Kopie(const sektra2::QuerschnittsListen& q);

// What the fixture holds for the makers: the shipped material library, the model-column table and
// a folder for the files.
struct Umgebung {
    std::unique_ptr<sektra2::BaustoffSammlung> bibliothek;
    sektra2::MSVBaustoffe msv;
    std::filesystem::path ordner;
    int dateien = 0;
};
// The fixture's, while a test runs.
extern Umgebung* U;

// A material of the shipped library "Baustoffe.qsk" by its name.
const sektra2::TMaterial& Bibliotheksbaustoff(const std::string& name);
// A new file name in the fixture's folder.
std::string NeueDatei();
// The materials the frame program hands to the builders: its default concrete and steel, and a
// prestressing steel of the library.
const sektra2::TMaterial& Beton();
const sektra2::TMaterial& Stahl();
const sektra2::TMaterial& Spannstahl();
// The loaded section nr of the calculation service, as it is loaded.
void Geladen(Querschnitte& l, const std::string& name, int nr);

// The frame program's section pages: the file each save writes and what its calculation builds.
void NichtLinearSeite(Querschnitte& l);
void BemessungsSeite(Querschnitte& l);
void SchleuderbetonSeite(Querschnitte& l);
void BrandSeite(Querschnitte& l);
// The shipped data files.
void Programmdaten(Querschnitte& l);

} // namespace rahmex::test::eigene
