/*
 * Turns the bytes of an enhanced metafile into a picture in two passes. The reader checks the
 * header, takes size, scale and offset from it, then walks the records and sends their drawing
 * calls through gdi_ into an intermediate picture in device pixels. LiesEmf then replays that
 * picture, scaled and shifted, into a new one of the frame's size. Mapping, current position and
 * objects carry over from record to record, so the records must be handled in file order.
 */
#include "platform/core/LeserLE.h"
#include "platform/core/Pixel.h"
#include "tavolo/EmfFormat.h"
#include "tavolo/MetaDatei.h"
#include "tavolo/MetaDateiGdi.h"

#include <algorithm>
#include <cmath>

namespace tavolo {

namespace {

using namespace emf;
using platform::LeserLE;

const char* const kBeschaedigt = "Die Datei ist beschädigt: ein Datensatz reicht über ihr Ende.";
const char* const kKeinEmf = "Die Datei ist keine Enhanced-Metadatei.";

// Logical to device units of the window and viewport mapping (isotropic and anisotropic modes).
struct Abbildung {
    std::uint32_t modus = MM_TEXT;
    // The second value of a pair must directly follow the first (wox, woy and so on): Satz stores
    // both through a pointer to the first.
    double wox = 0, woy = 0, wex = 1, wey = 1, vox = 0, voy = 0, vex = 1, vey = 1;

    // A window extent of 0 switches the mapping off, because X, Y and Breite divide by it.
    bool Aktiv() const { return (modus == MM_ANISOTROPIC || modus == MM_ISOTROPIC) && wex != 0 && wey != 0; }
    // With wox 0, wex 1000, vex 500 and vox 10, x = 200 becomes 200 · 500 / 1000 + 10 = 110.
    int X(int x) const { return Aktiv() ? platform::RoundPix((x - wox) * vex / wex + vox) : x; }
    int Y(int y) const { return Aktiv() ? platform::RoundPix((y - woy) * vey / wey + voy) : y; }
    // A length has no origin, so just the ratio of the extents counts, without its sign. Pen
    // widths and font heights both go through this horizontal ratio.
    int Breite(int w) const { return Aktiv() ? platform::RoundPix(std::fabs(w * vex / wex)) : w; }
};

// Reads one metafile. It keeps a view of the bytes, not a copy, so they must outlive the reader;
// mapping and position start fresh with each object.
class EmfLeser {
public:
    EmfLeser(std::span<const std::uint8_t> daten, platform::Picture& logisch) : daten_(daten), gdi_(logisch) {}

    // Returns false with a message in fehler for a bad header or record. The size, scale and
    // offset are output values that count only after true; drawing may already have reached the
    // intermediate picture when a later record fails.
    bool Lies(std::string& fehler, int& breite, int& hoehe, double& skala, int& dx, int& dy)
    {
        LeserLE k(daten_);
        std::uint32_t typ = 0, groesse = 0, signatur = 0, bytes = 0;
        std::int32_t b[4] = {}, f[4] = {}, geraet[2] = {}, mm[2] = {};
        k.U32(typ);
        k.U32(groesse);
        // The bounds are read just to move on to the frame, from which the picture size is taken.
        for (auto& v : b) k.I32(v);
        for (auto& v : f) k.I32(v);
        k.U32(signatur);
        k.Ueberspringe(4);
        k.U32(bytes);
        k.Ueberspringe(4 + 4 + 4 + 4 + 4);
        for (auto& v : geraet) k.I32(v);
        for (auto& v : mm) k.I32(v);
        // The fields read above fill exactly the 88 bytes of the smallest header. A larger header
        // is accepted too, since the first record is found through groesse.
        if (!k.Ok() || typ != EMR_HEADER || signatur != kSignatur || groesse < kKopfMindestens ||
            groesse % 4 != 0 || groesse > daten_.size()) {
            fehler = kKeinEmf;
            return false;
        }
        // Picture units are pixels at 96 per inch; device pixels map by the reference device.
        const double mmX = mm[0] > 0 && geraet[0] > 0 ? 960.0 * mm[0] / (254.0 * geraet[0]) : 1.0;
        skala = mmX;
        // In double: the corners of a damaged frame may lie the whole int range apart.
        breite = BildSeite((static_cast<double>(f[2]) - f[0]) * 96.0 / 2540.0);
        hoehe = BildSeite((static_cast<double>(f[3]) - f[1]) * 96.0 / 2540.0);
        // Moves the frame's corner to the picture's origin: a left edge of 2540 (25.4 mm) gives dx
        // = −96.
        dx = -platform::RoundPix(f[0] * 96.0 / 2540.0);
        dy = -platform::RoundPix(f[1] * 96.0 / 2540.0);

        std::size_t pos = groesse;
        // A reference device at most this much coarser than the screen: text in the default
        // font of 10 points keeps within the font limit when the picture is drawn.
        skala = std::min(skala, static_cast<double>(gdi::MaxSchriftPunkte) / platform::Schrift{}.groesse);
        // Kept for Schrift, so it must be set before the first record is read, and with the
        // limited value that LiesEmf also replays with.
        skala_ = skala;
        while (true) {
            // pos never exceeds the data size: the header was checked against it and each record
            // against the rest. The subtraction therefore cannot wrap around.
            if (daten_.size() - pos < 8) {
                fehler = kBeschaedigt;
                return false;
            }
            LeserLE kopf(daten_.subspan(pos, 8));
            std::uint32_t t = 0, n = 0;
            kopf.U32(t);
            kopf.U32(n);
            // At least 8 bytes for type and size, or the loop could stand still on a size of 0.
            if (n < 8 || n % 4 != 0 || n > daten_.size() - pos) {
                fehler = kBeschaedigt;
                return false;
            }
            // Success needs this record; data that ends without it runs into the check for 8
            // remaining bytes. Bytes after it are ignored.
            if (t == EMR_EOF) return true;
            // The reader s ends with the record, so a short record fails instead of reading into
            // the next one. Satz also gets the whole record, because text offsets count from its
            // start.
            LeserLE s(daten_.subspan(pos + 8, n - 8));
            if (!Satz(t, s, daten_.subspan(pos, n))) {
                fehler = "Die Datei ist beschädigt: ein Datensatz ist unvollständig.";
                return false;
            }
            pos += n;
        }
    }

private:
    platform::Punkt P(std::int32_t x, std::int32_t y) const { return {abb_.X(x), abb_.Y(y)}; }

