#pragma once

#include <string>

namespace rahmex {

// Puts SystemDateiName at the top of LetzteDateien (an entry equal to it moves up, else the
// sixth is dropped), then AktualisiereDateiMenue.
void MerkeLetzteDatei();

// Trims the six entries, shows them in the File menu ("&1 - " .. "&6 - " followed by the
// file name when its folder is DatenVerzeichnis, else the shortened path), hides empty
// entries and, when all are empty, the separator; then writes the settings file.
void AktualisiereDateiMenue();

// A path of more than 50 characters with its folder cut to 25 characters around its middle
// and ".." in place of the middle character; shorter paths stay unchanged.
std::string KuerzePfad(const std::string& pfad);

} // namespace rahmex
