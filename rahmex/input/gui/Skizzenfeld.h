#pragma once

#include <QWidget>

#include <functional>

namespace platform {
class Canvas;
}

namespace rahmex {

// A paint box of fixed size whose picture a drawing routine paints on every repaint.
class TSkizzenfeld : public QWidget {
public:
    TSkizzenfeld(int breite, int hoehe, QWidget* eltern);

    std::function<void(platform::Canvas&, int breite, int hoehe)> Zeichne;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace rahmex
