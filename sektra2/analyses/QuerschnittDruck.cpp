/*
 * Draws the cross-section on a print page, with scales, compression zone, bars, lines of equal
 * strain, loads and axes. DruckeQuerschnittsbild drives a Bild object through these steps, reading
 * section and results from the editor's global lists. The result lines come first because they
 * take height away from the shared layout; only then can the picture window and its scale be
 * computed, which the later steps use to turn section coordinates into pixels. The order of
 * drawing matters too, as later fills cover earlier ones. The caller's layout keeps the reduced
 * height.
 */
#include "sektra2/analyses/QuerschnittDruck.h"

#include "platform/core/Canvas.h"
#include "sektra2/analyses/Sektra2Drucklayout.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

using platform::Canvas;
using platform::Punkt;

constexpr platform::Farbe Silber = platform::RGB(192, 192, 192);
constexpr platform::Farbe Grau = platform::RGB(128, 128, 128);

// Converting a double outside the int range is undefined, so the value is limited first and NaN or
// infinity becomes 0.
int Trunc(double x)
{
    if (!std::isfinite(x)) return 0;
    return static_cast<int>(std::clamp(std::trunc(x), -2e9, 2e9));
}

std::string OhneLeerzeichen(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

std::string T4(double v)
{
    std::string s = ZahlZuText(4, 1, v);
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a);
}

// The drawing of one page: layout, picture window and the clipped output.
class Bild {
public:
    // Canvas and layout are held by reference and must outlive the object; the resolution is
    // copied once.
    Bild(Canvas& c, DruckLayout& l) : c_(c), l_(l), D(l.DruckAufloesung) {}

    Canvas& c_;
    DruckLayout& l_;
    double D;
    // Must be assigned from BerechneDruckBereich before anything is drawn in section coordinates.
    DruckBereich b;
    // The boxes of the strain labels written so far (left, top, right, bottom).
    std::vector<std::array<int, 4>> dehnungstexte;

    // Turns drawing units into device pixels. Truncation is towards zero, so d(-75) equals -d(75)
    // and mirrored arrows come out equally long.
    int d(double x) const { return Trunc(x * D); }
    int L() const { return l_.DruckLinks; }
    int T() const { return l_.DruckOben; }
    int W() const { return l_.DruckBreite; }
    // Read from the layout at each call, so the height that Ergebniszeilen takes away is seen by
    // the clipping at once.
    int H() const { return l_.DruckHoehe; }
    int TH() const { return l_.DruckTexthoehe; }

    void Schrift(int groesse, bool fett = false, const char* name = "Arial")
    {
        platform::Schrift s;
        s.name = name;
        s.groesse = groesse;
        s.fett = fett;
        c_.SetzeSchrift(s);
    }
    void Stift(int breite) { c_.SetzeStift({platform::clBlack, breite}); }
    void Pinsel(platform::Farbe f, bool voll = true)
    {
        c_.SetzeBuerste({f, voll ? platform::BuersteStil::Solid : platform::BuersteStil::Clear});
    }

    // Text is not cut: if its box would leave the picture, the whole text is dropped. ClipEllipse
    // and ClipPfeilspitze treat their shapes the same way, whereas Linie shortens a line to the
    // part inside.
    void ClipTextOut(int x, int y, const std::string& s)
    {
        const platform::Groesse g = c_.TextGroesse(s);
        if (x < L() || y < T() || x + g.cx > L() + W() || y + g.cy > T() + H()) return;
        c_.SetzeTextHintergrund(false, platform::clWhite);
        c_.Text(x, y, s);
    }
    void ClipEllipse(int x1, int y1, int x2, int y2)
    {
        if (x1 >= L() && y1 >= T() && x2 <= L() + W() && y2 <= T() + H()) c_.Ellipse(x1, y1, x2, y2);
    }
    void ClipPfeilspitze(const std::vector<Punkt>& p)
    {
        for (const Punkt& q : p)
            if (q.x < L() || q.y < T() || q.x > L() + W() || q.y > T() + H()) return;
        Pinsel(platform::clBlack);
        c_.Polygon(p);
        // Leaves the brush clear, so shapes drawn afterwards are not filled unless the brush is
        // set again.
        Pinsel(platform::clWhite, false);
    }
    void Linie(int x1, int y1, int x2, int y2)
    {
        if (auto r = ClipLinie(x1, y1, x2, y2, L(), T(), L() + W(), T() + H())) c_.Linie(r->x1, r->y1, r->x2, r->y2);
    }

