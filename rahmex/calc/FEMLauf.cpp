/*
 * Carries one calculation run from its start to its verdict: Rechne calls Starte, then Lastschritt
 * for the load steps in order, then Endauswertung. Each finished step is stored before the next
 * one begins, and fertig_ remembers how far that has gone, so that a broken run can return to a
 * stored step. Cancel, stop, test limit and divergence pass through Beende to a method that
 * completes the log and erg_, while exceptions end in Fehlerbehandlung. The methods share log_,
 * erg_, the iteration state z_ and endZeit_, which has to be set before a statistics text is
 * built.
 */
#include "rahmex/calc/FEMLauf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Laufanzeige.h"
#include "rahmex/calc/Lastschrittergebnisse.h"
#include "rahmex/calc/QuerschnittsAufbau.h"
#include "rahmex/calc/Stabergebnisse.h"
#include "rahmex/calc/Stabrechner.h"
#include "rahmex/calc/Startwerte.h"
#include "rahmex/calc/ZeitabhaengigeSteifigkeit.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

const std::string Sterne(67, '*');

} // namespace

// m_ and st_ are references, so the caller's model and control object must outlive the run. u_ is
// built from lauf_ and relies on lauf_ being declared before it in the class, since members are
// initialised in the order of declaration.
FEMLauf::FEMLauf(Rechenmodell& m, Laufsteuerung& st)
    : m_(m), st_(st), lauf_(st.Warnungen, st.AktSektra2Nr, st.Abbrechen, st.Stoppen), u_(StabUmgebungVon(m, lauf_))
{
    lauf_.Anzeige = st.Anzeige;
    lauf_.Bibliothek = &st.Bibliothek;
    if (st.Uhr) lauf_.Uhr = st.Uhr;
}

// Without a clock in lauf_ the tick count is used. The values serve for differences, as in the
// statistics, and not as a time of day.
std::uint32_t FEMLauf::Jetzt() const { return lauf_.Uhr ? lauf_.Uhr() : Tickzahl(); }
// Only the value 1 means switched on; any other number in the settings counts as off.
bool FEMLauf::Einstellung(int pos) const { return m_.Einstellungen[pos] == 1; }
bool FEMLauf::Protokoll() const { return Einstellung(EinstPos::Protokoll); }

void FEMLauf::Box(const std::string& text, platform::MsgTyp typ)
{
    MessageDlgHauptThread(text, typ, platform::Knopf::OK);
}

// The display is optional: with a null pointer the run works the same and the text is dropped.
// Direct calls on st_.Anzeige need the same test.
void FEMLauf::Anzeige(Anzeigefeld feld, const std::string& text)
{
    if (st_.Anzeige != nullptr) st_.Anzeige->Text(feld, text);
}

// Brings all run state back to its beginning. It is called ahead of the try block in Rechne, so an
// exception from here reaches the caller and not Fehlerbehandlung.
void FEMLauf::Starte()
{
    log_.clear();
    erg_ = Laufergebnis{};
    if (st_.Anzeige != nullptr) st_.Anzeige->Start();
    lauf_.RechenStartZeit = lauf_.LetzteAnzeigeZeit = Jetzt();
    // The flags belong to the caller's control object and may still be set from an earlier run,
    // which would end this one at once. A request made before this point is discarded.
    st_.Abbrechen.store(false);
    st_.Stoppen.store(false);
    N_ = m_.Parameter.AnzLastschritte;
    AllocStepResults(m_, N_);
    if (st_.Anzeige != nullptr) {
        st_.Anzeige->Balken(0, N_);
        st_.Anzeige->Stabiteration(SprachText("Anz It = 0", "No. It = 0"), SprachText("Stab 0 / 0", "Beam 0 / 0"),
                                   SprachText("Zeit = 0 sec", "Time = 0 sec"));
    }
    Anzeige(Anzeigefeld::Lastschritt, "1");
    Anzeige(Anzeigefeld::Lastfaktor, "0");
    Anzeige(Anzeigefeld::Iteration, "1");
    Anzeige(Anzeigefeld::IterationGesamt, "1");
    Anzeige(Anzeigefeld::MaxFehler, "unknown");
    Anzeige(Anzeigefeld::Status,
            SprachText("Führe Gleichgewichtsiteration durch . . .", "Start iteration . . ."));
    ClearNodalResults(m_.Knoten);
    AllocGlobalArrays(sys_, m_.Knoten, m_.Staebe);
    rechner_ = ErzeugeStabrechner(st_.Threads, m_.Staebe, m_.Querschnitte, st_.Bibliothek);
    // lauf_ gets a plain pointer while rechner_ keeps the ownership, so the pointer has to be
    // renewed whenever rechner_ is replaced.
    lauf_.Rechner = rechner_.get();
    z_ = Iterationszustand{};
    fertig_ = 0;
    ohneGleichgewicht_ = false;
    skaliert_ = false;
    versagen_.clear();
}

