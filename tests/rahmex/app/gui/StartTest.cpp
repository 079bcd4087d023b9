/*
 * Starts the main window inside the fixture and checks what a start leaves behind: language and
 * texts, the loaded model and its view, the default lists, the materials and the file paths. A
 * test first prepares what the start is to find (a settings file, a model, material files, the
 * current directory), then calls Starte, with a file name where a model is wanted. The checks read
 * the window and global variables such as KnotenListe and SpracheEnglisch. These globals outlive a
 * window, so SetzeAllesZurueck stands between two phases of one test.
 */
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include "rahmex/shell/ZeichneSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <fstream>

#include "platform/core/Dateipfade.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/app/gui/Programm.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

// Gives the last line with content, without a trailing carriage return: "0\r\n1\r\n\r\n" yields
// "1". A file that can't be opened gives an empty string, as the loop then never runs.
std::string LetzteZeile(const std::string& datei)
{
    std::ifstream f(datei);
    std::string zeile, letzte;
    while (std::getline(f, zeile))
        if (!zeile.empty() && zeile != "\r") letzte = zeile;
    if (!letzte.empty() && letzte.back() == '\r') letzte.pop_back();
    return letzte;
}

TEST_F(HauptfensterTest, ErsterStartOhneEinstellungenIstEnglischUndSchreibtSieBeimSchliessen)
{
    // With a settings file already there, the start could take its language from it, and the
    // checks below would say nothing about the default.
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(EinstellungsDatei())));
    Starte();
    EXPECT_TRUE(SpracheEnglisch);
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - [noname]");
    EXPECT_EQ(fenster->Menue("Datei1")->title().toStdString(), "&File");
    EXPECT_EQ(Text("mn_Ende"), "&Exit");
    EXPECT_EQ(Text("ImportDXF1"), "Import DXF");   // the same in both languages
    EXPECT_EQ(Hinweis("BtnSprache"), "Wechsel zur deutschen Oberfläche");
    EXPECT_EQ(Hinweis("BtnScreenshot"), "Screenshot (Strg + F)");
    // The switch to English at start sets the plain hints; the counts come with the next step.
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "Undo");
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "Redo");
    EXPECT_FALSE(Aktion("BtnRueckgaengig")->isEnabled());
    EXPECT_EQ(fenster->SaveDialogBMP->Titel, "Save graphic as bitmap");
    EXPECT_EQ(fenster->OpenDlg->Filter, "Rahmex-files (*.rxm)|*.rxm|all files (*.*)|*.*");
    EXPECT_EQ(fenster->OpenDlg->DefaultExt, "*.rxm");
    EXPECT_EQ(ProgrammVerzeichnis, Ordner());
    EXPECT_EQ(DatenVerzeichnis, Ordner());
    EXPECT_TRUE(fenster->isMaximized());

    // Removed while the window is still open, so that finding the file after close() proves that
    // closing wrote it.
    QFile::remove(QString::fromStdString(EinstellungsDatei()));
    EXPECT_TRUE(fenster->close());
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(EinstellungsDatei())));
    // The language is the last line of the settings: "1" for English, "0" for German as in the
    // next test.
    EXPECT_EQ(LetzteZeile(EinstellungsDatei()), "1");
}

TEST_F(HauptfensterTest, GespeichertesDeutschStartetDeutsch)
{
    // No window has run yet in this test, so it sets the program folder itself before the settings
    // are written.
    ProgrammVerzeichnis = Ordner();
    StandardEinstellungen();
    SpracheEnglisch = false;
    SchreibeEinstellungen();
    // The reset stands between writing and starting, so that the start has to find German in the
    // file and not in the variables set above.
    SetzeAllesZurueck();

    Starte();
    EXPECT_FALSE(SpracheEnglisch);
    EXPECT_EQ(fenster->Menue("Datei1")->title().toStdString(), "&Datei");
    // The counts are there at once, because a German start makes no language switch that would
    // replace them with the plain hints.
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "0 x Rückgängig");
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "0 x Wiederherstellen");
    // A German start keeps this text; switching from English to German sets "Grafikexport als
    // Metafile" instead, as the next test shows. The title of SaveDialogBMP differs in the same
    // way.
    EXPECT_EQ(Text("mn_BildMetafile"), "Grafik als Metafile");   // design text
    EXPECT_EQ(fenster->SaveDialogBMP->Titel, "Graphik als BitMaP speichern");
    EXPECT_TRUE(fenster->close());
    EXPECT_EQ(LetzteZeile(EinstellungsDatei()), "0");
}

TEST_F(HauptfensterTest, ZweiSprachwechselGebenDieTexteDerSprachmethode)
{
    Starte();
    // The start was in English, so the first click leads to German and the second one back to
    // English.
    fenster->BtnSpracheClick();
    EXPECT_FALSE(SpracheEnglisch);
    EXPECT_EQ(Text("mn_BildMetafile"), "Grafikexport als Metafile");
    EXPECT_EQ(Text("mn_AssistentErddruck"), "Assistent: Erddruck");
    EXPECT_EQ(fenster->SaveDialogBMP->Titel, "Grafik als Bitmap speichern");
    EXPECT_EQ(Hinweis("BtnSprache"), "Change to English");
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "Rückgängig");   // counts come back with the next step
    fenster->BtnSpracheClick();
    EXPECT_EQ(Text("mn_BildMetafile"), "Export graphic as metafile");
}