    void Ergebniszeilen(const std::vector<std::string>& zeilen);
    void Massstab();
    void Stab(int i, const std::vector<Punkt>& pix);
    // The compression zone of polygon g.
    void Druckzone(const std::vector<Punkt>& pix, int g);
    void Dehnungslinien();
    void Dehnungslinie(double y, double z, double e);
    void Marke(int x, int y);
    void Lasten();
    void Achsen();
};

// Writes from the last line upwards, each line taking its pitch from the picture height. When the
// picture falls below 15 text heights the loop stops, so with too many lines it is the first ones
// that are missing.
void Bild::Ergebniszeilen(const std::vector<std::string>& zeilen)
{
    // Taken before the height is reduced: the last line belongs at the foot of the full picture.
    int y = T() + H() + TH();
    l_.DruckHoehe -= Trunc(1.5 * TH());
    Schrift(7, false, "Courier New");
    const int pitch = c_.TextGroesse("Ug").cy;
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
        c_.SetzeTextHintergrund(false, platform::clWhite);
        c_.Text(L(), y, *z);
        y -= pitch;
        l_.DruckHoehe -= pitch;
        if (l_.DruckHoehe < 15 * TH()) break;
    }
    c_.Linie(L() - Trunc(1.5 * TH()), y, L() + Trunc(2.5 * TH()) + W(), y);
    Schrift(8);
}

void Bild::Massstab()
{
    const double Ry = b.YMax - b.YMin, Rz = b.ZMax - b.ZMin;
    const double raster = Ansicht.Rasterweite;
    // Without a grid width there is no tick step, and the text height is a divisor below.
    if (!(raster > 0) || TH() <= 0) return;
    // Allows one tick per four text heights: a height of 2000 and text of 50 give at most 10.
    // TickFaktor gets this limit and the number of grid steps, and its result stretches the grid
    // width to the tick step.
    const int nMax = H() / TH() / 4;
    const double nWert = Rz / raster;
    const int n = nWert > 1e9 ? 1000000000 : Trunc(nWert);
    const double schritt = raster * TickFaktor(nMax, n);
    Stift(l_.StiftDuenn);
    Schrift(6);
    c_.SetzeTextHintergrund(false, platform::clWhite);
    // Offset of the first tick from the upper edge. Truncation goes towards zero, so a positive
    // ZMin can land outside and needs one more step: ZMin = 0.3 with step 0.2 gives −0.1, then
    // 0.1, a tick at 0.4.
    double v = std::trunc(b.ZMin / schritt) * schritt - b.ZMin;
    if (v < 0) v += schritt;
    for (; b.ZMin + v < b.ZMax; v += schritt) {
        const int y = T() + Trunc(v / Rz * H());
        const int x = L() + W() + 2 * TH();
        c_.Linie(x, y, x + TH() / 2, y);
        const std::string s = OhneLeerzeichen(ZahlZuText(3, 0, b.ZMin + v));
        const platform::Groesse g = c_.TextGroesse(s);
        c_.Text(x - 5 - g.cx, y - g.cy / 2 - 1, s);
        c_.Linie(L() - Trunc(1.5 * TH()), y, L() - TH(), y);
    }
    // y grows to the left, so u is measured from the left edge, which is YMax. With YMax = 0.35
    // and step 0.1 the first tick lies at u = 0.05 and is labelled 0.3.
    for (double u = b.YMax - std::trunc(b.YMax / schritt) * schritt; b.YMin < b.YMax - u; u += schritt) {
        const int x = L() + Trunc(W() * u / Ry);
        const int oben = T() - Trunc(1.5 * TH()), unten = T() + H() + 2 * TH();
        c_.Linie(x, oben, x, oben + TH() / 2);
        c_.Linie(x, unten, x, unten + TH() / 2);
        const std::string s = OhneLeerzeichen(ZahlZuText(3, 0, b.YMax - u));
        const platform::Groesse g = c_.TextGroesse(s);
        c_.Text(x - g.cx / 2, unten - Trunc(1.1 * g.cy), s);
    }
}

