#include "rahmex/shell/ZeichneAuflagerkraefte.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Beschriftungswinkel.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::Punkt;
using platform::RoundPix;

inline constexpr int Mindestlaenge = 20;
inline constexpr double Grad = std::numbers::pi / 180.0;

// Arrow length in pixels: the scaled value, at least 20 pixels.
int Laenge(double wert)
{
    const TZeichenparameter& z = Zeichenparameter;
    const double max = ErgebnisMaxima[Diagrammart::Auflagerkraft];
    const double r = max > 0.0 && std::isfinite(max) ? z.DiagrammPixel[Diagrammart::Auflagerkraft] / max : 0.0;
    return std::max(RoundPix(std::abs(wert) * r), Mindestlaenge);
}

Punkt Plus(Punkt p, double f, double dx, double dy) { return {p.x + RoundPix(f * dx), p.y + RoundPix(f * dy)}; }

void Pfeil(platform::Canvas& c, const TZeichenkontext& kontext, Punkt a, Punkt b, double wert)
{
    ZeichneReaktionsPfeil(c, a.x, a.y, b.x, b.y, wert, kontext);
}

// Global components: a horizontal arrow right of the point, a vertical one below it.
void Global(platform::Canvas& c, const TZeichenkontext& kontext, Punkt p, double rx, double ry)
{
    if (rx != 0.0) Pfeil(c, kontext, {p.x + 20 + Laenge(rx), p.y}, {p.x + 20, p.y}, rx);
    if (ry != 0.0) Pfeil(c, kontext, {p.x, p.y + 20}, {p.x, p.y + 20 + Laenge(ry)}, ry);
}

// A reaction's value: written at once, or in a drawing of the whole model handed to its labels,
// which place it clear of the other texts and the lines, moving as `richtung` allows, else at the
// points `andere`, else in the `formen`; the larger reactions first. Its figure is its support's
// reactions (or its spring's) and the bars there.
void Reaktionsmarke(platform::Canvas& c, const TZeichenkontext& kontext, Punkt p, double winkel, std::string text,
                    int v, int h, const TAusweichrichtung& richtung, double wert, std::vector<Punkt> andere = {},
                    std::vector<TWertform> formen = {})
{
    if (!MarkenGesucht(kontext)) return;
    TWertmarken* marken = kontext.marken;
    if (!marken) {
        WertTextGedreht(c, p.x, p.y, winkel, text, v, h, kontext.Wertschrift());
        return;
    }
    TWertmarke m = GedrehteWertmarke(c, p, winkel, std::move(text), v, h, richtung, std::abs(wert));
    m.andere = std::move(andere);
    m.formen = std::move(formen);
    marken->Sammle(std::move(m));
}

// The figure of the reactions drawn next among the labels m: the support's, with the bars at its
// node.
void LagerFigur(TWertmarken* m, int knoten)
{
    if (m) m->Eigner(TWertmarken::Lagerfigur(knoten), m->StaebeAm(knoten));
}

// Reaction of one direction of an unrotated support.
double Reaktion(double feder, double w, double w2)
{
    return w2 != 0.0 ? -Strafsteifigkeit * w2 : -feder * w;
}

