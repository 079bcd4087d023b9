#pragma once

#include <string>
#include <vector>

#include "rahmex/model/Temperaturfeld.h"

// The fire page "Schleuderbeton Temp.": its geometry for the temperature field, the bar layers,
// the reading into a type-5 section and the lists and texts derived from the temperatures.
namespace rahmex {

struct EditorSeiten;
struct SBSeite;
struct TQuerschnitt;

// Geometry and thermal choices of the page (a circle has D.2 = D.a).
Brandgeometrie SBBrandgeometrie(const SBSeite& p);
// The typed ring count; 0 when it is no whole number.
int SBRingAnzahl(const SBSeite& p);
// Computes the field for the page's fire duration into s.Feld.
Temperaturbericht AktualisiereTemperaturen(EditorSeiten& s);

// One bar layer (L = 1, 2) as typed: one bar's area (cm²) and diameter (m), the layer's total (cm²).
struct SBLagenwerte {
    double Stabflaeche = 0.0, Durchmesser = 0.0, Gesamt = 0.0;
    int Anzahl = 0, Stahl = 0;
    double Abstand = 0.0, Vordehnung = 0.0;
};
SBLagenwerte SBLagenWerte(const SBSeite& p, int L);
// Temperature of layer L and of ring i in the field of s; r: the radius it was read at.
double SBTemperaturLage(const EditorSeiten& s, int L, double& r);
double SBTemperaturRing(const EditorSeiten& s, int i, double& r);

// Writes the page into a type-5 section: all extra values 0, then the packed choices, the linear
// values, the layer and ring temperatures of s.Feld and the limit strains from them. The layer
// areas come from the current inputs.
void SBQuerschnittEinlesen(const EditorSeiten& s, TQuerschnitt& q);

// Size and variant lists of a steel kind (0 reinforcing, 1 prestressing steel).
std::vector<std::string> SBStabgroessenTexte(int stahl);
std::vector<std::string> SBWalzungTexte(int stahl);
// The size index after a kind change: kept, at most the last size of the new kind; none is 0.
int SBStabgroesseNachWechsel(int index, int stahl);

// The items of the law list and the ring summary that heads the temperature memo; both empty
// when a wall is not positive or a diameter product is 0.
struct SBTemperaturlisten {
    std::vector<std::string> Baustoffe;
    std::string Zusammenfassung;
};
SBTemperaturlisten SBTemperaturListen(const EditorSeiten& s);
// Concrete area (D.a · D.2 − D.i²)/4 · π, m².
double SBFlaeche(const SBSeite& p);

} // namespace rahmex
