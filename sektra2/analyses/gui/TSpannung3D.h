#pragma once

#include "sektra2/analyses/Ansicht3DSteuerung.h"
#include "sektra2/analyses/Spannung3D.h"

#include <QImage>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class QTimer;
class QToolButton;

namespace sektra2 {

// "3D-Darstellung der Spannungsverteilung": the stresses of the current strain state over the
// section in a turnable 3-D line picture, rendered in software.
class TSpannung3D : public QWidget {
    Q_OBJECT

public:
    explicit TSpannung3D(QWidget* eltern = nullptr);

    void WechselSprache();
    // Builds the picture data from the strain state shown now (before the window shows); tells
    // when the strain lines had to be spaced wider than the setting.
    void Einrichten();
    void Zeichne();
    const QImage& Bild() const { return bild_; }

    Sp3DModell Modell;
    Sp3DSicht Sicht;
    double Schritt = 0.0;    // radians per tick, sign = direction
    bool Dreht = false;      // turning, or a bar handler must not redraw
    int Intervall = 9;       // ms
    QTimer* Timer3D = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage bild_;
    bool ziehen_ = false;
    bool eingerichtet_ = false;
    QPoint maus_;
};

// "3D-Steuerung" of the stress view: turning, tilt and rotation in the plane, zoom, height of
// the stresses, position, lens, the parallel and isometric presets, stresses and strain plane,
// BMP export. The arrow keys of both windows step the turning and tilt bars.
class TSteuerung3D : public QWidget {
    Q_OBJECT

public:
    explicit TSteuerung3D(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnLeftClick();
    void BtnRightClick();
    void BtnPauseClick();
    void BtnParallelClick();
    void BtnIsometrischClick();
    void BtnBMPClick();
    void Pfeil(Pfeiltaste t);

    QToolButton *BtnLeft = nullptr, *BtnPause = nullptr, *BtnRight = nullptr, *BtnParallel = nullptr,
                *BtnIsometrisch = nullptr, *BtnBMP = nullptr, *BtnEsc = nullptr;
    QScrollBar *WinkelPhi = nullptr, *WinkelPsi = nullptr, *WinkelKippen = nullptr, *ScrollSchrittweite = nullptr,
               *ScrollZoom = nullptr, *ScrollSpeed = nullptr, *ScrollHoehe = nullptr, *ScrollPosition = nullptr,
               *ScrollObjektiv = nullptr;
    QCheckBox *CheckSpannung = nullptr, *CheckDehnungsebene = nullptr;
    QLabel *Panel1 = nullptr, *Panel2 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr,
           *Label4 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr,
              *GroupBox6 = nullptr, *GroupBox7 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Arrow keys of the stress-view windows; false for other keys.
bool Sp3DTaste(int key);

} // namespace sektra2