void Knoten(platform::Canvas& c, const TZeichenkontext& kontext, const TKnoten& k, double& summeX, double& summeY)
{
    platform::SetzeStiftFarbe(c, k.Selected ? platform::clRed : Zeichenparameter.DiagrammFarbe1, c.AktStift().breite);
    if (k.xS <= 0 && k.yS <= 0 && k.rS <= 0 && k.wX2 == 0.0 && k.wY2 == 0.0 && k.phiR2 == 0.0) return;
    const Punkt p = kontext.Pixel(k);
    if (k.alpha == 0.0) {
        if (k.xT > 0 || k.wX2 != 0.0) {
            const double rx = Reaktion(k.xS, k.wX, k.wX2);
            if (rx != 0.0) {
                summeX += rx;
                Pfeil(c, kontext, {p.x + 20 + Laenge(rx), p.y}, {p.x + 20, p.y}, rx);
            }
        }
        if (k.yT > 0 || k.wY2 != 0.0) {
            const double ry = Reaktion(k.yS, k.wY, k.wY2);
            if (ry != 0.0) {
                summeY += ry;
                Pfeil(c, kontext, {p.x, p.y + 20}, {p.x, p.y + 20 + Laenge(ry)}, ry);
            }
        }
    } else {
        // The spring matrix of the rotated support.
        const double s = std::sin(k.alpha * Grad), co = std::cos(k.alpha * Grad);
        const double kxx = co * co * k.xS + s * s * k.yS;
        const double kxy = -co * s * (k.yS - k.xS);
        const double kyy = s * s * k.xS + co * co * k.yS;
        const double rx = -(kxx * k.wX + kxy * k.wY), ry = -(kxy * k.wX + kyy * k.wY);
        summeX += rx;
        summeY += ry;
        if (!ErgebnisOptionen.AuflagerLokal) {
            Global(c, kontext, p, rx, ry);
        } else {
            const double P = co * rx + s * ry, Q = -s * rx + co * ry;
            if (k.yS > 0) {
                const double dx = std::sin((k.alpha - 180.0) * Grad), dy = std::cos((k.alpha - 180.0) * Grad);
                const int l = Laenge(Q);
                if (Q > 0) {
                    const Punkt a = Plus(p, -(k.yT == Lagerwirkung::Starr ? 20 : 50), dx, dy);
                    Pfeil(c, kontext, a, Plus(a, -l, dx, dy), Q);
                } else {
                    const Punkt a = Plus(p, 10, dx, dy);
                    Pfeil(c, kontext, Plus(a, l, dx, dy), a, Q);
                }
            }
            if (k.xS > 0) {
                const double dx = std::sin((k.alpha - 90.0) * Grad), dy = std::cos((k.alpha - 90.0) * Grad);
                const int l = Laenge(P);
                if (P > 0) {
                    const Punkt a = Plus(p, -(k.xT == Lagerwirkung::Starr ? 20 : 50), dx, dy);
                    Pfeil(c, kontext, Plus(a, -l, dx, dy), a, P);
                } else {
                    const Punkt a = Plus(p, 10, dx, dy);
                    Pfeil(c, kontext, a, Plus(a, l, dx, dy), P);
                }
            }
        }
    }
    if (k.rT > 0 || k.phiR2 != 0.0) {
        const double m = Reaktion(k.rS, k.phiR, k.phiR2);
        if (m != 0.0) ZeichneReaktionsMoment(c, p.x, p.y, m, kontext);
    }
}

void Stabfedern(platform::Canvas& c, const TZeichenkontext& kontext, int stabNr, const TStab& stab, double& summeX,
                double& summeY)
{
    const TKnoten* a = KnotenListe.Zeiger(stab.KnA);
    const TKnoten* e = KnotenListe.Zeiger(stab.KnE);
    if (!a || !e || !(stab.LGes > 0.0)) return;
    const Punkt A = kontext.Pixel(*a), E = kontext.Pixel(*e);
    for (const auto& l : stab.Last2F) {
        if (l->Typ != LastelementArt::Wegfeder && l->Typ != LastelementArt::Drehfeder) continue;
        const double t = l->x / stab.LGes;
        const Punkt p{A.x + RoundPix((E.x - A.x) * t), A.y + RoundPix((E.y - A.y) * t)};
        // Each spring's reactions are a figure of their own, with the bar it sits on.
        if (TWertmarken* m = kontext.marken) m->Eigner(m->NeueFigur(), std::span<const int>(&stabNr, 1));
        if (l->Typ == LastelementArt::Drehfeder) {
            ZeichneReaktionsMoment(c, p.x, p.y, l->Erg, kontext);
            continue;
        }
        const double s = std::sin(l->Wert2), co = std::cos(l->Wert2);
        const double fx = s * l->Erg, fy = -co * l->Erg;
        summeX += fx;
        summeY += fy;
        if (ErgebnisOptionen.AuflagerLokal) {
            const int len = Laenge(l->Erg);
            if (l->Erg > 0)
                Pfeil(c, kontext, Plus(p, -10, s, co), Plus(p, -(10 + len), s, co), l->Erg);
            else
                Pfeil(c, kontext, Plus(p, 65 + len, s, co), Plus(p, 65, s, co), l->Erg);
        } else {
            Global(c, kontext, p, fx, fy);
        }
    }
}

} // namespace

std::string AuflagerSummen(double fx, double fy)
{
    return SprachText("F.x,ges = ", "F.x,tot = ") + ZahlZuText(3, 1, fx) +
           SprachText(" kN  /  F.y,ges = ", " kN  /  F.y,tot = ") + ZahlZuText(3, 1, fy) + " kN";
}

