// Building the used sections in the library (stand-in) by their type, their fibre distances,
// time marks and the haunch polynomials.
#include <gtest/gtest.h>
#include <numbers>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "PruefBibliothek.h"
#include "platform/core/Dialoge.h"
#include "rahmex/calc/QuerschnitteBauen.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

class Querschnittsaufbau : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected messages are German, and the language is a global flag that another test
        // may have changed.
        SpracheEnglisch = false;
        beton = NeuerBaustoff(true);
        stahl = NeuerBaustoff(false);
    }
    void TearDown() override { SpracheEnglisch = false; }

    int NeuerBaustoff(bool istBeton)
    {
        // Returns the index of the material, which is how sections refer to it. After SetUp the
        // concrete is 0 and the steel 1.
        sektra2::TMaterial& m = baustoffe.Add();
        m.Beton = istBeton;
        return baustoffe.Count() - 1;
    }
    // Appends a section and, if benutzt is set, a bar with this section at both ends, which makes
    // it count as used. Tests keep the returned reference while they add further sections, so they
    // rely on the collection leaving its entries in place.
    TQuerschnitt& Neu(int typ, const std::string& name, bool benutzt = true)
    {
        TQuerschnitt& q = qs.Add();
        q.Typ = typ;
        q.Name = name;
        // Five different values, -1 to -5, so that a swapped or lost limit strain shows when the
        // whole array is compared.
        for (int k = 1; k <= 5; ++k) q.eps[k] = -k;
        q.MaterialBeton = beton;
        q.MaterialStahl = stahl;
        q.EI = q.GA = q.EA = 1.0;
        if (benutzt) Stab(qs.Count() - 1, qs.Count() - 1);
        return q;
    }
    TStab& Stab(int a, int e)
    {
        TStab& s = NeuerStab(staebe);
        s.QNrA = a;
        s.QNrE = e;
        return s;
    }
    Pruefstatus Baue()
    {
        // The phase is made anew for a build, so par, verzeichnis and faktoren have to be set
        // before Baue() is called.
        phase = std::make_unique<QuerschnittsPhase>(
            QuerschnittsPhase{qs, staebe, baustoffe, par, verzeichnis, faktoren, bib});
        return BaueQuerschnitte(*phase);
    }
    // Works on the phase that Baue() left behind. Without an earlier Baue() the pointer is null.
    Pruefstatus Vouten() { return BerechneVouten(*phase); }

    platform::Sammlung<TQuerschnitt> qs;
    platform::Sammlung<TStab> staebe;
    platform::Sammlung<sektra2::TMaterial> baustoffe;
    TBerechnungsparameter par{};
    std::string verzeichnis;
    // Four different factors, so that a mix-up changes the results: shrinkage strains are expected
    // with 0.5, precurvatures with 0.25 and creep with 0.8.
    Schrittfaktoren faktoren{1.0, 0.5, 0.25, 0.8};
    PruefBibliothek bib;
    std::unique_ptr<QuerschnittsPhase> phase;
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    int beton = 0, stahl = 0;
};

TEST_F(Querschnittsaufbau, UnbenutzteWerdenNichtGebaut)
{
    // The number 77 is a marker. An unused section must keep it, and it must not take a library
    // number either, so the used section behind it still gets 0.
    Neu(QSTyp::Stahlbeton, "frei", false).Sektra2Nr = 77;
    TQuerschnitt& b = Neu(QSTyp::Stahlbeton, "benutzt");
    Stab(-1, 5); // out of range: counts for nothing
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    EXPECT_FALSE(qs[0].Benutzt);
    EXPECT_EQ(qs[0].Sektra2Nr, 77);
    EXPECT_TRUE(b.Benutzt);
    EXPECT_EQ(b.Sektra2Nr, 0);
    EXPECT_EQ(bib.Rechtecke.size(), 1u);
}

// One form code with its input and the expected edge distances, zo negative and zu positive. Their
// difference is the height, for example 0.9 for the three rectangles. With code 5 the distances
// are quotients of the slots: 2e-4 / 1e-3 = 0.2 to the top and 2e-4 / 8e-4 = 0.25 to the bottom.
struct Form {
    const char* name;
    double s;
    std::array<double, 7> ev; // ExtraVar[16..22]
    double EI, EA;
    double zo, zu;
};

class LineareFasern : public ::testing::TestWithParam<Form> {};

TEST_P(LineareFasern, AusFormcode)
{
    const Form& f = GetParam();
    // Linear and design sections must give the same distances from the same input, so both types
    // run through each form.
    for (int typ : {QSTyp::Linear, QSTyp::Bemessung}) {
        TQuerschnitt q;
        q.Typ = typ;
        q.ExtraVar[15] = f.s;
        for (int k = 0; k < 7; ++k) q.ExtraVar[16 + k] = f.ev[static_cast<std::size_t>(k)];
        q.EI = f.EI;
        q.EA = f.EA;
        LineareFaserabstaende(q);
        EXPECT_NEAR(q.zo, f.zo, 1e-12);
        EXPECT_NEAR(q.zu, f.zu, 1e-12);
    }
}

