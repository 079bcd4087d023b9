/*
 * Decides which stored result sets a window's panels show and what a click, a resize, a rename or
 * a delete leads to; it draws nothing itself. The selection lives in the list as the Aktiv marks,
 * while scroll position and loaded set live in the ErgebnisformZustand passed in. A click runs
 * from KlickeUndLade through PanelKlick to ZeigeGespeichertenSatz. None of these refreshes the
 * panel contents, so FuelleErgebnisform has to run afterwards to get them.
 */
#include "rahmex/model/ErgebnisformZustand.h"

#include <algorithm>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Globals.h"

namespace rahmex {

int ErgGlobalFrmTag = 0;

int GewaehlterSatz(const platform::Sammlung<TSavedErg>& liste)
{
    // If several sets are marked, the one with the lowest index wins.
    for (int i = 0; i < liste.Count(); ++i)
        if (liste[i].Aktiv == 1) return i;
    return liste.Count() - 1;
}

void WaehleSatz(platform::Sammlung<TSavedErg>& liste, int i)
{
    // An index outside the list clears every mark, after which GewaehlterSatz falls back to the
    // last set.
    for (int j = 0; j < liste.Count(); ++j) liste[j].Aktiv = j == i ? 1 : 0;
}

std::optional<ErgebnisformFuellung> FuelleErgebnisform(ErgebnisformZustand& z,
                                                       const platform::Sammlung<TSavedErg>& liste, bool sichtbar)
{
    const int n = liste.Count();
    if (n == 0) return std::nullopt;
    // Moves the view back when the list has shrunk or more panels fit: n = 5, ErsterSatz = 4 and
    // AnzahlFelder = 3 give 5 < 7, so ErsterSatz becomes 2.
    if (n < z.ErsterSatz + z.AnzahlFelder) z.ErsterSatz = std::max(n - z.AnzahlFelder, 0);
    const int gewaehlt = GewaehlterSatz(liste);
    if (sichtbar) {
        // Scrolls only as far as needed: with ErsterSatz = 2 and 3 panels, set 6 lies below the
        // view and ErsterSatz becomes 4, which puts it in the last panel.
        if (gewaehlt < z.ErsterSatz) z.ErsterSatz = gewaehlt;
        else if (gewaehlt > z.ErsterSatz + z.AnzahlFelder - 1) z.ErsterSatz = gewaehlt - z.AnzahlFelder + 1;
    }
    ErgebnisformFuellung f;
    for (int k = 1; k <= ErgebnisPanelAnzahl; ++k) {
        PanelInhalt& p = f.Panels[static_cast<std::size_t>(k - 1)];
        // n = 5 and ErsterSatz = 2 leave three sets, so panels 1 to 3 are active; panels beyond
        // AnzahlFelder are filled too if they have a set.
        p.Aktiv = k == 1 || n - z.ErsterSatz > k - 1;
        if (!p.Aktiv) continue;
        const TSavedErg& s = liste[z.ErsterSatz + k - 1];
        p.Nummer = z.ErsterSatz + k;
        p.Titel = s.Bezeichnung;
        p.Datum = s.Berechnet_am;
    }
    f.ScrollMax = std::max(n - z.AnzahlFelder, 0);
    f.ScrollPos = z.ErsterSatz;
    f.GewaehltesPanel = PanelVonSatz(z, gewaehlt);
    return f;
}

int PanelVonSatz(const ErgebnisformZustand& z, int satz)
{
    // Inverse of the formula in PanelKlick: with ErsterSatz = 2, set 4 is in panel 3.
    const int k = satz - z.ErsterSatz + 1;
    return satz >= 0 && k >= 1 && k <= z.AnzahlFelder ? k : 0;
}

KlickFolge PanelKlick(ErgebnisformZustand& z, platform::Sammlung<TSavedErg>& liste, int k,
                      bool ergebnisFensterOffen)
{
    const int satz = z.ErsterSatz + k - 1;
    // A panel with no set behind it leaves marks and state untouched.
    if (!liste.Gueltig(satz)) return KlickFolge::Nichts;
    WaehleSatz(liste, satz);
    if (ergebnisFensterOffen) {
        // A set loaded with the results window closed does not count as GeladenerSatz; the set
        // shown then is reloaded when another one is clicked, even GeladenerSatz itself.
        const bool gezeigt = z.AngezeigterSatz < 0 || z.AngezeigterSatz == satz;
        // Example: GeladenerSatz is 1 and set 3 was loaded with the window closed. A click on set
        // 1 with the window open then finds AngezeigterSatz = 3 and loads set 1 again.
        if (satz == z.GeladenerSatz && gezeigt) return KlickFolge::Nichts;
        z.GeladenerSatz = satz;
    }
    z.AngezeigterSatz = satz;
    return ergebnisFensterOffen ? KlickFolge::Laden : KlickFolge::LadenUndZeigen;
}

bool ZeigeGespeichertenSatz(int n)
{
    if (!ErgSpeicherListe.Gueltig(n) || !LadeErgebnis(n)) return false;
    // Set only after a successful load, so a refused one keeps the old title.
    BelastungsTitel = ErgSpeicherListe[n].Bezeichnung;
    return true;
}

KlickAusgang KlickeUndLade(ErgebnisformZustand& z, int k, bool ergebnisFensterOffen)
{
    // PanelKlick writes the new set numbers before the load is tried, so the old ones are kept for
    // a refusal. The Aktiv mark is not restored and stays on the clicked set.
    const ErgebnisformZustand vorher = z;
    switch (PanelKlick(z, ErgSpeicherListe, k, ergebnisFensterOffen)) {
    case KlickFolge::Nichts: return KlickAusgang::Nichts;
    case KlickFolge::Laden:
        if (ZeigeGespeichertenSatz(z.AngezeigterSatz)) return KlickAusgang::Geladen;
        break;
    case KlickFolge::LadenUndZeigen:
        if (ZeigeGespeichertenSatz(z.AngezeigterSatz)) return KlickAusgang::GeladenUndZeigen;
        break;
    }
    z.GeladenerSatz = vorher.GeladenerSatz;
    z.AngezeigterSatz = vorher.AngezeigterSatz;
    return KlickAusgang::Abgelehnt;
}

int NachbarSatz(const platform::Sammlung<TSavedErg>& liste, int richtung)
{
    if (liste.Leer()) return -1;
    // Stops at both ends instead of wrapping round.
    return std::clamp(GewaehlterSatz(liste) + richtung, 0, liste.Count() - 1);
}

int FelderFuerHoehe(int hoehe)
{
    // Each limit is one below GerasteteHoehe of its panel count: GerasteteHoehe(8) = 8 * 40 + 44 =
    // 364, so 364 gives 8 panels and 363 gives 7.
    if (hoehe > 363) return 8;
    if (hoehe > 323) return 7;
    if (hoehe > 283) return 6;
    if (hoehe > 243) return 5;
    if (hoehe > 203) return 4;
    return 3;
}

bool NeuerTitel(const TSavedErg& satz, const std::string& eingabe, std::string& titel)
{
    const std::string t = platform::Trimme(eingabe);
    // On false, titel keeps whatever the caller had in it.
    if (t == satz.Bezeichnung) return false;
    titel = platform::ErsteZeichen(t, ErgebnisTitelLaenge);
    return true;
}

std::string LoeschFrage(const TSavedErg& satz, int i, bool englisch)
{
    const std::string titel = platform::Trimme(satz.Bezeichnung);
    const std::string datum = platform::Trimme(satz.Berechnet_am);
    const std::string nr = std::to_string(i + 1);
    if (englisch)
        return "Delete selected record of results\r\n\r\n     No. " + nr + "\r\n     " + titel + "\r\n     " + datum;
    return "Soll der markierte Ergebnis-Datensatz\r\n\r\n     Nr. " + nr + "\r\n     " + titel + "\r\n     " + datum +
           "\r\n\r\ngelöscht werden?";
}

std::vector<TSavedErg> ListenBild(const platform::Sammlung<TSavedErg>& liste)
{
    std::vector<TSavedErg> bild;
    // Gespeichert and Aktiv are stored as 0 because the comparison of TSavedErg covers every
    // member; a mere change of selection must not make two images differ.
    for (const auto& s : liste) bild.push_back({s->Bezeichnung, s->Berechnet_am, 0, 0, s->Kennung});
    return bild;
}

int SatzNachLoeschen(const ErgebnisformZustand& z, int anzahl)
{
    if (anzahl <= 0) return -1;
    return z.GeladenerSatz >= 0 && z.GeladenerSatz < anzahl ? z.GeladenerSatz : anzahl - 1;
}

} // namespace rahmex
