#pragma once

#include <QDialog>

#include "rahmex/input/Parabelassistent.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QSpinBox;

namespace rahmex {

class TSkizzenfeld;

// Assistant "Parabel erzeugen (Seilstruktur)": a chain of bars on a parabola with fixed ends,
// optionally with a line load in global y.
class TParabel : public QDialog {
public:
    explicit TParabel(QWidget* eltern = nullptr);

    void WechselSprache();
    ParabelEingabe Lies() const;

    // Handlers (also called by tests).
    void CheckLastClick();
    void BtnNeuClick();
    void BtnOKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QGroupBox* geometrie_;
    QLabel *labelL_, *labelStich_, *labelQuer_, *labelAnzahl_, *labelLF_, *labelLast_, *labelRichtung_;
    QLineEdit *editL_, *editStich_, *editX0_, *editY0_, *editLast_;
    QComboBox *querAnfang_, *lfBox_;
    QSpinBox* anzahl_;
    QCheckBox* checkLast_;
    QRadioButton *checkEG_, *checkSchnee_;
    QPushButton *btnNeu_, *btnOK_, *btnEsc_;
    TSkizzenfeld* bild_;
};

TParabel& Parabel();
void EntferneParabel();

} // namespace rahmex
