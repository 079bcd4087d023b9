// The dead-load assistant: line loads from the sections' weight per metre times the factors
// for x and y, on every bar whose start or end section is ticked.
#include "AssistentFixture.h"

#include <string>
#include <vector>

#include "rahmex/input/Eigengewicht.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

// An expected line load: kind, value at the start of the bar and change per metre along it.
struct Last {
    int typ;
    double w1, w2;
};

// Adds sections 0, 1 and 2 weighing 2, 3 and 0 kN/m to the empty model; the expected loads below
// follow from these weights.
class EigengewichtTest : public AssistentTest {
protected:
    void SetUp() override
    {
        AssistentTest::SetUp();
        Querschnitt("Stuetze", 2.0);
        Querschnitt("Riegel", 3.0);
        Querschnitt("Leer", 0.0);
    }
    // Hides the base helper and passes false for the selection: the bars are unselected, yet the
    // assistant is expected to load them.
    static TStab& Stab(double xa, double ya, double xe, double ye, int qa, int qe)
    {
        TStab& s = AssistentTest::Stab(xa, ya, xe, ye, false);
        s.QNrA = qa;
        s.QNrE = qe;
        return s;
    }
    // Ticks all three sections and chooses entry 1 of the load cases, which Erwarte expects to
    // arrive as load case 2. The factors are texts, as typed.
    static EigengewichtEingabe Eingabe(const char* fx, const char* fy)
    {
        EigengewichtEingabe e;
        e.X = fx;
        e.Y = fy;
        e.Angehakt = {true, true, true};
        e.LastfallEintrag = 1;
        return e;
    }
    // The count is asserted before the loads are indexed. That assertion leaves only this helper,
    // so the calling test goes on with its next bar.
    static void Erwarte(const TStab& s, const std::vector<Last>& lasten, const char* name)
    {
        ASSERT_EQ(s.Last1F.Count(), static_cast<int>(lasten.size())) << name;
        for (int i = 0; i < s.Last1F.Count(); ++i) {
            const TBelastung& b = s.Last1F[i];
            const Last& l = lasten[static_cast<std::size_t>(i)];
            EXPECT_EQ(b.Typ, l.typ) << name << " " << i;
            EXPECT_NEAR(b.Wert1, l.w1, 1e-12) << name << " " << i;
            EXPECT_NEAR(b.Wert2, l.w2, 1e-12) << name << " " << i;
            EXPECT_EQ(b.xAnfg, 0.0);
            EXPECT_EQ(b.xEnde, -1.0);
            EXPECT_EQ(b.Lastfall, 2);
            EXPECT_FALSE(b.Selected);
        }
    }
};

TEST_F(EigengewichtTest, BeispieleDesAssistenten)
{
    // Inclined, sections of 2 and 3 kN/m, length 5; its stored length is stale (moved
    // without loads): the gradient uses the length from the end nodes.
    TStab& schraeg = Stab(0, 0, 3, 4, 0, 1);
    // With the true length of 5 the gradient is (3 − 2) / 5 = 0.2; the stale 10 would give 0.1.
    schraeg.LGes = 10.0;
    // On vertical bars a load in y runs along the axis and becomes kind 1. Its sign follows the
    // direction of the bar: −2 when it runs down, +2 when it runs up.
    TStab& abwaerts = Stab(0, 4, 0, 0, 0, 0);
    TStab& aufwaerts = Stab(5, 0, 5, 4, 0, 0);
    TStab& riegel = Stab(0, 4, 6, 4, 1, 1);
    // Runs from right to left with the heavier section at its start: 3 there, then (2 − 3) / 6 per
    // metre.
    TStab& links = Stab(6, 4, 0, 4, 1, 0);
    TStab& ohne = Stab(0, 0, 1, 1, 0, 2); // no weight at the end: skipped
    ASSERT_EQ(ErzeugeEigengewicht(Eingabe("0", "1")), EigengewichtErgebnis::Erzeugt);
    Erwarte(schraeg, {{4, 2, 0.2}}, "schraeg");
    Erwarte(abwaerts, {{1, -2, 0}}, "abwaerts");
    Erwarte(aufwaerts, {{1, 2, 0}}, "aufwaerts");
    Erwarte(riegel, {{4, 3, 0}}, "riegel");
    Erwarte(links, {{4, 3, -1.0 / 6.0}}, "links");
    Erwarte(ohne, {}, "ohne");
    // The whole run is one undo step, however many bars it loads.
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_TRUE(dialoge.Texte().empty());
}

