#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <array>
#include <vector>

namespace sektra2 {

// Number of snapshots of the edited section.
inline constexpr int UndoSlotAnzahl = 65;
// The editor's point selection: the indices in PktListe in the order they were selected
// (no fixed capacity).
using PunktAuswahl = std::vector<int>;

// The 65 snapshots of the section editor: full copies of its five lists, the index of the
// current load case and the point selection of each slot.
struct UndoSpeicher {
    std::array<QuerschnittsListen, UndoSlotAnzahl> Staende;
    std::array<int, UndoSlotAnzahl> LastIndex{};
    std::array<PunktAuswahl, UndoSlotAnzahl> Auswahl{};

    void Leeren()
    {
        for (auto& s : Staende) s.Leeren();
        LastIndex.fill(0);
        for (auto& a : Auswahl) a.clear();
    }
};

// Prepares the store (all slots empty); once, when the editor window is created.
void ErzeugeUndoSpeicher();
// Writes the edited section into slot s (0..64); std::out_of_range for any other s.
void SpeichereUndoStand(int s);
// Replaces the edited section by slot s (0..64); std::out_of_range for any other s.
void HoleUndoStand(int s);

} // namespace sektra2
