#pragma once

#include "sektra2/analyses/Spannung3D.h"

#include <QImage>
#include <QWidget>

class QCheckBox;
class QScrollBar;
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

// "3D-Steuerung" of the stress view: stresses, strain plane, zoom and height of the stresses.
class TSteuerung3D : public QWidget {
    Q_OBJECT

public:
    explicit TSteuerung3D(QWidget* eltern = nullptr);

    void WechselSprache();

    QCheckBox *CheckSpannung = nullptr, *CheckDehnungsebene = nullptr;
    QScrollBar *ScrollZoom = nullptr, *ScrollHoehe = nullptr;
    QToolButton* BtnEsc = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace sektra2
