/*
 * Draws tool cursors and keeps them by number together with their resource name. The first load
 * into the program's own table registers a routine that Qt runs when the application object is
 * destroyed, and that empties the table while pixmaps may still be released. The routine also
 * resets the flag, so that a later application object registers it anew.
 */
#include "platform/qt/CursorTabelle.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

// A cross-hair with its hot spot in the upper left and the first letters of the tool's name.
QCursor Zeichne(const std::string& ressource)
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto kreuz = [&](const QColor& farbe, int breite) {
        p.setPen(QPen(farbe, breite));
        p.drawLine(0, 7, 15, 7);
        p.drawLine(7, 0, 7, 15);
    };
    // The wide white cross goes first and leaves an edge around the black one, visible on dark and
    // light drawings.
    kreuz(Qt::white, 3);
    kreuz(Qt::black, 1);
    QFont f("Arial");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    const QString kurz = QString::fromStdString(ressource.substr(0, 3)).toUpper();
    const QRect rahmen(9, 17, 23, 12);
    p.fillRect(rahmen, Qt::white);
    p.setPen(Qt::black);
    // drawRect with a one pixel pen reaches one pixel past the rectangle to the right and below.
    p.drawRect(rahmen.adjusted(0, 0, -1, -1));
    p.drawText(rahmen, Qt::AlignCenter, kurz);
    p.end();
    // The hot spot is the point where both lines cross.
    return QCursor(bild, 7, 7);
}

CursorTabelle tabelle;
bool nachlaufAngemeldet = false;

// Cursors hold pixmaps, which must go before the application does.
void LeereTabelle()
{
    tabelle.Leeren();
    nachlaufAngemeldet = false;
}

} // namespace

void CursorTabelle::Lade(int nummer, const std::string& ressource)
{
    if (this == &tabelle && !nachlaufAngemeldet) {
        qAddPostRoutine(&LeereTabelle);
        nachlaufAngemeldet = true;
    }
    // Loading a number again replaces its cursor and name.
    cursor_.insert_or_assign(nummer, Eintrag{ressource, Zeichne(ressource)});
}

QCursor CursorTabelle::Cursor(int nummer) const
{
    const auto i = cursor_.find(nummer);
    if (i != cursor_.end()) return i->second.cursor;
    return QCursor(nummer == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

std::string CursorTabelle::Ressource(int nummer) const
{
    const auto i = cursor_.find(nummer);
    return i == cursor_.end() ? std::string() : i->second.ressource;
}

CursorTabelle& Cursors()
{
    return tabelle;
}

} // namespace platform
