/*
 * Brings the model back to load step j and computes its results anew. The stored node and bar
 * values of that step are copied into the model, one assembly and one linear solve follow, and the
 * increments are added before Ergebnisse() runs. The success flag comes from the unbalanced forces
 * of that assembly, so it judges the stored state before this last correction. Progress is
 * gathered in one text that joins the protocol at the end.
 */
#include <algorithm>
#include <cmath>

#include "rahmex/calc/FEMLauf.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/HilfsFunctions.h"

// Restore of a converged load step after a cancel, a divergence or an error.
namespace rahmex {
namespace {

// Stored value of step j, or 0.0 when j is negative or beyond the stored steps, so a short history
// gives zeros instead of a read outside the array.
double Wert(const DArray& a, int j) { return j >= 0 && static_cast<std::size_t>(j) < a.size() ? a[static_cast<std::size_t>(j)] : 0.0; }

} // namespace

void FEMLauf::SetLastErg(int j)
{
    lauf_.Faktoren = SetLoadFactors(j, m_.Lastfaelle, m_.Lastverlaeufe, m_.Parameter);
    // A cancel request still set would end the assembly of the bars early, so it is cleared first.
    st_.Abbrechen.store(false);

    const std::string sterne(67, '*');
    std::string T = sterne + CRLF +
                    SprachText("Abbruch der Berechnung im " + std::to_string(j + 1) + " Lastschritt!" + CRLF,
                               "Cancellation of calculation in loadstep " + std::to_string(j + 1) + " !" + CRLF) +
                    sterne + CRLF + CRLF +
                    SprachText("Stelle Ergebnisse des " + std::to_string(j) + ". Lastschrittes wieder her:" + CRLF +
                                   "    Lastfaktor = ",
                               "Recalculate results for loadstep No " + std::to_string(j) + " :" + CRLF +
                                   "    Load-factor = ") +
                    ZahlZuText14(lauf_.Faktoren.Lastfaktor) + CRLF;
    Anzeige(Anzeigefeld::Status, SprachText("Stelle Lastschritt " + std::to_string(j) + " wieder her !",
                                            "Recalculate loadstep " + std::to_string(j) + " !"));

    // Nodes beyond the shorter of the two lists keep the displacements they have.
    for (int i = 0; i < m_.Knoten.Count() && i < m_.Zwischenpunkte.Count(); ++i) {
        TKnoten& k = m_.Knoten[i];
        const TZwischenpunkt& p = m_.Zwischenpunkte[i];
        k.wX = Wert(p.x, j);
        k.wY = Wert(p.y, j);
        k.phiR = Wert(p.p, j);
    }
    for (int i = 0; i < m_.Staebe.Count() && i < m_.Zwischenstaebe.Count(); ++i) {
        TStab& s = m_.Staebe[i];
        const TZwischenStab& z = m_.Zwischenstaebe[i];
        // Odd slots take wx, wy and phi, even ones Nx, Qz and My; FuehreStartkraefteNach works on
        // the same even slots.
        s.WertA[1] = Wert(z.wx, j);
        s.WertA[2] = Wert(z.Nx, j);
        s.WertA[3] = Wert(z.wy, j);
        s.WertA[4] = Wert(z.Qz, j);
        s.WertA[5] = Wert(z.phi, j);
        s.WertA[6] = Wert(z.My, j);
        s.maxQz = s.maxMy = s.maxNx = 1.0;
    }
    T += SprachText("    Startwerte übertragen      - OK", "    Transfer initial values    - OK") + CRLF;

    // Any iteration number other than 1 has the same effect here: prescribed displacements are
    // held by the penalty spring, even in load step 1.
    AssembleSystem(sys_, 5, j, m_, u_);
    T += SprachText("    Globale Steifigkeitsmatrix - OK", "    Global Stiffness Matrix    - OK") + CRLF;

    // std::max would drop a NaN silently, because d < NaN is false; as HUGE_VAL it makes the
    // success test below fail.
    double d = 0.0;
    // A force that is not a number (a bar without an answer) leaves the node unbalanced.
    for (double r : sys_.R) d = std::max(d, std::isnan(r) ? HUGE_VAL : std::abs(r));
    const int geloest = sys_.n > 0 ? sys_.Loese() : 0;
    if (geloest == 0) {
        T += SprachText("    Gleichungssystem lösen     - OK", "    Solve Stiffness Matrix     - OK");
    } else {
        T += SprachText("    Gleichungssystem lösen     - Matrix singulär!", "    Solve Stiffness Matrix     - Matrix singular!");
        std::fill(sys_.du.begin(), sys_.du.end(), 0.0); // no usable increments
    }
    T += CRLF;

    // false matches the assembly above: at held degrees of freedom du goes into the penalty
    // offset, not into the displacement.
    AddiereInkremente(sys_, m_.Knoten, false);
    T += SprachText("    Auflagerkräfte ermitteln   - OK", "    Calculate Reaction Forces  - OK") + CRLF;

    const double fe1 = m_.Parameter.KonvergenzFE1;
    erg_.Wiederhergestellt = j;
    erg_.MaxUnbalanced = d;
    erg_.MitErgebnissen = true;
    // Shown as success only when the restored state meets the final convergence limit.
    erg_.Erfolgreich = d < fe1;
    Ergebnisse();
    T += SprachText("    Stabergebnisse ermitteln   - OK", "    Calculate Beam-results     - OK") + CRLF +
         "    MaxErr = " + ZahlZuText14(d) + CRLF;
    if (d >= fe1) {
        T += SprachText("    Keine konvergente Lösung erreicht", "    No convergent solution achieved") + CRLF;
        Box(SprachText("Keine konvergente Lösung erreicht !\r\n\r\n" +
                           std::string("Die Ergebnisse werden angezeigt, sind aber falsch oder ungenau !!!") + CRLF,
                       "No convergent solution achieved !\r\n\r\n" +
                           std::string("Results will be displayed but may be wrong or imprecise !!!") + CRLF) +
                "max. unbalanced load = " + ZahlZuText(6, 1, d) + " kN  >  " + ZahlZuText(8, 1, fe1) + " kN" + CRLF,
            platform::MsgTyp::Fehler);
    }
    erg_.Protokoll += CRLF + CRLF + T;
}

} // namespace rahmex
