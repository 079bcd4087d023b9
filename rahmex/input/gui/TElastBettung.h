#pragma once

#include <QDialog>

#include <array>

#include "rahmex/input/Federeditor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace rahmex {

class TSkizzenfeld;

// Spring-law editor "Definition von Weg- und Drehfedern, Elastischer Bettung": the law of
// AktFeder, linear or as a table, with the parabolic and p-y generators.
class TElastBettung : public QDialog {
public:
    explicit TElastBettung(QWidget* eltern = nullptr);

    void WechselSprache();

    // 1 = the law was created for this edit and disappears unless OK stores it.
    int Tag = 0;

    void BtnOKClick();
    void BtnEscClick();
    void BtnBildClick();
    void BtnInfoClick();
    void BtnSpiegelnClick();
    void BtnOrdnenClick();
    void BtnCopyClick();
    void BtnInsertClick();
    void BtnDeleteClick();
    void BtnDelPosClick();
    void BtnDelNegClick();
    void BtnStretchClick(bool wege);
    void BtnErzeugenClick();
    void BtnPYClick();

    FederEditorEingabe Lies() const;
    FederTabelle LiesTabelle() const;
    void SchreibeTabelle(const FederTabelle& t);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Neuzeichnen();
    void Schliessen();
    void Koppeln(int ast, bool vonC);
    void FaerbeParabel();
    void Sandwahl();

    QLineEdit* editName_;
    QTabWidget* seiten_;
    QLineEdit *editD_, *editZ_, *editStrecken_;
    QLabel *labelD_, *labelZ_, *einheitD_, *einheitZ_;
    QCheckBox* checkSpiegeln_;
    QTableWidget* grid_;
    QPushButton* btnSpiegeln_;
    std::array<QPushButton*, 9> werkzeuge_{};
    // Page "Assistent": F, w, C, n of compression (0) and tension (1).
    std::array<std::array<QLineEdit*, 4>, 2> parabel_{};
    std::array<bool, 2> cGegeben_{};
    bool koppelnLaeuft_ = false;
    QCheckBox* checkZugDruck_;
    QPushButton* btnErzeugen_;
    // Page "p-y-Kurve".
    QRadioButton *btnSand_, *btnBindig_;
    QCheckBox *checkWasser_, *checkA_;
    QLineEdit *editDurchmesser_, *editPhi_, *editGamma_, *editTiefeZ_, *editMaxW_;
    QLabel *labelPhi_, *labelPhiEinheit_;
    QPushButton* btnPY_;
    QPlainTextEdit* memoPY_;
    TSkizzenfeld* bild_;
    QPushButton *btnOK_, *btnEsc_, *btnBild_, *btnInfo_;
    bool beendet_ = false;
};

TElastBettung& ElastBettung();
void EntferneElastBettung();

} // namespace rahmex