void ZeichneAuflagerkraefte(platform::Canvas& c, const TZeichenkontext& kontext)
{
    double summeX = 0.0, summeY = 0.0;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        LagerFigur(kontext.marken, i);
        Knoten(c, kontext, KnotenListe[i], summeX, summeY);
    }
    platform::SetzeStiftFarbe(c, Zeichenparameter.DiagrammFarbe1, c.AktStift().breite);
    for (int i = 0; i < StabListe.Count(); ++i) Stabfedern(c, kontext, i, StabListe[i], summeX, summeY);
    if (TWertmarken* m = kontext.marken) m->Eigner(TWertmarken::KeineFigur);
    kontext.Auflagersummen() = AuflagerSummen(summeX, summeY);
}

void ZeichneReaktionsPfeil(platform::Canvas& c, int x1, int y1, int x2, int y2, double wert, const TZeichenkontext& kontext)
{
    if (!std::isnan(wert)) {
        kontext.BereichMax() = std::max(kontext.BereichMax(), wert);
        kontext.BereichMin() = std::min(kontext.BereichMin(), wert);
    }
    const double phi = std::atan2(y2 - y1, x2 - x1);
    const double co = std::cos(phi), s = std::sin(phi);
    platform::SetzeStiftFarbe(c, c.AktStift().farbe, 3);
    c.Linie(x1, y1, x2, y2);
    if (wert > 0) {
        c.Polylinie({{x1 + RoundPix(12 * co - 5 * s), y1 + RoundPix(12 * s + 5 * co)},
                     {x1, y1},
                     {x1 + RoundPix(12 * co + 5 * s), y1 + RoundPix(12 * s - 5 * co)}});
    } else {
        c.Polylinie({{x2 + RoundPix(-12 * co + 5 * s), y2 + RoundPix(-12 * s - 5 * co)},
                     {x2, y2},
                     {x2 + RoundPix(-12 * co - 5 * s), y2 + RoundPix(-12 * s + 5 * co)}});
    }
    // The value across the arrow, readable from below or from the right.
    double psi = std::atan2(x2 - x1, y2 - y1) + std::numbers::pi;
    if (psi > std::numbers::pi) psi -= ZweiPiZehn;
    const std::string text = " " + ZahlZuText(IntEinstellungen[EinstPos::Nachkommastellen], 1, wert) + " kN";
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // It moves along the arrow and across it, either way; where it finds no room there, it runs
    // the other way across the arrow or stands on the arrow's other side, else along the arrow on
    // either side (readable).
    const TAusweichrichtung weg{co, s, true, -s, co, true};
    const bool erster = psi > -HalbPiZehn && psi < HalbPiZehn;
    const double winkel = erster ? psi : psi - std::numbers::pi;
    const int v = erster ? 1 : -1;
    double laengs = -phi;
    if (laengs > HalbPiZehn) laengs -= std::numbers::pi;
    if (laengs <= -HalbPiZehn) laengs += std::numbers::pi;
    Reaktionsmarke(c, kontext, {mx, my}, winkel, text, v, -1, weg, wert, {},
                   {{{mx, my}, winkel, v, 1},
                    {{mx, my}, winkel, -v, -1},
                    {{mx, my}, winkel, -v, 1},
                    {{mx, my}, laengs, 1, 0},
                    {{mx, my}, laengs, -1, 0}});
}

void ZeichneReaktionsMoment(platform::Canvas& c, int x, int y, double wert, const TZeichenkontext& kontext)
{
    platform::SetzeStiftFarbe(c, c.AktStift().farbe, 3);
    c.Bogen(x - 30, y - 30, x + 30, y + 30, x + 30, y - 12, x - 30, y - 12);
    c.Rechteck(x - 3, y - 3, x + 3, y + 3);
    if (wert > 0) {
        c.Linie(x - 27, y - 12, x - 28, y - 24);
        c.Linie(x - 27, y - 12, x - 16, y - 17);
    } else {
        c.Linie(x + 27, y - 12, x + 28, y - 24);
        c.Linie(x + 27, y - 12, x + 16, y - 17);
    }
    const int d = IntEinstellungen[EinstPos::Nachkommastellen];
    // Above the arc, left of its left end: off a bar standing on the support and off the
    // horizontal reaction at its right; where that is taken, above its right end, or moved up or
    // sideways; else right of the arc, or below the node beside a vertical reaction. Wherever it
    // stands, nearer its support than any other (a neighbour's bar or reactions).
    Reaktionsmarke(c, kontext, {x - 30, y - 42}, 0.0, ZahlZuText(d, 1, wert) + " kNm", 0, 1,
                   {0.0, -1.0, false, 1.0, 0.0, true}, wert, {{x + 30, y - 42}}, {{{x + 30, y - 42}, 0.0, 0, -1}, {{x + 8, y + 22}, 0.0, 1, -1}, {{x - 8, y + 22}, 0.0, 1, 1}});
}

} // namespace rahmex
