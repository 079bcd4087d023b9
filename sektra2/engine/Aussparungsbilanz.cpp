#include "sektra2/engine/Aussparungsbilanz.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <utility>

namespace sektra2 {

namespace {

// A piece of an edge that is not horizontal: the line from (y0, z0) to (y1, z1), z0 < z1, of which
// the sweep holds the part from za to ze; crossing it toggles the polygons of the ranks
// umschalter_[von, bis).
struct Kante {
    double y0, z0, y1, z1, za, ze;
    int von, bis;
    double YBei(double z) const { return y0 + (z - z0) * (y1 - y0) / (z1 - z0); }
    double Steigung() const { return (y1 - y0) / (z1 - z0); }
};

// The heights of a class where a recess polygon of it lies (their boxes merged), and the widths
// of those boxes there: nothing outside counts.
struct Band {
    double z0, z1, y0, y1;
};

std::vector<Band> Baender(const Polygonschichten& s, const std::vector<int>& aussparungen)
{
    std::vector<Band> b;
    for (int a : aussparungen) b.push_back({s.zMin(a), s.zMax(a), s.yMin(a), s.yMax(a)});
    std::sort(b.begin(), b.end(), [](const Band& x, const Band& y) { return x.z0 < y.z0; });
    std::vector<Band> m;
    for (const Band& x : b) {
        if (!m.empty() && x.z0 <= m.back().z1) {
            Band& l = m.back();
            l.z1 = std::max(l.z1, x.z1);
            l.y0 = std::min(l.y0, x.y0);
            l.y1 = std::max(l.y1, x.y1);
        } else {
            m.push_back(x);
        }
    }
    return m;
}

// A place in the sweep's order of edges and the strip of the plane right of its edge up to the
// next: since when it runs unchanged, the ranks of the polygons around it (ascending) and how
// many of them are recess polygons, where its edge crosses the next one.
struct Platz {
    int Kante = -1;
    double Seit = 0.0;
    std::vector<int> Innen;
    int Aus = 0;
    double Kreuzt = HUGE_VAL;
    bool Markiert = false, Lebt = true;
};

// The sweep of one class upwards across its bands: the edges in their order from left to right
// (active ones only), a strip between two neighbours balanced when it changes.
class Fegen {
public:
    // kreuzungen: how many crossings all its classes may work through together.
    Fegen(const Polygonschichten& s, Aussparungsbilanz& b, std::map<std::pair<int, int>, double>& paare,
          std::int64_t kreuzungen)
        : s_(s), b_(b), paare_(paare), kreuzungenFrei_(kreuzungen), ordnung_(Vergleich{this})
    {}

    // The polygons of one class (valid ones), ascending, and its recess polygons among them; false
    // where the crossings left to work through did not suffice (the class half balanced).
    bool Klasse(const QuerschnittsListen& q, std::vector<int> polygone, const std::vector<int>& aussparungen);
    std::int64_t KreuzungenFrei() const { return kreuzungenFrei_; }

private:
    struct Vergleich {
        const Fegen* f;
        bool operator()(const Platz* a, const Platz* b) const { return f->Links(a->Kante, b->Kante); }
    };
    using Ordnung = std::set<Platz*, Vergleich>;

    bool Links(int i, int j) const;
    void KantenIn(double y0, double z0, double y1, double z1, int rang, const Band& band, int nr);
    void Waende();
    bool Lauf();
    void Kreuzung(Platz* p);
    void Entferne(int kante);
    void Setze(int kante);
    void Flicke();
    void Schliesse(Platz* p) { Schliesse(p, Nachbar(p)); }
    void Schliesse(Platz* p, const Platz* r);
    void Pruefe(Platz* p);
    void Markiere(Platz* p);
    void Schalte(Platz* p, int kante);
    Platz* Nachbar(Platz* p) const;
    Platz* Vorgaenger(Platz* p) const;

    const Polygonschichten& s_;
    Aussparungsbilanz& b_;
    std::map<std::pair<int, int>, double>& paare_;
    std::int64_t kreuzungenFrei_;

    // The polygons of the class from the outside in; the sweep knows them by their place there.
    std::vector<int> polygonMitRang_;
    std::vector<char> vollMitRang_;
    std::vector<Kante> kanten_;
    std::vector<int> umschalter_;
    std::vector<std::tuple<int, int, double>> wandEnden_;  // band, rank, height: pieces left of a band
    std::vector<Band> baender_;

