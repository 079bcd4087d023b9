// The single-load, line-load and nodal-load dialogs, armed and placed with the mouse on the
// main window's drawing area as a user would.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <functional>

#include "gui/MausTreiber.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/gui/TNeuBelastung.h"
#include "rahmex/input/gui/TNeuKnotenlastFrm.h"
#include "rahmex/input/gui/TNeuKnoten.h"
#include "rahmex/input/gui/TNeuLinienlast.h"
#include "rahmex/input/gui/TNeuStab.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"

namespace rahmex::test {
namespace {

// Places loads, bars and nodes by mouse events on the window's drawing area, then checks the
// global model lists, the edit mode and the undo counter. Each test opens a modal dialog through
// MitDialog, fills fields found by widget name, and clicks at pixel points worked out from
// KnotenListe and StabListe. Confirming a dialog, or pressing its mouse button, sets
// Bearbeitungsmodus; that mode outlives the dialog, so clicks act on the model until Esc ends it.
// Entries also survive closing, and later steps rely on that. Load cases count from 1, while the
// rows of an LFBox count from 0.
void Schreibe(QWidget& f, const char* name, const QString& text) { Kind<QLineEdit>(f, name)->setText(text); }

// The tests address the example model by index: bar 0 is the 4 m left column from node 0 up to
// node 1, bar 1 the 6 m girder between nodes 1 and 2.
class LastdialogeTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
    }

    // Runs the steps inside the dialog that the action opens modally.
    void MitDialog(QDialog& d, const char* aktion, const std::function<void()>& schritte)
    {
        bool gelaufen = false;
        // Has to be queued before the dialog opens, because opening it blocks this method. The
        // zero timer then fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            schritte();
            gelaufen = true;
            // Steps that leave the dialog open must not keep its event loop running, or the call
            // below would never return.
            if (d.isVisible()) d.close();
        });
        // Without an action name the dialog is reopened by a right click on the drawing area. It
        // goes to the middle of bar 0, whichever bar the test is loading.
        if (aktion)
            Aktion(aktion)->trigger();
        else
            Maus().Druecken(Stabmitte(0), Qt::RightButton).Loslassen(Stabmitte(0), Qt::RightButton);
        // Still false if the dialog did not open modally, since the timer would then not have
        // fired yet.
        EXPECT_TRUE(gelaufen);
    }

    testhilfe::MausTreiber Maus() { return testhilfe::MausTreiber(*fenster->Paint); }
    // Reads the pixel position from the model at each call, so a point taken after a zoom or
    // redraw is the current one.
    QPoint Knoten(int n) const { return {KnotenListe[n].xPix, KnotenListe[n].yPix}; }
    QPoint Stabmitte(int s) const { return (Knoten(StabListe[s].KnA) + Knoten(StabListe[s].KnE)) / 2; }
    void Klick(QPoint p) { Maus().Bewegen(p).Druecken(p).Loslassen(p); }
    // Goes straight to the main window, so it does not matter which widget has the focus.
    void Esc()
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(fenster.get(), &e);
    }
    // Needs at least one load on the bar; with an empty list the index would be -1.
    static const TBelastung& Letzte(int s) { return StabListe[s].Last1F[StabListe[s].Last1F.Count() - 1]; }
};

