// The bar dialog's list of node pairs, its bar settings and the compatibility note, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/input/Stabdialog.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Runs the bar dialog's logic on a model of six nodes and two cross-sections, with message boxes
// redirected to a recorder. Lines of text are first split into node pairs and refused lines, then
// the pairs become new bars or turn existing ones, using the settings in a StabEingabe. The chain
// tool takes the same settings but only starts a mouse mode. Separately, a table of section pairs
// checks the note that tells whether two end sections can be combined in one bar.
class StabdialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        for (int i = 0; i < 6; ++i) {
            TKnoten& k = KnotenListe.Add();
            // Neighbouring nodes are 3 m and 4 m apart in x and y, so a bar between them is
            // exactly 5 m long.
            k.xReal = 3.0 * i;
            k.yReal = 4.0 * i;
        }
        QSListe.Add().Name = "A";
        QSListe.Add().Name = "B";
    }
    void TearDown() override { SetzeGlobalsZurueck(); }

    static std::vector<std::array<int, 2>> Staebe()
    {
        std::vector<std::array<int, 2>> r;
        for (const auto& s : StabListe) r.push_back({s->KnA, s->KnE});
        return r;
    }

    platform::ScriptedDialogs dialoge;
    // Declared after the recorder it refers to: members are built in this order and destroyed in
    // reverse, so the redirection ends while the recorder still exists.
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(StabdialogTest, ListeLiestNurZweiGanzeZahlen)
{
    // A hyphen between two numbers separates them, but a leading one makes the line invalid. A
    // comma directly between digits is read as a decimal, while "1, 2" is a pair. Letters and
    // equals signs are skipped, as in "x=4 y=5".
    const StabPaarListe l =
        LiesStabListe({"0 1", "1-2", "2;3", "", "3 3", "1.5 3", "1,5 3", "1, 2", "4", "1 2 3", "-1 2", "x=4 y=5",
                       "99999999999 1"});
    // The empty line appears in neither result. "3 3" is still a pair at this stage, as only the
    // creation of bars drops it.
    EXPECT_EQ(l.Paare, (std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 3}, {3, 3}, {1, 2}, {4, 5}}));
    // The last line is refused because 99999999999 does not fit a 32-bit int.
    EXPECT_EQ(l.Verworfen,
              (std::vector<std::string>{"1.5 3", "1,5 3", "4", "1 2 3", "-1 2", "99999999999 1"}));
}

TEST_F(StabdialogTest, ListeErzeugtStaebe)
{
    StabEingabe e;
    e.QNrA = 0;
    e.QNrE = 1;
    e.GelenkAnfang = true;
    e.StabTyp = StabArt::NurZug;
    // "3 3" joins a node to itself and "3 9" names a node beyond 5. Both are passed over without a
    // message, so five lines give three bars.
    ASSERT_TRUE(ErzeugeStaebeAusListe({"0 1", "1-2", "2;3", "3 3", "3 9"}, e));
    EXPECT_EQ(Staebe(), (std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 3}}));
    for (const auto& s : StabListe) {
        EXPECT_EQ(s->QNrA, 0);
        EXPECT_EQ(s->QNrE, 1);
        EXPECT_DOUBLE_EQ(s->LGes, 5.0);
        // The hinge at the start clears the third entry only. The bar stays connected in the first
        // two.
        EXPECT_EQ(s->TypAnf, (Feld1<int, 3>{{1, 1, 0}}));
        EXPECT_EQ(s->TypEnd, (Feld1<int, 3>{{1, 1, 1}}));
        EXPECT_EQ(s->StabTyp, StabArt::NurZug);
    }
    // All bars of one list share a single undo step.
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(StabdialogTest, DezimalzahlWirdVerweigert)
{
    StabEingabe e;
    e.QNrA = e.QNrE = 0;
    // Refused lines do not stop the rest: "0 1" is created and the call still succeeds.
    ASSERT_TRUE(ErzeugeStaebeAusListe({"1.5 3", "0 1", "2,5;4"}, e));
    EXPECT_EQ(Staebe(), (std::vector<std::array<int, 2>>{{0, 1}}));
    // The refused lines are gathered in one message, in the order and spelling in which they were
    // entered.
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Diese Zeilen sind keine zwei Knotennummern und wurden "
                                                        "übergangen:\r\n1.5 3\r\n2,5;4"});
}

TEST_F(StabdialogTest, EinsNullDrehtVorhandenenStab)
{
    TStab& s = NeuerStab(StabListe);
    s.KnA = 0;
    s.KnE = 1;
    s.StabTyp = StabArt::NurDruck;
    StabEingabe e;
    e.QNrA = 1;
    e.QNrE = 0;
    e.GelenkEnde = true;
    // The pair names the nodes of the existing bar in reverse, so that bar is turned instead of a
    // second one being laid over it.
    ASSERT_TRUE(ErzeugeStaebeAusListe({"1 0"}, e));
    ASSERT_EQ(StabListe.Count(), 1);
    EXPECT_EQ(StabListe[0].KnA, 1);
    EXPECT_EQ(StabListe[0].KnE, 0);
    EXPECT_EQ(StabListe[0].QNrA, 1);
    EXPECT_EQ(StabListe[0].TypEnd, (Feld1<int, 3>{{1, 1, 0}}));
    // The settings replace the old ones entirely: NurDruck gives way to the input's default type.
    EXPECT_EQ(StabListe[0].StabTyp, StabArt::Normal);
}

