#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

// A section as layers of material, learnt without the engine and without the listing order of its
// polygons. A class is a material with the prestrain planes linked to each other by a chain of
// planes equal within 1e-5 mm/m. At a point off every edge, per class, the layers present are the
// solid polygons of the class around it less its recess polygons around it. A point within 1e-7 m
// of an edge has the layers of every side of it: of points a short way off it (1e-5 m) between the
// directions of the edges through it, those not themselves that near an edge. The section is cut
// into horizontal strips, each strip split at every edge crossing, and each piece takes the layers
// present at its middle.
//
// A point of negative area takes off one layer of what is present at its point: the one of its
// group's material (of the group's prestrain where several of that material), else of its group's
// kind (concrete or not), else of a material with a modulus; where what is left to choose from
// still differs in class, it is ambiguous. A lone bar takes off the layer present at its point
// with the net concrete area (undefined where layers of several classes are present).
// What a check refuses: a recess polygon around a point where its class comes to less than nothing
// (it lies not wholly in solid polygons of its class, or over another of its class), a point of
// negative area without a layer or with an ambiguous one, and the holes of a solid polygon that
// take off more than its area less the part of its class's recess polygons within it.
// Prestrain curvatures k.y and the plane's k.y are taken as 0 in the integrals.
namespace nettoschichten {

struct NM {
    double N = 0.0, My = 0.0;
};

using Ecken = std::vector<std::pair<double, double>>;

// A material with its prestrain plane; Id names the class of a polygon's values (−1: values alone).
struct Klasse {
    int Mat = -1;
    double Eps0 = 0.0, ky = 0.0, kz = 0.0;
    int Id = -1;
};

inline bool GleicheVordehnung(const Klasse& a, double eps0, double ky, double kz)
{
    return std::fabs(a.Eps0 - eps0) <= 1e-5 && std::fabs(a.ky - ky) <= 1e-5 && std::fabs(a.kz - kz) <= 1e-5;
}

inline bool GleicheWerte(const Klasse& a, const Klasse& b)
{
    return a.Mat == b.Mat && GleicheVordehnung(a, b.Eps0, b.ky, b.kz);
}

inline bool Gleich(const Klasse& a, const Klasse& b)
{
    return a.Id >= 0 && b.Id >= 0 ? a.Id == b.Id : GleicheWerte(a, b);
}

inline bool Vor(const Klasse& a, const Klasse& b)
{
    if (a.Id >= 0 && b.Id >= 0) return a.Id < b.Id;
    if (a.Mat != b.Mat) return a.Mat < b.Mat;
    if (a.Eps0 != b.Eps0) return a.Eps0 < b.Eps0;
    if (a.ky != b.ky) return a.ky < b.ky;
    return a.kz < b.kz;
}

struct Polygon {
    Ecken E;
    bool Voll = true;
    Klasse K;
};

// Twice the signed area of a polygon (counter-clockwise positive).
inline double DoppelteFlaeche(const Ecken& e)
{
    double a = 0.0;
    for (std::size_t k = 0; k < e.size(); ++k)
        a += e[k].first * e[(k + 1) % e.size()].second - e[(k + 1) % e.size()].first * e[k].second;
    return a;
}

// The polygons with their classes: a polygon's class is named by the polygon of lowest index it is
// linked to by a chain of equal values. A polygon of no known kind is solid where it runs
// counter-clockwise, as it is integrated.
inline std::vector<Polygon> Polygone(const sektra2::QuerschnittsListen& q)
{
    std::vector<Polygon> p;
    for (const auto& g : q.Gruppe) {
        Polygon n;
        for (int k = 1; k <= g->AnzahlEcken(); ++k) {
            const sektra2::TPkt& e = q.Pkt[g->NrPkt[static_cast<std::size_t>(k)]];
            n.E.emplace_back(e.yReal, e.zReal);
        }
        n.Voll = g->Polygonart == sektra2::Polygonarten::Voll ||
                 (g->Polygonart != sektra2::Polygonarten::Aussparung && DoppelteFlaeche(n.E) > 0.0);
        n.K = {g->MatNr, g->Eps0, g->ky, g->kz, static_cast<int>(p.size())};
        p.push_back(std::move(n));
    }
    // Joins the classes of linked polygons until nothing changes.
    for (bool neu = true; neu;) {
        neu = false;
        for (Polygon& a : p)
            for (Polygon& b : p)
                if (GleicheWerte(a.K, b.K) && b.K.Id < a.K.Id) {
                    a.K.Id = b.K.Id;
                    neu = true;
                }
    }
    return p;
}

// Square of the distance from (y, z) to the edge from (y1, z1) to (y2, z2).
inline double Abstand2(double y1, double z1, double y2, double z2, double y, double z)
{
    const double dy = y2 - y1, dz = z2 - z1, l2 = dy * dy + dz * dz;
    const double t = l2 > 0.0 ? std::clamp(((y - y1) * dy + (z - z1) * dz) / l2, 0.0, 1.0) : 0.0;
    const double ay = y1 + t * dy - y, az = z1 + t * dz - z;
    return ay * ay + az * az;
}

inline constexpr double Toleranz = 1e-7;

// +1 inside the polygon, 0 on an edge or a corner (within Toleranz), −1 outside: the crossings of
// the ray from the point towards +y.
inline int Lage(const Ecken& e, double y, double z)
{
    bool innen = false;
    for (std::size_t k = 0; k < e.size(); ++k) {
        const auto [y1, z1] = e[k];
        const auto [y2, z2] = e[(k + 1) % e.size()];
        if (Abstand2(y1, z1, y2, z2, y, z) <= Toleranz * Toleranz) return 0;
        if ((z1 <= z && z < z2) || (z2 <= z && z < z1))
            if (y < y1 + (z - z1) * (y2 - y1) / (z2 - z1)) innen = !innen;
    }
    return innen ? 1 : -1;
}

// Whether the polygon holds the point: on the edge of a solid one inside, of a recess outside.
inline bool Um(const Polygon& p, double y, double z)
{
    const int l = Lage(p.E, y, z);
    return l > 0 || (l == 0 && p.Voll);
}

struct Schicht {
    Klasse K;
    int Anzahl = 0;
};

// Per class of the polygons around a point off every edge: solid ones counted up, recesses
// down; the classes that come to something, ordered by class.
inline std::vector<Schicht> Bilanz(const std::vector<Polygon>& p, double y, double z)
{
    std::vector<Schicht> s;
    for (const Polygon& g : p) {
        if (Lage(g.E, y, z) <= 0) continue;
        auto i = std::find_if(s.begin(), s.end(), [&](const Schicht& a) { return Gleich(a.K, g.K); });
        if (i == s.end()) i = s.insert(s.end(), Schicht{g.K, 0});
        i->Anzahl += g.Voll ? 1 : -1;
    }
    std::erase_if(s, [](const Schicht& a) { return a.Anzahl == 0; });
    std::sort(s.begin(), s.end(), [](const Schicht& a, const Schicht& b) { return Vor(a.K, b.K); });
    return s;
}

// Whether the point lies within Toleranz of an edge of some polygon.
inline bool AufKante(const std::vector<Polygon>& p, double y, double z)
{
    for (const Polygon& g : p)
        if (Lage(g.E, y, z) == 0) return true;
    return false;
}

// The points 1e-5 m off (y, z) halfway between the directions of the edges through it, where they
// lie off every edge themselves.
inline std::vector<std::pair<double, double>> Nachbarpunkte(const std::vector<Polygon>& p, double y, double z)
{
    std::vector<double> w;
    for (const Polygon& g : p)
        for (std::size_t k = 0; k < g.E.size(); ++k) {
            const auto [y1, z1] = g.E[k];
            const auto [y2, z2] = g.E[(k + 1) % g.E.size()];
            if (Abstand2(y1, z1, y2, z2, y, z) > Toleranz * Toleranz) continue;
            for (const auto& [ey, ez] : {g.E[k], g.E[(k + 1) % g.E.size()]})
                if (std::hypot(ey - y, ez - z) > Toleranz) w.push_back(std::atan2(ez - z, ey - y));
        }
    std::sort(w.begin(), w.end());
    std::vector<std::pair<double, double>> n;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double b = (i + 1 < w.size() ? w[i + 1] : w[0] + 2.0 * std::acos(-1.0));
        const double m = (w[i] + b) / 2.0;
        const double yn = y + 1e-5 * std::cos(m), zn = z + 1e-5 * std::sin(m);
        if (!AufKante(p, yn, zn)) n.emplace_back(yn, zn);
    }
    return n;
}