Laufergebnis FEMLauf::Rechne()
{
    Starte();
    // Declared outside the try block so that the handlers can name the step. It is still 0 if the
    // error comes before the first step.
    int q = 0;
    try {
        lauf_.AnzStabIterationen = 0;
        AnzFEMIterationen_ = 0;
        // Thrown inside the try block, so the user gets the usual error message; as fertig_ is 0,
        // no earlier result is offered.
        if (N_ < 1)
            throw std::invalid_argument(SprachText("Die Anzahl der Lastschritte ist kleiner als 1.",
                                                   "The number of loadsteps is below 1."));
        for (q = 1; q <= N_; ++q) {
            // On false the run has ended and erg_ was already filled by the method that ended it,
            // so no final evaluation may follow.
            if (!Lastschritt(q)) return erg_;
            // Such a step was returned as finished without an equilibrium. A further step would
            // start from that state, so the loop ends here and Endauswertung passes the verdict.
            if (ohneGleichgewicht_) break;
        }
        // After a full loop q stands one too high: with 10 steps it is 11 and becomes 10, so an
        // error in the final evaluation is reported for step 10. After the break q is unchanged.
        q = std::min(q, N_);
        Endauswertung();
    } catch (const std::exception& e) {
        Fehlerbehandlung(e.what(), q);
    } catch (...) {
        Fehlerbehandlung(SprachText("Unbekannter Fehler", "Unknown error"), q);
    }
    return erg_;
}

