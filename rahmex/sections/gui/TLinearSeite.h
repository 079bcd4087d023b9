#pragma once

#include <QWidget>

#include <functional>

#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/gui/TFormblaetter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// Page "Linear-Elastisch" of the section editor: the five sheets of shapes (the shared shape
// sheets with the T-beam and the direct values), the material values and the computed values
// with the sketch. It copies its controls into a LinearSeite and shows what
// BerechneLinElWerte gives.
class TLinearSeite : public QWidget {
    Q_OBJECT

public:
    explicit TLinearSeite(QWidget* eltern = nullptr);

    // Shows the page's struct in the controls (without running the change handlers).
    void Zeige(const LinearSeite& s);
    const LinearSeite& Seite() const { return s_; }
    const LinearWerte& Werte() const { return w_; }
    // Rows of the rolled-profile table.
    void FuelleProfile();
    void WechselSprache();
    // Runs after every recomputation (the editor recomputes the line load).
    std::function<void()> BeiAenderung;

    platform::PaintSurface* PB() const { return pb_; }
    QToolButton* BtnProfile() const { return btnProfile_; }

private:
    void Lies();
    void BerechneLinElWerte();
    void ZeigeWerte();

    LinearSeite s_;
    LinearWerte w_;
    bool zeigt_ = false;

    TFormblaetter* blaetter_;
    QLineEdit* pb_b1_, *pb_h1_, *pb_b2_, *pb_h2_, *pb_b3_, *pb_h3_;
    QLineEdit *a0_, *i_, *wo_, *wu_, *as_;
    QToolButton* btnProfile_;
    QLineEdit *e_, *mue_, *g_, *maxSigma_;
    QCheckBox* checkGA_;
    QLabel* labelCheckGA_;
    QLineEdit *editA_, *editI_, *editEI_, *editGA_, *editEA_;
    QLabel* labelName_;
    QLabel *labelE_, *labelMue_, *labelG_, *labelMaxSigma_;
    platform::PaintSurface* pb_;
};

} // namespace rahmex
