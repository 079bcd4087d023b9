#include "sektra2/engine/DienstTragfaehigkeit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace sektra2 {

namespace {

struct Spanne {
    double kleinste = 0.0, groesste = 0.0;
    // The largest σ·x for σ in the span.
    double Hoechstens(double x) const { return std::max(kleinste * x, groesste * x); }
};

// The least and greatest stress of a law over all strains, sampled at its characteristic strains,
// its table points and densely on a logarithmic scale, each widened by 2 % for what lies between
// the samples; none for a law without limit.
std::optional<Spanne> Spannungsspanne(const TMaterial& m)
{
    if (m.Typ == Materialgesetz::Linear) return std::nullopt;
    Spanne s;
    bool endlich = true;
    const auto nimm = [&](double e) {
        const double sigma = m.Sigma(e, 1.0);
        endlich = endlich && std::isfinite(sigma);
        s.kleinste = std::min(s.kleinste, sigma);
        s.groesste = std::max(s.groesste, sigma);
    };
    for (int i = 1; i <= std::clamp(m.AnzahlU, 0, 20); ++i) nimm(m.EpsU[static_cast<std::size_t>(i)]);
    if (m.Typ == Materialgesetz::Tabelle) {
        const int n = std::clamp(m.pAnz, 0, MaxTabellenPunkte);
        for (int i = 0; i < n; ++i) {
            const auto j = static_cast<std::size_t>(i);
            nimm(m.px[j]);
            if (i + 1 < n)
                for (int t = 1; t < 8; ++t) nimm(m.px[j] + (m.px[j + 1] - m.px[j]) * t / 8.0);
        }
    }
    if (m.Typ == Materialgesetz::BetonEC2) nimm(m.PEC2[2]);
    const double faktor = std::pow(10.0, 1.0 / 12.0);
    for (double e = 1e-4; e < 1.1e6; e *= faktor) {
        nimm(e);
        nimm(-e);
    }
    if (!endlich) return std::nullopt;
    s.kleinste *= 1.02;
    s.groesste *= 1.02;
    return s;
}

bool GleichesGesetz(const TMaterial& a, const TMaterial& b)
{
    return a.Typ == b.Typ && a.Beton == b.Beton && a.EModul == b.EModul && a.AnzahlU == b.AnzahlU &&
           a.EpsU == b.EpsU && a.PRL == b.PRL && a.PEC2 == b.PEC2 && a.pAnz == b.pAnz && a.Spline == b.Spline &&
           (a.Typ != Materialgesetz::Tabelle ||
            (a.px == b.px && a.py == b.py && a.pb == b.pb && a.pc == b.pc && a.pd == b.pd));
}

// The limits of a law, kept in the state for the next calls.
std::optional<Spanne> Spannungsspanne(Rechenstand& stand, const TMaterial& m)
{
    for (const Gesetzesgrenzen& g : stand.Spannungsgrenzen)
        if (GleichesGesetz(g.Gesetz, m))
            return g.Begrenzt ? std::optional<Spanne>(Spanne{g.Kleinste, g.Groesste}) : std::nullopt;
    const std::optional<Spanne> s = Spannungsspanne(m);
    constexpr std::size_t Behalten = 16;
    if (stand.Spannungsgrenzen.size() >= Behalten) stand.Spannungsgrenzen.erase(stand.Spannungsgrenzen.begin());
    stand.Spannungsgrenzen.push_back({m, s.has_value(), s ? s->kleinste : 0.0, s ? s->groesste : 0.0});
    return s;
}

// Signed area and first moment ∫z dA of the polygon's part with z ≥ z0 (oben) or z ≤ z0; the
// sign is that of the section's own area (counter-clockwise in y, z positive).
struct Teilflaeche {
    double A = 0.0, Sz = 0.0;
};

Teilflaeche Teil(const std::vector<std::array<double, 2>>& ecken, double z0, bool oben,
                 std::vector<std::array<double, 2>>& c)
{
    const auto innen = [&](const std::array<double, 2>& p) { return oben ? p[1] >= z0 : p[1] <= z0; };
    c.clear();
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const auto& a = ecken[i];
        const auto& b = ecken[(i + 1) % ecken.size()];
        if (innen(a)) c.push_back(a);
        if (innen(a) != innen(b)) {
            const double t = (z0 - a[1]) / (b[1] - a[1]);
            c.push_back({a[0] + t * (b[0] - a[0]), z0});
        }
    }
    Teilflaeche f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        const double x = a[0] * b[1] - b[0] * a[1];
        f.A += x / 2.0;
        f.Sz += (a[1] + b[1]) * x / 6.0;
    }
    return f;
}

struct Flaechenteil {
    std::vector<std::array<double, 2>> ecken;
    Spanne spanne;
};

struct Punktteil {
    double z = 0.0;
    double a = 0.0; // area × factor, m²; negative for concrete displaced by a bar
    Spanne spanne;
};

} // namespace

