#pragma once

#include <string>

namespace platform {

// Name of a file without its folder (everything after the last '/').
std::string DateiNameOhneOrdner(const std::string& pfad);
// Folder of a file with its trailing '/'; empty when the name has no folder.
std::string OrdnerVon(const std::string& pfad);

// True when a file (not a folder) of that name exists.
bool DateiExistiert(const std::string& pfad);
// True when the file exists and nobody may write it (no write bit at all, the Windows read-only attribute).
bool IstSchreibgeschuetzt(const std::string& pfad);
// Gives the owner the right to write the file; false when that fails.
bool HebeSchreibschutzAuf(const std::string& pfad);
// Removes a file; true when it is gone afterwards.
bool LoescheDatei(const std::string& pfad);

} // namespace platform
