#include "AnalysenFixture.h"

#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/analyses/Modellstuetze.h"
#include "sektra2/analyses/Stuetzenbemessung.h"
#include "sektra2/analyses/Stuetzenquerschnitt.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace sektra2::test {

namespace {

// One record of the table in its columns.
std::string Satz(const char* stern, const char* norm, const char* name, const char* art, std::array<double, 5> zug,
                 std::array<double, 5> druck)
{
    char z[256];
    std::snprintf(z, sizeof z, "%3s%-7s %-40s %-3s ", stern, norm, name, art);
    std::string a = z, b(56, ' ');
    for (std::size_t k = 0; k < 5; ++k) {
        std::snprintf(z, sizeof z, "%8.3f", zug[k]);
        a += std::string(z) + (k < 4 ? " " : "");
        std::snprintf(z, sizeof z, "%8.3f", druck[k]);
        b += std::string(z) + (k < 4 ? " " : "");
    }
    return a + "\r\n" + b + "\r\n";
}

std::string Tabelle()
{
    return "// Testtabelle\r\n" + Satz("", "EC2", "C20/25", "B", {}, {-11.333, -2, 2, -11.333, -3.5}) +
           Satz("*", "EC2", "C30/37", "B", {}, {-17, -2, 2, -17, -3.5}) +
           Satz("*", "EC2", "B500", "S", {435, 2.174, 1, 435, 25}, {-435, -2.174, 1, -435, -25}) +
           Satz("*", "\xD6NORM", "B40", "B", {}, {-20, -2, 2, -20, -3.5}) +
           Satz("", "\xD6NORM", "B50", "B", {}, {-25, -2, 2, -25, -3.5}) +
           Satz("", "\xD6NORM", "B60", "B", {}, {-26, -2, 2, -26, -3.5}) +
           Satz("*", "\xD6NORM", "BSt 550", "S", {478, 2.39, 1, 478, 20}, {-478, -2.39, 1, -478, -20});
}

class Modellstuetze : public AnalysenTest {
protected:
    void SetUp() override
    {
        AnalysenTest::SetUp();
        LeseBaustoffeMSVText(Tabelle(), tab);
    }
    // A square EC2 column 0.30 × 0.30 m, d.1 = 0.05 m, C30/37 and B500.
    ModellstuetzenEingabe Quadrat(const char* N = "-1000", const char* M0 = "50", const char* L0 = "6")
    {
        ModellstuetzenEingabe e;
        e.Norm = MSVNorm::EC2;
        e.BetonEC2 = tab.StandardBetonEC2;
        e.StahlEC2 = tab.StandardStahlEC2;
        e.BetonOENorm = tab.StandardBetonOENorm;
        e.StahlOENorm = tab.StandardStahlOENorm;
        e.Breite = "0,30";
        e.Hoehe = "0.30";
        e.D12 = "0.05";
        e.Nx = N;
        e.Y.M0 = M0;
        e.Y.L0 = L0;
        return e;
    }
    MSVBaustoffe tab;
};

} // namespace

// ---- The material table ----

TEST_F(Modellstuetze, TabelleSortiertNachNormUndArt)
{
    EXPECT_EQ(MSVNamen(tab.BetonEC2), (std::vector<std::string>{"C20/25", "C30/37"}));
    EXPECT_EQ(MSVNamen(tab.StahlEC2), (std::vector<std::string>{"B500"}));
    EXPECT_EQ(MSVNamen(tab.BetonOENorm), (std::vector<std::string>{"B40", "B50", "B60"}));
    EXPECT_EQ(MSVNamen(tab.StahlOENorm), (std::vector<std::string>{"BSt 550"}));
    EXPECT_EQ(tab.StandardBetonEC2, 1);
    const TMaterial& b500 = tab.StahlEC2[0];
    EXPECT_EQ(b500.Typ, Materialgesetz::ParabelRechteck);
    EXPECT_FALSE(b500.Beton);
    EXPECT_TRUE(tab.BetonEC2[0].Beton);
    EXPECT_DOUBLE_EQ(b500.PRL[11], 435.0);
    EXPECT_DOUBLE_EQ(b500.PRL[12], 2.174);
    EXPECT_DOUBLE_EQ(b500.PRL[15], 25.0);
    EXPECT_DOUBLE_EQ(b500.PRL[1], -435.0);
    EXPECT_DOUBLE_EQ(b500.PRL[5], -25.0);
}

