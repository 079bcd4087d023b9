#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace rahmex {

// Window "Liste der Baustoffe": every material of the model in one row; new materials,
// editing, deletion, moving, the import from the material table and the picture.
class TAuswahlMat : public QDialog {
    Q_OBJECT

public:
    explicit TAuswahlMat(QWidget* eltern = nullptr);

    void WechselSprache();
    void AktualisiereMaterialliste();

    void BtnNeuClick();
    void BtnBearbeitenClick();
    void BtnDeleteClick();
    void BtnUpClick();
    void BtnDownClick();
    void BtnBildClick();
    void BtnBaustoffeImportClick();

    QListWidget* MaterialListe() const { return liste_; }
    QPushButton* Knopf(const char* name) const;
    std::vector<int> Auswahl() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Waehle(const std::vector<int>& zeilen);
    void Freigaben();
    void Verschiebe(int richtung);

    QListWidget* liste_;
    std::vector<QPushButton*> knoepfe_;
};

// Window "Import von Baustoffen": the materials of the material library to copy into the model.
class TMaterialTabelle : public QDialog {
    Q_OBJECT

public:
    explicit TMaterialTabelle(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();
    void BtnInfoClick();

    QListWidget* ListeMaterial() const { return liste_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QListWidget* liste_;
    QLabel *l1_, *l2_, *l3_, *l4_;
    QPushButton *info_, *ok_, *esc_;
};

TAuswahlMat& AuswahlMat();
TMaterialTabelle& MaterialTabelle();
void EntferneAuswahlMat();
void EntferneMaterialTabelle();

} // namespace rahmex
