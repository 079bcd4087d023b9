/*
 * Builds the steel frame example in the global model and checks it from two sides. One test writes
 * it to a file, compares that byte for byte with the stored example and reads it back; the other
 * compares its section values with ones computed from the profile table. Settings, new model and
 * BaueStahlrahmen run in this order, and the fixture resets the globals around each test because
 * the model lives in them.
 */
#include "Stahlrahmen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Walzprofile.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"

namespace rahmex::test {
namespace {

// Binary mode keeps line ends untranslated, so the comparison is one of bytes. A file that cannot
// be opened yields an empty string, which is why the caller first asserts that the generated
// content is not empty.
std::string Inhalt(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class Beispiel : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        ordner_ = std::filesystem::temp_directory_path() /
                  ("rahmex_beispiel_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(ordner_);
        // Set after the reset, in the same order as before the re-read in the first test, so that
        // the reset cannot overwrite it.
        ProgrammVerzeichnis = ordner_.string() + "/";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(ordner_);
        SetzeGlobalsZurueck();
    }

    std::filesystem::path ordner_;
};

// What the generator writes now is the example in the repository.
TEST_F(Beispiel, StahlrahmenWieImBeispielordner)
{
    StandardEinstellungen();
    NeuesModell();
    beispiele::BaueStahlrahmen();
    const auto datei = ordner_ / "Stahlrahmen.rxm";
    ASSERT_TRUE(SchreibeSystemDatei(datei.string()));
    const std::string erzeugt = Inhalt(datei);
    ASSERT_FALSE(erzeugt.empty());
    // Comparing inside EXPECT_TRUE keeps a failure to the short hint below; EXPECT_EQ would print
    // both files.
    EXPECT_TRUE(erzeugt == Inhalt(std::filesystem::path(BEISPIELE) / "Stahlrahmen.rxm"))
        << "examples/Stahlrahmen.rxm is out of date: rebuild it with erzeuge_beispiele examples";

    // Emptying the model first ensures that the counts below come from the file and not from what
    // the builder left behind.
    SetzeGlobalsZurueck();
    ProgrammVerzeichnis = ordner_.string() + "/";
    StandardEinstellungen();
    ASSERT_TRUE(LeseSystemDatei(datei.string()));
    ASSERT_EQ(KnotenListe.Count(), 4);
    ASSERT_EQ(StabListe.Count(), 3);
    EXPECT_EQ(KnotenListe[0].xT, 2);
    EXPECT_EQ(KnotenListe[0].rT, 0);
    EXPECT_EQ(KnotenListe[3].rT, 2);
    EXPECT_EQ(StabListe[1].Last1F.Count(), 1);
    EXPECT_EQ(KnotenlastListe.Count(), 1);
    EXPECT_EQ(LastfallListe.Count(), 3);
    EXPECT_TRUE(LastfallListe[1].Belegt);
    EXPECT_TRUE(LastfallListe[2].Belegt);
    EXPECT_EQ(QSListe[0].Name, "HEA 240 (S235)");
    // 210000 N/mm² · 1000 gives kN/m², and times 7.763e-5 m⁴ this is 16302.3 kNm².
    EXPECT_NEAR(QSListe[0].EI, 16302.3, 1e-6);
}

// The section values of the example agree with the HEA 240 of the profile table: area and
// second moment of area of the rolled shape (flanges, web and four root fillets) by hand.
TEST_F(Beispiel, HEA240AusDerProfiltabelle)
{
    const programmdaten::Walzprofil* p = nullptr;
    // Iterates by reference because p keeps the address of the entry beyond the loop.
    for (const auto& w : programmdaten::Walzprofile)
        if (std::string(w.Reihe) == "HEA" && w.Nenngroesse == 240) p = &w;
    ASSERT_NE(p, nullptr);
    const double h = p->h, b = p->b, tw = p->tw, tf = p->tf, r = p->r;   // mm
    const double hw = h - 2 * tf;
    const double kehle = (1.0 - std::numbers::pi / 4.0) * r * r;         // one fillet
    // Distance of a fillet's centroid from mid-height; the centroid lies about 0.223 r from the
    // flange's inner face.
    const double zKehle = hw / 2.0 - (10.0 - 3.0 * std::numbers::pi) / (12.0 - 3.0 * std::numbers::pi) * r;
    const double A = 2 * b * tf + hw * tw + 4 * kehle;                   // mm²
    // Full rectangle minus the two spaces beside the web, plus the fillets by their distance term.
    // Their tiny own second moments are left out, well within the 0.2 % tolerance used below.
    const double I = (b * h * h * h - (b - tw) * hw * hw * hw) / 12.0 + 4 * kehle * zKehle * zKehle;   // mm⁴

    StandardEinstellungen();
    NeuesModell();
    beispiele::BaueStahlrahmen();
    const TQuerschnitt& q = QSListe[0];
    EXPECT_EQ(q.Typ, QSTyp::Linear);
    EXPECT_EQ(q.ExtraVar[15], 5.0);
    EXPECT_NEAR(q.ExtraVar[16], A * 1e-6, 0.002 * A * 1e-6);
    EXPECT_NEAR(q.ExtraVar[18], I * 1e-12, 0.002 * I * 1e-12);
    // Section modulus, mm³ to m³. Top and bottom values are equal because the shape is symmetric
    // about mid-height.
    EXPECT_NEAR(q.ExtraVar[21], I / (h / 2) * 1e-9, 0.002 * I / (h / 2) * 1e-9);
    EXPECT_EQ(q.ExtraVar[21], q.ExtraVar[22]);
    EXPECT_EQ(q.ExtraVar[20], 210000.0);
    EXPECT_NEAR(q.zu, h / 2 * 1e-3, 1e-12);
    EXPECT_NEAR(q.zo, -h / 2 * 1e-3, 1e-12);
    EXPECT_NEAR(q.EI, q.ExtraVar[20] * 1000.0 * q.ExtraVar[18], 1e-9);
    EXPECT_NEAR(q.EA, q.ExtraVar[20] * 1000.0 * q.ExtraVar[16], 1e-6);
}

} // namespace
} // namespace rahmex::test
