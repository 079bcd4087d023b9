// The work the system check admits: the weighted sub-steps of all bars of a model together.
// Models of long bars that would run for minutes are refused naming the bars of the largest
// shares; large storey frames and one long bar are admitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PruefModell.h"
#include "rahmex/calc/Rechenaufwand.h"
#include "rahmex/calc/SystemPruefung.h"

namespace rahmex::test {
namespace {

namespace M = Modell;

// A reinforced-concrete rectangle 0.3 × 0.6 (type 2) of two new materials.
int StahlbetonRechteck()
{
    TQuerschnitt& q = M::Querschnitt(QSTyp::Stahlbeton, "SB");
    q.MaterialBeton = M::Baustoff(true);
    q.MaterialStahl = M::Baustoff(false);
    q.ExtraVar[QSForm::Slot] = QSForm::Rechteck;
    q.Breite = 0.3;
    q.Hoehe = 0.6;
    q.d1 = q.d2 = 0.05;
    q.As1 = q.As2 = 10.0;
    return QSListe.Count() - 1;
}

// A row of n bars of length L on clamped supports, in segments of at most `lteil`.
void Traeger(int n, double L, bool stahlbeton, double lteil)
{
    const int q = stahlbeton ? StahlbetonRechteck() : M::Linear();
    Berechnungsparameter.LTeil = lteil;
    int a = M::Knoten(0, 0, true);
    for (int i = 1; i <= n; ++i) {
        const int e = M::Knoten(i * L, 0, true);
        M::Stab(a, e, q);
        a = e;
    }
}

// A storey frame: 3 m storeys, 5 m bays, one bar per member; with `voute` each beam is a haunch
// between two copies of the section.
void Geschossrahmen(int geschosse, int felder, bool stahlbeton, bool voute = false)
{
    const int q = stahlbeton ? StahlbetonRechteck() : M::Linear();
    const int qe = voute ? (stahlbeton ? StahlbetonRechteck() : M::Linear()) : q;
    std::vector<int> unten;
    for (int f = 0; f <= felder; ++f) unten.push_back(M::Knoten(5.0 * f, 0, true));
    for (int g = 1; g <= geschosse; ++g) {
        std::vector<int> oben;
        for (int f = 0; f <= felder; ++f) {
            oben.push_back(M::Knoten(5.0 * f, 3.0 * g));
            M::Stab(unten[static_cast<std::size_t>(f)], oben.back(), q);
        }
        for (std::size_t f = 0; f + 1 < oben.size(); ++f) M::Stab(oben[f], oben[f + 1], q).QNrE = qe;
        unten = oben;
    }
}

// One line of the refusal per bar: L = 2500 m in segments of 0.5 m.
std::string Zeilen(int von, int bis, bool englisch, bool nichtlinear, const char* aufwand)
{
    std::string z;
    for (int i = von; i < bis; ++i)
        z += englisch ? "    beam " + std::to_string(i) + ": L = 2500 m, 5000 segments of at most 0.5 m" +
                            (nichtlinear ? " (non-linear)" : "") + ", effort " + aufwand + "\r\n"
                      : "    Stab " + std::to_string(i) + ": L = 2500 m, 5000 Abschnitte von höchstens 0,5 m" +
                            (nichtlinear ? " (nichtlinear)" : "") + ", Aufwand " + aufwand + "\r\n";
    return z;
}

// "… and n more beams".
std::string Weitere(bool englisch, int n)
{
    return englisch ? "    … and " + std::to_string(n) + " more beams\r\n" : "    … und " + std::to_string(n) + " weitere Stäbe\r\n";
}

// The advice: what to enlarge or reduce in the criteria dialog, in its captions.
const std::string AbschnitteDe = "Bitte vergrößern Sie \"max. anfängliche Größe der Stababschnitte\" in den "
                                 "Berechnungskriterien oder teilen Sie das Modell auf.";
const std::string AbschnitteEn =
    "Please enlarge \"max. Size of Beam-Sub-Elements\" in the calculation criteria or divide the model.";

std::string Ablehnung(bool englisch, const char* summe, const std::string& zeilen, const std::string& ratDe = AbschnitteDe,
                      const std::string& ratEn = AbschnitteEn)
{
    if (englisch)
        return std::string("The beams of this model together need a calculation effort of ") + summe +
               " weighted beam segments, at most 10000000 are admitted (a segment of a non-linear cross-section "
               "counts 15 times, the segments of long beams count more). The largest shares have:\r\n\r\n" +
               zeilen + "\r\n" + ratEn + "\r\n\r\nThe calculation can not be performed!";
    return std::string("Die Stäbe dieses Modells brauchen zusammen einen Rechenaufwand von ") + summe +
           " gewichteten Stababschnitten, zulässig sind höchstens 10000000 (ein Abschnitt eines nichtlinearen "
           "Querschnitts zählt 15-fach, die Abschnitte langer Stäbe zählen mehr). Den größten Anteil haben:\r\n\r\n" +
           zeilen + "\r\n" + ratDe + "\r\n\r\nDie Berechnung kann nicht durchgeführt werden!";
}

// The ten beams of the largest shares of the haunched 20 × 100 frame: the beams of the first
// storey, bars 101 to 110, each 128 · 2 segments of 5/128 m.
std::string Riegelzeilen(bool englisch)
{
    std::string z;
    for (int i = 101; i <= 110; ++i)
        z += englisch ? "    beam " + std::to_string(i) + ": L = 5 m, 256 segments of at most 0.0390625 m (non-linear), effort 3917\r\n"
                      : "    Stab " + std::to_string(i) + ": L = 5 m, 256 Abschnitte von höchstens 0,0390625 m (nichtlinear), Aufwand 3917\r\n";
    return z;
}

struct Aufwandsfall {
    const char* name;
    void (*baue)();
    // The refusal in German and English; empty when the model is admitted.
    std::string (*meldung)(bool englisch);
};

// Each bar of 2500 m weighs n · (1 + 2500/250) = 11 n, a reinforced-concrete one 15 times as much.
const Aufwandsfall aufwandsfaelle[] = {
    // 50 · 825000: the bars beyond the bound are 38, ten of them named.
    {"FuenfzigStahlbetonstaebe2500m", [] { Traeger(50, 2500.0, true, 0.5); },
     [](bool en) { return Ablehnung(en, "41250000", Zeilen(0, 10, en, true, "825000") + Weitere(en, 28)); }},
    // 400 · 55000: the bars beyond the bound are 219, ten of them named.
    {"VierhundertLineareStaebe2500m", [] { Traeger(400, 2500.0, false, 0.5); },
     [](bool en) { return Ablehnung(en, "22000000", Zeilen(0, 10, en, false, "55000") + Weitere(en, 209)); }},
    // Bars of 200 km in segments of the largest size the dialog allows: only dividing the model
    // helps. Each weighs 15 · 200 · (1 + 200000/250).
    {"FuenfStahlbetonstaebe200kmIn1000m", [] { Traeger(5, 2e5, true, 1000.0); },
     [](bool en) {
         return Ablehnung(en, "12015000",
                          en ? "    beam 0: L = 200000 m, 200 segments of at most 1000 m (non-linear), effort 2403000\r\n"
                             : "    Stab 0: L = 200000 m, 200 Abschnitte von höchstens 1000 m (nichtlinear), Aufwand 2403000\r\n",
                          "Bitte teilen Sie das Modell auf.", "Please divide the model.");
     }},
    // Short bars: their least number of segments and the haunches' factor decide, not the segment
    // size. 2020 columns of 128 · 15 · 1.012 and 2000 haunched beams of 256 · 15 · 1.02; 449 beams
    // must go.
    {"Stahlbetonrahmen20x100MinTeil128Vouten",
     [] {
         Geschossrahmen(20, 100, true, true);
         Berechnungsparameter.MinTeil = 128;
         Berechnungsparameter.VouteTeil = 2;
     },
     [](bool en) {
         return Ablehnung(en, "11758541", Riegelzeilen(en) + Weitere(en, 439),
                          "Bitte verkleinern Sie \"minimale Stabteilung zu Beginn der Rechnung\", verkleinern Sie "
                          "\"Bei Voutung:  Sofortige Verfeinerung mit Faktor\" in den Berechnungskriterien oder teilen Sie "
                          "das Modell auf.",
                          "Please reduce \"min. Subdivision of Beam at Begin of Calculation\", reduce \"Haunch: "
                          "additional Subdivision with Factor\" in the calculation criteria or divide the model.");
     }},
    {"ZehnStahlbetonstaebe2500m", [] { Traeger(10, 2500.0, true, 0.5); }, [](bool) { return std::string(); }},
    {"EinStahlbetonstab2500m", [] { Traeger(1, 2500.0, true, 0.5); }, [](bool) { return std::string(); }},
    {"VierzigLineareStaebe2500mIn5m", [] { Traeger(40, 2500.0, false, 5.0); }, [](bool) { return std::string(); }},
    {"VierhundertLineareStaebe2500mIn5m", [] { Traeger(400, 2500.0, false, 5.0); }, [](bool) { return std::string(); }},
    // 820 columns of 16 and 800 beams of 25 segments of 0.2 m: 15 · (820 · 16 · 1.012 + 800 · 25 · 1.02) = 505123.
    {"Stahlbetonrahmen20x40",
     [] {
         Geschossrahmen(20, 40, true);
         Berechnungsparameter.LTeil = 0.2;
     },
     [](bool) { return std::string(); }},
    // Storey frames as users build them: 10 × 206 bays (4,130 bars, 16 segments each:
    // 15 · 16 · (2070 · 1.012 + 2060 · 1.02) = 1007050), 20 × 100 (980218) and 20 × 100 with
    // haunched beams of twice the segments (1469818).
    {"Stahlbetonrahmen10x206", [] { Geschossrahmen(10, 206, true); }, [](bool) { return std::string(); }},
    {"Stahlbetonrahmen20x100", [] { Geschossrahmen(20, 100, true); }, [](bool) { return std::string(); }},
    {"Stahlbetonrahmen20x100Vouten",
     [] {
         Geschossrahmen(20, 100, true, true);
         Berechnungsparameter.VouteTeil = 2;
     },
     [](bool) { return std::string(); }},
    {"LinearerRahmen60x60", [] { Geschossrahmen(60, 60, false); }, [](bool) { return std::string(); }},
};

class Aufwand : public SystemPruefungTest, public ::testing::WithParamInterface<Aufwandsfall> {};

TEST_P(Aufwand, AbgelehntMitDenStaebenOderZugelassen)
{
    const Aufwandsfall& f = GetParam();
    f.baue();
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "English" : "Deutsch");
        SpracheEnglisch = englisch;
        dialoge.Leeren();
        const std::string erwartet = f.meldung(englisch);
        EXPECT_EQ(CheckSystem(bib, markierung), erwartet.empty());
        if (erwartet.empty()) EXPECT_EQ(Texte(), std::vector<std::string>{});
        else EXPECT_EQ(Texte(), std::vector<std::string>{erwartet});
    }
}

