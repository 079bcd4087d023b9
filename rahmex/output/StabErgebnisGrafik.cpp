/*
 * Draws the result curves of one bar as strips stacked one above the other, and maps between
 * pointer position and result station for a cursor. Streifenplan divides the area among the chosen
 * quantities, and ZeichneStabErgebnisse fetches the values of each strip and passes them to
 * ZeichneErgebnislinie. The deflections are handed in, so BerechneVerformungen has to run first.
 * The margins of 30 pixels on the left and 10 on the right are shared by the plan,
 * StationUnterZeiger and CursorSpalte and have to change together.
 */
#include "rahmex/output/StabErgebnisGrafik.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Pixel.h"
#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

namespace {

using platform::RoundPix;
using platform::TruncPix;

// The count has to match the values of teil that StreifenTitel and StreifenWerte tell apart; a
// larger one would repeat the last curve.
int StreifenJe(StabGroesse g)
{
    switch (g) {
    case StabGroesse::W: return 3;
    case StabGroesse::SS:
    case StabGroesse::SB:
    case StabGroesse::ER: return 2;
    default: return 1;
    }
}

std::string StreifenTitel(StabGroesse g, int teil)
{
    switch (g) {
    case StabGroesse::Q: return "V.z";
    case StabGroesse::GA: return "GA";
    case StabGroesse::N: return "N.x";
    case StabGroesse::Eps0: return "eps.0";
    case StabGroesse::EA: return "D II";
    case StabGroesse::M: return "M.y";
    case StabGroesse::K: return "k.z";
    case StabGroesse::EI: return "B II";
    case StabGroesse::W: return teil == 0 ? "wx" : teil == 1 ? "wy" : SprachText("wges", "wtot");
    case StabGroesse::Phi: return "phi";
    case StabGroesse::SS: return teil == 0 ? SprachText("Stahl.o", "Steel.o") : SprachText("Stahl.u", "Steel.u");
    case StabGroesse::SB: return teil == 0 ? SprachText("Beton.o", "Concr.o") : SprachText("Beton.u", "Concr.u");
    case StabGroesse::ER: return teil == 0 ? "eps.o" : "eps.u";
    case StabGroesse::RG: return "1/g";
    case StabGroesse::EB: return SprachText("Bettg", "el.bed");
    case StabGroesse::As: return "A.s";
    }
    return {};
}

// The values a strip draws.
const std::vector<double>& StreifenWerte(const TErgVektor& e, const Verformungswerte& v, StabGroesse g, int teil)
{
    switch (g) {
    case StabGroesse::Q: return e.Qz;
    case StabGroesse::GA: return e.GA;
    case StabGroesse::N: return e.Nx;
    case StabGroesse::Eps0: return e.E0;
    case StabGroesse::EA: return e.EA;
    case StabGroesse::M: return e.My;
    case StabGroesse::K: return e.kz;
    case StabGroesse::EI: return e.EI;
    case StabGroesse::W: return teil == 0 ? v.dx : teil == 1 ? v.dy : v.w;
    case StabGroesse::Phi: return e.phi;
    case StabGroesse::SS: return teil == 0 ? e.SO : e.SU;
    case StabGroesse::SB: return teil == 0 ? e.BO : e.BU;
    case StabGroesse::ER: return teil == 0 ? e.RO : e.RU;
    case StabGroesse::RG: return e.RG;
    case StabGroesse::EB: return e.EB;
    case StabGroesse::As: return e.Astot;
    }
    return e.Qz;
}

void Stift(platform::Canvas& c, platform::Farbe f, int breite)
{
    platform::Stift s;
    s.farbe = f;
    s.breite = breite;
    c.SetzeStift(s);
}

} // namespace

int Streifenanzahl(const StabErgAuswahl& a)
{
    int n = 0;
    for (int g = 0; g < AnzStabGroessen; ++g)
        if (a.An(static_cast<StabGroesse>(g))) n += StreifenJe(static_cast<StabGroesse>(g));
    return n;
}

