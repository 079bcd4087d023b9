/*
 * Finds the strain plane (eps0, ky, kz) whose resultants equal N, My and Mz by Newton steps on
 * three equations. Rechne runs up to two passes of up to three attempts; each attempt moves a
 * plane through Schritt and returns the squared length of its last correction, which decides
 * whether it converged. Konvergiert then checks the strain limits and fills the record. A plane
 * beyond the limits, or a first pass without convergence, goes to the safety iteration, whose
 * plane can start the second pass. All steps append to one protocol text, so its order is the
 * order of the calls.
 */
#include "sektra2/engine/IterationDehnungszustand.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Grenzdehnungen.h"
#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/IterationsProtokoll.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace sektra2 {

namespace {

// Compared with the squared length of the correction, so an attempt ends once eps0, ky and kz
// together move by less than about 3.2e-5.
constexpr double kKonvergenz = 1e-9;

double Quadrat(const Vektor3& d) { return d[0] * d[0] + d[1] * d[1] + d[2] * d[2]; }

class Dehnungsiteration {
public:
    Dehnungsiteration(Rechenkontext& k, TRechenwerte& werte, double& gamma)
        : k_(k), w_(werte), gamma_(gamma), S_{werte.N, werte.My, werte.Mz}
    {
        // The lists are passed concrete first but the counts steel first; both counts are int, so
        // a swap would still compile.
        TeileStahlBeton(k_.Querschnitt, beton_, stahl_, anzStahl_, anzBeton_);
    }

    bool Rechne();
    const std::string& Protokoll() const { return p_; }

private:
    double Versuch1(Vektor3& ebene);
    // The flag only selects the messages for a singular J; the caller must put the start plane
    // into ebene beforehand.
    double VersuchGedaempft(Vektor3& ebene, bool mitNeuemStart);
    double Schritt(const Vektor3& ebene, Vektor3& d);
    bool Konvergiert(const Vektor3& ebene);
    bool SicherheitStattDessen(const std::string& misserfolg);

