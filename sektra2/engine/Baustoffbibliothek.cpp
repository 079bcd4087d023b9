/*
 * Loads materials from section files through the shared file lists: one file at a time is parsed,
 * its materials are copied into a fresh collection, and the two library loaders move that
 * collection's entries on into the global lists.
 */
#include "sektra2/engine/Baustoffbibliothek.h"

#include "platform/core/Dateipfade.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

namespace {

void HaengeAn(const std::string& datei, BaustoffSammlung& ziel)
{
    if (!platform::DateiExistiert(datei)) return;
    // Taking from the front until the list is empty keeps the file's order in the target.
    auto liste = LeseBaustoffe(datei);
    while (!liste->Leer()) ziel.Add(liste->Entnehmen(0));
}

} // namespace

std::unique_ptr<BaustoffSammlung> LeseBaustoffe(const std::string& FileName)
{
    auto liste = std::make_unique<BaustoffSammlung>();
    if (!platform::DateiExistiert(FileName)) return liste;
    EinAusgabeDatei = FileName;
    ErzeugeDateiListen();
    // Copies are needed because the file lists are released right after.
    if (LeseQuerschnittsdatei()) platform::HaengeKopienAn(DMaterialF, *liste);
    GibDateiListenFrei();
    return liste;
}

void LeseBenutzerBaustoffe() { HaengeAn(ProgrammPfad + "Baustoffe.qsk", BaustoffBibliothek); }

void LeseStandardBaustoffe() { HaengeAn(ProgrammPfad + "Standard-Baustoffe.qsk", EditorBaustoffListe); }

} // namespace sektra2
