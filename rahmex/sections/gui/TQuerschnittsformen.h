#pragma once

#include <QDialog>

#include "rahmex/sections/Querschnittsformen.h"
#include "rahmex/sections/gui/TFormblaetter.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rahmex {

// Window "Eingabehilfe für Steifigkeitswerte": area and moment of inertia of a rectangle,
// hollow box, circle, tube or rolled profile on the shape sheets of the linear-elastic page.
// It copies them into a LinearSeite and shows what BerechneQuerschnittsform gives.
class TQuerschnittsformen : public QDialog {
    Q_OBJECT

public:
    explicit TQuerschnittsformen(QWidget* eltern = nullptr);

    void WechselSprache();
    // Recomputes and shows the values of the active sheet.
    void BerechneWerte();
    // Rows of the rolled-profile table (the selection is kept where the row still exists).
    void FuelleProfile();

    const LinearSeite& Eingabe() const { return e_; }
    const QuerschnittsformWerte& Werte() const { return w_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    LinearSeite e_;
    QuerschnittsformWerte w_;

    TFormblaetter* blaetter_;
    QLabel *labelA_, *labelI_, *labelName_;
    QLineEdit *editA_, *editI_;
    QPushButton* schliessen_;
};

TQuerschnittsformen& Querschnittsformen();
void EntferneQuerschnittsformen();

} // namespace rahmex
