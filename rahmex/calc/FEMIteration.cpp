#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "rahmex/calc/FEMLauf.h"
#include "rahmex/calc/Lastschrittergebnisse.h"
#include "rahmex/calc/Startwerte.h"
#include "rahmex/model/HilfsFunctions.h"

// The equilibrium iteration of one load step.
namespace rahmex {
namespace {

// Where the pivot vanished: node, direction and the bars at the node, so that the mechanism
// can be found; empty when the solver named no degree of freedom.
std::string SingulaereStelle(int freiheitsgrad, const platform::Sammlung<TStab>& staebe)
{
    if (freiheitsgrad < 0) return {};
    const int knoten = freiheitsgrad / 3;
    const char* const richtung[] = {"x", "y", "phi"};
    std::string liste;
    for (int i = 0; i < staebe.Count(); ++i)
        if (staebe[i].KnA == knoten || staebe[i].KnE == knoten) liste += (liste.empty() ? "" : ", ") + std::to_string(i);
    const std::string k = std::to_string(knoten), r = richtung[freiheitsgrad % 3];
    return SprachText("   bei Knoten " + k + " in Richtung " + r + (liste.empty() ? " (kein Stab)" : " (Stäbe " + liste + ")"),
                      "   at node " + k + " in direction " + r + (liste.empty() ? " (no beam)" : " (beams " + liste + ")"));
}

// Iterations without a new smallest unbalanced load after which a step without bar solutions
// is given up.
constexpr int MaxOhneFortschritt = 3;
// Multiple of the first iteration's unbalanced load above which such a step is given up at once.
constexpr double MaxSprung = 10.0;
// Fraction of the smallest unbalanced load so far below which a new one counts as progress: a
// damped iteration that creeps by a few thousandths is not on its way to the equilibrium.
constexpr double MinFortschritt = 0.99;

// Iterations within the final limit that the last step adds for a bar without a solution of
// its own.
constexpr int MaxOhneStabloesung = 2;

// Rounds of iterations that the last step adds where the final assembly misses the final limit.
constexpr int MaxNachrunden = 2;

bool OhneLoesung(const platform::Sammlung<TStab>& staebe)
{
    for (const auto& s : staebe)
        if (s->LoesungNichtKonvergiert) return true;
    return false;
}

} // namespace

FEMLauf::Schrittende FEMLauf::IteriereLastschritt(int q)
{
    const TBerechnungsparameter& p = m_.Parameter;
    const double limit = q == N_ && letzterTeil_ ? p.KonvergenzFE1 : p.KonvergenzFE2;
    // The prescribed increments are built in exactly only in the first iteration of the run.
    const int schritt = q == 1 && exakt_ ? 1 : std::max(q, 2);
    const bool daempfen = m_.Einstellungen[EinstPos::FEDaempfungAus] == 0;
    if (z_.it == 0) lauf_.TeilungenHalten = lauf_.TeilungenGenau = false;
    while (true) {
        ++z_.it;
        ++AnzFEMIterationen_;
        Anzeige(Anzeigefeld::Iteration, std::to_string(z_.it));
        Anzeige(Anzeigefeld::IterationGesamt, std::to_string(AnzFEMIterationen_));
        Anzeige(Anzeigefeld::MaxFehler, z_.it == 1 ? "unknown" : ZahlZuText(5, 1, z_.S));

        lauf_.Restgrenze = limit;
        AssembleSystem(sys_, z_.it, schritt, m_, u_);
        lauf_.Restgrenze = 0.0;

        if (Protokoll()) {
            log_ += std::to_string(z_.it) + ". FE-Iteration" + CRLF +
                    SprachText("    Anzahl der Stab-Iterationen bisher : " + std::to_string(lauf_.AnzStabIterationen) + CRLF,
                               "    Number of beam-iterations up to now : " + std::to_string(lauf_.AnzStabIterationen) +
                                   CRLF);
            if (!st_.Warnungen.empty()) {
                log_ += st_.Warnungen + CRLF;
                st_.Warnungen.clear();
            }
        }
        if (st_.Abbrechen.load()) {
            log_ += SprachText("Abbruch durch den Benutzer !", "Cancellation by user !") + CRLF;
            return Schrittende::Abgebrochen;
        }

        GroessteRestkraft(z_, sys_.R);
        // An iteration that stalls close to the final limit, but above the step's limit: from the
        // next assembly on the bars keep the divisions of their solutions, whose coming and going
        // with the displacements would keep it from converging. (Within the limit the step ends
        // with the divisions its state was found with.)
        if (z_.it > 1 && std::abs(z_.S) >= limit && std::abs(z_.S) < 100 * p.KonvergenzFE1 &&
            std::abs(z_.S) > 0.5 * z_.Vorher)
            lauf_.TeilungenHalten = true;
        z_.Vorher = std::abs(z_.S);
        if (st_.Anzeige != nullptr) st_.Anzeige->ResiduumEintragen(z_.S);

        if (Protokoll() && Einstellung(EinstPos::ProtokollKnotenkraefte)) {
            log_ += SprachText("    Vektor der Knotenkräfte", "    Vector of nodal forces") + CRLF +
                    SprachText("    Kn-Nr   F.x [kN]       F.y [kN]      M.z [kNm]",
                               "    Nd-No   F.x [kN]       F.y [kN]      M.z [kNm]") +
                    CRLF;
            for (int i = 0; 3 * i + 2 < sys_.n; ++i) {
                const std::size_t a = static_cast<std::size_t>(3 * i);
                log_ += KnotenZeile(i, sys_.R[a], sys_.R[a + 1], sys_.R[a + 2]);
            }
        }

        // The unbalanced load of a bar with an open axial gap is no sign of a jumping solution:
        // it is taken as it is.
        if (daempfen && lauf_.OffeneSpalte > 0) z_.U = z_.S;
        else if (daempfen) DaempfeKraefte(z_, sys_.R, log_);

        if (sys_.n > 0 && sys_.Loese() != 0) {
            const std::string stelle = SingulaereStelle(sys_.Fehlfreiheitsgrad, m_.Staebe);
            log_ += CRLF + SprachText("Steifigkeitsmatrix singulär !!!", "K-Matrix singular !!!") + CRLF;
            if (!stelle.empty()) log_ += stelle + CRLF;
            throw SingulaereSteifigkeit(SprachText("Steifigkeitsmatrix singulär", "K-Matrix singular") +
                                        (stelle.empty() ? std::string() : CRLF + stelle));
        }

        if (daempfen) DaempfeVerschiebungen(z_, sys_.du, log_);

        // The bars' start forces follow the increments: the next assembly starts near the bars'
        // solutions, and a finished step stores start values that belong to its displacements.
        const std::vector<double> wege = Knotenwege(m_.Knoten);
        AddiereInkremente(sys_, m_.Knoten, z_.it == 1 && schritt == 1);
        FuehreStartkraefteNach(m_.Staebe, m_.Knoten, wege, lauf_.Teilungen);

        if (Protokoll() && Einstellung(EinstPos::ProtokollKnotenwege)) {
            log_ += SprachText("    Vektor der Knotenverformungen", "    Vector of nodal deformations") + CRLF +
                    SprachText("    Kn-Nr    wx [mm]        wy [mm]  phi [1e-3 rad]" + CRLF,
                               "    Nd-No    wx [mm]        wy [mm]  phi [1e-3 rad]" + CRLF);
            for (int i = 0; i < m_.Knoten.Count(); ++i) {
                const TKnoten& k = m_.Knoten[i];
                log_ += KnotenZeile(i, k.wX * 1000.0, k.wY * 1000.0, k.phiR * 1000.0);
            }
        }
        if (Protokoll() && Einstellung(EinstPos::ProtokollMaxErr)) log_ += "    MaxErr = " + ZahlZuText14(z_.S) + CRLF;
        log_ += CRLF;

        const double S = std::abs(z_.S);
        if (S > p.Divergenz) return Schrittende::Divergent;
        if (p.AbbruchIteration == AnzFEMIterationen_) return Schrittende::Testabbruch;
        if (st_.Abbrechen.load()) return Schrittende::Abgebrochen;
        if (st_.Stoppen.load()) return Schrittende::Gestoppt;
        // An iteration that has not come below its smallest unbalanced load for some
        // iterations while bars find no solution has no equilibrium within reach: it ends as a
        // step that used up its iterations, and the step control tries smaller parts (every
        // further iteration costs the bars' failing solutions). The first iteration's unbalanced
        // load is about the load the step adds: an iteration that stays above it has not begun
        // to converge (counted from the second only where the first had none).
        if (z_.it == 1 || S < MinFortschritt * z_.Bestes || (z_.it == 2 && z_.Bestes < limit)) {
            z_.Bestes = S;
            z_.OhneFortschritt = 0;
        } else {
            z_.Bestes = std::min(z_.Bestes, S);
            ++z_.OhneFortschritt;
        }
        // So does one whose unbalanced load jumps far above its first while bars find no
        // solution: its increments have left the bars' capacity behind.
        if (z_.it == 1) z_.Erstes = S;
        const bool sprung = z_.it > 1 && S > MaxSprung * z_.Erstes;
        if ((z_.OhneFortschritt >= MaxOhneFortschritt || sprung) && S >= std::max(limit, p.KonvergenzFE2) &&
            OhneLoesung(m_.Staebe))
            return Schrittende::Fertig;
        // A bar whose axial gap stays open is not yet in its own equilibrium. Nor is a bar that
        // found no solution of its own: its forces answer no displacements, and the run's final
        // balance is taken from its next solution. So the last step, within its final limit,
        // goes on for a few iterations more, from which the bar starts closer (one that keeps
        // failing does not hold the step up).
        const bool ohneLoesung = q == N_ && letzterTeil_ && S < limit && z_.OhneStabloesung < MaxOhneStabloesung &&
                                 OhneLoesung(m_.Staebe);
        if (ohneLoesung) ++z_.OhneStabloesung;
        const bool offen = lauf_.OffeneSpalte > 0 || lauf_.OffeneKetten > 0 || ohneLoesung;
        const bool weiter = z_.it < p.AnzItLS && (S >= limit || offen);
        if (q < N_ || !letzterTeil_ || weiter) ApplySupportWidthLoads(m_.Staebe, m_.Knoten);
        if (S < 1e-8 && schritt == 1 && z_.it == 1) z_.S = 2.0 * limit;
        if (z_.it < p.AnzItLS && (std::abs(z_.S) >= limit || offen)) continue;
        return Schrittende::Fertig;
    }
}

FEMLauf::Schrittende FEMLauf::Schlussaufstellung(double& S)
{
    const double fe1 = m_.Parameter.KonvergenzFE1;
    for (int runde = 0;; ++runde) {
        // Never the exact treatment of the first iteration again: it would apply the prescribed
        // increments a second time.
        const int it = (z_.it == 1 && fertig_ == 1) ? 2 : z_.it;
        // The bars take the divisions the last iteration found them with: a division that came or
        // went with the last increment would move their answers by more than the final limit.
        lauf_.TeilungenHalten = true;
        lauf_.TeilungenGenau = true;
        if (!AssembleSystem(sys_, it, fertig_, m_, u_)) return Schrittende::Abgebrochen;
        S = 0.0;
        // A force that is not a number (a bar without an answer) leaves the node unbalanced.
        for (double r : sys_.R) S = std::max(S, std::isnan(r) ? HUGE_VAL : std::abs(r));
        // The iteration's balance is taken before its last increment, the final one after it with
        // the divisions of the last solution. Where a bar's answer is not smooth (a moment zero
        // at the end of a beam held axially near N = 0: the eight parts of the zero's sub-step no
        // longer fit when the zero has left the bar, and the cracked side changes with it), the
        // increment can move that answer past the limit: an iteration that reached the limit goes
        // on from the final state, its bars keeping and adding to their divisions.
        const bool weiter = std::abs(z_.S) < fe1 && S >= fe1 && std::isfinite(S) && fertig_ == N_ &&
                            !ohneGleichgewicht_ && runde < MaxNachrunden;
        z_.S = S;
        if (!weiter) return Schrittende::Fertig;
        log_ += SprachText("Neuberechnung des Kräftevektors ergibt " + ZahlZuText(6, 1, S) + " kN: weiter iterieren",
                           "Repeated calculation of vector of nodal forces gives " + ZahlZuText(6, 1, S) +
                               " kN: iterating on") +
                CRLF;
        lauf_.TeilungenGenau = false;
        // A cancel, a stop, the test limit or a divergence in a round ends the run as in any step.
        const Schrittende ende = IteriereLastschritt(N_);
        if (ende != Schrittende::Fertig) return ende;
        StoreStepResults(m_, fertig_);
    }
}

} // namespace rahmex
