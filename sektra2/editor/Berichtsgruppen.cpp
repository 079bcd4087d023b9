/*
 * Builds the data behind the reinforcement part of the reports. Berichtsgruppen picks a section,
 * finds the hole assignment of its points with Loecher, and pairs each point of a group with the
 * group and material found for the same index in RPktF. FremdePolygone then adds the polygons
 * whose values differ from the group's, and AussparungsHinweis turns those numbers into a line of
 * text.
 */
#include "sektra2/editor/Berichtsgruppen.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>

namespace sektra2 {

std::vector<int> FremdePolygone(const QuerschnittsListen& q, const std::vector<Loch>& loch, int gr)
{
    std::vector<int> polygone;
    const TBewGr* g = q.BewGr.Zeiger(gr);
    for (int j = 0; j < q.Pkt.Count() && g != nullptr; ++j) {
        // loch runs parallel to q.Pkt, so it must hold an entry for each point of q. Points of
        // other groups get -1, for which no polygon is found.
        const int p = q.Pkt[j].BewGr == gr ? loch[static_cast<std::size_t>(j)].Polygon : -1;
        if (const TGruppe* polygon = q.Gruppe.Zeiger(p); polygon != nullptr && !HatPolygonwerte(*g, *polygon))
            polygone.push_back(p);
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first: 2, 0, 2 becomes
    // 0, 2.
    std::sort(polygone.begin(), polygone.end());
    polygone.erase(std::unique(polygone.begin(), polygone.end()), polygone.end());
    return polygone;
}

std::vector<Berichtsgruppe> Berichtsgruppen()
{
    // The working section is the edited one; where it is not (changed since), its own groups.
    const bool eingabe = PktListe.Count() == RPktF.Count();
    const QuerschnittsListen& q = eingabe ? EditorQuerschnitt : ArbeitsQuerschnitt;
    const std::vector<Loch> loch = Loecher(q, Polygonschichten(q));
    std::vector<Berichtsgruppe> gruppen;
    // Group 0 is left out; numbering starts at 1.
    for (int gr = 1; gr < q.BewGr.Count(); ++gr) {
        Berichtsgruppe g;
        g.Nr = gr;
        // The pointer refers into q's own list, so the returned groups must not outlive a change
        // of the section.
        g.Eingabe = &q.BewGr[gr];
        g.Material = RMaterialF.Zeiger(g.Eingabe->MatNr);
        for (int j = 0; j < q.Pkt.Count(); ++j) {
            if (q.Pkt[j].BewGr != gr) continue;
            // The index j serves both q.Pkt and RPktF, so both lists must keep the same point
            // order. A point whose working group is not found is dropped.
            if (const TBewGr* w = RBewGrF.Zeiger(RPktF[j].BewGr)) g.Punkte.push_back({j, w, RMaterialF.Zeiger(w->MatNr)});
        }
        g.Polygone = FremdePolygone(q, loch, gr);
        if (!g.Punkte.empty()) gruppen.push_back(std::move(g));
    }
    return gruppen;
}

std::string AussparungsHinweis(const std::vector<int>& polygone, const std::string& einzug)
{
    if (polygone.empty()) return {};
    std::string nr;
    // Numbers are stored from 0 and shown from 1: {0, 2} gives "1, 3".
    for (int p : polygone) nr += (nr.empty() ? "" : ", ") + std::to_string(p + 1);
    return einzug +
           SprachText("Aussparungen (negative Fläche) in Polygon Nr. " + nr + ": Baustoff und Vordehnung des Polygons",
                      "Recesses (negative area) in polygon No. " + nr + ": material and prestrain of the polygon") +
           CRLF;
}

} // namespace sektra2
