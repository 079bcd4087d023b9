#pragma once

#include "sektra2/editor/Formdialoge.h"
#include "sektra2/editor/Punktdialoge.h"
#include "sektra2/editor/gui/TEingabeDialog.h"

class QPlainTextEdit;
class QTableWidget;
class QTabWidget;

namespace sektra2 {

// "Punkt erzeugen": one point per apply, typed or clicked with the mouse.
class TNeuKnoten : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TNeuKnoten(QWidget* eltern = nullptr);
    void WechselSprache() override;
    NeuKnotenEingabe Eingabe() const;
    bool BtnAnwendenClick();
    void BtnOKClick();
    void BtnEscClick();
    void BtnPktMausClick();
    void ArtGeaendert();

    QLineEdit *PktY, *PktZ;
    QLabel *PktNummer, *Label1, *Label2;
    QRadioButton *CheckPolygon, *CheckBewehrung;
    TBewehrungspanel* Panel;
    QPushButton *BtnOK, *BtnAnwenden, *BtnEsc, *BtnPktMaus;

protected:
    void FormShow() override;
};

// "Punkte in einer Liste erzeugen": many points from a free table or a grid.
class TNeuKnotenListe : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TNeuKnotenListe(QWidget* eltern = nullptr);
    void WechselSprache() override;
    NeuKnotenListeEingabe Eingabe() const;
    void BtnOKClick();
    void ArtGeaendert();
    // The kind of the checked button.
    Punktlistenart GewaehlteArt() const;

    std::array<QRadioButton*, Punktlistenarten.size()> CheckPktArt{};  // in the order of Punktlistenart
    QRadioButton* Polygontyp[2];
    QTabWidget* PageControl;
    QPlainTextEdit* TxtKnoten;
    QTableWidget* TabKnoten;
    QLabel* Label1;
    TBewehrungspanel* Panel;
    QPushButton *BtnOK, *BtnEsc;

protected:
    void FormShow() override;

private:
    QGroupBox *art_, *typ_;
    bool materialGewaehlt_ = false;
};

// "Rechteck erzeugen".
class TRechteck : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TRechteck(QWidget* eltern = nullptr);
    void WechselSprache() override;
    RechteckDialogEingabe Eingabe() const;
    void Uebernimm(const RechteckDialogEingabe& e);
    bool BtnOKClick();
    void BtnRechteckClick();
    void ModusGeaendert();

    QLineEdit *Y1_Koord, *Z1_Koord, *Y2_Koord, *Z2_Koord;
    QLabel *Label1, *Label2;
    QRadioButton *WahlQue, *WahlAus, *WahlBew;
    TBewehrungspanel* Panel;
    QPushButton *BtnOK, *btn_esc, *BtnRechteck;

protected:
    void FormShow() override;

private:
    // The material and prestrain offered for the typed recess (RechteckAnbieten).
    void Biete();

    bool materialGewaehlt_ = false;   // the user picked the material since showing
    bool zeigt_ = false;              // FormShow fills the fields
};

// "Querschnitt: Kreis erzeugen".
class TKreisNeu : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TKreisNeu(QWidget* eltern = nullptr);
    void WechselSprache() override;
    KreisDialogEingabe Eingabe() const;
    void Uebernimm(const KreisDialogEingabe& e);
    bool BtnOKClick();
    void BtnKreisClick();
    void ModusGeaendert();

    QLineEdit *Y_Koord, *Z_Koord, *Radius, *Durchmesser, *AnzPktStr;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QRadioButton *BtnFlaechenGleich, *BtnRadiusGleich;
    QRadioButton *WahlQue, *WahlAus, *WahlBew;
    TBewehrungspanel* Panel;
    QPushButton *BtnOK, *btn_esc, *BtnKreis;

protected:
    void FormShow() override;

private:
    void Biete();

    bool radiusSchreibt_ = false;
    bool materialGewaehlt_ = false;
    bool zeigt_ = false;
};

} // namespace sektra2
