/*
 * Merges nodes that lie within a tolerance and brings bars, supports and nodal loads into line.
 * Ziele first names a survivor for every old position; supports and nodal loads are settled while
 * the old numbers still hold, then the references are renumbered, the merged nodes deleted and
 * bars removed that have no length or double another. The order matters, as each step relies on
 * the numbering the one before it left. Deleted loads are reported to the caller, and the variant
 * for the global model shows them in a message.
 */
#include "rahmex/model/VereinigeKnoten.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// alpha does not count: an angle alone makes no support. Every field tested here is copied by
// UebernimmLager, so a survivor that took over a support counts as supported from then on.
bool HatLager(const TKnoten& k)
{
    return k.xT != 0 || k.yT != 0 || k.rT != 0 || k.xS != 0.0 || k.yS != 0.0 || k.rS != 0.0 || k.Lagertyp != 0 ||
           k.ABreiteX != 0.0 || k.ABreiteY != 0.0;
}

void UebernimmLager(TKnoten& ziel, const TKnoten& quelle)
{
    ziel.xS = quelle.xS;
    ziel.yS = quelle.yS;
    ziel.rS = quelle.rS;
    ziel.alpha = quelle.alpha;
    ziel.Lagertyp = quelle.Lagertyp;
    ziel.xT = quelle.xT;
    ziel.yT = quelle.yT;
    ziel.rT = quelle.rT;
    ziel.ABreiteX = quelle.ABreiteX;
    ziel.ABreiteY = quelle.ABreiteY;
}

// The surviving node of every node. From the last node down, a node not yet taken takes every
// lower node that coincides with it; a taken node takes none, so nodes merge in pairs and not
// along chains (0, 0.06 and 0.12 mm stay two nodes). Nodes are searched in x order.
std::vector<int> Ziele(const platform::Sammlung<TKnoten>& knoten)
{
    const int n = knoten.Count();
    std::vector<int> ziel(static_cast<std::size_t>(n));
    std::iota(ziel.begin(), ziel.end(), 0);
    auto z = [&](int i) -> int& { return ziel[static_cast<std::size_t>(i)]; };
    std::vector<int> folge;
    // Nodes with a NaN or infinite coordinate stay out, as NaN would break the ordering the sort
    // needs. They keep themselves as target.
    for (int i = 0; i < n; ++i)
        if (std::isfinite(knoten[i].xReal) && std::isfinite(knoten[i].yReal)) folge.push_back(i);
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return knoten[a].xReal < knoten[b].xReal; });
    std::vector<std::size_t> rang(static_cast<std::size_t>(n), 0);
    for (std::size_t r = 0; r < folge.size(); ++r) rang[static_cast<std::size_t>(folge[r])] = r;
    std::vector<bool> genommen(static_cast<std::size_t>(n), false);
    for (int i = n - 1; i >= 1; --i) {
        if (genommen[static_cast<std::size_t>(i)] || !std::isfinite(knoten[i].xReal) || !std::isfinite(knoten[i].yReal))
            continue;
        const TKnoten& a = knoten[i];
        auto nimm = [&](int j) {
            // Only lower positions are taken. As i runs downwards, a node still free at its turn
            // can no longer be taken, so every target is its own target.
            if (j >= i || genommen[static_cast<std::size_t>(j)]) return;
            if (std::fabs(knoten[j].yReal - a.yReal) >= KnotenToleranz) return;
            genommen[static_cast<std::size_t>(j)] = true;
            z(j) = i;
        };
        const std::size_t r = rang[static_cast<std::size_t>(i)];
        // Both scans stop at the first node that is KnotenToleranz or more away in x, since the
        // sort puts the rest farther off. k-- > 0 tests the old value, so the body sees r - 1 down
        // to 0, and nothing at r = 0.
        for (std::size_t k = r; k-- > 0 && a.xReal - knoten[folge[k]].xReal < KnotenToleranz;) nimm(folge[k]);
        for (std::size_t k = r + 1; k < folge.size() && knoten[folge[k]].xReal - a.xReal < KnotenToleranz; ++k)
            nimm(folge[k]);
    }
    return ziel;
}

// Nodal loads of removed nodes go to their survivor, unless the survivor already holds a load
// of the same load case and kind: its own load wins, and of several removed nodes the one
// with the higher position.
int DoppelteKnotenlastenEntfernen(const ModellZiel& m, const std::vector<int>& ziel)
{
    auto z = [&](int i) { return ziel[static_cast<std::size_t>(i)]; };
    const int n = static_cast<int>(ziel.size());
    auto gueltig = [&](int nr) { return nr >= 0 && nr < n; };
    std::set<std::tuple<int, int, int>> belegt;   // survivor, load case, kind
    // The survivors' own loads go in first, so they win. Two equal loads already on a survivor
    // both stay, since only moved loads are dropped.
    for (const auto& k : m.Knotenlasten)
        if (gueltig(k->KnNr) && z(k->KnNr) == k->KnNr) belegt.emplace(k->KnNr, k->Lastfall, k->Typ);
    std::vector<int> folge;
    for (int i = 0; i < m.Knotenlasten.Count(); ++i)
        if (gueltig(m.Knotenlasten[i].KnNr) && z(m.Knotenlasten[i].KnNr) != m.Knotenlasten[i].KnNr) folge.push_back(i);
    // Higher nodes first; stable, so loads of one node keep their list order. If nodes 2 and 5
    // both go to 7 with the same load case and kind, the load of 5 enters and that of 2 is
    // refused.
    std::stable_sort(folge.begin(), folge.end(),
                     [&](int a, int b) { return m.Knotenlasten[a].KnNr > m.Knotenlasten[b].KnNr; });
    std::vector<bool> weg(static_cast<std::size_t>(m.Knotenlasten.Count()), false);
    for (int i : folge) {
        const TKnotenlast& k = m.Knotenlasten[i];
        if (!belegt.emplace(z(k.KnNr), k.Lastfall, k.Typ).second) weg[static_cast<std::size_t>(i)] = true;
    }
    int geloescht = 0;
    for (int i = m.Knotenlasten.Count() - 1; i >= 0; --i)
        if (weg[static_cast<std::size_t>(i)]) {
            m.Knotenlasten.Delete(i);
            ++geloescht;
        }
    return geloescht;
}

