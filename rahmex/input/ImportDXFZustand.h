#pragma once

#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/DateiDialog.h"
#include "rahmex/model/DXFPunkte.h"

namespace rahmex {

// State, commands and preview of the dialog "DXF-Datei importieren": the polylines of a DXF
// file are shown scaled and shifted and become chains of bars with one chosen section.
class ImportDXFZustand {
public:
    // Show: the points freed, the file name emptied; the entries of the section list ("1 - name",
    // numbered from 1) with the first one chosen.
    std::vector<std::string> Zeige();

    // The open dialog's properties (filter, title).
    static void RichteDialogEin(platform::DateiDialog& dialog);
    // Open: the dialog gets its properties; the DXF file chosen in it is read and the offsets are centred; a file that
    // does not exist gives the error box. False when nothing was chosen.
    bool Oeffne(platform::DateiDialog& dialog);
    void LeseDatei(const std::string& name);

    // With points and centring on: the offsets become the midpoint of the scaled extents.
    void EditScaleChange();
    void SetzeZentrieren(bool an);
    // The offset boxes are enabled exactly when centring is off.
    bool OffsetFrei() const { return !Zentrieren; }

    // The preview in a box of the given size: the chains in red with dark red crosses at the
    // points, the axes at the DXF origin (pale blue) and at the model origin (blue), and green
    // dimension lines of the extents.
    void ZeichneVorschau(platform::Canvas& c, int breite, int hoehe) const;

    // Import: without points the error box and false; else one undo step, nodes and bars with
    // the chosen section, the points freed, and true (the dialog closes).
    bool Importiere();
    // Cancel: the points are freed.
    void Abbrechen() { Punkte.Leeren(); }

    static std::string Info();
    static std::string Titel();

    // Model coordinates of point i with the current scale and offsets.
    double ModellX(int i) const;
    double ModellY(int i) const;

    std::string Datei;
    bool Zentrieren = true;
    std::string EditX = "0,000", EditY = "0,000", EditScale = "1,0000";
    int Querschnitt = 0;   // position in QSListe
    DXFPunkte Punkte;
};

} // namespace rahmex
