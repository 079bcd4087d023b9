#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "rahmex/shell/MiniCAD.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace rahmex {

class TGraphEingabe;

// Window "Mini-CAD": the annotation tools, the coordinate rows, the properties of new
// annotations, deleting and drawing order. It binds the Qt-free core TMiniCAD and registers
// itself as the program's Mini-CAD window.
class TBeschriftungFrm : public QWidget, public TMiniCAD {
    Q_OBJECT

public:
    explicit TBeschriftungFrm(TGraphEingabe& haupt);
    ~TBeschriftungFrm() override;

    // Captions and hints in the program's language.
    void WechselSprache();

    // Controls by their names (tests drive them as a user would).
    QToolButton* Werkzeugknopf(int modus) const;
    QLineEdit* EditX(int k) const { return editX_[static_cast<std::size_t>(k - 1)]; }
    QLineEdit* EditY(int k) const { return editY_[static_cast<std::size_t>(k - 1)]; }
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnDelElement = nullptr;
    QPushButton* BtnDelAll = nullptr;
    QPushButton* BtnHintergrund = nullptr;
    QPushButton* BtnVordergrund = nullptr;
    QPushButton* PanelFarbe1 = nullptr;   // line colour
    QPushButton* PanelFarbe2 = nullptr;   // fill colour
    QPushButton* PanelFarbe3 = nullptr;   // text colour
    QLineEdit* EditLinienbreite = nullptr;
    QLineEdit* EditTextgroesse = nullptr;
    QLineEdit* EditHoehenbezug = nullptr;
    QCheckBox* CheckReferenzKnoten = nullptr;
    QCheckBox* CheckBeschriftung = nullptr;
    QGroupBox* GroupBoxKoordinaten = nullptr;

    // The colour dialog (replaceable in tests): the chosen colour, or nothing on cancel.
    std::function<std::optional<platform::Farbe>(platform::Farbe)> Farbwahl;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    void ZeilenGeaendert() override;
    void Hoehe(bool voll) override;
    void KnoepfeHoch() override;
    void ZeilenSichtbar(int n, bool xFelder) override;
    void ReihenfolgeFreigabe(bool an) override;
    void PaintCursor(int nummer) override;
    void FokusHauptfenster() override;
    void AnzeigeHaken(bool an) override;

private:
    // Keypad keys: zoom all, in, out, redraw; true when used.
    bool Taste(const QKeyEvent& e);
    void WerkzeugKlick(int modus, bool an);
    void FarbKlick(QPushButton* panel, platform::Farbe& farbe);
    void EigenschaftGeaendert();
    void Platziere();

    TGraphEingabe& haupt_;
    std::array<QToolButton*, 10> werkzeuge_{};
    std::array<QLineEdit*, 6> editX_{}, editY_{};
    std::array<QLabel*, 6> zeilenLabel_{};
    std::vector<std::function<void()>> texte_;   // each sets one caption in the program's language
    QWidget* unten_ = nullptr;   // the rows and "Übernehmen"
};

// The program's Mini-CAD window; created for the main window on first use.
TBeschriftungFrm& BeschriftungFrm(TGraphEingabe& haupt);
void EntferneBeschriftungFrm();

} // namespace rahmex
