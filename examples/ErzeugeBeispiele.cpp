// Writes the example models with the program's own model writer.
#include <iostream>
#include <string>

#include "Stahlrahmen.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"

// Builds a steel frame in the global model, then saves it to the given folder; returns 2 for a
// wrong argument count, 1 when writing fails.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: erzeuge_beispiele <folder>\n";
        return 2;
    }
    const std::string ordner = std::string(argv[1]) + "/";
    rahmex::ErzeugeModellListen();
    rahmex::StandardEinstellungen();
    // Must precede BaueStahlrahmen, which appends its nodes but refers to them as 0 to 3, and
    // fills the existing LastfallListe[1].
    rahmex::NeuesModell();
    rahmex::beispiele::BaueStahlrahmen();
    std::string fehler;
    if (!rahmex::SchreibeSystemDatei(ordner + "Stahlrahmen.rxm", &fehler)) {
        std::cerr << "Stahlrahmen.rxm: " << fehler << '\n';
        return 1;
    }
    return 0;
}