// T-beam: 1 × 0.2 flange, 0.3 × 0.5 web, 0.5 × 0.2 bottom flange; centroid depth
// (0.2·0.1 + 0.15·0.45 + 0.1·0.8) / 0.45 = 0.1675 / 0.45.
INSTANTIATE_TEST_SUITE_P(
    Formen, LineareFasern,
    ::testing::Values(Form{"Steifigkeiten", 0, {}, 1.0, 12.0, -0.5, 0.5},
                      Form{"Rechteck", 1, {0.3, 0.6}, 0, 0, -0.3, 0.3},
                      Form{"Kreis", 2, {0.2}, 0, 0, -0.2, 0.2},
                      Form{"DreiRechtecke", 3, {1.0, 0.2, 0.3, 0.5, 0.0, 0.5, 0.2}, 0, 0, -0.1675 / 0.45,
                           0.9 - 0.1675 / 0.45},
                      Form{"Walzprofil", 4, {0.1, 0.24}, 0, 0, -0.12, 0.12},
                      Form{"Querschnittswerte", 5, {0, 0, 2e-4, 0, 0, 1e-3, 8e-4}, 0, 0, -0.2, 0.25}),
    [](const auto& i) { return std::string(i.param.name); });

// The calls build on one another with the same section. The distances ±0.5 of the first call have
// to survive the two later ones, which lack the values to compute new ones.
TEST(LineareFaserabstaende, Formcode0Ersatzrechteck)
{
    TQuerschnitt q;
    q.EI = 1.0;
    q.EA = 12.0;
    LineareFaserabstaende(q);
    EXPECT_DOUBLE_EQ(q.zo, -0.5); // height √(12·EI/EA) = 1
    EXPECT_DOUBLE_EQ(q.zu, 0.5);
    EXPECT_DOUBLE_EQ(q.ExtraVar[17], 0.0); // the section's slots stay as entered
    q.EA = 0.0; // no height without axial stiffness: nothing changes
    q.ExtraVar[17] = 0.7;
    LineareFaserabstaende(q);
    EXPECT_DOUBLE_EQ(q.ExtraVar[17], 0.7);
    EXPECT_DOUBLE_EQ(q.zu, 0.5);
    q.ExtraVar[15] = 5; // section moduli missing
    LineareFaserabstaende(q);
    EXPECT_DOUBLE_EQ(q.zo, -0.5);
    EXPECT_DOUBLE_EQ(q.zu, 0.5);
}

// Edge distances of a linear section come from its own values, √(12·1/12) / 2 = 0.5, so they are
// set even without a bar, and the log shows that the library is not called.
TEST_F(Querschnittsaufbau, LineareAuchUnbenutzt)
{
    TQuerschnitt& q = Neu(QSTyp::Linear, "L", false);
    q.EI = 1.0;
    q.EA = 12.0;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    EXPECT_DOUBLE_EQ(q.zu, 0.5);
    EXPECT_TRUE(bib.Protokoll.empty());
}

