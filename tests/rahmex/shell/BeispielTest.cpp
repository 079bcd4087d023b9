#include "Stahlrahmen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"

namespace rahmex::test {
namespace {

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
    EXPECT_TRUE(erzeugt == Inhalt(std::filesystem::path(BEISPIELE) / "Stahlrahmen.rxm"))
        << "examples/Stahlrahmen.rxm is out of date: rebuild it with erzeuge_beispiele examples";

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
    EXPECT_NEAR(QSListe[0].EI, 16302.3, 1e-6);
}

} // namespace
} // namespace rahmex::test