bool FEMLauf::Lastschritt(int q)
{
    // Twice the final limit, so that the step does not begin with an unbalanced load that already
    // satisfies S < KonvergenzFE1.
    z_.S = 2.0 * m_.Parameter.KonvergenzFE1;
    z_.it = 0;
    z_.OhneStabloesung = 0;
    z_.Springt = false;
    // Has to be taken before the start values are extrapolated, because RechneLastschritt goes
    // back to this state, the last equilibrium, when it repeats the step in parts. zStart is the
    // matching copy of the reset iteration state.
    start_.Halte(m_.Knoten, m_.Staebe, lauf_);
    const Iterationszustand zStart = z_;
    lauf_.Faktoren = SetLoadFactors(q, m_.Lastfaelle, m_.Lastverlaeufe, m_.Parameter);
    faktoren_.clear();
    // Kept apart because SetzeTeilfaktoren overwrites the factors in the load cases and needs the
    // original pair for every part. With 0.2 and 0.4 the first half of the step runs from 0.2 to
    // 0.3.
    for (const auto& lf : m_.Lastfaelle) faktoren_.emplace_back(lf->AlterLastfaktor, lf->AktLastfaktor);
    // The first step has no earlier one to extrapolate from. A failed extrapolation is reported
    // but does not end the step.
    if (q > 1) {
        if (!IncreaseStartingValues(q, m_))
            Box(SprachText("Fehler beim Extrapolieren der Startwerte für Lastschritt " + std::to_string(q) + "." + CRLF +
                               CRLF + "Es wird mit den Werten des letzten konvergierten Lastschrittes weitergerechnet.",
                           "Error during extrapolation of start-values for loadcase " + std::to_string(q) + "." + CRLF +
                               CRLF + "The calculation goes on with the values of the last converged loadstep."),
                platform::MsgTyp::Fehler);
        if (Protokoll() && Einstellung(EinstPos::ProtokollExtrapolation)) log_ += StartwerteProtokoll(m_);
    }
    // Uses the factors of this step and therefore follows SetLoadFactors. A failure ends the whole
    // run, and if the setting asks for it the step before is restored.
    if (!SetLinStiffnessV(m_.Querschnitte, m_.Staebe, lauf_.Faktoren, st_.SteifigkeitsfehlerAlle, st_.Bibliothek)) {
        erg_.Protokoll = log_;
        erg_.Ende = Laufende::Steifigkeitsabbruch;
        erg_.Lastschritt = q;
        if (q > 1 && Einstellung(EinstPos::LetztesErgebnisNachAbbruch)) SetLastErg(q - 1);
        return false;
    }
    Anzeige(Anzeigefeld::Lastschritt, std::to_string(q) + " / " + std::to_string(N_));
    // The display shows the plain factor, the log below shows percent: 0.5 here is 50 % there.
    Anzeige(Anzeigefeld::Lastfaktor, ZahlZuText(8, 1, lauf_.Faktoren.Lastfaktor));
    if (Protokoll()) {
        const std::string p = ZahlZuText(8, 1, lauf_.Faktoren.Lastfaktor * 100.0);
        log_ += Sterne + CRLF +
                SprachText("  Lastschritt " + std::to_string(q) + "     Lastfaktor = " + p + " %" + CRLF,
                           "  Loadstep " + std::to_string(q) + "        Loadfactor = " + p + " %" + CRLF) +
                Sterne + CRLF + CRLF;
    }

    const Schrittende ende = RechneLastschritt(q, start_, zStart, faktoren_);
    // A step that ends in another way is neither stored nor counted, so fertig_ still names the
    // step before it.
    if (ende != Schrittende::Fertig) {
        Beende(ende, q);
        return false;
    }
    StoreStepResults(m_, q);
    fertig_ = q;
    if (st_.Anzeige != nullptr) {
        st_.Anzeige->Balken(q, N_);
        st_.Anzeige->LastschrittMarkieren();
    }
    return true;
}

void FEMLauf::Beende(Schrittende ende, int q)
{
    switch (ende) {
    case Schrittende::Fertig: break;
    case Schrittende::Abgebrochen: Abbruch(q); break;
    case Schrittende::Gestoppt: Stopp(q); break;
    case Schrittende::Testabbruch: Testabbruch(); break;
    case Schrittende::Divergent: Divergenz(q); break;
    }
}