TEST_F(Querschnittsaufbau, StahlbetonRechteck)
{
    TQuerschnitt& q = Neu(QSTyp::Stahlbeton, "R");
    // Form code 1 is the rectangle. Its outer size comes from Breite and Hoehe, its hollow core
    // from slots 18 and 19.
    q.ExtraVar[15] = 1;
    q.Breite = 0.3;
    q.Hoehe = 0.6;
    q.ExtraVar[18] = 0.1;
    q.ExtraVar[19] = 0.2;
    q.d1 = 0.05;
    q.d2 = 0.04;
    q.As1 = 6;
    q.As2 = 3;
    q.AsSeite = 2;
    q.BzgPktR = 1;
    // Slots 2, 3, 6 and 7 have to arrive as EpsS, phi, AbminderungFct and Vordehnung, in this
    // order.
    q.ExtraVar[2] = -0.4;
    q.ExtraVar[3] = 2.0;
    q.ExtraVar[6] = 0.5;
    q.ExtraVar[7] = 1.5;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    ASSERT_EQ(bib.Rechtecke.size(), 1u);
    const RechteckAufbau& a = bib.Rechtecke[0];
    EXPECT_EQ(std::vector<double>({a.b, a.h, a.bi, a.hi, a.d1, a.d2, a.As1, a.As2, a.AsSeite}),
              std::vector<double>({0.3, 0.6, 0.1, 0.2, 0.05, 0.04, 6, 3, 2}));
    // The addresses are compared, so the library must be given the entries of the material list
    // itself and not copies of them.
    EXPECT_EQ(a.Beton, &baustoffe[beton]);
    EXPECT_EQ(a.Stahl, &baustoffe[stahl]);
    EXPECT_EQ(a.eps, q.eps);
    EXPECT_EQ(a.Bezugspunkt, sektra2::Ladebezug::Ideell);
    EXPECT_EQ(std::vector<double>({a.Zeit.EpsS, a.Zeit.phi, a.Zeit.AbminderungFct, a.Vordehnung}),
              std::vector<double>({-0.4, 2.0, 0.5, 1.5}));
    EXPECT_EQ(q.Sektra2Nr, 0);
    EXPECT_DOUBLE_EQ(q.zo, bib.zoRechteck);
    EXPECT_DOUBLE_EQ(q.zu, bib.zuRechteck);
    // The library's linear values with the factors of step 1.
    EXPECT_EQ(bib.Arbeitsnummer, 0);
    EXPECT_DOUBLE_EQ(bib.Arbeitsfaktoren.FaktorKriechen, 0.8);
    TQuerschnitt soll = q;
    PruefBibliothek::Linearwerte(0, faktoren, soll);
    EXPECT_DOUBLE_EQ(q.EI_p, soll.EI_p);
    EXPECT_DOUBLE_EQ(q.EI_p, 1000.0 / (1.0 + 0.8 * 2.0));
    EXPECT_DOUBLE_EQ(q.EA_n, soll.EA_n);
    EXPECT_DOUBLE_EQ(q.vEps0, 0.5 * -0.4);
    EXPECT_DOUBLE_EQ(q.vk0, 0.25 * 1.5);
    // Shrinkage, creep and tension reduction are all set here, so the section has to be marked as
    // depending on time.
    EXPECT_EQ(q.v, 1);
}

TEST_F(Querschnittsaufbau, StahlbetonKreisUndPlattenbalken)
{
    TQuerschnitt& k = Neu(QSTyp::Stahlbeton, "K");
    k.ExtraVar[15] = 2.2; // rounded
    // For a circle of this type Breite is the radius and is passed on as it is, with the inner
    // radius in slot 18. For spun concrete Breite is a diameter and is halved.
    k.Breite = 0.3;
    k.ExtraVar[18] = 0.1;
    k.d1 = 0.04;
    k.As1 = 12;
    k.ExtraVar[7] = 0.7;
    TQuerschnitt& t = Neu(QSTyp::Stahlbeton, "T");
    t.ExtraVar[15] = 3;
    TQuerschnitt& r = Neu(QSTyp::Stahlbeton, "Form0");
    r.ExtraVar[15] = 0; // a rectangle
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    EXPECT_EQ(bib.Protokoll[0], "BaueKreis");
    ASSERT_EQ(bib.Kreise.size(), 1u);
    const KreisAufbau& a = bib.Kreise[0];
    EXPECT_EQ(std::vector<double>({a.r, a.ri, a.d, a.As, a.Vordehnung}), std::vector<double>({0.3, 0.1, 0.04, 12, 0.7}));
    EXPECT_EQ(a.Ecken, 12);
    EXPECT_EQ(a.Staebe, 12);
    EXPECT_DOUBLE_EQ(k.zu, 0.3);
    EXPECT_DOUBLE_EQ(k.zo, -0.3);
    // Library numbers follow the order of the list, whatever shape is built.
    EXPECT_EQ(std::vector<int>({k.Sektra2Nr, t.Sektra2Nr, r.Sektra2Nr}), std::vector<int>({0, 1, 2}));
    EXPECT_NE(std::find(bib.Protokoll.begin(), bib.Protokoll.end(), "BauePlattenbalken"), bib.Protokoll.end());
    EXPECT_EQ(bib.Protokoll.back(), "LineareSteifigkeit 2");
    // The T-beam goes to its own builder. The single rectangle in the log belongs to form code 0.
    EXPECT_EQ(std::count(bib.Protokoll.begin(), bib.Protokoll.end(), "BaueRechteck"), 1);
}

// A form code without a builder stops the building with a message that names the section, before
// the library is called at all.
TEST_F(Querschnittsaufbau, StahlbetonUnbekannterFormcodeWirdAbgelehnt)
{
    Neu(QSTyp::Stahlbeton, "R5").ExtraVar[15] = 5;
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Der Datensatz vom Querschnitt R5 konnte nicht erzeugt werden !"});
    EXPECT_TRUE(bib.Protokoll.empty());
}

