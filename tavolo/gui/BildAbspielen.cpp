/*
 * Plays recorded pictures, whose unit is 1/96 inch, onto canvases of other resolutions, and
 * supplies the text measurement that fits them. Positions follow the scale passed in, while font
 * sizes need a correction of their own. SpieleBildAb chooses the way by the target: a Qt canvas
 * converts its fonts itself, a canvas of 96 pixels per inch needs no correction, and other
 * canvases are wrapped in an adapter.
 */
#include "tavolo/gui/BildAbspielen.h"

#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>

namespace tavolo {

namespace {

// Passes every call on; font sizes are converted from 96 pixels per inch to the target's.
class Anpassung : public platform::Canvas {
public:
    // A target of 600 pixels per inch gives the factor 0.16. The lower limit of 1 prevents a
    // division by zero.
    explicit Anpassung(platform::Canvas& z) : z_(z), faktor_(96.0 / std::max(1, z.PixelProZoll())) {}

    void SetzeStift(const platform::Stift& s) override { z_.SetzeStift(s); }
    void SetzeBuerste(const platform::Buerste& b) override { z_.SetzeBuerste(b); }
    void SetzeSchrift(const platform::Schrift& s) override
    {
        platform::Schrift t = s;
        // At factor 0.16 a size of 50 becomes 8. Very small sizes stay at 1, so that rounding does
        // not produce a font of size 0.
        t.groesse = std::max(1, platform::RoundPix(s.groesse * faktor_));
        z_.SetzeSchrift(t);
    }
    void SetzeTextAusrichtung(platform::TextAusrichtung a) override { z_.SetzeTextAusrichtung(a); }
    void SetzeTextHintergrund(bool d, platform::Farbe f) override { z_.SetzeTextHintergrund(d, f); }
    const platform::Stift& AktStift() const override { return z_.AktStift(); }
    const platform::Buerste& AktBuerste() const override { return z_.AktBuerste(); }
    const platform::Schrift& AktSchrift() const override { return z_.AktSchrift(); }
    void Linie(int a, int b, int c, int d) override { z_.Linie(a, b, c, d); }
    void Polylinie(const std::vector<platform::Punkt>& p) override { z_.Polylinie(p); }
    void Polygon(const std::vector<platform::Punkt>& p) override { z_.Polygon(p); }
    void Rechteck(int l, int o, int r, int u) override { z_.Rechteck(l, o, r, u); }
    void Ellipse(int l, int o, int r, int u) override { z_.Ellipse(l, o, r, u); }
    void Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4) override
    {
        z_.Bogen(l, o, r, u, x3, y3, x4, y4);
    }
    void Pixel(int x, int y, platform::Farbe f) override { z_.Pixel(x, y, f); }
    void Text(int x, int y, std::string_view t) override { z_.Text(x, y, t); }
    platform::Groesse TextGroesse(std::string_view t) const override { return z_.TextGroesse(t); }
    int PixelProZoll() const override { return z_.PixelProZoll(); }

private:
    platform::Canvas& z_;
    double faktor_;
};

} // namespace

Textmass BildschirmTextmass()
{
    return [](const platform::Schrift& schrift, std::string_view text) {
        // Built at the first call and shared by later ones. It is never drawn on; it just gives
        // the font metrics a fixed resolution, independent of the real screen.
        static const QImage geraet = [] {
            QImage b(1, 1, QImage::Format_RGB32);
            b.setDotsPerMeterX(3780);   // 96 per inch
            b.setDotsPerMeterY(3780);
            return b;
        }();
        const QFontMetrics fm(platform::ZuQFont(schrift), &geraet);
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return platform::GedrehteGroesse(fm.horizontalAdvance(s), fm.ascent() + fm.descent(), schrift.winkel);
    };
}

void SpieleBildAb(const platform::Picture& bild, platform::Canvas& ziel, double skala, int dx, int dy)
{
    // Tested before the general cases, because this canvas can keep fractional font sizes, which
    // the adapter below rounds to whole ones.
    if (auto* q = dynamic_cast<platform::QtCanvas*>(&ziel); q && q->PixelProZoll() != 96) {
        // Sizes with their fraction: a text laid out in columns keeps them on the printer.
        q->SchriftenWieBildschirm(96);
        bild.Abspielen(*q, skala, dx, dy);
        // Switches the conversion off again, so that later drawing on the same canvas is not
        // affected.
        q->SchriftenWieBildschirm(0);
        return;
    }
    if (ziel.PixelProZoll() == 96) {
        bild.Abspielen(ziel, skala, dx, dy);
        return;
    }
    // The adapter refers to ziel and lives just for this playback.
    Anpassung a(ziel);
    bild.Abspielen(a, skala, dx, dy);
}

} // namespace tavolo
