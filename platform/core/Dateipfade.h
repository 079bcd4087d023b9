#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The longest path that a settings or list file may hold (bytes); longer entries are dropped.
constexpr std::size_t MaxPfadLaenge = 4096;

// Name of a file without its folder (everything after the last '/').
std::string DateiNameOhneOrdner(const std::string& pfad);
// Folder of a file with its trailing '/'; empty when the name has no folder.
std::string OrdnerVon(const std::string& pfad);

// A path of more than `laenge` characters (UTF-8 code points) shortened for a menu: its folder
// cut to `ordnerLaenge` characters (at least 2) by dropping the middle character again and
// again, then the middle character replaced by "..", then the file name. Time linear in the path.
std::string KuerzePfad(const std::string& pfad, std::size_t laenge, std::size_t ordnerLaenge);

// True when a file (not a folder) of that name exists.
bool DateiExistiert(const std::string& pfad);
// True when the file exists and nobody may write it (no write bit at all, the Windows read-only attribute).
bool IstSchreibgeschuetzt(const std::string& pfad);
// Gives the owner the right to write the file; false when that fails.
bool HebeSchreibschutzAuf(const std::string& pfad);
// Removes a file; true when it is gone afterwards.
bool LoescheDatei(const std::string& pfad);

} // namespace platform
