#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Sammlung.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/TFeder.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TLastfall.h"
#include "rahmex/model/TQuerschnitt.h"

namespace rahmex {

class Fortschritt;
class QuerschnittsBibliothek;
class Stabrechner;
struct Stabteilung;

// System tick count in milliseconds (wraps around like a 32-bit counter).
std::uint32_t Tickzahl();

// State of one calculation run that the bar element reads and writes.
struct Rechenlauf {
    Rechenlauf(std::string& warnungen, int& aktSektra2Nr, const std::atomic<bool>& abbrechen,
               const std::atomic<bool>& stoppen)
        : Warnungen(warnungen), AktSektra2Nr(aktSektra2Nr), Abbrechen(abbrechen), Stoppen(stoppen)
    {
    }

    Schrittfaktoren Faktoren;            // of the current load step
    int AnzStabIterationen = 0;          // bar iterations of the run
    int OffeneSpalte = 0;                // bars of the current assembly whose axial gap stays open
    // Unbalanced load of the frame's current limit while it iterates (0 otherwise): the internal
    // nodes of a bar in parts may stop short of their own limit while the frame goes on.
    double Restgrenze = 0.0;
    int OffeneKetten = 0; // bars in parts of the current assembly whose internal nodes stopped above it
    std::uint32_t RechenStartZeit = 0;   // tick count at the start of the run
    std::uint32_t LetzteAnzeigeZeit = 0; // tick count of the last progress texts
    std::string& Warnungen;              // log and warnings of the run (RechenWarnungen)
    int& AktSektra2Nr;                   // loaded section in the library's working section, −1 none
    const std::atomic<bool>& Abbrechen;  // cancel request of the user
    const std::atomic<bool>& Stoppen;    // stop request of the user
    Fortschritt* Anzeige = nullptr;      // progress texts; none when null
    QuerschnittsBibliothek* Bibliothek = nullptr; // needed by bars with library sections
    std::function<std::uint32_t()> Uhr = Tickzahl;
    // Long bedded bars solved in parts, by bar number (none: not divided), for the run.
    std::map<int, std::shared_ptr<Stabteilung>> Teilungen;
    // The equilibrium iteration of the load step stalls: every bar starts its solution with the
    // divisions its earlier solutions in the step gave and only adds to them, so that its
    // answer does not jump with a division that comes and goes with its end displacements.
    bool TeilungenHalten = false;
    // The final assembly of a run: every bar takes exactly the divisions of its last solution,
    // none added or left out, so that the equilibrium is checked with the bars' answers the last
    // increment was found with (with TeilungenHalten).
    bool TeilungenGenau = false;
    Stabrechner* Rechner = nullptr; // solves the bars of an assembly on several threads; none: one by one
};

// The model data and the run that the bar element works with. Init writes the support-width
// counters of the nodes and the default shear stiffness of library sections; the calculation
// reads the model only.
struct StabUmgebung {
    platform::Sammlung<TKnoten>& Knoten;
    platform::Sammlung<TQuerschnitt>& Querschnitte;
    const platform::Sammlung<TFeder>& Federn;
    const platform::Sammlung<TLastfall>& Lastfaelle;
    const TBerechnungsparameter& Parameter;
    const IntEinstellungsFeld& Einstellungen;
    int AnzStaebe;                       // number of bars of the model (progress texts)
    Rechenlauf& Lauf;
};

// A run over the global run state (RechenWarnungen, AktSektra2Nr and the two requests).
Rechenlauf GlobalerRechenlauf();
// The environment over the global model collections, criteria and settings.
StabUmgebung GlobaleStabUmgebung(Rechenlauf& lauf);

} // namespace rahmex
