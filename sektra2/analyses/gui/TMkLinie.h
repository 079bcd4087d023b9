/*
 * Declares two dialogs for line computations, each holding one tab page per kind of request. The
 * constructor creates the widgets and calls WechselSprache, which can be called again when the
 * language changes; the click handlers read the fields and start the computation. The widgets are
 * public plain pointers owned by their Qt parents, so nobody else may delete them.
 */
#pragma once

#include <QDialog>

// Forward declarations are enough because the members are pointers; code that uses a widget must
// include its Qt header itself.
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace sektra2 {

// "Momenten-Verkrümmungs-Linie": one moment-curvature line, lines over axial forces, lines over
// angles; the engine computes and shows them.
class TMkLinie : public QDialog {
    Q_OBJECT

public:
    explicit TMkLinie(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();
    void BtnOK2Click();
    void BtnOK3Click();

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    QProgressBar* ProgressMK = nullptr;
    // Fields of the first page, read by BtnOKClick together with CheckEI.
    QLineEdit *alphaKTXT = nullptr, *NTXT = nullptr, *AnzTeilTXT = nullptr, *MaxFehlerTxt = nullptr;
    QCheckBox* CheckEI = nullptr;
    // From here to Check3D: the second page, read by BtnOK2Click.
    QLineEdit *alphaK2TXT = nullptr, *vonN = nullptr, *bisN = nullptr;
    QSpinBox *TeilNUpDown = nullptr, *TeilMKUpDown = nullptr;
    QRadioButton *Check2D = nullptr, *Check3D = nullptr;
    // These fields and the two counters below belong to the third page, read by BtnOK3Click.
    QLineEdit *vonAlphaK = nullptr, *bisAlphaK = nullptr, *NormalkraftTxt = nullptr;
    QSpinBox *TeilAlphaUpDown = nullptr, *TeilMkUpDown2 = nullptr;
    QPushButton *BtnOK = nullptr, *BtnOK2 = nullptr, *BtnOK3 = nullptr, *BtnEsc = nullptr, *BtnEsc2 = nullptr,
                *BtnEsc3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr,
           *Label14 = nullptr, *Label15 = nullptr;

protected:
    // Places the window and hides the progress bar before each showing.
    void showEvent(QShowEvent* e) override;
};

// "N-eps-Linie": the axial-force-strain line under a given moment.
class TNEpsLinie : public QDialog {
    Q_OBJECT

public:
    explicit TNEpsLinie(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QProgressBar* ProgressMK = nullptr;
    QLineEdit *alphaKTXT = nullptr, *MTxt = nullptr, *AnzTeilTXT = nullptr, *MaxFehlerTxt = nullptr;
    // Inputs of the second page; BtnOKClick does not read their values.
    QLineEdit *alphaK2TXT = nullptr, *vonMy = nullptr, *bisMy = nullptr;
    QSpinBox *TeilNUpDown = nullptr, *TeilMKUpDown = nullptr;
    QPushButton *BtnOK = nullptr, *BtnEsc = nullptr, *BtnOK2 = nullptr, *BtnEsc2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace sektra2
