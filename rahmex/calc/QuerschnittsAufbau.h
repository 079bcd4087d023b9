#pragma once

#include <string>

#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/QuerschnittsBibliothek.h"
#include "rahmex/model/Feld1.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/TMaterial.h"

namespace rahmex {

struct TQuerschnitt;

// Time values stored with a loaded section: shrinkage strain (mm/m), creep coefficient and
// reduction factor of the concrete tension.
struct Zeitwerte {
    double EpsS = 0.0, phi = 0.0, AbminderungFct = 0.0;
};

// Rectangle (optionally hollow) or T-beam with bars. For the T-beam b, h are the flange width
// and thickness and bi, hi the web width and its height below the flange.
struct RechteckAufbau {
    double b = 0.0, h = 0.0, bi = 0.0, hi = 0.0;
    double d1 = 0.0, d2 = 0.0;                 // edge distances of the bottom and top bars, m
    double As1 = 0.0, As2 = 0.0, AsSeite = 0.0; // cm²
    const sektra2::TMaterial* Beton = nullptr;
    const sektra2::TMaterial* Stahl = nullptr;
    Feld1<double, 5> eps{};                    // limit strains in the order of the section record
    int Bezugspunkt = sektra2::Ladebezug::Polygone; // of the forces of the built section
    Zeitwerte Zeit;
    double Vordehnung = 0.0;                   // prestrain of the bars, mm/m
};

// Circle or ring with one circle of bars.
struct KreisAufbau {
    double r = 0.0, ri = 0.0, d = 0.0, As = 0.0; // radius, inner radius, edge distance (m), bars (cm²)
    const sektra2::TMaterial* Beton = nullptr;
    const sektra2::TMaterial* Stahl = nullptr;
    Feld1<double, 5> eps{};
    int Ecken = 12, Staebe = 12;
    Zeitwerte Zeit;
    double Vordehnung = 0.0;
};

// Ring with up to three circles of bars (spun concrete); a circle without bars may have no material.
struct KreisSBAufbau {
    double r = 0.0, ri = 0.0;
    const sektra2::TMaterial* Beton = nullptr;
    Feld1<const sektra2::TMaterial*, 3> Stahl{};
    Feld1<double, 3> Abstand{}, Vordehnung{}, As{}; // per circle: m, mm/m, cm²
    Feld1<double, 5> eps{};
    int Ecken = 12, Staebe = 12;
    Zeitwerte Zeit;
};

// Spun-concrete ring in fire: elliptic outside (half-axes a in y, b in z), circular inside
// (radius c), up to eight concrete rings of their own laws and imposed strains, two bar layers.
// Holds its materials itself; the library copies them.
struct SchleuderbetonAufbau {
    double a = 0.0, b = 0.0, c = 0.0;          // m
    Feld1<double, 2> Abstand{};                // per layer: distance of the bars from the outer face, m
    Feld1<double, 2> Durchmesser{};            // per layer: bar diameter, mm
    Feld1<int, 2> Staebe{};                    // per layer: number of bars
    Feld1<double, 2> Vordehnung{};             // per layer: imposed strain, mm/m
    Feld1<sektra2::TMaterial, 2> Stahl{};      // per layer
    Feld1<sektra2::TMaterial, 8> Beton{};      // per ring, from the outermost; unused above Ringe
    Feld1<double, 8> Eps0Ring{};               // per ring: imposed strain, mm/m
    int Ringe = 1;                             // 1..8
    int Teilung = 0;                           // division exponent t of the ring radii
    Feld1<double, 5> eps{};                    // limit strains in the order of the section record
    Zeitwerte Zeit;
};

// The calls of the system check and of the per-step stiffness into the cross-section library:
// its settings, the store of loaded sections, the builders, and the linear stiffness of
// sections and haunches. Builders and loading return the number of the new loaded section or −1.
class QuerschnittsAufbau : public QuerschnittsBibliothek {
public:
    // Re-reads the library's settings file (strain limits, iteration settings).
    virtual void LadeEinstellungen() = 0;
    // Removes every loaded section.
    virtual void LeereQuerschnitte() = 0;
    // zo, zu: top and bottom edge relative to the reference point.
    virtual int BaueRechteck(const RechteckAufbau& a, double& zo, double& zu) = 0;
    virtual int BauePlattenbalken(const RechteckAufbau& a, double& zo, double& zu) = 0;
    virtual int BaueKreis(const KreisAufbau& a) = 0;
    virtual int BaueKreisSB(const KreisSBAufbau& a) = 0;
    virtual int BaueSchleuderbeton(const SchleuderbetonAufbau& a) = 0;
    // Loads a section file about reference point bzgPkt; zo, zu: its extreme fibres.
    virtual int LadeDatei(const std::string& datei, int bzgPkt, const Zeitwerte& z, double& zo, double& zu) = 0;
    // Linear values of section nr, which stands in the working section, into v, EI_p … vEps0
    // of q (written also on failure). True when every plane iteration converged.
    virtual bool LineareSteifigkeit(int nr, TQuerschnitt& q) = 0;
    // Whether the end sections of haunched bar stabNr can be blended (the library lists faults).
    virtual bool VouteVertraeglich(int nrA, int nrE, int stabNr) = 0;
    // Haunch polynomials with the step factors; v = 1 when an end section is prestrained.
    virtual bool VouteSteifigkeit(int nrA, int nrE, int& v, const Schrittfaktoren& f, TVektor40& polynom) = 0;
};

} // namespace rahmex
