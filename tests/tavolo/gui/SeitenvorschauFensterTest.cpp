/*
 * Tests the page preview, a modal dialog: PVW_ShowMetaFile does not return until the dialog
 * closes. A test therefore queues a zero-delay timer first, whose lambda runs inside the dialog's
 * event loop, operates the widgets and ends with the print that closes the dialog. What the print
 * left behind is checked after the call returns. The steps in the long lambda build on each other,
 * since page, zoom and print range carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Zwischenablage.h"
#include "tavolo/TextDruckseiten.h"
#include "tavolo/gui/TPVWDruckFrm.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavolo {
namespace {

// Page objects of a PDF file.
int PdfSeitenzahl(const std::string& pfad)
{
    // Searches the raw bytes, so it depends on a PDF writer that leaves the page objects
    // uncompressed and spaced exactly like this. A missing file gives an empty text and thus 0.
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    const std::string t = inhalt.str();
    int n = 0;
    for (std::size_t p = t.find("/Type /Page"); p != std::string::npos; p = t.find("/Type /Page", p + 1))
        if (t.compare(p, 12, "/Type /Pages") != 0) ++n;
    return n;
}

// Three text pages.
std::vector<std::unique_ptr<platform::Picture>> DreiSeiten()
{
    Seitenrahmen r;
    // A fixed date keeps the pages the same from run to run.
    r.datum = "14.12.2026";
    std::string text;
    // 150 short lines spread over three pages; a change to the page layout that alters this shows
    // up first in the size check of the long test.
    for (int i = 0; i < 150; ++i) text += " Zeile " + std::to_string(i) + "\r\n";
    return TextDruckseiten("Bericht", text, r);
}

// Reads the red channel alone, which is enough for grey, where the three channels are equal.
int Grau(const QImage& b, int x, int y) { return qRed(b.pixel(x, y)); }

TEST(SeitenvorschauFenster, ZoomBoxVerschiebenBlaetternKopierenUndDrucken)
{
    const auto seiten = DreiSeiten();
    ASSERT_EQ(seiten.size(), 3u);
    // Plain pointers: seiten owns the pages and has to outlive the preview call.
    std::vector<const platform::Picture*> liste;
    for (const auto& s : seiten) liste.push_back(s.get());
    TPVWDruckFrm v;
    const auto pdf = std::filesystem::temp_directory_path() / "tavolo_vorschau_test.pdf";
    // Removes a leftover, so the pages counted at the end come from this run.
    std::filesystem::remove(pdf);
    // Proves that the lambda ran; otherwise its checks could drop out unnoticed.
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        gelaufen = true;
        // Lets the dialog lay itself out and paint before its size and buffer are read.
        QApplication::processEvents();
        platform::PaintSurface* f = v.Zeichenflaeche();
        const int W = f->width(), H = f->height();
        // Grey margin of 160 around the whole page, the page white inside its outline.
        const QImage vorher = f->Puffer();
        // Left, top, right and bottom of the page in buffer pixels; the mouse points below are set
        // relative to it.
        const auto r = v.Steuerung().Seitenrechteck();
        EXPECT_EQ(Grau(vorher, 0, 0), 160);
        EXPECT_EQ(Grau(vorher, r[0] + 5, r[1] + 3), 255);
        EXPECT_EQ(Grau(vorher, r[2], r[1] + 40), 64);   // the darkest shadow line next to the page

        // The zoom box button arms the box; the rubber band inverts the buffer and is erased again.
        auto* zoom = v.findChild<QPushButton*>("BtnZoom");
        const QPoint mitte = zoom->rect().center();
        testhilfe::MausTreiber(*zoom).Druecken(mitte).Loslassen(mitte);
        EXPECT_TRUE(zoom->isChecked());
        testhilfe::MausTreiber m(*f);
        // Both points lie inside the page and span a box of 100 by 70 pixels.
        const QPoint a(r[0] + 20, r[1] + 20), b(r[0] + 120, r[1] + 90);
        m.Druecken(a).Bewegen(b);
        const QImage band = f->Puffer();
        // This point lies on the upper edge of the band, where white 255 must have become 0.
        EXPECT_EQ(Grau(band, a.x() + 50, a.y()), 255 - Grau(vorher, a.x() + 50, a.y()));
        m.Bewegen(b + QPoint(0, 10));
        // The band's lower edge ran through this point until the move by 10 pixels; now the old
        // pixel has to be back.
        EXPECT_EQ(f->Puffer().pixel(b.x() - 10, b.y()), vorher.pixel(b.x() - 10, b.y()));
        const double breite = v.Ansicht().x2 - v.Ansicht().x1;
        // The zoom happens on release, which also pops the button up and frees the mouse.
        m.Loslassen(b + QPoint(0, 10));
        EXPECT_FALSE(zoom->isChecked());
        EXPECT_LT(v.Ansicht().x2 - v.Ansicht().x1, breite / 2);
        EXPECT_EQ(v.Steuerung().mausStatus, MausFrei);

        // Dragging moves the page with the mouse.
        const double x1 = v.Ansicht().x1, s = v.Ansicht().v;
        m.Ziehen(QPoint(W / 2, H / 2), QPoint(W / 2 + 40, H / 2));
        // s is pixels per page unit, so 40 pixels to the right lower the left edge of the view by
        // 40 / s.
        EXPECT_NEAR(v.Ansicht().x1, x1 - 40 / s, 1e-6);

        // Scrolling past the end of page 1 shows the top of page 2.
        v.ZoomAlles();
        auto* scrollV = v.findChild<QScrollBar*>("ScrollV");
        // The bar comes to rest at 1 after the page change, so its end has to lie beyond that for
        // the jump to be a real scroll.
        ASSERT_GT(scrollV->maximum(), 1);
        scrollV->setValue(scrollV->maximum());
        // setValue signals at once, so the new page is already set. AktuelleSeite counts from 0
        // and the label from 1: index 1 reads 2/3.
        EXPECT_EQ(v.AktuelleSeite(), 1);
        EXPECT_EQ(scrollV->value(), 1);
        EXPECT_EQ(v.findChild<QLabel*>("PanelMF")->text().toStdString(), "2/3");
        // Page Down reaches the preview through a focused page field; the field keeps its value.
        auto* von = v.findChild<QSpinBox*>("EditSeiteVon");
        // Left to itself, a spin box would take Page Down as a step of its own value.
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(von, &runter);
        EXPECT_EQ(v.AktuelleSeite(), 2);
        EXPECT_EQ(von->value(), 1);
        // Entering a page field chooses "Seiten von"; all pages again for the print below.
        QFocusEvent fokus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(von, &fokus);
        EXPECT_TRUE(v.findChild<QRadioButton*>("CheckSeite03")->isChecked());
        v.WaehleBereich(Druckbereich::Alle);

        // The page onto the clipboard.
        platform::RecordingBildablage ablage;
        // Puts a recorder in place of the real clipboard. The former one goes back right after the
        // click, because the recorder dies with this lambda.
        platform::Bildablage* alt = platform::SetzeBildablage(&ablage);
        v.findChild<QPushButton*>("BtnCopy")->click();
        platform::SetzeBildablage(alt);
        ASSERT_EQ(ablage.Bilder.size(), 1u);
        EXPECT_EQ(ablage.Bilder[0].size(), QSize(1240, 1754));

        // The PDF printer's values, then all pages into the file.
        QComboBox* drucker = v.Druckerliste();
        // The PDF entry is the last in the list, however many printers are installed.
        drucker->setCurrentIndex(drucker->count() - 1);
        EXPECT_EQ(v.findChild<QLabel*>("LabPapier")->text().toStdString(), "21 cm x 29,7 cm");
        EXPECT_EQ(v.findChild<QLabel*>("LabResolution")->text().toStdString(), "1200 dpi x 1200 dpi");
        EXPECT_NE(v.findChild<QLabel*>("LabArea")->text().toStdString().find(" cm x "), std::string::npos);
        {
            auto dialog = std::make_unique<platform::ScriptedDateiDialog>();   // the name the user gives
            dialog->Waehle(pdf.string());
            v.PdfDialog = std::move(dialog);
        }
        // Has to be the last step, since a successful print closes the dialog and lets
        // PVW_ShowMetaFile return.
        EXPECT_TRUE(v.BtnDruckenClick());
    });
    v.PVW_ShowMetaFile(liste, false, "Test: Bericht");
    EXPECT_TRUE(gelaufen);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(PdfSeitenzahl(pdf.string()), 3);
    std::filesystem::remove(pdf);
}

TEST(SeitenvorschauFenster, DruckfehlerMeldetUndSchliesst)
{
    const auto seiten = DreiSeiten();
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    TPVWDruckFrm v;
    // Starts as true, so a false at the end can come from the print alone.
    bool ok = true;
    QTimer::singleShot(0, [&] {
        QComboBox* drucker = v.Druckerliste();
        drucker->setCurrentIndex(drucker->count() - 1);
        {
            auto dialog = std::make_unique<platform::ScriptedDateiDialog>();   // the name the user gives
            // The folder does not exist, so the file cannot be created.
            dialog->Waehle("/gibt/es/nicht/seiten.pdf");
            v.PdfDialog = std::move(dialog);
        }
        ok = v.BtnDruckenClick();
    });
    v.PVW_ShowMetaFile({seiten[0].get()}, false, "T");
    EXPECT_FALSE(ok);
    // The dialog closes after a failed print too; otherwise the call above would not have
    // returned.
    EXPECT_FALSE(v.isVisible());
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Beim Drucken der Ergebnisse trat folgender Fehler auf:\r\n\r\n        "
                                  "Die Datei konnte nicht geschrieben werden: /gibt/es/nicht/seiten.pdf");
}

TEST(SeitenvorschauFenster, LeereSeitenlisteZeigtNichts)
{
    TPVWDruckFrm v;
    // No timer is queued here: if the dialog opened, nothing would close it and the test would
    // hang. An empty list has to be refused before that.
    EXPECT_EQ(v.PVW_ShowMetaFile({}, false, "T"), QDialog::Rejected);
    EXPECT_FALSE(v.isVisible());
}

} // namespace
} // namespace tavolo
