// The view settings dialog opened from the Extras menu and driven as a user would.
#include "HauptfensterFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <functional>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/TAnsicht.h"
#include "tests/gui/MausTreiber.h"

namespace rahmex::test {
namespace {

using namespace EinstPos;

// Starts the main window for each test and switches it to German, because the tests compare German
// titles and messages.
class AnsichtDialog : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        Starte();
        // The button toggles the language, so it may be pressed only when English is active.
        if (SpracheEnglisch) fenster->BtnSpracheClick();
    }
    // Opens the dialog from the menu and runs the steps while it is shown.
    void ImDialog(const std::function<void(TAnsicht&)>& schritte)
    {
        // The timer has to be queued before the menu action, because the action returns only after
        // the dialog is closed. The steps then run inside the dialog's own event loop.
        QTimer::singleShot(0, [schritte] {
            TAnsicht& d = Ansicht();
            schritte(d);
            // Closes the dialog if the steps left it open or a failed ASSERT ended them early;
            // otherwise the menu action would not return.
            if (d.isVisible()) d.reject();
        });
        Aktion("Ansicht1")->trigger();
    }
    template <class T>
    static T* Feld(TAnsicht& d, const char* name)
    {
        // Gives null if no child has both this name and this type. The callers use the result
        // unchecked, so names must match the dialog's object names.
        return d.findChild<T*>(name);
    }
};

