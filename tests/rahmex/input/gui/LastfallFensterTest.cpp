// The combination editor and the load-case window, driven as a user would.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "gui/MausTreiber.h"
#include "rahmex/input/Lastfallkombination.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/TLFKombiFrm.h"
#include "rahmex/input/gui/TNeuKnoten.h"
#include "rahmex/input/gui/TNeuStab.h"
#include "rahmex/input/gui/TLastfallFrm.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Feeds key and mouse events straight to the widgets and compares the list texts with the global
// LastfallListe, LFKombiListe and AktLastfallNr. Tippe sends one key press per character, so text
// passes through the field's own key handling as typed input does, which setText would skip. The
// combination editor is modal, so its steps run inside MitKombiFenster; the load-case window stays
// open beside the test, which goes on after the trigger and closes it at the end. Load case n is
// stored at LastfallListe[n], whereas combination n is at LFKombiListe[n - 1], and list rows count
// from 0.
void Tippe(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent runter(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &runter);
    }
}

// For keys that carry no text, such as F2, Return and Escape; only the press is sent.
void Taste(QWidget* w, int taste)
{
    QKeyEvent runter(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(w, &runter);
}

// The rectangle of a row is given in viewport coordinates, so the events go to the viewport and
// not to the list itself. The row must exist.
void Klicke(QListWidget* l, int zeile)
{
    const QPoint p = l->visualItemRect(l->item(zeile)).center();
    testhilfe::MausTreiber(*l->viewport()).Druecken(p).Loslassen(p);
}

QStringList Eintraege(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}

// Every expected text, including the decimal commas, depends on the German example started here.
class LastfallFensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
    }

    void MitKombiFenster(const std::function<void(TLFKombiFrm&)>& schritte) { ImModalenFenster(&LFKombiFrm, "mn_LFKombi", "BtnSchliessen", schritte); }
};

TEST_F(LastfallFensterTest, KombinationenUndLastfaelleImEditor)
{
    MitKombiFenster([&](TLFKombiFrm& f) {
        auto* liste = Kind<QListWidget>(f, "ListBoxLFK");
        auto* ausdruck = Kind<QLineEdit>(f, "EditLFK");
        auto* name = Kind<QLineEdit>(f, "EditLFKName");
        EXPECT_EQ(liste->count(), 0);
        EXPECT_FALSE(Kind<QPushButton>(f, "BtnUp2")->isEnabled());
        // Typed in lower case with decimal points. The field raises the letters at once, and the
        // list entry later shows commas and spaces.
        Tippe(ausdruck, "1.35*lf1+1.5*lf2");
        EXPECT_EQ(ausdruck->text(), "1.35*LF1+1.5*LF2");
        Tippe(name, "GZT");
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_EQ(Eintraege(liste), QStringList{"LFK  1:  1,35*LF1 + 1,5*LF2  [GZT]"});
        EXPECT_TRUE(ausdruck->text().isEmpty());
        EXPECT_EQ(UndoAnzahl, 1);

        // A faulty expression: message, nothing changed.
        Tippe(ausdruck, "LF1+");
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Die Eingabe der Lastfallkombination ist fehlerhaft !"});
        EXPECT_EQ(LFKombiListe.Count(), 1);
        // The rejected text stays in the field, so it can be corrected instead of typed again.
        EXPECT_EQ(ausdruck->text(), "LF1+");
        EXPECT_EQ(UndoAnzahl, 1);

        // Choosing the entry gives the expression with "L"; applying it again keeps the terms.
        Klicke(liste, 0);
        EXPECT_EQ(ausdruck->text(), "1,35*L1 + 1,5*L2");
        EXPECT_EQ(name->text(), "GZT");
        Kind<QPushButton>(f, "BtnOK")->click();
        // The first list holds the load case numbers, the second their factors: 1.35 times load
        // case 1 plus 1.5 times load case 2. The short form L1 is therefore read like LF1.
        EXPECT_EQ(TermeVon(LFKombiListe[0]), (KombiTerme{{1, 2}, {1.35, 1.5}}));
        // With an entry chosen, OK overwrites it; the first OK, with nothing chosen, appended one.
        EXPECT_EQ(LFKombiListe.Count(), 1);

        // A new load case on the second page.
        Kind<QTabWidget>(f, "PageControl1")->setCurrentIndex(1);
        auto* faelle = Kind<QListWidget>(f, "ListBoxLF");
        EXPECT_EQ(faelle->count(), 2);
        Kind<QPushButton>(f, "BtnNeuLF")->click();
        EXPECT_EQ(faelle->count(), 3);
        EXPECT_EQ(Kind<QLineEdit>(f, "EditLF")->text(), "Beschreibung Lastfall 3");
        EXPECT_EQ(faelle->item(2)->text(), "      *    3 Beschreibung Lastfall 3");
        // Moving load case 3 up renumbers; the combination follows.
        Klicke(faelle, 1);
        // Row 1 is load case 2, the wind. Moving it down swaps it with load case 3, so the term 2
        // in the combination becomes 3 and keeps its factor 1.5.
        Kind<QPushButton>(f, "BtnDown")->click();
        EXPECT_EQ(LastfallListe[3].Name, "Wind von links");
        EXPECT_EQ(TermeVon(LFKombiListe[0]), (KombiTerme{{1, 3}, {1.35, 1.5}}));
        // The selection moves along with the load case, so BtnUp below takes the same one back.
        EXPECT_EQ(faelle->currentRow(), 2);
        Kind<QPushButton>(f, "BtnUp")->click();
        EXPECT_EQ(LastfallListe[2].Name, "Wind von links");
    });
    EXPECT_EQ(LFKombiListe.Count(), 1);
    // Three load cases plus entry 0, which the lists do not show.
    EXPECT_EQ(LastfallListe.Count(), 4);
}

