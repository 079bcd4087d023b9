/*
 * Builds section files of an older binary layout in memory and checks what the reader makes of
 * them. AltBeispiel writes a sample through AltDatei, which encodes reals with Real6, so Real6 has
 * a test of its own against fixed bit patterns. Sound bytes go straight to LiesQuerschnitt and the
 * resulting lists are compared. Damaged ones are the same sample patched at a fixed offset or cut
 * short, written to disk and read by LeseQuerschnittsdatei, which must refuse them with one
 * message. The offsets fit the default sample only, and the last test ties them to it.
 */
#include "DateiTestHilfen.h"

#include "sektra2/engine/QuerschnittsDatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace sektra2;

namespace {

// A 6-byte real from its bit layout: byte 0 the exponent with bias 129 (0 = zero), bytes 1..5
// the 39-bit fraction least significant byte first, the sign in the top bit of byte 5.
std::array<std::uint8_t, 6> Real6(double v)
{
    std::array<std::uint8_t, 6> b{};
    // Zero has to leave here: frexp would give m = 0, and the negative fraction 2·0 − 1 cannot be
    // converted to an unsigned integer.
    if (v == 0.0) return b;
    int e = 0;
    const double m = std::frexp(std::fabs(v), &e);  // |v| = m·2^e, 0.5 ≤ m < 1
    // The leading 1 of 2m is dropped and the rest cut, not rounded, to 39 bits, so bit 39 stays
    // free for the sign. For −3.5, m = 0.875 and e = 2: the fraction 0.75 gives 0x60 in byte 5,
    // which the sign turns into 0xE0, and the exponent byte is 130 = 0x82.
    const auto bruch = static_cast<std::uint64_t>(std::ldexp(2.0 * m - 1.0, 39));
    b[0] = static_cast<std::uint8_t>(e + 128);
    for (int i = 0; i < 5; ++i) b[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>(bruch >> (8 * i));
    if (v < 0.0) b[5] |= 0x80;
    return b;
}

TEST(AltesFormat, SechsByteZahlenNachBitmuster)
{
    EXPECT_EQ(Real6(1.0), (std::array<std::uint8_t, 6>{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Real6(-3.5), (std::array<std::uint8_t, 6>{0x82, 0, 0, 0, 0, 0xE0}));
    EXPECT_EQ(Real6(0.125), (std::array<std::uint8_t, 6>{0x7E, 0, 0, 0, 0, 0}));
    // 11670 = 2^13 · (1 + 3478/8192): exponent 142, fraction 3478 · 2^26 = 0x3658000000
    EXPECT_EQ(Real6(11670.0), (std::array<std::uint8_t, 6>{0x8E, 0, 0, 0, 0x58, 0x36}));
}

// Writer of the older layout for the tests.
struct AltDatei {
    std::vector<std::uint8_t> b;
    void U16(int v)
    {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    void R(double v)
    {
        const auto r = Real6(v);
        b.insert(b.end(), r.begin(), r.end());
    }
    // Takes feld + 1 bytes: the length, the characters, then zeros up to feld. The text must not
    // be longer than feld, or the unsigned difference wraps round.
    void Text(const std::string& s, std::size_t feld)
    {
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        b.insert(b.end(), feld - s.size(), 0);
    }
};

// The six reals follow the name in this order. In the sample's results a returns as the peak
// stress, b as its strain, d as EpsV and e as PRL[12]; the sign of c decides whether it is a
// concrete or a steel strain limit.
struct AltMaterial {
    const char* name;
    double a, b, c, d, e, f;
};

// Rectangle 0.4 × 0.6 (corners clockwise), two bars in group 1, concrete and steel.
std::vector<std::uint8_t> AltBeispiel(std::vector<AltMaterial> mats = {{"B 25", 11670.0, 2.0, -3.5, 0.0, 0.125, 2.0},
                                                                      {"BSt 420", 365000.0, 1.75, 5.0, 0.5, 1.75, 1.0}},
                                      std::function<void(AltDatei&)> nachPolygonen = {})
{
    AltDatei d;
    const std::uint32_t marke = 21111974;
    // Low byte first, as in U16; the mark fills bytes 0 to 3.
    for (int i = 0; i < 4; ++i) d.b.push_back(static_cast<std::uint8_t>(marke >> (8 * i)));
    d.Text("Altquerschnitt", 65);
    d.U16(1);
    d.U16(1);  // material 1
    d.U16(1);  // solid
    d.U16(4);
    // Corners are point numbers counted from 1, whereas the reader's lists count from 0.
    for (int k : {1, 4, 3, 2}) d.U16(k);  // clockwise in y right, z up
    if (nachPolygonen) nachPolygonen(d);
    d.U16(static_cast<int>(mats.size()));
    for (const auto& m : mats) {
        d.Text(m.name, 40);
        for (double x : {m.a, m.b, m.c, m.d, m.e, m.f}) d.R(x);
    }
    const double pkt[6][3] = {{-0.2, -0.3, 0}, {0.2, -0.3, 0}, {0.2, 0.3, 0}, {-0.2, 0.3, 0}, {-0.15, 0.25, 2.5},
                              {0.15, 0.25, 2.5}};
    d.U16(6);
    // A point takes 22 bytes: three reals of 6, then the material at offset 18 and the group at
    // 20.
    for (int i = 0; i < 6; ++i) {
        d.R(pkt[i][0]);
        d.R(pkt[i][1]);
        d.R(pkt[i][2]);
        d.U16(i < 4 ? 1 : 2);  // material
        d.U16(i < 4 ? 0 : 1);  // group
    }
    // Ten load cases of 32 bytes each, with no count written before them; only the first carries
    // loads.
    for (int i = 0; i < 10; ++i) {
        d.R(i == 0 ? -500.0 : 0.0);
        d.R(i == 0 ? 50.0 : 0.0);
        d.R(0.0);
        d.U16(i == 0 ? 4 : 1);
        d.R(i == 0 ? 0.125 : 0.0);
        d.R(i == 0 ? -0.25 : 0.0);
    }
    d.R(1.5);  // strain line interval
    d.U16(2);  // load case 2 → index 1
    d.R(2.0);  // grid size
    d.U16(1);
    d.U16(10);
    d.U16(1);
    return d.b;
}

TEST(AltesFormat, HandgebauteDateiGibtDieErwartetenWerte)
{
    const auto bytes = AltBeispiel();
    testdatei::Inhalt q;
    const auto befund = LiesQuerschnitt({bytes.data(), bytes.size()}, q.Ziel());
    ASSERT_EQ(befund.Status, LeseStatus::Ok) << befund.Fehler.Deutsch;
    EXPECT_TRUE(befund.AltesFormat);
    EXPECT_EQ(q.Titel, "Altquerschnitt");
    const auto& s = q.Listen;
    ASSERT_EQ(s.Gruppe.Count(), 1);
    ASSERT_EQ(s.Material.Count(), 2);
    ASSERT_EQ(s.Pkt.Count(), 6);
    // The file has no list of groups, only a group number with each point. Two bars in group 1
    // therefore give two entries, entry 0 standing for no group, with material −1.
    ASSERT_EQ(s.BewGr.Count(), 2);
    ASSERT_EQ(s.Last.Count(), 10);

    const auto& g = s.Gruppe[0];
    EXPECT_EQ(g.MatNr, 0);
    // Element 0 holds the number of corners, the corners start at 1, and the element after the
    // last repeats the first to close the polygon.
    EXPECT_EQ(g.NrPkt[0], 4);
    EXPECT_NEAR(g.Flaeche, 0.24, 1e-9);  // turned counter-clockwise
    EXPECT_EQ(g.NrPkt[5], g.NrPkt[1]);
    EXPECT_EQ(g.Eps0, 0.0);

    const auto& beton = s.Material[0];
    EXPECT_EQ(beton.Name, "B 25");
    EXPECT_EQ(beton.Typ, Materialgesetz::ParabelRechteck);
    EXPECT_TRUE(beton.Beton);
    EXPECT_EQ(beton.PRL[1], -11670.0);
    EXPECT_EQ(beton.PRL[2], -2.0);
    EXPECT_EQ(beton.PRL[3], 2.0);
    EXPECT_EQ(beton.PRL[4], -11670.0);
    // −7 lies 5 beyond the peak strain −2, just as PRL[15] = 5.125 lies 5 beyond the 0.125 of
    // PRL[12].
    EXPECT_EQ(beton.PRL[5], -7.0);
    EXPECT_EQ(beton.PRL[12], 0.125);
    EXPECT_EQ(beton.PRL[11], 729.375);  // −11670 · 0.125 / −2
    EXPECT_EQ(beton.PRL[13], 2.0);
    EXPECT_EQ(beton.PRL[14], 729.375);
    EXPECT_EQ(beton.PRL[15], 5.125);
    EXPECT_EQ(beton.EModul, 11670.0);

    const auto& stahl = s.Material[1];
    EXPECT_FALSE(stahl.Beton);  // 1.75 is not below 1.75
    EXPECT_EQ(stahl.PRL[11], 365000.0);
    EXPECT_EQ(stahl.EpsV, 0.5);
    EXPECT_NEAR(stahl.EModul, 365000.0 / 1.75, 1e-6);

    EXPECT_EQ(s.BewGr[0].MatNr, -1);
    EXPECT_EQ(s.BewGr[1].MatNr, 1);
    EXPECT_EQ(s.BewGr[1].Eps0, 0.5);  // EpsV of its material
    EXPECT_EQ(s.Pkt[4].BewGr, 1);
    EXPECT_EQ(s.Pkt[4].Flaeche, 2.5);
    // 0.3 has no finite binary fraction and loses its tail in the 39 bits, hence the tolerance;
    // values such as 2.5 or −500 survive exactly and are compared with EQ.
    EXPECT_NEAR(s.Pkt[2].zReal, 0.3, 1e-11);
    EXPECT_EQ(s.Last[0].N, -500.0);
    EXPECT_EQ(s.Last[0].BzgPkt, 4);
    EXPECT_EQ(s.Last[0].BzgPktz, -0.25);

    EXPECT_EQ(q.Real[1], -3.5);  // c < 0 of the concrete
    EXPECT_EQ(q.Real[2], -2.0);  // the strain of its peak
    EXPECT_EQ(q.Real[3], 5.0);   // c > 0 of the steel
    EXPECT_EQ(q.Real[6], 1.5);
    EXPECT_EQ(q.Real[7], 2.0);
    EXPECT_EQ(q.Int[1], 1);
    EXPECT_EQ(q.Int[2], 1);
    EXPECT_EQ(q.Int[3], 10);
    EXPECT_EQ(q.Int[4], 1);
}

TEST(AltesFormat, OhnePositiveGrenzdehnungIstDieStahldehnungPositiv)
{
    // c is 0 in both materials, so the −3.5 and 5 expected below cannot come from these bytes; −2
    // still follows from the concrete's b.
    const auto bytes = AltBeispiel({{"B 25", 11670.0, 2.0, 0.0, 0.0, 0.125, 2.0}, {"St", 365000.0, 1.75, 0.0, 0, 1.75, 1}});
    testdatei::Inhalt q;
    ASSERT_EQ(LiesQuerschnitt({bytes.data(), bytes.size()}, q.Ziel()).Status, LeseStatus::Ok);
    EXPECT_EQ(q.Real[1], -3.5);
    EXPECT_EQ(q.Real[2], -2.0);
    EXPECT_EQ(q.Real[3], 5.0);
}

// Baue is a function, so the bytes are built when the test runs, not when the table is registered.
struct AltFall {
    const char* Name;
    std::function<std::vector<std::uint8_t>()> Baue;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the object's raw
// bytes.
void PrintTo(const AltFall& f, std::ostream* os) { *os << f.Name; }

// Overwrites two bytes in place, low byte first, so the size and all other fields stay as they
// were. wert must lie in 0 to 65535.
std::vector<std::uint8_t> MitU16(std::size_t pos, int wert)
{
    auto b = AltBeispiel();
    b[pos] = static_cast<std::uint8_t>(wert & 0xFF);
    b[pos + 1] = static_cast<std::uint8_t>(wert >> 8);
    return b;
}

// Offsets: mark 4, title 66, polygon count at 70, material 72, Querschnitt 74, n 76, corners 78.
constexpr std::size_t MaterialAnzahl = 86;
// 77 bytes per material: length byte, 40 characters and six reals of 6. With two materials the
// point count is at 86 + 2 + 154 = 242.
constexpr std::size_t PunkteAnzahl = MaterialAnzahl + 2 + 2 * 77;
constexpr std::size_t ErsterPunkt = PunkteAnzahl + 2;

class AltBeschaedigt : public testdatei::DateiFixture, public ::testing::WithParamInterface<AltFall> {};

TEST_P(AltBeschaedigt, GibtLesefehler)
{
    const auto bytes = GetParam().Baue();
    EinAusgabeDatei = Datei("alt.qsk");
    testdatei::SchreibeBytes(EinAusgabeDatei, bytes);
    SpracheEnglisch = true;
    EXPECT_FALSE(LeseQuerschnittsdatei());
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    // Only the beginning is compared, so whatever follows the error code heading may vary.
    const std::string erwartet = "The file alt.qsk could not read properly.\r\nError code: \r\n";
    EXPECT_EQ(dialoge.Protokoll()[0].text.substr(0, erwartet.size()), erwartet) << dialoge.Protokoll()[0].text;
    GibDateiListenFrei();
}

// The sample has two materials and six points numbered from 1, so 3 and 7 are the first numbers
// past the end and 0 names nothing. Case names become test names and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, AltBeschaedigt,
    ::testing::Values(AltFall{"PolygonAnzahl_65535", [] { return MitU16(70, 65535); }},
                      AltFall{"Ecken_150", [] { return MitU16(76, 150); }},
                      AltFall{"Ecken_2", [] { return MitU16(76, 2); }},
                      AltFall{"Eckpunkt_0", [] { return MitU16(78, 0); }},
                      AltFall{"Eckpunkt_7", [] { return MitU16(80, 7); }},
                      AltFall{"PolygonBaustoff_3", [] { return MitU16(72, 3); }},
                      AltFall{"PolygonBaustoff_0", [] { return MitU16(72, 0); }},
                      AltFall{"BaustoffAnzahl_65535", [] { return MitU16(MaterialAnzahl, 65535); }},
                      AltFall{"PunktAnzahl_65535", [] { return MitU16(PunkteAnzahl, 65535); }},
                      AltFall{"PunktBaustoff_3", [] { return MitU16(ErsterPunkt + 18, 3); }},
                      AltFall{"PunktGruppe_65535", [] { return MitU16(ErsterPunkt + 20, 65535); }},
                      AltFall{"Gekuerzt_Lastfaelle", [] {
                                  auto b = AltBeispiel();
                                  // Drops the 20 bytes of parameters and the last five load cases,
                                  // so the data ends cleanly after the fifth.
                                  b.resize(b.size() - 20 - 5 * 32);
                                  return b;
                              }},
                      AltFall{"Gekuerzt_Parameter", [] {
                                  auto b = AltBeispiel();
                                  // Leaves the last 16-bit number with one byte.
                                  b.pop_back();
                                  return b;
                              }},
                      AltFall{"NurMarke", [] {
                                  auto b = AltBeispiel();
                                  b.resize(4);
                                  return b;
                              }}),
    [](const auto& i) { return std::string(i.param.Name); });

// If the layout shifted, MitU16 would patch some other field and a row could still pass for the
// wrong reason. The full size is 244 + 132 + 320 + 20 = 716 bytes.
TEST(AltesFormatGroesse, DieOffsetsDerTabelleStimmen)
{
    const auto b = AltBeispiel();
    EXPECT_EQ(b[MaterialAnzahl], 2);
    EXPECT_EQ(b[PunkteAnzahl], 6);
    EXPECT_EQ(b.size(), ErsterPunkt + 6 * 22 + 10 * 32 + 20);
}

} // namespace