void Bild::Stab(int i, const std::vector<Punkt>& pix)
{
    const TPkt& p = PktListe[i];
    const int x = pix[static_cast<std::size_t>(i)].x, y = pix[static_cast<std::size_t>(i)].y;
    const double A = p.Flaeche;
    // Radius of a circle of equal area: the root gives cm, the 100 turns it into m and sz into
    // pixels. 3.14 cm² at 0.0005 m per pixel gives about 20 pixels. The lower bound keeps thin
    // bars visible.
    const int r = std::max(Trunc(std::sqrt(std::fabs(A) / std::numbers::pi) / b.sz / 100), d(10));
    Pinsel(A > 0 ? platform::clBlack : platform::clWhite);
    ClipEllipse(x - r, y - r, x + r + 1, y + r + 1);
    // Extra distance for large bars, so that the labels start outside the circle's width; up to a
    // radius of 35 units it is 0.
    const int o = r < d(35) ? 0 : r - d(35);
    Pinsel(platform::clWhite);
    if (Einstellungen[EditorPos::Punktnummern] == 1) ClipTextOut(x + o + d(35), y + o + d(35), std::to_string(i));
    if (Einstellungen[EditorPos::Bewehrungsgruppen] == 1 && p.BewGr > 0)
        ClipTextOut(x - o - d(60), y + o + d(35), std::to_string(p.BewGr));
}

// Cuts the polygon at the zero-strain line and fills the part with negative strain. Walking round
// the corners, it collects each compressed corner and each crossing in order, which gives the
// outline of the zone.
void Bild::Druckzone(const std::vector<Punkt>& pix, int g)
{
    const double e0 = ErgebnisWerte[5][1], ky = ErgebnisWerte[5][2], kz = ErgebnisWerte[5][3];
    auto eps = [&](const TPkt& p) { return e0 + ky * p.yReal + kz * p.zReal; };
    const TGruppe& gr = GruppenListe[g];
    const int n = gr.AnzahlEcken();
    if (n < 1) return;
    std::vector<Punkt> liste;
    // Maps a cyclic index from 0 onto NrPkt, which counts from 1; k = n leads back to the first
    // corner.
    auto ecke = [&](int k) -> int { return gr.NrPkt[static_cast<std::size_t>((k + n) % n) + 1]; };
    auto kreuzung = [&](int a, int e) {
        if (!PktListe.Gueltig(a) || !PktListe.Gueltig(e)) return;
        const TPkt &p1 = PktListe[a], &p2 = PktListe[e];
        const double e1 = eps(p1), e2 = eps(p2);
        // Equal strains mean the edge runs parallel to the zero line; the division below would
        // fail.
        if (e1 == e2) return;
        // The edge meets the zero-strain line at the parameter where the strain vanishes.
        const double t = e1 / (e1 - e2);
        // Strains −2 and 1 give t = 0.67, a crossing two thirds along the edge. Equal signs give a
        // t outside 0 to 1, as −2 and −1 give 2. The ends are excluded because a corner on the
        // line is no crossing.
        if (t > 0 && t < 1)
            liste.push_back({b.PixY(p1.yReal + t * (p2.yReal - p1.yReal)), b.PixZ(p1.zReal + t * (p2.zReal - p1.zReal))});
    };
    auto punkt = [&](int a) {
        if (PktListe.Gueltig(a) && eps(PktListe[a]) < 0) liste.push_back(pix[static_cast<std::size_t>(a)]);
    };
    // The closing edge goes first, so that its crossing stands before corner 0 in the list.
    kreuzung(ecke(n - 1), ecke(0));
    punkt(ecke(0));
    for (int k = 0; k + 1 < n; ++k) {
        kreuzung(ecke(k), ecke(k + 1));
        punkt(ecke(k + 1));
    }
    const bool steif = BaustoffListe.Gueltig(gr.MatNr) && BaustoffListe[gr.MatNr].EModul > 0;
    if (!liste.empty() && steif) {
        Pinsel(Grau);
        c_.Polygon(liste);
    }
}

