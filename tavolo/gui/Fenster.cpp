/*
 * Places windows in a cascade inside the working area of their main window and draws the viewer's
 * tool-bar icons. The state of the cascade, that is, the last window and the function naming its
 * start, lives in properties of the application object; without an application these calls store
 * nothing. Placing always reads the previous window first and then registers the new one as the
 * last. Offsets are counted from the area's corner, not from the screen, so they remain usable
 * when the main window moves.
 */
#include "tavolo/gui/Fenster.h"

#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Fensterplatz.h"
#include "tavolo/Betrachter.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace tavolo {

namespace {

// The window placed last in the cascade, while it is open. Kept on the application object: one
// cascade per process, also where this code is linked into it more than once.
constexpr const char* Kaskade = "tavoloKaskade";
// Property name for the function that SetzeKaskadenanfang stores.
constexpr const char* Anfang = "tavoloKaskadenanfang";

QWidget* LetztesKaskadenfenster()
{
    // The QPointer turns null by itself when the window is destroyed, so no dead pointer comes
    // back.
    return qApp ? qApp->property(Kaskade).value<QPointer<QWidget>>().data() : nullptr;
}

// The working area of the main window `w` is opened over, from where its program begins the
// cascade.
QRect Kaskadenflaeche(const QWidget& w)
{
    QRect frei = platform::Arbeitsflaeche(w);
    const QWidget* haupt = platform::HauptfensterVon(w);
    const auto anfang = qApp ? qApp->property(Anfang).value<Kaskadenanfang>() : Kaskadenanfang();
    // A start is accepted just inside the free area. Moving the top left corner keeps the right
    // and bottom edges: a start 300 pixels to the right makes an area 1000 wide 700 wide.
    if (haupt && haupt != &w && anfang)
        if (const std::optional<QPoint> a = anfang(*haupt); a && frei.contains(*a)) frei.setTopLeft(*a);
    return frei;
}

// The place of `neu` in the cascade, from the corner of `frei`.
QPoint Kaskadenabstand(const QWidget& neu, const QRect& frei)
{
    std::optional<platform::Punkt> alt;
    // A window that is already the last one is not its own predecessor; it is placed as if the
    // cascade were empty.
    if (const QWidget* vorher = LetztesKaskadenfenster(); vorher && vorher != &neu) {
        const QPoint ecke = platform::Rahmen(*vorher).topLeft();
        alt = platform::Punkt{ecke.x() - frei.x(), ecke.y() - frei.y()};
    }
    const platform::Groesse fenster{neu.frameGeometry().width(), neu.frameGeometry().height()};
    const platform::Punkt p = KaskadenPosition(alt, fenster, {frei.width(), frei.height()});
    return QPoint(p.x, p.y);
}

// By its frame: Qt would take a position set before the window is framed as that of its client area.
void AmKaskadenplatz(QWidget& w, QPoint abstand)
{
    // The callback below runs this function again: the area is worked out anew, while abstand
    // stays as first computed. It holds w by reference, so it must not run after w is gone.
    platform::PlatziereFenster(w, Kaskadenflaeche(w).topLeft() + abstand);
    if (QWidget* haupt = platform::HauptfensterVon(w); haupt && haupt != &w)
        platform::Begleite(w, {haupt}, [&w, abstand] { AmKaskadenplatz(w, abstand); });
}

} // namespace

void PlatziereKaskade(QWidget& neu)
{
    const QRect frei = Kaskadenflaeche(neu);
    // The offset has to be fetched before KaskadeNach, which would make the new window its own
    // predecessor.
    platform::PlatziereFenster(neu, frei.topLeft() + Kaskadenabstand(neu, frei));
    KaskadeNach(neu);
}

void PlatziereKaskadeBeimHauptfenster(QWidget& neu)
{
    AmKaskadenplatz(neu, Kaskadenabstand(neu, Kaskadenflaeche(neu)));
    KaskadeNach(neu);
}

void SetzeKaskadenanfang(Kaskadenanfang anfang)
{
    if (qApp) qApp->setProperty(Anfang, QVariant::fromValue(std::move(anfang)));
}

void KaskadeNach(QWidget& fenster)
{
    if (qApp) qApp->setProperty(Kaskade, QVariant::fromValue(QPointer<QWidget>(&fenster)));
}

// Compares addresses; once the last window has been destroyed the answer is false for others.
bool ZuletztInDerKaskade(const QWidget& fenster) { return LetztesKaskadenfenster() == &fenster; }

// Paints on a transparent pixmap of 16 by 16 pixels, which needs a running GUI application. Names
// without a branch of their own, "info" among them, get the letter i.
QIcon Werkzeugbild(const QString& art)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QPen(Qt::black, 1));
    // The magnifier shared by "plus" and "minus"; the horizontal stroke is common too, and "plus"
    // adds the vertical one.
    auto lupe = [&] {
        p.drawEllipse(1, 1, 9, 9);
        p.drawLine(9, 9, 14, 14);
        p.drawLine(10, 9, 14, 13);
    };
    if (art == "oeffnen") {
        p.setBrush(QColor(255, 220, 120));
        p.drawRect(1, 4, 13, 9);
        p.drawRect(1, 2, 5, 2);
    } else if (art == "speichern") {
        p.setBrush(QColor(90, 110, 200));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
    } else if (art == "drucken") {
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(Qt::lightGray);
        p.drawRect(1, 6, 13, 6);
    } else if (art == "kopieren") {
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 8, 10);
        p.drawRect(6, 4, 8, 10);
    } else if (art == "bewegen") {
        p.drawLine(7, 1, 7, 14);
        p.drawLine(1, 7, 14, 7);
        p.drawPolyline(QPolygon({QPoint(5, 3), QPoint(7, 1), QPoint(9, 3)}));
        p.drawPolyline(QPolygon({QPoint(5, 12), QPoint(7, 14), QPoint(9, 12)}));
        p.drawPolyline(QPolygon({QPoint(3, 5), QPoint(1, 7), QPoint(3, 9)}));
        p.drawPolyline(QPolygon({QPoint(12, 5), QPoint(14, 7), QPoint(12, 9)}));
    } else if (art == "alles") {
        p.drawRect(1, 1, 13, 13);
        p.drawRect(4, 4, 7, 7);
    } else if (art == "plus" || art == "minus") {
        lupe();
        p.drawLine(3, 5, 8, 5);
        if (art == "plus") p.drawLine(5, 3, 5, 8);
    } else if (art == "zoom") {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(1, 1, 13, 13);
    } else {
        QFont f("Arial");
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "i");
    }
    // The painter has to let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(bild);
}

} // namespace tavolo
