/*
 * Checks the binary section file: what the writer puts out, what the reader makes of current,
 * older, newer and damaged files, and which messages appear. The QuerschnittsDateiFormat tests
 * work on byte vectors in memory, mostly by writing one Inhalt and reading into another. The
 * QuerschnittsDatei tests go through real files, the global path EinAusgabeDatei and the global
 * transfer lists, which have to be filled before writing and are released with GibDateiListenFrei.
 * Files of older versions are put together by hand in DateiVersion, since the writer produces
 * version 202.
 */
#include "DateiTestHilfen.h"

#include "platform/core/LeserLE.h"
#include "platform/core/SchreiberLE.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/QuerschnittsDatei.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace sektra2;
using testdatei::Inhalt;

namespace {

// A view without ownership: the vector has to live until the reader returns. A temporary passed
// inside the call expression lives long enough.
std::span<const std::uint8_t> Span(const std::vector<std::uint8_t>& b) { return {b.data(), b.size()}; }

// Gives the tests that need files and recorded messages a suite of their own, apart from those
// that work in memory.
class QuerschnittsDatei : public testdatei::DateiFixture {};

TEST(QuerschnittsDateiFormat, SchreibenLesenSchreibenIstBytegleich)
{
    Inhalt a;
    testdatei::FuelleBeispiel(a);
    // The bytes are compared as well as the fields, so a value that is lost or changed on reading
    // shows up even if no line below names it.
    const auto erste = SchreibeQuerschnitt(a.Ziel());
    Inhalt b;
    const auto befund = LiesQuerschnitt(Span(erste), b.Ziel());
    ASSERT_EQ(befund.Status, LeseStatus::Ok) << befund.Fehler.Deutsch;
    EXPECT_EQ(befund.Version, 202);
    const auto zweite = SchreibeQuerschnitt(b.Ziel());
    EXPECT_EQ(erste, zweite);

    // The contents themselves came back.
    EXPECT_EQ(b.Titel, a.Titel);
    ASSERT_EQ(b.Listen.Pkt.Count(), 11);
    ASSERT_EQ(b.Listen.Gruppe.Count(), 2);
    ASSERT_EQ(b.Listen.BewGr.Count(), 3);  // the trailing group without bars is gone
    ASSERT_EQ(b.Listen.Material.Count(), 5);
    ASSERT_EQ(b.Listen.Last.Count(), 2);
    EXPECT_EQ(b.Listen.Pkt[9].Flaeche, 3.14);
    EXPECT_EQ(b.Listen.Pkt[10].BewGr, 2);
    // The closing corner is restored by the reader; the file holds each corner once.
    EXPECT_EQ(b.Listen.Gruppe[0].NrPkt[5], b.Listen.Gruppe[0].NrPkt[1]);
    EXPECT_EQ(b.Listen.Gruppe[0].kz, -0.02);
    EXPECT_EQ(b.Listen.Gruppe[1].Polygonart, 0);
    EXPECT_NEAR(b.Listen.Gruppe[0].Flaeche, 0.24, 1e-12);   // oriented, solid positive
    EXPECT_NEAR(b.Listen.Gruppe[1].Flaeche, -0.02, 1e-12);  // recess negative
    EXPECT_EQ(b.Listen.BewGr[1].Anzahl, 2);
    EXPECT_EQ(b.Listen.BewGr[2].kz, 0.4);
    EXPECT_EQ(b.Listen.Material[1].PRL[12], 0.1);
    EXPECT_EQ(b.Listen.Material[1].MWB[10], 2.5);
    EXPECT_EQ(b.Listen.Material[1].EModul, 17000.0);
    EXPECT_EQ(b.Listen.Material[2].pAnz, 3);
    EXPECT_EQ(b.Listen.Material[2].py[2], 400000.0);
    EXPECT_EQ(b.Listen.Material[4].PEC2[12], 0.0879);
    EXPECT_TRUE(b.Listen.Material[4].Beton);
    EXPECT_EQ(b.Listen.Last[1].BzgPktz, -0.05);
    EXPECT_EQ(b.Real, a.Real);
    EXPECT_EQ(b.Int, a.Int);
}

// Byte sizes of the records as the format lays them out.
// A polygon kind neither solid nor recess reads as the file holds it (the reader refuses what it
// cannot hold, not what cannot be calculated) and the check of the file names it.
TEST(QuerschnittsDateiFormat, FremdePolygonartGelesenUndVonDerPruefungGenannt)
{
    Inhalt a;
    testdatei::FuelleBeispiel(a);
    a.Listen.Gruppe[0].Polygonart = 7;
    const auto bytes = SchreibeQuerschnitt(a.Ziel());
    Inhalt b;
    const auto befund = LiesQuerschnitt(Span(bytes), b.Ziel());
    ASSERT_EQ(befund.Status, LeseStatus::Ok) << befund.Fehler.Deutsch;
    EXPECT_EQ(b.Listen.Gruppe[0].Polygonart, 7);
    // The message counts polygons from 1, so index 0 appears as Nr. 1.
    const std::string zeilen = Rechenmaengel(b.Listen);
    EXPECT_NE(zeilen.find("Polygon Nr. 1: Polygonart = 7 ist weder 1 (Querschnitt) noch 0 (Aussparung)."),
              std::string::npos)
        << zeilen;
}

TEST(QuerschnittsDateiFormat, SatzGroessen)
{
    const auto groesse = [](auto schreibe) {
        platform::SchreiberLE s;
        schreibe(s);
        return s.Groesse();
    };
    TMaterial typ8;
    typ8.Typ = Materialgesetz::Polynom;
    // 41 bytes of name (length byte and 40 characters), the concrete flag, one filler byte and the
    // four-byte law type make up the common head of 47. The 80 at the end are ten doubles.
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, typ8); }), 41u + 1 + 1 + 4 + 80);
    TMaterial typ4;
    typ4.Typ = Materialgesetz::Tabelle;
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, typ4); }), 47u + 8 + 80);
    typ4.pAnz = 2;
    // Two table points add 2 · 2 doubles = 32 bytes; an empty table adds none.
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, typ4); }), 47u + 8 + 32 + 80);
    TMaterial typ2;
    typ2.Typ = Materialgesetz::ParabelRechteck;
    // Twenty doubles for the law, 160 bytes, stand between the head and the last ten doubles.
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, typ2); }), 47u + 160 + 80);
    TGruppe g;
    g.NrPkt[0] = 3;
    // The fixed part is material number, three doubles, polygon kind and corner count, 4 + 24 + 4
    // + 4 = 36. Each corner adds four bytes, and the closing one is not written.
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, g); }), 36u + 12);
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, TPkt{}); }), 28u);
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, TBewGr{}); }), 28u);
    EXPECT_EQ(groesse([&](auto& s) { Schreibe(s, TLast{}); }), 44u);
    Inhalt leer;
    // Mark, version, title with its length byte, five list counts of zero, 20 doubles and 20
    // integers: 334 bytes.
    EXPECT_EQ(SchreibeQuerschnitt(leer.Ziel()).size(), 4u + 4 + 66 + 5 * 4 + 160 + 80);
}

