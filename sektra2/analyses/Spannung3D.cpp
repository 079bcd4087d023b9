/*
 * Builds a wire model of the stresses over the section and draws it in perspective. BaueSpannung3D
 * reads the strain plane of the last result and the editor lists, collects outlines, stress
 * heights, strain lines and bars, and finally scales everything to a common size. From then on
 * projection, fitting and drawing work on the model and a view alone, so turning the picture does
 * not need a new calculation. ZeichneSpannung3D asks Sp3DEinpassung for the shrink factor first
 * and projects every point with it.
 */
#include "sektra2/analyses/Spannung3D.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

using platform::RGB;

// An unknown material carries no stress instead of failing.
double Spannung(int mat, double eps)
{
    const TMaterial* m = BaustoffListe.Zeiger(mat);
    return m ? m->Sigma(eps) : 0.0;
}

// The strain plane: e0 at the origin of the section's coordinates, with slopes ky along y and kz
// along z.
struct Ebene {
    double e0, ky, kz;
};

// The polygon's own strain plane is added to the common one before the material law is asked, so
// two polygons can show different stresses at the same point.
double PolygonSpannung(const TGruppe& g, const Ebene& e, double y, double z)
{
    return Spannung(g.MatNr, (e.e0 + g.Eps0) + (e.ky + g.ky) * y + (e.kz + g.kz) * z);
}

} // namespace

