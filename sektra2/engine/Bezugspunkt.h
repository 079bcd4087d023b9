#pragma once

#include <string>
#include <vector>

namespace sektra2 {

// Moves the working section so that (ys, zs) becomes the origin; every polygon and group keeps
// its prestrain at its material points (Eps0 += ys·ky + zs·kz).
void VerschiebeQuerschnitt(double ys, double zs);
// The same move; Text names the reference point of the current load case and (ys / zs).
void BezugspunktText(std::string& Text, double ys, double zs);

// Moves the working section to (ys, zs) for the lifetime of the object and back on every exit.
class Bezugsverschiebung {
public:
    Bezugsverschiebung(double ys, double zs) : ys_(ys), zs_(zs) { VerschiebeQuerschnitt(ys, zs); }
    ~Bezugsverschiebung() { Zurueck(); }
    // Moves back now (once).
    void Zurueck()
    {
        if (aktiv_) VerschiebeQuerschnitt(-ys_, -zs_);
        aktiv_ = false;
    }
    Bezugsverschiebung(const Bezugsverschiebung&) = delete;
    Bezugsverschiebung& operator=(const Bezugsverschiebung&) = delete;

private:
    double ys_;
    double zs_;
    bool aktiv_ = true;
};

// Concrete area of the working section in m²: signed polygon areas of concrete materials plus
// the bars of concrete groups. Closes the polygons' corner lists.
double BetonFlaeche();

// BemFaktor := Faktor for the first Anzahl groups (indices of RBewGrF) listed in Gruppen.
void SetzeBemessungsfaktor(const std::vector<int>& Gruppen, int Anzahl, double Faktor);

} // namespace sektra2
