#pragma once

#include <QDialog>

#include <map>
#include <string>

#include "rahmex/sections/MaterialDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace rahmex {

// Dialog "Definition Baustoffeigenschaften": the law of one material on four pages, its
// picture, value table and tension stiffening. The controls only copy to and from the plain
// MaterialDialog; the reading, checking and storing are the core's.
class TNeuMaterial : public QDialog {
    Q_OBJECT

public:
    explicit TNeuMaterial(QWidget* eltern = nullptr);

    void WechselSprache();
    // The material at `position` of BaustoffListe, or a new one (−1) that OK appends.
    void SetzeMaterial(int position);
    // Edits a material outside the model (one of the section library's) modally; OK writes
    // into it and returns true, Cancel leaves it unchanged.
    bool BearbeiteFremd(sektra2::TMaterial& m);
    // 0 after a confirmed OK, 1 after a cancel.
    int Tag() const { return tag_; }

    void BtnOKClick();
    void BtnBildClick();
    void BtnWertetabelleClick();
    void BtnBetonZugClick();
    void BtnInsertClick();
    void BtnCopyClick();
    void BtnDeleteClick();

    QLineEdit* Feld(const char* name) const;
    QPushButton* Knopf(const char* name) const;
    QTabWidget* PageControl1() const { return seiten_; }
    QRadioButton* CheckStahl() const { return stahl_; }
    QRadioButton* CheckBeton() const { return beton_; }
    QCheckBox* CheckMasQue() const { return masQue_; }
    QTableWidget* GridPolygon() const { return grid_; }
    // The dialog's contents as the core sees them.
    MaterialDialog Inhalt() const;

    QLabel* Label(const char* name) const;
    // F1: the help topic of the control with the focus, then the program's manual.
    void Hilfe();
    int HilfeThema() const { return hilfeThema_; }

protected:
    void showEvent(QShowEvent* e) override;
    // The row label of a parabola-rectangle field is blue while the field has the focus.
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Zeige(const MaterialDialog& d);
    void Moduln();
    void Vereinfacht();
    void SeiteGewechselt();
    int SeitenTyp() const;

    MaterialDialog d_;
    int position_ = -1;
    sektra2::TMaterial* fremd_ = nullptr;
    int tag_ = 1;
    int hilfeThema_ = NeuMaterialHilfethema(-1);
    bool zeigt_ = false;
    std::map<std::string, QLineEdit*> felder_;
    std::map<std::string, QPushButton*> knoepfe_;
    std::map<std::string, QLabel*> labels_;
    QLineEdit* name_;
    QRadioButton *stahl_, *beton_;
    QTabWidget* seiten_;
    QCheckBox *masQue_, *spline_;
    QTableWidget* grid_;
    QGroupBox *gruppeWerte_, *druck_, *zug_, *druckP_, *zugP_;
    QSpinBox* anzahl_;
};

TNeuMaterial& NeuMaterial();
void EntferneNeuMaterial();

} // namespace rahmex
