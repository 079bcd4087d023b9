/*
 * Draws a small picture of a section, true to the scale of QuerschnittsMassstab and turned with
 * the bar. ZeichneQuerschnittSymbole finds the place and angle on the bar, and
 * ZeichneQuerschnittSymbol picks the method for the section type. These methods work in metres
 * through a Symbol, which converts to pixels and passes rectangles on to ZeichneGedrehtesRechteck.
 * Pen and brush are state of the canvas, so each shape takes the colours set last, and later
 * shapes cover earlier ones.
 */
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Beschriftungswinkel.h"
#include "rahmex/shell/QuerschnittGrafik.h"

namespace rahmex {

namespace {

using platform::RGB;
using platform::TruncPix;
namespace Form = QSForm;

inline constexpr platform::Farbe Silber = RGB(192, 192, 192);
inline constexpr platform::Farbe Grau = RGB(170, 170, 170);
inline constexpr platform::Farbe Kastanie = RGB(128, 0, 0);

platform::Farbe Symbolfarbe(int typ)
{
    switch (typ) {
    case QSTyp::Linear: return RGB(119, 187, 255);
    case QSTyp::Bemessung: return RGB(204, 204, 255);
    case QSTyp::SchleuderbetonTemp: return RGB(204, 170, 170);
    case QSTyp::Schleuderbeton: return RGB(204, 187, 153);
    default: return Silber;
    }
}

// Draws one section picture with sizes in metres (m metres per pixel).
class Symbol {
public:
    Symbol(platform::Canvas& c, int x, int y, double winkel, double m) : c_(c), x_(x), y_(y), w_(winkel), m_(m) {}

    // Holds for all shapes drawn after it, until the next Fuellung or Leer.
    void Fuellung(platform::Farbe f) { c_.SetzeBuerste({f, platform::BuersteStil::Solid}); }
    void Leer() { c_.SetzeBuerste({c_.AktBuerste().farbe, platform::BuersteStil::Clear}); }
    void Stift(platform::Farbe f, int breite) { platform::SetzeStiftFarbe(c_, f, breite); }

