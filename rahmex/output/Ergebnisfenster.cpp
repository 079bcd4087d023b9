#include "rahmex/output/Ergebnisfenster.h"

#include <algorithm>
#include <array>

#include "platform/core/Picture.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

constexpr std::array<TAnzeigeoption, 10> optionen{{
    {"CheckSelStab", 37, "nur selektierte Stäbe", "Selected beams only"},
    {"CheckErgSchrift", 8, "Zahlenwerte", "Numer. res."},
    {"CheckQuerschnittName", ErgPos::Querschnittsnamen, "Querschnitt Name", "Section, names"},
    {"CheckKnNr", 5, "Knoten-Nr.", "Nodal-No."},
    {"CheckKnKreuz", 29, "Knoten-Kreuz", "Nodal cross"},
    {"CheckStabNr", 27, "Stab-Nr.", "Beam-No."},
    {"CheckStabFaser", 30, "Stab-Faser", "Beam-fibre"},
    {"CheckRaster", 1, "Raster", "Grid"},
    {"CheckKS", 6, "KS-Ursprung", "Origin"},
    {"CheckBemassung", 108, "Randbemaß.", "Ruler"},
}};

} // namespace

std::span<const TAnzeigeoption> Anzeigeoptionen() { return optionen; }

int QuerschnittsgrafikWert(bool band, bool bilder) { return (band ? 1 : 0) + (bilder ? 2 : 0); }

bool QuerschnittsgrafikBoxen(int wert, bool& band, bool& bilder)
{
    if (wert < 0 || wert > 3) return false;
    band = (wert & 1) != 0;
    bilder = (wert & 2) != 0;
    return true;
}

bool ErgebnisfensterGezeigt(TErgebnisOptionen& o)
{
    ErgebnisFensterOffen = true;
    LastenAnzeigen = false;
    o.Verformung = std::clamp(IntEinstellungen[ErgPos::VerformungsRegler], 0, VerformungMax);
    o.Linienbreite = std::clamp(IntEinstellungen[ErgPos::Linienbreite], LinienbreiteMin, LinienbreiteMax);
    o.Farbe1 = static_cast<platform::Farbe>(IntEinstellungen[ErgPos::Farbe1]);
    o.Farbe2 = static_cast<platform::Farbe>(IntEinstellungen[ErgPos::Farbe2]);
    return GleicheQuerschnittslistenAn(o, QSListe.Count());
}

void ErgebnisfensterGeschlossen(const TErgebnisOptionen& o)
{
    ErgebnisFensterOffen = false;
    LastenAnzeigen = true;
    ErgebnisAnzeige = 0;
    NeuZeichnen();
    IntEinstellungen[ErgPos::VerformungsRegler] = o.Verformung;
    IntEinstellungen[ErgPos::Linienbreite] = o.Linienbreite;
}

std::string KopieTitel(const std::string& beschriftung)
{
    return SprachText("System / Ergebnisse: ", "System / Results: ") + beschriftung;
}

platform::Picture ErgebnisBild()
{
    const THauptAnsicht* h = HauptAnsicht();
    const int w = h ? h->PaintBreite() : 0, hoehe = h ? h->PaintHoehe() : 0;
    platform::Picture bild(w, hoehe);
    ZeichneSystem(bild, 0, 0, w, hoehe);
    return bild;
}

} // namespace rahmex
