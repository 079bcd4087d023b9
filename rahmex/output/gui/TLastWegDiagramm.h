#pragma once

#include <QWidget>

#include <functional>

#include "platform/core/Canvas.h"
#include "rahmex/output/LastWegDiagramm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// One result of a node or a bar over the load steps of the last run, against a load history or
// the step number (the load-displacement curve), with its listing and the copy as picture.
class TLastWegDiagramm : public QWidget {
    Q_OBJECT

public:
    explicit TLastWegDiagramm(QWidget* eltern = nullptr);

    void WechselSprache();
    // The window's current choice.
    LastWegAuswahl Auswahl() const;
    void BtnNumErgClick();
    void BtnCopyClick();

    platform::PaintSurface& PB() { return *pb_; }
    std::function<bool(platform::Farbe&)> FarbWahl;

    template <class T>
    T* Element(const char* name) const
    {
        return findChild<T*>(name);
    }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void Zeichne();
    void PanelFarbeClick();
    void SetzeFarbe(platform::Farbe f);

    platform::PaintSurface* pb_;
    QTabWidget* pc_;
    QSpinBox* knotenNr_;
    QSpinBox* stabNr_;
    QButtonGroup* knotenTyp_;
    QButtonGroup* stabTyp_;
    QComboBox* lastverlauf_;
    QCheckBox* kreuz_;
    QCheckBox* achsen_;
    QPushButton* farbe_;
    GroessteKnotenverschiebung groesste_; // of the results at the last showing
    bool laedt_ = false;   // FormShow sets the limits: no drawing (its Tag)
};

// The program's window; created on first use.
TLastWegDiagramm& LastWegDiagramm();
void EntferneLastWegDiagramm();

} // namespace rahmex
