// The section editor's pages: every type shown and read back gives the same record, the
// normalisations of showing, and the messages of faulty pages in both languages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/MaterialVerweise.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/EditorMaterialien.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/QuerschnittEditor.h"

namespace rahmex::test {
namespace {

// Fixture for the page tests. It fills the process-wide lists and tables that the page functions
// read, so no case depends on what an earlier one left behind. A test must take its material
// positions and profile rows from SetUp.
class EditorSeitenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        // The order concrete, steel, concrete, steel is deliberate: the position in BaustoffListe
        // then differs from the index in the list of one kind. C50/60 is position 2 but concrete
        // index 1, and S355 is position 3 but steel index 1, so a mix-up of the two numberings
        // shows.
        for (auto [name, beton] : {std::pair{"C30/37", true}, {"B500", false}, {"C50/60", true}, {"S355", false}}) {
            auto& m = BaustoffListe.Add();
            m.Name = name;
            m.Beton = beton;
        }
        // Row 0 is the IPE 200 and row 1 the HEB 200. Tests refer to the rows by index, so new
        // rows belong at the end, and the test with stored row 7 needs the table to stay shorter
        // than eight rows.
        Walzprofiltabelle() = {"IPE  200  200 100  56  85 12", "HEB  200  200 200  90 150 18"};
        // The test name keeps the folders of different tests apart when they run at the same time
        // in separate processes.
        ordner_ = std::filesystem::temp_directory_path() /
                  ("rahmex_editor_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The name of a parameterised test contains a slash, as in Meldungen/Bemessung, so the
        // path can have two new levels, which create_directory would refuse.
        std::filesystem::create_directories(ordner_);
        // The type 3 record further down names this file. Its content is a single x, so no case
        // here may rely on a readable section in it.
        std::ofstream(ordner_ / "Stuetze.qsk") << "x";
        // The path built above ends without a separator, so the slash is added here.
        DatenVerzeichnis = ordner_.string() + "/";
    }
    void TearDown() override
    {
        Walzprofiltabelle().clear();
        std::filesystem::remove_all(ordner_);
        SetzeGlobalsZurueck();
    }

