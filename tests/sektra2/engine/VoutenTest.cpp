#include "GeladeneQuerschnitteFixture.h"
#include "Sektra2QuerschnittsAufbau.h"
#include "VoutenQuerschnitte.h"

#include "platform/core/Zeilenende.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace diensttest;

namespace {

// ---- Haunch blending ----

class Voutung : public DienstFixture {};

TEST_F(Voutung, BeiNullWieAnfangsquerschnitt)
{
    const int i = Rechteck30x50(1.0, 0.2, Beton(), Stahl(), 1.5, -0.3);
    double zo, zu;
    const int j = sektra2::CreateRQuerschnitt(0.3, 0.8, 0, 0, 0.05, 0.05, 2 * Zwei20(), Zwei20(), 0.0, Beton(),
                                              Stahl(), "", -3.5, -2.0, 20.0, -5.0, 100.0, 0, 0, -0.6, 3.0, 0.0, 0.5,
                                              &zo, &zu);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 0.7, 0.8, 0.9), 1);
    std::vector<sektra2::TPkt> p;
    for (const auto& x : sektra2::RPktF) p.push_back(*x);
    const sektra2::TMaterial m = sektra2::RMaterialF[1];
    const double eps0 = sektra2::RBewGrF[1].Eps0;
    const double druck = sektra2::EpsBetonDruck;
    ASSERT_EQ(Copy_KSektra2_to_RTemp_Voutung(i, j, 0.0, 0.7, 0.8, 0.9), 1);
    ASSERT_EQ(sektra2::RPktF.Count(), static_cast<int>(p.size()));
    for (int k = 0; k < sektra2::RPktF.Count(); ++k) {
        EXPECT_EQ(sektra2::RPktF[k].yReal, p[static_cast<std::size_t>(k)].yReal);
        EXPECT_EQ(sektra2::RPktF[k].zReal, p[static_cast<std::size_t>(k)].zReal);
    }
    EXPECT_EQ(sektra2::RBewGrF[1].Eps0, eps0);
    EXPECT_EQ(sektra2::RMaterialF[1].EModul, m.EModul);
    EXPECT_EQ(sektra2::EpsBetonDruck, druck);

    // Half way: points, prestrain and limits blended.
    ASSERT_EQ(Copy_KSektra2_to_RTemp_Voutung(i, j, 0.5, 1.0, 1.0, 0.0), 1);
    EXPECT_NEAR(sektra2::RPktF[0].zReal, (0.25 + 0.4) / 2, 1e-12);
    EXPECT_NEAR(sektra2::RBewGrF[1].Eps0, (1.5 + 0.5) / 2 + (-0.3 - 0.6) / 2, 1e-12);
    EXPECT_NEAR(sektra2::EpsStahlZug, 22.5, 1e-12);
    EXPECT_EQ(Copy_KSektra2_to_RTemp_Voutung(i, 5, 0.5, 1.0, 1.0, 0.0), 0);
}

// Point tables of different lengths: only the shared entries are blended, and the check refuses them.
TEST_F(Voutung, TabellenUnterschiedlicherLaenge)
{
    const auto kurz = testmat::Tabelle({{-3.5, -17000.0}, {-2.0, -17000.0}, {0.0, 0.0}, {1.0, 0.0}}, false, true);
    const auto lang = testmat::Tabelle({{-3.5, -20000.0}, {-2.0, -20000.0}, {0.0, 0.0}, {0.5, 0.0}, {1.0, 0.0}},
                                       false, true);
    const int i = Rechteck30x50(0.0, 0.0, lang);
    const int j = Rechteck30x50(0.0, 0.0, kurz);
    ASSERT_EQ(Copy_KSektra2_to_RTemp_Voutung(i, j, 0.5, 1.0, 1.0, 0.0), 1);
    const auto& m = sektra2::RMaterialF[1];
    EXPECT_EQ(m.pAnz, 5);
    EXPECT_DOUBLE_EQ(m.py[0], -18500.0);
    EXPECT_DOUBLE_EQ(m.px[3], 0.75);   // blended with the short table's last point
    EXPECT_DOUBLE_EQ(m.px[4], 1.0);    // beyond the short table: the first section's entry
    EXPECT_EQ(m.px[5], 0.0);

    EXPECT_EQ(CheckSektra2Voute(i, j, 7), 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("Die Wertetabelle von Baustoff 1"), std::string::npos);
}

