#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class DateiDialog;
}

// Saving the reinforced-concrete page and the design page as section files through the
// library's section builders in save mode.
namespace rahmex {

struct EditorSeiten;
struct BemessungSeite;

enum class SpeicherErgebnis { Ungueltig, Abgebrochen, Gespeichert, Fehlgeschlagen };

// Reinforcement of a design-page save from the concrete area: R1 2 % at the bottom, R2 1 %
// bottom and top, R4 0.5 % bottom and top and 1 % at the sides; a circle 2 % in its ring (As1).
// cm².
struct Nennbewehrung {
    double As1 = 0.0, As2 = 0.0, AsSeite = 0.0;
};
Nennbewehrung BemessungsNennbewehrung(const BemessungSeite& s);

// A name without extension gets ".qsk".
std::string MitQskEndung(const std::string& name);

// Checks the page (`eigene`: position of the section under edit), asks for the file with the
// dialog and before overwriting, builds and writes it and reports the outcome in a box. The
// section under edit stays as it is.
SpeicherErgebnis SpeichereStahlbetonSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg);
SpeicherErgebnis SpeichereBemessungSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg);
// The fire page: its type-5 section, ring and layer laws built on local objects.
SpeicherErgebnis SpeichereSBSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg);
// The spun-concrete page with the materials chosen in its lists.
SpeicherErgebnis SpeichereSB2Seite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg);
// The editor's common save button: the save of the page shown (none for a page without one).
SpeicherErgebnis SpeichereSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg);

// The chosen file name (".qsk" added to a name without extension), asked again after "No" to
// the overwrite question; none when the dialog or the question is cancelled.
std::optional<std::string> WaehleQskDatei(platform::DateiDialog& dlg);
// Outcome box with an OK button: error or information.
void MeldeSpeichern(const std::string& text, bool fehler);
// The two wordings of the outcome: "Es wurde folgender Sektra2-Datensatz erzeugt" (Datei) and
// "Folgender Sektra2-Datensatz wurde erzeugt" (Querschnitt, optionally with the note that the
// section was saved for t = 0). Gespeichert for result 0, else Fehlgeschlagen.
enum class Speichermeldung { Datei, Querschnitt };
SpeicherErgebnis MeldeSektra2Datei(std::int32_t ergebnis, const std::string& datei, Speichermeldung art,
                                   bool zeitHinweis);

} // namespace rahmex
