#pragma once

#include <optional>
#include <string>

namespace platform {
class Canvas;
}

// The frame of every printed page: a box with a header band (project, title, kind of print) and
// a footer band (file, page number, date).
namespace sektra2 {

struct DruckLayout;

// Job modes of the print dialog.
namespace DruckModus {
inline constexpr int Querschnitt = 0, MetaFile = 3, Text = 4;
}

// The texts of the frame.
struct Seitenkopf {
    std::string Datei;        // file name without folder
    std::string Titel;        // the project title, trimmed
    std::string Art;          // third header line
    std::string Datum;
    int Seitennummer = 1;
};

// The frame's texts for a job mode from the editor state (QuerschnittDateiName, Systemtitel,
// ErgebnisArt, Sicherheitsfaktor); druckTitel is the title of a text job; datei, when given,
// the file named in place of the section's (a picture of another program's file).
Seitenkopf SeitenkopfFuer(int modus, const std::string& druckTitel, const std::string& datum, int seitennummer,
                          const std::optional<std::string>& datei = std::nullopt);

// DruckeSeitenrahmen: the frame about the current print rectangle.
void DruckeSeitenrahmen(platform::Canvas& c, const DruckLayout& l, const Seitenkopf& k);

} // namespace sektra2
