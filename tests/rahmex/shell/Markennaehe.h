// Whether each value label of a results drawing reads as its own bar's or support's: the figures
// of the drawing worked out from the model (a bar: its axis and the diagram of the shown quantity
// along it with the lines to its extremes, not its fibre mark; a support: its node and its
// reaction arrows and moment arc), and the check that every label reads as its own: one standing
// at its point (its box within half its thickness of the point, the point on one of its own
// figures) is the drawing's own place of the value; one elsewhere lies nearer the point it
// describes than any line of another figure does, or its box lies strictly nearer one of its own
// figures than any other figure. The distance of a box (its edges as lines, at its pixel edges)
// or of a point to a figure is the least over the figure's lines, each sampled every quarter
// pixel. A label of a joint belongs to every bar it names (the bars there with the same value);
// a support's labels also to the bars standing on it.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ErgebnisVerlauf.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/Zeichenkontext.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex::test {

struct Figurlinie {
    double x1, y1, x2, y2;
};

// The figures by their number as the label count names them: bar i by i, the support of node k
// by −2 − k.
using Figurenkarte = std::map<int, std::vector<Figurlinie>>;

inline double Abstand(const TTextRahmen& r, const Figurlinie& l)
{
    const double n = std::max(1.0, std::ceil(4.0 * std::hypot(l.x2 - l.x1, l.y2 - l.y1)));
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i <= n; ++i) {
        const double x = l.x1 + (l.x2 - l.x1) * i / n, y = l.y1 + (l.y2 - l.y1) * i / n;
        best = std::min(best, std::hypot(std::max({r.links - x, 0.0, x - r.rechts}), std::max({r.oben - y, 0.0, y - r.unten})));
    }
    return best;
}

inline double Abstand(const TTextRahmen& r, const std::vector<Figurlinie>& f)
{
    double best = std::numeric_limits<double>::max();
    for (const Figurlinie& l : f) best = std::min(best, Abstand(r, l));
    return best;
}

// No line of f lies nearer the box r than d: its lines' boxes alone tell where they lie far off.
inline bool Ferner(const TTextRahmen& r, const std::vector<Figurlinie>& f, double d)
{
    for (const Figurlinie& l : f) {
        const double gx = std::max({r.links - std::max(l.x1, l.x2), 0.0, std::min(l.x1, l.x2) - r.rechts});
        const double gy = std::max({r.oben - std::max(l.y1, l.y2), 0.0, std::min(l.y1, l.y2) - r.unten});
        if (std::hypot(gx, gy) <= d && Abstand(r, l) <= d) return false;
    }
    return true;
}

