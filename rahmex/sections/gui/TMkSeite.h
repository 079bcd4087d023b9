#pragma once

#include <QWidget>

#include "rahmex/sections/MkLinie.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace platform {
class Canvas;
class PaintSurface;
}

namespace rahmex {

// One curve of the page: linear with a stiffness or a grid of up to 50 points, with its
// buttons (delete, mirror, copy, insert) and its chart.
class TMkKurve : public QWidget {
    Q_OBJECT

public:
    // The moment-curvature curve (GridMk, BtnDelete …) or the normal-force-strain one (GridNeps, BtnDelete2 …).
    TMkKurve(bool momente, QWidget* eltern);

    void Leeren(bool linear);
    MkTabelle Tabelle() const;
    void SetzeTabelle(const MkTabelle& t);
    void WechselSprache();

    QTableWidget* Grid() const { return grid_; }
    QRadioButton* Linear() const { return linear_; }
    QRadioButton* Nichtlinear() const { return nichtlinear_; }
    QLineEdit* Steifigkeit() const { return steifigkeit_; }
    QToolButton* Knopf(int i) const { return knoepfe_[i]; } // delete, mirror, copy, insert
    platform::PaintSurface* PB() const { return pb_; }

    void Neuzeichnen();
    void LinearClick();
    void BtnDeleteClick();
    void BtnSpiegelnClick();
    void BtnCopyClick();
    void BtnInsertClick();

private:
    void Zeichne(platform::Canvas& c);

    bool momente_;
    bool setzt_ = false;
    QRadioButton *linear_, *nichtlinear_;
    QLabel* label_;
    QLineEdit* steifigkeit_;
    QTableWidget* grid_;
    QToolButton* knoepfe_[4];
    platform::PaintSurface* pb_;
};

// Page "M-k-Linie": the bending and the axial curve of a section of type 7 and its shear
// choice. An input and preview aid only: nothing of it is stored in the section.
class TMkSeite : public QWidget {
    Q_OBJECT

public:
    explicit TMkSeite(QWidget* eltern = nullptr);

    // Empty grids, bending non-linear, axial linear, shear neglected with GA "1E12".
    void Leeren();
    void WechselSprache();

    TMkKurve* Mk() const { return mk_; }
    TMkKurve* Neps() const { return neps_; }
    QRadioButton* CheckGA2() const { return ga2_; }
    QLineEdit* EditGA2() const { return ga_; }

private:
    void CheckGA2Click();

    TMkKurve *mk_, *neps_;
    QRadioButton *ga3_, *ga2_;
    QLabel* label78_;
    QLineEdit* ga_;
};

} // namespace rahmex