TEST_F(Querschnittsaufbau, QuerschnittsdateiLadenUndFehlendeMelden)
{
    const auto ordner = std::filesystem::temp_directory_path() / "rahmex_qs_test";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "da.qsk") << "x";
    // The path is made by joining directory and file name directly, so the directory has to end
    // with a slash.
    verzeichnis = ordner.string() + "/";
    TQuerschnitt& fehlt = Neu(QSTyp::Sektra2Datei, "F");
    fehlt.Sektra2Name = "fehlt.qsk";
    fehlt.Sektra2Nr = 9;
    TQuerschnitt& da = Neu(QSTyp::Sektra2Datei, "D");
    da.Sektra2Name = "da.qsk";
    da.BzgPktSektra2 = 2;
    // A missing file is an error that does not end the loop. The section keeps its old number 9,
    // the next one is still loaded and gets number 0, and the status Fehler is returned at the
    // end.
    EXPECT_EQ(Baue(), Pruefstatus::Fehler);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Sektra2-Querschnitt (Datei fehlt.qsk) existiert nicht!"});
    EXPECT_EQ(fehlt.Sektra2Nr, 9);
    EXPECT_EQ(bib.Dateien, std::vector<std::string>{verzeichnis + "da.qsk"});
    // The number in the log is the reference point from BzgPktSektra2.
    EXPECT_EQ(bib.Protokoll[0], "LadeDatei 2");
    EXPECT_EQ(da.Sektra2Nr, 0);
    EXPECT_DOUBLE_EQ(da.zo, bib.zoDatei);
    EXPECT_DOUBLE_EQ(da.zu, bib.zuDatei);
    std::filesystem::remove_all(ordner);
}

// When the library fails to load an existing file, the building stops with Abbruch but adds no
// message of its own. This differs from a missing file, which is reported and passed over.
TEST_F(Querschnittsaufbau, GescheitertesLadenEndetStill)
{
    const auto ordner = std::filesystem::temp_directory_path() / "rahmex_qs_test2";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "da.qsk") << "x";
    verzeichnis = ordner.string() + "/";
    Neu(QSTyp::Sektra2Datei, "D").Sektra2Name = "da.qsk";
    bib.DateiScheitert = true;
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    EXPECT_TRUE(dialoge.Texte().empty());
    std::filesystem::remove_all(ordner);
}

// Arrangement 1 puts the steel on one side, so the section is built twice: as it stands and with
// d1 and d2 swapped. It takes numbers 0 and 1, and the next section must get 2. The steel is 2 %
// of the concrete area, here 0.02 · 2400 = 48 cm².
TEST_F(Querschnittsaufbau, BemessungR1RechteckBelegtZweiNummern)
{
    TQuerschnitt& q = Neu(QSTyp::Bemessung, "B");
    q.ExtraVar[15] = 1;
    q.TypR = 1;
    // Design sections take their size from slots 16 to 19 and not from Breite and Hoehe.
    q.ExtraVar[16] = 0.4;
    q.ExtraVar[17] = 0.8;
    q.ExtraVar[18] = 0.2;
    q.ExtraVar[19] = 0.4;
    q.d1 = 0.05;
    q.d2 = 0.03;
    q.ExtraVar[2] = 5.0; // time values are not passed for design sections
    TQuerschnitt& danach = Neu(QSTyp::Stahlbeton, "danach");
    danach.ExtraVar[15] = 1;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    ASSERT_EQ(bib.Rechtecke.size(), 3u);
    const RechteckAufbau &a = bib.Rechtecke[0], &m = bib.Rechtecke[1];
    const double A = (0.4 * 0.8 - 0.2 * 0.4) * 10000.0; // 2400 cm²
    EXPECT_DOUBLE_EQ(a.As1, 0.02 * A);
    EXPECT_EQ(a.As2, 0.0);
    EXPECT_EQ(a.AsSeite, 0.0);
    EXPECT_EQ(std::vector<double>({a.b, a.h, a.bi, a.hi, a.d1, a.d2}), std::vector<double>({0.4, 0.8, 0.2, 0.4, 0.05, 0.03}));
    EXPECT_EQ(std::vector<double>({m.b, m.h, m.bi, m.hi, m.d1, m.d2, m.As1}),
              std::vector<double>({0.4, 0.8, 0.2, 0.4, 0.03, 0.05, 0.02 * A}));
    EXPECT_EQ(a.Bezugspunkt, sektra2::Ladebezug::Polygone);
    EXPECT_EQ(std::vector<double>({a.Zeit.EpsS, a.Zeit.phi, a.Zeit.AbminderungFct, a.Vordehnung}),
              std::vector<double>({0, 0, 0, 0}));
    EXPECT_EQ(q.Sektra2Nr, 0);
    EXPECT_EQ(danach.Sektra2Nr, 2);
    // No stiffness for the design section.
    EXPECT_EQ(std::count(bib.Protokoll.begin(), bib.Protokoll.end(), "LineareSteifigkeit 0"), 0);
    EXPECT_EQ(std::count(bib.Protokoll.begin(), bib.Protokoll.end(), "LineareSteifigkeit 2"), 1);
}

