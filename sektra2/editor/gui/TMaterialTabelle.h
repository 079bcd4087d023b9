#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "sektra2/engine/Sektra2Export.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace sektra2 {

// Where one program's material table differs: its layout, the English captions, the texts of
// the information box, the rows of its library, the import and the placement. The German
// captions of the window are the same in every program.
struct MaterialTabelleVariante {
    // The frame program's layout: the hints wrap beside the info button, the first in bold,
    // and OK is the default button; otherwise the info button stands at the bottom left.
    bool InfoNebenHinweisen = false;
    bool Modal = false;
    int Breite = 574, Hoehe = 300;
    bool NurMindestgroesse = true;   // the size is the least size, not the first one
    // The captions that differ, by default the section editor's.
    std::string TitelEn = "Import of materials", OKEn = "Apply";
    std::array<std::string, 4> HinweiseEn = {
        "Please note the purposes for which you want to use the materials, e.g.",
        "Design for ultimate limit state => Design-values",
        "Calculation of deformations (Mk-graph) or design for serviceability  => mean values",
        "Calculation according to old DIN 1045 (88) => appropriate  materials for concrete + reinforcement"};
    // The information box: the German text shares all but the standard of the design values
    // and the paragraph on the validity of the values after its first line; the English text
    // is the program's own.
    std::string InfoDeNorm = "DIN 1045-1/EC2";
    std::vector<std::string> InfoDeGueltigkeit;
    std::vector<std::string> InfoEn;
    bool InfoZeilenendeAmSchluss = false;   // a line break after the last line too

    std::function<std::vector<std::string>()> Zeilen;
    // Copies the library materials at the rows; true when the window closes.
    std::function<bool(const std::vector<int>& zeilen)> Importiere;
    std::function<void(QWidget& fenster)> Platziere;
};

// "Import von Baustoffen": the library materials to copy into the program's materials. One
// window for the section editor and the frame program, each with its variant.
class SEKTRA2_EXPORT TMaterialTabelle : public QDialog {
    Q_OBJECT

public:
    explicit TMaterialTabelle(MaterialTabelleVariante variante, QWidget* eltern = nullptr);
    void WechselSprache(bool englisch);
    void BtnOKClick();
    void BtnInfoClick();
    // The text of the information box in the language.
    std::string Infotext(bool englisch) const;

    QListWidget* ListeMaterial() const { return liste_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }
    QPushButton* BtnInfo() const { return info_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    MaterialTabelleVariante v_;
    bool englisch_ = false;
    QListWidget* liste_;
    std::array<QLabel*, 4> hinweise_;
    QPushButton *info_, *ok_, *esc_;
};

// The section editor's variant of the material table.
MaterialTabelleVariante EditorMaterialTabelle();

} // namespace sektra2
