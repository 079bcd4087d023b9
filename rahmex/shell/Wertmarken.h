#pragma once

#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Beschriftungsplatz.h"

namespace rahmex {

// A value label of the results drawing waiting to be written: as WertTextGedreht takes it
// (gedreht) or as a plain text with its top left corner at the point, in the pen colour and font
// it was given, with the points it may stand at besides its own and the ways it may move.
struct TWertmarke {
    platform::Punkt p;
    std::vector<platform::Punkt> andere;
    double winkel = 0.0;
    std::string text;
    int v = 0, h = 0;
    bool gedreht = true;
    platform::Farbe farbe = 0;
    int breite = 1;
    platform::Schrift schrift;
    TAusweichrichtung richtung;
    int knoten = -1;   // the node a plain text belongs to (written once per node)
};

// A turned label at p in the canvas's current pen and font.
TWertmarke GedrehteWertmarke(const platform::Canvas& c, platform::Punkt p, double winkel, std::string text, int v,
                             int h, const TAusweichrichtung& richtung);

// The value labels of one drawing of the model: while it lives the results drawing hands its
// labels and lines to it (AktiveWertmarken) instead of writing the labels among the lines;
// Schreibe writes them in order, each at the nearest place clear of the lines, the node numbers
// and the labels before it (where there is none within reach, at the nearest place clear of the
// texts: never over another text). A label that
// repeats one written at the same point (the bars meeting at a joint write the same value there)
// and a second text of a node are left out.
class TWertmarken {
public:
    TWertmarken();
    ~TWertmarken();
    TWertmarken(const TWertmarken&) = delete;
    TWertmarken& operator=(const TWertmarken&) = delete;

    void Strecke(platform::Punkt a, platform::Punkt b) { hindernisse_.strecken.emplace_back(a, b); }
    void Kasten(const TTextRahmen& r) { hindernisse_.kaesten.push_back(r); }
    void Sammle(TWertmarke m) { marken_.push_back(std::move(m)); }
    const std::vector<TWertmarke>& Marken() const { return marken_; }
    void Schreibe(platform::Canvas& c);

private:
    THindernisse hindernisse_;
    std::vector<TWertmarke> marken_;
    TWertmarken* vorher_;
};

// The labels being collected, nullptr outside a drawing of the whole model.
TWertmarken* AktiveWertmarken();

// A canvas that draws on another one and hands every line it draws and the box of every text it
// writes to the labels as obstacles.
class TStreckenMitschrift : public platform::Canvas {
public:
    TStreckenMitschrift(platform::Canvas& ziel, TWertmarken& marken) : ziel_(ziel), marken_(marken) {}

    void SetzeStift(const platform::Stift& s) override { ziel_.SetzeStift(s); }
    void SetzeBuerste(const platform::Buerste& b) override { ziel_.SetzeBuerste(b); }
    void SetzeSchrift(const platform::Schrift& s) override { ziel_.SetzeSchrift(s); }
    void SetzeTextAusrichtung(platform::TextAusrichtung a) override
    {
        ausrichtung_ = a;
        ziel_.SetzeTextAusrichtung(a);
    }
    void SetzeTextHintergrund(bool deckend, platform::Farbe f) override { ziel_.SetzeTextHintergrund(deckend, f); }
    const platform::Stift& AktStift() const override { return ziel_.AktStift(); }
    const platform::Buerste& AktBuerste() const override { return ziel_.AktBuerste(); }
    const platform::Schrift& AktSchrift() const override { return ziel_.AktSchrift(); }
    void Linie(int x1, int y1, int x2, int y2) override;
    void Polylinie(const std::vector<platform::Punkt>& p) override;
    void Polygon(const std::vector<platform::Punkt>& p) override;
    void Rechteck(int l, int o, int r, int u) override;
    void Ellipse(int l, int o, int r, int u) override { ziel_.Ellipse(l, o, r, u); }
    void Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4) override
    {
        ziel_.Bogen(l, o, r, u, x3, y3, x4, y4);
    }
    void Pixel(int x, int y, platform::Farbe f) override { ziel_.Pixel(x, y, f); }
    void Text(int x, int y, std::string_view text) override;
    platform::Groesse TextGroesse(std::string_view text) const override { return ziel_.TextGroesse(text); }
    int PixelProZoll() const override { return ziel_.PixelProZoll(); }

private:
    platform::Canvas& ziel_;
    TWertmarken& marken_;
    platform::TextAusrichtung ausrichtung_;
};

} // namespace rahmex
