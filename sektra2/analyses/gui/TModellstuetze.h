/*
 * Declares a dialog that reads the input of a column calculation from its controls, keeps the
 * materials and the latest result as members, and shows that result in labels. The two bending
 * axes share one struct of controls, so the private axis helpers serve both. Callers read the
 * outcome through const accessors that refer straight to the members.
 */
#pragma once

#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/analyses/Modellstuetze.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace sektra2 {

// "Modellstützenverfahren + Querschnittsbemessung": the model-column method for one column,
// its section in the editor and its design. German only.
class TModellstuetze : public QDialog {
    Q_OBJECT

public:
    explicit TModellstuetze(QWidget* eltern = nullptr);

    // The controls of one bending axis (y or z).
    struct Achse {
        // These are plain pointers that start as null, and Achse has no destructor that would
        // delete them. Nothing may use a control before the dialog has been built.
        QGroupBox *GroupBoxM = nullptr, *GroupBox = nullptr;
        QRadioButton *CheckM0 = nullptr, *CheckE0 = nullptr;
        QLineEdit *EditM0 = nullptr, *EditE0 = nullptr, *EditE01 = nullptr, *EditE02 = nullptr, *EditM012 = nullptr,
                  *EditMmin = nullptr;
        QLineEdit *EditL0 = nullptr, *EditLCol = nullptr, *EditPhi = nullptr, *EditVM = nullptr, *EditLamda = nullptr,
                  *EditEA = nullptr;
        QCheckBox* CheckLCol = nullptr;
        QLabel *LabelK01 = nullptr, *LabelK1 = nullptr, *LabelK02 = nullptr, *LabelK03 = nullptr, *LabelK2 = nullptr,
               *Labele2b = nullptr, *LabelE2 = nullptr, *LabelMtot = nullptr, *LabelEinwirkungen = nullptr,
               *LabelMmin = nullptr, *Label30 = nullptr;
        bool M0Eingabe = true;
    };

    // BerechneModellstuetze over the controls; nothing while it runs.
    void BerechneModellstuetze();
    // Returns the input by value from a const method, so a caller gets its own copy and can change
    // it without touching the dialog.
    ModellstuetzenEingabe Eingabe() const;
    // Hands out a reference to the member, not a copy. It is valid only as long as the dialog
    // lives, and a caller who wants to compare two calculations must copy the first one.
    const ModellstuetzenErgebnis& Ergebnis() const { return erg_; }
    const MSVBaustoffe& Baustoffe() const { return msv_; }

    void BtnTextClick();
    void BtnQuerschnittClick();
    void BtnOKClick();

    QLineEdit* EditTitel = nullptr;
    QRadioButton *CheckNetto = nullptr, *CheckBrutto = nullptr;
    QTabWidget* PCNormung = nullptr;
    QComboBox *AuswahlBeton1 = nullptr, *AuswahlStahl1 = nullptr, *AuswahlBeton2 = nullptr, *AuswahlStahl2 = nullptr;
    QLineEdit* EditAlpha = nullptr;
    QTabWidget* PCQuerschnitt = nullptr;
    QLineEdit *EditBreite = nullptr, *EditHoehe = nullptr, *EditD12 = nullptr, *EditDBu = nullptr, *EditRDi = nullptr;
    QToolButton *CheckR2 = nullptr, *CheckR4 = nullptr;
    QRadioButton *CheckRechtBew1 = nullptr, *RadioButton3 = nullptr;
    QSpinBox* EditRAnzBew = nullptr;
    QLineEdit *EditDA = nullptr, *EditDI = nullptr, *EditD12K = nullptr, *EditDBuK = nullptr;
    QRadioButton *CheckKreisBew1 = nullptr, *RadioButton1 = nullptr;
    QSpinBox* EditKAnzBew = nullptr;
    QLineEdit *EditNx = nullptr, *EditNue = nullptr, *EditMy = nullptr, *EditMz = nullptr;
    QCheckBox* CheckKnickenZ = nullptr;
    QSpinBox* EditK2 = nullptr;
    // Both axes have the same type, so a control added to Achse exists for y and z alike.
    Achse Y, Z;
    QLabel *LabelFcd = nullptr, *LabelFyd = nullptr, *LabelFcd2 = nullptr, *LabelFyd2 = nullptr, *LabelAc = nullptr,
           *LabelAc2 = nullptr, *LabelAc3 = nullptr, *Labelh = nullptr, *LabelSektra2 = nullptr,
           *LabelBewehrung = nullptr, *LabelAsmin = nullptr;
    QPushButton *BtnText = nullptr, *btn_esc = nullptr, *BtnQuerschnitt = nullptr, *BtnOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The axis helpers take the struct by reference, so one body can work on Y in one call and on
    // Z in the next.
    void BaueAchse(Achse& a, const char* s);
    void VerbindeAchse(Achse& a);
    void ModusAchse(Achse& a);
    void ZeigeAchse(Achse& a, const MSVAchsErgebnis& r, bool ec2);
    void Zeige(const ModellstuetzenErgebnis& r);
    void ZeigeBemessung(bool rot);
    void ZeigeBreite();
    void EditorNeuZeichnen();

    MSVBaustoffe msv_;
    ModellstuetzenErgebnis erg_;
    // Starts false so that the first calculation is let through. Any way out of the calculation
    // has to leave it false again, or later calls would do nothing.
    bool rechnetGerade_ = false;
};

} // namespace sektra2
