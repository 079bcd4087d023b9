#include "sektra2/engine/Polygonschichten.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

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

// At least three corners, all of them present, of finite coordinates.
bool Vollstaendig(const QuerschnittsListen& q, const TGruppe& g)
{
    const int ecken = g.AnzahlEcken();
    if (ecken < 3) return false;
    for (int k = 1; k <= ecken; ++k) {
        const TPkt* p = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        if (p == nullptr || !std::isfinite(p->yReal) || !std::isfinite(p->zReal)) return false;
    }
    return true;
}

} // namespace

Eckenflaeche EckenWerte(const QuerschnittsListen& q, const TGruppe& g)
{
    double a = 0.0, sy = 0.0, sz = 0.0;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* p1 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        const TPkt* p2 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (p1 == nullptr || p2 == nullptr) continue;
        const double kreuz = p1->yReal * p2->zReal - p2->yReal * p1->zReal;
        a += kreuz / 2.0;
        sy += (p1->yReal + p2->yReal) * kreuz / 6.0;
        sz += (p1->zReal + p2->zReal) * kreuz / 6.0;
    }
    return a != 0.0 ? Eckenflaeche{a, sy / a, sz / a} : Eckenflaeche{};
}

int WindungUm(const QuerschnittsListen& q, const TGruppe& g, double y, double z, bool* aufRand)
{
    const Umlauf u = UmlaufUm(q, g, y, z);
    if (aufRand != nullptr) *aufRand = u.AufRand;
    if (u.AufRand) return u.Flaeche > 0.0 ? 1 : (u.Flaeche < 0.0 ? -1 : 0);
    if (u.Offen) return 0;
    return u.Windungen == 1 || u.Windungen == -1 ? u.Windungen : 0;
}

bool HatAussparungspolygone(const QuerschnittsListen& q)
{
    return std::any_of(q.Gruppe.begin(), q.Gruppe.end(),
                       [](const auto& g) { return g->Polygonart != Polygonarten::Voll; });
}

Polygonschichten::Polygonschichten(const QuerschnittsListen& q, bool rangfolge)
    : q_(q), e_(static_cast<std::size_t>(q.Gruppe.Count()))
{
    const int n = q.Gruppe.Count();
    for (int i = 0; i < n; ++i) {
        const TGruppe& g = q.Gruppe[i];
        Eintrag& e = e_[static_cast<std::size_t>(i)];
        e.Voll = g.Polygonart == Polygonarten::Voll;
        e.Gueltig = Vollstaendig(q, g);
        if (!e.Gueltig) continue;
        e.y0 = e.z0 = HUGE_VAL;
        e.y1 = e.z1 = -HUGE_VAL;
        for (int k = 1; k <= g.AnzahlEcken(); ++k) {
            const TPkt& p = q.Pkt[g.NrPkt[static_cast<std::size_t>(k)]];
            e.y0 = std::min(e.y0, p.yReal);
            e.y1 = std::max(e.y1, p.yReal);
            e.z0 = std::min(e.z0, p.zReal);
            e.z1 = std::max(e.z1, p.zReal);
        }
    }
    // A single polygon is of class 0 and rank 0.
    if (n <= 1 || (!rangfolge && !HatAussparungspolygone(q))) return;
    std::vector<int> vertreter;  // the first polygon of each class
    std::vector<Eckenflaeche> w(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TGruppe& g = q.Gruppe[i];
        w[static_cast<std::size_t>(i)] = EckenWerte(q, g);
        auto k = std::find_if(vertreter.begin(), vertreter.end(), [&](int v) { return GleicheWerte(q.Gruppe[v], g); });
        e_[static_cast<std::size_t>(i)].Klasse = static_cast<int>(k - vertreter.begin());
        if (k == vertreter.end()) vertreter.push_back(i);
    }
    std::vector<int> folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), 0);
    auto schluessel = [&](int i) {
        const Eckenflaeche& f = w[static_cast<std::size_t>(i)];
        return std::make_tuple(-std::fabs(f.A), f.y, f.z, i);
    };
    std::sort(folge.begin(), folge.end(), [&](int a, int b) { return schluessel(a) < schluessel(b); });
    for (int r = 0; r < n; ++r) e_[static_cast<std::size_t>(folge[static_cast<std::size_t>(r)])].Rang = r;
}

void Polygonschichten::Deckende(double y, double z, std::vector<int>& deckende, bool& umschlossen) const
{
    deckende.clear();
    umschlossen = false;
    std::vector<int> aus;  // the recess polygons around the point
    for (int i = 0; i < static_cast<int>(e_.size()); ++i) {
        const Eintrag& e = e_[static_cast<std::size_t>(i)];
        // An incomplete polygon has no box; its winding alone tells.
        if (e.Gueltig && (y < e.y0 - RandAbstand || y > e.y1 + RandAbstand || z < e.z0 - RandAbstand ||
                          z > e.z1 + RandAbstand))
            continue;
        bool rand = false;
        if (WindungUm(q_, q_.Gruppe[i], y, z, &rand) == 0) continue;
        umschlossen = true;
        if (e.Voll) deckende.push_back(i);
        else if (!rand) aus.push_back(i);
    }
    if (aus.empty()) return;
    // Per class, from the outside in.
    auto vorher = [&](int a, int b) {
        return std::make_pair(Klasse(a), Rang(a)) < std::make_pair(Klasse(b), Rang(b));
    };
    std::vector<int> voll;
    voll.swap(deckende);
    std::sort(voll.begin(), voll.end(), vorher);
    std::sort(aus.begin(), aus.end(), vorher);
    std::vector<int> v, a;
    for (std::size_t i = 0, j = 0; i < voll.size();) {
        const int k = Klasse(voll[i]);
        v.clear();
        a.clear();
        for (; i < voll.size() && Klasse(voll[i]) == k; ++i) v.push_back(voll[i]);
        for (; j < aus.size() && Klasse(aus[j]) < k; ++j) {}
        for (; j < aus.size() && Klasse(aus[j]) == k; ++j) a.push_back(aus[j]);
        NimmAb(v, a, [](int, int) {}, [&](int p) { deckende.push_back(p); }, [](int) {});
    }
    std::sort(deckende.begin(), deckende.end());
}

} // namespace sektra2
