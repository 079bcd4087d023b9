/*
 * Builds the viewer window around one paint surface and turns input into changes of the view.
 * Mouse, wheel and key handlers alter ansicht_ and then call Neu; the repaint draws szene_ afresh
 * with the new view. The scene itself stays unchanged.
 */
#include "vireo/gui/TVireoForm.h"

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"

#include <QKeyEvent>

#include <cmath>
#include <QVBoxLayout>

namespace vireo {

TVireoForm::TVireoForm(Szene s) : szene_(std::move(s)), flaeche_(new platform::PaintSurface(this))
{
    setObjectName("TVireoForm");
    setWindowTitle("Vireo");
    // Closing deletes the form, so create it with new or switch this off.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(flaeche_);
    resize(700, 550);
    platform::PlatziereFenster(*this, QPoint(80, 80));
    flaeche_->OnPaint = [this](platform::Canvas& c) {
        ZeichneSzene(c, szene_, ansicht_, flaeche_->width(), flaeche_->height());
    };
    flaeche_->OnMouseDown = [this](const platform::MausEreignis& m) {
        ziehen_ = true;
        letztesX_ = m.x;
        letztesY_ = m.y;
    };
    flaeche_->OnMouseMove = [this](const platform::MausEreignis& m) {
        if (!ziehen_) return;
        ansicht_.Drehe((m.x - letztesX_) * 0.01, (m.y - letztesY_) * 0.01);
        // Each move adds just the step since the last one, so the position must be carried along.
        letztesX_ = m.x;
        letztesY_ = m.y;
        Neu();
    };
    flaeche_->OnMouseUp = [this](const platform::MausEreignis&) { ziehen_ = false; };
    flaeche_->OnMouseWheel = [this](const platform::RadEreignis& r) {
        // A delta of 120 is one notch, a factor of 1.1; a negative delta shrinks the picture.
        ansicht_.Zoome(std::pow(1.1, r.delta / 120.0));
        Neu();
    };
}

void TVireoForm::keyPressEvent(QKeyEvent* e)
{
    constexpr double schritt = 0.1;
    switch (e->key()) {
    case Qt::Key_Left: ansicht_.Drehe(-schritt, 0.0); break;
    case Qt::Key_Right: ansicht_.Drehe(schritt, 0.0); break;
    case Qt::Key_Up: ansicht_.Drehe(0.0, schritt); break;
    case Qt::Key_Down: ansicht_.Drehe(0.0, -schritt); break;
    // Other keys go to the base class without a repaint.
    default: QWidget::keyPressEvent(e); return;
    }
    Neu();
}

void TVireoForm::Neu() { flaeche_->NeuZeichnen(); }

} // namespace vireo
