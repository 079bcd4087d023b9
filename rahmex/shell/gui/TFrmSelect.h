#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace rahmex {

// Selection dialog "Selektieren": selects nodes, bars, nodal loads and bar loads of a load case
// by typed lists of numbers, and bars by their section. It stays open on top of the main
// window; four small buttons move it to the corners of the screen.
class TFrmSelect : public QDialog {
    Q_OBJECT

public:
    explicit TFrmSelect(QWidget* eltern = nullptr);

    QTabWidget* PgC = nullptr;
    // Nodes page
    QPushButton *BtnKnAllesP = nullptr, *BtnKnAllesM = nullptr;
    QLabel* AnzahlKn = nullptr;
    QLineEdit* EditKnoten = nullptr;
    QToolButton *BtnKnP = nullptr, *BtnKnM = nullptr;
    // Bars page
    QPushButton *BtnStabAllesP = nullptr, *BtnStabAllesM = nullptr;
    QLabel* AnzahlStab = nullptr;
    QLineEdit* EditStab = nullptr;
    QToolButton *BtnStabP = nullptr, *BtnStabM = nullptr;
    // Nodal-load page
    QComboBox* LFBox1 = nullptr;
    QPushButton *BtnKnotenLAllesP = nullptr, *BtnKnotenLAllesM = nullptr;
    QLineEdit* EditKnLast = nullptr;
    QToolButton *BtnKnLastP = nullptr, *BtnKnLastM = nullptr;
    // Bar-load page
    QComboBox* LFBox2 = nullptr;
    QPushButton *BtnStabLAllesP = nullptr, *BtnStabLAllesM = nullptr;
    QLineEdit* EditStabLast = nullptr;
    QToolButton *BtnStabLastP = nullptr, *BtnStabLastM = nullptr;
    // Section page
    QComboBox* QuerschnittBox = nullptr;
    QPushButton *BtnQuerschnittP = nullptr, *BtnQuerschnittM = nullptr;
    // Outside the pages
    QPushButton* BtnClose = nullptr;
    QToolButton *BtnLinksOben = nullptr, *BtnRechtsOben = nullptr, *BtnLinksUnten = nullptr, *BtnRechtsUnten = nullptr;

    void FormShow();
    void Platziere();
    void PgCChange();
    void WechselSprache();
    // The corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    void InEcke(int ecke);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* BaueSeite(int seite);
    void EditKnotenEnter();
    void EditStabEnter();
    void EditKnLastEnter();
    void EditStabLastEnter();
    void Fertig();
};

// The program's dialog; created on first use.
TFrmSelect& FrmSelect();
void EntferneFrmSelect();

} // namespace rahmex