TEST_F(LastfallFensterTest, LastfaelleUndKombinationWaehlen)
{
    // Becomes load case 3. It has to be in the model before the window opens and fills its lists.
    LastfallListe.Add().Name = "Schnee";
    TLFKombi& gzt = LFKombiListe.Add();
    SetzeTerme(gzt, KombiTerme{{1, 2}, {1.35, 1.5}});
    gzt.Name = "GZT";
    Aktion("mn_AnzeigeLF")->trigger();
    TLastfallFrm& f = LastfallFrm();
    ASSERT_TRUE(f.isVisible());
    EXPECT_TRUE(LastfallFensterOffen);
    auto* lf = Kind<QListWidget>(f, "ListboxLF");
    auto* lfk = Kind<QListWidget>(f, "ListBoxLFK");
    auto* label = Kind<QLabel>(f, "LabelLFK");
    EXPECT_EQ(Eintraege(lf), (QStringList{"* LF 1 - Eigengewicht + Ausbau", "* LF 2 - Wind von links", "  LF 3 - Schnee"}));
    EXPECT_EQ(Eintraege(lfk), QStringList{"LFK 1 : 1,35*LF1 + 1,5*LF2 "});

    Klicke(lfk, 0);
    // While a combination is chosen, the lines of its load cases begin with their factor, written
    // with two decimals, in place of the star.
    EXPECT_EQ(lf->item(0)->text(), "1,35 * LF1 - Eigengewicht + Ausbau");
    EXPECT_EQ(lf->item(1)->text(), "1,50 * LF2 - Wind von links");
    EXPECT_TRUE(lf->item(0)->isSelected());
    EXPECT_TRUE(lf->item(1)->isSelected());
    EXPECT_FALSE(lf->item(2)->isSelected());
    EXPECT_EQ(label->text(), "LFK 1: GZT");
    EXPECT_TRUE(label->font().bold());
    // The current load case is the first one in the combination.
    EXPECT_EQ(AktLastfallNr, 1);
    EXPECT_TRUE(LFKombiListe[0].Anzeige);

    // Load cases 1 and 3: load case 2 clicked off, 3 on.
    Klicke(lf, 1);
    Klicke(lf, 2);
    EXPECT_TRUE(LastfallListe[1].Anzeige);
    EXPECT_FALSE(LastfallListe[2].Anzeige);
    EXPECT_TRUE(LastfallListe[3].Anzeige);
    // Changing single load cases ends the combination: its flag is cleared and the label returns
    // to the plain heading.
    EXPECT_FALSE(LFKombiListe[0].Anzeige);
    EXPECT_EQ(AktLastfallNr, 3);
    EXPECT_EQ(label->text(), "Lastfallkombinationen");
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(lf->item(0)->text(), "* LF 1 - Eigengewicht + Ausbau");

    // F2, a new name, Enter: one undo step.
    const int undo = UndoAnzahl;
    lf->setFocus();
    // F2 renames the row clicked last, load case 3.
    Taste(lf, Qt::Key_F2);
    auto* edit = Kind<QLineEdit>(f, "EditLF");
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "Schnee");
    EXPECT_FALSE(Kind<QToolButton>(f, "BtnNeu")->isVisible());
    // With the old name selected, the first typed character replaces it.
    edit->selectAll();
    Tippe(edit, "Schnee und Eis");
    Taste(edit, Qt::Key_Return);
    EXPECT_EQ(LastfallListe[3].Name, "Schnee und Eis");
    EXPECT_EQ(UndoAnzahl, undo + 1);
    EXPECT_FALSE(edit->isVisible());
    // Load case 3 was switched on above and still has no star, so the star is not the mark of a
    // shown load case.
    EXPECT_EQ(lf->item(2)->text(), "  LF 3 - Schnee und Eis");
    // Escape keeps the name.
    Taste(lf, Qt::Key_F2);
    Tippe(edit, "xyz");
    Taste(edit, Qt::Key_Escape);
    EXPECT_EQ(LastfallListe[3].Name, "Schnee und Eis");
    EXPECT_EQ(UndoAnzahl, undo + 1);

    // "Neu" appends a load case and starts its renaming.
    Kind<QToolButton>(f, "BtnNeu")->click();
    EXPECT_EQ(LastfallListe.Count(), 5);
    EXPECT_EQ(LastfallListe[4].Name, "Beschreibung Lastfall 4");
    EXPECT_TRUE(edit->isVisible());
    Taste(edit, Qt::Key_Escape);
    // The window is not modal and its open state is a global flag, so it is closed here and the
    // flag checked.
    f.close();
    EXPECT_FALSE(LastfallFensterOffen);
}

