#pragma once

#include <array>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/gui/Lastplatzierungsdialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rahmex {

// Dialog "Erzeugen einer Linienlast": line loads in six directions with a constant part and
// a gradient, or prestrain and precurvature, placed with the mouse (mode 9).
class TNeuLinienlast : public TLastplatzierungsDialog {
public:
    explicit TNeuLinienlast(QWidget* eltern = nullptr);

    void WechselSprache();
    LinienlastEingabe Lies() const;
    void Zeige(const LinienlastEingabe& e);

    // Handlers (also called by tests).
    void CheckLxClick();
    void CheckBalkenEndeClick(bool vordehnung);
    void BtnInfoClick();
    void BtnInfo2Click();
    void BtnNeuClick();
    void BtnOKClick();

protected:
    // The mode may have continued the constant part of a growing load.
    void ZeigeFelder() override { Zeige(LinienlastFelder); }
    void MerkeFelder() override { LinienlastFelder = Lies(); }

private:
    void Endfeld(bool vordehnung);

    QLabel* labelLF_;
    QPushButton* btnNeu_;
    QTabWidget* seiten_;
    QWidget *tabLinienlast_, *tabEps0K_;
    QGroupBox* gruppeRichtung_;
    std::array<QRadioButton*, LinienrichtungTyp.size()> richtung_{};
    QLabel *labelLokal_, *labelGlobal_, *labelProjektion_;
    QPushButton* btnInfo2_;
    QLabel *labelFF_, *labelFS_, *labelXa_, *labelXe_;
    QLineEdit *editFF_, *editFS_, *editXa_, *editXe_;
    QCheckBox *checkGradient_, *checkBalkenEnde_;
    QGroupBox *gruppeEps0_, *gruppeK_, *gruppePosition_;
    QLabel *labelXa2_, *labelXe2_;
    QLineEdit *editEps0_, *editK_, *editXa2_, *editXe2_;
    QCheckBox* checkBalkenEnde2_;
    QPushButton* btnInfo_;
    QPushButton *btnOK_, *btnEsc_;
};

TNeuLinienlast& NeuLinienlast();
void EntferneNeuLinienlast();

} // namespace rahmex
