#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The dialogs of mirror, rotate and move. Each shows the fields of its Qt-free input
// (Transformdialoge.h) when it opens and writes them back when it closes; OK runs the
// transform, the mouse button arms the mouse tool.
namespace rahmex {

// Dialog "Spiegeln".
class TSpiegeln : public QDialog {
    Q_OBJECT

public:
    explicit TSpiegeln(QWidget* eltern = nullptr);
    void WechselSprache();

    QLineEdit *PktX, *PktY, *Winkel;
    QSpinBox* WinkelStrg;
    QLabel *BildY, *BildZ, *BildFR;   // the axis choice as a picture
    QRadioButton *Y_Achse, *Z_Achse, *AchseFrei;
    QCheckBox *CheckKopieren, *CheckRotiereFedern;
    QPushButton *BtnOK, *BtnEsc, *BtnSpiegeln;

    void BtnOKClick();
    void BtnEscClick();
    void BtnSpiegelnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Achse();
    void Lies();
    QLabel *punkt_, *achse_;
};

// Dialog "Punkt(e) rotieren".
class TRotieren : public QDialog {
    Q_OBJECT

public:
    explicit TRotieren(QWidget* eltern = nullptr);
    void WechselSprache();

    QLineEdit *PktX, *PktY, *Winkel, *AnzKopien;
    QSpinBox *UpDown1, *UpDown2;
    QLabel* Label5;
    QCheckBox *CheckKopieren, *CheckRotiereFedern;
    QPushButton *BtnOK, *BtnEsc, *BtnRotieren;

    void BtnOKClick();
    void BtnEscClick();
    void BtnRotierenClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CheckKopierenClick();
    void Lies();
    QLabel *mitte_, *winkel_;
};

// Dialog "Verschieben".
class TSchieben : public QDialog {
    Q_OBJECT

public:
    explicit TSchieben(QWidget* eltern = nullptr);
    void WechselSprache();

    QTabWidget* PageControlSchieben;
    QLineEdit *EditDx, *EditDy, *VonX, *VonY, *NachX, *NachY, *EditLaenge, *EditAlpha, *AnzKopien;
    QLabel* Label3;
    QSpinBox* UpDown1;
    QCheckBox* CheckKopieren;
    QPushButton *BtnDel1, *BtnDel2, *BtnDel3, *BtnOK, *BtnESC, *BtnSchieben;

    void BtnOKClick();
    void BtnESCClick();
    void BtnSchiebenClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CheckKopierenClick();
    void Lies();
    QLabel *von_, *nach_, *laenge_, *alpha_;
};

TSpiegeln& Spiegeln();
TRotieren& Rotieren();
TSchieben& Schieben();
// Enters the three dialogs into the program's window register; frees them again.
void RegistriereTransformfenster();
void EntferneTransformfenster();

} // namespace rahmex