// Returns an empty model for a section with calculation faults. Otherwise Umrisse, Spannungen,
// Ebenen and Konturen hold one entry per polygon in list order, and the drawing relies on these
// equal indices. Heights are stresses until the last step scales them.
Sp3DModell BaueSpannung3D()
{
    Sp3DModell m;
    // Called ahead of reading SchwerpunktY and SchwerpunktZ below, which become the model's
    // origin.
    BerechneSchwerpunkt();
    // Of a section no analysis can calculate (a value that is no number among them) nothing is
    // drawn, however the window is shown again.
    if (!Rechenmaengel(EditorQuerschnitt).empty()) return m;
    const double Ys = SchwerpunktY, Zs = SchwerpunktZ;
    const Ebene e{ErgebnisWerte[5][1], ErgebnisWerte[5][2], ErgebnisWerte[5][3]};
    // Model coordinates count from the centroid, with y mirrored; the height h is the third
    // coordinate.
    auto punkt = [&](double y, double z, double h) { return Vek3{Ys - y, z - Zs, h}; };
    // The strain plane is drawn as strain times one modulus, that of the first polygon's material.
    // Using a single factor for all polygons keeps the drawn plane flat.
    const double E1 = GruppenListe.Leer() ? 0.0 : (BaustoffListe.Zeiger(GruppenListe[0].MatNr) ? BaustoffListe[GruppenListe[0].MatNr].EModul : 0.0);
    for (auto& g : GruppenListe) {
        g->Schliessen();
        std::vector<Vek3> umriss, spannung, ebene;
        // Outline and stresses run to corner n + 1, the first corner again, so they are closed
        // curves. The plane stops at n and is closed when drawn.
        for (int k = 1; k <= g->AnzahlEcken() + 1; ++k) {
            const TPkt& p = PktListe[g->NrPkt[static_cast<std::size_t>(k)]];
            umriss.push_back(punkt(p.yReal, p.zReal, 0));
            spannung.push_back(punkt(p.yReal, p.zReal, PolygonSpannung(*g, e, p.yReal, p.zReal)));
            if (k <= g->AnzahlEcken()) ebene.push_back(punkt(p.yReal, p.zReal, (e.e0 + e.ky * p.yReal + e.kz * p.zReal) * E1));
        }
        m.Umrisse.push_back(std::move(umriss));
        m.Spannungen.push_back(std::move(spannung));
        m.Ebenen.push_back(std::move(ebene));
    }
    // Strain lines: ky·y + kz·z = c − eps0 for c = i·Δ over the strains of the points. A zero
    // line parallel to an axis or through the origin, or no curvature, gives none.
    std::vector<double> werte;
    const bool schraeg = e.ky != 0.0 && e.kz != 0.0 && e.e0 != 0.0;
    if (schraeg && !PktListe.Leer()) {
        double lo = 1e300, hi = -1e300;
        for (const auto& p : PktListe) {
            const double eps = e.e0 + e.ky * p->yReal + e.kz * p->zReal;
            lo = std::min(lo, eps);
            hi = std::max(hi, eps);
        }
        // A spacing of 0 or less would divide by zero or run backwards, so 1 takes its place.
        double abstand = DehnungslinienAbstand > 0 ? DehnungslinienAbstand : 1.0;
        // The spacing is doubled, ten times at most, until no more than 1000 lines remain. Strains
        // from −3.5 to 2.1 at spacing 1 give 2 + 3 + 1 = 6 lines, from −3 to 2. The size limit in
        // the filling loop holds even if ten doublings are not enough.
        for (int versuch = 0; versuch <= 10; ++versuch) {
            const double anzahl = std::trunc(hi / abstand) - std::trunc(lo / abstand) + 1;
            if (anzahl <= 1000 || versuch == 10) break;
            abstand *= 2;
        }
        m.Abstand = abstand;
        for (long i = static_cast<long>(std::trunc(lo / abstand)); i <= static_cast<long>(std::trunc(hi / abstand)) && werte.size() < 1000; ++i)
            werte.push_back(static_cast<double>(i) * abstand);
    }
    m.Linienzahl = static_cast<int>(werte.size());
    // Finds where an edge crosses the strain c, as a fraction t of its length. Differences to c of
    // 1 and −3 at the ends give t = 0.25. An edge of constant strain is turned away before the
    // division.
    auto kreuzung = [&](double y1, double z1, double y2, double z2, double c, double& t) {
        const double f1 = e.e0 + e.ky * y1 + e.kz * z1 - c, f2 = e.e0 + e.ky * y2 + e.kz * z2 - c;
        if (f1 == f2) return false;
        t = f1 / (f1 - f2);
        return t > 0 && t < 1;
    };
    // The layers of the section, made once for the pieces of all lines.
    const Polygonschichten schichten(EditorQuerschnitt, false);
    for (const double c : werte) {
        std::vector<std::pair<double, double>> pkte;
        for (const auto& g : GruppenListe) {
            const TMaterial* mat = BaustoffListe.Zeiger(g->MatNr);
            // Polygons without stiffness do not cut the strain lines.
            if (!mat || !(mat->EModul > 0)) continue;
            for (int k = 1; k <= g->AnzahlEcken(); ++k) {
                const TPkt& a = PktListe[g->NrPkt[static_cast<std::size_t>(k)]];
                const TPkt& b = PktListe[g->NrPkt[static_cast<std::size_t>(k) + 1]];
                double t = 0;
                if (kreuzung(a.yReal, a.zReal, b.yReal, b.zReal, c, t))
                    pkte.emplace_back(a.yReal + t * (b.yReal - a.yReal), a.zReal + t * (b.zReal - a.zReal));
            }
        }
        // Along the line (direction (kz, −ky)) so that consecutive points bound pieces.
        std::stable_sort(pkte.begin(), pkte.end(), [&](const auto& p, const auto& q) {
            return e.kz * p.first - e.ky * p.second < e.kz * q.first - e.ky * q.second;
        });
        // The crossings of all polygons are mixed in pkte, so the midpoint of each neighbouring
        // pair decides which polygon the piece runs through. A pair spanning a gap between
        // polygons finds none and is left out.
        for (std::size_t k = 0; k + 1 < pkte.size(); ++k) {
            const auto [y1, z1] = pkte[k];
            const auto [y2, z2] = pkte[k + 1];
            const int p = SuchePolygonAmPunkt(EditorQuerschnitt, schichten, (y1 + y2) / 2, (z1 + z2) / 2);
            if (p < 0) continue;
            // One stress serves both ends: the common strain does not change along the line. Where
            // the polygon has slopes of its own, the value is the one at the first end.
            const double s = PolygonSpannung(GruppenListe[p], e, y1, z1);
            m.Dehnungslinien.push_back({punkt(y1, z1, s), punkt(y2, z2, s)});
        }
    }
    // The stress contour gets extra points where the strain lines cross an edge, so a curved
    // material law is followed between the corners and not bridged by one straight line.
    for (const auto& g : GruppenListe) {
        std::vector<Vek3> kontur;
        for (int k = 1; k <= g->AnzahlEcken(); ++k) {
            const TPkt& a = PktListe[g->NrPkt[static_cast<std::size_t>(k)]];
            const TPkt& b = PktListe[g->NrPkt[static_cast<std::size_t>(k) + 1]];
            kontur.push_back(punkt(a.yReal, a.zReal, PolygonSpannung(*g, e, a.yReal, a.zReal)));
            std::vector<double> ts;
            for (const double c : werte) {
                double t = 0;
                if (kreuzung(a.yReal, a.zReal, b.yReal, b.zReal, c, t)) ts.push_back(t);
            }
            // The strains in werte ascend, but along an edge of falling strain the fractions come
            // out in reverse order.
            std::sort(ts.begin(), ts.end());
            for (double t : ts) {
                const double y = a.yReal + t * (b.yReal - a.yReal), z = a.zReal + t * (b.zReal - a.zReal);
                kontur.push_back(punkt(y, z, PolygonSpannung(*g, e, y, z)));
            }
        }
        // Repeats the first corner to close the contour.
        if (g->AnzahlEcken() > 0) {
            const TPkt& a = PktListe[g->NrPkt[1]];
            kontur.push_back(punkt(a.yReal, a.zReal, PolygonSpannung(*g, e, a.yReal, a.zReal)));
        }
        m.Konturen.push_back(std::move(kontur));
    }
    for (const auto& p : PktListe) {
        const TBewGr* g = BewGrListe.Zeiger(p->BewGr);
        // A bar needs a group with a material and a positive area; other points get no stress
        // line.
        if (!g || g->MatNr < 0 || !(p->Flaeche > 0)) continue;
        const double s = Spannung(g->MatNr, (e.e0 + g->Eps0) + (e.ky + g->ky) * p->yReal + (e.kz + g->kz) * p->zReal);
        m.Staebe.push_back({punkt(p->yReal, p->zReal, 0), punkt(p->yReal, p->zReal, s)});
    }
    // Scale: the outlines to ±1, the highest vertex or bar stress to ±1/2, bars compressed when
    // far larger.
    double s = 0, sP = 0, sS = 0;
    for (const auto& u : m.Umrisse)
        for (const Vek3& p : u) s = std::max({s, std::abs(p.x), std::abs(p.y)});
    for (const auto& u : m.Spannungen)
        for (const Vek3& p : u) sP = std::max(sP, std::abs(p.z));
    for (const auto& b : m.Staebe) sS = std::max(sS, std::abs(b[1].z));
    // With no stress in the polygons the bars set the height scale themselves, and the comparison
    // below leaves them uncompressed.
    if (sP == 0) sP = sS;
    double Ec = 0, Es = 0;
    // The materials the points calculate with (a recess its polygon's).
    QuerschnittsListen kopie;
    const QuerschnittsListen& w = WirksamerQuerschnitt(EditorQuerschnitt, kopie);
    for (int i = 0; i < BaustoffListe.Count(); ++i) {
        const TMaterial& mat = BaustoffListe[i];
        bool polygon = false, stab = false;
        for (const auto& g : GruppenListe) polygon = polygon || g->MatNr == i;
        for (const auto& p : w.Pkt)
            if (const TBewGr* g = w.BewGr.Zeiger(p->BewGr)) stab = stab || (p->BewGr > 0 && g->MatNr == i);
        // The highest modulus among the concretes used by polygons, and in the next line among the
        // other materials used by bars; their ratio is the compression factor. With equal moduli
        // the first material stays.
        if (mat.Beton && polygon && mat.EModul > Ec) Ec = mat.EModul, m.BetonMat = i;
        if (!mat.Beton && stab && mat.EModul > Es) Es = mat.EModul, m.StahlMat = i;
    }
    // Without a concrete polygon both moduli are the same, so a ratio taken from them is 1.
    if (m.BetonMat == -1) m.BetonMat = m.StahlMat, Ec = Es;
    // Bars up to twice the polygon stress are shown true to scale. With polygon stress 20, bar
    // stress 400 and moduli 30000 and 200000 the factor is 6.67, and the bars count with height
    // 60. If no modulus was found, the factor 400 / 20 / 2 = 10 brings them to 40, twice the
    // polygons; the material numbers 0 then keep the ratio out of the label.
    if (std::abs(sS) <= std::abs(2 * sP) || sP == 0) m.StahlFaktor = 1;
    else if (Ec == 0) m.StahlFaktor = sS / sP / 2, m.BetonMat = m.StahlMat = 0;
    else m.StahlFaktor = Es / Ec;
    // The heights fit ±1/2 together: a bar may stand up to twice the highest vertex stress (or
    // the compression factor leaves it higher), so the bars join the height range.
    const double hS = sS / (m.StahlFaktor != 0 ? m.StahlFaktor : 1.0), hoch = std::max(sP, hS);
    // Continuing with heights 20 and 60, fz is 1 / 120: the bars reach 1/2 and the polygons 1/6. A
    // section without extent or stress keeps the factor 1.
    const double fs = s > 0 ? 1.0 / s : 1.0, fz = hoch > 0 ? 1.0 / hoch / 2.0 : 1.0;
    auto skaliere = [&](Vek3& p, double z) { p = {p.x * fs, p.y * fs, p.z * z}; };
    for (auto* liste : {&m.Umrisse, &m.Spannungen, &m.Konturen})
        for (auto& u : *liste)
            for (Vek3& p : u) skaliere(p, fz);
    // The strain plane shares the height factor but is not counted in hoch, so it can rise beyond
    // ±1/2. The fitting takes it in when it is shown.
    for (auto& u : m.Ebenen)
        for (Vek3& p : u) skaliere(p, fz);
    for (auto& l : m.Dehnungslinien)
        for (Vek3& p : l) skaliere(p, fz);
    // A compression factor of 0, possible when no bar material was found beside a concrete, counts
    // as 1 here and for hS.
    for (auto& b : m.Staebe)
        for (Vek3& p : b) skaliere(p, fz / (m.StahlFaktor != 0 ? m.StahlFaktor : 1.0));
    return m;
}

