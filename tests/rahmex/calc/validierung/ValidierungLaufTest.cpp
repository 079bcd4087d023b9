// Whole runs that must not end as success, and the restore after a cancel: a column beyond its
// buckling load, a cancel in load step 3 of 5, a divergence in load step 1.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "RechenModell.h"
#include "rahmex/calc/Laufanzeige.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;
using R::Lager;

constexpr double L = 4.0, EI = 2e4, P = 10.0;

// Cantilever with a tip load P downwards.
void Kragarm(int n)
{
    R::NeuesModell(n);
    const int s = R::Linear(EI);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(L, 0);
    R::Stab(a, e, s);
    R::Knotenlast(e, KnotenlastArt::KraftY, P);
}

class Lauf : public ::testing::Test {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// ---- A column at 1.5 times its buckling load never ends as success ----
class UeberKnicklast : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(UeberKnicklast, KeinErfolg)
{
    const auto [n, rxcalc] = GetParam();
    R::NeuesModell(n);
    const double Ls = 5.0, EIs = 1e4, Pk = std::numbers::pi * std::numbers::pi * EIs / (4 * Ls * Ls);
    const int s = R::Linear(EIs, 1e7);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(0, Ls);
    R::Stab(a, e, s);
    R::Knotenlast(e, KnotenlastArt::KraftY, 1.5 * Pk);
    R::Knotenlast(e, KnotenlastArt::KraftX, 1.0);
    // In one step the iteration stays near the straight column, an unstable equilibrium: no
    // success. Steps that do not converge are tried in parts, and in ten steps the column
    // follows its lateral load onto the stable post-buckling branch of the elastica.
    Ergebnisse r;
    if (rxcalc) {
        int code = 0;
        r = RechneMitRxcalc("Knicklast_" + std::to_string(n), &code);
        EXPECT_EQ(code, n == 1 ? 1 : 0);
    } else {
        Laufergebnis l;
        r = RechneImProzess(nullptr, &l);
        EXPECT_EQ(l.Ende == Laufende::Konvergiert, n != 1);
        EXPECT_EQ(RechnungErfolgreich, n != 1);
    }
    if (n == 1) {
        EXPECT_TRUE(r.Status == "status: not converged" || r.Status == "status: failed") << r.Status;
        return;
    }
    ASSERT_EQ(r.Status, "status: converged");
    // The inextensible elastica: P/Pk = (2K(k)/π)², tip rotation 2·asin k, lateral deflection
    // 2kL/K(k), shortening 2L(1 − E(k)/K(k)).
    auto integral = [](double k, bool zweiteArt) {
        const int m = 2000;
        double summe = 0.0;
        for (int i = 0; i <= m; ++i) {
            const double t = std::numbers::pi / 2 * i / m, w = std::sqrt(1 - k * k * std::sin(t) * std::sin(t));
            summe += (i == 0 || i == m ? 1.0 : i % 2 == 1 ? 4.0 : 2.0) * (zweiteArt ? w : 1.0 / w);
        }
        return summe * std::numbers::pi / 2 / m / 3;
    };
    double k0 = 0.0, k1 = 0.99;
    for (int i = 0; i < 60; ++i) {
        const double k = (k0 + k1) / 2, K = integral(k, false);
        (4 * K * K / (std::numbers::pi * std::numbers::pi) < 1.5 ? k0 : k1) = k;
    }
    const double k = (k0 + k1) / 2, K = integral(k, false), E = integral(k, true);
    const std::array<double, 3>& w = r.Knoten[1];
    EXPECT_NEAR(std::abs(w[2]), 2 * std::asin(k) * 1000, 0.01 * 2 * std::asin(k) * 1000);
    EXPECT_NEAR(w[0], -2 * k * Ls / K * 1000, 0.01 * 2 * k * Ls / K * 1000); // towards the lateral load
    EXPECT_NEAR(w[1], -2 * Ls * (1 - E / K) * 1000, 0.01 * 2 * Ls * (1 - E / K) * 1000);
}

INSTANTIATE_TEST_SUITE_P(Stuetze, UeberKnicklast, ::testing::Combine(::testing::Values(1, 10), ::testing::Bool()),
                         [](const auto& i) {
                             return std::to_string(std::get<0>(i.param)) + (std::get<1>(i.param) ? "_Rxcalc" : "_Prozess");
                         });

// ---- Cancel in load step 3 of 5: step 2 is restored ----

// Sets the cancel request when the progress shows load step 3.
class AbbruchInSchritt3 : public Laufanzeige {
public:
    void Text(Anzeigefeld f, const std::string& t) override
    {
        if (f == Anzeigefeld::Lastschritt && t == "3 / 5") RechnungAbbrechen.store(true);
    }
};

TEST_F(Lauf, AbbruchImDrittenVonFuenfSchrittenStelltDenZweitenHer)
{
    Kragarm(5);
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    ASSERT_TRUE(CheckSystem(bib, markierung));
    AbbruchInSchritt3 anzeige;
    const Laufergebnis e = RechneGlobalesModell(bib, &anzeige);

    EXPECT_EQ(e.Ende, Laufende::Abgebrochen);
    EXPECT_EQ(e.Lastschritt, 3);
    EXPECT_EQ(e.Wiederhergestellt, 2);
    EXPECT_TRUE(RechnungErfolgreich);
    EXPECT_FALSE(RechnungAbbrechen.load());
    // Step 2 of the linear history carries 40 % of the load.
    const double w2 = -0.4 * P * L * L * L / (3 * EI);
    EXPECT_NEAR(KnotenListe[1].wY / w2, 1.0, 1e-4);
    ASSERT_EQ(ErgVektorListe.Count(), 1);
    EXPECT_NEAR(ErgVektorListe[0].My[0], -0.4 * P * L, 1e-3);
    // Step results in mm: steps 1 and 2 stored, the later ones never.
    const TZwischenpunkt& z = ZwischenpunktListe[1];
    EXPECT_NEAR(z.y[1], w2 / 2 * 1000, 1e-3);
    EXPECT_NEAR(z.y[2], w2 * 1000, 1e-3);
    EXPECT_EQ(z.y[3], 0.0);
    EXPECT_EQ(z.y[5], 0.0);
    // The log ends with the restore report.
    EXPECT_NE(RechenProtokoll.find("Abbruch durch den Benutzer !"), std::string::npos);
    EXPECT_NE(RechenProtokoll.find("Abbruch der Berechnung im 3 Lastschritt!"), std::string::npos);
    EXPECT_NE(RechenProtokoll.find("Stelle Ergebnisse des 2. Lastschrittes wieder her:"), std::string::npos);
    EXPECT_NE(RechenProtokoll.rfind("    Stabergebnisse ermitteln   - OK\r\n    MaxErr = "), std::string::npos);
    EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
}

// ---- Divergence in load step 1: no results marked valid ----
TEST_F(Lauf, DivergenzImErstenSchrittHinterlaesstKeineGueltigenErgebnisse)
{
    Kragarm(5);
    // The first unbalanced load (2 kN) exceeds it, and so does that of its smallest part.
    Berechnungsparameter.Divergenz = 1e-3;
    std::vector<std::string> meldungen;
    Laufergebnis l;
    const Ergebnisse r = RechneImProzess(&meldungen, &l);
    EXPECT_EQ(r.Status, "status: not converged");
    EXPECT_EQ(l.Ende, Laufende::Divergent);
    EXPECT_EQ(l.Lastschritt, 1);
    EXPECT_EQ(l.Wiederhergestellt, 0);
    EXPECT_FALSE(RechnungErfolgreich);
    EXPECT_FALSE(RechnungMitErgebnissen);
    EXPECT_EQ(ErgVektorListe.Count(), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Max. Unbalanced Load zu groß, Divergenz-Kriterium überschritten !\r\n\r\n"
                            "Lastschritt 1 konnte auch in Teilschritten nur bis 0 % seiner Laststeigerung ins "
                            "Gleichgewicht gebracht werden.\r\n");

    int code = 0;
    const Ergebnisse x = RechneMitRxcalc("Divergenz", &code);
    EXPECT_EQ(x.Status, "status: not converged");
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(x.Staebe.empty());
}

// ---- A shown combination: its load cases act with its factors, prescribed displacements too.
// (In the process only: a model file read back shows every load case and no combination.) ----
TEST_F(Lauf, KombinationMitVorgabewegUndFaktor)
{
    R::NeuesModell(5);
    const double Lf = 6.0;
    const int s = R::Linear(EI);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(Lf, 0, Lager::Eingespannt);
    KnotenListe[e].xT = 0, KnotenListe[e].xS = 0.0; // slides in x
    R::Stab(a, e, s);
    R::Knotenlast(e, KnotenlastArt::VerschiebungY, -5.0);             // load case 1: 5 mm settlement
    TLastfall& zwei = LastfallListe.Add(); // load case 2: not part of the combination
    zwei.Anzeige = false;
    R::Knotenlast(e, KnotenlastArt::Verdrehung, 3.0, 2);
    TLFKombi& k = LFKombiListe.Add();
    k.Anzeige = true;
    k.SetzeAnzLF(1);
    k.LF = {1};
    k.LF_F = {2.0};
    const Ergebnisse r = RechneImProzess();
    ASSERT_EQ(r.Status, "status: converged");
    const double d = 0.010, V = 12 * EI * d / (Lf * Lf * Lf);
    EXPECT_NEAR(r.Knoten[1][1], -10.0, 1e-6);
    EXPECT_NEAR(r.Knoten[1][2], 0.0, 1e-6);
    EXPECT_NEAR(r.Reaktion(1)[1], -V, 2e-3 * V);
    EXPECT_NEAR(r.Reaktion(0)[1], V, 2e-3 * V);
}

// ---- Two positive nodal forces in x (20 kN each) in a combination with factor 1.5: they act
// towards -x, so the reactions sum to +60 kN and the bar shortens (hand result, EA = 1e5 kN). ----
TEST_F(Lauf, PositiveKnotenkraftXWirktGegenDieAchse)
{
    R::NeuesModell(1);
    const int s = R::Linear(EI, 1e5);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), m = R::Knoten(2, 0), e = R::Knoten(4, 0);
    R::Stab(a, m, s);
    R::Stab(m, e, s);
    R::Knotenlast(m, KnotenlastArt::KraftX, 20.0);
    R::Knotenlast(e, KnotenlastArt::KraftX, 20.0);
    TLFKombi& k = LFKombiListe.Add();
    k.Anzeige = true;
    k.SetzeAnzLF(1);
    k.LF = {1};
    k.LF_F = {1.5};
    const Ergebnisse r = RechneImProzess();
    ASSERT_EQ(r.Status, "status: converged");
    EXPECT_NEAR(r.ReaktionsSumme()[0], 60.0, 1e-6);
    EXPECT_NEAR(r.Knoten[m][0], -60.0 * 2 / 1e5 * 1000, 1e-4);
    EXPECT_NEAR(r.Knoten[e][0], -(60.0 * 2 + 30.0 * 2) / 1e5 * 1000, 1e-4);
    EXPECT_NEAR(r.Kraefte(0, 1.0)[0], -60.0, 1e-4);
}

