/*
 * Declares a dialog with three tab pages, each with its own OK and Esc button. The widgets are
 * public raw pointers that start as null, so code must not reach into a page before its controls
 * have been created. The dialog also hooks into being shown and keeps one label of its own
 * private.
 */
#pragma once

#include <QDialog>

// Forward declarations are enough for the pointers below; code that calls into a control has to
// include its Qt header.
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace sektra2 {

// "Resultierende Schnittgrößen aus Dehnungszustand": the resultants of a strain plane given by
// edge strains and angle, directly (also as a series) or by strain index and angle.
class TSpResultanten : public QDialog {
    Q_OBJECT

public:
    // With a parent, Qt deletes the dialog together with it; with the default null it is a
    // top-level window whose creator has to delete it.
    explicit TSpResultanten(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();
    void BtnOK2Click();
    void BtnOK3Click();
    void Check00Click();
    void Check01Click();
    void CheckEbeneMehrfachClick();

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    // Page 1
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    QLineEdit *AlphaTxt = nullptr, *EpsCTxt = nullptr, *EpsSTxt = nullptr;
    QRadioButton *Check00 = nullptr, *Check01 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr;
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;
    QPushButton *BtnOK = nullptr, *BtnEsc = nullptr;
    // Page 2
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label21 = nullptr;
    QLineEdit *txtEps0 = nullptr, *txtky = nullptr, *txtkz = nullptr;
    QCheckBox* CheckEbeneMehrfach = nullptr;
    QLineEdit *txtEps0_2 = nullptr, *txtky_2 = nullptr, *txtkz_2 = nullptr, *txtAnzahl = nullptr;
    QPushButton *BtnOK2 = nullptr, *BtnEsc2 = nullptr;
    // Page 3
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
           *Label20 = nullptr;
    QLineEdit *txtDKZ = nullptr, *txtAlphaK = nullptr;
    QPushButton *BtnOK3 = nullptr, *BtnEsc3 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* gruppe_ = nullptr;
};

} // namespace sektra2
