// The parabola assistant on the global model: nodes on y = y0 + f·(2(x − x0)/L)², fixed ends,
// one section, the optional line load and its load case, the collected faults.
#include "AssistentFixture.h"

#include <string>
#include <vector>

#include "rahmex/input/Parabelassistent.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

// Feeds text input to ErzeugeParabel and reads the outcome from global state: the node, bar and
// load lists, the undo count, the change status and the recorded dialogs. Beispiel supplies a
// valid input that single tests then spoil or vary, while Varianten builds its own inputs from a
// table. A refused input has to leave the model and the undo count untouched, and the message it
// shows is checked word for word. PruefeParabel returns that message without creating anything,
// and an empty string means the input is accepted. The cross-sections added in SetUp must exist
// first, because the input refers to them by index.
class ParabelTest : public AssistentTest {
protected:
    void SetUp() override
    {
        AssistentTest::SetUp();
        QSListe.Add().Name = "HEB 200";
        QSListe.Add().Name = "Seil";
    }
    // Numbers are passed as typed, so "2,5" has a decimal comma. Querschnitt counts from 0, while
    // LastfallEintrag 1 ends up as load case 2. Last and Projiziert keep their defaults, which
    // give an unprojected line load.
    static ParabelEingabe Beispiel()
    {
        ParabelEingabe e;
        e.Anzahl = 40;
        e.L = "20";
        e.Stich = "4";
        e.Querschnitt = 1;
        e.Wert = "2,5";
        e.LastfallEintrag = 1;
        return e;
    }
    // A fixed end needs type 2 and stiffness 1e16 in both directions and in rotation. The
    // comparison is exact because these are set constants, not computed values.
    static bool Fest(const TKnoten& k)
    {
        return k.Lagertyp == 1 && k.xT == 2 && k.yT == 2 && k.rT == 2 && k.xS == 1e16 && k.yS == 1e16 && k.rS == 1e16;
    }
    // Besides the support values, a new inner node must have no support angle and must not be
    // selected.
    static bool Frei(const TKnoten& k)
    {
        return k.Lagertyp == 0 && k.xT == 0 && k.yT == 0 && k.rT == 0 && k.xS == 0 && k.alpha == 0 && !k.Selected;
    }
};

TEST_F(ParabelTest, BeispielMitVierzigStaeben)
{
    ASSERT_TRUE(ErzeugeParabel(Beispiel()));
    EXPECT_TRUE(dialoge.Texte().empty());
    // 40 bars in a chain need 41 nodes. The counts are asserted, not just expected, because the
    // loops below index up to node 40 and bar 39.
    ASSERT_EQ(KnotenListe.Count(), 41);
    ASSERT_EQ(StabListe.Count(), 40);
    EXPECT_DOUBLE_EQ(KnotenListe[0].xReal, -10.0);
    EXPECT_DOUBLE_EQ(KnotenListe[0].yReal, 4.0);
    EXPECT_DOUBLE_EQ(KnotenListe[20].xReal, 0.0);
    EXPECT_DOUBLE_EQ(KnotenListe[20].yReal, 0.0);
    EXPECT_DOUBLE_EQ(KnotenListe[40].xReal, 10.0);
    EXPECT_DOUBLE_EQ(KnotenListe[40].yReal, 4.0);
    for (int i = 0; i <= 40; ++i) {
        const TKnoten& k = KnotenListe[i];
        // Every node on the parabola through the vertex and the two ends, evenly spaced in x.
        EXPECT_NEAR(k.xReal, -10.0 + 0.5 * i, 1e-12) << i;
        // For i = 10, x is -5 and y = 4 · 0.5² = 1. The vertex at (0, 0) is node 20.
        EXPECT_NEAR(k.yReal, 4.0 * (k.xReal / 10.0) * (k.xReal / 10.0), 1e-12) << i;
        EXPECT_TRUE(i == 0 || i == 40 ? Fest(k) : Frei(k)) << i;
    }
    double laenge = 0.0;
    for (int l = 0; l < 40; ++l) {
        const TStab& s = StabListe[l];
        EXPECT_EQ(s.KnA, l);
        EXPECT_EQ(s.KnE, l + 1);
        EXPECT_EQ(s.QNrA, 1);
        EXPECT_EQ(s.QNrE, 1);
        // With 1 at both ends the sum is 2 in all three directions. A hinge puts a 0 in the third
        // entry and would lower that sum.
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(s.TypAnf[j] + s.TypEnd[j], 2);
        EXPECT_FALSE(s.Selected || s.Gevoutet);
        const TKnoten& a = KnotenListe[l];
        const TKnoten& b = KnotenListe[l + 1];
        // The stored length must match the node coordinates, since the loads and later steps rely
        // on LGes without measuring the bar again.
        EXPECT_DOUBLE_EQ(s.LGes, std::hypot(b.xReal - a.xReal, b.yReal - a.yReal));
        laenge += s.LGes;
        ASSERT_EQ(s.Last1F.Count(), 1);
        const TBelastung& q = s.Last1F[0];
        EXPECT_EQ(q.Typ, Lastart::LinienlastGlobalY);
        // Entry 1 of the load case choice is load case 2, because load case 0 is not offered.
        EXPECT_EQ(q.Lastfall, 2);
        EXPECT_DOUBLE_EQ(q.Wert1, 2.5);
        EXPECT_EQ(q.Wert2, 0.0);
        EXPECT_EQ(q.xAnfg, 0.0);
        // -1 stands for the bar end, so the load covers the full length whatever the bar measures.
        EXPECT_EQ(q.xEnde, -1.0);
        EXPECT_FALSE(q.Selected);
    }
    // The chain approximates the arc length of the parabola, 2·∫₀¹⁰ √(1 + (0.08x)²) dx = 21.9646 m.
    EXPECT_NEAR(laenge, 21.9646, 0.002);

    // One undo step takes the whole chain away again, redo brings it back.
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(AenderungsStatus, 3);
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(KnotenListe.Count(), 0);
    EXPECT_EQ(StabListe.Count(), 0);
    ASSERT_TRUE(Wiederherstellen());
    EXPECT_EQ(StabListe.Count(), 40);
}

