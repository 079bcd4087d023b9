// Reinforced-concrete frames, prismatic, with haunched beams and with tapered columns, under a
// fraction of their loads converge in one load step as in ten: the reactions balance the loads,
// the results are finite, and the displacements per unit load are those of a tenth of the loads.
// The test limit, a divergence, a stop and a cancel end the rounds that iterate the last step on
// after its final assembly as they end any step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "RechenModell.h"
#include "Stahlbetonrahmen.h"
#include "rahmex/calc/Laufanzeige.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

// Frames under a fraction of their loads: wind alone, a serviceability case. Most of their
// sections stay near the unloaded state, where a section without concrete tension is uncracked
// under a little compression and cracked without it.
struct Leichtrahmen {
    const char* name;
    int S;
    std::vector<double> felder;
    double q, H;
    bool gelenkig;
    Rahmenart art;
};

void PrintTo(const Leichtrahmen& r, std::ostream* os) { *os << r.name; }

const Leichtrahmen LeichteRahmen[] = {
    {"Fuenfzehn_mal_vier", 15, std::vector<double>(4, 5.0), 10.0, 1.0, false, {}},
    {"Vier_mal_zwei", 4, std::vector<double>(2, 5.0), 20.0, 2.0, false, {}},
    {"Sechs_mal_fuenf_gelenkig", 6, std::vector<double>(5, 5.0), 20.0, 5.0, true, {}},
    {"Ein_mal_zwei", 1, std::vector<double>(2, 5.0), 0.5, 0.5, false, {}},
    // 4 m storeys over bays of 4, 7 and 5 m, columns 0.35 × 0.35 with 4 Ø16 at each face,
    // beams 0.25 × 0.45 with 2 Ø16 below and 3 Ø16 above, concrete of 11.3 N/mm².
    {"Drei_mal_drei_ungleich_gelenkig", 3, {4.0, 7.0, 5.0}, 10.0, 3.0, true,
     {4.0, 0.35, 0.35, 4 * M_PI * 1.6 * 1.6 / 4, 0.25, 0.45, 2 * M_PI * 1.6 * 1.6 / 4, 3 * M_PI * 1.6 * 1.6 / 4, 11300.0}},
};

void BaueLeichtrahmen(const Leichtrahmen& r, double anteil, int schritte)
{
    StahlbetonRahmen(r.S, r.felder, anteil * r.q, anteil * r.H, schritte, r.gelenkig, r.art);
}

double Gesamtlaenge(const Leichtrahmen& r)
{
    double l = 0.0;
    for (const double f : r.felder) l += f;
    return l;
}

class LeichteLastenTest : public Konvergenz,
                          public ::testing::WithParamInterface<std::tuple<Leichtrahmen, double>> {};

