#include "sektra2/engine/StabPolygone.h"

#include "sektra2/engine/MaterialVorbereitung.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// A point closer than this (m) to an edge or a corner lies on the polygon's boundary.
constexpr double RandAbstand = 1e-9;

struct Umlauf {
    int Windungen = 0;     // how often the edges wind about the point (counter-clockwise positive)
    bool AufRand = false;  // the point lies on an edge or a corner
    bool Offen = false;    // an edge's point is missing
    double Flaeche = 0.0;  // signed area of the polygon (counter-clockwise positive)
};

// Within RandAbstand of the origin; a component beyond it decides without the root.
bool Nahe(double y, double z)
{
    return std::fabs(y) <= RandAbstand && std::fabs(z) <= RandAbstand && std::hypot(y, z) <= RandAbstand;
}

// How g winds about (y, z), whether (y, z) lies on its boundary, and its signed area. An edge
// that crosses the line z = const through the point upwards with the point on its left winds
// once counter-clockwise, downwards with the point on its right once clockwise.
Umlauf UmlaufUm(const QuerschnittsListen& q, const TGruppe& g, double y, double z)
{
    Umlauf u;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* p1 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        const TPkt* p2 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (p1 == nullptr || p2 == nullptr) {
            u.Offen = true;
            continue;
        }
        u.Flaeche += (p1->yReal * p2->zReal - p2->yReal * p1->zReal) / 2.0;
        const double ay = p1->yReal - y;
        const double az = p1->zReal - z;
        const double by = p2->yReal - y;
        const double bz = p2->zReal - z;
        const double kreuz = ay * bz - az * by;
        // |kreuz| is the edge's length times the point's distance from its line; the sum of the
        // components bounds that length from above.
        const bool nebenKante = std::fabs(kreuz) <= RandAbstand * (std::fabs(by - ay) + std::fabs(bz - az)) &&
                                std::fabs(kreuz) <= RandAbstand * std::hypot(by - ay, bz - az);
        if (Nahe(ay, az) || Nahe(by, bz) || (nebenKante && ay * by + az * bz <= 0.0)) u.AufRand = true;
        if (az <= 0.0 && bz > 0.0 && kreuz > 0.0) ++u.Windungen;
        else if (az > 0.0 && bz <= 0.0 && kreuz < 0.0) --u.Windungen;
    }
    return u;
}

// +1 when (y, z) lies in the polygon counter-clockwise (a solid part), −1 when it lies in it
// clockwise (a recess), else 0. A point on an edge or a corner lies in the polygon. A polygon
// with a missing point holds none.
int Windung(const Umlauf& u)
{
    if (u.AufRand) return u.Flaeche > 0.0 ? 1 : (u.Flaeche < 0.0 ? -1 : 0);
    if (u.Offen) return 0;
    return u.Windungen == 1 || u.Windungen == -1 ? u.Windungen : 0;
}

} // namespace

int WindungUm(const QuerschnittsListen& q, const TGruppe& g, double y, double z) { return Windung(UmlaufUm(q, g, y, z)); }

int SuchePolygonAmPunkt(const QuerschnittsListen& q, double y, double z)
{
    int polygon = -1;
    for (int i = q.Gruppe.Count() - 1; i >= 0; --i) {
        const TGruppe& g = q.Gruppe[i];
        const int w = Windung(UmlaufUm(q, g, y, z));
        if (w < 0) return -1;
        const TMaterial* m = q.Material.Zeiger(g.MatNr);
        if (w > 0 && m != nullptr && m->EModul > 0.0) polygon = i;
    }
    return polygon;
}

