#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "sektra2/engine/Sektra2Export.h"

class QListWidget;
class QPushButton;

namespace sektra2 {

// What one program's material list does with its materials and where its window differs: the
// rows, the operations on the program's material collection, the placement and the English
// captions. The German captions are the same in every program.
struct AuswahlMatVariante {
    bool Modal = false;
    int Hoehe = 360;
    bool BildVorImport = true;       // order of "Bild" and "Baustofftabelle"
    bool KnoepfeAutoDefault = false;
    std::string TitelEn, NeuEn, BildEn, ImportEn, HochEn, RunterEn;

    std::function<std::vector<std::string>()> Zeilen;
    std::function<bool()> Leer;
    // The editor on the material at a row (−1: a new one); true when a material was stored.
    std::function<bool(int zeile)> Bearbeite;
    std::function<bool(const std::vector<int>& zeilen)> Loesche;
    // The new row of the moved material, or −1.
    std::function<int(int zeile, int richtung)> Verschiebe;
    std::function<void(const std::vector<int>& zeilen)> Bild;
    std::function<void()> Importiere;
    // The row the keyboard acts on becomes the program's current material.
    std::function<void(int zeile)> Aktuell;
    std::function<void(QWidget& fenster)> Platziere;
    std::function<void()> Geschlossen;
};

// "Liste der Baustoffe": the materials with their law and use; new, edit, delete, move,
// picture and the import from the material library. One window for the section editor and the
// frame program, each with its variant.
class SEKTRA2_EXPORT TAuswahlMat : public QDialog {
    Q_OBJECT

public:
    explicit TAuswahlMat(AuswahlMatVariante variante, QWidget* eltern = nullptr);
    void WechselSprache(bool englisch);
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
    void Freigaben();
    void Verschiebe(int richtung);

    AuswahlMatVariante v_;
    QListWidget* liste_;
    std::vector<QPushButton*> knoepfe_;
};

// The section editor's variant of the material list.
AuswahlMatVariante EditorAuswahlMat();

} // namespace sektra2