    // Shows the section and reads the page back into a copy of the shown section.
    TQuerschnitt HinUndZurueck(TQuerschnitt q)
    {
        EditorSeiten s;
        QuerschnittAusgabe(q, s);
        // The copy is taken after showing, because QuerschnittAusgabe may change q, for example μ
        // = 0 to 0.2. Callers compare the result with their own untouched record, so a change made
        // by showing fails as well as one made by reading. A field that reading leaves alone keeps
        // its value through this copy.
        TQuerschnitt r = q;
        QuerschnittEinlesen(s, r);
        return r;
    }

private:
    std::filesystem::path ordner_;
};

// A record with the values the types share, to which each test adds its own fields. Fields not set
// here keep the defaults of TQuerschnitt.
TQuerschnitt Basis(int typ)
{
    TQuerschnitt q;
    q.Name = "Q " + std::to_string(typ);
    q.Typ = typ;
    q.TypR = 1;
    // Limit strains in mm/m: 1 is concrete in compression, 2 concrete under centric compression, 3
    // steel in tension, 4 steel in compression, 5 concrete in tension. The page check wants the
    // signs as given here and the amount of 2 no larger than that of 1.
    q.eps[1] = -3.5; q.eps[2] = -2; q.eps[3] = 25; q.eps[4] = -5; q.eps[5] = 100;
    q.ExtraVar[13] = 0.3;
    q.ExtraVar[14] = 4;
    // The weight that the line load is computed with: the expected values of slot 25 below are
    // area times 25.
    q.ExtraVar[24] = 25;
    q.ExtraVar[4] = 1e12;
    q.GA = 1e12;
    return q;
}

// Type 1 as the page writes it: the page is filled, computed and read.
TQuerschnitt LinearAusSeite(void (*fuelle)(LinearSeite&))
{
    // The numbers are typed as a user would, as text with a decimal comma. E is in N/mm², so
    // stiffnesses in kN carry a factor of 1000.
    EditorSeiten s;
    s.Name = "Linear";
    s.Gamma = "78,5";
    s.Seite = QSSeite::Linear;
    s.Linear.E = "210000";
    s.Linear.Mue = "0,3";
    s.Linear.MaxSigma = "235";
    fuelle(s.Linear);
    // Has to run after fuelle and before the reading, since the stiffnesses are computed from the
    // texts entered by then.
    AktualisiereSeite(s);
    TQuerschnitt q = Basis(1);
    QuerschnittEinlesen(s, q);
    return q;
}

TEST_F(EditorSeitenTest, LinearHinUndZurueck)
{
    // Lambdas without captures convert to plain function pointers, so one array can hold all
    // sheets. The position counts: the weak-axis check after the loop takes entry 6, so a new
    // sheet goes at the end.
    void (*blaetter[])(LinearSeite&) = {
        [](LinearSeite& l) { l.Blatt = LinBlatt::Rechteck; l.RechteckB = "0,3"; l.RechteckH = "0,5"; },
        [](LinearSeite& l) { l.Blatt = LinBlatt::Rechteck; l.RechteckB = "0,3"; l.RechteckH = "0,5";
                             l.RechteckT = "0,02"; l.Hohlkasten = true; },
        [](LinearSeite& l) { l.Blatt = LinBlatt::Kreis; l.KreisR = "0,2"; l.KreisT = "0,01"; l.Rohr = RohrTyp::Rohr; },
        [](LinearSeite& l) { l.Blatt = LinBlatt::Kreis; l.Rohr = RohrTyp::Stahlrohr; l.Durchmesser = 48;
                             // The choice starts from other values, 48 and -1, so the two calls
                             // really have to change it. Row 37 is the diameter that the
                             // normalisation test finds again for a radius of 0.05715 m.
                             l.Wandstaerke = -1; WaehleStahlrohr(l, 37); WaehleWandstaerke(l, 5); },
        [](LinearSeite& l) { l.Blatt = LinBlatt::Plattenbalken; l.PB_B1 = "0,8"; l.PB_H1 = "0,15"; l.PB_B2 = "0,2";
                             l.PB_H2 = "0,35"; l.PB_B3 = "0,3"; l.PB_H3 = "0,1"; },
        [](LinearSeite& l) { l.Blatt = LinBlatt::Walzprofil; l.Profil = 1; },
        [](LinearSeite& l) { l.Blatt = LinBlatt::Walzprofil; l.Profil = 0; l.StarkeAchse = false; l.OhneSchub = true; },
        [](LinearSeite& l) { l.Blatt = LinBlatt::Werte; l.LinEl_A0 = "0,01"; l.LinEl_I = "0,0002"; l.LinEl_AS = "0,004";
                             l.LinEl_Wo = "0,001"; l.LinEl_Wu = "0,002"; },
    };
    int n = 0;
    for (auto* f : blaetter) {
        const TQuerschnitt q = LinearAusSeite(f);
        // Without this check a sheet that computed nothing could pass, because a record full of
        // zeros also survives the round trip.
        EXPECT_GT(q.EI, 0.0) << n;
        // q was itself read from a page, so its numbers have already gone through the page's
        // texts. One more pass must therefore reproduce them exactly.
        EXPECT_EQ(HinUndZurueck(q), q) << "sheet case " << n;
        ++n;
    }
    // The weak axis stores the row plus 0.1 and exchanges width and height.
    const TQuerschnitt schwach = LinearAusSeite(blaetter[6]);
    EXPECT_DOUBLE_EQ(schwach.ExtraVar[18], 0.1);
    // Row 0 is 200 mm high and 100 mm wide. Bent about the weak axis, slot 16 gets the 0.2 and
    // slot 17 the 0.1.
    EXPECT_DOUBLE_EQ(schwach.ExtraVar[16], 0.2);
    EXPECT_DOUBLE_EQ(schwach.ExtraVar[17], 0.1);
    // The sheet was filled with OhneSchub, for which the shear stiffness is the very large 1e12
    // instead of a value from the profile.
    EXPECT_EQ(schwach.GA, 1e12);
    // The setting must hold the type of the page read last, which is type 1 throughout this test.
    EXPECT_EQ(IntEinstellungen[EinstPos::NeuerQuerschnittsTyp], 1);
}

TEST_F(EditorSeitenTest, NichtlineareTypenHinUndZurueck)
{
    TQuerschnitt r = Basis(2);
    r.Breite = 0.3; r.Hoehe = 0.6; r.d1 = 0.05; r.d2 = 0.04; r.As1 = 12.5; r.As2 = 4.2;
    // TypR 2 is needed for d2 and As2 to survive, since type 1 sets them to 0 on reading.
    // Materials 2 and 3 are the second concrete and the second steel, so a list index stored in
    // place of the position would come back as 1.
    r.TypR = 2; r.MaterialBeton = 2; r.MaterialStahl = 3; r.BzgPktR = 1;
    r.ExtraVar[15] = 1; r.ExtraVar[18] = 0.1; r.ExtraVar[19] = 0.2; r.ExtraVar[7] = -0.5;
    r.ExtraVar[2] = -0.3; r.ExtraVar[3] = 1.8; r.ExtraVar[6] = 0.4;
    r.ExtraVar[33] = 1; r.ExtraVar[32] = 1; r.ExtraVar[34] = 0;
    r.ExtraVar[25] = 4.0; // the page recomputes the line load: (0.3·0.6 − 0.1·0.2)·25
    EXPECT_EQ(HinUndZurueck(r), r);
    r.ExtraVar[33] = 0; // the two lists keep what the section holds
    EXPECT_EQ(HinUndZurueck(r), r);

    TQuerschnitt d = Basis(3);
    d.Sektra2Name = "Stuetze.qsk"; d.BzgPktSektra2 = 2; d.d1 = 0.04; d.d2 = 0.05;
    d.ExtraVar[2] = -0.2; d.ExtraVar[3] = 2; d.ExtraVar[6] = 0.5; d.ExtraVar[4] = 3e5; d.ExtraVar[5] = 2;
    d.ExtraVar[17] = 0.25; d.ExtraVar[19] = 0.35;
    EXPECT_EQ(HinUndZurueck(d), d);

    TQuerschnitt b = Basis(4);
    // With E = 30000 in slot 20 and a rectangle of 0.3 by 0.5, EA is 30000·1000·0.15 = 4.5e6 and
    // GA is EA / 2.4 = 1.875e6. EI is assigned again below as a formula, because the comparison is
    // exact and the rounding of the last digit matters.
    b.EI = 93750; b.EA = 4.5e6; b.GA = 1.875e6; b.d1 = 0.05; b.d2 = 0.05; b.TypR = 4;
    b.MaterialBeton = 0; b.MaterialStahl = 1;
    b.ExtraVar[15] = 1; b.ExtraVar[16] = 0.3; b.ExtraVar[17] = 0.5; b.ExtraVar[20] = 30000;
    // The page recomputes the stiffnesses and the line load 0.15·25.
    b.EI = 30000.0 * 1000.0 * (0.3 * 0.5 * 0.5 * 0.5 / 12.0);
    b.ExtraVar[25] = 3.75;
    EXPECT_EQ(HinUndZurueck(b), b);

    TQuerschnitt f = Basis(5);
    f.Breite = 0.4; f.Hoehe = 0.4; f.d1 = 0.04; f.d2 = 0.08; f.ExtraVar[16] = 0.2; f.ExtraVar[15] = 0;
    SBAuswahl a;
    a.BetonKlasse = 3;
    a.Lage[1] = {0, 1, 16, 10};
    a.Lage[2] = {1, 0, 8, 2};
    a.BrandDauer = 3;
    a.Ringe = 5;
    PackeSB(f, a);
    f.ExtraVar[17] = -1; f.ExtraVar[18] = 0; f.ExtraVar[19] = 1; f.ExtraVar[20] = 2; f.ExtraVar[26] = 1; f.ExtraVar[8] = 3;
    // Start values from 620 to 800 in steps of 20. The comparisons with f further down leave these
    // slots out.
    for (int k = 31; k <= 40; ++k) f.ExtraVar[k] = 20.0 * k;
    f.v = 1;
    // PackeSB puts bar count and diameter choice into one number, 16·1000 + 10 = 16010. As1 is
    // therefore a code in this type and not an area, and the diameter choice has to stay below
    // 1000.
    EXPECT_EQ(f.As1, 16010.0);
    // The fire page computes its temperatures, limit strains and linear values when it is read;
    // shown and read once more, the record stays.
    const TQuerschnitt f1 = HinUndZurueck(f);
    // f and f1 may differ in the computed values, so whole records are compared from f1 on: a
    // second pass must change nothing more.
    EXPECT_EQ(HinUndZurueck(f1), f1);
    EXPECT_EQ(f1.As1, f.As1);
    EXPECT_EQ(f1.As2, f.As2);
    EXPECT_EQ(f1.TypR, f.TypR);
    EXPECT_EQ(f1.MaterialStahl, f.MaterialStahl);
    EXPECT_EQ(f1.MaterialBeton, f.MaterialBeton);
    // These slots, like the packed fields above, are entries and not results, so they must survive
    // even the first pass.
    for (int k : {8, 15, 16, 17, 18, 19, 20, 21, 26}) EXPECT_EQ(f1.ExtraVar[k], f.ExtraVar[k]) << k;
    EXPECT_EQ(f1.v, 1);

    TQuerschnitt s = Basis(6);
    s.Breite = 0.5; s.Hoehe = 0.25; s.MaterialBeton = 2;
    // One row per reinforcement group, starting with the material position, the bar diameter in mm
    // and the number of bars. Positions 1 and 3 are the two steels of SetUp; the third group has
    // no bars.
    const double gruppen[3][6] = {{1, 16, 12, 0.04, -2, 0}, {3, 12, 8, 0.07, 0, 0}, {1, 0, 0, 0, 0, 0}};
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 5; ++k) s.ExtraVar[16 + 10 * g + k] = gruppen[g][k];
        // Area in cm² from a diameter in mm: d²/400·π·n, for the first group 256/400·π·12 = 24.13.
        // Keep the order of the factors, since the exact comparison would notice a different
        // rounding.
        s.ExtraVar[21 + 10 * g] = gruppen[g][1] * gruppen[g][1] / 400.0 * M_PI * gruppen[g][2];
        // The groups lie ten slots apart, so the material goes to slots 16, 26 and 36 and once
        // more to 22, 32 and 42.
        s.ExtraVar[22 + 10 * g] = gruppen[g][0];
    }
    s.ExtraVar[34] = 2;
    s.ExtraVar[2] = -0.1;
    s.v = 1;
    // The page shows the line load of its ring: (0.25² − 0.125²)·π·25 = 3.682 kN/m.
    s.ExtraVar[25] = 3.682;
    // Unrounded, the line load would be 3.68155. The record takes over the three decimals of the
    // page's text, so the expected value must be the rounded one.
    EXPECT_EQ(HinUndZurueck(s), s);
    // Slot 22 now holds 3 while slot 16 still holds 1, which shows that the two material entries
    // of a group are kept independently.
    s.ExtraVar[33] = 1; s.ExtraVar[34] = 0; s.ExtraVar[22] = 3;
    EXPECT_EQ(HinUndZurueck(s), s);
}

