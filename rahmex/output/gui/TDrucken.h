#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateiDialog.h"

#include "rahmex/output/GrafikDrucklayout.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace rahmex {

class TGraphEingabe;

// Page number the setup proposes; advanced after each job.
extern int NaechsteSeitenNr;

// Print setup of the graphic print: printer, orientation, size and position of the print area,
// page number; marks the printed part of the main view while it is open.
class TDrucken1 : public QDialog {
public:
    explicit TDrucken1(TGraphEingabe& haupt);
    void WechselSprache();
    GrafikDruckEinstellungen Einstellungen() const;
    // The printer the setup prints on; a PDF file when no printer is installed.
    std::string PdfDatei;
    // Asks for the PDF file when printing to a file (a Qt save dialog; tests script it).
    std::unique_ptr<platform::DateiDialog> PdfDialog;
    void ZeigeDruckbereich();
    void BtnOKClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Modus();
    void WahlDruckerChange();
    void DruckerWerte();
    TGraphEingabe& haupt_;
    QComboBox* drucker_;
    QRadioButton *hoch_, *quer_, *seiteRand_, *seiteCM_, *horMitte_, *horLinks_, *verMitte_, *verOben_;
    QLineEdit *rand_, *grX_, *grY_, *abstandX_, *abstandY_;
    QSpinBox* seite_;
    QSpinBox* schrift_;
    QLabel *label1_, *label2_, *label3_, *label4_, *label6_, *label7_, *labArea_, *labResolution_;
    QGroupBox *papierGruppe_, *groesseGruppe_, *horGruppe_;
};

// The job window: starts the print 10 ms after it appears; Abbrechen asks the job to abort.
class TDrucken2 : public QDialog {
public:
    explicit TDrucken2(QWidget* eltern = nullptr);
    void WechselSprache();
    bool Abbruch = false;
    bool Ergebnis = false;
    // Shows the window modally and runs job() from its timer.
    void Starte(const std::string& drucker, std::function<bool(const bool& abbruch)> job);

private:
    QLabel* drucker_;
    QTimer* timer_;
    std::function<bool(const bool&)> job_;
};

TDrucken1& Drucken1(TGraphEingabe& haupt);
TDrucken2& Drucken2();
void EntferneDruckfenster();

} // namespace rahmex
