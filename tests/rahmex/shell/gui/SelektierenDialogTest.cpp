// The selection dialog driven as a user would: typed lists with Enter, add and subtract, the
// load pages, the section page and the corner buttons; the drawing shows the selection.
#include "HauptfensterFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/TFrmSelect.h"
#include "tests/gui/MausTreiber.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

// Runs the selection dialog on the example model in the main window and compares what it selects
// with the model's own lists. The fixture opens the dialog in German for every test; the helpers
// type into its fields, collect the selected nodes and locate bars in the drawing. Input goes
// through the dialog's widgets, while results are read from the global node, bar and load lists,
// the window titles and the painted buffer. Both dialog and lists are global, so a test that
// changes the model closes the dialog first and opens it again afterwards.
class SelektierenDialog : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        Starte({SchreibeBeispiel()});
        // The expected titles and captions are German, so an English start is switched before the
        // dialog opens.
        if (SpracheEnglisch) fenster->BtnSpracheClick();
        IntEinstellungen[EinstPos::Querschnittsnamen] = 0;
        Aktion("Selektieren1")->trigger();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The dialog is reached through a global accessor and not owned by the fixture, so it is
        // closed before the base class tears down.
        FrmSelect().close();
        HauptfensterTest::TearDown();
    }
    TFrmSelect& D() { return FrmSelect(); }
    static void Enter(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        // The key event goes straight to the field, so the helper needs no keyboard focus;
        // sendEvent returns only after the field has handled it, and the result can be checked at
        // once.
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(e, &druck);
    }
    static void Klick(QAbstractButton* b) { b->click(); }
    static std::vector<int> Knotenwahl()
    {
        // Indices come out in ascending order, so they compare directly with a sorted list.
        std::vector<int> r;
        for (int i = 0; i < KnotenListe.Count(); ++i)
            if (KnotenListe[i].Selected) r.push_back(i);
        return r;
    }
    QPoint Stabmitte(int s) const
    {
        const TKnoten& a = KnotenListe[StabListe[s].KnA];
        const TKnoten& e = KnotenListe[StabListe[s].KnE];
        // Integer midpoint in the drawing's pixels; it holds only for the node coordinates of the
        // last screen calculation.
        return QPoint((a.xPix + e.xPix) / 2, (a.yPix + e.yPix) / 2);
    }
};

