#include "sektra2/engine/VoutenPaarung.h"

#include "sektra2/engine/Polygonschichten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sektra2 {

namespace {

int Tabellenpunkte(const TMaterial& m) { return std::clamp(m.pAnz, 0, MaxTabellenPunkte); }

bool Voll(const TGruppe& g) { return g.Polygonart == Polygonarten::Voll; }

std::string Nr(int i) { return std::to_string(i + 1); }

// −1 where polygon i of s lies wholly at smaller coordinates than polygon j along the axis (z, else
// y), +1 where wholly at larger, 0 where their spans overlap by more than the tolerance.
int Seite(const Polygonschichten& s, int i, int j, bool z)
{
    const double i0 = z ? s.zMin(i) : s.yMin(i), i1 = z ? s.zMax(i) : s.yMax(i);
    const double j0 = z ? s.zMin(j) : s.yMin(j), j1 = z ? s.zMax(j) : s.yMax(j);
    if (i1 <= j0 + Lagetoleranz) return -1;
    if (j1 <= i0 + Lagetoleranz) return 1;
    return 0;
}

// Corner k (from 1) of the polygon g in q: the point it names, where there is one.
const TPkt* Ecke(const QuerschnittsListen& q, const TGruppe& g, int k)
{
    return q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
}

void Arten(const QuerschnittsListen& a, const QuerschnittsListen& b, int i, const Voutenzeile& zeile)
{
    const bool voll = Voll(a.Gruppe[i]);
    if (voll == Voll(b.Gruppe[i])) return;
    const std::string nr = Nr(i);
    if (voll)
        zeile("Polygon Nr. " + nr + " ist in Querschnitt 1 ein Vollpolygon, in Querschnitt 2 eine Aussparung.",
              "Polygon No. " + nr + " is a solid polygon in section 1 and a recess in section 2.");
    else
        zeile("Polygon Nr. " + nr + " ist in Querschnitt 1 eine Aussparung, in Querschnitt 2 ein Vollpolygon.",
              "Polygon No. " + nr + " is a recess in section 1 and a solid polygon in section 2.");
}

// The blend takes the corners of the start's polygon by their point numbers and moves each point
// to the end's point of its number: at its end the polygon is the end's where those points lie on
// the end polygon's corners, one by one.
void Ecken(const QuerschnittsListen& a, const QuerschnittsListen& b, int i, const Voutenzeile& zeile)
{
    const TGruppe& ga = a.Gruppe[i];
    const TGruppe& gb = b.Gruppe[i];
    if (ga.AnzahlEcken() != gb.AnzahlEcken()) return;
    for (int k = 1; k <= ga.AnzahlEcken(); ++k) {
        const TPkt* blend = Ecke(b, ga, k);
        const TPkt* ende = Ecke(b, gb, k);
        if (blend == nullptr || ende == nullptr) continue;
        if (std::fabs(blend->yReal - ende->yReal) <= Lagetoleranz && std::fabs(blend->zReal - ende->zReal) <= Lagetoleranz)
            continue;
        const std::string nr = Nr(i), ecke = std::to_string(k);
        // Points are numbered from 0, as the editor shows them.
        const std::string pa = std::to_string(ga.NrPkt[static_cast<std::size_t>(k)]);
        const std::string pb = std::to_string(gb.NrPkt[static_cast<std::size_t>(k)]);
        zeile("Ecke " + ecke + " von Polygon Nr. " + nr + " ist in Querschnitt 1 Punkt Nr. " + pa +
                  ", in Querschnitt 2 Punkt Nr. " + pb + ", und Punkt Nr. " + pa + " liegt in Querschnitt 2 woanders.",
              "Corner " + ecke + " of polygon No. " + nr + " is point No. " + pa + " in section 1 and point No. " + pb +
                  " in section 2, and point No. " + pa + " lies elsewhere in section 2.");
        return;
    }
}

// Whether the blend, pairing the polygons by number, crosses polygons i and j. A haunch moves and
// stretches its polygons (a web grows, a flange widens, a lower flange sinks beyond its own depth),
// but it keeps them in their places beside each other: a polygon that lies wholly above (or left of)
// another at one end lies so at the other end too, or they overlap there. Two polygons that lie
// wholly apart at both ends, in the opposite order at the end, belong to other partners (two voids
// of a box listed the other way round): every station between would move them through each other.
// Their boxes decide, the centroids alone would not: a web growing past a small polygon beside it
// may pass its centroid without crossing it.
void Kreuzungen(const QuerschnittsListen& a, const QuerschnittsListen& b, const Voutenzeile& zeile)
{
    const Polygonschichten sa(a, false), sb(b, false);
    const int n = std::min(a.Gruppe.Count(), b.Gruppe.Count());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!sa.Gueltig(i) || !sa.Gueltig(j) || !sb.Gueltig(i) || !sb.Gueltig(j)) continue;
            for (const bool z : {true, false}) {
                const int anfang = Seite(sa, i, j, z), ende = Seite(sb, i, j, z);
                if (anfang * ende >= 0) continue;
                const std::string ni = Nr(i), nj = Nr(j), achse = z ? "z" : "y";
                const std::string de1 = anfang < 0 ? "kleinerem " : "größerem ", de2 = anfang < 0 ? "größerem" : "kleinerem";
                const std::string en1 = anfang < 0 ? "smaller " : "larger ", en2 = anfang < 0 ? "larger" : "smaller";
                zeile("Polygon Nr. " + ni + " und Nr. " + nj + " sind in Querschnitt 2 vertauscht: in Querschnitt 1 liegt Nr. " +
                          ni + " ganz bei " + de1 + achse + " als Nr. " + nj + ", in Querschnitt 2 ganz bei " + de2 + " " + achse + ".",
                      "Polygons No. " + ni + " and No. " + nj + " are swapped in section 2: in section 1 No. " + ni +
                          " lies wholly at " + en1 + achse + " than No. " + nj + ", in section 2 wholly at " + en2 + " " + achse + ".");
                break;
            }
        }
}