    Rechenkontext& k_;
    TRechenwerte& w_;
    double& gamma_;
    // Target forces, copied at construction, so the second pass aims at the same values after the
    // safety iteration has worked on the record.
    Vektor3 S_;
    std::vector<int> beton_, stahl_;
    int anzStahl_ = 0, anzBeton_ = 0;
    std::array<Vektor3, 3> historie_{};  // the three previous iterates, most recent first
    // Step number of the running attempt, restarted at 1 by each; the abort line reports the value
    // left by the last one.
    int i_ = 0;
    std::string p_;
};

// Resultants and J at the plane, the protocol row without Delta, and the correction d.
// Returns det J; d is untouched when J is singular.
double Dehnungsiteration::Schritt(const Vektor3& ebene, Vektor3& d)
{
    Vektor3 F{};
    Matrix3 J{};
    BerechneJacobimatrix(k_, ebene, stahl_, anzStahl_, F, J);
    const double det = Determinante3(J);
    using protokoll::Spalte;
    // The row stays open: the caller adds Delta and the line end, or just the line end when J is
    // singular.
    p_ += protokoll::Nummer(i_) + " |" + Spalte(ebene[0]) + Spalte(ebene[1]) + Spalte(ebene[2]) + Spalte(F[0]) +
          Spalte(F[1]) + Spalte(F[2]) + Spalte(det);
    // The attempts test the same bound 1e-12 before using d. The bounds must stay equal, since a d
    // left at zero would give delta 0 and pass for convergence.
    if (std::fabs(det) >= 1e-12) d = Dehnungskorrektur(J, det, {F[0] - S_[0], F[1] - S_[1], F[2] - S_[2]});
    return det;
}

// Full Newton steps, shortened only by the jump test. On a singular J it returns the delta of the
// step before, or 1.0 in the first step; neither is below kKonvergenz, so the result never counts
// as converged.
double Dehnungsiteration::Versuch1(Vektor3& ebene)
{
    double delta = 1.0;
    for (i_ = 1;; ++i_) {
        // Shifted before the step, so the first entry is the plane this step starts from.
        historie_[2] = historie_[1];
        historie_[1] = historie_[0];
        historie_[0] = ebene;
        Vektor3 d{};
        if (std::fabs(Schritt(ebene, d)) < 1e-12) {
            p_ += CRLF;
            p_ += protokoll::Zeile("Jacobimatrix beim Dehnungszustand singulär !",
                                   "Jacobi-matrix for calculation of strain distribution is singular !");
            p_ += protokoll::Zeile("Abbruch der Berechnung des Dehnungszustandes !",
                                   "Termination of the calculation of strain distribution !");
            return delta;
        }
        for (int c = 0; c < 3; ++c) ebene[c] -= d[c];
        delta = Quadrat(d);
        p_ += ZahlZuText10Exp(delta * 1e6) + CRLF;

        // Jump test: two components nearly back at an earlier iterate after a large step.
        for (const Vektor3& alt : historie_) {
            // Components near zero are left out because the ratio would be meaningless, which also
            // skips entries not yet filled. An old ky of 0.5 matches a new one between about
            // 0.4995 and 0.5005.
            int gleich = 0;
            for (int c = 0; c < 3; ++c)
                if (std::fabs(alt[c]) > 1e-5 && std::fabs(ebene[c] / alt[c] - 1.0) < 0.001) ++gleich;
            if (gleich >= 2 && delta > 0.005) {
                // Takes back two thirds of the step: a correction of 0.3 moves the plane by 0.1.
                // delta keeps the full length, so a shortened step cannot look like convergence.
                for (int c = 0; c < 3; ++c) ebene[c] += 2.0 / 3.0 * d[c];
                p_ += protokoll::Zeile("Lösung springt evtl., Verbesserung des Dehnungszustands wurde gedämpft.",
                                       "Iteration is jumping, new trial of iteration with damping.");
                break;
            }
        }
        if (!(delta >= kKonvergenz && i_ < k_.MaxIterationen)) return delta;
    }
}

// Replaces the jump test by a cap and a ramp on the step length. A singular J returns 1.0 at
// whatever step it occurs, which the caller reads as a failed attempt.
double Dehnungsiteration::VersuchGedaempft(Vektor3& ebene, bool dritter)
{
    double delta = 1.0;
    for (i_ = 1;; ++i_) {
        Vektor3 d{};
        if (std::fabs(Schritt(ebene, d)) < 1e-12) {
            p_ += CRLF;
            if (dritter) {
                p_ += protokoll::Zeile("Jacobimatrix beim Dehnungszustand singulär !",
                                       "Jacobi-matrix for calculation of strain-distribution is singular !");
                p_ += protokoll::Zeile(
                    "Abbruch der Berechnung des Dehnungszustandes, anschließender Sicherheitsnachweis.",
                    "Termination of calculation of the strain-distribution, subsequent calculation of safety.");
            } else {
                p_ += protokoll::Zeile("Jacobimatrix beim Dehnungszustand singulär !",
                                       "Jacobi-matrix for calculation of strain distribution is singular !");
                p_ += protokoll::Zeile("Abbruch der Berechnung des Dehnungszustandes !",
                                       "Termination of the calculation of strain distribution !");
            }
            return 1.0;
        }
        // Scales all three components alike, so the direction is kept: (50, 10, 0) becomes (20, 4,
        // 0).
        const double groesste = std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2])});
        if (groesste > 20.0)
            for (double& x : d) x *= 20.0 / groesste;
        // Rises from about 0.20 in step 1 through 0.78 in step 10 to 0.998 in step 19, then stays
        // at 1.
        const double faktor = i_ <= 19 ? 1.0 - (i_ - 20.0) * (i_ - 20.0) / 450.0 : 1.0;
        for (int c = 0; c < 3; ++c) ebene[c] -= faktor * d[c];
        // Measured without the ramp factor, so small early steps do not end the attempt too soon.
        delta = Quadrat(d);
        p_ += ZahlZuText10Exp(delta * 1e6) + CRLF;
        if (!(delta >= kKonvergenz && i_ < k_.MaxIterationen)) return delta;
    }
}

// misserfolg is written only when the safety iteration fails too; on success gamma_ and the record
// hold its results.
bool Dehnungsiteration::SicherheitStattDessen(const std::string& misserfolg)
{
    if (IteriereSicherheit(k_, w_, gamma_)) {
        p_ += SprachText("Sicherheitsnachweis war erfolgreich mit gamma = ",
                         "Calculation of safety factor was successful with gamma = ") +
              ZahlZuText(8, 1, gamma_) + CRLF;
        return true;
    }
    p_ += misserfolg;
    p_ += protokoll::AbbruchZeile(i_);
    return false;
}

bool Dehnungsiteration::Konvergiert(const Vektor3& ebene)
{
    if (PruefeGrenzdehnungen(k_, beton_, stahl_, anzBeton_, ebene[0], ebene[1], ebene[2], anzStahl_, p_)) {
        ResultantenAusDehnung(k_, w_.NGefunden, w_.MyGefunden, w_.MzGefunden, ebene[0], ebene[1], ebene[2], stahl_,
                              anzStahl_);
        // Turns the curvature direction into degrees between -90 and 270: ky = 0 with kz > 0 gives
        // 90, ky > 0 with kz = 0 gives 0.
        const double winkel = (std::numbers::pi / 2.0 - std::atan2(ebene[1], ebene[2])) * 180.0 / std::numbers::pi;
        SpeichereEbene(w_, ebene[0], ebene[1], ebene[2], winkel);
        BerechneRanddehnungen(k_, w_, beton_, stahl_, ebene[0], ebene[1], ebene[2], anzBeton_, anzStahl_);
        gamma_ = 1.0;
        return true;
    }
    p_ += protokoll::Zeile("Berechnung des Dehnungszustandes war konvergent, ergab jedoch einen",
                           "Calculation of strain distribution was convergent, but resulted in");
    p_ += protokoll::Zeile("ungültigen Dehnungszustand. Die Grenzdehnungen wurden überschritten.",
                           "a non valid strain distribution. Ultimate strains were exceeded.");
    // Here the result of the safety iteration is final; no second pass follows, as the plane for
    // these forces is already known to exceed the limits.
    return SicherheitStattDessen(
        protokoll::Zeile("Sicherheitsnachweis war nicht erfolgreich!", "Calculation of safety factor was not successful"));
}