void Bild::Dehnungslinien()
{
    const double e0 = ErgebnisWerte[5][1], ky = ErgebnisWerte[5][2], kz = ErgebnisWerte[5][3];
    const double k = std::sqrt(ky * ky + kz * kz);
    // Without curvature about y there are no lines of equal strain to draw.
    if (kz == 0 || !(k > 0) || !std::isfinite(k) || PktListe.Count() == 0) return;
    // Direction across the lines of equal strain; the points farthest out along it on either side
    // supply the extreme strains.
    const double theta = (90 - ErgebnisWerte[4][1]) * std::numbers::pi / 180;
    int gross = 0, klein = 0;
    double dGross = 0, dKlein = 0;
    for (int i = 0; i < PktListe.Count(); ++i) {
        const double dd = std::sin(theta) * PktListe[i].yReal + std::cos(theta) * PktListe[i].zReal;
        if (i == 0 || dd > dGross) { gross = i; dGross = dd; }
        if (i == 0 || dd < dKlein) { klein = i; dKlein = dd; }
    }
    auto eps = [&](int i) { return e0 + ky * PktListe[i].yReal + kz * PktListe[i].zReal; };
    const double e1 = eps(gross), e2 = eps(klein);
    // Scales (q, p) to the curvature vector divided by its squared length, so a step of e times
    // (q, p) changes the strain by exactly e. With ky = 3 and kz = 4: p = 0.16, q = 0.12, and 3 ·
    // 0.12 + 4 · 0.16 = 1. The sign of p follows kz.
    double p = 1 / (std::sqrt(1 + (ky / kz) * (ky / kz)) * k);
    if (p * kz < 0) p = -p;
    const double q = p * ky / kz;
    const double y0 = NulllinieY0;
    const double delta = DehnungslinienAbstand;
    // The extreme strains and the steel strain first: a step value whose label would cover one
    // of theirs keeps its line without a label.
    Dehnungslinie(y0 + q * e1, p * e1, e1);
    Dehnungslinie(y0 + q * e2, p * e2, e2);
    for (int j = 1; j <= 3; ++j) {
        const double e = ErgebnisWerte[6][static_cast<std::size_t>(j)];
        Dehnungslinie(y0 + q * e, p * e, e);
    }
    if (delta > 0) {
        // Whole multiples of the spacing between the extremes: −2.3 to 1.4 with spacing 1 gives
        // −2, −1, 0 and 1. The count is capped so that a tiny spacing cannot flood the page.
        const double von = std::trunc(std::min(e1, e2) / delta), bis = std::trunc(std::max(e1, e2) / delta);
        for (double i = von; i <= bis && i - von < 10000; ++i) Dehnungslinie(y0 + i * q * delta, i * p * delta, i * delta);
    }
}

// Draws the line through (y, z) parallel to the zero line, whose direction follows from its two
// axis intercepts. The line is intersected with the window's borders, and two hits inside the
// window give its ends.
void Bild::Dehnungslinie(double y, double z, double e)
{
    const double ry = NulllinieY0, rz = -NulllinieZ0;
    if (!std::isfinite(y) || !std::isfinite(z)) return;
    std::vector<std::pair<double, double>> schnitte;
    auto nimm = [&](double sy, double sz) {
        if (schnitte.size() < 2 && sy >= b.YMin && sy <= b.YMax && sz >= b.ZMin && sz <= b.ZMax) schnitte.emplace_back(sy, sz);
    };
    if (ry != 0 && std::isfinite(ry)) {
        for (double ys : {b.YMin, b.YMax}) {
            const double t = (ys - y) / ry;
            nimm(ys, z + t * rz);
        }
    }
    if (rz != 0 && std::isfinite(rz)) {
        for (double zs : {b.ZMin, b.ZMax}) {
            const double t = (zs - z) / rz;
            nimm(y + t * ry, zs);
        }
    }
    // The line misses the window, so there is nothing to draw.
    if (schnitte.size() < 2) return;
    const int x1 = b.PixY(schnitte[0].first), y1 = b.PixZ(schnitte[0].second);
    const int x2 = b.PixY(schnitte[1].first), y2 = b.PixZ(schnitte[1].second);
    Stift(e == 0 ? l_.StiftDick : l_.StiftDuenn);
    Linie(x1, y1, x2, y2);
    // The label belongs at the left end of the line.
    int x = x1, yt = y1;
    if (x2 < x1) {
        x = x2;
        yt = y2;
    }
    // The label box starts 70 units left of x; near the page edge this moves its start to 0.
    if (x < d(25)) x = d(70);
    Schrift(8, e == 0);
    c_.SetzeTextHintergrund(false, platform::clWhite);
    const std::string t = ZahlZuText(3, 0, e);
    const platform::Groesse g = c_.TextGroesse(t);
    const std::array<int, 4> k{x - d(70), yt + d(5), x - d(70) + g.cx, yt + d(5) + g.cy};
    // Two boxes overlap when each begins before the other ends, both across and down; boxes that
    // merely touch count as free.
    const bool frei = std::none_of(dehnungstexte.begin(), dehnungstexte.end(), [&](const std::array<int, 4>& a) {
        return k[0] < a[2] && a[0] < k[2] && k[1] < a[3] && a[1] < k[3];
    });
    if (frei) {
        c_.Text(k[0], k[1], t);
        dehnungstexte.push_back(k);
    }
    Schrift(8);
}

