#include "rahmex/shell/gui/Werkzeugsymbole.h"

#include <QPainter>
#include <QPixmap>

#include <map>

namespace rahmex {

namespace {

// Short marks of the buttons, drawn as a label on a light ground.
const std::map<std::string, const char*>& Marken()
{
    static const std::map<std::string, const char*> m{
        {"BtnNeu", "Neu"},        {"BtnOpen", "Öff"},       {"BtnSave", "Sp"},      {"BtnDruck", "Dr"},
        {"BtnSelect", "Sel"},     {"BtnRueckgaengig", "<-"}, {"BtnWiederherstellen", "->"},
        {"BtnZoomMove", "Pan"},   {"BtnZoomAll", "*"},      {"BtnZoomIn", "+"},     {"BtnZoomOut", "-"},
        {"BtnZoom", "[ ]"},       {"BtnScreenshot", "Scr"}, {"BtnBeschriftung", "CAD"},
        {"BtnPunkt", "Kn"},       {"BtnStabzug", "St"},     {"BtnKnotenlast", "KL"}, {"BtnBelastung", "F"},
        {"BtnLinienlast", "q"},   {"BtnFeder", "Fe"},       {"BtnSchieben", "Sch"}, {"BtnSpiegeln", "Sp|"},
        {"BtnRotate", "Rot"},     {"BtnEigen", "Eig"},      {"BtnSprache", "D/E"},  {"BtnSektra2", "S2"},
    };
    return m;
}

} // namespace

QIcon Werkzeugsymbol(const std::string& name)
{
    const auto i = Marken().find(name);
    const QString marke = QString::fromUtf8(i == Marken().end() ? "?" : i->second);
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(235, 240, 248));
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 3, 3);
    QFont f("Arial");
    f.setPixelSize(marke.size() > 2 ? 9 : 12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 40, 110));
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, marke);
    p.end();
    return QIcon(bild);
}

} // namespace rahmex
