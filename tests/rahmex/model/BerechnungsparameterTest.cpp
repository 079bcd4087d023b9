/*
 * Pins down where the calculation criteria of a new model come from and which values they have.
 * SetzeRechenStandardEinstellungen puts the standards into numbered positions of two settings
 * arrays, UebernehmeBerechnungskriterien copies positions into the fields of
 * TBerechnungsparameter, and NeuesModell yields the finished criteria. One test looks at each of
 * the first two steps alone, and a table-driven one at the result. The last test covers the rest
 * of NeuesModell: emptied lists, current pointers, undo state and change status.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModellFixture.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/model/NeuesModell.h"

namespace rahmex::test {
namespace {

// Defaults of the calculation criteria of a new model, from the criteria table.
struct Standard {
    // Also becomes the name of the test case, so it must be unique in the table and made of
    // characters allowed in a test name.
    const char* name;
    double (*feld)(const TBerechnungsparameter&);
    double erwartet;
};

// A lambda without captures converts to the function pointer feld. The cast to double lets int and
// double fields share one table, and it is exact for an int of 32 bits.
#define FELD(f) [](const TBerechnungsparameter& p) { return static_cast<double>(p.f); }

const Standard StandardKriterien[] = {
    {"MinTeil", FELD(MinTeil), 16},
    {"LTeil", FELD(LTeil), 0.5},
    {"MinTeilnachVerf", FELD(MinTeilnachVerf), 0.002},
    {"VouteTeil", FELD(VouteTeil), 2},
    {"Verf", FELD(Verf), 1},
    {"Steigung", FELD(Steigung), 20},
    {"MaxVerfeinerung", FELD(MaxVerfeinerung), 40},
    {"SteigungKehrwert", FELD(SteigungKehrwert), 0}, // set by the system check only
    {"AnzItUeb", FELD(AnzItUeb), 20},
    {"KonvergenzUe", FELD(KonvergenzUe), 1e-8},
    {"StabExtrapolation", FELD(StabExtrapolation), 1},
    {"AnzLastschritte", FELD(AnzLastschritte), 10},
    {"AnzItLS", FELD(AnzItLS), 15},
    {"AbbruchIteration", FELD(AbbruchIteration), 0},
    {"KonvergenzFE1", FELD(KonvergenzFE1), 0.01},
    {"KonvergenzFE2", FELD(KonvergenzFE2), 0.5},
    {"Divergenz", FELD(Divergenz), 1e6},
    {"LVSchwinden", FELD(LVSchwinden), 0},
    {"LVVorspannung", FELD(LVVorspannung), 0},
    {"LVKriechen", FELD(LVKriechen), 0},
};

#undef FELD

class NeuesModellKriterien : public ModellTest, public ::testing::WithParamInterface<Standard> {};

TEST_P(NeuesModellKriterien, StandardwertAusDenEinstellungen)
{
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    // UebernehmeBerechnungskriterien leaves the LV fields as they are, as the test below shows, so
    // NeuesModell must clear them in some other way. Without these leftovers the expected 0 would
    // prove nothing.
    Berechnungsparameter.LVSchwinden = 3; // left from an earlier model
    Berechnungsparameter.LVKriechen = 2;
    NeuesModell();
    EXPECT_EQ(GetParam().feld(Berechnungsparameter), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Feld, NeuesModellKriterien, ::testing::ValuesIn(StandardKriterien),
                         [](const auto& i) { return std::string(i.param.name); });

// An integer field fed by position 51 must hold 1051, a real one fed by position 15 must hold
// 15.5. SteigungKehrwert and the three LV fields are set beforehand and must come out unchanged.
TEST(Berechnungsparameter, JederFeldwertKommtVonSeinerEinstellung)
{
    // Distinct values at every position show which position feeds which field.
    IntEinstellungsFeld ie{};
    RealEinstellungsFeld re{};
    for (int k = 1; k <= 200; ++k) ie[k] = 1000 + k;
    for (int k = 1; k <= 100; ++k) re[k] = 0.5 + k;
    TBerechnungsparameter p{};
    p.SteigungKehrwert = 0.25;
    p.LVSchwinden = 1;
    p.LVVorspannung = 2;
    p.LVKriechen = 3;
    UebernehmeBerechnungskriterien(p, ie, re);
    TBerechnungsparameter soll{1051, 15.5, 16.5, 1031, 1100, 1057, 1058, 0.25, 1053, 12.5,
                               1034, 1054, 1055, 1038, 11.5, 14.5, 13.5, 1, 2, 3};
    EXPECT_EQ(p, soll);
}

// Calculation switches of the program settings with their standard values.
struct Schalter {
    int position;
    int erwartet;
};

TEST(Berechnungsparameter, SchalterUndStandardsDerEinstellungen)
{
    IntEinstellungsFeld ie{};
    RealEinstellungsFeld re{};
    // -7 is none of the standards, so a position that was not written can be told from one that
    // was.
    ie.Fuelle(-7);
    re.Fuelle(-7.0);
    SetzeRechenStandardEinstellungen(ie, re);
    const Schalter ints[] = {{4, 1},   {34, 1},   {60, 0},   {61, 1},   {62, 1},   {63, 1},   {64, 0},
                             {65, 1},  {101, 0},  {102, 0},  {103, 0},  {105, 0},  {106, 0},  {107, 0},
                             {51, 16}, {31, 2},   {100, 1},  {57, 20},  {58, 40},  {53, 20},  {54, 10},
                             {55, 15}, {38, 0}};
    for (const auto& s : ints) EXPECT_EQ(ie[s.position], s.erwartet) << "IntEinstellungen " << s.position;
    EXPECT_EQ(re[11], 0.01);
    EXPECT_EQ(re[12], 1e-8);
    EXPECT_EQ(re[13], 1e6);
    EXPECT_EQ(re[14], 0.5);
    EXPECT_EQ(re[15], 0.5);
    EXPECT_EQ(re[16], 0.002);
    // positions that do not belong to the calculation keep their values
    EXPECT_EQ(ie[1], -7);
    // 104 lies in the gap between the switches 101 to 103 and 105 to 107, and 17 below comes right
    // after the last real standard; a loop over a whole range would overwrite them.
    EXPECT_EQ(ie[104], -7);
    EXPECT_EQ(re[1], -7.0);
    EXPECT_EQ(re[17], -7.0);
}

using NeuesModellTest = ModellTest;

TEST_F(NeuesModellTest, LastfallNullUndEinsUndStandardverlauf)
{
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    // The old model leaves something in each place that NeuesModell has to reset, so that the
    // checks below cannot pass by chance.
    SystemBezeichnung = "alt";
    SystemDateiName = "/d/alt.rxm";
    KnotenListe.Add();
    NeuerStab(StabListe).Last1F.Add();
    QSListe.Add();
    AktQuerschnitt = &QSListe[0];
    LastverlaufListe.Add();
    LastverlaufListe.Add();
    ErgebnisseVorhanden = true;
    AenderungsStatus = 1;
    UndoAnzahl = 4;
    RedoAnzahl = 2;
    UndoPosition = 3;

    NeuesModell();

    EXPECT_TRUE(SystemBezeichnung.empty());
    EXPECT_EQ(SystemDateiName, "/d/alt.rxm"); // kept; status 2 makes Save ask for a name
    EXPECT_TRUE(KnotenListe.Leer() && StabListe.Leer() && QSListe.Leer());
    // The pointer referred to an entry of the list that has just been emptied and would otherwise
    // dangle.
    EXPECT_EQ(AktQuerschnitt, nullptr);
    ASSERT_EQ(LastfallListe.Count(), 2);
    EXPECT_EQ(LastfallListe[0], TLastfall{});
    EXPECT_TRUE(LastfallListe[1].Anzeige);
    EXPECT_FALSE(LastfallListe[1].Belegt);
    EXPECT_EQ(AktLastfall, &LastfallListe[1]);
    EXPECT_EQ(AktLastfallNr, 1);
    ASSERT_EQ(LastverlaufListe.Count(), 1);
    // 10 load steps need 11 entries because the first is the start value; entry 3 is 3 · 10 = 30.
    EXPECT_EQ(LastverlaufListe[0].Lastschritte.size(), 11u);
    EXPECT_EQ(LastverlaufListe[0].Lastschritte[3], 30.0);
    EXPECT_EQ(AktLastverlauf, &LastverlaufListe[0]);
    EXPECT_EQ(AenderungsStatus, 2);
    EXPECT_FALSE(ErgebnisseVorhanden);
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(RedoAnzahl, 0);
    EXPECT_EQ(UndoPosition, 31);
    // A new model must pass the model check without any entry by the user.
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty());
}

} // namespace
} // namespace rahmex::test
