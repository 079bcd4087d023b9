/*
 * Draws the diagram of chosen materials: entries of BaustoffListe are collected as pointers and
 * handed to sektra2 together with picture settings, limit strains and language read from globals
 * at each call.
 */
#include "rahmex/sections/MaterialDiagramm.h"

#include <algorithm>

#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Materialgesetz.h"

namespace rahmex {

platform::Picture ZeichneMaterialgesetz(const std::vector<int>& auswahl)
{
    // Must run before the pointers are collected, so that the drawing sees the prepared materials.
    BereiteMaterialienVor();
    std::vector<const sektra2::TMaterial*> gewaehlt;
    // A selection shorter than the list leaves the remaining materials out; only the value 1
    // selects.
    for (int i = 0; i < BaustoffListe.Count(); ++i)
        if (i < static_cast<int>(auswahl.size()) && auswahl[static_cast<std::size_t>(i)] == 1) {
            gewaehlt.push_back(&BaustoffListe[i]);
            // Side effect: the last chosen material stays current, and an empty selection leaves
            // AktMaterial alone.
            AktMaterial = &BaustoffListe[i];
        }
    return ZeichneMaterialien(gewaehlt);
}

platform::Picture ZeichneMaterialien(const std::vector<const sektra2::TMaterial*>& gewaehlt)
{
    return sektra2::ZeichneMaterialdiagramm(gewaehlt, MaterialBildparameter());
}

sektra2::Diagrammparameter MaterialBildparameter()
{
    sektra2::Diagrammparameter p;
    // The lower bounds keep zero or negative settings from giving an unusable picture size.
    p.Breite = std::max(40, IntEinstellungen[EinstPos::BildBreite]);
    p.Hoehe = std::max(40, IntEinstellungen[EinstPos::BildHoehe]);
    p.Schrift = std::max(1, IntEinstellungen[EinstPos::BildSchriftgroesse]);
    for (int k = 0; k < 6; ++k) {
        p.Farben[static_cast<std::size_t>(k)] = static_cast<platform::Farbe>(IntEinstellungen[EinstPos::Stiftfarbe1 + k]);
        p.Stiftbreiten[static_cast<std::size_t>(k)] = IntEinstellungen[EinstPos::Stiftbreite1 + k];
    }
    p.BetonDruck = BruchdehnungBetonDruck;
    p.BetonZug = BruchdehnungBetonZug;
    p.StahlDruck = BruchdehnungStahlDruck;
    p.StahlZug = BruchdehnungStahlZug;
    p.Englisch = SpracheEnglisch;
    return p;
}

} // namespace rahmex
