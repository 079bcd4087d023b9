// The variable line-load assistant: the table read from typed lines, extended by zero points,
// cut into segments on the selected bars, with direction and sign, and its diagram.
#include "AssistentFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/input/Linienlastassistent.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

using R = Lastrichtung;

// One expected load: w1 is the value at xa, and w2 is the change per metre of the table's
// coordinate, not a second end value. xa and xe are measured along the bar from its start; xe = -1
// means that the load runs to the bar's end. So {3, 10, -2, 0, -1} on a 5 m bar falls from 10 to
// 10 - 2·5 = 0.
struct Last {
    int typ;
    double w1, w2, xa, xe;
};

// An empty erwartet still demands a successful call and one undo step; only the loads are absent.
struct Fall {
    const char* name;
    double xa, ya, xe, ye;
    R richtung;
    std::vector<std::string> tabelle;
    std::vector<Last> erwartet;
};

class LinienlastAssistent : public AssistentTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(LinienlastAssistent, LastenAufDemStab)
{
    const Fall& f = GetParam();
    TStab& s = Stab(f.xa, f.ya, f.xe, f.ye);
    Stab(10, 0, 10, 5, false); // not selected: nothing
    ASSERT_TRUE(ErzeugeVeraenderlicheLinienlasten({f.richtung, f.tabelle, 0}));
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_EQ(UndoAnzahl, 1);
    // This bar spans y = 0 to 5, so a table such as "0 10", "5 0" from the right would load it if
    // the selection were ignored.
    EXPECT_EQ(StabListe[1].Last1F.Count(), 0);
    // Fatal on purpose: the loop indexes erwartet by the bar's load count, and a surplus load
    // would read past its end.
    ASSERT_EQ(s.Last1F.Count(), static_cast<int>(f.erwartet.size()));
    for (int i = 0; i < s.Last1F.Count(); ++i) {
        const TBelastung& b = s.Last1F[i];
        const Last& l = f.erwartet[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.Typ, l.typ) << i;
        EXPECT_NEAR(b.Wert1, l.w1, 1e-12) << i;
        EXPECT_NEAR(b.Wert2, l.w2, 1e-12) << i;
        EXPECT_NEAR(b.xAnfg, l.xa, 1e-12) << i;
        EXPECT_NEAR(b.xEnde, l.xe, 1e-12) << i;
        // The input counts load cases from 0 and the stored load from 1, so the index 0 passed
        // above becomes Lastfall 1.
        EXPECT_EQ(b.Lastfall, 1) << i;
        EXPECT_FALSE(b.Selected);
    }
    if (!f.erwartet.empty()) {
        EXPECT_DOUBLE_EQ(s.LGes, std::hypot(f.xe - f.xa, f.ye - f.ya));
    }
}

// The slope of the piece from 20 at z = 2 down to 0 at z = 5: 20 over 3 m.
const double d3 = 20.0 / 3.0;

