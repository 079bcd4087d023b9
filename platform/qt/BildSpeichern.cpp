/*
 * Encodes the image completely in memory before handing it to SpeichereAtomar, so a null image or
 * a failed encoding returns false without touching the file.
 */
#include "platform/qt/BildSpeichern.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/core/AtomarSpeichern.h"

namespace platform {

bool SpeichereBild(const QImage& bild, const std::string& datei, const char* format)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (bild.isNull() || !bild.save(&puffer, format)) return false;
    return SpeichereAtomar(datei, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace platform