// The layers present at the point: on an edge those present on any side of it.
inline std::vector<Schicht> Schichten(const std::vector<Polygon>& p, double y, double z)
{
    std::vector<Schicht> s;
    const auto orte = AufKante(p, y, z) ? Nachbarpunkte(p, y, z) : std::vector<std::pair<double, double>>{{y, z}};
    for (const auto& [yn, zn] : orte)
        for (const Schicht& a : Bilanz(p, yn, zn))
            if (a.Anzahl > 0 && std::none_of(s.begin(), s.end(), [&](const Schicht& b) { return Gleich(a.K, b.K); }))
                s.push_back(a);
    std::sort(s.begin(), s.end(), [](const Schicht& a, const Schicht& b) { return Vor(a.K, b.K); });
    return s;
}

// The initial modulus of a material, as its law gives it in compression: the secants at two small
// strains extrapolated to 0 (exact for a parabola of second degree and a straight line).
inline double Modul(const sektra2::TMaterial& m)
{
    const double h = 1e-3;
    return 2.0 * m.Sigma(-h / 2.0) / (-h / 2.0) - m.Sigma(-h) / -h;
}

struct Streifen {
    double z = 0.0, h = 0.0;
    std::vector<double> b;  // per class (Zerlegung::Klassen): the width (m) of its layers, counted as often as they lie
};

