#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

class Picture;

// A picture drawn into an image of its size (white background).
QImage BildAlsImage(const Picture& bild);
// A picture as an SVG document of its size.
QByteArray BildAlsSvg(const Picture& bild);
// Puts a picture on the clipboard as image (PNG) and as SVG.
void KopiereBild(const Picture& bild);

} // namespace platform
