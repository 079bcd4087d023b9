#include "sektra2/engine/Polygonschichten.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>
#include <utility>

namespace sektra2 {

namespace {

struct Umlauf {
    int Windungen = 0;     // how often the edges wind about the point (counter-clockwise positive)
    bool AufRand = false;  // the point lies on an edge or a corner
    bool Offen = false;    // an edge's point is missing
    double Flaeche = 0.0;  // signed area of the polygon (counter-clockwise positive)
};

// Within Lagetoleranz of the origin; a component beyond it decides without the root.
bool Nahe(double y, double z)
{
    return std::fabs(y) <= Lagetoleranz && std::fabs(z) <= Lagetoleranz && std::hypot(y, z) <= Lagetoleranz;
}

// Whether the edge from a to b (both relative to the point; kreuz = a × b) passes within
// Lagetoleranz of the point: an end near it, or the point's foot on the edge and |kreuz|, the edge's
// length times the point's distance from its line, small (the sum of the components bounds that
// length from above).
bool KanteNahe(double ay, double az, double by, double bz, double kreuz)
{
    if (Nahe(ay, az) || Nahe(by, bz)) return true;
    return std::fabs(kreuz) <= Lagetoleranz * (std::fabs(by - ay) + std::fabs(bz - az)) &&
           std::fabs(kreuz) <= Lagetoleranz * std::hypot(by - ay, bz - az) && ay * by + az * bz <= 0.0;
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
        if (KanteNahe(ay, az, by, bz, kreuz)) u.AufRand = true;
        if (az <= 0.0 && bz > 0.0 && kreuz > 0.0) ++u.Windungen;
        else if (az > 0.0 && bz <= 0.0 && kreuz < 0.0) --u.Windungen;
    }
    return u;
}

// A direction from the point along an edge that runs through it (within Lagetoleranz), and how far
// the edge runs that way.
struct Strahl {
    double Winkel = 0.0, Laenge = 0.0;
};

// How a complete polygon g winds about the point (y, z) seen from just beside it in the direction
// (uy, uz), the edges within Lagetoleranz of the point taken to run through it: the signed
// crossings of the ray from the point along u with the other edges (those through the point
// cross it nowhere). Where strahlen is given, it takes the directions of the edges through the
// point.
int WindungNeben(const QuerschnittsListen& q, const TGruppe& g, double y, double z, double uy, double uz,
                 std::vector<Strahl>* strahlen)
{
    int w = 0;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt& p1 = q.Pkt[g.NrPkt[static_cast<std::size_t>(k)]];
        const TPkt& p2 = q.Pkt[g.NrPkt[static_cast<std::size_t>(k % n + 1)]];
        const double ay = p1.yReal - y, az = p1.zReal - z, by = p2.yReal - y, bz = p2.zReal - z;
        const double kreuz = ay * bz - az * by;
        const bool nahe = !(std::min(ay, by) > Lagetoleranz || std::max(ay, by) < -Lagetoleranz ||
                            std::min(az, bz) > Lagetoleranz || std::max(az, bz) < -Lagetoleranz) &&
                          KanteNahe(ay, az, by, bz, kreuz);
        if (nahe) {
            if (strahlen == nullptr) continue;
            // Towards each end that does not lie at the point itself.
            for (const auto& [ey, ez] : {std::pair{ay, az}, std::pair{by, bz}})
                if (!Nahe(ey, ez)) strahlen->push_back({std::atan2(ez, ey), std::hypot(ey, ez)});
            continue;
        }
        // The ends' sides of the line along u (left positive) and where the edge crosses it.
        const double ha = uy * az - uz * ay, hb = uy * bz - uz * by;
        if (ha <= 0.0 && hb > 0.0 && kreuz > 0.0) ++w;
        else if (hb <= 0.0 && ha > 0.0 && kreuz < 0.0) --w;
    }
    return w;
}

