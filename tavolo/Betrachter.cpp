/*
 * Keeps the visible part of a picture as a window in picture units (MFx1 to MFy2) and turns it
 * into a scale and a target rectangle in pixels. Zooming, panning and scrolling change that
 * window; ZeichneAusschnitt then fits it to the paint box and sets v, KSx, KSy, MFDx and MFDy. The
 * next zoom, drag or scroll calculates with these values, so a drawing pass has to come first.
 * MausStatus leads a drag from press to release.
 */
#include "tavolo/Betrachter.h"

#include "platform/core/Pixel.h"

#include <algorithm>
#include <cmath>

namespace tavolo {

void Betrachter::SetzeBildGroesse(int breite, int hoehe)
{
    wp_ = breite;
    hp_ = hoehe;
}

void Betrachter::ZoomAllRechnen()
{
    ZoomStatus = 0;
    MFx1 = -0.05 * wp_;
    MFy1 = -0.05 * hp_;
    MFx2 = 1.05 * wp_;
    MFy2 = 1.05 * hp_;
}

Ausschnitt Betrachter::ZeichneAusschnitt(int W, int H)
{
    Ausschnitt a;
    if (W <= 0 || H <= 0) return a;
    MFDx = std::fabs(MFx2 - MFx1);
    MFDy = std::fabs(MFy2 - MFy1);
    // The window only grows, in the direction that is too short, about its own middle. With W =
    // 200, H = 100 and a window of 0 to 100 both ways, x then runs from -50 to 150 and v is 1.
    const double verhaeltnis = static_cast<double>(W) / H;
    if (MFDx >= verhaeltnis * MFDy) {
        MFDy = MFDx / verhaeltnis;
        const double mitte = (MFy1 + MFy2) / 2;
        MFy1 = mitte - MFDy / 2;
        MFy2 = mitte + MFDy / 2;
    } else {
        MFDx = verhaeltnis * MFDy;
        const double mitte = (MFx1 + MFx2) / 2;
        MFx1 = mitte - MFDx / 2;
        MFx2 = mitte + MFDx / 2;
    }
    // A degenerate window or an empty picture: nothing is drawn (the fit's faults are ignored).
    const double neuV = W / MFDx;
    if (!std::isfinite(neuV) || neuV <= 0 || wp_ <= 0 || hp_ <= 0) return a;
    v = neuV;
    KSx = -MFx1 * v;
    KSy = -MFy1 * v;
    a.links = platform::TruncPix(KSx);
    a.oben = platform::TruncPix(KSy);
    a.rechts = platform::TruncPix(wp_ * v + KSx);
    a.unten = platform::TruncPix(hp_ * v + KSy);
    MFDx = std::fabs(MFx2 - MFx1);
    MFDy = std::fabs(MFy2 - MFy1);
    // A picture twice as wide as the paint box gets a range of 60. The position is the window's
    // centre on it: centre 250 of a picture 1000 wide gives 15.
    a.maxH = platform::TruncPix(static_cast<double>(a.rechts - a.links) / W * 30);
    a.maxV = platform::TruncPix(static_cast<double>(a.unten - a.oben) / H * 30);
    a.posH = platform::TruncPix((W / (2 * v) + MFx1) * a.maxH / wp_);
    a.posV = platform::TruncPix((H / (2 * v) + MFy1) * a.maxV / hp_);
    a.gueltig = true;
    return a;
}

Ausschnitt Betrachter::ZeichneVerschoben() const
{
    Ausschnitt a;
    // The size is truncated apart from the corner, so the target keeps its pixel size while
    // scrolling.
    a.links = platform::TruncPix(-MFx1 * v);
    a.oben = platform::TruncPix(-MFy1 * v);
    a.rechts = platform::TruncPix(wp_ * v) + a.links;
    a.unten = platform::TruncPix(hp_ * v) + a.oben;
    a.gueltig = wp_ > 0 && hp_ > 0 && std::isfinite(v);
    return a;
}

void Betrachter::Zoom(double faktor)
{
    ZoomStatus = 1;
    const double mx = (MFx1 + MFx2) / 2, my = (MFy1 + MFy2) / 2;
    // MFDx and MFDy come from the last drawing pass: a width of 100 and a factor of 0.4 give 40 to
    // each side, 80 in all.
    const double hx = faktor * MFDx, hy = faktor * MFDy;
    MFx1 = mx - hx;
    MFx2 = mx + hx;
    MFy1 = my - hy;
    MFy2 = my + hy;
}

void Betrachter::GroesseGeaendert(int W, int H)
{
    if (ZoomStatus <= 0) {
        ZoomAllRechnen();
        return;
    }
    // Half the box divided by the scale: 800 pixels at v = 2 show 400 units, from which the next
    // drawing pass finds v = 2 again.
    const double mx = (MFx1 + MFx2) / 2, my = (MFy1 + MFy2) / 2;
    const double hx = W / 2.0 / v, hy = H / 2.0 / v;
    MFx1 = mx - hx;
    MFx2 = mx + hx;
    MFy1 = my - hy;
    MFy2 = my + hy;
}

void Betrachter::Verschiebe(int dxPixel, int dyPixel)
{
    MFx1 += dxPixel / v;
    MFx2 += dxPixel / v;
    MFy1 += dyPixel / v;
    MFy2 += dyPixel / v;
}

void Betrachter::ScrollHChange(int position, int maximum, int W)
{
    // The range is 0 when the picture is narrower than a thirtieth of the box. Otherwise this
    // inverts posH: 15 of 60 puts the centre at 250 of 1000.
    if (maximum <= 0) return;
    MFx1 = static_cast<double>(wp_) * position / maximum - W / (2 * v);
    MFx2 = MFx1 + MFDx;
    KSx = -MFx1 * v;   // a later zoom box maps from the shifted picture
}

void Betrachter::ScrollVChange(int position, int maximum, int H)
{
    if (maximum <= 0) return;
    MFy1 = static_cast<double>(hp_) * position / maximum - H / (2 * v);
    MFy2 = MFy1 + MFDy;
    KSy = -MFy1 * v;
}

bool Betrachter::BtnMoveClick()
{
    ZoomStatus = 1;
    // In any mode but Leerlauf a click only disarms, so changing from the zoom box to panning
    // takes two clicks.
    MausStatus = MausStatus == Leerlauf ? SchiebenBereit : Leerlauf;
    return MausStatus == SchiebenBereit;
}

bool Betrachter::BtnZoomClick()
{
    ZoomStatus = 1;
    MausStatus = MausStatus == Leerlauf ? ZoomBereit : Leerlauf;
    return MausStatus == ZoomBereit;
}

bool Betrachter::Druecken(platform::MausKnopf knopf, int x, int y)
{
    // The middle button needs no armed mode: it passes through SchiebenBereit and starts panning
    // in this same call.
    if (knopf == platform::MausKnopf::Mitte) MausStatus = SchiebenBereit;
    if (MausStatus == SchiebenBereit) {
        MausX1 = x;
        MausY1 = y;
        MausStatus = Schieben;
        return true;
    }
    if (MausStatus == ZoomBereit) {
        MausX1 = x;
        MausY1 = y;
        MausXa = x;   // the first rubber band to erase is the empty one at the press point
        MausYa = y;
        MausStatus = ZoomRahmen;
    }
    return false;
}

void Betrachter::VerschiebeUm(int x, int y)
{
    const double dx = (x - MausX1) / v, dy = (y - MausY1) / v;
    MFx1 -= dx;
    MFx2 -= dx;
    MFy1 -= dy;
    MFy2 -= dy;
    ZoomStatus = 1;
}

Betrachter::Bewegung Betrachter::Bewegen(int x, int y)
{
    Bewegung b;
    if (MausStatus == Schieben) {
        VerschiebeUm(x, y);
        // The drag starts anew from here, or the next move would count this distance twice.
        MausX1 = x;
        MausY1 = y;
        b.neuZeichnen = true;
    } else if (MausStatus == ZoomRahmen) {
        b.gummiband = Gummiband{MausX1, MausY1, MausXa, MausYa, x, y};
    }
    MausXa = x;
    MausYa = y;
    return b;
}

bool Betrachter::Loslassen(int x, int y)
{
    bool neu = false;
    if (MausStatus == Schieben) {
        VerschiebeUm(x, y);
        neu = true;
    } else if (MausStatus == ZoomRahmen) {
        // A click without a box keeps the window (a box of no size has no scale).
        if (x != MausX1 || y != MausY1) {
            // Inverse of the drawing map: at v = 2 and KSx = -20, pixel 100 is picture unit 60.
            MFx1 = (std::min(x, MausX1) - KSx) / v;
            MFx2 = (std::max(x, MausX1) - KSx) / v;
            MFy1 = (std::min(y, MausY1) - KSy) / v;
            MFy2 = (std::max(y, MausY1) - KSy) / v;
        }
        ZoomStatus = 0;
        neu = true;
    }
    MausStatus = Leerlauf;
    return neu;
}

std::string BetrachterInfoText()
{
    return "Betrachter für Metafiles\n\r         Version 1.2\n\r\n\rletzte Änderung: 02.03.2019";
}

platform::Punkt KaskadenPosition(std::optional<platform::Punkt> vorher, platform::Groesse fenster,
                                 platform::Groesse bildschirm)
{
    platform::Punkt p = vorher.value_or(platform::Punkt{-21, -21});
    // From x = 42 a window 800 wide would end at 863; on a screen 850 wide it goes back to (0, 0).
    if (p.x + 21 + fenster.cx > bildschirm.cx || p.y + 21 + fenster.cy > bildschirm.cy) p = {-21, -21};
    return {p.x + 21, p.y + 21};
}

} // namespace tavolo
