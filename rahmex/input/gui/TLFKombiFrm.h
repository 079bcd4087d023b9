#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace rahmex {

// Window "Lastfallkombinationen / Lastfälle": the combinations with their expressions and
// names on the first page, the load cases with their names on the second.
class TLFKombiFrm : public QDialog {
public:
    explicit TLFKombiFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    void AktualisiereLFKombiListe();
    void AktualisiereLFListe();

    // Handlers (also called by tests).
    void ListBoxLFKClick();
    void BtnOKClick();
    void BtnDelClick();
    void BtnNeuClick();
    void BtnUp2Click();
    void BtnDown2Click();
    void ListBoxLFClick();
    void BtnOKLFClick();
    void BtnNeuLFClick();
    void BtnDelLFClick();
    void BtnUpClick();
    void BtnDownClick();
    void BtnSchliessenClick();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void KombiFelderLeeren();
    void SetzeKombiAktuell(int k);
    void SetzeLFAktuell(int e);

    QTabWidget* seiten_;
    QWidget* seite1_;
    QWidget* seite2_;
    QLabel* labelLFK_;
    QLabel* labelName_;
    QLabel* labelLF_;
    QListWidget* listeLFK_;
    QLineEdit* editLFK_;
    QLineEdit* editLFKName_;
    QPushButton* btnNeu_;
    QPushButton* btnDel_;
    QPushButton* btnOK_;
    QPushButton* btnSchliessen_;
    QPushButton* btnUp2_;
    QPushButton* btnDown2_;
    QListWidget* listeLF_;
    QLineEdit* editLF_;
    QPushButton* btnNeuLF_;
    QPushButton* btnDelLF_;
    QPushButton* btnOKLF_;
    QPushButton* btnEscLF_;
    QPushButton* btnUp_;
    QPushButton* btnDown_;
};

// The program's window; created on first use.
TLFKombiFrm& LFKombiFrm();
void EntferneLFKombiFrm();

} // namespace rahmex
