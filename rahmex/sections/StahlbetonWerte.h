#pragma once

#include <string>

#include "platform/core/Canvas.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/Querschnittsskizzen.h"

// Live values and sketches of the reinforced-concrete page ("Nicht-Linear") and the design page
// ("Bemessung (Lin.-Elast.)"): rectangle with a centred recess, circle or ring, T-beam of plate
// and web; lengths in m, areas of reinforcement in cm².
namespace rahmex {

struct StahlbetonSeite;
struct BemessungSeite;

// The stored shape code (ExtraVar[QSForm::Slot]) of a page's shape and the page's shape of a
// code: the pages list the shapes in the order of their codes.
constexpr int QSFormDerBetonform(int form) { return form - BetonForm::Rechteck + QSForm::Rechteck; }
constexpr int BetonformDerQSForm(int code) { return code - QSForm::Rechteck + BetonForm::Rechteck; }
static_assert(QSFormDerBetonform(BetonForm::Kreis) == QSForm::Kreis &&
              QSFormDerBetonform(BetonForm::Plattenbalken) == QSForm::Plattenbalken);

// Light blue fill of a section whose material is not a concrete.
inline constexpr platform::Farbe HellBlau = 16765120; // FFD0C0

struct StahlbetonWerte {
    double A = 0.0;     // concrete area, m²
    double AsGes = 0.0; // total reinforcement of the arrangement, cm²
    bool Breite2Rot = false, Hoehe2Rot = false;
    std::string TextA, TextAs, TextRho; // the three lines of the sketch
};

struct BemessungWerte {
    double E = 0.0;                     // kN/m²
    double A = 0.0, I = 0.0;            // m², m⁴
    double EI = 0.0, EA = 0.0, GA = 0.0;
    double As = 0.0;                    // nominal reinforcement drawn in the sketch, cm²
    bool Breite4Rot = false, Hoehe4Rot = false;
    std::string LabelA, LabelI, LabelEI, LabelGA, LabelEA;
    std::string Hinweis;                // note of the arrangement (rectangle and T-beam)
};

StahlbetonWerte BerechneStahlbetonWerte(const StahlbetonSeite& s);
BemessungWerte BerechneBemessungWerte(const BemessungSeite& s);

// Fill of a sketch by the chosen material (a position in BaustoffListe): silver for a concrete,
// light blue for another material, outline only without a material.
Skizzenfuellung FuellungDesMaterials(int material);

// Sketches on a paint box of the given size.
void ZeichneStahlbetonSkizze(platform::Canvas& c, int breite, int hoehe, const StahlbetonSeite& s,
                             const StahlbetonWerte& w);
void ZeichneBemessungSkizze(platform::Canvas& c, int breite, int hoehe, const BemessungSeite& s,
                            const BemessungWerte& w);

// A design concrete left over from a longer material list is cleared.
void BereinigeBemessungsbeton(BemessungSeite& s);

// A recess (rectangle) or inner radius (ring) lies inside the section; the T-beam has none.
bool AussparungPasst(int form, double b, double h, double bi, double hi);

} // namespace rahmex