std::vector<StreifenPlatz> Streifenplan(const StabErgAuswahl& a, int W, int H)
{
    std::vector<StreifenPlatz> plan;
    const int n = Streifenanzahl(a);
    if (n == 0) return plan;
    // Pitch from one strip to the next, including a gap of 10 pixels. With H = 420 and four strips
    // P is 360 / 4 + 10 = 100, which gives 10 to 100, 110 to 200 and so on down to 310 to 400.
    const double P = (H - 20.0 - 10.0 * n) / n + 10.0;
    int k = 0;
    for (int gi = 0; gi < AnzStabGroessen; ++gi) {
        const auto g = static_cast<StabGroesse>(gi);
        if (!a.An(g)) continue;
        const int oben0 = RoundPix(P * k + 10), unten0 = RoundPix(P * (k + 1));
        for (int t = 0; t < StreifenJe(g); ++t) {
            StreifenPlatz p;
            p.Groesse = g;
            p.Teil = t;
            p.Titel = StreifenTitel(g, t);
            p.Platz.Links = 30;
            p.Platz.Rechts = W - 10;
            if (g == StabGroesse::W) {
                // The deflection strips follow the first of them by whole pitches.
                p.Platz.Oben = oben0 + t * TruncPix(P);
                p.Platz.Unten = unten0 + t * TruncPix(P);
            } else {
                p.Platz.Oben = RoundPix(P * (k + t) + 10);
                p.Platz.Unten = RoundPix(P * (k + t + 1));
            }
            plan.push_back(p);
        }
        k += StreifenJe(g);
    }
    return plan;
}

// Blends two parts along the bar: the vector from the undeformed start node to the displaced end
// node, weighted from 1 at x = 0 down to 0 at x = L, and the end node's displacement, weighted the
// other way; GLx or GLy is added. With L = 4, x = 1, dX = 4.002, GLx = -3 and b.wX = 0.002, dx is
// 1000 * (3.0015 - 3 + 0.0005) = 2. Length 0 gives zeros.
Verformungswerte BerechneVerformungen(const TErgVektor& e, const TStab& s, const TKnoten& a, const TKnoten& b)
{
    Verformungswerte v;
    const double L = s.LGes;
    const double dX = b.xReal + b.wX - a.xReal, dY = b.yReal + b.wY - a.yReal;
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(e.Anzahl, 0)), e.x.size(), e.GLx.size(),
                                    e.GLy.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const double x = e.x[i];
        double dx = 0.0, dy = 0.0;
        if (L != 0.0) {
            dx = 1000.0 * (dX * (L - x) / L + e.GLx[i] + x * b.wX / L);
            dy = 1000.0 * (dY * (L - x) / L + e.GLy[i] + x * b.wY / L);
        }
        v.dx.push_back(dx);
        v.dy.push_back(dy);
        v.w.push_back(std::sqrt(dx * dx + dy * dy));
    }
    return v;
}

// An inner point is marked when it lies strictly above or strictly below two neighbours on each
// side, so a plateau gets no mark: in 0, 3, 5, 4, 1 the 5 qualifies. An end point has to hold the
// overall extreme and differ from its neighbour. Points next to the ends have too few neighbours
// and are never marked.
bool IstExtremMarke(const double* y, int anzahl, int i, double ymin, double ymax)
{
    if (anzahl < 2 || i < 0 || i >= anzahl) return false;
    if (i == 0) return (y[0] == ymax && y[1] < y[0]) || (y[0] == ymin && y[1] > y[0]);
    if (i == anzahl - 1) return (y[i] == ymax && y[i - 1] < y[i]) || (y[i] == ymin && y[i - 1] > y[i]);
    if (i < 2 || i > anzahl - 3) return false;
    const double v = y[i];
    const bool hoch = v > y[i - 2] && v > y[i - 1] && v > y[i + 1] && v > y[i + 2];
    const bool tief = v < y[i - 2] && v < y[i - 1] && v < y[i + 1] && v < y[i + 2];
    return hoch || tief;
}