TEST_F(Voutung, PruefungMeldetJedenUnterschied)
{
    const int i = Rechteck30x50();
    double zo, zu;
    const int j = sektra2::CreateRQuerschnitt(0.3, 0.5, 0.1, 0.2, 0.05, 0.05, Zwei20(), Zwei20(), 1.0,
                                              testmat::Linear(1.0), Stahl(), "", -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0,
                                              0, 0, 0, 0, &zo, &zu);
    EXPECT_EQ(CheckSektra2Voute(i, i, 1), 1);
    EXPECT_EQ(CheckSektra2Voute(i, j, 12), 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    const std::string& t = dialoge.Protokoll()[0].text;
    const char* zeilen[] = {
        ("Bei Stab 12 sind bei der Kontrolle der Sektra2-Querschnitte Fehler aufgetreten.\r\n"
         "Anfangs- und Endquerschnitt des gevouteten Stabes sind nicht kompatibel:\r\n\r\n"),
        "Unterschiedliche Anzahl an Polygonen!\r\n",
        "Polygon 0 besitzt unterschiedliche Typen von Baustoffen in Querschnitt 1 und 2.\r\n",
        "Unterschiedliche Anzahl an Punkten!\r\n",
        "Unterschiedliche Zugehörigkeit von Punkt 4 zu Bewehrungsgruppen!\r\n",
        "Unterschiedliche Zugehörigkeit von Punkt 7 zu Bewehrungsgruppen!\r\n",
        "Der Typ von Baustoff 1 stimmt in Querschnitt 1 und 2 nicht überein!\r\n",
        "\r\nDie Berechnung kann nicht durchgeführt werden!"};
    std::size_t pos = 0;
    for (const char* z : zeilen) {
        const std::size_t neu = t.find(z, pos);
        ASSERT_NE(neu, std::string::npos) << z << "\n" << t;
        pos = neu;
    }
    EXPECT_EQ(t.find("Polygon 1 "), std::string::npos);
}

TEST_F(Voutung, NegativerIndexNurDieseZeile)
{
    Rechteck30x50();
    sektra2::SpracheEnglisch = false;
    EXPECT_EQ(CheckSektra2Voute(-1, 0, 4), 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    const std::string& t = dialoge.Protokoll()[0].text;
    EXPECT_NE(t.find("\r\n\r\nSektra2-Querschnitt am Stabanfang nicht definiert.\r\n\r\nDie Berechnung"),
              std::string::npos)
        << t;
}

// ---- Haunch ends of the same law under other materials ----

// The material list of both ends: two concretes of one law, two steels of one law, a linear one.
namespace tbaustoff {
inline constexpr int C25 = 0, C45 = 1, B500 = 2, S235 = 3, Linear = 4;
}

void TBaustoffe(sektra2::QuerschnittsListen& q)
{
    auto benannt = [&q](const char* name, sektra2::TMaterial m) {
        m.Name = name;
        testquer::Material(q, std::move(m));
    };
    benannt("C25/30", testmat::Parabel(true, -14170.0, -2.0, 2.0, -14170.0, -3.5));
    benannt("C45/55", testmat::Parabel(true, -25500.0, -2.0, 2.0, -25500.0, -3.5));
    benannt("B500", Stahl());
    benannt("S235", testmat::Parabel(false, -213640.0, -1.0682, 1.0, -213640.0, -25.0, 213640.0, 1.0682, 1.0,
                                     213640.0, 25.0));
    auto linear = testmat::Linear(30000.0);
    linear.Beton = true;
    benannt("E 30000", linear);
}

// A T: web 0.3 × 0.6 of C25 (polygon Nr. 1) under a flange 1.0 × 0.2 (polygon Nr. 2); group 1
// with four bars in the flange, group 2 with two in the web (of area flaeche2), and where
// lochZ ≠ 0 a recess of group 3 (concrete) at (0, lochZ) as point 14.
struct TEnde {
    int flansch = tbaustoff::C25;
    int gruppe1 = tbaustoff::B500;
    int gruppe2 = tbaustoff::B500;
    double flaeche2 = 3.14;
    double lochZ = 0.0;
};

void BaueT(sektra2::QuerschnittsListen& q, const TEnde& t)
{
    TBaustoffe(q);
    testquer::Rechteck(q, tbaustoff::C25, -0.15, 0.2, 0.15, 0.8);
    testquer::Rechteck(q, t.flansch, -0.5, 0.0, 0.5, 0.2);
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, t.gruppe1);
    testquer::Gruppe(q, t.gruppe2);
    for (double y : {-0.4, -0.1, 0.1, 0.4}) testquer::Punkt(q, y, 0.05, 2.01, 1);
    for (double y : {-0.1, 0.1}) testquer::Punkt(q, y, 0.75, t.flaeche2, 2);
    if (t.lochZ != 0.0) {
        testquer::Gruppe(q, tbaustoff::C25);
        testquer::Punkt(q, 0.0, t.lochZ, -20.0, 3);
    }
}

struct Baustoffwechsel {
    const char* name;
    TEnde anfang, ende;
    std::vector<std::pair<const char*, const char*>> zeilen;  // German, English; none: accepted
    // N of the blend at x/L = 1 less the end section's own under a uniform −1.5 ‰ (kN): the
    // items of other materials at their start material, by hand (σ at −1.5 ‰: C25 0.9375·−14170,
    // C45 0.9375·−25500, B500 −300000, S235 −213640, linear −45000 kN/m²).
    double dN;
};

void PrintTo(const Baustoffwechsel& f, std::ostream* os) { *os << f.name; }

class VoutenBaustoffe : public GeladeneQuerschnitte, public ::testing::WithParamInterface<Baustoffwechsel> {
protected:
    int LadeT(const std::string& name, const TEnde& t)
    {
        sektra2::QuerschnittsListen q;
        BaueT(q, t);
        double zo = 0.0, zu = 0.0;
        return Lade(SchreibeDatei(name, q), sektra2::Ladebezug::Ursprung, zo, zu);
    }
};

// N and M.y of the working section as it stands.
std::pair<double, double> ArbeitsNM(double e0, double kz)
{
    std::vector<int> beton, stahl;
    int anzStahl = 0, anzBeton = 0;
    sektra2::TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
    double N = 0.0, My = 0.0, Mz = 0.0;
    sektra2::ResultantenAusDehnung(N, My, Mz, e0, 0.0, kz, stahl, anzStahl);
    return {N, My};
}

// The haunch check's message of bar stab with the lines zeilen (German, English).
std::string Voutenmeldung(int stab, const std::vector<std::pair<const char*, const char*>>& zeilen, bool englisch)
{
    const std::string CRLF = platform::CRLF, nr = std::to_string(stab);
    std::string t = englisch ? "For beam No. " + nr + " the Sektra2-section is not correctly defined." + CRLF +
                                   "Cross-section at the beginning and at the end of the beam are not compatible:" + CRLF +
                                   CRLF
                             : "Bei Stab " + nr + " sind bei der Kontrolle der Sektra2-Querschnitte Fehler aufgetreten." +
                                   CRLF + "Anfangs- und Endquerschnitt des gevouteten Stabes sind nicht kompatibel:" +
                                   CRLF + CRLF;
    for (const auto& [deutsch, english] : zeilen) t += std::string(englisch ? english : deutsch) + CRLF;
    return t + CRLF + (englisch ? "The calculation can not be performed!" : "Die Berechnung kann nicht durchgeführt werden!");
}

// Every item whose material differs from one end to the other is named once, by its number and
// both materials' names; a group that holds bars at one end only is not compared.
TEST_P(VoutenBaustoffe, NenntJedenAnderenBaustoff)
{
    const Baustoffwechsel& f = GetParam();
    const int a = LadeT("anfang.qsk", f.anfang);
    const int b = LadeT("ende.qsk", f.ende);
    ASSERT_GE(a, 0) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_GE(b, 0) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_EQ(dialoge.Texte(), std::vector<std::string>{});
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch);
        sektra2::SpracheEnglisch = englisch;
        dialoge.Leeren();
        if (f.zeilen.empty()) {
            EXPECT_EQ(CheckSektra2Voute(a, b, 5), 1);
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(CheckSektra2Voute(a, b, 5), 0);
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{Voutenmeldung(5, f.zeilen, englisch)});
    }
    sektra2::SpracheEnglisch = false;

    // The blend takes every material number from the start: its end calculates with the start's
    // materials, and only where the numbers agree is it the end section.
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    for (const auto& [e0, kz] : {std::pair{-1.5, 0.0}, std::pair{-0.8, 2.0}}) {
        SCOPED_TRACE(kz);
        ASSERT_EQ(Copy_KSektra2_to_RTemp(b, 1.0, 1.0, 1.0), 1);
        const auto [N, My] = ArbeitsNM(e0, kz);
        ASSERT_EQ(Copy_KSektra2_to_RTemp_Voutung(a, b, 1.0, 1.0, 1.0, 1.0), 1);
        const auto [Nv, Myv] = ArbeitsNM(e0, kz);
        if (kz == 0.0) {
            EXPECT_NEAR(Nv - N, f.dN, 1e-9 * std::fabs(N));
        }
        if (f.dN == 0.0) {
            EXPECT_NEAR(Nv, N, 1e-9 * std::fabs(N));
            EXPECT_NEAR(Myv, My, 1e-9 * std::fabs(N));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, VoutenBaustoffe,
    ::testing::Values(
        Baustoffwechsel{"FlanschC25C45",
                        {},
                        {.flansch = tbaustoff::C45},
                        {{"Polygon Nr. 2 besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (C25/30 / C45/55).",
                          "Polygon No. 2 is defined with different materials in section 1 and 2 (C25/30 / C45/55)."}},
                        0.2 * 0.9375 * (25500.0 - 14170.0)},
        Baustoffwechsel{"GruppeB500S235",
                        {},
                        {.gruppe2 = tbaustoff::S235},
                        {{"Bewehrungsgruppe 2 besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (B500 / S235).",
                          "Reinforcement group 2 is defined with different materials in section 1 and 2 (B500 / "
                          "S235)."}},
                        2 * 3.14e-4 * (213640.0 - 300000.0)},
        Baustoffwechsel{"GleichesT", {}, {}, {}, 0.0},
        // The bars of group 2 end with no area: nothing of its material is left at the end.
        Baustoffwechsel{"GruppeOhneStaebeAmEnde", {}, {.gruppe2 = tbaustoff::S235, .flaeche2 = 0.0}, {}, 0.0},
        // Another law: the type line alone names the flange.
        Baustoffwechsel{"FlanschAndererTyp",
                        {},
                        {.flansch = tbaustoff::Linear},
                        {{"Polygon 1 besitzt unterschiedliche Typen von Baustoffen in Querschnitt 1 und 2.",
                          "Polygon 1 is defined with different material-types in section 1 and 2."}},
                        0.2 * (45000.0 - 0.9375 * 14170.0)},
        // The recess moves from the flange into the web, both of C25 at both ends: it takes off the
        // same all along.
        Baustoffwechsel{"AussparungInAnderemPolygon", {.lochZ = 0.1}, {.lochZ = 0.5}, {}, 0.0},
        // Every line in the order of the items.
        Baustoffwechsel{
            "AllesZugleich",
            {.lochZ = 0.1},
            {.flansch = tbaustoff::C45, .gruppe1 = tbaustoff::S235, .gruppe2 = tbaustoff::Linear, .lochZ = 0.5},
            {{"Polygon Nr. 2 besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (C25/30 / C45/55).",
              "Polygon No. 2 is defined with different materials in section 1 and 2 (C25/30 / C45/55)."},
             {"Die Aussparung Punkt 14 liegt in Querschnitt 1 in Polygon 2, in Querschnitt 2 in Polygon 1; diese tragen "
              "in Querschnitt 2 unterschiedliche Baustoffe oder Vordehnungen.",
              "The recess point No. 14 lies in polygon 2 in section 1 and in polygon 1 in section 2, which carry "
              "different materials or prestrains in section 2."},
             {"Bewehrungsgruppe 1 besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (B500 / S235).",
              "Reinforcement group 1 is defined with different materials in section 1 and 2 (B500 / S235)."},
             {"Bewehrungsgruppe 2 besitzt unterschiedliche Typen von Baustoffen in Querschnitt 1 und 2.",
              "Reinforcement group 2 is defined with different material types in section 1 and 2."}},
            0.2 * 0.9375 * (25500.0 - 14170.0) + 4 * 2.01e-4 * (213640.0 - 300000.0) +
                2 * 3.14e-4 * (45000.0 - 300000.0)}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Which polygons, holes and materials of two ends the blend pairs ----

struct Paarung {
    const char* name;
    void (*anfang)(tvoute::Q&);
    void (*ende)(tvoute::Q&);
    void (*mitte)(tvoute::Q&);  // the section halfway, where the blend is it; or none
    std::vector<std::pair<const char*, const char*>> zeilen;  // German, English; none: accepted
};

void PrintTo(const Paarung& f, std::ostream* os) { *os << f.name; }

class VoutenPaarung : public GeladeneQuerschnitte, public ::testing::WithParamInterface<Paarung> {
protected:
    int Lade(const std::string& name, void (*baue)(tvoute::Q&))
    {
        tvoute::Q q;
        baue(q);
        double zo = 0.0, zu = 0.0;
        return GeladeneQuerschnitte::Lade(SchreibeDatei(name, q), sektra2::Ladebezug::Ursprung, zo, zu);
    }
};

// The check refuses two ends whose polygons, holes or materials the blend would pair wrongly, in
// words naming them; it accepts real haunches, and their blend at the end is the end section and
// halfway the section built halfway.
TEST_P(VoutenPaarung, PaartWieDieVoute)
{
    const Paarung& f = GetParam();
    const int a = Lade("anfang.qsk", f.anfang);
    const int b = Lade("ende.qsk", f.ende);
    const int m = f.mitte != nullptr ? Lade("mitte.qsk", f.mitte) : -1;
    ASSERT_GE(a, 0) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_GE(b, 0) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_EQ(f.mitte != nullptr, m >= 0) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_EQ(dialoge.Texte(), std::vector<std::string>{});
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch);
        sektra2::SpracheEnglisch = englisch;
        dialoge.Leeren();
        EXPECT_EQ(CheckSektra2Voute(a, b, 3), f.zeilen.empty() ? 1 : 0);
        if (f.zeilen.empty()) {
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{Voutenmeldung(3, f.zeilen, englisch)});
        }
    }
    sektra2::SpracheEnglisch = false;
    if (!f.zeilen.empty()) return;

    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    for (const auto& [x, q] : {std::pair{1.0, b}, std::pair{0.5, m}}) {
        if (q < 0) continue;
        for (const auto& [e0, kz] : {std::pair{-1.5, 0.0}, std::pair{-0.8, 2.0}, std::pair{0.5, 3.0}}) {
            SCOPED_TRACE(testing::Message() << "x/L = " << x << ", eps0 = " << e0 << ", kz = " << kz);
            ASSERT_EQ(Copy_KSektra2_to_RTemp(q, 1.0, 1.0, 1.0), 1);
            const auto [N, My] = ArbeitsNM(e0, kz);
            ASSERT_EQ(Copy_KSektra2_to_RTemp_Voutung(a, b, x, 1.0, 1.0, 1.0), 1);
            const auto [Nv, Myv] = ArbeitsNM(e0, kz);
            EXPECT_NEAR(Nv, N, 1e-9 * std::fabs(N));
            EXPECT_NEAR(Myv, My, 1e-9 * std::fabs(N));
        }
    }
}