// The undo restore replaces the model and refills the window: the model's shown combination 2
// is chosen again. (The file reader clears the shown flags of combinations.)
TEST_F(LastfallFensterTest, WiederhergestelltesModellWaehltKombinationZwei)
{
    TLFKombi& eins = LFKombiListe.Add();
    SetzeTerme(eins, KombiTerme{{1}, {1.0}});
    eins.Name = "eins";
    TLFKombi& zwei = LFKombiListe.Add();
    SetzeTerme(zwei, KombiTerme{{2}, {1.5}});
    zwei.Name = "zwei";
    // Set directly in the model before the window opens; the window has to take its choice from
    // this flag.
    zwei.Anzeige = true;
    AktLastfallNr = 1;
    Aktion("mn_AnzeigeLF")->trigger();
    TLastfallFrm& f = LastfallFrm();
    auto* lfk = Kind<QListWidget>(f, "ListBoxLFK");
    auto* lf = Kind<QListWidget>(f, "ListboxLF");
    EXPECT_EQ(lfk->currentRow(), 1);

    // A change recorded with combination 2 shown; then load case 1 chosen in the window.
    Kind<QToolButton>(f, "BtnNeu")->click();
    // Escape ends only the renaming. The appended load case stays, as the count of 4 shows.
    Taste(Kind<QLineEdit>(f, "EditLF"), Qt::Key_Escape);
    EXPECT_EQ(LastfallListe.Count(), 4);
    // Row 1 is load case 2, the only term of the combination. Clicking it drops the combination,
    // so no row of lfk is current.
    Klicke(lf, 1);
    EXPECT_FALSE(LFKombiListe[1].Anzeige);
    EXPECT_EQ(lfk->currentRow(), -1);
    EXPECT_EQ(Kind<QLabel>(f, "LabelLFK")->text(), "Lastfallkombinationen");

    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(LastfallListe.Count(), 3);
    // The window was refilled, not replaced: the list pointers still hold, while the rows are
    // fetched again through item().
    EXPECT_EQ(lfk->currentRow(), 1);
    EXPECT_TRUE(lfk->item(1)->isSelected());
    EXPECT_EQ(Kind<QLabel>(f, "LabelLFK")->text(), "LFK 2: zwei");
    // Taken from the single term of combination 2; the test had started with load case 1.
    EXPECT_EQ(AktLastfallNr, 2);
    EXPECT_EQ(lf->item(1)->text(), "1,50 * LF2 - Wind von links");
    EXPECT_FALSE(lf->item(0)->isSelected());
    f.close();
}

