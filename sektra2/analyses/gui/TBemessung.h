/*
 * Declares the design dialog with its controls as public members, so code outside the class can
 * read and set them directly.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sektra2 {

// "Bemessung": designs the reinforcement groups for the chosen load cases.
class TBemessung : public QDialog {
    Q_OBJECT

public:
    explicit TBemessung(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOK2Click();

    // This and the other widget pointers start as nullptr, so none may be used before a widget has
    // been assigned to it.
    QLabel* Label4 = nullptr;
    QListWidget* ListeLF = nullptr;
    QRadioButton *CheckAlle = nullptr, *CheckVonBis = nullptr, *CheckGruppen = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr;
    QLineEdit *VonTxt = nullptr, *BisTxt = nullptr, *GruppenTxt = nullptr;
    QSpinBox *Von = nullptr, *Bis = nullptr;
    QCheckBox *CheckBemessung = nullptr, *CheckNumErg = nullptr;
    QPushButton *BtnOK2 = nullptr, *BtnEsc = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // Qt calls this just for objects that had this dialog installed as their event filter;
    // returning true keeps the event from them.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QGroupBox* gruppe_ = nullptr;
};

} // namespace sektra2
