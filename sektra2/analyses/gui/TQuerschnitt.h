#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace sektra2 {

// "Querschnittswerte / linear-elastische Steifigkeiten": the section values of the edited
// section in four kinds and four units, copied to the clipboard on request.
class TQuerschnitt : public QDialog {
    Q_OBJECT

public:
    explicit TQuerschnitt(QWidget* eltern = nullptr);

    void WechselSprache();
    void BerechneWerte();
    void BtnCopyClick();
    // The text BtnCopy put on the clipboard last.
    QString Kopiertext;

    QRadioButton* ArtQueWerte[4] = {};
    QLabel* ArtLabel[4] = {};        // Label9, Label10, Label11, Label13
    QRadioButton* Einheit[4] = {};
    QComboBox* MatAuswahl = nullptr;
    QLabel* LabelMat = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *LabIyy = nullptr, *LabIzz = nullptr, *LabIyz = nullptr, *LabAlpha = nullptr, *LabI1 = nullptr,
           *LabI2 = nullptr, *Label14 = nullptr;
    QLabel* Steifigkeit[6] = {};     // Label16 .. Label19, Label21, Label22
    QToolButton* BtnCopy = nullptr;
    QPushButton* BtnOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int Art() const;
    bool fuellen_ = false;
    QGroupBox *gruppe1_ = nullptr, *gruppe2_ = nullptr, *gruppe3_ = nullptr, *einheiten_ = nullptr;
    QLabel *label8_ = nullptr, *label12_ = nullptr, *label15_ = nullptr, *label20_ = nullptr;
};

} // namespace sektra2