// Judges the final state by three conditions: unbalanced load below the limit, no unstable
// direction, no open axial gap. Results are kept in either case; only Erfolgreich and Ende differ.
void FEMLauf::Endauswertung()
{
    Anzeige(Anzeigefeld::Status,
            SprachText("Werte für Ergebnisdarstellung ermitteln . . .", "Calculate values for displaying results . . ."));
    const double fe1 = m_.Parameter.KonvergenzFE1;
    double S = 0.0;
    // The rounds after the final assembly iterate the last step on: what ends one ends the run
    // as in that step, but a cancel, which keeps the last step as it was stored.
    if (const Schrittende ende = Schlussaufstellung(S); ende != Schrittende::Fertig) {
        // Abbruch restores the step before the one it is given. With N_ = 10 it gets 11 and goes
        // back to step 10; with a single step it gets 2, which also passes its test q > 1.
        Beende(ende, ende == Schrittende::Abgebrochen ? N_ + 1 : N_);
        return;
    }
    log_ += SprachText("Neuberechnung des Kräftevektors ergibt:", "Repeated calculation of vector of nodal forces:") +
            CRLF + "   max. unbalanced load = " + ZahlZuText(2, 1, S) + " kN" + CRLF;
    // Taken before the message boxes and before StatistikF, which needs it, so the time a box
    // stays open is not counted as calculation time.
    endZeit_ = Jetzt();
    erg_.MaxUnbalanced = S;
    erg_.Lastschritt = fertig_;
    // An equilibrium whose tangent stiffness is not positive definite is unstable (a column
    // beyond its buckling load found on the branch against its load): no success either. The
    // pivots' signs come from the last solution of the iteration, whose tangent stands at the
    // equilibrium but for its last increment.
    const bool stabil = sys_.InstabileRichtungen == 0;
    // A bar whose axial gap stays open has not found its own equilibrium.
    const bool konvergiert = S < fe1 && stabil && lauf_.OffeneSpalte == 0;
    if (!stabil) {
        log_ += SprachText("Instabiles Gleichgewicht: die Steifigkeitsmatrix ist nicht positiv definit",
                           "Unstable equilibrium: the stiffness matrix is not positive definite") +
                CRLF;
        Box(SprachText("Das gefundene Gleichgewicht ist instabil: die Steifigkeitsmatrix des Endzustandes ist" + CRLF +
                           "nicht positiv definit (z.B. eine Stütze über ihrer Knicklast)." + CRLF + CRLF +
                           "Die Ergebnisse sind keine gültige Lösung !!!",
                       "The equilibrium found is unstable: the stiffness matrix of the final state is" + CRLF +
                           "not positive definite (e.g. a column beyond its buckling load)." + CRLF + CRLF +
                           "The results are no valid solution !!!"),
            platform::MsgTyp::Fehler);
    }
    // A load equal to the limit already counts as missed, in line with S < fe1 above. This check
    // is independent of the stability check, so one run can show both messages.
    if (S >= fe1) {
        log_ += SprachText("Keine konvergente Lösung erreicht", "No convergent solution achieved") + CRLF;
        Box(SprachText("Keine konvergente Lösung erreicht !\r\n\r\n" +
                           std::string("Die Ergebnisse werden angezeigt, sind aber falsch oder ungenau !!!") + CRLF,
                       "No convergent solution achieved !\r\n\r\n" +
                           std::string("Results will be displayed but may be wrong or imprecise !!!") + CRLF) +
                "max. unbalanced load = " + ZahlZuText(6, 1, S) + " kN  >  " + ZahlZuText(8, 1, fe1) + " kN" + CRLF +
                (versagen_.empty() ? std::string() : CRLF + versagen_),
            platform::MsgTyp::Fehler);
    }
    // A final state that has not converged keeps its results but is no success.
    erg_.Erfolgreich = konvergiert;
    erg_.MitErgebnissen = true;
    erg_.Ende = konvergiert ? Laufende::Konvergiert : Laufende::NichtKonvergiert;
    if (Protokoll()) log_ += StatistikF();
    erg_.Protokoll = log_;
    // Comes last because it may take back Erfolgreich and Ende and append to erg_.Protokoll, which
    // the assignments above would overwrite.
    Ergebnisse();
}

void FEMLauf::Ergebnisse()
{
    ScaleStepResults(m_);
    // Set directly after the scaling, so that an error while the bars are solved finds the flag
    // and Fehlerbehandlung can undo the scaling.
    skaliert_ = true;
    // Results that hold a value that is not a finite number are no success, and a run with them
    // has not converged (the warnings name the bars).
    if (!LoeseAlleStaebe(m_, u_, st_.Anzeige).empty()) {
        erg_.Erfolgreich = false;
        // Only a converged run is downgraded; an end such as Gestoppt or NichtKonvergiert keeps
        // its own meaning.
        if (erg_.Ende == Laufende::Konvergiert) {
            erg_.Ende = Laufende::NichtKonvergiert;
            erg_.Protokoll += SprachText("Ergebnisse, die keine endlichen Zahlen sind: keine konvergente Lösung",
                                         "Results that are no finite numbers: no convergent solution") +
                              CRLF;
        }
    }
    if (!st_.Warnungen.empty()) Box(st_.Warnungen, platform::MsgTyp::Fehler);
}

