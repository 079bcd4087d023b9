/*
 * Draws one bar with its hinges, fibre mark, label and result diagram. ZeichneStabErgebnis looks
 * the bar up and has Stab draw the parts in that order, the diagram last. A caller that wants the
 * labels above later drawing passes false there and calls ZeichneStabBeschriftung afterwards; both
 * ways end in Beschriftung. Positions come from the drawing context in pixels, while label angle
 * and length come from the real node coordinates.
 */
#include "rahmex/shell/ZeichneStab.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Diagrammfilter.h"
#include "rahmex/shell/StabDiagramm.h"
#include "rahmex/shell/Strichlinie.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::RoundPix;
using platform::TruncPix;

// Angle of a label along the bar, turned so that the text never stands upside down.
double Lesewinkel(const TKnoten& a, const TKnoten& e)
{
    // The result lies from -90 degrees up to, but not including, 90: a bar at 120 degrees is
    // labelled at -60, one at 180 at 0, and an upright one at -90 whichever end comes first.
    double t = std::atan2(e.yReal - a.yReal, e.xReal - a.xReal);
    if (t >= std::numbers::pi / 2) t -= std::numbers::pi;
    if (t < -std::numbers::pi / 2) t += std::numbers::pi;
    return t;
}

std::string Stabtext(int nr, const TStab& s)
{
    std::string t = std::to_string(nr);
    if (IntEinstellungen[EinstPos::Querschnittsnamen] == 1) {
        // Section numbers are stored from 0 and shown from 1, the second only when the ends
        // differ: bar 3 with sections 0 and 1 reads "3 (1/2)".
        t += " (" + std::to_string(s.QNrA + 1);
        if (s.QNrE != s.QNrA) t += "/" + std::to_string(s.QNrE + 1);
        t += ")";
    }
    return t;
}

// The point of the label: the bar's midpoint, moved past the fibre mark when that lies on the
// side towards which the label's text extends.
void Beschriftung(platform::Canvas& c, int nr, TStab& s, const TKnoten& a, const TKnoten& e,
                  const TZeichenkontext& kontext)
{
    const platform::Punkt A = kontext.Pixel(a), E = kontext.Pixel(e);
    int mx = (A.x + E.x) / 2, my = (A.y + E.y) / 2;
    const double winkel = Lesewinkel(a, e);
    int lx = mx, ly = my;
    // Ends that fall on the same pixel give the bar no direction on screen, so the label then
    // stays at the midpoint.
    if (IntEinstellungen[EinstPos::StabFaser] == 1 && (A.x != E.x || A.y != E.y)) {
        const double phi = std::atan2(E.y - A.y, E.x - A.x);
        const double fx = -5.0 * std::sin(phi), fy = 5.0 * std::cos(phi);   // offset of the fibre mark
        // The sum is positive when the mark lies below the text line as read. A level bar drawn
        // left to right has the offset (0, 5) and moves the label down 9 pixels; with its ends
        // swapped the offset is (0, -5) and the label stays.
        if (fx * std::sin(winkel) + fy * std::cos(winkel) > 0.0) {
            lx += RoundPix(fx * 9.0 / 5.0);
            ly += RoundPix(fy * 9.0 / 5.0);
        }
    }
    const TWertschrift schrift = kontext.Wertschrift();
    if (IntEinstellungen[EinstPos::Stabnummern] == 1) WertTextGedreht(c, lx, ly, winkel, Stabtext(nr, s), 1, 0, schrift);
    if (IntEinstellungen[EinstPos::Stablaengen] == 1) {
        // Drawing also updates the bar here: LGes is recomputed from the nodes, but only while
        // lengths are shown.
        s.LGes = std::hypot(a.xReal - e.xReal, a.yReal - e.yReal);
        WertTextGedreht(c, mx, my, winkel, ZahlZuText(2, 0, s.LGes), -2, 0, schrift);
    }
}

