#pragma once

#include "rahmex/calc/QuerschnittsBibliothek.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/Ergebnisse.h"

namespace rahmex {

// Writes the result points of one bar's result integration into its TErgVektor (ErgebnisPunkt):
// forces, stiffnesses, strains, curvature, rotation, deformed position, bedding, utilisation,
// edge stresses and reinforcement. The arrays grow with the points written.
class Stabergebnispunkte : public ErgebnisSchreiber {
public:
    // modus: stresses of reinforced-concrete sections (setting SpannungenVerschmiert).
    Stabergebnispunkte(TErgVektor& e, int modus) : E_(e), modus_(modus) {}
    void ErgebnisPunkt(Stabelement& el, int n) override;

    bool BemessungFehlgeschlagen = false; // the design of a point failed
    int Punkte = 0;                       // points written

private:
    void Spannungen(Stabelement& el, std::size_t n, double t);
    void Bewehrung(Stabelement& el, std::size_t n, double t);
    bool WieLetzterPunkt(const TStab& s, std::size_t n) const;

    // What the library was asked at the last point: the point behind a point load stands at the
    // same place of the same bar with the same strain plane and, within the library's tolerance,
    // the same N and M; it takes over the utilisation and edge stresses found there.
    struct LetzteAntwort {
        const TStab* Stab = nullptr;
        std::size_t n = 0;
        double x = 0.0, N = 0.0, M = 0.0, Eps0 = 0.0, Kz = 0.0;
    };

    TErgVektor& E_;
    int modus_;
    Sektra2Bemessung bemessung_; // factor and start values, carried along the bar
    Gammastart gamma_;           // strain index and angle of the last failure state, the next start
    LetzteAntwort letzte_;
};

// Area, centroid depth from the top and total height of the three-rectangle shape of a linear
// section between q1 and q2 at t (b3, h3 only for type 1).
void DreiRechteckForm(const TQuerschnitt& q1, const TQuerschnitt& q2, double t, double& A, double& zs, double& h);

} // namespace rahmex
