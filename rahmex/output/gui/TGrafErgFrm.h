#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "platform/core/Canvas.h"
#include "rahmex/output/GrafErgAnsicht.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace platform {
class PaintSurface;
struct MausEreignis;
}

namespace rahmex {

// The results of one bar along its length: a strip per checked quantity, the values at the
// station under the pressed mouse with the inverting cursor line, the two tables for the text
// window and the copy as picture. Its logic is GrafErgAnsicht's. A dialog, so that the bar's
// pop-up can show it modally; the menu command shows it without waiting.
class TGrafErgFrm : public QDialog {
    Q_OBJECT

public:
    explicit TGrafErgFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnMaxMinClick();
    void BtnNumErgClick();
    void BtnCopyBildClick();

    GrafErgAnsicht& Ansicht() { return ansicht_; }
    platform::PaintSurface& PB() { return *pb_; }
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

private:
    void FormShow();
    void Uebernehmen();
    void Zeichne();
    void PanelFarbeClick();
    void SetzeFarbe(platform::Farbe f);
    void MausGedrueckt(const platform::MausEreignis& m);
    void MausBewegt(const platform::MausEreignis& m);
    void MausLosgelassen(const platform::MausEreignis& m);

    GrafErgAnsicht ansicht_;
    platform::PaintSurface* pb_;
    std::array<QCheckBox*, AnzStabGroessen> boxen_{};
    QCheckBox* vLinien_;
    QCheckBox* maxMin_;
    QSpinBox* stabNr_;
    QSpinBox* dicke_;
    QPushButton* farbe_;
    QFrame* ergPanel_;
    QLabel* ergLabel_;
    bool offen_ = false;
};

// The program's window; created on first use.
TGrafErgFrm& GrafErgFrm();
void EntferneGrafErgFrm();

} // namespace rahmex
