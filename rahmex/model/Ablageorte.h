#pragma once

#include <string>

namespace rahmex {

// Folder for the settings file and the backup: ProgrammVerzeichnis when it is writable,
// else the user's configuration folder ($XDG_CONFIG_HOME/rahmex/, default ~/.config/rahmex/).
std::string SchreibVerzeichnis();

// Full name of the backup written before a calculation, by the current language:
// "Sicherheitskopie vor dem Rechnen.rxm" / "Backup before calculation.rxm".
std::string SicherheitskopieName();
// The backup that exists, the current language's name first, then the other one; empty if none.
std::string VorhandeneSicherheitskopie();

// The results file of a model file: its name without the last three characters, followed by "erg".
std::string ErgebnisDateiNameZu(const std::string& modellDatei);

// The annotation file of a model file: its full name followed by "_z".
std::string BeschriftungsDateiName(const std::string& modellDatei);

// True for a plain file name: not empty, no folder separator or drive, not "." or "..".
bool IstReinerDateiname(const std::string& name);
// The section file of a type-3 section: folder + name for a plain file name; empty otherwise,
// so that a name from a model never reaches outside the data folder.
std::string QuerschnittsdateiPfad(const std::string& ordner, const std::string& name);

} // namespace rahmex