// q is the step that was interrupted, so q - 1 is the last one stored. In the first step there is
// nothing to restore.
void FEMLauf::Abbruch(int q)
{
    endZeit_ = Jetzt();
    log_ += SprachText("Abbruch durch den Benutzer !", "Cancellation by user !") + CRLF;
    erg_.Protokoll = log_;
    erg_.Ende = Laufende::Abgebrochen;
    erg_.Lastschritt = q;
    if (q > 1 && Einstellung(EinstPos::LetztesErgebnisNachAbbruch)) SetLastErg(q - 1);
}

// Unlike Abbruch this goes back to no earlier step: the state of the current iteration is scaled
// and evaluated as the result, and the texts tell the user that step q is incomplete.
void FEMLauf::Stopp(int q)
{
    endZeit_ = Jetzt();
    const std::string nicht =
        SprachText("Lastschritt " + std::to_string(q) + " von " + std::to_string(N_) +
                       " wurde nicht abgeschlossen; dargestellt wird der Stand der aktuellen Iteration.",
                   "Loadstep " + std::to_string(q) + " of " + std::to_string(N_) +
                       " was not completed; the results show the state of the current iteration.");
    log_ += SprachText("Abbruch durch den Benutzer, Darstellung des aktuellen Iterationsschrittes ",
                       "Cancellation by user, displaying the current iteration step ") +
            CRLF + Standzeilen(q) + StatistikQ(q) + nicht + CRLF;
    erg_.Protokoll = log_;
    erg_.Ende = Laufende::Gestoppt;
    erg_.Lastschritt = q;
    // z_.S can carry a sign; the result holds its magnitude.
    erg_.MaxUnbalanced = std::abs(z_.S);
    Ergebnisse();
    erg_.Erfolgreich = true;
    erg_.MitErgebnissen = true;
    Box(nicht, platform::MsgTyp::Information);
}

// Takes no step number and restores nothing. The message goes to the log only if the protocol is
// switched on, but the box appears in any case.
void FEMLauf::Testabbruch()
{
    const std::string msg = "Vordefinierter Abbruch der Berechnung vom Benutzer nach " +
                            std::to_string(m_.Parameter.AbbruchIteration) + " Iteration !";
    endZeit_ = Jetzt();
    if (Protokoll()) log_ += CRLF + msg + CRLF + StatistikT();
    erg_.Protokoll = log_;
    erg_.Ende = Laufende::Testabbruch;
    Box(msg, platform::MsgTyp::Information);
}

void FEMLauf::Divergenz(int q)
{
    endZeit_ = Jetzt();
    log_ += SprachText("Max. Unbalanced Load zu groß, Divergenz-Kriterium überschritten !",
                       "Max. Unbalanced Load too large, criteria of convergence not fulfilled !") +
            CRLF + Standzeilen(q) + StatistikQ(q);
    erg_.Protokoll = log_;
    erg_.Ende = Laufende::Divergent;
    erg_.Lastschritt = q;
    erg_.MaxUnbalanced = std::abs(z_.S);
    std::string msg = SprachText("Max. Unbalanced Load zu groß, Divergenz-Kriterium überschritten !",
                                 "Max. Unbalanced Load too large, criteria of convergence not fulfilled !");
    // Filled when the step also failed in its smallest part; it then names the bars concerned.
    if (!versagen_.empty()) msg += CRLF + CRLF + versagen_;
    if (q > 1 && Einstellung(EinstPos::LetztesErgebnisNachAbbruch)) {
        msg += CRLF + SprachText("Ergebnis vom letzten Lastschritt wird wieder hergestellt.",
                                 "Results of last loadstep will be recovered.");
        Box(msg, platform::MsgTyp::Information);
        SetLastErg(q - 1);
    } else {
        Box(msg, platform::MsgTyp::Information);
    }
}

