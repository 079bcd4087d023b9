#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/output/NumErgebnisse.h"

namespace rahmex {
namespace {

// Six values of a result vector: start, end, minimum, maximum, x of the minimum, x of the maximum.
TVektor6 V(double a, double e, double mn, double mx, double xmn, double xmx)
{
    TVektor6 v;
    v[1] = a; v[2] = e; v[3] = mn; v[4] = mx; v[5] = xmn; v[6] = xmx;
    return v;
}

// Small frame with results set by hand: a support on the x-rigid path, a free node, a rotated
// spring support; a steel bar, a reinforced-concrete bar with two springs, a bedded bar.
void BaueModell()
{
    TKnoten& k0 = KnotenListe.Add();
    k0.wX2 = 1E-19;  // -1E16·wX2 = -0.001 kN
    k0.yS = 20000.0;
    k0.wY = -0.001;  // 20 kN
    k0.phiR = 0.0005;
    TKnoten& k1 = KnotenListe.Add();
    k1.wX = 0.01;
    k1.wY = -0.005;
    k1.phiR = 0.002;
    TKnoten& k2 = KnotenListe.Add();
    k2.alpha = 30.0;
    k2.xS = 10000.0;
    k2.yS = 20000.0;
    k2.wX = 0.001;
    k2.wY = -0.002;

    QSListe.Add().Name = "HEA 240";
    QSListe[0].Typ = QSTyp::Linear;
    QSListe.Add().Name = "Stahlbeton 30/50";
    QSListe[1].Typ = QSTyp::Stahlbeton;
    QSListe.Add().Name = "Bemessung";
    QSListe[2].Typ = QSTyp::Bemessung;
    QSListe.Add().Name = "frei";
    QSListe[3].Typ = QSTyp::Linear;

    TStab& s0 = StabListe.Add();
    s0.QNrA = s0.QNrE = 0;
    s0.Qz_Erg = V(10, -10, -10, 10, 4, 0);
    s0.My_Erg = V(0, 0, -2.5, 15, 1.25, 3);
    TStab& s1 = StabListe.Add();
    s1.QNrA = 1;
    s1.QNrE = 1;
    s1.Qz_Erg = V(5, 5, 5, 5, 0, 0);
    s1.My_Erg = V(-20, 12.5, -20, 12.5, 0, 5);
    s1.RG_Erg = V(0.4, 0.3, 0.3, 0.4, 5, 0);
    s1.RO_Erg = V(-1.2, 0.8, -1.2, 0.8, 0, 5);
    s1.SO_Erg = V(-100, 250, -100, 250, 0, 5);
    s1.BO_Erg = V(-12.5, 0, -12.5, 0, 0, 5);
    TBelastungR& f = s1.Last2F.Add();
    f.Typ = LastelementArt::Wegfeder;
    f.Wert1 = 0;
    f.Wert2 = std::numbers::pi / 2;
    f.x = 1.5;
    f.Erg = 12.5;
    TBelastungR& d = s1.Last2F.Add();
    d.Typ = LastelementArt::Drehfeder;
    d.Wert1 = 1;
    d.x = 2;
    d.Erg = -3.25;
    s1.Last2F.Add().Typ = LastelementArt::LinienlastX; // a load: skipped
    TStab& s2 = StabListe.Add();
    s2.QNrA = 2;
    s2.QNrE = 1;
    s2.Gebettet = true;
    s2.BettgNrA = 0;
    s2.BettgNrE = 1;
    s2.Qz_Erg = V(-1, 2, -30, 40, 0.5, 1.5);
    s2.EB_Erg = V(10, 30, 10, 30, 0, 2);
    s2.As_Erg = V(3.2, 4.1, -6.5, -2, 1, 2);

    for (int i = 0; i < 3; ++i) ErgVektorListe.Add();
    TErgVektor& e = ErgVektorListe[2];
    e.SetzeAnzahl(3);
    e.x = {0, 1, 2};
    e.EB = {10, 20, 30}; // 40 kN
}

NumErgAuswahl Alles()
{
    NumErgAuswahl a;
    a.Verformungen = a.Reaktionen = a.Stab = true;
    a.Qz = a.My = a.RG = a.EB = a.ES = a.As = a.Max = true;
    return a;
}

std::string Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

struct Golden { const char* name; bool englisch; int s107; const char* datei; };

class NumErgebnisseTest : public ::testing::TestWithParam<Golden> {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(NumErgebnisseTest, Golden)
{
    const Golden& g = GetParam();
    SpracheEnglisch = g.englisch;
    BaueModell();
    BelastungsTitel = g.englisch ? "Loadcases: 1.5*LC1 + LC2" : "Belastung aus den Lastfällen: 1,5*LF1 + LF2";
    NumErgAuswahl a = Alles();
    SpeichereNumErgAuswahl(a, IntEinstellungen);
    const std::string text = NumErgebnisText(a, g.s107);
    const std::string pfad = std::string(GOLDENDATEN) + "/" + g.datei;
    if (std::getenv("RAHMEX_GOLDEN_SCHREIBEN")) std::ofstream(pfad, std::ios::binary) << text;
    EXPECT_EQ(text, Lies(pfad));
    EXPECT_EQ(NumErgebnisTitel(), g.englisch ? "Numerical Results" : "Numerische Ergebnisse");
}

INSTANTIATE_TEST_SUITE_P(Sprachen, NumErgebnisseTest,
                         ::testing::Values(Golden{"Deutsch", false, 0, "NumErgebnisse_de.txt"},
                                           Golden{"Englisch", true, 1, "NumErgebnisse_en.txt"}),
                         [](const auto& i) { return std::string(i.param.name); });

class NumErgAuswahlTest : public NumErgebnisseTest {};

TEST_F(NumErgAuswahlTest, OhneStabgroesseKeineStabtabelle)
{
    BaueModell();
    NumErgAuswahl a;
    a.Stab = true;
    a.Max = true; // does not count as a bar quantity
    SpeichereNumErgAuswahl(a, IntEinstellungen);
    EXPECT_FALSE(a.Stab);
    EXPECT_EQ(IntEinstellungen[EinstPos::NumStab], 0);
    EXPECT_EQ(IntEinstellungen[EinstPos::NumMaxima], 1);
    const std::string t = NumErgebnisText(a, 0);
    EXPECT_EQ(t.find("Stäbe"), std::string::npos);
    EXPECT_EQ(t, "\r\n\r\n");
}

TEST_F(NumErgAuswahlTest, EinstellungenHinUndZurueck)
{
    NumErgAuswahl a = Alles();
    SpeichereNumErgAuswahl(a, IntEinstellungen);
    const NumErgAuswahl b = NumErgAuswahlAus(IntEinstellungen);
    EXPECT_TRUE(b.Stab && b.Qz && b.My && b.RG && b.EB && b.ES && b.As && b.Max && b.Verformungen && b.Reaktionen);
    EXPECT_FALSE(b.GA || b.Nx || b.E0 || b.EA || b.Kz || b.EI);
    EXPECT_EQ(IntEinstellungen[EinstPos::NumMy], 1);
    EXPECT_EQ(IntEinstellungen[EinstPos::NumGA], 0);
}

TEST_F(NumErgAuswahlTest, EinGelagerterKnotenOhneGesamtsumme)
{
    KnotenListe.Add().xS = 1000.0;
    KnotenListe[0].wX = 0.002;
    IntEinstellungen[EinstPos::NumReaktionen] = 1;
    const std::string t = NumErgebnisText(NumErgAuswahl{}, 0);
    EXPECT_NE(t.find("   0   -2,00000000 " + std::string(30, ' ') + "|\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("Summe über alle"), std::string::npos);
    KnotenListe.Add().yS = 1000.0;
    EXPECT_NE(NumErgebnisText(NumErgAuswahl{}, 0).find("Summe über alle"), std::string::npos);
}

// Single lines of the report worked out by hand from the column layout, for the values of
// BaueModell. Z14: a number right-aligned in 14 columns with as many of 8 decimals as fit;
// F(w,d): w columns, d decimals; I(w): integer in w columns. golden: the line is also checked
// in the golden file of that language (German with setting 107 = 0, English with 1).
struct Zeile {
    const char* name;
    bool englisch;
    int s107;
    int nr; // line number, from 1
    const char* erwartet;
    bool golden;
};

std::vector<std::string> Zeilen(const std::string& t)
{
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = t.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(t.substr(a, e - a));
    z.push_back(t.substr(a));
    return z;
}

class NumErgZeilen : public ::testing::TestWithParam<Zeile> {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(NumErgZeilen, VonHandHergeleitet)
{
    const Zeile& z = GetParam();
    SpracheEnglisch = z.englisch;
    BaueModell();
    BelastungsTitel = "Titel";
    NumErgAuswahl a = Alles();
    SpeichereNumErgAuswahl(a, IntEinstellungen);
    const std::vector<std::string> text = Zeilen(NumErgebnisText(a, z.s107));
    ASSERT_LE(static_cast<std::size_t>(z.nr), text.size());
    EXPECT_EQ(text[static_cast<std::size_t>(z.nr - 1)], z.erwartet);
    if (z.golden) {
        const std::vector<std::string> g =
            Zeilen(Lies(std::string(GOLDENDATEN) + (z.englisch ? "/NumErgebnisse_en.txt" : "/NumErgebnisse_de.txt")));
        ASSERT_LE(static_cast<std::size_t>(z.nr), g.size());
        EXPECT_EQ(g[static_cast<std::size_t>(z.nr - 1)], z.erwartet);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bericht, NumErgZeilen, ::testing::Values(
    // Node displacements: I(4), then Z14 of 1000·wX, wY, phiR with one blank between.
    Zeile{"KnotenTitel", false, 0, 3, "Knotenverformungen", true},
    Zeile{"KnotenKopf", false, 0, 5, " Kn-Nr   w.x            w.y            phi        ", true},
    Zeile{"KnotenKopfEn", true, 1, 5, " Nd-No   w.x            w.y            phi        ", true},
    Zeile{"KnotenEinheiten", false, 0, 6, "         [mm]           [mm]       [1/1000*rad]   ", true},
    // "   0" + "    0,00000000" (10 characters in 14) + " " + "   -1,00000000" + " " + "    0,50000000"
    Zeile{"Knoten0", false, 0, 8, "   0    0,00000000    -1,00000000     0,50000000", true},
    Zeile{"Knoten1En", true, 1, 9, "   1   10.00000000    -5.00000000     2.00000000", true},

    // Supported nodes: value columns of 15 (Z14 + blank, or 15 blanks when omitted).
    Zeile{"LagerTitel", false, 0, 12, "Auflagerreaktionen der gelagerten Knoten", true},
    Zeile{"LagerRegel", false, 0, 13, " ------------------------------------------------+----------------------------------------", true},
    Zeile{"LagerKopf", false, 0, 14, " Kn-Nr  F.x,global     F.y,global       M.y      |   alpha       F.x,lokal      F.y,lokal ", true},
    Zeile{"LagerEinheiten", false, 0, 15, "         [kN]           [kN]           [kNm]     |    [°]          [kN]          [kN]     ", true},
    // Node 0: F.x = -1E16·1E-19 = -0.001; F.y = -20000·(-0.001) = 20; no moment: 15 blanks, then "|".
    Zeile{"Lager0", false, 0, 17, "   0   -0,00100000    20,00000000                |", true},
    // Node 2 at 30°: s = 1/2, c = √3/2, k = -c·s·10000 = -4330.127019;
    // Fx = -0.001·12500 - (-0.002)·k = -21.160254038; Fy = -k·0.001 + 0.002·17500 = 39.330127019;
    // local: c·Fx + s·Fy = 1.339745962, -s·Fx + c·Fy = 44.641016151; alpha by ZahlZuText10: "30,00000".
    Zeile{"Lager2", false, 0, 18, "   2  -21,16025404    39,33012702                | 30,00000     1,33974596    44,64101615", true},
    Zeile{"Lager2En", true, 1, 18, "   2  -21.16025404    39.33012702                | 30.00000     1.33974596    44.64101615", true},
    // Sums: -0.001 - 21.160254038 = -21.161254038; 20 + 39.330127019 = 59.330127019; 0.
    Zeile{"LagerSumme", false, 0, 20, " Sum  -21,16125404    59,33012702     0,00000000", true},

    // Springs on bars.
    Zeile{"FederTitelEn", true, 1, 22, "Reaction force of springs of beams", true},
    Zeile{"FederKopf", false, 0, 24, " Stab   F.x,global     F.y,global        M.y     | Feder     x       alpha      F.s,lokal ", true},
    Zeile{"FederEinheiten", false, 0, 25, "         [kN]           [kN]            [kNm]    |  [-]     [m]       [°]         [kN]    ", true},
    // (0, 12.5) turned by 90°: (-12.5, 0); shown negated. 16 blanks + "| ", I(4) of law 0 + 1,
    // two blanks, F(7,3) of x = 1.5, two blanks, F(7,3) of 90°, two blanks, Z14 of the force.
    Zeile{"Feder12", false, 0, 27, "   1   12,50000000     0,00000000                |    1    1,500   90,000     12,50000000", true},
    // Rotational spring: I(4), 30 blanks, Z14(-3.25), " | ", I(4) of law 1 + 1, two blanks, F(7,3) of x = 2.
    Zeile{"Feder22", false, 0, 28, "   1                                 -3,25000000 |    2    2,000", true},
    Zeile{"FederSumme", false, 0, 30, " Sum   12,50000000     0,00000000    -3,25000000", true},

    // Bedded bars: F = 1·(10 + 20)/2 + 1·(20 + 30)/2 = 40 at angle 0; I(3) of both laws + 1, five
    // blanks after each, F(7,3) of the angle, a blank, Z14(F).
    Zeile{"BettungKopf", false, 0, 34, " Stab   F.x,global     F.y,global                | Feder   Feder     alpha      F.s,lokal ", true},
    Zeile{"BettungEinheiten", false, 0, 35, "         [kN]           [kN]                     | Anfang  Ende       [°]         [kN]    ", true},
    Zeile{"BettungEinheitenEn", true, 1, 35, "         [kN]           [kN]                     | Begin   End        [°]         [kN]    ", true},
    Zeile{"Bettung2", false, 0, 37, "   2    0,00000000   -40,00000000                |   1       2       0,000    40,00000000", true},
    Zeile{"BettungSumme", false, 0, 39, " Sum    0,00000000   -40,00000000     0,00000000", true},

    // Grand total: -21.161254038 + 12.5 + 0 = -8.661254038; 59.330127019 + 0 - 40 = 19.330127019; -3.25.
    Zeile{"GesamtTitel", false, 0, 41, "Summe über alle globalen Auflagerreaktionen", true},
    Zeile{"GesamtKopf", false, 0, 42, "          F.x [kN]       F.y [kN]      M.y [kNm]", true},
    Zeile{"GesamtRegel", false, 0, 43, " ------------------------------------------------", true},
    Zeile{"GesamtSumme", false, 0, 44, " Sum   -8,66125404    19,33012702    -3,25000000", true},
    Zeile{"GesamtSummeEn", true, 1, 44, " Sum   -8.66125404    19.33012702    -3.25000000", true},

    // Bar table: I(4) of the bar, the 8-character label, Z14 start, blank, Z14 end, " | ", Z14 min,
    // blank, F(9,4) of its x, " | ", Z14 max, blank, F(9,4) of its x; later lines start with 4 blanks.
    Zeile{"StabTitel", false, 0, 46, "Stäbe", true},
    Zeile{"StabRegel", false, 0, 47, " ---------+-------------------------------+--------------------------+--------------------------", true},
    Zeile{"StabKopf", false, 0, 48, "  Nr Typ  |         Anfang           Ende |        Minimum     bei x |        Maximum     bei x ", true},
    Zeile{"StabKopfEn", true, 1, 48, "  No Type |         Begin            End  |        Minimum     at x  |        Maximum     at x  ", true},
    Zeile{"Stab0Qz", false, 0, 50, "   0 Q.z  |    10,00000000   -10,00000000 |   -10,00000000    4,0000 |    10,00000000    0,0000", true},
    Zeile{"Stab0My", false, 0, 51, "     M.y  |     0,00000000     0,00000000 |    -2,50000000    1,2500 |    15,00000000    3,0000", true},
    // Bar 1 has a reinforced-concrete start section (type 2): 1/gam and the steel and concrete stresses.
    Zeile{"Stab1Gamma", false, 0, 59, "    1/gam |     0,40000000     0,30000000 |     0,30000000    5,0000 |     0,40000000    0,0000", true},
    Zeile{"Stab1Stahl", false, 0, 62, "    s.S.o |  -100,00000000   250,00000000 |  -100,00000000    0,0000 |   250,00000000    5,0000", true},
    // Design section (type 4): minimum -6.5 and maximum -2 shown as magnitudes.
    Zeile{"Stab2As", false, 0, 75, "     A.s  |     3,20000000     4,10000000 |     6,50000000    1,0000 |     2,00000000    2,0000", true},
    Zeile{"Stab2AsEn", true, 1, 75, "     A.s  |     3.20000000     4.10000000 |     6.50000000    1.0000 |     2.00000000    2.0000", true},
    Zeile{"StabSchluss", false, 0, 76, " ---------+-------------------------------+--------------------------+--------------------------", true},

    // Note on the concrete stresses, by setting 107.
    Zeile{"HinweisRiss", false, 0, 77, " Die Randspannungen für Stahlbetonquerschnitte wurden im Riss ermittelt (f.ct = 0).", true},
    Zeile{"HinweisRissEn", true, 0, 77, " Stresses for reinforced concrete are calculated for the cracked section (f.ct = 0).", false},
    Zeile{"HinweisVerschmiert1", false, 1, 77, " Die Randspannungen für Stahlbetonquerschnitte wurden entsprechend", false},
    Zeile{"HinweisVerschmiert2", false, 1, 78, " einer Rechnung mit verschmierten Rissen ermittelt.", false},
    Zeile{"HinweisVerschmiertEn1", true, 1, 77, "Stresses for reinforced concrete are calculated with the model", true},
    Zeile{"HinweisVerschmiertEn2", true, 1, 78, "of smeared cracks", true},

    // Summary: two line breaks after the note, then per section with bars I(4) + " - " + name.
    Zeile{"ZusammenfassungTitel", false, 0, 80, "Zusammenfassung der Max/Min-Werte aller Stäbe, geordnet nach Querschnittstypen", true},
    Zeile{"ZusammenfassungTitelEn", true, 1, 81, "Summary of max/min-values of all beams, arranged by type of cross-section", true},
    Zeile{"ZusammenfassungRegel", false, 0, 81, " ---------------------------------------------------------------------------------", true},
    Zeile{"Querschnitt1", false, 0, 82, "   1 - HEA 240 (1 Stab)", true},
    Zeile{"Querschnitt1Kopf", false, 0, 83, "      Minimum                        Stab |  Maximum                        Stab", true},
    Zeile{"Querschnitt1Regel", false, 0, 84, "      ------------------------------------+--------------------------------------", true},
    // Left label, Z14(min), 9-character unit field, I(4) of the bar; " |  " + label without its six blanks, the same for the max.
    Zeile{"Querschnitt1Qz", false, 0, 85, "      Q.z   =   -10,00000000 kN         0 |  Q.z   =    10,00000000 kN         0", true},
    // Bars 1 and 2 use section 2; the minimum 0 of el.B. is reached first by bar 1.
    Zeile{"Querschnitt2", false, 0, 92, "   2 - Stahlbeton 30/50 (2 Stäbe)", true},
    Zeile{"Querschnitt2En", true, 1, 93, "   2 - Stahlbeton 30/50 (2 Beams)", true},
    Zeile{"Querschnitt2Bettung", false, 0, 97, "      el.B. =     0,00000000 kN/m       1 |  el.B. =    30,00000000 kN/m       2", true},
    Zeile{"Querschnitt2Stahl", false, 0, 101, "      s.S,o =  -100,00000000 N/mm²      1 |  s.S,o =   250,00000000 N/mm²      1", true},
    // Design section: the minimum -6.5 as its magnitude, the maximum -2 unchanged.
    Zeile{"Querschnitt3As", false, 0, 117, "      A.stot=     6,50000000 cm²        2 |  A.stot=    -2,00000000 cm²        2", true},
    Zeile{"Querschnitt3AsEn", true, 1, 118, "      A.stot=     6.50000000 cm²        2 |  A.stot=    -2.00000000 cm²        2", true}),
    [](const auto& i) { return std::string(i.param.name); });
// clang-format on

} // namespace
} // namespace rahmex