TEST(QuerschnittsDateiFormat, FuellbyteIstDasNiedrigsteByteDesModuls)
{
    TMaterial m;
    m.Typ = Materialgesetz::Linear;
    // One third has no zero bytes in its binary form, so a filler byte simply left at zero would
    // be noticed.
    m.EModul = 1.0 / 3.0;
    platform::SchreiberLE s;
    Schreibe(s, m);
    // Offset 42 follows the 41 bytes of name and the concrete flag at 41.
    EXPECT_EQ(s.Daten()[42], static_cast<std::uint8_t>(std::bit_cast<std::uint64_t>(m.EModul) & 0xFF));
    EXPECT_NE(s.Daten()[42], 0);
}

TEST(QuerschnittsDateiFormat, GruppenOhneStaebeAmEndeFallenWegAberNieUnterZwei)
{
    Inhalt q;
    // Five groups, numbered 0 to 4, with a single bar in group 2. Groups 3 and 4 fall away, while
    // the empty group 1 has to stay because removing it would shift the number the bar refers to.
    q.Listen.BewGr.Add().MatNr = -1;
    for (int i = 0; i < 4; ++i) q.Listen.BewGr.Add();
    auto& p = q.Listen.Pkt.Add();
    p.BewGr = 2;
    p.Flaeche = 1.0;
    ZaehleGruppen(q.Listen);
    EXPECT_EQ(q.Listen.BewGr.Count(), 3);  // group 1 in the middle stays
    EXPECT_EQ(q.Listen.BewGr[1].Anzahl, 0);
    EXPECT_EQ(q.Listen.BewGr[2].Anzahl, 1);
    // Without any bars the list shrinks to groups 0 and 1 and no further.
    q.Listen.Pkt.Clear();
    ZaehleGruppen(q.Listen);
    EXPECT_EQ(q.Listen.BewGr.Count(), 2);
}