// Reports the error first and then offers the last stored step. The flags are cleared before the
// question, since the error may have come after Endauswertung had set them, and they stay cleared
// if the user declines.
void FEMLauf::Fehlerbehandlung(const std::string& meldung, int q)
{
    endZeit_ = Jetzt();
    const std::string last = ZahlZuText(2, 1, lauf_.Faktoren.Lastfaktor * 100.0);
    const std::string schritt = std::to_string(q) + " / " + std::to_string(N_);
    const std::string E =
        SprachText("Während der Iteration trat folgender Fehler auf:\r\n" + std::string("   ") + meldung + CRLF + CRLF +
                       "   aktueller Lastschritt = " + schritt + CRLF + "   aktuelle Belastung    = " + last + " %" + CRLF,
                   "During the iteration an error occurred:\r\n" + std::string("   ") + meldung + CRLF + CRLF +
                       "   Current loadstep     = " + schritt + CRLF + "   Current load         = " + last + " %" + CRLF) +
        "   max. unbalanced load  = " + ZahlZuText(2, 1, z_.S) + " kN" + CRLF +
        (versagen_.empty() ? std::string() : CRLF + versagen_);
    Box(E, platform::MsgTyp::Fehler);
    // The warnings are added to the log because the error may have prevented the box at the end of
    // Ergebnisse.
    erg_.Protokoll = log_ + CRLF + CRLF + st_.Warnungen + CRLF + CRLF + E;
    erg_.Ende = Laufende::Fehler;
    erg_.Lastschritt = q;
    erg_.Erfolgreich = false;
    erg_.MitErgebnissen = false;
    if (fertig_ < 1) return;
    const int antwort = MessageDlgHauptThread(
        SprachText("Soll das letzte konvergente Ergebnis dargestellt werden?", "Display the last convergent result ?"),
        platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein);
    if (antwort != platform::mrYes) return;
    try {
        // The step values must be in m and rad again when an error came after the scaling.
        if (skaliert_) ScaleStepResults(m_, 1.0 / 1000.0);
        skaliert_ = false;
        // fertig_ and not q - 1, because an error in the final evaluation comes after step q was
        // stored: with 10 steps it restores step 10, while an error during step 7 restores step 6.
        SetLastErg(fertig_);
    } catch (const std::exception& e) {
        erg_.Protokoll += CRLF + CRLF + e.what() + CRLF;
        // A restore that fails leaves no usable state, so the run is again marked as having no
        // results.
        erg_.Erfolgreich = false;
        erg_.MitErgebnissen = false;
    }
}

Laufergebnis SolveSystem(Rechenmodell& modell, Laufsteuerung& steuerung)
{
    // Each call builds its own FEMLauf, so the system matrix, bar threads and stored start state
    // are released on return.
    FEMLauf lauf(modell, steuerung);
    return lauf.Rechne();
}

// Connects a run with the global model and control variables. The global results are written only
// after the run returns; how it ended, its step and its unbalanced load are found only in the
// returned value.
Laufergebnis RechneGlobalesModell(QuerschnittsAufbau& bibliothek, Laufanzeige* anzeige, int threads)
{
    Laufsteuerung st{RechnungAbbrechen, RechnungStoppen, RechenWarnungen, AktSektra2Nr, SteifigkeitsfehlerAlle,
                     bibliothek, anzeige};
    st.Threads = threads;
    Rechenmodell m = GlobalesRechenmodell();
    Laufergebnis e = SolveSystem(m, st);
    RechnungErfolgreich = e.Erfolgreich;
    RechnungMitErgebnissen = e.MitErgebnissen;
    RechenProtokoll = e.Protokoll;
    return e;
}

} // namespace rahmex
