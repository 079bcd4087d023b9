/*
 * Checks the way of annotation properties from the selected objects into dialog fields and back.
 * ZeigeBeschriftungEigenschaften condenses the selection into one set of fields, a test edits some
 * of them, and SchreibeBeschriftungEigenschaften applies the edited ones to the annotations that
 * are selected. The cases cover mixed values, properties that apply to certain types only, limits,
 * unreadable input and the undo ring.
 */
#include "rahmex/shell/BeschriftungEigenschaften.h"

#include <gtest/gtest.h>

#include "MausFixture.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

namespace BA = BeschriftungsArt;

class Eigenschaften : public MausTest {
protected:
    // The annotation is created selected, since the dialog works on the selection. Slot 1 is the
    // fill colour, 3 the line width and 5 the text size; the other slots hold distinct marker
    // values.
    static TBeschriftung& Neu(int typ, int breite = 1, int groesse = 8)
    {
        TBeschriftung& b = BeschriftungsListe.Add();
        b.Typ = typ;
        b.AnzPunkte = typ == BA::Flaeche ? 3 : 2;
        b.Selected = true;
        b.Eigenschaften[1] = 111;
        b.Eigenschaften[2] = 222;
        b.Eigenschaften[3] = breite;
        b.Eigenschaften[4] = 444;
        b.Eigenschaften[5] = groesse;
        return b;
    }
    // Imitates typing: besides the text it sets the changed flag, without which the field would
    // not be written back.
    static void Tippe(TEigenschaftsFeld& f, const char* text) { f = {text, true}; }
};

TEST_F(Eigenschaften, ZweiLinienMitBreitenZweiUndDrei)
{
    TBeschriftung& a = Neu(BA::Linie, 2);
    // Both references are used to the end of the test, so it relies on Add leaving earlier
    // elements in place.
    TBeschriftung& b = Neu(BA::Linie, 3);
    a.xR[1] = b.xR[1] = 1.5;
    a.yR[1] = 1, b.yR[1] = 2;
    TBeschriftungEigenschaften f = ZeigeBeschriftungEigenschaften();
    EXPECT_EQ(f.linienbreite.text, "");
    EXPECT_EQ(f.x[0].text, "1,5");   // shared
    EXPECT_EQ(f.y[0].text, "");      // differs
    EXPECT_FALSE(f.x[0].geaendert);
    EXPECT_EQ(f.anzahl, 2);
    const int undo = UndoAnzahl;
    // No field is flagged, so the widths 2 and 3 survive although the dialog could not show a
    // common one. An undo step is recorded all the same.
    SchreibeBeschriftungEigenschaften(f);   // OK without typing
    EXPECT_EQ(UndoAnzahl, undo + 1);
    EXPECT_EQ(a.Eigenschaften[3], 2);
    EXPECT_EQ(b.Eigenschaften[3], 3);
    EXPECT_EQ(b.yR[1], 2.0);
    Tippe(f.linienbreite, "5");
    SchreibeBeschriftungEigenschaften(f);
    EXPECT_EQ(a.Eigenschaften[3], 5);
    EXPECT_EQ(b.Eigenschaften[3], 5);
    EXPECT_EQ(UndoRing[static_cast<std::size_t>(UndoPosition)].Beschreibung, "Mini-CAD-Elemente, Eigenschaften ändern");
}

TEST_F(Eigenschaften, TextUndFlaecheNurWoSieHingehoeren)
{
    TBeschriftung& text = Neu(BA::Text);
    text.txt = "Wand";
    TBeschriftung& flaeche = Neu(BA::Flaeche);
    TBeschriftungEigenschaften f = ZeigeBeschriftungEigenschaften();
    // The text object's content is shown although an area is selected too, so the area does not
    // count as a differing value.
    EXPECT_EQ(f.text.text, "Wand");
    EXPECT_EQ(f.fuellfarbe.farbe, 111u);
    Tippe(f.textgroesse, "12");
    f.fuellfarbe = {999, true};
    SchreibeBeschriftungEigenschaften(f);
    // Each property reaches only the types that use it: the size goes to the text while the area
    // keeps 8, the fill colour to the area while the text keeps 111.
    EXPECT_EQ(text.Eigenschaften[5], 12);
    EXPECT_EQ(flaeche.Eigenschaften[5], 8);
    EXPECT_EQ(flaeche.Eigenschaften[1], 999);
    EXPECT_EQ(text.Eigenschaften[1], 111);
    EXPECT_EQ(text.txt, "Wand");
}

