#pragma once

#include <functional>
#include <string>

namespace platform {
class DateiDialog;
}

namespace sektra2 {

// The editor's save dialog for a section file: true and the chosen name, or false on cancel.
using SpeicherDialog = std::function<bool(std::string& dateiName)>;

// The editor's one caption: "Sektra 2 - Querschnitts-Editor [name]" with the file name without its
// folder ("noname" for a new section).
std::string EditorTitel(const std::string& dateiName);

// Opens QuerschnittDateiName into the editor; false (after a message) when it is missing, cannot be
// read or its points cannot be drawn (QuerschnittDarstellbar). Values no analysis can calculate
// with are named in a warning and opened (QuerschnittBerechenbar), so that they can be corrected.
bool OeffneQuerschnitt();
// Whether OeffneQuerschnitt would open the file, with its message when not; the editor's section
// is not touched.
bool QuerschnittsdateiLesbar(const std::string& name);
// Saves the editor's section under QuerschnittDateiName; a failure shows a message, keeps
// AenderungsStatus and gives false.
bool SpeichereQuerschnitt();
// Saves it under `name`, which becomes QuerschnittDateiName only when the file was written: a
// failure (message, false) leaves the section's name, title and AenderungsStatus as they were.
bool SpeichereQuerschnittUnter(const std::string& name);
// Asks whether a changed section is to be saved: true = the caller may go on, false = cancel.
bool FrageAenderungenSpeichern(const SpeicherDialog& dialog);
// The same with the editor's save dialog holder.
bool FrageAenderungenSpeichern(platform::DateiDialog& dialog);
// 0 = the file does not exist or may be overwritten, 1 = cancel, 2 = choose another name.
int FrageUeberschreiben(const std::string& dateiName);

} // namespace sektra2
