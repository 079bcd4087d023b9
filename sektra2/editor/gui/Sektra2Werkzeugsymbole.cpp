/*
 * Draws toolbar icons in code instead of loading images. SetzeWerkzeugsymbole walks through a
 * toolbar's actions and fetches missing icons from Werkzeugsymbol, which paints on a transparent
 * pixmap: Zeichne picks the glyph by the action's object name, and a name it does not know gets
 * the first two characters of the caption. The object name is thus the key to the glyph; renaming
 * an action turns its picture into letters.
 */
#include "sektra2/editor/gui/Sektra2Werkzeugsymbole.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>

#include <cmath>

namespace sektra2 {

namespace {

// Side of the square pixmap in pixels. The glyph coordinates are fixed numbers for this size, so
// changing G alone would crop the drawings or leave them off centre.
constexpr int G = 20;

void Pfeilspitze(QPainter& p, QPointF spitze, double winkel)
{
    const double l = 4.0;
    p.drawLine(spitze, spitze - QPointF(l * std::cos(winkel - 0.5), l * std::sin(winkel - 0.5)));
    p.drawLine(spitze, spitze - QPointF(l * std::cos(winkel + 0.5), l * std::sin(winkel + 0.5)));
}

void Lupe(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
    // Puts the thin pen back, since the caller goes on to draw the sign inside the lens.
    p.setPen(QPen(Qt::black, 1));
}

// Draws the glyph; false for a name without one.
bool Zeichne(QPainter& p, const std::string& n)
{
    const QColor blau(40, 80, 200), beton(170, 170, 170), stahl(176, 176, 255);
    p.setPen(QPen(Qt::black, 1));
    if (n == "BtnNeu") {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(12, 2), QPointF(16, 6), QPointF(16, 18), QPointF(4, 18)}));
        p.drawPolyline(QPolygonF({QPointF(12, 2), QPointF(12, 6), QPointF(16, 6)}));
    } else if (n == "BtnOpen") {
        p.setBrush(QColor(255, 220, 120));
        p.drawRect(QRectF(2, 6, 15, 11));
        p.drawRect(QRectF(2, 4, 6, 2));
    } else if (n == "BtnDruck") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2, 10, 6));
        p.setBrush(Qt::lightGray);
        p.drawRect(QRectF(2, 8, 16, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 13, 10, 5));
    } else if (n == "BtnSelect") {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(4, 16), QPointF(8, 12), QPointF(11, 18), QPointF(13, 17),
                                 QPointF(10, 11), QPointF(15, 11)}));
    } else if (n == "BtnPunkt") {
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(7, 7, 6, 6));
        p.drawLine(QPointF(10, 2), QPointF(10, 5));
        p.drawLine(QPointF(10, 15), QPointF(10, 18));
        p.drawLine(QPointF(2, 10), QPointF(5, 10));
        p.drawLine(QPointF(15, 10), QPointF(18, 10));
    } else if (n == "BtnPunktListe") {
        p.setBrush(Qt::black);
        // The rows lie 5.5 apart: the dots start at y 3, 8.5 and 14, and each line runs 2 lower,
        // through the middle of its dot.
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QRectF(2, 3 + 5.5 * i, 4, 4));
            p.drawLine(QPointF(8, 5 + 5.5 * i), QPointF(18, 5 + 5.5 * i));
        }
    } else if (n == "BtnPolygon") {
        p.setBrush(beton);
        p.drawPolygon(QPolygonF({QPointF(2, 17), QPointF(5, 3), QPointF(12, 7), QPointF(18, 4), QPointF(16, 17)}));
    } else if (n == "BtnRechteck") {
        p.setBrush(beton);
        p.drawRect(QRectF(3, 4, 14, 12));
    } else if (n == "BtnKreis") {
        p.setBrush(beton);
        p.drawEllipse(QRectF(3, 3, 14, 14));
    } else if (n == "BtnSchieben" || n == "BtnSchieben2" || n == "BtnZoomMove") {
        // The dot is drawn before the pen changes, so its outline stays thin and black.
        if (n == "BtnSchieben2") {
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(8, 8, 4, 4));
        }
        p.setPen(QPen(n == "BtnZoomMove" ? Qt::black : blau, 1.5));
        p.drawLine(QPointF(10, 2), QPointF(10, 18));
        p.drawLine(QPointF(2, 10), QPointF(18, 10));
        Pfeilspitze(p, {10, 2}, -1.5708);
        Pfeilspitze(p, {10, 18}, 1.5708);
        Pfeilspitze(p, {2, 10}, 3.14159);
        Pfeilspitze(p, {18, 10}, 0.0);
    } else if (n == "BtnSpiegeln") {
        p.setBrush(stahl);
        p.drawPolygon(QPolygonF({QPointF(2, 16), QPointF(8, 16), QPointF(8, 5)}));
        p.drawPolygon(QPolygonF({QPointF(18, 16), QPointF(12, 16), QPointF(12, 5)}));
        p.setPen(QPen(blau, 1, Qt::DashLine));
        p.drawLine(QPointF(10, 1), QPointF(10, 19));
    } else if (n == "BtnRotate") {
        p.setPen(QPen(blau, 1.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, counterclockwise from the right. This one
        // starts at the top and runs over left and bottom to the right; the arrowhead sits at its
        // start and points right, so the sign reads as a clockwise turn.
        p.drawArc(QRectF(3, 3, 14, 14), 90 * 16, 270 * 16);
        Pfeilspitze(p, {10, 3}, 0.0);
    } else if (n == "BtnEigen") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 2, 14, 16));
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(6, 6 + 3 * i), QPointF(14, 6 + 3 * i));
    } else if (n == "BtnZoomAll") {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 16, 16));
        p.drawRect(QRectF(6, 6, 8, 8));
    } else if (n == "BtnZoomIn" || n == "BtnZoomOut") {
        Lupe(p);
        p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
        if (n == "BtnZoomIn") p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
    } else if (n == "BtnZoom") {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 16, 16));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(7, 7), QPointF(14, 14));
        Pfeilspitze(p, {14, 14}, 0.785);
    } else if (n == "BtnScreenshot") {
        p.setBrush(Qt::darkGray);
        p.drawRect(QRectF(2, 6, 16, 11));
        p.drawRect(QRectF(6, 3, 6, 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6.5, 8, 7, 7));
    } else {
        return false;
    }
    return true;
}

} // namespace

QIcon Werkzeugsymbol(const std::string& name, const QString& text)
{
    QPixmap bild(G, G);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (!Zeichne(p, name)) {
        QString kurz = text;
        // The mnemonic mark goes before the cut, so "&Raster" gives "Ra" and not "&R".
        kurz.remove('&');
        kurz = kurz.trimmed().left(2);
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 140));
        p.drawText(QRect(0, 0, G, G), Qt::AlignCenter, kurz);
    }
    // The painter has to let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(bild);
}

void SetzeWerkzeugsymbole(QToolBar& leiste)
{
    leiste.setIconSize(QSize(16, 16));
    leiste.setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* a : leiste.actions()) {
        // Actions that already have an icon are passed over, so a second call leaves them
        // unchanged. An empty object name offers no key for a glyph.
        if (a->isSeparator() || !a->icon().isNull() || a->objectName() == "BtnSprache" || a->objectName().isEmpty()) continue;
        a->setIcon(Werkzeugsymbol(a->objectName().toStdString(), a->text()));
    }
}

} // namespace sektra2
