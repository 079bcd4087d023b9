/*
 * Reads an old-style Windows metafile from memory and turns it into a picture at 96 pixels per
 * inch. WmfLeser::Lies checks the headers and walks the records; Satz decodes each one and passes
 * it to `gdi_`, which holds the drawing state and draws in logical units into a temporary picture.
 * LiesWmf then takes the frame from the placeable header, else from the first window extent, else
 * from the drawn coordinates, and replays the temporary picture scaled and shifted into the
 * result. Object numbers are implicit in the format, so the reader tracks the occupied places
 * itself.
 */
#include "platform/core/LeserLE.h"
#include "platform/core/Pixel.h"
#include "platform/core/Win1252.h"
#include "tavolo/MetaDatei.h"
#include "tavolo/MetaDateiGdi.h"
#include "tavolo/WmfFormat.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace tavolo {

namespace {

using namespace wmf;
using platform::LeserLE;

const char* const kBeschaedigt = "Die Datei ist beschädigt: ein Datensatz reicht über ihr Ende.";
const char* const kKeinWmf = "Die Datei ist keine Windows-Metadatei.";

class WmfLeser {
public:
    WmfLeser(std::span<const std::uint8_t> daten, platform::Picture& logisch) : daten_(daten), gdi_(logisch) {}

    bool Lies(std::string& fehler)
    {
        std::size_t pos = 0;
        LeserLE k(daten_);
        std::uint32_t schluessel = 0;
        if (k.U32(schluessel) && schluessel == kPlatzierbar) {
            std::int16_t b[4] = {};
            std::uint16_t zoll = 0;
            k.Ueberspringe(2);
            for (auto& v : b) k.I16(v);
            k.U16(zoll);
            // zoll_ is a divisor in Schrift and LiesWmf, so 0 is refused here.
            if (!k.Ok() || zoll == 0) {
                fehler = kKeinWmf;
                return false;
            }
            kasten_ = {b[0], b[1], b[2], b[3]};
            zoll_ = zoll;
            // The placeable header is 22 bytes long; the last 6, reserved bytes and checksum, are
            // passed over unread.
            pos = 22;
        }
        if (daten_.size() < pos + 18) {
            fehler = kKeinWmf;
            return false;
        }
        LeserLE h(daten_.subspan(pos, 18));
        std::uint16_t typ = 0, kopf = 0, version = 0;
        h.U16(typ);
        h.U16(kopf);
        h.U16(version);
        if ((typ != kImSpeicher && typ != kAufDatei) || kopf != kKopfWorte || (version != 0x0100 && version != kVersion)) {
            fehler = kKeinWmf;
            return false;
        }
        pos += 18;
        while (true) {
            // pos stays within the data, so the difference cannot wrap. Data that runs out without
            // a META_EOF record ends here as damaged.
            if (daten_.size() - pos < 6) {
                fehler = kBeschaedigt;
                return false;
            }
            LeserLE r(daten_.subspan(pos, 6));
            std::uint32_t worte = 0;
            std::uint16_t funktion = 0;
            r.U32(worte);
            r.U16(funktion);
            // The size counts 16-bit words including the 3 of the record head; below 3, n - 6
            // would wrap. Comparing with half the remaining bytes avoids doubling an unchecked
            // number. 7 words are 14 bytes, 8 of them parameters.
            if (worte < 3 || worte > (daten_.size() - pos) / 2) {
                fehler = kBeschaedigt;
                return false;
            }
            if (funktion == META_EOF) return true;
            const std::size_t n = 2 * static_cast<std::size_t>(worte);
            LeserLE s(daten_.subspan(pos + 6, n - 6));
            if (!Satz(funktion, s)) {
                fehler = "Die Datei ist beschädigt: ein Datensatz ist unvollständig.";
                return false;
            }
            // Advances by the stated size, whatever Satz has read, so unread trailing parameters
            // do not shift the next record.
            pos += n;
        }
    }

