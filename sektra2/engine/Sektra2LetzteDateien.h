#pragma once

#include "sektra2/engine/EditorAnbindung.h"

#include <string>

namespace sektra2 {

// Puts QuerschnittDateiName at the top of the four recent files (an entry already in the list
// moves up, else the oldest drops out), then AktualisiereDateiMenue.
void MerkeLetzteDatei();
// The recent-file items for the current entries and folder.
DateiMenue DateiMenueFuer(const std::string& aktuellerOrdner);
// Trims the four entries and shows them in the editor's file menu.
void AktualisiereDateiMenue();
// A path of more than 40 characters shortened: the folder part cut in its middle to 35
// characters, then its middle character replaced by "..", the file name kept.
std::string KuerzePfad(const std::string& pfad);

} // namespace sektra2
