/*
 * Prints texts and pictures. The two entry functions hand the job to a registered function if
 * there is one; otherwise Drucke prepares a QPrinter, for a real printer or for a PDF file, and
 * calls back to have the pages painted. The page functions know nothing of dialogs and work on
 * whatever printer they are given. The registered functions, the save dialog and the last PDF name
 * are shared by the whole process and carry no locking.
 */
#include "tavolo/gui/Drucken.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Druckdatei.h"
#include "platform/core/Picture.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/QtSprache.h"
#include "tavolo/Drucklayout.h"
#include "tavolo/gui/BildAbspielen.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <functional>
#include <memory>
#include <optional>

namespace tavolo {

namespace {

// Null means that no function is registered and the way through Qt is taken.
TDruckeText druckeText = nullptr;
TDruckeMetaFile druckeMetaFile = nullptr;

std::string letztePdfDatei;

// Prints the pages through Qt's print dialog; without installed printers into a PDF file whose
// name the user chooses in the save dialog (the last one proposed again), written to a temporary
// file that replaces the chosen one only when complete. False when cancelled or failed.
bool Drucke(const std::string& titel, QWidget* eltern, const std::function<void(QPrinter&)>& seiten)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(QString::fromStdString(titel));
        QPrintDialog d(&drucker, eltern);
        if (d.exec() != QDialog::Accepted) return false;
        seiten(drucker);
        return true;
    }
    const bool englisch = platform::QtSpracheEnglisch();
    std::unique_ptr<platform::DateiDialog>& dialog = PdfDateiDialog();
    if (!dialog) dialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern);
    const QString vorgabe = QString::fromStdString(titel.empty() ? std::string("Tavolo") : titel) + ".pdf";
    // The last name wins over the title, even when another document is printed; the home folder is
    // proposed just until a first name has been chosen.
    const std::string vorschlag = letztePdfDatei.empty() ? QDir::home().filePath(vorgabe).toStdString() : letztePdfDatei;
    const std::optional<std::string> name = platform::FragePdfDatei(*dialog, vorschlag, englisch);
    if (!name) return false;
    // Remembered before anything is written, so a name whose writing failed is proposed again too.
    letztePdfDatei = *name;
    platform::Druckdatei datei(*name);
    {
        // The inner block destroys the printer before Uebernimm runs, so that Qt has let go of the
        // temporary file when it takes the place of the chosen one.
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(datei.Temporaer()));
        drucker.setDocName(QString::fromStdString(titel));
        seiten(drucker);
    }
    std::string grund;
    if (datei.Uebernimm(&grund)) return true;
    platform::MessageDlg((englisch ? "The file could not be written: " : "Die Datei konnte nicht geschrieben werden: ") + *name +
                             "\r\n\r\n" + grund,
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

} // namespace

std::unique_ptr<platform::DateiDialog>& PdfDateiDialog()
{
    static std::unique_ptr<platform::DateiDialog> dialog;
    return dialog;
}

void SetzeDruckfunktionen(TDruckeText text, TDruckeMetaFile bild)
{
    druckeText = text;
    druckeMetaFile = bild;
}

std::int32_t DruckeText(const std::string& text, const std::string& titel, QWidget* eltern)
{
    // The registered function's result goes back unchanged; the Qt way gives 1 for printed and 0
    // for cancelled or failed.
    if (druckeText) return druckeText(text.c_str(), titel.c_str());
    return Drucke(titel, eltern, [&](QPrinter& d) { DruckeTextAuf(d, text, titel); }) ? 1 : 0;
}

std::int32_t DruckeMetaFile(const platform::Picture& bild, QWidget* eltern, const std::optional<std::string>& datei)
{
    // The registered function receives plain pointers to the picture and the file name, owned by
    // the caller. The Qt way does not use datei.
    if (druckeMetaFile) return druckeMetaFile(&bild, datei ? datei->c_str() : nullptr);
    return Drucke("Grafik", eltern, [&](QPrinter& d) { DruckeBildAuf(d, bild); }) ? 1 : 2;   // mrOk, mrCancel
}

void DruckeTextAuf(QPrinter& drucker, const std::string& text, const std::string& titel)
{
    QPainter p;
    if (!p.begin(&drucker)) return;
    const QRect seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    QFont schrift("Courier New", 9);
    QFont kopf("Arial", 11, QFont::Bold);
    // Measured for the printer, not the screen, so line heights are in the same pixels as the page
    // rectangle.
    const int zeile = QFontMetrics(schrift, &drucker).lineSpacing();
    const int kopfHoehe = QFontMetrics(kopf, &drucker).lineSpacing() * 2;
    // With a page height of 6800, a heading of 400 and lines of 100 this gives 64 lines. The inner
    // limit prevents a division by zero, the outer one a page without lines.
    const int zeilen = std::max(1, (seite.height() - kopfHoehe) / std::max(1, zeile));
    const auto seiten = TextSeiten(text, zeilen);
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        // The painter starts on an open first page, so a new page is needed just before the later
        // ones.
        if (s > 0) drucker.newPage();
        p.setFont(kopf);
        p.drawText(QRect(0, 0, seite.width(), kopfHoehe), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(titel));
        p.setFont(schrift);
        // drawText with a point takes the baseline, hence the ascent is added to the top edge of
        // the first line.
        int y = kopfHoehe + QFontMetrics(schrift, &drucker).ascent();
        for (const std::string& z : seiten[s]) {
            p.drawText(0, y, QString::fromStdString(z));
            y += zeile;
        }
    }
    p.end();
}

void DruckeBildAuf(QPrinter& drucker, const platform::Picture& bild)
{
    QPainter p;
    if (!p.begin(&drucker)) return;
    const QRect seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const Seitenrechteck r = EinpassRechteck(bild.Breite(), bild.Hoehe(), {0, 0, seite.width(), seite.height()});
    // Without a width there is nothing to draw, and the page stays empty.
    if (r.breite > 0) {
        platform::QtCanvas c(p);
        // One factor serves both directions, so proportions are kept: a width of 4800 for a
        // picture of 800 gives 6. The canvas ends with this block, before the painter does.
        SpieleBildAb(bild, c, static_cast<double>(r.breite) / bild.Breite(), r.links, r.oben);
    }
    p.end();
}

} // namespace tavolo
