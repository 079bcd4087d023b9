#pragma once

#include "sektra2/editor/Sektra2Lastdialoge.h"
#include "sektra2/editor/Parameterdialog.h"
#include "sektra2/editor/gui/TEingabeDialog.h"

class QSpinBox;
class QTableWidget;

namespace platform {
class PaintSurface;
}

namespace sektra2 {

// "Einwirkung": one load case at a time on a working copy.
class TBelastung : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TBelastung(QWidget* eltern = nullptr);
    void WechselSprache() override;
    LastfallFelder Felder() const;
    void BtnOKClick();
    void BtnEscClick();
    void BtnRechneClick();
    void BtnListeClick();

    QSpinBox* LFNummer;
    QLineEdit *NTxt, *MyTxt, *MzTxt, *SPkt_y, *SPkt_z;
    QRadioButton* SP[4];
    QPushButton *BtnRechne, *BtnListe, *BtnOK, *BtnEsc;
    QLabel *Label1, *Label2, *Label3, *Label4, *Labely, *Labelz;

protected:
    void FormShow() override;

private:
    void ZeigeLastfall();
    void Bezugsart();
    QGroupBox* bezug_ = nullptr;
    bool gerechnet_ = false;
};

// "Einwirkung (alle Lastfälle)": all load cases as grid rows, pasted and copied as text.
class TBelastungListe : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TBelastungListe(QWidget* eltern = nullptr);
    void WechselSprache() override;
    std::vector<LastZeile> Zeilen() const;
    bool BtnOKClick();
    void BtnCopyClick();
    void BtnInsertClick();
    void BtnDeleteClick();
    // Paste of a given text (the clipboard's in the button).
    void FuegeEin(const std::string& text);

    QTableWidget* LastGrid;
    QPushButton *BtnCopy, *BtnInsert, *BtnDelete, *BtnOK, *BtnEsc;
    QGroupBox* TypBox;
    QLabel* Legende;
    platform::PaintSurface* PB;  // grey arrow from the legend towards the grid

protected:
    void FormShow() override;
};

// "Berechnungs-Parameter".
class TParameter : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TParameter(QWidget* eltern = nullptr);
    void WechselSprache() override;
    ParameterEingabe Eingabe() const;
    void BtnOKClick();
    void BtnStandardClick();
    void DIN1045AltClick();
    void EC2Click();

    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QSpinBox* UpDown1;
    QCheckBox* CheckZugdehnung;
    QPushButton *DIN1045Alt, *EC2, *BtnStandard, *BtnOK, *BtnEsc;
    QLabel* Label[9];

protected:
    void FormShow() override;

private:
    void Zeige(const ParameterEingabe& e);
    bool Aufgezeichnet_ = false;  // this showing has recorded its undo step
};

} // namespace sektra2
