#pragma once

#include "sektra2/analyses/MN3DAnsicht.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

class QLabel;
class QScrollBar;
class QTimer;
class QToolButton;

namespace sektra2 {

// "3D-Darstellung Interaktion N / M.y / M.z": the interaction surface turning in 3-D, shaded or
// as grid lines (setting 27), rendered in software; dragging turns and tilts it.
class TMN3D : public QWidget {
    Q_OBJECT

public:
    explicit TMN3D(QWidget* eltern = nullptr);

    void WechselSprache();
    // Set-up from the interaction table (InitMN3D).
    void Einrichten();
    // Takes the surface of a new run from the interaction table; the view stays as it is.
    void LadeFlaeche();
    // One frame (the turning step included) into the picture, then a repaint.
    void Zeichne();
    const QImage& Bild() const { return bild_; }

    MN3DModell Modell;
    MN3DSicht Sicht;
    double Schritt = 0.0;    // radians per tick, sign = direction
    bool Dreht = false;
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
    QPoint maus_;
};

// "3D-Steuerung": turning, zoom and light of the interaction view.
class TSteuerungMN : public QWidget {
    Q_OBJECT

public:
    explicit TSteuerungMN(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnLeftClick();
    void BtnRightClick();
    void BtnPauseClick();
    void CheckLichtClick();
    void BtnBMPClick();

    QToolButton *BtnLeft = nullptr, *BtnPause = nullptr, *BtnRight = nullptr, *CheckLicht = nullptr, *BtnBMP = nullptr,
                *BtnEsc = nullptr;
    // Glyphs of the light button: off and on.
    QIcon Image0, Image1;
    QLabel* Label1 = nullptr;
    QScrollBar *ScrollZoom = nullptr, *WinkelPhi = nullptr, *WinkelPsi = nullptr, *ScrollSchrittweite = nullptr,
               *ScrollSpeed = nullptr, *ScrollPosition = nullptr, *ScrollObjektiv = nullptr;
    QLabel* Panel1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// Closing one window of the pair closes the other once.
extern bool Ansicht3DSchliesst;

} // namespace sektra2
