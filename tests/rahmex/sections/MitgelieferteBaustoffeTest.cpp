// Every material of the shipped libraries passes the check of its own material dialog: shown in
// the dialog and read back unchanged, it gives no fault and the same law.
#include <gtest/gtest.h>

#include <string>

#include "QskLesen.h"
#include "rahmex/model/Globals.h"
#include "ProgrammMaterialdialog.h"
#include "rahmex/sections/MaterialDialog.h"

namespace rahmex::test {
namespace {

// Reads a library file from the program folder and sends each of its materials through the
// material dialog and back, once per language. Writing to the dialog and reading from it must be
// inverse to each other: no fault is reported, and type, concrete flag and the PRL values agree.
// Dividing rows are passed over, since they hold no law.
class MitgelieferteBaustoffe : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(MitgelieferteBaustoffe, JederBaustoffBestehtDieEigenePruefung)
{
    sektra2::QuerschnittsListen l;
    LiesQsk(std::string(PROGRAMMORDNER) + GetParam(), l);
    ASSERT_GT(l.Material.Count(), 1);
    int geprueft = 0;
    for (int i = 0; i < l.Material.Count(); ++i) {
        const sektra2::TMaterial& m = l.Material[i];
        if (m.Name == std::string(40, '-')) continue;   // dividing row
        for (const bool englisch : {false, true}) {
            SpracheEnglisch = englisch;
            MaterialDialog d = ProgrammMaterialDialog();
            MaterialAusgabe(m, d);
            sektra2::TMaterial gelesen;
            const auto fehler = MaterialEinlesen(d, gelesen);
            EXPECT_TRUE(fehler.empty()) << m.Name << ": " << sektra2::MaterialFehlertext(fehler, SpracheEnglisch);
            EXPECT_EQ(gelesen.Typ, m.Typ) << m.Name;
            EXPECT_EQ(gelesen.Beton, m.Beton) << m.Name;
            // The tolerance is relative with a floor: about 0.02 for a value of -20000, and 1e-6
            // for 0.
            for (int k = 1; k <= 15; ++k) EXPECT_NEAR(gelesen.PRL[k], m.PRL[k], 1e-6 * (1.0 + std::fabs(m.PRL[k]))) << m.Name << " PRL " << k;
        }
        ++geprueft;
    }
    // Keeps the test from passing on a file made up of dividing rows only.
    EXPECT_GT(geprueft, 1);
}

INSTANTIATE_TEST_SUITE_P(Bibliotheken, MitgelieferteBaustoffe,
                         ::testing::Values("Baustoffe.qsk", "Standard-Baustoffe.qsk", "Rahmex-Baustoffe.qsk"),
                         [](const auto& i) {
                             // Test names must not contain hyphens or dots, so
                             // "Standard-Baustoffe.qsk" becomes "StandardBaustoffe".
                             std::string n = i.param;
                             std::erase(n, '-');
                             return n.substr(0, n.find('.'));
                         });

} // namespace
} // namespace rahmex::test
