/*
 * Checks that pictures survive being written as EMF and WMF and read back, and that the written
 * bytes follow both formats. Most tests record a picture, write it, read it into a second one and
 * compare the command lists. Two walk the raw records without using the reader, so that writer and
 * reader cannot share the same mistake. Others alter or build byte arrays by hand to exercise
 * unknown records, cut files and extreme sizes. Readers return false with a message on bad input
 * and must leave the target picture as it was. The last tests use real files and, where installed,
 * converters of other programs.
 */
#include <gtest/gtest.h>

#include "platform/core/LeserLE.h"
#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "tavolo/MetaDatei.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace tavolo {
namespace {

using namespace platform;

// A picture with every kind of command our canvases record.
Picture Probe(bool mitGrossenKoordinaten)
{
    // The order matters: pens, brushes and fonts are set between the shapes, so a writer that
    // loses or reorders a state change yields a different list.
    Picture p(640, 480);
    p.SetzeStift({RGB(10, 20, 30), 3, StiftStil::Dash, StiftModus::Copy});
    p.Linie(1, 2, 300, 400);
    p.SetzeStift({clRed, 1, StiftStil::Solid, StiftModus::NotMerge});
    p.Rechteck(5, 6, 50, 60);
    p.SetzeStift({clBlack, 1, StiftStil::Clear, StiftModus::Xor});
    p.SetzeBuerste({RGB(1, 2, 3), BuersteStil::Clear});
    p.Ellipse(10, 10, 100, 80);
    p.SetzeBuerste({clGreen, BuersteStil::Solid});
    p.Polygon({{0, 0}, {100, 0}, {50, 70}});
    p.Polylinie({{-5, -7}, {20, 30}, {640, 480}});
    p.Bogen(0, 0, 200, 100, 200, 50, 0, 50);
    p.Pixel(7, 8, RGB(200, 100, 50));
    Schrift s;
    s.name = "Courier New";
    s.groesse = 8;
    s.fett = true;
    s.kursiv = true;
    s.unterstrichen = true;
    s.winkel = 900;
    s.farbe = RGB(0, 0, 128);
    p.SetzeSchrift(s);
    p.SetzeTextAusrichtung({HAusrichtung::Mitte, VAusrichtung::Grundlinie});
    p.SetzeTextHintergrund(true, RGB(255, 255, 200));
    // The euro sign exists in Windows-1252 but not in Latin-1, so this text also checks the choice
    // of code page for WMF.
    p.Text(100, 200, "Grüße € 1,5");
    p.SetzeTextAusrichtung({HAusrichtung::Rechts, VAusrichtung::Unten});
    p.SetzeTextHintergrund(false, clWhite);
    // An empty text and, below, a polyline of one point draw little or nothing, yet they must come
    // back as commands.
    p.Text(3, 4, "");
    p.SetzeStift({clBlue, 2, StiftStil::InsideFrame, StiftModus::Copy});
    p.Polylinie({{1, 1}});
    // Only EMF can carry these: the coordinates exceed 16 bits and σ is missing from Windows-1252.
    // WMF round trips therefore pass false.
    if (mitGrossenKoordinaten) {
        p.Polylinie({{-100000, 5}, {70000, 40000}});
        p.SetzeSchrift(Schrift{});
        p.Text(0, 0, "σ = 1 ‰");
    }
    return p;
}

// A view without ownership. In calls such as S(SchreibeEmf(p)) the vector lives only until the end
// of the full expression, so nothing may keep the span beyond it.
std::span<const std::uint8_t> S(const std::vector<std::uint8_t>& v) { return {v.data(), v.size()}; }

void ErwarteGleich(const Picture& a, const Picture& b)
{
    EXPECT_EQ(a.Breite(), b.Breite());
    EXPECT_EQ(a.Hoehe(), b.Hoehe());
    // The log gives a readable difference on failure; the command lists below are the exact
    // comparison.
    EXPECT_EQ(a.Protokoll(), b.Protokoll());
    EXPECT_TRUE(a.Befehle() == b.Befehle());
}

TEST(MetaDatei, EmfRundreiseGleicheAnzeigeliste)
{
    const Picture p = Probe(true);
    Picture q;
    std::string fehler;
    ASSERT_TRUE(LiesEmf(S(SchreibeEmf(p)), q, &fehler)) << fehler;
    ErwarteGleich(p, q);
}

TEST(MetaDatei, WmfRundreiseGleicheAnzeigeliste)
{
    const Picture p = Probe(false);
    Picture q;
    std::string fehler;
    ASSERT_TRUE(LiesWmf(S(SchreibeWmf(p)), q, &fehler)) << fehler;
    ErwarteGleich(p, q);
}

TEST(MetaDatei, SchraffurenUeberstehenDieRundreise)
{
    Picture p(100, 100);
    // A polygon follows each brush so that the hatch is actually used. Vertical and horizontal are
    // both present, which would reveal a swap of the two.
    for (BuersteStil stil :
         {BuersteStil::Vertikal, BuersteStil::Horizontal, BuersteStil::DiagKreuz, BuersteStil::Solid}) {
        p.SetzeBuerste({RGB(119, 204, 119), stil});
        p.Polygon({{0, 0}, {50, 0}, {25, 40}});
    }
    Picture e, w;
    ASSERT_TRUE(LiesEmf(S(SchreibeEmf(p)), e));
    ErwarteGleich(p, e);
    ASSERT_TRUE(LiesWmf(S(SchreibeWmf(p)), w));
    ErwarteGleich(p, w);
}

TEST(MetaDatei, WmfGrenzenDesFormats)
{
    // 16-bit coordinates and Windows-1252 texts: beyond them the values are clamped, the characters '?'.
    Picture p(10, 10);
    p.Polylinie({{-100000, 5}, {70000, 40000}});
    p.Text(0, 0, "σ ‰");
    Picture q;
    ASSERT_TRUE(LiesWmf(S(SchreibeWmf(p)), q));
    ASSERT_EQ(q.Befehle().size(), 2u);
    EXPECT_EQ(q.Befehle()[0].z, (std::vector<int>{-32768, 5, 32767, 32767}));
    EXPECT_EQ(q.Befehle()[1].text, "? ‰");
}

TEST(MetaDatei, LeeresBild)
{
    const Picture p(0, 0);
    // The target starts with a size and a line of its own, so the test fails if reading adds to
    // the old content or keeps the old size.
    Picture q(5, 5);
    q.Linie(0, 0, 1, 1);
    ASSERT_TRUE(LiesEmf(S(SchreibeEmf(p)), q));
    ErwarteGleich(p, q);
    ASSERT_TRUE(LiesWmf(S(SchreibeWmf(p)), q));
    ErwarteGleich(p, q);
}

// Walks the records of an EMF as the published layout gives them.
TEST(MetaDatei, EmfKopfUndSaetzeNachDemFormat)
{
    const Picture p = Probe(true);
    const std::vector<std::uint8_t> d = SchreibeEmf(p);
    // The reads below follow the byte order of the header, 88 bytes in all; moving one of them
    // shifts every later field.
    LeserLE k(S(d));
    std::uint32_t typ, groesse, signatur, version, bytes, saetze;
    std::int32_t grenzen[4], rahmen[4], geraet[2], mm[2];
    std::uint16_t handles, reserviert;
    std::uint32_t nBeschr, offBeschr, nPal;
    k.U32(typ);
    k.U32(groesse);
    for (auto& v : grenzen) k.I32(v);
    for (auto& v : rahmen) k.I32(v);
    k.U32(signatur);
    k.U32(version);
    k.U32(bytes);
    k.U32(saetze);
    k.U16(handles);
    k.U16(reserviert);
    k.U32(nBeschr);
    k.U32(offBeschr);
    k.U32(nPal);
    for (auto& v : geraet) k.I32(v);
    for (auto& v : mm) k.I32(v);
    ASSERT_TRUE(k.Ok());
    EXPECT_EQ(typ, 1u);                       // EMR_HEADER
    EXPECT_EQ(groesse % 4, 0u);
    EXPECT_GE(groesse, 88u);
    EXPECT_EQ(signatur, 0x464D4520u);         // " EMF"
    EXPECT_EQ(version, 0x10000u);
    EXPECT_EQ(bytes, d.size());
    EXPECT_EQ(reserviert, 0);
    EXPECT_EQ(nBeschr, 0u);
    EXPECT_EQ(nPal, 0u);
    // The bounds are inclusive, so 640 pixels end at 639.
    EXPECT_EQ(grenzen[2], 639);
    // 640 · 2540 / 96 = 16933.3, and 480 · 2540 / 96 = 12700 exactly.
    EXPECT_EQ(rahmen[2], 16933);              // 640 px at 96 per inch in 0.01 mm
    EXPECT_EQ(rahmen[3], 12700);
    // Pixels per millimetre must equal 96/25.4 = 960/254. Multiplying crosswise keeps the
    // comparison in whole numbers.
    EXPECT_EQ(geraet[0] * 254, mm[0] * 960);  // 96 pixels per inch

    std::size_t pos = groesse;
    // Counting starts at 1 because the loop begins behind the header, which is a record itself.
    std::uint32_t anzahl = 1, letzterTyp = 0, hoechsterHandle = 0;
    std::set<std::uint32_t> typen;
    while (pos < d.size()) {
        ASSERT_LE(pos + 8, d.size());
        LeserLE r(S(d).subspan(pos));
        std::uint32_t t, n;
        r.U32(t);
        r.U32(n);
        // Eight bytes hold type and size. The check also guarantees progress, as a size of 0 would
        // keep the loop on the same record.
        ASSERT_GE(n, 8u) << "record " << anzahl;
        ASSERT_EQ(n % 4, 0u) << "record type " << t;
        ASSERT_LE(pos + n, d.size());
        if (t == 38 || t == 39 || t == 82 || t == 37 || t == 40) {   // objects: index first
            std::uint32_t h;
            r.U32(h);
            // A set top bit denotes one of the system's stock objects, which occupies no place in
            // the file's own table.
            if (!(h & 0x80000000u)) hoechsterHandle = std::max(hoechsterHandle, h);
        }
        if (t == 84) {   // EMR_EXTTEXTOUTW: string and spacing inside the record, aligned
            std::uint32_t nChars, offString, offDx;
            // The character count stands 44 bytes into the record, after type, size, bounds,
            // graphics mode, two scales and the reference point.
            LeserLE e(S(d).subspan(pos + 44, n - 44));
            e.U32(nChars);
            e.U32(offString);
            // Skips the options (4 bytes) and the clipping rectangle (16). Both offsets read here
            // count from the start of the record, so they are compared with n directly.
            e.Ueberspringe(4 + 16);
            e.U32(offDx);
            EXPECT_EQ(offString % 4, 0u);
            EXPECT_EQ(offDx % 4, 0u);
            // UTF-16 takes two bytes per unit and the spacing array four per unit. The array must
            // start behind the string and end within the record.
            EXPECT_LE(offString + 2 * nChars, offDx);
            EXPECT_LE(offDx + 4 * nChars, n);
        }
        typen.insert(t);
        letzterTyp = t;
        if (t == 14) {   // EMR_EOF: no palette, its own size at the end
            std::uint32_t nPalE, offPal, groesseZuletzt;
            r.U32(nPalE);
            r.U32(offPal);
            r.U32(groesseZuletzt);
            EXPECT_EQ(n, 20u);
            EXPECT_EQ(nPalE, 0u);
            EXPECT_EQ(offPal, 16u);
            EXPECT_EQ(groesseZuletzt, 20u);
        }
        pos += n;
        ++anzahl;
    }
    EXPECT_EQ(pos, d.size());
    EXPECT_EQ(letzterTyp, 14u);
    EXPECT_EQ(anzahl, saetze);   // with the header
    // The table size includes entry 0, which is reserved, so it must exceed the highest index
    // used.
    EXPECT_GT(handles, hoechsterHandle);
    // Every record type of the subset occurs: 16- and 32-bit polylines, text, arc, pixel …
    for (std::uint32_t t : {4u, 15u, 18u, 20u, 22u, 24u, 25u, 27u, 37u, 38u, 39u, 40u, 42u, 43u, 45u, 54u, 70u,
                            82u, 84u, 86u, 87u})
        EXPECT_TRUE(typen.count(t)) << t;
}

TEST(MetaDatei, WmfKopfUndSaetzeNachDemFormat)
{
    const std::vector<std::uint8_t> d = SchreibeWmf(Probe(false));
    LeserLE k(S(d));
    std::uint32_t schluessel, reserviert, groesse, groessterSatz;
    std::uint16_t hwmf, zoll, pruef, typ, kopf, version, objekte, mitglieder;
    std::int16_t kasten[4];
    k.U32(schluessel);
    k.U16(hwmf);
    for (auto& v : kasten) k.I16(v);
    k.U16(zoll);
    k.U32(reserviert);
    k.U16(pruef);
    k.U16(typ);
    k.U16(kopf);
    k.U16(version);
    k.U32(groesse);
    k.U16(objekte);
    k.U32(groessterSatz);
    k.U16(mitglieder);
    ASSERT_TRUE(k.Ok());
    EXPECT_EQ(schluessel, 0x9AC6CDD7u);
    // Unlike the EMF bounds, the right and lower edges of this box are exclusive: 640, not 639.
    EXPECT_EQ(kasten[2], 640);
    EXPECT_EQ(kasten[3], 480);
    EXPECT_EQ(zoll, 96);
    std::uint16_t x = 0;
    // The checksum is the exclusive or of the ten 16-bit words before it, bytes 0 to 19.
    for (std::size_t i = 0; i < 20; i += 2) x ^= static_cast<std::uint16_t>(d[i] | d[i + 1] << 8);
    EXPECT_EQ(pruef, x);
    EXPECT_EQ(typ, 1);
    EXPECT_EQ(kopf, 9);
    EXPECT_EQ(version, 0x0300);
    EXPECT_EQ(mitglieder, 0);
    // The size counts 16-bit words and leaves out the 22 bytes of the placeable header.
    EXPECT_EQ(2 * static_cast<std::size_t>(groesse), d.size() - 22);

    // The records begin after the placeable header (22 bytes) and the standard header (18 bytes).
    std::size_t pos = 22 + 18;
    std::uint32_t groessterGesehen = 0, letzteFunktion = 0xFFFF, hoechsterIndex = 0;
    while (pos < d.size()) {
        LeserLE r(S(d).subspan(pos));
        std::uint32_t worte;
        std::uint16_t f;
        r.U32(worte);
        r.U16(f);
        // Three words are the minimum, two for the size and one for the function number. This also
        // keeps the loop moving.
        ASSERT_GE(worte, 3u);
        ASSERT_LE(pos + 2 * worte, d.size());
        if (f == 0x012D || f == 0x01F0) {   // select, delete: object index
            std::uint16_t i;
            r.U16(i);
            hoechsterIndex = std::max<std::uint32_t>(hoechsterIndex, i);
        }
        groessterGesehen = std::max(groessterGesehen, worte);
        letzteFunktion = f;
        pos += 2 * worte;
        if (f == 0) {
            EXPECT_EQ(worte, 3u);
            break;
        }
    }
    EXPECT_EQ(pos, d.size());
    EXPECT_EQ(letzteFunktion, 0u);
    // The header names the longest record in words, which readers may use to size a buffer, so it
    // must match what was met on the way.
    EXPECT_EQ(groessterSatz, groessterGesehen);
    // Object indices start at 0 here, so the count has to be at least one more than the highest.
    EXPECT_GT(objekte, hoechsterIndex);
}

TEST(MetaDatei, UnbekannterSatzWirdUebersprungen)
{
    const Picture p = Probe(true);
    std::vector<std::uint8_t> d = SchreibeEmf(p);
    // An EMR_SETMITERLIMIT (58) before the EOF record, counted in the header.
    const std::vector<std::uint8_t> fremd = {58, 0, 0, 0, 12, 0, 0, 0, 10, 0, 0, 0};
    // The closing EMF record has 20 bytes, which puts the new one directly before it. The header
    // fields stay as written, so the reader has to reach the end by walking the records.
    d.insert(d.end() - 20, fremd.begin(), fremd.end());
    Picture q;
    ASSERT_TRUE(LiesEmf(S(d), q));
    ErwarteGleich(p, q);
    std::vector<std::uint8_t> w = SchreibeWmf(Probe(false));
    const std::vector<std::uint8_t> wfremd = {4, 0, 0, 0, 0x07, 0x01, 1, 0};   // META_SETSTRETCHBLTMODE
    // The closing WMF record is three words, 6 bytes. The inserted record has four words: size,
    // function and one parameter padded by nothing further.
    w.insert(w.end() - 6, wfremd.begin(), wfremd.end());
    ASSERT_TRUE(LiesWmf(S(w), q));
    ErwarteGleich(Probe(false), q);
}

TEST(MetaDatei, AbgeschnitteneDateiGibtMeldung)
{
    for (const auto& d : {SchreibeEmf(Probe(true)), SchreibeWmf(Probe(false))}) {
        // Every proper prefix is tried, from no bytes at all to all but the last. Cuts between two
        // records count too: without its end record a file is incomplete.
        for (std::size_t n = 0; n < d.size(); ++n) {
            Picture q(3, 3);
            std::string fehler;
            ASSERT_FALSE(LiesMetaDatei(S(d).first(n), q, &fehler)) << n;
            EXPECT_FALSE(fehler.empty());
            // The size stays 3 only if the reader builds its result separately and hands it over
            // on success.
            EXPECT_EQ(q.Breite(), 3);   // unchanged
        }
    }
}

TEST(MetaDatei, MuellUndUnsinnigeZahlen)
{
    // A fixed start value makes each run produce the same bytes, so a failure can be repeated. The
    // top eight bits are taken because the low bits of such a generator repeat after short
    // periods.
    std::uint32_t zufall = 12345;
    for (int versuch = 0; versuch < 200; ++versuch) {
        std::vector<std::uint8_t> d(static_cast<std::size_t>(versuch * 7 % 300));
        for (auto& b : d) b = static_cast<std::uint8_t>((zufall = zufall * 1103515245u + 12345u) >> 24);
        Picture q;
        std::string fehler;
        EXPECT_FALSE(LiesMetaDatei(S(d), q, &fehler));
    }
    // A polyline that claims 2^32 − 1 points, and a record that claims more than the file.
    Picture p(10, 10);
    p.Polylinie({{1, 2}, {3, 4}});
    std::vector<std::uint8_t> d = SchreibeEmf(p);
    // The first record after the writer's header starts at byte 108. Only the low bytes of type
    // and size are read, enough for the small records of this picture.
    for (std::size_t pos = 108; pos + 8 <= d.size();) {
        const std::uint32_t t = d[pos], n = d[pos + 4] | d[pos + 5] << 8;
        if (t == 87) {
            // The point count of a 16-bit polyline (type 87) follows type, size and bounds, at
            // offset 24. Multiplied by the point size in 32 bits, this count would wrap to a small
            // number, so the check against the record length must not overflow.
            d[pos + 24] = d[pos + 25] = d[pos + 26] = d[pos + 27] = 0xFF;
            break;
        }
        pos += n;
    }
    Picture q;
    std::string fehler;
    EXPECT_FALSE(LiesEmf(S(d), q, &fehler));
    EXPECT_NE(fehler.find("beschädigt"), std::string::npos);
    std::vector<std::uint8_t> e = SchreibeEmf(p);
    // The size becomes 0xFFF0 = 65520. It is still a multiple of 4, so the record fails for its
    // length and not for its alignment.
    e[108 + 4] = 0xF0;
    e[108 + 5] = 0xFF;
    EXPECT_FALSE(LiesEmf(S(e), q));
}

// The 88-byte header alone (then with the end record) whose frame spans the whole int range:
// its width and height are taken in double and saturate; the picture plays without overflow.
TEST(MetaDatei, KopfMitRahmenUeberDenGanzenZahlenbereich)
{
    std::vector<std::uint8_t> d(88, 0);
    // Stores the value with its lowest byte first, as both formats require, whatever the byte
    // order of the machine.
    auto u32 = [&](std::size_t pos, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    u32(0, 1);                     // EMR_HEADER
    u32(4, 88);
    u32(24, 0x80000000u);          // frame left, top: INT_MIN
    u32(28, 0x80000000u);
    u32(32, 0x7FFFFFFFu);          // right, bottom: INT_MAX
    u32(36, 0x7FFFFFFFu);
    u32(40, 0x464D4520u);
    u32(48, 88);
    Picture q(3, 3);
    std::string fehler;
    // The header is complete, but no end record follows, so the file counts as damaged.
    EXPECT_FALSE(LiesEmf(S(d), q, &fehler));
    EXPECT_NE(fehler.find("beschädigt"), std::string::npos);
    d.resize(108, 0);
    u32(88, 14);                   // EMR_EOF
    u32(92, 20);
    ASSERT_TRUE(LiesEmf(S(d), q, &fehler)) << fehler;
    // Twice the largest side a header can carry: cut to that side.
    EXPECT_EQ(q.Breite(), platform::RoundPix(INT_MAX * 96.0 / 2540.0));
    EXPECT_EQ(q.Hoehe(), q.Breite());
}

// The 88-byte header with the given frame (0.01 mm, inclusive) and the end record.
std::vector<std::uint8_t> EmfMitRahmen(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten)
{
    // 88 bytes of header and an end record of only 8, type and size without the usual palette
    // fields. The reader has to accept this short form.
    std::vector<std::uint8_t> d(96, 0);
    auto u32 = [&](std::size_t pos, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    u32(0, 1);   // EMR_HEADER
    u32(4, 88);
    u32(24, static_cast<std::uint32_t>(links));
    u32(28, static_cast<std::uint32_t>(oben));
    u32(32, static_cast<std::uint32_t>(rechts));
    u32(36, static_cast<std::uint32_t>(unten));
    u32(40, 0x464D4520u);
    u32(48, 96);
    u32(88, 14);   // EMR_EOF
    u32(92, 8);
    return d;
}

// A frame of any corners gives a picture size that our writer carries: reversed corners give no
// size, a side beyond the int range of the header's frame is cut to the largest one that fits.
// Read, write, read then gives the same picture and a second write the same bytes.
TEST(MetaDatei, EmfRahmenUeberstehtDieRundreise)
{
    // The frame as left, top, right, bottom in 0.01 mm, then the size in pixels expected from it.
    struct Fall {
        const char* name;
        std::int32_t l, o, r, u;
        int breite, hoehe;
    };
    const int groesste = platform::RoundPix(INT_MAX * 96.0 / 2540.0);   // 81164736 pixels
    // Two inches, 5080 hundredths, give 192 pixels wherever the frame lies. In riesig_umgekehrt
    // the right edge is negative, and right minus left in 32 bits would wrap to +994060631, so a
    // reversed frame would pass for a wide one. Its height of 3 hundredths rounds to 0 pixels.
    const Fall faelle[] = {
        {"gewoehnlich", 0, 0, 2 * 2540, 2540, 192, 96},
        {"verschoben", -2540, 5080, 2540, 7620, 192, 96},
        {"umgekehrt", 2540, 2540, 0, 0, 0, 0},
        {"riesig_umgekehrt", 0x60C00000, 0, static_cast<std::int32_t>(0x9C002957u), 3, 0, 0},   // smallest fuzz finding
        {"groesste_Seite", 0, 0, INT_MAX, 0, groesste, 0},
        {"ueber_der_groessten", -2540, INT_MIN, INT_MAX, INT_MAX, groesste, groesste},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The starting size of 3 by 3 makes sure that an expected 0 was set by the reader.
        Picture erstes(3, 3);
        std::string fehler;
        ASSERT_TRUE(LiesEmf(S(EmfMitRahmen(f.l, f.o, f.r, f.u)), erstes, &fehler)) << fehler;
        EXPECT_EQ(erstes.Breite(), f.breite);
        EXPECT_EQ(erstes.Hoehe(), f.hoehe);
        const std::vector<std::uint8_t> geschrieben = SchreibeEmf(erstes);
        Picture zweites;
        ASSERT_TRUE(LiesEmf(S(geschrieben), zweites));
        ErwarteGleich(erstes, zweites);
        // Equal bytes on the second write show that the size has settled and does not shrink or
        // grow with every save.
        EXPECT_EQ(SchreibeEmf(zweites), geschrieben);
    }
    // A picture larger or smaller than a header carries is written as the nearest one that fits.
    for (const auto& [w, h] : {std::pair{INT_MAX, 10}, std::pair{-5, INT_MIN}}) {
        Picture q;
        ASSERT_TRUE(LiesEmf(S(SchreibeEmf(Picture(w, h))), q));
        EXPECT_EQ(q.Breite(), std::clamp(w, 0, groesste));
        EXPECT_EQ(q.Hoehe(), std::clamp(h, 0, groesste));
    }
}

// A font height beyond what text programs allow (a foreign or damaged file) is cut to
// 1638 points when read: our writer can then give it back, and a second round trip is exact.
TEST(MetaDatei, RiesigeSchriftWirdBegrenzt)
{
    // punkte is the size written and gelesen the size after reading. 1,610,000,000 points are
    // 2,146,666,667 pixels at 96 per inch, just below INT_MAX; 20000 points are 26667, still
    // within the 16 bits of a WMF font height.
    struct Fall {
        const char* name;
        bool emf;
        int punkte;
        int gelesen;
        bool vergroessert = false; // a placeable WMF of half the units per inch: drawn twice as large
    };
    const Fall faelle[] = {
        {"EmfFastGrenzeDerZahlen", true, 1'610'000'000, 1638}, {"EmfMillion", true, 1'000'000, 1638},
        {"EmfGrenze", true, 1638, 1638},                       {"EmfUeberGrenze", true, 1639, 1638},
        {"EmfKlein", true, 9, 9},                                {"Wmf", false, 20000, 1638},
        {"WmfVergroessert", false, 1200, 1638, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Picture p(100, 50);
        Schrift s;
        s.groesse = f.punkte;
        p.SetzeSchrift(s);
        p.Text(10, 20, "Text");
        const auto schreibe = [&f](const Picture& b) { return f.emf ? SchreibeEmf(b) : SchreibeWmf(b); };
        const auto lies = [&f](const std::vector<std::uint8_t>& d, Picture& b) {
            return f.emf ? LiesEmf(S(d), b) : LiesWmf(S(d), b);
        };
        Picture q, r;
        std::vector<std::uint8_t> erste = schreibe(p);
        if (f.vergroessert) {
            // Bytes 14 and 15 of the placeable header hold the units per inch. Halving them
            // doubles the drawing, so 1200 points become 2400 and are cut to 1638: the limit has
            // to apply after scaling. The checksum is left as it was, and the reader accepts that.
            const int zoll = erste[14] | erste[15] << 8;
            erste[14] = static_cast<std::uint8_t>(zoll / 2);
            erste[15] = static_cast<std::uint8_t>((zoll / 2) >> 8);
        }
        ASSERT_TRUE(lies(erste, q));
        ASSERT_EQ(q.AktSchrift().groesse, f.gelesen);
        const std::vector<std::uint8_t> zweite = schreibe(q);
        ASSERT_TRUE(lies(zweite, r));
        // Writing the limited font again gives the same bytes, so the limit is applied once and
        // rounding adds no further change.
        EXPECT_EQ(schreibe(r), zweite);
        ErwarteGleich(q, r);
    }
}

// A reference device that would draw the picture 388 times larger is taken as at most 163.8
// times: text of 10 points (the default size, which a change of the text colour alone sets
// again) is drawn at the font limit, and the round trip is exact.
TEST(MetaDatei, StandardschriftBeiRiesigerSkala)
{
    Picture p(400, 300);
    Schrift fett;
    fett.fett = true;
    p.SetzeSchrift(fett);
    p.Text(10, 20, "Standard");
    std::vector<std::uint8_t> d = SchreibeEmf(p);
    // szlDevice (bytes 72..79) one pixel, szlMillimeters (80..87) 102 mm.
    for (std::size_t i = 72; i < 88; ++i) d[i] = 0;
    d[72] = d[76] = 1;
    d[80] = d[84] = 102;
    Picture q, r;
    ASSERT_TRUE(LiesEmf(S(d), q));
    // 10 points times 163.8 are 1638. The lower bound shows that the text was really enlarged to
    // near the limit and did not fall back to 10.
    EXPECT_LE(q.AktSchrift().groesse, 1638);
    EXPECT_GE(q.AktSchrift().groesse, 1600);
    const std::vector<std::uint8_t> zweite = SchreibeEmf(q);
    ASSERT_TRUE(LiesEmf(S(zweite), r));
    EXPECT_EQ(SchreibeEmf(r), zweite);
}

TEST(MetaDatei, FremdeWmfOhneKopfNimmtDasFenster)
{
    std::vector<std::uint8_t> w = SchreibeWmf(Probe(false));
    // Without these 22 bytes the file starts with the standard header, which holds no picture
    // size. The reader must take it from the window extent among the records.
    w.erase(w.begin(), w.begin() + 22);   // no placeable header
    Picture q;
    ASSERT_TRUE(LiesWmf(S(w), q));
    EXPECT_EQ(q.Breite(), 640);
    EXPECT_EQ(q.Hoehe(), 480);
    EXPECT_TRUE(q.Befehle() == Probe(false).Befehle());
}

TEST(MetaDatei, FormatNachEndung)
{
    struct Fall { const char* name; const char* danach; MetaFormat format; };
    for (const Fall& f : {Fall{"bild.txt", "bild.txt.emf", MetaFormat::Emf},
                          Fall{"a/B.WMF", "a/B.WMF", MetaFormat::Wmf},
                          Fall{"c.emf", "c.emf", MetaFormat::Emf}, Fall{"d.Wmf", "d.Wmf", MetaFormat::Wmf},
                          Fall{"x.y/d", "x.y/d.emf", MetaFormat::Emf}}) {
        // The name is passed by reference and may be changed. An unknown ending is kept and .emf
        // appended, so bild.txt becomes bild.txt.emf; known endings match in either case and leave
        // the name alone. The dot in x.y/d belongs to the directory and is no ending.
        std::string n = f.name;
        EXPECT_EQ(FormatFuerName(n), f.format) << f.name;
        EXPECT_EQ(n, f.danach);
    }
}

std::string Temp(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(MetaDatei, DateiSpeichernUndLaden)
{
    const Picture p = Probe(false);
    for (const MetaFormat f : {MetaFormat::Emf, MetaFormat::Wmf}) {
        // The loader is not told the format, so it must recognise it by itself in both passes.
        const std::string pfad = Temp(f == MetaFormat::Emf ? "tavolo_probe.emf" : "tavolo_probe.wmf");
        ASSERT_TRUE(SpeichereMetaDatei(pfad, p, f));
        Picture q;
        std::string fehler;
        ASSERT_TRUE(LadeMetaDatei(pfad, q, &fehler)) << fehler;
        ErwarteGleich(p, q);
        std::filesystem::remove(pfad);
        // The file is gone by now. Loading has to fail, and the message must name the path so that
        // a user knows which file is meant.
        EXPECT_FALSE(LadeMetaDatei(pfad, q, &fehler));
        EXPECT_NE(fehler.find(pfad), std::string::npos);
    }
}

// Where a converter of another program is installed, it must read our files.
void Umwandeln(const char* programm, const std::string& ein, const std::string& argumente)
{
    const std::string pruefen = std::string("command -v ") + programm + " >/dev/null 2>&1";
    // The skip leaves only this helper, not the calling test, which goes on to delete its own
    // file.
    if (std::system(pruefen.c_str()) != 0) GTEST_SKIP() << programm << " not installed";
    // The converter's arguments come ready from the caller and must name this same output path.
    const std::string aus = ein + ".svg";
    const std::string befehl = std::string(programm) + " " + argumente + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
    std::ifstream f(aus);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("<svg"), std::string::npos);
    // Looks only for the plain ASCII end of the text "Grüße € 1,5", since converters may write the
    // other characters in different ways.
    EXPECT_NE(s.str().find("1,5"), std::string::npos) << "text of the picture";
    std::filesystem::remove(aus);
}

TEST(MetaDatei, EmfInAnderemProgramm)
{
    const std::string pfad = Temp("tavolo_fremd.emf");
    ASSERT_TRUE(SpeichereMetaDatei(pfad, Probe(true), MetaFormat::Emf));
    Umwandeln("emf2svg-conv", pfad, "-i " + pfad + " -o " + pfad + ".svg");
    std::filesystem::remove(pfad);
}

TEST(MetaDatei, WmfInAnderemProgramm)
{
    const std::string pfad = Temp("tavolo_fremd.wmf");
    // The smaller variant is used because 16-bit coordinates would clamp the large ones.
    ASSERT_TRUE(SpeichereMetaDatei(pfad, Probe(false), MetaFormat::Wmf));
    Umwandeln("wmf2svg", pfad, "-o " + pfad + ".svg " + pfad);
    std::filesystem::remove(pfad);
}

} // namespace
} // namespace tavolo