// To turn a T-beam over, its two rectangles change places besides d1 and d2: 1.0 × 0.2 over 0.3 ×
// 0.5 becomes 0.3 × 0.5 over 1.0 × 0.2. Both parts add to the area, 2000 + 1500 = 3500 cm², so As1
// is 70 cm², whereas for a rectangle slots 18 and 19 are subtracted as a hollow core.
TEST_F(Querschnittsaufbau, BemessungR1PlattenbalkenWirdGestuerzt)
{
    TQuerschnitt& q = Neu(QSTyp::Bemessung, "PB");
    q.ExtraVar[15] = 3;
    q.TypR = 1;
    q.ExtraVar[16] = 1.0;
    q.ExtraVar[17] = 0.2;
    q.ExtraVar[18] = 0.3;
    q.ExtraVar[19] = 0.5;
    q.d1 = 0.05;
    q.d2 = 0.03;
    // Unequal edge distances, because with equal ones a mirrored result could not be told from the
    // right one.
    bib.zoRechteck = -0.2;
    bib.zuRechteck = 0.5;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    ASSERT_EQ(bib.Rechtecke.size(), 2u);
    EXPECT_EQ(bib.Protokoll, (std::vector<std::string>{"BauePlattenbalken", "BauePlattenbalken"}));
    const RechteckAufbau& m = bib.Rechtecke[1];
    const double A = (1.0 * 0.2 + 0.3 * 0.5) * 10000.0;
    EXPECT_EQ(std::vector<double>({m.b, m.h, m.bi, m.hi, m.d1, m.d2, m.As1}),
              std::vector<double>({0.3, 0.5, 1.0, 0.2, 0.03, 0.05, 0.02 * A}));
    EXPECT_DOUBLE_EQ(q.zo, -0.2); // of the section as it stands
    EXPECT_DOUBLE_EQ(q.zu, 0.5);
}

// An arrangement of the steel and the shares expected from it. In both cases the three shares add
// up to 0.02.
struct Anordnung {
    int TypR;
    double As1, As2, AsSeite; // fractions of the concrete area
};

class BemessungsBewehrung : public Querschnittsaufbau, public ::testing::WithParamInterface<Anordnung> {};

TEST_P(BemessungsBewehrung, AnteileDerBetonflaeche)
{
    TQuerschnitt& q = Neu(QSTyp::Bemessung, "B");
    q.ExtraVar[15] = 1;
    q.TypR = GetParam().TypR;
    q.ExtraVar[16] = 0.5;
    q.ExtraVar[17] = 1.0;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    // Arrangements 2 and 4 have equal steel at top and bottom, so no turned section is built. With
    // 5000 cm² of concrete arrangement 2 gives 50 and 50 cm², and arrangement 4 gives 25, 25 and
    // 50 cm².
    ASSERT_EQ(bib.Rechtecke.size(), 1u);
    const double A = 5000.0;
    EXPECT_DOUBLE_EQ(bib.Rechtecke[0].As1, GetParam().As1 * A);
    EXPECT_DOUBLE_EQ(bib.Rechtecke[0].As2, GetParam().As2 * A);
    EXPECT_DOUBLE_EQ(bib.Rechtecke[0].AsSeite, GetParam().AsSeite * A);
}

INSTANTIATE_TEST_SUITE_P(R2R4, BemessungsBewehrung,
                         ::testing::Values(Anordnung{2, 0.01, 0.01, 0.0}, Anordnung{4, 0.005, 0.005, 0.01}));

// A circle needs no turned copy even with arrangement 1, so the next section gets number 1. The
// steel is 2 % of the ring area, 0.02 · π · 525, about 33 cm², spread over 16 bars instead of the
// 12 of a reinforced concrete circle.
TEST_F(Querschnittsaufbau, BemessungKreisBelegtEineNummer)
{
    TQuerschnitt& q = Neu(QSTyp::Bemessung, "K");
    q.ExtraVar[15] = 2;
    q.TypR = 1;
    q.ExtraVar[16] = 0.25;
    q.ExtraVar[18] = 0.1;
    q.d1 = 0.04;
    Neu(QSTyp::Stahlbeton, "danach").ExtraVar[15] = 1;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    ASSERT_EQ(bib.Kreise.size(), 1u);
    const KreisAufbau& a = bib.Kreise[0];
    EXPECT_DOUBLE_EQ(a.As, 0.02 * std::numbers::pi * (0.0625 - 0.01) * 10000.0);
    EXPECT_EQ(std::vector<double>({a.r, a.ri, a.d}), std::vector<double>({0.25, 0.1, 0.04}));
    EXPECT_EQ(a.Ecken, 16);
    EXPECT_EQ(a.Staebe, 16);
    EXPECT_DOUBLE_EQ(q.zu, 0.25);
    EXPECT_DOUBLE_EQ(q.zo, -0.25);
    EXPECT_EQ(qs[1].Sektra2Nr, 1);
}