bool KlarJenseitsTragfaehigkeit(const Rechenkontext& k, double N, double M, double rand)
{
    const QuerschnittsListen& q = k.Querschnitt;
    std::vector<std::optional<Spanne>> spannen;
    spannen.reserve(static_cast<std::size_t>(q.Material.Count()));
    for (const auto& m : q.Material) spannen.push_back(Spannungsspanne(k.Stand, *m));
    const auto spanneVon = [&](int nr) -> const std::optional<Spanne>* {
        if (nr < 0 || nr >= static_cast<int>(spannen.size())) return nullptr;
        return &spannen[static_cast<std::size_t>(nr)];
    };

    // The parts as the resultants take them: polygons, bars and the concrete behind the bars.
    std::vector<Flaechenteil> flaechen;
    double zMax = 0.0;
    for (const auto& g : q.Gruppe) {
        if (q.Material.Zeiger(g->MatNr) == nullptr) continue;
        const std::optional<Spanne>* s = spanneVon(g->MatNr);
        if (s == nullptr || !*s) return false;
        Flaechenteil f{{}, **s};
        for (int e = 1; e <= g->AnzahlEcken(); ++e) {
            const TPkt* p = q.Pkt.Zeiger(g->NrPkt[static_cast<std::size_t>(e)]);
            if (p == nullptr) return false;
            f.ecken.push_back({p->yReal, p->zReal});
            zMax = std::max(zMax, std::fabs(p->zReal));
        }
        if (f.ecken.size() >= 3) flaechen.push_back(std::move(f));
    }
    std::vector<Punktteil> punkte;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        if (p.BewGr <= 0) continue;
        const TBewGr* b = q.BewGr.Zeiger(p.BewGr);
        if (b == nullptr || q.Material.Zeiger(b->MatNr) == nullptr) continue;
        const std::optional<Spanne>* s = spanneVon(b->MatNr);
        if (s == nullptr || !*s) return false;
        punkte.push_back({p.zReal, p.Flaeche / 10000.0 * b->BemFaktor, **s});
        zMax = std::max(zMax, std::fabs(p.zReal));
    }
    if (k.NettoBeton) {
        const int n = std::min(q.Pkt.Count(), static_cast<int>(k.Stand.StabPolygon.size()));
        for (int i = 0; i < n; ++i) {
            const TGruppe* g = q.Gruppe.Zeiger(k.Stand.StabPolygon[static_cast<std::size_t>(i)]);
            if (g == nullptr) continue;
            const TBewGr* b = q.BewGr.Zeiger(q.Pkt[i].BewGr);
            if (q.Material.Zeiger(g->MatNr) == nullptr || b == nullptr) continue;
            const std::optional<Spanne>* s = spanneVon(g->MatNr);
            if (s == nullptr || !*s) return false;
            punkte.push_back({q.Pkt[i].zReal, -q.Pkt[i].Flaeche / 10000.0 * b->BemFaktor, **s});
        }
    }
    if (!(zMax > 0.0)) return false;

    // Outside the convex set when one direction (α, β) separates: α·N + β·M beyond the largest
    // α·N' + β·M' of the set, that of each part's extreme stress by the sign of u = α + β·z. The
    // best of a coarse ring of directions is refined between its neighbours when the forces come
    // near the set's border.
    std::vector<std::array<double, 2>> puffer;
    // The share of α·N + β·M in the set's largest value of that direction (positive h).
    const auto anteil = [&](double w) {
        const double alpha = std::cos(w), beta = std::sin(w) / zMax;
        double h = 0.0;
        for (const Flaechenteil& f : flaechen) {
            if (std::fabs(beta) < 1e-12) {
                h += f.spanne.Hoechstens(alpha * Teil(f.ecken, -1e300, true, puffer).A);
                continue;
            }
            const double z0 = -alpha / beta;
            for (const bool oben : {true, false}) {
                const Teilflaeche t = Teil(f.ecken, z0, oben, puffer);
                h += f.spanne.Hoechstens(alpha * t.A + beta * t.Sz);
            }
        }
        for (const Punktteil& p : punkte) h += p.spanne.Hoechstens(p.a * (alpha + beta * p.z));
        const double x = alpha * N + beta * M;
        return h > 0.0 ? x / ((1.0 + rand) * h) : (x > 0.0 ? 2.0 : 0.0);
    };
    // Forces well inside on every coarse direction are left to the plane search.
    constexpr int Richtungen = 16;
    constexpr double Schritt = 2.0 * std::numbers::pi / Richtungen, Innen = 0.7;
    double bester = 0.0, groesster = -1e300;
    for (int r = 0; r < Richtungen; ++r) {
        const double a = anteil(r * Schritt);
        if (a > 1.0) return true;
        if (a > groesster) {
            groesster = a;
            bester = r * Schritt;
        }
    }
    if (groesster < Innen) return false;
    double links = bester - Schritt, rechts = bester + Schritt;
    for (int i = 0; i < 24; ++i) {
        const double l = links + (rechts - links) / 3.0, r = rechts - (rechts - links) / 3.0;
        const double al = anteil(l), ar = anteil(r);
        if (al > 1.0 || ar > 1.0) return true;
        if (al < ar) links = l;
        else rechts = r;
    }
    return false;
}

} // namespace sektra2