    // Rectangle tiefe × breite (m), shifted quer across and laengs along the bar (m).
    void Rechteck(double tiefe, double breite, double quer = 0.0, double laengs = 0.0)
    {
        // A positive quer moves towards the fibre side, downwards for a bar from left to right.
        // This is the opposite sign to the distances of ZeichneQuerschnittBand.
        ZeichneGedrehtesRechteck(c_, x_, y_, w_, tiefe / m_, breite / m_, quer / m_, laengs / m_);
    }
    // A reinforcement bar 2 pixels deep, `breite` m wide, shifted `quer` m across.
    void Stab(double breite, double quer) { ZeichneGedrehtesRechteck(c_, x_, y_, w_, 2.0, breite / m_, quer / m_, 0.0); }
    // A side bar 2 pixels wide along the bar.
    void Seite(double tiefe, double quer, double laengs)
    {
        ZeichneGedrehtesRechteck(c_, x_, y_, w_, tiefe / m_, 2.0, quer / m_, laengs / m_);
    }
    void Ellipse(double a, double b)
    {
        // Each radius is rounded once and used on both sides, which keeps the figure symmetric
        // about (x, y). The angle w_ plays no part here.
        const int ra = platform::RoundPix(a / m_), rb = platform::RoundPix(b / m_);
        c_.Ellipse(x_ - ra, y_ - rb, x_ + ra, y_ + rb);
    }
    void Kreis(double r) { Ellipse(r, r); }
    // For sizes already in pixels, where parts must meet exactly whatever the scale.
    void RechteckPix(double tiefe, double breite, double quer) { ZeichneGedrehtesRechteck(c_, x_, y_, w_, tiefe, breite, quer, 0.0); }
    double Pixel(double z) const { return z / m_; }
    // Turns only the rectangles drawn after it.
    void Drehe(double dw) { w_ += dw; }
    double Winkel() const { return w_; }

private:
    platform::Canvas& c_;
    int x_, y_;
    double w_;
    double m_;
};

// Depth of the centroid below the top of a T-beam, slab b × h and web w × k.
double Schwerpunkt(double b, double h, double w, double k)
{
    // Same centroid as in the band: with b = 2, h = 1, w = 1, k = 2 it is (1 + 9) / 8 = 1.25 below
    // the top.
    const double n = 2.0 * (b * h + w * k);
    return n != 0.0 ? (h * (b - w) * h + w * (h + k) * (h + k)) / n : 0.0;
}

// Rectangle b × h with black bars d1 from the bottom (As1), d2 from the top (As2, outlined in
// obenRand) and at the sides.
void Stahlbetonrechteck(Symbol& s, double b, double h, double d1, double d2, bool unten, bool oben,
                        platform::Farbe obenRand, bool seiten, double oeffnungB, double oeffnungH)
{
    // Filled with the brush the caller has set, so the section colour must be chosen before this
    // call.
    s.Rechteck(h, b);
    s.Stift(platform::clBlack, 1);
    s.Fuellung(platform::clBlack);
    // The layer is shortened by d1 at both ends. For h = 0.6 and d1 = 0.05 it lies 0.25 below the
    // centre.
    if (unten) s.Stab(b - 2.0 * d1, h / 2.0 - d1);
    if (oben) {
        // Only the outline takes obenRand, the filling stays black; the pen goes back to black for
        // the side bars and the opening.
        s.Stift(obenRand, 1);
        s.Stab(b - 2.0 * d2, -(h / 2.0 - d2));
        s.Stift(platform::clBlack, 1);
    }
    if (seiten) {
        // The side bars reach from the upper to the lower layer. With h = 0.6, d1 = 0.05 and d2 =
        // 0.03 they are 0.52 deep about −0.01, so they end at −0.27 and 0.25, where the layers
        // lie.
        const double tiefe = h - (d1 + d2), mitte = (d2 - d1) / 2.0, aussen = b / 2.0 - (d1 + d2) / 2.0;
        s.Seite(tiefe, mitte, aussen);
        s.Seite(tiefe, mitte, -aussen);
    }
    // Drawn last so that the white opening covers whatever lies beneath it; both sizes must be
    // positive.
    if (oeffnungB > 0.0 && oeffnungH > 0.0) {
        s.Fuellung(platform::clWhite);
        s.Rechteck(oeffnungH, oeffnungB);
    }
}

void Plattenbalken(Symbol& s, double b, double h, double w, double k)
{
    const double z = Schwerpunkt(b, h, w, k);
    // Both rectangles are placed by their centres relative to the centroid. For b = 2, h = 1, w =
    // 1, k = 2 the slab moves by −0.75 and the web by 0.75, so the centroid falls on the bar axis.
    s.Rechteck(h, b, -(z - h / 2.0));
    s.Rechteck(k, w, h + k / 2.0 - z);
}

// The ring of bars d inside the outer circle of radius r, with a black pen of the given width.
void Ring(Symbol& s, double r, double d, int breite)
{
    // Without the empty brush the circle would paint over the section and its hollow.
    s.Leer();
    s.Stift(platform::clBlack, breite);
    s.Kreis(r - d);
}

void Linear(Symbol& s, const TQuerschnitt& q)
{
    const auto& E = q.ExtraVar;
    switch (QuerschnittsForm(q)) {
    case Form::Steifigkeiten: {
        // A square whose depth has the same EI / EA as the section. Without a positive EA the side
        // is 0, and the smallest rectangle of 2 by 2 pixels appears.
        const double a = q.EA > 0.0 ? std::sqrt(12.0 * q.EI / q.EA) : 0.0;
        s.Rechteck(a, a);
        break;
    }
    case Form::Rechteck:
        s.Rechteck(E[17], E[16]);
        // E[18] is a wall thickness and comes off on both sides; the hollow is a second, white
        // rectangle on top.
        if (E[18] > 0.0) {
            s.Fuellung(platform::clWhite);
            s.Rechteck(E[17] - 2.0 * E[18], E[16] - 2.0 * E[18]);
        }
        break;
    case Form::Kreis:
        s.Kreis(E[16]);
        // Here E[18] is a wall thickness taken off the radius, while the circles of Stahlbeton and
        // Bemessung use it as the inner radius itself.
        if (E[18] > 0.0) {
            s.Fuellung(platform::clWhite);
            s.Kreis(E[16] - E[18]);
        }
        break;
    case Form::Plattenbalken: {
        // B1 × H1 on top of B2 × H2 on top of B3 × H3, about the centroid.
        const double g = E[17], h = E[16], l = E[18], k = E[19], p = E[21], qq = E[22];
        const double n = g * h + l * k + p * qq;
        // Depth of the common centroid below the top, from the area of each part times the depth
        // of its centre. The shifts below are those centre depths less z.
        const double z = n != 0.0 ? (g * g * h / 2.0 + l * k * (g + k / 2.0) + p * qq * (g + k + qq / 2.0)) / n : 0.0;
        s.Rechteck(g, h, -(z - g / 2.0));
        s.Rechteck(k, l, g + k / 2.0 - z);
        s.Rechteck(qq, p, g + k + qq / 2.0 - z);
        break;
    }
    case Form::Walzprofil: {
        // Bent about the weak axis (profile index + 0.1): the picture turns by a further 90°.
        if (E[18] - std::nearbyint(E[18]) > 0.05) s.Drehe(HalbPiZehn);
        const double hoehe = s.Pixel(E[17]), flansch = s.Pixel(E[19]);
        // One whole-pixel shift serves both flanges, so they stay symmetric. With a height of 150
        // and a flange of 10 pixels it is 70, and the flanges reach from 65 to 75 on either side.
        const double versatz = platform::RoundPix((hoehe - flansch) / 2.0);
        // Two pixels less than the full height keep the web from standing out beyond the flanges.
        s.RechteckPix(hoehe - 2.0, flansch, 0.0);
        s.RechteckPix(flansch, s.Pixel(E[16]), versatz);
        s.RechteckPix(flansch, s.Pixel(E[16]), -versatz);
        break;
    }
    default: break;
    }
}

void Stahlbeton(Symbol& s, TQuerschnitt& q)
{
    const auto& E = q.ExtraVar;
    // A reinforced-concrete section without a shape is a rectangle (kept in the section).
    if (QuerschnittsForm(q) == Form::Steifigkeiten) q.ExtraVar[Form::Slot] = Form::Rechteck;
    // The shape is read again after the assignment above, so a section that had none is drawn as a
    // rectangle at once.
    switch (QuerschnittsForm(q)) {
    case Form::Rechteck:
        Stahlbetonrechteck(s, q.Breite, q.Hoehe, q.d1, q.d2, q.As1 > 0, q.As2 > 0, platform::clBlack, q.AsSeite > 0,
                           E[18], E[19]);
        break;
    case Form::Kreis:
        // Breite is the radius here, not a width.
        s.Kreis(q.Breite);
        if (E[18] > 0.0) {
            s.Fuellung(platform::clWhite);
            s.Kreis(E[18]);
        }
        Ring(s, q.Breite, q.d1, 2);
        break;
    case Form::Plattenbalken: Plattenbalken(s, q.Breite, q.Hoehe, E[18], E[19]); break;
    default: break;
    }
}

void Bemessung(Symbol& s, const TQuerschnitt& q)
{
    const auto& E = q.ExtraVar;
    switch (QuerschnittsForm(q)) {
    case Form::Rechteck: {
        // The upper layer of a design for the tension side only is outlined grey.
        const bool oben = Bewehrungsart::MitOberseite(q.TypR);
        // Both layers are always drawn, whatever As1 and As2 hold; the type of reinforcement
        // decides only the outline of the upper one and whether side bars appear.
        Stahlbetonrechteck(s, E[16], E[17], q.d1, q.d2, true, true, oben ? platform::clBlack : Grau,
                           q.TypR == Bewehrungsart::Umlaufend, E[18], E[19]);
        break;
    }
    case Form::Kreis:
        s.Kreis(E[16]);
        if (E[18] > 0.0) {
            s.Fuellung(platform::clWhite);
            s.Kreis(E[18]);
        }
        Ring(s, E[16], q.d1, 1);
        break;
    case Form::Plattenbalken: Plattenbalken(s, E[16], E[17], E[18], E[19]); break;
    default: break;
    }
}

void SchleuderbetonTemp(Symbol& s, const TQuerschnitt& q)
{
    // Breite and Hoehe are full diameters, halved to the half-axes of the outer ellipse.
    const double a = q.Breite / 2.0, b = q.Hoehe / 2.0;
    s.Ellipse(a, b);
    if (q.ExtraVar[16] > 0.0) {
        s.Fuellung(platform::clWhite);
        s.Kreis(q.ExtraVar[16] / 2.0);
    }
    s.Leer();
    s.Stift(platform::clBlack, 2);
    // A layer shows only from 1000 upwards: 999 / 1000 is cut to 0, 1000 / 1000 gives 1.
    if (std::trunc(q.As1 / 1000.0) != 0.0) s.Ellipse(a - q.d1, b - q.d1);
    if (std::trunc(q.As2 / 1000.0) != 0.0) s.Ellipse(a - q.d2, b - q.d2);
}

void Schleuderbeton(Symbol& s, const TQuerschnitt& q)
{
    const auto& E = q.ExtraVar;
    const double r = q.Breite / 2.0;
    s.Kreis(r);
    // Hoehe serves as the inner diameter; at 0 the section is solid.
    if (q.Hoehe > 0.0) {
        s.Fuellung(platform::clWhite);
        s.Kreis(q.Hoehe / 2.0);
    }
    s.Leer();
    // The three bar groups: edge distance and reinforcement of each.
    const struct {
        // Indices into ExtraVar, not values.
        int rand, flaeche;
        platform::Farbe farbe;
    } gruppen[] = {{19, 21, platform::clBlack}, {29, 31, platform::clBlue}, {39, 41, Kastanie}};
    for (const auto& g : gruppen) {
        if (!(E[g.flaeche] > 0.0)) continue;
        s.Stift(g.farbe, 1);
        s.Kreis(r - E[g.rand]);
    }
}

} // namespace

void ZeichneQuerschnittSymbol(platform::Canvas& c, int x, int y, int querschnittNr, double winkel,
                              const TZeichenkontext& kontext)
{
    // Not const, because Stahlbeton may write the shape code into the stored section.
    TQuerschnitt* q = QSListe.Zeiger(querschnittNr);
    const double m = QuerschnittsMassstab(kontext);
    if (!q || m == 0.0) return;
    Symbol s(c, x, y, winkel, m);
    s.Stift(platform::clBlack, 1);
    s.Fuellung(Symbolfarbe(q->Typ));
    switch (q->Typ) {
    case QSTyp::Linear: Linear(s, *q); break;
    case QSTyp::Stahlbeton: Stahlbeton(s, *q); break;
    case QSTyp::Bemessung: Bemessung(s, *q); break;
    case QSTyp::SchleuderbetonTemp: SchleuderbetonTemp(s, *q); break;
    case QSTyp::Schleuderbeton: Schleuderbeton(s, *q); break;
    default: break; // a section file has no picture here
    }
    // Leaves a solid white brush for the drawing that follows; the pen is not set back.
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
}

void ZeichneQuerschnittSymbole(platform::Canvas& c, int stabNr, const TZeichenkontext& kontext)
{
    const TStab* s = StabListe.Zeiger(stabNr);
    if (!s) return;
    const TKnoten* a = KnotenListe.Zeiger(s->KnA);
    const TKnoten* e = KnotenListe.Zeiger(s->KnE);
    if (!a || !e) return;
    // A failure in one picture leaves the rest of the drawing alone.
    try {
        // Taken from the real coordinates, so it grows counter-clockwise; ZeichneGedrehtesRechteck
        // allows for the downward pixel axis.
        const double phi = std::atan2(e->yReal - a->yReal, e->xReal - a->xReal);
        const platform::Punkt A = kontext.Pixel(*a), E = kontext.Pixel(*e);
        const int dx = E.x - A.x, dy = E.y - A.y;
        if (s->QNrA == s->QNrE) {
            ZeichneQuerschnittSymbol(c, (A.x + E.x) / 2, (A.y + E.y) / 2, s->QNrA, phi, kontext);
        } else {
            ZeichneQuerschnittSymbol(c, A.x + dx / 4, A.y + dy / 4, s->QNrA, phi, kontext);
            // Multiplied before dividing, to lose less in whole numbers: for dx = 10 this gives 7,
            // while 3 * (10 / 4) would give 6.
            ZeichneQuerschnittSymbol(c, A.x + 3 * dx / 4, A.y + 3 * dy / 4, s->QNrE, phi, kontext);
        }
    } catch (const std::exception&) {
    }
}

void ZeichneGedrehtesRechteck(platform::Canvas& c, int x, int y, double winkel, double tiefe, double breite,
                              double quer, double laengs)
{
    // Half sizes of at least one pixel keep thin layers visible at small scales.
    const double hd = std::max(tiefe / 2.0, 1.0), hw = std::max(breite / 2.0, 1.0);
    auto pix = [](double v) { return TruncPix(v + 0.5); };
    // At so small an angle the ends of a 1000-pixel side differ by less than 0.1 pixel, so an
    // upright rectangle will do.
    if (std::abs(winkel) < 1e-4) {
        const double cx = x + laengs, cy = y + quer;
        c.Rechteck(pix(cx - hw), pix(cy - hd), pix(cx + hw), pix(cy + hd));
        return;
    }
    const double s = std::sin(winkel), co = std::cos(winkel);
    // Along the bar is (co, −s) in pixels and across it (s, co). At 90° laengs therefore moves up
    // and quer to the right.
    const double mx = TruncPix(x + laengs * co + quer * s), my = TruncPix(y - laengs * s + quer * co);
    // The corners go round the rectangle, starting at the end towards the bar's start on the side
    // away from the fibre.
    c.Polygon({{pix(mx - co * hw - s * hd), pix(my + s * hw - co * hd)},
               {pix(mx + co * hw - s * hd), pix(my - s * hw - co * hd)},
               {pix(mx + co * hw + s * hd), pix(my - s * hw + co * hd)},
               {pix(mx - co * hw + s * hd), pix(my + s * hw + co * hd)}});
}

} // namespace rahmex
