/*
 * Gathers and writes back the common properties of selected springs and elastic beddings for their
 * dialogs. Both kinds refer to spring laws by a number counted from 0 and stored as a real, while
 * the dialogs use list positions counted from 1, with 0 for "several". Listenposition converts in
 * one direction and the Schreibe functions subtract 1 in the other. A field left empty or at 0
 * leaves the loads' own values alone, so mixed selections keep their differences.
 */
#include "rahmex/input/Federeigenschaften.h"

#include <algorithm>
#include <cmath>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Lastplatzierung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

// List position of the spring law numbered by a real, −1 when there is no such law.
int Listenposition(double nummer)
{
    // The number 2 becomes position 3, provided the list holds at least three laws. The negated
    // range test also sends NaN to −1, before the cast to int.
    const double n = std::nearbyint(nummer);
    if (!(n >= 0.0 && n < FederListe.Count())) return -1;
    return static_cast<int>(n) + 1;
}

// Position 0 is the "several" entry and names no law; letting it through would store the number
// −1.
bool Gewaehlt(const TWahl& w) { return w.Gewaehlt() && w.Wert > 0; }

void Refresh()
{
    // The screen coordinates are renewed first because the redraw should show the changed loads.
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

} // namespace

std::vector<std::string> FederlistenEintraege(bool bettung)
{
    // This first entry pushes law i to position i + 1, which is also the number shown in front of
    // its name.
    std::vector<std::string> e{SprachText(" - mehrere Federn gewählt -",
                                          bettung ? " - several springs chosen - " : " - several springs chosen -")};
    for (int i = 0; i < FederListe.Count(); ++i) e.push_back(std::to_string(i + 1) + " - " + FederListe[i].Name);
    return e;
}

FederEigenschaften SammleFedern()
{
    FederEigenschaften e;
    const TBelastung* ref = nullptr;
    bool w1 = true, typ = true, xa = true, w2 = true;
    FuerAusgewaehlteLasten(IstFeder, [&](TStab&, TBelastung& b) {
        ++e.Anzahl;
        if (!ref) {
            ref = &b;
            return;
        }
        // Each load is compared with the first one found, here by exact equality and without a
        // tolerance.
        w1 = w1 && b.Wert1 == ref->Wert1;
        typ = typ && b.Typ == ref->Typ;
        xa = xa && b.xAnfg == ref->xAnfg;
        w2 = w2 && b.Wert2 == ref->Wert2;
    });
    if (!ref) return e;
    // Three outcomes are possible: 0 when the loads use different laws, −1 when the common number
    // has no law in the list, otherwise the position.
    e.Feder.Wert = w1 ? Listenposition(ref->Wert1) : 0;
    if (typ) e.Typ.Wert = TypKnopf(FederknopfTyp, ref->Typ);
    if (xa) e.X.Text = EigenschaftsZahl(ref->xAnfg);
    if (w2) e.Winkel.Text = EigenschaftsZahl(ref->Wert2);
    return e;
}

std::vector<std::string> PruefeFedern(const FederEigenschaften& e)
{
    // The bar's end is not tested here because SchreibeFedern limits the position to the bar
    // length itself.
    return PruefePositionen(IstFeder, {"x", e.X, e.X.Zahl()});
}

void SchreibeFedern(const FederEigenschaften& e)
{
    SystemGeaendert(SprachText("Federeigenschaften ändern", "Change springs"));
    FuerAusgewaehlteLasten(IstFeder, [&](TStab& s, TBelastung& b) {
        if (Gewaehlt(e.Feder)) b.Wert1 = e.Feder.Wert - 1;
        if (e.Typ.Gewaehlt() && e.Typ.Wert < static_cast<int>(FederknopfTyp.size()))
            b.Typ = FederknopfTyp[static_cast<std::size_t>(e.Typ.Wert)];
        if (e.X.Gefuellt()) {
            // xEnde keeps the position as typed and xAnfg is held to the present bar length: 7
            // typed on a bar of length 5 stores xEnde = 7 and xAnfg = 5.
            b.xEnde = e.X.Zahl();
            b.xAnfg = std::min(b.xEnde, StablaengeJetzt(s));
        }
        if (e.Winkel.Gefuellt()) b.Wert2 = e.Winkel.Zahl();
        // This has to follow the lines for kind and angle, so that a load that has just become a
        // Drehfeder also loses an angle typed in the same dialog.
        if (b.Typ == Lastart::Drehfeder) b.Wert2 = 0.0;
    });
    Refresh();
}

