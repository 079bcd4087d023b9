/*
 * Tells which fields of a section refer to the material list and reads or writes them in one
 * uniform way. A caller gets the references from MaterialVerweise and passes each to
 * VerweisPosition or SetzeVerweisPosition, so it need not know the fields of each section type.
 */
#include "rahmex/model/MaterialVerweise.h"

#include "rahmex/model/Positionen.h"
#include "rahmex/model/TQuerschnitt.h"

namespace rahmex {

namespace {

MaterialVerweis Beton() { return {VerweisOrt::MaterialBeton, 0, false, false}; }
MaterialVerweis Stahl() { return {VerweisOrt::MaterialStahl, 0, false, false}; }
MaterialVerweis Slot(int k, bool grenzzustand, bool darfFehlen) { return {VerweisOrt::ExtraVar, k, grenzzustand, darfFehlen}; }

} // namespace

std::vector<MaterialVerweis> MaterialVerweise(const TQuerschnitt& q)
{
    // Only the exact value 1 switches on the additional references, and QSTyp::Bemessung ignores
    // it.
    const bool eigeneGrenzzustand = q.ExtraVar[33] == 1.0;
    switch (q.Typ) {
    case QSTyp::Stahlbeton:
        if (eigeneGrenzzustand) return {Beton(), Stahl(), Slot(32, true, false), Slot(34, true, false)};
        return {Beton(), Stahl()};
    case QSTyp::Bemessung:
        return {Beton(), Stahl()};
    case QSTyp::Schleuderbeton: {
        std::vector<MaterialVerweis> r{Beton(), Slot(16, false, true), Slot(26, false, true), Slot(36, false, true)};
        if (eigeneGrenzzustand) {
            r.push_back(Slot(22, true, true));
            r.push_back(Slot(32, true, true));
            r.push_back(Slot(42, true, true));
            // Unlike the three slots before it, this one must name a material.
            r.push_back(Slot(34, true, false));
        }
        return r;
    }
    default:
        return {};
    }
}

int VerweisPosition(const TQuerschnitt& q, const MaterialVerweis& v)
{
    switch (v.Ort) {
    case VerweisOrt::MaterialBeton: return q.MaterialBeton;
    case VerweisOrt::MaterialStahl: return q.MaterialStahl;
    // The slot holds a floating-point number, which is turned into a whole position here.
    case VerweisOrt::ExtraVar: return PositionAbgeschnitten(q.ExtraVar[v.Slot]);
    }
    // Reached only if Ort holds none of the enumerators.
    return KeinePosition;
}

void SetzeVerweisPosition(TQuerschnitt& q, const MaterialVerweis& v, int position)
{
    switch (v.Ort) {
    case VerweisOrt::MaterialBeton: q.MaterialBeton = position; break;
    case VerweisOrt::MaterialStahl: q.MaterialStahl = position; break;
    case VerweisOrt::ExtraVar: q.ExtraVar[v.Slot] = position; break;
    }
}

} // namespace rahmex