TEST_F(Modellstuetze, TabelleRandfaelle)
{
    struct Fall {
        const char* name;
        std::string text;
        int betonEC2, stahlEC2, betonOE, standardBetonEC2;
    };
    const std::string c1 = Satz("*", "EC2", "C1", "B", {}, {-1, -2, 2, -1, -3.5});
    const std::string c2 = Satz("*", "EC2", "C2", "B", {}, {-2, -2, 2, -2, -3.5});
    const std::string kurz = std::string(93, 'x') + "\r\n";
    const Fall faelle[] = {
        {"nur Kommentare", "// a\r\n   // b " + std::string(100, '-') + "\r\n", 0, 0, 0, 0},
        {"spaeterer Stern gewinnt", c1 + c2, 2, 0, 0, 1},
        {"oenorm klein", Satz("", "\xF6norm", "B1", "b", {}, {}), 0, 0, 1, 0},
        {"OENORM ist EC2", Satz("", "OENORM", "C9", "B", {}, {}), 1, 0, 0, 0},
        {"93 Zeichen allein uebersprungen", kurz + c1, 1, 0, 0, 0},
        {"Stahl EC2", Satz("", "EC2", "S", "S", {1, 2, 1, 1, 5}, {}), 0, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        MSVBaustoffe m;
        LeseBaustoffeMSVText(f.text, m);
        EXPECT_EQ(m.BetonEC2.Count(), f.betonEC2) << f.name;
        EXPECT_EQ(m.StahlEC2.Count(), f.stahlEC2) << f.name;
        EXPECT_EQ(m.BetonOENorm.Count(), f.betonOE) << f.name;
        EXPECT_EQ(m.StandardBetonEC2, f.standardBetonEC2) << f.name;
    }
    // A file that ends after the first line: compression numbers 0.
    MSVBaustoffe m;
    const std::string erste = c1.substr(0, c1.find("\r\n"));
    LeseBaustoffeMSVText(erste, m);
    ASSERT_EQ(m.BetonEC2.Count(), 1);
    EXPECT_EQ(m.BetonEC2[0].PRL[1], 0.0);
    EXPECT_EQ(m.BetonEC2[0].Name, "C1");
    // A missing file.
    MSVBaustoffe leer;
    EXPECT_FALSE(LeseBaustoffeMSV("/nicht/vorhanden/Baustoffe-MSV.txt", leer));
    EXPECT_TRUE(leer.BetonEC2.Leer());
}

TEST_F(Modellstuetze, ErzeugteDateiLiestSichMitDenEC2Werten)
{
    MSVBaustoffe m;
    ASSERT_TRUE(LeseBaustoffeMSV(std::string(PROGRAMMORDNER) + "Baustoffe-MSV.txt", m));
    EXPECT_TRUE(m.BetonOENorm.Leer());
    EXPECT_TRUE(m.StahlOENorm.Leer());
    EXPECT_EQ(MSVNamen(m.BetonEC2), (std::vector<std::string>{"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45",
                                                             "C40/50", "C45/55", "C50/60"}));
    ASSERT_EQ(m.StahlEC2.Count(), 1);
    const TMaterial& c30 = m.BetonEC2[m.StandardBetonEC2];
    EXPECT_EQ(c30.Name, "C30/37");
    EXPECT_DOUBLE_EQ(c30.PRL[1], -17.0);   // 0.85 · 30 / 1.5
    EXPECT_DOUBLE_EQ(c30.PRL[2], -2.0);
    EXPECT_DOUBLE_EQ(c30.PRL[3], 2.0);
    EXPECT_DOUBLE_EQ(c30.PRL[5], -3.5);
    EXPECT_DOUBLE_EQ(c30.PRL[11], 0.0);
    EXPECT_NEAR(m.BetonEC2[0].PRL[1], -6.8, 1e-4);   // C12/15
    EXPECT_NEAR(m.BetonEC2[8].PRL[1], -28.3333, 1e-4);
    const TMaterial& b500 = m.StahlEC2[m.StandardStahlEC2];
    EXPECT_EQ(b500.Name, "B500");
    EXPECT_DOUBLE_EQ(b500.PRL[11], 435.0);
    EXPECT_DOUBLE_EQ(b500.PRL[12], 2.174);
    EXPECT_DOUBLE_EQ(b500.PRL[15], 25.0);
}

// ---- The computation against a hand calculation ----

TEST_F(Modellstuetze, QuadratischeEC2StuetzeVonHand)
{
    const ModellstuetzenErgebnis r = BerechneModellstuetze(Quadrat(), tab);
    const MSVWerte& w = r.Werte;
    // A.c = 0.09 m², i = 0.3/√12, λ = 6 / i = 69.28; f.cd = 17 N/mm², ν = 1000/(0.09·17000) = 0.6536.
    EXPECT_DOUBLE_EQ(w.FlaecheAc, 0.09);
    EXPECT_DOUBLE_EQ(w.Fcd, 17.0);
    EXPECT_EQ(r.Y.Lamda, "69.282");
    EXPECT_EQ(r.Nue, "-0.6536");   // the table's compression strength is negative
    EXPECT_EQ(r.Y.K02, "15/Wurzel(nue) = 18.55");
    EXPECT_EQ(r.Y.K2Text, "Modellstützenverfahren erforderlich");
    // e.a = L.0/400 · α.h with α.h = 2/√6: 0.015 · 0.8165 = 0.01225 m.
    const double ea = 6.0 / 400.0 * 2.0 / std::sqrt(6.0);
    EXPECT_EQ(r.Y.EA, "0.012");
    // e2 = 0.1 · (ε.yd / 0.45 / d) · k1 · L.0² with d = 0.25 m, k1 = 1 (no creep).
    const double e2 = 0.1 * (2.174 / 0.45 / 0.25 / 1000.0) * 36.0;
    EXPECT_NEAR(w.E2Y, e2, 1e-12);
    EXPECT_NEAR(w.M0MaY, 50.0 + 1000.0 * ea, 1e-9);
    EXPECT_NEAR(w.MgesY, 50.0 + 1000.0 * ea + 1000.0 * e2, 1e-9);
    EXPECT_EQ(r.My, "131.815");
    // A.s,min = max(0.003 · A.c, 0.15 · N / f.yd) = max(2.70, 3.45) cm².
    EXPECT_NEAR(w.AsMin, 0.15 * 1000.0 / 435.0 * 10.0, 1e-9);
    EXPECT_EQ(r.LabelAsmin, "   Mindestbewehrung A.s,min = 3.45 cm²");
    // K2 for A.s = 10 cm²: ω = 10 · 43.5 / 1530, K2 = (ω + 1 − 1000/1530) / (ω + 0.6).
    const double om = 10.0 * 435.0 / 10.0 / 1530.0;
    EXPECT_NEAR(BerechneK2(w, 10.0), (om + 1.0 - 1000.0 / 1530.0) / (om + 0.6), 1e-12);
    EXPECT_NEAR(BerechneK2(w, 10.0), 0.7132, 1e-4);
    EXPECT_TRUE(r.BemessungFrei);
    EXPECT_NE(w.Bericht.find("   Rechteck                          b / h = 0.300 / 0.300 m\r\n"), std::string::npos);
    EXPECT_NE(w.Bericht.find("          k1 = 1 + (0.35 + f.ck/200 - Lamda/150)*phi * M.sd,g / M.sd,g+q\r\n"),
              std::string::npos);
    EXPECT_NE(w.Bericht.find("   => Mindestbewehrung A.s,min = 3.45 cm²"), std::string::npos);
}

TEST_F(Modellstuetze, KriterienUndMomente)
{
    // Tension and zero axial force never need the method.
    for (const char* N : {"200", "0"}) {
        const auto r = BerechneModellstuetze(Quadrat(N), tab);
        EXPECT_EQ(r.Y.K02, std::string(N) == "0" ? "Normalkraft gleich Null" : "Normalkraft positiv");
        EXPECT_EQ(r.Werte.E2Y, 0.0);
        EXPECT_NEAR(r.Werte.MgesY, 50.0 + std::abs(std::stod(N)) * 6.0 / 400.0 * 2.0 / std::sqrt(6.0), 1e-9);
    }
    // λ = 25 exactly (L.0 = 25 · i) does not need it; just above it does.
    const double i = 0.3 / std::sqrt(12.0);
    auto l0 = [](double x) { return ZahlZuText(12, 0, x); };
    EXPECT_EQ(BerechneModellstuetze(Quadrat("-1000", "50", l0(25.0 * i).c_str()), tab).Y.K2Farbe, MSVFarbe::Blau);
    EXPECT_EQ(BerechneModellstuetze(Quadrat("-1000", "50", l0(25.01 * i).c_str()), tab).Y.K2Farbe, MSVFarbe::Rot);
    // ... but only above 15/√ν: with ν small (N = −10) the limit is far above 25.
    EXPECT_EQ(BerechneModellstuetze(Quadrat("-10", "50", l0(30.0 * i).c_str()), tab).Y.K2Farbe, MSVFarbe::Blau);

    // e.0 mode: e01 = 0.2, e02 = −0.2 stay; M.0 = |0.4 · e02 · N| = 0.08 · |N|.
    auto e = Quadrat("-1000", "", "6");
    e.Y.E0Modus = true;
    e.Y.E01 = "0.2";
    e.Y.E02 = "-0.2";
    auto r = BerechneModellstuetze(e, tab);
    EXPECT_NEAR(r.Werte.M0Y, 80.0, 1e-9);
    EXPECT_EQ(r.Y.M012.value_or(""), "80");
    EXPECT_NEAR(r.Werte.MminY, 200.0, 1e-9);
    EXPECT_EQ(r.Y.K03, "25*(2-e01/e02) = 75");   // λ = 69.3 below: not required
    EXPECT_EQ(r.Y.K2Farbe, MSVFarbe::Blau);
    EXPECT_DOUBLE_EQ(r.Werte.MgesY, 200.0);       // the end moment governs
    EXPECT_EQ(r.Y.MminLabel, "M.min = Stabendmoment ist maßgebend!");
    // e01 = 0.3, e02 = 0.1 are swapped: M.0 = (0.6 · 0.3 + 0.4 · 0.1) · N.
    e.Y.E01 = "0.3";
    e.Y.E02 = "0.1";
    EXPECT_NEAR(BerechneModellstuetze(e, tab).Werte.M0Y, 220.0, 1e-9);
    // Both zero: the limit is 50.
    e.Y.E01 = e.Y.E02 = "0";
    EXPECT_EQ(BerechneModellstuetze(e, tab).Y.K03, "25*(2-e01/e02) = 50");

    // α.h: L.col = 9 m → 2/3, L.col = 1 m → 1.
    auto c = Quadrat();
    c.Y.LColEigen = true;
    c.Y.LCol = "9";
    EXPECT_EQ(BerechneModellstuetze(c, tab).Y.EA, ZahlZuText(3, 1, 6.0 / 400.0 * 2.0 / 3.0));
    c.Y.LCol = "1";
    EXPECT_EQ(BerechneModellstuetze(c, tab).Y.EA, "0.015");

    // Without "zweiachsig" the z part is 0 and absent from the report.
    auto z = Quadrat();
    z.Z.M0 = "30";
    z.Z.L0 = "6";
    z.Zweiachsig = true;
    auto mit = BerechneModellstuetze(z, tab);
    EXPECT_GT(mit.Werte.MgesZ, 30.0);
    EXPECT_NE(mit.Werte.Bericht.find("Einwirkung M.z"), std::string::npos);
    z.Zweiachsig = false;
    auto ohne = BerechneModellstuetze(z, tab);
    EXPECT_EQ(ohne.Werte.MgesZ, 0.0);
    EXPECT_EQ(ohne.Werte.Bericht.find("Einwirkung M.z"), std::string::npos);

    // d.bü above b/2: no net area, no design.
    auto d = Quadrat();
    d.DBu = "0.2";
    EXPECT_FALSE(BerechneModellstuetze(d, tab).BemessungFrei);
}

TEST_F(Modellstuetze, OeNormMindestbewehrungErhoehung)
{
    struct Fall {
        int beton;
        double faktor;
    };
    for (const Fall f : {Fall{0, 1.0}, Fall{1, 1.15}, Fall{2, 1.3}}) {
        auto e = Quadrat("-100", "10", "2");
        e.Norm = MSVNorm::OENorm;
        e.BetonOENorm = f.beton;
        const auto r = BerechneModellstuetze(e, tab);
        const double p = 0.0028 * 0.09 * 10000.0, q = 1.22 * 0.09 / 478.0 * 10000.0;
        EXPECT_NEAR(r.Werte.AsMin, std::max(p, q) * f.faktor, 1e-9) << f.beton;
    }
    auto e = Quadrat("-100", "0", "2");
    e.Norm = MSVNorm::OENorm;
    e.BetonOENorm = 2;
    EXPECT_NEAR(BerechneModellstuetze(e, tab).Werte.AsMin, 0.0028 * 0.09 * 10000.0, 1e-9);
}

TEST_F(Modellstuetze, OeNormZusatzausmitteVonHand)
{
    // λ = 69.28 ≥ 35: k = 1, e2 = k · K2 · 230 · ε.yd / 1000 · h · (λ/100)² with BSt 550 (ε.yd = 2.39).
    auto e = Quadrat();
    e.Norm = MSVNorm::OENorm;
    const auto r = BerechneModellstuetze(e, tab);
    const double lamda = 6.0 / (0.3 / std::sqrt(12.0));
    const double e2 = 230.0 * 2.39 / 1000.0 * 0.3 * std::pow(lamda / 100.0, 2);
    EXPECT_NEAR(r.Werte.E2Y, e2, 1e-12);
    EXPECT_NEAR(r.Werte.M0MaY, 50.0 + 1000.0 * 6.0 / 400.0, 1e-9);   // no reduction of e.a
    EXPECT_EQ(r.Y.e2b, "e2.y = k * h * (Lamda/100)^2");
    EXPECT_EQ(r.Y.MminLabel, "M.min ist nicht maßgebend");
    EXPECT_NE(r.Werte.Bericht.find("      Einfluss aus Kriechen ist bereits in e2 enthalten\r\n"), std::string::npos);
    // A short column: 0.1 · h · N governs.
    auto kurz = Quadrat("-1000", "5", "2");
    kurz.Norm = MSVNorm::OENorm;
    const auto k = BerechneModellstuetze(kurz, tab);
    EXPECT_DOUBLE_EQ(k.Werte.MgesY, 30.0);
    EXPECT_EQ(k.Y.MminLabel, "M.min = 1/10 * h * N.x  ist maßgebend !");
}

TEST_F(Modellstuetze, QuerschnittDesEditors)
{
    // A 0.30 × 0.50 rectangle of the editor with bars 0.05 above its lower edge.
    const int c = Baustoff(testmat::Parabel(true, -17000, -2, 2, -17000, -3.5, 0, 0.1, 1, 0, 5));
    BaustoffListe[c].EModul = 30000.0;
    const int s = Baustoff(Plastisch(435000.0, 2.174));
    Rechteck(-0.15, -0.25, 0.15, 0.25, c);
    BewGrListe[1].MatNr = s;
    Punkt(-0.1, 0.2, 3.0, 1);
    Punkt(0.1, 0.2, 3.0, 1);
    auto e = Quadrat();
    e.Form = MSVForm::Sektra2;
    const auto r = BerechneModellstuetze(e, tab);
    EXPECT_NEAR(r.Werte.FlaecheAc, 0.15, 1e-12);
    EXPECT_NEAR(r.Werte.HoeheH, 0.5, 1e-12);
    EXPECT_NEAR(r.Werte.BreiteB, 0.3, 1e-12);
    EXPECT_EQ(r.Y.Lamda, ZahlZuText(4, 1, 6.0 / (0.5 / std::sqrt(12.0))));
    EXPECT_EQ(r.Labelh, "h  =  0.500 m      b  =  0.300 m\r\ndy =  0.450 m      dz =  0.250 m");
    EXPECT_DOUBLE_EQ(r.Werte.Fcd, 17.0);
    EXPECT_DOUBLE_EQ(r.Werte.Fyd, 435.0);
    EXPECT_FALSE(r.BaustoffeFrei);
    // The design acts on the editor's bars.
    ModellstuetzenErgebnis b;
    const MSVBemessung m = BemesseStuetze(e, tab, b);
    ASSERT_TRUE(m.Ausgefuehrt);
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_NEAR(PktListe[4].Flaeche, 3.0 * m.Faktor, 1e-9);
    EXPECT_NE(b.LabelBewehrung.find("(vorherige Bewehrung mit Faktor"), std::string::npos);
}

TEST_F(Modellstuetze, DurchgangszaehlerDerK2Iteration)
{
    // The counter runs from 2 up to the typed number: 2 allows one pass only.
    auto e = Quadrat();
    e.K2Durchgaenge = 2;
    ModellstuetzenErgebnis r;
    EXPECT_EQ(BemesseStuetze(e, tab, r).Durchgaenge, 1);
    e.K2Durchgaenge = 3;
    EXPECT_LE(BemesseStuetze(e, tab, r).Durchgaenge, 2);
}

// ---- The column section ----

TEST_F(Modellstuetze, StabanordnungenDesRechtecks)
{
    struct Fall {
        int anordnung, n;
        std::vector<std::pair<double, double>> staebe;
    };
    // b = h = 0.4, d.1 = 0.05: U = W = 0.15.
    const Fall faelle[] = {
        {R4Staebe, 8, {{0.15, 0.15}, {0, 0.15}, {-0.15, 0.15}, {0.15, -0.15}, {0, -0.15}, {-0.15, -0.15}, {0.15, 0}, {-0.15, 0}}},
        {R2Staebe, 6, {{0.15, 0.15}, {0, 0.15}, {-0.15, 0.15}, {0.15, -0.15}, {0, -0.15}, {-0.15, -0.15}}},
    };
    for (const Fall& f : faelle) {
        PktListe.Clear();
        GruppenListe.Clear();
        ErzeugeStuetzenQuerschnitt(f.anordnung, f.n, 0.4, 0.4, 0.05, 0.0, 0.0);
        ASSERT_EQ(GruppenListe.Count(), 1);   // no border polygon without d.bü
        std::vector<std::pair<double, double>> staebe;
        for (const auto& p : PktListe)
            if (p->BewGr == 1) {
                staebe.emplace_back(p->yReal, p->zReal);
                EXPECT_NEAR(p->Flaeche, 0.02 * 0.16 * 1e4 / f.n, 1e-12);
            }
        ASSERT_EQ(staebe.size(), f.staebe.size());
        for (std::size_t k = 0; k < staebe.size(); ++k) {
            EXPECT_NEAR(staebe[k].first, f.staebe[k].first, 1e-12);
            EXPECT_NEAR(staebe[k].second, f.staebe[k].second, 1e-12);
        }
    }
    // A smeared layer: outer bars at 0.452 of the layer length from its middle; 9 gives 10.
    PktListe.Clear();
    VerteileBewehrungslage(9, 10.0, -1.0, 0.0, 1.0, 0.0);
    ASSERT_EQ(PktListe.Count(), 10);
    EXPECT_NEAR(std::abs(PktListe[0].yReal), 0.452 * 2.0, 1e-3);
    EXPECT_DOUBLE_EQ(PktListe[0].Flaeche, 1.0);
    double I = 0;
    for (const auto& p : PktListe) I += p->yReal * p->yReal;
    EXPECT_NEAR(I / 10.0, 4.0 / 12.0, 1e-12);   // second moment of a uniform layer of length 2
    // d.bü > 0: core, border polygon of material 2.
    PktListe.Clear();
    GruppenListe.Clear();
    ErzeugeStuetzenQuerschnitt(R2Verschmiert, 4, 0.4, 0.4, 0.05, 0.03, 0.1);
    ASSERT_EQ(GruppenListe.Count(), 3);
    EXPECT_EQ(GruppenListe[1].MatNr, 2);
    EXPECT_EQ(GruppenListe[2].Polygonart, 0);
    EXPECT_EQ(GruppenListe[2].NrPkt[0], 32);
}

TEST_F(Modellstuetze, KreisMitFlaechengleichem32Eck)
{
    ErzeugeKreisQuerschnitt(8, 0.4, 0.1, 0.05, 0.0);
    ASSERT_EQ(GruppenListe.Count(), 2);   // core and recess, no border
    auto flaeche = [](const TGruppe& g) {
        double a = 0;
        for (int k = 1; k <= g.NrPkt[0]; ++k) {
            const TPkt& p = PktListe[g.NrPkt[static_cast<std::size_t>(k)]];
            const TPkt& q = PktListe[g.NrPkt[static_cast<std::size_t>(k) + 1]];
            a += (p.yReal * q.zReal - q.yReal * p.zReal) / 2.0;
        }
        return std::abs(a);
    };
    constexpr double pi = std::numbers::pi;
    EXPECT_NEAR(flaeche(GruppenListe[0]), pi * 0.2 * 0.2, 1e-12);
    EXPECT_NEAR(flaeche(GruppenListe[1]), pi * 0.05 * 0.05, 1e-12);
    EXPECT_EQ(GruppenListe[1].Polygonart, 0);
    int staebe = 0;
    for (const auto& p : PktListe)
        if (p->BewGr == 1) {
            ++staebe;
            EXPECT_NEAR(std::hypot(p->yReal, p->zReal), 0.15, 1e-12);
            EXPECT_NEAR(p->Flaeche, 0.02 * pi * 0.04 * 1e4 / 8, 1e-12);
        }
    EXPECT_EQ(staebe, 8);
    // A recess that does not fit inside the core: nothing.
    PktListe.Clear();
    GruppenListe.Clear();
    ErzeugeKreisQuerschnitt(8, 0.4, 0.5, 0.05, 0.0);
    EXPECT_TRUE(PktListe.Leer());
}

// The recess d.i is the 32-gon of the circle's area, its corners at k·d.i/2 on the axes (k of the
// 32-gon, by hand), cut from the core inside d.bü: in the rectangle it fits while k·d.i ≤ the
// smaller side of the core, in the circle (the core a 32-gon with the same corners) while d.i ≤
// d.a − 2·d.bü. Both buttons refuse a larger one before anything is built, and a section built
// from it all the same holds a recess beyond its polygon. A circle's recess as wide as its core
// would take the core off wholly: neither is built.
TEST_F(Modellstuetze, AussparungNurImKern)
{
    constexpr double pi = std::numbers::pi;
    const double k = std::sqrt(pi / (32 * std::sin(pi / 32) * std::cos(pi / 32)));
    const auto zahl = [](double x) {
        char t[32];
        std::snprintf(t, sizeof t, "%.17g", x);
        return std::string(t);
    };
    struct Fall {
        const char* name;
        MSVForm form;
        std::string dbu, di;
        bool angenommen;
        bool maengel;   // refused: the section built all the same holds a recess beyond its polygon
        int aussparungen = 1;  // accepted: the recess polygons built (none where the recess is the core)
    };
    const MSVForm R = MSVForm::Rechteck, K = MSVForm::Kreis;
    // The rectangle 0.30 × 0.40, the circle d.a = 0.40.
    const Fall faelle[] = {
        {"Rechteck an der Grenze", R, "0", zahl(0.30 / k), true, false},
        {"Rechteck an der angezeigten Grenze", R, "0", "0,29903", true, false},
        {"Rechteck knapp darueber", R, "0", zahl(0.30 / k * (1 + 1e-6)), false, false},
        {"Rechteck so breit wie der Kern", R, "0", "0,30", false, true},
        {"Rechteck mit Rand an der Grenze", R, "0,03", zahl(0.24 / k), true, false},
        {"Rechteck bis in den Rand", R, "0,03", "0,26", false, true},
        {"Rechteck breiter als der Querschnitt", R, "0", "0,35", false, true},
        {"Rechteck negatives d.i", R, "0,03", "-0,1", true, false},
        {"Kreis an der Grenze", K, "0,03", "0,34", true, false, 0},
        {"Kreis unter der Grenze", K, "0,03", "0,3399", true, false},
        {"Kreis knapp darueber", K, "0,03", zahl(0.34 * (1 + 1e-6)), false, false},
        {"Kreis breiter als der Kern", K, "0,03", "0,36", false, false},
        {"Kreis ohne Rand so breit wie der Kreis", K, "0", "0,4", true, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModellstuetzenEingabe e = Quadrat();
        e.Form = f.form;
        e.Hoehe = "0,40";
        e.DBu = e.DBuK = f.dbu;
        e.RDi = e.DI = f.di;
        e.DA = "0,40";
        e.D12K = "0,05";
        PktListe.Clear();
        GruppenListe.Clear();
        dialoge.Leeren();
        const int status = AenderungsStatus & 1;
        EXPECT_EQ(PruefeAussparung(e).empty(), f.angenommen);
        ModellstuetzenErgebnis r;
        EXPECT_EQ(QuerschnittUndLastfall(e, tab, r), f.angenommen);
        if (f.angenommen) {
            EXPECT_TRUE(dialoge.Protokoll().empty());
            int aussparungen = 0;
            for (const auto& g : GruppenListe) aussparungen += g->Polygonart == Polygonarten::Aussparung ? 1 : 0;
            EXPECT_EQ(aussparungen, f.aussparungen);
            // Where the recess is the core, neither is built: the border alone (with d.bü), no
            // solid polygon wholly taken off.
            EXPECT_EQ(GruppenListe.Count(), f.aussparungen == 1 ? (f.dbu == "0" ? 2 : 3) : (f.dbu == "0" ? 0 : 1));
            EXPECT_EQ(Rechenmaengel(EditorQuerschnitt), "");
            continue;
        }
        EXPECT_FALSE(BemesseStuetze(e, tab, r).Ausgefuehrt);
        ASSERT_EQ(dialoge.Texte(), std::vector<std::string>(2, PruefeAussparung(e)));
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
        EXPECT_TRUE(PktListe.Leer());
        EXPECT_EQ(AenderungsStatus & 1, status);
        if (!f.maengel) continue;
        ErzeugeStuetzenQuerschnitt(R2Verschmiert, 4, 0.30, 0.40, 0.05, TextZuZahl(f.dbu), TextZuZahl(f.di));
        ErzeugeStuetzenBaustoffe(e, tab);
        PolygoneOrientieren();
        EXPECT_NE(Aussparungsmaengel(EditorQuerschnitt).find("liegt nicht ganz in Polygonen"), std::string::npos);
    }
    // Rounding of the typed values at the bound: 0,24 / 2 − 0,02 falls below 0,2 / 2; the recess
    // is the core all the same.
    ModellstuetzenEingabe e = Quadrat();
    e.Form = MSVForm::Kreis;
    e.DA = "0,24";
    e.DBuK = "0,02";
    e.DI = "0,2";
    e.D12K = "0,05";
    ASSERT_GT(0.2 / 2, 0.24 / 2 - 0.02);
    ModellstuetzenErgebnis r;
    ASSERT_TRUE(QuerschnittUndLastfall(e, tab, r));
    // The recess is the core (to rounding): the border alone.
    ASSERT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(GruppenListe[0].MatNr, 2);
    EXPECT_EQ(Rechenmaengel(EditorQuerschnitt), "");
    e.DI = "0,19";
    ASSERT_TRUE(QuerschnittUndLastfall(e, tab, r));
    EXPECT_EQ(GruppenListe.Count(), 3);   // core, recess, border
    EXPECT_EQ(Rechenmaengel(EditorQuerschnitt), "");

    // The messages name the fields and the bound (cut down to 0.01 mm), in either language; with
    // too few bars both refusals stand in one box.
    e = Quadrat();
    e.Hoehe = "0,40";
    e.DBu = "0,03";
    e.RDi = "0,26";
    ModellstuetzenEingabe kreis = e;
    kreis.Form = MSVForm::Kreis;
    kreis.DA = "0,4";
    kreis.DBuK = "0,03";
    kreis.DI = "0,36";
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        EXPECT_EQ(PruefeAussparung(e),
                  englisch ? "The recess d.i = 0.26 m does not fit in the core b − 2·d.bü = 0.24 m, h − 2·d.bü = 0.34 m: "
                             "as a 32-gon of equal area, d.i may be at most 0.23922 m!"
                           : "Die Aussparung d.i = 0,26 m passt nicht in den Kern b − 2·d.bü = 0,24 m, h − 2·d.bü = "
                             "0,34 m: als 32-Eck gleicher Fläche darf d.i höchstens 0,23922 m betragen!");
        EXPECT_EQ(PruefeAussparung(kreis),
                  englisch ? "The recess d.i = 0.36 m does not fit in the core: d.i may be at most d.a − 2·d.bü = 0.34 m!"
                           : "Die Aussparung d.i = 0,36 m passt nicht in den Kern: d.i darf höchstens d.a − 2·d.bü = "
                             "0,34 m betragen!");
    }
    SpracheEnglisch = false;
    e.RechteckStaebe = true;
    e.RechteckAnzahl = 2;
    dialoge.Leeren();
    EXPECT_FALSE(QuerschnittUndLastfall(e, tab, r));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{PruefeStabanzahl(e) + "\r\n" + PruefeAussparung(e)});
}