void Bild::Marke(int x, int y)
{
    Linie(x - d(50), y, x + d(50), y);
    Linie(x, y - d(50), x, y + d(50));
    Pinsel(platform::clWhite, false);
    ClipEllipse(x - d(25), y - d(25), x + d(25), y + d(25));
}

void Bild::Lasten()
{
    Stift(l_.StiftDuenn);
    Schrift(8);
    const bool marke = Einstellungen[EditorPos::BetonSchwerpunkt] == 1;
    if (marke) {
        const int x = b.PixY(SchwerpunktY), y = b.PixZ(SchwerpunktZ);
        Marke(x, y);
        ClipTextOut(x + d(25), y + d(25), AktLast && AktLast->BzgPkt == LastBezug::Ideell ? "S, ideell" : "S");
    }
    if (Einstellungen[EditorPos::LastfallAnzeigen] == 0 || !AktLast) return;
    const TLast& last = *AktLast;
    double ry = BezugspunktY, rz = BezugspunktZ;
    LastBezugspunkt(last, ry, rz);
    const int x = b.PixY(ry), y = b.PixZ(rz);
    // At the centroid the mark is already there, so a second mark and label on top are left out.
    if (!(ry == SchwerpunktY && rz == SchwerpunktZ && marke)) {
        Marke(x, y);
        ClipTextOut(x + d(25), y + d(25), SprachText("BzgPkt", "Ref.Pt."));
    }
    if (last.N != 0) {
        std::string s = "N = " + T4(last.N);
        if (ErgebnisAktuell) s += " / " + T4(ErgebnisWerte[2][1]);
        ClipTextOut(x + d(35), y - d(95), s);
    }
    // The larger moment gets the full arrow length and the other its share. Division by zero
    // cannot occur, as each arrow is drawn only for a moment other than zero.
    const double m = std::max(std::fabs(last.My), std::fabs(last.Mz));
    const int skala = Einstellungen[EditorPos::Kraftpfeil];
    auto kopf = [&](int ax, int ay, int bx, int by, bool waagrecht) {
        // Two barbs from the tip (ax, ay) back to (bx, by) ± 25 across.
        if (waagrecht) {
            Linie(ax, ay, bx, by + d(25));
            Linie(ax, ay, bx, by - d(25));
        } else {
            Linie(ax, ay, bx + d(25), by);
            Linie(ax, ay, bx - d(25), by);
        }
    };
    if (last.My != 0) {
        // The tip faces the reference point: a positive My lies to its right and points left,
        // along positive y. For Mz below, a positive value lies above the point and points down,
        // along positive z.
        const int s = last.My > 0 ? 1 : -1;
        // With My = 50, Mz = 100 and an arrow setting of 100 the shaft is 250 units long. At least
        // 150 are kept, because the two heads already reach from 75 to 225.
        int Lm = 5 * Trunc(last.My / m * skala);
        if (std::abs(Lm) < 150) Lm = 150 * s;
        Linie(x + d(s * 75), y, x + d(s * 75 + Lm), y);
        kopf(x + d(s * 75), y, x + d(s * 150), y, true);
        kopf(x + d(s * 150), y, x + d(s * 225), y, true);
        const std::string w = T4(last.My);
        // On the left the text must end before the arrow, so its width is estimated at 35 units
        // per character.
        const int o = last.My > 0 ? 165 : -165 - 35 * static_cast<int>(w.size());
        ClipTextOut(x + d(s * 75 + o), y + d(5), w);
        if (ErgebnisAktuell) ClipTextOut(x + d(s * 75 + o), y + d(70), T4(ErgebnisWerte[2][2]));
    }
    if (last.Mz != 0) {
        const int s = last.Mz > 0 ? -1 : 1;
        int Lz = -5 * Trunc(last.Mz / m * skala);
        if (std::abs(Lz) < 150) Lz = 150 * s;
        Linie(x, y + d(s * 75), x, y + d(s * 75 + Lz));
        kopf(x, y + d(s * 75), x, y + d(s * 150), false);
        kopf(x, y + d(s * 150), x, y + d(s * 225), false);
        const int o = last.Mz < 0 ? 150 : -200;
        ClipTextOut(x + d(15), y + d(s * 75 + o), T4(last.Mz));
        if (ErgebnisAktuell) ClipTextOut(x + d(15), y + d(s * 75 + o + 70), T4(ErgebnisWerte[2][3]));
    }
}

