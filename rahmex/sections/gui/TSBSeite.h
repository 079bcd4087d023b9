#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/SchleuderbetonDiagramme.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace platform {
class Canvas;
class PaintSurface;
}

namespace rahmex {

// Page "Schleuderbeton Temp." (fire) of the section editor with its four inner pages: the
// section with its sketch, the temperatures with their plot and table, the laws of the layers
// and rings, and the functions of the fire laws. Every change recomputes the temperature field.
class TSBSeite : public QWidget {
    Q_OBJECT

public:
    explicit TSBSeite(QWidget* eltern = nullptr);

    void Zeige(const SBSeite& s);
    const SBSeite& Seite() const { return e_.SB; }
    const Temperaturfeld& Temperaturen() const { return e_.Feld; }
    void WechselSprache();

    std::function<void()> BeiAenderung;

    platform::PaintSurface* PBQ() const { return pbq_; }
    platform::PaintSurface* PBT() const { return pbt_; }
    platform::PaintSurface* PBM() const { return pbm_; }
    platform::PaintSurface* PB_SB_4() const { return pbf_; }
    QTabWidget* PageControl1() const { return innen_; }

private:
    void Lies();
    void Aktualisiere();
    void AuswahlStahlSBChange(int L);
    void QTypSBChange();
    void ZeichneKurve(platform::Canvas& c, platform::PaintSurface* pb, const SBKurve& k, const std::string& x,
                      const std::string& y);
    void ZeichneFehler(platform::Canvas& c);

    EditorSeiten e_;
    SBKurve gesetz_, faktor_;
    bool zeigt_ = false, fehler_ = false;

    QTabWidget* innen_;
    QComboBox *brandDauer_, *qTyp_, *beton_, *feuchte_, *zuschlag_, *lf_;
    QLineEdit *anzRinge_, *da_, *da2_, *di_, *d1_, *d2_, *epsV1_, *epsV2_, *temperatur_;
    QSpinBox *upDownRinge_, *anzA1_, *anzA2_;
    QSlider* ringe_;
    QLabel *teilung_, *as1_, *as2_, *lDa2_;
    QComboBox *dma1_, *dma2_, *stahl1_, *stahl2_, *kw1_, *kw2_, *baustoffe_, *faktoren_;
    QCheckBox* nurZug_;
    QPlainTextEdit *memoTemp_, *memoBS_, *memoFaktoren_;
    QLabel *lDauer_, *lRinge_, *lTeilung_, *lTyp_, *lDa_, *lDi_, *lBeton_, *lLage1_, *lLage2_, *lAnz_, *lDM_, *lD_,
        *lEpsV_, *lStahl_, *lKW_, *lTemp_;
    platform::PaintSurface *pbq_, *pbt_, *pbm_, *pbf_;
};

} // namespace rahmex
