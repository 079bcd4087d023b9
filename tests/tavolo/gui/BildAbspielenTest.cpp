// Text pages laid out for the screen keep their columns on a printer: font sizes are passed on
// with their fraction, so that an index written after its letter stays after it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/qt/QtCanvas.h"
#include "tavolo/TextDruckseiten.h"
#include "tavolo/gui/BildAbspielen.h"
#include "tavolo/gui/TPVWDruckFrm.h"

namespace tavolo {
namespace {

TEST(BildAbspielen, SchriftgroessenMitBruchteilAufDemDrucker)
{
    platform::Picture bild(DruckseiteBreite, DruckseiteHoehe);
    std::string rest = "   Knoten 1  F.x = 20 kN\r\n";
    int y = 170;
    TextAufSeiten(bild, rest, y, TextBereich{});

    // A page of 600 pixels per inch, the page picture scaled to 2.1 of its units.
    QImage seite(2700, 3700, QImage::Format_RGB32);
    seite.setDotsPerMeterX(23622);
    seite.setDotsPerMeterY(23622);
    seite.fill(Qt::white);
    QPainter p(&seite);
    platform::QtCanvas c(p);
    ASSERT_EQ(c.PixelProZoll(), 600);
    const double skala = 2.1;
    SpieleBildAb(bild, c, skala, 0, 0);
    // The last font was the text's (14 points on the screen's scale, 29 after scaling): 29 ·
    // 96 / 600 = 4.64 points of the device; whole points (5) would be 8 % wider than its column.
    EXPECT_NEAR(p.font().pointSizeF(), 29 * 96.0 / 600.0, 0.01);
    // The text's own size: a column of the layout equals a character of the device's font.
    // The index: 11 · 2.1 = 23 after the picture's rounding, 3.68 points (whole: 4, 9 % off).
    c.SchriftenWieBildschirm(96);
    c.SetzeSchrift({DruckSchriftart, 23});
    EXPECT_NEAR(p.font().pointSizeF(), 23 * 96.0 / 600.0, 0.01);
    // Ended: sizes as given again.
    c.SchriftenWieBildschirm(0);
    c.SetzeSchrift({DruckSchriftart, 23});
    EXPECT_EQ(p.font().pointSize(), 23);
    p.end();
}

// A text page printed to PDF at the printer's resolution: the run after an index and the file
// name with its extension come out as laid out (RAHMEX_PDF_BEHALTEN keeps the file).
TEST(BildAbspielen, TextseiteAlsPdf)
{
    Seitenrahmen rahmen;
    rahmen.dateiName = "/daten/Rahmen2x2_Bettung.rxm";
    const auto seiten = TextDruckseiten("Eingabedaten - Rahmen2x2_Bettung.rxm",
                                        "Rahmex Eingabedaten für: Rahmen2x2_Bettung.rxm\r\n"
                                        "   Knoten 1  F.x = 20 kN  F.y = 1E16 kN/m\r\n"
                                        "       Bew. unten   A.s1 = 12.57 cm²   d.1 = 0.05 m\r\n",
                                        rahmen);
    ASSERT_EQ(seiten.size(), 1u);
    const auto pdf = std::filesystem::temp_directory_path() / "tavolo_textseite_test.pdf";
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(DruckeSeitenAuf(drucker, {seiten[0].get()}, {0}));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    if (!std::getenv("RAHMEX_PDF_BEHALTEN")) std::filesystem::remove(pdf);
}

// The listing's heading in the page preview, whose scale rounds the font to whole points: the
// model's name "Rahmen2x2.rxm" shows without a gap (no blank stretch wider than a blank and
// the bearings of its neighbours), at every scale of the preview's zoom.
TEST(BildAbspielen, DateinameInDerVorschauOhneLuecke)
{
    platform::Picture bild(DruckseiteBreite, DruckseiteHoehe);
    std::string rest = "Rahmex Eingabedaten für: Rahmen2x2.rxm\r\n";
    int y = 170;
    TextAufSeiten(bild, rest, y, TextBereich{});
    for (const double skala : {0.35, 0.45, 0.55, 0.7, 1.0}) {
        QImage seite(static_cast<int>(DruckseiteBreite * skala) + 1, static_cast<int>(DruckseiteHoehe * skala) + 1,
                     QImage::Format_RGB32);
        seite.fill(Qt::white);
        {
            QPainter p(&seite);
            platform::QtCanvas c(p);
            ASSERT_EQ(c.PixelProZoll(), 96);
            SpieleBildAb(bild, c, skala, 0, 0);
        }
        std::vector<bool> tinte(static_cast<std::size_t>(seite.width()), false);
        for (int yy = 0; yy < seite.height(); ++yy)
            for (int x = 0; x < seite.width(); ++x)
                if (qGray(seite.pixel(x, yy)) < 160) tinte[static_cast<std::size_t>(x)] = true;
        int erste = -1, letzte = -1, luecke = 0, lauf = 0;
        for (int x = 0; x < seite.width(); ++x) {
            if (!tinte[static_cast<std::size_t>(x)]) {
                ++lauf;
                continue;
            }
            if (erste >= 0) luecke = std::max(luecke, lauf);
            if (erste < 0) erste = x;
            letzte = x;
            lauf = 0;
        }
        ASSERT_GE(erste, 0) << skala;
        const double spalte = Zeichenbreite(14) * skala;
        EXPECT_LT(luecke, 2.0 * spalte) << skala;
        EXPECT_GT(letzte - erste, 30 * spalte) << skala;
    }
}

} // namespace
} // namespace tavolo