void Bild::Achsen()
{
    if (Einstellungen[EditorPos::Koordinatenkreuz] == 0) return;
    Stift(l_.StiftDuenn);
    Pinsel(platform::clBlack);
    // The pixel of the section's origin; UrsprungZ enters PixZ with a minus sign, hence the
    // negation.
    const int X0 = b.UrsprungY, Z0 = -b.UrsprungZ;
    Linie(X0, Z0, X0, Z0 + d(250));
    ClipPfeilspitze({{X0 + d(15), Z0 + d(250)}, {X0 - d(15), Z0 + d(250)}, {X0, Z0 + d(325)}});
    Linie(X0, Z0, X0 - d(250), Z0);
    ClipPfeilspitze({{X0 - d(250), Z0 + d(15)}, {X0 - d(250), Z0 - d(15)}, {X0 - d(325), Z0}});
    Schrift(8);
    ClipTextOut(X0 - d(300), Z0 + d(35), "y");
    ClipTextOut(X0 + d(35), Z0 + d(300), "z");
}

} // namespace

// y runs to the left on paper, so it is subtracted, while z runs down with the pixels.
int DruckBereich::PixY(double y) const { return UrsprungY - Trunc(y / sy); }
int DruckBereich::PixZ(double z) const { return Trunc(z / sz) - UrsprungZ; }

// Encloses all points, adds ten percent and widens one direction until both have the same scale,
// so that the section is not distorted.
DruckBereich BerechneDruckBereich(const DruckLayout& l)
{
    DruckBereich b;
    for (int i = 0; i < PktListe.Count(); ++i) {
        const TPkt& p = PktListe[i];
        if (i == 0) {
            b.YMin = b.YMax = p.yReal;
            b.ZMin = b.ZMax = p.zReal;
        }
        b.YMin = std::min(b.YMin, p.yReal);
        b.YMax = std::max(b.YMax, p.yReal);
        b.ZMin = std::min(b.ZMin, p.zReal);
        b.ZMax = std::max(b.ZMax, p.zReal);
    }
    // A load's own reference point may lie outside the section and must still be in the picture.
    if (AktLast && AktLast->BzgPkt == LastBezug::Punkt) {
        b.YMin = std::min(b.YMin, AktLast->BzgPkty);
        b.YMax = std::max(b.YMax, AktLast->BzgPkty);
        b.ZMin = std::min(b.ZMin, AktLast->BzgPktz);
        b.ZMax = std::max(b.ZMax, AktLast->BzgPktz);
    }
    double dy = 1.1 * (b.YMax - b.YMin), dz = 1.1 * (b.ZMax - b.ZMin);
    const double cy = (b.YMax + b.YMin) / 2, cz = (b.ZMax + b.ZMin) / 2;
    // A single point or a straight row has no extent in one direction; 2 stands in, as a scale of
    // 0 would be a divisor later.
    if (dy == 0) dy = 2;
    if (dz == 0) dz = 2;
    const double W = std::max(1, l.DruckBreite), H = std::max(1, l.DruckHoehe);
    double sy = dy / W, sz = dz / H;
    // The coarser scale wins. A section 0.3 x 0.5 on 1000 x 1000 pixels needs 0.00033 and 0.00055
    // per pixel; both become 0.00055 and dy grows to 0.55.
    if (sz > sy) {
        dy = W * sz;
        sy = sz;
    } else {
        dz = H * sy;
        sz = sy;
    }
    b.sy = sy;
    b.sz = sz;
    b.YMin = cy - dy / 2;
    b.YMax = b.YMin + dy;
    b.ZMin = cz - dz / 2;
    b.ZMax = b.ZMin + dz;
    // Chosen so that YMax falls on the left edge and ZMin on the top edge of the picture.
    b.UrsprungY = l.DruckLinks + Trunc(b.YMax / sy);
    b.UrsprungZ = Trunc(b.ZMin / sz) - l.DruckOben;
    return b;
}

