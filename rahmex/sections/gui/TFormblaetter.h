#pragma once

#include <QTabWidget>

#include <functional>
#include <string>

#include "platform/core/Canvas.h"
#include "rahmex/sections/EditorSeiten.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace rahmex {

// What the shape sheets of a window show besides the shapes themselves.
struct FormblattVariante {
    bool Stahlrohr = true;          // circle: the diameter edit and the steel tubes of EN 10220
    bool Widerstandsmoment = true;  // the section modulus under the rectangle and the circle
    bool Langtexte = false;         // "Breite b =" … in the language instead of "b ="
};

// The shape sheets of the linear-elastic page and of the stiffness input aid: rectangle or
// hollow box, circle or tube, rolled profile. They copy their controls into the shape fields of
// a LinearSeite; a window adds its own sheets between them (FuegeBlattEin).
class TFormblaetter : public QTabWidget {
    Q_OBJECT

public:
    explicit TFormblaetter(FormblattVariante variante, QWidget* eltern = nullptr);

    // Inserts a sheet of the window at its place among the shape sheets (`blatt`: LinBlatt).
    void FuegeBlattEin(QWidget* seite, int blatt, const QString& titel);
    // LinBlatt of the shown sheet.
    int Blatt() const;
    // The shape fields of the controls (and the chosen steel tube) into `s`.
    void Lies(LinearSeite& s) const;
    // Shows the shape fields of `s` without running the change handlers.
    void Zeige(const LinearSeite& s);
    // Colours of the wall thicknesses and the section-modulus text of the shown sheet.
    void ZeigeWerte(platform::Farbe rechteckT, platform::Farbe kreisT, const std::string& widerstandsmoment);
    // Rows of the rolled-profile table; the chosen row stays where it still exists.
    void FuelleProfile();
    void WechselSprache();
    // Runs after every change of a control (typed, clicked, chosen).
    std::function<void()> BeiAenderung;

private:
    void Geaendert();
    void BoxDurchmesserChange(int i);
    void BoxWandstaerkeChange(int i);
    void FuelleWandstaerken();
    void RohrTypSichtbarkeit();

    FormblattVariante v_;
    LinearSeite f_;   // the shape fields as last read or shown
    bool zeigt_ = false;

    QLineEdit *rechteckB_, *rechteckH_, *rechteckT_;
    QCheckBox* hohlkasten_;
    QLabel *labelB_, *labelH_, *labelT_, *labelWRechteck_;
    QLineEdit *kreisR_, *kreisD_, *kreisT_;
    QRadioButton* rohrTyp_[3];
    QComboBox *durchmesser_, *wandstaerke_;
    QLabel *labelKreisR_, *labelKreisD_, *labelKreisT_, *einheitD_, *einheitT_, *labelWKreis_;
    QLabel* profilKopf_;
    QListWidget* profile_;
    QRadioButton *stark_, *schwach_;
};

} // namespace rahmex
