/*
 * Moves a cross-section between the editor's global state and the file-transfer lists and
 * parameter block. Both directions share one list copy, while the limits, grid settings and load
 * case pass through fixed slots of a real and an integer array. Reading also fills in missing
 * limits before they become active; writing stores them as they stand.
 */
#include "sektra2/engine/DateiUebernahme.h"

#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

namespace {

void KopiereListen(const QuerschnittsListen& quelle, QuerschnittsListen& ziel)
{
    platform::HaengeKopienAn(quelle.Pkt, ziel.Pkt);
    platform::HaengeKopienAn(quelle.Gruppe, ziel.Gruppe);
    platform::HaengeKopienAn(quelle.BewGr, ziel.BewGr);
    platform::HaengeKopienAn(quelle.Material, ziel.Material);
    platform::HaengeKopienAn(quelle.Last, ziel.Last);
}

} // namespace

void UebernehmeDateiDaten()
{
    // Has to come before the copy, which expects an empty target.
    EditorQuerschnitt.Leeren();
    // The cursors referred to the items just freed.
    AktPkt = nullptr;
    AktGruppe = nullptr;
    AktBewGr = nullptr;
    AktBaustoff = nullptr;
    KopiereListen(DateiQuerschnitt, EditorQuerschnitt);
    Systemtitel = DateiTitel;

    const auto& r = DateiParameterReal;
    const auto& n = DateiParameterInt;
    // The slots are not in member order; they must match those UebergebeDateiDaten writes.
    Grenzwerte g{r[1], r[2], r[9], r[3], r[8], r[5], r[4]};
    if (g.BewehrungMax == 0.0) g.BewehrungMax = 8.0;
    if (g.BewehrungMin == 0.0) g.BewehrungMin = 0.5;
    DehnungslinienAbstand = r[6];
    Rastergroesse = r[7];

    // A load-case index outside the list falls back to the first load case.
    AktLastNr = LastListe.Gueltig(n[1]) ? n[1] : (LastListe.Leer() ? -1 : 0);
    // With three load cases a stored 5 has become 0 here; with none the index is -1.
    AktLast = LastListe.Zeiger(AktLastNr);
    Einstellungen[EditorPos::RasterSichtbar] = n[2];
    Einstellungen[EditorPos::RasterMinAbstand] = n[3];
    Einstellungen[EditorPos::RasterFangen] = n[4];

    // For example, -3.5 with a central limit of -4 gives -3.5 * 4 / 7 = -2.
    if (g.BetonDruck > g.BetonZentrisch) g.BetonZentrisch = g.BetonDruck * 4.0 / 7.0;
    if (std::fabs(g.StahlDruck) < 1e-8) g.StahlDruck = -g.StahlZug;
    if (std::fabs(g.BetonZug) < 1e-8) g.BetonZug = 20.0;
    PruefeGrenzwerte(g);
    SetzeAktiveGrenzwerte(g);
}

void UebergebeDateiDaten()
{
    KopiereListen(EditorQuerschnitt, DateiQuerschnitt);
    DateiTitel = Systemtitel;
    // Takes the index from the cursor again, because n[1] stores it below.
    AktLastNr = LastListe.IndexOf(AktLast);
    auto& r = DateiParameterReal;
    auto& n = DateiParameterInt;
    // Slots not assigned below, such as r[0], thus hold zero rather than earlier contents.
    r.fill(0.0);
    n.fill(0);
    r[1] = EpsBetonDruck;
    r[2] = EpsBetonZentrisch;
    r[3] = EpsStahlZug;
    r[4] = BewehrungMax;
    r[5] = BewehrungMin;
    r[6] = DehnungslinienAbstand;
    r[7] = Rastergroesse;
    r[8] = EpsStahlDruck;
    r[9] = EpsBetonZug;
    n[1] = AktLastNr;
    n[2] = Einstellungen[EditorPos::RasterSichtbar];
    n[3] = Einstellungen[EditorPos::RasterMinAbstand];
    n[4] = Einstellungen[EditorPos::RasterFangen];
}

} // namespace sektra2