// A design section with form code 0 is no error. Its old number 4 is replaced by -1, which marks
// it as having no library section, and nothing is built. For a reinforced concrete section the
// same code means a rectangle.
TEST_F(Querschnittsaufbau, BemessungOhneFormErhaeltKeinenQuerschnitt)
{
    TQuerschnitt& q = Neu(QSTyp::Bemessung, "B0");
    q.ExtraVar[15] = 0;
    q.Sektra2Nr = 4;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    EXPECT_EQ(q.Sektra2Nr, -1);
    EXPECT_TRUE(bib.Protokoll.empty());
}

TEST_F(Querschnittsaufbau, BemessungMitUnbekannterAnordnung)
{
    TQuerschnitt& q = Neu(QSTyp::Bemessung, "B3");
    q.ExtraVar[15] = 1;
    // Arrangements 1, 2 and 4 are built in the tests above. Arrangement 3 has to stop the building
    // with a message.
    q.TypR = 3;
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Der Datensatz vom Querschnitt B3 konnte nicht erzeugt werden !"});
}

TEST_F(Querschnittsaufbau, GescheiterteErsteBemessungWirdGemeldet)
{
    TQuerschnitt& q = Neu(QSTyp::Bemessung, "B");
    q.ExtraVar[15] = 1;
    q.TypR = 1;
    // Lets the first build fail. The turned section must not be tried after that, so the log holds
    // one rectangle and one message is shown.
    bib.ScheiternderAufbau = 0;
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    EXPECT_EQ(bib.Rechtecke.size(), 1u);
    EXPECT_EQ(dialoge.Texte().size(), 1u);
}

TEST_F(Querschnittsaufbau, Schleuderbeton)
{
    const int s2 = NeuerBaustoff(false);
    TQuerschnitt& q = Neu(QSTyp::Schleuderbeton, "SB");
    // Breite and Hoehe are the outer and inner diameter here, so the library gets the radii 0.3
    // and 0.15.
    q.Breite = 0.6;
    q.Hoehe = 0.3;
    q.ExtraVar[16] = stahl;
    q.ExtraVar[26] = s2 + 0.7; // truncated
    q.ExtraVar[36] = -1;       // no material, no bars
    const double werte[3][3] = {{0.04, 0.5, 12}, {0.06, 0.0, 8}, {0.08, 0.0, 0}};
    // Layer k uses slots 9 + 10k for the distance, 10 + 10k for the prestrain and 11 + 10k for the
    // steel area. For layer 2 these are 29, 30 and 31, and its material index is in slot 26.
    for (int k = 1; k <= 3; ++k) {
        q.ExtraVar[9 + 10 * k] = werte[k - 1][0];
        q.ExtraVar[10 + 10 * k] = werte[k - 1][1];
        q.ExtraVar[11 + 10 * k] = werte[k - 1][2];
    }
    q.ExtraVar[2] = -0.3;
    q.ExtraVar[3] = 1.5;
    q.ExtraVar[6] = 0.2;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    ASSERT_EQ(bib.KreiseSB.size(), 1u);
    const KreisSBAufbau& a = bib.KreiseSB[0];
    EXPECT_DOUBLE_EQ(a.r, 0.3);
    EXPECT_DOUBLE_EQ(a.ri, 0.15);
    EXPECT_EQ(a.Beton, &baustoffe[beton]);
    EXPECT_EQ(a.Stahl[1], &baustoffe[stahl]);
    EXPECT_EQ(a.Stahl[2], &baustoffe[s2]);
    // Material -1 is allowed for a layer without steel area. It arrives as a null pointer, while
    // the distance of the layer is passed on all the same.
    EXPECT_EQ(a.Stahl[3], nullptr);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(a.Abstand[k], werte[k - 1][0]);
        EXPECT_DOUBLE_EQ(a.Vordehnung[k], werte[k - 1][1]);
        EXPECT_DOUBLE_EQ(a.As[k], werte[k - 1][2]);
    }
    EXPECT_EQ(a.eps, q.eps);
    EXPECT_EQ(a.Ecken, 12);
    EXPECT_EQ(a.Staebe, 12);
    EXPECT_EQ(std::vector<double>({a.Zeit.EpsS, a.Zeit.phi, a.Zeit.AbminderungFct}), std::vector<double>({-0.3, 1.5, 0.2}));
    EXPECT_DOUBLE_EQ(q.zu, 0.3);
    EXPECT_DOUBLE_EQ(q.zo, -0.3);
    EXPECT_EQ(q.Sektra2Nr, 0);
    EXPECT_EQ(q.v, 1);
}