BettungEigenschaften SammleBettungen()
{
    BettungEigenschaften e;
    const TBelastung* ref = nullptr;
    bool a = true, en = true, w1 = true, w2 = true;
    FuerAusgewaehlteLasten(IstBettung, [&](TStab&, TBelastung& b) {
        ++e.Anzahl;
        if (!ref) {
            ref = &b;
            return;
        }
        // In a bedding, xAnfg and xEnde hold the numbers of the laws at its start and end, not
        // positions on the bar. Rounding before the comparison matches the rounding in
        // Listenposition.
        a = a && std::nearbyint(b.xAnfg) == std::nearbyint(ref->xAnfg);
        en = en && std::nearbyint(b.xEnde) == std::nearbyint(ref->xEnde);
        w1 = w1 && b.Wert1 == ref->Wert1;
        w2 = w2 && b.Wert2 == ref->Wert2;
    });
    if (!ref) return e;
    e.FederA.Wert = a ? Listenposition(ref->xAnfg) : 0;
    e.FederE.Wert = en ? Listenposition(ref->xEnde) : 0;
    if (w1) e.Gamma.Text = EigenschaftsZahl(ref->Wert1);
    if (w2) e.Winkel.Text = EigenschaftsZahl(ref->Wert2);
    // Equal positions alone do not suffice: both may be 0 for mixed loads or −1 for a missing law,
    // and neither is a common law.
    e.Gleich = e.FederA.Wert == e.FederE.Wert && e.FederA.Wert > 0;
    return e;
}

void WaehleBettungAnfang(BettungEigenschaften& e, int position)
{
    e.FederA.Setze(position);
    // While Gleich is on, the end follows every choice made for the start.
    if (e.Gleich) e.FederE.Setze(position);
}

void SetzeGleicheBettung(BettungEigenschaften& e, bool an)
{
    e.Gleich = an;
    // An end that already matches is not set again, and switching off leaves both laws as they
    // are.
    if (an && e.FederE.Wert != e.FederA.Wert) e.FederE.Setze(e.FederA.Wert);
}

void SchreibeBettungen(const BettungEigenschaften& e)
{
    SystemGeaendert(SprachText("Eigenschaften der elastischen Bettung ändern", "Change properties of elast. bedding"));
    FuerAusgewaehlteLasten(IstBettung, [&](TStab&, TBelastung& b) {
        // Start and end are written independently, so one can change while the other stays mixed.
        // Positions 2 and 4 store the numbers 1 and 3.
        if (Gewaehlt(e.FederA)) b.xAnfg = e.FederA.Wert - 1;
        if (Gewaehlt(e.FederE)) b.xEnde = e.FederE.Wert - 1;
        if (e.Winkel.Gefuellt()) b.Wert2 = e.Winkel.Zahl();
        // A negative factor would turn the bedding force round; placing stores |γ| as well.
        if (e.Gamma.Gefuellt()) b.Wert1 = std::fabs(e.Gamma.Zahl());
    });
    Refresh();
}

std::string BettungInfo()
{
    return SprachText("Mit dem Sicherheitsfaktor wird die resultierende" + CRLF +
                          "Kraft aus der elastischen Bettung reduziert." + CRLF + CRLF +
                          "Für die Modellierung des passiven Erdwiderstands" + CRLF +
                          "mittels elastischer Bettung kann so auf einfache" + CRLF +
                          "Art und Weise zwischen den verschiedenen Nachweisen" + CRLF +
                          "oder geotechnischen Lastfällen mit ihren unterschiedlichen" + CRLF +
                          "Sicherheitsbeiwerten gewechselt werden. Somit wird" + CRLF +
                          "nur noch einmal die Definition der Feder mit den" + CRLF +
                          "charakteristischen Werten benötigt, alle weiteren" + CRLF +
                          "Lastfälle können mit diesem Sicherheitsbeiwert" + CRLF + "modelliert werden.",
                      "With the given safety-factor the force of the elastic" + CRLF + "bedding will be reduced." +
                          CRLF + CRLF + "By doing this it is very easy e.g. to model the passive soil" + CRLF +
                          "resistance with an elastic bedding for different loadcases" + CRLF +
                          "with different Factors of Safety.");
}

} // namespace rahmex
