#pragma once

#include <QDialog>

#include <array>

#include "rahmex/calc/Laststufen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class Canvas;
class PaintSurface;
struct MausEreignis;
} // namespace platform

namespace rahmex {

// Window "Laststufen": the load histories with their graph, the shapes and marked steps, the
// load cases of each history, the histories of shrinkage, prestress and creep, and the number
// of load steps.
class TLastInkrementFrm : public QDialog {
    Q_OBJECT

public:
    explicit TLastInkrementFrm(QWidget* eltern = nullptr);

    void WechselSprache();

    // Handlers (also called by tests).
    void FormShow();
    void LBLastverlaufClick(int i);
    void FormKnopfClick(int form);
    void UpDownLastschrittClick(int s);
    void BtnSetClick();
    void BtnDelClick();
    void BtnNeuClick();
    void BtnDelLVClick();
    void BtnDazuClick();
    void BtnWegClick();
    void BtnSetLFClick();
    void LBSchwindenChange();
    void BtnBildClick();

    const Laststufen& Zustand() const { return z_; }
    platform::PaintSurface* PB() const { return pb_; }
    // Bottom of the plot area of the last drawing.
    int PlotUnten() const { return unten_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PBPaint(platform::Canvas& c);
    void PBMaus(const platform::MausEreignis& e, bool bewegung);
    // Moves the marker to the selected step when it changed.
    void Markiere(platform::Canvas& c);
    void NeuZeichnen();
    void FuelleVerlaeufe();
    void FuelleLastfaelle();
    void Freigaben();
    QToolButton* FormKnopf(int form) const { return formen_[static_cast<std::size_t>(form - 1)]; }

    Laststufen z_;
    int unten_ = 0;
    platform::PaintSurface* pb_;
    QLabel* label4_;
    QLineEdit* editAnzLS_;
    QPushButton* btnSetLF_;
    QLabel* labLastschritt_;
    QSpinBox* upDownLastschritt_;
    QLineEdit* editLastFaktor_;
    QPushButton* btnSet_;
    QPushButton* btnDel_;
    std::array<QToolButton*, 7> formen_{};
    QPushButton* btnBild_;
    QPushButton* btnSchliessen_;
    QLabel* label3_;
    QListWidget* lbLastverlauf_;
    QPushButton* btnNeu_;
    QPushButton* btnDelLV_;
    QLabel* label1_;
    QListWidget* lbZuge_;
    QToolButton* btnDazu_;
    QToolButton* btnWeg_;
    QLabel* label2_;
    QListWidget* lbNicht_;
    std::array<QLabel*, 3> comboLabels_{};
    QComboBox* lbSchwinden_;
    QComboBox* lbVorspannung_;
    QComboBox* lbKriechen_;
};

// The program's window; created on first use.
TLastInkrementFrm& LastInkrementFrm();
void EntferneLastInkrementFrm();

} // namespace rahmex
