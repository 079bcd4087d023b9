#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>

#include "sektra2/editor/gui/QtTexte.h"

#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QScrollBar;
class QSpinBox;

namespace sektra2 {

std::string S(const QString& s);

// Base of the editor's input dialogs: a grid of named controls, placed inside the editor below its
// menu and tool bars when shown; FormShow fills the controls.
class TEingabeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TEingabeDialog(const char* name, QWidget* eltern = nullptr);

    virtual void WechselSprache() = 0;

protected:
    void showEvent(QShowEvent* e) override;
    virtual void FormShow() {}

    QLabel* Text(const char* name, int zeile, int spalte, int spalten = 1, QWidget* in = nullptr);
    QLineEdit* Feld(const char* name, int zeile, int spalte, int spalten = 1, QWidget* in = nullptr);
    QPushButton* Knopf(const char* name, int zeile, int spalte, int spalten = 1, QWidget* in = nullptr);
    QRadioButton* Radio(const char* name, int zeile, int spalte, int spalten = 1, QWidget* in = nullptr);
    QCheckBox* Haken(const char* name, int zeile, int spalte, int spalten = 1, QWidget* in = nullptr);
    QGridLayout* Raster(QWidget* w);

    QGridLayout* raster_ = nullptr;
};

// The material choice with "Bearbeiten" and the prestrain button, the group number and the bar
// panel (diameter and area following each other) of the point, rectangle, circle and point
// property dialogs.
class TBewehrungspanel : public QGroupBox {
    Q_OBJECT

public:
    // nichtNegativ: the area scroll bar stops at 0; gruppenVordehnung: a group change copies the
    // group's prestrain into the prestrain values.
    TBewehrungspanel(QWidget* eltern, bool nichtNegativ, bool gruppenVordehnung);

    void WechselSprache(const std::string& btnMat);
    // The materials, with the item MaterialWahl (or none).
    void FuelleMaterialien(int wahl);
    // The material box shows the material of the group in BewGrTxt where that group has one.
    void ZeigeGruppenmaterial();
    int MatNr() const;
    int Gruppe() const;
    void SetzeGruppe(int n);
    void SetzeStab(bool aktiv);

    QComboBox* MatAusw = nullptr;
    QPushButton* btnMat = nullptr;
    QPushButton* BtnVordehnung = nullptr;
    QSpinBox* BewGrTxt = nullptr;
    QLineEdit* QueDurchm = nullptr;
    QLineEdit* QueFlaeche = nullptr;
    QScrollBar* DChange = nullptr;
    QScrollBar* AChange = nullptr;
    QGroupBox* Querschnittsbox = nullptr;

private:
    void DurchmesserGeaendert();
    void FlaecheGeaendert();
    void GruppeGeaendert(int n);
    void MaterialKnopf();

    bool schreibtFlaeche_ = false;
    bool schreibtDurchmesser_ = false;
    bool nichtNegativ_;
    bool gruppenVordehnung_;
    int dGemerkt_ = 0, aGemerkt_ = 0;
    QLabel* labels_[5] = {};
};

} // namespace sektra2
