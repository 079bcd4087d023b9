#pragma once

#include "platform/core/MausEreignis.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QPainter;

namespace platform {

// Drawing area with a persistent back buffer: canvas calls draw into the buffer at any
// time (also from mouse handlers), the widget shows it. The buffer only grows.
class PaintSurface : public QWidget {
    Q_OBJECT

public:
    explicit PaintSurface(QWidget* parent = nullptr);
    ~PaintSurface() override;

    // Canvas on the back buffer, after a pending drawing; keeps its pen, brush and font between
    // calls. Requests an update.
    Canvas& Leinwand();
    // Copy of the back buffer (at least as large as the widget), after a pending drawing.
    QImage Puffer();

    void SetzeHintergrund(Farbe f) { hintergrund_ = f; }
    // Text of the canvas without smoothed edges (QtCanvas::TextGlaetten), for a drawing whose
    // objects are redrawn in place in another colour.
    void TextUngeglaettet() { leinwand_.TextGlaetten(false); }
    Farbe Hintergrund() const { return hintergrund_; }
    // Fills the whole buffer with the background colour.
    void Loeschen();
    // Clears the buffer and lets OnPaint draw it anew: at once, or with ZeichnenAufschieben
    // when the next paint, canvas or copy of the buffer needs it.
    void NeuZeichnen();
    // Requests in a row draw once and a hidden surface draws when it is shown; a request while
    // the canvas is in use still draws at once, so that its caller draws on top. For an OnPaint
    // that only draws.
    bool ZeichnenAufschieben = false;
    // How often OnPaint has drawn the picture.
    int Zeichnungen() const { return zeichnungen_; }

    // Draws the whole picture into the buffer (after NeuZeichnen and after a resize).
    std::function<void(Canvas&)> OnPaint;
    std::function<void(const MausEreignis&)> OnMouseDown;
    std::function<void(const MausEreignis&)> OnMouseMove;
    std::function<void(const MausEreignis&)> OnMouseUp;
    // A double click calls OnDblClick, then OnMouseDown with Umschalt::Doppel (as the VCL does).
    std::function<void(const MausEreignis&)> OnDblClick;
    std::function<void(const RadEreignis&)> OnMouseWheel;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void Beende();
    void Passe(QSize mindestens);
    void ZeichneAusstehendes();

    QImage puffer_;
    std::unique_ptr<QPainter> maler_;   // active on puffer_ between canvas calls and the next paint
    QtCanvas leinwand_;
    Farbe hintergrund_ = clWhite;
    bool ausstehend_ = false;   // NeuZeichnen requested, not yet drawn
    int zeichnungen_ = 0;
};

} // namespace platform
