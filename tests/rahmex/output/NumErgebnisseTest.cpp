#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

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
    QSListe[0].Typ = 1;
    QSListe.Add().Name = "Stahlbeton 30/50";
    QSListe[1].Typ = 2;
    QSListe.Add().Name = "Bemessung";
    QSListe[2].Typ = 4;
    QSListe.Add().Name = "frei";
    QSListe[3].Typ = 1;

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
    f.Typ = 12;
    f.Wert1 = 0;
    f.Wert2 = std::numbers::pi / 2;
    f.x = 1.5;
    f.Erg = 12.5;
    TBelastungR& d = s1.Last2F.Add();
    d.Typ = 22;
    d.Wert1 = 1;
    d.x = 2;
    d.Erg = -3.25;
    s1.Last2F.Add().Typ = 1; // a load: skipped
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
    EXPECT_EQ(IntEinstellungen[70], 0);
    EXPECT_EQ(IntEinstellungen[46], 1);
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
    EXPECT_EQ(IntEinstellungen[76], 1);
    EXPECT_EQ(IntEinstellungen[72], 0);
}

TEST_F(NumErgAuswahlTest, EinGelagerterKnotenOhneGesamtsumme)
{
    KnotenListe.Add().xS = 1000.0;
    KnotenListe[0].wX = 0.002;
    IntEinstellungen[42] = 1;
    const std::string t = NumErgebnisText(NumErgAuswahl{}, 0);
    EXPECT_NE(t.find("   0   -2,00000000 " + std::string(30, ' ') + "|\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("Summe über alle"), std::string::npos);
    KnotenListe.Add().yS = 1000.0;
    EXPECT_NE(NumErgebnisText(NumErgAuswahl{}, 0).find("Summe über alle"), std::string::npos);
}

} // namespace
} // namespace rahmex
