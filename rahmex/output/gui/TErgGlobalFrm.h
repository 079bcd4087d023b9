#pragma once

#include <QWidget>

#include <functional>

#include "platform/core/Canvas.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace rahmex {

// The results window: which quantity the main view draws along the bars, the size of the
// diagrams or the magnification of the deformed shape, the labels and symbols drawn with them,
// and for which bars. Its controls are bound to ErgebnisOptionen and the settings; showing it
// switches the result display on, closing it off.
class TErgGlobalFrm : public QWidget {
    Q_OBJECT

public:
    static constexpr int Breite = 231;
    static constexpr int Hoehe = 243;
    static constexpr int HoeheZu = 20;    // folded: the title line only

    explicit TErgGlobalFrm(QWidget* eltern = nullptr);
    ~TErgGlobalFrm() override;

    // Applies the controls to the display state and redraws (guarded while the window loads).
    void CheckAusgabe();
    // Filters and deformation lines off, first page to the front (a new or opened model).
    void ErgebnisfensterZuruecksetzen();
    void WechselSprache();
    // Copy as picture: the main view in a new viewer window of the utility library, titled
    // with the quantity.
    void BtnCopyBildClick();
    void BtnZuClick();
    void BtnAufClick();

    // The colour dialog (tests put a scripted one in): true and the chosen colour when confirmed.
    std::function<bool(platform::Farbe&)> FarbWahl;

    template <class T>
    T* Element(const char* name) const
    {
        return findChild<T*>(name);
    }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Platziere();
    void BaueSeite1(QWidget* s);
    void BaueSeite2(QWidget* s);
    void BaueSeite3(QWidget* s);
    void FormShow();
    void FormClose();
    bool Gesperrt() const;
    void GroesseGewaehlt();
    void Anzeigeoption(QCheckBox* box, int position);
    void QuerschnittsgrafikClick();
    void QuerschnittNameClick();
    void FilterClick(QCheckBox* box, QListWidget* liste);
    void ListenUebernehmen();
    void FuelleListen(bool neu);
    void FarbeClick(int nummer);
    void SetzeFarbe(QPushButton* panel, platform::Farbe f);
    bool Taste(QKeyEvent* e);

    QLabel* beschriftung_;
    QToolButton* btnZu_;
    QToolButton* btnAuf_;
    QTabWidget* seiten_;
    QButtonGroup* groessen_;
    QLabel* labelSkalierung_;
    QScrollBar* skalierung_;
    QScrollBar* verformung_;
    QCheckBox* linie_;
    QCheckBox* knotenX_;
    QCheckBox* knotenY_;
    QCheckBox* knotenP_;
    QLabel* label2_;
    QSpinBox* schrift_;
    QSpinBox* nachkomma_;
    QSpinBox* dicke_;
    QPushButton* farbe1_;
    QPushButton* farbe2_;
    QCheckBox* nurQuerschnitte_;
    QListWidget* listeQuerschnitte_;
    QCheckBox* querschnitteWeg_;
    QListWidget* listeQuerschnitteWeg_;
    bool laedt_ = false;  // the window loads its controls: handlers do nothing (its Tag)
    bool offen_ = false;  // shown, not yet closed
};

// The program's results window; created on first use.
TErgGlobalFrm& ErgGlobalFrm();
void EntferneErgGlobalFrm();

} // namespace rahmex
