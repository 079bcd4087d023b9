/*
 * Runs the strain and safety iterations for the current load case, and the safety iteration for
 * all load cases in turn. A run first checks the section with Geprueft, then prepares it, clears
 * the result values, applies the load through LastAufUrsprung and iterates on a TRechenwerte taken
 * from the result values and written back afterwards. A completed run for a single load case ends
 * in Erfolg or Misserfolg, which set the shared flags ErgebnisVorhanden and ErgebnisAktuell before
 * the hooks in EditorHaken refresh the display. The report over all load cases swaps AktLast for
 * each case and puts it back at the end.
 */
#include "sektra2/editor/Analysen.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/AusgabeSpannungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/NumErgTexte.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationDehnungszustand.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <cmath>
#include <filesystem>

namespace sektra2 {

namespace {

void Fehler(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

// The hooks are optional: calling an empty std::function throws std::bad_function_call, so an
// unset hook is passed over.
void Aufruf(const std::function<void()>& f)
{
    if (f) f();
}

// A missing load counts as no load. The comparison is exact, so even a force of 1e-9 counts as a
// load and goes to the iteration.
bool OhneLast(const TLast* l) { return l == nullptr || (l->N == 0.0 && l->My == 0.0 && l->Mz == 0.0); }

// Runs the check; on faults clears the result flags and shows them.
bool Geprueft()
{
    // When WerteBerechenbar refuses, the result flags keep their state here; only a fault found by
    // PruefeQuerschnitt clears them.
    if (!WerteBerechenbar()) return false;
    std::string text;
    if (PruefeQuerschnitt(text)) return true;
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    Fehler(text);
    return false;
}

// The values of w go back into the result even when the iteration fails; the factor is then set to
// 0, which the callers treat as not convergent. BereiteQuerschnittVor, LoescheErgebnisWerte and
// LastAufUrsprung have to run first.
bool Sicherheit()
{
    TRechenwerte w = ErgebnisAlsRechenwerte();
    const bool ok = IteriereSicherheit(w, Sicherheitsfaktor);
    SetzeErgebnisWerte(w);
    if (!ok) Sicherheitsfaktor = 0.0;
    return ok;
}

// The flags fall before the hooks run, so that the repaint already finds no valid result. The
// interactive mode ends as well, since it would otherwise stay on without a current strain state.
void Misserfolg()
{
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    Aufruf(EditorHaken.NumErgSchliessen);
    if (DehnungInteraktiv) InteraktivAusschalten();
    Aufruf(EditorHaken.NeuZeichnen);
}

std::string SicherheitNichtKonvergent()
{
    return SprachText("Die Berechnung des Sicherheitsnachweis war nicht konvergent.",
                      "The iteration for the safety factor was not convergent.") + CRLF +
           SprachText("Die Iteration wurde nach ", "The iteration was stopped after ") + std::to_string(MaxIterationen) +
           SprachText(" Schritten abgebrochen.", " steps.");
}

// Call it only after SetzeErgebnisWerte, or it would declare old values current. Besides setting
// the flags it copies the position of the neutral axis from row 4 of the result to NulllinieY0 and
// NulllinieZ0.
void Erfolg(int art)
{
    ResultanteAufBezugspunkt();
    NulllinieY0 = ErgebnisWerte[4][2];
    NulllinieZ0 = ErgebnisWerte[4][3];
    ErgebnisAktuell = true;
    ErgebnisVorhanden = true;
    ErgebnisArt = art;
}

std::string E(double x) { return ZahlZuText10Exp(x); }
std::string F4(double x) { return ZahlZuText(4, 0, x); }

std::string Kraftzeile(const std::string& s, double N, double My, double Mz)
{
    return "   N.x" + s + "  = " + E(N) + " kN    M.y" + s + " = " + E(My) + " kNm    M.z" + s + " = " + E(Mz) + " kNm" +
           CRLF;
}

// Works on AktLast, which must not be null and must belong to load case k. gamma tells the caller
// what happened: -1 without a load, 0 when the iteration did not converge, otherwise the factor,
// for example 1.35.
std::string Lastfallblock(int k, double& gamma)
{
    const TLast& l = *AktLast;
    std::string t = SprachText("   Lastfall ", "   Loadcase ") + std::to_string(k) + CRLF + std::string(100, '=') + CRLF +
                    Kraftzeile("S", l.N, l.My, l.Mz);
    gamma = -1.0;
    if (OhneLast(&l)) {
        return t + SprachText("   Keine Belastung in diesem Lastfall definiert.", "   There is no load defined in this load case.") +
               CRLF + CRLF;
    }
    // The iteration starts from the result values, so those of the previous load case have to go
    // first.
    LoescheErgebnisWerte();
    LastAufUrsprung();
    const bool ok = Sicherheit();
    gamma = Sicherheitsfaktor;
    if (!ok || Sicherheitsfaktor == 0.0) return t + SicherheitNichtKonvergent() + CRLF + CRLF;
    // Has to precede the reading of row 2, so that the printed R forces belong to the reference
    // point named below them.
    ResultanteAufBezugspunkt();
    const auto& r = ErgebnisWerte[2];
    t += Kraftzeile("R", r[1], r[2], r[3]);
    t += SprachText("   Der Sicherheitsfaktor beträgt gamma = ", "   Safety factor  gamma = ") + F4(Sicherheitsfaktor) + CRLF;
    t += SprachText("   Schnittgrößen wurden auf den Punkt (", "   Forces are related to point (") + F4(BezugspunktY) + "/" +
         F4(BezugspunktZ) + SprachText(") bezogen.", ").") + CRLF + CRLF;
    t += NulllinienZeile("   ", false) + CRLF;
    const auto& e = ErgebnisWerte[5];
    const auto& d = ErgebnisWerte[6];
    t += "   eps.0    = " + E(e[1]) + "    deps/dy  = " + E(e[2]) + "    deps/dz  = " + E(e[3]) + CRLF;
    t += "   eps.2b   = " + E(d[1]) + "    eps.1b   = " + E(d[2]) + "    eps.1s   = " + E(d[3]) + CRLF + CRLF;
    AusgabeSpannungenLF(t);
    return t + CRLF;
}

} // namespace

// There is no OhneLast test as in RechneSicherheit, so the iteration also runs with zero forces. A
// failed check returns without Misserfolg and leaves the interactive mode on;
// AktualisiereInteraktiv deals with that case.
void RechneDehnungszustand()
{
    if (!Geprueft()) return;
    BereiteQuerschnittVor();
    LoescheErgebnisWerte();
    LastAufUrsprung();
    TRechenwerte w = ErgebnisAlsRechenwerte();
    const bool ok = IteriereDehnungszustand(w);
    // Written back before the outcome is looked at, since Erfolg reads the result values and not
    // w.
    SetzeErgebnisWerte(w);
    if (ok) {
        Erfolg(ErgebnisArten::Dehnungszustand);
        if (EditorHaken.NumErgText) EditorHaken.NumErgText(InBeidenSprachen(Ergebnis02Text));
        Aufruf(EditorHaken.NeuZeichnen);
        return;
    }
    Fehler(SprachText("Die Berechnung des Dehnungszustands war nicht konvergent.",
                      "The calculation of the strain distribution was not convergent.") + CRLF + CRLF +
           SprachText("Folgende Iterationsversuche wurden durchgeführt:", "The following iteration attempts were carried out:") +
           CRLF + SprachText("    Iteration, ungedämpft und gedämpft", "    Iteration, without and with damping") + CRLF +
           SprachText("    Sicherheitsnachweis", "    Calculation of safety factor") + CRLF +
           SprachText("    Iteration mit geänderten Startwerten", "    Iteration with changed starting values") + CRLF + CRLF +
           SprachText("Für genauere Informationen lassen Sie sich bitte den",
                      "For more detailed information please have a lock at the iteration log.") + CRLF +
           SprachText("Iterationsverlauf (Extras => Einstellungen => Ergebnisse) anzeigen.",
                      "(Menue \"Extras\" => Settings => Results)"));
    Misserfolg();
}

void RechneSicherheit()
{
    if (!Geprueft()) return;
    // A missing or zero load is refused before the old result values are cleared, so they and
    // their flags stay as they are.
    if (OhneLast(AktLast)) {
        Fehler(SprachText("Abbruch des Sicherheitsnachweises:", "Cancel of calculation of safety factor:") + CRLF + CRLF +
               SprachText("Es wurde keine Belastung eingegeben!", "Please define a load!"));
        return;
    }
    BereiteQuerschnittVor();
    LoescheErgebnisWerte();
    LastAufUrsprung();
    // Convergence alone is not enough: a factor of 0 is handled as a failure too.
    if (Sicherheit() && Sicherheitsfaktor != 0.0) {
        platform::MessageDlg(SprachText("Der Sicherheitsfaktor beträgt gamma = ", "Safety factor  gamma = ") +
                                 ZahlZuTextSprache(4, 1, Sicherheitsfaktor),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        Erfolg(ErgebnisArten::Sicherheit);
        if (EditorHaken.NumErgText) EditorHaken.NumErgText(InBeidenSprachen([] { return Ergebnis03Text(Sicherheitsfaktor); }));
        Aufruf(EditorHaken.NeuZeichnen);
        return;
    }
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    Fehler(SicherheitNichtKonvergent());
    Misserfolg();
}

// The section is prepared once, as only the load changes between the cases. The blocks are
// collected in bloecke and placed below the summary, because the extremes are known only after the
// loop.
void RechneSicherheitAlleLF()
{
    if (!Geprueft()) return;
    BereiteQuerschnittVor();
    // The first case with a positive factor sets both extremes. Factors of 1.8, 1.35 and 1.35 give
    // the maximum 1.8 for case 1 and the minimum 1.35 for case 2, as the strict comparisons keep
    // the first of equal values.
    double max = 0.0, min = 1e38;
    int lfMax = 0, lfMin = 0;
    TLast* const vorher = AktLast;
    const double bezugY = BezugspunktY, bezugZ = BezugspunktZ;
    std::string bloecke;
    for (int k = 1; k <= LastListe.Count(); ++k) {
        AktLast = &LastListe[k - 1];
        double gamma = -1.0;
        bloecke += Lastfallblock(k, gamma);
        // Unloaded cases (-1) stay out of both extremes, while a case that did not converge enters
        // with 0 and so becomes the minimum.
        if (gamma < 0.0) continue;
        if (gamma > max) {
            max = gamma;
            lfMax = k;
        }
        if (gamma < min) {
            min = gamma;
            lfMin = k;
        }
    }
    // The loop has left AktLast on the last load case; the editor goes on with the load case and
    // reference point it had before.
    AktLast = vorher;
    BezugspunktY = bezugY;
    BezugspunktZ = bezugZ;
    const std::string text =
        SprachText("Sicherheitsnachweis für alle Lastfälle", "Calculation of safety factor for all load cases") + CRLF +
        std::string(100, '=') + CRLF +
        SprachText("    maximaler Sicherheitsfaktor gamma = ", "    maximum safety factor gamma = ") + F4(max) +
        SprachText(" bei Lastfall ", " for load case ") + std::to_string(lfMax) + CRLF +
        SprachText("    minimaler Sicherheitsfaktor gamma = ", "    minimum safety factor gamma = ") + F4(min) +
        SprachText(" bei Lastfall ", " for load case ") + std::to_string(lfMin) + CRLF + CRLF + bloecke;
    Textausgabe().ShowNewText(InBeidenSprachen([] {
                                  return SprachText("Sicherheitsnachweis", "Safety Factor") + " - " +
                                         std::filesystem::path(QuerschnittDateiName).filename().string();
                              }),
                              text);
}

// RechneDehnungszustand ends the mode itself when the iteration fails, but not when the check
// before it does. The second test of DehnungInteraktiv covers that path without switching the mode
// off twice.
bool AktualisiereInteraktiv()
{
    if (!DehnungInteraktiv) return false;
    if (!ErgebnisAktuell) {
        RechneDehnungszustand();
        if (!ErgebnisAktuell && DehnungInteraktiv) InteraktivAusschalten();
    }
    return DehnungInteraktiv && ErgebnisAktuell;
}

} // namespace sektra2
