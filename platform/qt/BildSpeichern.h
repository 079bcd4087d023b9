#pragma once

#include <QImage>

#include <string>

namespace platform {

// Writes the image in `format` (e.g. "BMP") beside the file and renames it over it
// (SpeichereAtomar): a failed save leaves the old file as it was.
bool SpeichereBild(const QImage& bild, const std::string& datei, const char* format);

} // namespace platform