TEST_F(HauptfensterTest, StartMitModelldateiPasstDasModellEin)
{
    const std::string datei = SchreibeBeispiel();
    Starte({datei});
    // Where the window comes to lie at last (a frame beyond the screen's edge at first).
    QApplication::processEvents();
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - Stahlrahmen.rxm");
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(StabListe.Count(), 3);
    EXPECT_EQ(SystemDateiName, datei);
    EXPECT_EQ(DatenVerzeichnis, Ordner());
    EXPECT_EQ(fenster->SaveDlg->InitialDir, Ordner());
    EXPECT_EQ(AenderungsStatus, 0);

    // The model spans 6 m × 4 m; the roof load (above), the wind load and the nodal force (left)
    // reach beyond it by their pixel sizes. Model and loads take the area less its 10 % margin,
    // at the scale of the tighter direction.
    const double w = fenster->PaintBreite(), h = fenster->PaintHoehe();
    const TPixelRand rand = ZeichnungsUeberstand(true);
    EXPECT_GE(rand.oben, 100);
    EXPECT_GE(rand.links, 50);
    // The overhang of the loads has a fixed size in pixels, so it is taken off the area before the
    // scale is formed. The larger metres per pixel wins, since both directions must fit. With w =
    // 1100, h = 660, 50 pixels at the left and 100 at the top: 6 / 950 = 0.0063 and 4 / 500 =
    // 0.008, so 0.008.
    const double mpp = std::max(6.0 / (w / 1.1 - rand.links - rand.rechts), 4.0 / (h / 1.1 - rand.oben - rand.unten));
    EXPECT_EQ(AusschnittFest, 0);
    EXPECT_EQ(Ausschnitt.BildBreitePix, fenster->PaintBreite());
    EXPECT_NEAR(Ausschnitt.MeterProPixelX, mpp, 1e-12);
    EXPECT_NEAR(Ausschnitt.MeterProPixelY, mpp, 1e-12);
    // The view's centre moves towards the side with the larger overhang. With 50 pixels at the
    // left, none at the right and 0.008 m per pixel it lies at 3.0 − 0.2 = 2.8 m.
    EXPECT_NEAR((Ausschnitt.AusschnittXMin + Ausschnitt.AusschnittXMax) / 2, 3.0 + (rand.rechts - rand.links) * mpp / 2, 1e-9);
    EXPECT_NEAR((Ausschnitt.AusschnittYMin + Ausschnitt.AusschnittYMax) / 2, 2.0 + (rand.oben - rand.unten) * mpp / 2, 1e-9);
    // Every load symbol lies inside the drawing area with the margin.
    const int l = KnotenListe[0].xPix, o = KnotenListe[1].yPix, r = KnotenListe[2].xPix, u = KnotenListe[0].yPix;
    // A tenth on top of the content leaves (1 − 1 / 1.1) / 2 = 4.5 % of the area on either side;
    // testing against 4 % allows for rounding to whole pixels.
    EXPECT_GE(l - rand.links, static_cast<int>(0.04 * w));
    EXPECT_GE(o - rand.oben, static_cast<int>(0.04 * h));
    EXPECT_LE(r + rand.rechts, static_cast<int>(0.96 * w) + 1);
    EXPECT_LE(u + rand.unten, static_cast<int>(0.96 * h) + 1);
    EXPECT_EQ(fenster->StatusPanel(2)->text().toStdString().substr(0, 7), " x = [ ");

    // Nodes at their pixels; the supports drawn in purple.
    EXPECT_EQ(KnotenListe[2].xPix, Ausschnitt.PixX(6.0));
    EXPECT_EQ(KnotenListe[2].yPix, Ausschnitt.PixY(4.0));
    const QImage bild = fenster->Paint->Puffer();
    EXPECT_GT(testhilfe::Anzahl(bild, platform::RGB(128, 0, 128)), 20);
}

TEST_F(HauptfensterTest, StartMitFehlenderOderBeschaedigterDatei)
{
    Starte({Ordner() + "gibtesnicht.rxm"});
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(KnotenListe.Count(), 0);
    // The same two load cases as after a start without a file, so the failed load leaves the
    // default state.
    EXPECT_EQ(LastfallListe.Count(), 2);
    // The first window is given up before the globals are reset; Starte then fills fenster anew.
    GibProgrammfensterFrei(std::move(fenster));
    SetzeAllesZurueck();

    const std::string kaputt = Ordner() + "kaputt.rxm";
    {
        // The inner block closes the stream, so the bytes are on disk before Starte reads the
        // file.
        std::ofstream f(kaputt, std::ios::binary);
        f << "Dies ist kein Rahmex-Modell, nur ein paar Bytes.";
    }
    Starte({kaputt});
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(KnotenListe.Count(), 0);
    EXPECT_FALSE(dialoge.Protokoll().empty());   // the reader said what was wrong
}

