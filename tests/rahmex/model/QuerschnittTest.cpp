/*
 * Checks how section data is encoded: bar diameters and areas by kind and index, the packing of a
 * spun-concrete selection into the number fields of a TQuerschnitt, and the list of material
 * references a section type uses. Table-driven suites cover the bar sizes and the section types,
 * while single tests pin exact values and field positions. The packing tests work in both
 * directions, so a change to the encoding must keep PackeSB and EntpackeSB in step. Every test
 * builds its own section, so none depends on the order of running.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "rahmex/model/Bewehrungsstab.h"
#include "rahmex/model/MaterialVerweise.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/TQuerschnitt.h"

namespace rahmex::test {
namespace {

struct Stabfall {
    int art, index;
    double durchmesserMm; // 0: none
    double flaecheCm2;    // area as tabled or as π·d²/4
};

// mm² divided by 100 gives cm²: 8 mm gives 50.27 mm², so 0.5027 cm².
constexpr double Kreis(double dMm) { return std::numbers::pi * dMm * dMm / 4.0 / 100.0; }

// Indices just outside a kind's range (-1, and 12 or 7) and the unknown kinds 2 and -1 must give
// zeros. The areas of kind 1 are tabled and not the full circle: 15.7 mm has 1.5 cm², where the
// circle would give 1.94.
const Stabfall Stabfaelle[] = {
    {0, 0, 8, Kreis(8)},      {0, 1, 10, Kreis(10)},   {0, 2, 12, Kreis(12)},  {0, 3, 14, Kreis(14)},
    {0, 4, 16, Kreis(16)},    {0, 5, 20, Kreis(20)},   {0, 6, 25, 4.9087385212}, {0, 7, 28, Kreis(28)},
    {0, 8, 32, Kreis(32)},    {0, 9, 36, Kreis(36)},   {0, 10, 40, 12.566370614}, {0, 11, 50, Kreis(50)},
    {0, 12, 0, 0},            {0, -1, 0, 0},           {1, 0, 6.9, 0.29},      {1, 1, 9.3, 0.52},
    {1, 2, 11.0, 0.7},        {1, 3, 12.5, 0.93},      {1, 4, 12.9, 1.0},      {1, 5, 15.3, 1.4},
    {1, 6, 15.7, 1.5},        {1, 7, 0, 0},            {1, -1, 0, 0},          {2, 0, 0, 0},
    {-1, 3, 0, 0},
};

class Bewehrungsstab : public ::testing::TestWithParam<Stabfall> {};

TEST_P(Bewehrungsstab, DurchmesserUndFlaecheInMeter)
{
    const Stabfall& f = GetParam();
    // Starting at -1 shows that the zeros of the invalid cases are really written, not left over.
    double a = -1.0, d = -1.0;
    BewehrungsstabWerte(f.art, f.index, a, d);
    EXPECT_NEAR(d, f.durchmesserMm / 1000.0, 1e-15);
    EXPECT_NEAR(a, f.flaecheCm2 / 10000.0, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Bewehrungsstab, ::testing::ValuesIn(Stabfaelle), [](const auto& i) {
    // Test names allow no minus sign, so index -1 of kind 0 becomes Art0_Indexm1.
    auto n = [](int k) { return k < 0 ? "m" + std::to_string(-k) : std::to_string(k); };
    return "Art" + n(i.param.art) + "_Index" + n(i.param.index);
});

TEST(Bewehrungsstab, LitzeSechsGenau)
{
    double a = 0.0, d = 0.0;
    BewehrungsstabWerte(StabArt::Litze, 6, a, d);
    EXPECT_DOUBLE_EQ(d, 0.0157);
    EXPECT_DOUBLE_EQ(a, 0.00015);
    EXPECT_EQ(AnzahlStabgroessen(StabArt::Betonstahl), 12);
    EXPECT_EQ(AnzahlStabgroessen(StabArt::Litze), 7);
    EXPECT_EQ(AnzahlStabgroessen(5), 0);
}

TEST(Schleuderbeton, SechzehnStaebeIndexZehnGebenAs1_16010)
{
    TQuerschnitt q;
    SBAuswahl a;
    // Field order is steel kind, rolling, bar count, size index; count and index pack as 16·1000 +
    // 10 = 16010.
    a.Lage[1] = {StabArt::Betonstahl, 0, 16, 10};
    a.Ringe = 1;
    PackeSB(q, a);
    EXPECT_EQ(q.As1, 16010.0);
    double f = 0.0, d = 0.0;
    BewehrungsstabWerte(a.Lage[1].Stahlsorte, EntpackeSB(q).Lage[1].StabIndex, f, d);
    EXPECT_DOUBLE_EQ(d, 0.040);
}

TEST(Schleuderbeton, PackenUndEntpacken)
{
    TQuerschnitt q;
    q.Name = "SB";
    q.ExtraVar[20] = 2; // moisture stays
    SBAuswahl a;
    a.BetonKlasse = 4;
    a.Lage[1] = {1, 1, 12, 5};
    a.Lage[2] = {0, 1, 24, 11};
    a.BrandDauer = 3;
    a.Ringe = 7;
    PackeSB(q, a);
    EXPECT_EQ(q.MaterialBeton, 4);
    EXPECT_EQ(q.MaterialStahl, 1);         // s1 + 1000·s2
    EXPECT_EQ(q.ExtraVar[21], 1001.0);     // w1 + 1000·w2
    EXPECT_EQ(q.As1, 12005.0);
    EXPECT_EQ(q.As2, 24011.0);
    EXPECT_EQ(q.TypR, 3007);               // 1000·k + rings
    EXPECT_EQ(q.Name, "SB");
    EXPECT_EQ(q.ExtraVar[20], 2.0);
    // The round trip needs every field of the selection to survive, as the comparison covers the
    // whole struct.
    EXPECT_EQ(EntpackeSB(q), a);
}

TEST(Schleuderbeton, EntpacktWieDerEditor)
{
    TQuerschnitt q;
    q.As1 = 8003.7;          // cut: 8 bars, index 3
    q.As2 = 0.0;
    // Cutting instead would leave 999, which reads as 999 for layer 1 and 0 for layer 2.
    q.ExtraVar[21] = 999.6;  // rounded: 1000 -> layer 1 hot-rolled, layer 2 cold-worked
    q.MaterialStahl = 1000;
    q.TypR = 2005;
    const SBAuswahl a = EntpackeSB(q);
    EXPECT_EQ(a.Lage[1].StabAnzahl, 8);
    EXPECT_EQ(a.Lage[1].StabIndex, 3);
    EXPECT_EQ(a.Lage[2].StabAnzahl, 0);
    EXPECT_EQ(a.Lage[1].Walzung, 0);
    EXPECT_EQ(a.Lage[2].Walzung, 1);
    EXPECT_EQ(a.Lage[1].Stahlsorte, 0);
    EXPECT_EQ(a.Lage[2].Stahlsorte, 1);
    EXPECT_EQ(a.BrandDauer, 2);
    EXPECT_EQ(a.Ringe, 5);
}

// Names the references in a compact form: B, S or the slot number; "*" marks the ultimate limit state.
std::vector<std::string> Namen(const TQuerschnitt& q)
{
    std::vector<std::string> r;
    for (const MaterialVerweis& v : MaterialVerweise(q)) {
        std::string n = v.Ort == VerweisOrt::MaterialBeton ? "B" : v.Ort == VerweisOrt::MaterialStahl ? "S"
                                                                                                  : std::to_string(v.Slot);
        if (v.Grenzzustand) n += "*";
        r.push_back(n);
    }
    return r;
}

struct Verweisfall {
    int typ;
    double slot33;
    std::vector<std::string> erwartet;
};

class MaterialVerweiseJeTyp : public ::testing::TestWithParam<Verweisfall> {};

TEST_P(MaterialVerweiseJeTyp, ZaehlendeVerweise)
{
    TQuerschnitt q;
    q.Typ = GetParam().typ;
    q.ExtraVar[33] = GetParam().slot33;
    // Compares whole vectors, so the order of the references counts as well as their number.
    EXPECT_EQ(Namen(q), GetParam().erwartet);
}

// Slot 33 adds the ultimate limit state references at 1 but not at 0 or 2, and only for types 2
// and 6; type 4 ignores it.
INSTANTIATE_TEST_SUITE_P(Typen, MaterialVerweiseJeTyp,
                         ::testing::Values(Verweisfall{1, 1, {}}, Verweisfall{2, 0, {"B", "S"}},
                                           Verweisfall{2, 1, {"B", "S", "32*", "34*"}},
                                           Verweisfall{2, 2, {"B", "S"}}, Verweisfall{3, 1, {}},
                                           Verweisfall{4, 1, {"B", "S"}}, Verweisfall{5, 1, {}},
                                           Verweisfall{6, 0, {"B", "16", "26", "36"}},
                                           Verweisfall{6, 1, {"B", "16", "26", "36", "22*", "32*", "42*", "34*"}},
                                           Verweisfall{7, 1, {}}));

TEST(MaterialVerweise, LesenUndSchreibenDerPositionen)
{
    TQuerschnitt q;
    q.Typ = QSTyp::Schleuderbeton;
    // Without this the list would end after four entries and v[6] below would not exist.
    q.ExtraVar[33] = 1;
    q.MaterialBeton = 2;
    q.ExtraVar[16] = 3;
    q.ExtraVar[26] = -1;
    q.ExtraVar[42] = 4.9; // read as the editor does: cut to 4
    // Order for this type: concrete, 16, 26, 36, then 22, 32, 42, 34, so v[2] is slot 26 and v[6]
    // is slot 42.
    const auto v = MaterialVerweise(q);
    EXPECT_EQ(VerweisPosition(q, v[0]), 2);
    EXPECT_EQ(VerweisPosition(q, v[1]), 3);
    EXPECT_EQ(VerweisPosition(q, v[2]), -1);
    EXPECT_TRUE(v[2].DarfFehlen);
    EXPECT_FALSE(v[0].DarfFehlen);
    EXPECT_EQ(VerweisPosition(q, v[6]), 4);
    for (const auto& r : v) SetzeVerweisPosition(q, r, 7);
    EXPECT_EQ(q.MaterialBeton, 7);
    for (int k : {16, 26, 36, 22, 32, 42, 34}) EXPECT_EQ(q.ExtraVar[k], 7.0) << k;
    EXPECT_EQ(q.MaterialStahl, 0); // does not count for type 6
}

} // namespace
} // namespace rahmex::test