void ZeichneErgebnislinie(platform::Canvas& c, const double* x, const double* y, int anzahl, const Streifen& s,
                          platform::Farbe farbe, int breite, const std::string& titel, bool vlinien, bool maxmin)
{
    if (anzahl < 2 || x[anzahl - 1] == 0.0) return;
    // Starting from 0 keeps the zero line inside the strip even if all values have one sign.
    double ymin = 0.0, ymax = 0.0;
    for (int i = 0; i < anzahl; ++i) {
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
    }
    // A curve of zeros would lead to a division by zero below; the range -1 to 1 puts its axis in
    // the middle of the strip.
    if (ymax - ymin < 1e-12) {
        ymin = -1.0;
        ymax = 1.0;
    }
    // Values grow downwards on the screen. For a strip from 10 to 110 and values from -2 to 8, sk
    // is 10, the axis lies at 30, -2 at 10 and 8 at 110.
    const double sk = (s.Unten - s.Oben) / (ymax - ymin);
    const double r = (s.Rechts - s.Links) / x[anzahl - 1];
    const int y0 = s.Oben - RoundPix(ymin * sk);

    Stift(c, platform::clBlack, 2);
    c.Linie(s.Rechts, y0, s.Links, y0);

    Stift(c, farbe, breite);
    // The line starts and ends on the axis, which closes the outline at both ends of the bar.
    platform::Punkt von{s.Links, y0};
    for (int i = 0; i < anzahl; ++i) {
        const platform::Punkt p{RoundPix(r * x[i]) + s.Links, RoundPix(sk * (y[i] - ymin)) + s.Oben};
        c.Linie(von.x, von.y, p.x, p.y);
        const bool marke = maxmin && IstExtremMarke(y, anzahl, i, ymin, ymax);
        if (marke) {
            Stift(c, platform::clRed, 1);
            const std::vector<platform::Punkt> q{
                {p.x - 2, p.y - 2}, {p.x + 3, p.y - 2}, {p.x + 3, p.y + 3}, {p.x - 2, p.y + 3}, {p.x - 2, p.y - 2}};
            c.Polylinie(q);
        }
        if (vlinien) {
            Stift(c, marke ? platform::clRed : farbe, breite);
            c.Linie(p.x, p.y, p.x, y0);
        }
        Stift(c, farbe, breite);
        von = p;
    }
    c.Linie(von.x, von.y, s.Rechts, y0);

    platform::Schrift f = c.AktSchrift();
    f.farbe = platform::clBlack;
    c.SetzeSchrift(f);
    c.SetzeTextHintergrund(false, platform::clWhite);
    const platform::Groesse g = c.TextGroesse(titel);
    c.Text((s.Links - g.cx) / 2, (s.Oben + s.Unten - g.cy) / 2, titel);
}

// An empty text means that the curves can be drawn; ZeichneStabErgebnisse relies on this before it
// dereferences e.
std::string StabErgebnisHinweis(int stabNr, const TErgVektor* e)
{
    const std::string nr = std::to_string(stabNr);
    if (e == nullptr)
        return SprachText("Für Stab " + nr + " liegen keine Ergebnisse vor (nach der Rechnung eingefügt?).",
                          "No results for beam " + nr + " (added after the calculation?).");
    const int n = std::min<int>(e->Anzahl, static_cast<int>(e->x.size()));
    if (n < 2 || e->x[static_cast<std::size_t>(n - 1)] == 0.0)
        return SprachText("Stab " + nr + ": weniger als zwei Ergebnispunkte oder Länge 0, keine Verläufe.",
                          "Beam " + nr + ": fewer than two result points or length 0, no diagrams.");
    return {};
}

