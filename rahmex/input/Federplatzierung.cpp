/*
 * Places springs and elastic beddings on bars by mouse click. Arming checks the dialog fields,
 * records the undo step and sets the editing mode; SetzeFederModi connects each mode with its
 * click handler. A click looks for the nearest bar, appends a load to that bar's Last1F and draws
 * it. The handlers read the shared FederFelder, not the object handed to the arming call, so the
 * dialog values must be in FederFelder when the user clicks.
 */
#include "rahmex/input/Federplatzierung.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Canvas.h"
#include "platform/core/Dialoge.h"
#include "rahmex/input/Lastplatzierung.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/Picken.h"
#include "rahmex/shell/Stablasten.h"

namespace rahmex {

FederPlatzierEingabe FederFelder;

namespace {

using platform::Canvas;

// Rejects -1 for no choice as well as an index that lies behind the end of the list.
bool GueltigeFeder(int k) { return k >= 0 && k < FederListe.Count(); }

void Vorbereiten(FederPlatzierEingabe& e)
{
    // Changes the caller's fields, so the corrected texts remain there even when arming is refused
    // afterwards.
    if (TextZuZahl(e.X) < 0) e.X = "0";
    if (e.FederTyp == Federknopf::Dreh) e.Winkel = "0";
}

int Radius() { return IntEinstellungen[EinstPos::Fangradius]; }
// Searches a square around the click that reaches Fangradius to each side; a negative result means
// no bar was hit.
int Stab(int x, int y) { return NaechsterStab(x - Radius(), y - Radius(), x + Radius(), y + Radius()); }

bool FederKlick(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    const int b = Stab(x, y);
    if (b < 0) return true;
    TBelastung* last = PlatziereFeder(b, FederFelder);
    // Only a declined question returns false; a click beside all bars returns true and changes
    // nothing.
    if (!last) return false;
    // The screen coordinates are brought up to date with the new load before it is drawn.
    BerechneBildschirmKoordinaten(Ausschnitt);
    ZeichneStablasten(c, *last);
    return true;
}

bool BettungKlick(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    const int b = Stab(x, y);
    if (b < 0) return true;
    const TBelastung& last = PlatziereBettung(b, FederFelder);
    BerechneBildschirmKoordinaten(Ausschnitt);
    ZeichneStablasten(c, last);
    return true;
}

} // namespace

bool ArmiereFeder(FederPlatzierEingabe& e)
{
    Vorbereiten(e);
    // A refusal leaves the current editing mode as it was.
    if (!GueltigeFeder(e.Feder)) return false;
    SystemGeaendert(SprachText("Feder im System erzeugen", "Create spring at beam"));
    Bearbeitungsmodus = Modus::Feder;
    return true;
}

bool ArmiereBettung(FederPlatzierEingabe& e)
{
    Vorbereiten(e);
    // Both ends need a valid law, even when they share the same one.
    if (!GueltigeFeder(e.FederA) || !GueltigeFeder(e.FederE)) return false;
    SystemGeaendert(SprachText("Elastische Bettung im System erzeugen", "Create elast. bedding at beam"));
    Bearbeitungsmodus = Modus::Bettung;
    return true;
}

void NaechsteBettungsfeder(FederPlatzierEingabe& e, int anzahl)
{
    // Each end stops on its own: with 5 laws, 3 and 4 become 4 and 4, and stepping back then gives
    // 3 and 3.
    if (e.FederA < anzahl - 1) ++e.FederA;
    if (e.FederE < anzahl - 1) ++e.FederE;
}

void VorherigeBettungsfeder(FederPlatzierEingabe& e)
{
    if (e.FederA > 0) --e.FederA;
    if (e.FederE > 0) --e.FederE;
}

TBelastung* PlatziereFeder(int stab, const FederPlatzierEingabe& e)
{
    const int typ = e.FederTyp == Federknopf::Dreh ? Lastart::Drehfeder : Lastart::Wegfeder;
    const double x = TextZuZahl(e.X);
    const double laenge = StablaengeJetzt(stab);
    // Only the upper end is limited here; ArmiereFeder has already turned a negative position into
    // "0".
    const double xGeklemmt = x > laenge ? laenge : x;
    auto& lasten = StabListe[stab].Last1F;
    // Stays at yes when no spring is in the way, so no question appears.
    int antwort = platform::mrYes;
    for (int i = 0; i < lasten.Count(); ++i) {
        // Compares the limited position exactly: on a 5 m bar, typed values of 7 and 9 both become
        // 5 and count as the same place.
        if (lasten[i].Typ != typ || lasten[i].xAnfg != xGeklemmt) continue;
        const std::string n = std::to_string(stab);
        antwort = platform::MessageDlg(
            SprachText("An dieser Stelle ist für Stab " + n + " bereits" + CRLF + "eine Feder gleichen Typs definiert!" +
                           CRLF + CRLF + "Soll die neue Feder an gleicher Stelle" + CRLF + "trotzdem erzeugt werden?",
                       "At this position for beam-No. " + n + " already" + CRLF +
                           "a spring of the same type is defined !" + CRLF + CRLF +
                           "Nevertheless create a new spring at" + CRLF + "this position ?"),
            platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein);
    }
    if (antwort == platform::mrNo) return nullptr;
    TBelastung& b = lasten.Add();
    b.Lastfall = 0;
    b.Selected = false;
    b.Typ = typ;
    // The law is stored as its index in FederListe, which Federliste.cpp renumbers when laws are
    // deleted or exchanged.
    b.Wert1 = e.Feder;
    b.Wert2 = e.FederTyp == Federknopf::Dreh ? 0.0 : TextZuZahl(e.Winkel);
    b.xAnfg = xGeklemmt;
    // Keeps the position as typed: 7 on a 5 m bar gives xAnfg 5 and xEnde 7.
    b.xEnde = x;
    return &b;
}

TBelastung& PlatziereBettung(int stab, FederPlatzierEingabe& e)
{
    auto& lasten = StabListe[stab].Last1F;
    // Runs backwards because Delete moves the later loads down one index. Afterwards the bar has
    // no bedding left, so it ends up with exactly one.
    for (int i = lasten.Count() - 1; i >= 0; --i) {
        if (lasten[i].Typ != Lastart::Bettung) continue;
        lasten.Delete(i);
        const std::string n = std::to_string(stab);
        platform::MessageDlg(SprachText("Die bestehende elastische Bettung für Stab " + n + CRLF +
                                            "wird durch die neue elastische Bettung ersetzt.",
                                        "The still existing elastic bedding for beam No. " + n + CRLF +
                                            "will be replaced by the new elastic bedding."),
                             platform::MsgTyp::Information, platform::Knopf::OK);
    }
    TBelastung& b = lasten.Add();
    b.Lastfall = 0;
    b.Selected = false;
    b.Typ = Lastart::Bettung;
    // For a bedding Wert1 holds the safety factor, since the law indices occupy xAnfg and xEnde.
    b.Wert1 = std::fabs(TextZuZahl(e.Gamma));
    b.Wert2 = TextZuZahl(e.Winkel2);
    b.xAnfg = e.FederA;
    b.xEnde = e.FederE;
    // Steps only after the laws are stored, so the change applies to the next click: laws 0 and 0
    // here, 1 and 1 on the next bar.
    if (e.NaechsteFeder) NaechsteBettungsfeder(e, FederListe.Count());
    return b;
}

void SetzeFederModi(TMausbearbeitung& m)
{
    for (int modus : {Modus::Feder, Modus::Bettung}) {
        TModus t;
        t.Links = modus == Modus::Feder ? TModus::Klick(FederKlick) : TModus::Klick(BettungKlick);
        // A right click opens the placement dialog again in either mode.
        t.RechtsKlick = [](TMausbearbeitung& mb, Canvas&) { mb.Fenster().ZeigeDialog("TNeuFeder"); };
        m.SetzeModus(modus, t);
    }
}

} // namespace rahmex
