#pragma once

#include <array>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/gui/Lastplatzierungsdialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rahmex {

class TSkizzenfeld;

// Dialog "Einzellast erzeugen": kind, direction, value, position and load case of single
// loads on bars, placed with the mouse (mode 10).
class TNeuBelastung : public TLastplatzierungsDialog {
public:
    explicit TNeuBelastung(QWidget* eltern = nullptr);

    void WechselSprache();
    EinzellastEingabe Lies() const;
    void Zeige(const EinzellastEingabe& e);

    // Handlers (also called by tests).
    void CheckEinzelkraftClick();
    void CheckLxClick();
    void BtnNeuClick();
    void BtnOKClick();

protected:
    void ZeigeFelder() override { Zeige(EinzellastFelder); }
    void MerkeFelder() override { EinzellastFelder = Lies(); }

private:
    QLabel* labelLF_;
    QPushButton* btnNeu_;
    QGroupBox* gruppeArt_;
    std::array<QRadioButton*, EinzellastArten.size()> art_{};
    QLabel *labelWert_, *label6_, *labelX_, *einheitX_, *labelWinkel_, *einheitWinkel_;
    QLineEdit *editLast_, *editX_, *editWinkel_;
    QGroupBox* gruppeRichtung_;
    std::array<QRadioButton*, KraftrichtungTyp.size()> richtung_{};
    QLabel *labelLokal_, *labelGlobal_, *labelWinkelRichtung_;
    TSkizzenfeld* pb_;
    QPushButton *btnOK_, *btnEsc_;
};

TNeuBelastung& NeuBelastung();
void EntferneNeuBelastung();

} // namespace rahmex
