/*
 * Checks the Mini-CAD core without the mouse: coordinates are typed into rows and Uebernehmen
 * turns them into an annotation. The tests follow one path, from choosing a tool through typing to
 * taking over, and then read BeschriftungsListe, the undo ring and the mode. Further tests cover
 * row counting, exact mouse values, tool switching, stacking order and deletion. The tool has to
 * be chosen before Uebernehmen, since the mode decides which element is made.
 */
#include "rahmex/shell/MiniCAD.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MiniCADFixture.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

namespace BA = BeschriftungsArt;

// One run of Uebernehmen: the tool, the typed rows and the two text fields go in, the rest is
// expected. When erzeugt is false, only modusDanach is still compared, so the other expectations
// are left at zero or empty.
struct ErzeugeFall {
    const char* name;
    int modus;
    std::vector<std::pair<std::string, std::string>> zeilen;
    const char* linienbreite;
    const char* textgroesse;
    bool erzeugt;
    int typ, anz;
    std::vector<double> punkte;   // x1, y1, x2, y2, ...
    int breite, groesse;
    const char* undo;
    int modusDanach;
};

class Erzeugen : public MiniCADTest, public ::testing::WithParamInterface<ErzeugeFall> {};

TEST_P(Erzeugen, Uebernehmen)
{
    const ErzeugeFall& f = GetParam();
    m.WerkzeugAn(f.modus);
    m.e.linienbreite = f.linienbreite;
    m.e.textgroesse = f.textgroesse;
    Tippe(f.zeilen);
    const int undo = UndoAnzahl;
    m.Uebernehmen();
    EXPECT_EQ(Bearbeitungsmodus, f.modusDanach);
    // A refused create leaves no trace: no element, no undo step, and the point counter stands at
    // 1.
    if (!f.erzeugt) {
        EXPECT_TRUE(BeschriftungsListe.Leer());
        EXPECT_EQ(UndoAnzahl, undo);
        EXPECT_EQ(m.e.zaehler, 1);
        return;
    }
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(UndoAnzahl, undo + 1);   // one undo step
    EXPECT_EQ(LetzteUndo(), f.undo);
    const TBeschriftung& b = BeschriftungsListe[0];
    EXPECT_EQ(b.Typ, f.typ);
    EXPECT_EQ(b.AnzPunkte, f.anz);
    EXPECT_FALSE(b.Selected);
    // Points in the annotation count from 1, so i = 2 gives k = 2 and reads x2, y2. A case may
    // list fewer pairs than anz; only the listed ones are compared.
    for (std::size_t i = 0; i + 1 < f.punkte.size(); i += 2) {
        const int k = static_cast<int>(i / 2) + 1;
        EXPECT_DOUBLE_EQ(b.xR[k], f.punkte[i]) << k;
        EXPECT_DOUBLE_EQ(b.yR[k], f.punkte[i + 1]) << k;
    }
    // No case sets these two colours, so they are the ones a new element receives by default.
    EXPECT_EQ(b.Eigenschaften[1], static_cast<int>(platform::RGB(255, 255, 204)));
    EXPECT_EQ(b.Eigenschaften[2], static_cast<int>(platform::RGB(192, 192, 192)));
    EXPECT_EQ(b.Eigenschaften[3], f.breite);
    EXPECT_EQ(b.Eigenschaften[5], f.groesse);
    EXPECT_EQ(b.xI[1], Ausschnitt.PixX(b.xR[1]));   // mapped at once
}

