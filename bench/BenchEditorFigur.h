#pragma once

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include "bench/BenchBaustoffe.h"
#include "bench/BenchFiguren.h"

// The figures of BenchFiguren.h as the editor's section: concrete polygons, bars of steel and
// holes of the concrete, the moduli prepared as an analysis prepares them, the whole section in view.
namespace bench {

inline void EditorFigur(bool ring, int n)
{
    sektra2::SetzeSektra2Zurueck();
    sektra2::SetzeEditorZurueck();
    sektra2::NeuerQuerschnitt();
    sektra2::QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    q.Material.Add() = BetonPR();
    q.Material.Add() = StahlBilinear();
    const int beton = q.Material.Count() - 2;
    q.BewGr[1].MatNr = beton + 1;
    q.BewGr.Add().MatNr = beton;
    Figur(q, beton, 1, q.BewGr.Count() - 1, ring, n);
    sektra2::BereiteMaterialienVor();
    sektra2::ZoomAlles(800, 600);
}

inline void EditorLeeren()
{
    sektra2::SetzeEditorZurueck();
    sektra2::SetzeSektra2Zurueck();
}

} // namespace bench
