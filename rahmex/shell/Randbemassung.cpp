/*
 * Draws tick rulers along the four edges of a drawing rectangle and, separately, a frame with a
 * sunken look. ZeichneRandbemassung derives one tick step from the view's scale with Linealteilung
 * and hands it to Waagerecht (top and bottom) and Senkrecht (left and right). Both get their tick
 * range from Ticks and ask Beschriftet which ticks carry a number. They draw in the current pen
 * and font colour, so Farben has to run before them.
 */
#include "rahmex/shell/Randbemassung.h"

#include <cmath>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::TruncPix;

inline constexpr double MinAbstand = 15.0;   // pixels between ticks
inline constexpr platform::Farbe Grau = platform::RGB(128, 128, 128);

void Farben(platform::Canvas& c, platform::Farbe f)
{
    platform::SetzeStiftFarbe(c, f, 1);
    platform::Schrift schrift = c.AktSchrift();
    schrift.farbe = f;
    c.SetzeSchrift(schrift);
}

bool Beschriftet(double wert, const TLinealteilung& t)
{
    // The 0.1 lifts a quotient that rounding left just below a whole number: 4.9999999 becomes
    // 5.0999999 and counts as tick 5. With step 0.2 and 5 steps per label, 1.0 is labelled and 0.8
    // is not.
    return TruncPix(std::fabs(wert / t.Schritt) + 0.1) % t.Beschriftung == 0;
}

// First tick and number of steps of the ruler over [min, max].
void Ticks(double min, double max, double e, double& start, int& anzahl)
{
    // Truncation goes toward zero: with step 1, a min of 3.3 starts at 3, just before the range,
    // while -3.3 starts at -3, inside it.
    start = std::trunc(min / e) * e;
    anzahl = TruncPix((std::trunc(max / e) * e - start) / e);
}

void Waagerecht(platform::Canvas& c, const TAusschnitt& v, const TLinealteilung& t, int oben, int rechts,
                int unten, bool seite)
{
    // Taken after Farben, so the rotated font inherits the grey; restoring it at the end gives
    // Senkrecht its unrotated labels.
    const platform::Schrift vorher = c.AktSchrift();
    platform::Schrift s = vorher;
    s.name = "Arial";
    s.groesse = SchriftgroesseAusZelle(TruncPix(1.4 * IntEinstellungen[EinstPos::Schriftgroesse]), c.PixelProZoll());
    s.winkel = 900;
    s.fett = false;
    c.SetzeSchrift(s);
    // The rotated text ends at its anchor and hangs down from it, which is why the bottom labels
    // are anchored higher by their own length.
    c.SetzeTextAusrichtung({platform::HAusrichtung::Rechts, platform::VAusrichtung::Grundlinie});

    double start = 0.0;
    int n = 0;
    Ticks(v.AusschnittXMin, v.AusschnittXMax, t.Schritt, start, n);
    for (int i = 0; i <= n; ++i) {
        const double x = start + i * t.Schritt;
        const int u = v.PixX(x);
        if (u >= rechts) continue;
        const bool beschriftet = Beschriftet(x, t);
        const std::string text = ZahlZuText(3, 1, x);
        if (beschriftet) {
            c.Linie(u, oben + 2, u, oben + 8);
            c.Text(u + 4, oben + 10, text);
        } else {
            c.Linie(u, oben + 2, u, oben + 4);
        }
        // With rechts 800 and a text block of 200 pixels, ticks beyond 588 get only the short
        // bottom mark. Without a text block the last 12 pixels still go unlabelled.
        const bool imTextblock = !seite && u > rechts - TextblockBreite - 12;
        if (beschriftet && !imTextblock) {
            c.Linie(u, unten - 2, u, unten - 8);
            // Rotated by 90°, the box's height is the text's length.
            c.Text(u + 4, unten - 10 - c.TextGroesse(text).cy, text);
        } else {
            c.Linie(u, unten - 2, u, unten - 5);
        }
    }
    c.SetzeSchrift(vorher);
    c.SetzeTextAusrichtung({});
}

