#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/Ergebnisse.h"

// Logic of the window of stored result sets: which sets its panels show, which one is selected
// and loaded with its title, how many panels fit the height, and what the delete question says.
namespace rahmex {

inline constexpr int ErgebnisPanelAnzahl = 8;
inline constexpr int ErgebnisPanelAbstand = 40; // panel k has its top at 4 + 40 (k - 1)
inline constexpr int ErgebnisPanelHoehe = 41;
inline constexpr int ErgebnisPanelBreite = 376;
inline constexpr int ErgebnisTitelLaenge = 100; // characters of a set's title

// Tag of the results window: 1 when the stored-results window has shown it.
extern int ErgGlobalFrmTag;

// State of the stored-results window.
struct ErgebnisformZustand {
    int ErsterSatz = 0;    // set shown in panel 1 (0-based)
    int AnzahlFelder = 3;  // panels that fit the height, 3 to 8
    int GeladenerSatz = 0; // set last loaded while the results window was open, -1 none
    int AngezeigterSatz = -1; // set last loaded by this window, -1 for none yet
    int EditFeld = 0;      // panel being renamed (1 to 8), 0 for none
};

// The selected set: the one with Aktiv = 1, else the last one; -1 without sets.
int GewaehlterSatz(const platform::Sammlung<TSavedErg>& liste);
// Makes set i the only one with Aktiv = 1.
void WaehleSatz(platform::Sammlung<TSavedErg>& liste, int i);

// What one panel shows.
struct PanelInhalt {
    bool Aktiv = false; // enabled, number visible
    int Nummer = 0;     // set number counted from 1
    std::string Titel;
    std::string Datum;
};

// The panels after a fill.
struct ErgebnisformFuellung {
    std::array<PanelInhalt, ErgebnisPanelAnzahl> Panels{};
    int ScrollMax = 0;
    int ScrollPos = 0;
    int GewaehltesPanel = 0; // visible panel (1..AnzahlFelder) of the selected set, 0 if it is not shown
};

// Fills the panels from the list; with `sichtbar` the selected set is scrolled into view.
// Adjusts z.ErsterSatz. Nothing without sets.
std::optional<ErgebnisformFuellung> FuelleErgebnisform(ErgebnisformZustand& z,
                                                       const platform::Sammlung<TSavedErg>& liste, bool sichtbar);

// Panel (1..AnzahlFelder) that shows set i, 0 if none does.
int PanelVonSatz(const ErgebnisformZustand& z, int satz);

// What a click on a panel asks the window to do.
enum class KlickFolge { Nichts, Laden, LadenUndZeigen };

// Click on panel k: selects its set; the set is loaded unless the results window is open and
// already shows it; with the results window closed it is also shown, and GeladenerSatz stays as
// it was. Returns the set to load in z.AngezeigterSatz.
KlickFolge PanelKlick(ErgebnisformZustand& z, platform::Sammlung<TSavedErg>& liste, int k,
                      bool ergebnisFensterOffen);

// Loads set n of ErgSpeicherListe as the results shown, with its title as BelastungsTitel; a
// refused load (LadeErgebnis says why) leaves both as they were. False then.
bool ZeigeGespeichertenSatz(int n);

// What a click on a panel did: KlickFolge, or a load refused.
enum class KlickAusgang { Nichts, Geladen, GeladenUndZeigen, Abgelehnt };

// Click on panel k of ErgSpeicherListe: PanelKlick, then the set it chose loaded
// (ZeigeGespeichertenSatz). A refused load leaves the set loaded before counted as loaded.
KlickAusgang KlickeUndLade(ErgebnisformZustand& z, int k, bool ergebnisFensterOffen);

// Set that Up (richtung -1) or Down (+1) selects; -1 without sets.
int NachbarSatz(const platform::Sammlung<TSavedErg>& liste, int richtung);

// Panels that fit a client height, 3 to 8.
int FelderFuerHoehe(int hoehe);
// Client height that shows exactly `felder` panels.
constexpr int GerasteteHoehe(int felder) { return felder * ErgebnisPanelAbstand + 44; }
// Bottom of the scroll bar: 5 pixels above the bottom of the last visible panel.
constexpr int ScrollUnterkante(int felder)
{
    return 4 + ErgebnisPanelAbstand * (felder - 1) + ErgebnisPanelHoehe - 5;
}

// New title from the typed text: trimmed and cut to 100 characters. False when it equals the
// set's title (nothing to store).
bool NeuerTitel(const TSavedErg& satz, const std::string& eingabe, std::string& titel);

// Question before deleting set i (0-based).
std::string LoeschFrage(const TSavedErg& satz, int i, bool englisch);

// What of the list the panels show: every set's identity, title and time stamp. A file
// operation that read the list again, or took another program's titles, changes it.
std::vector<TSavedErg> ListenBild(const platform::Sammlung<TSavedErg>& liste);

// Set selected after a delete: GeladenerSatz, or the last one when it no longer exists.
int SatzNachLoeschen(const ErgebnisformZustand& z, int anzahl);

} // namespace rahmex
