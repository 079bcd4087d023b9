// A model imported into itself with an offset passes the model check and calculates; the copy
// answers exactly as the original does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "LaufModell.h"
#include "PruefModell.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellImport.h"
#include "rahmex/model/ModellPruefung.h"

namespace rahmex::test {
namespace {

namespace fs = std::filesystem;

class ImportRechnung : public ::testing::Test {
protected:
    void SetUp() override
    {
        NeuesPruefmodell();
        ordner_ = fs::temp_directory_path() / ("rahmex_import_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        std::error_code f;
        fs::remove_all(ordner_, f);
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    fs::path ordner_;
};

TEST_F(ImportRechnung, ModellInSichSelbstPruefenUndRechnen)
{
    // The portal frame with a horizontal nodal force, a roof load and a point force on a column.
    Modell::Rahmen();
    Modell::Knotenlast(1, KnotenlastArt::KraftX, 8.0);
    Modell::Last(StabListe[1], Lastart::LinienlastGlobalY, -5.0, 0.0, 0.0, -1.0);
    Modell::Last(StabListe[2], Lastart::EinzelkraftGlobalX, 3.0, 0.0, 1.0, 0.0);
    const std::string datei = (ordner_ / "rahmen.rxm").string();
    ASSERT_TRUE(SchreibeSystemDatei(datei));

    ASSERT_TRUE(ImportiereSystemDatei(datei, ImportAuswahl{}, 10.0, 0.0)) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_EQ(KnotenListe.Count(), 8);
    ASSERT_EQ(StabListe.Count(), 6);
    ASSERT_EQ(LastfallListe.Count(), 3);
    ASSERT_EQ(KnotenlastListe.Count(), 2);
    EXPECT_EQ(KnotenlastListe[1].KnNr, 5);
    EXPECT_EQ(KnotenlastListe[1].Lastfall, 2);
    EXPECT_EQ(StabListe[4].Last1F[0].Lastfall, 2);
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty()) << ::testing::PrintToString(PruefeModell(GlobalesModell()));

    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    Laufbibliothek bib;
    KeineMarkierung markierung;
    ASSERT_TRUE(CheckSystem(bib, markierung)) << ::testing::PrintToString(dialoge.Texte());
    const Laufergebnis e = RechneGlobalesModell(bib);
    ASSERT_EQ(e.Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_TRUE(e.Erfolgreich);
    // The two frames carry the same loads in load cases 1 and 2: the same displacements.
    EXPECT_GT(std::fabs(KnotenListe[1].wX), 1e-6);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(KnotenListe[4 + i].wX, KnotenListe[i].wX, 1e-9) << i;
        EXPECT_NEAR(KnotenListe[4 + i].wY, KnotenListe[i].wY, 1e-9) << i;
        EXPECT_NEAR(KnotenListe[4 + i].phiR, KnotenListe[i].phiR, 1e-9) << i;
    }
    ASSERT_EQ(ErgVektorListe.Count(), 6);
}

} // namespace
} // namespace rahmex::test
