#pragma once

#include <string>
#include <vector>

#include "rahmex/model/ModellZiel.h"

// Opening a model file for reading: the checks and messages that loading and importing share.
namespace rahmex {

// An error message box with an OK button.
void DateiFehlerbox(const std::string& text);

// "Fehler beim Lesen der Datei!"; the faults of the model check that explain it follow.
void MeldeLesefehler(const std::vector<std::string>& gruende = {});

// The file `kurz` does not start with the mark of a model file: damaged or not from this program.
void MeldeFremdeDatei(const std::string& kurz);

// The whole file into memory, without a message. When it cannot be read or is larger than a
// model file can be: why, as the end of a sentence in the current language ("keine
// Leseberechtigung" / "no permission to read it"); empty when it was read.
std::string LiesDateiBytes(const std::string& pfad, std::string& inhalt);
// "Die Datei <kurz> kann nicht gelesen werden: <grund>." / "The file <kurz> can not be read: <grund>."
std::string NichtLesbar(const std::string& kurz, const std::string& grund);

// False after its message when the model file `name` is missing or a folder.
bool ModellDateiDa(const std::string& name);

// The model file `name` into memory; false after its message when the file is missing or
// cannot be read (naming why).
bool OeffneModellDatei(const std::string& name, std::string& inhalt);

// Every load case that a combination names lies within the load-case numbers.
bool KombinationenImRahmen(const ModellPuffer& m);

} // namespace rahmex
