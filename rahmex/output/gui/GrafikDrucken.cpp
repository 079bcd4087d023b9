/*
 * Prints one graphic view as a page. The printer's printable area is turned into plain numbers,
 * the layout check uses them to place the graphic, and the page drawing calls back into
 * SpieleAnsichtAb for the view itself. Painter and canvas share one print job, which starts with
 * QPainter::begin and finishes with either end or abort.
 */
#include "rahmex/output/gui/GrafikDrucken.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <cmath>

#include "platform/core/Dialoge.h"
#include "platform/core/Picture.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtSprache.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/GrafikDruck.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/ShellZustand.h"
#include "tavolo/gui/BildAbspielen.h"

namespace rahmex {

DruckerGeometrie GeometrieVon(QPrinter& drucker)
{
    DruckerGeometrie g;
    const QRectF mm = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
    const QRect px = drucker.pageLayout().paintRectPixels(drucker.resolution());
    g.breiteCm = mm.width() / 10;
    g.hoeheCm = mm.height() / 10;
    g.breitePixel = px.width();
    g.hoehePixel = px.height();
    QFont f("Arial");
    f.setPointSize(8);
    // Height of a capital S in 8 point Arial, measured in the printer's pixels because the metrics
    // get the printer as their device.
    g.grundmass = QFontMetrics(f, &drucker).tightBoundingRect("S").height();
    return g;
}

void SpieleAnsichtAb(QPainter& p, const platform::Picture& bild, platform::Canvas& c, double skala, int dx, int dy)
{
    // The clip has the scaled size of the picture: at scale 2.5 a view 801 pixels wide is cut at
    // lround(2002.5) = 2003.
    p.setClipRect(QRect(dx, dy, static_cast<int>(std::lround(bild.Breite() * skala)),
                        static_cast<int>(std::lround(bild.Hoehe() * skala))));
    tavolo::SpieleBildAb(bild, c, skala, dx, dy);
    p.setClipping(false);
}

bool DruckeGrafik(QPrinter& drucker, const GrafikDruckEinstellungen& e, int PW, int PH, const bool& abbrechen)
{
    const DrucklayoutErgebnis r = PruefeDrucklayout(e, GeometrieVon(drucker));
    if (!r.layout) {
        if (!r.meldung.empty()) platform::MessageDlg(r.meldung, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // The document name shows the file without its folders; both slash forms count as separators,
    // and a name with neither is used whole.
    const auto schnitt = SystemDateiName.find_last_of("/\\");
    drucker.setDocName(QString::fromStdString(
        "Rahmex: " + (schnitt == std::string::npos ? SystemDateiName : SystemDateiName.substr(schnitt + 1))));
    QPainter p;
    if (!p.begin(&drucker)) return false;
    const QRect seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    GrafikDruckTexte t;
    t.datum = platform::DatumText(QDate::currentDate(), SpracheEnglisch);
    t.version = Versionszeile(ProgrammDatum);
    platform::QtCanvas c(p);
    try {
        DruckeGrafikSeite(c, *r.layout, seite.width(), seite.height(), PW, PH, t,
                          [&p](const platform::Picture& b, platform::Canvas& z, double s, int dx, int dy) {
                              SpieleAnsichtAb(p, b, z, s, dx, dy);
                          },
                          tavolo::BildschirmTextmass());
    } catch (...) {
        // A failed drawing prints nothing.
        drucker.abort();
        throw;
    }
    // abbrechen is a reference, so a value set while the page was drawn is seen here.
    if (abbrechen) {
        drucker.abort();
        return false;
    }
    return p.end();
}

} // namespace rahmex