namespace {

// The mapping of one view, its angles worked out once: offsets from the frame's centre.
class Sp3DAbbildung {
public:
    explicit Sp3DAbbildung(const Sp3DSicht& s)
        : ck_(std::cos(s.Kippen)), sk_(std::sin(s.Kippen)), cf_(std::cos(s.Phi)), sf_(std::sin(s.Phi)),
          cp_(std::cos(s.Psi)), sp_(std::sin(s.Psi)), L_(s.Objektiv), hoehe_(s.Hoehe), zoom_(s.Zoom * s.Einpassung)
    {
    }
    // Screen offsets right and up; false behind the eye.
    bool operator()(const Vek3& p, double& a, double& b) const
    {
        // The height factor of the view stretches the stress axis before the tilt, so outlines at
        // height 0 keep their shape.
        const double X = -p.x, Y = p.y, Z = -p.z * hoehe_;
        const double Y2 = Y * ck_ + Z * sk_, Z2 = -Y * sk_ + Z * ck_;
        // d is the depth along the viewing direction, shifted by 5 so that the model's origin lies
        // at −5, in front of the eye. L_ scales the model's depth against this distance: a small
        // value gives a nearly parallel view.
        const double d = L_ * (cp_ * cf_ * X + cp_ * sf_ * Y2 - sp_ * Z2) - 5;
        // Dividing by L_ cancels the factor in a and b, so the lens changes the perspective but
        // not the size at the origin, where one unit is 630 / 5 = 126 pixels at zoom 1.
        const double k = 630.0 / d * (zoom_ / L_);
        a = L_ * (sf_ * X - cf_ * Y2) * k;
        b = L_ * (-sp_ * cf_ * X - sp_ * sf_ * Y2 - cp_ * Z2) * k;
        return d < 0;
    }

private:
    double ck_, sk_, cf_, sf_, cp_, sp_, L_, hoehe_, zoom_;
};

// Visits every point that can be drawn. The strain plane is optional so that a hidden plane does
// not shrink the picture.
template <class F>
void JederPunkt(const Sp3DModell& m, bool mitEbene, F f)
{
    for (const auto* liste : {&m.Umrisse, &m.Spannungen, &m.Konturen})
        for (const auto& u : *liste)
            for (const Vek3& p : u) f(p);
    for (const auto& l : m.Dehnungslinien)
        for (const Vek3& p : l) f(p);
    for (const auto& b : m.Staebe)
        for (const Vek3& p : b) f(p);
    if (mitEbene)
        for (const auto& u : m.Ebenen)
            for (const Vek3& p : u) f(p);
}

} // namespace

