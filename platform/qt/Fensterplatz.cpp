#include "platform/qt/Fensterplatz.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

QRect VerfuegbarerBereich(const QWidget& w)
{
    const QScreen* s = w.screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect Rahmen(const QWidget& w)
{
    const QRect innen = w.geometry(), aussen = w.frameGeometry();
    if (aussen != innen || !w.isWindow()) return aussen;
    // Not framed yet: a title bar above and a thin border around the client area.
    const int rand = 4;
    const int titel = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w) + rand;
    return QRect(innen.x(), innen.y(), innen.width() + 2 * rand, innen.height() + titel + rand);
}

QPoint InnerhalbDesBereichs(QPoint wunsch, QSize rahmen, const QRect& bereich)
{
    const int x = std::clamp(wunsch.x(), bereich.left(), std::max(bereich.left(), bereich.right() + 1 - rahmen.width()));
    const int y = std::clamp(wunsch.y(), bereich.top(), std::max(bereich.top(), bereich.bottom() + 1 - rahmen.height()));
    return {x, y};
}

void PlatziereFenster(QWidget& w, QPoint wunsch)
{
    const QRect bereich = VerfuegbarerBereich(w);
    QRect rahmen = Rahmen(w);
    const QSize zusatz = rahmen.size() - w.size();
    if (rahmen.width() > bereich.width() || rahmen.height() > bereich.height()) {
        const QSize passend(std::min(w.width(), bereich.width() - zusatz.width()),
                            std::min(w.height(), bereich.height() - zusatz.height()));
        w.resize(passend.expandedTo(w.minimumSize()));
        rahmen.setSize(w.size() + zusatz);
    }
    w.move(InnerhalbDesBereichs(wunsch, rahmen.size(), bereich));
}

void HalteImBereich(QWidget& w) { PlatziereFenster(w, Rahmen(w).topLeft()); }

void ZentriereFenster(QWidget& w)
{
    const QRect bereich = VerfuegbarerBereich(w);
    const QSize rahmen = Rahmen(w).size();
    PlatziereFenster(w, QPoint(bereich.x() + (bereich.width() - rahmen.width()) / 2,
                               bereich.y() + (bereich.height() - rahmen.height()) / 2));
}

} // namespace platform