TEST_F(Modellstuetze, Stabdurchmesser)
{
    MSVWerte w;
    w.Nx = -100;
    w.BreiteB = w.HoeheH = 0.3;
    EXPECT_EQ(WaehleStabdurchmesser(w, 3.14), 20.0);
    EXPECT_EQ(WaehleStabdurchmesser(w, 3.2), 26.0);
    EXPECT_EQ(WaehleStabdurchmesser(w, 0.2), 12.0);
    w.BreiteB = 0.15;
    EXPECT_EQ(WaehleStabdurchmesser(w, 0.2), 10.0);
    w.Nx = 100;
    EXPECT_EQ(WaehleStabdurchmesser(w, 0.2), 6.0);
    EXPECT_NEAR(WaehleStabdurchmesser(w, 30.0), 20.0 * std::sqrt(30.0 / std::numbers::pi), 1e-12);
}

TEST_F(Modellstuetze, K2OhneBetonfestigkeitIstEins)
{
    MSVWerte w;
    w.Nx = -100;
    w.FlaecheAc = 0.09;
    w.Fcd = 0.0;
    w.Fyd = 435;
    std::string hinweis;
    EXPECT_EQ(BerechneK2(w, 10.0, &hinweis), 1.0);
    EXPECT_FALSE(hinweis.empty());
}

