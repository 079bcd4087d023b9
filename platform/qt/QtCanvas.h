#pragma once

#include "platform/core/Canvas.h"

#include <QFont>

class QPainter;

namespace platform {

// The QFont for a Schrift (points, bold, italic, underline; no kerning, as GDI's TextOut).
QFont ZuQFont(const Schrift& s);

// Canvas over a QPainter (widget, QImage, QPrinter/PDF) with GDI's conventions.
// The canvas keeps its pen, brush and font; binding another painter applies them to it.
class QtCanvas : public Canvas {
public:
    QtCanvas() = default;
    explicit QtCanvas(QPainter& p) { Binde(&p); }
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Draws through p from now on (nullptr: draws nothing); p must be active.
    void Binde(QPainter* p);
    QPainter* Maler() const { return p_; }

    void SetzeStift(const Stift& s) override;
    void SetzeBuerste(const Buerste& b) override;
    void SetzeSchrift(const Schrift& s) override;
    void SetzeTextAusrichtung(TextAusrichtung a) override { ausrichtung_ = a; }
    void SetzeTextHintergrund(bool deckend, Farbe farbe) override;
    const Stift& AktStift() const override { return stift_; }
    const Buerste& AktBuerste() const override { return buerste_; }
    const Schrift& AktSchrift() const override { return schrift_; }

    void Linie(int x1, int y1, int x2, int y2) override;
    void Polylinie(const std::vector<Punkt>& p) override;
    void Polygon(const std::vector<Punkt>& p) override;
    void Rechteck(int l, int o, int r, int u) override;
    void Ellipse(int l, int o, int r, int u) override;
    void Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4) override;
    void Pixel(int x, int y, Farbe f) override;
    void Text(int x, int y, std::string_view text) override;
    Groesse TextGroesse(std::string_view text) const override;
    int PixelProZoll() const override;

    // Font sizes from now on count in points of a screen of `ppz` pixels per inch, as a picture
    // made for the screen and played back on a printer has them: a size s becomes
    // s · ppz / (the device's pixels per inch) points with its fraction, so that its text keeps
    // the width it was laid out for (whole points would be up to 6 % off). 0: the fonts set
    // from now on have their sizes as given.
    void SchriftenWieBildschirm(int ppz = 96);
    // Text with smoothed edges (the default) or without: text drawn again over itself in
    // another colour then covers the same pixels and leaves nothing of the first colour, as a
    // drawing redrawn piece by piece needs it.
    void TextGlaetten(bool an);

private:
    void WendeStiftAn();
    void WendeBuersteAn();
    void WendeSchriftAn();
    bool StiftSichtbar() const { return stift_.stil != StiftStil::Clear; }

    QPainter* p_ = nullptr;
    bool rasterOps_ = false;   // the device supports the inverting modes
    Stift stift_;
    Buerste buerste_;
    Schrift schrift_;
    QFont font_ = ZuQFont(Schrift{});
    double schriftFaktor_ = 0.0; // SchriftenWieBildschirm; 0: sizes as given
    bool textGlatt_ = true;      // TextGlaetten
    TextAusrichtung ausrichtung_;
    bool deckend_ = false;
    Farbe hintergrund_ = clWhite;
};

// The extent of a text in the font s (turned: the extent turned) as a canvas over an image of the
// screen's kind (RGB32) writes it, measured on an image of its own.
Groesse BildTextGroesse(const Schrift& s, std::string_view text);

} // namespace platform
