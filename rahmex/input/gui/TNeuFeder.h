#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rahmex {

struct FederPlatzierEingabe;

// Dialog "Weg- und Drehfeder / Elastische Bettung": chooses the spring or bedding that the
// mouse then places on bars (modes 14 and 15).
class TNeuFeder : public QDialog {
public:
    explicit TNeuFeder(QWidget* eltern = nullptr);

    void WechselSprache();

    void BtnOKClick();
    void BtnOK2Click();
    void BtnEscClick();
    void FederTypClick();
    void CheckBettungClick();
    void BtnNextClick();
    void BtnVorClick();
    void BtnInfoClick();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    FederPlatzierEingabe Lies() const;
    void FuelleListen();

    QTabWidget* seiten_;
    QComboBox* liste_;
    QComboBox* listeA_;
    QComboBox* listeE_;
    QGroupBox* typ_;
    QButtonGroup* typGruppe_;
    QRadioButton* weg_;
    QRadioButton* dreh_;
    QLineEdit* editX_;
    QLineEdit* editWinkel_;
    QLineEdit* editWinkel2_;
    QLineEdit* editGamma_;
    QCheckBox* checkBettung_;
    QCheckBox* checkNext_;
    QLabel *labelFeder_, *labelX_, *labelWinkel_, *labelWinkel2_, *labelA_, *labelE_, *labelGamma_, *labelBild_;
    QLabel* labelBild2_;
    QWidget *image1_, *image2_, *image3_; // the angle of a spring, the sign of a rotational spring, the bedding's angle
    QPushButton *btnOK_, *btnEsc_, *btnOK2_, *btnEsc2_, *btnVor_, *btnNext_, *btnInfo_;
};

TNeuFeder& NeuFeder();
void EntferneNeuFeder();

} // namespace rahmex
