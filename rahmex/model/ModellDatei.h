#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rahmex/model/ModellLeser.h"
#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// A model file read and checked, not yet taken over.
struct GelesenesModell {
    ModellPuffer Modell;
    LeseInfo Info;
    bool MitBeschriftungsdatei = false;
};

// Reads the model file and its annotation file into g and checks the model (PruefeModell). Both
// are read under the pair's lock (shared), so that they come from one save; through a
// symbolic link the annotation file is the one beside the file the link points to.
// Every fault is shown in its message box and gives false; a read error lists the faults of
// the check that explain it. The global model is not touched either way. Versions without criteria or load histories keep those of
// a new model (from the settings).
bool LiesModellDatei(const std::string& name, GelesenesModell& g);

// LiesModellDatei on bytes already read: the model file and, when there is one, the annotation
// file; `kurz` names the model file in the messages.
bool LiesModellDaten(std::span<const std::uint8_t> modell, std::optional<std::span<const std::uint8_t>> beschriftung,
                     const std::string& kurz, GelesenesModell& g);

// Takes over a model read by LiesModellDatei into the global collections and runs the steps
// after reading: load-case occupation, status saved, caption, recent files (with
// SystemDateiName, which the caller has set), load-case window, results file name, annotations.
void UebernimmModell(GelesenesModell& g, const std::string& name);

// LiesModellDatei, then UebernimmModell on success. A file that cannot be read leaves the
// model as it was. True when the model was read.
bool LeseSystemDatei(const std::string& name);

// Writes the global model into the model file and its annotation file (or removes an old
// annotation file when there are no annotations), both or neither: each file is written to a
// temporary file, then both are renamed over the old ones; when anything fails, the old pair
// stays as it was. Through a symbolic link both go beside the file it points to. No message;
// false with the reason in `fehler` on failure.
bool SchreibeSystemDatei(const std::string& name, std::string* fehler = nullptr);

// Writes the backup before a calculation (SicherheitskopieName); no message.
bool SchreibeSicherheitskopie();

} // namespace rahmex
