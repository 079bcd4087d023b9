#pragma once

#include <string>
#include <vector>

#include "platform/core/DXFImportVorgang.h"
#include "platform/core/DateiDialog.h"
#include "rahmex/model/DXFPunkte.h"

namespace rahmex {

// State, commands and preview of the dialog "DXF-Datei importieren": the polylines of a DXF
// file are shown scaled and shifted and become chains of bars with one chosen section.
class ImportDXFZustand : public platform::DXFImportVorgang {
public:
    ImportDXFZustand() : DXFImportVorgang("0,000", "1,0000") {}

    // Show: the points freed, the file name emptied; the entries of the section list ("1 - name",
    // numbered from 1) with the first one chosen.
    std::vector<std::string> Zeige() override;

    // The open dialog's properties (filter, title).
    static void RichteDialogEin(platform::DateiDialog& dialog);
    // Open: the dialog gets its properties; the DXF file chosen in it is read and the offsets are centred; a file that
    // does not exist gives the error box. False when nothing was chosen.
    bool Oeffne(platform::DateiDialog& dialog) override;
    void LeseDatei(const std::string& name);

    void EditScaleChange() override;

    // The preview in a box of the given size: the chains in red with dark red crosses at the
    // points, the axes at the DXF origin (pale blue) and at the model origin (blue), and green
    // dimension lines of the extents.
    void ZeichneVorschau(platform::Canvas& c, int breite, int hoehe) const override;

    // Import: without points the error box and false; else one undo step, nodes and bars with
    // the chosen section, the points freed, and true (the dialog closes).
    bool Importiere() override;
    void Waehle(int eintrag) override { Querschnitt = eintrag; }

    static std::string Info();
    static std::string Titel();

    // Model coordinates of point i with the current scale and offsets.
    double ModellX(int i) const;
    double ModellY(int i) const;

    int Querschnitt = 0;   // position in QSListe
};

} // namespace rahmex
