/*
 * Runs the print jobs for text, metafile and section graphic on a given printer. Each job names
 * the document, opens a painter, draws through a QtCanvas and reports failure when the painter
 * cannot begin or end. Pages start with Seitenanfang, which draws the frame about the print
 * rectangle and returns the smaller body that the content then fills. The text job measures and
 * splits its text into pages before it draws the first one.
 */
#include "sektra2/analyses/gui/Druckauftraege.h"

#include "platform/core/Picture.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/analyses/Sektra2Drucklayout.h"
#include "sektra2/analyses/QuerschnittDruck.h"
#include "sektra2/analyses/Seitenrahmen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/gui/BildAbspielen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace sektra2 {

namespace {

// Cuts after the last slash or backslash: "a/b\c.txt" gives "c.txt". A path without either comes
// back whole, one that ends in a separator gives an empty string.
std::string DateiTeil(const std::string& pfad)
{
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// Job start: frame about the print rectangle, then the rectangle becomes the body.
DruckLayout Seitenanfang(platform::Canvas& c, DruckLayout l, int modus, const std::string& titel,
                         const std::string& datum, const std::optional<std::string>& datei = std::nullopt)
{
    // The frame has to be drawn before AufKoerper, while l still holds the full print rectangle. l
    // is a copy, so the caller's layout keeps that rectangle and can serve for the next page.
    DruckeSeitenrahmen(c, l, SeitenkopfFuer(modus, titel, datum, l.Seitennummer, datei));
    AufKoerper(l);
    return l;
}

} // namespace

DruckerWerte WerteVon(QPrinter& drucker)
{
    DruckerWerte d;
    const QRectF mm = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
    const QRect px = drucker.pageLayout().paintRectPixels(drucker.resolution());
    // Qt gives millimetres here; the layout values are centimetres, so 190 mm become 19.
    d.BreiteCm = mm.width() / 10;
    d.HoeheCm = mm.height() / 10;
    d.BreitePixel = px.width();
    d.HoehePixel = px.height();
    d.DpiX = drucker.resolution();
    QFont f("Arial");
    f.setPointSize(8);
    // Measured with the printer as paint device, so the height is in printer pixels and not in
    // screen pixels.
    d.Texthoehe = QFontMetrics(f, &drucker).height();
    return d;
}

bool DruckeTextJob(QPrinter& drucker, const DruckLayout& l, std::string& text, const std::string& titel,
                   int schriftgroesse, const std::string& datum, const bool& abbruch)
{
    // Set before begin(), which opens the job under this name.
    drucker.setDocName(QString::fromStdString("Sektra2: " + DateiTeil(QuerschnittDateiName)));
    QPainter p;
    if (!p.begin(&drucker)) return false;
    platform::QtCanvas c(p);
    platform::Schrift courier;
    courier.name = "Courier New";
    courier.groesse = schriftgroesse;
    // The body and the line pitch are the same on every page.
    DruckLayout koerper = l;
    // This copy only serves the page breaks. l itself stays at the full print rectangle, because
    // Seitenanfang derives the body anew for each page.
    AufKoerper(koerper);
    // The font must be set before TextGroesse is asked, both for the line pitch and for the widths
    // used in the page breaks.
    c.SetzeSchrift(courier);
    // The sample has an umlaut above and a descender below. The pitch is 1.2 times its height cut
    // to whole pixels: a height of 33 gives 39.6 and so 39.
    const int LH = static_cast<int>(std::trunc(1.2 * c.TextGroesse("Üg").cy));
    const auto seiten = TextDruckSeiten(text, koerper.DruckBreite, koerper.DruckHoehe, std::max(1, LH),
                                        [&c](std::string_view s) { return c.TextGroesse(s).cx; });
    DruckLayout seite = l;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        // begin() has already opened the first page, so a new one is requested only from the
        // second on. When that fails, text is left untouched.
        if (s > 0 && !drucker.newPage()) {
            p.end();
            return false;
        }
        const DruckLayout k = Seitenanfang(c, seite, DruckModus::Text, titel, datum);
        // Set again on every page, since the frame was drawn on the same canvas just before.
        c.SetzeSchrift(courier);
        c.SetzeTextHintergrund(false, platform::clWhite);
        c.SetzeTextAusrichtung({});
        int n = 0;
        // n starts at 0, so the first line sits at DruckOben; with a pitch of 39 the third one
        // starts 78 pixels lower.
        for (const std::string& z : seiten[s]) c.Text(k.DruckLinks, k.DruckOben + n++ * LH, z);
        // abbruch is a reference, so a flag set while the job runs is seen here after each page.
        // The return comes before text.clear(), so an aborted job keeps its text.
        if (abbruch) {
            drucker.abort();
            return false;
        }
        ++seite.Seitennummer;
    }
    text.clear();
    return p.end();
}

bool DruckeMetaFileJob(QPrinter& drucker, const DruckLayout& l, const platform::Picture& bild, const std::string& datum,
                       const std::optional<std::string>& datei)
{
    drucker.setDocName(QString::fromStdString(SprachText("Sektra2: MetaFile drucken", "Sektra2: print metafile")));
    QPainter p;
    if (!p.begin(&drucker)) return false;
    platform::QtCanvas c(p);
    DruckeMetaFileSeite(c, l, bild, datum, datei);
    return p.end();
}

void DruckeMetaFileSeite(platform::Canvas& c, const DruckLayout& l, const platform::Picture& bild,
                         const std::string& datum, const std::optional<std::string>& datei)
{
    const DruckLayout k = Seitenanfang(c, l, DruckModus::MetaFile, "", datum, datei);
    // One scale factor serves both directions and comes from the widths: a rectangle 1000 wide for
    // a picture 500 wide gives 2.0. An empty rectangle or a picture without width leaves just the
    // page frame, which also avoids a division by zero.
    const DruckRechteck r = BildEinpassen(bild.Breite(), bild.Hoehe(), k);
    if (r.x2 > r.x1 && bild.Breite() > 0)
        tavolo::SpieleBildAb(bild, c, static_cast<double>(r.x2 - r.x1) / bild.Breite(), r.x1, r.y1);
}

bool DruckeGrafikJob(QPrinter& drucker, const DruckLayout& l, const std::vector<std::string>* ergebnisZeilen,
                     const std::string& datum, const bool& abbruch)
{
    drucker.setDocName(QString::fromStdString("Sektra2: " + DateiTeil(QuerschnittDateiName)));
    QPainter p;
    if (!p.begin(&drucker)) return false;
    platform::QtCanvas c(p);
    DruckLayout k = Seitenanfang(c, l, DruckModus::Querschnitt, "", datum);
    DruckeQuerschnittsbild(c, k, ergebnisZeilen);
    // Looked at once, after the single page has been drawn and before the job is closed.
    if (abbruch) {
        drucker.abort();
        return false;
    }
    return p.end();
}

} // namespace sektra2