TEST(QuerschnittsDateiFormat, UnfertigesPolygonWirdNichtGeschrieben)
{
    Inhalt a;
    testdatei::FuelleBeispiel(a);
    const auto vorher = SchreibeQuerschnitt(a.Ziel());
    auto& halb = a.Listen.Gruppe.Add();  // two corners so far
    halb.NrPkt[0] = 2;
    halb.NrPkt[1] = 0;
    halb.NrPkt[2] = 1;
    const auto bytes = SchreibeQuerschnitt(a.Ziel());
    // The list count has to leave the polygon out too; otherwise the reader would take the bytes
    // that follow for a third polygon.
    EXPECT_EQ(bytes, vorher);
    Inhalt b;
    EXPECT_EQ(LiesQuerschnitt(Span(bytes), b.Ziel()).Status, LeseStatus::Ok);
    EXPECT_EQ(b.Listen.Gruppe.Count(), 2);
}

// A file of an earlier version written field by field by the test.
std::vector<std::uint8_t> DateiVersion(int v)
{
    // The versions differ in three places: 200 lacks the two extra strain values of polygons and
    // groups, 201 stores seven values for the parabola law, and 202 stores twenty and then ten
    // more. The order of the calls is the file layout, so a field moved here makes the reader
    // misread what comes after it.
    platform::SchreiberLE s;
    s.I32(QskMarke);
    s.I32(v);
    s.KurzText("Alt", 65);
    s.I32(1);  // polygon
    s.I32(0);  // MatNr
    s.F64(-0.25);
    if (v > 200) {
        s.F64(0.5);
        s.F64(0.75);
    }
    s.I32(1);
    s.I32(3);
    for (int k = 0; k < 3; ++k) s.I32(k);
    s.I32(3);  // points
    // A counter-clockwise triangle with area 0.5, which the version 200 test looks for after
    // reading.
    const double pkt[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (const auto& p : pkt) {
        s.F64(p[0]);
        s.F64(p[1]);
        s.F64(0.0);
        s.I32(0);
    }
    s.I32(1);  // group
    s.F64(0.0);
    if (v > 200) {
        s.F64(0.0);
        s.F64(0.0);
    }
    // Group 0 carries no material, as in the sections the builders make.
    s.I32(-1);
    s.I32(1);  // material
    s.KurzText("B25", 40);
    s.U8(1);
    s.U8(0);
    s.I32(2);
    if (v == 201) {
        // In the order of the reader's targets: PRL[1], PRL[2], PRL[11], PRL[12], PRL[3], MWB[1]
        // and MWB[2].
        for (double x : {-11670.0, -2.0, 1000.0, 0.2, 2.0, 3.0, 0.5}) s.F64(x);
    } else {
        for (int i = 1; i <= 20; ++i) s.F64(i == 1 ? -11670.0 : i == 2 ? -2.0 : i == 3 ? 2.0 : 0.0);
        if (v > 201)
            for (int i = 1; i <= 10; ++i) s.F64(0.0);
    }
    s.I32(0);  // load cases
    for (int i = 1; i <= 20; ++i) s.F64(i == 1 ? -3.5 : 0.0);
    for (int i = 1; i <= 20; ++i) s.I32(0);
    return s.Nimm();
}

TEST(QuerschnittsDateiFormat, Version201LeitetDieUebrigenParabelwerteAb)
{
    Inhalt q;
    const auto b = LiesQuerschnitt(Span(DateiVersion(201)), q.Ziel());
    ASSERT_EQ(b.Status, LeseStatus::Ok) << b.Fehler.Deutsch;
    const auto& m = q.Listen.Material[0];
    EXPECT_EQ(m.PRL[1], -11670.0);
    EXPECT_EQ(m.PRL[2], -2.0);
    EXPECT_EQ(m.PRL[11], 1000.0);
    EXPECT_EQ(m.PRL[12], 0.2);
    EXPECT_EQ(m.PRL[3], 2.0);
    EXPECT_EQ(m.MWB[1], 3.0);
    EXPECT_EQ(m.MWB[2], 0.5);
    // From here on the values are not in the file but derived: 13 repeats 3, 4 repeats 1 and 14
    // repeats 11. The strains 5 and 15 lie 5 further out and are cut to whole numbers, so 5.2
    // becomes 5.
    EXPECT_EQ(m.PRL[13], 2.0);
    EXPECT_EQ(m.PRL[4], -11670.0);
    EXPECT_EQ(m.PRL[5], -7.0);   // Int(−2 − 5)
    EXPECT_EQ(m.PRL[14], 1000.0);
    EXPECT_EQ(m.PRL[15], 5.0);   // Int(0.2 + 5)
    // Equals PRL[3] · PRL[1] / PRL[2] = 2 · (−11670) / (−2).
    EXPECT_DOUBLE_EQ(m.EModul, 11670.0);
    EXPECT_EQ(q.Listen.Gruppe[0].kz, 0.75);
}

TEST(QuerschnittsDateiFormat, Version200OhneVordehnungUndOhneMitwirkung)
{
    Inhalt q;
    const auto b = LiesQuerschnitt(Span(DateiVersion(200)), q.Ziel());
    ASSERT_EQ(b.Status, LeseStatus::Ok) << b.Fehler.Deutsch;
    EXPECT_EQ(q.Listen.Gruppe[0].Eps0, -0.25);
    // Fields that version 200 does not store come back as zero.
    EXPECT_EQ(q.Listen.Gruppe[0].ky, 0.0);
    EXPECT_EQ(q.Listen.Material[0].PRL[3], 2.0);
    EXPECT_EQ(q.Listen.Material[0].MWB[1], 0.0);
    EXPECT_EQ(q.Real[1], -3.5);
    EXPECT_NEAR(q.Listen.Gruppe[0].Flaeche, 0.5, 1e-12);
}

TEST_F(QuerschnittsDatei, Version203WirdAbgelehnt)
{
    auto bytes = DateiVersion(202);
    // The version follows the four-byte mark. The rest stays a valid 202 layout, so the refusal
    // can come from the version number alone.
    bytes[4] = 203;  // version field, low byte
    testdatei::SchreibeBytes(Datei("neu.qsk"), bytes);
    EinAusgabeDatei = Datei("neu.qsk");
    EXPECT_FALSE(LeseQuerschnittsdatei());
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Die vorliegende Sektra2-Datei neu.qsk wurde in der\r\nDateiversion 2.3 "
                                           "gespeichert und kann nicht gelesen werden.\r\n");
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_TRUE(DPktF.Leer());
}

