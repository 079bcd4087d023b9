/*
 * Translates between the picture's own drawing state and GDI values, converts text between UTF-8
 * and UTF-16, and replays GDI state records as picture commands. Wiedergabe keeps the current pen,
 * font and background, because GDI sets raster mode and colours apart from the objects while a
 * picture command carries them together. Setters for such single values only mark the state as
 * pending, and Zeichne writes what is pending before it hands out the canvas. While vorspann_ is
 * set, the kept state changes but the picture receives no command.
 */
#include "tavolo/MetaDateiGdi.h"

#include "platform/core/Pixel.h"

#include <algorithm>

namespace tavolo::gdi {

using platform::HAusrichtung;
using platform::StiftModus;
using platform::VAusrichtung;

std::uint32_t Rop2Von(StiftModus m)
{
    switch (m) {
    case StiftModus::Not: return R2_NOT;
    case StiftModus::Xor: return R2_XORPEN;
    case StiftModus::NotXor: return R2_NOTXORPEN;
    case StiftModus::NotMerge: return R2_NOTMERGEPEN;
    case StiftModus::Copy: break;
    }
    // Copy leaves the switch by break, so this return also serves a value outside the enumeration.
    return R2_COPYPEN;
}

StiftModus ModusVon(std::uint32_t rop2)
{
    switch (rop2) {
    case R2_NOT: return StiftModus::Not;
    case R2_XORPEN: return StiftModus::Xor;
    case R2_NOTXORPEN: return StiftModus::NotXor;
    case R2_NOTMERGEPEN: return StiftModus::NotMerge;
    // Raster operations without a counterpart in StiftModus are replayed as plain copying.
    default: return StiftModus::Copy;
    }
}

std::uint32_t TextAusrichtungVon(platform::TextAusrichtung a)
{
    // Left and top have no bits of their own: they are what remains when nothing is set.
    std::uint32_t ta = 0;
    if (a.h == HAusrichtung::Rechts) ta |= TA_RIGHT;
    if (a.h == HAusrichtung::Mitte) ta |= TA_CENTER;
    if (a.v == VAusrichtung::Unten) ta |= TA_BOTTOM;
    if (a.v == VAusrichtung::Grundlinie) ta |= TA_BASELINE;
    return ta;
}

platform::TextAusrichtung AusrichtungVon(std::uint32_t ta)
{
    platform::TextAusrichtung a;
    // The values overlap: TA_CENTER (6) contains TA_RIGHT (2), and TA_BASELINE (24) contains
    // TA_BOTTOM (8). The wider value therefore serves as mask and the result is compared as a
    // whole; testing the single bit 2 would take centred text for right-aligned. For ta = 30, h is
    // 6 and v is 24: centred on the baseline.
    const std::uint32_t h = ta & TA_CENTER, v = ta & TA_BASELINE;
    a.h = h == TA_CENTER ? HAusrichtung::Mitte : h == TA_RIGHT ? HAusrichtung::Rechts : HAusrichtung::Links;
    a.v = v == TA_BASELINE ? VAusrichtung::Grundlinie : v == TA_BOTTOM ? VAusrichtung::Unten : VAusrichtung::Oben;
    return a;
}

// 12 points give 16 pixels; the sign that LOGFONT uses for character heights is left to the
// caller.
int SchriftHoehe(int punkte) { return platform::RoundPix(punkte * 96.0 / 72.0); }

int SchriftPunkte(int hoehe, double skala)
{
    // At skala 2 the limit falls to 819 points, so the enlarged font still ends within 1638. The
    // lower bound of 1 keeps the limits of std::clamp in order even for a huge scale.
    const int grenze = skala > 1.0 ? std::max(1, static_cast<int>(MaxSchriftPunkte / skala)) : MaxSchriftPunkte;
    // The sign of the height is dropped, so -16 and 16 both give 12 points. The conversion to
    // double comes before std::abs because the smallest int has no positive counterpart.
    return std::clamp(platform::RoundPix(std::abs(static_cast<double>(hoehe)) * 72.0 / 96.0), 1, grenze);
}

int ZeichenBreite(const platform::Schrift& s) { return platform::RoundPix(0.55 * s.groesse * 96.0 / 72.0); }

std::u16string Utf8ZuUtf16(std::string_view s)
{
    std::u16string r;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // These defaults stand for a byte that starts no sequence, or a sequence cut off by the
        // end of the text: one replacement character, one byte forward. The loop thus always
        // advances.
        std::uint32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            // The lead byte gives the top four bits and each following byte six more: E2 82 AC
            // becomes 0x2000 + 0x80 + 0x2C = 0x20AC.
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            n = 4;
        }
        i += n;
        // Code points beyond 16 bits need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
        // upper ten bits give D83D and lower ten DE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            r += static_cast<char16_t>(0xD800 + (cp >> 10));
            r += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            r += static_cast<char16_t>(cp > 0xFFFF ? 0xFFFD : cp);
        }
    }
    return r;
}