// The directions halving the sectors into which the rays divide the plane around the point: none
// for no ray (the point lies on no edge); rays closer than Lagetoleranz to each other all along
// their length run together.
void Winkelhalbierende(std::vector<Strahl>& strahlen, std::vector<double>& halbierende)
{
    halbierende.clear();
    if (strahlen.empty()) return;
    std::sort(strahlen.begin(), strahlen.end(), [](const Strahl& a, const Strahl& b) { return a.Winkel < b.Winkel; });
    constexpr double Kreis = 2.0 * std::numbers::pi;
    const std::size_t n = strahlen.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Strahl& a = strahlen[i];
        const Strahl& b = strahlen[(i + 1) % n];
        const double luecke = i + 1 < n ? b.Winkel - a.Winkel : b.Winkel + Kreis - a.Winkel;
        if (luecke * std::max(a.Laenge, b.Laenge) > Lagetoleranz) halbierende.push_back(a.Winkel + luecke / 2.0);
    }
    // All rays run together: the one sector around them.
    if (halbierende.empty()) halbierende.push_back(strahlen.front().Winkel + Kreis / 2.0);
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

bool IstVoll(const QuerschnittsListen& q, const TGruppe& g)
{
    if (g.Polygonart == Polygonarten::Voll) return true;
    if (g.Polygonart == Polygonarten::Aussparung) return false;
    return EckenWerte(q, g).A > 0.0;
}

bool HatAussparungspolygone(const QuerschnittsListen& q)
{
    return std::any_of(q.Gruppe.begin(), q.Gruppe.end(), [&](const auto& g) { return !IstVoll(q, *g); });
}

Polygonschichten::Polygonschichten(const QuerschnittsListen& q, bool rangfolge)
    : q_(q), e_(static_cast<std::size_t>(q.Gruppe.Count()))
{
    const int n = q.Gruppe.Count();
    for (int i = 0; i < n; ++i) {
        const TGruppe& g = q.Gruppe[i];
        Eintrag& e = e_[static_cast<std::size_t>(i)];
        e.Voll = IstVoll(q, g);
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
    std::vector<int> folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), 0);
    BildeKlassen(folge);
    std::vector<Eckenflaeche> w(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) w[static_cast<std::size_t>(i)] = EckenWerte(q, q.Gruppe[i]);
    std::iota(folge.begin(), folge.end(), 0);
    auto schluessel = [&](int i) {
        const Eckenflaeche& f = w[static_cast<std::size_t>(i)];
        return std::make_tuple(-std::fabs(f.A), f.y, f.z, i);
    };
    std::sort(folge.begin(), folge.end(), [&](int a, int b) { return schluessel(a) < schluessel(b); });
    for (int r = 0; r < n; ++r) e_[static_cast<std::size_t>(folge[static_cast<std::size_t>(r)])].Rang = r;
}

void Polygonschichten::BildeKlassen(std::vector<int>& folge)
{
    // Each class is named by one of its polygons, found through the chain of Klasse.
    for (std::size_t i = 0; i < e_.size(); ++i) e_[i].Klasse = static_cast<int>(i);
    auto finde = [&](int i) {
        while (Klasse(i) != i) i = e_[static_cast<std::size_t>(i)].Klasse = Klasse(Klasse(i));
        return i;
    };
    // Sorted by their values, polygons of the very same values join at once; of the others each
    // meets only those after it of its material whose Eps0 lies within 1e-5. Values of no number
    // are equal to none.
    auto werte = [&](int i) {
        const TGruppe& g = q_.Gruppe[i];
        return std::make_tuple(g.MatNr, g.Eps0, g.ky, g.kz);
    };
    auto zahlen = std::partition(folge.begin(), folge.end(), [&](int i) {
        const TGruppe& g = q_.Gruppe[i];
        return std::isfinite(g.Eps0) && std::isfinite(g.ky) && std::isfinite(g.kz);
    });
    std::sort(folge.begin(), zahlen, [&](int a, int b) { return werte(a) < werte(b); });
    zahlen = std::unique(folge.begin(), zahlen, [&](int a, int b) {
        if (werte(a) != werte(b)) return false;
        e_[static_cast<std::size_t>(finde(b))].Klasse = finde(a);
        return true;
    });
    for (auto i = folge.begin(); i != zahlen; ++i) {
        const TGruppe& a = q_.Gruppe[*i];
        for (auto j = i + 1; j != zahlen; ++j) {
            const TGruppe& b = q_.Gruppe[*j];
            if (b.MatNr != a.MatNr || !(b.Eps0 - a.Eps0 < 1e-5)) break;
            if (GleicheWerte(b, a)) e_[static_cast<std::size_t>(finde(*i))].Klasse = finde(*j);
        }
    }
    for (std::size_t i = 0; i < e_.size(); ++i) e_[i].Klasse = finde(static_cast<int>(i));
}