// Per polygon: its area (m²) and, of a solid one, the area of the recess polygons of its class
// within it, by the strips.
struct Teil {
    double Flaeche = 0.0, Abzug = 0.0;
};

struct Zerlegung {
    std::vector<Polygon> Polygone;
    std::vector<Klasse> Klassen;  // ordered by class
    std::vector<Streifen> Bahnen;
    std::vector<Teil> Teile;
    std::vector<int> Ungedeckt;   // recess polygons around a point where their class comes to less than nothing
};

// The strips run between the heights of the corners, so that no corner lies inside one; about
// `streifen` of them in all.
inline Zerlegung Zerlege(const sektra2::QuerschnittsListen& q, int streifen = 4000)
{
    Zerlegung r;
    r.Polygone = Polygone(q);
    const std::vector<Polygon>& p = r.Polygone;
    const std::size_t n = p.size();
    r.Teile.resize(n);
    std::vector<Klasse> alle;
    for (const Polygon& g : p) alle.push_back(g.K);
    std::sort(alle.begin(), alle.end(), Vor);
    for (const Klasse& k : alle)
        if (r.Klassen.empty() || !Gleich(r.Klassen.back(), k)) r.Klassen.push_back(k);
    std::vector<std::size_t> klasse(n);
    std::vector<std::pair<double, double>> hoehe(n);  // per polygon: lowest and highest corner
    std::vector<double> hoehen;
    for (std::size_t j = 0; j < n; ++j) {
        const auto k = std::find_if(r.Klassen.begin(), r.Klassen.end(), [&](const Klasse& x) { return Gleich(x, p[j].K); });
        klasse[j] = static_cast<std::size_t>(k - r.Klassen.begin());
        hoehe[j] = {HUGE_VAL, -HUGE_VAL};
        for (const auto& e : p[j].E) {
            hoehe[j] = {std::min(hoehe[j].first, e.second), std::max(hoehe[j].second, e.second)};
            hoehen.push_back(e.second);
        }
    }
    std::sort(hoehen.begin(), hoehen.end());
    hoehen.erase(std::unique(hoehen.begin(), hoehen.end(), [](double a, double b) { return b - a <= 1e-12; }), hoehen.end());
    if (hoehen.size() < 2) return r;
    const double gesamt = hoehen.back() - hoehen.front();
    std::set<int> ungedeckt;
    std::vector<double> y;
    std::vector<std::vector<double>> kreuzt(n);  // per polygon: where its edges cross the strip's middle
    std::vector<char> um(n);
    std::vector<int> anzahl(r.Klassen.size());
    for (std::size_t s = 0; s + 1 < hoehen.size(); ++s) {
        const double a = hoehen[s], b = hoehen[s + 1];
        const int teile = std::max(1, static_cast<int>(std::ceil(streifen * (b - a) / gesamt)));
        const double h = (b - a) / teile;
        for (int i = 0; i < teile; ++i) {
            Streifen st;
            st.z = a + (i + 0.5) * h;
            st.h = h;
            st.b.assign(r.Klassen.size(), 0.0);
            y.clear();
            for (std::size_t j = 0; j < n; ++j) {
                kreuzt[j].clear();
                if (st.z < hoehe[j].first || st.z > hoehe[j].second) continue;
                const Ecken& e = p[j].E;
                for (std::size_t k = 0; k < e.size(); ++k) {
                    const auto [y1, z1] = e[k];
                    const auto [y2, z2] = e[(k + 1) % e.size()];
                    if ((z1 <= st.z && st.z < z2) || (z2 <= st.z && st.z < z1))
                        kreuzt[j].push_back(y1 + (st.z - z1) * (y2 - y1) / (z2 - z1));
                }
                y.insert(y.end(), kreuzt[j].begin(), kreuzt[j].end());
            }
            std::sort(y.begin(), y.end());
            for (std::size_t k = 0; k + 1 < y.size(); ++k) {
                const double w = y[k + 1] - y[k];
                if (!(w > 1e-15)) continue;
                // The middle of a piece lies on no edge (none crosses the piece, none is horizontal
                // at a strip's middle): a polygon holds it when its edges cross the ray from it
                // towards +y an odd number of times.
                const double ym = (y[k] + y[k + 1]) / 2.0;
                std::fill(anzahl.begin(), anzahl.end(), 0);
                for (std::size_t j = 0; j < n; ++j) {
                    um[j] = std::count_if(kreuzt[j].begin(), kreuzt[j].end(), [&](double x) { return ym < x; }) % 2 == 1;
                    if (um[j]) anzahl[klasse[j]] += p[j].Voll ? 1 : -1;
                }
                for (std::size_t c = 0; c < anzahl.size(); ++c)
                    if (anzahl[c] > 0) st.b[c] += w * anzahl[c];
                for (std::size_t j = 0; j < n; ++j) {
                    if (!um[j]) continue;
                    if (!p[j].Voll) {
                        if (anzahl[klasse[j]] < 0) ungedeckt.insert(static_cast<int>(j));
                        continue;
                    }
                    Teil& t = r.Teile[j];
                    t.Flaeche += w * h;
                    for (std::size_t l = 0; l < n; ++l)
                        if (um[l] && !p[l].Voll && klasse[l] == klasse[j]) t.Abzug += w * h;
                }
            }
            r.Bahnen.push_back(std::move(st));
        }
    }
    r.Ungedeckt.assign(ungedeckt.begin(), ungedeckt.end());
    return r;
}

