#include "rahmex/shell/gui/GraphEingabe.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/qt/FormRegister.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/TGespeicherteErg.h"
#include "rahmex/shell/gui/Fensterliste.h"

// Storing and loading results of the main window, and the load-step diagram.
namespace rahmex {

namespace {

void Hinweis(const std::string& deutsch, const std::string& englisch)
{
    platform::MessageDlg(SprachText(deutsch, englisch), platform::MsgTyp::Information, platform::Knopf::OK);
}

bool ErgebnisDateiDa() { return !ErgebnisDateiName.empty() && platform::DateiExistiert(ErgebnisDateiName); }

} // namespace

bool TGraphEingabe::SpeichereAktuelleErgebnisse()
{
    TSavedErg& satz = ErgSpeicherListe.Add();
    satz.Gespeichert = 1;
    satz.Aktiv = 1;
    satz.Bezeichnung = platform::ErsteZeichen(BelastungKurz, 100);
    satz.Berechnet_am = platform::ErsteZeichen(BerechnetAm, 100);
    const int mitNeuem = ErgSpeicherListe.Count();
    if (!SpeichereErgebnis()) {
        // The file keeps its sets (the failure is reported): the list must not name a set the
        // file does not hold.
        if (ErgSpeicherListe.Count() == mitNeuem) ErgSpeicherListe.Delete(mitNeuem - 1);
        return false;
    }
    ErgebnisGespeichert = true;
    return true;
}

void TGraphEingabe::LadenSpeichernlschen1Click()
{
    if (platform::Aenderung::IstNeu(AenderungsStatus)) {
        Hinweis("Speichern Sie bitte zuerst die Rahmex-Datei!\r\nErst dann können die Ergebnisse ebenfalls gespeichert werden.",
                "Please save the Rahmex-File first!\r\nAfter this the calculated results can be saved too.");
        return;
    }
    // A file that does not fit is deleted by the check; one that is kept (foreign, older or
    // damaged) is neither read nor written.
    if (ErgebnisDateiDa() && !PruefeErgebnisDatei() && ErgebnisDateiDa()) return;
    const bool datei = ErgebnisDateiDa();
    if (!datei && !ErgebnisseVorhanden) {
        Hinweis("Bisher wurden keine Ergebnisse für dieses System gespeichert!",
                "Until now there are no saved results for this system!");
        return;
    }
    if (datei && !ErgebnisseVorhanden) {
        if (!LeseErgebnisListe()) return;
        // What is present from now on comes from the file.
        ErgebnisGespeichert = true;
    } else if (datei && !ErgebnisGespeichert) {
        if (!LeseErgebnisListe() || !SpeichereAktuelleErgebnisse()) return;
    } else if (!datei) {
        // Without a file there is no stored set, whatever the list still names.
        ErgSpeicherListe.Clear();
        if (!SpeichereAktuelleErgebnisse()) return;
    }
    for (const char* n : {"mn_DelErgebnis", "mn_ErgNum", "mn_ErgGrafEinzel", "mn_ErgGrafGesamt", "PM_StabErg"})
        Freigabe(n, true);
    ErgebnisseVorhanden = true;
    if (platform::Formular* f = Formulare().Suche("TGespeicherteErg")) {
        // A window already shown lists the new set too.
        if (auto* w = dynamic_cast<TGespeicherteErg*>(f->Fenster()); w && f->Sichtbar()) w->FillErgebnisform(true);
        f->Zeige();
    }
    LFKombiTitel.clear();
}

void TGraphEingabe::mn_LastWegDiagClick()
{
    // The per-step values belong to the last run: a loaded stored set has none.
    if (!ErgSpeicherListe.Leer() && ErgSpeicherListe[ErgSpeicherListe.Count() - 1].Aktiv == 0) {
        Hinweis("Die Verläufe über die Laststufen sind nur für\r\naktuell gerechnete Belastungen verfügbar.\r\n"
                "Diese Daten werden nicht gespeichert!",
                "The results for loadsteps are available for\r\npresent calculated loads or load combinations.\r\n"
                "Loadstep-results will not be saved!");
        return;
    }
    if (platform::Formular* f = Formulare().Suche("TLastWegDiagramm")) f->ZeigeModal();
}

} // namespace rahmex
