#include "rahmex/shell/gui/GraphEingabe.h"

#include <QDateTime>
#include <QPointer>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/FormRegister.h"
#include "platform/qt/QtSprache.h"
#include "platform/qt/Fenstermanager.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Ausgabeaufrufe.h"
#include "rahmex/shell/gui/Fensterliste.h"

// Calculation start and end of the main window, deleting the results, and its calls into the
// windows of the rooms above the shell.
namespace rahmex {

Ausgabeaufrufe& AusgabeAufrufe()
{
    static Ausgabeaufrufe a;
    return a;
}

namespace {

// The main window as the marking target of the system check: marked items are drawn red.
class FensterMarkierung : public MarkierungsZiel {
public:
    explicit FensterMarkierung(TGraphEingabe& f) : f_(f) {}
    void AuswahlAufheben() override
    {
        for (auto& k : KnotenListe) k->Selected = false;
        for (auto& s : StabListe) {
            s->Selected = false;
            for (auto& b : s->Last1F) b->Selected = false;
        }
        for (auto& k : KnotenlastListe) k->Selected = false;
        for (auto& b : BeschriftungsListe) b->Selected = false;
        f_.NeuZeichnen();
    }
    void ZeichneKnoten(int) override { f_.NeuZeichnen(); }
    void ZeichneStabErgebnis(int) override { f_.NeuZeichnen(); }

private:
    TGraphEingabe& f_;
};

void SchliesseFenster(const char* name)
{
    if (platform::Formular* f = Formulare().Suche(name)) f->Schliesse();
}

void ZeigeFormular(const char* name)
{
    if (platform::Formular* f = Formulare().Suche(name)) f->Zeige();
}

// The user load cases are all shown, no combination is, and the load-case window is closed.
bool LastenNichtGewaehlt()
{
    if (LastfallListe.Count() < 3 || LFKombiListe.Leer() || LastfallFensterOffen) return false;
    for (int i = 1; i < LastfallListe.Count(); ++i)
        if (!LastfallListe[i].Anzeige) return false;
    for (const auto& k : LFKombiListe)
        if (k->Anzeige) return false;
    return true;
}

void Rufe(const std::function<void()>& f)
{
    if (f) f();
}

} // namespace

void TGraphEingabe::AktualisiereLastfallFenster() { Rufe(AusgabeAufrufe().LastfallFensterAktualisieren); }

void TGraphEingabe::SetzeErgebnisseZurueck()
{
    const auto& zuruecksetzen = AusgabeAufrufe().ErgebnisfensterZuruecksetzen;
    if (!zuruecksetzen || !zuruecksetzen()) ErgebnisfilterZuruecksetzen(ErgebnisOptionen);
}

void TGraphEingabe::ErgebnisBefehle(bool an)
{
    for (const char* n : {"mn_DelErgebnis", "mn_ErgNum", "mn_ErgGrafEinzel", "mn_ErgGrafGesamt", "mn_LastWegDiag"})
        Freigabe(n, an);
}

void TGraphEingabe::BerechnungKMatrix1Click()
{
    if (rechenthread_.Laeuft()) return;
    if (StabListe.Leer()) {
        platform::MessageDlg(SprachText("Es ist kein System zum Rechnen definiert!", "No system defined for calculation!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    if (const int n = IntEinstellungen[EinstPos::AbbruchIteration]; n > 0) {
        const std::string zahl = std::to_string(n);
        const std::string frage =
            "Achtung, nach " + zahl + " FEM-Iterationen wird die Berechnung abgebrochen und \n"
            "das Protokoll der Rechnung ausgegeben. Es werden keine Ergebnisse angezeigt !!!\n"
            "Diese Vorgehensweise wurde nur für Testzwecke programmiert !\n"
            "Ausschalten unter: Definition => Parameter => FEM-Lösung\n\n"
            "Soll die Berechnung gestartet und nach " + zahl + " FEM-Iterationen abgebrochen werden?";
        if (platform::MessageDlg(frage, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
            return;
        for (int p : {EinstPos::Protokoll, EinstPos::ProtokollKnotenkraefte, EinstPos::ProtokollKnotenwege,
                      EinstPos::ProtokollMaxErr})
            IntEinstellungen[p] = 1;
    }
    if (LastenNichtGewaehlt()) {
        ZeigeFormular("TLastfallFrm");
        platform::MessageDlg(
            SprachText("Wählen Sie bitte vor der Rechnung die zu berücksichtigenden\n"
                       "Lastfälle oder die Lastfallkombination aus. Wählen Sie dann\n"
                       "erneut \"Berechnung mit dargestellten Lasten\" oder die Taste F9.",
                       "Please choose the used loadcases or loadcombination before\n"
                       "performing the calculation. After choosing please click again\n"
                       "\"Calculation with displayed loads\" or press F9."),
            platform::MsgTyp::Bestaetigung, platform::Knopf::OK);
        return;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    try {
        SchreibeSicherheitskopie();
    } catch (...) {
        // a backup that cannot be written does not hold up the calculation
    }
    if (!Bibliothek) Bibliothek = std::make_unique<Sektra2Bibliothek>();
    FensterMarkierung markierung(*this);
    if (!CheckSystem(*Bibliothek, markierung)) return;

    // Its client area's place too: withdrawn, the window may lose its frame, and a frame read or
    // estimated then would put it elsewhere.
    linksGemerkt_ = x();
    innenGemerkt_ = geometry().topLeft();
    zustandGemerkt_ = windowState();
    hide();
    if (MiniCADOffen) SchliesseFenster("TBeschriftungFrm");
    if (ErgebnisFensterOffen) {
        SchliesseFenster("TErgGlobalFrm");
        ErgebnisFensterOffen = true;
    }
    if (LastfallFensterOffen) {
        SchliesseFenster("TLastfallFrm");
        LastfallFensterOffen = true;
    }
    if (GespeicherteErgZustand == ErgSpeicherFenster::Gezeigt) {
        SchliesseFenster("TGespeicherteErg");
        GespeicherteErgZustand = ErgSpeicherFenster::Wiederzeigen;
    }
    const auto& zeigen = AusgabeAufrufe().FortschrittZeigen;
    QPointer<TGraphEingabe> fenster(this);
    rechenthread_.Starte(*Bibliothek, zeigen ? zeigen() : nullptr, [fenster](const Laufergebnis& e) {
        if (fenster) fenster->RechnungBeendet(e);
    });
}

void TGraphEingabe::RechnungBeendet(const Laufergebnis& e)
{
    rechenthread_.Warte();
    const QDateTime jetzt = QDateTime::currentDateTime();
    const std::string datum = platform::DatumText(jetzt.date(), SpracheEnglisch);
    const std::string zeit = platform::ZeitText(jetzt.time(), SpracheEnglisch);
    BerechnetAm = platform::ErsteZeichen(
        SprachText("Berechnet am " + datum + ", " + zeit + " Uhr", "Calculated on " + datum + ", " + zeit), 100);
    const Ausgabeaufrufe& ausgabe = AusgabeAufrufe();
    Rufe(ausgabe.LasttitelRechnung);
    Rufe(ausgabe.FortschrittSchliessen);
    // A run that has not converged keeps its results and says they are shown: they count as
    // present like those of a successful run.
    const bool ergebnisse = (e.Erfolgreich && RechnungErfolgreich) || (e.MitErgebnissen && RechnungMitErgebnissen);
    if (ergebnisse) {
        ErgebnisseVorhanden = true;
        Rufe(ausgabe.LasttitelKurz);
        ErgebnisGespeichert = false;
        ErgebnisBefehle(true);
    } else {
        // The result collections may hold partly overwritten results: no result command stays on.
        ErgebnisseVorhanden = false;
        ErgebnisBefehle(false);
        Freigabe("PM_StabErg", false);
    }
    // Shown again once the window manager has withdrawn it and the windows closed for the run
    // (after a short run it may not have yet: it would then erase the state written for the new
    // showing), told by its event; the windows beside it once the window manager shows it again
    // (withdrawing a maximised window it gives it its normal geometry till then, and they are
    // placed by its geometry).
    rechnungsende_ = true;
    std::vector<QWidget*> fenster{this};
    for (const char* n : {"TLastfallFrm", "TErgGlobalFrm", "TGespeicherteErg"})
        if (platform::Formular* f = Formulare().Suche(n); f && f->Gebaut()) fenster.push_back(f->Fenster());
    platform::NachRueckzug(fenster, *this, [this, ergebnisse, zeit] {
        ZeigeNachDerRechnung();
        platform::NachAbbildung(*this, *this, [this, ergebnisse, zeit] {
            ZeigeFensterNachDerRechnung(ergebnisse, zeit);
            rechnungsende_ = false;
        });
    });
}

void TGraphEingabe::ZeigeNachDerRechnung()
{
    // Back where it was, by its client area, in the state it was hidden in (a maximised window is
    // not placed).
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) setGeometry(QRect(innenGemerkt_, size()));
    setWindowState(zustandGemerkt_);
    show();
}

void TGraphEingabe::ZeigeFensterNachDerRechnung(bool ergebnisse, const std::string& zeit)
{
    const Ausgabeaufrufe& ausgabe = AusgabeAufrufe();
    if (LastfallFensterOffen) ZeigeFormular("TLastfallFrm");
    if (IntEinstellungen[EinstPos::Protokoll] == 1 && ausgabe.Textausgabe)
        ausgabe.Textausgabe(
            SprachText("Protokoll, Rechenlauf um " + zeit + " Uhr", "Calculation log, time " + zeit), RechenProtokoll);
    if (!ergebnisse) return;
    if (IntEinstellungen[EinstPos::NumErgebnisse] == 1) Rufe(ausgabe.NumerischeErgebnisse);
    if (IntEinstellungen[EinstPos::GrafErgebnisse] == 1 || ErgebnisFensterOffen) {
        ZeigeFormular("TErgGlobalFrm");
        if (platform::Formular* f = Formulare().Suche("TErgGlobalFrm"); f && f->Gebaut() && f->Fenster()->x() == 0)
            platform::PlatziereFenster(*f->Fenster(), QPoint(linksGemerkt_, f->Fenster()->frameGeometry().y()));
    }
    if (GespeicherteErgZustand == ErgSpeicherFenster::Wiederzeigen) LadenSpeichernlschen1Click();
}

void TGraphEingabe::mn_DelErgebnisClick()
{
    if (IntEinstellungen[EinstPos::ErgebnisLoeschenBestaetigen] == 1 &&
        platform::MessageDlg(SprachText("Sollen die Ergebnisse gelöscht werden?", "Delete calculated results?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return;
    ErgebnisBefehle(false);
    Freigabe("PM_StabErg", false);
    SchliesseFenster("TErgGlobalFrm");
    SchliesseFenster("TGrafErgFrm");
    ErgebnisseVorhanden = false;
    LFKombiTitel.clear();
    while (!ErgVektorListe.Leer()) ErgVektorListe.Delete(ErgVektorListe.Count() - 1);
}

void TGraphEingabe::mn_EingabedatenClick()
{
    const Ausgabeaufrufe& ausgabe = AusgabeAufrufe();
    if (!ausgabe.Eingabedaten || !ausgabe.Textausgabe) return;
    std::string titel, text;
    ausgabe.Eingabedaten(titel, text);
    ausgabe.Textausgabe(titel, text);
}

} // namespace rahmex
