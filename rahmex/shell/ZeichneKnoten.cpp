/*
 * Draws one node of the model onto a canvas and works out the box its number occupies.
 * ZeichneKnoten draws cross and number first, then passes the pixel position to the helpers for
 * support symbols and width bands. KnotennummerRahmen uses the same offsets and the same settings
 * switch, so number and box move together when an offset changes.
 */
#include "rahmex/shell/ZeichneKnoten.h"

#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Lastsymbol.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

// The node number's top left corner from the node.
inline constexpr int NummerVersatzX = 9;
inline constexpr int NummerVersatzY = 5;

void Auflager(platform::Canvas& c, const TKnoten& k, int x, int y)
{
    // Three rigid directions share one clamp symbol and end here; any other mix falls through to
    // one symbol per direction.
    if (k.xT == Lagerwirkung::Starr && k.yT == Lagerwirkung::Starr && k.rT == Lagerwirkung::Starr) {
        ZeichneEinspannung(c, x, y);
        return;
    }
    // The x symbols are the y symbols turned by a further -90: with alpha 30 the angles are -120
    // for x and -30 for y.
    if (k.xT == Lagerwirkung::Starr) ZeichneLagerdreieck(c, x, y, -k.alpha - 90);
    if (k.xT == Lagerwirkung::Feder) ZeichneFeder(c, x, y, -k.alpha - 90);
    if (k.yT == Lagerwirkung::Starr) ZeichneLagerdreieck(c, x, y, -k.alpha);
    if (k.yT == Lagerwirkung::Feder) ZeichneFeder(c, x, y, -k.alpha);
    if (k.rT == Lagerwirkung::Starr) ZeichneDrehlager(c, x, y);
    if (k.rT == Lagerwirkung::Feder) ZeichneDrehfeder(c, x, y);
}

void Auflagerbreiten(platform::Canvas& c, const TKnoten& k, int x, int y, const TAusschnitt& v)
{
    // Half the width goes to each side in model units before the conversion to pixels: xReal 4 and
    // width 0.4 give 3.8 to 4.2. A width of zero or less draws no band.
    if (k.ABreiteX > 0.0) {
        const int xl = v.PixX(k.xReal - k.ABreiteX / 2), xr = v.PixX(k.xReal + k.ABreiteX / 2);
        ZeichneLastsymbol(c, xl, y + 10, xl, y + 30, xr, y + 30, xr, y + 10, 0.0, 0.0, Lastsymbolart::Auflagerbreite);
        c.Linie(xl, y + 10, xr, y + 10);
    }
    if (k.ABreiteY > 0.0) {
        const int yu = v.PixY(k.yReal - k.ABreiteY / 2), yo = v.PixY(k.yReal + k.ABreiteY / 2);
        ZeichneLastsymbol(c, x - 10, yu, x - 30, yu, x - 30, yo, x - 10, yo, 0.0, 0.0, Lastsymbolart::Auflagerbreite);
        c.Linie(x - 10, yu, x - 10, yo);
    }
}

} // namespace

void ZeichneKnoten(platform::Canvas& c, int index, const TZeichenkontext& kontext)
{
    TKnoten* k = KnotenListe.Zeiger(index);
    if (!k) return;
    // A failed lookup has returned by now, so AktKnoten then keeps its previous node.
    AktKnoten = k;
    const auto [x, y] = kontext.Pixel(*k);
    const TZeichenparameter& z = Zeichenparameter;

    platform::SetzeStiftFarbe(c, k->Selected ? platform::clRed : z.KnotenFarbe, z.KnotenStrichstaerke);
    platform::Schrift s = c.AktSchrift();
    s.farbe = k->Selected ? platform::clRed : platform::clBlue;
    c.SetzeSchrift(s);

    if (IntEinstellungen[EinstPos::Knotenkreuz] == 1) ZeichneKreuz(c, x, y);
    if (IntEinstellungen[EinstPos::Knotennummern] == 1) {
        c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
        c.Text(x + NummerVersatzX, y + NummerVersatzY, std::to_string(index));
    }

    // Ends the clear style used for the number; the support symbols start with a solid brush even
    // when numbers are off.
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Solid});
    platform::SetzeStiftFarbe(c, k->Selected ? platform::clRed : z.LagerFarbe, z.LagerStrichstaerke);
    Auflager(c, *k, x, y);
    Auflagerbreiten(c, *k, x, y, kontext.Ansicht());
}

std::optional<TTextRahmen> KnotennummerRahmen(platform::Canvas& c, int index, const TZeichenkontext& kontext)
{
    const TKnoten* k = KnotenListe.Zeiger(index);
    if (!k || IntEinstellungen[EinstPos::Knotennummern] != 1) return std::nullopt;
    const platform::Schrift vorher = c.AktSchrift();
    platform::Schrift s = vorher;
    s.name = "Arial";
    s.groesse = IntEinstellungen[EinstPos::Schriftgroesse];
    s.winkel = 0;
    const bool wechseln = !(s == vorher);
    if (wechseln) c.SetzeSchrift(s);
    const platform::Groesse g = c.TextGroesse(std::to_string(index));
    if (wechseln) c.SetzeSchrift(vorher);
    // With the node at (100, 50) and a text of 14 by 12 pixels the box is 109, 55, 123, 67.
    const platform::Punkt p = kontext.Pixel(*k);
    const int x = p.x + NummerVersatzX, y = p.y + NummerVersatzY;
    return TTextRahmen{x, y, x + g.cx, y + g.cy};
}

} // namespace rahmex
