#pragma once

#include <array>
#include <string>

#include "platform/core/DateiDialog.h"
#include "rahmex/model/ModellImport.h"

namespace rahmex {

// Check boxes of the import dialog in their order.
enum class ImportBox { Baustoff, Querschnitt, Feder, LF, LFK, Knoten, Knotenlast, Stab, StabLast };
inline constexpr int ImportBoxAnzahl = 9;

struct ImportBoxZustand {
    bool An = true;     // checked
    bool Frei = true;   // enabled
    bool operator==(const ImportBoxZustand&) const = default;
};

// State and commands of the dialog "Datensatz importieren" (German only).
class ImportZustand {
public:
    // All boxes checked; combinations, and what the bars and loads bring, disabled; offsets "0".
    ImportZustand();

    static const char* Titel() { return "Datensatz importieren"; }
    // Name and caption of a box.
    static const char* Name(ImportBox b);
    static const char* Text(ImportBox b);

    const ImportBoxZustand& Box(ImportBox b) const { return boxen_[static_cast<std::size_t>(b)]; }
    // The user sets a box; the boxes that depend on it follow: bars bring materials, sections,
    // spring laws and nodes (checked and disabled) and allow their loads; nodes allow nodal
    // loads; nodal loads, bar loads and combinations bring the load cases.
    void Klick(ImportBox b, bool an);

    ImportAuswahl Auswahl() const;

    // Open: the main window's dialog for model files; the chosen name goes into Datei.
    void Oeffnen(platform::DateiDialog& dialog);
    // Import: nothing (false) while the trimmed file name is empty; else the import with the
    // offsets as typed, and true: the dialog closes.
    bool Importiere();

    std::string Datei;
    std::string DX = "0", DY = "0";

private:
    ImportBoxZustand& B(ImportBox b) { return boxen_[static_cast<std::size_t>(b)]; }
    void Abhaengigkeiten();

    std::array<ImportBoxZustand, ImportBoxAnzahl> boxen_{};
};

} // namespace rahmex
