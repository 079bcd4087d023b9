#pragma once

#include <array>
#include <string>
#include <vector>

#include "rahmex/input/PYKurve.h"
#include "rahmex/model/TFeder.h"

// Families of spring laws of the non-linear spring assistant: p-y curves over depth and the
// table of parabolic laws; their curves for drawing and the laws to append.
namespace rahmex {

// One drawn curve of a family.
struct ScharKurve {
    std::vector<double> W, F;
    unsigned Farbe = 0;
    int Breite = 2;
    std::string Name;
};

// Colour of curve j (from 0), red in the lowest byte.
unsigned ScharFarbe(int j);
// A name cut to 40 characters (UTF-8 aware).
std::string FederName40(const std::string& name);

inline constexpr int ScharMinKurven = 2;
inline constexpr int ScharMaxKurven = 100;

struct PYScharEingabe {
    PYEingabe Anfang, Ende;    // soil and loading switches are those of Anfang
    std::string Anzahl = "4";  // count of curves as typed
};

struct PYSchar {
    bool Fehler = false;
    int Anzahl = 0;
    std::string Protokoll;
    std::string DeltaZ, DeltaD, DeltaPhi, DeltaGamma, DeltaW;
    std::string ZR;                 // "Einflusstiefe z.R = …" of the last curve
    std::vector<ScharKurve> Kurven;
    std::vector<TFeder> Gesetze;    // in normal form, names cut to 40 characters
};

PYSchar BerechnePYSchar(const PYScharEingabe& e);

// The table page: 50 rows (grid rows 2 … 51) of name, force, deformation or stiffness, n.
struct ParabelScharTabelle {
    std::array<std::array<std::string, 4>, 50> Zeilen;   // empty strings
    bool Identisch = false;    // "Druck- und Zugbereich identisch"
    bool Steifigkeit = true;   // "Anfangssteifigkeit vorgeben"
};
// The rows the dialog shows at start.
ParabelScharTabelle ParabelScharStandard();

struct ParabelSchar {
    std::vector<ScharKurve> Kurven;
    std::vector<TFeder> Gesetze;
};
ParabelSchar BerechneParabelSchar(const ParabelScharTabelle& t);

// Copy of the table page as text with its two title rows; empty when no row holds text.
std::string ParabelScharAlsText(const ParabelScharTabelle& t, const std::array<std::array<std::string, 5>, 2>& titel,
                                const std::array<std::string, 50>& zeilentitel);
// Fills the table from clipboard text; false for an empty text.
bool ParabelScharAusText(ParabelScharTabelle& t, const std::string& text);

} // namespace rahmex