// Layer 2 has a steel area of 4 in slot 31 but no material, so the section is refused. With an
// area of 0 the same -1 would be accepted.
TEST_F(Querschnittsaufbau, SchleuderbetonLageMitStaebenOhneMaterial)
{
    TQuerschnitt& q = Neu(QSTyp::Schleuderbeton, "SB");
    q.ExtraVar[16] = stahl;
    q.ExtraVar[26] = q.ExtraVar[36] = -1;
    q.ExtraVar[31] = 4.0;
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Der Datensatz vom Querschnitt SB konnte nicht erzeugt werden !"});
}

TEST_F(Querschnittsaufbau, SchleuderbetonMitBetonLage)
{
    TQuerschnitt& q = Neu(QSTyp::Schleuderbeton, "SB");
    q.ExtraVar[16] = stahl;
    // A layer must not point to a concrete material. The message is compared by its beginning:
    // rfind with position 0 matches at the start of the text or not at all.
    q.ExtraVar[26] = beton;
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].rfind("Beim Querschnitt SB besteht sowohl das Polygon als auch die Bewehrung aus Beton !", 0),
              0u);
}

// One value in one slot and the time mark v expected from it. lvKriechen is the load history of
// creep, where 0 means none.
struct Zeitmarke {
    const char* name;
    int typ;
    int slot;
    double wert;
    int lvKriechen;
    int v;
};

class Zeitmarken : public Querschnittsaufbau, public ::testing::WithParamInterface<Zeitmarke> {};

TEST_P(Zeitmarken, NachDerSteifigkeit)
{
    const Zeitmarke& z = GetParam();
    TQuerschnitt& q = Neu(z.typ, "Z");
    q.ExtraVar[15] = 1;
    q.ExtraVar[16] = stahl;
    // The unused layers need -1. A slot left at 0 would name material 0, which is the concrete,
    // and the section would be refused.
    if (z.typ == QSTyp::Schleuderbeton) q.ExtraVar[26] = q.ExtraVar[36] = -1;
    q.ExtraVar[z.slot] = z.wert;
    par.LVKriechen = z.lvKriechen;
    faktoren.FaktorSchwinden = 0.0; // the stand-in then reports v = 0
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    EXPECT_EQ(q.v, z.v);
}

