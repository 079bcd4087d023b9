#include "sektra2/editor/Geometriepruefung.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Polygonschichten.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace sektra2 {

namespace {

struct P2 {
    double y, z;
};

std::string letzteWarnung;

std::vector<P2> Ecken(const TGruppe& g)
{
    std::vector<P2> e;
    for (int k = 1; k <= g.AnzahlEcken(); ++k)
        if (const TPkt* p = PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(k)])) e.push_back({p->yReal, p->zReal});
    return e;
}

double Kreuz(P2 a, P2 b, P2 c) { return (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y); }

// Whether the segments a-b and c-d cross or touch (collinear overlaps included).
bool Schneiden(P2 a, P2 b, P2 c, P2 d)
{
    const double eps = 1e-12;
    const double d1 = Kreuz(c, d, a), d2 = Kreuz(c, d, b), d3 = Kreuz(a, b, c), d4 = Kreuz(a, b, d);
    auto zwischen = [](P2 p, P2 q, P2 r) {   // r on segment p-q, given collinear
        return std::fmin(p.y, q.y) - 1e-12 <= r.y && r.y <= std::fmax(p.y, q.y) + 1e-12 && std::fmin(p.z, q.z) - 1e-12 <= r.z &&
               r.z <= std::fmax(p.z, q.z) + 1e-12;
    };
    if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps))) return true;
    if (std::fabs(d1) <= eps && zwischen(c, d, a)) return true;
    if (std::fabs(d2) <= eps && zwischen(c, d, b)) return true;
    if (std::fabs(d3) <= eps && zwischen(a, b, c)) return true;
    if (std::fabs(d4) <= eps && zwischen(a, b, d)) return true;
    return false;
}

bool SchneidetSichSelbst(const std::vector<P2>& e)
{
    const std::size_t n = e.size();
    if (n < 4) return false;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;   // neighbours over the closing edge
            if (Schneiden(e[i], e[(i + 1) % n], e[j], e[(j + 1) % n])) return true;
        }
    return false;
}

// Strictly inside by the crossing rule (points on the outline count as outside).
bool Innen(const std::vector<P2>& e, P2 p)
{
    bool innen = false;
    const std::size_t n = e.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (std::fabs(Kreuz(e[j], e[i], p)) < 1e-12 && std::fmin(e[i].y, e[j].y) <= p.y && p.y <= std::fmax(e[i].y, e[j].y) &&
            std::fmin(e[i].z, e[j].z) <= p.z && p.z <= std::fmax(e[i].z, e[j].z))
            return false;
        if ((e[i].z > p.z) != (e[j].z > p.z) && p.y < (e[j].y - e[i].y) * (p.z - e[i].z) / (e[j].z - e[i].z) + e[i].y)
            innen = !innen;
    }
    return innen;
}

const TMaterial* MaterialVon(const TGruppe& g) { return g.MatNr >= 0 ? BaustoffListe.Zeiger(g.MatNr) : nullptr; }

bool Tragend(const TGruppe& g)
{
    const TMaterial* m = MaterialVon(g);
    return g.Polygonart == Polygonarten::Voll && m && m->EModul > 0.0;
}

bool TragenderBeton(const TGruppe& g) { return Tragend(g) && MaterialVon(g)->Beton; }

// The box of some points.
struct Kasten {
    double y0 = HUGE_VAL, z0 = HUGE_VAL, y1 = -HUGE_VAL, z1 = -HUGE_VAL;
    void Um(P2 p)
    {
        y0 = std::fmin(y0, p.y);
        z0 = std::fmin(z0, p.z);
        y1 = std::fmax(y1, p.y);
        z1 = std::fmax(z1, p.z);
    }
    bool Enthaelt(P2 p) const { return p.y >= y0 && p.y <= y1 && p.z >= z0 && p.z <= z1; }
    bool Trifft(const Kasten& k) const { return k.y0 <= y1 && y0 <= k.y1 && k.z0 <= z1 && z0 <= k.z1; }
};

Kasten KastenUm(const std::vector<P2>& e)
{
    Kasten k;
    for (const P2 p : e) k.Um(p);
    return k;
}

