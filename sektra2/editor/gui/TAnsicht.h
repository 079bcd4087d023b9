/*
 * Declares a dialog that shows a settings record with Zeige and returns the edited one with
 * Eingabe, while the button handlers check, apply or reset it. The input widgets are public, so
 * other code can read and operate them directly; the colours and captions are private.
 */
#pragma once

#include "sektra2/editor/Sektra2Ansichtseinstellungen.h"
#include "sektra2/editor/gui/TEingabeDialog.h"

#include <QColor>

#include <functional>

// Pointers need no more than these declarations, so users of the dialog do not pull in the widget
// headers.
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace sektra2 {

// The colour dialog of the colour panels (tests replace it): true with the confirmed colour.
extern std::function<bool(QColor&)> AnsichtFarbwahl;

// The settings dialog "Einstellungen": what the drawing shows, grid, pick radius, deleting,
// pictures, results and the net concrete area.
class TAnsicht : public TEingabeDialog {
    Q_OBJECT

public:
    explicit TAnsicht(QWidget* eltern = nullptr);
    void WechselSprache() override;
    AnsichtEingabe Eingabe() const;
    void Zeige(const AnsichtEingabe& e);
    void BtnOKClick();
    void Button1Click();
    void CheckRasterEinClick();
    void PanelClick(int nr);
    void MarkiereLinienfarbe(int nr);

    // The widget pointers without an initialiser get their value in the constructor; Qt deletes
    // the widgets with their parents.
    QTabWidget* Seiten;
    QCheckBox *CheckKKreuz, *CheckSP, *CheckKnoten, *CheckQueGr, *CheckPkt, *CheckMat, *CheckBemassung, *CheckLast;
    QSpinBox *UpDownLast, *UpDownLastGr;
    QCheckBox *CheckRasterEin, *CheckRaster;
    QLineEdit *RasterStepTxt, *RasterText;
    QCheckBox *CheckDel1, *CheckDel2;
    QSpinBox* FangUpDown;
    // Used from 1 to 6, like Breite and PanelText; slot 0 stays null.
    QFrame* Panel[7] = {};
    QSpinBox* Breite[7] = {};
    QLineEdit *BreiteTxt, *HoeheTxt;
    QSpinBox* SchriftGroesseUpDown;
    QLineEdit* DNLtxt;
    QCheckBox *CheckSpannungen, *CheckIterVerlauf, *CheckNumErg, *CheckBetonNetto;
    QRadioButton *OpenGLAus, *OpenGLAn;
    QPushButton *BtnOK, *BtnEsc, *Button1;

protected:
    void FormShow() override;

private:
    void SetzeFarbe(int nr, platform::Farbe f);
    // The colours now chosen, indexed like Panel; change them through SetzeFarbe.
    std::array<platform::Farbe, 7> farben_{};
    QGroupBox *BoxBeschriftung, *BoxBelastung, *BoxRaster, *GroupBox2, *GroupBox3, *GroupBox5, *BoxMaterialFarbe,
        *GroupBox4, *GroupBox1, *GroupBox6, *GroupBox7;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label11, *Label12, *Label14, *Label15,
        *Label16;
    QLabel* Hinweise[3] = {};
    QLabel* PanelText[7] = {};
};

} // namespace sektra2