TEST_F(AnsichtDialog, OKSchreibtDieEinstellungenMitUntergrenzen)
{
    // Shows after the dialog has closed that the steps really ran with it visible.
    bool offen = false;
    ImDialog([&](TAnsicht& d) {
        offen = d.isVisible();
        EXPECT_EQ(d.windowTitle().toStdString(), "Einstellungen");
        EXPECT_EQ(d.PageControl1->count(), 3);
        EXPECT_EQ(d.PageControl1->tabText(2).toStdString(), "Vektorgrafik");
        EXPECT_TRUE(platform::VerfuegbarerBereich(d).contains(platform::Rahmen(d)));
        EXPECT_EQ(Feld<QLineEdit>(d, "RasterText")->text().toStdString(), "20");
        EXPECT_EQ(Feld<QLineEdit>(d, "RasterStepTxt")->text().toStdString(), "1");
        d.PageControl1->setCurrentIndex(1);
        // Below the lower limit: 3 is stored as 5. The step of -2 in the next line ends as 1.0.
        Feld<QLineEdit>(d, "RasterText")->setText("3");
        Feld<QLineEdit>(d, "RasterStepTxt")->setText("-2");
        Feld<QSpinBox>(d, "Fangtxt")->setValue(22);
        // Only the unlabelled box beside "mit Grafik".
        Feld<QCheckBox>(d, "CheckQuerschnittGrafik")->setChecked(false);
        Feld<QCheckBox>(d, "CheckQuerschnittGrafik2")->setChecked(true);
        Feld<QCheckBox>(d, "CheckFedern")->setChecked(false);
        d.BtnOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(offen);
    EXPECT_EQ(IntEinstellungen[RasterMinAbstand], 5);
    EXPECT_EQ(RealEinstellungen[Rastergroesse], 1.0);
    // Both boxes share one number, in which the second box counts 2 and the first adds 1.
    EXPECT_EQ(IntEinstellungen[Querschnittsgrafik], 2);
    EXPECT_EQ(IntEinstellungen[Fangradius], 22);
    EXPECT_FALSE(FedernAnzeigen);
    // The settings file holds the same values.
    const IntEinstellungsFeld i = IntEinstellungen;
    const RealEinstellungsFeld r = RealEinstellungen;
    // Clears the integer settings in memory, so that they can match the copy only if they are read
    // back from the file.
    IntEinstellungen.Fuelle(0);
    LeseEinstellungen();
    EXPECT_EQ(IntEinstellungen, i);
    EXPECT_EQ(RealEinstellungen, r);

    // Both boxes give 3.
    ImDialog([&](TAnsicht& d) {
        Feld<QCheckBox>(d, "CheckQuerschnittGrafik")->setChecked(true);
        d.BtnOK->click();
    });
    EXPECT_EQ(IntEinstellungen[Querschnittsgrafik], 3);
}

TEST_F(AnsichtDialog, RuecksetzenUndAbbrechenAendertNichts)
{
    // Both values differ from what the test needs to tell apart: the reset must tick the node
    // numbers again but leave the bar lengths ticked.
    IntEinstellungen[Knotennummern] = 0;
    IntEinstellungen[Stablaengen] = 1;
    const IntEinstellungsFeld i = IntEinstellungen;
    const RealEinstellungsFeld r = RealEinstellungen;
    ImDialog([&](TAnsicht& d) {
        // The reset fills only the dialog's fields. The settings themselves are written on OK, so
        // leaving with Esc drops everything.
        d.BtnSandard->click();
        EXPECT_TRUE(Feld<QCheckBox>(d, "CheckKnoten")->isChecked());
        EXPECT_EQ(Feld<QLineEdit>(d, "EditSchriftgroesse")->text().toStdString(), "18");
        EXPECT_EQ(Feld<QLineEdit>(d, "RasterStepTxt")->text().toStdString(), "0.1");
        EXPECT_EQ(Feld<QSpinBox>(d, "Schriftgroesse")->value(), 20);
        EXPECT_TRUE(Feld<QCheckBox>(d, "CheckStabLaenge")->isChecked());   // left by the reset
        d.BtnEsc->click();
    });
    EXPECT_EQ(IntEinstellungen, i);
    EXPECT_EQ(RealEinstellungen, r);
}

TEST_F(AnsichtDialog, KeineGanzeZahlLaesstDenDialogOffen)
{
    const IntEinstellungsFeld i = IntEinstellungen;
    ImDialog([&](TAnsicht& d) {
        Feld<QCheckBox>(d, "CheckKnoten")->setChecked(true);
        // The text starts with digits but is refused as a whole. A message appears, the dialog
        // stays open, and no integer setting is taken over, not even from the other fields.
        Feld<QLineEdit>(d, "BreiteTxt")->setText("16x0");
        d.BtnOK->click();
        EXPECT_TRUE(d.isVisible());
        // Must be an ASSERT, since back() on an empty list is undefined.
        ASSERT_FALSE(dialoge.Texte().empty());
        EXPECT_EQ(dialoge.Texte().back(), "'16x0' ist kein gültiger Integerwert");
    });
    EXPECT_EQ(IntEinstellungen, i);
}

TEST_F(AnsichtDialog, RastergruppeLangesLabelUndFarben)
{
    ImDialog([&](TAnsicht& d) {
        d.PageControl1->setCurrentIndex(1);
        // Lets the page just selected be laid out before the label's rectangle is used for the
        // click.
        QApplication::processEvents();
        auto* ein = Feld<QCheckBox>(d, "CheckRasterEin");
        // Switching off and then on covers both directions, whatever state the box had at the
        // start.
        ein->setChecked(false);
        EXPECT_FALSE(d.BoxRaster->isEnabled());
        ein->setChecked(true);
        EXPECT_TRUE(d.BoxRaster->isEnabled());
        // A click on the long label toggles the box.
        auto* kopieren = Feld<QCheckBox>(d, "CheckCopyStab");
        const bool vorher = kopieren->isChecked();
        const QPoint mitte = d.LabelCopyStab->rect().center();
        testhilfe::MausTreiber(*d.LabelCopyStab).Druecken(mitte).Loslassen(mitte);
        EXPECT_NE(kopieren->isChecked(), vorher);
        // A pen colour through the scripted colour dialog: the panel is marked first.
        std::vector<platform::Farbe> gefragt;
        // Stands in for the colour dialog: it notes the colour it was offered and answers with a
        // fixed one.
        d.Farbwahl = [&gefragt](platform::Farbe alt) -> std::optional<platform::Farbe> {
            gefragt.push_back(alt);
            return platform::RGB(1, 2, 3);
        };
        auto* panel3 = Feld<QPushButton>(d, "Panel3");
        panel3->click();
        EXPECT_TRUE(panel3->isChecked());
        // The panels exclude each other: marking one takes the mark from the others.
        EXPECT_FALSE(Feld<QPushButton>(d, "Panel1")->isChecked());
        ASSERT_EQ(gefragt.size(), 1u);
        // The colour offered is the stored one, and it is still unchanged here because the new
        // colour reaches the settings only with OK.
        EXPECT_EQ(gefragt[0], static_cast<platform::Farbe>(IntEinstellungen[Stiftfarbe3]));
        d.BtnOK->click();
    });
    EXPECT_EQ(IntEinstellungen[Stiftfarbe3], static_cast<int>(platform::RGB(1, 2, 3)));
}

} // namespace
} // namespace rahmex::test