    bool Punkte(LeserLE& s, bool kurz, std::vector<platform::Punkt>& p)
    {
        std::uint32_t n = 0;
        // Skips the bounds and checks the count before memory is reserved: with 40 bytes left, at
        // most 10 short or 5 long points are accepted.
        if (!s.Ueberspringe(16) || !s.U32(n) || n > s.Rest() / (kurz ? 4 : 8)) return false;
        p.resize(n);
        for (auto& q : p) {
            std::int32_t x = 0, y = 0;
            if (kurz) {
                std::int16_t a = 0, b = 0;
                s.I16(a);
                s.I16(b);
                x = a;
                y = b;
            } else {
                s.I32(x);
                s.I32(y);
            }
            q = P(x, y);
        }
        return s.Ok();
    }

    // Reads coordinates in turn as x and y, mapped: four for a box, eight for an arc, whose last
    // four are its start and end points.
    bool Kasten(LeserLE& s, int anzahl, std::vector<int>& z)
    {
        z.resize(static_cast<std::size_t>(anzahl));
        for (int i = 0; i < anzahl; ++i) {
            std::int32_t v = 0;
            if (!s.I32(v)) return false;
            z[static_cast<std::size_t>(i)] = i % 2 == 0 ? abb_.X(v) : abb_.Y(v);
        }
        return true;
    }

    bool Text(LeserLE& s, std::span<const std::uint8_t> satz)
    {
        std::int32_t x = 0, y = 0;
        std::uint32_t n = 0, off = 0;
        // Bounds, graphics mode and the two scales are not needed.
        s.Ueberspringe(16 + 4 + 8);
        s.I32(x);
        s.I32(y);
        s.U32(n);
        s.U32(off);
        // Comparing off first keeps the subtraction from wrapping, and dividing the rest by 2
        // keeps 2 · n from overflowing. With 100 bytes and off 76, n may be at most 12.
        if (!s.Ok() || off > satz.size() || n > (satz.size() - off) / 2) return false;
        LeserLE t(satz.subspan(off, 2 * n));
        std::u16string text(n, u'\0');
        for (auto& z : text) {
            std::uint16_t v = 0;
            t.U16(v);
            z = static_cast<char16_t>(v);
        }
        gdi_.Zeichne().Text(abb_.X(x), abb_.Y(y), gdi::Utf16ZuUtf8(text));
        return true;
    }

