#pragma once

#include <QImage>

#include <string>

namespace sektra2 {

// Writes the picture as a BMP file beside the old one and renames it over it: a failed write
// leaves the old file as it was.
bool SpeichereBildBMP(const QImage& bild, const std::string& datei);
// The export of a 3-D view: the editor's picture save dialog (again after "no" to overwriting),
// the file, then the information or the error box; the view stays open either way.
void ExportiereBildBMP(const QImage& bild);

} // namespace sektra2