// The edges of e whose boxes meet k (a crossing with an edge in k lies in both boxes).
std::vector<std::size_t> KantenIn(const std::vector<P2>& e, const Kasten& k)
{
    std::vector<std::size_t> kanten;
    for (std::size_t i = 0; i < e.size(); ++i) {
        Kasten b;
        b.Um(e[i]);
        b.Um(e[(i + 1) % e.size()]);
        if (b.Trifft(k)) kanten.push_back(i);
    }
    return kanten;
}

// Points strictly inside both polygons a and b where their areas meet, if they do: beside each
// corner of either that lies in the other (along its bisector, both ways) and in the four sectors
// about each crossing of their edges; a step of delta (m) from the corner or the crossing. Only
// what lies in both boxes can lie strictly inside both: the corners and edges beyond the other's
// box are passed by.
std::vector<P2> GemeinsamePunkte(const std::vector<P2>& a, const std::vector<P2>& b, double delta)
{
    std::vector<P2> p;
    const Kasten ka = KastenUm(a), kb = KastenUm(b);
    Kasten beide{std::fmax(ka.y0, kb.y0), std::fmax(ka.z0, kb.z0), std::fmin(ka.y1, kb.y1), std::fmin(ka.z1, kb.z1)};
    auto einheit = [](double y, double z) {
        const double l = std::hypot(y, z);
        return l > 0.0 ? P2{y / l, z / l} : P2{0.0, 0.0};
    };
    // Either polygon's step beside a corner stays within delta of it.
    const Kasten nahe{beide.y0 - delta, beide.z0 - delta, beide.y1 + delta, beide.z1 + delta};
    for (const auto* e : {&a, &b}) {
        const std::size_t n = e->size();
        for (std::size_t k = 0; k < n; ++k) {
            const P2 c = (*e)[k], v = (*e)[(k + n - 1) % n], w = (*e)[(k + 1) % n];
            if (!nahe.Enthaelt(c)) continue;
            const P2 u1 = einheit(v.y - c.y, v.z - c.z), u2 = einheit(w.y - c.y, w.z - c.z);
            P2 d = einheit(u1.y + u2.y, u1.z + u2.z);
            if (d.y == 0.0 && d.z == 0.0) d = {-u2.z, u2.y};   // a straight corner: across its edge
            for (const double s : {delta, -delta}) p.push_back({c.y + s * d.y, c.z + s * d.z});
        }
    }
    const double eps = 1e-12;
    auto gegen = [eps](double u, double v) { return (u > eps && v < -eps) || (u < -eps && v > eps); };
    const std::vector<std::size_t> ia = KantenIn(a, kb), jb = KantenIn(b, ka);
    for (const std::size_t i : ia)
        for (const std::size_t j : jb) {
            const P2 p1 = a[i], p2 = a[(i + 1) % a.size()], p3 = b[j], p4 = b[(j + 1) % b.size()];
            const double d1 = Kreuz(p3, p4, p1), d2 = Kreuz(p3, p4, p2);
            if (!gegen(d1, d2) || !gegen(Kreuz(p1, p2, p3), Kreuz(p1, p2, p4))) continue;
            const double t = d1 / (d1 - d2);
            const P2 x{p1.y + t * (p2.y - p1.y), p1.z + t * (p2.z - p1.z)};
            const P2 u = einheit(p2.y - p1.y, p2.z - p1.z), v = einheit(p4.y - p3.y, p4.z - p3.z);
            for (const double su : {1.0, -1.0})
                for (const double sv : {1.0, -1.0})
                    p.push_back({x.y + delta * (su * u.y + sv * v.y), x.z + delta * (su * u.z + sv * v.z)});
        }
    std::erase_if(p, [&](P2 q) { return !beide.Enthaelt(q) || !Innen(a, q) || !Innen(b, q); });
    return p;
}

