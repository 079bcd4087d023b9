#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace sektra2 {

// "Systeminfo": the project title of the section, its element counts and its file.
class TFrmTitel : public QDialog {
    Q_OBJECT

public:
    explicit TFrmTitel(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();
    void BtnEscClick();

    QLineEdit* EditTitel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label10 = nullptr;   // file name
    QLabel* Label12 = nullptr;   // folder
    QLabel* Label11 = nullptr;   // status
    QLabel* Label13 = nullptr;
    QLabel* Anzahl[4] = {};      // Label6 .. Label9
    QLabel* Zeile[4] = {};       // Label2 .. Label5
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnEsc = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QGroupBox* datei_ = nullptr;
    QGroupBox* anzahl_ = nullptr;
};

} // namespace sektra2
