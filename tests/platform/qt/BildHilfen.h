#pragma once

#include "platform/core/Canvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFarbe.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <functional>

namespace testhilfe {

// An RGB32 image of the given resolution filled with one colour.
inline QImage NeuesBild(int w, int h, platform::Farbe f = platform::clWhite, int dpi = 96)
{
    QImage b(w, h, QImage::Format_RGB32);
    b.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    b.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    b.fill(platform::ZuQColor(f));
    return b;
}

// Draws on the image through a QtCanvas.
inline void Zeichne(QImage& b, const std::function<void(platform::Canvas&)>& f)
{
    QPainter p(&b);
    platform::QtCanvas c(p);
    f(c);
}

// Bounding box of all pixels that differ from the colour `grund`.
inline QRect Tinte(const QImage& b, platform::Farbe grund = platform::clWhite)
{
    const QRgb g = platform::ZuQColor(grund).rgb();
    QRect r;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != g) r |= QRect(x, y, 1, 1);
    return r;
}

inline int Anzahl(const QImage& b, platform::Farbe f)
{
    const QRgb g = platform::ZuQColor(f).rgb();
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == g) ++n;
    return n;
}

// Byte-for-byte equality of the pixel data (all four bytes of each pixel).
inline bool BitGleich(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) return false;
    const auto n = static_cast<std::size_t>(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), n) != 0) return false;
    return true;
}

// A background of many colours, so that every raster operation changes something.
inline QImage BunterGrund(int w, int h)
{
    QImage b = NeuesBild(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 11) & 0xFF, ((x + y) * 5) & 0xFF));
    return b;
}

inline bool IstFarbe(const QImage& b, int x, int y, platform::Farbe f)
{
    return b.pixel(x, y) == platform::ZuQColor(f).rgb();
}

} // namespace testhilfe
