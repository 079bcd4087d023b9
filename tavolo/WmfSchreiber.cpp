/*
 * Turns a recorded picture into the bytes of a placeable Windows metafile in memory. The writer
 * first collects records in saetze_: a preamble, the records of the drawing commands and an end
 * record. The headers are built last, because they need the total size, the largest record and the
 * number of object places, which are gathered while the records are written. Pens, brushes and
 * fonts pass through a simulated object table that must assign the same indices as a player of the
 * file does. One writer therefore serves one run.
 */
#include "platform/core/RecordingCanvas.h"
#include "platform/core/SchreiberLE.h"
#include "platform/core/Win1252.h"
#include "tavolo/MetaDatei.h"
#include "tavolo/MetaDateiGdi.h"
#include "tavolo/WmfFormat.h"

#include <algorithm>
#include <climits>

namespace tavolo {

namespace {

using namespace wmf;
using platform::SchreiberLE;
using Art = platform::Zeichenbefehl::Art;

// Clamps instead of wrapping: 40000 becomes 32767, where a plain cast would turn it into -25536
// and throw the point to the other side.
std::int16_t K(int v) { return static_cast<std::int16_t>(std::clamp(v, SHRT_MIN, SHRT_MAX)); }

class WmfSchreiber {
public:
    explicit WmfSchreiber(const platform::Picture& bild) : bild_(bild) {}

    std::vector<std::uint8_t> Schreibe()
    {
        Vorspann();
        for (const auto& b : bild_.Befehle()) Befehl(b);
        SchreiberLE eof;
        // The end record has no parameters, so its length is 3 words, just the record head.
        Satz(META_EOF, eof);
        return MitKopf();
    }

private:
    // Appends one record: length, function number, parameters. The length counts 16-bit words
    // including its own 2 words and the function's 1, hence the 3. Five parameter bytes are padded
    // to six, which gives 3 + 3 = 6 words.
    void Satz(std::uint16_t funktion, SchreiberLE& inhalt)
    {
        if (inhalt.Groesse() % 2) inhalt.U8(0);
        const std::uint32_t worte = static_cast<std::uint32_t>(3 + inhalt.Groesse() / 2);
        saetze_.U32(worte);
        saetze_.U16(funktion);
        saetze_.Bytes(inhalt.Daten().data(), inhalt.Groesse());
        // Kept for the header, where the format wants the size of the largest record.
        groesster_ = std::max(groesster_, worte);
    }
    void Wert16(std::uint16_t funktion, std::uint16_t wert)
    {
        SchreiberLE s;
        s.U16(wert);
        Satz(funktion, s);
    }
    void Farbe(std::uint16_t funktion, platform::Farbe f)
    {
        SchreiberLE s;
        s.U32(f);
        Satz(funktion, s);
    }
    // The format stores parameters in reverse, so y goes before x.
    void Punkt(std::uint16_t funktion, int x, int y)
    {
        SchreiberLE s;
        s.I16(K(y));
        s.I16(K(x));
        Satz(funktion, s);
    }
    void Kommentar(std::string_view text)
    {
        SchreiberLE s;
        s.U16(MFCOMMENT);
        // The count is the text's own length; a padding byte that Satz may add is not part of it.
        s.U16(static_cast<std::uint16_t>(text.size()));
        s.Bytes(text.data(), text.size());
        Satz(META_ESCAPE, s);
    }

    // The lowest free place of the object table, as the format assigns them.
    std::uint16_t NeuerPlatz()
    {
        // With places 0 and 2 taken this returns 1. The table grows just when no gap is left, so
        // its size is the largest number of objects alive at one time, which MitKopf reports in
        // the header.
        std::size_t i = 0;
        while (i < belegt_.size() && belegt_[i]) ++i;
        if (i == belegt_.size()) belegt_.push_back(false);
        belegt_[i] = true;
        return static_cast<std::uint16_t>(i);
    }
    // Selects the new object before deleting the old one, because a selected object must not be
    // deleted. The new one got its place while the old still held its own: with the preamble's
    // font at 0, a first pen gets 1, a second 2, and then 1 is free for a third.
    void Waehle(int& aktuell, std::uint16_t neu)
    {
        Wert16(META_SELECTOBJECT, neu);
        // A value of -1 means that no object of this kind has been created yet, so there is
        // nothing to delete.
        if (aktuell >= 0) {
            Wert16(META_DELETEOBJECT, static_cast<std::uint16_t>(aktuell));
            belegt_[static_cast<std::size_t>(aktuell)] = false;
        }
        aktuell = neu;
    }

