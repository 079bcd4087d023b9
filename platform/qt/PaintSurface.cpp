/*
 * Keeps a widget's picture in an image that outlives paint events, and turns Qt mouse events into
 * callbacks. Leinwand opens a painter on the image and leaves it open between canvas calls; Beende
 * closes it before the image is shown, copied, cleared or replaced. NeuZeichnen marks a drawing as
 * pending, and ZeichneAusstehendes carries it out before anything else uses the picture.
 */
#include "platform/qt/PaintSurface.h"

#include "platform/qt/QtFarbe.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

unsigned UmschaltVon(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten)
{
    unsigned u = 0;
    if (tasten & Qt::ShiftModifier) u |= Umschalt::Shift;
    if (tasten & Qt::AltModifier) u |= Umschalt::Alt;
    if (tasten & Qt::ControlModifier) u |= Umschalt::Ctrl;
    if (knoepfe & Qt::LeftButton) u |= Umschalt::Links;
    if (knoepfe & Qt::RightButton) u |= Umschalt::Rechts;
    if (knoepfe & Qt::MiddleButton) u |= Umschalt::Mitte;
    return u;
}

std::optional<MausKnopf> KnopfVon(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MausKnopf::Links;
    case Qt::RightButton: return MausKnopf::Rechts;
    case Qt::MiddleButton: return MausKnopf::Mitte;
    default: return std::nullopt;
    }
}

// On a release, buttons() no longer holds the released button, so only `k` names it.
MausEreignis EreignisVon(const QMouseEvent& e, MausKnopf k, unsigned zusatz = 0)
{
    const QPoint p = e.position().toPoint();
    return {k, UmschaltVon(e.buttons(), e.modifiers()) | zusatz, p.x(), p.y()};
}

} // namespace

PaintSurface::PaintSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);   // moves without a held button too, as the VCL delivers them
}

PaintSurface::~PaintSurface()
{
    Beende();
}

void PaintSurface::Beende()
{
    if (!maler_) return;
    // Unbound first, so that the canvas holds no pointer to a painter that is gone. Its pen, brush
    // and font stay stored for the next Binde.
    leinwand_.Binde(nullptr);
    maler_->end();
    maler_.reset();
}

void PaintSurface::Passe(QSize mindestens)
{
    // Each side grows on its own: a 300 × 200 buffer asked for 200 × 400 becomes 300 × 400. The
    // minimum of 1 × 1 keeps the image valid for a painter.
    const QSize neu = puffer_.size().expandedTo(mindestens).expandedTo(QSize(1, 1));
    if (!puffer_.isNull() && neu == puffer_.size()) return;
    Beende();
    QImage groesser(neu, QImage::Format_RGB32);
    // Gives the image the widget's resolution, so that point sizes come out alike: 96 dpi is 3780
    // dots per metre.
    groesser.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    groesser.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    groesser.fill(ZuQColor(hintergrund_));
    if (!puffer_.isNull()) {
        QPainter p(&groesser);
        p.drawImage(0, 0, puffer_);
    }
    puffer_ = std::move(groesser);
}

Canvas& PaintSurface::Leinwand()
{
    ZeichneAusstehendes();
    if (!maler_) {
        Passe(size());
        maler_ = std::make_unique<QPainter>(&puffer_);
        leinwand_.Binde(maler_.get());
    }
    update();
    return leinwand_;
}

QImage PaintSurface::Puffer()
{
    ZeichneAusstehendes();
    Beende();   // a copy taken while a painter is active would change with it
    Passe(size());
    return puffer_.copy();
}

void PaintSurface::Loeschen()
{
    ZeichneAusstehendes();   // in the order asked for: what OnPaint does besides drawing happens
    Beende();
    Passe(size());
    puffer_.fill(ZuQColor(hintergrund_));
    update();
}

void PaintSurface::NeuZeichnen()
{
    ausstehend_ = true;
    if (ZeichnenAufschieben && !maler_)
        update();
    else
        ZeichneAusstehendes();
}

void PaintSurface::ZeichneAusstehendes()
{
    if (!ausstehend_) return;
    // Cleared first, because Loeschen and Leinwand both call back into this method and would
    // otherwise recurse without end.
    ausstehend_ = false;
    Loeschen();
    if (!OnPaint) return;
    ++zeichnungen_;
    OnPaint(Leinwand());
}

void PaintSurface::paintEvent(QPaintEvent* e)
{
    ZeichneAusstehendes();
    // The pending drawing may have left its painter open, so it ends before the buffer is read.
    Beende();
    Passe(size());
    QPainter p(this);
    p.drawImage(e->rect(), puffer_, e->rect());
}

void PaintSurface::resizeEvent(QResizeEvent* e)
{
    Passe(e->size());
    // Without OnPaint the old picture stays and only newly added buffer area has the background
    // colour.
    if (OnPaint) NeuZeichnen();
}

void PaintSurface::mousePressEvent(QMouseEvent* e)
{
    const auto k = KnopfVon(e->button());
    if (k && OnMouseDown) OnMouseDown(EreignisVon(*e, *k));
}

void PaintSurface::mouseMoveEvent(QMouseEvent* e)
{
    // A move has no button of its own; Links is a fixed filler, and the held buttons are in the
    // shift bits.
    if (OnMouseMove) OnMouseMove(EreignisVon(*e, MausKnopf::Links));
}

void PaintSurface::mouseReleaseEvent(QMouseEvent* e)
{
    const auto k = KnopfVon(e->button());
    if (k && OnMouseUp) OnMouseUp(EreignisVon(*e, *k));
}

// Qt sends the second press of a double click as this event instead of a press, so OnMouseDown is
// called here too and each release still has its press.
void PaintSurface::mouseDoubleClickEvent(QMouseEvent* e)
{
    const auto k = KnopfVon(e->button());
    if (!k) return;
    const MausEreignis m = EreignisVon(*e, *k, Umschalt::Doppel);
    if (OnDblClick) OnDblClick(m);
    if (OnMouseDown) OnMouseDown(m);
}

void PaintSurface::wheelEvent(QWheelEvent* e)
{
    if (!OnMouseWheel) return;
    const QPoint p = e->position().toPoint();
    // The delta is 120 for one notch of an ordinary wheel.
    OnMouseWheel({e->angleDelta().y(), UmschaltVon(e->buttons(), e->modifiers()), p.x(), p.y()});
}

} // namespace platform
