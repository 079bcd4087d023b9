/*
 * Draws a running bar chart of residuals, two pixels per entry, from a history array that belongs
 * to the caller. A new residual is normally drawn alone; the whole plot is drawn again when the
 * scale changes, the history is compacted or a redraw was requested. A 0 in the history stands for
 * a finished load step and appears as a black tick at the bottom edge.
 */
#include "rahmex/output/Residuenplot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

constexpr platform::Farbe Grau = platform::RGB(128, 128, 128);

platform::Stift StiftIn(platform::Farbe f)
{
    platform::Stift s;
    s.farbe = f;
    return s;
}

// Height h − 10 over the largest magnitude; 0 while nothing but zeros is shown.
double SkalaZu(int h, double maximum) { return maximum > 0.0 ? (h - 10) / maximum : 0.0; }

} // namespace

void Residuenplot::Start()
{
    anzahl_ = 0;
    maximum_ = 0.0;
    skala_ = 0.0;
}

void Residuenplot::Kompaktieren(int h)
{
    maximum_ = 0.0;
    for (int i = 1; i <= Behalten; ++i) {
        // Runs upwards because source and target share the array: with 129 entries, 80 to 129 move
        // to 1 to 50.
        verlauf_[i] = verlauf_[anzahl_ - Behalten + i];
        maximum_ = std::max(maximum_, std::fabs(verlauf_[i]));
    }
    anzahl_ = Behalten;
    skala_ = SkalaZu(h, maximum_);
    neuZeichnen_ = true;
}

void Residuenplot::ZeichneEintrag(platform::Canvas& c, int h, int i, double wert, double skala)
{
    c.SetzeStift(StiftIn(wert > 0.0 ? Grau : platform::clRed));
    // At h = 100 and a maximum of 30 the scale is 3, so a value of 15 runs from y = 95 up to 100 -
    // 45 - 6 = 49. The lowest five rows are left to the load step ticks.
    c.Linie(2 * i, h - 5, 2 * i, h - platform::TruncPix(std::fabs(wert * skala)) - 6);
}

void Residuenplot::ResiduumEintragen(platform::Canvas& c, int w, int h, double s)
{
    ++anzahl_;
    verlauf_[anzahl_] = s;
    // Compaction already takes s into the new maximum, so the test below then finds nothing
    // larger.
    if (anzahl_ > Kompaktierung) Kompaktieren(h);
    if (std::fabs(s) > maximum_) {
        maximum_ = std::fabs(s);
        skala_ = SkalaZu(h, maximum_);
        neuZeichnen_ = true;
    }
    if (neuZeichnen_) {
        neuZeichnen_ = false;
        ZeichneAlles(c, w, h);
    } else {
        ZeichneEintrag(c, h, anzahl_, s, skala_);
    }
}

void Residuenplot::LastschrittMarkieren(platform::Canvas& c, int w, int h)
{
    // Marks alone never overrun the history: compact as for an iteration.
    if (anzahl_ >= verlauf_.Anzahl) {
        Kompaktieren(h);
        neuZeichnen_ = false;
        ++anzahl_;
        verlauf_[anzahl_] = 0.0;
        ZeichneAlles(c, w, h);
        return;
    }
    ++anzahl_;
    verlauf_[anzahl_] = 0.0;
    // A pending redraw is not served here but waits for the next residual.
    c.SetzeStift(StiftIn(platform::clBlack));
    c.Linie(2 * anzahl_, h, 2 * anzahl_, h - 5);
}

void Residuenplot::ZeichneAlles(platform::Canvas& c, int w, int h) const
{
    c.SetzeStift(StiftIn(platform::clWhite));
    c.SetzeBuerste(platform::Buerste{platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, w, h);
    for (int i = 1; i <= anzahl_; ++i) {
        const double wert = verlauf_[i];
        if (wert == 0.0) {
            c.SetzeStift(StiftIn(platform::clBlack));
            c.Linie(2 * i, h - 5, 2 * i, h);
        } else {
            ZeichneEintrag(c, h, i, wert, skala_);
        }
    }
    platform::Schrift f = c.AktSchrift();
    f.farbe = platform::clBlue;
    c.SetzeSchrift(f);
    const std::string text = "max = " + ZahlZuText(3, 1, maximum_);
    c.Text(w - c.TextGroesse(text).cx, 0, text);
}

} // namespace rahmex