TEST_F(EditorSeitenTest, NormalisierungenBeimZeigen)
{
    // The same page object shows one section after another, so every showing must replace what the
    // previous one left.
    EditorSeiten s;
    TQuerschnitt q = Basis(1);
    // With no sheet stored, the page falls back to plain values and works back from the
    // stiffnesses. The area is taken as 1, so E = 12000 / 1000 = 12, I = 1000 / 12000 =
    // 0.0833333333 and the shear area is 5000 / (12 / 2.4) / 1000 = 1.
    q.ExtraVar[15] = 0;
    q.EI = 1000;
    q.EA = 12000;
    q.GA = 5000;
    QuerschnittAusgabe(q, s);
    EXPECT_EQ(s.Linear.Blatt, LinBlatt::Werte);
    EXPECT_EQ(s.Linear.LinEl_A0, "1");
    EXPECT_EQ(s.Linear.LinEl_I, "0,0833333333");
    EXPECT_EQ(s.Linear.LinEl_Wo, "1,0");
    EXPECT_EQ(s.Linear.E, "12");
    EXPECT_EQ(s.Linear.Mue, "0,2");
    EXPECT_EQ(s.Linear.LinEl_AS, "1"); // GA / (E / 2.4) / 1000
    EXPECT_EQ(q.ExtraVar[23], 0.2); // μ = 0 became 0.2 in the record

    TQuerschnitt kreis = Basis(1);
    kreis.ExtraVar[15] = 2; kreis.ExtraVar[16] = 0.1; kreis.ExtraVar[18] = 0.01;
    QuerschnittAusgabe(kreis, s);
    // A circle with a wall thickness but kind 0 is turned into a pipe, and the 1 is written to the
    // shown record itself.
    EXPECT_EQ(kreis.ExtraVar[19], 1.0);
    EXPECT_EQ(s.Linear.Rohr, RohrTyp::Rohr);
    EXPECT_EQ(s.Linear.KreisD, "0,2");

    TQuerschnitt rohr = Basis(1);
    rohr.ExtraVar[15] = 2; rohr.ExtraVar[16] = 0.05715; rohr.ExtraVar[18] = 0.0175; rohr.ExtraVar[19] = 2;
    QuerschnittAusgabe(rohr, s);
    // The radius 0.05715 m means a diameter of 114.3 mm, and the page must find the table row from
    // that number, because the record holds no row index.
    EXPECT_EQ(s.Linear.Durchmesser, 37);
    EXPECT_EQ(s.Linear.KreisT, "0,0175");

    TQuerschnitt sb = Basis(2);
    sb.ExtraVar[15] = 0;
    QuerschnittAusgabe(sb, s);
    EXPECT_EQ(sb.ExtraVar[15], 1.0);
    // The stored form counts from 1 and the page's choice from 0, so the corrected 1 appears as 0.
    EXPECT_EQ(s.Stahlbeton.Form, 0);

    // A stored profile row beyond the table shows no profile.
    TQuerschnitt profil = Basis(1);
    profil.ExtraVar[15] = 4; profil.ExtraVar[18] = 7;
    QuerschnittAusgabe(profil, s);
    // Only rows 0 and 1 exist. Besides the missing choice, the stiffness must drop to 0, so that
    // nothing from the section shown before remains.
    EXPECT_EQ(s.Linear.Profil, -1);
    EXPECT_EQ(s.AktEI, 0.0);
}

