/*
 * Turns a recorded picture into the bytes of an enhanced metafile. A preamble sets the start
 * state, then the drawing commands become records in their order, collected in one buffer and
 * closed by an end record. The header goes in front last, because it carries the total size, the
 * record count and the size of the handle table. Pens, brushes and fonts are created, selected and
 * later deleted through numbered handles, whose use is tracked along the way.
 */
#include "platform/core/Pixel.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/SchreiberLE.h"
#include "tavolo/EmfFormat.h"
#include "tavolo/MetaDatei.h"
#include "tavolo/MetaDateiGdi.h"

#include <algorithm>
#include <climits>

namespace tavolo {

namespace {

using namespace emf;
using platform::SchreiberLE;
using Art = platform::Zeichenbefehl::Art;

// Decides between the short and the long form of a point record; a single value outside 16 bits
// makes the whole record long.
bool Passt16(const std::vector<int>& z)
{
    return std::all_of(z.begin(), z.end(), [](int v) { return v >= SHRT_MIN && v <= SHRT_MAX; });
}

// Bounds of points (inclusive), for the poly records.
void Grenzen(SchreiberLE& s, const std::vector<int>& z)
{
    int l = INT_MAX, o = INT_MAX, r = INT_MIN, u = INT_MIN;
    for (std::size_t i = 0; i + 1 < z.size(); i += 2) {
        l = std::min(l, z[i]);
        r = std::max(r, z[i]);
        o = std::min(o, z[i + 1]);
        u = std::max(u, z[i + 1]);
    }
    // Without a point the start values would remain, so an empty rectangle is written instead,
    // with right and bottom below left and top.
    if (z.size() < 2) l = o = 0, r = u = -1;
    s.I32(l);
    s.I32(o);
    s.I32(r);
    s.I32(u);
}

// For one use: Schreibe adds to the buffer and counters, so a second call would append to the
// first result. The picture is held by reference and must outlive the writer.
class EmfSchreiber {
public:
    explicit EmfSchreiber(const platform::Picture& bild) : bild_(bild) {}

    std::vector<std::uint8_t> Schreibe()
    {
        Vorspann();
        for (const auto& b : bild_.Befehle()) Befehl(b);
        SchreiberLE eof;
        eof.U32(0);    // palette entries
        eof.U32(16);   // offset of the (empty) palette
        eof.U32(20);   // size of this record
        Satz(EMR_EOF, eof);
        return MitKopf();
    }

private:
    // Pads the content to a multiple of 4 before the size is written, as the reader demands: 10
    // bytes become 12, and with type and size the record has 20.
    void Satz(std::uint32_t typ, SchreiberLE& inhalt)
    {
        while (inhalt.Groesse() % 4) inhalt.U8(0);
        saetze_.U32(typ);
        saetze_.U32(static_cast<std::uint32_t>(8 + inhalt.Groesse()));
        saetze_.Bytes(inhalt.Daten().data(), inhalt.Groesse());
        ++anzahl_;
    }
    void Wert(std::uint32_t typ, std::uint32_t wert)
    {
        SchreiberLE s;
        s.U32(wert);
        Satz(typ, s);
    }
    void Kommentar(std::string_view text)
    {
        SchreiberLE s;
        // The length leaves out the padding, so the reader gets exactly the marker text back.
        s.U32(static_cast<std::uint32_t>(text.size()));
        s.Bytes(text.data(), text.size());
        Satz(EMR_GDICOMMENT, s);
    }

    // Lowest free handle (0 is the metafile itself).
    std::uint32_t NeuerHandle()
    {
        std::uint32_t h = 1;
        while (h < belegt_.size() && belegt_[h]) ++h;
        // The table grows but never shrinks, so its final length is the handle count for the
        // header, entry 0 included.
        if (h >= belegt_.size()) belegt_.resize(h + 1, false);
        belegt_[h] = true;
        return h;
    }
    // Selects a new object of a kind and deletes the one it replaces.
    void Waehle(std::uint32_t& aktuell, std::uint32_t neu)
    {
        // The new object is selected first, since GDI does not delete one still in use. Handles
        // therefore alternate: with font 1, pen 2 and brush 3, the next pen gets 4 and frees 2,
        // and the one after gets 2 again.
        Wert(EMR_SELECTOBJECT, neu);
        if (aktuell != 0) {
            Wert(EMR_DELETEOBJECT, aktuell);
            belegt_[aktuell] = false;
        }
        aktuell = neu;
    }

