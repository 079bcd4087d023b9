#include "tavolo/gui/Drucken.h"

#include "platform/core/Picture.h"
#include "platform/qt/QtCanvas.h"
#include "tavolo/Drucklayout.h"
#include "tavolo/gui/BildAbspielen.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tavolo {

namespace {

TDruckeText druckeText = nullptr;
TDruckeMetaFile druckeMetaFile = nullptr;

// Qt's print dialog; without installed printers the printer is a PDF file in the home folder.
bool Dialog(QPrinter& drucker, const std::string& titel, QWidget* eltern)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        const QString name = QString::fromStdString(titel.empty() ? std::string("Tavolo") : titel);
        drucker.setOutputFileName(QDir::home().filePath(name + ".pdf"));
    }
    drucker.setDocName(QString::fromStdString(titel));
    QPrintDialog d(&drucker, eltern);
    return d.exec() == QDialog::Accepted;
}

} // namespace

void SetzeDruckfunktionen(TDruckeText text, TDruckeMetaFile bild)
{
    druckeText = text;
    druckeMetaFile = bild;
}

std::int32_t DruckeText(const std::string& text, const std::string& titel, QWidget* eltern)
{
    if (druckeText) return druckeText(text.c_str(), titel.c_str());
    QPrinter drucker(QPrinter::HighResolution);
    if (!Dialog(drucker, titel, eltern)) return 0;
    DruckeTextAuf(drucker, text, titel);
    return 1;
}

std::int32_t DruckeMetaFile(const platform::Picture& bild, QWidget* eltern)
{
    if (druckeMetaFile) return druckeMetaFile(&bild);
    QPrinter drucker(QPrinter::HighResolution);
    if (!Dialog(drucker, "Grafik", eltern)) return 2;   // mrCancel
    DruckeBildAuf(drucker, bild);
    return 1;   // mrOk
}

void DruckeTextAuf(QPrinter& drucker, const std::string& text, const std::string& titel)
{
    QPainter p;
    if (!p.begin(&drucker)) return;
    const QRect seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    QFont schrift("Courier New", 9);
    QFont kopf("Arial", 11, QFont::Bold);
    const int zeile = QFontMetrics(schrift, &drucker).lineSpacing();
    const int kopfHoehe = QFontMetrics(kopf, &drucker).lineSpacing() * 2;
    const int zeilen = std::max(1, (seite.height() - kopfHoehe) / std::max(1, zeile));
    const auto seiten = TextSeiten(text, zeilen);
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        if (s > 0) drucker.newPage();
        p.setFont(kopf);
        p.drawText(QRect(0, 0, seite.width(), kopfHoehe), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(titel));
        p.setFont(schrift);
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
    if (r.breite > 0) {
        platform::QtCanvas c(p);
        SpieleBildAb(bild, c, static_cast<double>(r.breite) / bild.Breite(), r.links, r.oben);
    }
    p.end();
}

} // namespace tavolo