bool Dehnungsiteration::Rechne()
{
    Vektor3 start{};
    double ys = 0.0, zs = 0.0;
    // If no ideal values can be formed, start keeps its zeros and the iteration begins at the
    // unstrained plane.
    BerechneIdealeQuerschnittswerte(k_, start[0], start[1], start[2], S_[0], S_[1], S_[2], ys, zs, 0.0, stahl_,
                                    anzStahl_);
    for (int durchgang = 1;; ++durchgang) {
        p_ += protokoll::Tabellenkopf("NR |     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z "
                                      "|     Det J | Delta*1E-6");
        Vektor3 ebene = start;
        double delta = Versuch1(ebene);
        if (delta > kKonvergenz) {
            p_ += protokoll::Zeile("Neuer Versuch mit Dämpfung der ersten 20 Schritte, gleiche Startwerte:",
                                   "New trial with damping of the first 20 steps, same starting values:");
            ebene = start;
            delta = VersuchGedaempft(ebene, false);
        }
        if (delta > kKonvergenz) {
            p_ += protokoll::Zeile("Neuer Versuch mit geänderten Startwerten + Dämpfung:",
                                   "New trial with changed starting values and damping:");
            // Uniform strain without curvature, independent of the start values that failed twice.
            ebene = {-0.8, 0.0, 0.0};
            delta = VersuchGedaempft(ebene, true);
        }
        p_ += CRLF;
        p_ += protokoll::Zeile("eps0    = Dehnung im Koordinatenursprung", "eps0    = strain at origin of coordinate system");
        p_ += protokoll::Zeile("ky/kz   = Krümmung um die y-Achse / um die z-Achse",
                               "ky/kz   = curvature in direction of y-axis / z-axis");
        p_ += protokoll::Zeile("N/My/Mz = Schnittgrößen", "N/My/Mz = inner forces");
        p_ += protokoll::Zeile("Det J   = Determinante der Jacobimatrix", "Det J   = determinant of the Jacobian matrix");
        p_ += protokoll::Zeile("Delta   = Betrag des Verbesserungsvektors für die Lösung",
                               "Delta   = value of increment for improving the solution");
        p_ += protokoll::Zeile("          (wird kleiner bei Konvergenz der Lösung)",
                               "          (is getting smaller for a convergent solution)");

        if (delta < kKonvergenz) return Konvergiert(ebene);
        if (durchgang > 1) {
            p_ += protokoll::Zeile("Neue Startwerte aus Sicherheitsnachweis führten zu keiner konvergenten Lösung!",
                                   "New starting values did not result in a convergent solution!");
            p_ += protokoll::AbbruchZeile(i_);
            return false;
        }
        if (!SicherheitStattDessen(protokoll::Zeile("Sicherheitsnachweis war ebenfalls nicht erfolgreich!",
                                                    "Calculation of safety factor was not successful!")))
            return false;
        // A factor above 1 leads to a second pass from the plane of the safety iteration;
        // otherwise that plane and factor are the result.
        if (!(gamma_ > 1.0)) return true;
        start = {w_.eps0, w_.ky, w_.kz};
    }
}

} // namespace

// The solver overwrites d, which enters as r. With J = diag(-2, 1, 1) and r = (4, 0, 0) it yields
// -2 for the first component, and the negative determinant turns this into 2. The caller must rule
// out a det near zero first.
Vektor3 Dehnungskorrektur(const Matrix3& J, double det, const Vektor3& r)
{
    Vektor3 d = r;
    LoeseGleichungssystem3(J, d);
    if (det < 0.0)
        for (double& x : d) x = -x;
    return d;
}

bool IteriereDehnungszustand(Rechenkontext& k, TRechenwerte& Werte, double& Gamma)
{
    Dehnungsiteration iteration(k, Werte, Gamma);
    const bool ergebnis = iteration.Rechne();
    // Runs after failure as well, so no component leaves as exactly zero. Inside the loop k is a
    // pointer that hides the context.
    for (double* k : {&Werte.eps0, &Werte.ky, &Werte.kz})
        if (*k == 0.0) *k = 1e-12;
    if (k.ProtokollAnzeigen)
        Textausgabe().ShowNewText(Zweisprachig{"Iteration Dehnungszustand", "Iteration for Strain Distribution"},
                                  iteration.Protokoll());
    return ergebnis;
}

} // namespace sektra2