platform::Punkt ProjiziereSp3D(const Sp3DSicht& s, const Vek3& p, int w, int h)
{
    double a = 0, b = 0;
    const Sp3DAbbildung abbildung(s);
    abbildung(p, a, b);
    // Near the eye plane the division yields huge or undefined values; limiting them to ±10⁶ keeps
    // the conversion to int defined.
    auto R = [](double v) { return std::isnan(v) ? 0 : static_cast<int>(std::nearbyint(std::clamp(v, -1e6, 1e6))); };
    // Screen y grows downwards, so the upward offset is subtracted. Position counts in sixtieths
    // of the frame height: 6 in a frame of 600 moves the picture down by 60 pixels.
    return {R(a) + w / 2, static_cast<int>(s.Position / 60.0 * h) + h / 2 - R(b)};
}

// Returns a factor of at most 1: it shrinks a model that is too large but does not enlarge a small
// one. Offsets are proportional to the factor, so a point at 500 pixels with 250 allowed gives
// exactly 0.5.
double Sp3DEinpassung(const Sp3DModell& m, const Sp3DSicht& s, int w, int h)
{
    constexpr double rand = 4.0;
    constexpr int winkel = 24;
    const double rx = w / 2.0 - rand, ry = h / 2.0 - rand;
    if (rx <= 0 || ry <= 0) return 1.0;
    Sp3DSicht t = s;
    // Measured at the default zoom, so the user's zoom still takes effect on top of the fit
    // instead of being cancelled by it.
    t.Zoom = Sp3DSicht{}.Zoom;
    t.Einpassung = 1.0;
    double f = 1.0;
    for (int i = 0; i < winkel; ++i) {
        // The largest extent over a full turn in steps of 15° is used, so the picture keeps nearly
        // the same size while it is rotated.
        t.Phi = s.Phi + i * 2.0 * std::numbers::pi / winkel;
        const Sp3DAbbildung abb(t);
        JederPunkt(m, s.MitEbene, [&](const Vek3& p) {
            double a = 0, b = 0;
            // Points behind the eye have no meaningful offset and must not influence the factor.
            if (!abb(p, a, b)) return;
            if (std::abs(a) * f > rx) f = rx / std::abs(a);
            if (std::abs(b) * f > ry) f = ry / std::abs(b);
        });
    }
    return f;
}

