#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rahmex/model/ModellLeser.h"
#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// A model file read and checked, not yet taken over.
struct GelesenesModell {
    ModellPuffer Modell;
    LeseInfo Info;
    bool MitBeschriftungsdatei = false; // its annotations were read from the annotation file
    // An annotation file that was there but not taken: why (the end of a sentence in the current
    // language), the faults of its check, and its path (set by LiesModellDatei); all empty when
    // the annotations were taken or there is no annotation file.
    std::string Beschriftungsgrund;
    std::vector<std::string> Beschriftungsfehler;
    std::string Beschriftungsdatei;
    // The loads off their bar or ending before they start (Lastpositionshinweise), named when the
    // file opens.
    std::vector<std::string> Lastpositionen;
};

// Reads the model file and its annotation file into g and checks the model (PruefeModell). Both
// are read under the pair's lock (shared), so that they come from one save; through a
// symbolic link the annotation file is the one beside the file the link points to.
// Every fault of the model file is shown in its message box and gives false; a read error lists
// the faults of the check that explain it, a file that cannot be read says why. An annotation
// file that cannot be read, is damaged or fails its check does not keep the model from opening:
// the model comes without annotations, a warning names the file and why, and the file is
// recorded in g so that a save leaves it as it is. Loads off their bar or ending before they start
// do not keep it from opening either: a warning names them and what the calculation does with them. The global
// model is not touched either way.
// Versions without criteria or load histories keep those of a new model (from the settings).
bool LiesModellDatei(const std::string& name, GelesenesModell& g);

// LiesModellDatei on bytes already read: the model file and, when there is one, the annotation
// file; `kurz` names the model file in the messages. Annotations that cannot be read or fail their
// check are left out and recorded in Beschriftungsgrund and Beschriftungsfehler, loads off their bar or
// ending before they start in Lastpositionen, without a message.
bool LiesModellDaten(std::span<const std::uint8_t> modell, std::optional<std::span<const std::uint8_t>> beschriftung,
                     const std::string& kurz, GelesenesModell& g);

// Takes over a model read by LiesModellDatei into the global collections and runs the steps
// after reading: load-case occupation, status saved, caption, recent files (with
// SystemDateiName, which the caller has set), load-case window, results file name, annotations,
// the annotation file that was not taken (UngeleseneBeschriftungsdatei).
void UebernimmModell(GelesenesModell& g, const std::string& name);

// LiesModellDatei, then UebernimmModell on success. A file that cannot be read leaves the
// model as it was. True when the model was read.
bool LeseSystemDatei(const std::string& name);

// Writes the global model into the model file and its annotation file (or removes an old
// annotation file when there are no annotations), both or neither: each file is written to a
// temporary file, then both are renamed over the old ones; when anything fails, the old pair
// stays as it was. Through a symbolic link both go beside the file it points to. The annotation
// file that could not be read when the model was opened (UngeleseneBeschriftungsdatei) stays as
// it is while there are no annotations; written over, it is forgotten. No message; false with
// the reason in `fehler` on failure.
bool SchreibeSystemDatei(const std::string& name, std::string* fehler = nullptr);

// Writes the backup before a calculation (SicherheitskopieName); no message.
bool SchreibeSicherheitskopie();

} // namespace rahmex
