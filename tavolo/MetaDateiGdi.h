#pragma once

#include "platform/core/Picture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

// GDI values and the playback of GDI records onto a picture, shared by the EMF and WMF code.
namespace tavolo::gdi {

// Raster operations (SetROP2).
constexpr std::uint32_t R2_NOTMERGEPEN = 2, R2_NOT = 6, R2_XORPEN = 7, R2_NOTXORPEN = 10, R2_COPYPEN = 13;
// Background modes and the polygon fill mode.
constexpr std::uint32_t TRANSPARENT = 1, OPAQUE = 2, ALTERNATE = 1;
// Text alignment.
constexpr std::uint32_t TA_RIGHT = 2, TA_CENTER = 6, TA_BOTTOM = 8, TA_BASELINE = 24;
// Brush styles.
constexpr std::uint32_t BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2;
constexpr std::uint32_t HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_DIAGCROSS = 5;
// Style and hatch of a brush as GDI stores them.
constexpr std::uint32_t BuerstenStil(platform::BuersteStil s)
{
    return s == platform::BuersteStil::Clear ? BS_NULL
           : s == platform::BuersteStil::Solid ? BS_SOLID
                                               : BS_HATCHED;
}
constexpr std::uint32_t BuerstenSchraffur(platform::BuersteStil s)
{
    return s == platform::BuersteStil::Vertikal    ? HS_VERTICAL
           : s == platform::BuersteStil::DiagKreuz ? HS_DIAGCROSS
                                                   : HS_HORIZONTAL;
}
// A brush read back from its style and hatch.
constexpr platform::BuersteStil BuersteAus(std::uint32_t stil, std::uint32_t schraffur)
{
    if (stil == BS_NULL) return platform::BuersteStil::Clear;
    if (stil == BS_HATCHED && schraffur == HS_VERTICAL) return platform::BuersteStil::Vertikal;
    if (stil == BS_HATCHED && schraffur == HS_HORIZONTAL) return platform::BuersteStil::Horizontal;
    if (stil == BS_HATCHED && schraffur == HS_DIAGCROSS) return platform::BuersteStil::DiagKreuz;
    return platform::BuersteStil::Solid;
}
// Font weights and the font of our pictures' start state.
constexpr int FW_NORMAL = 400, FW_BOLD = 700;
// Text of the comments that enclose the start state of our files (not part of the picture).
constexpr std::string_view kVorspannAnfang = "Tavolo Vorspann";
constexpr std::string_view kVorspannEnde = "Tavolo Vorspann Ende";

std::uint32_t Rop2Von(platform::StiftModus m);
platform::StiftModus ModusVon(std::uint32_t rop2);
std::uint32_t TextAusrichtungVon(platform::TextAusrichtung a);
platform::TextAusrichtung AusrichtungVon(std::uint32_t ta);
// Largest font size of a picture read from a metafile, in points (as text programs allow); a
// larger height of a foreign file is cut to it.
inline constexpr int MaxSchriftPunkte = 1638;
// Font size in points ↔ character height in pixels of 96 per inch (a LOGFONT height of −h).
// SchriftPunkte keeps the size within MaxSchriftPunkte once the picture is replayed at `skala`.
int SchriftHoehe(int punkte);
int SchriftPunkte(int hoehe, double skala = 1.0);
// Average advance of a character, as our recording canvas estimates text extents.
int ZeichenBreite(const platform::Schrift& s);

std::u16string Utf8ZuUtf16(std::string_view s);
std::string Utf16ZuUtf8(std::u16string_view s);

// A GDI object of a metafile's object table.
struct Font {
    platform::Schrift schrift;   // without colour (text colour is a state of its own)
};
using Objekt = std::variant<platform::Stift, platform::Buerste, Font>;

// Plays GDI records onto a picture. Pen and raster mode, font and text colour, background
// colour and mode each make one command of the picture: a raster mode, text colour or
// background colour alone becomes a command before the next drawing. Records between the
// start-state comments change the state without commands.
class Wiedergabe {
public:
    explicit Wiedergabe(platform::Picture& bild) : bild_(bild) {}

    void Vorspann(bool an) { vorspann_ = an; }
    void NeuesObjekt(std::uint32_t index, Objekt o) { objekte_[index] = std::move(o); }
    void LoescheObjekt(std::uint32_t index) { objekte_.erase(index); }
    void WaehleObjekt(std::uint32_t index);
    // Stock objects of EMF (index without the high bit).
    void WaehleStandardObjekt(std::uint32_t nummer);

    void SetzeRop2(std::uint32_t rop2);
    void SetzeTextFarbe(platform::Farbe f);
    void SetzeHintergrundFarbe(platform::Farbe f);
    void SetzeHintergrundModus(std::uint32_t modus);
    void SetzeTextAusrichtung(std::uint32_t ta);

    // Drawing: every call first writes the pending state.
    platform::Canvas& Zeichne();

private:
    void WaehleStift(const platform::Stift& s);
    void WaehleBuerste(const platform::Buerste& b);
    void WaehleSchrift(const platform::Schrift& s);

    platform::Picture& bild_;
    std::map<std::uint32_t, Objekt> objekte_;
    platform::Stift stift_;
    platform::Schrift schrift_;
    bool deckend_ = false;
    platform::Farbe hintergrund_ = platform::clWhite;
    bool stiftOffen_ = false, schriftOffen_ = false, hintergrundOffen_ = false;
    bool vorspann_ = false;
};

} // namespace tavolo::gdi