enum class Lochbefund { InSchicht, OhneSchicht, Mehrdeutig };

// The layer a point of negative area of group b at (y, z) takes off, and the solid polygon of that
// class around it where there is one alone (else −1).
struct Lochwahl {
    Lochbefund Befund = Lochbefund::OhneSchicht;
    Klasse K;
    int Polygon = -1;
};

inline Lochwahl Lochschicht(const sektra2::QuerschnittsListen& q, const std::vector<Polygon>& p, double y, double z,
                            const sektra2::TBewGr& b)
{
    const std::vector<Schicht> da = Schichten(p, y, z);
    auto welche = [&](auto&& passt) {
        std::vector<Klasse> k;
        for (const Schicht& s : da)
            if (passt(s.K)) k.push_back(s.K);
        return k;
    };
    const sektra2::TMaterial* eigen = q.Material.Zeiger(b.MatNr);
    std::vector<Klasse> wahl = welche([&](const Klasse& k) { return k.Mat == b.MatNr; });
    if (wahl.size() > 1) {
        std::vector<Klasse> vd =
            welche([&](const Klasse& k) { return k.Mat == b.MatNr && GleicheVordehnung(k, b.Eps0, b.ky, b.kz); });
        if (!vd.empty()) wahl = vd;
    }
    if (wahl.empty() && eigen != nullptr)
        wahl = welche([&](const Klasse& k) { return q.Material.Gueltig(k.Mat) && q.Material[k.Mat].Beton == eigen->Beton; });
    if (wahl.empty())
        wahl = welche([&](const Klasse& k) { return q.Material.Gueltig(k.Mat) && Modul(q.Material[k.Mat]) != 0.0; });
    if (wahl.empty()) wahl = welche([](const Klasse&) { return true; });
    Lochwahl r;
    if (wahl.empty()) return r;
    if (wahl.size() > 1) {
        r.Befund = Lochbefund::Mehrdeutig;
        return r;
    }
    r.Befund = Lochbefund::InSchicht;
    r.K = wahl[0];
    int n = 0;
    for (std::size_t j = 0; j < p.size(); ++j)
        if (p[j].Voll && Gleich(p[j].K, r.K) && Um(p[j], y, z)) {
            r.Polygon = static_cast<int>(j);
            ++n;
        }
    if (n != 1) r.Polygon = -1;
    return r;
}

