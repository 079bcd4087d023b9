#pragma once

#include "rahmex/model/Feld1.h"

namespace platform {
class Canvas;
}

// Residual plot of the progress window: history of the largest unbalanced loads, its
// compaction to the latest entries and its vertical scale; draws on any canvas.
namespace rahmex {

class Residuenplot {
public:
    static constexpr int Kompaktierung = 128; // more entries: keep the latest Behalten
    static constexpr int Behalten = 50;

    explicit Residuenplot(Feld1<double, 200>& verlauf) : verlauf_(verlauf) {}

    // Start of a run: the history is emptied.
    void Start();
    // The paint box was repainted: the whole plot is drawn again at the next entry.
    void NeuZeichnenAnfordern() { neuZeichnen_ = true; }

    // Appends the largest unbalanced load s of one iteration and draws it on a plot of w × h.
    void ResiduumEintragen(platform::Canvas& c, int w, int h, double s);
    // Appends the mark 0 of a finished load step and draws its tick.
    void LastschrittMarkieren(platform::Canvas& c, int w, int h);
    // Draws the whole plot from the history.
    void ZeichneAlles(platform::Canvas& c, int w, int h) const;

    int Anzahl() const { return anzahl_; }
    double Maximum() const { return maximum_; }
    double Skala() const { return skala_; }
    bool NeuZeichnenAngefordert() const { return neuZeichnen_; }

private:
    void Kompaktieren(int h);
    static void ZeichneEintrag(platform::Canvas& c, int h, int i, double wert, double skala);

    Feld1<double, 200>& verlauf_;
    int anzahl_ = 0;
    double maximum_ = 0.0;
    double skala_ = 0.0;
    bool neuZeichnen_ = false;
};

} // namespace rahmex
