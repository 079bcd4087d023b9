/*
 * Draws a chart into a temporary picture and then hands it to the target, so the target keeps its
 * old content until the drawing is done. Which picture class is used depends on whether fonts can
 * be measured.
 */
#include "tavolo/gui/DiagrammBild.h"

#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "platform/qt/QtCanvas.h"
#include "tavolo/Diagramm.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace tavolo {

namespace {

// A picture that measures its texts with the fonts they are drawn in (at 96 pixels per inch).
class GemessenesBild : public platform::Picture {
public:
    using Picture::Picture;

    platform::Groesse TextGroesse(std::string_view text) const override
    {
        QFont f = platform::ZuQFont(AktSchrift());
        // Points to pixels at 96 per inch: 12 becomes 16. The lower limit keeps the pixel size
        // valid for Qt.
        f.setPixelSize(std::max(1, platform::RoundPix(AktSchrift().groesse * 96.0 / 72.0)));
        const QFontMetrics m(f);
        const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return platform::GedrehteGroesse(m.horizontalAdvance(t), m.height(), AktSchrift().winkel);
    }
};

} // namespace

void ZeichneDiagrammBild(platform::Picture& ziel, const Diagramm& d)
{
    // Qt's font metrics need a GUI application; without one the plain picture measures its texts
    // in its own way.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        GemessenesBild bild(d.breite, d.hoehe);
        ZeichneDiagramm(bild, d);
        // Takes over just the Picture part; the derived class adds no data, so nothing is lost.
        ziel = static_cast<const platform::Picture&>(bild);
        return;
    }
    platform::Picture bild(d.breite, d.hoehe);
    ZeichneDiagramm(bild, d);
    ziel = std::move(bild);
}

} // namespace tavolo