TEST_F(EditorSeitenTest, ZugfestigkeitUndName)
{
    EditorSeiten s;
    TQuerschnitt q = Basis(3);
    QuerschnittAusgabe(q, s);
    s.Sektra2.Fcteff = "60";
    s.Name = "  Stütze  ";
    QuerschnittEinlesen(s, q);
    // The page shows a percentage and the record keeps the rest to one: 1 - 60/100 = 0.4.
    EXPECT_DOUBLE_EQ(q.ExtraVar[6], 0.4);
    EXPECT_EQ(q.Name, "Stütze"); // stored trimmed, as the uniqueness check compares it
    QuerschnittAusgabe(q, s);
    EXPECT_EQ(s.Sektra2.Fcteff, "60");
    s.Sektra2.Fcteff = "-10";
    QuerschnittEinlesen(s, q);
    // -10 would give 1.1; the stored value is limited to 1, which the page then shows as 0.
    EXPECT_EQ(q.ExtraVar[6], 1.0);
    QuerschnittAusgabe(q, s);
    EXPECT_EQ(s.Sektra2.Fcteff, "0");
    // Reinforcement R1 stores d2, As2 and AsSeite as 0.
    TQuerschnitt r = Basis(2);
    // The fields start non-zero and with another reinforcement type, so the zeros below can only
    // come from reading the page as type 1.
    r.d2 = 0.05; r.As2 = 3; r.AsSeite = 2; r.TypR = 4;
    QuerschnittAusgabe(r, s);
    s.Stahlbeton.Bewehrung = 1;
    QuerschnittEinlesen(s, r);
    EXPECT_EQ(r.TypR, 1);
    EXPECT_EQ(r.d2, 0.0);
    EXPECT_EQ(r.As2, 0.0);
    EXPECT_EQ(r.AsSeite, 0.0);
}

