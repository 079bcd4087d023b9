#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Colour reference: red in the lowest byte, then green, then blue (as the settings files hold it).
using Farbe = std::uint32_t;

constexpr Farbe RGB(int r, int g, int b)
{
    return static_cast<Farbe>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RotAnteil(Farbe f) { return static_cast<int>(f & 0xFF); }
constexpr int GruenAnteil(Farbe f) { return static_cast<int>((f >> 8) & 0xFF); }
constexpr int BlauAnteil(Farbe f) { return static_cast<int>((f >> 16) & 0xFF); }

constexpr Farbe clBlack = RGB(0, 0, 0);
constexpr Farbe clWhite = RGB(255, 255, 255);
constexpr Farbe clRed = RGB(255, 0, 0);
constexpr Farbe clGreen = RGB(0, 128, 0);
constexpr Farbe clBlue = RGB(0, 0, 255);

struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

struct Groesse {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Groesse&, const Groesse&) = default;
};

enum class StiftStil : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

// Pen raster modes; the inverting ones restore the background when drawn twice.
enum class StiftModus : std::uint8_t { Copy, Not, Xor, NotXor, NotMerge };

struct Stift {
    Farbe farbe = clBlack;
    int breite = 1;
    StiftStil stil = StiftStil::Solid;
    StiftModus modus = StiftModus::Copy;
    friend bool operator==(const Stift&, const Stift&) = default;
};

// Solid, none, or lines of the brush colour over a transparent background (GDI's hatch styles).
enum class BuersteStil : std::uint8_t { Solid, Clear, Vertikal, Horizontal, DiagKreuz };

struct Buerste {
    Farbe farbe = clWhite;
    BuersteStil stil = BuersteStil::Solid;
    friend bool operator==(const Buerste&, const Buerste&) = default;
};

struct Schrift {
    std::string name = "Arial";
    int groesse = 10;   // points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int winkel = 0;     // tenths of a degree, counter-clockwise
    Farbe farbe = clBlack;
    friend bool operator==(const Schrift&, const Schrift&) = default;
};

// Text alignment relative to the reference point (GDI's TA_ flags).
enum class HAusrichtung : std::uint8_t { Links, Mitte, Rechts };
enum class VAusrichtung : std::uint8_t { Oben, Grundlinie, Unten };

struct TextAusrichtung {
    HAusrichtung h = HAusrichtung::Links;
    VAusrichtung v = VAusrichtung::Oben;
    friend bool operator==(const TextAusrichtung&, const TextAusrichtung&) = default;
};

// A drawing surface in pixel coordinates (y downwards). Drawing code takes a Canvas& per call and keeps
// it no longer than the call (a helper made in the call may hold it): screen, picture, printer, tests.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetzeStift(const Stift& s) = 0;
    virtual void SetzeBuerste(const Buerste& b) = 0;
    virtual void SetzeSchrift(const Schrift& s) = 0;
    virtual void SetzeTextAusrichtung(TextAusrichtung a) = 0;
    // Opaque background behind text (false = transparent).
    virtual void SetzeTextHintergrund(bool deckend, Farbe farbe) = 0;

    virtual const Stift& AktStift() const = 0;
    virtual const Buerste& AktBuerste() const = 0;
    virtual const Schrift& AktSchrift() const = 0;

    virtual void Linie(int x1, int y1, int x2, int y2) = 0;
    virtual void Polylinie(const std::vector<Punkt>& p) = 0;
    virtual void Polygon(const std::vector<Punkt>& p) = 0;
    // Corners as in GDI: right and bottom exclusive.
    virtual void Rechteck(int l, int o, int r, int u) = 0;
    virtual void Ellipse(int l, int o, int r, int u) = 0;
    // Arc of the ellipse in the box, counter-clockwise from the ray to (x3,y3) to the ray to (x4,y4).
    virtual void Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4) = 0;
    virtual void Pixel(int x, int y, Farbe f) = 0;
    virtual void Text(int x, int y, std::string_view text) = 0;   // UTF-8

    // Extent of the text in the current font; with an angle, the box of the rotated text.
    virtual Groesse TextGroesse(std::string_view text) const = 0;
    // Pixels per inch of the surface (screen 96, printer more).
    virtual int PixelProZoll() const { return 96; }
};

// Keeps the style of the current pen and sets its colour and width.
void SetzeStiftFarbe(Canvas& c, Farbe farbe, int breite);

// Box of a text of width w and height h rotated by winkel (tenths of a degree).
Groesse GedrehteGroesse(int w, int h, int winkel);

} // namespace platform