// Whether the blend turns polygon i round: it moves corner k of the start to the end's point of
// its number, and where the end lists the same outline from another corner, each corner travels to
// its neighbour's place and the stations between are twisted. With the corners taken about their
// mean (a haunch's shift of the whole polygon counts for nothing), the blend's pairing costs
// kosten(0) = Σ |start corner k − end corner k|², another pairing s kosten(s) = Σ |start corner k −
// end corner k + s|². A stretched rectangle (a web growing, a flange widening) costs least as
// paired, whatever its stretch: kosten(0) = Δb² + Δh², kosten(1) = kosten(3) = b² + b'² + h² + h'²,
// kosten(2) = (b + b')² + (h + h')². Another pairing at a quarter of the cost or less is a list
// begun elsewhere, not a haunch.
void Verdrehung(const QuerschnittsListen& a, const QuerschnittsListen& b, int i, const Voutenzeile& zeile)
{
    const TGruppe& g = a.Gruppe[i];
    const int n = g.AnzahlEcken();
    if (n < 3 || n != b.Gruppe[i].AnzahlEcken()) return;
    std::vector<std::array<double, 2>> anfang, ende;
    for (int k = 1; k <= n; ++k) {
        const TPkt* p = Ecke(a, g, k);
        const TPkt* r = Ecke(b, g, k);
        if (p == nullptr || r == nullptr) return;
        anfang.push_back({p->yReal, p->zReal});
        ende.push_back({r->yReal, r->zReal});
    }
    for (auto* e : {&anfang, &ende}) {
        std::array<double, 2> m{};
        for (const auto& p : *e) m = {m[0] + p[0] / n, m[1] + p[1] / n};
        for (auto& p : *e) p = {p[0] - m[0], p[1] - m[1]};
    }
    auto kosten = [&](int s) {
        double k = 0.0;
        for (int j = 0; j < n; ++j) {
            const auto& p = anfang[static_cast<std::size_t>(j)];
            const auto& r = ende[static_cast<std::size_t>((j + s) % n)];
            k += (p[0] - r[0]) * (p[0] - r[0]) + (p[1] - r[1]) * (p[1] - r[1]);
        }
        return k;
    };
    const double gepaart = kosten(0);
    if (!(gepaart > n * Lagetoleranz * Lagetoleranz)) return;
    int beste = 0;
    for (int s = 1; s < n; ++s)
        if (kosten(s) <= gepaart / 4 && (beste == 0 || kosten(s) < kosten(beste))) beste = s;
    if (beste == 0) return;
    const std::string nr = Nr(i), ecke = std::to_string(1 + beste);
    zeile("Polygon Nr. " + nr + " führt seine Ecken in Querschnitt 2 von einer anderen Ecke an: Ecke 1 von Querschnitt 1 "
          "ist dort Ecke " + ecke + ".",
          "Polygon No. " + nr + " lists its corners from another corner in section 2: corner 1 of section 1 is corner " +
              ecke + " there.");
}

} // namespace

