#pragma once

#include <string>

namespace platform {

// Folder of the running program with a trailing '/' (from /proc/self/exe), or the folder
// set by SetzeProgrammOrdner.
std::string ProgrammOrdner();
// Sets the program folder (tests); an empty text goes back to the folder of the executable.
void SetzeProgrammOrdner(const std::string& ordner);

// True when a file can be created in the folder (tried, not guessed from the mode bits).
// An empty text stands for the current folder.
bool OrdnerBeschreibbar(const std::string& ordner);

// The user's configuration folder of a program: $XDG_CONFIG_HOME/<programm>/, without that
// variable ~/.config/<programm>/; with a trailing '/'.
std::string KonfigurationsOrdner(const std::string& programm);

// Where a program writes its settings and backups: the program folder when it is writable,
// else its configuration folder (created when missing).
std::string SchreibOrdner(const std::string& programmOrdner, const std::string& programm);

} // namespace platform
