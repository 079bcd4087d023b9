#pragma once

#include "sektra2/analyses/Ansicht3DSteuerung.h"
#include "sektra2/analyses/Spannung3D.h"
#include "sektra2/analyses/gui/Ansicht3DFenster.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;

namespace sektra2 {

// "3D-Darstellung der Spannungsverteilung": the stresses of the current strain state over the
// section in a turnable 3-D line picture, rendered in software.
class TSpannung3D : public TAnsichtsfenster3D {
    Q_OBJECT

public:
    explicit TSpannung3D(QWidget* eltern = nullptr);

    void WechselSprache();
    // Builds the picture data from the strain state shown now (before the window shows); tells
    // when the strain lines had to be spaced wider than the setting.
    void Einrichten();
    TSteuerungsfenster3D* Steuerung() const override;

    Sp3DModell Modell;
    Sp3DSicht Sicht;
    // Dreht (the frame's): turning, or a bar handler must not redraw.

protected:
    void Drehe() override;
    void VorDemBild() override;
    void Male(platform::Canvas& c, int breite, int hoehe) override;
    void BeimSchliessen() override;
    bool Taste(int key) override;
    void showEvent(QShowEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool eingerichtet_ = false;
};

// "3D-Steuerung" of the stress view: turning, tilt and rotation in the plane, zoom, height of
// the stresses, position, lens, the parallel and isometric presets, stresses and strain plane,
// BMP export. The arrow keys of both windows step the turning and tilt bars.
class TSteuerung3D : public TSteuerungsfenster3D {
    Q_OBJECT

public:
    explicit TSteuerung3D(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnParallelClick();
    void BtnIsometrischClick();
    void Pfeil(Pfeiltaste t);
    TAnsichtsfenster3D* Ansicht() const override;

    QToolButton *BtnParallel = nullptr, *BtnIsometrisch = nullptr;
    QScrollBar *WinkelPhi = nullptr, *WinkelPsi = nullptr, *WinkelKippen = nullptr, *ScrollSchrittweite = nullptr,
               *ScrollZoom = nullptr, *ScrollSpeed = nullptr, *ScrollHoehe = nullptr, *ScrollPosition = nullptr,
               *ScrollObjektiv = nullptr;
    QCheckBox *CheckSpannung = nullptr, *CheckDehnungsebene = nullptr;
    QLabel *Panel1 = nullptr, *Panel2 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr,
           *Label4 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr,
              *GroupBox6 = nullptr, *GroupBox7 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Arrow keys of the stress-view windows; false for other keys.
bool Sp3DTaste(int key);

} // namespace sektra2