TEST_F(QuerschnittsDatei, FehlendeUndFremdeDatei)
{
    EinAusgabeDatei = Datei("fehlt.qsk");
    EXPECT_FALSE(LeseQuerschnittsdatei());
    // Switched between the two attempts, so the first message is German and the second English.
    SpracheEnglisch = true;
    testdatei::SchreibeText(Datei("fremd.qsk"), "Dies ist keine Querschnittsdatei.");
    EinAusgabeDatei = Datei("fremd.qsk");
    EXPECT_FALSE(LeseQuerschnittsdatei());
    const auto texte = dialoge.Texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0], "Die Datei fehlt.qsk wurde nicht gefunden.");
    EXPECT_EQ(texte[1], "The file fremd.qsk is damaged\r\nor is not saved with Sektra2.\r\n\r\n");
}

TEST_F(QuerschnittsDatei, SchreibenUndLesenUeberDieDateiListen)
{
    Inhalt a;
    testdatei::FuelleBeispiel(a);
    const auto erwartet = SchreibeQuerschnitt(a.Ziel());
    Inhalt b;
    // Reading into DateiTransfer() fills the global lists that SchreibeQuerschnittsdatei writes
    // from.
    ASSERT_EQ(LiesQuerschnitt(Span(erwartet), DateiTransfer()).Status, LeseStatus::Ok);
    EinAusgabeDatei = Datei("quer.qsk");
    ASSERT_TRUE(SchreibeQuerschnittsdatei());
    EXPECT_EQ(testdatei::LiesBytes(EinAusgabeDatei), erwartet);
    // Released first, so that the five materials counted below can come from nowhere but the file.
    GibDateiListenFrei();
    EXPECT_TRUE(DMaterialF.Leer());
    EXPECT_TRUE(LeseQuerschnittsdatei());
    EXPECT_EQ(DMaterialF.Count(), 5);
    EXPECT_EQ(DateiTitel, a.Titel);
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

TEST_F(QuerschnittsDatei, SchreibenInEinenFehlendenOrdnerMeldetFehler)
{
    EinAusgabeDatei = Datei("gibt/es/nicht.qsk");
    std::string fehler;
    EXPECT_FALSE(SchreibeQuerschnittsdatei(&fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_TRUE(dialoge.Protokoll().empty());  // the writer shows no message itself
}

TEST_F(QuerschnittsDatei, LeseBaustoffeGibtEigeneSammlung)
{
    auto leer = LeseBaustoffe(Datei("fehlt.qsk"));
    // A missing library yields an empty collection, not a null pointer, and no message.
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->Leer());
    EXPECT_TRUE(dialoge.Protokoll().empty());

    Inhalt a;
    testdatei::FuelleBeispiel(a);
    testdatei::SchreibeBytes(Datei("bib.qsk"), SchreibeQuerschnitt(a.Ziel()));
    auto erste = LeseBaustoffe(Datei("bib.qsk"));
    auto zweite = LeseBaustoffe(Datei("bib.qsk"));
    ASSERT_EQ(erste->Count(), 5);
    ASSERT_EQ(zweite->Count(), 5);
    // Each call returns materials of its own, so changing one collection leaves the other alone.
    EXPECT_NE(&(*erste)[0], &(*zweite)[0]);
    EXPECT_EQ((*erste)[4].Name, "C30/37 Mittel f Verformung");
    EXPECT_EQ((*erste)[1].MWB[4], 1.0);
    EXPECT_TRUE(DMaterialF.Leer());  // transfer lists freed
}

TEST_F(QuerschnittsDatei, LeseBaustoffeAusBeschaedigterDateiIstLeer)
{
    Inhalt a;
    testdatei::FuelleBeispiel(a);
    auto bytes = SchreibeQuerschnitt(a.Ziel());
    // The cut falls into the 80 bytes of integers at the end, behind the complete materials. The
    // collection still has to be empty: a damaged file yields no partial result.
    bytes.resize(bytes.size() - 10);
    testdatei::SchreibeBytes(Datei("kaputt.qsk"), bytes);
    auto liste = LeseBaustoffe(Datei("kaputt.qsk"));
    EXPECT_TRUE(liste->Leer());
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("kaputt.qsk konnte nicht korrekt gelesen werden."), std::string::npos);
}

} // namespace