TEST_F(ParabelTest, Varianten)
{
    struct Fall {
        const char* name;
        int anzahl;
        const char *l, *f;
        bool last, schnee;
        const char* wert;
        int knoten;
        double x0, y0, xMitte, yMitte; // first node and the vertex
        int typ;                       // 0: no loads
    };
    // An odd count of 41 is lowered to 40 bars, so that a node falls on the vertex. A negative
    // rise puts the ends at y = -4 below the vertex at (0, 0). A negative length of -8 starts the
    // chain at x = +4 and runs to the left.
    const std::vector<Fall> faelle = {
        {"ungerade", 41, "20", "4", true, false, "1", 41, -10, 4, 0, 0, Lastart::LinienlastGlobalY},
        {"Bogen", 10, "20", "-4", true, false, "1", 11, -10, -4, 0, 0, Lastart::LinienlastGlobalY},
        {"RechtsNachLinks", 4, "-8", "2", true, true, "1", 5, 4, 2, 0, 0, Lastart::LinienlastProjektionY},
        {"OhneLast", 4, "8", "2", false, false, "5", 5, -4, 2, 0, 0, 0},
        {"LastNull", 4, "8", "2", true, false, "0", 5, -4, 2, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        // Counts are compared as totals and nodes are read from index 0, so nothing may remain
        // from the previous case. The load cases and the section are then added anew.
        SetzeGlobalsZurueck();
        for (int i = 0; i < 3; ++i) LastfallListe.Add();
        QSListe.Add();
        ParabelEingabe e;
        e.Anzahl = f.anzahl;
        e.L = f.l;
        e.Stich = f.f;
        e.Last = f.last;
        e.Projiziert = f.schnee;
        e.Wert = f.wert;
        e.Querschnitt = 0;
        // Without loads no load case is needed.
        e.LastfallEintrag = f.typ ? 0 : -1;
        ASSERT_TRUE(ErzeugeParabel(e)) << f.name;
        ASSERT_EQ(KnotenListe.Count(), f.knoten) << f.name;
        EXPECT_EQ(StabListe.Count(), f.knoten - 1) << f.name;
        EXPECT_DOUBLE_EQ(KnotenListe[0].xReal, f.x0) << f.name;
        EXPECT_DOUBLE_EQ(KnotenListe[0].yReal, f.y0) << f.name;
        // The bar count is even, so the middle index is the vertex: 5 nodes give index 2, 41 give
        // index 20.
        EXPECT_DOUBLE_EQ(KnotenListe[f.knoten / 2].xReal, f.xMitte) << f.name;
        EXPECT_DOUBLE_EQ(KnotenListe[f.knoten / 2].yReal, f.yMitte) << f.name;
        EXPECT_DOUBLE_EQ(KnotenListe[f.knoten - 1].xReal, -f.x0) << f.name;
        for (int s = 0; s < StabListe.Count(); ++s) {
            ASSERT_EQ(StabListe[s].Last1F.Count(), f.typ ? 1 : 0) << f.name;
            if (f.typ) {
                EXPECT_EQ(StabListe[s].Last1F[0].Typ, f.typ) << f.name;
                EXPECT_EQ(StabListe[s].Last1F[0].Lastfall, 1) << f.name;
            }
        }
    }
}

TEST_F(ParabelTest, BeideFehlerInEinerMeldung)
{
    ParabelEingabe e = Beispiel();
    e.L = "0";
    e.Querschnitt = -1;
    EXPECT_FALSE(ErzeugeParabel(e));
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    // The faults stand one per line in the order of the checks, then a blank line and the closing
    // sentence, all in a single dialog.
    EXPECT_EQ(dialoge.Texte()[0], "Länge muss größer als Null sein!\r\n"
                                  "Sie müssen einen Querschnitt aus der Liste auswählen!\r\n\r\n"
                                  "Struktur kann nicht erzeugt werden!");
    EXPECT_EQ(KnotenListe.Count(), 0);
    EXPECT_EQ(UndoAnzahl, 0);
    // The status stays at 2 here, while a successful creation raises it to 3.
    EXPECT_EQ(AenderungsStatus, 2);

    SpracheEnglisch = true;
    EXPECT_EQ(PruefeParabel(e), "Length to be larger than Zero\r\nPlease choose a cross-section!\r\n\r\n"
                                "Creation of parabola cancelled!");
}

// A load to be applied needs a user load case: load case 0 holds the springs.
TEST_F(ParabelTest, LastfallErforderlich)
{
    ParabelEingabe e = Beispiel();
    e.LastfallEintrag = -1;
    EXPECT_FALSE(ErzeugeParabel(e));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Bitte wählen Sie einen Lastfall aus !\r\n\r\n"
                                                        "Struktur kann nicht erzeugt werden!"});
    EXPECT_EQ(KnotenListe.Count(), 0);
    EXPECT_EQ(UndoAnzahl, 0);
    // An entry beyond the load cases counts as none.
    e.LastfallEintrag = 2;
    EXPECT_NE(PruefeParabel(e), "");
    // Entries 0 and 1 are valid, for load cases 1 and 2.
    e.LastfallEintrag = 1;
    EXPECT_EQ(PruefeParabel(e), "");
}