    void Stift(const platform::Stift& st)
    {
        const std::uint32_t rop = gdi::Rop2Von(st.modus);
        // The drawing mode belongs to the device context, not to the pen, so it needs its own
        // record, written when it changes.
        if (rop != rop2_) Wert(EMR_SETROP2, rop2_ = rop);
        const std::uint32_t h = NeuerHandle();
        SchreiberLE s;
        s.U32(h);
        s.U32(static_cast<std::uint32_t>(st.stil));
        s.I32(st.breite);
        // The width is stored as a point, of which GDI uses only x.
        s.I32(0);
        s.U32(st.farbe);
        Satz(EMR_CREATEPEN, s);
        Waehle(stift_, h);
    }
    void Buerste(const platform::Buerste& b)
    {
        const std::uint32_t h = NeuerHandle();
        SchreiberLE s;
        s.U32(h);
        s.U32(gdi::BuerstenStil(b.stil));
        s.U32(b.farbe);
        // Written for all styles, which keeps the record's length fixed; the reader looks at it
        // for hatched brushes.
        s.U32(gdi::BuerstenSchraffur(b.stil));
        Satz(EMR_CREATEBRUSHINDIRECT, s);
        Waehle(buerste_, h);
    }
    void Schrift(const platform::Schrift& f)
    {
        // Text colour is also state of the device context and is written separately when it
        // differs from the last one.
        if (f.farbe != textFarbe_) Wert(EMR_SETTEXTCOLOR, textFarbe_ = f.farbe);
        const std::uint32_t h = NeuerHandle();
        SchreiberLE s;
        s.U32(h);
        // A negative height means the character height without internal leading; a positive one
        // would mean the cell height.
        s.I32(-gdi::SchriftHoehe(f.groesse));
        s.I32(0);
        s.I32(f.winkel);   // escapement
        s.I32(f.winkel);   // orientation
        s.I32(f.fett ? gdi::FW_BOLD : gdi::FW_NORMAL);
        s.U8(f.kursiv ? 1 : 0);
        s.U8(f.unterstrichen ? 1 : 0);
        s.U8(0);   // strike-out
        s.U8(1);   // DEFAULT_CHARSET
        s.U8(0);   // precision, clipping, quality, pitch and family
        s.U8(0);
        s.U8(0);
        s.U8(0);
        std::u16string name = gdi::Utf8ZuUtf16(f.name);
        // Pads or cuts to 32 units; the last is then set to zero, so at most 31 units of a long
        // name remain.
        name.resize(32, u'\0');
        name[31] = u'\0';
        for (char16_t z : name) s.U16(z);
        Satz(EMR_EXTCREATEFONTINDIRECTW, s);
        Waehle(schrift_, h);
        // Text needs the font again for its character widths.
        groesse_ = f;
    }
    void Punkte(std::uint32_t typ16, std::uint32_t typ32, const std::vector<int>& z)
    {
        SchreiberLE s;
        Grenzen(s, z);
        s.U32(static_cast<std::uint32_t>(z.size() / 2));
        const bool kurz = Passt16(z);
        for (int v : z) kurz ? s.I16(static_cast<std::int16_t>(v)) : s.I32(v);
        Satz(kurz ? typ16 : typ32, s);
    }
    void Kasten(std::uint32_t typ, const std::vector<int>& z)
    {
        SchreiberLE s;
        for (std::size_t i = 0; i < z.size(); ++i) s.I32(z[i]);
        Satz(typ, s);
    }
    void Text(int x, int y, const std::string& text)
    {
        const std::u16string t = gdi::Utf8ZuUtf16(text);
        const std::uint32_t n = static_cast<std::uint32_t>(t.size());
        // Counted from the start of the record: 8 bytes for type and size plus 68 bytes of fixed
        // fields.
        const std::uint32_t offString = 76;
        // The widths start on a multiple of 4 after the text: three units take 6 bytes, rounded up
        // to 8, so the offset is 84. The padding loop below must arrive at the same place.
        const std::uint32_t offDx = offString + ((2 * n + 3) / 4) * 4;
        SchreiberLE s;
        s.I32(0);   // bounds not computed
        s.I32(0);
        s.I32(-1);
        s.I32(-1);
        s.U32(GM_COMPATIBLE);
        s.F32(2540.0f / 96.0f);   // scale to 0.01 mm
        s.F32(2540.0f / 96.0f);
        s.I32(x);
        s.I32(y);
        s.U32(n);
        s.U32(offString);
        s.U32(0);   // options
        s.I32(0);   // no clipping rectangle
        s.I32(0);
        s.I32(-1);
        s.I32(-1);
        s.U32(offDx);
        for (char16_t z : t) s.U16(z);
        while ((8 + s.Groesse()) % 4) s.U8(0);
        // One common advance for all UTF-16 units, taken from the font set last.
        const std::uint32_t dx = static_cast<std::uint32_t>(gdi::ZeichenBreite(groesse_));
        for (std::uint32_t i = 0; i < n; ++i) s.U32(dx);
        Satz(EMR_EXTTEXTOUTW, s);
    }

