#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Ansichtseinstellungen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace rahmex {

// Dialog "Einstellungen": the display and editing preferences of the settings file on three
// pages ("Darstellung", "Bearbeiten", "Vektorgrafik"). OK checks every field, stores them,
// writes the settings file and redraws; "Abbrechen" discards the edits.
class TAnsicht : public QDialog {
    Q_OBJECT

public:
    explicit TAnsicht(QWidget* eltern = nullptr);

    // The colour dialog (replaceable in tests): the chosen colour, or nothing on cancel.
    std::function<std::optional<platform::Farbe>(platform::Farbe)> Farbwahl;

    QTabWidget* PageControl1 = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnEsc = nullptr;
    QPushButton* BtnSandard = nullptr;
    QGroupBox* BoxRaster = nullptr;
    QLabel* LabelCopyStab = nullptr;

    // The controls as the struct of the settings, and back.
    TAnsichtWerte Werte() const;
    void Zeige(const TAnsichtWerte& w);

    void FormShow();
    void BtnOKClick();
    void BtnSandardClick();
    void WechselSprache();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* BaueDarstellung();
    QWidget* BaueBearbeiten();
    QWidget* BaueVektorgrafik();
    QCheckBox* Box(const char* name, int position, QWidget* eltern);
    QLineEdit* Edit(const char* name, int position, QWidget* eltern);
    QSpinBox* UpDown(const char* name, int position, int min, int max, QWidget* eltern);
    QPushButton* Panel(const char* name, int position, QWidget* eltern);
    QLabel* Text(const char* name, QWidget* eltern);
    void Faerbe(QPushButton* panel, int farbe);
    void PanelKlick(QPushButton* panel);
    void RasterEin(bool an);

    QCheckBox* grafik_ = nullptr;    // "mit Grafik"
    QCheckBox* grafik2_ = nullptr;   // the unlabelled box beside it
    QCheckBox* federn_ = nullptr;
    QCheckBox* rasterEin_ = nullptr;
    QCheckBox* copyStab_ = nullptr;
    QLineEdit* rasterStep_ = nullptr;
};

// The program's dialog; created on first use.
TAnsicht& Ansicht();
void EntferneAnsicht();

} // namespace rahmex