    bool Schrift(LeserLE& s)
    {
        std::uint32_t h = 0;
        std::int32_t hoehe = 0, breite = 0, winkel = 0, orient = 0, gewicht = 0;
        std::uint8_t kursiv = 0, unter = 0;
        s.U32(h);
        s.I32(hoehe);
        s.I32(breite);
        s.I32(winkel);
        s.I32(orient);
        s.I32(gewicht);
        s.U8(kursiv);
        s.U8(unter);
        if (!s.Ueberspringe(6)) return false;
        gdi::Font f;
        std::u16string name;
        // The name ends at a zero, after 32 units or at the end of the record, so a record with a
        // shortened name is still accepted.
        for (int i = 0; i < 32 && s.Rest() >= 2; ++i) {
            std::uint16_t z = 0;
            s.U16(z);
            if (z == 0) break;
            name += static_cast<char16_t>(z);
        }
        f.schrift.name = gdi::Utf16ZuUtf8(name);
        // Converted with the mapping valid now; a later change of mapping does not alter a font
        // already created. The same holds for pens.
        f.schrift.groesse = gdi::SchriftPunkte(abb_.Breite(hoehe), skala_);
        f.schrift.fett = gewicht >= 600;
        f.schrift.kursiv = kursiv != 0;
        f.schrift.unterstrichen = unter != 0;
        f.schrift.winkel = winkel;
        gdi_.NeuesObjekt(h, f);
        return true;
    }

    // Carries out one record. False means that it is too short for its fields and ends the
    // reading; unknown types return true.
    bool Satz(std::uint32_t typ, LeserLE& s, std::span<const std::uint8_t> satz)
    {
        std::uint32_t a = 0;
        std::int32_t x = 0, y = 0;
        switch (typ) {
        case EMR_GDICOMMENT: {
            std::uint32_t n = 0;
            if (!s.U32(n) || n > s.Rest()) return true;   // a comment is never needed
            std::string text(n, '\0');
            s.Bytes(text.data(), n);
            // The markers must match in full. They tell the playback where the writer's preamble
            // begins and ends.
            if (text == gdi::kVorspannAnfang) gdi_.Vorspann(true);
            if (text == gdi::kVorspannEnde) gdi_.Vorspann(false);
            return true;
        }
        case EMR_SETMAPMODE: return s.U32(abb_.modus);
        case EMR_SETWINDOWEXTEX:
        case EMR_SETWINDOWORGEX:
        case EMR_SETVIEWPORTEXTEX:
        case EMR_SETVIEWPORTORGEX: {
            if (!s.I32(x) || !s.I32(y)) return false;
            double* ziel[] = {&abb_.wex, &abb_.wox, &abb_.vex, &abb_.vox};
            // The four types are numbered 9 to 12, so the difference picks window extent, window
            // origin, viewport extent or viewport origin, in this order.
            double* z = ziel[typ - EMR_SETWINDOWEXTEX];
            z[0] = x;
            z[1] = y;
            return true;
        }
        // The comma expression calls the setter once the value has been read and then yields true;
        // a short record skips the call.
        case EMR_SETBKMODE: return s.U32(a) && (gdi_.SetzeHintergrundModus(a), true);
        case EMR_SETROP2: return s.U32(a) && (gdi_.SetzeRop2(a), true);
        case EMR_SETTEXTALIGN: return s.U32(a) && (gdi_.SetzeTextAusrichtung(a), true);
        case EMR_SETTEXTCOLOR: return s.U32(a) && (gdi_.SetzeTextFarbe(a), true);
        case EMR_SETBKCOLOR: return s.U32(a) && (gdi_.SetzeHintergrundFarbe(a), true);
        case EMR_SELECTOBJECT:
            if (!s.U32(a)) return false;
            (a & kStandardObjekt) ? gdi_.WaehleStandardObjekt(a & ~kStandardObjekt) : gdi_.WaehleObjekt(a);
            return true;
        case EMR_DELETEOBJECT: return s.U32(a) && (gdi_.LoescheObjekt(a), true);
        case EMR_CREATEPEN: {
            std::uint32_t stil = 0, farbe = 0;
            std::int32_t breite = 0, leer = 0;
            if (!s.U32(a) || !s.U32(stil) || !s.I32(breite) || !s.I32(leer) || !s.U32(farbe)) return false;
            gdi_.NeuesObjekt(a, Stift(stil, breite, farbe));
            return true;
        }
        case EMR_EXTCREATEPEN: {
            std::uint32_t stil = 0, breite = 0, pinsel = 0, farbe = 0;
            if (!s.U32(a) || !s.Ueberspringe(16) || !s.U32(stil) || !s.U32(breite) || !s.U32(pinsel) ||
                !s.U32(farbe))
                return false;
            // The low four bits hold the line style; the bits above, for pen type, caps and joins,
            // are dropped: 0x10201 becomes 1.
            gdi_.NeuesObjekt(a, Stift(stil & 0xF, static_cast<std::int32_t>(breite), farbe));
            return true;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            std::uint32_t stil = 0, farbe = 0, schraffur = 0;
            if (!s.U32(a) || !s.U32(stil) || !s.U32(farbe)) return false;
            // The hatch is required for hatched brushes alone, so other brushes may come in a
            // record without it.
            if (stil == gdi::BS_HATCHED && !s.U32(schraffur)) return false;
            gdi_.NeuesObjekt(a, platform::Buerste{farbe, gdi::BuersteAus(stil, schraffur)});
            return true;
        }
        case EMR_EXTCREATEFONTINDIRECTW: return Schrift(s);
        case EMR_MOVETOEX:
            if (!s.I32(x) || !s.I32(y)) return false;
            aktuell_ = P(x, y);
            return true;
        case EMR_LINETO: {
            if (!s.I32(x) || !s.I32(y)) return false;
            const platform::Punkt p = P(x, y);
            gdi_.Zeichne().Linie(aktuell_.x, aktuell_.y, p.x, p.y);
            // The end becomes the start of the next line, so a chain of these records draws a
            // connected path.
            aktuell_ = p;
            return true;
        }
        case EMR_POLYLINE:
        case EMR_POLYLINE16:
        case EMR_POLYGON:
        case EMR_POLYGON16: {
            std::vector<platform::Punkt> p;
            if (!Punkte(s, typ == EMR_POLYLINE16 || typ == EMR_POLYGON16, p)) return false;
            if (typ == EMR_POLYLINE || typ == EMR_POLYLINE16) gdi_.Zeichne().Polylinie(p);
            else gdi_.Zeichne().Polygon(p);
            return true;
        }
        case EMR_RECTANGLE:
        case EMR_ELLIPSE:
        case EMR_ARC: {
            std::vector<int> z;
            if (!Kasten(s, typ == EMR_ARC ? 8 : 4, z)) return false;
            platform::Canvas& c = gdi_.Zeichne();
            if (typ == EMR_RECTANGLE) c.Rechteck(z[0], z[1], z[2], z[3]);
            else if (typ == EMR_ELLIPSE) c.Ellipse(z[0], z[1], z[2], z[3]);
            else c.Bogen(z[0], z[1], z[2], z[3], z[4], z[5], z[6], z[7]);
            return true;
        }
        case EMR_SETPIXELV:
            if (!s.I32(x) || !s.I32(y) || !s.U32(a)) return false;
            gdi_.Zeichne().Pixel(abb_.X(x), abb_.Y(y), a);
            return true;
        case EMR_EXTTEXTOUTW: return Text(s, satz);
        default: return true;   // not in our subset: skipped by its size
        }
    }