TEST_F(LastdialogeTest, EinzellastMitDerMaus)
{
    // Entry 0 is not one of the numbered load cases, so three entries mean load cases 1 and 2, the
    // second of which is chosen below.
    ASSERT_GE(LastfallListe.Count(), 3);
    const int undo = UndoAnzahl;
    TNeuBelastung& f = NeuBelastung();
    MitDialog(f, "BtnBelastung", [&] {
        EXPECT_EQ(f.windowTitle(), "Einzellast erzeugen");
        EXPECT_TRUE(Kind<QRadioButton>(f, "CheckGy")->isChecked());
        // A moment: its unit, the directions off.
        Kind<QRadioButton>(f, "CheckBiegemoment")->click();
        EXPECT_EQ(Kind<QLabel>(f, "Label6")->text(), "[ kNm ]");
        EXPECT_FALSE(Kind<QRadioButton>(f, "CheckLx")->isEnabled());
        Kind<QRadioButton>(f, "CheckEinzelkraft")->click();
        EXPECT_TRUE(Kind<QRadioButton>(f, "CheckLx")->isEnabled());
        EXPECT_FALSE(Kind<QLineEdit>(f, "EditWinkel")->isEnabled());
        Kind<QRadioButton>(f, "CheckWG")->click();
        EXPECT_TRUE(Kind<QLineEdit>(f, "EditWinkel")->isEnabled());
        Kind<QRadioButton>(f, "CheckGy")->click();
        // Value 0 is refused; the dialog stays.
        Schreibe(f, "EditLast", "0");
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_TRUE(f.isVisible());
        // Compares the whole list of messages, so it also shows that nothing else was reported up
        // to here.
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Keine Belastung eingegeben !"});
        Schreibe(f, "EditLast", "-10");
        Schreibe(f, "EditX", "2");
        // Row 1 is load case 2, as AktLastfallNr confirms after the dialog has closed.
        Kind<QComboBox>(f, "LFBox")->setCurrentIndex(1);
        // Saving an image does not create missing folders, so the folder has to exist before the
        // first picture is written.
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(f.grab().save(QString(ARTEFAKTE) + "/einzellast_dialog.png"));
        Kind<QPushButton>(f, "BtnOK")->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Bearbeitungsmodus, Modus::Einzellast);
    EXPECT_EQ(AktLastfallNr, 2);
    EXPECT_EQ(UndoAnzahl, undo + 1);

    // A click on the girder places the load.
    const int riegel = 1;
    // The bar may already carry loads from the example, so the checks count from here.
    const int vorher = StabListe[riegel].Last1F.Count();
    Klick(Stabmitte(riegel));
    ASSERT_EQ(StabListe[riegel].Last1F.Count(), vorher + 1);
    EXPECT_EQ(Letzte(riegel).Typ, Lastart::EinzelkraftGlobalY);
    EXPECT_DOUBLE_EQ(Letzte(riegel).Wert2, -10.0);
    EXPECT_DOUBLE_EQ(Letzte(riegel).xAnfg, 2.0);
    EXPECT_EQ(Letzte(riegel).Lastfall, 2);

    // The right click reopens the dialog modally with the mode armed; its values hold for
    // the next click.
    MitDialog(f, nullptr, [&] {
        EXPECT_EQ(Bearbeitungsmodus, Modus::Einzellast);
        EXPECT_EQ(Kind<QLineEdit>(f, "EditLast")->text(), "-10");
        Schreibe(f, "EditLast", "-25");
        // Beyond the end of the girder. The field accepts 9, and the placed load is held at 6.
        Schreibe(f, "EditX", "9");
    });
    // These steps press no button, so MitDialog closed the window itself. That keeps the mode and
    // the new values, whereas BtnEsc ends the mode.
    EXPECT_EQ(Bearbeitungsmodus, Modus::Einzellast);
    Klick(Stabmitte(riegel));
    EXPECT_DOUBLE_EQ(Letzte(riegel).Wert2, -25.0);
    EXPECT_DOUBLE_EQ(Letzte(riegel).xAnfg, 6.0); // the girder is 6 m long
    // Arming recorded the one step; the two placed loads and the changed values in between add
    // none.
    EXPECT_EQ(UndoAnzahl, undo + 1);

    // The picture of the placed loads.
    fenster->NeuZeichnen();
    const QImage bild = fenster->Paint->Puffer();
    ASSERT_TRUE(bild.save(QString(ARTEFAKTE) + "/einzellasten_platziert.png"));

    Esc();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    Klick(Stabmitte(riegel));
    // With the mode ended, the click selects and places nothing, so only the two loads from above
    // are there.
    EXPECT_EQ(StabListe[riegel].Last1F.Count(), vorher + 2);
}

TEST_F(LastdialogeTest, LinienlastUndKnotenlast)
{
    TNeuLinienlast& l = NeuLinienlast();
    MitDialog(l, "mn_Linienlast", [&] {
        EXPECT_FALSE(Kind<QLineEdit>(l, "EditXe")->isEnabled());
        Kind<QPushButton>(l, "BtnInfo2")->click();
        EXPECT_EQ(dialoge.Texte().back().substr(0, 54), "Bei projizierten Linienlasten wird der Gradient auf di");
        Kind<QTabWidget>(l, "PageControl1")->setCurrentIndex(1);
        Schreibe(l, "EditXa2", "1,5");
        // The first click unlocks the end field and copies the start value 1,5 into it; the second
        // puts -1 back.
        Kind<QCheckBox>(l, "CheckBalkenEnde2")->click();
        EXPECT_EQ(Kind<QLineEdit>(l, "EditXe2")->text(), "1,5");
        EXPECT_TRUE(Kind<QLineEdit>(l, "EditXe2")->isEnabled());
        Kind<QCheckBox>(l, "CheckBalkenEnde2")->click();
        EXPECT_EQ(Kind<QLineEdit>(l, "EditXe2")->text(), "-1");
        Kind<QTabWidget>(l, "PageControl1")->setCurrentIndex(0);
        // Water pressure, continued from bar to bar.
        Kind<QRadioButton>(l, "CheckLy")->click();
        Schreibe(l, "EditFF", "0");
        Schreibe(l, "EditFS", "10");
        Kind<QCheckBox>(l, "CheckGradienterhoehen")->click();
        Kind<QComboBox>(l, "LFBox")->setCurrentIndex(0);
        Kind<QPushButton>(l, "BtnOK")->click();
        EXPECT_FALSE(l.isVisible());
    });
    ASSERT_EQ(Bearbeitungsmodus, Modus::Linienlast);
    Klick(Stabmitte(0)); // the left column, 4 m
    EXPECT_EQ(Letzte(0).Typ, Lastart::LinienlastLokalY);
    // Placing the load moves the fields on for the next bar: 0 at the start plus 10 per metre over
    // 4 m gives 40.
    EXPECT_EQ(LinienlastFelder.FF, "40");
    MitDialog(l, nullptr, [&] { EXPECT_EQ(Kind<QLineEdit>(l, "EditFF")->text(), "40"); });
    Klick(Stabmitte(2));
    // The right column starts with the 40 at which the left one ended.
    EXPECT_DOUBLE_EQ(Letzte(2).Wert1, 40.0);
    // Cancel of the reopened dialog ends the mode.
    MitDialog(l, nullptr, [&] { Kind<QPushButton>(l, "BtnEsc")->click(); });
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);

    // Nodal load: the rotation reads φ; F.x on the top left node in load case 1.
    TNeuKnotenlastFrm& k = NeuKnotenlastFrm();
    MitDialog(k, "BtnKnotenlast", [&] {
        Kind<QTabWidget>(k, "PageControl1")->setCurrentIndex(1);
        Kind<QRadioButton>(k, "RadioWp")->click();
        EXPECT_EQ(Kind<QLabel>(k, "Label4")->text(), QString::fromUtf8("φ  ="));
        EXPECT_EQ(Kind<QLabel>(k, "Label1")->text(), "[ mrad ]");
        Kind<QTabWidget>(k, "PageControl1")->setCurrentIndex(0);
        Kind<QRadioButton>(k, "RadioKx")->click();
        EXPECT_TRUE(Kind<QWidget>(k, "BildFx")->isVisibleTo(&k));
        EXPECT_FALSE(Kind<QWidget>(k, "BildM")->isVisibleTo(&k));
        Schreibe(k, "EditWertK", "12");
        Kind<QComboBox>(k, "LFBox")->setCurrentIndex(0);
        Kind<QPushButton>(k, "BtnOK")->click();
    });
    ASSERT_EQ(Bearbeitungsmodus, Modus::Knotenlast);
    const int n = KnotenlastListe.Count();
    Klick(Knoten(1));
    ASSERT_EQ(KnotenlastListe.Count(), n + 1);
    const TKnotenlast& neu = KnotenlastListe[KnotenlastListe.Count() - 1];
    EXPECT_EQ(neu.Typ, KnotenlastArt::KraftX);
    EXPECT_DOUBLE_EQ(neu.Wert1, 12.0);
    // KnNr holds the node's index in KnotenListe, counted from 0, while Lastfall is the load case
    // number, counted from 1.
    EXPECT_EQ(neu.KnNr, 1);
    EXPECT_EQ(neu.Lastfall, 1);
    fenster->NeuZeichnen();
    ASSERT_TRUE(fenster->Paint->Puffer().save(QString(ARTEFAKTE) + "/linien_und_knotenlasten.png"));
    Esc();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}

