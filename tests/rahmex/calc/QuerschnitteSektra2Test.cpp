// The system check and the per-step stiffness with the real cross-section library: sections
// of linear materials whose linear values follow by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BrandQuerschnitt.h"
#include "PruefModell.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/calc/ZeitabhaengigeSteifigkeit.h"
#include "rahmex/model/Brandgesetze.h"
#include "platform/core/AtomarSpeichern.h"
#include "sektra2/engine/Gastsprache.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace M = Modell;

constexpr double Ec = 30000.0, Es = 200000.0; // N/mm²; E·1000 gives kN/m²

// Runs the system check with the real library on the portal frame and compares the results with
// values worked out by hand. The frame brings section 0 and bars 0 to 2, so the first section a
// test adds gets index 1.
class MitSektra2 : public SystemPruefungTest {
protected:
    void SetUp() override
    {
        // The base has to run first, because it resets the model to which the frame and the
        // materials are then added.
        SystemPruefungTest::SetUp();
        M::Rahmen();
        beton = Material(true, Ec);
        stahl = Material(false, Es);
    }
    void TearDown() override
    {
        // The library keeps its sections in its own global lists, which would otherwise still be
        // filled when the next test starts.
        ClearSektra2QuerschnittF();
        SystemPruefungTest::TearDown();
    }

    // Adds a material with a linear law and the given modulus, which keeps the expected stiffness
    // a plain sum of E·A and E·I.
    static int Material(bool istBeton, double E)
    {
        sektra2::TMaterial& m = BaustoffListe.Add();
        m.Name = istBeton ? "linearer Beton" : "linearer Stahl";
        m.Typ = sektra2::Materialgesetz::Linear;
        m.Beton = istBeton;
        m.EModul = E;
        return BaustoffListe.Count() - 1;
    }
    // Rectangle b × h of type 2 with As (cm²) at the bottom and at the top, 0.05 m from the faces.
    TQuerschnitt& Rechteck(double b, double h, double As, const std::string& name = "R")
    {
        TQuerschnitt& q = M::Querschnitt(QSTyp::Stahlbeton, name);
        q.ExtraVar[15] = 1;
        q.Breite = b;
        q.Hoehe = h;
        q.d1 = q.d2 = 0.05;
        q.As1 = q.As2 = As;
        q.MaterialBeton = beton;
        q.MaterialStahl = stahl;
        return q;
    }
    // Gives the beam, bar 1, section q at both ends. Tests call it with QSListe.Count() just
    // before they add the section, so the index becomes valid with the next entry.
    void AufDemRiegel(int q) { StabListe[1].QNrA = StabListe[1].QNrE = q; }
    // Concrete area net of the bars when the library's settings ask for it.
    static double Netto(double Ac, double As)
    {
        return sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] == 1 ? Ac - As : Ac;
    }
    // EA and EI (kN, kNm²) of a rectangle with bars at ±(h/2 − 0.05), E of the concrete divided by m.
    static double EA(double b, double h, double As, double m = 1.0)
    {
        // As is the steel of one side in cm². Two sides of 5 cm² make 0.001 m², so a gross section
        // of 0.3 × 0.5 m has EA = 4.5e6 + 2e5 = 4.7e6 kN.
        const double as = 2.0 * As / 1e4;
        return Ec * 1000.0 / m * Netto(b * h, as) + Es * 1000.0 * as;
    }
    static double EI(double b, double h, double As)
    {
        const double as = 2.0 * As / 1e4, z = h / 2.0 - 0.05;
        // For 0.3 × 0.5 m and 5 cm² per side z is 0.2, Is is 4e-5 and Ic is 0.003125 m⁴. With the
        // gross concrete this gives EI = 93750 + 8000 = 101750 kNm².
        const double Is = as * z * z, Ic = b * h * h * h / 12.0;
        return Ec * 1000.0 * Netto(Ic, Is) + Es * 1000.0 * Is;
    }

    Sektra2Bibliothek sektra2;
    int beton = 0, stahl = 0;
};