TEST_F(LastfallFensterTest, LastfallBoxEinesLastdialogs)
{
    LastfallListe.Add().Name = "Schnee";
    AktLastfallNr = 2;
    QComboBox box;
    FuelleLastfallBox(box, LastfallBoxArt::Eigenschaft);
    // One blank line plus three load cases. The blank comes first, so the row equals the load case
    // number, and load case 2 is row 2.
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemText(0), "    ");
    EXPECT_EQ(box.itemText(2), "LF 2 - Wind von links");
    EXPECT_EQ(box.currentIndex(), 2);
    // Adds load case 4 and makes it the current one, so refilling the box selects it.
    NeuerLastfallFuerDialog();
    FuelleLastfallBox(box, LastfallBoxArt::Erzeugung);
    EXPECT_EQ(box.currentText(), "LF 4");
    // No load case is current, so the box must show no choice instead of falling back to the first
    // row.
    AktLastfallNr = 0;
    FuelleLastfallBox(box, LastfallBoxArt::Erzeugung);
    EXPECT_EQ(box.currentIndex(), -1);
}

// The language button sets the texts of the four windows.
TEST_F(LastfallFensterTest, SpracheDerVierFenster)
{
    // The windows need not be open: their texts are set while they are hidden. The second click
    // below returns to German and proves the way back.
    fenster->BtnSpracheClick();
    ASSERT_TRUE(SpracheEnglisch);
    EXPECT_EQ(LastfallFrm().windowTitle(), "Loadcases / Loadcase-combination");
    EXPECT_EQ(Kind<QToolButton>(LastfallFrm(), "BtnStartRechnung")->text(), "Start Calculation (F9)");
    EXPECT_EQ(Kind<QPushButton>(LFKombiFrm(), "BtnNeu")->text(), "New LCC");
    EXPECT_EQ(Kind<QPushButton>(LFKombiFrm(), "BtnUp")->toolTip(), "Shift Loadcase upwards");
    EXPECT_EQ(Kind<QTabWidget>(NeuKnoten(), "PageControl1")->tabText(1), "Nodes with table");
    EXPECT_EQ(Kind<QPushButton>(NeuStab(), "BtnListe")->text(), "Table >>");
    EXPECT_EQ(NeuStab().windowTitle(), "Create Beam");
    fenster->BtnSpracheClick();
    EXPECT_EQ(Kind<QPushButton>(NeuStab(), "BtnListe")->text(), "Liste >>");
    EXPECT_EQ(Kind<QCheckBox>(NeuKnoten(), "CheckX")->text(), "fest");
}

} // namespace
} // namespace rahmex::test
