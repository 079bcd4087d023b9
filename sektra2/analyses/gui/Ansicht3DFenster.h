#pragma once

#include <QImage>
#include <QWidget>

class QTimer;
class QToolButton;

namespace platform {
class Canvas;
}

namespace sektra2 {

class TSteuerungsfenster3D;

// The frame that the two turning 3-D views share (the interaction surface and the stress
// picture): a floating window over a software-rendered picture, its turning timer, dragging,
// Escape, and closing together with its tool window. What a view draws and how it turns is its
// own.
class TAnsichtsfenster3D : public QWidget {
    Q_OBJECT

public:
    // name: object name; oben: its top edge after creation.
    TAnsichtsfenster3D(const char* name, int oben, QWidget* eltern);

    // One frame (the turning step included) into the picture, then a repaint.
    void Zeichne();
    const QImage& Bild() const { return bild_; }
    // The tool window that steers this view.
    virtual TSteuerungsfenster3D* Steuerung() const = 0;

    double Schritt = 0.0;    // radians per tick, sign = direction
    bool Dreht = false;
    int Intervall = 9;       // ms
    QTimer* Timer3D = nullptr;

protected:
    // The turning step of a frame (only while turning).
    virtual void Drehe() = 0;
    // Takes the settings of the tool window before a frame is drawn.
    virtual void VorDemBild() {}
    virtual void Male(platform::Canvas& c, int breite, int hoehe) = 0;
    // Run when the window closes, before the tool window is closed.
    virtual void BeimSchliessen() {}
    // A key besides Escape; false when the view does not use it.
    virtual bool Taste(int) { return false; }

    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    bool ziehen_ = false;
    QPoint maus_;

private:
    QImage bild_;
};

// The tool window that both 3-D views share: turning left, pause and right, BMP export and
// Exit, placed below its view and closed together with it.
class TSteuerungsfenster3D : public QWidget {
    Q_OBJECT

public:
    TSteuerungsfenster3D(const char* name, QWidget* eltern);

    void BtnLeftClick();
    void BtnRightClick();
    void BtnPauseClick();
    void BtnBMPClick();
    // The view it steers.
    virtual TAnsichtsfenster3D* Ansicht() const = 0;

    QToolButton *BtnLeft = nullptr, *BtnPause = nullptr, *BtnRight = nullptr, *BtnBMP = nullptr, *BtnEsc = nullptr;

protected:
    // A tool button of the window (ohneFokus: it never takes the focus from the arrow keys).
    QToolButton* Knopf(QWidget* in, const char* name, const QString& text, bool umschalten, bool ohneFokus);
    // The three turning buttons, BMP and Exit (connected); call while building the window.
    void BaueKnoepfe(QWidget* drehen, QWidget* rest, bool ohneFokus);
    // Run when the window is shown, before it is placed below its view.
    virtual void BeimZeigen() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Below the frame of the shown view.
    void UnterDieAnsicht();
};

// Closing one window of the pair closes the other once.
extern bool Ansicht3DSchliesst;

} // namespace sektra2