// Whether point i shares its place with no other point.
inline bool Allein(const sektra2::QuerschnittsListen& q, int i)
{
    const sektra2::TPkt& p = q.Pkt[i];
    for (int j = 0; j < q.Pkt.Count(); ++j)
        if (j != i && std::fabs(q.Pkt[j].yReal - p.yReal) < 1e-5 && std::fabs(q.Pkt[j].zReal - p.zReal) < 1e-5) return false;
    return true;
}

// What a point of a group (bar or hole) carries: its class, its area (m², negative for a hole) and
// for a lone bar with the net concrete area the layer it takes off. False where the point's
// layer is not one: a hole without a layer or ambiguous, a lone bar among layers of several classes.
struct Punktanteil {
    Klasse K;
    double A = 0.0;
    bool Abzug = false;
    Klasse AbzugK;
};

inline bool Anteil(const sektra2::QuerschnittsListen& q, const std::vector<Polygon>& p, int i, bool netto, Punktanteil& a)
{
    const sektra2::TPkt& pk = q.Pkt[i];
    const sektra2::TBewGr& b = q.BewGr[pk.BewGr];
    a = {};
    a.A = pk.Flaeche / 1e4;
    if (pk.Flaeche < 0.0) {
        const Lochwahl l = Lochschicht(q, p, pk.yReal, pk.zReal, b);
        a.K = l.K;
        return l.Befund == Lochbefund::InSchicht;
    }
    a.K = {b.MatNr, b.Eps0, b.ky, b.kz};
    if (!netto || !Allein(q, i)) return true;
    const std::vector<Schicht> da = Schichten(p, pk.yReal, pk.zReal);
    if (da.empty()) return true;
    if (da.size() > 1) return false;
    a.Abzug = true;
    a.AbzugK = da[0].K;
    return true;
}

inline bool Traegt(const sektra2::QuerschnittsListen& q, int i)
{
    const sektra2::TPkt& p = q.Pkt[i];
    return p.BewGr > 0 && q.BewGr.Gueltig(p.BewGr) && p.Flaeche != 0.0;
}

