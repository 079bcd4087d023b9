#pragma once

#include <cmath>
#include <span>
#include <string>

#include "sektra2/engine/Punkttabelle.h"
#include "sektra2/engine/TMaterial.h"

// The values of a material law that the laws read, named as the material dialog and its
// tension-stiffening dialog name their fields, for the faults that name a value. Header-only,
// as PruefePunkttabelle.
namespace sektra2 {

// The block of a material that holds a value.
enum class Gesetzblock { Modul, PRL, PEC2, MWB };

// One value: its block and place there (from 1), the caption of its field, the group the field
// stands in, the unit the dialog shows and the divisor from the stored to the shown value
// (stresses are stored in kN/m², shown in N/mm²).
struct Gesetzwert {
    Gesetzblock Block;
    int Index;
    const char* De;
    const char* En;
    const char* GruppeDe;
    const char* GruppeEn;
    const char* Einheit;
    double Teiler = 1.0;

    double Von(const TMaterial& m) const
    {
        const auto i = static_cast<std::size_t>(Index);
        switch (Block) {
        case Gesetzblock::PRL: return m.PRL[i];
        case Gesetzblock::PEC2: return m.PEC2[i];
        case Gesetzblock::MWB: return m.MWB[i];
        case Gesetzblock::Modul: break;
        }
        return m.EModul;
    }

    // The caption in quotes, in German or English.
    std::string Zitat(bool englisch) const { return "\"" + std::string(englisch ? En : De) + "\""; }
    // "<caption>" (<group>).
    std::string Name(bool englisch) const
    {
        const std::string gruppe = englisch ? GruppeEn : GruppeDe;
        return Zitat(englisch) + (gruppe.empty() ? "" : " (" + gruppe + ")");
    }
};

namespace gesetzwerte {

inline constexpr const char* Spannung = "Spannung bei Erreichen der Fließgrenze";
inline constexpr const char* Stress = "Stress at the beginning of yielding";
inline constexpr const char* Dehnung = "Dehnung bei Erreichen der Fließgrenze";
inline constexpr const char* Strain = "Strain at the beginning of yielding";
inline constexpr const char* ExponentN = "Exponent n (bestimmt die Völligkeit der Parabel)";
inline constexpr const char* ExponentNEn = "Exponent n (defines shape of parabola)";

// Both blocks of the parabola-rectangle page: compression 1..5, tension 11..15.
inline constexpr Gesetzwert Parabel[] = {
    {Gesetzblock::PRL, 1, Spannung, Stress, "Druck", "compression", " N/mm²", 1000.0},
    {Gesetzblock::PRL, 2, Dehnung, Strain, "Druck", "compression", " mm/m"},
    {Gesetzblock::PRL, 3, ExponentN, ExponentNEn, "Druck", "compression", ""},
    {Gesetzblock::PRL, 4, "Spannung Sigma.2", "Stress Sigma.2", "Druck", "compression", " N/mm²", 1000.0},
    {Gesetzblock::PRL, 5, "Dehnung eps.2", "Strain eps.2", "Druck", "compression", " mm/m"},
    {Gesetzblock::PRL, 11, Spannung, Stress, "Zug", "tension", " N/mm²", 1000.0},
    {Gesetzblock::PRL, 12, Dehnung, Strain, "Zug", "tension", " mm/m"},
    {Gesetzblock::PRL, 13, ExponentN, ExponentNEn, "Zug", "tension", ""},
    {Gesetzblock::PRL, 14, "Spannung Sigma.2", "Stress Sigma.2", "Zug", "tension", " N/mm²", 1000.0},
    {Gesetzblock::PRL, 15, "Dehnung eps.2", "Strain eps.2", "Zug", "tension", " mm/m"},
};

// The EC2 page; k is not a field, the dialog derives it from E.c, f.c and eps.c1.
inline constexpr Gesetzwert EC2[] = {
    {Gesetzblock::PEC2, 3, "E-Modul E.c", "E-Modulus E.c", "Druck", "compression", " N/mm²"},
    {Gesetzblock::PEC2, 1, "Spannung f.c", "Sigma f.c", "Druck", "compression", " N/mm²", 1000.0},
    {Gesetzblock::PEC2, 2, "Dehnung eps.c1", "Strain eps.c1", "Druck", "compression", " mm/m"},
    {Gesetzblock::PEC2, 4, "k = 1,1 * E.c * eps.c1 / f.c", "k = 1.1 * E.c * eps.c1 / f.c", "Druck", "compression", ""},
    {Gesetzblock::PEC2, 11, "f.ct", "f.ct", "Zug", "tension", " N/mm²", 1000.0},
    {Gesetzblock::PEC2, 12, "eps.ct", "eps.ct", "Zug", "tension", " mm/m"},
    {Gesetzblock::PEC2, 13, "Exponent k (bestimmt die Völligkeit der Parabel)", "Exponent k (defines shape of parabola)", "Zug",
     "tension", ""},
};

// The tension-stiffening dialog of a concrete.
inline constexpr Gesetzwert Mitwirkung[] = {
    {Gesetzblock::MWB, 3, "Beton wirkt auf Zug voll mit bis Betondehnung", "Full tension of concrete till concrete strain",
     "Mitwirkung des Betons auf Zug", "tension stiffening", " mm/m"},
    {Gesetzblock::MWB, 1, "Keine versteifende Wirkung mehr ab Betonstahldehnung", "No stiffening effect after reinforcement strain",
     "Mitwirkung des Betons auf Zug", "tension stiffening", " mm/m"},
    {Gesetzblock::MWB, 2, "Exponent n, bestimmt den Verlauf der Abminderung", "Exponent n, defines shape of reduction",
     "Mitwirkung des Betons auf Zug", "tension stiffening", ""},
};

inline constexpr Gesetzwert EModul{Gesetzblock::Modul, 0, "E-Modul", "E-Modulus", "", "", " N/mm²"};

} // namespace gesetzwerte

// The first value of the block that the law reads and that is no finite number, as a fault
// naming its field; empty when all are finite.
inline TabellenBefund NichtEndlicherGesetzwert(const TMaterial& m, std::span<const Gesetzwert> block)
{
    for (const Gesetzwert& w : block) {
        const double v = w.Von(m);
        if (std::isfinite(v)) continue;
        const std::string zahl = std::isnan(v) ? "NaN" : v > 0.0 ? "inf" : "-inf";
        return {"der Wert " + w.Name(false) + " = " + zahl + " ist keine endliche Zahl",
                "the value " + w.Name(true) + " = " + zahl + " is no finite number"};
    }
    return {};
}

} // namespace sektra2