// The cases pin the limits and the defaults. Line width is held between 1 and 10 (0 gives 1, 25
// gives 10), and text size 2 becomes 4. A blank row between filled ones counts as the point (0,
// 0), so rows 1, 2 and 4 make four points. An empty x field reads as 0, and "1,5" reads as 1.5. A
// rectangle's corners (1, 1) and (3, 2) expand to four points. A polygon or dimension needs three
// rows, a line two, while a height mark is made even from none. A dimension keeps its tool only
// when it was created.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Erzeugen,
    ::testing::Values(
        ErzeugeFall{"FlaecheZweiZeilen", Modus::Flaeche, {{"1", "1"}, {"2", "1"}}, "1", "8", false, 0, 0, {}, 0, 0, "", 0},
        ErzeugeFall{"FlaecheDreiZeilen", Modus::Flaeche, {{"1", "1"}, {"2", "1"}, {"1,5", "2"}}, "1", "8", true,
                    BA::Flaeche, 3, {1, 1, 2, 1, 1.5, 2}, 1, 8, "Mini-CAD Element Polygon", 0},
        ErzeugeFall{"FlaecheMitLuecke", Modus::Flaeche, {{"1", "1"}, {"2", "1"}, {"", " "}, {"1", "2"}}, "1", "8", true,
                    BA::Flaeche, 4, {1, 1, 2, 1, 0, 0, 1, 2}, 1, 8, "Mini-CAD Element Polygon", 0},
        ErzeugeFall{"Rechteck", Modus::Rechteck, {{"1", "1"}, {"3", "2"}}, "1", "8", true, BA::Flaeche, 4,
                    {1, 1, 3, 1, 3, 2, 1, 2}, 1, 8, "Mini-CAD, Rechteck", 0},
        ErzeugeFall{"LinieBreite0Groesse2", Modus::Linie, {{"0", "0"}, {"1", "1"}}, "0", "2", true, BA::Linie, 2,
                    {0, 0, 1, 1}, 1, 4, "Mini-CAD, Linie", 0},
        ErzeugeFall{"PfeilBreite25", Modus::Pfeil, {{"0", "0"}, {"1", "1"}}, "25", "12", true, BA::Pfeil, 2,
                    {0, 0, 1, 1}, 10, 12, "Mini-CAD, Linie", 0},
        ErzeugeFall{"LinieEineZeile", Modus::Linie, {{"0", "0"}}, "1", "8", false, 0, 0, {}, 0, 0, "", 0},
        ErzeugeFall{"HoehenmarkeLeer", Modus::HoeheNN, {}, "1", "8", true, BA::HoeheNN, 1, {0, 0}, 1, 8,
                    "Mini-CAD, Höhenkote", Modus::HoeheNN},
        ErzeugeFall{"Schicht", Modus::Schicht, {{"", "2"}, {"", "1"}}, "1", "8", true, BA::Schicht, 2, {0, 2, 0, 1}, 1,
                    8, "Mini-CAD Element Schicht", 0},
        ErzeugeFall{"VermassungBleibt", Modus::MassHorizontal, {{"0", "0"}, {"2", "0"}, {"1", "1"}}, "1", "8", true,
                    BA::MassHorizontal, 4, {0, 0, 2, 0, 1, 1}, 1, 8, "Mini-CAD Element Vermaßung",
                    Modus::MassHorizontal},
        ErzeugeFall{"VermassungZweiZeilen", Modus::MassVertikal, {{"0", "0"}, {"0", "2"}}, "1", "8", false, 0, 0, {},
                    0, 0, "", 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(MiniCADTest, VermassungBehaeltIhrWerkzeug)
{
    m.WerkzeugAn(Modus::MassAusgerichtet);
    // The tool is chosen once, before the loop, so the second chain works only if the first left
    // the mode active and the rows empty.
    for (int kette = 0; kette < 2; ++kette) {
        Tippe({{"0", "0"}, {"3", "4"}, {"0", "1"}});
        m.Uebernehmen();
        EXPECT_EQ(Bearbeitungsmodus, Modus::MassAusgerichtet);
        EXPECT_EQ(m.e.zaehler, 1);
        EXPECT_TRUE(m.Zeile(1).x.empty());
    }
    ASSERT_EQ(BeschriftungsListe.Count(), 2);
    EXPECT_EQ(BeschriftungsListe[1].Typ, BA::MassAusgerichtet);
}

TEST_F(MiniCADTest, RueckgaengigUndWiederherstellen)
{
    m.WerkzeugAn(Modus::Linie);
    Tippe({{"0", "0"}, {"1", "1"}});
    m.Uebernehmen();
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_TRUE(BeschriftungsListe.Leer());
    ASSERT_TRUE(Wiederherstellen());
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    // Checks the content too: redo must bring back the coordinates, not just an entry in the list.
    EXPECT_EQ(BeschriftungsListe[0].xR[2], 1.0);
}

TEST_F(MiniCADTest, UndoTexteNachSprache)
{
    SpracheEnglisch = true;
    const std::vector<std::pair<int, std::string>> faelle{
        {Modus::Linie, "Mini-CAD, Line"},
        {Modus::Rechteck, "Mini-CAD, Rectangle"},
        {Modus::Schicht, "Mini-CAD Element Layer"},
        {Modus::MassVertikal, "Mini-CAD Element Measurement Chain"},
        {Modus::HoeheNN, "Mini-CAD, Reference Level"},
        {Modus::Flaeche, "Mini-CAD Element Polygon"}};
    for (const auto& [modus, text] : faelle) {
        m.WerkzeugAn(modus);
        // Three rows are enough for every tool in the table, including the polygon and the
        // dimension, which refuse two.
        Tippe({{"0", "0"}, {"1", "1"}, {"2", "0"}});
        m.Uebernehmen();
        EXPECT_EQ(LetzteUndo(), text) << modus;
    }
    // One element per pass; a refused create would leave the count short.
    EXPECT_EQ(BeschriftungsListe.Count(), 6);
}

// A field that is no whole number stops the create before the undo step and the append.
TEST_F(MiniCADTest, FalscheBreiteAendertNichts)
{
    for (const char* feld : {"linie", "text"}) {
        m.WerkzeugAn(Modus::Linie);
        // Just one field is wrong in each pass, so each is shown to stop the create by itself:
        // "2,5" is a number but not a whole one, and "x" is none at all.
        m.e.linienbreite = feld == std::string("linie") ? "2,5" : "1";
        m.e.textgroesse = feld == std::string("text") ? "x" : "8";
        Tippe({{"0", "0"}, {"1", "1"}});
        const int undo = UndoAnzahl;
        EXPECT_THROW(m.Uebernehmen(), KonvertierungsFehler);
        EXPECT_TRUE(BeschriftungsListe.Leer());
        EXPECT_EQ(UndoAnzahl, undo);
        // Creating a text reads the same two fields, so a wrong line width stops it as well,
        // although no line is drawn.
        EXPECT_THROW(ErzeugeTextBeschriftung("Hallo", m), KonvertierungsFehler);
        EXPECT_TRUE(BeschriftungsListe.Leer());
        EXPECT_EQ(UndoAnzahl, undo);
    }
}

TEST_F(MiniCADTest, ZeilenZaehlen)
{
    // The result is the last filled row plus one, that is, the next free row; with nothing typed
    // it is 1.
    EXPECT_EQ(m.ZaehleKoordinatenzeilen(), 1);
    Tippe({{"1", ""}});
    EXPECT_EQ(m.ZaehleKoordinatenzeilen(), 2);
    // Row 2 is empty and row 3 holds only blanks, yet row 4 has a y, so the result is 5. Gaps
    // before the last filled row do not shorten the count.
    Tippe({{"1", ""}, {"", ""}, {" ", "  "}, {"", "3"}});
    EXPECT_EQ(m.ZaehleKoordinatenzeilen(), 5);
    m.ZeileGetippt(6, true, "7");
    EXPECT_EQ(m.ZaehleKoordinatenzeilen(), 7);
}

// Mouse points keep their exact value beside the five-character text until the row is typed.
TEST_F(MiniCADTest, ExakterPunktNebenDemText)
{
    m.SetzeZeile(1, 123.456, -7.891234);
    EXPECT_EQ(m.Zeile(1).x, "123.5");
    EXPECT_DOUBLE_EQ(m.X(1), 123.456);
    EXPECT_DOUBLE_EQ(m.Y(1), -7.891234);
    EXPECT_DOUBLE_EQ(m.Zeile1X(), 123.456);
    // Typing in one field makes the whole row count as typed. X therefore falls back to its
    // rounded text, 123.5 instead of 123.456, though only y was changed.
    m.ZeileGetippt(1, false, "2");
    EXPECT_DOUBLE_EQ(m.X(1), 123.5);
    EXPECT_DOUBLE_EQ(m.Y(1), 2.0);
}

TEST_F(MiniCADTest, WerkzeugUndReset)
{
    // Starts with annotations hidden, to show that choosing a tool makes them visible again.
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 0;
    m.WerkzeugAn(Modus::Schicht);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Schicht);
    EXPECT_EQ(m.cursor, 44);
    EXPECT_EQ(m.zeilen, 2);
    EXPECT_FALSE(m.xFelder);
    EXPECT_TRUE(m.voll);
    EXPECT_TRUE(m.haken);
    EXPECT_EQ(IntEinstellungen[EinstPos::BeschriftungenSichtbar], 1);
    // 7 is a marker that would be overwritten if the next tool painted a cursor.
    m.cursor = 7;
    m.WerkzeugAn(Modus::Pfeil);   // line and arrow keep the cursor
    EXPECT_EQ(m.cursor, 7);
    EXPECT_TRUE(m.xFelder);
    // Puts a point and an advanced counter in place, so the reset below has something to clear.
    m.SetzeZeile(1, 1, 1);
    m.e.zaehler = 2;
    m.WerkzeugAus();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(m.cursor, 0);
    EXPECT_FALSE(m.voll);
    EXPECT_EQ(m.e.zaehler, 1);
    EXPECT_TRUE(m.Zeile(1).x.empty());
    EXPECT_GE(m.hochs, 1);
}

// Joins the texts in list order, so a whole arrangement can be compared as one string.
std::string Reihenfolge()
{
    std::string s;
    for (const auto& b : BeschriftungsListe) s += b->txt;
    return s;
}

TEST_F(MiniCADTest, HintergrundUndVordergrund)
{
    // Rebuilds A B C D with A and C selected; the list is cleared first because the second round
    // must not start from the moved order.
    auto fuelle = [] {
        BeschriftungsListe.Clear();
        for (const char* t : {"A", "B", "C", "D"}) BeschriftungsListe.Add().txt = t;
        BeschriftungsListe[0].Selected = BeschriftungsListe[2].Selected = true;
    };
    fuelle();
    m.InDenHintergrund();
    // Selected elements go to the start of the list, the others keep their order. The selected
    // ones end up reversed: bringing A and then C to the front gives C A B D.
    EXPECT_EQ(Reihenfolge(), "CABD");
    EXPECT_EQ(LetzteUndo(), "Element in den Hintergrund");
    fuelle();
    m.InDenVordergrund();
    // The end of the list is the foreground. The pair is reversed here too: moving C and then A to
    // the end gives B D C A.
    EXPECT_EQ(Reihenfolge(), "BDCA");
    EXPECT_EQ(LetzteUndo(), "Element in den Vordergrund");
}

TEST_F(MiniCADTest, Loeschen)
{
    for (const char* t : {"A", "B", "C"}) BeschriftungsListe.Add().txt = t;
    BeschriftungsListe[1].Selected = true;
    m.LoescheAusgewaehlte();
    EXPECT_EQ(Reihenfolge(), "AC");
    EXPECT_EQ(LetzteUndo(), "Mini-CAD, Elemente löschen");
    const int undo = UndoAnzahl;
    // The answer has to be queued before the call that asks. With No, neither the list nor the
    // undo count may change.
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(m.LoescheAlle());
    EXPECT_EQ(Reihenfolge(), "AC");
    EXPECT_EQ(UndoAnzahl, undo);
    // The language is switched between the two calls, so the undo text and the question are both
    // expected in English.
    SpracheEnglisch = true;
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(m.LoescheAlle());
    EXPECT_TRUE(BeschriftungsListe.Leer());
    EXPECT_EQ(LetzteUndo(), "Mini-CAD, delete all elements");
    EXPECT_EQ(dialoge.Texte().back(), "Clear all labels, figures etc.?");
}

} // namespace
} // namespace rahmex::test