TEST_F(Eigenschaften, NurXVonPunktVierMachtViereck)
{
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    TBeschriftung& d = Neu(BA::Flaeche);
    // The triangle (0, 0), (2, 0), (1, 1). The dialog's x and y count from 0 but xR and yR from 1,
    // so x[3] below is point 4.
    d.xR[1] = 0, d.xR[2] = 2, d.xR[3] = 1, d.yR[3] = 1;
    TBeschriftungEigenschaften f = ZeigeBeschriftungEigenschaften();
    EXPECT_EQ(f.x[3].text, "");   // point 4 is not shown for a triangle
    Tippe(f.x[3], "-1");
    SchreibeBeschriftungEigenschaften(f);
    EXPECT_EQ(d.AnzPunkte, 4);
    EXPECT_EQ(d.xR[4], -1.0);
    EXPECT_EQ(d.yR[4], 0.0);
    // -1 m / 0.01 m per pixel = -100.
    EXPECT_EQ(d.xI[4], -100);   // screen points recomputed
}

struct GrenzFall {
    const char* breite;
    const char* groesse;
    int neueBreite, neueGroesse;
};
class Grenzen : public Eigenschaften, public ::testing::WithParamInterface<GrenzFall> {};
TEST_P(Grenzen, BreiteUndGroesse)
{
    // A height mark uses both line width and text size, so one object tests both limits.
    TBeschriftung& b = Neu(BA::HoeheNN, 3, 9);
    TBeschriftungEigenschaften f = ZeigeBeschriftungEigenschaften();
    Tippe(f.linienbreite, GetParam().breite);
    Tippe(f.textgroesse, GetParam().groesse);
    SchreibeBeschriftungEigenschaften(f);
    EXPECT_EQ(b.Eigenschaften[3], GetParam().neueBreite);
    EXPECT_EQ(b.Eigenschaften[5], GetParam().neueGroesse);
}
// Width is held to 1 to 10 (0 becomes 1, 12 becomes 10) and size to at least 4, with 30 still
// accepted. The last row keeps the 3 and 9 the annotation started with.
INSTANTIATE_TEST_SUITE_P(Faelle, Grenzen,
                         ::testing::Values(GrenzFall{"0", "2", 1, 4}, GrenzFall{"12", "30", 10, 30},
                                           GrenzFall{" ", "", 3, 9}));

// A width or size that is no whole number changes nothing, not even the undo ring.
TEST_F(Eigenschaften, FalscheBreiteAendertNichts)
{
    TBeschriftung& b = Neu(BA::Linie, 2);
    for (const char* feld : {"breite", "groesse"}) {
        TBeschriftungEigenschaften f = ZeigeBeschriftungEigenschaften();
        // Colour and x are valid and flagged, so the comparison with the copy would reveal a
        // partial write. Both numbers must therefore be parsed before anything is changed or an
        // undo step is recorded.
        f.fuellfarbe = {5, true};
        Tippe(f.x[0], "7");
        Tippe(feld == std::string("breite") ? f.linienbreite : f.textgroesse, "2,5");
        const TBeschriftung vorher = b;
        const int undo = UndoAnzahl;
        EXPECT_THROW(SchreibeBeschriftungEigenschaften(f), KonvertierungsFehler);
        EXPECT_EQ(b, vorher);
        EXPECT_EQ(UndoAnzahl, undo);
    }
}

TEST_F(Eigenschaften, HoehenmarkeLeererText)
{
    TBeschriftung& h = Neu(BA::HoeheNN);
    h.txt = "NN";
    TBeschriftung& t = Neu(BA::Text);
    t.txt = "NN";
    TBeschriftungEigenschaften f = ZeigeBeschriftungEigenschaften();
    // The changed flag separates a field emptied on purpose from one left blank because the values
    // differ.
    Tippe(f.text, "");
    SchreibeBeschriftungEigenschaften(f);
    EXPECT_EQ(h.txt, "");    // the emptied field writes an empty text to a height mark
    EXPECT_EQ(t.txt, "NN");  // a text keeps its text
}

TEST_F(Eigenschaften, AnzahlInBeidenSprachen)
{
    EXPECT_EQ(AnzahlText(1), "1 selektiertes Objekt");
    EXPECT_EQ(AnzahlText(3), "3 selektierte Objekte");
    // AnzahlText follows this global at each call, so the same counts now give English, again with
    // singular and plural.
    SpracheEnglisch = true;
    EXPECT_EQ(AnzahlText(1), "1 selected object");
    EXPECT_EQ(AnzahlText(3), "3 selected objects");
}

} // namespace
} // namespace rahmex::test