    struct Kasten {
        int links, oben, rechts, unten;
    };
    std::optional<Kasten> kasten_;
    int zoll_ = kEinheitenProZoll;
    std::optional<platform::Punkt> fensterUrsprung_, fensterGroesse_;

private:
    // The lowest free place of the object table.
    std::uint32_t NeuerPlatz()
    {
        // Create records carry no number, yet later records name an object by its place, so the
        // table is rebuilt by the same rule. With places 0 to 2 taken and 1 deleted, the next
        // object gets 1 and the one after it 3.
        std::size_t i = 0;
        while (i < belegt_.size() && belegt_[i]) ++i;
        if (i == belegt_.size()) belegt_.push_back(false);
        belegt_[i] = true;
        return static_cast<std::uint32_t>(i);
    }

    static bool Punkt(LeserLE& s, platform::Punkt& p)
    {
        // The format stores these parameters last to first, so y comes before x.
        std::int16_t x = 0, y = 0;
        if (!s.I16(y) || !s.I16(x)) return false;
        p = {x, y};
        return true;
    }

    // Handles two layouts: the extended record has position, count and options before the
    // characters, the plain one has its position behind them. Character distances after an
    // extended text are not read.
    bool Text(LeserLE& s, bool erweitert)
    {
        std::int16_t x = 0, y = 0, n = 0;
        std::uint16_t optionen = 0;
        if (erweitert) {
            if (!s.I16(y) || !s.I16(x) || !s.I16(n) || !s.U16(optionen)) return false;
            if ((optionen & (ETO_OPAQUE | ETO_CLIPPED)) && !s.Ueberspringe(8)) return false;
        } else if (!s.I16(n)) {
            return false;
        }
        if (n < 0 || static_cast<std::size_t>(n) > s.Rest()) return false;
        std::string t(static_cast<std::size_t>(n), '\0');
        s.Bytes(t.data(), t.size());
        if (!erweitert) {
            // Characters fill whole words: 5 of them are followed by one padding byte before y.
            if (n % 2) s.Ueberspringe(1);
            if (!s.I16(y) || !s.I16(x)) return false;
        }
        gdi_.Zeichne().Text(x, y, platform::W1252ZuUtf8(t));
        return true;
    }

    bool Schrift(LeserLE& s)
    {
        std::int16_t hoehe = 0, breite = 0, winkel = 0, orient = 0, gewicht = 0;
        std::uint8_t kursiv = 0, unter = 0;
        s.I16(hoehe);
        s.I16(breite);
        s.I16(winkel);
        s.I16(orient);
        s.I16(gewicht);
        s.U8(kursiv);
        s.U8(unter);
        // Covers the reads above as well: once one of them has run short, fewer than 6 bytes are
        // left and this skip fails too.
        if (!s.Ueberspringe(6)) return false;
        gdi::Font f;
        std::string name;
        for (std::uint8_t z = 0; name.size() < 32 && s.U8(z) && z != 0;) name += static_cast<char>(z);
        f.schrift.name = platform::W1252ZuUtf8(name);
        // The factor equals skala in LiesWmf: at 1440 units per inch it is 1/15, which turns 240
        // units into 16 pixels.
        f.schrift.groesse = gdi::SchriftPunkte(hoehe, kasten_ ? 96.0 / zoll_ : 1.0);
        f.schrift.fett = gewicht >= 600;
        f.schrift.kursiv = kursiv != 0;
        f.schrift.unterstrichen = unter != 0;
        f.schrift.winkel = winkel;
        gdi_.NeuesObjekt(NeuerPlatz(), f);
        return true;
    }

