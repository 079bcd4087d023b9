/*
 * Moves state between the results window, the stored integer settings and the globals that steer
 * the main view. Showing and closing form a pair: showing marks the window open, hides the loads
 * and reads slider, line width and colours; closing reverses both flags, clears the shown
 * quantity, redraws and stores slider and line width. The colours are only read here. The picture
 * for copying is drawn afresh at the main view's size.
 */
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
    {"CheckSelStab", EinstPos::NurAusgewaehlteStaebe, "nur selektierte Stäbe", "Selected beams only"},
    {"CheckErgSchrift", EinstPos::ErgebnisBeschriftung, "Zahlenwerte", "Numer. res."},
    {"CheckQuerschnittName", EinstPos::Querschnittsnamen, "Querschnitt Name", "Section, names"},
    {"CheckKnNr", EinstPos::Knotennummern, "Knoten-Nr.", "Nodal-No."},
    {"CheckKnKreuz", EinstPos::Knotenkreuz, "Knoten-Kreuz", "Nodal cross"},
    {"CheckStabNr", EinstPos::Stabnummern, "Stab-Nr.", "Beam-No."},
    {"CheckStabFaser", EinstPos::StabFaser, "Stab-Faser", "Beam-fibre"},
    {"CheckRaster", EinstPos::RasterSichtbar, "Raster", "Grid"},
    {"CheckKS", EinstPos::Koordinatenkreuz, "KS-Ursprung", "Origin"},
    {"CheckBemassung", EinstPos::Randmassstab, "Randbemaß.", "Ruler"},
}};

} // namespace

std::span<const TAnzeigeoption> Anzeigeoptionen() { return optionen; }

int QuerschnittsgrafikWert(bool band, bool bilder)
{
    return (band ? QSGrafik::Band : 0) + (bilder ? QSGrafik::Bilder : 0);
}

bool QuerschnittsgrafikBoxen(int wert, bool& band, bool& bilder)
{
    // The range is tested before the outputs are touched. Without it −1, which has every bit set,
    // would check both boxes; 3 sets both, 4 returns false.
    if (wert < 0 || wert > QSGrafik::Band + QSGrafik::Bilder) return false;
    band = (wert & QSGrafik::Band) != 0;
    bilder = (wert & QSGrafik::Bilder) != 0;
    return true;
}

bool ErgebnisfensterGezeigt(TErgebnisOptionen& o)
{
    ErgebnisFensterOffen = true;
    LastenAnzeigen = false;
    // Stored numbers outside a control's range are pulled to the nearest limit: a line width of 0
    // becomes 1, 25 becomes 10.
    o.Verformung = std::clamp(IntEinstellungen[EinstPos::VerformungsRegler], 0, VerformungMax);
    o.Linienbreite = std::clamp(IntEinstellungen[EinstPos::ErgebnisLinienbreite], LinienbreiteMin, LinienbreiteMax);
    o.Farbe1 = static_cast<platform::Farbe>(IntEinstellungen[EinstPos::ErgebnisFarbe1]);
    o.Farbe2 = static_cast<platform::Farbe>(IntEinstellungen[EinstPos::ErgebnisFarbe2]);
    return GleicheQuerschnittslistenAn(o, QSListe.Count());
}

void ErgebnisfensterGeschlossen(const TErgebnisOptionen& o)
{
    ErgebnisFensterOffen = false;
    LastenAnzeigen = true;
    // Set before the redraw is requested, so that the view appears without results and with its
    // loads.
    ErgebnisAnzeige = 0;
    NeuZeichnen();
    IntEinstellungen[EinstPos::VerformungsRegler] = o.Verformung;
    IntEinstellungen[EinstPos::ErgebnisLinienbreite] = o.Linienbreite;
}

std::string KopieTitel(const std::string& beschriftung)
{
    return SprachText("System / Ergebnisse: ", "System / Results: ") + beschriftung;
}

platform::Picture ErgebnisBild()
{
    const THauptAnsicht* h = HauptAnsicht();
    // Without a main view both sizes are 0, and ZeichneSystem is called for an empty area.
    const int w = h ? h->PaintBreite() : 0, hoehe = h ? h->PaintHoehe() : 0;
    platform::Picture bild(w, hoehe);
    ZeichneSystem(bild, 0, 0, w, hoehe);
    return bild;
}

} // namespace rahmex
