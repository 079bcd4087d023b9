/*
 * Counts the selected loads in four groups by their kind and turns the counts into label texts,
 * without changing the model.
 */
#include "rahmex/input/Lastkopie.h"

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastarten.h"

namespace rahmex {

MarkierteLasten ZaehleMarkierteLasten()
{
    MarkierteLasten m;
    for (const auto& s : StabListe)
        for (const auto& b : s->Last1F) {
            // Bar loads with a load-case number of 0 or below belong to no user load case and are
            // left out.
            if (!b->Selected || b->Lastfall <= 0) continue;
            // The conditional yields the counter itself, not a copy, so the increment reaches the
            // chosen field.
            ++(IstLinienlast(b->Typ) ? m.Linienlasten : m.Stablasten);
        }
    for (const auto& k : KnotenlastListe) {
        if (!k->Selected) continue;
        ++(IstKnotenkraft(k->Typ) ? m.Knotenlasten : m.Knotenwege);
    }
    return m;
}

LastkopieTexte LastkopieBeschriftung(const MarkierteLasten& m)
{
    auto zeile = [](const char* de, const char* en, int n) { return SprachText(de, en) + std::to_string(n); };
    return {zeile("Linienlasten =  ", "Line Loads =  ", m.Linienlasten),
            zeile("Stablasten =  ", "Beams Loads =  ", m.Stablasten),
            zeile("Knotenlasten =  ", "Nodal loads =  ", m.Knotenlasten),
            zeile("Weggröße am Knoten =  ", "Nodal displacement =  ", m.Knotenwege)};
}

} // namespace rahmex