// The polygons of q numbered in teile (ascending), with their corners: around a point inside the
// boxes of all of them, the same polygons lie as in q, of the same classes and ranks.
void Auszug(const QuerschnittsListen& q, const std::vector<int>& teile, QuerschnittsListen& a)
{
    a.Leeren();
    for (const int i : teile) {
        TGruppe& g = a.Gruppe.Add(std::make_unique<TGruppe>(q.Gruppe[i]));
        for (int k = 1; k <= g.AnzahlEcken(); ++k) {
            a.Pkt.Add(std::make_unique<TPkt>(q.Pkt[g.NrPkt[static_cast<std::size_t>(k)]]));
            g.NrPkt[static_cast<std::size_t>(k)] = a.Pkt.Count() - 1;
        }
        g.Schliessen();
    }
}

// For each polygon of the editor's section that carries (a solid of a material with a modulus):
// the first concrete polygon whose material lies at a place together with its own (both left
// there by the recesses, Polygonschichten::Deckende), of lower number for a concrete polygon; -1
// where there is none. The polygons whose boxes meet are found by a sweep along y; the layers
// about a polygon are made of those meeting its box alone.
std::vector<int> BetonDarunter()
{
    const QuerschnittsListen& q = EditorQuerschnitt;
    const int n = q.Gruppe.Count();
    std::vector<int> ergebnis(static_cast<std::size_t>(n), -1);
    const Polygonschichten s(q, false);
    std::vector<int> folge;
    for (int i = 0; i < n; ++i)
        if (s.Gueltig(i)) folge.push_back(i);
    std::sort(folge.begin(), folge.end(), [&](int a, int b) { return s.yMin(a) < s.yMin(b); });
    std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(n));
    for (std::size_t a = 0; a < folge.size(); ++a)
        for (std::size_t b = a + 1; b < folge.size() && s.yMin(folge[b]) <= s.yMax(folge[a]); ++b) {
            const int i = folge[a], j = folge[b];
            if (s.zMin(i) > s.zMax(j) || s.zMin(j) > s.zMax(i)) continue;
            if (Tragend(q.Gruppe[i])) nachbarn[static_cast<std::size_t>(i)].push_back(j);
            if (Tragend(q.Gruppe[j])) nachbarn[static_cast<std::size_t>(j)].push_back(i);
        }
    QuerschnittsListen auszug;
    std::vector<int> deckende;
    bool umschlossen = false;
    for (int i = 0; i < n; ++i) {
        auto& teile = nachbarn[static_cast<std::size_t>(i)];
        // The one named: the other material, else the concrete polygon of higher number.
        const bool beton = TragenderBeton(q.Gruppe[i]);
        std::vector<int> partner;
        for (const int j : teile)
            if (TragenderBeton(q.Gruppe[j]) && (!beton || j < i)) partner.push_back(j);
        if (partner.empty()) continue;
        std::sort(partner.begin(), partner.end());
        teile.push_back(i);
        std::sort(teile.begin(), teile.end());
        // Made where a place of both is found first (polygons that only touch have none).
        std::optional<Polygonschichten> schichten;
        auto nr = [&](int p) { return static_cast<int>(std::lower_bound(teile.begin(), teile.end(), p) - teile.begin()); };
        const std::vector<P2> a = Ecken(q.Gruppe[i]);
        for (const int j : partner) {
            const std::vector<P2> b = Ecken(q.Gruppe[j]);
            const double groesse = std::min(std::max(s.yMax(i) - s.yMin(i), s.zMax(i) - s.zMin(i)),
                                            std::max(s.yMax(j) - s.yMin(j), s.zMax(j) - s.zMin(j)));
            bool beide = false;
            for (const P2 x : GemeinsamePunkte(a, b, 1e-4 * groesse)) {
                if (!schichten) {
                    Auszug(q, teile, auszug);
                    schichten.emplace(auszug);
                }
                schichten->Deckende(x.y, x.z, deckende, umschlossen);
                beide = std::binary_search(deckende.begin(), deckende.end(), nr(i)) &&
                        std::binary_search(deckende.begin(), deckende.end(), nr(j));
                if (beide) break;
            }
            if (beide) {
                ergebnis[static_cast<std::size_t>(i)] = j;
                break;
            }
        }
    }
    return ergebnis;
}

std::string PolygonName(int i) { return SprachText("Polygon Nr. ", "Polygon No. ") + std::to_string(i + 1); }

} // namespace

