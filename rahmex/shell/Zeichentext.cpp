/*
 * Draws and measures the value labels of the drawings, with a few plain text helpers beside them.
 * A label is either system text in Arial or polylines of the stroke font; the setting
 * Strichschrift decides, in WertTextGedreht for drawing and in TWertTextMass for measuring. Both
 * paths read the codes v and h alike and take the angle in radians. Font, label text and cross
 * shift come from shared helpers, but the stroke font's offsets are written out once for drawing
 * and once for measuring, so a change to one must be made in the other or the rectangles no longer
 * match the labels.
 */
#include "rahmex/shell/Zeichentext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Strichschrift.h"

namespace rahmex {

namespace {

// Characters of a UTF-8 text; bytes of a multi-byte character count once, as one unknown.
std::vector<char> Zeichen(const std::string& text)
{
    std::vector<char> z;
    for (unsigned char b : text) {
        // Continuation bytes have the form 10xxxxxx; skipping them leaves one entry per character,
        // so the bytes C2 B5 6D give two entries, '\0' and 'm'.
        if ((b & 0xC0) == 0x80) continue;
        z.push_back(b < 0x80 ? static_cast<char>(b) : '\0');
    }
    return z;
}

} // namespace

void BuerstenText(platform::Canvas& c, int x, int y, const std::string& text)
{
    const platform::Buerste b = c.AktBuerste();
    // The text ground is switched on for this one call and off again, so that later texts on the
    // canvas do not inherit it.
    const bool deckend = b.stil == platform::BuersteStil::Solid;
    if (deckend) c.SetzeTextHintergrund(true, b.farbe);
    c.Text(x, y, text);
    if (deckend) c.SetzeTextHintergrund(false, b.farbe);
}

TWertschrift EingestellteWertschrift()
{
    return {IntEinstellungen[EinstPos::ErgebnisSchriftgroesse], IntEinstellungen[EinstPos::SchriftFett] != 0};
}

// Solves cell = points · dpi / 72 · 1.117 for the points: 15 pixels at 96 dpi give 10.07, hence
// 10. A dpi below 1 counts as 1, which avoids a division by zero, and the result is at least 1
// point.
int SchriftgroesseAusZelle(int zellPixel, int dpi)
{
    // Arial's cell (ascent + descent) is 1.117 em.
    const double punkte = zellPixel * 72.0 / (std::max(dpi, 1) * 1.117);
    return std::max(1, platform::RoundPix(punkte));
}

namespace {

// The text as a label writes it: the decimal comma of German mode; English keeps its point,
// where a comma would read as a thousands separator (12,345 kN for 12.345 kN).
std::string Labeltext(const std::string& text)
{
    std::string t = text;
    if (const auto p = t.find('.'); p != std::string::npos && !SpracheEnglisch) t[p] = ',';
    // The blanks count in the measured width too, so a left- or right-aligned label stands one
    // blank away from its reference point.
    return " " + t + " ";
}

// The labels' font w over `vorher`, turned by winkel (radians).
platform::Schrift Labelschrift(const platform::Canvas& c, platform::Schrift s, double winkel, const TWertschrift& w)
{
    s.name = "Arial";
    // The cell is one and a half times the label size: size 10 asks for 15 pixels, which is 10
    // points at 96 dpi.
    s.groesse = SchriftgroesseAusZelle(platform::TruncPix(1.5 * w.groesse), c.PixelProZoll());
    // The font's angle counts tenths of a degree: pi / 2 becomes 900.
    s.winkel = platform::RoundPix(winkel * 1800.0 / std::numbers::pi);
    s.fett = w.fett;
    s.kursiv = false;
    s.unterstrichen = false;
    return s;
}

// Shift of the reference point for the codes V 0 and −2 (baseline moved across the text).
platform::Punkt Querversatz(int v, double winkel, int groesse)
{
    if (v != 0 && v != -2) return {0, 0};
    // The factor v + 1 is +1 for code 0 and −1 for code −2: at angle 0 and size 10 the baseline
    // goes 3 pixels down or 3 pixels up.
    const int d = groesse / 3;
    return {(v + 1) * platform::RoundPix(std::sin(winkel) * d), (v + 1) * platform::RoundPix(std::cos(winkel) * d)};
}

// The rectangle around the text box [x0, x1] × [y0, y1] given along the text (y downwards
// across it) from the point (x, y), turned by winkel.
TTextRahmen Umgebend(int x, int y, double winkel, double x0, double x1, double y0, double y1)
{
    const double co = std::cos(winkel), si = std::sin(winkel);
    TTextRahmen r{x, y, x, y};
    bool erster = true;
    for (const double a : {x0, x1})
        for (const double b : {y0, y1}) {
            // Pixel y runs down, so a positive angle turns counter-clockwise: at pi / 2 the offset
            // (10, 0) becomes (0, −10), straight up.
            const int px = x + platform::RoundPix(a * co + b * si);
            const int py = y + platform::RoundPix(-a * si + b * co);
            // The box starts from its first corner, because the reference point may lie outside
            // it: a stroke label with v = 1 begins 4 units below its point.
            if (erster) r = {px, py, px, py};
            erster = false;
            r.links = std::min(r.links, px);
            r.rechts = std::max(r.rechts, px);
            r.oben = std::min(r.oben, py);
            r.unten = std::max(r.unten, py);
        }
    return r;
}

} // namespace

TTextRahmen TextRahmen(int x, int y, platform::Groesse g, platform::TextAusrichtung a, int winkel)
{
    const double w = g.cx, h = g.cy;
    using platform::HAusrichtung, platform::VAusrichtung;
    const double x0 = a.h == HAusrichtung::Links ? 0.0 : a.h == HAusrichtung::Mitte ? -w / 2 : -w;
    const double y0 = a.v == VAusrichtung::Oben ? 0.0 : a.v == VAusrichtung::Unten ? -h : -0.81 * h;
    return Umgebend(x, y, winkel * std::numbers::pi / 1800.0, x0, x0 + w, y0, y0 + h);
}

void TextGedreht(platform::Canvas& c, int x, int y, int v, int h, double winkel, const std::string& text,
                 const TWertschrift& w)
{
    const platform::Schrift vorher = c.AktSchrift();
    platform::Schrift s = Labelschrift(c, vorher, winkel, w);
    s.farbe = c.AktStift().farbe;
    // The brush stays clear after the call, whereas font and alignment are set again at the end.
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
    c.SetzeSchrift(s);

    platform::TextAusrichtung a;
    // Asked before v < 0, or code −2 would be taken for a plain baseline and lose its shift.
    if (v == 0 || v == -2) {
        const platform::Punkt q = Querversatz(v, winkel, w.groesse);
        x += q.x;
        y += q.y;
        a.v = platform::VAusrichtung::Grundlinie;
    } else if (v < 0) {
        a.v = platform::VAusrichtung::Grundlinie;
    } else {
        a.v = platform::VAusrichtung::Oben;
    }
    a.h = h == 1 ? platform::HAusrichtung::Rechts : h == 0 ? platform::HAusrichtung::Mitte
                                                           : platform::HAusrichtung::Links;
    c.SetzeTextAusrichtung(a);
    c.Text(x, y, Labeltext(text));

    platform::Schrift zurueck = vorher;
    zurueck.farbe = s.farbe;
    c.SetzeSchrift(zurueck);
    c.SetzeTextAusrichtung({});
}

void StrichschriftText(platform::Canvas& c, int x, int y, double winkel, const std::string& text, int v, int h,
                       const TWertschrift& w)
{
    platform::Stift stift = c.AktStift();
    stift.breite = w.fett ? 2 : 1;
    c.SetzeStift(stift);

    // Glyphs use a grid in which 20 units make the label size: at size 10 one unit is half a
    // pixel.
    const double u = w.groesse / 20.0;
    const double si = std::sin(winkel) * u, co = std::cos(winkel) * u;
    const std::vector<char> z = Zeichen(text);
    const int n = static_cast<int>(z.size());
    // Alignment reckons 16 units per character: three centred characters start 24 units before the
    // point, 12 pixels at size 10. The baseline y0 lies 6 units above the point for v = −1 and 26
    // below it for v = 1.
    const int x0 = h == -1 ? 0 : h == 0 ? -8 * n : -16 * n;
    const int y0 = v == -2 ? -10 : v == -1 ? -6 : v == 0 ? 10 : 26;
    const int ox = x + platform::RoundPix(x0 * co + y0 * si);
    const int oy = y + platform::RoundPix(-x0 * si + y0 * co);

    int a = 0;
    for (char ch : z) {
        const auto g = Glyphe(ch);
        if (!g.empty()) {
            std::vector<platform::Punkt> p;
            p.reserve(g.size());
            for (const TGlyphPunkt& q : g)
                p.push_back({ox + platform::RoundPix((q.x + a) * co + q.y * si),
                             oy + platform::RoundPix(-(q.x + a) * si + q.y * co)});
            c.Polylinie(p);
        }
        // Advances for a character without strokes as well, so that it leaves its gap.
        a += GlyphVorschub(ch);
    }
}

void WertTextGedreht(platform::Canvas& c, int x, int y, double winkel, const std::string& text, int v, int h,
                     const TWertschrift& w)
{
    // TextGedreht takes v and h before the angle, StrichschriftText after the text; mixing them up
    // still compiles, since the numbers convert.
    if (IntEinstellungen[EinstPos::Strichschrift] == 1)
        StrichschriftText(c, x, y, winkel, text, v, h, w);
    else
        TextGedreht(c, x, y, v, h, winkel, text, w);
}

// Saves the canvas's font and, for system text, selects the label font at angle 0, because Rahmen
// does the turning itself. The choice of font is fixed here, so the destructor undoes exactly what
// was done even if the setting changes meanwhile. The canvas must outlive the object.
TWertTextMass::TWertTextMass(platform::Canvas& c, const TWertschrift& w)
    : c_(c), wertschrift_(w), vorher_(c.AktSchrift()), strich_(IntEinstellungen[EinstPos::Strichschrift] == 1)
{
    if (!strich_) c_.SetzeSchrift(Labelschrift(c_, vorher_, 0.0, wertschrift_));
}

TWertTextMass::~TWertTextMass()
{
    if (!strich_) c_.SetzeSchrift(vorher_);
}

TTextRahmen TWertTextMass::Rahmen(int x, int y, double winkel, const std::string& text, int v, int h) const
{
    if (strich_) {
        // As StrichschriftText lays the glyphs out, in font units.
        const double u = wertschrift_.groesse / 20.0;
        const std::vector<char> z = Zeichen(text);
        int breite = 0;
        for (char ch : z) breite += GlyphVorschub(ch);
        const int n = static_cast<int>(z.size());
        const int x0 = h == -1 ? 0 : h == 0 ? -8 * n : -16 * n;
        const int y0 = v == -2 ? -10 : v == -1 ? -6 : v == 0 ? 10 : 26;
        // Glyphs are taken to reach 22 units above the baseline and 4 below: with v = 0 the box
        // runs from 12 units above the point to 14 below.
        return Umgebend(x, y, winkel, u * (x0 - 1), u * (x0 + breite), u * (y0 - 22), u * (y0 + 4));
    }
    // Measured in the label font unturned.
    const platform::Groesse g = c_.TextGroesse(Labeltext(text));
    const platform::Punkt q = Querversatz(v, winkel, wertschrift_.groesse);
    const double w = g.cx, hh = g.cy;
    const double x0 = h == 1 ? -w : h == 0 ? -w / 2 : 0.0;
    // Baseline codes: the ascent of Arial is 0.905 of its 1.117 em cell.
    const double y0 = v >= 1 ? 0.0 : -hh * 0.905 / 1.117;
    return Umgebend(x + q.x, y + q.y, winkel, x0, x0 + w, y0, y0 + hh);
}

TTextRahmen WertTextRahmen(platform::Canvas& c, int x, int y, double winkel, const std::string& text, int v, int h,
                           const TWertschrift& w)
{
    // The temporary restores the font when this statement ends; for many labels one lasting object
    // saves the repeated switching.
    return TWertTextMass(c, w).Rahmen(x, y, winkel, text, v, h);
}

void TextHinterlegt(platform::Canvas& c, int x, int y, const std::string& text, platform::Farbe farbe)
{
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
    platform::Schrift s = c.AktSchrift();
    s.farbe = platform::clWhite;
    c.SetzeSchrift(s);
    // Four white copies, one pixel off along the diagonals, make the halo.
    c.Text(x - 1, y - 1, text);
    c.Text(x + 1, y + 1, text);
    c.Text(x - 1, y + 1, text);
    c.Text(x + 1, y - 1, text);

    platform::Stift stift = c.AktStift();
    stift.farbe = platform::clWhite;
    c.SetzeStift(stift);
    const platform::Groesse g = c.TextGroesse(text);
    // White lines at every second column and row form the ground: a text 40 pixels wide gets
    // columns from x to x + 40.
    for (int i = 0; i <= g.cx / 2; ++i) c.Linie(x + 2 * i, y, x + 2 * i, y + 12);
    for (int j = 0; j <= g.cy / 2; ++j) c.Linie(x, y + 2 * j, x + g.cx, y + 2 * j);

    // The coloured text comes last, or the white lines would cut through it. Its font, the white
    // pen and the clear brush remain set on the canvas.
    s.farbe = farbe;
    c.SetzeSchrift(s);
    c.Text(x, y, text);
}

} // namespace rahmex