INSTANTIATE_TEST_SUITE_P(Modelle, Aufwand, ::testing::ValuesIn(aufwandsfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// The sub-steps as the bar divides itself, by hand: at most LTeil, at least MinTeil of them, a
// haunch VouteTeil times as many; library sections weigh 15.
TEST_F(SystemPruefungTest, StabaufwandWieVonHand)
{
    Berechnungsparameter.LTeil = 0.2;
    const int lin = M::Linear(), lin2 = M::Linear(2e4), sb = StahlbetonRechteck();
    M::Stab(M::Knoten(0, 0, true), M::Knoten(3, 4, true), lin);      // 5 m in 25 of 0.2 m
    M::Stab(M::Knoten(10, 0, true), M::Knoten(11, 0, true), lin);    // 1 m in MinTeil 16
    M::Stab(M::Knoten(20, 0, true), M::Knoten(24, 0, true), sb);     // 4 m, 20 segments of a library section
    TStab& voute = M::Stab(M::Knoten(30, 0, true), M::Knoten(34, 0, true), lin);
    voute.QNrE = lin2;                                                  // a haunch: 20 · VouteTeil
    Berechnungsparameter.VouteTeil = 2;
    const std::vector<Stabaufwand> a = Stabaufwaende(StabListe, KnotenListe, QSListe, Berechnungsparameter);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_DOUBLE_EQ(a[0].teile, 25.0);
    EXPECT_DOUBLE_EQ(a[0].aufwand, 25.0 * (1.0 + 5.0 / 250.0));
    EXPECT_DOUBLE_EQ(a[1].teile, 16.0);
    EXPECT_DOUBLE_EQ(a[1].abschnitt, 1.0 / 16.0);
    EXPECT_DOUBLE_EQ(a[2].teile, 20.0);
    EXPECT_TRUE(a[2].integriert);
    EXPECT_DOUBLE_EQ(a[2].aufwand, 15.0 * 20.0 * (1.0 + 4.0 / 250.0));
    EXPECT_DOUBLE_EQ(a[3].teile, 40.0);
    EXPECT_FALSE(a[3].integriert);
}

} // namespace
} // namespace rahmex::test
