#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace platform {

class Picture;

// A picture drawn into an image of its size (white background).
QImage BildAlsImage(const Picture& bild);
// A picture as an SVG document of its size.
QByteArray BildAlsSvg(const Picture& bild);
// Puts a picture on the clipboard as image (PNG) and as SVG.
void KopiereBild(const Picture& bild);

// Holder of the clipboard for bitmaps: the system clipboard, or a test double.
class Bildablage {
public:
    virtual ~Bildablage() = default;
    // Empties the clipboard and gives it the image.
    virtual void SetzeBild(const QImage& bild);
};

// Test double: keeps every image it was given.
class RecordingBildablage : public Bildablage {
public:
    void SetzeBild(const QImage& bild) override { Bilder.push_back(bild); }
    std::vector<QImage> Bilder;
};

// The holder in use (the system clipboard unless set); SetzeBildablage returns the previous
// one, nullptr goes back to the system clipboard.
Bildablage& AktBildablage();
Bildablage* SetzeBildablage(Bildablage* ablage);

} // namespace platform
