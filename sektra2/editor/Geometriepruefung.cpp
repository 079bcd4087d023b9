#include "sektra2/editor/Geometriepruefung.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <cmath>
#include <optional>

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

// Area centroid of a simple polygon; the mean of the corners when its area is zero.
std::optional<P2> Schwerpunkt(const std::vector<P2>& e)
{
    if (e.size() < 3) return std::nullopt;
    double a = 0.0, sy = 0.0, sz = 0.0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const P2 p = e[i], q = e[(i + 1) % e.size()];
        const double f = p.y * q.z - q.y * p.z;
        a += f;
        sy += (p.y + q.y) * f;
        sz += (p.z + q.z) * f;
    }
    if (std::fabs(a) < 1e-14) {
        P2 m{0.0, 0.0};
        for (const P2& p : e) m = {m.y + p.y / e.size(), m.z + p.z / e.size()};
        return m;
    }
    return P2{sy / (3.0 * a), sz / (3.0 * a)};
}

const TMaterial* MaterialVon(const TGruppe& g) { return g.MatNr >= 0 ? BaustoffListe.Zeiger(g.MatNr) : nullptr; }

bool Tragend(const TGruppe& g)
{
    const TMaterial* m = MaterialVon(g);
    return g.Polygonart == Polygonarten::Voll && m && m->EModul > 0.0;
}

bool InAussparung(P2 p)
{
    for (const auto& r : GruppenListe)
        if (r->Polygonart == Polygonarten::Aussparung && Innen(Ecken(*r), p)) return true;
    return false;
}

// Inside the outline or on it.
bool InnenOderRand(const std::vector<P2>& e, P2 p)
{
    if (Innen(e, p)) return true;
    for (std::size_t i = 0, j = e.size() - 1; i < e.size(); j = i++)
        if (std::fabs(Kreuz(e[j], e[i], p)) < 1e-12 && std::fmin(e[i].y, e[j].y) - 1e-12 <= p.y &&
            p.y <= std::fmax(e[i].y, e[j].y) + 1e-12 && std::fmin(e[i].z, e[j].z) - 1e-12 <= p.z &&
            p.z <= std::fmax(e[i].z, e[j].z) + 1e-12)
            return true;
    return false;
}

// Whether the areas of two simple polygons overlap (touching outlines do not): a corner of one
// strictly inside the other, two edges crossing, or the centroid of one inside the other (the
// same outline twice).
bool Ueberlappen(const std::vector<P2>& a, const std::vector<P2>& b)
{
    if (a.size() < 3 || b.size() < 3) return false;
    for (const P2& p : a)
        if (Innen(b, p)) return true;
    for (const P2& p : b)
        if (Innen(a, p)) return true;
    const double eps = 1e-12;
    auto gegen = [eps](double u, double v) { return (u > eps && v < -eps) || (u < -eps && v > eps); };
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) {
            const P2 p = a[i], q = a[(i + 1) % a.size()], r = b[j], t = b[(j + 1) % b.size()];
            if (gegen(Kreuz(r, t, p), Kreuz(r, t, q)) && gegen(Kreuz(p, q, r), Kreuz(p, q, t))) return true;
        }
    const auto sa = Schwerpunkt(a), sb = Schwerpunkt(b);
    return (sa && Innen(b, *sa)) || (sb && Innen(a, *sb));
}

bool TragenderBeton(const TGruppe& g) { return Tragend(g) && MaterialVon(g)->Beton; }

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
    // A polygon of another material inside concrete without a recess: the concrete counts twice.
    for (int i = 0; i < GruppenListe.Count(); ++i) {
        const TGruppe& g = GruppenListe[i];
        const TMaterial* m = MaterialVon(g);
        if (!Tragend(g) || m->Beton) continue;
        const auto s = Schwerpunkt(Ecken(g));
        if (!s || InAussparung(*s)) continue;
        for (int j = 0; j < GruppenListe.Count(); ++j) {
            const TGruppe& b = GruppenListe[j];
            if (j == i || !Tragend(b) || !MaterialVon(b)->Beton || !Innen(Ecken(b), *s)) continue;
            w.push_back(PolygonName(i) + SprachText(" liegt ohne Aussparung im Betonpolygon Nr. " + std::to_string(j + 1) +
                                                        "; der Beton wird dort doppelt gerechnet.",
                                                    " lies in concrete polygon No. " + std::to_string(j + 1) +
                                                        " without a recess; the concrete is counted twice there."));
            break;
        }
    }
    // Two concrete polygons overlapping in part: the concrete counts twice where they overlap.
    for (int i = 0; i < GruppenListe.Count(); ++i) {
        const TGruppe& g = GruppenListe[i];
        if (!TragenderBeton(g) || LiegtInAussparung(g)) continue;
        const std::vector<P2> e = Ecken(g);
        for (int j = 0; j < i; ++j) {
            const TGruppe& b = GruppenListe[j];
            if (!TragenderBeton(b) || LiegtInAussparung(b) || !Ueberlappen(e, Ecken(b))) continue;
            w.push_back(PolygonName(i) + SprachText(" überschneidet das Betonpolygon Nr. " + std::to_string(j + 1) +
                                                        "; der Beton wird dort doppelt gerechnet.",
                                                    " overlaps concrete polygon No. " + std::to_string(j + 1) +
                                                        "; the concrete is counted twice there."));
            break;
        }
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

bool LiegtInAussparung(const TGruppe& g)
{
    if (g.Polygonart != Polygonarten::Voll) return false;
    const std::vector<P2> e = Ecken(g);
    const auto s = Schwerpunkt(e);
    if (!s) return false;
    // Within one recess: its centroid inside, all its corners inside or on the outline.
    for (const auto& r : GruppenListe) {
        if (r->Polygonart != Polygonarten::Aussparung) continue;
        const std::vector<P2> a = Ecken(*r);
        if (a.size() < 3 || !Innen(a, *s)) continue;
        bool alle = true;
        for (const P2& p : e) alle = alle && InnenOderRand(a, p);
        if (alle) return true;
    }
    return false;
}

} // namespace sektra2
