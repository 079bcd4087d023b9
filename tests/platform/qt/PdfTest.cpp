/*
 * Prints one page into a PDF file through QPrinter, with no printer needed, using the same canvas
 * class that draws on screen. The page gets figures, a line in an inverting mode, and horizontal
 * and upright text. Afterwards the file is checked from outside: its size, its header and, where
 * pdftotext is installed, the text it holds.
 */
#include "platform/qt/QtCanvas.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(QtCanvasPdf, DruckInPdfOhneDrucker)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath("seite.pdf");

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    {
        QPainter p;
        ASSERT_TRUE(p.begin(&drucker));
        QtCanvas c(p);
        EXPECT_EQ(c.PixelProZoll(), drucker.resolution());
        EXPECT_GT(c.PixelProZoll(), 96);
        c.SetzeStift({clBlack, 3, StiftStil::Solid, StiftModus::Copy});
        c.Rechteck(100, 100, 2000, 1000);
        c.Ellipse(200, 200, 1900, 900);
        // The inverting modes do not exist on paper: drawn as plain copies.
        c.SetzeStift({clBlack, 1, StiftStil::Solid, StiftModus::NotMerge});
        c.Linie(100, 1200, 2000, 1200);
        Schrift s;
        s.groesse = 14;
        c.SetzeSchrift(s);
        c.Text(300, 1300, "Rahmentragwerk 42");
        // Angles count in tenths of a degree, so 900 is a quarter turn. TextGroesse then returns
        // the turned box, which is higher than wide.
        s.winkel = 900;
        c.SetzeSchrift(s);
        c.Text(200, 3000, "Hochkant");
        const Groesse g = c.TextGroesse("Hochkant");
        EXPECT_GT(g.cy, g.cx);
        // The painter must end before the file is read, since the PDF is completed only then.
        p.end();
    }
    QFile f(datei);
    ASSERT_TRUE(f.exists());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GT(f.size(), 500);
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    f.close();

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Skipping leaves the test here; the checks above have already run.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext not installed: text of the page not checked";
    QProcess proc;
    // The dash as output name makes pdftotext write to standard output.
    proc.start(pdftotext, {datei, "-"});
    ASSERT_TRUE(proc.waitForFinished());
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Rahmentragwerk 42")) << text.toStdString();
}