// ---- The buttons ----

TEST_F(Modellstuetze, BemessungErgibtSicherheitEinsUndRueckgaengigStelltHer)
{
    auto e = Quadrat();
    e.RechteckStaebe = true;
    e.RechteckAnzahl = 8;
    const int punkteVorher = PktListe.Count();
    const int baustoffeVorher = BaustoffListe.Count();
    ModellstuetzenErgebnis r;
    const MSVBemessung m = BemesseStuetze(e, tab, r);
    ASSERT_TRUE(m.Ausgefuehrt);
    EXPECT_NEAR(Sicherheitsfaktor, 1.0, 1e-3);
    EXPECT_EQ(AenderungsStatus & 1, 1);
    EXPECT_GT(m.Durchgaenge, 1);
    EXPECT_NE(r.Werte.Bericht.find("Iteration für Querschnittsbemessung"), std::string::npos);
    EXPECT_NE(r.Werte.Bericht.find("Endgültige Beanspruchung"), std::string::npos);
    EXPECT_NE(r.LabelBewehrung.find("Vorschlag: 8 x D"), std::string::npos);
    EXPECT_EQ(BaustoffListe.Count(), 2);
    // The designed bars: an independent safety iteration for the final forces gives 1.
    double summe = 0;
    for (const auto& p : PktListe) summe += p->BewGr == 1 ? p->Flaeche : 0.0;
    EXPECT_NEAR(summe, m.AsTot, 1e-9);
    const double My = AktLast->My;
    EXPECT_EQ(r.Y.Einwirkungen, "K2 =" + ZahlZuText(4, 0, m.K2) + "  M.y.ges = " + ZahlZuText(2, 1, My) + " kNm");
    EXPECT_NEAR(My, std::max(r.Werte.MminY, std::abs(m.K2 * r.Werte.E2Y * -1000.0) + r.Werte.M0MaY), 1e-9);
    Sicherheitsfaktor = 0;
    RechneSicherheit();
    EXPECT_NEAR(Sicherheitsfaktor, 1.0, 2e-3);
    // One undo step restores the section before the button.
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), punkteVorher);
    EXPECT_EQ(BaustoffListe.Count(), baustoffeVorher);
}