TEST_F(HauptfensterTest, ErzeugungSchrittFuerSchritt)
{
    Starte();
    ASSERT_EQ(LastfallListe.Count(), 2);
    EXPECT_TRUE(LastfallListe[0].Anzeige);   // created hidden; every drawing shows it
    EXPECT_TRUE(LastfallListe[1].Anzeige);
    EXPECT_EQ(AktLastfallNr, 1);
    ASSERT_EQ(LastverlaufListe.Count(), 1);
    const int n = Berechnungsparameter.AnzLastschritte;
    ASSERT_GT(n, 0);
    const TLastverlauf& v = LastverlaufListe[0];
    // One entry more than there are steps: 10 steps give 11 entries, the last of them at 100.
    ASSERT_EQ(v.Lastschritte.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(v.LastschrittTyp, Verlaufsform::Linear);
    EXPECT_DOUBLE_EQ(v.Lastschritte.back(), 100.0);
    EXPECT_EQ(v.LastschrittF.front(), 1);
    EXPECT_EQ(v.LastschrittF.back(), 1);
    // Compares addresses, which is why v must be a reference into the list and not a copy.
    EXPECT_EQ(AktLastverlauf, &v);
    EXPECT_TRUE(FedernAnzeigen);
    EXPECT_TRUE(LastenAnzeigen);
    EXPECT_FALSE(LastfallFensterOffen);
    EXPECT_EQ(UndoPosition, 31);
    EXPECT_FALSE(ProgrammDatum.empty());
    EXPECT_EQ(ProgrammDatum.substr(ProgrammDatum.size() - 4), " Uhr");
    EXPECT_GE(fenster->PB2.width(), 2000);
    EXPECT_EQ(Zeichenparameter.LagerFarbe, platform::RGB(128, 0, 128));
    // An empty model fits −5 … 5 m with the margin.
    EXPECT_LE(Ausschnitt.AusschnittXMin, -5.5 + 1e-9);
    // The default width of 10 m grows by a tenth to 11 m, hence ±5.5. These are bounds and not
    // exact values, because the height may be the tighter direction and widen the view.
    EXPECT_GE(Ausschnitt.AusschnittXMax, 5.5 - 1e-9);
    EXPECT_EQ(fenster->StatusPanel(0)->text().toStdString(), " Abs = ( 0.000 / 0.000 )");
    EXPECT_EQ(fenster->minimumSize(), QSize(800, 400));
}

} // namespace
} // namespace rahmex::test

namespace rahmex::test {
namespace {

TEST_F(HauptfensterTest, BaustoffeAusDemProgrammordner)
{
    // The files must be in place before the start. QFile::copy doesn't overwrite, so the assertion
    // also fails if the folder already holds one of them.
    for (const char* name : {"Baustoffe.qsk", "Rahmex-Baustoffe.qsk"})
        ASSERT_TRUE(QFile::copy(QString(PROGRAMMDATEN) + "/" + name, QString::fromStdString(Ordner() + name)));
    Starte();
    EXPECT_GT(BaustoffBibliothek.Count(), 10);
    ASSERT_EQ(BaustoffListe.Count(), 2);   // a concrete first, a reinforcing steel second
    EXPECT_TRUE(BaustoffListe[0].Beton);
    EXPECT_FALSE(BaustoffListe[1].Beton);
    EXPECT_EQ(AktMaterial, &BaustoffListe[1]);

    // New reads the default materials again.
    Aktion("mn_Neu")->trigger();
    // Still two: New replaces the materials, while appending would give four.
    EXPECT_EQ(BaustoffListe.Count(), 2);
}

TEST_F(HauptfensterTest, OhneBaustoffdateienLeer)
{
    Starte();
    EXPECT_EQ(BaustoffBibliothek.Count(), 0);
    EXPECT_EQ(BaustoffListe.Count(), 0);
    EXPECT_TRUE(dialoge.Protokoll().empty());   // no message
}

} // namespace
} // namespace rahmex::test

namespace rahmex::test {
namespace {

TEST_F(HauptfensterTest, RelativerDateinameWirdVollstaendig)
{
    const std::string datei = SchreibeBeispiel();
    // The current directory belongs to the whole process, so it is put back right after the start,
    // before a check can fail.
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Ordner())));
    Starte({"Stahlrahmen.rxm"});
    QDir::setCurrent(vorher);
    EXPECT_EQ(KnotenListe.Count(), 4);
    // The canonical path has symbolic links resolved, so it may differ from the path
    // SchreibeBeispiel returned. For the same reason the folder below is compared with that of
    // SystemDateiName and not with Ordner().
    EXPECT_EQ(SystemDateiName, QFileInfo(QString::fromStdString(datei)).canonicalFilePath().toStdString());
    EXPECT_EQ(DatenVerzeichnis, platform::OrdnerVon(SystemDateiName));
}

} // namespace
} // namespace rahmex::test
