/*
 * Proposes material and prestrain for a recess from the solid polygon it lies in. A point inside
 * the outline is found first, then the innermost polygon covering it, and its values fill whatever
 * the user has not chosen. The proposal is read from and written back to the prestrain globals of
 * the editor.
 */
#include "sektra2/editor/Aussparungswerte.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Polygonschichten.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

std::vector<YZ> PunktEcken(const QuerschnittsListen& q, const std::vector<int>& punkte)
{
    std::vector<YZ> e;
    for (int i : punkte) {
        const TPkt* p = q.Pkt.Zeiger(i);
        // A missing point still takes a place, so the corners keep their count and order.
        e.push_back(p ? YZ{p->yReal, p->zReal} : YZ{});
    }
    return e;
}

// Cuts the outline with a horizontal line and returns the middle of the widest piece inside.
// Corners that are not finite, fewer than three of them, or all at one height give no point.
std::optional<YZ> InnererPunkt(const std::vector<YZ>& ecken)
{
    std::vector<double> hoehen;
    for (const YZ& e : ecken)
        if (std::isfinite(e.y) && std::isfinite(e.z)) hoehen.push_back(e.z);
        else return std::nullopt;
    std::sort(hoehen.begin(), hoehen.end());
    hoehen.erase(std::unique(hoehen.begin(), hoehen.end()), hoehen.end());
    if (hoehen.size() < 2 || ecken.size() < 3) return std::nullopt;
    // The line between two corner heights meets no corner; of the gaps the one nearest the middle.
    const double mitte = (hoehen.front() + hoehen.back()) / 2.0;
    std::size_t k = 1;
    for (std::size_t i = 1; i < hoehen.size(); ++i)
        if (std::fabs((hoehen[i - 1] + hoehen[i]) / 2.0 - mitte) < std::fabs((hoehen[k - 1] + hoehen[k]) / 2.0 - mitte))
            k = i;
    // With heights 0, 1 and 4 the middle is 2; the gaps centre on 0.5 and 2.5, so the second wins
    // and z = 2.5.
    const double z = (hoehen[k - 1] + hoehen[k]) / 2.0;
    std::vector<double> schnitte;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const YZ& a = ecken[i];
        const YZ& b = ecken[(i + 1) % ecken.size()];
        // Horizontal edges drop out here, which keeps the division below from dividing by zero.
        if ((a.z < z) == (b.z < z)) continue;
        schnitte.push_back(a.y + (z - a.z) / (b.z - a.z) * (b.y - a.y));
    }
    std::sort(schnitte.begin(), schnitte.end());
    double breite = 0.0;
    std::optional<YZ> p;
    // Sorted cuts alternate between entering and leaving, so pairs bound the inside.
    for (std::size_t i = 0; i + 1 < schnitte.size(); i += 2)
        if (schnitte[i + 1] - schnitte[i] > breite) {
            breite = schnitte[i + 1] - schnitte[i];
            p = YZ{(schnitte[i] + schnitte[i + 1]) / 2.0, z};
        }
    return p;
}

int VollpolygonUnter(const QuerschnittsListen& q, const std::vector<YZ>& ecken, int matNr)
{
    const std::optional<YZ> p = InnererPunkt(ecken);
    if (!p) return -1;
    const Polygonschichten s(q);
    std::vector<int> deckende;
    bool umschlossen = false;
    s.Deckende(p->y, p->z, deckende, umschlossen);
    int innerstes = -1;
    // The higher rank wins; a negative matNr admits every material.
    for (int i : deckende)
        if ((matNr < 0 || q.Gruppe[i].MatNr == matNr) && (innerstes < 0 || s.Rang(i) > s.Rang(innerstes)))
            innerstes = i;
    return innerstes;
}

Formwerte AussparungsWerte(const QuerschnittsListen& q, const std::vector<YZ>& ecken, Formwerte w, Formwahl wahl)
{
    if (wahl.Material && wahl.Vordehnung) return w;
    // With a chosen material only a polygon of that same material may lend its prestrain.
    const int i = VollpolygonUnter(q, ecken, wahl.Material ? w.MatNr : -1);
    if (i < 0) return w;
    const TGruppe& g = q.Gruppe[i];
    if (!wahl.Material) w.MatNr = g.MatNr;
    if (!wahl.Vordehnung) {
        w.Eps0 = g.Eps0;
        w.ky = g.ky;
        w.kz = g.kz;
    }
    return w;
}

void BieteAussparungswerteAn(const std::vector<YZ>& ecken, int& matNr, Formwahl wahl)
{
    const Formwerte w =
        AussparungsWerte(EditorQuerschnitt, ecken, {matNr, VordehnungEps0, VordehnungKy, VordehnungKz}, wahl);
    matNr = w.MatNr;
    VordehnungEps0 = w.Eps0;
    VordehnungKy = w.ky;
    VordehnungKz = w.kz;
}

// The current choice comes first if valid, then the first solid polygon's valid material, then
// entry 0; -1 means the list is empty.
int AngebotenesMaterial()
{
    if (BaustoffListe.Gueltig(MaterialWahl)) return MaterialWahl;
    for (const auto& g : GruppenListe)
        if (g->Polygonart == Polygonarten::Voll && BaustoffListe.Gueltig(g->MatNr)) return g->MatNr;
    return BaustoffListe.Leer() ? -1 : 0;
}

} // namespace sektra2
