/*
 * Turns the computed deflection of one bar into pixels and draws it as a chain of straight
 * segments, with magnitude labels along it and a square at each end node that has a text.
 * ZeichneVerformung fills arrays of displacement, magnitude and pixel, then walks the points once,
 * labelling and drawing as it goes. Without a label collection in the context, texts are written
 * at once; with one they are handed over to be placed later, while lines and squares still go
 * straight to the canvas.
 */
#include "rahmex/shell/Verformungsfigur.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Beschriftungswinkel.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::Punkt;
using platform::RoundPix;

// The chosen node displacements: x and y in mm, the rotation in mrad, joined by " / ".
std::string Knotentext(const TKnoten& k)
{
    const TErgebnisOptionen& o = ErgebnisOptionen;
    const int d = IntEinstellungen[EinstPos::Nachkommastellen];
    std::string t;
    // Puts the separator before a value only when one already stands there, so any choice of the
    // three reads well: x and rotation alone give "2.5 / 1.0".
    auto dazu = [&](bool an, double wert) {
        if (!an) return;
        if (!t.empty()) t += " / ";
        t += ZahlZuText(d, 1, 1000.0 * wert);
    };
    dazu(o.KnotenX, k.wX);
    dazu(o.KnotenY, k.wY);
    dazu(o.KnotenPhi, k.phiR);
    return t;
}

// The node's text beside the displaced end and a square on it. In a drawing of the whole model
// the text waits for the lines and takes the first corner of the square that no line crosses
// (lower right, upper right, lower left, upper left).
void Knotenmarke(platform::Canvas& c, const TZeichenkontext& kontext, int knoten, Punkt p, platform::Farbe farbe)
{
    const TKnoten* k = KnotenListe.Zeiger(knoten);
    if (!k) return;
    const std::string t = MarkenGesucht(kontext) ? Knotentext(*k) : std::string();
    // No chosen value, or no labels wanted, also leaves out the square.
    if (t.empty()) return;
    const int w = Zeichenparameter.DiagrammStrichstaerke;
    if (TWertmarken* marken = kontext.marken) {
        const platform::Groesse g = c.TextGroesse(t);
        TWertmarke m;
        m.p = {p.x + 1, p.y + 1};
        m.andere = {{p.x + w + 2, p.y - w - 2 - g.cy}, {p.x - w - 2 - g.cx, p.y + w + 2},
                    {p.x - w - 2 - g.cx, p.y - w - 2 - g.cy}};
        m.text = t;
        m.gedreht = false;
        m.farbe = farbe;
        m.breite = c.AktStift().breite;
        m.schrift = c.AktSchrift();
        m.richtung = {0.0, 1.0, true};
        // Bars meeting at a node each hand in its text; the number lets the collection keep the
        // first tried and skip the rest.
        m.knoten = knoten;
        m.gewicht = 1000.0 * std::hypot(k->wX, k->wY);
        marken->Sammle(std::move(m));
    } else {
        platform::Schrift s = c.AktSchrift();
        s.farbe = farbe;
        c.SetzeSchrift(s);
        c.Text(p.x + 1, p.y + 1, t);
    }
    // The right and lower edges are exclusive, hence the + 1: w = 2 covers p.x − 2 to p.x + 2,
    // centred on the node.
    c.Rechteck(p.x - w, p.y - w, p.x + w + 1, p.y + w + 1);
}

// A magnitude label (mm): written at once, or collected to move across the bar off the lines.
void Betragsmarke(platform::Canvas& c, const TZeichenkontext& kontext, Punkt p, double winkel, const std::string& text,
                  int h, const TAusweichrichtung& richtung, double betrag)
{
    TWertmarken* marken = kontext.marken;
    if (!marken) {
        WertTextGedreht(c, p.x, p.y, winkel, text, 0, h, kontext.Wertschrift());
        return;
    }
    marken->Sammle(GedrehteWertmarke(c, p, winkel, text, 0, h, richtung, betrag));
}

} // namespace