std::string Utf16ZuUtf8(std::u16string_view s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t cp = s[i];
        // Joins a high surrogate with the low one behind it, the reverse of the split in
        // Utf8ZuUtf16; the extra step of i keeps the low half from being read again as a
        // character.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            // A surrogate without its partner has no valid UTF-8 form and becomes the replacement
            // character.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            r += static_cast<char>(cp);
        } else if (cp < 0x800) {
            r += static_cast<char>(0xC0 | (cp >> 6));
            r += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            r += static_cast<char>(0xE0 | (cp >> 12));
            r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            r += static_cast<char>(0xF0 | (cp >> 18));
            r += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return r;
}

void Wiedergabe::WaehleObjekt(std::uint32_t index)
{
    // Uses find, since operator[] would insert a default pen for an unknown index; such an index
    // leaves the current state as it is.
    const auto it = objekte_.find(index);
    if (it == objekte_.end()) return;
    if (const auto* s = std::get_if<platform::Stift>(&it->second)) WaehleStift(*s);
    else if (const auto* b = std::get_if<platform::Buerste>(&it->second)) WaehleBuerste(*b);
    else if (const auto* f = std::get_if<Font>(&it->second)) WaehleSchrift(f->schrift);
}

void Wiedergabe::WaehleStandardObjekt(std::uint32_t nummer)
{
    using platform::RGB;
    const platform::Buerste klar{platform::clWhite, platform::BuersteStil::Clear};
    switch (nummer) {
    case 0: WaehleBuerste({RGB(255, 255, 255), platform::BuersteStil::Solid}); break;
    case 1: WaehleBuerste({RGB(192, 192, 192), platform::BuersteStil::Solid}); break;
    case 2: WaehleBuerste({RGB(128, 128, 128), platform::BuersteStil::Solid}); break;
    case 3: WaehleBuerste({RGB(64, 64, 64), platform::BuersteStil::Solid}); break;
    case 4: WaehleBuerste({RGB(0, 0, 0), platform::BuersteStil::Solid}); break;
    case 5: WaehleBuerste(klar); break;
    // The stock pens name the current raster mode only to fill the field; WaehleStift keeps that
    // mode in either case.
    case 6: WaehleStift({platform::clWhite, 1, platform::StiftStil::Solid, stift_.modus}); break;
    case 7: WaehleStift({platform::clBlack, 1, platform::StiftStil::Solid, stift_.modus}); break;
    case 8: WaehleStift({platform::clBlack, 1, platform::StiftStil::Clear, stift_.modus}); break;
    default: break;   // fonts and palettes of the system stay as they are
    }
}

void Wiedergabe::WaehleStift(const platform::Stift& s)
{
    // The raster mode belongs to the playback state, not to the pen object, so it has to survive
    // the assignment of the whole pen.
    const StiftModus modus = stift_.modus;
    stift_ = s;
    stift_.modus = modus;
    // The pen command below carries the mode too, so a mode change still waiting needs no command
    // of its own.
    stiftOffen_ = false;
    if (!vorspann_) bild_.SetzeStift(stift_);
}

void Wiedergabe::WaehleBuerste(const platform::Buerste& b)
{
    // The brush is not kept in a member, so one selected during the start state leaves no trace.
    if (!vorspann_) bild_.SetzeBuerste(b);
}

void Wiedergabe::WaehleSchrift(const platform::Schrift& s)
{
    // Font objects hold no colour; without this copy, selecting a font would reset the text
    // colour.
    const platform::Farbe farbe = schrift_.farbe;
    schrift_ = s;
    schrift_.farbe = farbe;
    schriftOffen_ = false;
    if (!vorspann_) bild_.SetzeSchrift(schrift_);
}

void Wiedergabe::SetzeRop2(std::uint32_t rop2)
{
    stift_.modus = ModusVon(rop2);
    // During the start state nothing is marked, yet the mode is kept and goes out with the next
    // pen command.
    stiftOffen_ = !vorspann_;
}

void Wiedergabe::SetzeTextFarbe(platform::Farbe f)
{
    schrift_.farbe = f;
    schriftOffen_ = !vorspann_;
}

void Wiedergabe::SetzeHintergrundFarbe(platform::Farbe f)
{
    hintergrund_ = f;
    hintergrundOffen_ = !vorspann_;
}

void Wiedergabe::SetzeHintergrundModus(std::uint32_t modus)
{
    deckend_ = modus == OPAQUE;
    // The mode command includes the colour, so a colour set just before it is settled here; a
    // colour set afterwards waits for Zeichne.
    hintergrundOffen_ = false;
    if (!vorspann_) bild_.SetzeTextHintergrund(deckend_, hintergrund_);
}

void Wiedergabe::SetzeTextAusrichtung(std::uint32_t ta)
{
    if (!vorspann_) bild_.SetzeTextAusrichtung(AusrichtungVon(ta));
}

// Call this for each drawing instead of keeping the reference: state set in between reaches the
// picture only through here. The flags are cleared, so a second drawing with unchanged state adds
// no further state commands.
platform::Canvas& Wiedergabe::Zeichne()
{
    if (stiftOffen_) bild_.SetzeStift(stift_);
    if (schriftOffen_) bild_.SetzeSchrift(schrift_);
    if (hintergrundOffen_) bild_.SetzeTextHintergrund(deckend_, hintergrund_);
    stiftOffen_ = schriftOffen_ = hintergrundOffen_ = false;
    return bild_;
}

} // namespace tavolo::gdi
