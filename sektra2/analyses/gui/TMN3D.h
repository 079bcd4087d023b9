#pragma once

#include "sektra2/analyses/MN3DAnsicht.h"
#include "sektra2/analyses/gui/Ansicht3DFenster.h"

#include <QIcon>

class QLabel;
class QScrollBar;

namespace sektra2 {

// "3D-Darstellung Interaktion N / M.y / M.z": the interaction surface turning in 3-D, shaded or
// as grid lines (setting 27), rendered in software; dragging turns and tilts it.
class TMN3D : public TAnsichtsfenster3D {
    Q_OBJECT

public:
    explicit TMN3D(QWidget* eltern = nullptr);

    void WechselSprache();
    // Set-up from the interaction table (InitMN3D).
    void Einrichten();
    // Takes the surface of a new run from the interaction table; the view stays as it is.
    void LadeFlaeche();
    TSteuerungsfenster3D* Steuerung() const override;

    MN3DModell Modell;
    MN3DSicht Sicht;

protected:
    void Drehe() override;
    void Male(platform::Canvas& c, int breite, int hoehe) override;
    void showEvent(QShowEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// "3D-Steuerung": turning, zoom and light of the interaction view.
class TSteuerungMN : public TSteuerungsfenster3D {
    Q_OBJECT

public:
    explicit TSteuerungMN(QWidget* eltern = nullptr);

    void WechselSprache();
    void CheckLichtClick();
    TAnsichtsfenster3D* Ansicht() const override;

    QToolButton* CheckLicht = nullptr;
    // Glyphs of the light button: off and on.
    QIcon Image0, Image1;
    QLabel* Label1 = nullptr;
    QScrollBar *ScrollZoom = nullptr, *WinkelPhi = nullptr, *WinkelPsi = nullptr, *ScrollSchrittweite = nullptr,
               *ScrollSpeed = nullptr, *ScrollPosition = nullptr, *ScrollObjektiv = nullptr;
    QLabel* Panel1 = nullptr;

protected:
    void BeimZeigen() override;
};

} // namespace sektra2
