#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Gesamtsystem.h"
#include "rahmex/calc/Gleichgewicht.h"
#include "rahmex/calc/Laufanzeige.h"
#include "rahmex/calc/Rechenmodell.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/Schrittstand.h"
#include "rahmex/calc/Stabrechner.h"

namespace rahmex {

// The system matrix of an iteration is singular.
struct SingulaereSteifigkeit : std::domain_error {
    using std::domain_error::domain_error;
};

// One calculation run: the model, the run state, the global system and the iteration state,
// which live until the run has ended (a restore of a step uses them).
class FEMLauf {
public:
    FEMLauf(Rechenmodell& m, Laufsteuerung& st);
    Laufergebnis Rechne();

    // Outcomes of the equilibrium iteration of one load step.
    enum class Schrittende { Fertig, Divergent, Testabbruch, Abgebrochen, Gestoppt };
    Schrittende IteriereLastschritt(int q);
    // Restores load step j after a cancel, divergence or error in step j + 1.
    void SetLastErg(int j);

private:
    // One attempt at the equilibrium of a step or of a part of it.
    struct Versuch {
        Schrittende Ende = Schrittende::Fertig;
        bool Konvergiert = false;
        bool Gescheitert = false;  // finished far from the equilibrium (|S| ≥ KonvergenzFE2)
        std::exception_ptr Fehler; // the iteration ended with an error
        bool Singulaer = false;    // the error is a singular system matrix
    };
    void Starte();
    bool Lastschritt(int q);                  // false: the run has ended
    // The equilibrium of step q; a step that fails (an error, or |S| still at or above
    // KonvergenzFE2 after AnzItLS iterations) is tried again from its start in parts of its
    // load increment, halved until they converge or become too small (FEMTeilschritte.cpp).
    Schrittende RechneLastschritt(int q, const Schrittstand& start, const Iterationszustand& zStart,
                                  const std::vector<std::pair<double, double>>& faktoren);
    Versuch Versuche(int q);
    // Load factors of the part (t0, t1] of step q between its old and new factors.
    void SetzeTeilfaktoren(double t0, double t1, const std::vector<std::pair<double, double>>& faktoren);
    // Bars whose solution failed in the last attempt and the utilisation of the bars at the
    // last equilibrium, for the message of a step that could not be completed.
    std::string VersagendeStaebe(const std::vector<int>& nichtKonvergiert);
    void Endauswertung();
    // The final assembly and its largest unbalanced load S; where it misses the final limit after
    // an iteration that reached it, the last step iterates on from there (a few rounds). Fertig,
    // or how a round ended (Abgebrochen also for a cancelled assembly).
    Schrittende Schlussaufstellung(double& S);
    // Ends the run as step q ended: cancelled, stopped, at the test limit or divergent.
    void Beende(Schrittende ende, int q);
    void Abbruch(int q);
    void Stopp(int q);
    void Testabbruch();
    void Divergenz(int q);
    void Fehlerbehandlung(const std::string& meldung, int q);
    void Ergebnisse();                        // ScaleStepResults, LoeseAlleStaebe, warnings box
    void Box(const std::string& text, platform::MsgTyp typ);
    void Anzeige(Anzeigefeld feld, const std::string& text);
    std::uint32_t Jetzt() const;
    bool Protokoll() const;
    bool Einstellung(int pos) const;

    // Reports of the log (FEMTexte.cpp)
    std::string StatistikQ(int q) const;
    std::string StatistikT() const;
    std::string StatistikF() const;
    std::string Standzeilen(int q) const;

    Rechenmodell& m_;
    Laufsteuerung& st_;
    Rechenlauf lauf_;
    StabUmgebung u_;
    std::unique_ptr<Stabrechner> rechner_; // the threads of the bar solutions (none: one thread)
    Gesamtsystem sys_;
    Iterationszustand z_;
    std::string log_;
    Laufergebnis erg_;
    int N_ = 0;
    int fertig_ = 0;             // load steps finished
    int AnzFEMIterationen_ = 0;
    std::uint32_t endZeit_ = 0;
    bool skaliert_ = false;      // ScaleStepResults has run
    bool letzterTeil_ = true;    // the part being iterated ends the step
    bool exakt_ = true;          // its first iteration may build the prescribed increments in exactly
    std::string versagen_;       // bars of a step that could not be completed, for its message
    bool ohneGleichgewicht_ = false; // not even the smallest part of the step found an equilibrium
    Schrittstand start_;         // the state at the start of the current step
    std::vector<std::pair<double, double>> faktoren_; // its old and new factor per load case
};

} // namespace rahmex
