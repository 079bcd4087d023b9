#pragma once

#include "platform/core/Canvas.h"

#include <string>
#include <vector>

namespace platform {

// One recorded canvas call.
struct Zeichenbefehl {
    enum class Art : std::uint8_t {
        Stift, Buerste, Schrift, Ausrichtung, TextHintergrund,
        Linie, Polylinie, Polygon, Rechteck, Ellipse, Bogen, Pixel, Text
    };
    Art art = Art::Linie;
    std::vector<int> z;         // coordinates in call order
    std::string text;
    Stift stift;
    Buerste buerste;
    Schrift schrift;
    TextAusrichtung ausrichtung;
    Farbe farbe = 0;
    bool deckend = false;
    friend bool operator==(const Zeichenbefehl&, const Zeichenbefehl&) = default;
};

// Canvas that records every call; text extents are estimated from the font size.
class RecordingCanvas : public Canvas {
public:
    void SetzeStift(const Stift& s) override;
    void SetzeBuerste(const Buerste& b) override;
    void SetzeSchrift(const Schrift& s) override;
    void SetzeTextAusrichtung(TextAusrichtung a) override;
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

    const std::vector<Zeichenbefehl>& Befehle() const { return befehle_; }
    void Leeren() { befehle_.clear(); }
    // One line per call, for readable test failures.
    std::string Protokoll() const;

private:
    void Neu(Zeichenbefehl::Art art, std::vector<int> z, std::string text = {});

    std::vector<Zeichenbefehl> befehle_;
    Stift stift_;
    Buerste buerste_;
    Schrift schrift_;
};

// Number of code points of a UTF-8 text.
std::size_t Utf8Laenge(std::string_view s);

// Extent of a text in the font on a surface of `ppz` pixels per inch, estimated from the font
// size as the recording canvas measures it.
Groesse GeschaetzteTextGroesse(const Schrift& schrift, int ppz, std::string_view text);

} // namespace platform
