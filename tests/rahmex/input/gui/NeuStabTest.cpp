// The bar dialog, driven as a user would from the bar-chain tool button.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "rahmex/input/gui/TNeuStab.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Drives the modal bar dialog through three rounds in one test. In each round the steps run as a
// callback while the dialog is open, and the global lists, the mode and the undo counter are
// checked after it has closed. The rounds share one German example model and depend on their
// order: the first adds a section and edits bars through the node list, the second arms the bar
// chain with the mouse button, and the last empties both lists to see the dialog refuse.
class NeuStabTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
    }

    void MitDialog(const std::function<void(TNeuStab&)>& schritte) { ImModalenFenster(&NeuStab, "BtnStabzug", "BtnEsc2", schritte); }
};

TEST_F(NeuStabTest, NotizListeUndStabkette)
{
    // The concrete section beside the steel one of the example gives the boxes two entries of
    // different type, which the type conflict below needs.
    TQuerschnitt& beton = QSListe.Add();
    beton.Name = "Stütze 30/30";
    beton.Typ = QSTyp::Stahlbeton;
    ASSERT_EQ(StabListe.Count(), 3);

    MitDialog([&](TNeuStab& f) {
        EXPECT_EQ(f.width(), TNeuStab::BreiteOhneListe);
        auto* anfang = Kind<QComboBox>(f, "QuerAnfang");
        auto* ende = Kind<QComboBox>(f, "QuerEnde");
        auto* notiz = Kind<QLabel>(f, "LabelVoute");
        ASSERT_EQ(anfang->count(), 2);
        EXPECT_EQ(anfang->itemText(0), "1 - HEA 240 (S235)");
        EXPECT_EQ(anfang->currentIndex(), 0);
        EXPECT_FALSE(ende->isEnabled());

        // Different section types: red note, both ways disabled.
        Kind<QCheckBox>(f, "CheckBalkenEnde")->click();
        EXPECT_TRUE(ende->isEnabled());
        // The start stays at index 0, so steel now meets concrete.
        ende->setCurrentIndex(1);
        EXPECT_EQ(notiz->text(), "Unterschiedlicher Typ Anfangs- und Endquerschnitt!");
        EXPECT_FALSE(Kind<QPushButton>(f, "BtnMaus")->isEnabled());
        // Unticking sets the end back to the start's index 0, which ends the conflict and enables
        // the mouse button again.
        Kind<QCheckBox>(f, "CheckBalkenEnde")->click();
        EXPECT_EQ(ende->currentIndex(), 0);
        EXPECT_EQ(notiz->text(), "");
        EXPECT_TRUE(Kind<QPushButton>(f, "BtnMaus")->isEnabled());

        // The list: a new bar, a refused line, a turned bar.
        Kind<QCheckBox>(f, "CheckRa")->click();
        Kind<QPushButton>(f, "BtnListe")->click();
        EXPECT_EQ(f.width(), TNeuStab::BreiteMitListe);
        EXPECT_FALSE(Kind<QPushButton>(f, "BtnMaus")->isVisible());
        // One case per line: "0 2" becomes a new bar, "1.5 3" is refused, "1 0" turns bar 0, and
        // "3 3" adds no bar and is not named in the message either.
        Kind<QPlainTextEdit>(f, "MemoKnoten")->setPlainText("0 2\n1.5 3\n1 0\n3 3");
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Diese Zeilen sind keine zwei Knotennummern und wurden übergangen:\r\n1.5 3"});
    ASSERT_EQ(StabListe.Count(), 4);
    EXPECT_EQ(StabListe[3].KnA, 0);
    EXPECT_EQ(StabListe[3].KnE, 2);
    EXPECT_EQ(StabListe[0].KnA, 1);
    EXPECT_EQ(StabListe[0].KnE, 0);
    // CheckRa was clicked and CheckRe was not, so the two ends differ: 0 at the start, now node 1,
    // and 1 at the end, now node 0.
    EXPECT_EQ(StabListe[0].TypAnf[3], 0);
    EXPECT_EQ(StabListe[0].TypEnd[3], 1);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);

    // "Zugstab" ticks and locks both hinges; the mouse button arms the bar chain.
    const int undo = UndoAnzahl;
    MitDialog([&](TNeuStab& f) {
        Kind<QPushButton>(f, "BtnListe")->click();
        Kind<QRadioButton>(f, "CheckTypZug")->click();
        EXPECT_TRUE(Kind<QCheckBox>(f, "CheckRe")->isChecked());
        EXPECT_FALSE(Kind<QCheckBox>(f, "CheckRe")->isEnabled());
        EXPECT_TRUE(Kind<QLabel>(f, "GelenkRechts")->isVisibleTo(&f));
        const StabEingabe e = f.Eingabe();
        EXPECT_EQ(e.StabTyp, StabArt::NurZug);
        EXPECT_TRUE(e.GelenkAnfang && e.GelenkEnde);
        Kind<QPushButton>(f, "BtnMaus")->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Tag(), -1);
    });
    EXPECT_EQ(Bearbeitungsmodus, Modus::Stabkette);
    // Arming the tool takes one undo step by itself, before a bar is drawn.
    EXPECT_EQ(UndoAnzahl, undo + 1);
    // Leaves the bar chain, so that the last check for Auswahl does not meet the mode armed here.
    fenster->BtnSelectClick();

    // Without sections the boxes stay empty and the mouse button refuses.
    StabListe.Clear();
    QSListe.Clear();
    MitDialog([&](TNeuStab& f) {
        EXPECT_EQ(Kind<QComboBox>(f, "QuerAnfang")->count(), 0);
        // The log still holds the refused line of the first round.
        dialoge.Leeren();
        Kind<QPushButton>(f, "BtnMaus")->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Sie haben keinen Querschnitt gewählt !"});
        // The refusal leaves the dialog open, so the steps have to close it.
        Kind<QPushButton>(f, "BtnEsc")->click();
    });
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}

} // namespace
} // namespace rahmex::test
