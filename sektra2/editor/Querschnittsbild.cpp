/*
 * Draws a section to scale with its overall dimensions and a list of materials, bar groups and
 * polygons, and serves the same picture from a file together with a few measured values.
 * ZeichneQuerschnittMetafile fits the real extent into the room beside and above the texts and
 * stores every point's pixel place in the section itself. The polygon, hole and bar drawing reads
 * those stored places, so they must be written first. Get_Sektra2_Grafik reads a file into its own
 * lists, moves the points to the polygons' centroid, measures them and then calls that drawing.
 */
#include "sektra2/editor/Querschnittsbild.h"

#include "platform/core/Pixel.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>

namespace sektra2 {

using platform::Buerste;
using platform::BuersteStil;
using platform::Canvas;
using platform::Farbe;
using platform::Punkt;
using platform::RoundPix;

namespace {

constexpr Farbe clFastSchwarz = platform::RGB(16, 16, 16);

// Largest picture side and font size drawn; every pixel sum below stays far inside int.
constexpr int MaxBildseite = 1'000'000;
constexpr int MaxSchrift = 10'000;

// Radius in pixels of a bar or hole of the given area (cm²) at scale s: at least 2, at most
// the largest picture side (a bar larger than the picture is cut by it anyway).
int Stabradius(double flaeche, double s)
{
    // The area gives a radius in cm, and the division by 100 turns it into metres because s is
    // pixels per metre. Example: 20 cm² at s = 500 gives 2.52 cm, so 12.6 before the cut to whole
    // pixels. Holes carry a negative area, hence fabs.
    const int r = platform::TruncPix(std::sqrt(std::fabs(flaeche) / std::numbers::pi) * s / 100.0);
    return std::clamp(r, 2, MaxBildseite);
}

void Stift(Canvas& c, Farbe f, int breite = 1)
{
    c.SetzeStift(platform::Stift{f, breite, platform::StiftStil::Solid, platform::StiftModus::Copy});
}
void Pinsel(Canvas& c, Farbe f, BuersteStil stil = BuersteStil::Solid) { c.SetzeBuerste(Buerste{f, stil}); }
// Starts from the canvas's current font, so attributes not set here carry over; bold is switched
// off unless asked for.
void Schrift(Canvas& c, Farbe f, int groesse, bool fett = false)
{
    platform::Schrift s = c.AktSchrift();
    s.farbe = f;
    s.groesse = groesse;
    s.fett = fett;
    c.SetzeSchrift(s);
}

// Reads yPix and zPix, so the pixel places must already be set. Corners count from 1 in NrPkt;
// with geschlossen the first corner is appended again. A corner whose point is not found is left
// out, so the result can be shorter than AnzahlEcken, and it is empty for a group without corners.
std::vector<Punkt> Ecken(const QuerschnittsListen& q, const TGruppe& g, bool geschlossen)
{
    std::vector<Punkt> p;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n + (geschlossen && n > 0 ? 1 : 0); ++k) {
        const int i = k <= n ? g.NrPkt[static_cast<std::size_t>(k)] : g.NrPkt[1];
        if (const TPkt* pt = q.Pkt.Zeiger(i)) p.push_back({pt->yPix, pt->zPix});
    }
    return p;
}

// Works in two passes: first all fills, then all outlines and labels, so that no fill can cover
// the outline or number of another polygon.
void Polygone(Canvas& c, QuerschnittsListen& q)
{
    auto mat = [&](const TGruppe& g) { return q.Material.Zeiger(g.MatNr); };
    // Concrete is filled silver with a black edge, other materials light blue with a blue edge.
    // Without a material, or with an EModul of 0, the brush is clear and what was drawn before
    // stays visible.
    auto flaeche = [&](const TGruppe& g) {
        Farbe stift = platform::clBlack;
        Buerste b{clSilver, BuersteStil::Solid};
        if (const TMaterial* m = mat(g)) {
            if (!m->Beton) {
                stift = platform::clBlue;
                b.farbe = platform::RGB(176, 176, 255);
            }
            if (m->EModul == 0.0) b.stil = BuersteStil::Clear;
        } else {
            b.stil = BuersteStil::Clear;
        }
        Stift(c, stift);
        c.SetzeBuerste(b);
        c.Polygon(Ecken(q, g, false));
    };
    // Answers just to ky and kz; a group with nothing but Eps0 gets no hatching and is recognised
    // by its green outline in the second pass.
    auto schraffur = [&](const TGruppe& g) {   // prestrain
        if (g.ky == 0.0 && g.kz == 0.0) return;
        const TMaterial* m = mat(g);
        if (m == nullptr) return;
        const Farbe stift = m->Beton ? platform::clBlack : platform::clBlue;
        Stift(c, stift);
        ZeichneVordehnungsflaeche(c, Ecken(q, g, false), m->Beton, stift, g.ky, g.kz);
    };
    // An opening is painted white over what is already there, so it must come after the polygon it
    // cuts; Zeichenfolge supplies that order.
    auto aussparung = [&](const TGruppe& g) {
        Farbe stift = platform::clBlack;
        Buerste b{platform::clWhite, BuersteStil::Solid};
        if (const TMaterial* m = mat(g)) {
            if (!m->Beton) stift = platform::clBlue;
            if (m->EModul == 0.0) b.stil = BuersteStil::Clear;
        } else {
            b.stil = BuersteStil::Clear;
        }
        Stift(c, stift);
        c.SetzeBuerste(b);
        c.Polygon(Ecken(q, g, false));
    };
    // From the outside in, as the editor draws them.
    for (const int i : Zeichenfolge(q)) {
        const TGruppe& g = q.Gruppe[i];
        if (g.Polygonart == Polygonarten::Voll) {
            flaeche(g);
            schraffur(g);
        } else if (g.Polygonart == Polygonarten::Aussparung) {
            aussparung(g);
        }
    }
    // The clear brush keeps the labels from painting a background over the drawing.
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    for (int i = 0; i < q.Gruppe.Count(); ++i) {   // outlines with their labels
        TGruppe& g = q.Gruppe[i];
        g.Schliessen();
        const TMaterial* m = mat(g);
        const Farbe f = m && !m->Beton ? platform::clBlue : platform::clBlack;
        // The wide green pen is for the outline alone; the pen is set back to the material colour
        // straight after it.
        if (g.Eps0 != 0.0) Stift(c, platform::clGreen, 2);
        else Stift(c, f);
        const auto ecken = Ecken(q, g, true);
        c.Polylinie(ecken);
        Stift(c, f);
        if (!ecken.empty()) {
            platform::Schrift s = c.AktSchrift();
            s.farbe = f;
            c.SetzeSchrift(s);
            c.Text(ecken[0].x, ecken[0].y, "[P" + std::to_string(i + 1) + "]");
        }
    }
}

} // namespace

