#include "rahmex/shell/gui/Werkzeugsymbole.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources of a static library are registered by hand.
static void LadeWerkzeugsymbole() { Q_INIT_RESOURCE(werkzeuge); }

namespace rahmex {

QString WerkzeugsymbolDatei(const std::string& name)
{
    return QString(":/werkzeuge/%1.svg").arg(QString::fromStdString(name));
}

QIcon Werkzeugsymbol(const std::string& name)
{
    static const bool geladen = (LadeWerkzeugsymbole(), true);
    (void)geladen;
    QSvgRenderer bild(WerkzeugsymbolDatei(name));
    if (!bild.isValid()) return {};
    // Drawn for each size the tool bar may ask for, so that no size is scaled from another.
    QIcon symbol;
    for (int seite : {16, 20, 24, 32, 48}) {
        QPixmap p(seite, seite);
        p.fill(Qt::transparent);
        QPainter maler(&p);
        maler.setRenderHint(QPainter::Antialiasing);
        bild.render(&maler);
        maler.end();
        symbol.addPixmap(p);
    }
    return symbol;
}

} // namespace rahmex