TEST_F(ParabelTest, KeinVereinigenMitVorhandenenKnoten)
{
    // This node lies exactly where the parabola starts. It must stay separate, otherwise it would
    // receive the fixed support.
    const int alt = Knoten(-10, 4);
    KnotenListe[alt].Selected = true;
    ASSERT_TRUE(ErzeugeParabel(Beispiel()));
    ASSERT_EQ(KnotenListe.Count(), 42);
    EXPECT_TRUE(KnotenListe[0].Selected);
    EXPECT_EQ(KnotenListe[0].Lagertyp, 0);
    EXPECT_DOUBLE_EQ(KnotenListe[1].xReal, -10.0);
    EXPECT_DOUBLE_EQ(KnotenListe[1].yReal, 4.0);
    EXPECT_TRUE(Fest(KnotenListe[1]));
    // New nodes are appended behind the old one, so the bars run from node 1 to node 41 and not
    // from 0 to 40.
    EXPECT_EQ(StabListe[0].KnA, 1);
    EXPECT_EQ(StabListe[39].KnE, 41);
}

TEST_F(ParabelTest, QuerschnittBeimZeigen)
{
    struct Fall {
        int bisher, anzahl, akt, erwartet;
    };
    // A valid current index lets the earlier choice stand, limited to the list: with 3 sections, 5
    // becomes 2 and -1 becomes 0. If the current index is outside the list, or the list is empty,
    // the result is -1, nothing chosen.
    for (const Fall& f : {Fall{1, 3, 0, 1}, Fall{-1, 3, 2, 0}, Fall{5, 3, 1, 2}, Fall{1, 3, -1, -1}, Fall{1, 3, 3, -1},
                          Fall{0, 0, 0, -1}})
        EXPECT_EQ(ParabelQuerschnittWahl(f.bisher, f.anzahl, f.akt), f.erwartet)
            << f.bisher << " " << f.anzahl << " " << f.akt;
}

} // namespace
} // namespace rahmex::test