TEST_F(EditorSeitenTest, Materiallisten)
{
    // The shown numbers count from 1, while the positions in the conversions below count from 0.
    EXPECT_EQ(VolleMaterialliste(), (std::vector<std::string>{"1 - C30/37", "2 - B500", "3 - C50/60", "4 - S355"}));
    EXPECT_EQ(BetonIndexZuMaterialNr(1), 2);
    EXPECT_EQ(StahlIndexZuMaterialNr(1), 3);
    // There are two steels, so index 2 is past the end. An index or position without a partner
    // gives -1 in the conversions checked here, and -1 itself stays -1.
    EXPECT_EQ(StahlIndexZuMaterialNr(2), -1);
    EXPECT_EQ(BetonIndexZuMaterialNr(-1), -1);
    EXPECT_EQ(MaterialNrZuBetonIndex(2), 1);
    EXPECT_EQ(MaterialNrZuStahlIndex(3), 1);
    // Position 4 lies one past the last material, so this checks the upper bound and not a
    // material of the wrong kind.
    EXPECT_EQ(MaterialNrZuStahlIndex(4), -1);
}

// The reinforced-concrete and the design page refuse an EC2 law of their concrete or steel
// whose denominator vanishes before the page's own ultimate compressive strain, naming the
// material and the strain of the pole: f.c = 38, eps.c1 = −2.2, E.c = 22000 give −3.673 ‰.
TEST_F(EditorSeitenTest, EC2PolVorDerGrenzdehnungDerSeite)
{
    auto& m = BaustoffListe[0];
    m.Name = "C30 weich";
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.PEC2[1] = -38000;
    m.PEC2[2] = -2.2;
    m.PEC2[3] = 22000;
    // This k is 1.401. The EC2 denominator 1 + (k - 2)·η vanishes at η = 1 / 0.599 = 1.670, and
    // times -2.2 this is the pole at -3.673 mm/m.
    m.PEC2[4] = 1.1 * 22000 * 2.2 / 38000;
    const std::string zeile = "Baustoff C30 weich: der Nenner des Gesetzes nach EC2 wird bei eps = -3,673 mm/m Null, "
                              "vor der Bruchdehnung von -4 mm/m!\r\n";
    for (const int typ : {2, 4}) {
        SCOPED_TRACE("Typ " + std::to_string(typ));
        TQuerschnitt q = Basis(typ);
        q.MaterialBeton = 0;
        q.MaterialStahl = 1;
        EditorSeiten s;
        QuerschnittAusgabe(q, s);
        // The limit from Basis is -3.5, short of the pole. Only the one message is searched for,
        // because these pages have no dimensions and report other faults too.
        EXPECT_EQ(PruefeQuerschnittText(s, -1).find("Nenner"), std::string::npos);
        s.Grenzen.Eps[1] = "-4";
        EXPECT_NE(PruefeQuerschnittText(s, -1).find(zeile), std::string::npos) << PruefeQuerschnittText(s, -1);
        // Still short of the pole, though close to it: the same law is accepted again, so the
        // refusal depends on the page's limit and not on the law alone.
        s.Grenzen.Eps[1] = "-3,6";
        EXPECT_EQ(PruefeQuerschnittText(s, -1).find("Nenner"), std::string::npos);
    }
}