    // False means a record too short for its parameters and makes Lies reject the file; true also
    // covers records that are ignored.
    bool Satz(std::uint16_t funktion, LeserLE& s)
    {
        std::uint16_t a = 0;
        std::uint32_t farbe = 0;
        platform::Punkt p;
        switch (funktion) {
        case META_ESCAPE: {
            std::uint16_t art = 0, n = 0;
            // Escapes of other kinds and comments with a wrong length are ignored instead of
            // failing the file.
            if (!s.U16(art) || !s.U16(n) || art != MFCOMMENT || n > s.Rest()) return true;
            std::string text(n, '\0');
            s.Bytes(text.data(), n);
            if (text == gdi::kVorspannAnfang) gdi_.Vorspann(true);
            if (text == gdi::kVorspannEnde) gdi_.Vorspann(false);
            return true;
        }
        case META_SETWINDOWORG:
            if (!Punkt(s, p)) return false;
            // The first origin counts, as the first extent does below; later ones are read but not
            // applied.
            if (!fensterUrsprung_) fensterUrsprung_ = p;
            return true;
        case META_SETWINDOWEXT:
            if (!Punkt(s, p)) return false;
            if (!fensterGroesse_) fensterGroesse_ = p;
            return true;
        // The comma expression runs the setter after a successful read and yields true; a short
        // record skips it and yields false.
        case META_SETBKMODE: return s.U16(a) && (gdi_.SetzeHintergrundModus(a), true);
        case META_SETROP2: return s.U16(a) && (gdi_.SetzeRop2(a), true);
        case META_SETTEXTALIGN: return s.U16(a) && (gdi_.SetzeTextAusrichtung(a), true);
        case META_SETTEXTCOLOR: return s.U32(farbe) && (gdi_.SetzeTextFarbe(farbe & 0xFFFFFF), true);
        case META_SETBKCOLOR: return s.U32(farbe) && (gdi_.SetzeHintergrundFarbe(farbe & 0xFFFFFF), true);
        case META_SELECTOBJECT: return s.U16(a) && (gdi_.WaehleObjekt(a), true);
        case META_DELETEOBJECT:
            if (!s.U16(a)) return false;
            gdi_.LoescheObjekt(a);
            // Frees the place for NeuerPlatz, in step with gdi_; a number past the table has no
            // place to free.
            if (a < belegt_.size()) belegt_[a] = false;
            return true;
        case META_CREATEPENINDIRECT: {
            std::uint16_t stil = 0;
            std::int16_t breite = 0, leer = 0;
            if (!s.U16(stil) || !s.I16(breite) || !s.I16(leer) || !s.U32(farbe)) return false;
            platform::Stift st;
            // The low four bits select the style, higher bits may describe caps and joins: 0x0102
            // gives 2. Values above 6 become solid.
            st.stil = (stil & 0xF) <= 6 ? static_cast<platform::StiftStil>(stil & 0xF) : platform::StiftStil::Solid;
            st.breite = std::max<int>(1, breite);
            st.farbe = farbe & 0xFFFFFF;
            gdi_.NeuesObjekt(NeuerPlatz(), st);
            return true;
        }
        case META_CREATEBRUSHINDIRECT: {
            if (!s.U16(a) || !s.U32(farbe)) return false;
            std::uint16_t schraffur = 0;
            if (a == gdi::BS_HATCHED && !s.U16(schraffur)) return false;
            gdi_.NeuesObjekt(NeuerPlatz(), platform::Buerste{farbe & 0xFFFFFF, gdi::BuersteAus(a, schraffur)});
            return true;
        }
        case META_CREATEFONTINDIRECT: return Schrift(s);
        case META_CREATEPALETTE:
        case META_CREATEPATTERNBRUSH:
        case META_DIBCREATEPATTERNBRUSH:
        // If no place were taken, objects created later could get too low a number and the wrong
        // one would be selected.
        case META_CREATEREGION: NeuerPlatz(); return true;   // a place we never select
        case META_MOVETO: return Punkt(s, aktuell_);
        case META_LINETO:
            if (!Punkt(s, p)) return false;
            gdi_.Zeichne().Linie(aktuell_.x, aktuell_.y, p.x, p.y);
            aktuell_ = p;
            return true;
        case META_POLYLINE:
        case META_POLYGON: {
            std::int16_t n = 0;
            // Each point takes 4 bytes, so a count beyond Rest() / 4 is refused before memory is
            // requested.
            if (!s.I16(n) || n < 0 || static_cast<std::size_t>(n) > s.Rest() / 4) return false;
            std::vector<platform::Punkt> q(static_cast<std::size_t>(n));
            for (auto& e : q) {
                // Point lists store x before y, unlike the single points read by Punkt.
                std::int16_t x = 0, y = 0;
                s.I16(x);
                s.I16(y);
                e = {x, y};
            }
            if (funktion == META_POLYLINE) gdi_.Zeichne().Polylinie(q);
            else gdi_.Zeichne().Polygon(q);
            return true;
        }
        case META_RECTANGLE:
        case META_ELLIPSE:
        case META_ARC: {
            const std::size_t n = funktion == META_ARC ? 8 : 4;
            std::vector<int> z(n);
            // Fills z from the back, because the values are stored reversed: a rectangle's bottom,
            // right, top and left go to z[3], z[2], z[1] and z[0].
            for (std::size_t i = n; i >= 2; i -= 2) {
                std::int16_t y = 0, x = 0;
                if (!s.I16(y) || !s.I16(x)) return false;
                z[i - 1] = y;
                z[i - 2] = x;
            }
            platform::Canvas& c = gdi_.Zeichne();
            if (funktion == META_RECTANGLE) c.Rechteck(z[0], z[1], z[2], z[3]);
            else if (funktion == META_ELLIPSE) c.Ellipse(z[0], z[1], z[2], z[3]);
            else c.Bogen(z[0], z[1], z[2], z[3], z[4], z[5], z[6], z[7]);
            return true;
        }
        case META_SETPIXEL:
            if (!s.U32(farbe) || !Punkt(s, p)) return false;
            gdi_.Zeichne().Pixel(p.x, p.y, farbe & 0xFFFFFF);
            return true;
        case META_EXTTEXTOUT: return Text(s, true);
        case META_TEXTOUT: return Text(s, false);
        default: return true;   // not in our subset: skipped by its size
        }
    }

