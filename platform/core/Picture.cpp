/*
 * Replays a recorded list of canvas calls onto another canvas in recording order. The order
 * matters because pen, brush, font and text settings are entries of the same list and act on the
 * drawing calls behind them.
 */
#include "platform/core/Picture.h"

#include "platform/core/Pixel.h"

#include <algorithm>

namespace platform {

// c must not be this picture itself: its calls would append to the list while the loop walks it.
void Picture::Abspielen(Canvas& c, double skala, int dx, int dy) const
{
    // Saturating like RoundPix: a coordinate near the int range plus the offset stays an int.
    auto X = [&](int v) { return TruncPix(static_cast<double>(RoundPix(v * skala)) + dx); };
    // Rounding comes before the offset, so dx and dy shift the picture without changing its shape:
    // 5 at skala 0.5 is 2.5, rounds to 2 (half to even) and gives 12 with dy = 10.
    auto Y = [&](int v) { return TruncPix(static_cast<double>(RoundPix(v * skala)) + dy); };
    auto Punkte = [&](const std::vector<int>& z) {
        std::vector<Punkt> p(z.size() / 2);
        for (std::size_t i = 0; i < p.size(); ++i) p[i] = {X(z[2 * i]), Y(z[2 * i + 1])};
        return p;
    };
    using A = Zeichenbefehl::Art;
    for (const auto& b : Befehle()) {
        const auto& z = b.z;
        switch (b.art) {
        case A::Stift: {
            Stift s = b.stift;
            // At scale 1 the recorded width stays as it is, even 0; otherwise it is at least 1, so
            // width 1 at 0.25 stays 1.
            if (skala != 1.0) s.breite = std::max(1, RoundPix(s.breite * skala));
            c.SetzeStift(s);
            break;
        }
        case A::Buerste: c.SetzeBuerste(b.buerste); break;
        case A::Schrift: {
            Schrift s = b.schrift;
            if (skala != 1.0) s.groesse = std::max(1, RoundPix(s.groesse * skala));
            c.SetzeSchrift(s);
            break;
        }
        case A::Ausrichtung: c.SetzeTextAusrichtung(b.ausrichtung); break;
        case A::TextHintergrund: c.SetzeTextHintergrund(b.deckend, b.farbe); break;
        case A::Linie: c.Linie(X(z[0]), Y(z[1]), X(z[2]), Y(z[3])); break;
        case A::Polylinie: c.Polylinie(Punkte(z)); break;
        case A::Polygon: c.Polygon(Punkte(z)); break;
        case A::Rechteck: c.Rechteck(X(z[0]), Y(z[1]), X(z[2]), Y(z[3])); break;
        case A::Ellipse: c.Ellipse(X(z[0]), Y(z[1]), X(z[2]), Y(z[3])); break;
        case A::Bogen:
            c.Bogen(X(z[0]), Y(z[1]), X(z[2]), Y(z[3]), X(z[4]), Y(z[5]), X(z[6]), Y(z[7]));
            break;
        case A::Pixel: c.Pixel(X(z[0]), Y(z[1]), b.farbe); break;
        case A::Text: c.Text(X(z[0]), Y(z[1]), b.text); break;
        }
    }
}

} // namespace platform