// Returns the number of strips chosen, also when only the note was drawn in their place; with 0
// just the background and frame are drawn.
int ZeichneStabErgebnisse(platform::Canvas& c, int W, int H, const StabErgAuswahl& a, int stabNr,
                          const TErgVektor* e, const Verformungswerte& v)
{
    platform::Stift weiss;
    weiss.farbe = platform::clWhite;
    c.SetzeStift(weiss);
    c.SetzeBuerste(platform::Buerste{platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, W, H);
    platform::Stift grau;
    grau.farbe = platform::RGB(128, 128, 128);
    c.SetzeStift(grau);
    c.SetzeBuerste(platform::Buerste{platform::clWhite, platform::BuersteStil::Clear});
    c.Rechteck(2, 2, W - 2, H - 2);

    const int n = Streifenanzahl(a);
    if (n == 0) return 0;
    const std::string hinweis = StabErgebnisHinweis(stabNr, e);
    if (!hinweis.empty()) {
        platform::Schrift f = c.AktSchrift();
        f.farbe = platform::clBlack;
        c.SetzeSchrift(f);
        c.SetzeTextHintergrund(false, platform::clWhite);
        c.Text(30, 20, hinweis);
        return n;
    }
    const int breite = std::clamp(a.Linienbreite, 1, 9);
    for (const StreifenPlatz& p : Streifenplan(a, W, H)) {
        const std::vector<double>& y = StreifenWerte(*e, v, p.Groesse, p.Teil);
        const int anzahl = std::min({e->Anzahl, static_cast<int>(e->x.size()), static_cast<int>(y.size())});
        ZeichneErgebnislinie(c, e->x.data(), y.data(), anzahl, p.Platz, a.Farbe, breite, p.Titel, a.VLinien,
                             a.MaxMin);
    }
    return n;
}

void ZeichneCursorlinie(platform::Canvas& c, int x, int H)
{
    platform::Stift s;
    s.farbe = platform::clBlack;
    s.modus = platform::StiftModus::NotMerge;
    c.SetzeStift(s);
    c.Linie(x, 3, x, H - 3);
    // The pen stays set on the canvas, so Copy mode is put back for whatever is drawn next.
    s.modus = platform::StiftModus::Copy;
    c.SetzeStift(s);
}

// Each station owns the stretch between the midpoints to its neighbours, and a midpoint itself
// goes to the station on its right. With x = 0, 1, 2, 4 and W = 440, X = 130 gives e = 1 and
// station 1, while X = 330 gives e = 3, the last midpoint, and so station 3.
int StationUnterZeiger(const double* x, int anzahl, int X, int W)
{
    if (anzahl < 2 || W <= 40) return 0;
    const double L = x[anzahl - 1];
    const double e = L * std::max(X - 30, 0) / (W - 40);
    int f = 0;
    for (int i = 1; i <= anzahl - 2; ++i)
        if ((x[i - 1] + x[i]) / 2 <= e && e < (x[i] + x[i + 1]) / 2) f = i;
    if (e >= (x[anzahl - 2] + x[anzahl - 1]) / 2) f = anzahl - 1;
    return f;
}

// Reverse of StationUnterZeiger: station 1 of the example there gives 400 * 1 / 4 + 30 = 130. f is
// not checked and has to lie between 0 and anzahl - 1.
int CursorSpalte(const double* x, int anzahl, int f, int W)
{
    if (anzahl < 2 || x[anzahl - 1] == 0.0) return 30;
    return RoundPix((W - 40) * x[f] / x[anzahl - 1] + 30);
}

platform::Punkt LabelPlatz(int h, int Y, int lw, int lh, int W, int H)
{
    // The label goes to the right of the pointer while 10 pixels remain beside it, else to the
    // left. With W = 400 and lw = 100, h = 264 gives 290 and h = 265 gives 155.
    int links = W < h + lw + 36 ? h - lw - 10 : h + 26;
    if (W < links + lw + 10) links = W - lw - 10;
    const int oben = H < Y + lh + 32 ? H - lh - 10 : Y + 22;
    // A label larger than the paint box keeps its top left corner inside it.
    return {std::max(links, 0), std::max(oben, 0)};
}

} // namespace rahmex