// ---- The driver: refusals, a missing file, English messages ----
TEST_F(Lauf, RxcalcVerweigertEinModellOhneStaebe)
{
    R::NeuesModell(2);
    R::Knoten(0, 0, Lager::Eingespannt);
    int code = 0;
    const Ergebnisse r = RechneMitRxcalc("OhneStaebe", &code);
    EXPECT_EQ(r.Status, "status: refused");
    EXPECT_EQ(code, 1);
}

TEST_F(Lauf, RxcalcVerweigertEinenFreienKnoten)
{
    Kragarm(2);
    R::Knoten(8, 8); // connected to nothing: the check refuses the model
    int code = 0;
    const Ergebnisse r = RechneMitRxcalc("FreierKnoten", &code);
    EXPECT_EQ(r.Status, "status: refused");
    EXPECT_EQ(code, 1);
}

// A system that no support holds at all is refused by the check, naming what is missing,
// before any iteration could find its stiffness matrix singular.
TEST_F(Lauf, RxcalcVerweigertEinSystemOhneAuflager)
{
    Kragarm(2);
    TKnoten& k = KnotenListe[0];
    k.xT = k.yT = k.rT = 0;
    k.xS = k.yS = k.rS = 0.0;
    int code = 0;
    const Ergebnisse r = RechneMitRxcalc("OhneAuflager", &code);
    EXPECT_EQ(r.Status, "status: refused");
    EXPECT_EQ(code, 1);
    EXPECT_NE(r.Meldungen.find("in x- und y-Richtung halten"), std::string::npos) << r.Meldungen;
    EXPECT_EQ(r.Meldungen.find("singulär"), std::string::npos) << r.Meldungen;
}