// Shrinkage and tension reduction set the mark by themselves, creep only together with a history.
// The layer slots 20, 30 and 40 count for spun concrete alone, and there a positive prestrain sets
// the mark while a negative one does not.
INSTANTIATE_TEST_SUITE_P(
    Typen, Zeitmarken,
    ::testing::Values(Zeitmarke{"Ohne", QSTyp::Stahlbeton, 1, 0.0, 0, 0},
                      Zeitmarke{"Schwinden", QSTyp::Stahlbeton, 2, -0.1, 0, 1},
                      Zeitmarke{"KriechenOhneVerlauf", QSTyp::Stahlbeton, 3, 2.0, 0, 0},
                      Zeitmarke{"KriechenMitVerlauf", QSTyp::Stahlbeton, 3, 2.0, 1, 1},
                      Zeitmarke{"Zugabminderung", QSTyp::Stahlbeton, 6, 0.3, 0, 1},
                      Zeitmarke{"VordehnungSchleuderbeton", QSTyp::Schleuderbeton, 40, 0.2, 0, 1},
                      Zeitmarke{"StauchungZaehltNicht", QSTyp::Schleuderbeton, 30, -0.2, 0, 0},
                      Zeitmarke{"LageZaehltNurBeiSchleuderbeton", QSTyp::Stahlbeton, 20, 0.2, 0, 0},
                      Zeitmarke{"SchleuderbetonKriechen", QSTyp::Schleuderbeton, 3, 1.0, 2, 1}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Querschnittsaufbau, FalscheSteifigkeitMitJaBleibtBenutzt)
{
    TQuerschnitt& q = Neu(QSTyp::Stahlbeton, "SB");
    Neu(QSTyp::Stahlbeton, "SB2");
    bib.SteifigkeitScheitert = true;
    // One answer is queued for each of the two sections, as the question comes once per section.
    // After Yes the values reported by the library stay in use: without creep EI_p is 1000 / (1 +
    // 0) = 1000.
    dialoge.Antworte(platform::mrYes);
    dialoge.Antworte(platform::mrYes);
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    EXPECT_EQ(dialoge.Texte().size(), 2u);
    EXPECT_DOUBLE_EQ(q.EI_p, 1000.0);
    EXPECT_EQ(qs[1].Sektra2Nr, 1);
}

// No ends the building at the first section, so the second one is not built and no second question
// comes.
TEST_F(Querschnittsaufbau, FalscheSteifigkeitMitNeinBricht)
{
    Neu(QSTyp::Stahlbeton, "SB");
    Neu(QSTyp::Stahlbeton, "SB2");
    bib.SteifigkeitScheitert = true;
    dialoge.Antworte(platform::mrNo);
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    EXPECT_EQ(bib.Rechtecke.size(), 1u);
}

TEST_F(Querschnittsaufbau, VouteZwischenZweiStahlbetonquerschnitten)
{
    // Added without bars of their own, so that the bars created below are 0 and 1.
    Neu(QSTyp::Stahlbeton, "A", false);
    Neu(QSTyp::Stahlbeton, "E", false);
    TStab& gerade = Stab(0, 0);
    // Old marks that the haunch step has to clear: a bar with the same section at both ends is no
    // haunch.
    gerade.v = 1;
    gerade.Gevoutet = true;
    TStab& voute = Stab(0, 1);
    bib.VouteV = 1;
    EXPECT_EQ(Baue(), Pruefstatus::Gut);
    EXPECT_EQ(Vouten(), Pruefstatus::Gut);
    EXPECT_FALSE(gerade.Gevoutet);
    EXPECT_EQ(gerade.v, 0);
    EXPECT_TRUE(voute.Gevoutet);
    EXPECT_EQ(voute.v, 1);
    // The last two calls must be the compatibility check, ending in its result 1, and then the
    // stiffness. The polynomials are requested only after the check has passed.
    EXPECT_EQ(std::vector<std::string>(bib.Protokoll.end() - 2, bib.Protokoll.end()),
              (std::vector<std::string>{"VouteVertraeglich 0 1 1", "VouteSteifigkeit 0 1"}));
    EXPECT_DOUBLE_EQ(voute.PolynomVoute[1], 1.0 + 0.8);
    EXPECT_DOUBLE_EQ(voute.PolynomVoute[40], 1.0 + 40 * 0.8);
}

TEST_F(Querschnittsaufbau, UnvertraeglicheVouteOhnePolynome)
{
    Neu(QSTyp::Stahlbeton, "A", false);
    Neu(QSTyp::Stahlbeton, "E", false);
    TStab& voute = Stab(0, 1);
    // An old mark. For an incompatible haunch v must fall back to 0, while Gevoutet stays set
    // because the end sections do differ.
    voute.v = 1;
    bib.VouteUnvertraeglich = true;
    Baue();
    EXPECT_EQ(Vouten(), Pruefstatus::Fehler);
    EXPECT_EQ(bib.Protokoll.back(), "VouteVertraeglich 0 1 0");
    EXPECT_TRUE(voute.Gevoutet);
    EXPECT_EQ(voute.v, 0);
    EXPECT_EQ(voute.PolynomVoute[1], 0.0);
    EXPECT_TRUE(dialoge.Texte().empty()); // the library has shown its own message
}

// A bar between a reinforced concrete and a linear section is an error and is reported once, with
// the bar number. Between two linear sections a haunch is allowed. Neither bar reaches the
// library, as no log entry begins with Voute.
TEST_F(Querschnittsaufbau, VouteMitVerschiedenenTypen)
{
    Neu(QSTyp::Stahlbeton, "A", false);
    Neu(QSTyp::Linear, "E", false);
    Neu(QSTyp::Linear, "E2", false).EI = 5.0;
    TStab& voute = Stab(0, 1);
    TStab& linear = Stab(1, 2);
    Baue();
    EXPECT_EQ(Vouten(), Pruefstatus::Fehler);
    EXPECT_TRUE(voute.Gevoutet);
    EXPECT_TRUE(linear.Gevoutet);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].substr(0, 12), "Bei Stab 0 w");
    EXPECT_EQ(std::count_if(bib.Protokoll.begin(), bib.Protokoll.end(),
                            [](const std::string& t) { return t.rfind("Voute", 0) == 0; }),
              0);
}

// Sections of this type are already refused by Baue(), so they have no library section to work
// with. Vouten() must then leave the library alone and report no second error, but still clear v
// and mark the haunch.
TEST_F(Querschnittsaufbau, VouteMitAbgelehntemQuerschnittErreichtDieBibliothekNicht)
{
    Neu(QSTyp::MkLinie, "A", false);
    Neu(QSTyp::MkLinie, "E", false);
    TStab& voute = Stab(0, 1);
    voute.v = 1;
    EXPECT_EQ(Baue(), Pruefstatus::Fehler);
    EXPECT_EQ(Vouten(), Pruefstatus::Gut);
    EXPECT_EQ(voute.v, 0);
    EXPECT_TRUE(voute.Gevoutet);
    EXPECT_TRUE(bib.Protokoll.empty());
}

} // namespace
} // namespace rahmex::test