std::vector<std::string> GeometrieWarnungen()
{
    std::vector<std::string> w;
    for (int i = 0; i < GruppenListe.Count(); ++i) {
        const TGruppe& g = GruppenListe[i];
        const int n = g.AnzahlEcken();
        // A corner given twice: the same point or two points at one place.
        bool doppelt = false;
        for (int k = 1; k <= n && !doppelt; ++k)
            for (int l = k + 1; l <= n && !doppelt; ++l) {
                const TPkt* a = PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
                const TPkt* b = PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(l)]);
                if (!a || !b) continue;
                if (a == b || (std::fabs(a->yReal - b->yReal) < 1e-9 && std::fabs(a->zReal - b->zReal) < 1e-9)) {
                    doppelt = true;
                    const int nr = g.NrPkt[static_cast<std::size_t>(k)];
                    w.push_back(PolygonName(i) + SprachText(": der Eckpunkt " + std::to_string(nr) + " ist doppelt angegeben.",
                                                            ": corner point " + std::to_string(nr) + " is given twice."));
                }
            }
        const std::vector<P2> e = Ecken(g);
        if (n > 0 && n < 3)
            w.push_back(PolygonName(i) + SprachText(" hat weniger als drei Eckpunkte.", " has fewer than three corner points."));
        else if (!doppelt && SchneidetSichSelbst(e))
            w.push_back(PolygonName(i) + SprachText(" schneidet sich selbst; Fläche und Trägheitsmomente sind falsch.",
                                                    " intersects itself; its area and moments of inertia are wrong."));
    }
    // Concrete left under a polygon of another material or under another concrete polygon (no
    // recess takes it off there): the concrete counts twice.
    const std::vector<int> darunter = BetonDarunter();
    for (const bool beton : {false, true})
        for (int i = 0; i < GruppenListe.Count(); ++i) {
            const int j = darunter[static_cast<std::size_t>(i)];
            if (j < 0 || TragenderBeton(GruppenListe[i]) != beton) continue;
            const std::string nr = std::to_string(j + 1);
            const std::string de = beton ? " überschneidet das Betonpolygon Nr. " + nr
                                         : " liegt ohne Aussparung im Betonpolygon Nr. " + nr;
            const std::string en = beton ? " overlaps concrete polygon No. " + nr
                                         : " lies in concrete polygon No. " + nr + " without a recess";
            w.push_back(PolygonName(i) + SprachText(de + "; der Beton wird dort doppelt gerechnet.",
                                                    en + "; the concrete is counted twice there."));
        }
    // Bars outside every solid polygon.
    for (int i = 0; i < PktListe.Count(); ++i) {
        const TPkt& p = PktListe[i];
        if (p.Flaeche <= 0.0 || p.BewGr < 1) continue;
        bool drin = false;
        for (const auto& g : GruppenListe) drin = drin || (Tragend(*g) && Innen(Ecken(*g), {p.yReal, p.zReal}));
        if (!drin)
            w.push_back(SprachText("Stab (Punkt Nr. ", "Bar (point No. ") + std::to_string(i) + ", y = " + ZahlZuTextSprache(3, 1, p.yReal) +
                        " / z = " + ZahlZuTextSprache(3, 1, p.zReal) +
                        SprachText(") liegt außerhalb aller Polygone.", ") lies outside all polygons."));
    }
    return w;
}

bool WarneGeometrie()
{
    const std::vector<std::string> w = GeometrieWarnungen();
    std::string text;
    for (const std::string& z : w) text += z + CRLF;
    if (w.empty()) {
        letzteWarnung.clear();
        return false;
    }
    if (DehnungInteraktiv && text == letzteWarnung) return true;
    letzteWarnung = text;
    platform::MessageDlg(SprachText("Bitte prüfen Sie die Geometrie des Querschnitts:", "Please check the geometry of the section:") + CRLF +
                             CRLF + text,
                         platform::MsgTyp::Warnung, platform::Knopf::OK);
    return true;
}

void VergissGeometrieWarnungen() { letzteWarnung.clear(); }

} // namespace sektra2
