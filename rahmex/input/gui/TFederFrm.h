#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace rahmex {

// "Liste aller Federn": the spring laws of the model; new, copy, edit, delete, reorder,
// the assistant and the picture of the selected laws.
class TFederFrm : public QDialog {
public:
    explicit TFederFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    void AusgabeFedern();

    void BtnNeuClick();
    void BtnNeu2Click();
    void BtnBearbeitenClick();
    void BtnDelClick();
    void BtnUpClick();
    void BtnDownClick();
    void BitBtn1Click();
    void BtnBildClick();
    void ListeFedernClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ZeigeEditor(int tag);
    void Verschiebe(int richtung);

    QListWidget* liste_;
    QPushButton *btnNeu_, *btnNeu2_, *btnBearbeiten_, *btnDel_, *btnAssistent_, *btnBild_, *btnUp_, *btnDown_, *btnClose_;
    bool erstesZeigen_ = true;
};

TFederFrm& FederFrm();
void EntferneFederFrm();

} // namespace rahmex
