// The spun-concrete pages: reading the fire page into its section, its lists and curves, the
// sketches' values and both saves read back by the library.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "rahmex/calc/BrandAufbau.h"
#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/QuerschnittSpeichern.h"
#include "rahmex/sections/SchleuderbetonDiagramme.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/sections/SchleuderbetonSkizzen.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TSektra2Querschnitt.h"
#include "tests/rahmex/sections/Brandstuetze.h"
#include "tests/rahmex/sections/QskLesen.h"

namespace rahmex::test {
namespace {

constexpr double Pi = std::numbers::pi;

// Each test starts from the same fire page, changes a few inputs and either reads the page into a
// section through Lesen or saves it. File dialog and message boxes are scripted, so a save runs
// without a user and its messages can be compared. The material lists are global and are reset
// before and after each test.
class SchleuderbetonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        // The order matters: index 0 is the concrete and index 1 the steel, and the pages select
        // their materials by these numbers.
        auto& b = BaustoffListe.Add();
        b.Name = "C50/60";
        b.Beton = true;
        b.Typ = 2;
        auto& st = BaustoffListe.Add();
        st.Name = "B500";
        st.Typ = 1;
        st.EModul = 200000;
        // The folder carries the test's name, so tests running side by side do not share files. It
        // is removed first because an aborted run may have left old ones behind.
        ordner_ = std::filesystem::temp_directory_path() /
                  ("rahmex_sb_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
        s.Name = "Stütze";
        s.Gamma = "25";
        s.Seite = QSSeite::SB;
        // On the fire page only the fifth limit arrives as entered. The first four are replaced by
        // values from the temperatures, so −3.5 and −2 do not show up in the results.
        s.Grenzen.Eps = {"-3,5", "-2", "25", "-5", "100"};
        SBSeite& p = s.SB;
        Brandstuetze(p);
        p.AnzRinge = "5";
        p.RingTeilung = 4;
        p.BrandDauer = 3;
        p.Zuschlag = 0;
        p.Feuchte = 2;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(ordner_);
        SetzeGlobalsZurueck();
    }
    // The refresh must come before the reading so that derived values of the page match the inputs
    // just changed. The section is returned anew each time, so a test can change the page and call
    // again.
    TQuerschnitt Lesen()
    {
        AktualisiereSeite(s);
        TQuerschnitt q;
        SBQuerschnittEinlesen(s, q);
        return q;
    }
    std::string Pfad(const char* n) const { return (ordner_ / n).string(); }