// N and M.y for the strain plane eps(z) = e0 + kz·z (mm/m); NaN where a point's layer is not one.
inline NM Integral(const sektra2::QuerschnittsListen& q, const Zerlegung& z, double e0, double kz, bool netto)
{
    auto sigma = [&](const Klasse& k, double zz) {
        return q.Material.Gueltig(k.Mat) ? q.Material[k.Mat].Sigma(e0 + k.Eps0 + (kz + k.kz) * zz) : 0.0;
    };
    NM r;
    for (const Streifen& s : z.Bahnen)
        for (std::size_t c = 0; c < z.Klassen.size(); ++c) {
            if (s.b[c] == 0.0) continue;
            const double f = sigma(z.Klassen[c], s.z) * s.b[c] * s.h;
            r.N += f;
            r.My += f * s.z;
        }
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        if (!Traegt(q, i)) continue;
        Punktanteil a;
        if (!Anteil(q, z.Polygone, i, netto, a)) return {std::nan(""), std::nan("")};
        const double zp = q.Pkt[i].zReal;
        double f = sigma(a.K, zp) * a.A;
        if (a.Abzug) f -= sigma(a.AbzugK, zp) * a.A;
        r.N += f;
        r.My += f * zp;
    }
    return r;
}

// Σ E·A, Σ E·A·z and Σ E·A·z² of the layers and points, E each material's initial modulus; NaN
// where a point's layer is not one.
struct Ideell {
    double EA = 0.0, ES = 0.0, EI = 0.0;
};

inline Ideell IdeelleWerte(const sektra2::QuerschnittsListen& q, const Zerlegung& z, bool netto)
{
    auto e = [&](const Klasse& k) { return q.Material.Gueltig(k.Mat) ? Modul(q.Material[k.Mat]) : 0.0; };
    Ideell r;
    for (const Streifen& s : z.Bahnen)
        for (std::size_t c = 0; c < z.Klassen.size(); ++c) {
            const double ea = e(z.Klassen[c]) * s.b[c];
            r.EA += ea * s.h;
            r.ES += ea * s.h * s.z;
            r.EI += ea * (s.h * s.z * s.z + s.h * s.h * s.h / 12.0);
        }
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        if (!Traegt(q, i)) continue;
        Punktanteil a;
        if (!Anteil(q, z.Polygone, i, netto, a)) return {std::nan(""), std::nan(""), std::nan("")};
        const double zp = q.Pkt[i].zReal;
        double ea = e(a.K) * a.A;
        if (a.Abzug) ea -= e(a.AbzugK) * a.A;
        r.EA += ea;
        r.ES += ea * zp;
        r.EI += ea * zp * zp;
    }
    return r;
}

// A solid polygon whose holes take off more than its area less the part of its class's recess
// polygons within it (cm²).
struct Ueberfuellt {
    int Polygon = -1;
    double Loecher = 0.0, Grenze = 0.0;
};

// What a check refuses of the section: recess polygons not wholly within solid ones of their
// class, points of negative area without a layer or ambiguous, and polygons overfilled by holes.
struct Befund {
    std::vector<int> Ungedeckt;
    std::vector<int> OhneSchicht, Mehrdeutig;
    std::vector<Ueberfuellt> Ueber;
    bool Angenommen() const { return Ungedeckt.empty() && OhneSchicht.empty() && Mehrdeutig.empty() && Ueber.empty(); }
};

inline Befund Pruefe(const sektra2::QuerschnittsListen& q, const Zerlegung& z)
{
    Befund r;
    r.Ungedeckt = z.Ungedeckt;
    std::vector<double> loecher(z.Polygone.size(), 0.0);
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const sektra2::TPkt& p = q.Pkt[i];
        if (!Traegt(q, i) || !(p.Flaeche < 0.0)) continue;
        const Lochwahl l = Lochschicht(q, z.Polygone, p.yReal, p.zReal, q.BewGr[p.BewGr]);
        if (l.Befund == Lochbefund::OhneSchicht) r.OhneSchicht.push_back(i);
        else if (l.Befund == Lochbefund::Mehrdeutig) r.Mehrdeutig.push_back(i);
        else if (l.Polygon >= 0) loecher[static_cast<std::size_t>(l.Polygon)] -= p.Flaeche;
    }
    for (std::size_t j = 0; j < z.Polygone.size(); ++j) {
        const double grenze = (z.Teile[j].Flaeche - z.Teile[j].Abzug) * 1e4;
        if (loecher[j] > grenze * (1.0 + 1e-9)) r.Ueber.push_back({static_cast<int>(j), loecher[j], grenze});
    }
    return r;
}

} // namespace nettoschichten