    std::span<const std::uint8_t> daten_;
    gdi::Wiedergabe gdi_;
    std::vector<bool> belegt_;
    // Start of the next META_LINETO; a move sets it, and each line leaves it at its own end.
    platform::Punkt aktuell_;
};

// Extent of all coordinates of a picture (for files without placeable header and window).
platform::Punkt Ausdehnung(const platform::Picture& p)
{
    platform::Punkt m;
    for (const auto& b : p.Befehle())
        for (std::size_t i = 0; i + 1 < b.z.size(); i += 2) {
            m.x = std::max(m.x, b.z[i]);
            m.y = std::max(m.y, b.z[i + 1]);
        }
    return m;
}

} // namespace

bool LiesWmf(std::span<const std::uint8_t> daten, platform::Picture& bild, std::string* fehler)
{
    // Records are drawn unscaled first, since the frame may depend on the whole file. `bild` is
    // assigned after success, so a failed read leaves it as it was.
    platform::Picture logisch;
    WmfLeser leser(daten, logisch);
    std::string f;
    if (!leser.Lies(f)) {
        if (fehler) *fehler = f;
        return false;
    }
    double skala = 1;
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    if (leser.kasten_) {
        // 1440 units per inch give 1/15, so a box 2880 units wide becomes 192 pixels. Its corners
        // may come in either order, hence the minimum and absolute values below.
        skala = 96.0 / leser.zoll_;
        links = std::min(leser.kasten_->links, leser.kasten_->rechts);
        oben = std::min(leser.kasten_->oben, leser.kasten_->unten);
        breite = std::abs(leser.kasten_->rechts - leser.kasten_->links);
        hoehe = std::abs(leser.kasten_->unten - leser.kasten_->oben);
    } else if (leser.fensterGroesse_) {
        if (leser.fensterUrsprung_) links = leser.fensterUrsprung_->x, oben = leser.fensterUrsprung_->y;
        breite = std::abs(leser.fensterGroesse_->x);
        hoehe = std::abs(leser.fensterGroesse_->y);
    } else {
        const platform::Punkt m = Ausdehnung(logisch);
        // Coordinates 0 to 99 cover 100 pixels.
        breite = m.x + 1;
        hoehe = m.y + 1;
    }
    platform::Picture neu(platform::RoundPix(breite * skala), platform::RoundPix(hoehe * skala));
    // The shift brings the frame's upper left corner to 0, 0: links 1440 at a scale of 1/15 gives
    // -96.
    logisch.Abspielen(neu, skala, -platform::RoundPix(links * skala), -platform::RoundPix(oben * skala));
    bild = std::move(neu);
    return true;
}

} // namespace tavolo
