#pragma once

#include <QDialog>
#include <QPointer>

#include <array>

#include "rahmex/output/NumErgebnisse.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace rahmex {

// Choice of the parts of the numeric results report; OK stores it and writes the report.
class TNumErg : public QDialog {
    Q_OBJECT

public:
    explicit TNumErg(QWidget* eltern = nullptr);

    NumErgAuswahl Auswahl() const;
    void WechselSprache();
    // OK: stores the choice in the settings, closes, writes the report.
    void BtnOKClick();
    QCheckBox* Box(const char* name) const;
    // The main window, at whose top left corner the dialog opens.
    void SetzeBezug(QWidget* hauptfenster) { bezug_ = hauptfenster; }

protected:
    void showEvent(QShowEvent* e) override;
    // OK is the cancel button too: Esc runs OK.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void SetzeAuswahl(const NumErgAuswahl& a);
    void CheckStabClick();

    std::array<QCheckBox*, 16> boxen_{};
    QGroupBox* knoten_;
    QPushButton* ok_;
    QPushButton* abbrechen_;
    QPointer<QWidget> bezug_;
};

// Writes the report with the dialog's choice into the text window.
void NumErgebnisListe();
// The program's dialog; created on first use.
TNumErg& NumErg();
void EntferneNumErg();

} // namespace rahmex
