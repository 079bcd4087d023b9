#pragma once

#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Polygondialoge.h"
#include "sektra2/editor/gui/TEingabeDialog.h"

class QComboBox;
class QListWidget;
class QTableWidget;

namespace sektra2 {

// "Eigenschaften Querschnitte": material, kind, prestrain and section values of the marked
// polygons; the corner grid of a single one.
class TQueEigen : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TQueEigen(QWidget* eltern = nullptr);
    void WechselSprache() override;
    QueEigenEingabe Eingabe() const;
    bool BtnOKClick();
    void Einfuegen(bool unterhalb);
    void BtnDelClick();
    void BtnCopyClick();

    QComboBox* MatAusw;
    QRadioButton *AuswQuer, *AuswAussp;
    QPushButton *BtnMaterial, *BtnVordehnung, *BtnDetails, *BtnOberhalb, *BtnUnterhalb, *BtnDel, *BtnCopy, *BtnOK, *BtnEsc;
    QTableWidget* GridPkt;
    QLabel *LabelA, *LabelS, *LabelIyy, *LabelIzz, *LabelIyz, *LabelWinkel, *LabelI1, *LabelI2, *Label1, *Label2;
    int Anzahl = 0;   // marked polygons at showing

protected:
    void FormShow() override;

private:
    void ZeigeZeilen(const std::vector<QueEigenZeile>& z);
    std::vector<QueEigenZeile> Zeilen() const;
    std::vector<QueEigenZeile> gezeigt_;   // the rows as shown
};

// "Eigenschaften" of the selected points.
class TKnKoord : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TKnKoord(QWidget* eltern = nullptr);
    void WechselSprache() override;
    KnKoordEingabe Eingabe() const;
    void BtnOKClick();
    void BtnESCClick();
    void BtnRechneClick();
    void SpeedButton1Click();

    QLineEdit *PktY, *PktZ, *QueGesamt;
    QRadioButton *CheckPolygon, *CheckBewehrung;
    QComboBox* BoxBewGr;
    QPushButton *SpeedButton1, *BtnRechne, *BtnOK, *BtnESC;
    TBewehrungspanel* Panel;
    QLabel *Label1, *Label2;

protected:
    void FormShow() override;

private:
    bool gerechnet_ = false;
    bool aufgezeichnet_ = false;
    bool schreibt_ = false;       // the total or the showing writes the area
    int anzahl_ = 0;              // the selected points at showing
    std::string gesamt_;          // the total shown then
};

// "Polygon erzeugen".
class TPolyNeu : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TPolyNeu(QWidget* eltern = nullptr);
    void WechselSprache() override;
    void BtnNeuPolyClick();

    QComboBox* MatAusw;
    QRadioButton *AuswQuer, *AuswAussp;
    QPushButton *btn_material, *Button1, *BtnNeuPoly, *btn_esc;
    QLabel* LabelEcken;   // the corners of a refused drawing

protected:
    void FormShow() override;

private:
    void ZeigeEcken();

    bool materialGewaehlt_ = false;   // the user picked the material since showing
};

// "Vordehnung / Vorverkrümmung".
class TVordehnung : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TVordehnung(QWidget* eltern = nullptr);
    void WechselSprache() override;
    VordehnungEingabe Eingabe() const;
    void BtnOKClick();

    QLineEdit *txtEps0, *txtky, *txtkz, *txty, *txtz;
    QLabel *Ergebnis, *Label1;
    QPushButton *BtnOK, *BtnEsc;

protected:
    void FormShow() override;
};

// "Selektieren": polygons and whole reinforcement groups.
class TSelektieren : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TSelektieren(QWidget* eltern = nullptr);
    void WechselSprache() override;

    QListWidget *ListeGruppe, *ListeBewehrung;
    QPushButton *BtnAllSelect, *BtnDeSelect, *Button3;
    QLabel *Label1, *Label2, *Label3, *Label4;

protected:
    void FormShow() override;

private:
    bool waechter_ = false;
};

} // namespace sektra2