// Returns one sum per group, indexed like BewGr and including group 0. Points whose group number
// lies outside the list are skipped. Areas are added with their sign: two bars of 2.01 and a hole
// of -2.01 in one group give 2.01.
std::vector<double> GruppenStabflaechen(const QuerschnittsListen& q)
{
    std::vector<double> summe(static_cast<std::size_t>(std::max(q.BewGr.Count(), 0)), 0.0);
    for (const auto& p : q.Pkt)
        if (p->Flaeche != 0.0 && p->BewGr >= 0 && p->BewGr < q.BewGr.Count())
            summe[static_cast<std::size_t>(p->BewGr)] += p->Flaeche;
    return summe;
}

// Mind the parameter order: y2 comes before x2. waagrecht describes the end ticks, not the line,
// so a vertical dimension passes true. Pen, brush and font are left changed, and the caller must
// set its own again before drawing on.
void ZeichneMasslinie(Canvas& c, int x1, int y1, const std::string& text, bool waagrecht, int laenge, int y2, int x2)
{
    Stift(c, platform::clBlue);
    platform::Schrift s = c.AktSchrift();
    s.farbe = platform::clBlue;
    c.SetzeSchrift(s);
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    c.Linie(x1, y1, x2, y2);
    const int h = laenge / 2;
    for (const Punkt e : {Punkt{x1, y1}, Punkt{x2, y2}}) {
        c.Ellipse(e.x - 2, e.y - 2, e.x + 3, e.y + 3);
        if (waagrecht) c.Linie(e.x - h, e.y, e.x + h, e.y);
        else c.Linie(e.x, e.y - h, e.x, e.y + h);
    }
    // Switched to white only now, because the end circles above must stay unfilled while the text
    // needs a background that interrupts the line.
    Pinsel(c, platform::clWhite);
    const auto g = c.TextGroesse(text);
    c.Text((x1 + x2 - g.cx) / 2, (y1 + y2 - g.cy) / 2, text);
}

