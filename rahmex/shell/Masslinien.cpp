/*
 * Draws dimension lines with a tick and a slash at both ends and writes the length in metres or
 * millimetres. The four public functions differ only in the Lage they pass to Masslinie, which
 * sets the colours, draws line and ends, and then places the text. The length is passed in and not
 * measured from the pixels, so the text does not depend on the scale. Pen, font and brush stay
 * changed on return.
 */
#include "rahmex/shell/Masslinien.h"

#include <algorithm>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// Decides both the direction of the end ticks and the place of the text.
enum class Lage { HorizontalOben, HorizontalRechts, VertikalLinks, VertikalUnten };

void Enden(platform::Canvas& c, int x, int y, int richtung, bool horizontal)
{
    // With richtung 3 a horizontal line's tick reaches from y - 12 to y + 4, with -2 from y + 8 to
    // y - 4; with 0 only the 4 pixels below remain.
    const int g = richtung >= 0 ? 1 : -1;
    if (horizontal)
        c.Linie(x, y - 4 * richtung, x, y + 4 * g);
    else
        c.Linie(x - 4 * richtung, y, x + 4 * g, y);
    c.Linie(x + 4, y - 4, x - 4, y + 4);
}

void Masslinie(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge, platform::Farbe farbe,
               int richtung, Lage lage)
{
    platform::Stift s = c.AktStift();
    s.farbe = farbe;
    c.SetzeStift(s);
    c.Linie(x1, y1, x2, y2);
    const bool horizontal = lage == Lage::HorizontalOben || lage == Lage::HorizontalRechts;
    Enden(c, x1, y1, richtung, horizontal);
    Enden(c, x2, y2, richtung, horizontal);

    platform::Schrift schrift = c.AktSchrift();
    schrift.farbe = farbe;
    c.SetzeSchrift(schrift);
    // Without a background the text cannot cover the line or the drawing near it.
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
    const std::string t = MassText(laenge);
    const int breite = c.TextGroesse(t).cx;
    switch (lage) {
    // Centred between the ends: 100 and 200 with a text 40 wide give 130. The height comes from y1
    // alone.
    case Lage::HorizontalOben: c.Text((x1 + x2 - breite) / 2, y1 - 12, t); break;
    case Lage::HorizontalRechts: c.Text(std::max(x1, x2) + 7, y1 - 7, t); break;
    // The width is subtracted so that the text ends one pixel before the line.
    case Lage::VertikalLinks: c.Text(x1 - breite - 1, (y1 + y2) / 2, t); break;
    case Lage::VertikalUnten: c.Text(x1, std::max(y1, y2) + 5, t); break;
    }
}

} // namespace

std::string MassText(double laenge)
{
    // 0.05 is written in metres and 0.04 as 40 mm; 0.041 itself, zero and negative lengths also
    // take millimetres.
    if (laenge > 0.041) return ZahlZuText(3, 1, laenge) + " m";
    return ZahlZuText(3, 1, 1000.0 * laenge) + " mm";
}

void ZeichneMasslinieHorizontal(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                                platform::Farbe farbe, int richtung)
{
    Masslinie(c, x1, y1, x2, y2, laenge, farbe, richtung, Lage::HorizontalOben);
}

void ZeichneMasslinieHorizontalTextRechts(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                                          platform::Farbe farbe, int richtung)
{
    Masslinie(c, x1, y1, x2, y2, laenge, farbe, richtung, Lage::HorizontalRechts);
}

void ZeichneMasslinieVertikal(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                              platform::Farbe farbe, int richtung)
{
    Masslinie(c, x1, y1, x2, y2, laenge, farbe, richtung, Lage::VertikalLinks);
}

void ZeichneMasslinieVertikalTextUnten(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                                       platform::Farbe farbe, int richtung)
{
    Masslinie(c, x1, y1, x2, y2, laenge, farbe, richtung, Lage::VertikalUnten);
}

} // namespace rahmex
