#pragma once

#include <QDialog>

#include "rahmex/sections/Querschnittsformen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rahmex {

// Window "Eingabehilfe für Steifigkeitswerte": area and moment of inertia of a rectangle,
// hollow box, circle, tube or rolled profile. It copies its controls into a
// QuerschnittsformEingabe and shows what BerechneQuerschnittsform gives.
class TQuerschnittsformen : public QDialog {
    Q_OBJECT

public:
    explicit TQuerschnittsformen(QWidget* eltern = nullptr);

    void WechselSprache();
    // Recomputes and shows the values of the active sheet.
    void BerechneWerte();
    // Rows of the rolled-profile table (the selection is kept where the row still exists).
    void FuelleProfile();

    const QuerschnittsformEingabe& Eingabe() const { return e_; }
    const QuerschnittsformWerte& Werte() const { return w_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Lies();
    void Sichtbarkeit();

    QuerschnittsformEingabe e_;
    QuerschnittsformWerte w_;

    QTabWidget* blaetter_;
    QLabel *labelB_, *labelH_, *labelT_, *labelR_, *labelKreisT_;
    QLineEdit *rechteckB_, *rechteckH_, *rechteckT_;
    QCheckBox* hohlkasten_;
    QLineEdit *kreisR_, *kreisT_;
    QRadioButton *voll_, *rohr_;
    QLabel* profilKopf_;
    QListWidget* profile_;
    QRadioButton *stark_, *schwach_;
    QLabel *labelA_, *labelI_, *labelName_;
    QLineEdit *editA_, *editI_;
    QPushButton* schliessen_;
};

TQuerschnittsformen& Querschnittsformen();
void EntferneQuerschnittsformen();

} // namespace rahmex
