#pragma once

#include <QDialog>

#include "rahmex/input/Eigengewicht.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rahmex {

// Assistant for dead load: line loads from the weight per metre of the ticked sections on
// every bar, times factors for x and y.
class TEigengewichtFrm : public QDialog {
public:
    explicit TEigengewichtFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    EigengewichtEingabe Lies() const;

    // Handlers (also called by tests).
    void BtnNeuClick();
    void BtnOKClick();
    void BtnEscClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel *labelLF_, *labelX_, *labelY_, *hinweisX_, *hinweisY_, *titel_;
    QComboBox* lfBox_;
    QLineEdit *editX_, *editY_;
    QListWidget* liste_;
    QPushButton *btnNeu_, *btnOK_, *btnEsc_;
};

TEigengewichtFrm& EigengewichtFrm();
void EntferneEigengewichtFrm();

} // namespace rahmex