// The bars removed that held loads, from the last: position and number of loads.
std::vector<std::pair<int, int>> EntferneDoppelteStaebe(platform::Sammlung<TStab>& staebe)
{
    std::map<std::pair<int, int>, int> letzter;
    // The smaller node comes first, so bars 2-5 and 5-2 share the key (2, 5).
    auto schluessel = [](const TStab& s) { return std::minmax(s.KnA, s.KnE); };
    for (int i = 0; i < staebe.Count(); ++i) letzter[schluessel(staebe[i])] = i;
    std::vector<std::pair<int, int>> mitLasten;
    for (int i = staebe.Count() - 1; i >= 0; --i) {
        const TStab& s = staebe[i];
        // letzter holds positions from before the deletions. Going down from the end leaves the
        // positions below i unchanged, so the comparison stays valid.
        if (s.KnA != s.KnE && letzter[schluessel(s)] == i) continue;
        if (s.Last1F.Count() > 0) mitLasten.emplace_back(i, s.Last1F.Count());
        staebe.Delete(i);
    }
    return mitLasten;
}

} // namespace

std::vector<int> VereinigeKnoten(const ModellZiel& m, GeloeschteLasten* geloescht)
{
    const int n = m.Knoten.Count();
    // Looked up before any node is deleted, because the deletions shift the positions; -1 for
    // another model or without a current node.
    const int akt = &m.Knoten == &KnotenListe && AktKnoten ? KnotenListe.IndexOf(AktKnoten) : -1;
    const std::vector<int> ziel = Ziele(m.Knoten);
    auto z = [&](int i) { return ziel[static_cast<std::size_t>(i)]; };

    // Removed nodes are visited in ascending order, so the lowest one with a support hands it over
    // whole; later ones find the survivor supported.
    for (int i = 0; i < n; ++i)
        if (z(i) != i && !HatLager(m.Knoten[z(i)]) && HatLager(m.Knoten[i])) UebernimmLager(m.Knoten[z(i)], m.Knoten[i]);
    const int knotenlasten = DoppelteKnotenlastenEntfernen(m, ziel);

    std::vector<int> neu(static_cast<std::size_t>(n), -1);
    for (int i = 0, k = 0; i < n; ++i)
        if (z(i) == i) neu[static_cast<std::size_t>(i)] = k++;
    std::vector<int> position(static_cast<std::size_t>(n));
    // Of four nodes where 1 goes to 3, neu is 0, -1, 1, 2 and position becomes 0, 2, 1, 2.
    for (int i = 0; i < n; ++i) position[static_cast<std::size_t>(i)] = neu[static_cast<std::size_t>(z(i))];
    auto umnummern = [&](int& nr) {
        if (nr >= 0 && nr < n) nr = position[static_cast<std::size_t>(nr)];
    };

    for (auto& s : m.Staebe) {
        umnummern(s->KnA);
        umnummern(s->KnE);
    }
    for (auto& k : m.Knotenlasten) umnummern(k->KnNr);
    for (int i = n - 1; i >= 0; --i)
        if (z(i) != i) m.Knoten.Delete(i);
    if (akt >= 0) AktKnoten = &KnotenListe[position[static_cast<std::size_t>(akt)]];
    // Has to follow the renumbering: only then do bars between merged nodes show equal ends.
    std::vector<std::pair<int, int>> staebe = EntferneDoppelteStaebe(m.Staebe);
    if (geloescht) {
        // The bars were collected from the last one down; the report lists them in ascending
        // order.
        std::reverse(staebe.begin(), staebe.end());
        geloescht->Staebe = std::move(staebe);
        geloescht->Knotenlasten = knotenlasten;
    }
    return position;
}

std::string GeloeschteLastenText(const GeloeschteLasten& g)
{
    if (g.Leer()) return {};
    std::string zeilen;
    for (const auto& [stab, lasten] : g.Staebe) {
        const std::string n = std::to_string(lasten), nr = std::to_string(stab);
        zeilen += "   " + SprachText("Stab " + nr + " mit " + (lasten == 1 ? "seiner Last" : "seinen " + n + " Lasten"),
                                     "beam " + nr + " with " + (lasten == 1 ? "its load" : "its " + n + " loads")) +
                  "\r\n";
    }
    if (g.Knotenlasten > 0) {
        const std::string n = std::to_string(g.Knotenlasten);
        zeilen += "   " + SprachText(g.Knotenlasten == 1 ? "eine Knotenlast" : n + " Knotenlasten",
                                     g.Knotenlasten == 1 ? "one nodal load" : n + " nodal loads") +
                  "\r\n";
    }
    return SprachText("Das Vereinigen der Knoten hat gelöscht:\r\n\r\n" + zeilen +
                          "\r\n\"Rückgängig\" holt sie zurück.",
                      "Merging the nodes deleted:\r\n\r\n" + zeilen + "\r\n\"Undo\" brings them back.");
}

void VereinigeKnoten()
{
    GeloeschteLasten g;
    VereinigeKnoten(GlobalesModellZiel(), &g);
    if (!g.Leer()) platform::MessageDlg(GeloeschteLastenText(g), platform::MsgTyp::Information, platform::Knopf::OK);
}

} // namespace rahmex
