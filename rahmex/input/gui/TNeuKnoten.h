#pragma once

#include <QDialog>

#include <array>

#include "rahmex/input/Knotendialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rahmex {

// The support controls of one page of the node dialog.
struct LagerSeite {
    QGroupBox* Typen = nullptr;
    std::array<QRadioButton*, Lagerarten.size()> Typ{};
    QButtonGroup* TypGruppe = nullptr;
    QGroupBox* Gruppe = nullptr;
    std::array<QLineEdit*, 3> Steifigkeit{};
    std::array<QCheckBox*, 3> Fest{};
    std::array<QLabel*, 4> Labels{};
    QLineEdit* Winkel = nullptr;

    LagerEingabe Lies() const;
    void Zeige(const LagerEingabe& l);
};

// Dialog "Knoten erzeugen": one node from coordinates, nodes clicked with the mouse, or a
// table of coordinates, each with its support.
class TNeuKnoten : public QDialog {
public:
    explicit TNeuKnoten(QWidget* eltern = nullptr);

    void WechselSprache();

    // Handlers (also called by tests and, in the node mode, by the main window's mouse).
    void LagerungstypClick(int seite, int typ);
    void CheckClick(int seite, int richtung);
    bool BtnAnwendenClick();
    void BtnOKClick();
    void BtnMausClick();
    void BtnOK2Click();
    void BtnEscClick();

    QLineEdit* EditX() const { return editX_; }
    QLineEdit* EditY() const { return editY_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BaueLagerSeite(LagerSeite& s, QWidget* seite, const QString& suffix, int seitenNr);
    void SetzeTitel();
    LagerSeite& Seite(int seite) { return seite == 1 ? seite1_ : seite2_; }

    QTabWidget* seiten_;
    QWidget* tab1_;
    QWidget* tab2_;
    QLabel* labelX_;
    QLabel* labelY_;
    QLabel* labelTabelle_;
    QLineEdit* editX_;
    QLineEdit* editY_;
    LagerSeite seite1_;
    LagerSeite seite2_;
    QPlainTextEdit* memo_;
    QPushButton* btnOK_;
    QPushButton* btnAnwenden_;
    QPushButton* btnEsc_;
    QPushButton* btnMaus_;
    QPushButton* btnOK2_;
    QPushButton* btnEsc2_;
};

TNeuKnoten& NeuKnoten();
void EntferneNeuKnoten();

} // namespace rahmex