namespace {

bool HatModul(const QuerschnittsListen& q, int matNr)
{
    const TMaterial* m = q.Material.Zeiger(matNr);
    return m != nullptr && AnfangsModul(*m) > 0.0;
}

// SucheLoch with the windings of the polygons about the point kept in windung.
Loch SucheLoch(const QuerschnittsListen& q, double y, double z, int gruppenMatNr, std::vector<signed char>& windung)
{
    const int n = q.Gruppe.Count();
    windung.assign(static_cast<std::size_t>(n), 0);
    bool umschlossen = false;
    for (int i = 0; i < n; ++i) {
        const int w = Windung(UmlaufUm(q, q.Gruppe[i], y, z));
        windung[static_cast<std::size_t>(i)] = static_cast<signed char>(w);
        umschlossen = umschlossen || w != 0;
    }
    // A solid polygon covers the point when the polygons of its material around it, solid ones
    // counted up and recesses down, leave some of it there.
    auto deckt = [&](int i) {
        if (windung[static_cast<std::size_t>(i)] <= 0) return false;
        int netto = 0;
        for (int j = 0; j < n; ++j)
            if (q.Gruppe[j].MatNr == q.Gruppe[i].MatNr) netto += windung[static_cast<std::size_t>(j)];
        return netto > 0;
    };
    int eigenes = -1, mitModul = -1, jedes = -1;
    for (int i = 0; i < n && eigenes < 0; ++i) {
        if (!deckt(i)) continue;
        const int m = q.Gruppe[i].MatNr;
        if (m == gruppenMatNr && q.Material.Gueltig(m)) eigenes = i;
        if (mitModul < 0 && HatModul(q, m)) mitModul = i;
        if (jedes < 0) jedes = i;
    }
    const int polygon = eigenes >= 0 ? eigenes : mitModul >= 0 ? mitModul : jedes;
    if (polygon >= 0) return {polygon, Lochlage::ImPolygon};
    return {-1, umschlossen ? Lochlage::InAussparung : Lochlage::AusserhalbPolygon};
}

} // namespace

Loch SucheLoch(const QuerschnittsListen& q, double y, double z, int gruppenMatNr)
{
    std::vector<signed char> windung;
    return SucheLoch(q, y, z, gruppenMatNr, windung);
}

std::vector<Loch> Loecher(const QuerschnittsListen& q)
{
    std::vector<Loch> l(static_cast<std::size_t>(q.Pkt.Count()));
    std::vector<signed char> windung;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        if (p.BewGr <= 0 || !(p.Flaeche < 0.0)) continue;
        if (const TBewGr* b = q.BewGr.Zeiger(p.BewGr))
            l[static_cast<std::size_t>(i)] = SucheLoch(q, p.yReal, p.zReal, b->MatNr, windung);
    }
    return l;
}

int AussparungsPolygon(const QuerschnittsListen& q, int punkt)
{
    const TPkt* p = q.Pkt.Zeiger(punkt);
    const TBewGr* b = p != nullptr && p->BewGr > 0 ? q.BewGr.Zeiger(p->BewGr) : nullptr;
    if (b == nullptr || !(p->Flaeche < 0.0)) return -1;
    return SucheLoch(q, p->yReal, p->zReal, b->MatNr).Polygon;
}

void BestimmeStabPolygone(const QuerschnittsListen& q, std::vector<int>& stabPolygon)
{
    const int anzahl = q.Pkt.Count();
    stabPolygon.assign(static_cast<std::size_t>(anzahl), -1);
    for (int i = 0; i < anzahl; ++i) {
        const TPkt& p = q.Pkt[i];
        if (!(p.BewGr > 0 && p.Flaeche > 0.0)) continue;
        bool allein = true;
        for (int j = 0; j < anzahl && allein; ++j) {
            if (j == i) continue;
            allein = !(std::fabs(q.Pkt[j].yReal - p.yReal) < 1e-5 && std::fabs(q.Pkt[j].zReal - p.zReal) < 1e-5);
        }
        if (allein) stabPolygon[static_cast<std::size_t>(i)] = SuchePolygonAmPunkt(q, p.yReal, p.zReal);
    }
}

} // namespace sektra2