void Senkrecht(platform::Canvas& c, const TAusschnitt& v, const TLinealteilung& t, int links, int rechts)
{
    const int versatz = IntEinstellungen[EinstPos::Schriftgroesse] / 2 + 3;
    double start = 0.0;
    int n = 0;
    Ticks(v.AusschnittYMin, v.AusschnittYMax, t.Schritt, start, n);
    // Starts at 1, so the lowest tick is left out, unlike in Waagerecht.
    for (int i = 1; i <= n; ++i) {
        const double y = start + i * t.Schritt;
        const int p = v.PixY(y);
        const std::string text = ZahlZuText(3, 1, y);
        if (Beschriftet(y, t)) {
            c.Linie(rechts - 2, p, rechts - 8, p);
            c.Text(rechts - 10 - c.TextGroesse(text).cx, p - versatz, text);
            c.Linie(links + 2, p, links + 8, p);
            c.Text(links + 10, p - versatz, text);
        } else {
            c.Linie(rechts - 2, p, rechts - 5, p);
            c.Linie(links + 2, p, links + 5, p);
        }
    }
}

} // namespace

TLinealteilung Linealteilung(double mpp)
{
    TLinealteilung t;
    // A negative scale would keep the quotient below 15 forever; written as a negated comparison,
    // the test also catches NaN.
    if (!(mpp > 0.0) || !std::isfinite(mpp)) return t;
    auto zuKlein = [&] { return t.Schritt / mpp < MinAbstand; };
    // A full round multiplies the step by 2 * 1.25 * 2 * 2 = 10. For 0.01 m per pixel the loop
    // stops at 0.2 m, which spans 20 pixels, with a label every 5 steps, that is every metre.
    while (zuKlein()) {
        t.Schritt *= 2.0;
        t.Beschriftung = 5;
        if (!zuKlein()) break;
        t.Schritt *= 1.25;
        t.Beschriftung = 4;
        if (!zuKlein()) break;
        t.Schritt *= 2.0;
        t.Beschriftung = 4;
        if (!zuKlein()) break;
        t.Schritt *= 2.0;
        t.Beschriftung = 5;
    }
    return t;
}

void ZeichneRandbemassung(platform::Canvas& c, int links, int oben, int rechts, int unten,
                          const TZeichenkontext& kontext)
{
    if (IntEinstellungen[EinstPos::Randmassstab] != 1) return;
    const TAusschnitt& v = kontext.Ansicht();
    if (!v.Gueltig()) return;
    Farben(c, Grau);
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
    // The horizontal scale sets the step for the vertical rulers too.
    const TLinealteilung t = Linealteilung(v.MeterProPixelX);
    Waagerecht(c, v, t, oben, rechts, unten, kontext.seite);
    Senkrecht(c, v, t, links, rechts);
    // Pen and font end up black whatever they were before, and the brush stays clear.
    Farben(c, platform::clBlack);
}

void ZeichneRahmen(platform::Canvas& c, int breite, int hoehe, bool fuellen)
{
    platform::Stift s = c.AktStift();
    s.farbe = Grau;
    s.breite = 1;
    c.SetzeStift(s);
    c.SetzeBuerste({platform::clWhite, fuellen ? platform::BuersteStil::Solid : platform::BuersteStil::Clear});
    c.Rechteck(0, 0, breite + 1, hoehe + 1);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    // A light line at the bottom and right against a dark one at the left and top makes the area
    // look sunken.
    s.farbe = platform::RGB(192, 192, 192);
    c.SetzeStift(s);
    c.Polylinie({{1, hoehe - 2}, {breite - 2, hoehe - 2}, {breite - 2, 1}});
    s.farbe = platform::RGB(63, 63, 63);
    c.SetzeStift(s);
    c.Polylinie({{1, hoehe - 2}, {1, 1}, {breite - 1, 1}});
}

} // namespace rahmex