TEST_F(Lauf, RxcalcMeldetEineSingulaereMatrix)
{
    Kragarm(2);
    // A second bar that nothing holds: the system as a whole is supported, this bar floats.
    R::Stab(R::Knoten(8, 8), R::Knoten(9, 9), 0);
    int code = 0;
    const Ergebnisse r = RechneMitRxcalc("Singulaer", &code);
    EXPECT_EQ(r.Status, "status: failed");
    EXPECT_EQ(code, 1);
    EXPECT_NE(r.Meldungen.find("Steifigkeitsmatrix singulär"), std::string::npos) << r.Meldungen;
    // A failed run has no displacements, reactions or forces to print.
    EXPECT_TRUE(r.Knoten.empty());
    EXPECT_TRUE(r.Reaktionen.empty());
    EXPECT_TRUE(r.Staebe.empty());
}

TEST_F(Lauf, RxcalcOhneDateiScheitertUndMeldetEnglisch)
{
    int code = 0;
    const std::string ordner = Testordner("Fehlt");
    const Ergebnisse r = RufeRxcalc(ordner + "fehlt.rxm", "--lang en", &code);
    std::filesystem::remove_all(ordner);
    EXPECT_EQ(r.Status, "status: failed");
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(r.Meldungen.empty());
    Kragarm(1);
    Berechnungsparameter.Divergenz = 1e-3;
    const Ergebnisse d = RechneMitRxcalc("Englisch", &code, "--lang en");
    EXPECT_NE(d.Meldungen.find("Max. Unbalanced Load too large, criteria of convergence not fulfilled !"), std::string::npos)
        << d.Meldungen;
}

} // namespace
} // namespace rahmex::test
