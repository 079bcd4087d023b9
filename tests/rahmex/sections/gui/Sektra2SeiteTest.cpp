// The section editor's save button, the section-file page with the library's picture, and the
// moment-curvature page, used through their widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/DateiDialog.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/gui/TBemessungSeite.h"
#include "rahmex/sections/gui/TMkSeite.h"
#include "rahmex/sections/gui/TQuerschnittFrm.h"
#include "rahmex/sections/gui/TQuerschnittsListe.h"
#include "rahmex/sections/gui/TSektra2Seite.h"
#include "rahmex/sections/gui/TStahlbetonSeite.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"
#include "tests/rahmex/sections/gui/EditorTestHilfen.h"

namespace rahmex::test {
namespace {

// The fixture for sections entered from scratch: the program is started, the material list is cut
// down to concrete at index 0 and steel at index 1, and the dialog for section files is scripted.
// The tests choose materials in the combo boxes by these two indices, so the order of the entries
// matters.
class Sektra2Seite : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        Starte();
        BaustoffListe.Clear();
        auto& b = BaustoffListe.Add();
        b.Name = "C30/37";
        b.Beton = true;
        auto& st = BaustoffListe.Add();
        st.Name = "B500";
        st.Beton = false;
        // The main window's section-file dialog, scripted with its properties.
        auto d = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Speichern);
        // Extension and filter are copied while the main window still holds its own dialog; the
        // assignment at the end of SetUp destroys it. The first test checks that this extension
        // reaches the dialog call.
        d->DefaultExt = fenster->SaveDlgQSK->DefaultExt;
        d->Filter = fenster->SaveDlgQSK->Filter;
        qsk = d.get();
        fenster->SaveDlgQSK = std::move(d);
    }
    // Opens the editor on a new section and runs the steps in it.
    void ImNeuenQuerschnitt(std::function<void(TQuerschnittFrm&)> schritte)
    {
        // Both steps are queued before the click that opens their window, first for the list and
        // then for the editor. Queued afterwards, they would come too late to act in the open
        // window.
        Spaeter([schritte] {
            TQuerschnittsListe& l = QuerschnittsListe();
            Spaeter([schritte] {
                TQuerschnittFrm& e = QuerschnittFrm();
                schritte(e);
                // This also cleans up after a failed ASSERT in the steps: it leaves just the
                // lambda, and the editor would otherwise stay open. The checks after
                // ImNeuenQuerschnitt still run in that case.
                if (e.isVisible()) e.BtnEsc()->click();
            });
            l.Knopf("BtnNeu")->click();
            if (l.isVisible()) l.Knopf("BtnClose")->click();
        });
        Aktion("mn_Querschnitte")->trigger();
    }

    // Not owned: the main window holds the dialog, and the tests use this pointer to queue answers
    // and read the calls.
    platform::ScriptedDateiDialog* qsk = nullptr;
};

