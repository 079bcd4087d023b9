// DXF drawing "*.dxf" of both imports: the polyline reader, then the frame program's bars and
// the section library's polygons built from what it read.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzHilfen.h"
#include "platform/core/DXFPolylinien.h"
#include "rahmex/model/DXFPunkte.h"
#include "rahmex/model/ModellZiel.h"
#include "sektra2/editor/DXFImport.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace {

void PruefeStabzuege(const platform::DXFPunkte& p, double skala, const platform::DXFMitte& mitte)
{
    rahmex::ModellPuffer m;
    m.Querschnitte.Add();
    rahmex::ErzeugeStabzuege(p, m.Ziel(), skala, mitte.X, mitte.Y, 0);
    // Points are not merged: two at the same place still give two nodes, so node numbers follow
    // point numbers.
    fuzz::Erwarte(m.Knoten.Count() == p.Anzahl(), "a node per point");
    for (const auto& s : m.Staebe) {
        fuzz::Erwarte(m.Knoten.Gueltig(s->KnA) && s->KnE == s->KnA + 1, "a bar joins a point to the next");
        // A length of 0 passes, as coinciding points may give; NaN and infinity fail.
        fuzz::Erwarte(std::isfinite(s->LGes), "a bar has a length");
    }
}

void PruefePolygone(const platform::DXFPunkte& p, double skala, const platform::DXFMitte& mitte)
{
    // The editor's lists are global and outlive the call. The count check below compares this
    // import with the whole GruppenListe, so polygons left from before would make it fail.
    sektra2::EditorQuerschnitt.Leeren();
    sektra2::EditorBaustoffListe.Add();
    const sektra2::DXFPolygonBilanz b = sektra2::ErzeugeDXFPolygone(p, mitte.X, mitte.Y, skala, 0);
    fuzz::Erwarte(b.Polygone == sektra2::GruppenListe.Count(), "the count of polygons appended");
    for (const auto& g : sektra2::GruppenListe) {
        const int n = g->AnzahlEcken();
        fuzz::Erwarte(n >= 3 && n <= sektra2::DXFMaxPolygonPunkte, "a polygon of 3 to 100 corners");
        // Corners count from 1 and the entry after the last one is checked as well: for a triangle
        // NrPkt[1] to NrPkt[4] must all be valid point numbers.
        for (int k = 1; k <= n + 1; ++k)
            fuzz::Erwarte(sektra2::PktListe.Gueltig(g->NrPkt[static_cast<std::size_t>(k)]), "corners are points");
    }
    sektra2::EditorQuerschnitt.Leeren();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const platform::DXFLesung r = platform::LiesDXF(fuzz::Text(daten, groesse));
    if (r.Fehler != platform::DXFFehler::Keiner) {
        fuzz::Erwarte(r.Punkte.Leer(), "a refused drawing gives no points");
        return 0;
    }
    const platform::DXFPunkte& p = r.Punkte;
    // The three arrays run in parallel; checking their sizes first keeps the loop below from
    // reading past the end of Y.
    fuzz::Erwarte(p.Y.size() == p.X.size() && p.Verbinden.size() == p.X.size(), "x, y and joins per point");
    for (int i = 0; i < p.Anzahl(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A NaN coordinate fails here too, since its comparison with the limit is false.
        fuzz::Erwarte(std::fabs(p.X[k]) <= platform::MaxDXFKoordinate && std::fabs(p.Y[k]) <= platform::MaxDXFKoordinate,
                      "points lie within the coordinate limit");
    }
    // A drawing can be read without an error and still hold no points; then there is no centre to
    // take.
    if (p.Leer()) return 0;
    // Both imports run at full size and at a thousandth, where a distance of 5000 becomes 5. The
    // centre depends on the scale, so it is taken anew in each round.
    for (const double skala : {1.0, 0.001}) {
        const platform::DXFMitte mitte = platform::SkalierteMitte(p, skala);
        PruefeStabzuege(p, skala, mitte);
        PruefePolygone(p, skala, mitte);
    }
    return 0;
}