    double z_ = 0.0;
    Ordnung ordnung_;
    std::vector<Platz> plaetze_;  // one per edge piece, reserved: pointers stay
    std::vector<Ordnung::iterator> wo_;
    std::set<std::pair<double, Platz*>> kreuzungen_;
    std::vector<Platz*> beruehrt_, markiert_;
    std::vector<int> neu_, voll_, aus_;
    const std::vector<int> leer_;
};

bool Fegen::Links(int i, int j) const
{
    const Kante& a = kanten_[static_cast<std::size_t>(i)];
    const Kante& b = kanten_[static_cast<std::size_t>(j)];
    const double ya = a.YBei(z_), yb = b.YBei(z_);
    if (ya != yb) return ya < yb;
    // Through one point: the one that leans less to the right lies left above it.
    const double sa = a.Steigung(), sb = b.Steigung();
    if (sa != sb) return sa < sb;
    return i < j;
}

// The part of an edge within a band: what lies right of the band is dropped, what lies left of
// it only toggles its polygon there (a wall at the band's left side, made in Waende).
void Fegen::KantenIn(double y0, double z0, double y1, double z1, int rang, const Band& band, int nr)
{
    const double zs = std::max(z0, band.z0), ze = std::min(z1, band.z1);
    if (!(zs < ze)) return;
    auto echt = [&](double za, double zb) {
        if (!(za < zb)) return;
        kanten_.push_back({y0, z0, y1, z1, za, zb, static_cast<int>(umschalter_.size()),
                           static_cast<int>(umschalter_.size()) + 1});
        umschalter_.push_back(rang);
    };
    auto links = [&](double za, double zb) {
        if (!(za < zb)) return;
        wandEnden_.emplace_back(nr, rang, za);
        wandEnden_.emplace_back(nr, rang, zb);
    };
    if (std::min(y0, y1) >= band.y0 && std::max(y0, y1) <= band.y1) return echt(zs, ze);
    if (y0 == y1) {
        if (y0 < band.y0) links(zs, ze);
        return;
    }
    const double zl = z0 + (band.y0 - y0) * (z1 - z0) / (y1 - y0);
    const double zr = z0 + (band.y1 - y0) * (z1 - z0) / (y1 - y0);
    if (y1 > y0) {
        links(zs, std::min(ze, zl));
        echt(std::max(zs, zl), std::min(ze, zr));
    } else {
        links(std::max(zs, zl), ze);
        echt(std::max(zs, zr), std::min(ze, zl));
    }
}

// Per band and polygon, the heights where an odd number of its edges lies left of the band; one
// vertical edge per such height range at the band's left side, toggling all polygons of it.
void Fegen::Waende()
{
    std::sort(wandEnden_.begin(), wandEnden_.end());
    std::vector<std::tuple<int, double, double, int>> stuecke;  // band, from, to, rank
    std::vector<double> h;
    for (std::size_t i = 0; i < wandEnden_.size();) {
        const auto [nr, rang, z] = wandEnden_[i];
        h.clear();
        for (; i < wandEnden_.size() && std::get<0>(wandEnden_[i]) == nr && std::get<1>(wandEnden_[i]) == rang; ++i) {
            const double w = std::get<2>(wandEnden_[i]);
            if (!h.empty() && h.back() == w) h.pop_back();
            else h.push_back(w);
        }
        for (std::size_t k = 0; k + 1 < h.size(); k += 2) stuecke.emplace_back(nr, h[k], h[k + 1], rang);
    }
    std::sort(stuecke.begin(), stuecke.end());
    for (std::size_t i = 0; i < stuecke.size();) {
        const auto [nr, za, zb, rang] = stuecke[i];
        const double y = baender_[static_cast<std::size_t>(nr)].y0;
        kanten_.push_back({y, za, y, zb, za, zb, static_cast<int>(umschalter_.size()), 0});
        for (; i < stuecke.size() && std::get<0>(stuecke[i]) == nr && std::get<1>(stuecke[i]) == za &&
               std::get<2>(stuecke[i]) == zb;
             ++i)
            umschalter_.push_back(std::get<3>(stuecke[i]));
        kanten_.back().bis = static_cast<int>(umschalter_.size());
    }
}

bool Fegen::Klasse(const QuerschnittsListen& q, std::vector<int> polygone, const std::vector<int>& aussparungen)
{
    std::sort(polygone.begin(), polygone.end(),
              [&](int a, int b) { return std::make_pair(s_.Rang(a), a) < std::make_pair(s_.Rang(b), b); });
    polygonMitRang_ = polygone;
    vollMitRang_.clear();
    for (int p : polygone) vollMitRang_.push_back(IstVoll(q, q.Gruppe[p]));
    baender_ = Baender(s_, aussparungen);
    kanten_.clear();
    umschalter_.clear();
    wandEnden_.clear();
    for (std::size_t rang = 0; rang < polygone.size(); ++rang) {
        const TGruppe& g = q.Gruppe[polygone[rang]];
        const int n = g.AnzahlEcken();
        for (int k = 1; k <= n; ++k) {
            const TPkt& a = q.Pkt[g.NrPkt[static_cast<std::size_t>(k)]];
            const TPkt& c = q.Pkt[g.NrPkt[static_cast<std::size_t>(k % n + 1)]];
            if (a.zReal == c.zReal) continue;
            const TPkt& u = a.zReal < c.zReal ? a : c;
            const TPkt& o = a.zReal < c.zReal ? c : a;
            // The bands the edge reaches into.
            auto nr = std::partition_point(baender_.begin(), baender_.end(),
                                           [&](const Band& b) { return b.z1 <= u.zReal; });
            for (; nr != baender_.end() && nr->z0 < o.zReal; ++nr)
                KantenIn(u.yReal, u.zReal, o.yReal, o.zReal, static_cast<int>(rang), *nr,
                         static_cast<int>(nr - baender_.begin()));
        }
    }
    Waende();
    return Lauf();
}

Platz* Fegen::Nachbar(Platz* p) const
{
    auto i = std::next(wo_[static_cast<std::size_t>(p->Kante)]);
    return i == ordnung_.end() ? nullptr : *i;
}

Platz* Fegen::Vorgaenger(Platz* p) const
{
    auto i = wo_[static_cast<std::size_t>(p->Kante)];
    return i == ordnung_.begin() ? nullptr : *std::prev(i);
}

bool Fegen::Lauf()
{
    const std::size_t n = kanten_.size();
    std::vector<int> anfang(n), ende(n);
    for (std::size_t i = 0; i < n; ++i) anfang[i] = ende[i] = static_cast<int>(i);
    auto k = [&](int i) -> const Kante& { return kanten_[static_cast<std::size_t>(i)]; };
    std::sort(anfang.begin(), anfang.end(), [&](int a, int c) { return k(a).za < k(c).za; });
    std::sort(ende.begin(), ende.end(), [&](int a, int c) { return k(a).ze < k(c).ze; });
    plaetze_.clear();
    plaetze_.reserve(n);
    wo_.assign(n, ordnung_.end());
    std::size_t ia = 0, ie = 0;
    for (;;) {
        const double za = ia < n ? k(anfang[ia]).za : HUGE_VAL;
        const double ze = ie < n ? k(ende[ie]).ze : HUGE_VAL;
        const double zk = kreuzungen_.empty() ? HUGE_VAL : kreuzungen_.begin()->first;
        if (za == HUGE_VAL && ze == HUGE_VAL && zk == HUGE_VAL) break;
        if (std::min(za, ze) <= zk) {
            // Every edge that ends here leaves, every one that begins here enters.
            z_ = std::min(za, ze);
            for (; ie < n && k(ende[ie]).ze <= z_; ++ie) Entferne(ende[ie]);
            for (; ia < n && k(anfang[ia]).za <= z_; ++ia) Setze(anfang[ia]);
            Flicke();
        } else {
            // Beyond the bound the class is left at once.
            if (kreuzungenFrei_ == 0) break;
            --kreuzungenFrei_;
            z_ = zk;
            Kreuzung(kreuzungen_.begin()->second);
        }
        for (Platz* p : beruehrt_)
            if (p->Lebt) Pruefe(p);
        beruehrt_.clear();
    }
    const bool ganz = kreuzungen_.empty();
    ordnung_.clear();
    kreuzungen_.clear();
    beruehrt_.clear();
    markiert_.clear();
    return ganz;
}

// The strip from p to r has run unchanged from p->Seit to here: what it takes off, by the one rule.
void Fegen::Schliesse(Platz* p, const Platz* r)
{
    const double za = p->Seit, zb = z_;
    p->Seit = z_;
    if (r == nullptr || p->Aus == 0 || !(za < zb)) return;
    const Kante& l = kanten_[static_cast<std::size_t>(p->Kante)];
    const Kante& k = kanten_[static_cast<std::size_t>(r->Kante)];
    const double flaeche = ((k.YBei(za) - l.YBei(za)) + (k.YBei(zb) - l.YBei(zb))) / 2.0 * (zb - za);
    if (!(flaeche > 0.0)) return;
    voll_.clear();
    aus_.clear();
    for (int rang : p->Innen) (vollMitRang_[static_cast<std::size_t>(rang)] ? voll_ : aus_).push_back(rang);
    auto polygon = [&](int rang) { return polygonMitRang_[static_cast<std::size_t>(rang)]; };
    // The solid polygons beyond the recess polygons' count are left: they need not be walked.
    NimmAb(
        std::span(voll_.data(), std::min(voll_.size(), aus_.size())), aus_,
        [&](int a, int v) {
            b_.Abgezogen[static_cast<std::size_t>(polygon(v))] += flaeche;
            paare_[{polygon(a), polygon(v)}] += flaeche;
        },
        [](int) {},
        [&](int a) {
            const auto i = static_cast<std::size_t>(polygon(a));
            b_.Frei[i] += flaeche;
            // The point named is the centre of the piece farthest from its sides.
            const double zm = (za + zb) / 2.0, yl = l.YBei(zm), yr = k.YBei(zm), y = (yl + yr) / 2.0;
            const double weite = std::min({(zb - za) / 2.0, (y - yl) / std::hypot(1.0, l.Steigung()),
                                           (yr - y) / std::hypot(1.0, k.Steigung())});
            if (weite > b_.FreiAbstand[i]) {
                b_.FreiAbstand[i] = weite;
                b_.FreiY[i] = y;
                b_.FreiZ[i] = zm;
            }
        });
}

void Fegen::Markiere(Platz* p)
{
    if (p == nullptr || p->Markiert) return;
    p->Markiert = true;
    markiert_.push_back(p);
}

void Fegen::Entferne(int kante)
{
    const auto i = wo_[static_cast<std::size_t>(kante)];
    Platz* p = *i;
    if (Platz* v = Vorgaenger(p)) {
        Schliesse(v);
        beruehrt_.push_back(v);
    }
    Schliesse(p);
    // Right of it, its polygons are toggled once less.
    Markiere(Nachbar(p));
    if (p->Kreuzt != HUGE_VAL) kreuzungen_.erase({p->Kreuzt, p});
    ordnung_.erase(i);
    p->Lebt = false;
    std::vector<int>().swap(p->Innen);
}

void Fegen::Setze(int kante)
{
    Platz* p = &plaetze_.emplace_back();
    p->Kante = kante;
    p->Seit = z_;
    wo_[static_cast<std::size_t>(kante)] = ordnung_.insert(p).first;
    if (Platz* v = Vorgaenger(p)) {
        Schliesse(v, Nachbar(p));
        beruehrt_.push_back(v);
    }
    beruehrt_.push_back(p);
    Markiere(p);
}

// The polygons around each strip from the marked places on: those around the strip left of it,
// toggled by its edge; a strip whose polygons change is balanced first. Right of a place whose
// polygons stay, nothing changed up to the next mark.
void Fegen::Flicke()
{
    std::sort(markiert_.begin(), markiert_.end(), [&](const Platz* a, const Platz* b) {
        return a->Lebt != b->Lebt ? a->Lebt : a->Lebt && Links(a->Kante, b->Kante);
    });
    for (Platz* m : markiert_) {
        if (!m->Lebt || !m->Markiert) continue;
        for (auto i = wo_[static_cast<std::size_t>(m->Kante)]; i != ordnung_.end(); ++i) {
            Platz* p = *i;
            const std::vector<int>& links = i != ordnung_.begin() ? (*std::prev(i))->Innen : leer_;
            const Kante& k = kanten_[static_cast<std::size_t>(p->Kante)];
            neu_.clear();
            std::set_symmetric_difference(links.begin(), links.end(), umschalter_.begin() + k.von,
                                          umschalter_.begin() + k.bis, std::back_inserter(neu_));
            const bool war = p->Markiert;
            p->Markiert = false;
            if (neu_ == p->Innen) {
                if (war) continue;
                break;
            }
            Schliesse(p);
            p->Innen.assign(neu_.begin(), neu_.end());
            p->Aus = static_cast<int>(std::count_if(p->Innen.begin(), p->Innen.end(), [&](int r) {
                return !vollMitRang_[static_cast<std::size_t>(r)];
            }));
        }
    }
    markiert_.clear();
}

// Two neighbours cross: they change places; the strip between them lies in other polygons.
void Fegen::Kreuzung(Platz* p)
{
    Platz* r = Nachbar(p);
    Platz* v = Vorgaenger(p);
    if (v != nullptr) {
        Schliesse(v);
        beruehrt_.push_back(v);
    }
    Schliesse(p);
    Schliesse(r);
    std::swap(p->Kante, r->Kante);
    std::swap(wo_[static_cast<std::size_t>(p->Kante)], wo_[static_cast<std::size_t>(r->Kante)]);
    beruehrt_.push_back(p);
    beruehrt_.push_back(r);
    // Left of p now lies the other edge's polygons' toggle instead of its own.
    Schalte(p, p->Kante);
    Schalte(p, r->Kante);
}

// The polygons of an edge toggled in the ranks around p's strip.
void Fegen::Schalte(Platz* p, int kante)
{
    const Kante& k = kanten_[static_cast<std::size_t>(kante)];
    for (int j = k.von; j < k.bis; ++j) {
        const int rang = umschalter_[static_cast<std::size_t>(j)];
        const auto i = std::lower_bound(p->Innen.begin(), p->Innen.end(), rang);
        const bool drin = i != p->Innen.end() && *i == rang;
        if (drin) p->Innen.erase(i);
        else p->Innen.insert(i, rang);
        if (!vollMitRang_[static_cast<std::size_t>(rang)]) p->Aus += drin ? -1 : 1;
    }
}

// Where p's edge crosses its right neighbour's before either ends: they cross where the order at
// the nearer end says so, at the height found between here and there.
void Fegen::Pruefe(Platz* p)
{
    if (p->Kreuzt != HUGE_VAL) kreuzungen_.erase({p->Kreuzt, p});
    p->Kreuzt = HUGE_VAL;
    const Platz* r = Nachbar(p);
    if (r == nullptr) return;
    const Kante& a = kanten_[static_cast<std::size_t>(p->Kante)];
    const Kante& b = kanten_[static_cast<std::size_t>(r->Kante)];
    const double ende = std::min(a.ze, b.ze);
    if (!(ende > z_)) return;
    const double d1 = a.YBei(ende) - b.YBei(ende);
    if (!(d1 > 0.0)) return;
    const double d0 = a.YBei(z_) - b.YBei(z_);
    const double z = d0 >= 0.0 ? z_ : z_ + (ende - z_) * (-d0 / (d1 - d0));
    p->Kreuzt = std::clamp(z, z_, ende);
    kreuzungen_.emplace(p->Kreuzt, p);
}

} // namespace

Aussparungsbilanz BilanzDerAussparungen(const QuerschnittsListen& q, const Polygonschichten& s,
                                        std::int64_t maxKreuzungen)
{
    const auto n = static_cast<std::size_t>(q.Gruppe.Count());
    Aussparungsbilanz b;
    for (auto* v : {&b.Abgezogen, &b.Frei, &b.FreiY, &b.FreiZ, &b.FreiAbstand}) v->assign(n, 0.0);
    // The valid polygons by class, each class that holds a recess polygon.
    std::vector<std::pair<int, int>> klassen;
    for (int i = 0; i < q.Gruppe.Count(); ++i)
        if (s.Gueltig(i)) klassen.emplace_back(s.Klasse(i), i);
    std::sort(klassen.begin(), klassen.end());
    std::map<std::pair<int, int>, double> paare;
    maxKreuzungen = std::max<std::int64_t>(maxKreuzungen, 0);
    Fegen fegen(s, b, paare, maxKreuzungen);
    std::vector<int> polygone, aussparungen;
    for (std::size_t i = 0; i < klassen.size();) {
        const int k = klassen[i].first;
        polygone.clear();
        aussparungen.clear();
        for (; i < klassen.size() && klassen[i].first == k; ++i) {
            polygone.push_back(klassen[i].second);
            if (!IstVoll(q, q.Gruppe[klassen[i].second])) aussparungen.push_back(klassen[i].second);
        }
        if (aussparungen.empty() || fegen.Klasse(q, polygone, aussparungen)) continue;
        // Undecided: what was balanced of the class goes.
        for (int p : polygone) {
            const auto j = static_cast<std::size_t>(p);
            b.Abgezogen[j] = b.Frei[j] = b.FreiY[j] = b.FreiZ[j] = b.FreiAbstand[j] = 0.0;
        }
        for (int a : aussparungen)
            paare.erase(paare.lower_bound({a, INT_MIN}), paare.lower_bound({a + 1, INT_MIN}));
        b.Unentschieden.insert(b.Unentschieden.end(), aussparungen.begin(), aussparungen.end());
    }
    for (const auto& [paar, flaeche] : paare) b.Abzuege.push_back({paar.first, paar.second, flaeche});
    b.Kreuzungen = maxKreuzungen - fegen.KreuzungenFrei();
    std::sort(b.Unentschieden.begin(), b.Unentschieden.end());
    return b;
}

double Saum(const QuerschnittsListen& q, const TGruppe& g)
{
    double u = 0.0;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* a = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        const TPkt* b = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (a != nullptr && b != nullptr) u += std::hypot(b->yReal - a->yReal, b->zReal - a->zReal);
    }
    return Lagetoleranz * u;
}

} // namespace sektra2