TEST_F(MitSektra2, StahlbetonRechteckMitLinearenWerten)
{
    AufDemRiegel(QSListe.Count());
    TQuerschnitt& q = Rechteck(0.3, 0.5, 5.0);
    ASSERT_TRUE(CheckSystem(sektra2, markierung)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(q.Sektra2Nr, 0);
    EXPECT_EQ(q.v, 0);
    EXPECT_NEAR(q.EA_p, EA(0.3, 0.5, 5.0), 1e-6 * EA(0.3, 0.5, 5.0));
    EXPECT_NEAR(q.EA_n, q.EA_p, 1e-6 * q.EA_p);
    EXPECT_NEAR(q.EI_p, EI(0.3, 0.5, 5.0), 1e-4 * EI(0.3, 0.5, 5.0));
    EXPECT_NEAR(q.EI_n, q.EI_p, 1e-4 * q.EI_p);
    EXPECT_NEAR(q.zo, -0.25, 1e-12);
    EXPECT_NEAR(q.zu, 0.25, 1e-12);
}

TEST_F(MitSektra2, BemessungR1BelegtZweiNummernDerKreisEine)
{
    // Sections 1 to 3 follow the linear section of the frame. Rechteck() sets them up as
    // reinforced concrete, and the first two are then turned into design sections, which take
    // their size from slots 16 and up.
    TQuerschnitt& b = Rechteck(0.3, 0.6, 0.0, "B");
    b.Typ = QSTyp::Bemessung;
    b.EI = b.EA = b.GA = 1e5;
    b.TypR = 1;
    b.ExtraVar[16] = 0.3;
    b.ExtraVar[17] = 0.6;
    TQuerschnitt& k = Rechteck(0.3, 0.6, 0.0, "K");
    k.Typ = QSTyp::Bemessung;
    k.EI = k.EA = k.GA = 1e5;
    k.ExtraVar[15] = 2;
    k.ExtraVar[16] = 0.25;
    TQuerschnitt& r = Rechteck(0.3, 0.5, 5.0, "danach");
    // Extra bars along the beam make all three sections count as used, since unused ones get no
    // library number.
    M::Stab(1, 2, 1);
    M::Stab(1, 2, 2);
    M::Stab(1, 2, 3);
    ASSERT_TRUE(CheckSystem(sektra2, markierung)) << ::testing::PrintToString(Texte());
    // The rectangle with arrangement 1 takes numbers 0 and 1, the circle takes 2 and the last
    // section 3.
    EXPECT_EQ(b.Sektra2Nr, 0);
    EXPECT_EQ(k.Sektra2Nr, 2);
    EXPECT_EQ(r.Sektra2Nr, 3);
    EXPECT_TRUE(sektra2.ArbeitsquerschnittSetzen(3, 1, 1, 1));
    // Number 4 does not exist, so the library holds exactly the four sections counted above.
    EXPECT_FALSE(sektra2.ArbeitsquerschnittSetzen(4, 1, 1, 1));
}

TEST_F(MitSektra2, SchleuderbetonRing)
{
    AufDemRiegel(QSListe.Count());
    TQuerschnitt& q = M::Querschnitt(QSTyp::Schleuderbeton, "S");
    q.Breite = 0.6; // outer diameter
    q.Hoehe = 0.3;  // inner diameter
    q.MaterialBeton = beton;
    q.ExtraVar[16] = stahl;
    // Layer 1 has 24 cm² of steel at a distance of 0.05 m. The layers 2 and 3 are switched off
    // below with material -1.
    q.ExtraVar[19] = 0.05;
    q.ExtraVar[21] = 24.0;
    q.ExtraVar[26] = q.ExtraVar[36] = -1;
    ASSERT_TRUE(CheckSystem(sektra2, markierung)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(q.v, 0);
    // 12-cornered polygons of the circles' areas.
    const double Ac = 3.1415926535897932385 * (0.3 * 0.3 - 0.15 * 0.15), as = 24e-4;
    // The ring has 0.0675·π, about 0.2121 m², and the steel 0.0024 m². With the gross concrete
    // area EA is about 6.36e6 + 0.48e6 = 6.84e6 kN.
    const double ea = Ec * 1000.0 * Netto(Ac, as) + Es * 1000.0 * as;
    EXPECT_NEAR(q.EA_p, ea, 1e-6 * ea);
    EXPECT_NEAR(q.zu, 0.3, 1e-12);
}

TEST_F(MitSektra2, QuerschnittsdateiWieDasRechteck)
{
    const auto ordner = std::filesystem::temp_directory_path() / "rahmex_sektra2_datei";
    std::filesystem::create_directories(ordner);
    // The check looks for section files in this global directory. The slash at the end is needed
    // because the file name is simply appended.
    DatenVerzeichnis = ordner.string() + "/";
    const sektra2::TMaterial &mb = BaustoffListe[beton], &ms = BaustoffListe[stahl];
    // Writes the same section that Rechteck(0.3, 0.5, 5.0) describes, so the loaded file has to
    // meet the same hand formulas. The builder returns 0 on success.
    ASSERT_EQ(sektra2::CreateRQuerschnitt(0.3, 0.5, 0, 0, 0.05, 0.05, 5, 5, 0, mb, ms, DatenVerzeichnis + "R.qsk",
                                          -3.5, -2, 25, -5, 100, 1, 0, 0, 0, 0, 0, nullptr, nullptr),
              0);
    AufDemRiegel(QSListe.Count());
    TQuerschnitt& q = M::Querschnitt(QSTyp::Sektra2Datei, "D");
    q.Sektra2Name = "R.qsk";
    q.BzgPktSektra2 = 0;
    ASSERT_TRUE(CheckSystem(sektra2, markierung)) << ::testing::PrintToString(Texte());
    EXPECT_NEAR(q.EA_p, EA(0.3, 0.5, 5.0), 1e-6 * EA(0.3, 0.5, 5.0));
    EXPECT_NEAR(q.EI_p, EI(0.3, 0.5, 5.0), 1e-4 * EI(0.3, 0.5, 5.0));
    EXPECT_NEAR(q.zo, -0.25, 1e-9);
    EXPECT_NEAR(q.zu, 0.25, 1e-9);
    std::filesystem::remove_all(ordner);
}

TEST_F(MitSektra2, VoutePolynomeZwischenZweiRechtecken)
{
    Rechteck(0.3, 0.5, 5.0, "A");
    Rechteck(0.3, 0.8, 5.0, "E");
    Rechteck(0.3, 0.5, 5.0, "A2");
    StabListe[1].QNrA = 1;
    StabListe[1].QNrE = 2;
    // Bar 0 runs from section 1 to section 3, which have the same values but different numbers. It
    // therefore still counts as a haunch and gets polynomials.
    StabListe[0].QNrA = 1;
    StabListe[0].QNrE = 3;
    ASSERT_TRUE(CheckSystem(sektra2, markierung)) << ::testing::PrintToString(Texte());
    ASSERT_TRUE(StabListe[1].Gevoutet);
    // EI_p is the fifth quantity: coefficients c0..c3 in slots 17..20.
    const TVektor40& p = StabListe[1].PolynomVoute;
    // At the start of the bar the polynomial is c0 alone, at the end it is the sum of all four
    // coefficients. The two values must match the stiffness of section 1 and section 2.
    EXPECT_NEAR(p[17], QSListe[1].EI_p, 1e-3 * QSListe[1].EI_p);
    EXPECT_NEAR(p[17] + p[18] + p[19] + p[20], QSListe[2].EI_p, 1e-3 * QSListe[2].EI_p);
    // Two equal sections: constant polynomials.
    const TVektor40& g = StabListe[0].PolynomVoute;
    EXPECT_NEAR(g[17], QSListe[1].EI_p, 1e-3 * QSListe[1].EI_p);
    // With equal ends the linear, quadratic and cubic terms must vanish, measured against the size
    // of EI_p.
    for (int k : {18, 19, 20}) EXPECT_NEAR(g[k], 0.0, 1e-6 * QSListe[1].EI_p);
}

// Goes through all load steps and compares the stiffness with the hand value. Shrinkage grows with
// t and creep with t², so a mix-up of the two histories would show in every step between the first
// and the last.
TEST_F(MitSektra2, SteifigkeitJeLaststufeFolgtDemKriechverlauf)
{
    TLastverlauf& quadratisch = LastverlaufListe.Add();
    quadratisch.LastschrittTyp = Verlaufsform::Quadratisch;
    BerechneLastverlaeufe(LastverlaufListe, Berechnungsparameter.AnzLastschritte);
    // The parameter counts from 1, as 0 stands for no history. The value 2 therefore selects entry
    // 1, the quadratic one added above.
    Berechnungsparameter.LVKriechen = 2; // history 1
    AufDemRiegel(QSListe.Count());
    TQuerschnitt& q = Rechteck(0.3, 0.5, 5.0);
    q.ExtraVar[2] = -0.3; // shrinkage strain, following history 0 (linear)
    q.ExtraVar[3] = 2.0;  // creep coefficient
    ASSERT_TRUE(CheckSystem(sektra2, markierung)) << ::testing::PrintToString(Texte());
    ASSERT_EQ(q.v, 1);
    const int n = Berechnungsparameter.AnzLastschritte;
    for (int j = 1; j <= n; ++j) {
        SCOPED_TRACE(j);
        // The factors are worked out anew for the step, and the stiffness call then overwrites the
        // values in the section, so q has to be read inside the loop.
        const Schrittfaktoren f = SetLoadFactors(j, LastfallListe, LastverlaufListe, Berechnungsparameter);
        ASSERT_TRUE(SetLinStiffnessV(QSListe, StabListe, f, SteifigkeitsfehlerAlle, sektra2));
        const double t = static_cast<double>(j) / n;
        // Creep divides the concrete modulus by 1 + t²·2. Halfway that is 1.5 and at the end 3,
        // where the gross section keeps EA = 1.5e6 + 2e5 = 1.7e6 kN.
        const double ea = EA(0.3, 0.5, 5.0, 1.0 + t * t * 2.0);
        EXPECT_NEAR(q.EA_p, ea, 1e-6 * ea);
        // The steel restrains the shrinkage of t·0.3 mm/m: free of forces at t·0.3·EsAs / EA.
        const double eps0 = t * 0.3 * Es * 1000.0 * 10e-4 / ea;
        // Only the size is compared, not the sign. In the last step the gross section gives 0.3 ·
        // 2e5 / 1.7e6, about 0.035 mm/m.
        EXPECT_NEAR(std::abs(q.vEps0), eps0, 1e-6);
        // The steel is the same at top and bottom, so shrinkage shortens the section without
        // bending it.
        EXPECT_NEAR(q.vk0, 0.0, 1e-9);
        EXPECT_EQ(q.v, 1);
    }
}

// A spun-concrete section in fire goes to the library with the creep coefficient of the
// section and no shrinkage strain (the library's argument order: creep, then shrinkage).
TEST_F(MitSektra2, SchleuderbetonImBrandMitKriechzahlOhneSchwinddehnung)
{
    AufDemRiegel(QSListe.Count());
    TQuerschnitt& q = M::Querschnitt(QSTyp::SchleuderbetonTemp, "Brand");
    SchleuderbetonImBrand(q, 0.55, 0.23, 3);
    q.ExtraVar[3] = 2.0; // creep coefficient
    q.ExtraVar[2] = 0.0; // shrinkage strain
    q.ExtraVar[6] = 0.5;
    // The check needs a material law for each ring. The count before and after shows that these
    // laws do not stay behind in the material list of the model.
    const int baustoffe = BaustoffListe.Count();
    ASSERT_TRUE(CheckSystem(sektra2, markierung)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(BaustoffListe.Count(), baustoffe);
    const sektra2::TSektra2Querschnitt& k = sektra2::KSektra2[q.Sektra2Nr];
    // Two clearly different values, 2 and 0, so that swapped arguments for creep and shrinkage
    // would be noticed.
    EXPECT_EQ(k.phi, 2.0);
    EXPECT_EQ(k.EpsS, 0.0);
    EXPECT_EQ(k.AbminderungFct, 0.5);
    // Three rings of 26 corners and one layer of 12 bars; three ring laws and one steel law.
    EXPECT_EQ(k.KGruppeF.Count(), 3);
    EXPECT_EQ(k.KMaterialF.Count(), 4);
    EXPECT_EQ(k.KPktF.Count(), 3 * 26 + 12);
    EXPECT_EQ(q.v, 1);
    EXPECT_EQ(q.ExtraVar[2], 0.0);
    // Linear stiffness in compression: the slopes at the origin of the 20 °C laws on the rings'
    // area (12-cornered polygons of the circles' areas, concrete creeping with 1 + phi) and the bars.
    sektra2::TMaterial beton;
    // This local material hides the index of the same name in the fixture. It receives the
    // concrete law for 20 °C, whose modulus is used below.
    double fcd = -90.0;
    BerechneMaterialgesetzBeton(beton, fcd, 20.0, 1);
    const double pi = 3.1415926535897932385;
    const double Ac = pi * (0.275 * 0.275 - 0.115 * 0.115), as = 12 * pi * 0.02 * 0.02 / 4;
    // The concrete modulus is divided by 1 + phi = 3, while the bars keep their full modulus.
    const double ea = beton.EModul * 1000.0 / 3.0 * Netto(Ac, as) + Es * 1000.0 * as;
    EXPECT_NEAR(q.EA_n, ea, 1e-6 * ea);
    // The polygon with 12 corners has the area of the circle, so its corners lie further out. Its
    // area is 3R², and from 3R² = πr² follows R = r / √(3/π) = 0.275 / 0.9772, about 0.2814 m.
    EXPECT_NEAR(q.zu, 0.275 / 0.977205024, 1e-12);
}

// A section file whose concrete has a law the library cannot integrate, or whose geometry holds
// a value that is no finite number or beyond every section, is refused, naming the file, the
// material, point, polygon or group and the value. The file is the library's own: written by its
// builder, and where the geometry is changed, read and written again by its reader and writer.
struct DateiWertFall {
    const char* name;
    // Changes the concrete before the file is written. Null leaves the material as it is.
    void (*aendere)(sektra2::TMaterial& beton);
    // Points 0 to 3 are the corners of polygon 1, points 4 to 7 the bars of group 1.
    void (*aendereDatei)(sektra2::QuerschnittsListen& q);
    // The complete text expected in each language. The test allows this one message and no other.
    const char* deutsch;
    const char* englisch;
};

// Reads the section file, changes it and writes it again, all by the library.
void AendereDatei(const std::string& pfad, void (*aendere)(sektra2::QuerschnittsListen&))
{
    std::string bytes;
    // A failed ASSERT leaves only this function and not the test that called it. The test then
    // goes on with the file unchanged and fails again on the message.
    ASSERT_TRUE(platform::LiesDatei(pfad, bytes));
    sektra2::QuerschnittsListen q;
    std::string titel;
    std::array<double, 21> real{};
    std::array<int, 21> ganz{};
    // The content object refers to the local variables, so reading fills them and writing takes
    // the changed values from them. Title and numbers pass through untouched.
    const sektra2::DateiInhalt inhalt{q, titel, real, ganz};
    const std::span<const std::uint8_t> daten(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_EQ(sektra2::LiesQuerschnitt(daten, inhalt).Status, sektra2::LeseStatus::Ok);
    // Four corners and four bars. The point numbers used in the cases and in their messages depend
    // on this order.
    ASSERT_EQ(q.Pkt.Count(), 8);
    aendere(q);
    ASSERT_TRUE(platform::SpeichereAtomar(pfad, sektra2::SchreibeQuerschnitt(inhalt)));
}

class DateiWert : public MitSektra2, public ::testing::WithParamInterface<DateiWertFall> {};

// Writes a section file with one bad value and expects the check to refuse it with exactly one
// message, in German and in English. The value is put either into the material before writing or
// into the geometry afterwards.
TEST_P(DateiWert, WirdMitDateiUndWertAbgelehnt)
{
    const DateiWertFall& f = GetParam();
    // The name of the case is part of the directory name, so cases running at the same time do not
    // overwrite each other's files.
    const auto ordner = std::filesystem::temp_directory_path() / ("rahmex_dateiwert_" + std::string(f.name));
    std::filesystem::create_directories(ordner);
    DatenVerzeichnis = ordner.string() + "/";
    // A copy, so that the bad value goes into the file and the material list of the model stays as
    // it was.
    sektra2::TMaterial mb = BaustoffListe[beton];
    mb.Name = "C-Datei";
    if (f.aendere) f.aendere(mb);
    const sektra2::TMaterial& ms = BaustoffListe[stahl];
    const std::string datei = std::string(f.name) + ".qsk";
    sektra2::CreateRQuerschnitt(0.3, 0.5, 0, 0, 0.05, 0.05, 5, 5, 0, mb, ms, DatenVerzeichnis + datei, -3.5, -2, 25,
                                -5, 100, 1, 0, 0, 0, 0, 0, nullptr, nullptr);
    // The return code of the builder is not looked at, because some materials are bad on purpose.
    // The test does need the file, though.
    ASSERT_TRUE(std::filesystem::exists(ordner / datei));
    if (f.aendereDatei) AendereDatei(DatenVerzeichnis + datei, f.aendereDatei);
    AufDemRiegel(QSListe.Count());
    TQuerschnitt& q = M::Querschnitt(QSTyp::Sektra2Datei, "D");
    q.Sektra2Name = datei;
    q.BzgPktSektra2 = 0;
    // The same section is checked twice. The messages are emptied before each run and the library
    // lists after it, so the second run starts like the first.
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "English" : "Deutsch");
        SpracheEnglisch = englisch;
        dialoge.Leeren();
        EXPECT_FALSE(CheckSystem(sektra2, markierung));
        EXPECT_EQ(Texte(), std::vector<std::string>{englisch ? f.englisch : f.deutsch});
        ClearSektra2QuerschnittF();
    }
    std::filesystem::remove_all(ordner);
}

// Expands to two initialisers separated by a comma, the German and the English text, which fill
// the last two members of a case. The arguments must be string literals, because the parts are
// joined by placing them side by side.
#define DATEIWERT(datei, de, en)                                                                                  \
    "Die Querschnittsdatei " datei " enthält Werte, die nicht berechnet werden können:\r\n\r\n   " de            \
    ".\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",                                                     \
        "The cross-section file " datei " holds values that can not be calculated:\r\n\r\n   " en                  \
        ".\r\n\r\nThe calculation can not be performed!"

// Cases with a bad material law. In each of them a single value is wrong and the message has to
// name exactly that one. The messages count the concrete as material 2 of the file.
INSTANTIATE_TEST_SUITE_P(
    Baustoffe, DateiWert,
    ::testing::Values(
        DateiWertFall{"Gesetz99", [](sektra2::TMaterial& m) { m.Typ = 99; }, nullptr,
                      DATEIWERT("Gesetz99.qsk", "Baustoff 2 (C-Datei): unbekanntes Materialgesetz 99 (1, 2, 4 oder 16)",
                                "Material 2 (C-Datei): unknown material law 99 (1, 2, 4 or 16)")},
        DateiWertFall{"ParabelNaN",
                      [](sektra2::TMaterial& m) {
                          m.Typ = sektra2::Materialgesetz::ParabelRechteck;
                          // The other two parameters are finite, so the exponent is the value the
                          // message has to name.
                          m.PRL[1] = -20000.0;
                          m.PRL[2] = -2.0;
                          m.PRL[3] = std::nan("");
                      },
                      nullptr,
                      DATEIWERT("ParabelNaN.qsk",
                                "Baustoff 2 (C-Datei): der Wert \"Exponent n (bestimmt die Völligkeit der Parabel)\" "
                                "(Druck) = NaN ist keine endliche Zahl",
                                "Material 2 (C-Datei): the value \"Exponent n (defines shape of parabola)\" "
                                "(compression) = NaN is no finite number")},
        DateiWertFall{"MitwirkungNaN", [](sektra2::TMaterial& m) { m.MWB[2] = std::nan(""); }, nullptr,
                      DATEIWERT("MitwirkungNaN.qsk",
                                "Baustoff 2 (C-Datei): der Wert \"Exponent n, bestimmt den Verlauf der Abminderung\" "
                                "(Mitwirkung des Betons auf Zug) = NaN ist keine endliche Zahl",
                                "Material 2 (C-Datei): the value \"Exponent n, defines shape of reduction\" (tension "
                                "stiffening) = NaN is no finite number")},
        DateiWertFall{"MitwirkungUnendlich", [](sektra2::TMaterial& m) { m.MWB[1] = -HUGE_VAL; }, nullptr,
                      DATEIWERT("MitwirkungUnendlich.qsk",
                                "Baustoff 2 (C-Datei): der Wert \"Keine versteifende Wirkung mehr ab "
                                "Betonstahldehnung\" (Mitwirkung des Betons auf Zug) = -inf ist keine endliche Zahl",
                                "Material 2 (C-Datei): the value \"No stiffening effect after reinforcement strain\" "
                                "(tension stiffening) = -inf is no finite number")},
        DateiWertFall{"EC2kNaN",
                      [](sektra2::TMaterial& m) {
                          m.Typ = sektra2::Materialgesetz::BetonEC2;
                          m.PEC2[1] = -30000.0;
                          m.PEC2[2] = -2.2;
                          m.PEC2[3] = 33000.0;
                          // Here too the first three parameters are finite and only k is not a
                          // number.
                          m.PEC2[4] = std::nan("");
                      },
                      nullptr,
                      DATEIWERT("EC2kNaN.qsk",
                                "Baustoff 2 (C-Datei): der Wert \"k = 1,1 * E.c * eps.c1 / f.c\" (Druck) = NaN ist "
                                "keine endliche Zahl",
                                "Material 2 (C-Datei): the value \"k = 1.1 * E.c * eps.c1 / f.c\" (compression) = NaN "
                                "is no finite number")},
        // The reader itself refuses a point table that is not sound.
        DateiWertFall{"TabelleNaN",
                      [](sektra2::TMaterial& m) {
                          m.Typ = sektra2::Materialgesetz::Tabelle;
                          m.pAnz = 4;
                          m.px = {-3.5, -2.0, 0.0, 1.0};
                          // The bad value is the last of the four entries. The message counts the
                          // points from 1 and therefore calls it point 4.
                          m.py = {-20000.0, -20000.0, 0.0, std::nan("")};
                      },
                      nullptr,
                      "Die Datei TabelleNaN.qsk konnte nicht korrekt gelesen werden.\r\nFolgender Fehler trat "
                      "auf: \r\nBaustoff 2 (C-Datei): Punkt 4 der Punkttabelle ist keine endliche Zahl",
                      "Reading the file TabelleNaN.qsk an error occurred.\r\nError code: \r\nMaterial 2 (C-Datei): "
                      "point 4 of the point table is no finite number"}),
    [](const ::testing::TestParamInfo<DateiWertFall>& i) { return std::string(i.param.name); });

// Cases with bad geometry. The messages number points by their index from 0, but polygons from 1:
// entry 0 of Gruppe is polygon 1, while entry 1 of BewGr is reinforcement group 1.
INSTANTIATE_TEST_SUITE_P(
    Geometrie, DateiWert,
    ::testing::Values(
        DateiWertFall{"EckeNaN", nullptr, [](sektra2::QuerschnittsListen& q) { q.Pkt[1].yReal = std::nan(""); },
                      DATEIWERT("EckeNaN.qsk", "Punkt Nr. 1: y = NaN m ist keine endliche Zahl",
                                "Point No. 1: y = NaN m is no finite number")},
        DateiWertFall{"EckeUnendlich", nullptr, [](sektra2::QuerschnittsListen& q) { q.Pkt[2].zReal = HUGE_VAL; },
                      DATEIWERT("EckeUnendlich.qsk", "Punkt Nr. 2: z = inf m ist keine endliche Zahl",
                                "Point No. 2: z = inf m is no finite number")},
        DateiWertFall{"Ecke1e300", nullptr, [](sektra2::QuerschnittsListen& q) { q.Pkt[0].yReal = 1e300; },
                      DATEIWERT("Ecke1e300.qsk", "Punkt Nr. 0: y = 1e300 m liegt nicht zwischen -1000000 und 1000000 m",
                                "Point No. 0: y = 1e300 m is not between -1000000 and 1000000 m")},
        DateiWertFall{"StabflaecheNaN", nullptr, [](sektra2::QuerschnittsListen& q) { q.Pkt[4].Flaeche = std::nan(""); },
                      DATEIWERT("StabflaecheNaN.qsk", "Stab (Punkt Nr. 4): Fläche = NaN cm² ist keine endliche Zahl",
                                "Bar (point No. 4): area = NaN cm² is no finite number")},
        DateiWertFall{"Stabflaeche1e300", nullptr, [](sektra2::QuerschnittsListen& q) { q.Pkt[7].Flaeche = 1e300; },
                      DATEIWERT("Stabflaeche1e300.qsk",
                                "Stab (Punkt Nr. 7): Fläche = 1e300 cm² liegt nicht zwischen -10000 und 10000 cm²",
                                "Bar (point No. 7): area = 1e300 cm² is not between -10000 and 10000 cm²")},
        DateiWertFall{"StabUnendlichWeit", nullptr, [](sektra2::QuerschnittsListen& q) { q.Pkt[5].zReal = -HUGE_VAL; },
                      DATEIWERT("StabUnendlichWeit.qsk", "Stab (Punkt Nr. 5): z = -inf m ist keine endliche Zahl",
                                "Bar (point No. 5): z = -inf m is no finite number")},
        // The prestrain planes of the file's items, values of the same kind.
        DateiWertFall{"GruppenvordehnungNaN", nullptr, [](sektra2::QuerschnittsListen& q) { q.BewGr[1].Eps0 = std::nan(""); },
                      DATEIWERT("GruppenvordehnungNaN.qsk",
                                "Bewehrungsgruppe 1: Vordehnung eps.0 = NaN mm/m ist keine endliche Zahl",
                                "Reinforcement group 1: prestrain eps.0 = NaN mm/m is no finite number")},
        DateiWertFall{"PolygonkruemmungUnendlich", nullptr,
                      [](sektra2::QuerschnittsListen& q) { q.Gruppe[0].ky = HUGE_VAL; },
                      DATEIWERT("PolygonkruemmungUnendlich.qsk",
                                "Polygon Nr. 1: Vorkrümmung k.y = inf mm/m/m ist keine endliche Zahl",
                                "Polygon No. 1: precurvature k.y = inf mm/m/m is no finite number")},
        // Finite, but beyond what any material lasts: the polygon would carry nothing.
        DateiWertFall{"Polygonvordehnung1e8", nullptr, [](sektra2::QuerschnittsListen& q) { q.Gruppe[0].Eps0 = 1e8; },
                      DATEIWERT("Polygonvordehnung1e8.qsk",
                                "Polygon Nr. 1: Vordehnung eps.0 = 100000000 mm/m liegt nicht zwischen -100 und 100 mm/m",
                                "Polygon No. 1: prestrain eps.0 = 100000000 mm/m is not between -100 and 100 mm/m")},
        // A negative area is only a recess, a hole in the polygon it lies in: not a bar outside.
        DateiWertFall{"StabflaecheNegativ", nullptr,
                      [](sektra2::QuerschnittsListen& q) {
                          q.Pkt[6].Flaeche = -3.0;
                          // Moves the bar to y = 1 m, outside the section, which is only 0.3 m by
                          // 0.5 m. Inside the polygon a negative area would count as a recess.
                          q.Pkt[6].yReal = 1.0;
                      },
                      DATEIWERT("StabflaecheNegativ.qsk",
                                "Stab (Punkt Nr. 6): Fläche = -3 cm² ist nicht größer als 0 und liegt in keinem "
                                "Polygon (keine Aussparung)",
                                "Bar (point No. 6): area = -3 cm² is not greater than 0 and lies in no polygon (no "
                                "recess)")},
        // A recess that takes off more than its polygon holds: refused at once, not iterated for
        // a minute to no convergent solution.
        DateiWertFall{"Aussparung9000", nullptr,
                      [](sektra2::QuerschnittsListen& q) {
                          // The recess gets its own group with the material of the polygon, so
                          // that it takes away concrete and not steel.
                          sektra2::TBewGr& loch = q.BewGr.Add();
                          loch.MatNr = q.Gruppe[0].MatNr;
                          q.Pkt[6].BewGr = q.BewGr.Count() - 1;
                          // The size lies within the ±10000 cm² allowed for a bar, so the range
                          // check lets it pass. It is refused because the polygon holds only 0.3 ·
                          // 0.5 m² = 1500 cm².
                          q.Pkt[6].Flaeche = -9000.0;
                      },
                      DATEIWERT("Aussparung9000.qsk",
                                "Polygon Nr. 1: Aussparungen = 9000 cm² sind größer als seine Fläche = 1500 cm²",
                                "Polygon No. 1: recesses = 9000 cm² are larger than its area = 1500 cm²")}),
    [](const ::testing::TestParamInfo<DateiWertFall>& i) { return std::string(i.param.name); });
#undef DATEIWERT

// The library refuses a section file in the program's language, whatever language it was left in.
struct Sprachfall {
    // Becomes the name of the test and part of the directory name, so it has to be different for
    // each case.
    const char* name;
    bool englisch;
    const char* text;
};

class BibliotheksSprache : public MitSektra2, public ::testing::WithParamInterface<Sprachfall> {};

TEST_P(BibliotheksSprache, WieDasProgramm)
{
    const Sprachfall& f = GetParam();
    const auto ordner = std::filesystem::temp_directory_path() / ("rahmex_sektra2_sprache_" + std::string(f.name));
    std::filesystem::create_directories(ordner);
    DatenVerzeichnis = ordner.string() + "/";
    {
        // The inner block closes the stream, so that the text is fully written before the check
        // opens the file.
        std::ofstream o(DatenVerzeichnis + "K.qsk", std::ios::binary);
        o << "kein Querschnitt";
    }
    AufDemRiegel(QSListe.Count());
    M::Querschnitt(QSTyp::Sektra2Datei, "D").Sektra2Name = "K.qsk";
    SpracheEnglisch = f.englisch;
    // Puts the library into the other language on purpose. The message can come out right only if
    // the check passes the language of the program on to the library.
    sektra2::SetzeBibliothekssprache(!f.englisch);
    EXPECT_FALSE(CheckSystem(sektra2, markierung));
    // The text of the library has to arrive unchanged and as the only message.
    EXPECT_EQ(Texte(), std::vector<std::string>{f.text});
    std::filesystem::remove_all(ordner);
}

INSTANTIATE_TEST_SUITE_P(
    Sprachen, BibliotheksSprache,
    ::testing::Values(
        Sprachfall{"Deutsch", false, "Die Datei K.qsk ist beschädigt\r\noder stammt nicht von diesem Programm.\r\n\r\n"},
        Sprachfall{"Englisch", true, "The file K.qsk is damaged\r\nor is not saved with Sektra2.\r\n\r\n"}),
    [](const ::testing::TestParamInfo<Sprachfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
