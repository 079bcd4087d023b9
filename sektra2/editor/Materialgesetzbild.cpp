/*
 * Collects the chosen materials and the display settings into one parameter record and hands both
 * to the diagram routine, which draws the picture.
 */
#include "sektra2/editor/Materialgesetzbild.h"

#include "sektra2/engine/Materialdiagramm.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

platform::Picture ZeichneMaterialgesetz(const std::vector<int>& flags)
{
    BereiteMaterialienVor();
    std::vector<const TMaterial*> gewaehlt;
    // The shorter of list and flags ends the loop, so materials without a flag are left out.
    for (int i = 0; i < EditorBaustoffListe.Count() && i < static_cast<int>(flags.size()); ++i)
        if (flags[static_cast<std::size_t>(i)] == 1) gewaehlt.push_back(&EditorBaustoffListe[i]);
    Diagrammparameter p;
    p.Breite = Einstellungen[EditorPos::BildBreite];
    p.Hoehe = Einstellungen[EditorPos::BildHoehe];
    p.Schrift = Einstellungen[EditorPos::Schriftgroesse];
    for (std::size_t k = 0; k < 6; ++k) {
        // Colours and pen widths are read from six consecutive settings each: k = 5 reads
        // Materialfarbe1 + 5, so those positions must stay together.
        p.Farben[k] = static_cast<platform::Farbe>(Einstellungen[EditorPos::Materialfarbe1 + static_cast<int>(k)]);
        p.Stiftbreiten[k] = Einstellungen[EditorPos::Linienbreite1 + static_cast<int>(k)];
    }
    p.BetonDruck = EpsBetonDruck;
    p.BetonZug = EpsBetonZug;
    p.StahlDruck = EpsStahlDruck;
    p.StahlZug = EpsStahlZug;
    p.Englisch = SpracheEnglisch;
    return ZeichneMaterialdiagramm(gewaehlt, p);
}

} // namespace sektra2