TEST_F(Modellstuetze, ZugEinDurchgangOhneIteration)
{
    auto e = Quadrat("300", "40", "6");
    ModellstuetzenErgebnis r;
    const MSVBemessung m = BemesseStuetze(e, tab, r);
    ASSERT_TRUE(m.Ausgefuehrt);
    EXPECT_EQ(m.Durchgaenge, 1);
    EXPECT_EQ(r.Werte.Bericht.find("Iteration für Querschnittsbemessung"), std::string::npos);
    EXPECT_EQ(r.Werte.Bericht.find("Endgültige Beanspruchung"), std::string::npos);
}

TEST_F(Modellstuetze, QUndLFSchreibtLastfallMitRueckgaengig)
{
    auto e = Quadrat();
    ModellstuetzenErgebnis r;
    ASSERT_TRUE(QuerschnittUndLastfall(e, tab, r));
    EXPECT_DOUBLE_EQ(AktLast->N, -1000.0);
    EXPECT_NEAR(AktLast->My, r.Werte.MgesY, 1e-9);
    EXPECT_FALSE(ErgebnisVorhanden);
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(AenderungsStatus & 1, 1);
    Rueckgaengig();
    EXPECT_EQ(GruppenListe.Count(), 0);
    EXPECT_DOUBLE_EQ(AktLast->N, 0.0);
}

TEST_F(Modellstuetze, ZuWenigeStaebeWerdenAbgelehnt)
{
    auto e = Quadrat();
    e.RechteckStaebe = true;
    e.R4 = true;
    e.RechteckAnzahl = 2;
    ModellstuetzenErgebnis r;
    EXPECT_FALSE(BemesseStuetze(e, tab, r).Ausgefuehrt);
    EXPECT_FALSE(QuerschnittUndLastfall(e, tab, r));
    EXPECT_TRUE(PktListe.Leer());
    EXPECT_EQ(AenderungsStatus & 1, 0);
    EXPECT_FALSE(dialoge.Protokoll().empty());
}

} // namespace sektra2::test
