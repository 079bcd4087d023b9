#pragma once

#include <QDialog>

#include "rahmex/input/Stabdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rahmex {

// Dialog "Stab / Stabzug erzeugen": bar type, hinges and sections of new bars, drawn as a chain
// with the mouse or created from a list of node pairs.
class TNeuStab : public QDialog {
public:
    static constexpr int BreiteOhneListe = 300;
    static constexpr int BreiteMitListe = 501;

    explicit TNeuStab(QWidget* eltern = nullptr);

    void WechselSprache();
    // The choices of the dialog as bars take them.
    StabEingabe Eingabe() const;
    // During the bar-chain mode: the node at which the next bar starts (−1 none yet).
    int Tag() const { return StabketteFelder.Tag; }
    void SetzeTag(int knoten) { StabketteFelder.Tag = knoten; }

    // Handlers (also called by tests).
    void StabtypClick();
    void QuerAnfangChange();
    void QuerEndeChange();
    void CheckBalkenEndeClick();
    void BtnVorClick();
    void BtnNextClick();
    void BtnListeClick();
    void BtnMausClick();
    void BtnOKClick();
    void BtnEscClick();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FuelleQuerschnitte();

    QGroupBox* gruppeTyp_;
    QRadioButton* biegung_;
    QRadioButton* zug_;
    QRadioButton* druck_;
    QGroupBox* gruppeGelenke_;
    QCheckBox* checkRa_;
    QCheckBox* checkRe_;
    QLabel* gelenkLinks_;
    QLabel* gelenkRechts_;
    QGroupBox* gruppeQuerschnitt_;
    QLabel* labelAnfang_;
    QLabel* labelEnde_;
    QComboBox* querAnfang_;
    QComboBox* querEnde_;
    QCheckBox* checkBalkenEnde_;
    QLabel* labelVoute_;
    QToolButton* btnVor_;
    QToolButton* btnNext_;
    QPushButton* btnMaus_;
    QPushButton* btnEsc_;
    QPushButton* btnListe_;
    QWidget* listenTeil_;
    QLabel* labelListe_;
    QPlainTextEdit* memo_;
    QPushButton* btnOK_;
    QPushButton* btnEsc2_;
};

TNeuStab& NeuStab();
void EntferneNeuStab();

} // namespace rahmex