    // The start state of our canvases, set in other programs too; readers of ours skip it.
    void Vorspann()
    {
        Kommentar(gdi::kVorspannAnfang);
        Wert(EMR_SETMAPMODE, MM_TEXT);
        Wert(EMR_SETBKMODE, gdi::TRANSPARENT);
        Wert(EMR_SETPOLYFILLMODE, gdi::ALTERNATE);
        Wert(EMR_SETTEXTCOLOR, textFarbe_);
        // Gives text a font and a width even when the picture sets no font before its first text.
        Schrift(platform::Schrift{});
        Kommentar(gdi::kVorspannEnde);
    }

    void Befehl(const platform::Zeichenbefehl& b)
    {
        const auto& z = b.z;
        switch (b.art) {
        case Art::Stift: Stift(b.stift); break;
        case Art::Buerste: Buerste(b.buerste); break;
        case Art::Schrift: Schrift(b.schrift); break;
        case Art::Ausrichtung: Wert(EMR_SETTEXTALIGN, gdi::TextAusrichtungVon(b.ausrichtung)); break;
        case Art::TextHintergrund:
            Wert(EMR_SETBKCOLOR, b.farbe);
            Wert(EMR_SETBKMODE, b.deckend ? gdi::OPAQUE : gdi::TRANSPARENT);
            break;
        // The format draws lines from a current position, so one command becomes two records.
        case Art::Linie: {
            SchreiberLE s;
            s.I32(z[0]);
            s.I32(z[1]);
            Satz(EMR_MOVETOEX, s);
            SchreiberLE t;
            t.I32(z[2]);
            t.I32(z[3]);
            Satz(EMR_LINETO, t);
            break;
        }
        case Art::Polylinie: Punkte(EMR_POLYLINE16, EMR_POLYLINE, z); break;
        case Art::Polygon: Punkte(EMR_POLYGON16, EMR_POLYGON, z); break;
        case Art::Rechteck: Kasten(EMR_RECTANGLE, z); break;
        case Art::Ellipse: Kasten(EMR_ELLIPSE, z); break;
        case Art::Bogen: Kasten(EMR_ARC, z); break;
        case Art::Pixel: {
            SchreiberLE s;
            s.I32(z[0]);
            s.I32(z[1]);
            s.U32(b.farbe);
            Satz(EMR_SETPIXELV, s);
            break;
        }
        case Art::Text: Text(z[0], z[1], b.text); break;
        }
    }

    // Writes exactly 108 bytes, matching kKopfGroesse, in front of the records. Must run after the
    // end record, or size and count would be too small.
    std::vector<std::uint8_t> MitKopf()
    {
        const int w = BildSeite(bild_.Breite()), h = BildSeite(bild_.Hoehe());
        SchreiberLE k;
        k.U32(EMR_HEADER);
        k.U32(kKopfGroesse);
        k.I32(0);   // bounds in device pixels, inclusive
        k.I32(0);
        k.I32(w - 1);
        k.I32(h - 1);
        k.I32(0);   // frame in 0.01 mm, inclusive
        k.I32(0);
        // Rounding does not change the size on reading: 100 pixels give 2646, and 2646 · 96 / 2540
        // rounds back to 100.
        k.I32(platform::RoundPix(w * 2540.0 / 96.0));
        k.I32(platform::RoundPix(h * 2540.0 / 96.0));
        k.U32(kSignatur);
        k.U32(kVersion);
        k.U32(static_cast<std::uint32_t>(kKopfGroesse + saetze_.Groesse()));
        // Satz counted the end record but not the header.
        k.U32(anzahl_ + 1);
        k.U16(static_cast<std::uint16_t>(std::max<std::size_t>(belegt_.size(), 1)));
        k.U16(0);
        k.U32(0);   // no description
        k.U32(0);
        k.U32(0);   // no palette
        k.I32(kGeraetX);
        k.I32(kGeraetY);
        k.I32(kMillimeterX);
        k.I32(kMillimeterY);
        k.U32(0);   // no pixel format
        k.U32(0);
        k.U32(0);   // no OpenGL
        // The device size again, in micrometres.
        k.U32(kMillimeterX * 1000);
        k.U32(kMillimeterY * 1000);
        std::vector<std::uint8_t> r = k.Nimm();
        r.insert(r.end(), saetze_.Daten().begin(), saetze_.Daten().end());
        return r;
    }

    const platform::Picture& bild_;
    SchreiberLE saetze_;
    std::uint32_t anzahl_ = 0;
    std::vector<bool> belegt_{true};
    std::uint32_t stift_ = 0, buerste_ = 0, schrift_ = 0;
    // The start value is GDI's default mode, so pens in that mode need no record at first.
    std::uint32_t rop2_ = gdi::R2_COPYPEN;
    platform::Farbe textFarbe_ = platform::clBlack;
    platform::Schrift groesse_;
};

} // namespace

std::vector<std::uint8_t> SchreibeEmf(const platform::Picture& bild) { return EmfSchreiber(bild).Schreibe(); }

} // namespace tavolo