// Each nonzero factor adds a load of its own, x before y. On horizontal bars the x part lies along
// the axis (kind 1), on the column the y part does, and its x part becomes kind 3.
TEST_F(EigengewichtTest, ZweiFaktoren)
{
    TStab& riegel = Stab(0, 4, 6, 4, 1, 1);
    // Running left turns the sign of the x part: −0.2 at the start and −0.3 at the end, which is
    // −0.1 / 6 per metre. The y part keeps its sign.
    TStab& links = Stab(6, 4, 0, 4, 0, 1);
    TStab& stuetze = Stab(0, 0, 0, 4, 0, 1);
    ASSERT_EQ(ErzeugeEigengewicht(Eingabe("0,1", "1")), EigengewichtErgebnis::Erzeugt);
    Erwarte(riegel, {{1, 0.3, 0}, {4, 3, 0}}, "riegel");
    Erwarte(links, {{1, -0.2, -0.1 / 6.0}, {4, 2, 1.0 / 6.0}}, "links");
    Erwarte(stuetze, {{3, 0.2, 0.1 / 4.0}, {1, 2, 0.25}}, "stuetze");
    // Running it again adds the loads again.
    ASSERT_EQ(ErzeugeEigengewicht(Eingabe("0,1", "1")), EigengewichtErgebnis::Erzeugt);
    EXPECT_EQ(riegel.Last1F.Count(), 4);
    EXPECT_EQ(UndoAnzahl, 2);
}

TEST_F(EigengewichtTest, AngehakteQuerschnitte)
{
    TStab& beide = Stab(0, 0, 4, 0, 0, 1);
    TStab& nurEnde = Stab(0, 1, 4, 1, 1, 0);
    TStab& keiner = Stab(0, 2, 4, 2, 0, 0);
    EigengewichtEingabe e = Eingabe("0", "1");
    // Ticks section 1 only; the list may be shorter than the list of sections.
    e.Angehakt = {false, true};
    ASSERT_EQ(ErzeugeEigengewicht(e), EigengewichtErgebnis::Erzeugt);
    // One ticked section is enough; the bar is loaded with both sections' weights.
    Erwarte(beide, {{4, 2, 0.25}}, "beide");
    // The ticked section is at the start here and the unticked one at the end, which still counts
    // with its 2 kN/m: (2 − 3) / 4 = −0.25.
    Erwarte(nurEnde, {{4, 3, -0.25}}, "nurEnde");
    Erwarte(keiner, {}, "keiner");
}

TEST_F(EigengewichtTest, BeideFaktorenNullOderKeinLastfall)
{
    TStab& s = Stab(0, 0, 4, 0, 0, 1);
    // "0,0" reads as zero with a decimal comma. Two zero factors end quietly, whereas a missing
    // load case brings up a message; neither leaves a load or an undo step.
    EXPECT_EQ(ErzeugeEigengewicht(Eingabe("0", "0,0")), EigengewichtErgebnis::Nichts);
    EXPECT_TRUE(dialoge.Texte().empty());
    EigengewichtEingabe e = Eingabe("0", "1");
    e.LastfallEintrag = -1;
    EXPECT_EQ(ErzeugeEigengewicht(e), EigengewichtErgebnis::Fehler);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Bitte wählen Sie einen Lastfall aus !"});
    EXPECT_EQ(s.Last1F.Count(), 0);
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(AenderungsStatus, 2);
}

TEST_F(EigengewichtTest, ZeilenDerListe)
{
    // The weight has five digits in all, so 2 gets four decimals and 12.5 gets three. The decimal
    // sign follows the language.
    EXPECT_EQ(EigengewichtZeile(1, QSListe[0]), "[1] = 2,0000 kN/m - Stuetze");
    QSListe[1].ExtraVar[25] = 12.5;
    EXPECT_EQ(EigengewichtZeile(2, QSListe[1]), "[2] = 12,500 kN/m - Riegel");
    SpracheEnglisch = true;
    EXPECT_EQ(EigengewichtZeile(3, QSListe[2]), "[3] = 0.0000 kN/m - Leer");
}

} // namespace
} // namespace rahmex::test