// The test runs in two rounds that depend on each other: the first writes Symmetrisch.qsk from
// typed values, the second picks that file for a new section and expects the same dimensions back
// from it.
TEST_F(Sektra2Seite, BemessungGespeichertUndAlsDateiGewaehlt)
{
    // The design page typed and saved with a name without extension.
    ImNeuenQuerschnitt([&](TQuerschnittFrm& e) {
        e.TypQuerschnitt()->setCurrentIndex(3);
        QWidget* seite = e.Bemessung();
        Tippe(Kind<QLineEdit>(seite, "EditEcm"), "30000");
        Tippe(Kind<QLineEdit>(seite, "EditBreite3"), "0.3");
        Tippe(Kind<QLineEdit>(seite, "EditHoehe3"), "0.5");
        Kind<QRadioButton>(seite, "CheckBem_R2")->click();
        Tippe(Kind<QLineEdit>(seite, "Editd1b"), "0.05");
        Tippe(Kind<QLineEdit>(seite, "Editd2b"), "0.05");
        Kind<QComboBox>(seite, "AuswahlBeton2")->setCurrentIndex(0);
        Kind<QComboBox>(seite, "AuswahlStahl2")->setCurrentIndex(1);
        // If this fails, only the lambda is left; ImNeuenQuerschnitt then closes the editor.
        ASSERT_TRUE(e.BtnSpeichern()->isEnabled());
        qsk->Waehle(Ordner() + "Symmetrisch");
        e.BtnSpeichern()->click();
        EXPECT_TRUE(e.isVisible()); // the section under edit stays open
    });
    ASSERT_EQ(qsk->Aufrufe().size(), 1u);
    // The dialog's extension is the pattern "*.qsk", yet the file written below must end in ".qsk"
    // without the star.
    EXPECT_EQ(qsk->Aufrufe()[0].DefaultExt, "*.qsk");
    ASSERT_TRUE(std::filesystem::exists(Ordner() + "Symmetrisch.qsk"));
    const auto texte = dialoge.Texte();
    // back() on an empty list is undefined, so the test stops here if no message came.
    ASSERT_FALSE(texte.empty());
    EXPECT_NE(texte.back().find("Symmetrisch.qsk"), std::string::npos) << texte.back();

    // The file chosen on the section-file page: picture, values and line load.
    const int vorher = QSListe.Count();
    ImNeuenQuerschnitt([&](TQuerschnittFrm& e) {
        e.resize(900, 640);
        e.TypQuerschnitt()->setCurrentIndex(2);
        QApplication::processEvents();
        TSektra2Seite* seite = e.Sektra2();
        QComboBox* dateien = seite->AuswahlSektra2();
        const int i = dateien->findText("Symmetrisch.qsk");
        // findText gives -1 for a missing entry; the key presses below need a real index.
        ASSERT_GE(i, 0);
        EXPECT_EQ(dateien->findText("Rahmex-Baustoffe.qsk"), -1);
        dateien->setFocus();
        // With nothing selected, i + 1 presses of Down lead to entry i: for i = 0 one press, for i
        // = 2 three. The choice is thus made by keyboard, as a user would make it, passing through
        // the entries before it.
        dateien->setCurrentIndex(-1);
        for (int k = 0; k <= i; ++k) Taste(dateien, Qt::Key_Down);
        ASSERT_EQ(dateien->currentText().toStdString(), "Symmetrisch.qsk");
        EXPECT_EQ(seite->Label(169)->text().toStdString(), "Height of cross-section = 0.5 m");
        // Half of the typed height 0.5 on either side, as the section is symmetric.
        EXPECT_EQ(seite->Label(170)->text().toStdString(), "z.top =  0.250 m / z.bottom =  0.250 m");
        EXPECT_EQ(seite->Label(171)->text().toStdString(), "d.1 = 0.05 m / d.2 = 0.05 m");
        // 0.3 · 0.5 = 0.15 m², from the width and height typed in the first round.
        EXPECT_EQ(seite->Label(172)->text().toStdString(), "A.c = 0.15 m²");
        Tippe(e.EditGamma(), "25");
        // Line load = unit weight · area: 25 · 0.15 = 3.75. It follows the typed weight without a
        // further command.
        EXPECT_EQ(e.EditLinienlast()->text().toStdString(), "3.75");
        // The library's picture: the four bars in black, the dimension lines in blue.
        const QImage bild = Bild(seite->PB_Sektra2());
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/querschnitt_sektra2_datei.png"));
        // At least 300 black pixels for each of the four bars. The limit holds for the window size
        // set above.
        EXPECT_GT(Anzahl(bild, qRgb(0, 0, 0)), 4 * 300);
        EXPECT_GT(Anzahl(bild, qRgb(0, 0, 255)), 400);
        // Reference point, time-dependent values and the shear stiffness as a user types them.
        QComboBox* bezug = Kind<QComboBox>(seite, "BezugsPunktSektra2");
        bezug->setFocus();
        Taste(bezug, Qt::Key_Down);
        EXPECT_EQ(bezug->currentIndex(), 1);
        Tippe(Kind<QLineEdit>(seite, "EditEpsS"), "-0.3");
        Tippe(Kind<QLineEdit>(seite, "EditPhi"), "2");
        QLineEdit* ga = Kind<QLineEdit>(seite, "EditGASektra2");
        EXPECT_FALSE(ga->isEnabled());
        Kind<QRadioButton>(seite, "CheckGA02")->click();
        EXPECT_TRUE(ga->isEnabled());
        // The edit already has a text; selecting it makes the typed value replace it.
        ga->selectAll();
        Tippe(ga, "5E5");
        e.BtnName()->click();
        // The name button takes the file name without its extension.
        EXPECT_EQ(e.EditName()->text().toStdString(), "Symmetrisch");
        e.BtnOK()->click();
        EXPECT_FALSE(e.isVisible());
    });
    ASSERT_EQ(QSListe.Count(), vorher + 1);
    const TQuerschnitt& q = QSListe[vorher];
    EXPECT_EQ(q.Typ, 3);
    EXPECT_EQ(q.Sektra2Name, "Symmetrisch.qsk");
    // Distances read from the file are compared with a tolerance.
    EXPECT_NEAR(q.d1, 0.05, 1e-12);
    EXPECT_NEAR(q.d2, 0.05, 1e-12);
    EXPECT_NEAR(q.ExtraVar[17], 0.25, 1e-12);
    EXPECT_NEAR(q.ExtraVar[19], 0.25, 1e-12);
    // The typed values are compared exactly: the same decimal text gives the same double as the
    // literal here.
    EXPECT_EQ(q.ExtraVar[25], 3.75);
    EXPECT_EQ(q.BzgPktSektra2, 1);
    EXPECT_EQ(q.ExtraVar[2], -0.3);
    EXPECT_EQ(q.ExtraVar[3], 2.0);
    EXPECT_EQ(q.ExtraVar[4], 5e5);
    EXPECT_EQ(q.ExtraVar[5], 1.0);
    EXPECT_EQ(q.Name, "Symmetrisch");
}