// The sketch of F.x shows a positive force as the model draws and calculates it: the arrow
// lies right of the node and points at it.
TEST_F(LastdialogeTest, KnotenlastskizzeFxZeigtGegenDieAchse)
{
    TNeuKnotenlastFrm& k = NeuKnotenlastFrm();
    MitDialog(k, "BtnKnotenlast", [&] {
        Kind<QTabWidget>(k, "PageControl1")->setCurrentIndex(0);
        Kind<QRadioButton>(k, "RadioKx")->click();
        QWidget* bild = Kind<QWidget>(k, "BildFx");
        // An ASSERT in here leaves only the lambda. MitDialog still closes the dialog afterwards,
        // and the test goes on behind it.
        ASSERT_TRUE(bild->isVisibleTo(&k));
        const QImage b = bild->grab().toImage();
        int links = 0, rechts = 0, knotenX = -1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QColor f = b.pixelColor(x, y);
                // Counts clearly red pixels by half; the wide limits let softened edges pass. At a
                // width of 101, columns 0 to 49 are left and 50 to 100 right.
                if (f.red() > 200 && f.green() < 80 && f.blue() < 80) ++(x < b.width() / 2 ? links : rechts);
                // Keeps the first dark pixel in row order, so this is the x of the topmost one,
                // not of the leftmost.
                if (f.red() < 60 && f.green() < 60 && f.blue() < 60 && knotenX < 0) knotenX = x;
            }
        // A minimum is needed, as a sketch without an arrow has no red on the left either. With 40
        // red pixels on the right, at most 9 may lie on the left.
        EXPECT_GT(rechts, 30);
        EXPECT_LT(links, rechts / 4);
        EXPECT_GE(knotenX, 0);
        EXPECT_LT(knotenX, b.width() / 2); // the node left of the arrow
        Kind<QPushButton>(k, "BtnEsc")->click();
    });
}

