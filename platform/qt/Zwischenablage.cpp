/*
 * Replays a Picture through a QtCanvas, once into a white raster image and once into SVG text, and
 * offers both in one clipboard entry. Bitmaps on their own go through the holder from
 * AktBildablage. That holder is a borrowed global pointer: whoever sets one keeps it alive and
 * later puts back the one returned.
 */
#include "platform/qt/Zwischenablage.h"

#include "platform/core/Picture.h"
#include "platform/qt/QtCanvas.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace platform {

QImage BildAlsImage(const Picture& bild)
{
    QImage bildchen(std::max(1, bild.Breite()), std::max(1, bild.Hoehe()), QImage::Format_RGB32);
    // Pixels per metre for 96 dpi: 96 / 0.0254 = 3779.5, rounded to 3780, the density the SVG has
    // too.
    const int dpm = static_cast<int>(std::lround(96 / 0.0254));
    bildchen.setDotsPerMeterX(dpm);
    bildchen.setDotsPerMeterY(dpm);
    bildchen.fill(Qt::white);
    QPainter p(&bildchen);
    QtCanvas c(p);
    bild.Abspielen(c);
    p.end();
    return bildchen;
}

QByteArray BildAlsSvg(const Picture& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(96);
    svg.setSize(QSize(std::max(1, bild.Breite()), std::max(1, bild.Hoehe())));
    svg.setViewBox(QRect(0, 0, std::max(1, bild.Breite()), std::max(1, bild.Hoehe())));
    QPainter p(&svg);
    QtCanvas c(p);
    bild.Abspielen(c);
    // QSvgGenerator writes the document to the buffer when painting ends, so `daten` is complete
    // only after this.
    p.end();
    return daten;
}

void KopiereBild(const Picture& bild)
{
    auto* mime = new QMimeData;   // the clipboard takes it over
    mime->setImageData(BildAlsImage(bild));
    mime->setData("image/svg+xml", BildAlsSvg(bild));
    QGuiApplication::clipboard()->setMimeData(mime);
}

namespace {

Bildablage systemAblage;
Bildablage* aktAblage = nullptr;

} // namespace

void Bildablage::SetzeBild(const QImage& bild)
{
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setImage(bild);
}

Bildablage& AktBildablage() { return aktAblage ? *aktAblage : systemAblage; }

Bildablage* SetzeBildablage(Bildablage* ablage)
{
    Bildablage* vorher = aktAblage;
    aktAblage = ablage;
    return vorher;
}

} // namespace platform