// One faulty page and its messages in German and English.
struct Fehlerfall {
    // Becomes the end of the test's name, for which GoogleTest wants a unique text of letters,
    // digits and underscores.
    const char* name;
    // Gets a shown type 1 page with a rectangle sheet and no dimensions, and changes it into the
    // faulty one.
    void (*baue)(EditorSeiten&);
    // The whole text is compared, so the order of the messages, the empty lines and each CR LF
    // belong to the expectation.
    const char* deutsch;
    const char* englisch;
};

class FehlerhafteSeiten : public EditorSeitenTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(FehlerhafteSeiten, Meldungen)
{
    // The names fix the positions: 0 is Stütze and 1 is Neu, the section being edited.
    QSListe.Add().Name = "Stütze";
    QSListe.Add().Name = "Neu";
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        // Page and record are built anew for each language, so the second round does not start
        // from a page already altered by the first.
        EditorSeiten s;
        TQuerschnitt q = Basis(1);
        q.Name = "Neu";
        q.ExtraVar[15] = 1;
        QuerschnittAusgabe(q, s);
        GetParam().baue(s);
        AktualisiereSeite(s);
        // Position 1 exempts the edited section from the name check; otherwise its own entry Neu
        // would count as a duplicate.
        EXPECT_EQ(PruefeQuerschnittText(s, 1), englisch ? GetParam().englisch : GetParam().deutsch);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, FehlerhafteSeiten,
    ::testing::Values(
        Fehlerfall{"OhneNameUndModul",
                   [](EditorSeiten& s) { s.Name = "  "; s.Linear.RechteckB = "0,3"; s.Linear.RechteckH = "0,5"; },
                   "Es muss ein Name vergeben werden !\r\nBiegesteifigkeit muss größer als Null sein !\r\n"
                   "Schubsteifigkeit muss größer als Null sein !\r\nDehnsteifigkeit muss größer als Null sein !\r\n"
                   "\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Please define a name for this cross-section\r\nBending stiffness has to be larger than Zero !\r\n"
                   "Shear stiffness has to be larger than Zero !\r\nAxial stiffness has to be larger than Zero !\r\n"
                   "\r\nPlease check the input values !"},
        Fehlerfall{"DoppelterNameUndWiderstandsmoment",
                   [](EditorSeiten& s) {
                       // The leading blank is cut off before the comparison, so the name collides
                       // with entry 0 of the list.
                       s.Name = " Stütze";
                       s.Linear.Blatt = LinBlatt::Werte;
                       s.Linear.E = "100";
                       // With these ones and E = 100 all three stiffnesses are positive, which
                       // leaves the negative lower moment of resistance as the only other fault.
                       s.Linear.LinEl_A0 = s.Linear.LinEl_I = s.Linear.LinEl_AS = s.Linear.LinEl_Wo = "1";
                       s.Linear.LinEl_Wu = "-1";
                   },
                   "Die gewählte Bezeichnung wurde bereits für einen anderen Querschnitt vergeben !\r\n"
                   "Widerstandsmoment muss größer als Null sein !\r\nÜberprüfen Sie bitte die Eingaben !",
                   "The chosen name is already used for another cross-section\r\n"
                   "Moment of resistance has to be larger than Zero !\r\nPlease check the input values !"},
        Fehlerfall{"WalzprofilOhneZeile",
                   [](EditorSeiten& s) { s.Linear.Blatt = LinBlatt::Walzprofil; s.Linear.E = "210000"; },
                   "Biegesteifigkeit muss größer als Null sein !\r\nSchubsteifigkeit muss größer als Null sein !\r\n"
                   "Dehnsteifigkeit muss größer als Null sein !\r\nKein Walzprofil ausgewählt !\r\n"
                   "\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Bending stiffness has to be larger than Zero !\r\nShear stiffness has to be larger than Zero !\r\n"
                   "Axial stiffness has to be larger than Zero !\r\nPlease choose a rolled profile !\r\n"
                   "\r\nPlease check the input values !"},
        Fehlerfall{"StahlbetonAlles",
                   [](EditorSeiten& s) {
                       s.Seite = QSSeite::Stahlbeton;
                       s.Stahlbeton.Beton = s.Stahlbeton.Stahl = -1;
                       // Eps[2] keeps the -2 of Basis. Its amount is then larger than that of the
                       // 0 set here, which adds the message on centric compression to the one on
                       // the sign.
                       s.Grenzen.Eps[1] = "0";
                       s.Grenzen.Eps[3] = "0";
                       s.Grenzen.Eps[4] = "0";
                       s.Grenzen.Eps[5] = "0";
                   },
                   "Querschnittsabmessungen korrigieren !\r\nKein Material für den Beton ausgewählt !\r\n"
                   "Kein Material für den Stahl ausgewählt !\r\nDruckdehnung von Beton muss kleiner als Null sein !\r\n"
                   "Zentrische Druckdehnung für Beton darf nicht betragmäßig größer sein als Eps.Druck.Beton !\r\n"
                   "Zugdehnung von Stahl muss größer als Null sein !\r\nDruckdehnung von Stahl muss kleiner als Null sein !\r\n"
                   "Zugdehnung von Beton muss größer als Null sein !\r\n\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Please correct the dimensions of the cross-section\r\nPlease choose a material for concrete !\r\n"
                   "Please choose a material for reinforcement\r\n"
                   "Please define a negative ultimate compression strain for concrete !\r\n"
                   "Centr. ultimate compr. strain for concrete has to smaller (or equal) than ultimate strain (absolute "
                   "value) !\r\nTensile strain of steel has to be larger than Zero !\r\n"
                   "Compression strain of steel has to be smaller than Zero !\r\n"
                   "Ultimate tensile strain of concrete has to be larger than Zero !\r\n\r\nPlease check the input values !"},
        Fehlerfall{"StahlbetonOhneBewehrung",
                   [](EditorSeiten& s) {
                       s.Seite = QSSeite::Stahlbeton;
                       s.Stahlbeton.Breite1 = "0,3";
                       s.Stahlbeton.Hoehe1 = "0,5";
                       s.Stahlbeton.As2 = "5"; // R1: the top row does not count
                   },
                   "Die Bewehrungsfläche muss größer als Null sein !\r\n\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Reinforcement has to be larger than Zero !\r\n\r\nPlease check the input values !"},
        Fehlerfall{"Sektra2OhneDatei",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Sektra2; s.Sektra2.GA = "0"; },
                   "Kein Sektra2-Querschnitt ausgewählt !\r\nSchubsteifigkeit muss größer als Null sein !\r\n"
                   "\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Please choose a Sektra2-Cross-section !\r\nShear stiffness has to be larger than Zero !\r\n"
                   "\r\nPlease check the input values !"},
        Fehlerfall{"Bemessung",
                   [](EditorSeiten& s) {
                       s.Seite = QSSeite::Bemessung;
                       s.AktEI = 0;
                       s.Bemessung.Beton = s.Bemessung.Stahl = -1;
                       s.Grenzen.Eps[2] = "0";
                   },
                   "Querschnittsabmessungen korrigieren !\r\n"
                   "Linear-elastische Steifigkeitswerte müssen größer als Null sein !\r\n"
                   "Kein Material für den Beton ausgewählt !\r\nKein Material für den Stahl ausgewählt !\r\n"
                   "Druckdehnung von Beton muss kleiner als Null sein !\r\n"
                   "\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Please correct the dimensions of the cross-section\r\n"
                   "Linear-elastic stiffness-values have to be larger than Zero !\r\n"
                   "Please choose a material for concrete !\r\nPlease choose a material for reinforcement\r\n"
                   "Ultimate compression strain of concrete has to be smaller than Zero !\r\n"
                   "\r\nPlease check the input values !"},
        Fehlerfall{"MkLinie", [](EditorSeiten& s) { s.Seite = QSSeite::Mk; },
                   "Der Querschnittstyp M-k-Linie ist noch nicht implementiert\r\n"
                   "und kann daher noch nicht definiert werden!\r\n\r\nÜberprüfen Sie bitte die Eingaben !",
                   "The section-type M-k-Graph is not fully implemented yet\r\n"
                   "and can not be defined in the current version of Rahmex!\r\n\r\nPlease check the input values !"},
        Fehlerfall{"SchleuderbetonTemp", [](EditorSeiten& s) { s.Seite = QSSeite::SB; s.SB.AnzA1 = 0; },
                   "Außendurchmesser der Stütze nicht definiert!\r\n"
                   "Außendurchmesser muss größer als der Innendurchmesser sein!\r\nKeine Bewehrung definiert!\r\n"
                   "\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Outer diameter missing!\r\nOuter diameter has to be larger than inner diameter!\r\n"
                   "Please define reinforcement!\r\n\r\nPlease check the input values !"},
        Fehlerfall{"SchleuderbetonOhneMaterial",
                   [](EditorSeiten& s) {
                       s.Seite = QSSeite::SB2;
                       s.SB2.Daussen = "0,5";
                       s.SB2.Dinnen = "0,6";
                       s.SB2.Beton = -1;
                       // The bars in group 2 make its steel compulsory, and they also keep the
                       // message about missing reinforcement out of the expected text.
                       s.SB2.Gruppe[2].DM = "16";
                       s.SB2.Gruppe[2].Anz = "8";
                       s.SB2.Gruppe[2].Stahl = -1;
                   },
                   "Außendurchmesser muss größer als der Innendurchmesser sein!\r\n"
                   "Kein Material für den Beton ausgewählt !\r\nKein Material für die Bewehrungsgruppe 2 ausgewählt !\r\n"
                   "\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Outer diameter has to be larger than inner diameter!\r\nPlease choose a material for concrete !\r\n"
                   "Please choose a material for reinforcement group 2 !\r\n\r\nPlease check the input values !"},
        Fehlerfall{"SchleuderbetonOhneBewehrung",
                   [](EditorSeiten& s) { s.Seite = QSSeite::SB2; s.SB2.Daussen = "0,5"; s.SB2.Dinnen = "0,3"; },
                   "Die Bewehrungsfläche muss größer als Null sein !\r\n\r\nÜberprüfen Sie bitte die Eingaben !",
                   "Reinforcement has to be larger than Zero !\r\n\r\nPlease check the input values !"}),
    [](const auto& i) { return std::string(i.param.name); });