using namespace tvoute;

// The start of the rows: the T with a web of 0.30, the box 1.0 deep.
void TAnfang(Q& q) { BaueGevoutetesT(q, {}); }
void KastenAnfang(Q& q) { BaueKasten(q, {}); }

INSTANTIATE_TEST_SUITE_P(
    Faelle, VoutenPaarung,
    ::testing::Values(
        // The web grows past the flange's area: the holes on the joint lie in the web at the start
        // and in the flange at the end (the innermost of one C30), and take off C30 all along.
        Paarung{"StegWaechstLoecherAufDerFuge", TAnfang, +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.45}); },
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.375}); }, {}},
        Paarung{"StegWaechstLoecherImFlansch", +[](Q& q) { BaueGevoutetesT(q, {.lochVersatz = 1e-7}); },
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.45, .lochVersatz = 1e-7}); },
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.375, .lochVersatz = 1e-7}); }, {}},
        Paarung{"FlanschWirdBreiter", TAnfang, +[](Q& q) { BaueGevoutetesT(q, {.flansch = 0.9}); },
                +[](Q& q) { BaueGevoutetesT(q, {.flansch = 0.75}); }, {}},
        // The end lists B500 before C30: every item names its material and both numbers.
        Paarung{"BaustoffeUmgekehrt",
                TAnfang,
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.45, .umgekehrt = true}); },
                nullptr,
                {{"Polygon Nr. 1 besteht in Querschnitt 1 und 2 aus demselben Baustoff C30, aber unter anderen Nummern "
                  "(Baustoff Nr. 1 / Nr. 2).",
                  "Polygon No. 1 is made of the same material C30 in section 1 and 2, but under other numbers "
                  "(material No. 1 / No. 2)."},
                 {"Polygon Nr. 2 besteht in Querschnitt 1 und 2 aus demselben Baustoff C30, aber unter anderen Nummern "
                  "(Baustoff Nr. 1 / Nr. 2).",
                  "Polygon No. 2 is made of the same material C30 in section 1 and 2, but under other numbers "
                  "(material No. 1 / No. 2)."},
                 {"Bewehrungsgruppe 1 besteht in Querschnitt 1 und 2 aus demselben Baustoff B500, aber unter anderen "
                  "Nummern (Baustoff Nr. 2 / Nr. 1).",
                  "Reinforcement group 1 is made of the same material B500 in section 1 and 2, but under other "
                  "numbers (material No. 2 / No. 1)."},
                 {"Querschnitt 2 führt die Baustoffe von Querschnitt 1 in anderer Reihenfolge; die Voute paart die "
                  "Baustoffe nach ihrer Nummer.",
                  "Section 2 lists the materials of section 1 in another order; the haunch pairs the materials by their "
                  "number."}}},
        // The end's flange and its holes of an identical copy of C30, standing third: the blend's
        // C30 is the copy by every value.
        Paarung{"KopieDesBaustoffs", TAnfang,
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.45, .kopie = Kopie::Gleich}); }, nullptr, {}},
        // The end's flange of a stronger C30 under the same name: named, and the holes on the joint,
        // in the web at the start and in that flange at the end.
        Paarung{"GleichBenanntAndereWerte",
                TAnfang,
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.45, .kopie = Kopie::Staerker}); },
                nullptr,
                {{"Polygon Nr. 1 besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (C30 / C30, gleich benannt, "
                  "aber mit anderen Werten).",
                  "Polygon No. 1 is defined with different materials in section 1 and 2 (C30 / C30, named alike but of "
                  "other values)."},
                 {"Die Aussparung Punkt 16 liegt in Querschnitt 1 in Polygon 2, in Querschnitt 2 in Polygon 1; diese "
                  "tragen in Querschnitt 2 unterschiedliche Baustoffe oder Vordehnungen.",
                  "The recess point No. 16 lies in polygon 2 in section 1 and in polygon 1 in section 2, which carry "
                  "different materials or prestrains in section 2."},
                 {"Die Aussparung Punkt 17 liegt in Querschnitt 1 in Polygon 2, in Querschnitt 2 in Polygon 1; diese "
                  "tragen in Querschnitt 2 unterschiedliche Baustoffe oder Vordehnungen.",
                  "The recess point No. 17 lies in polygon 2 in section 1 and in polygon 1 in section 2, which carry "
                  "different materials or prestrains in section 2."}}},
        // The end's web drawn from its upper right corner: the blend would turn it round.
        Paarung{"StegVonAndererEckeAn",
                TAnfang,
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.45, .ersteEcke = 1}); },
                nullptr,
                {{"Polygon Nr. 2 führt seine Ecken in Querschnitt 2 von einer anderen Ecke an: Ecke 1 von Querschnitt 1 "
                  "ist dort Ecke 4.",
                  "Polygon No. 2 lists its corners from another corner in section 2: corner 1 of section 1 is corner 4 "
                  "there."}}},
        // The end's web names its points from the second on: the blend's corners end elsewhere.
        Paarung{"StegNenntAnderePunkte",
                TAnfang,
                +[](Q& q) { BaueGevoutetesT(q, {.steg = 0.45, .nrGedreht = true}); },
                nullptr,
                {{"Ecke 1 von Polygon Nr. 2 ist in Querschnitt 1 Punkt Nr. 4, in Querschnitt 2 Punkt Nr. 5, und Punkt "
                  "Nr. 4 liegt in Querschnitt 2 woanders.",
                  "Corner 1 of polygon No. 2 is point No. 4 in section 1 and point No. 5 in section 2, and point No. 4 "
                  "lies elsewhere in section 2."}}},
        // A box whose end lists its two voids the other way round.
        Paarung{"HohlraeumeVertauscht",
                KastenAnfang,
                +[](Q& q) { BaueKasten(q, {.folge = {0, 2, 1}}); },
                nullptr,
                {{"Polygon Nr. 2 und Nr. 3 sind in Querschnitt 2 vertauscht: in Querschnitt 1 liegt Nr. 2 ganz bei "
                  "kleinerem z als Nr. 3, in Querschnitt 2 ganz bei größerem z.",
                  "Polygons No. 2 and No. 3 are swapped in section 2: in section 1 No. 2 lies wholly at smaller z than "
                  "No. 3, in section 2 wholly at larger z."}}},
        // The end lists a void first: the box is paired with a void, the void with the box.
        Paarung{"HohlraumZuerst",
                KastenAnfang,
                +[](Q& q) { BaueKasten(q, {.folge = {1, 0, 2}}); },
                nullptr,
                {{"Polygon Nr. 1 ist in Querschnitt 1 ein Vollpolygon, in Querschnitt 2 eine Aussparung.",
                  "Polygon No. 1 is a solid polygon in section 1 and a recess in section 2."},
                 {"Polygon Nr. 2 ist in Querschnitt 1 eine Aussparung, in Querschnitt 2 ein Vollpolygon.",
                  "Polygon No. 2 is a recess in section 1 and a solid polygon in section 2."}}},
        // The box deepens and its lower void sinks by more than its own depth: a haunch, not a swap.
        Paarung{"KastenWirdTiefer", KastenAnfang,
                +[](Q& q) { BaueKasten(q, {.hoehe = 1.3, .unten = 0.9}); },
                +[](Q& q) { BaueKasten(q, {.hoehe = 1.15, .unten = 0.75}); }, {}}),
    [](const auto& p) { return std::string(p.param.name); });


} // namespace
