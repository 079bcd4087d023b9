#pragma once

#include <string>

#include "rahmex/model/ModellLeser.h"
#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// Parts of another model file that the import appends.
struct ImportAuswahl {
    bool Baustoffe = true;
    bool Querschnitte = true;
    bool Federn = true;
    bool Lastfaelle = true;
    bool Kombinationen = true;
    bool Knoten = true;
    bool Knotenlasten = true;
    bool Staebe = true;
    bool Stablasten = true;

    // The choice with what its parts need: bars bring nodes, sections, materials and spring
    // laws; bar loads come only with bars and nodal loads only with nodes; loads and
    // combinations bring the load cases.
    ImportAuswahl Vollstaendig() const;

    bool operator==(const ImportAuswahl&) const = default;
};

// Reads a model file for the import into m and checks it like the model reader does. A missing
// file, a wrong magic number and a damaged file give the reader's messages, any version other
// than the current one the import's own; false then, m is left to be dropped.
bool LiesImportDatei(const std::string& name, ModellPuffer& m, LeseInfo& info);

// Moves the chosen parts of `quelle` behind the items of `ziel` (the completed choice), nodes
// shifted by dx, dy (m). Every reference of a moved item is renumbered to the position of the
// item it refers to: load case 0 of the file is dropped (unless the target has none) and load
// case i ≥ 1 becomes target count − 1 + i, load case 0 stays 0; sections imported without
// materials bring the materials they refer to. Bar lengths are recomputed from the nodes.
void HaengeModellAn(ModellPuffer& quelle, const ModellZiel& ziel, const ImportAuswahl& auswahl, double dx,
                    double dy);

// Imports the chosen parts of the file into the global model: the description goes to
// ImportBezeichnung, the criteria to ImportBerechnungsparameter, the file's load maxima to the
// view; afterwards the occupation of the load cases is recomputed, the model marks itself
// changed, the load-case window is refilled when open and results of the old bars are
// dropped. False (the model unchanged) when the file could not be imported.
bool ImportiereSystemDatei(const std::string& name, const ImportAuswahl& auswahl, double dx, double dy);

// The import command: reads the file, stores an undo step, imports, merges coincident nodes
// and shows the whole model. False when the file could not be imported (no undo step then).
bool ImportiereDatensatz(const std::string& name, const ImportAuswahl& auswahl, double dx, double dy);

} // namespace rahmex