// A spun-concrete page that passes the check stores a material for the concrete and for every
// group with bars; only groups without bars may hold none.
TEST_F(EditorSeitenTest, SchleuderbetonSpeichertNurGueltigeMaterialien)
{
    EditorSeiten s;
    TQuerschnitt q = Basis(6);
    QuerschnittAusgabe(q, s);
    s.Seite = QSSeite::SB2;
    s.SB2.Daussen = "0,5";
    s.SB2.Dinnen = "0,25";
    s.SB2.Gruppe[1].DM = "16";
    s.SB2.Gruppe[1].Anz = "12";
    s.SB2.Gruppe[1].Stahl = 1;
    // Group 3 has no bars, so the missing steel must not stop the page from passing the check.
    s.SB2.Gruppe[3].Stahl = -1;
    // Stops the test here if the page is refused, since the rule checked below holds for accepted
    // pages.
    ASSERT_EQ(PruefeQuerschnittText(s, -1), "");
    QuerschnittEinlesen(s, q);
    for (const MaterialVerweis& v : MaterialVerweise(q)) {
        const int p = VerweisPosition(q, v);
        // Slots 26 and 36 are the steels of groups 2 and 3. Both must be stored as -1, including
        // group 2, whose steel choice the test does not touch.
        const bool gruppeOhneStaebe = v.Ort == VerweisOrt::ExtraVar && (v.Slot == 26 || v.Slot == 36);
        if (gruppeOhneStaebe)
            EXPECT_EQ(p, -1);
        else
            EXPECT_TRUE(BaustoffListe.Gueltig(p)) << v.Slot;
    }
    // A valid position is not enough; the material must also be of the right kind. Slot 16 is a
    // floating-point number and is cut to an integer position before it is used as an index.
    EXPECT_TRUE(BaustoffListe[q.MaterialBeton].Beton);
    EXPECT_FALSE(BaustoffListe[PositionAbgeschnitten(q.ExtraVar[16])].Beton);
}

TEST_F(EditorSeitenTest, GueltigeSeiteOhneMeldung)
{
    EditorSeiten s;
    // Basis holds a weight of 25, while LinearAusSeite enters 78,5. The line load below shows that
    // the entered weight went through the record; with 25 it would be 3,75.
    TQuerschnitt q = LinearAusSeite([](LinearSeite& l) { l.RechteckB = "0,3"; l.RechteckH = "0,5"; });
    QuerschnittAusgabe(q, s);
    EXPECT_EQ(PruefeQuerschnittText(s, 0), "");
    EXPECT_EQ(s.Linienlast, "11,775"); // 0.15 m² · 78.5 kN/m³
}

} // namespace
} // namespace rahmex::test