// Values follow the bar's direction, but the loads come in the order of the rising table. In
// DreiPunkteAbwaerts the piece from 0 to 2 comes first although it lies 3 to 5 m along the bar,
// starting at 20 and losing 5 per metre. Stufe repeats the coordinate 2 to make a jump, which
// leaves no load of zero length. The last four cases stay empty because the bar has no extent in
// the table's coordinate or shares at most one point with the table. The names become test names,
// so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, LinienlastAssistent,
    ::testing::Values(
        Fall{"VonRechts", 0, 0, 0, 5, R::VonRechts, {"0 10", "5 0"}, {{3, 10, -2, 0, -1}}},
        Fall{"StabAbwaerts", 0, 5, 0, 0, R::VonRechts, {"0 10", "5 0"}, {{3, 0, 2, 0, -1}}},
        Fall{"FallendeTabelle", 0, 0, 0, 5, R::VonRechts, {"5 0", "0 10"}, {{3, 10, -2, 0, -1}}},
        Fall{"DreiPunkte", 0, 0, 0, 5, R::VonRechts, {"0 10", "2 20", "5 0"}, {{3, 10, 5, 0, 2}, {3, 20, -d3, 2, -1}}},
        Fall{"DreiPunkteAbwaerts", 0, 5, 0, 0, R::VonRechts, {"0 10", "2 20", "5 0"},
             {{3, 20, -5, 3, -1}, {3, 0, d3, 0, 3}}},
        // The bar from y = 2 to 8 (length 6): the load ends at 3·LGes/6, nothing beyond y = 5.
        Fall{"Teilweise", 0, 2, 0, 8, R::VonRechts, {"0 10", "5 0"}, {{3, 6, -2, 0, 3}}},
        // The inclined bar (0, 0)-(3, 4) of length 5: positions over y scaled by 5/4.
        Fall{"Schraeg", 0, 0, 3, 4, R::VonRechts, {"1 10", "3 0"}, {{5, 10, -5, 1.25, 3.75}}},
        Fall{"Stufe", 0, 0, 0, 5, R::VonRechts, {"0 10", "2 10", "2 20", "5 0"}, {{3, 10, 0, 0, 2}, {3, 20, -d3, 2, -1}}},
        Fall{"VonLinks", 0, 0, 0, 5, R::VonLinks, {"0 10", "5 0"}, {{3, -10, 2, 0, -1}}},
        Fall{"Semikolon", 0, 0, 0, 5, R::VonRechts, {"0; 12", "1,5; 12"}, {{3, 12, 0, 0, 1.5}}},
        Fall{"VonOben", 0, 0, 4, 0, R::VonOben, {"0 5", "4 5"}, {{4, 5, 0, 0, -1}}},
        Fall{"VonUnten", 4, 0, 0, 0, R::VonUnten, {"0 5", "4 1"}, {{4, -1, -1, 0, -1}}},
        Fall{"VonObenSchraeg", 0, 0, 3, 4, R::VonOben, {"0 6", "3 0"}, {{6, 6, -2, 0, -1}}},
        Fall{"QuerZurRichtung", 0, 0, 4, 0, R::VonRechts, {"0 10", "5 0"}, {}},
        Fall{"Ausserhalb", 0, 6, 0, 9, R::VonRechts, {"0 10", "5 0"}, {}},
        Fall{"BeruehrtStabanfang", 0, 5, 0, 9, R::VonRechts, {"0 10", "5 0"}, {}},
        Fall{"BeruehrtStabende", 0, -3, 0, 0, R::VonRechts, {"0 10", "5 0"}, {}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(AssistentTest, TabelleLesen)
{
    // With a semicolon as separator the comma is a decimal sign, so this is one pair and not three
    // numbers.
    EXPECT_EQ(LiesOrdinaten({"1,5; 12"}), (std::vector<Ordinate>{{1.5, 12}}));
    // Lines with fewer than two numbers are skipped without an error, and letters and equals signs
    // around the numbers are ignored. "x 1e1  4" shows that an exponent still counts as part of
    // its number.
    EXPECT_EQ(LiesOrdinaten({"  ", "7", "z=2.5 w=-3", "x 1e1  4", "a\tb"}),
              (std::vector<Ordinate>{{2.5, -3}, {10, 4}}));
}

TEST_F(AssistentTest, Erweitern)
{
    const std::vector<Ordinate> t{{0, 10}, {5, 0}};
    // Each end of the table gets two zero points: one at the same coordinate, which makes the load
    // drop at once, and one further out. With a default range the outer ones lie 1 beyond the
    // table, at -1 and 6.
    EXPECT_EQ(ErweitereOrdinaten(t, {}, true), (std::vector<Ordinate>{{-1, 0}, {0, 0}, {0, 10}, {5, 0}, {5, 0}, {6, 0}}));
    // A range reaching beyond the table moves the outer points to its limits, here -3 and 8.
    EXPECT_EQ(ErweitereOrdinaten(t, {-3, 8}, true), (std::vector<Ordinate>{{-3, 0}, {0, 0}, {0, 10}, {5, 0}, {5, 0}, {8, 0}}));
    const std::vector<Ordinate> fallend{{5, 0}, {0, 10}};
    // With false a falling table stays falling, so the extension starts at the upper limit 8; with
    // true the same table comes back rising.
    EXPECT_EQ(ErweitereOrdinaten(fallend, {-3, 8}, false),
              (std::vector<Ordinate>{{8, 0}, {5, 0}, {5, 0}, {0, 10}, {0, 0}, {-3, 0}}));
    EXPECT_EQ(ErweitereOrdinaten(fallend, {-3, 8}, true),
              (std::vector<Ordinate>{{-3, 0}, {0, 0}, {0, 10}, {5, 0}, {5, 0}, {8, 0}}));
    // The range of the selected bars in the direction's coordinate.
    Stab(1, 2, 3, -4);
    // Not selected; if it counted, both upper limits below would be 9.
    Stab(9, 9, 9, 9, false);
    // Loads from the side use y and loads from above use x. The bar runs downwards from y = 2 to
    // -4, so the limits must be sorted and not taken as start and end.
    const Stabbereich y = MarkierterBereich(Lastrichtung::VonLinks), x = MarkierterBereich(Lastrichtung::VonOben);
    EXPECT_EQ(y.amin, -4);
    EXPECT_EQ(y.bmax, 2);
    EXPECT_EQ(x.amin, 1);
    EXPECT_EQ(x.bmax, 3);
}

TEST_F(AssistentTest, FehlerAendernNichts)
{
    TStab& s = Stab(0, 0, 0, 5);
    struct Fehlerfall {
        std::vector<std::string> tabelle;
        int lastfall;
        const char* meldung;
    };
    // The cases are a single pair, depths that rise to 3 and then turn back to 2, and a load case
    // index below and above the valid range. Clearing the dialogs on each pass proves that every
    // refusal shows exactly one message.
    for (const Fehlerfall& f : {Fehlerfall{{"0 10"}, 0, "Bitte geben Sie mindestens zwei Wertepaare an !"},
                                Fehlerfall{{"0 1", "3 2", "2 1"}, 0, "Kontrollieren Sie bitte die korrekten Tiefen z !"},
                                Fehlerfall{{"0 10", "5 0"}, -1, "Bitte wählen Sie einen Lastfall aus !"},
                                Fehlerfall{{"0 10", "5 0"}, 2, "Bitte wählen Sie einen Lastfall aus !"}}) {
        dialoge.Leeren();
        EXPECT_FALSE(ErzeugeVeraenderlicheLinienlasten({Lastrichtung::VonRechts, f.tabelle, f.lastfall}));
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{f.meldung});
    }
    // Checked after the loop, so one refused call that left a load or an undo step behind would be
    // enough to fail here.
    EXPECT_EQ(s.Last1F.Count(), 0);
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(AenderungsStatus, 2);
    // The language is read when the message is made, so switching it between two calls is enough.
    SpracheEnglisch = true;
    dialoge.Leeren();
    ErzeugeVeraenderlicheLinienlasten({Lastrichtung::VonRechts, {"0 1", "3 2", "2 1"}, 0});
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Please check the correct depth z !"});
}

TEST_F(AssistentTest, Diagramm)
{
    // The bar reaches beyond the table at both ends, so the diagram also has to cover the zero
    // points added there.
    Stab(0, -2, 0, 8);
    platform::RecordingCanvas c;
    ZeichneOrdinatenDiagramm(c, {Lastrichtung::VonRechts, {"0 10", "5 0"}, 0}, 300, 200);
    std::vector<std::string> texte;
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text) texte.push_back(b.text);
    // Horizontal loads: the ordinates across, the coordinate y upwards.
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Linienlast [kN/m]"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "y [m]"), texte.end());
    // The sunken frame comes last, without filling.
    const auto rechtecke = Befehle(c, platform::Zeichenbefehl::Art::Rechteck);
    ASSERT_FALSE(rechtecke.empty());
    // The frame's rectangle ends one past the given size of 300 by 200. A filled brush at this
    // point would cover the diagram drawn before it.
    EXPECT_EQ(rechtecke.back().z, (std::vector<int>{0, 0, 301, 201}));
    EXPECT_EQ(rechtecke.back().buerste.stil, platform::BuersteStil::Clear);
    // The last rectangle is not the last command: a polyline still follows it.
    EXPECT_EQ(c.Befehle().back().art, platform::Zeichenbefehl::Art::Polylinie);

    platform::RecordingCanvas leer;
    // One pair is too few to create loads, yet the diagram must still be drawn with its axis
    // label. For loads from above that axis is x.
    ZeichneOrdinatenDiagramm(leer, {Lastrichtung::VonOben, {"3 4"}, 0}, 300, 200);
    texte.clear();
    for (const auto& b : leer.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text) texte.push_back(b.text);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "x [m]"), texte.end());
}

} // namespace
} // namespace rahmex::test
