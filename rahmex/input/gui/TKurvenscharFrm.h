#pragma once

#include <QDialog>

#include <array>

#include "rahmex/input/Federschar.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace platform {
class Canvas;
}

namespace rahmex {

class TSkizzenfeld;

// "Assistent für nichtlineare Federn": families of p-y curves over depth and of parabolic
// laws from a table, drawn as they are typed and appended to FederListe on OK.
class TKurvenscharFrm : public QDialog {
public:
    explicit TKurvenscharFrm(QWidget* eltern = nullptr);

    void WechselSprache();

    // 0 draw, 1 also append the laws, 2 also copy to the clipboard.
    void CreateKurvenscharPY(int typAusgabe);
    void CreateKurvenscharPw(int typAusgabe);

    void BtnOKClick();
    void BtnCopyClick();
    void BtnCopy2Click();
    void BtnInsertClick();
    void BtnDelete2Click();
    void CheckDruckZugClick();
    void CheckSteifigkeitClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    PYScharEingabe LiesPY() const;
    ParabelScharTabelle LiesTabelle() const;
    void Endwerte();
    void Faerben();
    void Tiefen();
    void Zeichne(platform::Canvas& c, const std::vector<ScharKurve>& kurven, int b, int h, bool legende);

    QTabWidget* seiten_;
    QTabWidget* innen_;
    // start and end fields of D, φ/cu, γ, z, ymax
    std::array<QLineEdit*, 5> anfang_{}, ende_{}, delta_{};
    QLineEdit* anzahl_;
    QCheckBox *checkEndwerte_, *checkWasser_, *checkA_, *checkTiefe_;
    QRadioButton *btnSand_, *btnBindig_;
    QLineEdit *okBoden_, *h1_, *h2_;
    QLabel* label9_;
    QPlainTextEdit* memo_;
    TSkizzenfeld *kurve_, *kurve2_;
    QTableWidget* tabelle_;
    QCheckBox *checkDruckZug_, *checkSteifigkeit_;
    QPushButton *btnOK_, *btnEsc_, *btnCopy_, *btnDelete_, *btnAkt_, *btnCopy2_, *btnInsert_, *btnDelete2_;
};

TKurvenscharFrm& KurvenscharFrm();
void EntferneKurvenscharFrm();

} // namespace rahmex
