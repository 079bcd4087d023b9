/*
 * Draws two small arrow pictures straight onto a canvas, sized by the box they are given. The two
 * routines are independent and keep no state, but the pen and brush they set stay selected
 * afterwards.
 */
#include "sektra2/editor/Dialogpfeile.h"

#include "platform/core/Canvas.h"

namespace sektra2 {

void ZeichneBezugspfeil(platform::Canvas& c, int breite, int hoehe)
{
    constexpr int k = BezugspfeilSpitze;
    // With k = 6 the box must measure at least 13 pixels each way.
    if (breite < 2 * k + 1 || hoehe < 2 * k + 1) return;
    constexpr platform::Farbe grau = platform::RGB(128, 128, 128);
    const int mx = breite / 2;
    const int unten = hoehe * 3 / 4;
    c.SetzeStift({grau, 2, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.Polylinie({{0, unten}, {mx, unten}, {mx, k}});
    c.SetzeStift({grau, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({grau, platform::BuersteStil::Solid});
    c.Polygon({{mx - k, k}, {mx, 0}, {mx + k, k}});
}

void ZeichneDetailspfeil(platform::Canvas& c, int groesse, bool nachOben)
{
    // For groesse = 16, m is 4 and r is 11, so the triangle spans pixels 4 to 11 with its tip in
    // column 8.
    const int m = groesse / 4, r = groesse - 1 - m;
    if (groesse < 4) return;
    c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({platform::clBlack, platform::BuersteStil::Solid});
    const int mx = groesse / 2;
    if (nachOben)
        c.Polygon({{m, r}, {r, r}, {mx, m}});
    else
        c.Polygon({{m, m}, {r, m}, {mx, r}});
}

} // namespace sektra2
