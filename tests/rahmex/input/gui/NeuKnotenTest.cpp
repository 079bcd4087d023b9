// The node dialog, driven as a user would from the node tool button.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

#include "rahmex/input/gui/TNeuKnoten.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Creates nodes through the dialog's fields, its table page and its mouse button, and checks
// KnotenListe after each way. Schreibe replaces the whole content of a field, so an empty text
// clears it. Every step runs inside MitDialog while the dialog is modal; what must hold after
// closing is checked behind the call. The dialog keeps its entries from one opening to the next,
// and the node counts build on each other, so the order of the blocks matters.
void Schreibe(QLineEdit* e, const QString& text)
{
    e->selectAll();
    e->insert(text);
}

class NeuKnotenTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
    }

    void MitDialog(const std::function<void(TNeuKnoten&)>& schritte) { ImModalenFenster(&NeuKnoten, "BtnPunkt", "BtnEsc", schritte); }
};

TEST_F(NeuKnotenTest, EinzelknotenTabelleUndMaus)
{
    // The nodes are numbered 0 to 3, so the dialog announces the next one as Nr. 4.
    ASSERT_EQ(KnotenListe.Count(), 4);
    // "Gelenkig", x = 2, y = 3, OK.
    MitDialog([&](TNeuKnoten& f) {
        EXPECT_EQ(f.windowTitle(), "Knoten erzeugen Nr. 4");
        EXPECT_FALSE(Kind<QWidget>(f, "GroupBoxLager")->isEnabled());
        // This type holds x and y and leaves the rotation free. It fills the support fields
        // itself, which is why their group stays locked.
        Kind<QRadioButton>(f, "Lagerungstyp_2")->click();
        EXPECT_TRUE(Kind<QCheckBox>(f, "CheckX")->isChecked());
        EXPECT_FALSE(Kind<QCheckBox>(f, "CheckR")->isChecked());
        EXPECT_EQ(Kind<QLineEdit>(f, "EditStiffnessY")->text(), "1E16");
        Schreibe(f.EditX(), "2");
        Schreibe(f.EditY(), "3");
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(KnotenListe.Count(), 5);
    EXPECT_EQ(KnotenListe[4].xReal, 2.0);
    // In the stored supports 2 stands for held, here with the stiffness 1e16, and 0 for free.
    EXPECT_EQ(KnotenListe[4].yT, 2);
    EXPECT_EQ(KnotenListe[4].rT, 0);
    EXPECT_EQ(KnotenListe[4].xS, 1e16);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);

    // "Anwenden" at the same point twice: Yes, then No; the count stays. Then a user-defined
    // support with a negative stiffness.
    MitDialog([&](TNeuKnoten& f) {
        // The value from the previous opening is still there. The point is thus (2, 3) again,
        // where node 4 already lies.
        EXPECT_EQ(f.EditX()->text(), "2");
        Kind<QRadioButton>(f, "Lagerungstyp_1")->click();
        // The answer has to be set before the click, because the question comes up while the click
        // is being handled.
        dialoge.Antworte(platform::mrYes);
        Kind<QPushButton>(f, "BtnAnwenden")->click();
        EXPECT_EQ(KnotenListe.Count(), 5);
        // Yes overwrote node 4 with the new support, whose rotation is now held, instead of adding
        // a second node at the point.
        EXPECT_EQ(KnotenListe[4].rT, 2);
        EXPECT_FALSE(Kind<QPushButton>(f, "BtnOK")->isEnabled());
        dialoge.Antworte(platform::mrNo);
        Kind<QPushButton>(f, "BtnAnwenden")->click();
        EXPECT_EQ(KnotenListe.Count(), 5);
        EXPECT_EQ(dialoge.Texte().size(), 2U);
        EXPECT_EQ(dialoge.Texte()[0].substr(0, 56), "Achtung, an diesem Punkt existiert bereits Knoten Nr. 4\r");

        Kind<QRadioButton>(f, "Lagerungstyp_3")->click();
        EXPECT_TRUE(Kind<QWidget>(f, "GroupBoxLager")->isEnabled());
        EXPECT_FALSE(Kind<QLineEdit>(f, "EditDrehwinkel")->isEnabled());
        // The angle field opens only once both x and y have been clicked.
        Kind<QCheckBox>(f, "CheckX")->click();
        Kind<QCheckBox>(f, "CheckY")->click();
        EXPECT_TRUE(Kind<QLineEdit>(f, "EditDrehwinkel")->isEnabled());
        Kind<QCheckBox>(f, "CheckR")->click();
        Schreibe(Kind<QLineEdit>(f, "EditStiffnessX"), "5000");
        Schreibe(Kind<QLineEdit>(f, "EditStiffnessY"), "-10");
        Schreibe(f.EditX(), "7");
        Kind<QPushButton>(f, "BtnAnwenden")->click();
        EXPECT_EQ(KnotenListe.Count(), 6);
        // A negative stiffness brings a message but does not stop the node: it is created and
        // keeps the -10.
        EXPECT_EQ(dialoge.Texte().back(), "Negative Steifigkeit in y-Richtung!\r\n");
        // A support with a finite stiffness, here 5000, is stored as 1, between free (0) and held
        // (2).
        EXPECT_EQ(KnotenListe[5].xT, 1);
        EXPECT_EQ(KnotenListe[5].yS, -10.0);
        EXPECT_EQ(f.windowTitle(), "Knoten erzeugen Nr. 6");
    });

    // The table page.
    MitDialog([&](TNeuKnoten& f) {
        Kind<QTabWidget>(f, "PageControl1")->setCurrentIndex(1);
        // Covers the accepted forms: space or semicolon between the values, decimal commas, labels
        // such as x= and an empty line, which is skipped.
        Kind<QPlainTextEdit>(f, "MemoKnoten")->setPlainText("20 0\n25;0\n30,5 2,5\n\nx=1 y=22\n0 0");
        Kind<QPushButton>(f, "BtnOK2")->click();
        EXPECT_FALSE(f.isVisible());
    });
    // Five points, but (0, 0) meets node 0 and adds none: 6 + 4 = 10.
    ASSERT_EQ(KnotenListe.Count(), 10);
    EXPECT_EQ(KnotenListe[8].xReal, 30.5);
    EXPECT_EQ(KnotenListe[8].yReal, 2.5);
    EXPECT_EQ(KnotenListe[9].yReal, 22.0);
    EXPECT_EQ(KnotenListe[0].xT, 0); // (0, 0) overwritten: free now

    // The mouse button arms the node mode.
    MitDialog([&](TNeuKnoten& f) {
        Kind<QTabWidget>(f, "PageControl1")->setCurrentIndex(0);
        Kind<QPushButton>(f, "BtnMaus")->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Bearbeitungsmodus, Modus::Knoten);
    // Leaves the node mode again, as closing the dialog does not end it.
    fenster->BtnSelectClick();
}

// Fields that hold no number are refused in one message that names each of them; an empty
// field is no 0. Nothing is created and the dialog stays open.
TEST_F(NeuKnotenTest, FalscheZahlenWerdenAlleGenannt)
{
    const int vorher = KnotenListe.Count();
    MitDialog([&](TNeuKnoten& f) {
        Kind<QRadioButton>(f, "Lagerungstyp_3")->click();
        Schreibe(f.EditX(), "abc");
        Schreibe(f.EditY(), "");
        // Begins with a digit, so a reader that stopped at the first wrong character would take it
        // as 4.
        Schreibe(Kind<QLineEdit>(f, "EditStiffnessX"), "4oo");
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(dialoge.Texte().size(), 1U);
        EXPECT_EQ(dialoge.Texte()[0], "Die Eingaben wurden nicht übernommen:\r\n\r\n"
                                      "   x-Koordinate: \"abc\" ist keine Zahl\r\n"
                                      "   y-Koordinate: \"\" ist keine Zahl\r\n"
                                      "   Steifigkeit x: \"4oo\" ist keine Zahl\r\n");
        EXPECT_EQ(KnotenListe.Count(), vorher);
        // The mouse tool checks the support fields it reads at every click.
        Kind<QPushButton>(f, "BtnMaus")->click();
        // The stiffness is still 4oo, so a second message appears and the mode is not armed.
        EXPECT_EQ(dialoge.Texte().size(), 2U);
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
        // An exponent and a decimal comma are both valid: 4e2 is stored as 400 and 1,5 as 1.5.
        Schreibe(Kind<QLineEdit>(f, "EditStiffnessX"), "4e2");
        Schreibe(f.EditX(), "1,5");
        Schreibe(f.EditY(), "7");
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(KnotenListe.Count(), vorher + 1);
    EXPECT_EQ(KnotenListe[vorher].xReal, 1.5);
    EXPECT_EQ(KnotenListe[vorher].xS, 400.0);
}

} // namespace
} // namespace rahmex::test
