// The example portal frame HEA 240: its edge stresses against a hand calculation, and a section
// without section moduli, which gives no stress and no infinite value anywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RechenModell.h"
#include "Stahlrahmen.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Randspannungen.h"
#include "rahmex/output/NumErgebnisse.h"

namespace rahmex::test {
namespace {

// Published values of HEA 240 (Euronorm table): A in m², W in m³.
constexpr double A = 76.84e-4, W = 675.1e-6;

void Beispiel()
{
    Rahmen::NeuesModell(1);
    LastfallListe[1].Name.clear();
    beispiele::BaueStahlrahmen();
}

NumErgAuswahl AlleStabgroessen()
{
    NumErgAuswahl a;
    a.Stab = a.Nx = a.My = a.ES = a.Max = true;
    return a;
}

bool Endlich(const TVektor6& v)
{
    for (int i = 1; i <= 6; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

class BeispielRechnung : public ::testing::Test {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// sigma = N/A ∓ M/W at the middle of the roof beam, in N/mm² (kN/m² / 1000).
TEST_F(BeispielRechnung, RandspannungenWieVonHand)
{
    Beispiel();
    std::vector<std::string> meldungen;
    const Ergebnisse e = RechneImProzess(&meldungen);
    ASSERT_EQ(e.Status, "status: converged");
    EXPECT_TRUE(meldungen.empty());

    const TErgVektor& riegel = ErgVektorListe[1];
    const std::size_t mitte = static_cast<std::size_t>(riegel.Anzahl / 2);
    const double N = riegel.Nx[mitte], M = riegel.My[mitte];
    ASSERT_GT(std::abs(M), 10.0);   // the roof load bends the beam
    const double oben = (N / A - M / W) / 1000.0, unten = (N / A + M / W) / 1000.0;
    EXPECT_NEAR(riegel.SO[mitte], oben, 1e-6 * std::abs(oben));
    EXPECT_NEAR(riegel.SU[mitte], unten, 1e-6 * std::abs(unten));
    // Edge strains from the fibre distances h/2 = I/W.
    EXPECT_NEAR(QSListe[0].zu, 7763e-8 / W, 1e-12);
    for (const auto& s : StabListe) {
        EXPECT_TRUE(Endlich(s->SO_Erg) && Endlich(s->SU_Erg));
        EXPECT_NE(s->SO_Erg[3], s->SO_Erg[4]);
    }
    const std::string bericht = NumErgebnisText(AlleStabgroessen(), 0);
    EXPECT_EQ(bericht.find(KeineSpannung), std::string::npos);
    EXPECT_NE(bericht.find("sig.o | "), std::string::npos);
}

// Section moduli of 0: no stress (0 in the results, "–" in the report), a warning of the
// check, and only finite values in the results, the drawing maxima and the results file.
TEST_F(BeispielRechnung, OhneWiderstandsmomentKeineUnendlichenWerte)
{
    Beispiel();
    QSListe[0].ExtraVar[21] = QSListe[0].ExtraVar[22] = 0.0;
    std::vector<std::string> meldungen;
    const Ergebnisse e = RechneImProzess(&meldungen);
    ASSERT_EQ(e.Status, "status: converged");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("Widerstandsmoment oder ein Randabstand 0"), std::string::npos);
    EXPECT_NE(meldungen[0].find("1"), std::string::npos);

    for (const auto& v : ErgVektorListe)
        for (int i = 0; i < v->Anzahl; ++i) {
            EXPECT_EQ(v->SO[static_cast<std::size_t>(i)], 0.0);
            EXPECT_EQ(v->SU[static_cast<std::size_t>(i)], 0.0);
        }
    for (double m : ErgebnisMaxima) EXPECT_TRUE(std::isfinite(m));

    const std::string bericht = NumErgebnisText(AlleStabgroessen(), 0);
    EXPECT_EQ(bericht.find("inf"), std::string::npos);
    EXPECT_EQ(bericht.find("nan"), std::string::npos);
    // Bar table: start, end, minimum and maximum as dashes; summary: minimum and maximum.
    const std::string strich = std::string(13, ' ') + KeineSpannung;
    EXPECT_NE(bericht.find("sig.o | " + strich + " " + strich + " | " + strich), std::string::npos);
    EXPECT_NE(bericht.find("      sig.u = " + strich + " N/mm²   "), std::string::npos);
    EXPECT_NE(bericht.find(" M.y  | "), std::string::npos);

    // The results file keeps finite values.
    const std::string ordner = Testordner("beispiel_ohne_w");
    ErgebnisDateiName = ordner + "Stahlrahmen.erg";
    TSavedErg& satz = ErgSpeicherListe.Add();
    satz.Bezeichnung = "ohne W";
    satz.Gespeichert = 1;
    ASSERT_TRUE(SpeichereErgebnis());
    ErgebnisMaxima.fill(-1.0);
    ASSERT_TRUE(LadeErgebnis(0));
    for (double m : ErgebnisMaxima) EXPECT_TRUE(std::isfinite(m) && m >= 0.0);
    for (const auto& s : StabListe) EXPECT_TRUE(Endlich(s->SO_Erg) && Endlich(s->SU_Erg));
    std::filesystem::remove_all(ordner);
}

// Every shape's values that give no edge stress.
TEST(Randspannungen, NurMitWiderstandsmomentUndRandabstand)
{
    struct Fall {
        int typ, form, nr;
        double wert;
        bool erwartet;
    };
    constexpr int Linear = QSTyp::Linear, Bemessung = QSTyp::Bemessung, Stahlbeton = QSTyp::Stahlbeton;
    const Fall faelle[] = {
        {Linear, 5, 21, 0.0, false},   {Linear, 5, 22, 0.0, false}, {Linear, 5, 22, 1e-4, true},
        {Linear, 1, 17, 0.0, false},   {Bemessung, 4, 17, 0.0, false}, {Linear, 2, 16, 0.0, false},
        {Linear, 3, 17, 0.0, true},    {Linear, 0, 17, 0.0, true},  {Stahlbeton, 5, 21, 0.0, true},
        {Linear, 5, 21, NAN, false},
    };
    for (const Fall& f : faelle) {
        TQuerschnitt q;
        q.Typ = f.typ;
        q.ExtraVar[15] = f.form;
        for (int k = 16; k <= 22; ++k) q.ExtraVar[k] = 0.1;
        q.ExtraVar[f.nr] = f.wert;
        EXPECT_EQ(HatRandspannungen(q), f.erwartet) << f.typ << " " << f.form << " " << f.nr;
    }
    TQuerschnitt dreiRechtecke;   // no area at all
    dreiRechtecke.Typ = QSTyp::Linear;
    dreiRechtecke.ExtraVar[15] = 3;
    EXPECT_FALSE(HatRandspannungen(dreiRechtecke));
}

} // namespace
} // namespace rahmex::test
