#pragma once

#include "sektra2/engine/Rechenkontext.h"

#include <string>
#include <vector>

namespace sektra2 {

// Moves the working section so that (ys, zs) becomes the origin; every polygon and group keeps
// its prestrain at its material points (Eps0 += ys·ky + zs·kz).
void VerschiebeQuerschnitt(QuerschnittsListen& q, double ys, double zs);
void VerschiebeQuerschnitt(double ys, double zs);
// The same move; Text names the reference point of the current load case and (ys / zs).
void BezugspunktText(std::string& Text, double ys, double zs);
// That text for a kind of reference point (LastBezug) and (ys / zs), as the screen writes it
// (the present language and its decimal separator); no move.
std::string BezugspunktBeschriftung(int bezug, double ys, double zs);
// That text for the current load case, for a message; no move.
std::string BezugspunktZeile(double ys, double zs);

// Moves the working section to (ys, zs) for the lifetime of the object and back on every exit.
// Back means the values held before, exactly: a call leaves the section as it found it, so what
// follows does not depend on which calls came before.
class Bezugsverschiebung {
public:
    Bezugsverschiebung(QuerschnittsListen& q, double ys, double zs);
    ~Bezugsverschiebung() { Zurueck(); }
    // Moves back now (once).
    void Zurueck();
    Bezugsverschiebung(const Bezugsverschiebung&) = delete;
    Bezugsverschiebung& operator=(const Bezugsverschiebung&) = delete;

private:
    QuerschnittsListen& q_;
    std::vector<double> werte_; // y, z of every point, then Eps0 of every group and bar group
    bool aktiv_ = true;
};

// Concrete area of the working section in m²: signed polygon areas of concrete materials plus
// the bars of concrete groups. Closes the polygons' corner lists.
double BetonFlaeche(QuerschnittsListen& q);
double BetonFlaeche();

// BemFaktor := Faktor for the first Anzahl groups (indices of the group list from 1) listed in
// Gruppen.
void SetzeBemessungsfaktor(QuerschnittsListen& q, const std::vector<int>& Gruppen, int Anzahl, double Faktor);
void SetzeBemessungsfaktor(const std::vector<int>& Gruppen, int Anzahl, double Faktor);

} // namespace sektra2
