#pragma once

#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/QuerschnittsListen.h"

#include <array>
#include <cstdint>
#include <vector>

// What one calculation on a working section works with. The library's entry points build a
// context over the library state (GlobalerRechenkontext) and hand it down; the routines below
// them read and write nothing else, so separate contexts can run side by side.
namespace sektra2 {

// Gauss–Legendre rule along a polygon edge: X[1..Anzahl], W[1..Anzahl] (element 0 unused).
struct GaussRegel {
    std::array<double, 7> X{0.0, -0.57735026918962576, 0.57735026918962576};
    std::array<double, 7> W{0.0, 1.0, 1.0};
    int Anzahl = 2;
};

// Ideal values of a working section for one reference point (BerechneIdealeQuerschnittswerte):
// what the elastic plane of any forces needs, kept between calls on an unchanged section.
struct IdealeSchnittwerte {
    std::array<double, 12> Werte{}; // IdealeWerte of the calculation
    double EMax = 0.0, A = 0.0, ys = 0.0, zs = 0.0, I1 = 0.0, I2 = 0.0, Phi = 0.0;
    // What they were computed for.
    double Faktor = 0.0;
    const std::vector<int>* Stahl = nullptr;
    int AnzStahl = 0;
    bool Netto = false;
    double StahlZug = 0.0, BetonZentrisch = 0.0;
    int Punkte = 0, Polygone = 0, Gruppen = 0, Materialien = 0;
};

// The kept ideal values: used only while Erlaubt (the section is a copy of the calculation
// service, unchanged since) and Gueltig (computed since the last change of the section or its
// factors).
struct IdealeWerteVorrat {
    bool Erlaubt = false;
    bool Gueltig = false;
    IdealeSchnittwerte Werte;
};

// A law and the least and greatest stress it gives at any strain (none: it has no limit).
struct Gesetzesgrenzen {
    TMaterial Gesetz;
    bool Begrenzt = false;
    double Kleinste = 0.0, Groesste = 0.0;
};

// State of a working section besides its lists: the limits in force, what its preparation
// derives and what the resultants and ideal values leave behind.
struct Rechenstand {
    Grenzwerte Grenzen;                  // strain limits (mm/m) and reinforcement ratios (%)
    double QuerschnittsRadius = 0.0;     // largest distance of a point from the origin, m
    std::vector<int> StabPolygon;        // per point: solid polygon holding the bar, or −1
    double ZugAbminderung = 0.0;         // tension factor of the concrete part being evaluated
    bool NumerischIntegrieren = false;   // the current polygon is integrated from the axis
    GaussRegel Gauss;                    // rule of the current polygon's material
    std::array<double, 12> IdealeWerte{}; // values of the last ideal-section calculation
    IdealeWerteVorrat IdealeVorrat;       // ideal values kept for the safety factor
    std::uint64_t IdealeWerteGemerkt = 0; // calls that took them from there so far
    // Current items (nullptr = none): the last ones a routine went through.
    TPkt* AktPkt = nullptr;
    TGruppe* AktGruppe = nullptr;
    TBewGr* AktBewGr = nullptr;
    TMaterial* AktMaterial = nullptr;
    // Integrations of the planes of the stiffness service so far (ResultantenNM).
    std::uint64_t Integrationen = 0;
    // Searches of a failure state so far (those of the stiffness service among them) and the
    // planes they evaluated.
    std::uint64_t Bruchsuchen = 0;
    std::uint64_t Bruchebenen = 0;
    // Plane searches of the stiffness service given up because no plane gives their forces.
    std::uint64_t Abbrueche = 0;
    // The stress limits of the laws the service's capacity bound has met, kept with the law.
    std::vector<Gesetzesgrenzen> Spannungsgrenzen;
    // The stiffness caller's start of a failure search (strain index, angle), carried from
    // station to station, or null: a search without a start of its own begins there and leaves
    // its answer there.
    double* Bruchstart = nullptr;
};

// The working section or its factors changed: the kept ideal values are computed anew.
inline void VergissIdealeWerte(Rechenstand& s) { s.IdealeVorrat.Gueltig = false; }

// The stiffness caller's carried failure state in s for the lifetime of this object.
class BruchstartGesetzt {
public:
    BruchstartGesetzt(Rechenstand& s, double* start) : s_(s), vorher_(s.Bruchstart) { s_.Bruchstart = start; }
    ~BruchstartGesetzt() { s_.Bruchstart = vorher_; }
    BruchstartGesetzt(const BruchstartGesetzt&) = delete;
    BruchstartGesetzt& operator=(const BruchstartGesetzt&) = delete;

private:
    Rechenstand& s_;
    double* vorher_;
};

// The working section, its state and the settings of one call.
struct Rechenkontext {
    QuerschnittsListen& Querschnitt;     // points, polygons, groups and materials
    Rechenstand& Stand;
    int MaxIterationen = 50;             // limit of the plane, safety and root iterations
    bool NettoBeton = false;             // concrete behind the bars is deducted (StabPolygon valid)
    bool ProtokollAnzeigen = false;      // the editor's iterations show their protocols
};

} // namespace sektra2