// All checks come before the picture is resized or a point is changed, so a return of false leaves
// MF, q and Flaeche as they were.
bool ZeichneQuerschnittMetafile(platform::Picture& MF, int Breite, int Hoehe, int F, bool Anpassen,
                                QuerschnittsListen& q, double& Flaeche)
{
    if (q.Pkt.Leer()) return false;
    if (Breite < 0 || Breite > MaxBildseite || Hoehe < 0 || Hoehe > MaxBildseite || F < 0 || F > MaxSchrift) return false;
    double yMin = q.Pkt[0].yReal, yMax = yMin, zMin = q.Pkt[0].zReal, zMax = zMin;
    for (const auto& p : q.Pkt) {
        yMin = std::min(yMin, p->yReal);
        yMax = std::max(yMax, p->yReal);
        zMin = std::min(zMin, p->zReal);
        zMax = std::max(zMax, p->zReal);
    }
    const double dy = yMax - yMin, dz = zMax - zMin;
    if (dy == 0.0 || dz == 0.0) return false;

    // A set, so a material shared by several groups is listed once, in ascending order. Group 0 is
    // passed over here, as it is in the reinforcement list below.
    std::set<int> benutzt;
    for (int i = 1; i < q.BewGr.Count(); ++i)
        if (q.BewGr[i].MatNr >= 0) benutzt.insert(q.BewGr[i].MatNr);
    for (const auto& g : q.Gruppe)
        if (g->MatNr >= 0) benutzt.insert(g->MatNr);

    // Height kept free below the drawing: one row of 1.6 F for each bar group, used material and
    // polygon, plus one for the totals. Two bar groups, two materials and one polygon at F = 10
    // give 6 × 16 = 96 pixels.
    const int L = RoundPix((q.BewGr.Count() + static_cast<int>(benutzt.size()) + q.Gruppe.Count() + 1) * 1.6 * F);
    // The 5 F taken from the width hold the vertical dimension to the right of the section.
    int W = Breite - 5 * F, H = Hoehe - L;
    // A legend taller than the picture (or no width left) leaves nothing to draw.
    if (W <= 0 || H <= 0) return false;
    // One scale for both directions keeps the proportions. A section of 0.3 × 0.5 m in 450 × 400
    // pixels gives min(1500, 800) = 800, so it is drawn 240 × 400.
    const double s = std::min(W / dy, H / dz);
    int oy = 0, oz = 0;
    if (Anpassen) {
        MF.SetzeGroesse(5 * F + RoundPix(dy * s), RoundPix(dz * s) + L);
        W = RoundPix(dy * s);
        H = RoundPix(dz * s);
        oy = -3;
        oz = 3;
    } else {
        MF.SetzeGroesse(Breite, Hoehe);
        // Centres the drawing in the free room, moved 3 pixels right and down. With W = 450 and a
        // drawn width of 240, oy is 102, and the section spans 108 to 348.
        oy = (W - RoundPix(dy * s)) / 2 - 3;
        oz = (H - RoundPix(dz * s)) / 2 + 3;
    }
    for (auto& p : q.Pkt) {
        // y grows to the left and z downwards, so yMin lies at the right edge of the drawing. The
        // dimension lines below repeat this arithmetic and must change with it.
        p->yPix = W - RoundPix((p->yReal - yMin) * s) - oy;
        p->zPix = RoundPix((p->zReal - zMin) * s) + oz;
    }
    Canvas& c = MF;
    Schrift(c, platform::clBlack, F);
    Polygone(c, q);

    // Holes follow the polygons so that their white discs cut the fills, and precede the bars so
    // that they cannot cover one.
    for (const auto& p : q.Pkt) {   // holes
        if (p->Flaeche >= 0.0) continue;
        const int r = Stabradius(p->Flaeche, s);
        Stift(c, platform::clBlack);
        Pinsel(c, platform::clWhite);
        c.Ellipse(p->yPix - r, p->zPix - r, p->yPix + r + 1, p->zPix + r + 1);
    }
    Schrift(c, clMaroon, F * 2 / 3);
    for (const auto& p : q.Pkt) {   // bars
        if (p->Flaeche <= 0.0) continue;
        const int r = Stabradius(p->Flaeche, s);
        Stift(c, platform::clBlack);
        Pinsel(c, platform::clBlack);
        c.Ellipse(p->yPix - r, p->zPix - r, p->yPix + r + 1, p->zPix + r + 1);
        Pinsel(c, platform::clWhite, BuersteStil::Clear);
        c.Text(p->yPix + r, p->zPix + r, "[" + std::to_string(p->BewGr) + "]");
        // A green frame marks bars whose group has a prestrain; the brush is still clear from the
        // label, so the bar shows through.
        if (const TBewGr* g = q.BewGr.Zeiger(p->BewGr); g && (g->Eps0 != 0.0 || g->ky != 0.0 || g->kz != 0.0)) {
            Stift(c, platform::clGreen, 2);
            c.Rechteck(p->yPix - 2, p->zPix - 2, p->yPix + 2, p->zPix + 2);
        }
    }
    Schrift(c, platform::clBlack, F);
    // The origin: far beyond the picture for a section far from it.
    ZeichneAchsenkreuz(c, static_cast<long long>(W) - RoundPix(-yMin * s) - oy,
                       static_cast<long long>(RoundPix(-zMin * s)) + oz);
    Schrift(c, platform::clBlack, F);
    const int hy = platform::TruncPix(1.2 * F) + H;
    ZeichneMasslinie(c, W - oy, hy, ZahlZuTextSprache(3, 1, dy) + " m", false, F, hy, W - RoundPix(dy * s) - oy);
    const int vx = 2 * F + W - oy;
    ZeichneMasslinie(c, vx, oz, ZahlZuTextSprache(3, 1, dz) + " m", true, F, RoundPix(dz * s) + oz, vx);

    // Element list.
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    Schrift(c, platform::clBlack, F);
    const std::string kBaustoffe = SprachText("Baustoffe: ", "Material: ");
    const std::string kBewehrung = SprachText("Bewehrung: ", "Reinforcement: ");
    const std::string kPolygone = SprachText("Polygone: ", "Polygons: ");
    // Headings start at 5, so the entries begin where the widest heading of the current language
    // ends.
    const int spalte = 5 + std::max({c.TextGroesse(kBaustoffe).cx, c.TextGroesse(kBewehrung).cx,
                                     c.TextGroesse(kPolygone).cx});
    int zeile = platform::TruncPix(1.5 * F) + H + RoundPix(0.5 * F);
    const int schritt = RoundPix(1.5 * F);
    auto eintrag = [&](const std::string& t, Farbe f) {
        Schrift(c, f, F);
        c.Text(spalte, zeile, t);
        zeile += schritt;
    };
    // Does not advance zeile: a heading shares its row with the first entry that follows.
    auto kopf = [&](const std::string& t, Farbe f) {
        Schrift(c, f, F);
        c.Text(5, zeile, t);
    };
    kopf(kBaustoffe, platform::clBlack);
    for (int i : benutzt) {
        const TMaterial* m = q.Material.Zeiger(i);
        if (m == nullptr) continue;
        eintrag("[" + std::to_string(i + 1) + "] - " + m->Name, m->Beton ? clFastSchwarz : platform::clBlue);
    }
    // Adds up the positive group sums from group 1 on; when the total is 0, the reinforcement
    // block and the steel part of the totals line are left out.
    const std::vector<double> summen = GruppenStabflaechen(q);
    double As = 0.0;
    for (std::size_t i = 1; i < summen.size(); ++i)
        if (summen[i] > 0.0) As += summen[i];
    if (As > 0.0) {
        kopf(kBewehrung, clMaroon);
        for (int i = 1; i < q.BewGr.Count(); ++i)
            eintrag("[" + std::to_string(i) + "] - A.s = " + ZahlZuTextSprache(2, 1, summen[static_cast<std::size_t>(i)]) +
                        " cm², Mat-Nr. " + std::to_string(q.BewGr[i].MatNr + 1),
                    clMaroon);
    }
    kopf(kPolygone, platform::clBlack);
    Flaeche = 0.0;
    for (int i = 0; i < q.Gruppe.Count(); ++i) {
        const TGruppe& g = q.Gruppe[i];
        const TMaterial* m = q.Material.Zeiger(g.MatNr);
        eintrag("[" + std::to_string(i + 1) + "] - A = " + ZahlZuTextSprache(4, 1, g.Flaeche) + " m², Mat-Nr. " +
                    std::to_string(g.MatNr + 1),
                m && !m->Beton ? platform::clBlue : platform::clBlack);
        Flaeche += g.Flaeche;
    }
    std::string summe = SprachText("A.ges = ", "A.tot = ") + ZahlZuTextSprache(4, 1, Flaeche) + " m²";
    if (As > 0.0) summe += SprachText(" / A.s,ges = ", " / A.s,tot = ") + ZahlZuTextSprache(2, 1, As) + " cm²";
    // As is in cm² and Flaeche in m², so the factor 10,000 between them and the 100 for percent
    // leave a division by 100. Example: 30 cm² in 0.15 m² gives 2 %.
    if (As > 0.0 && Flaeche > 0.0) summe += " / roh = " + ZahlZuTextSprache(2, 1, As / Flaeche / 100.0) + " %";
    Schrift(c, platform::clBlack, F);
    c.Text(5, zeile, summe);
    return true;
}

} // namespace sektra2

