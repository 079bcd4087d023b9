/*
 * Keeps the state of a page preview: the page sizes, the visible window of the page in `ansicht`,
 * two scroll bars and a mouse state. Input events shift or zoom the window; Ausschnitt fits it to
 * the drawing area and derives the scroll bars from it, while ScrollH and ScrollV go the other
 * way, from bar position to window. The pixel size has to be set through SetzeFlaeche or
 * Groessenaenderung before Ausschnitt can scale to it. ZeichneHintergrund stands apart and paints
 * margin, page and shadow from a page rectangle.
 */
#include "tavolo/Vorschausteuerung.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Canvas.h"

namespace tavolo {

void Vorschausteuerung::SetzeSeiten(std::vector<std::pair<double, double>> groessen)
{
    seiten_ = std::move(groessen);
    // Reset before ZoomAlles, because Breite and Hoehe index the new list with seite_, and the old
    // number may lie past its end.
    seite_ = 0;
    ZoomAlles();
}

bool Vorschausteuerung::GeheZuSeite(int i)
{
    if (i < 0 || i >= Seitenzahl()) return false;
    seite_ = i;
    return true;
}

void Vorschausteuerung::SetzeFlaeche(int W, int H)
{
    W_ = W;
    H_ = H;
}

void Vorschausteuerung::ZoomAlles()
{
    if (seiten_.empty()) return;
    ansicht.ZoomAlles(Breite(), Hoehe());
}

std::vector<int> Vorschausteuerung::Seitenrechteck() const { return ansicht.Seitenrechteck(Breite(), Hoehe()); }

bool Vorschausteuerung::Ausschnitt()
{
    if (seiten_.empty() || !ansicht.Einpassen(W_, H_)) return false;
    const auto r = Seitenrechteck();
    const double w = Breite(), h = Hoehe();
    // The range grows with the zoom: a page 1200 pixels wide on an area of 600 gives 1200 / 600 *
    // 30 = 60 steps.
    scrollH.max = static_cast<int>(static_cast<double>(r[2] - r[0]) / W_ * 30);
    scrollV.max = static_cast<int>(static_cast<double>(r[3] - r[1]) / H_ * 30);
    // The position of the view's centre on the page, kept inside the bar's range.
    const double ph = (W_ / (2 * ansicht.v) + ansicht.x1) * scrollH.max / w;
    const double pv = (H_ / (2 * ansicht.v) + ansicht.y1) * scrollV.max / h;
    scrollH.pos = std::clamp(static_cast<int>(std::isfinite(ph) ? ph : 0), 0, scrollH.max);
    scrollV.pos = std::clamp(static_cast<int>(std::isfinite(pv) ? pv : 0), 0, scrollV.max);
    return true;
}

bool Vorschausteuerung::Verschoben()
{
    if (seiten_.empty() || ansicht.v <= 0) return false;
    // Pixel offset of page coordinate 0: with x1 = -10 and v = 3 it lies at pixel 30.
    ansicht.ksx = -ansicht.x1 * ansicht.v;
    ansicht.ksy = -ansicht.y1 * ansicht.v;
    return true;
}

bool Vorschausteuerung::Rad(int richtung, bool nurCtrl)
{
    if (richtung == 0) return false;
    if (nurCtrl) {
        // 0.45 times 5/9 is 1/4, as is 0.4 times 0.625 of ZoomRein and ZoomRaus; with 0.55 the
        // product is slightly smaller.
        const double raus = variante_ == VorschauVariante::Sektra2 ? 0.55 : 5.0 / 9.0;
        ansicht.Zoomen(richtung > 0 ? 0.45 : raus);
        return true;
    }
    if (richtung > 0) return scrollV.pos > 0 && ScrollV(scrollV.pos - 1);
    return scrollV.pos < scrollV.max && ScrollV(scrollV.pos + 1);
}

bool Vorschausteuerung::ZoomBoxKnopf()
{
    ansicht.zoomStatus = 1;
    mausStatus = mausStatus == MausFrei ? ZoomBoxBereit : MausFrei;
    return mausStatus == ZoomBoxBereit;
}

MausAntwort Vorschausteuerung::MausDown(int x, int y)
{
    MausAntwort a;
    if (mausStatus == MausFrei) {
        mausStatus = MausVerschieben;
    } else if (mausStatus == ZoomBoxBereit) {
        mausX1 = x;
        mausY1 = y;
        mausStatus = ZoomBoxZiehen;
    } else {
        // A press while a drag is still open, as after a lost button release, ends the drag
        // without zooming.
        ansicht.zoomStatus = 0;
        mausStatus = MausFrei;
        a.neuzeichnen = true;
        a.knopfHoch = true;
    }
    mausXa = x;
    mausYa = y;
    return a;
}

MausAntwort Vorschausteuerung::MausMove(int x, int y)
{
    MausAntwort a;
    if (mausStatus == MausVerschieben && ansicht.v > 0) {
        // The page follows the mouse.
        Schiebe(-(x - mausXa) / ansicht.v, -(y - mausYa) / ansicht.v);
        a.neuzeichnen = true;
    } else if (mausStatus == ZoomBoxZiehen) {
        a.loeschen = Pixelrechteck{mausX1, mausY1, mausXa, mausYa};
        a.zeichnen = Pixelrechteck{mausX1, mausY1, x, y};
    } else if (mausStatus == MausFrei) {
        a.fokusDrucker = true;
    }
    // The next move is measured from here, so each event adds just its own step: 30 pixels to the
    // right at v = 3 shift the window 10 units to the left.
    mausXa = x;
    mausYa = y;
    return a;
}

MausAntwort Vorschausteuerung::MausUp(int x, int y)
{
    if (mausStatus == ZoomBoxZiehen) ansicht.ZoomBox(mausX1, mausY1, x, y);
    ansicht.zoomStatus = 0;
    mausStatus = MausFrei;
    MausAntwort a;
    a.neuzeichnen = true;
    a.knopfHoch = true;
    return a;
}

// Shifts opposite edges alike, which keeps the window's extent. ksx and ksy are not changed here.
void Vorschausteuerung::Schiebe(double dx, double dy)
{
    ansicht.x1 += dx;
    ansicht.x2 += dx;
    ansicht.y1 += dy;
    ansicht.y2 += dy;
}

bool Vorschausteuerung::ScrollH(int pos)
{
    scrollH.pos = pos;
    if (seiten_.empty() || scrollH.max <= 0 || ansicht.v <= 0) return false;
    const double dx = std::fabs(ansicht.x2 - ansicht.x1);
    // Inverse of the position in Ausschnitt: the share pos / max of the page width becomes the
    // view's centre, and half the area in page units leads back to the left edge. Width 200, pos
    // 15 of 30, W_ 600 and v 3 give 100 - 100 = 0.
    ansicht.x1 = Breite() * pos / scrollH.max - W_ / 2.0 / ansicht.v;
    ansicht.x2 = ansicht.x1 + dx;
    return Verschoben();
}

bool Vorschausteuerung::ScrollV(int pos)
{
    scrollV.pos = pos;
    if (seiten_.empty()) return false;
    // Scrolling past either end turns the page: the lower part of the page before, the top of the next.
    if (pos == 0 && seite_ > 0) {
        GeheZuSeite(seite_ - 1);
        // The new page may have another size, so the range is computed again before a position is
        // chosen. Stopping one step short of the end, or at 1 in the branch below, avoids the
        // value that would turn the page straight back.
        Ausschnitt();
        scrollV.pos = pos = std::max(scrollV.max - 1, 0);
    } else if (pos >= scrollV.max && seite_ + 1 < Seitenzahl()) {
        GeheZuSeite(seite_ + 1);
        Ausschnitt();
        scrollV.pos = pos = std::min(1, scrollV.max);
    }
    // There is no range to scroll in, but the page may have turned, so the view still has to be
    // drawn.
    if (scrollV.max <= 0 || ansicht.v <= 0) return true;
    const double dy = std::fabs(ansicht.y2 - ansicht.y1);
    ansicht.y1 = Hoehe() * pos / scrollV.max - H_ / 2.0 / ansicht.v;
    ansicht.y2 = ansicht.y1 + dy;
    return Verschoben();
}

bool Vorschausteuerung::Taste(VorschauTaste t)
{
    if (seiten_.empty()) return true;
    const double v = ansicht.v > 0 ? ansicht.v : 1;
    const auto r = Seitenrechteck();
    switch (t) {
    case VorschauTaste::BildHoch: GeheZuSeite(seite_ - 1); break;
    case VorschauTaste::BildRunter: GeheZuSeite(seite_ + 1); break;
    case VorschauTaste::Links:
        // One step is a sixteenth of the area, here 800 / 16 / 2 = 25 units for W_ 800 and v 2. It
        // stops once the page's left edge lies 50 pixels or more inside the area.
        if (ansicht.ksx < 50) Schiebe(-(W_ / 16) / v, 0);
        break;
    case VorschauTaste::Rechts:
        if (r[2] > W_ - 50) Schiebe((W_ / 16) / v, 0);
        break;
    case VorschauTaste::Hoch:
        if (ansicht.ksy < 50) {
            Schiebe(0, -(H_ / 16) / v);
        } else if (GeheZuSeite(seite_ - 1)) {
            // The bottom of the page before.
            ansicht.y1 = Hoehe() - (ansicht.y2 - ansicht.y1) + 100;
            // Set after y1, which needs the old y2; Hoehe() already belongs to the new page.
            // Height 297 and a window of 200 give 197 to 397.
            ansicht.y2 = Hoehe() + 100;
        }
        break;
    case VorschauTaste::Runter:
        if (r[3] > H_ - 50) {
            Schiebe(0, (H_ / 16) / v);
        } else if (GeheZuSeite(seite_ + 1)) {
            // The top of the next page.
            ansicht.y2 = ansicht.y2 - 100 - ansicht.y1;
            // Set last, since y2 above needs the old y1: a window from 97 to 297 becomes -100 to
            // 100.
            ansicht.y1 = -100;
        }
        break;
    case VorschauTaste::Stern: ZoomAlles(); break;
    case VorschauTaste::Plus: ZoomRein(); break;
    case VorschauTaste::Minus: ZoomRaus(); break;
    }
    return true;
}

void Vorschausteuerung::Groessenaenderung(int W, int H)
{
    SetzeFlaeche(W, H);
    if (ansicht.zoomStatus == 0) {
        ZoomAlles();
        return;
    }
    if (ansicht.v <= 0) return;
    const double mx = (ansicht.x1 + ansicht.x2) / 2, my = (ansicht.y1 + ansicht.y2) / 2;
    ansicht.x1 = mx - W / 2.0 / ansicht.v;
    ansicht.x2 = mx + W / 2.0 / ansicht.v;
    ansicht.y1 = my - H / 2.0 / ansicht.v;
    ansicht.y2 = my + H / 2.0 / ansicht.v;
}

// `seite` must hold four values. The grey bands surround the page rectangle: full width above and
// below it, page height at its sides.
void ZeichneHintergrund(platform::Canvas& c, const std::vector<int>& seite, int W, int H, VorschauVariante v)
{
    using namespace platform;
    const int l = seite[0], t = seite[1], r = seite[2], b = seite[3];
    const bool sektra = v == VorschauVariante::Sektra2;
    const int g = sektra ? 128 : 160;
    // Pen and brush share one grey, so the bands show no outlines.
    c.SetzeStift({RGB(g, g, g), 1, StiftStil::Solid, StiftModus::Copy});
    c.SetzeBuerste({RGB(g, g, g), BuersteStil::Solid});
    c.Rechteck(0, 0, W, t);
    c.Rechteck(0, t, l, b);
    c.Rechteck(r, t, W, b);
    c.Rechteck(0, b, W, H);
    c.SetzeStift({clBlack, 1, StiftStil::Solid, StiftModus::Copy});
    c.SetzeBuerste({clWhite, BuersteStil::Solid});
    c.Rechteck(l, t, r, b);
    if (sektra) {
        // A black strip 2 pixels wide, 2 pixels offset, below and right of the page.
        c.SetzeBuerste({clBlack, BuersteStil::Solid});
        c.Rechteck(l + 2, b, r + 2, b + 2);
        c.Rechteck(r, t + 2, r + 2, b + 2);
    } else {
        // Six L-shaped lines, each one pixel further out and lighter, from 64 at the page edge to
        // 144, close to the margin's 160.
        static constexpr int schatten[] = {64, 80, 96, 112, 128, 144};
        for (int k = 0; k < 6; ++k) {
            c.SetzeStift({RGB(schatten[k], schatten[k], schatten[k]), 1, StiftStil::Solid, StiftModus::Copy});
            c.Polylinie({{l + k, b + k}, {r + k, b + k}, {r + k, t - 1}});
        }
        static constexpr int kante[] = {128, 144, 153};
        for (int j = 1; j <= 3; ++j) {
            const int k = kante[j - 1];
            c.SetzeStift({RGB(k, k, k), 1, StiftStil::Solid, StiftModus::Copy});
            c.Polylinie({{l - j, b}, {l - j, t - j}, {r, t - j}});
        }
    }
    c.SetzeBuerste({clWhite, BuersteStil::Solid});
    c.SetzeStift({clBlack, 1, StiftStil::Solid, StiftModus::Copy});
}

} // namespace tavolo