void DruckeQuerschnittsbild(Canvas& c, DruckLayout& l, const std::vector<std::string>* ergebnisZeilen)
{
    Bild bild(c, l);
    if (ergebnisZeilen && ErgebnisVorhanden) bild.Ergebniszeilen(*ergebnisZeilen);
    bild.b = BerechneDruckBereich(l);
    bild.Massstab();
    std::vector<Punkt> pix;
    pix.reserve(static_cast<std::size_t>(PktListe.Count()));
    // Holds one entry per point in list order, so a point number can index it directly.
    for (int i = 0; i < PktListe.Count(); ++i) pix.push_back({bild.b.PixY(PktListe[i].yReal), bild.b.PixZ(PktListe[i].zReal)});
    bild.Stift(l.StiftDuenn);
    bild.Schrift(8);
    auto ecken = [&](const TGruppe& g) {
        std::vector<Punkt> p;
        for (int k = 1; k <= g.AnzahlEcken(); ++k) {
            const int i = g.NrPkt[static_cast<std::size_t>(k)];
            if (PktListe.Gueltig(i)) p.push_back(pix[static_cast<std::size_t>(i)]);
        }
        return p;
    };
    auto ohneSteifigkeit = [](const TGruppe& g) {
        return BaustoffListe.Gueltig(g.MatNr) && BaustoffListe[g.MatNr].EModul == 0;
    };
    auto umriss = [&](const std::vector<Punkt>& p) {
        if (p.empty()) return;
        // Puts the last corner in front, as a polyline does not close itself.
        std::vector<Punkt> z{p.back()};
        z.insert(z.end(), p.begin(), p.end());
        c.Polylinie(z);
    };
    // From the outside in, as on the screen: a recess blanks what it is cut from, a polygon
    // refilling it (a profile) is drawn above it, a recess in that above the refill.
    for (const int g : Zeichenfolge(EditorQuerschnitt)) {
        const TGruppe& gr = GruppenListe[g];
        const auto p = ecken(gr);
        if (gr.Polygonart == Polygonarten::Voll) {
            bild.Pinsel(Silber);
            if (ohneSteifigkeit(gr))
                umriss(p);
            else if (p.size() >= 2)
                c.Polygon(p);
            // Follows directly on the polygon's own fill, so that recesses and refills drawn later
            // cover the zone as well.
            if (ErgebnisVorhanden) bild.Druckzone(pix, g);
        } else if (gr.Polygonart == Polygonarten::Aussparung && p.size() >= 2) {
            bild.Pinsel(platform::clWhite);
            c.Polygon(p);
        }
    }
    // Outlines without stiffness are drawn again, because fills from the loop above may have
    // covered them.
    for (int g = 0; g < GruppenListe.Count(); ++g)
        if (GruppenListe[g].Polygonart == Polygonarten::Voll && ohneSteifigkeit(GruppenListe[g])) umriss(ecken(GruppenListe[g]));
    // Negative areas go first, so that real bars lie on top; points without area are not drawn as
    // bars.
    for (int i = 0; i < PktListe.Count(); ++i)
        if (PktListe[i].Flaeche < 0) bild.Stab(i, pix);
    for (int i = 0; i < PktListe.Count(); ++i)
        if (PktListe[i].Flaeche > 0) bild.Stab(i, pix);
    if (ErgebnisVorhanden) bild.Dehnungslinien();
    bild.Lasten();
    bild.Achsen();
}

} // namespace sektra2