// The figures of the drawing as it stands: the bars with the diagram of the moments, shear or
// axial forces, the supports with their reactions (global directions), in the view the context
// draws.
inline Figurenkarte Figuren(const TZeichenkontext& kontext = {})
{
    Figurenkarte karte;
    const int g = ErgebnisAnzeige;
    const int art = g == Ergebnisgroesse::Biegemoment ? Diagrammart::Biegemoment
                    : g == Ergebnisgroesse::Querkraft ? Diagrammart::Querkraft
                                                      : Diagrammart::Normalkraft;
    const double massstab = Zeichenparameter.DiagrammPixel[art] / ErgebnisMaxima[art];
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        const platform::Punkt a = kontext.Pixel(KnotenListe[s.KnA]), e = kontext.Pixel(KnotenListe[s.KnE]);
        const TKnoten &ka = KnotenListe[s.KnA], &ke = KnotenListe[s.KnE];
        std::vector<Figurlinie>& f = karte[i];
        f.push_back({double(a.x), double(a.y), double(e.x), double(e.y)});
        const TErgVektor* v = ErgVektorListe.Zeiger(i);
        if (g == Ergebnisgroesse::Auflagerkraefte || !v) continue;
        const DArray* w = Ergebnisfeld(*v, g);
        if (!w || (g != Ergebnisgroesse::Normalkraft && s.StabTyp != 0)) continue;
        // The ordinates across the bar, turned clockwise on the screen, from the axis and back.
        const double phi = std::atan2(ke.yReal - ka.yReal, ke.xReal - ka.xReal);
        double x = a.x, y = a.y;
        for (int j = 0; j <= v->Anzahl; ++j) {
            double nx = e.x, ny = e.y;
            if (j < v->Anzahl) {
                const double t = v->x[j] / s.LGes, o = massstab * (*w)[j];
                nx = a.x + t * (e.x - a.x) + std::sin(phi) * o;
                ny = a.y + t * (e.y - a.y) + std::cos(phi) * o;
            }
            f.push_back({x, y, nx, ny});
            // The line from the axis to a local extreme.
            if (j > 0 && j + 1 < v->Anzahl && IstLokalesExtremum((*w)[j - 1], (*w)[j], (*w)[j + 1])) {
                const double t = v->x[j] / s.LGes;
                f.push_back({a.x + t * (e.x - a.x), a.y + t * (e.y - a.y), nx, ny});
            }
            x = nx, y = ny;
        }
    }
    if (g != Ergebnisgroesse::Auflagerkraefte) return karte;
    const double r = Zeichenparameter.DiagrammPixel[Diagrammart::Auflagerkraft] / ErgebnisMaxima[Diagrammart::Auflagerkraft];
    auto laenge = [&](double w) { return std::max(20.0, std::round(std::abs(w) * r)); };
    for (int k = 0; k < KnotenListe.Count(); ++k) {
        const TKnoten& n = KnotenListe[k];
        if (n.xT <= 0 && n.yT <= 0 && n.rT <= 0) continue;
        std::vector<Figurlinie>& f = karte[-2 - k];
        const platform::Punkt p = kontext.Pixel(n);
        const double x = p.x, y = p.y;
        // The node's square, the arrows with their heads (at the far end for a positive
        // reaction), the arc with its head (at its left end for a positive moment).
        for (const auto& [x1, y1, x2, y2] : {Figurlinie{x - 3, y - 3, x + 3, y - 3}, Figurlinie{x + 3, y - 3, x + 3, y + 3},
                                             Figurlinie{x + 3, y + 3, x - 3, y + 3}, Figurlinie{x - 3, y + 3, x - 3, y - 3}})
            f.push_back({x1, y1, x2, y2});
        if (const double rx = -n.xS * n.wX; n.xT > 0 && rx != 0.0) {
            const double l = laenge(rx), kopf = rx > 0 ? x + 20 + l : x + 20, zu = rx > 0 ? -12 : 12;
            f.push_back({x + 20, y, x + 20 + l, y});
            f.push_back({kopf, y, kopf + zu, y - 5});
            f.push_back({kopf, y, kopf + zu, y + 5});
        }
        if (const double ry = -n.yS * n.wY; n.yT > 0 && ry != 0.0) {
            const double l = laenge(ry), kopf = ry > 0 ? y + 20 : y + 20 + l, zu = ry > 0 ? 12 : -12;
            f.push_back({x, y + 20, x, y + 20 + l});
            f.push_back({x, kopf, x - 5, kopf + zu});
            f.push_back({x, kopf, x + 5, kopf + zu});
        }
        if (const double m = -n.rS * n.phiR; n.rT > 0 && m != 0.0) {
            const double sx = m > 0 ? -1 : 1;
            f.push_back({x + sx * 27, y - 12, x + sx * 28, y - 24});
            f.push_back({x + sx * 27, y - 12, x + sx * 16, y - 17});
        }
        if (n.rT > 0)
            for (int i = 0; i < 12; ++i) {
                // The arc of radius 30 above the line 12 pixels over the node.
                const double a0 = std::asin(0.4), s = (std::numbers::pi - 2 * a0) / 12;
                const double t1 = a0 + i * s, t2 = t1 + s;
                f.push_back({x + 30 * std::cos(t1), y - 30 * std::sin(t1), x + 30 * std::cos(t2), y - 30 * std::sin(t2)});
            }
    }
    return karte;
}

// The labels written that do not read as their own: each with its distances.
inline std::vector<std::string> FremdeMarken(const TMarkenbilanz& bilanz, const Figurenkarte& karte)
{
    std::vector<std::string> fremd;
    for (const TMarkenbilanz::Geschrieben& m : bilanz.geschrieben) {
        if (m.eigner.empty()) continue;
        const TTextRahmen punkt{m.p.x, m.p.y, m.p.x, m.p.y};
        const TTextRahmen& r = m.rahmen;
        const double amPunkt = Abstand(r, {double(m.p.x), double(m.p.y), double(m.p.x), double(m.p.y)});
        double aufEigener = std::numeric_limits<double>::max();
        for (const int e : m.eigner)
            if (const auto it = karte.find(e); it != karte.end()) aufEigener = std::min(aufEigener, Abstand(punkt, it->second));
        if (amPunkt <= std::min(r.rechts - r.links, r.unten - r.oben) / 2.0 && aufEigener <= 1.5) continue;
        // The box's distance to its own figures.
        double eigen = std::numeric_limits<double>::max();
        for (const int e : m.eigner)
            if (const auto it = karte.find(e); it != karte.end()) eigen = std::min(eigen, Abstand(r, it->second));
        auto fremde = [&](const TTextRahmen& von, double d) {
            for (const auto& [nr, f] : karte)
                if (std::find(m.eigner.begin(), m.eigner.end(), nr) == m.eigner.end() && !Ferner(von, f, d)) return nr;
            return KeineFigur;
        };
        if (fremde(r, eigen) == KeineFigur) continue;
        for (const auto& [nr, f] : karte) {
            if (std::find(m.eigner.begin(), m.eigner.end(), nr) != m.eigner.end()) continue;
            if (!Ferner(punkt, f, amPunkt)) {
                const double d = Abstand(punkt, f);
                fremd.push_back('"' + m.text + "\" of " + (m.eigner[0] >= 0 ? "bar " : "support ") +
                                std::to_string(m.eigner[0] >= 0 ? m.eigner[0] : -2 - m.eigner[0]) + ": " +
                                std::to_string(amPunkt) + " px from its point, which lies " + std::to_string(d) +
                                " px from " + (nr >= 0 ? "bar " : "support ") + std::to_string(nr >= 0 ? nr : -2 - nr) +
                                "; " + std::to_string(eigen) + " px from its own figures");
                break;
            }
        }
    }
    return fremd;
}

} // namespace rahmex::test
