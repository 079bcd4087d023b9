/*
 * Carries out GDI-like drawing calls on a borrowed QPainter. The setters store pen, brush and font
 * and pass them on when a painter is bound; Binde applies them all again, so they outlast any one
 * painter. Drawing without a painter does nothing, while text can still be measured. Calls that
 * need other painter settings for a moment put the old ones back.
 */
#include "platform/qt/QtCanvas.h"

#include "platform/qt/QtFarbe.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Not, Xor and NotXor restore the old pixels when the same figure is drawn twice, which holds only
// if one drawing touches each pixel once.
QPainter::CompositionMode Rasteroperation(StiftModus m)
{
    switch (m) {
    case StiftModus::Not: return QPainter::RasterOp_NotDestination;
    case StiftModus::Xor: return QPainter::RasterOp_SourceXorDestination;
    case StiftModus::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case StiftModus::NotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case StiftModus::Copy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// GDI's dash patterns (in pen widths); wider pens are always solid in GDI.
QVector<qreal> Strichmuster(StiftStil s)
{
    switch (s) {
    case StiftStil::Dash: return {18, 6};
    case StiftStil::Dot: return {3, 3};
    case StiftStil::DashDot: return {9, 6, 3, 6};
    case StiftStil::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

QPolygon ZuQPolygon(const std::vector<Punkt>& p)
{
    QPolygon q(static_cast<int>(p.size()));
    for (std::size_t i = 0; i < p.size(); ++i) q.setPoint(static_cast<int>(i), p[i].x, p[i].y);
    return q;
}

// The outline of a figure whose box has exclusive right/bottom corners: the pen runs
// through the pixels l … r−1 and o … u−1 (a PS_INSIDEFRAME pen lies inside the box).
QRectF Umriss(int l, int o, int r, int u, const Stift& s)
{
    // Corners may come in either order. From l = 10 to r = 20 the rectangle is 9 wide, so the pen
    // covers pixels 10 to 19.
    if (r < l) std::swap(l, r);
    if (u < o) std::swap(o, u);
    QRectF k(l, o, std::max(0, r - l - 1), std::max(0, u - o - 1));
    if (s.stil == StiftStil::InsideFrame && s.breite > 1) {
        // Half the pen width moves the outline inwards: a pen 4 wide turns 10 … 19 into 12 … 17.
        // The limit of half a side keeps a small box from turning inside out.
        const qreal d = std::min({s.breite / 2.0, k.width() / 2.0, k.height() / 2.0});
        k.adjust(d, d, -d, -d);
    }
    return k;
}

// Parametric angle (degrees) on the ellipse in k of the point hit by the ray from its centre to (x, y).
qreal Parameterwinkel(const QRectF& k, int x, int y)
{
    // Scaling by the half axes gives the parameter that Qt's arcs expect, not the plain angle: in
    // a 20 × 10 ellipse, the ray to the box's upper right corner gives 45°, not about 27°. The
    // lower limit avoids dividing by zero in a flat box, and dy is turned round because y grows
    // downwards.
    const qreal a = std::max<qreal>(k.width() / 2, 1e-9), b = std::max<qreal>(k.height() / 2, 1e-9);
    const qreal dx = x - k.center().x(), dy = k.center().y() - y;
    return std::atan2(dy / b, dx / a) * 180.0 / std::numbers::pi;
}

} // namespace

QFont ZuQFont(const Schrift& s)
{
    QFont f(QString::fromStdString(s.name));
    // Qt accepts only point sizes above zero. Angle and colour have no place in a QFont; Text
    // applies them.
    f.setPointSize(std::max(1, s.groesse));
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setKerning(false);
    return f;
}

void QtCanvas::Binde(QPainter* p)
{
    p_ = p;
    if (!p_) return;
    // Not every paint engine can combine source and destination bits; on those that can't,
    // WendeStiftAn falls back to plain drawing.
    rasterOps_ = p_->paintEngine() && p_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    p_->setRenderHint(QPainter::Antialiasing, false);
    // Gaps in dashed lines and hatched brushes leave what is beneath visible.
    p_->setBackgroundMode(Qt::TransparentMode);
    WendeStiftAn();
    WendeBuersteAn();
    WendeSchriftAn();
}

void QtCanvas::SetzeStift(const Stift& s)
{
    stift_ = s;
    WendeStiftAn();
}

void QtCanvas::SetzeBuerste(const Buerste& b)
{
    buerste_ = b;
    WendeBuersteAn();
}

void QtCanvas::SetzeSchrift(const Schrift& s)
{
    schrift_ = s;
    // The font is built from scratch, so the scale factor and the missing smoothing have to be
    // applied again each time. TextGlaetten and SchriftenWieBildschirm rely on this by setting the
    // stored font once more.
    font_ = ZuQFont(s);
    if (schriftFaktor_ > 0.0) font_.setPointSizeF(std::max(0.5, s.groesse * schriftFaktor_));
    if (!textGlatt_) font_.setStyleStrategy(QFont::NoAntialias);
    WendeSchriftAn();
}

void QtCanvas::SetzeTextHintergrund(bool deckend, Farbe farbe)
{
    // Only stored: the painter knows nothing of it, and Text fills the background itself.
    deckend_ = deckend;
    hintergrund_ = farbe;
}

void QtCanvas::WendeStiftAn()
{
    if (!p_) return;
    if (!StiftSichtbar()) {
        p_->setPen(Qt::NoPen);
    } else {
        QPen pen(ZuQColor(stift_.farbe));
        if (stift_.breite <= 1) {
            // One device pixel; the last pixel of a line is left out, as in GDI.
            pen.setWidth(1);
            // Stays one pixel wide even under a scaled painter, so the dash lengths count in
            // pixels.
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            const auto muster = Strichmuster(stift_.stil);
            if (!muster.isEmpty()) pen.setDashPattern(muster);
        } else {
            pen.setWidth(stift_.breite);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        p_->setPen(pen);
    }
    // Set even without a visible pen, because the mode applies to brush fills as well.
    p_->setCompositionMode(rasterOps_ ? Rasteroperation(stift_.modus) : QPainter::CompositionMode_SourceOver);
}

void QtCanvas::WendeBuersteAn()
{
    if (!p_) return;
    if (buerste_.stil == BuersteStil::Clear)
        p_->setBrush(Qt::NoBrush);
    else if (buerste_.stil == BuersteStil::Vertikal)
        p_->setBrush(QBrush(ZuQColor(buerste_.farbe), Qt::VerPattern));
    else if (buerste_.stil == BuersteStil::Horizontal)
        p_->setBrush(QBrush(ZuQColor(buerste_.farbe), Qt::HorPattern));
    else if (buerste_.stil == BuersteStil::DiagKreuz)
        p_->setBrush(QBrush(ZuQColor(buerste_.farbe), Qt::DiagCrossPattern));
    else
        p_->setBrush(ZuQColor(buerste_.farbe));
}

void QtCanvas::WendeSchriftAn()
{
    if (p_) p_->setFont(font_);
}

void QtCanvas::Linie(int x1, int y1, int x2, int y2)
{
    if (!p_ || !StiftSichtbar()) return;
    p_->drawLine(x1, y1, x2, y2);
}

void QtCanvas::Polylinie(const std::vector<Punkt>& p)
{
    if (!p_ || !StiftSichtbar() || p.size() < 2) return;
    p_->drawPolyline(ZuQPolygon(p));
}

void QtCanvas::Polygon(const std::vector<Punkt>& p)
{
    // No test for a visible pen here, since the brush may fill the shape without one.
    if (!p_ || p.size() < 2) return;
    p_->drawPolygon(ZuQPolygon(p), Qt::OddEvenFill);   // GDI's ALTERNATE
}

void QtCanvas::Rechteck(int l, int o, int r, int u)
{
    if (!p_) return;
    if (r < l) std::swap(l, r);
    if (u < o) std::swap(o, u);
    if (buerste_.stil != BuersteStil::Clear) {
        // Only the inside of the outline, so that an inverting mode touches each pixel once.
        const QRect innen = StiftSichtbar() ? QRect(l + 1, o + 1, r - l - 2, u - o - 2) : QRect(l, o, r - l, u - o);
        // With a visible pen, a 10 × 10 box at 0 leaves the 8 × 8 pixels from 1 to 8; a box two
        // pixels wide has no inside left to fill.
        if (innen.width() > 0 && innen.height() > 0) p_->fillRect(innen, p_->brush());
    }
    // An empty box draws nothing; Umriss would clamp it to a point, which the pen would still
    // mark.
    if (StiftSichtbar() && r > l && u > o) {
        p_->save();
        p_->setBrush(Qt::NoBrush);
        p_->drawRect(Umriss(l, o, r, u, stift_));
        p_->restore();
    }
}

void QtCanvas::Ellipse(int l, int o, int r, int u)
{
    if (!p_) return;
    if (StiftSichtbar()) {
        p_->drawEllipse(Umriss(l, o, r, u, stift_));
    } else if (buerste_.stil != BuersteStil::Clear) {
        // Without a pen the brush covers the same pixels as an outlined ellipse (an edge in
        // the brush colour); an inverting mode fills the shape alone so no pixel is hit twice.
        p_->save();
        // In the other modes the painter keeps the NoPen that WendeStiftAn set.
        if (p_->compositionMode() == QPainter::CompositionMode_SourceOver) {
            QPen rand(ZuQColor(buerste_.farbe));
            rand.setCosmetic(true);
            p_->setPen(rand);
        }
        p_->drawEllipse(Umriss(l, o, r, u, Stift{}));
        p_->restore();
    }
}

void QtCanvas::Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4)
{
    if (!p_ || !StiftSichtbar()) return;
    const QRectF k = Umriss(l, o, r, u, stift_);
    const qreal start = Parameterwinkel(k, x3, y3);
    // The arc runs counter-clockwise from the first ray to the second. From 90° to 0° the
    // difference is -90, which becomes 270; from 170° to -170° it is -340, which becomes 20.
    qreal spanne = std::fmod(Parameterwinkel(k, x4, y4) - start, 360.0);
    if (spanne <= 1e-9) spanne += 360.0;   // equal rays: the whole ellipse
    QPainterPath pfad;
    pfad.arcMoveTo(k, start);
    pfad.arcTo(k, start, spanne);
    // Strokes with the pen alone, so the current brush doesn't fill the arc.
    p_->strokePath(pfad, p_->pen());
}

void QtCanvas::Pixel(int x, int y, Farbe f)
{
    if (!p_) return;
    const auto modus = p_->compositionMode();
    // The pixel gets exactly the given colour, whatever the pen mode; the mode is put back
    // afterwards.
    p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_->fillRect(QRect(x, y, 1, 1), ZuQColor(f));
    p_->setCompositionMode(modus);
}

void QtCanvas::Text(int x, int y, std::string_view text)
{
    if (!p_ || text.empty()) return;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Measured for the painter's device, whose resolution decides how many pixels a point size
    // takes.
    const QFontMetrics fm(font_, p_->device());
    const int w = fm.horizontalAdvance(s), oben = fm.ascent(), unten = fm.descent();
    const auto [h, v] = ausrichtung_;
    // Offset from the anchor to the left edge: a text 41 wide starts at -20 when centred and at
    // -41 when right-aligned.
    const int dx = h == HAusrichtung::Links ? 0 : h == HAusrichtung::Mitte ? -(w / 2) : -w;
    const int basis = v == VAusrichtung::Oben ? oben : v == VAusrichtung::Grundlinie ? 0 : -unten;   // baseline

    p_->save();
    p_->setCompositionMode(QPainter::CompositionMode_SourceOver);   // text ignores the pen mode
    // The anchor becomes the origin, so the rotation turns text and background around it. The
    // angle is in tenths of a degree counter-clockwise while Qt turns clockwise, hence the sign:
    // 900 makes the text run upwards.
    p_->translate(x, y);
    if (schrift_.winkel % 3600 != 0) p_->rotate(-schrift_.winkel / 10.0);
    if (deckend_) p_->fillRect(QRect(dx, basis - oben, w, oben + unten), ZuQColor(hintergrund_));
    p_->setPen(ZuQColor(schrift_.farbe));
    p_->drawText(QPoint(dx, basis), s);
    p_->restore();
}

Groesse QtCanvas::TextGroesse(std::string_view text) const
{
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics fm = p_ ? QFontMetrics(font_, p_->device()) : QFontMetrics(font_);
    // The unrotated height is ascent plus descent, the same as the background Text fills.
    return GedrehteGroesse(fm.horizontalAdvance(s), fm.ascent() + fm.descent(), schrift_.winkel);
}

void QtCanvas::TextGlaetten(bool an)
{
    textGlatt_ = an;
    SetzeSchrift(schrift_);
}

void QtCanvas::SchriftenWieBildschirm(int ppz)
{
    // Makes text cover as many pixels as at `ppz`: for 96 on a 600 dpi device the factor is 0.16,
    // so 10 points become 1.6, about 13 pixels either way. The resolution is that of the painter
    // bound now; a later Binde doesn't compute the factor anew.
    schriftFaktor_ = ppz > 0 ? static_cast<double>(ppz) / std::max(1, PixelProZoll()) : 0.0;
    if (schriftFaktor_ > 0.0) SetzeSchrift(schrift_);
}

int QtCanvas::PixelProZoll() const
{
    return p_ && p_->device() ? p_->device()->logicalDpiY() : Canvas::PixelProZoll();
}

Groesse BildTextGroesse(const Schrift& s, std::string_view text)
{
    // Nothing is drawn; the one-pixel image only gives the font a device to be measured on.
    QImage bild(1, 1, QImage::Format_RGB32);
    QPainter p(&bild);
    QtCanvas c(p);
    c.SetzeSchrift(s);
    return c.TextGroesse(text);
}

} // namespace platform