void ZeichneVerformung(platform::Canvas& c, const DArray& x, const DArray& glx, int stabNr, int n, const DArray& gly,
                       const TZeichenkontext& kontext)
{
    const TStab* s = StabListe.Zeiger(stabNr);
    if (!s || n < 1) return;
    const std::size_t N = static_cast<std::size_t>(n);
    if (x.size() < N || glx.size() < N || gly.size() < N) return;
    const TKnoten* a = KnotenListe.Zeiger(s->KnA);
    const TKnoten* e = KnotenListe.Zeiger(s->KnE);
    const double L = s->LGes, M = kontext.Ansicht().MeterProPixelX;
    // Written as !(L > 0.0) so that NaN fails too; L and M are divisors below.
    if (!a || !e || !(L > 0.0) || !(M > 0.0) || !std::isfinite(L) || !std::isfinite(M)) return;

    const Punkt A = kontext.Pixel(*a), E = kontext.Pixel(*e);
    const double px = (E.x - A.x) / L, py = (E.y - A.y) / L;
    const double cw = (e->xReal - a->xReal) / L, sw = (e->yReal - a->yReal) / L;
    // From the undisplaced start node to the displaced end node; adding glx and gly gives the
    // deflected point seen from the start.
    const double DX = e->xReal + e->wX - a->xReal, DY = e->yReal + e->wY - a->yReal;
    const double F = Zeichenparameter.VerformungsFaktor;

    // Displacement of every point (m), its magnitude (mm) and its deflected pixel.
    std::vector<double> u(N), v(N), m(N);
    std::vector<Punkt> p(N);
    for (std::size_t i = 0; i < N; ++i) {
        // Deflected minus undeflected position: on a horizontal bar of 4 m with the end moved
        // 0.002 m, glx = 0 at x = 4 gives 4.002 + 0 − 4 = 0.002 m.
        u[i] = DX + glx[i] - cw * x[i];
        v[i] = DY + gly[i] - sw * x[i];
        m[i] = 1000.0 * std::sqrt(u[i] * u[i] + v[i] * v[i]);
        // v is subtracted because pixel rows grow downwards. With F = 100 and M = 0.01, 0.002 m
        // becomes 20 pixels.
        p[i] = {A.x + RoundPix(px * x[i] + u[i] * F / M), A.y + RoundPix(py * x[i] - v[i] * F / M)};
    }

    const bool nurAusgewaehlte = IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] == 1;
    const platform::Farbe farbe = s->Selected && !nurAusgewaehlte ? platform::clRed : Zeichenparameter.DiagrammFarbe1;
    const int breite = Zeichenparameter.DiagrammStrichstaerke;
    platform::SetzeStiftFarbe(c, farbe, breite);

    const double phi = std::atan2(e->yReal - a->yReal, e->xReal - a->xReal);
    const double theta0 = Querwinkel(phi);
    const bool lesbar = theta0 > -HalbPiZehn && theta0 < HalbPiZehn;
    // Half a turn keeps the text from standing upside down; h changes sign with it so that the
    // text stays on the same side of the point.
    const double winkel = lesbar ? theta0 : theta0 + std::numbers::pi;
    const int h = lesbar ? 1 : -1;
    const int d = IntEinstellungen[EinstPos::Nachkommastellen];

    // A magnitude label moves across the bar, that of an end also along the bar into it.
    const double laenge = std::hypot(px, py);
    auto Richtung = [&](std::size_t j) {
        TAusweichrichtung r{std::sin(phi), std::cos(phi), true};
        // The last pass labels point N − 2, so that one counts as an end as well.
        const double s = j == 0 ? 1.0 : j + 2 >= N ? -1.0 : 0.0;
        if (laenge > 0.0) {
            r.qx = s * px / laenge;
            r.qy = s * py / laenge;
        }
        return r;
    };
    std::size_t beschriftet = N; // point labelled last (none yet)
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t j = i == 0 ? 0 : i - 1;
        // Looks one point back, since a maximum shows only once the next value is smaller. On 0,
        // 3, 5, 5, 2, 0 the plateau is labelled once, at its second 5. With two points both passes
        // give j = 0, which `beschriftet` stops.
        const bool marke = i == 0 || i == N - 1 || (i >= 2 && m[j] > m[i] && m[j] >= m[j - 1]);
        if (marke && j != beschriftet) {
            beschriftet = j;
            if (IntEinstellungen[EinstPos::ErgebnisBeschriftung] == 1 && MarkenGesucht(kontext))
                Betragsmarke(c, kontext, p[j], winkel,
                             " " + ZahlZuText(d, 1, m[j]) + " (" + ZahlZuText(1, 1, 1000.0 * u[j]) + "/" +
                                 ZahlZuText(1, 1, 1000.0 * v[j]) + ")",
                             h, Richtung(j), m[j]);
            // Thin only for the line from the undeflected point, and set after the label, which
            // takes over the current pen.
            platform::SetzeStiftFarbe(c, farbe, 1);
            if (ErgebnisOptionen.VerformungLinie)
                c.Linie(A.x + RoundPix(px * x[j]), A.y + RoundPix(py * x[j]), p[j].x, p[j].y);
            platform::SetzeStiftFarbe(c, farbe, breite);
        }
        if (i > 0) c.Linie(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    }

    // Without a fill the squares leave the lines beneath them visible.
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
    Knotenmarke(c, kontext, s->KnE, p[N - 1], farbe);
    Knotenmarke(c, kontext, s->KnA, p[0], farbe);
}

} // namespace rahmex