TEST_F(StabdialogTest, FehlendeAngaben)
{
    StabEingabe e;
    // The input has no section either, yet only the missing nodes are reported, so the list is
    // checked first.
    EXPECT_FALSE(ErzeugeStaebeAusListe({" ", ""}, e));
    EXPECT_FALSE(ErzeugeStaebeAusListe({"0 1"}, e));
    EXPECT_FALSE(StarteStabkette(e));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Keine Anfangs- und Endknoten definiert",
                                                         "Sie haben keinen Querschnitt gewählt !",
                                                         "Sie haben keinen Querschnitt gewählt !"}));
    // Refused calls take no undo step, otherwise undo would appear to do nothing.
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(StabListe.Count(), 0);
    e.QNrA = 1;
    e.QNrE = 1;
    // Starting the chain takes the undo step right away, before a bar exists, and passes the
    // chosen section on to the mouse mode.
    EXPECT_TRUE(StarteStabkette(e));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Stabkette);
    EXPECT_EQ(AktQuerschnittNr, 1);
    EXPECT_EQ(UndoAnzahl, 1);
}

// The values ending in A and B describe the two end sections; form goes into ExtraVar at
// QSForm::Slot. Then come the expected text, its red colour and whether the combination is
// blocked.
struct HinweisFall {
    int typA, formA, typRA;
    int typB, formB, typRB;
    double as1A, as1B;
    const char* text;
    bool rot, sperren;
};

class Hinweis : public StabdialogTest, public ::testing::WithParamInterface<HinweisFall> {};

TEST_P(Hinweis, Notiz)
{
    const HinweisFall& f = GetParam();
    TQuerschnitt a, b;
    a.Typ = f.typA;
    a.ExtraVar[QSForm::Slot] = f.formA;
    a.TypR = f.typRA;
    a.As1 = f.as1A;
    b.Typ = f.typB;
    b.ExtraVar[QSForm::Slot] = f.formB;
    b.TypR = f.typRB;
    b.As1 = f.as1B;
    // "vorher" is the note shown so far. It comes back unchanged for combinations that have no
    // text of their own, such as type 6 or type 1 with form 5.
    const VoutenHinweis h = Kompatibilitaet(a, b, false, "vorher");
    EXPECT_EQ(h.Text, f.text);
    EXPECT_EQ(h.Rot, f.rot);
    EXPECT_EQ(h.Sperren, f.sperren);
}

constexpr const char* Anders = "Unterschiedlicher Typ Anfangs- und Endquerschnitt!";

// Red does not imply blocked: two sections of type 1 with form 4 give a red note but stay allowed.
// For type 5, TypR 2003 and 1003 with As1 8001 and 8002 count as equal, whereas 2003 and 2004 do
// not. If As1 is also 8001 against 9001, the text on the number of bars takes precedence over the
// one on the rings.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Hinweis,
    ::testing::Values(
        HinweisFall{2, 1, 0, 3, 0, 0, 0, 0, Anders, true, true},
        HinweisFall{1, 1, 0, 1, 2, 0, 0, 0, "Lin-Elast., lineare Interpolation für EI / GA / EA", false, false},
        HinweisFall{1, 1, 0, 1, 1, 0, 0, 0, "Rechteck Lin-Elast., lineare Interpolation mit b / h", false, false},
        HinweisFall{1, 2, 0, 1, 2, 0, 0, 0, "Kreis(ring) Lin-Elast., lineare Interpolation mit r / t", false, false},
        HinweisFall{1, 3, 0, 1, 3, 0, 0, 0, "Plattenbalken Lin-El., lin. Interpolat. mit b1/h1/b2/h2", false, false},
        HinweisFall{1, 4, 0, 1, 4, 0, 0, 0, "I-Profil Lin-Elast., lineare Interpolation mit EI, EA, GA", true, false},
        HinweisFall{1, 5, 0, 1, 5, 0, 0, 0, "vorher", false, false},
        HinweisFall{2, 1, 1, 2, 1, 2, 0, 0, Anders, true, true},
        HinweisFall{2, 1, 1, 2, 1, 1, 0, 0, "Anfangs- und Endquerschnitt gleicher Typ Stahlbeton", false, false},
        HinweisFall{3, 0, 0, 3, 0, 0, 0, 0, "Anfangs- und Endquerschnitt jeweils Typ Sektra2", false, false},
        HinweisFall{4, 1, 0, 4, 3, 0, 0, 0, Anders, true, true},
        HinweisFall{4, 1, 0, 4, 1, 0, 0, 0, "Anfangs- und Endquerschnitt gleicher Typ Bemessung", false, false},
        HinweisFall{5, 0, 2003, 5, 0, 1003, 8001, 8002, "", false, false},
        HinweisFall{5, 0, 2003, 5, 0, 2004, 8001, 8001, "Ring-Einteilung unterschiedlich!", true, true},
        HinweisFall{5, 0, 2003, 5, 0, 2004, 8001, 9001, "Anzahl Bewehrungsstäbe unterschiedlich!", true, true},
        HinweisFall{6, 0, 0, 6, 0, 0, 0, 0, "vorher", false, false}));

TEST_F(StabdialogTest, GleicheWahlLeertNotiz)
{
    TQuerschnitt a;
    a.Typ = 1;
    // With the same section chosen at both ends the note is cleared. Neither the earlier text nor
    // the interpolation text for type 1 may appear.
    const VoutenHinweis h = Kompatibilitaet(a, a, true, "vorher");
    EXPECT_EQ(h.Text, "");
    EXPECT_FALSE(h.Sperren);
}

} // namespace
} // namespace rahmex::test
