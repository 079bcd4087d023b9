#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rahmex {

// Dialog "System-Info": counts of the model's objects, its file and folder, the results file,
// and the description of the model, which OK takes over.
class TSystemInfo : public QDialog {
    Q_OBJECT

public:
    explicit TSystemInfo(QWidget* eltern = nullptr);

    QLineEdit* EditText = nullptr;
    QLabel *LabKnoten = nullptr, *LabStaebe = nullptr;
    QLabel *LabBaustoffe = nullptr, *LabQuerschnitte = nullptr, *LabFedern = nullptr;
    QLabel *LabKnLasten = nullptr, *LabStablasten = nullptr, *LabLF = nullptr, *LabLFK = nullptr;
    QLabel *LabDateiname = nullptr, *LabVerzeichnis1 = nullptr, *LabVerzeichnis2 = nullptr, *LabelErgDatei = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnEsc = nullptr;

    void FormShow();
    void BtnOKClick();
    void WechselSprache();

protected:
    void showEvent(QShowEvent* e) override;
};

// The program's dialog; created on first use.
TSystemInfo& SystemInfo();
void EntferneSystemInfo();

} // namespace rahmex