bool GleicherBaustoff(const TMaterial& a, const TMaterial& b)
{
    if (a.Name != b.Name || a.Typ != b.Typ || a.Beton != b.Beton || a.EModul != b.EModul || a.PRL != b.PRL ||
        a.MWB != b.MWB || a.PEC2 != b.PEC2 || a.pAnz != b.pAnz || a.Spline != b.Spline)
        return false;
    for (int i = 0; i < Tabellenpunkte(a); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (a.px[k] != b.px[k] || a.py[k] != b.py[k]) return false;
    }
    return true;
}

bool GleicheKlasse(const QuerschnittsListen& q, int i, int j)
{
    const TGruppe& gi = q.Gruppe[i];
    const TGruppe& gj = q.Gruppe[j];
    const TMaterial* mi = q.Material.Zeiger(gi.MatNr);
    const TMaterial* mj = q.Material.Zeiger(gj.MatNr);
    const bool baustoff = gi.MatNr == gj.MatNr || (mi != nullptr && mj != nullptr && GleicherBaustoff(*mi, *mj));
    return baustoff && std::fabs(gi.Eps0 - gj.Eps0) < 1e-5 && std::fabs(gi.ky - gj.ky) < 1e-5 &&
           std::fabs(gi.kz - gj.kz) < 1e-5;
}

Baustoffpaar VergleicheBaustoffe(const QuerschnittsListen& a, int ma, const QuerschnittsListen& b, int mb)
{
    const TMaterial* x = a.Material.Zeiger(ma);
    const TMaterial* y = b.Material.Zeiger(mb);
    if (x == nullptr || y == nullptr) return (x == nullptr) == (y == nullptr) ? Baustoffpaar::Passt : Baustoffpaar::AndererTyp;
    if (x->Typ != y->Typ) return Baustoffpaar::AndererTyp;
    const TMaterial* blend = b.Material.Zeiger(ma);
    if (ma == mb || (blend != nullptr && GleicherBaustoff(*blend, *y))) return Baustoffpaar::Passt;
    return GleicherBaustoff(*x, *y) ? Baustoffpaar::AndereNummer : Baustoffpaar::AndererBaustoff;
}

void VergleicheVoutenPolygone(const QuerschnittsListen& a, const QuerschnittsListen& b, const Voutenzeile& zeile)
{
    const int n = std::min(a.Gruppe.Count(), b.Gruppe.Count());
    for (int i = 0; i < n; ++i) {
        Arten(a, b, i, zeile);
        Ecken(a, b, i, zeile);
        Verdrehung(a, b, i, zeile);
    }
    Kreuzungen(a, b, zeile);
}

} // namespace sektra2
