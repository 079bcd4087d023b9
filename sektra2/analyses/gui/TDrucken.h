#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateiDialog.h"
#include "sektra2/analyses/Sektra2Drucklayout.h"
#include "sektra2/engine/Sektra2Export.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace platform {
class Picture;
}

namespace sektra2 {

class TDrucken2;

// The print settings "Grafik drucken": printer (a PDF file is always offered), orientation,
// size and position of the print area, first page number, font size of text prints. The job
// mode is the dynamic property "Tag" (0 section picture, 3 picture, 4 text).
class TDrucken1 : public QDialog {
    Q_OBJECT

public:
    explicit TDrucken1(QWidget* eltern = nullptr);
    void WechselSprache();
    int Modus() const;
    void SetzeModus(int modus);
    DruckEingaben Eingaben() const;
    // The printer of the current choice, in the chosen orientation.
    std::unique_ptr<QPrinter> Drucker() const;
    // The layout check with its message box; the layout when it passes.
    std::optional<DruckLayout> PruefeEingaben();
    // OK: check, close, then the job in TDrucken2.
    void BtnOKClick();
    // The paired job window (the register's or the one of the exports).
    TDrucken2* Drucken2 = nullptr;
    // The file of the "PDF" entry.
    std::string PdfDatei;
    // Asks for the PDF file when printing to a file (a Qt save dialog; tests script it).
    std::unique_ptr<platform::DateiDialog> PdfDialog;
    // True when the last job printed.
    bool Gedruckt = false;

    QComboBox* WahlDrucker;
    QLabel *LabArea, *LabResolution, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QGroupBox *WahlPapierformat, *GroupBox1, *DruckPosHor, *DruckPosVer;
    QRadioButton *Hochformat, *Querformat, *SeiteRand, *SeiteCM, *HorMitte, *HorLinks, *VerMitte, *VerOben;
    QLineEdit *TextRand, *TextGrX, *TextGrY, *TextAbstandX, *TextAbstandY;
    QSpinBox *UpDown1, *UpDown2;
    QCheckBox* CheckNumErg;
    QPushButton *BtnOK, *BtnEsc;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void DruckerWerteZeigen();
    void SeiteRandClick();
    void SeiteCMClick();
    void PositionClick();
};

// The job window "Drucken": the printer's name and a cancel button; its one-shot timer starts
// the job 10 ms after it appears.
class TDrucken2 : public QDialog {
    Q_OBJECT

public:
    explicit TDrucken2(QWidget* eltern = nullptr);
    void WechselSprache();
    // Shows the window modally and runs job from its timer; the job's result.
    bool Starte(const std::string& drucker, std::function<bool(const bool& abbruch)> job);
    bool DruckAbbruch = false;

    QLabel *Label1, *LabelDrucker;
    QPushButton* Abbrechen;

private:
    QTimer* TimerDruck;
    std::function<bool(const bool&)> job_;
    bool ergebnis_ = false;
};

// The print dialog pair: the register's while the library's windows exist, else one pair
// created on first use and kept.
TDrucken1* Drucken1();
// Frees the pair of the exports (at the application's end).
void GibDruckpaarFrei();

// The editor's print command: the section picture, with the numeric results offered when a
// result is shown.
void DruckeQuerschnitt();

} // namespace sektra2

// The library's print functions (also registered with the utility library when it loads).
extern "C" {
// Prints a text under a title; the result is 0.
SEKTRA2_EXPORT std::int32_t DruckeText(const char* text, const char* titel);
// Prints the caller's picture; 2 (the dialog's cancel result) whether printed or not.
SEKTRA2_EXPORT std::int32_t DruckeMetaFile(const platform::Picture* bild);
// The same for a picture of the named file (full path or name), which the page footer names in
// place of the section's file; datei nullptr: the section's file. Registered with the viewer.
SEKTRA2_EXPORT std::int32_t DruckeMetaFileFuer(const platform::Picture* bild, const char* datei);
}
