#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/DXFPolylinien.h"

namespace platform {

class DateiDialog;

// What the DXF import dialog of either program works on: the file, the offsets and scale as
// typed, the points read, the preview and the import step. The programs differ in what the
// points become and in the list the dialog chooses from.
class DXFImportVorgang {
public:
    virtual ~DXFImportVorgang() = default;

    // Show: the points freed, the file name emptied; the entries of the dialog's list.
    virtual std::vector<std::string> Zeige() = 0;
    // Open: the file chosen in the dialog is read and centred; false when nothing was chosen.
    virtual bool Oeffne(DateiDialog& dialog) = 0;
    // With points and centring on: the offsets become the middle of the scaled extents.
    virtual void EditScaleChange() = 0;
    virtual void ZeichneVorschau(Canvas& c, int breite, int hoehe) const = 0;
    // The entry of the list the points are imported with.
    virtual void Waehle(int eintrag) = 0;
    // Import: true when the points were taken over (the dialog closes).
    virtual bool Importiere() = 0;

    void SetzeZentrieren(bool an)
    {
        Zentrieren = an;
        EditScaleChange();
    }
    // The offset boxes are enabled exactly when centring is off.
    bool OffsetFrei() const { return !Zentrieren; }
    // Cancel: the points are freed.
    void Abbrechen() { Punkte.Leeren(); }

    std::string Datei;
    bool Zentrieren = true;
    std::string EditX, EditY, EditScale;
    DXFPunkte Punkte;

protected:
    // The offsets and the scale as each program writes 0 and 1.
    DXFImportVorgang(std::string null, std::string eins) : EditX(null), EditY(std::move(null)), EditScale(std::move(eins)) {}
};

} // namespace platform