// FileName and MF are required, while each result pointer may be null. Every return of 0 comes
// before the first result is written, so the caller's values and picture are then unchanged.
extern "C" std::uint8_t Get_Sektra2_Grafik(const char* FileName, platform::Picture* MF, std::int32_t Breite,
                                           std::int32_t Hoehe, std::int32_t Schriftgroesse, double* zOben,
                                           double* zUnten, double* d1, double* d2, double* Ac)
{
    using namespace sektra2;
    if (FileName == nullptr || MF == nullptr) return 0;
    std::ifstream f(FileName, std::ios::binary);
    if (!f) return 0;
    const std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    QuerschnittsListen q;
    std::string titel;
    // titel, reals and ints are there because the reader fills them; nothing below uses them.
    std::array<double, 21> reals{};
    std::array<int, 21> ints{};
    const LeseBefund befund = LiesQuerschnitt(daten, DateiInhalt{q, titel, reals, ints});
    Lesefehler fehler;
    if (befund.Status != LeseStatus::Ok || !PruefeIndizes(q, fehler) || q.Pkt.Count() < 2) return 0;
    // A point without finite coordinates gives no extent and no picture.
    for (const auto& p : q.Pkt)
        if (!std::isfinite(p->yReal) || !std::isfinite(p->zReal)) return 0;

    // About the centroid of the polygons, as the frame program places the section.
    PolygoneOrientieren(q.Gruppe, q.Pkt);
    // Filled by BestimmeStabPolygone and handed on to Schwerpunkt, so the two calls must stay in
    // this order, after the polygons are oriented.
    std::vector<int> stabPolygon;
    BestimmeStabPolygone(q, stabPolygon);
    double ys = 0.0, zs = 0.0;
    Schwerpunkt(q, stabPolygon, Einstellungen[EditorPos::NettoBetonflaeche] == 1, ys, zs, LastBezug::Polygone);
    // From here on the origin is the centroid, so zMin and zMax can be returned directly and the
    // axis cross in the picture marks the centroid.
    for (auto& p : q.Pkt) {
        p->yReal -= ys;
        p->zReal -= zs;
    }
    // Start values that the first point replaces. Without bars zMinB and zMaxB keep them, which is
    // why stab decides below whether they may be used.
    double zMin = 1e20, zMax = -1e20, zMinB = 1e20, zMaxB = -1e20;
    bool stab = false;
    for (const auto& p : q.Pkt) {
        zMin = std::min(zMin, p->zReal);
        zMax = std::max(zMax, p->zReal);
        if (p->Flaeche > 0.0) {
            stab = true;
            zMinB = std::min(zMinB, p->zReal);
            zMaxB = std::max(zMaxB, p->zReal);
        }
    }
    // The values do not depend on the drawing: a section on one line, or a picture too small for
    // its legend, still reports them and leaves the picture as it was.
    double flaeche = 0.0;
    for (const auto& g : q.Gruppe) flaeche += g->Flaeche;
    // Drawn into a picture of its own and moved to the caller's only on success. The area from the
    // drawing is not used, since it stays unset when the drawing is refused.
    platform::Picture bild;
    double gezeichnet = 0.0;
    if (ZeichneQuerschnittMetafile(bild, Breite, Hoehe, Schriftgroesse, false, q, gezeichnet)) *MF = std::move(bild);
    if (zOben) *zOben = zMin;
    if (zUnten) *zUnten = zMax;
    // z points down, so the bar with the largest z is nearest the bottom edge. For edges at ±0.25
    // and bars at ±0.20 both distances are 0.05, measured to the bar's point and not to its
    // surface; without bars both are 0.
    if (d1) *d1 = stab ? zMax - zMaxB : 0.0;
    if (d2) *d2 = stab ? zMinB - zMin : 0.0;
    if (Ac) *Ac = flaeche;
    return 1;
}
