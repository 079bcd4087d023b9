#pragma once

#include <string>
#include <vector>

#include "rahmex/model/Feld1.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/gui/TBewehrungsseite.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// Page "Schleuderbeton" of the section editor: a ring with up to three bar groups of materials
// from the model's list, time-dependent values, the sketch with its info labels and its own save.
class TSB2Seite : public TBewehrungsseite {
    Q_OBJECT

public:
    explicit TSB2Seite(QWidget* eltern = nullptr);

    void Zeige(const SB2Seite& s, const std::vector<std::string>& betone, const std::vector<std::string>& staehle);
    const SB2Seite& Seite() const { return s_; }
    void WechselSprache();


    platform::PaintSurface* PB7() const { return pb_; }
    QLabel* LabelAs(int g) const { return as_[g]; }
    QLabel* LabelS(int g) const { return abstand_[g]; }
    QLabel* Label116() const { return l116_; }
    QLabel* Label113() const { return l113_; }

private:
    void Lies();
    void Aktualisiere();

    SB2Seite s_;
    QComboBox *beton_, *betonULS_;
    QLineEdit *daussen_, *dinnen_, *epsS_, *phi_, *fct_;
    Feld1<QComboBox*, 3> stahl_{}, stahlULS_{};
    Feld1<QLineEdit*, 3> dm_{}, anz_{}, d1_{}, eps_{};
    Feld1<QLabel*, 3> as_{}, abstand_{}, gruppe_{};
    QCheckBox* extra_;
    QLabel *l116_, *l113_, *lBeton_, *lBetonULS_, *lDa_, *lDi_, *lDM_, *lAnz_, *lD1_, *lEps_, *lStahl_, *lStahlULS_;
};

} // namespace rahmex