// Nothing is sorted by depth: what is drawn later lies on top, so the order of the blocks decides
// what stays visible. An empty model leaves the white frame.
void ZeichneSpannung3D(platform::Canvas& c, const Sp3DModell& m, const Sp3DSicht& s, int w, int h)
{
    const platform::Farbe navy = RGB(0, 0, 128), maroon = RGB(128, 0, 0);
    Sp3DSicht eingepasst = s;
    eingepasst.Einpassung = Sp3DEinpassung(m, s, w, h);
    auto P = [&](const Vek3& p) { return ProjiziereSp3D(eingepasst, p, w, h); };
    auto linie = [&](const Vek3& a, const Vek3& b) {
        const platform::Punkt p = P(a), q = P(b);
        c.Linie(p.x, p.y, q.x, q.y);
    };
    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite});
    c.Rechteck(0, 0, w, h);
    c.SetzeStift({platform::clBlack, 2});
    for (const auto& u : m.Umrisse) {
        std::vector<platform::Punkt> pkte;
        for (const Vek3& p : u) pkte.push_back(P(p));
        if (pkte.size() > 1) c.Polylinie(pkte);
    }
    if (s.MitSpannungen) {
        // Outline and stress curves of a polygon have equally many points, so one index k joins
        // foot and tip of each vertical line.
        for (std::size_t r = 0; r < m.Umrisse.size(); ++r)
            for (std::size_t k = 0; k < m.Umrisse[r].size(); ++k) {
                c.SetzeStift({m.Spannungen[r][k].z >= 0 ? navy : maroon, 1});
                linie(m.Umrisse[r][k], m.Spannungen[r][k]);
            }
        for (const auto& l : m.Dehnungslinien) {
            c.SetzeStift({l[0].z >= 0 ? navy : maroon, 1});
            linie(l[0], l[1]);
        }
        for (const auto& k : m.Konturen)
            for (std::size_t i = 0; i + 1 < k.size(); ++i) {
                // A segment with no stress at either end would cover the black outline with a
                // coloured line.
                if (std::abs(k[i].z) < 1e-5 && std::abs(k[i + 1].z) < 1e-5) continue;
                // The colour follows the sign of the mean height, as a segment may run from
                // tension into compression.
                c.SetzeStift({k[i].z + k[i + 1].z > 0 ? platform::clBlue : platform::clRed, 2});
                linie(k[i], k[i + 1]);
            }
        for (const auto& b : m.Staebe) {
            c.SetzeStift({b[1].z >= 0 ? platform::clBlue : platform::clRed, 2});
            linie(b[0], b[1]);
        }
    } else {
        // With the stresses hidden a bar shrinks to a dot at its foot, still coloured by the sign
        // of its stress.
        for (const auto& b : m.Staebe) {
            c.SetzeStift({b[1].z >= 0 ? platform::clBlue : platform::clRed, 2});
            const platform::Punkt p = P(b[0]);
            c.Linie(p.x, p.y, p.x + 1, p.y + 1);
        }
    }
    if (s.MitEbene)
        for (std::size_t r = 0; r < m.Ebenen.size(); ++r) {
            const auto& eb = m.Ebenen[r];
            if (eb.empty()) continue;
            c.SetzeStift({RGB(128, 128, 128), 2});
            // Starting with the last corner closes the plane, which is stored without a repeated
            // first corner.
            std::vector<platform::Punkt> pkte{P(eb.back())};
            for (const Vek3& p : eb) pkte.push_back(P(p));
            c.Polylinie(pkte);
            c.SetzeStift({RGB(128, 128, 128), 1});
            // Thin lines join outline and plane; the outline has one point more, hence the double
            // bound.
            for (std::size_t k = 0; k < eb.size() && k < m.Umrisse[r].size(); ++k) linie(m.Umrisse[r][k], eb[k]);
        }
    c.SetzeStift({platform::clBlack, 1});
    // The note appears only when the bars are really compressed, since their lengths then cannot
    // be compared with the polygon stresses.
    if (m.StahlFaktor > 1) {
        std::string t = SprachText("Stahlspannungen gestaucht mit Faktor = ", "Steel stress for 3D-graphic reduced with factor = ") +
                        ZahlZuTextSprache(4, 1, m.StahlFaktor);
        if (m.StahlMat > 0 && m.BetonMat > 0)
            t += " = E0.s(" + std::to_string(m.StahlMat) + ") / E0.c(" + std::to_string(m.BetonMat) + ")";
        c.SetzeSchrift({.name = "Arial", .groesse = 8, .farbe = platform::clBlack});
        // The yellow box is sized from the measured text, so the font has to be set before this.
        const platform::Groesse g = c.TextGroesse(t);
        c.SetzeBuerste({RGB(255, 255, 0)});
        c.Rechteck(3, h - g.cy - 8, g.cx + 11, h - 3);
        c.Text(6, h - 19, t);
    }
}

} // namespace sektra2