// A bar chain drawn with the mouse goes on after a wheel zoom; then nodes by mouse.
TEST_F(LastdialogeTest, StabketteUndKnotenMitDerMaus)
{
    const int staebe = StabListe.Count();
    TNeuStab& s = NeuStab();
    MitDialog(s, "BtnStabzug", [&] { Kind<QPushButton>(s, "BtnMaus")->click(); });
    ASSERT_EQ(Bearbeitungsmodus, Modus::Stabkette);
    Klick(Knoten(0));
    EXPECT_EQ(s.Tag(), 0);
    const QPoint vorher = Knoten(2);
    Maus().Rad(Knoten(1), 1);
    // If the zoom had not moved the node, the next click would prove nothing about a chain that
    // goes on after it.
    ASSERT_NE(Knoten(2), vorher);
    EXPECT_EQ(Bearbeitungsmodus, Modus::StabketteLaeuft);
    Klick(Knoten(2));
    ASSERT_EQ(StabListe.Count(), staebe + 1);
    EXPECT_EQ(StabListe[staebe].KnA, 0);
    EXPECT_EQ(StabListe[staebe].KnE, 2);
    // The new bar is the diagonal from the foot of the left column to the far end of the girder, 6
    // m across and 4 m up.
    EXPECT_DOUBLE_EQ(StabListe[staebe].LGes, std::hypot(6.0, 4.0));
    // Back along the girder: that bar takes the choices, none is added.
    Klick(Knoten(1));
    EXPECT_EQ(StabListe.Count(), staebe + 1);
    Esc();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);

    // Nodes by mouse: each one undo step, at the grid point.
    TNeuKnoten& k = NeuKnoten();
    MitDialog(k, "BtnPunkt", [&] { Kind<QPushButton>(k, "BtnMaus")->click(); });
    ASSERT_EQ(Bearbeitungsmodus, Modus::Knoten);
    const int knoten = KnotenListe.Count(), undo = UndoAnzahl;
    // The few pixels of offset move the click off the exact midpoint, so the node has to be pulled
    // to the grid. The second click, 40 pixels on, must reach another point.
    const QPoint mitte = (Knoten(0) + Knoten(2)) / 2 + QPoint(3, -2);
    Klick(mitte);
    Klick(mitte + QPoint(40, 0));
    ASSERT_EQ(KnotenListe.Count(), knoten + 2);
    EXPECT_EQ(UndoAnzahl, undo + 2);
    const double raster = Ausschnitt.Rasterweite;
    // A grid width of 0 would make the remainders below NaN.
    ASSERT_GT(raster, 0.0);
    for (int i = knoten; i < knoten + 2; ++i) {
        // std::remainder measures to the nearest multiple. With a grid of 0.5, a value just under
        // 1.5 gives almost 0, where fmod would give almost 0.5.
        EXPECT_NEAR(std::remainder(KnotenListe[i].xReal, raster), 0.0, 1e-9);
        EXPECT_NEAR(std::remainder(KnotenListe[i].yReal, raster), 0.0, 1e-9);
    }
    // The right click shows the clicked point in the coordinate fields.
    MitDialog(k, nullptr, [&] {
        // The right click itself lands on bar 0, but the x expected here is that of the node
        // placed last.
        EXPECT_DOUBLE_EQ(TextZuZahl(Kind<QLineEdit>(k, "EditX")->text().toStdString()), KnotenListe[knoten + 1].xReal);
    });
    EXPECT_EQ(Bearbeitungsmodus, Modus::Knoten);
    Esc();
}

} // namespace
} // namespace rahmex::test
