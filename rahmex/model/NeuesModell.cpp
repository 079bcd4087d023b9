#include "rahmex/model/NeuesModell.h"

#include "rahmex/model/Globals.h"

namespace rahmex {

void NeuesModell()
{
    SystemBezeichnung.clear();
    StabListe.Clear(); // each bar takes its two load collections with it
    KnotenListe.Clear();
    KnotenlastListe.Clear();
    QSListe.Clear();
    BaustoffListe.Clear();
    LastfallListe.Clear();
    LFKombiListe.Clear();
    FederListe.Clear();
    ErgSpeicherListe.Clear();
    BeschriftungsListe.Clear();
    // Working references into emptied collections would dangle.
    AktKnoten = nullptr;
    AktQuerschnitt = nullptr;
    AktMaterial = nullptr;

    LastfallListe.Add();
    TLastfall& lf1 = LastfallListe.Add();
    lf1.Anzeige = true;
    lf1.Belegt = false;
    AktLastfall = &lf1;

    UebernehmeBerechnungskriterien(Berechnungsparameter, IntEinstellungen, RealEinstellungen);

    AenderungsStatus = platform::Aenderung::Neu;
    ErgebnisDateiName.clear();
    UngeleseneBeschriftungsdatei.clear();
    AktLastfallNr = 1;
    // The section chosen for bars belongs to the old model's list.
    AktQuerschnittNr = 0;
    ErgebnisAnzeige = 0;
    ErgebnisseVorhanden = false;

    LastverlaufListe.Clear();
    TLastverlauf& h = LastverlaufListe.Add();
    StandardLastverlauf(h, Berechnungsparameter.AnzLastschritte);
    AktLastverlauf = &h;
    Berechnungsparameter.LVSchwinden = 0;
    Berechnungsparameter.LVVorspannung = 0;
    Berechnungsparameter.LVKriechen = 0;

    UndoAnzahl = 0;
    RedoAnzahl = 0;
    UndoPosition = UndoSlots - 1;
}

} // namespace rahmex