    void Stift(const platform::Stift& st)
    {
        const std::uint32_t rop = gdi::Rop2Von(st.modus);
        // Writes the mode when it changes and remembers it in the same expression. rop2_ has to
        // mirror what a player has set at this point of the file.
        if (rop != rop2_) Wert16(META_SETROP2, static_cast<std::uint16_t>(rop2_ = rop));
        SchreiberLE s;
        s.U16(static_cast<std::uint16_t>(st.stil));
        s.I16(K(st.breite));
        // The pen width is stored as a point whose y part has no use.
        s.I16(0);
        s.U32(st.farbe);
        Satz(META_CREATEPENINDIRECT, s);
        Waehle(stift_, NeuerPlatz());
    }
    void Buerste(const platform::Buerste& b)
    {
        SchreiberLE s;
        s.U16(static_cast<std::uint16_t>(gdi::BuerstenStil(b.stil)));
        s.U32(b.farbe);
        s.U16(static_cast<std::uint16_t>(gdi::BuerstenSchraffur(b.stil)));
        Satz(META_CREATEBRUSHINDIRECT, s);
        Waehle(buerste_, NeuerPlatz());
    }
    void Schrift(const platform::Schrift& f)
    {
        if (f.farbe != textFarbe_) Farbe(META_SETTEXTCOLOR, textFarbe_ = f.farbe);
        SchreiberLE s;
        s.I16(K(-gdi::SchriftHoehe(f.groesse)));
        s.I16(0);
        // Escapement and orientation, both set to the same angle so that the letters turn with
        // their line.
        s.I16(K(f.winkel));
        s.I16(K(f.winkel));
        s.I16(f.fett ? gdi::FW_BOLD : gdi::FW_NORMAL);
        s.U8(f.kursiv ? 1 : 0);
        s.U8(f.unterstrichen ? 1 : 0);
        s.U8(0);   // strike-out
        s.U8(0);   // ANSI_CHARSET: texts in Windows-1252
        s.Nullen(4);
        // Cut after the conversion, when one character is one byte. At most 31 bytes leave room
        // for a closing zero in the fixed field of 32.
        std::string name = platform::Utf8ZuW1252(f.name).substr(0, 31);
        name.resize(32, '\0');
        s.Bytes(name.data(), name.size());
        Satz(META_CREATEFONTINDIRECT, s);
        Waehle(schrift_, NeuerPlatz());
    }
    void Punkte(std::uint16_t funktion, const std::vector<int>& z)
    {
        SchreiberLE s;
        // The point count is a signed 16-bit field, so more than 32767 points are cut off. A
        // single coordinate left over is dropped: 7 values give n = 3 and 6 written values.
        const std::size_t n = std::min<std::size_t>(z.size() / 2, SHRT_MAX);
        s.I16(static_cast<std::int16_t>(n));
        for (std::size_t i = 0; i < 2 * n; ++i) s.I16(K(z[i]));
        Satz(funktion, s);
    }
    // Corners and points of a record in the format's order: last pair first, y before x.
    void Rueckwaerts(std::uint16_t funktion, const std::vector<int>& z)
    {
        SchreiberLE s;
        // {10, 20, 30, 40} is written as 40, 30, 20, 10. The index is unsigned; the test for at
        // least 2 ends the loop before the subtraction could wrap, also for an empty list.
        for (std::size_t i = z.size(); i >= 2; i -= 2) {
            s.I16(K(z[i - 1]));
            s.I16(K(z[i - 2]));
        }
        Satz(funktion, s);
    }
    void Text(int x, int y, const std::string& text)
    {
        const std::string t = platform::Utf8ZuW1252(text).substr(0, SHRT_MAX);
        SchreiberLE s;
        s.I16(K(y));
        s.I16(K(x));
        // Counted after the conversion to Windows-1252, so it is the number of bytes that follow,
        // not the UTF-8 length.
        s.I16(static_cast<std::int16_t>(t.size()));
        // No options, so no rectangle stands between this field and the text.
        s.U16(0);
        s.Bytes(t.data(), t.size());
        Satz(META_EXTTEXTOUT, s);
    }

