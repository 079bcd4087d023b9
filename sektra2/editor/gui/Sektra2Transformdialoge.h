/*
 * Declares the windows for shifting, rotating and mirroring points. Each offers an OK path with
 * typed values, a cancel path and a button that leaves the rest to the mouse; Eingabe gathers the
 * fields into one value for the OK and mouse paths. The widgets are public members that the
 * constructor creates before other methods use them.
 */
#pragma once

#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/editor/gui/TEingabeDialog.h"

namespace sektra2 {

// "Punkt(e) Verschieben": move by a vector, in place or as copies, or hand over to the mouse.
class TSchieben : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TSchieben(QWidget* eltern = nullptr);
    void WechselSprache() override;
    SchiebenEingabe Eingabe() const;
    void BtnOKClick();
    void BtnESCClick();
    void BtnSchiebenClick();
    void CheckRelativClick();
    void CheckKopierenClick();

    QCheckBox* CheckRelativ;
    QCheckBox* CheckKopieren;
    // VonY and VonZ matter only for an absolute shift; relative mode hides them and sets them to
    // zero.
    QLineEdit *VonY, *VonZ, *NachY, *NachZ, *AnzKopien;
    QLabel *Label1, *Label2, *Label3;
    QPushButton *BtnOK, *BtnESC, *BtnSchieben;

protected:
    void FormShow() override;
};

// "Punkt(e) rotieren".
class TRotieren : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TRotieren(QWidget* eltern = nullptr);
    void WechselSprache() override;
    RotierenEingabe Eingabe() const;
    void BtnOKClick();
    void BtnEscClick();
    void BtnRotierenClick();

    QLineEdit *PktY, *PktZ, *Winkel, *AnzKopien;
    QCheckBox* CheckKopieren;
    QLabel *Label3, *Label4, *Label5;
    QPushButton *BtnOK, *BtnEsc, *BtnRotieren;

protected:
    void FormShow() override;
};

// "Punkt(e) spiegeln".
class TSpiegeln : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TSpiegeln(QWidget* eltern = nullptr);
    void WechselSprache() override;
    SpiegelnEingabe Eingabe() const;
    void BtnOKClick();
    void BtnEscClick();
    void BtnSpiegelnClick();

    // Winkel is the axis angle in degrees and the only member through which Eingabe learns of the
    // axis buttons.
    QLineEdit *PktY, *PktZ, *Winkel;
    QRadioButton *Y_Achse, *Z_Achse, *AchseFrei;
    QCheckBox* CheckKopieren;
    QLabel *Label1, *Label2;
    QPushButton *BtnOK, *BtnEsc, *BtnSpiegeln;

protected:
    void FormShow() override;
};

} // namespace sektra2
