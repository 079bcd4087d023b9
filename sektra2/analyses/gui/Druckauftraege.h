#pragma once

#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace platform {
class Canvas;
class Picture;
}

// The three print jobs of the library on a prepared printer (a PDF printer as well). Each opens
// the job, draws its pages with the page frame and closes it, or aborts it when abbruch is set
// at the point the job looks at it. False when nothing was printed.
namespace sektra2 {

struct DruckLayout;

// The printer's geometry for the layout check: printable area, pixels, dpi, height of "S".
struct DruckerWerte;
DruckerWerte WerteVon(QPrinter& drucker);

// Mode 4: the text under its title, in "Courier New" of the given size; the page number counts
// up from l.Seitennummer. The printed part of text is removed from it.
bool DruckeTextJob(QPrinter& drucker, const DruckLayout& l, std::string& text, const std::string& titel,
                   int schriftgroesse, const std::string& datum, const bool& abbruch);
// Mode 3: the picture as large as the body allows, aspect kept, centred; the footer names datei
// when given, else the section's file.
bool DruckeMetaFileJob(QPrinter& drucker, const DruckLayout& l, const platform::Picture& bild, const std::string& datum,
                       const std::optional<std::string>& datei = std::nullopt);
// The page of mode 3 on any canvas of the printer's layout: the page frame and the picture.
void DruckeMetaFileSeite(platform::Canvas& c, const DruckLayout& l, const platform::Picture& bild,
                         const std::string& datum, const std::optional<std::string>& datei = std::nullopt);
// Mode 0: the edited section; ergebnisZeilen the numeric results to print under it, or nullptr.
bool DruckeGrafikJob(QPrinter& drucker, const DruckLayout& l, const std::vector<std::string>* ergebnisZeilen,
                     const std::string& datum, const bool& abbruch);

} // namespace sektra2
