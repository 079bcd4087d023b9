#pragma once

#include "vireo/Szene3D.h"

#include <QWidget>

namespace platform {
class PaintSurface;
}

namespace vireo {

// Window of one net: drag with the mouse or the arrow keys turn it, the wheel zooms.
class TVireoForm : public QWidget {
    Q_OBJECT

public:
    explicit TVireoForm(Szene s);

    const Ansicht& AktAnsicht() const { return ansicht_; }
    platform::PaintSurface& Flaeche() { return *flaeche_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Neu();

    Szene szene_;
    Ansicht ansicht_;
    platform::PaintSurface* flaeche_;
    int letztesX_ = 0, letztesY_ = 0;
    bool ziehen_ = false;
};

} // namespace vireo