void Polygonschichten::Deckende(double y, double z, std::vector<int>& deckende, bool& umschlossen) const
{
    deckende.clear();
    umschlossen = false;
    // The polygons around the point seen from just beside it along +y; those with an edge through
    // the point as −1 − polygon, to be judged in each sector.
    std::vector<Strahl> strahlen;
    bool aussparung = false;
    for (int i = 0; i < static_cast<int>(e_.size()); ++i) {
        const Eintrag& e = e_[static_cast<std::size_t>(i)];
        const TGruppe& g = q_.Gruppe[i];
        if (!e.Gueltig) {
            // An incomplete polygon holds only its edges (WindungUm); as a recess it takes nothing off.
            if (e.Voll && WindungUm(q_, g, y, z, nullptr) != 0) deckende.push_back(i);
            continue;
        }
        if (y < e.y0 - Lagetoleranz || y > e.y1 + Lagetoleranz || z < e.z0 - Lagetoleranz || z > e.z1 + Lagetoleranz)
            continue;
        const std::size_t vorher = strahlen.size();
        const int w = WindungNeben(q_, g, y, z, 1.0, 0.0, &strahlen);
        if (strahlen.size() > vorher) deckende.push_back(-1 - i);
        else if (w == 1 || w == -1) deckende.push_back(i);
        else continue;
        aussparung = aussparung || !e.Voll;
    }
    umschlossen = !deckende.empty();
    std::vector<double> halbierende;
    Winkelhalbierende(strahlen, halbierende);
    if (!aussparung) {
        // No recess polygon: every solid polygon around the point or a sector of it covers it.
        std::erase_if(deckende, [&](int n) {
            if (n >= 0) return false;
            return std::none_of(halbierende.begin(), halbierende.end(), [&](double winkel) {
                const int w = WindungNeben(q_, q_.Gruppe[-1 - n], y, z, std::cos(winkel), std::sin(winkel), nullptr);
                return w == 1 || w == -1;
            });
        });
        for (int& n : deckende) n = n >= 0 ? n : -1 - n;
        umschlossen = !deckende.empty();
        std::sort(deckende.begin(), deckende.end());
        return;
    }
    // Per class, from the outside in.
    auto polygon = [](int n) { return n >= 0 ? n : -1 - n; };
    std::vector<int> nahe;
    nahe.swap(deckende);
    std::sort(nahe.begin(), nahe.end(), [&](int a, int b) {
        const int p = polygon(a), r = polygon(b);
        return std::make_pair(Klasse(p), Rang(p)) < std::make_pair(Klasse(r), Rang(r));
    });
    std::vector<char> um(nahe.size(), 1);
    if (halbierende.empty()) halbierende.push_back(0.0);
    // On an edge: the material of every sector around the point.
    umschlossen = false;
    for (const double winkel : halbierende) {
        const double uy = std::cos(winkel), uz = std::sin(winkel);
        for (std::size_t k = 0; k < nahe.size(); ++k) {
            if (nahe[k] >= 0) continue;
            const int w = WindungNeben(q_, q_.Gruppe[polygon(nahe[k])], y, z, uy, uz, nullptr);
            um[k] = w == 1 || w == -1;
        }
        Decke(nahe, um, deckende, umschlossen);
    }
    std::sort(deckende.begin(), deckende.end());
    deckende.erase(std::unique(deckende.begin(), deckende.end()), deckende.end());
}

void Polygonschichten::Decke(const std::vector<int>& nahe, const std::vector<char>& um, std::vector<int>& deckende,
                             bool& umschlossen) const
{
    std::vector<int> v, a;
    for (std::size_t i = 0; i < nahe.size();) {
        const int k = Klasse(nahe[i] >= 0 ? nahe[i] : -1 - nahe[i]);
        v.clear();
        a.clear();
        for (; i < nahe.size(); ++i) {
            const int p = nahe[i] >= 0 ? nahe[i] : -1 - nahe[i];
            if (Klasse(p) != k) break;
            if (!um[i]) continue;
            umschlossen = true;
            (Voll(p) ? v : a).push_back(p);
        }
        NimmAb(v, a, [](int, int) {}, [&](int p) { deckende.push_back(p); }, [](int) {});
    }
}

} // namespace sektra2