TEST_F(Sektra2Seite, UeberschreibenNeinFragtNeuAbbrechenSchreibtNichts)
{
    { std::ofstream(Ordner() + "Alt.qsk") << "x"; }
    ImNeuenQuerschnitt([&](TQuerschnittFrm& e) {
        e.TypQuerschnitt()->setCurrentIndex(1);
        QWidget* seite = e.Stahlbeton();
        Tippe(Kind<QLineEdit>(seite, "EditBreite1"), "0.3");
        Tippe(Kind<QLineEdit>(seite, "EditHoehe1"), "0.6");
        Tippe(Kind<QLineEdit>(seite, "EditD1"), "0.05");
        Tippe(Kind<QLineEdit>(seite, "EditAs1"), "10");
        Kind<QComboBox>(seite, "AuswahlBeton")->setCurrentIndex(0);
        Kind<QComboBox>(seite, "AuswahlStahl")->setCurrentIndex(1);
        // No: the dialog comes again and is cancelled; Cancel at the question writes nothing.
        dialoge.Antworte(platform::mrNo);
        // The answers are used in order: Alt.qsk is chosen, No is given to the question, the
        // dialog returns and is cancelled. That makes two dialog calls for one click.
        qsk->Waehle(Ordner() + "Alt.qsk");
        qsk->Abbrechen();
        e.BtnSpeichern()->click();
        EXPECT_EQ(qsk->Aufrufe().size(), 2u);
        dialoge.Antworte(platform::mrCancel);
        // Without an extension the name still leads to the question about Alt.qsk, so the
        // extension is added before the check for an existing file. Cancel ends the save without a
        // new dialog: one more call, three in all.
        qsk->Waehle(Ordner() + "Alt");
        e.BtnSpeichern()->click();
        EXPECT_EQ(qsk->Aufrufe().size(), 3u);
        EXPECT_TRUE(e.isVisible());
    });
    // No scripted answer is left over, so the dialog came up as often as planned.
    EXPECT_TRUE(qsk->AlleAntwortenVerbraucht());
    // Still the one byte written at the start: neither No nor Cancel touched the file.
    EXPECT_EQ(std::filesystem::file_size(Ordner() + "Alt.qsk"), 1u);
    const auto texte = dialoge.Texte();
    // Guards the index below: size() is unsigned, and size() - 2 would wrap around for fewer than
    // two texts. The last two texts are the two questions, the first answered with No, the second
    // with Cancel.
    ASSERT_GE(texte.size(), 2u);
    EXPECT_NE(texte[texte.size() - 2].find("Alt.qsk"), std::string::npos);
    EXPECT_NE(texte.back().find("Alt.qsk"), std::string::npos);
}

TEST_F(Sektra2Seite, UnlesbareDateiBehaeltDieWerteUndOKVerweigert)
{
    { std::ofstream(Ordner() + "Kaputt.qsk") << "kein Querschnitt"; }
    const int vorher = QSListe.Count();
    ImNeuenQuerschnitt([&](TQuerschnittFrm& e) {
        e.TypQuerschnitt()->setCurrentIndex(2);
        // With a name given, OK has only the unreadable file to object to; the message checked at
        // the end confirms this reason.
        Tippe(e.EditName(), "Datei");
        TSektra2Seite* seite = e.Sektra2();
        seite->AuswahlSektra2()->setCurrentIndex(seite->AuswahlSektra2()->findText("Kaputt.qsk"));
        EXPECT_FALSE(seite->Werte().Gelesen);
        EXPECT_EQ(seite->Label(172)->text().toStdString(), "");
        e.BtnOK()->click();
        EXPECT_TRUE(e.isVisible());
    });
    // OK was refused and the editor then closed with Esc, so no section may have been added.
    EXPECT_EQ(QSListe.Count(), vorher);
    const auto texte = dialoge.Texte();
    ASSERT_FALSE(texte.empty());
    EXPECT_NE(texte.back().find("The Sektra2-cross-section cannot be read !"), std::string::npos) << texte.back();
}

