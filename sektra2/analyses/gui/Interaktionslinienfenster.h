/*
 * Declares two modal-style input dialogs for interaction lines, one for M.y-M.z and one for M-N.
 * Their controls are public pointers that the constructors fill, and the click handlers are
 * ordinary public methods, so other code can set entries and trigger the same steps as the user.
 */
#pragma once

#include <QDialog>

// Forward declarations are enough because the controls are held as pointers only; code that uses a
// control has to include its Qt header.
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace sektra2 {

// "M.y-M.z-Linie": the M.y-M.z line at one axial force or a set of them.
class TMyMzLinieFrm : public QDialog {
    Q_OBJECT

public:
    // Creates all controls, so the pointers below are null only until the constructor has run.
    explicit TMyMzLinieFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();
    void CheckLinienScharClick();

    // The controls belong to Qt's parent chain and go with the dialog; they must not be deleted
    // through these pointers.
    QLineEdit *NTXT = nullptr, *AnzTeilTXT = nullptr;
    QPlainTextEdit* MemoNx = nullptr;
    QCheckBox* CheckLinienSchar = nullptr;
    QProgressBar* ProgressMyMz = nullptr;
    QPushButton *BtnOK = nullptr, *BtnEsc = nullptr;
    QLabel *Label2 = nullptr, *Label4 = nullptr;

protected:
    // Runs at each showing, not just the first.
    void showEvent(QShowEvent* e) override;
};

// "MN-Linie": the M-N line with constant curvature direction (or a set for varied
// reinforcement) or with constant moment direction.
class TMNLinieFrm : public QDialog {
    Q_OBJECT

public:
    explicit TMNLinieFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();
    void CheckVieleClick();
    void BtnInfo01Click();
    void BtnInfo02Click();

    QTabWidget* PageControl1 = nullptr;
    // The two pages become children of PageControl1; their order there decides which kind of line
    // is calculated.
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QLineEdit *alphaKTXT = nullptr, *AnzTeilTXT = nullptr, *EditVon = nullptr, *EditBis = nullptr;
    QCheckBox *CheckOptimierung = nullptr, *CheckPosNeg1 = nullptr, *CheckViele = nullptr;
    QSpinBox* UpDownAnzL = nullptr;
    QLineEdit *alphaMtxt = nullptr, *AnzTeilM = nullptr;
    QCheckBox* CheckPosNeg2 = nullptr;
    QToolButton *BtnInfo01 = nullptr, *BtnInfo02 = nullptr;
    QPushButton *BtnOK = nullptr, *BtnEsc = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Lab1 = nullptr, *Lab2 = nullptr,
           *Lab3 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace sektra2