// One load step at any fraction of the loads converges without a bar warning, with finite
// results and reactions that balance the loads.
TEST_P(LeichteLastenTest, EinSchrittKonvergiert)
{
    const auto& [r, anteil] = GetParam();
    BaueLeichtrahmen(r, anteil, 1);
    std::vector<std::string> meldungen;
    const Ergebnisse e = RechneImProzess(&meldungen);
    ASSERT_EQ(e.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_EQ(e.NichtEndliche(), 0);
    const auto summe = e.ReaktionsSumme();
    EXPECT_NEAR(summe[0], -r.S * anteil * r.H, 0.01);
    EXPECT_NEAR(summe[1], r.S * Gesamtlaenge(r) * anteil * r.q, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Anteile, LeichteLastenTest,
                         ::testing::Combine(::testing::ValuesIn(LeichteRahmen),
                                            ::testing::Values(0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::to_string(static_cast<int>(std::lround(std::get<1>(i.param) * 100))) + "_Prozent";
                         });

class LeichteLastenSchritteTest : public Konvergenz,
                                  public ::testing::WithParamInterface<std::tuple<Leichtrahmen, double>> {};

// At a few percent of the loads one step agrees with ten: displacements of every node to 0.5 %.
TEST_P(LeichteLastenSchritteTest, EinSchrittWieZehn)
{
    const auto& [r, anteil] = GetParam();
    BaueLeichtrahmen(r, anteil, 1);
    const Ergebnisse eins = RechneImProzess();
    ASSERT_EQ(eins.Status, "status: converged");
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();
    BaueLeichtrahmen(r, anteil, 10);
    const Ergebnisse zehn = RechneImProzess();
    ASSERT_EQ(zehn.Status, "status: converged");
    ASSERT_EQ(eins.Knoten.size(), zehn.Knoten.size());
    double groesste = 0.0;
    for (const auto& k : zehn.Knoten) groesste = std::max({groesste, std::abs(k[0]), std::abs(k[1])});
    for (std::size_t n = 0; n < eins.Knoten.size(); ++n)
        for (std::size_t j = 0; j < 2; ++j) {
            const double w = zehn.Knoten[n][j];
            EXPECT_NEAR(eins.Knoten[n][j], w, 5e-3 * std::max(std::abs(w), 0.01 * groesste)) << "node " << n << " dir " << j;
        }
}

// At 5 %.
INSTANTIATE_TEST_SUITE_P(Rahmen, LeichteLastenSchritteTest,
                         ::testing::Combine(::testing::ValuesIn(LeichteRahmen), ::testing::Values(0.05)),
                         [](const auto& i) { return std::string(std::get<0>(i.param).name); });

// Beams 0.30 wide with 3 Ø20 below and 4 Ø20 above, 0.60 deep at the columns and 0.45 between,
// haunched over the share `voute` of their spans; columns b × b with As at each face.
Rahmenart Gevoutet(double geschoss, double b, double As, double fcd, double voute, bool kopie = false)
{
    const double oben = 4 * M_PI * 2.0 * 2.0 / 4, unten = 3 * M_PI * 2.0 * 2.0 / 4;
    return {geschoss, b, b, As, 0.30, 0.45, unten, oben, fcd, voute, 0.60, kopie};
}

const Leichtrahmen VoutenRahmen[] = {
    // A pinned portal of 3.5 m columns 0.35 × 0.35 (4 Ø16 at each face), its 5 m beam in two
    // haunched bars.
    {"Portal_zwei_Vouten", 1, {5.0}, 10.0, 2.5, true, Gevoutet(3.5, 0.35, 4 * M_PI * 1.6 * 1.6 / 4, 22700.0, 0.5)},
    // Three 4 m storeys over one 8 m bay, pinned, columns 0.45 (3 Ø25), haunches over a fifth.
    {"Drei_mal_eins_Endvouten", 3, {8.0}, 10.0, 12.5, true, Gevoutet(4.0, 0.45, 3 * M_PI * 2.5 * 2.5 / 4, 22700.0, 0.2)},
    // Three 3 m storeys over bays of 5 and 7 m, fixed, columns 0.40 (3 Ø20).
    {"Drei_mal_zwei_Endvouten", 3, {5.0, 7.0}, 12.5, 2.5, false, Gevoutet(3.0, 0.40, 3 * M_PI * 2.0 * 2.0 / 4, 19800.0, 0.2)},
    // One storey of 4 m over bays of 4 and 7 m, pinned, columns 0.40 (3 Ø20), beams 0.25 × 0.45
    // (2 Ø16 below, 3 Ø16 above) haunched to 0.65 over a quarter of their spans, fcd 22.7.
    {"Ein_mal_zwei_Endvouten", 1, {4.0, 7.0}, 13.5, 5.5, true,
     {4.0, 0.40, 0.40, 3 * M_PI * 2.0 * 2.0 / 4, 0.25, 0.45, 2 * M_PI * 1.6 * 1.6 / 4, 3 * M_PI * 1.6 * 1.6 / 4, 22700.0,
      0.25, 0.65}},
    // Five 4 m storeys over one 5 m bay, pinned, beams 0.30 × 0.50 (3 Ø20 below, 2 Ø20 above) in
    // two bars haunched to 0.75 at the columns, fcd 19.8.
    {"Fuenf_mal_eins_zwei_Vouten", 5, {5.0}, 4.0, 4.0, true,
     {4.0, 0.40, 0.40, 3 * M_PI * 2.0 * 2.0 / 4, 0.30, 0.50, 3 * M_PI * 2.0 * 2.0 / 4, 2 * M_PI * 2.0 * 2.0 / 4, 19800.0,
      0.5, 0.75}},
    // The portal with prismatic 0.45 beams whose ends are two copies of one section.
    {"Portal_Kopien", 1, {5.0}, 10.0, 2.5, true, Gevoutet(3.5, 0.35, 4 * M_PI * 1.6 * 1.6 / 4, 22700.0, 0.0, true)},
    // Eight 4 m storeys over four 6 m bays, fixed, columns 0.45 (3 Ø25), prismatic beams
    // 0.30 × 0.50 (3 Ø20 below, 2 Ø20 above) in three bars each, the outer over 0.15 of the span,
    // fcd 11.3. At half its loads a middle bar has a moment zero at its end under N ≈ 0: the
    // final assembly after the iteration's last increment missed the limit.
    {"Acht_mal_vier_drei_Staebe", 8, std::vector<double>(4, 6.0), 18.0, 4.5, false,
     {4.0, 0.45, 0.45, 3 * M_PI * 2.5 * 2.5 / 4, 0.30, 0.50, 3 * M_PI * 2.0 * 2.0 / 4, 2 * M_PI * 2.0 * 2.0 / 4, 11300.0,
      0.15, 0.0}},
};

// At 2 %.
INSTANTIATE_TEST_SUITE_P(Vouten, LeichteLastenSchritteTest,
                         ::testing::Combine(::testing::ValuesIn(VoutenRahmen), ::testing::Values(0.02)),
                         [](const auto& i) { return std::string(std::get<0>(i.param).name); });

INSTANTIATE_TEST_SUITE_P(Vouten, LeichteLastenTest,
                         ::testing::Combine(::testing::ValuesIn(VoutenRahmen),
                                            ::testing::Values(0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::to_string(static_cast<int>(std::lround(std::get<1>(i.param) * 1000))) + "_Promille";
                         });

// What meets the rounds of the 8 × 4 frame of three bars per beam at half its loads in one step:
// its iteration reaches the limit in iteration 7, the final assembly misses it (the progress
// display adds a little to the first nodal load as the final evaluation begins), and the rounds
// iterate 8–11. The test limit of the criteria, or, set by the progress display when iteration
// `iteration` of the run begins, a divergence limit below its unbalanced load, a stop or a cancel.
enum class Eingriff { Testgrenze, Divergenzgrenze, Stopp, Abbruch };

struct Rundenfall {
    const char* name;
    Eingriff eingriff;
    int iteration;
    Laufende ende;
    const char* meldung; // the message that ends it, empty for none
};

void PrintTo(const Rundenfall& f, std::ostream* os) { *os << f.name; }

constexpr double Nachlast = 0.05; // kN, five times the final limit

class Eingreifer : public Laufanzeige {
public:
    Eingreifer(Eingriff e, int iteration) : eingriff_(e), iteration_(std::to_string(iteration)) {}
    void Text(Anzeigefeld feld, const std::string& text) override
    {
        // The final evaluation begins: its assembly meets a load the iteration did not carry.
        if (feld == Anzeigefeld::Status && text.rfind("Werte f", 0) == 0) KnotenlastListe[0].Wert1 += Nachlast;
        if (feld != Anzeigefeld::IterationGesamt || text != iteration_) return;
        if (eingriff_ == Eingriff::Divergenzgrenze) Berechnungsparameter.Divergenz = 1e-6;
        if (eingriff_ == Eingriff::Stopp) RechnungStoppen.store(true);
        if (eingriff_ == Eingriff::Abbruch) {
            // a cancel keeps the step as it was stored: under the loads it was stored with
            RechnungAbbrechen.store(true);
            KnotenlastListe[0].Wert1 -= Nachlast;
        }
    }

private:
    Eingriff eingriff_;
    std::string iteration_;
};

class SchlussrundenTest : public Konvergenz, public ::testing::WithParamInterface<Rundenfall> {};

TEST_P(SchlussrundenTest, EndenWieJederLastschritt)
{
    const Rundenfall& f = GetParam();
    BaueLeichtrahmen(VoutenRahmen[6], 0.5, 1);
    if (f.eingriff == Eingriff::Testgrenze) Berechnungsparameter.AbbruchIteration = f.iteration;
    Eingreifer eingreifer(f.eingriff, f.iteration);
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    RechneImProzess(&meldungen, &lauf, &eingreifer);
    EXPECT_EQ(lauf.Ende, f.ende) << ::testing::PrintToString(meldungen);
    // The rounds ran where the run got past iteration 7.
    EXPECT_EQ(lauf.Protokoll.find("weiter iterieren") != std::string::npos, f.iteration > 7);
    // The message that ends it, maybe beside others (a stop leaves the bars it met without their
    // solutions, and says so), or none.
    const bool gemeldet = std::any_of(meldungen.begin(), meldungen.end(), [&f](const std::string& m) {
        return *f.meldung != '\0' && m.find(f.meldung) != std::string::npos;
    });
    EXPECT_EQ(*f.meldung == '\0' ? meldungen.empty() : gemeldet, true) << ::testing::PrintToString(meldungen);
    // A stop shows the state it met.
    if (f.ende == Laufende::Gestoppt) {
        EXPECT_TRUE(lauf.MitErgebnissen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AchtMalVier, SchlussrundenTest,
    ::testing::Values(
        Rundenfall{"Testgrenze_2", Eingriff::Testgrenze, 2, Laufende::Testabbruch, "Vordefinierter Abbruch der Berechnung vom Benutzer nach 2 "},
        Rundenfall{"Testgrenze_8", Eingriff::Testgrenze, 8, Laufende::Testabbruch, "Vordefinierter Abbruch der Berechnung vom Benutzer nach 8 "},
        Rundenfall{"Testgrenze_9", Eingriff::Testgrenze, 9, Laufende::Testabbruch, "Vordefinierter Abbruch der Berechnung vom Benutzer nach 9 "},
        Rundenfall{"Testgrenze_11", Eingriff::Testgrenze, 11, Laufende::Testabbruch, "Vordefinierter Abbruch der Berechnung vom Benutzer nach 11 "},
        Rundenfall{"Testgrenze_12", Eingriff::Testgrenze, 12, Laufende::Konvergiert, ""},
        Rundenfall{"Divergenz_10", Eingriff::Divergenzgrenze, 10, Laufende::Divergent, "Divergenz-Kriterium überschritten"},
        Rundenfall{"Stopp_10", Eingriff::Stopp, 10, Laufende::Gestoppt, "Lastschritt 1 von 1 wurde nicht abgeschlossen"},
        Rundenfall{"Abbruch_9", Eingriff::Abbruch, 9, Laufende::Abgebrochen, ""}),
    [](const auto& i) { return std::string(i.param.name); });

// Bars of diameter d (cm), cm².
double Staebe(int n, double d) { return n * M_PI * d * d / 4; }

// Columns b wide with As at each face, tapered in depth from `unten` at the base to `oben` at the
// top of every storey, or over the height; beams 0.30 × 0.50 with As below and As2 above.
Rahmenart Verjuengt(double geschoss, double b, double unten, double oben, double As, double riegelAs,
                    double riegelAs2, double fcd, bool ueberDieHoehe = false)
{
    Rahmenart a{geschoss, b, unten, As, 0.30, 0.50, riegelAs, riegelAs2, fcd};
    a.StuetzeH2 = oben;
    a.UeberDieHoehe = ueberDieHoehe;
    return a;
}

// Frames whose reinforced-concrete columns are bars of different start and end sections: under
// light loads they carry a large normal force with a small moment, and their sections stay
// uncracked.
const Leichtrahmen StuetzenRahmen[] = {
    // Three fixed 4 m columns 0.35 wide, 0.45 deep at the base and 0.30 at the top (3 Ø20 at each
    // face), two 6 m beams with 3 Ø20 below and 4 Ø20 above, fcd 22.7; q 10 / H 2.5, so that 2 %
    // is q 0.2 kN/m and H 0.05 kN.
    {"Ein_mal_zwei_verjuengt", 1, {6.0, 6.0}, 10.0, 2.5, false,
     Verjuengt(4.0, 0.35, 0.45, 0.30, Staebe(3, 2.0), Staebe(3, 2.0), Staebe(4, 2.0), 22700.0)},
    // Two fixed storeys of 3.5 m over two 6 m bays, every storey's columns 0.40 wide tapered from
    // 0.50 to 0.35 (3 Ø20), beams with 3 Ø20 below and 2 Ø20 above, fcd 19.8.
    {"Zwei_mal_zwei_je_Geschoss", 2, {6.0, 6.0}, 20.0, 5.0, false,
     Verjuengt(3.5, 0.40, 0.50, 0.35, Staebe(3, 2.0), Staebe(3, 2.0), Staebe(2, 2.0), 19800.0)},
    // The same frame with columns 0.35 wide (4 Ø16), deep at the top: 0.30 at the base to 0.55
    // under the roof over the height.
    {"Zwei_mal_zwei_oben_tief", 2, {6.0, 6.0}, 20.0, 5.0, false,
     Verjuengt(3.5, 0.35, 0.30, 0.55, Staebe(4, 1.6), Staebe(3, 2.0), Staebe(2, 2.0), 19800.0, true)},
};

INSTANTIATE_TEST_SUITE_P(Stuetzen, LeichteLastenTest,
                         ::testing::Combine(::testing::ValuesIn(StuetzenRahmen),
                                            ::testing::Values(0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::to_string(static_cast<int>(std::lround(std::get<1>(i.param) * 1000))) + "_Promille";
                         });

// At 2 %.
INSTANTIATE_TEST_SUITE_P(Stuetzen, LeichteLastenSchritteTest,
                         ::testing::Combine(::testing::Values(StuetzenRahmen[1]), ::testing::Values(0.02)),
                         [](const auto& i) { return std::string(std::get<0>(i.param).name); });

// The largest displacement of any node (mm).
double GroessteVerschiebung(const Ergebnisse& e)
{
    double g = 0.0;
    for (const auto& k : e.Knoten) g = std::max(g, std::hypot(k[0], k[1]));
    return g;
}

class VerschiebungProLastTest : public Konvergenz, public ::testing::WithParamInterface<Leichtrahmen> {};

// Light loads leave the sections near their unloaded state, where they answer linearly: the
// largest displacement per unit load at 0.5 % and 1 % agrees with that at 10 % to 2 %.
TEST_P(VerschiebungProLastTest, WieBeiZehnProzent)
{
    const Leichtrahmen& r = GetParam();
    const auto proLast = [&r](double anteil) {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
        BaueLeichtrahmen(r, anteil, 1);
        const Ergebnisse e = RechneImProzess();
        EXPECT_EQ(e.Status, "status: converged") << anteil;
        return GroessteVerschiebung(e) / anteil;
    };
    const double zehn = proLast(0.1);
    ASSERT_GT(zehn, 0.0);
    for (const double anteil : {0.005, 0.01}) EXPECT_NEAR(proLast(anteil), zehn, 0.02 * zehn) << anteil;
}

INSTANTIATE_TEST_SUITE_P(Stuetzen, VerschiebungProLastTest, ::testing::ValuesIn(StuetzenRahmen),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
