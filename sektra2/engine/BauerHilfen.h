#pragma once

#include "sektra2/engine/TMaterial.h"

#include <string>
#include <vector>

// Shared steps of the section builders; they fill the file-transfer lists (DPktF …).
namespace sektra2::bau {

// Empty transfer lists, title and parameter block; group 0 (MatNr −1).
void Beginne();
int Punkt(double y, double z, double flaeche = 0.0, int gruppe = 0);
// A polygon of the given corner points, closed.
int Polygon(int matNr, int polygonart, const std::vector<int>& ecken, double eps0 = 0.0);
// A reinforcement group (ky = kz = 0, BemFaktor 1).
int Gruppe(int matNr, double eps0);
int Material(const TMaterial& m);
// n points of a regular polygon with the area of the circle of radius r.
std::vector<int> KreisEcken(double r, int n);
// n bars of area each on the circle of radius r at the angles 2π·i/n.
void Stabkreis(double r, int n, double flaeche, int gruppe);
// An odd count made even by adding 1.
int Gerade(int n);

// Load case, parameter block and polygon orientation.
void Abschluss(double Eps1, double Eps2, double Eps3, double Eps8, double Eps9);
// Writes the transfer lists to FileName: 0, or −1 after a message when the file cannot be written.
int Speichere(const std::string& FileName);
// A new loaded section moved to its reference point by BzgPkt; zo := zOben − z_ref, zu := zo + hoehe.
int LadeMitBezugspunkt(int BzgPkt, double zOben, double hoehe, double EpsS, double phi, double AbminderungFct,
                       double* zo, double* zu);
// A new loaded section centred on the origin as built.
int LadeZentriert(double EpsS, double phi, double AbminderungFct);

} // namespace sektra2::bau
