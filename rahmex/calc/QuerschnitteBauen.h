#pragma once

#include <string>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/Pruefstatus.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"
#include "sektra2/engine/TMaterial.h"

namespace rahmex {

class QuerschnittsAufbau;

// The section phase of the system check: what it reads and writes, and which sections it has
// built in the library in this run.
struct QuerschnittsPhase {
    platform::Sammlung<TQuerschnitt>& Querschnitte;
    platform::Sammlung<TStab>& Staebe;
    const platform::Sammlung<sektra2::TMaterial>& Baustoffe;
    const TBerechnungsparameter& Parameter;
    std::string DatenVerzeichnis;     // folder of the section files, with its trailing separator
    Schrittfaktoren Faktoren;         // of load step 1
    QuerschnittsAufbau& Bibliothek;   // emptied by the caller
    std::vector<bool> Geladen = {};   // per section: has a loaded section of this run
};

// Marks the used sections (Benutzt), fixes zo and zu of the linear sections, and builds every
// used section of types 2 to 6 in the library, with its linear stiffness and time mark (type 5
// with its fire laws, always marked). Used sections of type 7 or an unknown type, type-5
// sections with a ring count outside 1..8, and linear sections without positive stiffnesses,
// are refused. Material and reference positions must have been validated.
Pruefstatus BaueQuerschnitte(QuerschnittsPhase& p);

// Haunched bars: Gevoutet of every bar with its two sections, the type check, the library's
// compatibility check and the haunch polynomials (bar v cleared where no polynomials are made).
Pruefstatus BerechneVouten(QuerschnittsPhase& p);

// Fibre distances zo, zu of a section of type 1 or 4 from its shape code (shape code 0: those
// of the rectangle of the same EI and EA).
void LineareFaserabstaende(TQuerschnitt& q);

} // namespace rahmex