    // Gives the file a defined starting state before the first command. The default font created
    // here takes place 0 of the object table.
    void Vorspann()
    {
        Kommentar(gdi::kVorspannAnfang);
        Punkt(META_SETWINDOWORG, 0, 0);
        Punkt(META_SETWINDOWEXT, bild_.Breite(), bild_.Hoehe());
        Wert16(META_SETBKMODE, static_cast<std::uint16_t>(gdi::TRANSPARENT));
        Wert16(META_SETPOLYFILLMODE, static_cast<std::uint16_t>(gdi::ALTERNATE));
        // Makes the file agree with textFarbe_, since Schrift writes a colour just when it differs
        // from that field.
        Farbe(META_SETTEXTCOLOR, textFarbe_);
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
        case Art::Ausrichtung:
            Wert16(META_SETTEXTALIGN, static_cast<std::uint16_t>(gdi::TextAusrichtungVon(b.ausrichtung)));
            break;
        case Art::TextHintergrund:
            Farbe(META_SETBKCOLOR, b.farbe);
            Wert16(META_SETBKMODE, static_cast<std::uint16_t>(b.deckend ? gdi::OPAQUE : gdi::TRANSPARENT));
            break;
        case Art::Linie:
            // Relies on the recording to hold two points in z for a line.
            Punkt(META_MOVETO, z[0], z[1]);
            Punkt(META_LINETO, z[2], z[3]);
            break;
        case Art::Polylinie: Punkte(META_POLYLINE, z); break;
        case Art::Polygon: Punkte(META_POLYGON, z); break;
        case Art::Rechteck: Rueckwaerts(META_RECTANGLE, z); break;
        case Art::Ellipse: Rueckwaerts(META_ELLIPSE, z); break;
        case Art::Bogen: Rueckwaerts(META_ARC, z); break;
        case Art::Pixel: {
            SchreiberLE s;
            s.U32(b.farbe);
            s.I16(K(z[1]));
            s.I16(K(z[0]));
            Satz(META_SETPIXEL, s);
            break;
        }
        case Art::Text: Text(z[0], z[1], b.text); break;
        }
    }

    // Must run after the end record, as sizes and object count are final only then.
    std::vector<std::uint8_t> MitKopf()
    {
        SchreiberLE k;
        k.U32(kPlatzierbar);
        k.U16(0);
        k.I16(0);
        k.I16(0);
        k.I16(K(bild_.Breite()));
        k.I16(K(bild_.Hoehe()));
        k.U16(kEinheitenProZoll);
        k.U32(0);
        std::uint16_t pruef = 0;
        // The placeable header closes with the XOR of its first ten words. The fields above make
        // up exactly these 20 bytes: 4 + 2 + 4 · 2 + 2 + 4.
        for (std::size_t i = 0; i < 20; i += 2)
            pruef ^= static_cast<std::uint16_t>(k.Daten()[i] | (k.Daten()[i + 1] << 8));
        k.U16(pruef);
        k.U16(kImSpeicher);
        k.U16(kKopfWorte);
        k.U16(kVersion);
        // File size in words without the placeable header. The division leaves no remainder
        // because Satz pads records to even length.
        k.U32(static_cast<std::uint32_t>(kKopfWorte + saetze_.Groesse() / 2));
        k.U16(static_cast<std::uint16_t>(belegt_.size()));
        k.U32(groesster_);
        k.U16(0);
        std::vector<std::uint8_t> r = k.Nimm();
        r.insert(r.end(), saetze_.Daten().begin(), saetze_.Daten().end());
        return r;
    }

    // Held by reference, so the picture must outlive the writer; SchreibeWmf uses both within one
    // expression.
    const platform::Picture& bild_;
    SchreiberLE saetze_;
    std::uint32_t groesster_ = 0;
    std::vector<bool> belegt_;
    int stift_ = -1, buerste_ = -1, schrift_ = -1;
    std::uint32_t rop2_ = gdi::R2_COPYPEN;
    platform::Farbe textFarbe_ = platform::clBlack;
};

} // namespace

std::vector<std::uint8_t> SchreibeWmf(const platform::Picture& bild) { return WmfSchreiber(bild).Schreibe(); }

} // namespace tavolo
