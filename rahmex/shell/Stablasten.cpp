/*
 * Draws a single bar load on the canvas from the symbol points stored in the load, so
 * BerechneStablastPunkte must have run for the bar's present position first; the bar itself is not
 * consulted here. ZeichneStablasten picks the pen for the kind of load and passes the points on:
 * forces to ZeichneKraftpfeil, moments and rotations through their own functions to
 * StabmomentText, areas and bands to ZeichneLastsymbol. Pen, font and brush are state of the
 * canvas and are not put back afterwards, so each kind sets the pen it needs before it draws.
 */
#include "rahmex/shell/Stablasten.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Lastsymbol.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::TruncPix;

inline constexpr platform::Farbe Federfarbe = platform::RGB(128, 0, 128);

// Works on a copy of the current font, so that face and size stay and only the colour changes.
void Schriftfarbe(platform::Canvas& c, platform::Farbe f)
{
    platform::Schrift s = c.AktSchrift();
    s.farbe = f;
    c.SetzeSchrift(s);
}

void Buerste(platform::Canvas& c, platform::BuersteStil stil)
{
    c.SetzeBuerste({platform::clWhite, stil});
}

platform::Farbe Einstellungsfarbe(int pos) { return static_cast<platform::Farbe>(IntEinstellungen[pos]); }

// The text takes the pen's colour, so a selected load is labelled in red too. It is centred on x
// and placed 15 pixels above the arrow: with radius 21 at y - 36.
void StabmomentText(platform::Canvas& c, int x, int y, int radius, double wert, const char* einheit)
{
    ZeichneMomentenpfeil(c, x, y, radius, wert);
    Schriftfarbe(c, c.AktStift().farbe);
    const std::string t = ZahlZuText(4, 1, wert) + einheit;
    BuerstenText(c, x - c.TextGroesse(t).cx / 2, y - radius - 15, t);
}

// Spring placed on a bar (41 translational, 42 rotational) with the number of its law.
void Feder(platform::Canvas& c, const TBelastung& b)
{
    const platform::Farbe f = b.Selected ? platform::clRed : Federfarbe;
    platform::SetzeStiftFarbe(c, f, 1);
    Schriftfarbe(c, b.Selected ? platform::clRed : platform::clBlack);
    Buerste(c, platform::BuersteStil::Solid);
    const int x1 = b.x1Pix, y1 = b.y1Pix, x2 = b.x2Pix, y2 = b.y2Pix;
    // Wert1 counts the spring laws from 0, the label from 1: a stored 0 is shown as 1.
    const std::string nummer = ZahlZuText(0, 1, b.Wert1 + 1);
    if (b.Typ == Lastart::Wegfeder) {
        ZeichneFeder(c, x1, y1, -b.Wert2);
        Buerste(c, platform::BuersteStil::Solid);
        c.Rechteck(x1 - 3, y1 - 3, x1 + 3, y1 + 3);
        const int groesse = IntEinstellungen[EinstPos::Schriftgroesse];
        const int r = groesse / 2 + 7;
        c.Ellipse(x2 - r, y2 - r, x2 + r, y2 + r);
        Buerste(c, platform::BuersteStil::Clear);
        c.Text(x2 - c.TextGroesse(nummer).cx / 2 - 2, y2 - groesse / 2 - 3, nummer);
    } else {
        ZeichneDrehfeder(c, x1, y1);
        Buerste(c, platform::BuersteStil::Solid);
        c.Rechteck(x1 - 3, y1 - 3, x1 + 3, y1 + 3);
        c.Ellipse(x2 - 11, y2 - 11, x2 + 11, y2 + 11);
        Buerste(c, platform::BuersteStil::Clear);
        // From Wert1 = 9 on the number has two digits (9 is shown as 10) and starts 3 pixels
        // farther left to stay central in the circle.
        c.Text(b.Wert1 >= 9 ? x2 - 9 : x2 - 6, y2 - 7, nummer);
    }
}

} // namespace

void ZeichneKraftpfeil(platform::Canvas& c, int x1, int y1, int x2, int y2, double wert, const TWertschrift& schrift)
{
    const double theta = std::atan2(y2 - y1, x2 - x1);
    const double co = std::cos(theta), si = std::sin(theta);
    c.Linie(x1, y1, x2, y2);
    c.Rechteck(x1 - 3, y1 - 3, x1 + 3, y1 + 3);
    // The barbs end 12 pixels back along the shaft and 5 to either side: with the tail to the
    // right of the tip (theta 0) at (x1 + 12, y1 + 5) and (x1 + 12, y1 - 5).
    c.Linie(x1 + TruncPix(12 * co - 5 * si), y1 + TruncPix(12 * si + 5 * co), x1, y1);
    c.Linie(x1 + TruncPix(12 * co + 5 * si), y1 + TruncPix(12 * si - 5 * co), x1, y1);
    platform::Stift s = c.AktStift();
    s.breite = 1;
    c.SetzeStift(s);

    const std::string t = " " + ZahlZuText(IntEinstellungen[EinstPos::Nachkommastellen], 1, wert) + " kN";
    // The direction from tail to tip, brought back to at most π. Where it points left, the text is
    // turned by half a circle and the argument after it changes sign, so that the value does not
    // stand on its head. With the tail to the right of the tip, theta is 0 and winkel π, and the
    // text is written at angle 0 with -1.
    double winkel = theta + std::numbers::pi;
    if (winkel > std::numbers::pi) winkel -= 6.283185307;
    if (winkel >= 1.570796327 || winkel <= -1.570796327)
        WertTextGedreht(c, x2, y2, winkel - std::numbers::pi, t, -1, -1, schrift);
    else
        WertTextGedreht(c, x2, y2, winkel, t, 1, -1, schrift);
}

