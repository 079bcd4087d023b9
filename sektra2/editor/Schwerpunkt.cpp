/*
 * Brings the polygons of the edited section into a uniform orientation and derives its centroid
 * from them. The centroid step orients first and rebuilds the bar polygons before it computes, so
 * it can be called directly after a change of geometry.
 */
#include "sektra2/editor/Schwerpunkt.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <memory>

namespace sektra2 {

namespace {

bool LetztesPolygonInArbeit()
{
    const int zweiter = Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt;
    return Werkzeug == zweiter ||
           (Werkzeug == Werkzeuge::AnsichtSchieben + Werkzeuge::ZweiterSchritt && WerkzeugAlt == zweiter);
}

} // namespace

void PolygoneOrientieren()
{
    std::unique_ptr<TGruppe> inArbeit;
    // The unfinished polygon is held outside the list during orientation. It was the last element,
    // so adding it again restores its position.
    if (LetztesPolygonInArbeit() && !GruppenListe.Leer()) inArbeit = GruppenListe.Entnehmen(GruppenListe.Count() - 1);
    sektra2::PolygoneOrientieren(GruppenListe, PktListe);
    if (inArbeit) GruppenListe.Add(std::move(inArbeit));
}

void BerechneSchwerpunkt()
{
    PolygoneOrientieren();
    BestimmeStabPolygone(EditorQuerschnitt, StabPolygon);
    const bool ideell = AktLast != nullptr && AktLast->BzgPkt == LastBezug::Ideell;
    const bool netto = Einstellungen[EditorPos::NettoBetonflaeche] == 1;
    Schwerpunkt(EditorQuerschnitt, StabPolygon, netto, SchwerpunktY, SchwerpunktZ,
                ideell ? LastBezug::Ideell : LastBezug::Polygone);
}

} // namespace sektra2
