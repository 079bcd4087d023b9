#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rahmex/app/gui/Fenstertabelle.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex::test {
namespace {

TEST_F(HauptfensterTest, AlleFensterInIhrerReihenfolge)
{
    Starte();
    const auto& alle = Formulare().Alle();
    const auto tabelle = Fenstertabelle();
    ASSERT_EQ(alle.size(), tabelle.size());
    for (std::size_t i = 0; i < alle.size(); ++i) EXPECT_EQ(alle[i]->Name(), tabelle[i].name);
    EXPECT_EQ(alle[0]->Fenster(), fenster.get());
    const auto mitSprache = std::count_if(tabelle.begin(), tabelle.end(), [](const auto& e) { return e.sprachstelle > 0; });
    EXPECT_EQ(std::count_if(alle.begin(), alle.end(), [](const auto& f) { return bool(f->Sprache); }), mitSprache);
    ASSERT_EQ(Sprachreihenfolge().size(), static_cast<std::size_t>(mitSprache));
    EXPECT_FALSE(Formulare().Suche("TInfoFrm")->Sprache);   // windows without a language method
    EXPECT_TRUE(Formulare().Suche("TImportDXF")->Sprache);
}

TEST(Fenstertabelle, JedesFensterEinmalUndJedeSprachstelleEinmal)
{
    // Names unique; the places of the language switch run 1, 2, ... without gap or double.
    const auto tabelle = Fenstertabelle();
    std::vector<std::string> namen;
    std::vector<int> stellen;
    for (const Fenstereintrag& e : tabelle) {
        namen.emplace_back(e.name);
        if (e.sprachstelle > 0) stellen.push_back(e.sprachstelle);
        // A language method needs a place, and a window not built yet has no method of its own.
        if (e.sprache) {
            EXPECT_GT(e.sprachstelle, 0) << e.name;
        }
        if (!e.fenster) {
            EXPECT_FALSE(e.sprache) << e.name;
        }
    }
    std::ranges::sort(namen);
    EXPECT_EQ(std::ranges::adjacent_find(namen), namen.end());
    std::ranges::sort(stellen);
    for (std::size_t i = 0; i < stellen.size(); ++i) EXPECT_EQ(stellen[i], static_cast<int>(i) + 1);
    EXPECT_EQ(std::string(tabelle.front().name), "TGraphEingabe");
    EXPECT_EQ(platform::Tabellenfehler(tabelle), std::vector<std::string>{});
}

} // namespace
} // namespace rahmex::test
