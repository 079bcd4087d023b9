// The dialog "Datensatz importieren" driven through the main window as a user would.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "rahmex/input/gui/TFrmImport.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"

namespace rahmex::test {
namespace {

// Runs `schritte` on the dialog once the modal loop of the command runs; the dialog is left
// closed whatever the steps did.
void ImDialog(std::function<void(TFrmImport&)> schritte)
{
    QTimer::singleShot(0, [schritte] {
        TFrmImport& d = FrmImport();
        schritte(d);
        if (d.isVisible()) d.reject();
    });
}

TEST_F(HauptfensterTest, DatensatzImportierenMitVersatz)
{
    const std::string datei = SchreibeBeispiel();
    Starte({datei});
    ASSERT_EQ(KnotenListe.Count(), 4);
    const int staebe = StabListe.Count();
    const int lastfaelle = LastfallListe.Count();
    ASSERT_TRUE(Aktion("ImportiereDatensatz1")->isEnabled());

    oeffnen->Waehle(datei);
    bool gesehen = false;
    ImDialog([&](TFrmImport& d) {
        gesehen = d.isVisible();
        EXPECT_EQ(d.windowTitle().toStdString(), "Datensatz importieren");
        EXPECT_EQ(d.size(), QSize(333, 234));
        const QRect schirm = d.screen()->availableGeometry();
        EXPECT_TRUE(schirm.contains(d.frameGeometry())) << d.frameGeometry().x() << " " << d.frameGeometry().y();
        // Design: everything checked, what the bars need fixed.
        for (ImportBox b : {ImportBox::Baustoff, ImportBox::Querschnitt, ImportBox::Knoten, ImportBox::LF})
            EXPECT_FALSE(d.Box(b)->isEnabled()) << ImportZustand::Name(b);
        EXPECT_TRUE(d.Box(ImportBox::StabLast)->isChecked());
        // Without bars their parts become free and their loads go; back with bars.
        d.Box(ImportBox::Stab)->click();
        EXPECT_TRUE(d.Box(ImportBox::Knoten)->isEnabled());
        EXPECT_TRUE(d.Box(ImportBox::Querschnitt)->isEnabled());
        EXPECT_FALSE(d.Box(ImportBox::StabLast)->isChecked());
        EXPECT_FALSE(d.Box(ImportBox::StabLast)->isEnabled());
        d.Box(ImportBox::Knoten)->click();
        EXPECT_FALSE(d.Box(ImportBox::Knotenlast)->isEnabled());
        d.Box(ImportBox::Stab)->click();
        EXPECT_TRUE(d.Box(ImportBox::Knoten)->isChecked());
        d.Box(ImportBox::StabLast)->click();
        d.Box(ImportBox::Knotenlast)->click();
        EXPECT_TRUE(d.Box(ImportBox::StabLast)->isChecked());
        d.BtnOpen()->click();
        EXPECT_EQ(d.EditFileName()->text().toStdString(), datei);
        d.EditDX()->setText("20");
        d.EditDY()->setText("0,5");
        d.BtnOK()->click();
        EXPECT_FALSE(d.isVisible());
    });
    Aktion("ImportiereDatensatz1")->trigger();
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(oeffnen->AlleAntwortenVerbraucht());

    ASSERT_EQ(KnotenListe.Count(), 8);
    EXPECT_EQ(KnotenListe[4].xReal, KnotenListe[0].xReal + 20.0);
    EXPECT_EQ(KnotenListe[4].yReal, KnotenListe[0].yReal + 0.5);
    EXPECT_EQ(StabListe.Count(), 2 * staebe);
    EXPECT_EQ(LastfallListe.Count(), 2 * lastfaelle - 1);
    EXPECT_EQ(KnotenlastListe.Count() % 2, 0);
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty());
    EXPECT_TRUE(Aktion("BtnRueckgaengig")->isEnabled());
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Undo: Import external file");
    EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());

    // Undo takes the import back.
    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 4);
}

// An empty file name: Import does nothing and the dialog stays; Cancel closes it.
TEST_F(HauptfensterTest, DatensatzImportierenOhneDatei)
{
    Starte({SchreibeBeispiel()});
    ImDialog([](TFrmImport& d) {
        d.EditFileName()->setText("  ");
        d.BtnOK()->click();
        EXPECT_TRUE(d.isVisible());
        d.BtnEsc()->click();
        EXPECT_FALSE(d.isVisible());
    });
    Aktion("ImportiereDatensatz1")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_FALSE(Aktion("BtnRueckgaengig")->isEnabled());
}

} // namespace
} // namespace rahmex::test
