/*
 * Carries out main-window commands: it derives the menu states, swaps materials, discards results,
 * switches the interactive strain mode and the measuring tools, and composes the result texts. The
 * functions work on the editor's global lists and flags and reach the window through the
 * EditorHaken callbacks. A command that makes results invalid closes the numeric window, clears
 * both result flags, ends the interactive mode and repaints last. The reports work out the section
 * values before writing them, and AktLast decides which load case they describe.
 */
#include "sektra2/editor/Befehle.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/AusgabeErgebnis.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/NumErgTexte.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <filesystem>
#include <set>
#include <vector>

namespace sektra2 {

namespace {

void Aufruf(const std::function<void()>& f)
{
    // Calling an empty std::function throws, so a hook that is not set is passed over.
    if (f) f();
}

// File name without folder and without its 4-character extension.
std::string Stamm()
{
    std::string n = std::filesystem::path(QuerschnittDateiName).filename().string();
    // Exactly four characters are cut, so "noname.abc" gives "noname", the stem the title
    // functions test for. The size test keeps the unsigned subtraction from wrapping on shorter
    // names.
    if (n.size() >= 4) n.resize(n.size() - 4);
    return n;
}

// Section values of the working section for the reports.
void Querschnittswerte()
{
    std::vector<int> beton, stahl;
    int anzStahl = 0, anzBeton = 0;
    TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
    double e0 = 0.0, ky = 0.0, kz = 0.0, ys = 0.0, zs = 0.0;
    // The values returned here are dropped; both report functions make this call just before
    // AusgabeQuerschnittswerte.
    BerechneIdealeQuerschnittswerte(e0, ky, kz, 0.0, 0.0, 0.0, ys, zs, 0.0, stahl, anzStahl);
}

} // namespace

MenueZustand AktuellerMenueZustand()
{
    MenueZustand z;
    z.Ergebnisbefehle = !GruppenListe.Leer();
    if (z.Ergebnisbefehle) {
        z.ErgebnisseLoeschen = z.NumErg = z.NumErgDetail = z.Dehnung3D = ErgebnisVorhanden;
    }
    // A result of another kind enables the numeric window on its own, even without a polygon or a
    // strain result.
    if (ErgebnisArt != ErgebnisArten::Keines) z.NumErg = true;
    z.Profile = ProfileGeladen;
    z.BildExport = !PktListe.Leer();
    z.Abstand = PktListe.Count() > 1;
    z.Winkel = PktListe.Count() > 2;
    const bool geaendert = platform::Aenderung::IstGeaendert(AenderungsStatus);
    z.Speichern = geaendert ? SprachText("&Speichern (*)", "&Save (*)") : SprachText("&Speichern", "&Save");
    return z;
}

void WechselBaustoffe()
{
    if (GruppenListe.Leer() && PktListe.Leer()) return;
    const int n = BaustoffListe.Count();
    auto info = [](const std::string& t) { platform::MessageDlg(t, platform::MsgTyp::Information, platform::Knopf::OK); };
    if (n % 2 != 0) {
        info(SprachText("Wechsel der Baustoffe nur bei gerader Anzahl möglich!",
                        "Change of materials is only possible with an even number of materials!"));
        return;
    }
    // A set, so a material used by several polygons or groups counts once. With four materials, at
    // most two different ones may be in use.
    std::set<int> benutzt;
    for (const auto& g : GruppenListe)
        if (g->MatNr >= 0) benutzt.insert(g->MatNr);
    for (int i = 1; i < BewGrListe.Count(); ++i)
        if (BewGrListe[i].MatNr >= 0) benutzt.insert(BewGrListe[i].MatNr);
    const int h = n / 2;
    if (static_cast<int>(benutzt.size()) > h) {
        info(SprachText("Es sind nicht genügend Baustoffe da, um zu wechseln!",
                        "There are not enough materials to use the change-function!"));
        return;
    }
    const auto wechsle = [h](QuerschnittsListen& q) {
        auto tausche = [h](int& m) {
            // With four materials h is 2, so 0 and 2 change places, as do 1 and 3. A second swap
            // restores the first state, and negative numbers stay as they are.
            if (m >= 0) m = m < h ? m + h : m - h;
        };
        for (auto& g : q.Gruppe) tausche(g->MatNr);
        for (auto& g : q.BewGr) tausche(g->MatNr);
    };
    // A recess whose group and polygon would no longer match, a material the library cannot
    // integrate: refused in the check's words.
    QuerschnittsListen probe;
    // The same lambda runs on a copy first, so what is checked is exactly what is applied later,
    // and a refused swap leaves neither a change nor an undo step.
    KopiereEditorQuerschnitt(probe);
    wechsle(probe);
    if (MeldeFehler(NeueRechenmaengel(probe))) return;
    // The undo step holds the section before the swap.
    QuerschnittGeaendert();
    wechsle(EditorQuerschnitt);
    Aufruf(EditorHaken.NumErgSchliessen);
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    if (DehnungInteraktiv) InteraktivAusschalten();
    Aufruf(EditorHaken.NeuZeichnen);
}

void LoescheErgebnisse()
{
    Aufruf(EditorHaken.NumErgSchliessen);
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    if (DehnungInteraktiv) InteraktivAusschalten();
    Aufruf(EditorHaken.NeuZeichnen);
}

void InteraktivUmschalten()
{
    // Switching off ends here; only switching on goes on to compute and repaint.
    if (DehnungInteraktiv) {
        InteraktivAusschalten();
        return;
    }
    DehnungInteraktiv = true;
    // Computed here, after the command, never inside the paint.
    AktualisiereInteraktiv();
    Aufruf(EditorHaken.NeuZeichnen);
}

void StarteAbstand()
{
    // The hook runs before Werkzeug is set, so whatever it does to the tool, the measuring tool
    // stands at the end.
    Aufruf(EditorHaken.AuswahlWerkzeug);
    Werkzeug = Werkzeuge::Abstand;
    MessAnzahl = 1;
    MessPunkte = {0, -1, -1, -1};
}

void StarteWinkel()
{
    StarteAbstand();
    // Takes over the measuring start state of the distance tool and replaces only the tool, so
    // this has to follow StarteAbstand.
    Werkzeug = Werkzeuge::Winkel;
}

std::string FlaechenHinweis()
{
    if (Einstellungen[EditorPos::NettoBetonflaeche] == 1)
        return SprachText("Für die mit einem * gekennzeichneten Bewehrungsstäbe wurde eine entsprechende Aussparung im",
                          "For the reinforcement bars marked with an *, a corresponding recess in the concrete") +
               CRLF +
               SprachText("darunter liegenden Beton-Polygon berücksichtigt (Rechnung mit Netto-Betonfläche).",
                          "polygon below was taken into account (calculation with net concrete area).") +
               CRLF + CRLF;
    return SprachText("Für die Bewehrungsstäbe wurde keine Aussparung im darunter liegenden Polygon berücksichtigt",
                      "For the reinforcement bars, no recess in the underlying polygon was taken into account") +
           CRLF + SprachText("(Rechnung mit Brutto-Betonfläche).", "(calculation with gross concrete area).") + CRLF + CRLF;
}

std::string DetailTitel()
{
    return Stamm() == "noname" ? SprachText("Detaillierte Ergebnisse", "Detailed numerical results")
                               : Stamm() + SprachText(": Detaillierte Ergebnisse", ": Detailed numerical results");
}

std::string DetailErgebnisText(const std::string& datum, const std::string& zeit)
{
    Querschnittswerte();
    std::string text;
    AusgabeQuerschnittswerte(text, {datum, zeit});
    std::string lf;
    AusgabeErgebnisLastfall(lf);
    return text + lf + FlaechenHinweis();
}

AlleLastfaelleTexte RechneDehnungszustandAlleLF(const std::string& datum, const std::string& zeit)
{
    AlleLastfaelleTexte t;
    // AktLast steers the calculation and the output, so the loop has to move it; the pointer is
    // kept here to put it back.
    TLast* const vorher = AktLast;
    RechneDehnungszustand();
    Querschnittswerte();
    AusgabeQuerschnittswerte(t.Detail, {datum, zeit});
    for (auto& l : LastListe) {
        // Each load case is made current and computed before its two texts are written, since both
        // describe the state just computed.
        AktLast = l.get();
        RechneDehnungszustand();
        std::string lf;
        AusgabeErgebnisLastfall(lf);
        t.Detail += lf;
        ErgebnisDehnAlleLF(t.Kurz);
    }
    AktLast = vorher;
    // Computed once more so that the strain state again belongs to the restored load case. Three
    // load cases thus take five calculations: one before the section values, three in the loop and
    // this one.
    RechneDehnungszustand();
    t.Detail += FlaechenHinweis();
    t.KurzTitel = KurzTitel();
    return t;
}

std::string KurzTitel()
{
    return Stamm() == "noname" ? SprachText("Kurz-Ergebnisse", "Numerical results")
                               : Stamm() + SprachText(": Kurz-Ergebnisse", ": Numerical results");
}

std::string HilfeDatei()
{
    // The name is appended without a separator, so ProgrammPfad has to end in one.
    return ProgrammPfad + SprachText("Anleitung_Sektra2.pdf", "Manual_Sektra2.pdf");
}

} // namespace sektra2
