#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace sektra2 {

// "Liste der Baustoffe": the section's materials with their law and use; new, edit, delete,
// move, picture and the import from the material library.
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
    void BtnCloseClick();

    QListWidget* MaterialListe() const { return liste_; }
    QPushButton* Knopf(const char* name) const;
    std::vector<int> Auswahl() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Waehle(const std::vector<int>& zeilen);
    void Verschiebe(int richtung);

    QListWidget* liste_;
    std::vector<QPushButton*> knoepfe_;
};

// "Import von Baustoffen": the library materials to copy into the section.
class TMaterialTabelle : public QDialog {
    Q_OBJECT

public:
    explicit TMaterialTabelle(QWidget* eltern = nullptr);
    void WechselSprache();
    void BtnOKClick();
    void BtnInfoClick();

    QListWidget* ListeMaterial() const { return liste_; }
    QPushButton* BtnOK() const { return ok_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QListWidget* liste_;
    QLabel* hinweise_[4];
    QPushButton *info_, *ok_, *esc_;
};

// Places a dialog at the editor window's top-left corner (negative coordinates become 0).
void PlatziereAmEditor(QWidget& w);

} // namespace sektra2