    platform::Stift Stift(std::uint32_t stil, std::int32_t breite, std::uint32_t farbe) const
    {
        platform::Stift st;
        // The numbers 0 to 6 are cast directly, so the enum values must follow the file's
        // numbering; others become solid lines.
        st.stil = stil <= 6 ? static_cast<platform::StiftStil>(stil) : platform::StiftStil::Solid;
        // A width of 0, or one scaled down to 0, still draws one pixel wide.
        st.breite = std::max(1, abb_.Breite(breite));
        st.farbe = farbe & 0xFFFFFF;
        return st;
    }

    std::span<const std::uint8_t> daten_;
    gdi::Wiedergabe gdi_;
    Abbildung abb_;
    // Already mapped, in device units.
    platform::Punkt aktuell_;
    double skala_ = 1.0; // the picture's scale, applied to fonts when it is replayed
};

} // namespace

// On failure bild stays unchanged, and the message is stored if fehler is not null. The result is
// built in a picture of its own and moved over at the end.
bool LiesEmf(std::span<const std::uint8_t> daten, platform::Picture& bild, std::string* fehler)
{
    platform::Picture logisch;
    std::string f;
    int breite = 0, hoehe = 0, dx = 0, dy = 0;
    double skala = 1;
    if (!EmfLeser(daten, logisch).Lies(f, breite, hoehe, skala, dx, dy)) {
        if (fehler) *fehler = f;
        return false;
    }
    platform::Picture neu(breite, hoehe);
    logisch.Abspielen(neu, skala, dx, dy);
    bild = std::move(neu);
    return true;
}

} // namespace tavolo