TEST_F(SelektierenDialog, KnotenUndStaebeNachNummern)
{
    ASSERT_TRUE(D().isVisible());
    EXPECT_FALSE(D().isModal());
    EXPECT_EQ(D().windowTitle().toStdString(), "Knoten selektieren, von 0 bis 3");
    EXPECT_EQ(D().AnzahlKn->text().toStdString(), "0 bis 3");
    EXPECT_TRUE(D().BtnKnP->isChecked());
    // Nodes: add a range, then subtract with the subtract button pressed.
    Enter(D().EditKnoten, "1 - 3");
    EXPECT_EQ(Knotenwahl(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(D().EditKnoten->text().isEmpty());
    EXPECT_TRUE(Aktion("mn_Delete")->isEnabled());
    // No Enter here: the click alone must apply the text. From {1, 2, 3} the range 0-2 leaves {3};
    // node 0 was not selected and changes nothing.
    D().EditKnoten->setText("0-2");
    Klick(D().BtnKnM);   // applies the list as Enter does
    EXPECT_EQ(Knotenwahl(), std::vector<int>{3});
    Enter(D().EditKnoten, "   ");   // blank: nothing
    EXPECT_EQ(Knotenwahl(), std::vector<int>{3});
    Klick(D().BtnKnAllesM);
    EXPECT_TRUE(Knotenwahl().empty());
    EXPECT_FALSE(Aktion("mn_Delete")->isEnabled());

    // Bars: the drawing shows the selected bar in red.
    D().PgC->setCurrentIndex(1);
    EXPECT_EQ(D().windowTitle().toStdString(), "Stäbe selektieren, von 0 bis 2");
    // The highest bar is 2, so 99 is expected to select that last bar and no other error or
    // selection to follow.
    Enter(D().EditStab, "99");
    EXPECT_TRUE(StabListe[2].Selected);
    EXPECT_FALSE(StabListe[1].Selected);
    // Lets the pending repaint run, since the buffer read next would otherwise still show the old
    // selection.
    QApplication::processEvents();
    const QImage bild = fenster->Paint->Puffer();
    EXPECT_TRUE(testhilfe::IstFarbe(bild, Stabmitte(2).x(), Stabmitte(2).y(), platform::clRed));
    EXPECT_FALSE(testhilfe::IstFarbe(bild, Stabmitte(1).x(), Stabmitte(1).y(), platform::clRed));
    Klick(D().BtnStabAllesP);
    for (const auto& s : StabListe) EXPECT_TRUE(s->Selected);
    QApplication::processEvents();
    // QImage::save does not create folders, so the target must exist first.
    QDir().mkpath(ARTEFAKTE);
    const QImage alle = fenster->Paint->Puffer();
    alle.save(QString(ARTEFAKTE) + "/selektieren_alle.png");
    // Load arrows may cover a bar's middle: red within a few pixels of it.
    for (int s = 0; s < StabListe.Count(); ++s) {
        bool rot = false;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy)
                rot = rot || testhilfe::IstFarbe(alle, Stabmitte(s).x() + dx, Stabmitte(s).y() + dy, platform::clRed);
        EXPECT_TRUE(rot) << s;
    }
}

TEST_F(SelektierenDialog, StablastenEinesLastfallsUndQuerschnitte)
{
    D().close();
    // Bars 0 to 4 (two more bars), loads of load cases 1 and 2 on every bar, a spring on bar 1.
    for (int i = 0; i < 2; ++i) {
        // The new bars get indices 3 and 4, from node 0 to node 2 and from node 0 to node 3.
        TStab& s = StabListe.Add();
        s.KnA = 0;
        s.KnE = 2 + i;
    }
    while (LastfallListe.Count() < 3) LastfallListe.Add();
    for (int s = 0; s < StabListe.Count(); ++s) {
        StabListe[s].Last1F.Clear();
        for (int lf : {1, 2}) {
            TBelastung& b = StabListe[s].Last1F.Add();
            b.Lastfall = lf;
            b.Typ = Lastart::LinienlastGlobalY;
        }
    }
    // The reference is kept so that this one load can be checked again after each selection.
    TBelastung& feder = StabListe[1].Last1F.Add();
    feder.Typ = 41;
    fenster->BerechneBildschirmKoordinaten();
    AktLastfallNr = 1;
    Aktion("Selektieren1")->trigger();
    D().PgC->setCurrentIndex(3);
    EXPECT_EQ(D().LFBox2->count(), 2);
    EXPECT_EQ(D().LFBox2->currentText().toStdString(), "LF 1");
    // Entry 0 is LF 1, so index 1 chooses load case 2. With "1, 4" typed next, only the loads of
    // that case on bars 1 and 4 may be selected; their loads of case 1 stay unselected.
    D().LFBox2->setCurrentIndex(1);
    Enter(D().EditStabLast, "1, 4");
    for (int s = 0; s < StabListe.Count(); ++s)
        for (const auto& l : StabListe[s].Last1F)
            EXPECT_EQ(l->Selected, (s == 1 || s == 4) && l->Lastfall == 2) << s << " " << l->Lastfall;
    EXPECT_FALSE(feder.Selected);   // springs belong to load case 0, never offered
    Klick(D().BtnStabLAllesP);
    EXPECT_FALSE(feder.Selected);
    // Selecting loads must leave the bars themselves unselected; the section check below also
    // relies on starting from no selected bar.
    for (const auto& s : StabListe) EXPECT_FALSE(s->Selected);

    // Sections: the bars starting or ending with the second section.
    QSListe.Add().Name = "Zweiter";
    // One bar has the new section at its end and another at its start, so a match that looked at
    // one end only would miss a bar.
    StabListe[1].QNrE = QSListe.Count() - 1;
    StabListe[3].QNrA = QSListe.Count() - 1;
    D().close();
    Aktion("Selektieren1")->trigger();
    D().PgC->setCurrentIndex(4);
    EXPECT_EQ(D().windowTitle().toStdString(), "Nach Querschnitten selektieren");
    D().QuerschnittBox->setCurrentIndex(QSListe.Count() - 1);
    // The box numbers sections from 1: the entry at index Count() - 1 shows the number Count().
    EXPECT_EQ(D().QuerschnittBox->currentText().toStdString(), std::to_string(QSListe.Count()) + " - Zweiter");
    Klick(D().BtnQuerschnittP);
    for (int s = 0; s < StabListe.Count(); ++s) EXPECT_EQ(StabListe[s].Selected, s == 1 || s == 3) << s;
}

TEST_F(SelektierenDialog, EckenDesBildschirms)
{
    const QRect bereich = platform::VerfuegbarerBereich(D());
    Klick(D().BtnRechtsUnten);
    QApplication::processEvents();
    // Frames are compared, not client areas, so the title bar and borders count as part of the
    // window that must fit the corner.
    EXPECT_EQ(platform::Rahmen(D()).bottomRight(), bereich.bottomRight());
    Klick(D().BtnRechtsOben);
    EXPECT_EQ(platform::Rahmen(D()).topRight(), bereich.topRight());
    Klick(D().BtnLinksUnten);
    EXPECT_EQ(platform::Rahmen(D()).bottomLeft(), bereich.bottomLeft());
    Klick(D().BtnLinksOben);
    EXPECT_EQ(platform::Rahmen(D()).topLeft(), bereich.topLeft());
    EXPECT_TRUE(bereich.contains(platform::Rahmen(D())));
    // Esc closes the dialog.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&D(), &esc);
    EXPECT_FALSE(D().isVisible());
}

} // namespace
} // namespace rahmex::test
