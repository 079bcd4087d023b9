/*
 * Drives the program's main window by its named commands and checks what changes in the window and
 * in the global state behind it. A test first starts the window, empty or with the example model,
 * then triggers actions or opens forms. It reads the outcome from globals such as Ausschnitt and
 * AusschnittFest, from the actions' own state, from the recorded message boxes, or from grabbed
 * pixels and window positions. Steps within a test build on each other, so their order matters.
 */
#include "HauptfensterFixture.h"

#include "rahmex/shell/ZeichneSystem.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <algorithm>

#include "platform/qt/CursorTabelle.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/sections/gui/Materialauswahl.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/ShellZustand.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

TEST_F(HauptfensterTest, OffenFlagsFolgenZeigenUndSchliessen)
{
    Starte();
    struct Fall {
        const char* name;
        bool* flag;
    };
    // Each case pairs a form's lookup name with the address of its global flag, so the flag is
    // read afresh after every step. It must be false before showing, true while shown and false
    // again after closing.
    for (Fall f : {Fall{"TLastfallFrm", &LastfallFensterOffen}, Fall{"TErgGlobalFrm", &ErgebnisFensterOffen},
                   Fall{"TBeschriftungFrm", &MiniCADOffen}}) {
        platform::Formular& formular = *Formulare().Suche(f.name);
        EXPECT_FALSE(*f.flag) << f.name;
        formular.Zeige();
        EXPECT_TRUE(*f.flag) << f.name;
        EXPECT_TRUE(formular.Sichtbar());
        formular.Schliesse();
        EXPECT_FALSE(*f.flag) << f.name;
    }
    // New closes the load-case window.
    Formulare().Suche("TLastfallFrm")->Zeige();
    Aktion("mn_Neu")->trigger();
    EXPECT_FALSE(LastfallFensterOffen);
}

