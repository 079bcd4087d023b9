/*
 * Drives the metafile viewer through its real widgets: a test opens it with ShowMetaFile on the
 * chart from Kurvenbild, clicks tool buttons found by object name or moves the mouse, then reads
 * the pixel buffer, the view state, written files or the clipboard. The fixture redirects message
 * boxes into a scripted recorder, so their texts can be asserted and nothing blocks. Open viewers
 * and installed print functions outlive a test body, so the teardown clears both. The last two
 * tests do without the window: one hands saved metafiles to external converters, the other prints
 * straight into a PDF.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QToolButton>

#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/qt/PaintSurface.h"
#include "tavolo/Diagramm.h"
#include "tavolo/MetaDatei.h"
#include "tavolo/gui/DiagrammBild.h"
#include "tavolo/gui/Drucken.h"
#include "tavolo/gui/TMetaFileForm.h"

#include <filesystem>
#include <fstream>
#include <tuple>

namespace tavolo {
namespace {

// A moment-curvature chart with a falling branch.
platform::Picture Kurvenbild()
{
    Diagramm d;
    d.art = DiagrammArt::MkLinien;
    d.breite = 700;
    d.hoehe = 500;
    d.rand = 24;
    d.textX = "k [1/km]";
    d.textY = "M [kNm]";
    Kurve k;
    // The moment peaks at 180 for x = 8 and drops to 150 and 120 after it. That drop is what the
    // pixel tests look for in red, although the curve's own colour is blue.
    k.x = {0, 2, 4, 6, 8, 10, 12};
    k.y = {0, 80, 140, 170, 180, 150, 120};
    k.farbe = platform::clBlue;
    k.breite = 3;
    d.kurven.push_back(k);
    platform::Picture bild;
    ZeichneDiagrammBild(bild, d);
    return bild;
}

// Counts exact colour matches. The mask drops the alpha byte, so an opaque pixel equals a colour
// without alpha; blended edge pixels do not count, hence the callers compare with a lower bound.
int Pixel(const QImage& b, QRgb farbe)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((b.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) ++n;
    return n;
}

class Betrachterfenster : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The windows are collected before the first is deleted. Should deleting one take another
        // with it, its QPointer reads null and the delete does nothing.
        std::vector<QPointer<TMetaFileForm>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TMetaFileForm*>(w)) offen.emplace_back(f);
        for (auto& f : offen) delete f.data();
        // The print functions are global; left in place, a test's lambda would be called by later
        // tests.
        SetzeDruckfunktionen(nullptr, nullptr);
    }
    // Must stay declared before umleitung, which refers to it: members are built in this order and
    // destroyed in reverse.
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(Betrachterfenster, ZeigtDasDiagrammUndSchreibtEinBild)
{
    TMetaFileForm* f = TMetaFileForm::ShowMetaFile("Momenten-Krümmungs-Linie", Kurvenbild());
    f->resize(720, 560);
    // Lets the resize and the painting happen before the buffer is read.
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle().toStdString(), "Momenten-Krümmungs-Linie");
    const QImage bild = f->MyGraphic()->Puffer();
    EXPECT_GT(Pixel(bild, qRgb(0, 0, 255)), 50);    // the rising branch
    EXPECT_GT(Pixel(bild, qRgb(255, 0, 0)), 20);    // the falling one
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(f->grab().save(QString(ARTEFAKTE) + "/tavolo_betrachter.png"));
    EXPECT_TRUE(f->findChild<QToolButton*>("BtnZoomIn")->toolTip() == QString::fromUtf8("Vergrößern"));
}

TEST_F(Betrachterfenster, ZoomrahmenMitDerMaus)
{
    TMetaFileForm* f = TMetaFileForm::ShowMetaFile("Bild", Kurvenbild());
    QApplication::processEvents();
    // The visible width in picture units is the measure of the zoom below: smaller means zoomed
    // in.
    const double breite = f->Ansicht().MFx2 - f->Ansicht().MFx1;
    f->findChild<QToolButton*>("BtnZoom")->click();
    EXPECT_EQ(f->Ansicht().MausStatus, ZoomBereit);
    EXPECT_TRUE(f->findChild<QToolButton*>("BtnZoom")->isChecked());
    testhilfe::MausTreiber maus(*f->MyGraphic());
    // The box is 80 by 70 pixels and drawn backwards, so its corners have to be put in order
    // before the zoom.
    maus.Ziehen({120, 100}, {40, 30});   // from the lower right to the upper left
    // The zoom mode serves for one box: after the release the status is idle and the button is up
    // again.
    EXPECT_EQ(f->Ansicht().MausStatus, Leerlauf);
    EXPECT_EQ(f->Ansicht().ZoomStatus, 0);
    EXPECT_FALSE(f->findChild<QToolButton*>("BtnZoom")->isChecked());
    EXPECT_LT(f->Ansicht().MFx2 - f->Ansicht().MFx1, breite / 2);
    // A middle-button drag pans without a mode.
    const double x1 = f->Ansicht().MFx1;
    // The picture follows the mouse 50 pixels to the right, so the left edge of the view moves to
    // a smaller x.
    maus.Ziehen({100, 100}, {150, 100}, 4, Qt::MiddleButton);
    EXPECT_LT(f->Ansicht().MFx1, x1);
    EXPECT_EQ(f->Ansicht().ZoomStatus, 1);
    // Zoom all and the wheel.
    f->findChild<QToolButton*>("BtnZoomAll")->click();
    // Measured after zooming to the whole picture, as the base for the wheel step.
    const double alles = f->Ansicht().MFx2 - f->Ansicht().MFx1;
    maus.Rad({50, 50}, 1);
    // One wheel notch leaves 0.9 of the visible width. With part of the picture now hidden, the
    // scroll bar gets a range.
    EXPECT_NEAR(f->Ansicht().MFx2 - f->Ansicht().MFx1, 0.9 * alles, 1e-6 * alles);
    EXPECT_GT(f->ScrollH()->maximum(), 0);
}

TEST_F(Betrachterfenster, SpeichernLadenUndKaputteDatei)
{
    const auto ordner = std::filesystem::temp_directory_path();
    const std::string txt = (ordner / "tavolo_betrachter.txt").string();
    const std::string wmf = (ordner / "tavolo_betrachter.WMF").string();
    TMetaFileForm* f = TMetaFileForm::ShowMetaFile("Bild", Kurvenbild());
    auto speichern = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Speichern);
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    // The form takes over the dialogs; these raw pointers remain for scripting further answers
    // while the form keeps them.
    auto* s = speichern.get();
    auto* o = oeffnen.get();
    f->SaveDialog = std::move(speichern);
    f->OpenDialog = std::move(oeffnen);

    // An ending that names no metafile is kept and .emf is added: tavolo_betrachter.txt becomes
    // tavolo_betrachter.txt.emf. The .WMF below is accepted as it stands, capitals included, and
    // selects the other format.
    s->Waehle(txt);
    f->findChild<QToolButton*>("BtnSave")->click();
    EXPECT_TRUE(std::filesystem::exists(txt + ".emf"));
    EXPECT_EQ(f->windowTitle().toStdString(), "Betrachter für Metafiles: tavolo_betrachter.txt.emf");
    s->Waehle(wmf);
    f->BtnSaveClick();
    std::ifstream w(wmf, std::ios::binary);
    std::uint32_t schluessel = 0;
    // The four bytes go straight into the integer, so the comparison relies on a little-endian
    // machine.
    w.read(reinterpret_cast<char*>(&schluessel), 4);
    EXPECT_EQ(schluessel, 0x9AC6CDD7u);   // the old format

    o->Waehle(txt + ".emf");
    f->findChild<QToolButton*>("BtnLoad")->click();
    EXPECT_EQ(f->windowTitle().toStdString(), "tavolo_betrachter.txt.emf");
    // Compares the recorded drawing commands, not pixels: the way through EMF has to return the
    // same list that a fresh chart gives.
    EXPECT_TRUE(f->Bild().Befehle() == Kurvenbild().Befehle());

    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the load.
    std::ofstream(txt, std::ios::binary) << "kein Bild";
    o->Waehle(txt);
    f->BtnLoadClick();
    // One message in the whole test: the two saves and the good load before it reported nothing.
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_NE(dialoge.Texte()[0].find("tavolo_betrachter.txt"), std::string::npos);
    EXPECT_EQ(f->windowTitle().toStdString(), "tavolo_betrachter.txt.emf");   // unchanged
    for (const auto& p : {txt, txt + ".emf", wmf}) std::filesystem::remove(p);
}

TEST_F(Betrachterfenster, DruckenKopierenInfoUndKaskade)
{
    // Static, so that the lambda can write them without a capture.
    static const platform::Picture* gedruckt = nullptr;
    static std::string datei;
    SetzeDruckfunktionen(nullptr, [](const platform::Picture* b, const char* d) -> std::int32_t {
        gedruckt = b;
        // A window opened without a file passes null, which must not reach the std::string.
        datei = d ? d : "(keine)";
        return 1;
    });
    TMetaFileForm* a = TMetaFileForm::ShowMetaFile("A", Kurvenbild());
    TMetaFileForm* b = TMetaFileForm::ShowMetaFile("B", Kurvenbild(), "/modelle/Halle.rah");
    // Each new window is shifted by 21 pixels both ways from the one before.
    EXPECT_EQ(b->x() - a->x(), 21);
    EXPECT_EQ(b->y() - a->y(), 21);
    EXPECT_EQ(TMetaFileForm::Letzter(), b);
    b->findChild<QToolButton*>("BtnPrint")->click();
    // Compares addresses: the print function gets the window's own picture, not a copy.
    EXPECT_EQ(gedruckt, &b->Bild());
    EXPECT_EQ(datei, "/modelle/Halle.rah");   // the opener's file goes with the picture to the print
    a->findChild<QToolButton*>("BtnPrint")->click();
    EXPECT_EQ(datei, "(keine)");
    b->findChild<QToolButton*>("BtnCopy")->click();
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->hasImage());
    EXPECT_TRUE(m->data("image/svg+xml").startsWith("<?xml"));
    b->findChild<QToolButton*>("BtnInfo")->click();
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_NE(dialoge.Texte()[0].find("Version 1.2"), std::string::npos);
    QPointer<TMetaFileForm> zu = b;
    b->close();
    // A deletion by deleteLater waits for the event loop; sending the DeferredDelete events
    // carries it out here, and the QPointer turns null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(zu);
    // Window A is still open, yet Letzter does not fall back to it.
    EXPECT_EQ(TMetaFileForm::Letzter(), nullptr);
}

// Where a converter of another program is installed, the chart saved as EMF and WMF shows its
// curve there too (its SVG drawn by Qt's SVG renderer).
TEST_F(Betrachterfenster, DiagrammInAnderemProgramm)
{
    const auto ordner = std::filesystem::temp_directory_path();
    int geprueft = 0;
    for (const auto& [format, name, befehl] :
         {std::tuple{MetaFormat::Emf, "tavolo_diagramm.emf", "emf2svg-conv -i %1 -o %2"},
          std::tuple{MetaFormat::Wmf, "tavolo_diagramm.wmf", "wmf2svg -o %2 %1"}}) {
        // The first word of the command is the program, such as wmf2svg.
        const QString programm = QString(befehl).section(' ', 0, 0);
        if (QStandardPaths::findExecutable(programm).isEmpty()) continue;
        const QString ein = QString::fromStdString((ordner / name).string()), aus = ein + ".svg";
        ASSERT_TRUE(SpeichereMetaDatei(ein.toStdString(), Kurvenbild(), format));
        // Both names are filled in at once, so a percent sign in the first path is not taken for a
        // placeholder. Without the program name, the WMF case leaves -o, output, input.
        QStringList argumente = QString(befehl).arg(ein, aus).split(' ');
        argumente.removeFirst();
        EXPECT_EQ(QProcess::execute(programm, argumente), 0) << programm.toStdString();
        QSvgRenderer svg(aus);
        ASSERT_TRUE(svg.isValid()) << programm.toStdString();
        QImage bild(700, 500, QImage::Format_RGB32);
        // A new QImage has undefined content; without the fill, stray pixels could be counted as
        // curve.
        bild.fill(Qt::white);
        QPainter p(&bild);
        svg.render(&p);
        // The painter has to finish before the image is read.
        p.end();
        int blau = 0, rot = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Looser than Pixel, since a foreign converter and the SVG renderer may shift or
                // blend the colours. Each true comparison adds 1.
                blau += c.blue() > 200 && c.red() < 80 && c.green() < 80;
                rot += c.red() > 200 && c.blue() < 80 && c.green() < 80;
            }
        EXPECT_GT(blau, 50) << programm.toStdString();
        EXPECT_GT(rot, 20) << programm.toStdString();
        QDir().mkpath(ARTEFAKTE);
        bild.save(QString(ARTEFAKTE) + "/" + name + ".png");
        QFile::remove(ein);
        QFile::remove(aus);
        ++geprueft;
    }
    // Reports a skip, so that a run without converters does not look like a passed check.
    if (geprueft == 0) GTEST_SKIP() << "no converter of EMF or WMF installed";
}

TEST_F(Betrachterfenster, DruckInPdfOhneDialog)
{
    const auto pdf = (std::filesystem::temp_directory_path() / "tavolo_bild.pdf").string();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pdf));
    DruckeBildAuf(drucker, Kurvenbild());
    // Read right after the print, so the PDF must be complete when DruckeBildAuf returns;
    // file_size throws if there is none.
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
    // Uses the same printer again for text with CR LF line ends; the test asks no more than that
    // it runs through.
    DruckeTextAuf(drucker, "Zeile 1\r\nZeile 2", "Titel");
    std::filesystem::remove(pdf);
}

} // namespace
} // namespace tavolo