TEST_F(Sektra2Seite, MomentenKruemmungsSeite)
{
    // The pen is set before the editor opens. Pure red makes the curve easy to count in the chart
    // picture below.
    IntEinstellungen[EinstPos::Stiftfarbe1] = static_cast<int>(platform::RGB(255, 0, 0));
    IntEinstellungen[EinstPos::Stiftbreite1] = 2;
    ImNeuenQuerschnitt([&](TQuerschnittFrm& e) {
        e.resize(900, 640);
        e.TypQuerschnitt()->setCurrentIndex(4);
        QApplication::processEvents();
        TMkKurve* mk = e.Mk()->Mk();
        EXPECT_TRUE(mk->Nichtlinear()->isChecked());
        EXPECT_TRUE(e.Mk()->Neps()->Linear()->isChecked());
        EXPECT_FALSE(e.Mk()->Neps()->Grid()->isEnabled());
        EXPECT_EQ(e.Mk()->EditGA2()->text().toStdString(), "1E12");
        EXPECT_FALSE(e.Mk()->EditGA2()->isEnabled());
        const std::string name = "unverändert";
        e.EditName()->setText(QString::fromStdString(name));
        // No file belongs to this page, and the button must leave a name already entered as it is.
        e.BtnName()->click();
        EXPECT_EQ(e.EditName()->text().toStdString(), name);

        // Pasting 60 lines fills 50 rows and says so.
        QString text;
        for (int i = 1; i <= 60; ++i) text += QString("%1;%2\r\n").arg(i * 0.001).arg(i * 10);
        QApplication::clipboard()->setText(text);
        Kind<QToolButton>(mk, "BtnInsert")->click();
        EXPECT_EQ(mk->Grid()->item(49, 0)->text().toStdString(), "0.05");
        EXPECT_EQ(mk->Grid()->item(49, 1)->text().toStdString(), "500");
        auto texte = dialoge.Texte();
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.back(), "Pair of variates 60> 50 !\r\nOnly 50 pairs were inserted !");
        EXPECT_FALSE(Kind<QToolButton>(mk, "BtnSpiegeln")->isEnabled()); // 51 points with the origin

        // Three points typed: the mirror button enabled; mirrored about the origin.
        Kind<QToolButton>(mk, "BtnDelete")->click();
        QTableWidget* g = mk->Grid();
        // The table takes ownership of the items. Setting them changes its cells just as typing
        // does, and the state of the mirror button follows.
        g->setItem(0, 0, new QTableWidgetItem("0.001"));
        g->setItem(0, 1, new QTableWidgetItem("100"));
        g->setItem(1, 0, new QTableWidgetItem("0.002"));
        g->setItem(1, 1, new QTableWidgetItem("150"));
        EXPECT_TRUE(Kind<QToolButton>(mk, "BtnSpiegeln")->isEnabled());
        Kind<QToolButton>(mk, "BtnSpiegeln")->click();
        // Two typed points become 2 · 2 + 1 = 5 rows in rising order: the negated points in
        // reverse, the origin in row 2, then the points themselves. Row 5 must be empty. Mirroring
        // the 50 pasted points this way would take 101 rows.
        EXPECT_EQ(g->item(0, 0)->text().toStdString(), "-0.002");
        EXPECT_EQ(g->item(0, 1)->text().toStdString(), "-150");
        EXPECT_EQ(g->item(2, 0)->text().toStdString(), "0");
        EXPECT_EQ(g->item(4, 1)->text().toStdString(), "150");
        EXPECT_EQ(g->item(5, 0)->text().toStdString(), "");
        // The chart draws the curve in the pen colour of the settings.
        const QImage bild = Bild(mk->PB());
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/querschnitt_mk_linie.png"));
        EXPECT_GT(Anzahl(bild, qRgb(255, 0, 0)), 50);

        // Copy of the moment-curvature grid and paste into the normal-force-strain grid.
        Kind<QToolButton>(mk, "BtnCopy")->click();
        // Tabs separate the columns and each row ends with CR LF, the last one too. Empty rows of
        // the grid are not copied.
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  "-0.002\t-150\r\n-0.001\t-100\r\n0\t0\r\n0.001\t100\r\n0.002\t150\r\n");
        // texte is a copy from before, so it has to be fetched again to see the new message.
        texte = dialoge.Texte();
        EXPECT_EQ(texte.back(), "Data was copied into clipboard, you can paste it into Excel now.");
        TMkKurve* neps = e.Mk()->Neps();
        // The grid was disabled while the linear option was set; it has to be switched on before
        // the paste.
        neps->Nichtlinear()->click();
        EXPECT_TRUE(neps->Grid()->isEnabled());
        Kind<QToolButton>(neps, "BtnInsert2")->click();
        // The paste took semicolons above and takes tabs here. Both tables must agree, so copying
        // loses nothing for these values.
        EXPECT_EQ(neps->Tabelle(), mk->Tabelle());
        // The shear stiffness edit follows its radio button.
        e.Mk()->CheckGA2()->click();
        EXPECT_TRUE(e.Mk()->EditGA2()->isEnabled());
        // OK refuses the type.
        e.BtnOK()->click();
        EXPECT_TRUE(e.isVisible());
    });
}

} // namespace
} // namespace rahmex::test