    std::filesystem::path ordner_;
    EditorSeiten s;
    platform::ScriptedDateiDialog dlg;
    // The boxes must be declared before the redirection, which is built from them; members are
    // created in this order and destroyed in reverse.
    platform::ScriptedDialogs boxen;
    platform::DialogeUmleitung umleitung{boxen};
};

TEST_F(SchleuderbetonTest, GepackteWerteUndLineareSteifigkeiten)
{
    TQuerschnitt q = Lesen();
    EXPECT_EQ(q.Typ, QSTyp::SchleuderbetonTemp);
    // Count and bar size share one number: count · 1000 plus the number of the size in its list.
    // 16 bars of size 10 give 16010, 8 bars of size 4 give 8004.
    EXPECT_EQ(q.As1, 16010.0); // 16 bars of 40 mm
    EXPECT_EQ(q.As2, 8004.0);
    EXPECT_EQ(q.TypR, 3005);
    EXPECT_EQ(q.Hoehe, 0.55); // a circle's D.2 is D.a
    // Circle D.a = 0.55, D.i = 0.23: a = b = 0.275, r = 0.115.
    const double E = 35e6;
    EXPECT_NEAR(q.EA, (0.075625 - 0.013225) * Pi * E, 1e-6);
    EXPECT_NEAR(q.EI, E * Pi / 4 * (0.275 * 0.275 * 0.275 * 0.275 - 0.115 * 0.115 * 0.115 * 0.115), 1e-6);
    // E/G = 2.4 corresponds to a Poisson's ratio of 0.2.
    EXPECT_NEAR(q.GA, q.EA / 2.4, 1e-6);
    EXPECT_EQ(q.zu, 0.275);
    EXPECT_EQ(q.ExtraVar[4], 1e12);
    // 16 · 12.566 cm² and 8 · 2.011 cm², truncated to hundredths.
    EXPECT_EQ(q.ExtraVar[22], 201.06);
    // 8 · 2.0106 is 16.085, so rounding would give 16.09; the 16.08 shows that the digits are cut
    // off.
    EXPECT_EQ(q.ExtraVar[23], 16.08);

    // Ellipse D.a = 0.6, D.2 = 0.5, D.i = 0.2: a = 0.3, b = 0.25, r = 0.1.
    s.SB.Form = 1;
    s.SB.Da = "0,6";
    s.SB.Da2 = "0,5";
    s.SB.Di = "0,2";
    q = Lesen();
    // a · b − r² = 0.3 · 0.25 − 0.01 = 0.065.
    EXPECT_NEAR(q.EA, 0.065 * Pi * E, 1e-6);
    // The half axis b lies in the bending direction and enters with its third power, 0.25³ =
    // 0.015625, while a enters only once.
    EXPECT_NEAR(q.EI, E * Pi / 4 * (0.3 * 0.015625 - 0.0001), 1e-6);
    EXPECT_NEAR(q.GA, 0.065 * Pi * E / 2.4, 1e-6);
    // Both edge distances follow the second diameter, 0.5 / 2, and not D.a.
    EXPECT_EQ(q.zo, 0.25);
    EXPECT_EQ(q.zu, 0.25);
    EXPECT_EQ(q.ExtraVar[15], 1.0);
}

TEST_F(SchleuderbetonTest, GrenzdehnungenJeLageNachIhrerStahlsorte)
{
    s.SB.Stahl1 = 0; // reinforcing steel
    s.SB.Stahl2 = 1; // prestressing steel
    const TQuerschnitt q = Lesen();
    // Slots 31 and 32 hold the temperatures of the two layers, slots 33 to 40 those of up to eight
    // rings.
    const double T1 = q.ExtraVar[31], T2 = q.ExtraVar[32];
    EXPECT_GT(T1, T2); // layer 1 lies nearer the fire
    EXPECT_GT(T2, 20.0);
    // Rings from the outermost inwards, cooler and cooler.
    for (int i = 2; i <= 5; ++i) EXPECT_LT(q.ExtraVar[32 + i], q.ExtraVar[31 + i]);
    // Five rings are in use; the slots of the three others keep room temperature.
    for (int i = 6; i <= 8; ++i) EXPECT_EQ(q.ExtraVar[32 + i], 20.0);
    // The start value lies far below any strain, so that the first ring replaces it.
    double e1 = -1e9, e2 = -1e9;
    for (int i = 1; i <= 5; ++i) {
        const double T = q.ExtraVar[32 + i], e = ThermischeDehnungBeton(0, T);
        // Each ring's limit is reduced by its own thermal strain, and the largest, least negative
        // result governs. The same functions are called here as expected values, which allows the
        // exact comparison below.
        e1 = std::max(e1, GrenzdehnungBetonT(T) - e);
        e2 = std::max(e2, EpsC1BetonT(0, T) - e);
    }
    EXPECT_EQ(q.eps[1], e1);
    EXPECT_EQ(q.eps[2], e2);
    // The steels differ, so the hotter layer need not have the larger thermal strain. Each layer
    // is therefore evaluated with its own steel before the larger value is taken.
    EXPECT_EQ(q.eps[3], std::max(20 - ThermischeDehnungStahl(0, T1), 20 - ThermischeDehnungStahl(1, T2)));
    EXPECT_EQ(q.eps[4], q.eps[1]);
    EXPECT_EQ(q.eps[5], 100.0);

    // A layer without bars does not enter; without bars at all the limit stays 20.
    s.SB.AnzA1 = 0;
    // Layer 2 keeps its temperature when the bars of layer 1 are gone, so T2 from the first
    // reading is still valid.
    EXPECT_EQ(Lesen().eps[3], 20 - ThermischeDehnungStahl(1, T2));
    EXPECT_EQ(Lesen().ExtraVar[22], 0.0);
    s.SB.AnzA2 = 0;
    EXPECT_EQ(Lesen().eps[3], 20.0);
}

TEST_F(SchleuderbetonTest, EinRingOhneBrandUeberall20Grad)
{
    s.SB.AnzRinge = "1";
    s.SB.BrandDauer = 0;
    const TQuerschnitt q = Lesen();
    // Two layers and eight ring slots, used or not.
    for (int k = 31; k <= 40; ++k) EXPECT_EQ(q.ExtraVar[k], 20.0) << k;
    EXPECT_EQ(q.eps[1], GrenzdehnungBetonT(20.0));
    // With no thermal strain to subtract, the concrete limit at 20 °C appears unchanged, and not
    // the −3.5 entered on the page.
    EXPECT_EQ(q.eps[1], -20.0);
    EXPECT_EQ(q.eps[2], EpsC1BetonT(0, 20.0));
    EXPECT_EQ(q.eps[3], 20.0); // no thermal strain at 20 °C
    // n = 1: the law list has both layers and the one ring; item 2 plots that ring.
    const SBTemperaturlisten l = SBTemperaturListen(s);
    // The extra entry for all rings together is missing with a single ring; with five rings there
    // are 2 + 1 + 5 entries.
    ASSERT_EQ(l.Baustoffe.size(), 3u);
    EXPECT_EQ(l.Baustoffe[0], "1. Bew.-Lage, T =  20°C - Betonstahl BSt 500 S");
    EXPECT_EQ(l.Baustoffe[2], "1. Ring, T =  20°C - C 70/85");
    // The curve has 43 points, as each ring has in the plot of all rings; a single ring picked
    // from several has 42.
    EXPECT_EQ(SBBaustoffKurve(s, 2, false).X.size(), 43u);
}

TEST_F(SchleuderbetonTest, FlaechenAusDenAktuellenEingabenUndRingzahlGeprueft)
{
    AktualisiereSeite(s);
    // A count changed without a new sketch is stored with its own area: 10 bars of 20 mm.
    s.SB.AnzA1 = 10;
    s.SB.DMA1 = 5;
    TQuerschnitt q;
    // Lesen is avoided on purpose: it would refresh the page first and hide an area left over from
    // the old count.
    SBQuerschnittEinlesen(s, q);
    // 10 · 3.1416 = 31.416 cm² is cut to 31.41 for the section, while the text for the user is
    // rounded to 31,42.
    EXPECT_EQ(q.ExtraVar[22], 31.41);
    EXPECT_EQ(SBLagenText(s.SB, 1), "31,42 cm²");

    // The ring count must be a number from 1 to 8. Zero, nine, letters and an empty field are
    // reported alike.
    for (const char* n : {"0", "9", "x", ""}) {
        s.SB.AnzRinge = n;
        EXPECT_NE(PruefeQuerschnittText(s, -1).find("Betonringe"), std::string::npos) << n;
    }
    s.SB.AnzRinge = "8";
    EXPECT_EQ(PruefeQuerschnittText(s, -1), "");
}

TEST_F(SchleuderbetonTest, ListenUndKurven)
{
    AktualisiereSeite(s);
    const SBTemperaturlisten l = SBTemperaturListen(s);
    ASSERT_EQ(l.Baustoffe.size(), 2u + 1u + 5u);
    EXPECT_EQ(l.Baustoffe[2], "Sigma-Eps-Linien von allen Betonringen");
    EXPECT_EQ(l.Zusammenfassung.rfind("1. Bew.-Lage r = 0,2300 m,  T =", 0), 0u);
    EXPECT_EQ(SBBaustoffKurve(s, 2, false).X.size(), 5u * 43u);
    EXPECT_EQ(SBBaustoffKurve(s, 3, false).X.size(), 42u);
    // −1 stands for no selection in the list.
    EXPECT_TRUE(SBBaustoffKurve(s, -1, false).X.empty());
    // Tension only: the compression branch lies at the origin, the end at (εy, fy).
    const SBKurve k = SBBaustoffKurve(s, 0, true);
    // Points 0 to 24 are the compression half with the middle point, which collapses to the
    // origin. The stress then rises to point 45, and points 46 to 48 repeat it.
    ASSERT_EQ(k.X.size(), 49u);
    EXPECT_TRUE(k.StahlWahl);
    for (int j = 0; j < 25; ++j) EXPECT_EQ(k.X[std::size_t(j)], 0.0);
    EXPECT_GT(k.Y[45], 0.0);
    for (int j = 46; j < 49; ++j) EXPECT_EQ(k.Y[std::size_t(j)], k.Y[45]);
    // A wall of no thickness gives no lists.
    s.SB.Di = "0,6";
    // D.i = 0.6 exceeds D.a = 0.55, so the wall would have a negative thickness of −0.025 m.
    EXPECT_TRUE(SBTemperaturListen(s).Baustoffe.empty());
}

TEST_F(SchleuderbetonTest, StahlwechselUndFaktorTemperatur)
{
    EXPECT_EQ(SBStabgroesseNachWechsel(6, 0), 6);
    EXPECT_EQ(SBStabgroessenTexte(0)[6], "25 mm / 4,91 cm²");
    // The size lists differ between the steels, so a selection is converted on a change: 11
    // becomes 6 and a missing selection becomes the first entry.
    EXPECT_EQ(SBStabgroesseNachWechsel(11, 1), 6);
    EXPECT_EQ(SBStabgroesseNachWechsel(-1, 1), 0);
    EXPECT_EQ(SBWalzungTexte(1)[1], "kaltgez., Kl. B");
    // The entered temperature is limited to 20 to 1200 °C, at both ends.
    EXPECT_EQ(SBFaktorTemperatur("1500"), 1200.0);
    EXPECT_EQ(SBFaktorTemperatur("10"), 20.0);
    AktualisiereSeite(s);
    // The text names the limited temperature, not the 1500 entered.
    SBKurve f = SBFaktoren(s, 2, "1500");
    EXPECT_EQ(f.Text.rfind("Dehnung eps.cu\r\n   für T = 1200,0°C   eps.u = -50\r\n", 0), 0u);
    ASSERT_EQ(f.X.size(), 25u);
    EXPECT_EQ(f.X.front(), 20.0);
    EXPECT_EQ(f.X.back(), 1200.0);
    f = SBFaktoren(s, 5, "10");
    EXPECT_NE(f.Text.find("bei T = 20°C\r\n   f.cd,T"), std::string::npos);
    EXPECT_EQ(f.X.size(), 42u);
    EXPECT_EQ(SBFaktoren(s, 7, "500").X.size(), 49u);
}

TEST_F(SchleuderbetonTest, SB2Werte)
{
    SB2Seite p;
    p.Daussen = "0,5";
    p.Dinnen = "0,25";
    // Of the texts in a group, the first is the bar diameter in mm, the second the count and the
    // third the distance of the bars from the outer face in m.
    p.Gruppe[1] = {0, 0, "16", "12", "0,04", "0"};
    p.Gruppe[2] = {0, 0, "12", "0", "0,07", "0"};
    const SB2Infos w = SB2Werte(p);
    // The total comes from the unrounded bar area, 12 · 2.0106 = 24.127; the rounded 2,01 of the
    // same label would give 24,12.
    EXPECT_EQ(w.LabelAs[1], "A.s,ges = 12 x 2,01 cm² = 24,13 cm²");
    EXPECT_EQ(w.LabelS[1], "s =110 mm"); // 0.21 · 2π / 12
    // The bars lie on radius 0.25 − 0.04 = 0.21 m, hence 1.3195 / 12 = 0.110 m.
    EXPECT_EQ(w.LabelS[2], "");
    // A group without bars has no spacing, so nothing is divided by its count of zero.
    EXPECT_FALSE(w.Abstand[2].has_value());
    EXPECT_NEAR(w.Flaeche, (0.0625 - 0.015625) * Pi, 1e-15);
    EXPECT_EQ(w.Label116, "Querschnittsfläche A.c = 0,1473 m²       Wanddicke t = 0,125 m");
    // π/64 · (0.5⁴ − 0.25⁴) = 0.002876.
    EXPECT_EQ(w.Label113, "Flächenträgheitsmoment I.yy = 0,002876 m^4");
}

TEST_F(SchleuderbetonTest, BrandSpeichernDreiRingeGelesenVonDerBibliothek)
{
    s.SB.AnzRinge = "3";
    s.SB.RingTeilung = 0;
    AktualisiereSeite(s);
    // A foreign entry is added so that the counts taken next can show whether saving leaves the
    // model's global lists as they were.
    QSListe.Add().Name = "Andere";
    const int qs = QSListe.Count(), bs = BaustoffListe.Count();
    const sektra2::TMaterial b0 = BaustoffListe[0];
    // The answer has to be queued before the save opens the dialog.
    dlg.Waehle(Pfad("Brand.qsk"));
    ASSERT_EQ(SpeichereSeite(s, -1, dlg), SpeicherErgebnis::Gespeichert);
    EXPECT_EQ(boxen.Protokoll().back().text, "Es wurde folgender Sektra2-Datensatz erzeugt:\r\n\r\n     Brand.qsk\r\n");
    EXPECT_EQ(QSListe.Count(), qs);
    EXPECT_EQ(BaustoffListe.Count(), bs);
    EXPECT_EQ(BaustoffListe[0].Name, b0.Name);

    sektra2::QuerschnittsListen l;
    LiesQsk(ordner_ / "Brand.qsk", l);
    ASSERT_EQ(l.Gruppe.Count(), 3);
    // Equal rings of the wall from 0.275 to 0.115 m.
    const double r[] = {0.275, 0.275 - 0.16 / 3, 0.275 - 0.32 / 3, 0.115};
    // The rings share their boundary radii, so the three areas add up to the whole wall without
    // gap or overlap.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(PolygonFlaeche(l, i), Pi * (r[i] * r[i] - r[i + 1] * r[i + 1]), 1e-12) << i;
    int staebe[3] = {0, 0, 0};
    // The bars are counted by layer number, which starts at 1; entry 0 stays unused.
    for (int i = 0; i < l.Pkt.Count(); ++i)
        if (l.Pkt[i].IstStab()) ++staebe[l.Pkt[i].BewGr];
    EXPECT_EQ(staebe[1], 16);
    EXPECT_EQ(staebe[2], 8);
    EXPECT_EQ(l.Material.Count(), 5); // three rings, two layers
    EXPECT_EQ(l.Material[0].Name.rfind("Ring 1, T =", 0), 0u);
}

TEST_F(SchleuderbetonTest, BrandSpeichernPrueftVorher)
{
    s.SB.AnzRinge = "9";
    // The answer is ready in case the dialog should open after all; the checks below then show
    // that neither a call nor a file came about.
    dlg.Waehle(Pfad("Nie.qsk"));
    EXPECT_EQ(SpeichereSeite(s, -1, dlg), SpeicherErgebnis::Ungueltig);
    s.SB.AnzRinge = "2";
    // Each layer may be empty on its own, but a section without bars in both is refused.
    s.SB.AnzA1 = s.SB.AnzA2 = 0;
    EXPECT_EQ(SpeichereSeite(s, -1, dlg), SpeicherErgebnis::Ungueltig);
    EXPECT_TRUE(dlg.Aufrufe().empty());
    EXPECT_FALSE(std::filesystem::exists(ordner_ / "Nie.qsk"));
}

// The builder takes the creep coefficient before the shrinkage strain.
TEST_F(SchleuderbetonTest, KriechzahlUndSchwinddehnungInDerReihenfolgeDerBibliothek)
{
    TQuerschnitt q = Lesen();
    // Slot 3 carries the creep coefficient and slot 6 the reduction factor. With 2.0 against a
    // shrinkage of 0, exchanged arguments would be noticed at once.
    q.ExtraVar[3] = 2.0;
    q.ExtraVar[6] = 0.5;
    const SchleuderbetonAufbau a = SchleuderbetonBauwerte(q);
    EXPECT_EQ(a.Zeit.phi, 2.0);
    EXPECT_EQ(a.Zeit.EpsS, 0.0);
    // The library's sections are global. They are cleared before building, so that nothing older
    // is found, and again at the end for the tests that follow.
    ClearSektra2QuerschnittF();
    const int nr = CreateSchleuderbetonAus(a, 0, "");
    // The number is used as an index right after this, so a negative one has to stop the test
    // here.
    ASSERT_GE(nr, 0);
    EXPECT_EQ(sektra2::KSektra2[nr].phi, 2.0);
    EXPECT_EQ(sektra2::KSektra2[nr].EpsS, 0.0);
    EXPECT_EQ(sektra2::KSektra2[nr].AbminderungFct, 0.5);
    ClearSektra2QuerschnittF();
}

// The empty group lies between two filled ones. It must be skipped without ending the list, so
// that group 3 still reaches the file.
TEST_F(SchleuderbetonTest, SchleuderbetonSpeichernGruppeOhneStaebe)
{
    s.Seite = QSSeite::SB2;
    SB2Seite& p = s.SB2;
    p.Beton = 0;
    p.Daussen = "0,5";
    p.Dinnen = "0,25";
    p.Gruppe[1] = {0, 0, "16", "12", "0,04", "0"};
    p.Gruppe[2] = {0, 0, "12", "0", "0,07", "0"};
    p.Gruppe[3] = {0, 0, "12", "8", "0,1", "0"};
    // The name is given without an extension; the save appends .qsk.
    dlg.Waehle(Pfad("SB"));
    ASSERT_EQ(SpeichereSeite(s, -1, dlg), SpeicherErgebnis::Gespeichert);
    EXPECT_EQ(boxen.Protokoll().back().text,
              "Folgender Sektra2-Datensatz wurde erzeugt:\r\n\r\n     SB.qsk\r\n\r\n"
              "Der Querschnitt wurde für t = 0 abgespeichert ohne\r\nBerücksichtigung des zeitabhängigen "
              "Verhaltens.\r\n");
    const Dateiwerte w = Lies(ordner_ / "SB.qsk");
    EXPECT_EQ(w.Staebe, 24); // twelve bars for each group with bars
    // Group 3 asks for 8 bars but is written with 12, so the bars are resized to keep the steel
    // area: 8 · 1.44 · π/4 = 9.05 cm². Together with 24.13 cm² for group 1 this makes 33.18 cm².
    EXPECT_NEAR(w.Stahl, (12 * 2.56 + 8 * 1.44) * Pi / 4, 1e-9);
    EXPECT_NEAR(w.Flaeche, (0.0625 - 0.015625) * Pi, 1e-9);
    // Without a concrete in the model the page cannot be saved.
    p.Beton = -1;
    EXPECT_EQ(SpeichereSeite(s, -1, dlg), SpeicherErgebnis::Ungueltig);
}

} // namespace
} // namespace rahmex::test