TEST_F(HauptfensterTest, BefehleOhneFensterSindGesperrt)
{
    Starte();
    for (const char* n : {"BtnStabzug", "PM_Eigen", "pm_Schnittpunkt"})
        EXPECT_FALSE(Aktion(n)->isEnabled()) << n;
    // The node dialog, the load-case window, the combination editor, the spring list, the
    // selection and view settings dialogs, the system info and the about box exist; the language
    // button switches them all.
    for (const char* n : {"mn_Knoten", "BtnPunkt", "mn_AnzeigeLF", "mn_LFKombi", "mn_NichtlineareFedern",
                          "Selektieren1", "Einstellungen1", "Ansicht1", "mn_Systeminfo", "mn_Info", "BtnSprache"})
        EXPECT_TRUE(Aktion(n)->isEnabled()) << n;
    for (const char* n : {"mn_Neu", "BtnNeu", "Oeffnen", "Speichern", "SpeichernAls", "mn_Ende", "BtnZoomAll",
                          "BtnZoomIn", "BtnZoomOut", "BtnSelect", "ImportDXF1", "ImportiereDatensatz1", "mn_Querschnitte",
                          "BtnDruck", "mn_GraphikDrucken", "mn_Eingabedaten", "mn_Baustoffe"})
        EXPECT_TRUE(Aktion(n)->isEnabled()) << n;
    // Selecting is the tool that is active straight after the start.
    EXPECT_TRUE(Aktion("BtnSelect")->isChecked());
    // The calculation has its progress window; deleting results needs results.
    EXPECT_TRUE(Aktion("BerechnungKMatrix1")->isEnabled());
    // Nothing has been calculated yet at this point, so both commands are still locked.
    for (const char* n : {"mn_DelErgebnis", "mn_ErgNum"}) EXPECT_FALSE(Aktion(n)->isEnabled()) << n;
    EXPECT_FALSE(Aktion("TestIterationsgebiet1")->isVisible());
    EXPECT_FALSE(fenster->EditBeschriftung->isVisible());
    EXPECT_EQ(Aktion("mn_Neu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Aktion("BerechnungKMatrix1")->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(HauptfensterTest, WerkzeugCursor)
{
    Starte();
    const platform::CursorTabelle& c = platform::Cursors();
    EXPECT_EQ(c.Anzahl(), 27);
    // Numbers 20 to 47 are 28 places; 26 is a gap, which leaves the 27 cursors counted above.
    for (int n = 20; n <= 47; ++n) EXPECT_EQ(c.Geladen(n), n != 26) << n;
    EXPECT_EQ(c.Ressource(35), "LASTINKR");
    EXPECT_EQ(c.Ressource(44), "Schicht");
    EXPECT_EQ(c.Cursor(0).shape(), Qt::ArrowCursor);
    // BitmapCursor is the shape Qt reports for a cursor made from a picture, so this tells a
    // loaded cursor from a standard one.
    EXPECT_EQ(c.Cursor(21).shape(), Qt::BitmapCursor);
}

TEST_F(HauptfensterTest, ZoomenUmDieMitteUndAlles)
{
    Starte({SchreibeBeispiel()});
    // Zooming in shrinks the visible width to 0.8 of itself and zooming out must undo that
    // exactly: a width of 10 goes to 8 and back to 10, so the outward factor is 1.25.
    const double breite = Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin;
    Aktion("BtnZoomIn")->trigger();
    EXPECT_EQ(AusschnittFest, 1);
    EXPECT_NEAR(Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin, 0.8 * breite, 1e-9);
    Aktion("BtnZoomOut")->trigger();
    EXPECT_NEAR(Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin, breite, 1e-9);
    // A resize keeps the scale while the view is fixed.
    const double mpp = Ausschnitt.MeterProPixelX;
    fenster->showNormal();
    fenster->resize(900, 500);
    // The resize has to be processed before the scale is read again.
    QApplication::processEvents();
    EXPECT_NEAR(Ausschnitt.MeterProPixelX, mpp, 1e-15);
    Aktion("BtnZoomAll")->trigger();
    EXPECT_EQ(AusschnittFest, 0);
    const TPixelRand rand = ZeichnungsUeberstand(true);
    // The model spans 6 by 4, and the larger metres-per-pixel value wins so that both directions
    // fit. With a drawing area of 880 by 440 pixels and no overhang, 6/800 = 0.0075 and 4/400 =
    // 0.01, so 0.01 applies.
    EXPECT_NEAR(Ausschnitt.MeterProPixelX,
                std::max(6.0 / (fenster->PaintBreite() / 1.1 - rand.links - rand.rechts),
                         4.0 / (fenster->PaintHoehe() / 1.1 - rand.oben - rand.unten)),
                1e-12);

    // Below 0.1 m of visible width zooming in is refused.
    Ausschnitt.AusschnittXMin = 0.0;
    Ausschnitt.AusschnittXMax = 0.09;
    Aktion("BtnZoomIn")->trigger();
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Maximum Zoom reached");
    EXPECT_EQ(dialoge.Protokoll()[0].titel, "Cancel");
    // BtnZoomAll had released the view; a refused zoom must not fix it again.
    EXPECT_EQ(AusschnittFest, 0);
}

// Leaves a picture of the main window with the example model in the build tree.
TEST_F(HauptfensterTest, BildschirmfotoMitBeispielmodell)
{
    Starte({SchreibeBeispiel()});
    const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(bild.isNull());
    QDir().mkpath(ARTEFAKTE);
    const QString datei = QString(ARTEFAKTE) + "/hauptfenster_stahlrahmen.png";
    ASSERT_TRUE(bild.save(datei));
    // Supports in purple, node crosses in black inside the drawing area.
    const QImage zeichnung = fenster->Paint->Puffer();
    // The purple is counted in the whole window's picture, but the nodes are checked in the
    // drawing buffer, because xPix and yPix count from the drawing area's corner and not from the
    // window's.
    EXPECT_GT(testhilfe::Anzahl(bild, platform::RGB(128, 0, 128)), 20);
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        EXPECT_TRUE(testhilfe::IstFarbe(zeichnung, k.xPix - 2, k.yPix - 2, platform::clBlack)) << i;
    }
}

// The material list and the text window open below the main window's menu and tool bars.
TEST_F(HauptfensterTest, MateriallisteUndTextfensterUnterDenLeisten)
{
    StarteBeispielDeutsch();
    // Global height of the central widget's top edge, which is where the bars end. The check after
    // it makes sure the bars take up room, since a limit near 0 would prove little.
    const int leisten = fenster->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    ASSERT_GT(leisten, 20);
    bool gesehen = false;
    ImModalenFenster<sektra2::TAuswahlMat>(&AuswahlMat, "mn_Baustoffe", "BtnOK", [&](sektra2::TAuswahlMat& m) {
        EXPECT_GE(m.geometry().top(), leisten);
        // The checks in this callback count only if it runs; the flag makes the test fail if the
        // material window never appears.
        gesehen = true;
        m.reject();
    });
    EXPECT_TRUE(gesehen);
    tavolo::ausgabe::TTextausgabe& t = Textausgabe();
    t.ShowNewText("Eingabedaten", "Knoten 1");
    QApplication::processEvents();
    // geometry() leaves out the window frame, so the top of the window's content is compared here,
    // not its title bar.
    EXPECT_GE(t.geometry().top(), leisten);
    t.hide();
    EntferneTextausgabe();
}

} // namespace
} // namespace rahmex::test
