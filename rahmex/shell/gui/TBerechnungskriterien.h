#pragma once

#include <QDialog>

#include "rahmex/calc/KriterienEingabe.h"

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace rahmex {

// Dialog "Parameter / Berechnungskriterien": the model's calculation criteria and the program's
// calculation switches on five pages; OK takes them over, the disk button stores the criteria
// as the defaults of new models, "Lastverlauf . . ." opens the load-history window.
class TBerechnungskriterien : public QDialog {
    Q_OBJECT

public:
    explicit TBerechnungskriterien(QWidget* eltern = nullptr);

    void WechselSprache();
    // The controls as plain values, and back.
    KriterienEingabe Eingabe() const;
    void ZeigeEingabe(const KriterienEingabe& e);

    // Handlers (also called by tests).
    void FormShow();
    void BtnOKClick();
    void BitBtn1Click();
    void BtnArtLastInkrClick();
    void BtnNumErgAuswahlClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void EditAnzInkrChange();
    void EditSteigungChange();
    void CheckProtokollClick();
    void CheckStabExtrapolationClick();
    // Places the edits of the convergence limits on the blanks of their captions.
    void LegeEditsAuf();
    void Info(const std::string& text);

    QTabWidget* seiten_;
    QSpinBox* upDownMinTeil_;
    QLineEdit* editLTeil_;
    QLineEdit* editMinTeilnachVerf_;
    QSpinBox* upDownVouteTeil_;
    QSpinBox* upDownVerf_;
    QSpinBox* upDownSteigung_;
    QSpinBox* upDownMaxVerfeinerung_;
    QLabel* labFehler_;
    QRadioButton* extrapolation1_;
    QRadioButton* extrapolation2_;
    QFrame* shape1_;
    QFrame* shape2_;
    QSpinBox* upDownAnzItUeb_;
    QLineEdit* editKonvergenzUe_;
    QCheckBox* damp01_;
    QLineEdit* editAnzInkr_;
    QPushButton* btnArtLastInkr_;
    QLineEdit* editAnzItLS_;
    QCheckBox* damp02_;
    QLabel* label3_;
    QLabel* label10_;
    QLabel* label4_;
    QLineEdit* editKonvergenzFE1_;
    QLineEdit* editKonvergenzFE2_;
    QLineEdit* editDivergenz_;
    QRadioButton* spannungen1_;
    QRadioButton* spannungen2_;
    QLabel* label9_;
    QLabel* label11_;
    QCheckBox* numErg_;
    QCheckBox* graErg_;
    QCheckBox* femAbbruch_;
    QCheckBox* protokoll_;
    QCheckBox* kv_;
    QCheckBox* vv_;
    QCheckBox* mul_;
    QCheckBox* extrapolation_;
    QCheckBox* lokalK_;
    QCheckBox* iterUebertrg_;
    QLabel* label20_;
};

// The program's dialog; created on first use.
TBerechnungskriterien& Berechnungskriterien();
void EntferneBerechnungskriterien();

} // namespace rahmex
