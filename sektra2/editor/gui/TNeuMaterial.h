#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <string>

#include "sektra2/engine/NeuMaterialDialog.h"
#include "sektra2/engine/Sektra2Export.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace sektra2 {

class TMitwirkungBeton;

// What the showing program gives the dialog besides the material: the ultimate strains of the
// probe's preparation and the settings of its picture.
struct NeuMaterialRahmen {
    Dehnungsgrenzen Grenzen;
    Diagrammparameter Bild;
};

// Dialog "Definition Baustoffeigenschaften", the material-law editor of the section editor and
// of the frame program's material list: the law of one material on four pages, its picture,
// value table and tension stiffening. The controls only copy to and from the plain
// MaterialDialog; the reading and checking are the core's. Each program makes its own window
// and switches its language.
class SEKTRA2_EXPORT TNeuMaterial : public QDialog {
    Q_OBJECT

public:
    explicit TNeuMaterial(QWidget* eltern = nullptr);

    void WechselSprache(bool englisch);
    bool Englisch() const { return englisch_; }
    // Shows the material; OK reads a valid input into it (in place, with the working values of
    // the tension stiffening), Cancel leaves it unchanged. The material outlives the dialog's run.
    void SetzeMaterial(TMaterial& m, const NeuMaterialRahmen& rahmen);
    // SetzeMaterial and the modal run; true after OK.
    bool Bearbeite(TMaterial& m, const NeuMaterialRahmen& rahmen);
    // 0 after a confirmed OK, 1 after a cancel.
    int Tag() const { return tag_; }
    // The tension-stiffening dialog that the button opens.
    void SetzeMitwirkung(TMitwirkungBeton* m) { mitwirkung_ = m; }

    // Set by the showing program: where the value table goes (title, text; the library's viewer
    // while empty), what F1 opens after the topic is chosen, and what a confirmed OK does
    // after the material holds the input (before the dialog closes).
    std::function<void(const std::string&, const std::string&)> WertetabellenAusgabe;
    std::function<void()> Anleitung;
    std::function<void()> Bestaetigt;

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

    QString T(const std::string& deutsch, const std::string& englisch) const;
    std::string Sp(const std::string& deutsch, const std::string& englisch) const;
    MaterialDialog Neu() const;
    // The dialog's contents into d and a prepared probe; false after the error box.
    bool Probe(MaterialDialog& d, TMaterial& probe);

    MaterialDialog d_;
    NeuMaterialRahmen rahmen_;
    TMaterial* material_ = nullptr;
    TMitwirkungBeton* mitwirkung_ = nullptr;
    bool englisch_ = false;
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

} // namespace sektra2