void Stab(platform::Canvas& c, int nr, TStab& s, bool mitBeschriftung, const TZeichenkontext& kontext)
{
    const TKnoten* a = KnotenListe.Zeiger(s.KnA);
    const TKnoten* e = KnotenListe.Zeiger(s.KnE);
    if (!a || !e) return;
    if (StabAusgeblendet(s)) return;
    const TZeichenparameter& z = Zeichenparameter;

    // Bar line; with results shown for the selected bars only, those keep the bar colour.
    platform::Farbe farbe = s.Selected ? platform::clRed : z.StabFarbe;
    if (IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] == 1 && s.Selected && ErgebnisAnzeige > 0)
        farbe = z.StabFarbe;
    platform::SetzeStiftFarbe(c, farbe, z.StabStrichstaerke);
    const platform::Punkt A = kontext.Pixel(*a), E = kontext.Pixel(*e);
    if (s.StabTyp == StabArt::Normal) {
        c.Linie(A.x, A.y, E.x, E.y);
        // The second call swaps the ends, because the circle is set from the first point towards
        // the second and must lie on the bar at both ends.
        if (s.TypAnf[3] == 0) ZeichneGelenk(c, A.x, A.y, E.x, E.y);
        if (s.TypEnd[3] == 0) ZeichneGelenk(c, E.x, E.y, A.x, A.y);
    } else {
        ZeichneStrichlinie(c, A.x, A.y, E.x, E.y);
    }

    // A selected bar's mark follows the line colour chosen above, so it is not red when that was
    // switched back to the bar colour.
    platform::SetzeStiftFarbe(c, s.Selected ? farbe : z.FaserFarbe, z.FaserStrichstaerke);
    if (IntEinstellungen[EinstPos::StabFaser] == 1) {
        // The fibre mark is no part of the figure whose values stand nearest to it.
        TWertmarken* marken = kontext.marken;
        // The owner is saved and put back because the label and diagram that follow still belong
        // to the caller's figure.
        const int figur = marken ? marken->Figur() : TWertmarken::KeineFigur;
        if (marken) marken->Eigner(TWertmarken::KeineFigur);
        ZeichneStabFaser(c, A.x, A.y, E.x, E.y);
        if (marken) marken->Eigner(figur);
    }

    if (mitBeschriftung) Beschriftung(c, nr, s, *a, *e, kontext);
    ZeichneStabDiagramm(c, nr, s, kontext);
}

} // namespace

void ZeichneStabErgebnis(platform::Canvas& c, int stabNr, bool mitBeschriftung, const TZeichenkontext& kontext)
{
    TStab* s = StabListe.Zeiger(stabNr);
    if (!s) return;
    // A failure while one bar is drawn leaves the rest of the picture alone.
    try {
        Stab(c, stabNr, *s, mitBeschriftung, kontext);
    } catch (const std::exception&) {
    }
}

void ZeichneStabBeschriftung(platform::Canvas& c, int stabNr, const TZeichenkontext& kontext)
{
    TStab* s = StabListe.Zeiger(stabNr);
    if (!s) return;
    const TKnoten* a = KnotenListe.Zeiger(s->KnA);
    const TKnoten* e = KnotenListe.Zeiger(s->KnE);
    if (!a || !e || StabAusgeblendet(*s)) return;
    const TZeichenparameter& z = Zeichenparameter;
    const platform::Farbe farbe = s->Selected ? platform::clRed : z.StabFarbe;
    platform::SetzeStiftFarbe(c, s->Selected ? farbe : z.FaserFarbe, z.FaserStrichstaerke);
    Beschriftung(c, stabNr, *s, *a, *e, kontext);
}

void ZeichneGelenk(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    const double d = std::hypot(x2 - x1, y2 - y1);
    // Also keeps the division below away from zero. For (0, 0) to (70, 0) the factor is 0.1 and
    // the centre is (7, 0).
    if (d < 10.0) return;
    const double t = 7.0 / d;
    const int mx = x1 + RoundPix((x2 - x1) * t), my = y1 + RoundPix((y2 - y1) * t);
    c.Ellipse(mx - 5, my - 5, mx + 5, my + 5);
}

void ZeichneStabFaser(platform::Canvas& c, int xa, int ya, int xe, int ye)
{
    const double dx = xe - xa, dy = ye - ya;
    const double l = std::sqrt(dx * dx + dy * dy);
    if (l < 5.0) return;
    // h reaches from the midpoint to each side, so the mark is 2h long: a bar of 100 pixels gives
    // 80, cut to 25, and a mark of 50; one of 30 pixels gives 15 and a mark as long as the bar.
    double h = l - 20.0;
    if (h < 20.0) h = l / 2.0;
    if (h > 50.0) h = 25.0;
    const double phi = std::atan2(dy, dx);
    const int mx = (xa + xe) / 2, my = (ya + ye) / 2;
    const int ux = TruncPix(h / l * dx), uy = TruncPix(h / l * dy);
    // Beschriftung computes this same sideways offset to clear the mark, so the 5 and the signs
    // must change in both places. The side depends on the direction of the bar: swapping its ends
    // moves the mark across.
    const int ox = RoundPix(5 * std::sin(phi)), oy = RoundPix(5 * std::cos(phi));
    ZeichneStrichlinie(c, mx - ux - ox, my - uy + oy, mx + ux - ox, my + uy + oy);
}

} // namespace rahmex
