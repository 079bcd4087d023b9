#pragma once

#include <QDialog>

#include <array>

#include "rahmex/input/Linienlastassistent.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace rahmex {

class TSkizzenfeld;

// Assistant for variable line loads: a table of ordinates over y or x, shown as a diagram,
// put as trapezoidal line loads on the selected bars.
class TErddruckFrm : public QDialog {
public:
    explicit TErddruckFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    LinienlastAssistentEingabe Lies() const;

    // Handlers (also called by tests).
    void CheckRichtungClick();
    void BtnNeuClick();
    void BtnDelClick();
    void BtnOKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel *label1_, *label2_, *labelLF_;
    QComboBox* lfBox_;
    QPushButton *btnNeu_, *btnDel_, *btnOK_, *btnEsc_;
    QGroupBox* richtung_;
    std::array<QRadioButton*, 4> knoepfe_{};
    QPlainTextEdit* memo_;
    TSkizzenfeld* pb_;
};

TErddruckFrm& ErddruckFrm();
void EntferneErddruckFrm();

} // namespace rahmex