void ZeichneStabmoment(platform::Canvas& c, int x, int y, int radius, double wert)
{
    StabmomentText(c, x, y, radius, wert, " kNm");
}

void ZeichneStabverdrehung(platform::Canvas& c, int x, int y, int radius, double wert)
{
    StabmomentText(c, x, y, radius, wert, " mrad");
}

void ZeichneStablasten(platform::Canvas& c, const TBelastung& b, const TWertschrift& schrift)
{
    const TZeichenparameter& z = Zeichenparameter;
    auto farbe = [&](int pos) { return b.Selected ? platform::clRed : Einstellungsfarbe(pos); };
    if (IstProjizierteLinienlast(b.Typ)) {
        platform::SetzeStiftFarbe(c, farbe(EinstPos::FarbeLinienlast), z.LinienlastStrichstaerke);
        ZeichneLastsymbol(c, b.x1bPix, b.y1bPix, b.x2Pix, b.y2Pix, b.x3Pix, b.y3Pix, b.x4bPix, b.y4bPix, b.Wert1,
                          b.Wert2, Lastsymbolart::Ordinaten);
        // Joins the bar to the base of its area, which AufProjektion may have moved off the bar:
        // bar start, both ends of the base, bar end.
        c.Polylinie({{b.x1Pix, b.y1Pix}, {b.x1bPix, b.y1bPix}, {b.x4bPix, b.y4bPix}, {b.x4Pix, b.y4Pix}});
        return;
    }
    switch (b.Typ) {
    case Lastart::LinienlastLokalX:
    case Lastart::LinienlastLokalY:
    case Lastart::LinienlastGlobalX:
    case Lastart::LinienlastGlobalY: {
        // A load along the bar is drawn with arrows along it, the others by ordinates.
        const Lastsymbolart symbol = b.Typ == Lastart::LinienlastLokalX ? Lastsymbolart::Laengs : Lastsymbolart::Ordinaten;
        platform::SetzeStiftFarbe(c, farbe(EinstPos::FarbeLinienlast), z.LinienlastStrichstaerke);
        ZeichneLastsymbol(c, b.x1Pix, b.y1Pix, b.x2Pix, b.y2Pix, b.x3Pix, b.y3Pix, b.x4Pix, b.y4Pix, b.Wert1, b.Wert2,
                          symbol);
        break;
    }
    case Lastart::EinzelkraftLokalX:
    case Lastart::EinzelkraftLokalY:
    case Lastart::EinzelkraftGlobalX:
    case Lastart::EinzelkraftGlobalY:
    case Lastart::EinzelkraftLokalSchraeg:
    case Lastart::EinzelkraftGlobalSchraeg: {
        // A force of zero gives no direction: no arrow.
        if (b.x1Pix == b.x2Pix && b.y1Pix == b.y2Pix) break;
        // Mindestlaenge brings every other component force to at least 15 pixels, so rounding
        // cannot make a small one vanish here.
        platform::SetzeStiftFarbe(c, farbe(EinstPos::FarbeEinzellast), z.EinzellastStrichstaerke);
        const bool wert2 = IstKraftInWert2(b.Typ);
        ZeichneKraftpfeil(c, b.x1Pix, b.y1Pix, b.x2Pix, b.y2Pix, wert2 ? b.Wert2 : b.Wert1, schrift);
        break;
    }
    case Lastart::Moment:
        platform::SetzeStiftFarbe(c, farbe(EinstPos::FarbeEinzellast), z.EinzellastStrichstaerke);
        // The radius is taken back out of the stored points (21 there), so the drawn arrow and the
        // points for picking agree.
        ZeichneStabmoment(c, b.x1Pix, b.y1Pix, b.x1bPix - b.x1Pix, b.Wert1);
        break;
    case Lastart::Verdrehung:
        platform::SetzeStiftFarbe(c, farbe(EinstPos::FarbeEinzellast), z.EinzellastStrichstaerke);
        ZeichneStabverdrehung(c, b.x1Pix, b.y1Pix, b.x1bPix - b.x1Pix, b.Wert1);
        break;
    case Lastart::Vordehnung:
        platform::SetzeStiftFarbe(c, farbe(EinstPos::FarbeVordehnung), z.VordehnungStrichstaerke);
        ZeichneLastsymbol(c, b.x1Pix, b.y1Pix, b.x2Pix, b.y2Pix, b.x3Pix, b.y3Pix, b.x4Pix, b.y4Pix, b.Wert1, b.Wert2,
                          Lastsymbolart::Vordehnung);
        break;
    case Lastart::Wegfeder:
    case Lastart::Drehfeder:
        if (FedernAnzeigen) Feder(c, b);
        break;
    case Lastart::Bettung:
        if (!FedernAnzeigen) break;
        platform::SetzeStiftFarbe(c, farbe(EinstPos::FarbeLinienlast), z.LinienlastStrichstaerke);
        // Wert2 of a bedding is the angle at which its band is set off the bar, not an end value,
        // so xAnfg and xEnde are passed in place of Wert1 and Wert2.
        ZeichneLastsymbol(c, b.x1Pix, b.y1Pix, b.x2Pix, b.y2Pix, b.x3Pix, b.y3Pix, b.x4Pix, b.y4Pix, b.xAnfg, b.xEnde,
                          Lastsymbolart::Bettung);
        break;
    default:
        break;
    }
}

} // namespace rahmex
