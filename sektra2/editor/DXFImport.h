#pragma once

#include "platform/core/DXFImportVorgang.h"
#include "sektra2/engine/QuerschnittsListen.h"

#include <string>
#include <vector>

namespace platform {
class DateiDialog;
}

// The editor's import of the polylines of a DXF drawing as polygons of the section: the state of
// the dialog "DXF-Datei importieren (Polylinien)", its preview and the import step.
namespace sektra2 {

// Largest number of points of a polygon built from a polyline.
inline constexpr int DXFMaxPolygonPunkte = 100;

struct DXFPolygonBilanz {
    int Polygone = 0;        // polygons appended
    int Uebersprungen = 0;   // polylines (or pieces after a cut) of fewer than three points
    bool Geteilt = false;    // a polyline was cut at 100 points
};

// Appends the chains of p as polygons of material mat: a point (ox − s·x, oz − s·y) per vertex,
// a polygon per chain, a chain longer than 100 points cut into polygons that share their end
// points; chains and pieces of fewer than three points are skipped.
DXFPolygonBilanz ErzeugeDXFPolygone(const platform::DXFPunkte& p, double ox, double oz, double s, int mat);
// The same into q.
DXFPolygonBilanz ErzeugeDXFPolygone(QuerschnittsListen& q, const platform::DXFPunkte& p, double ox, double oz, double s,
                                    int mat);

class DXFPolygonImport : public platform::DXFImportVorgang {
public:
    DXFPolygonImport() : DXFImportVorgang("0.000", "1.0000") {}

    // Show: the points freed, the file name emptied; the material entries ("1 - name").
    std::vector<std::string> Zeige() override;
    static void RichteDialogEin(platform::DateiDialog& dialog);
    bool Oeffne(platform::DateiDialog& dialog) override;
    void LeseDatei(const std::string& name);
    void EditScaleChange() override;
    // The polylines as they will lie in the section (y to the left, z downwards), fitted into
    // a box of the given size, with the section's axes.
    void ZeichneVorschau(platform::Canvas& c, int breite, int hoehe) const override;
    // Import (BtnOK): without points or with a scale not above 0 an error box and false; so too
    // when the polygons, tried on a copy, would add a fault of the check (a corner beyond the
    // bound, recesses beyond their polygon's area), in its words; else one undo step, the
    // polygons, the messages of cut and skipped polylines, the points freed, and true (the dialog
    // closes).
    bool Importiere() override;
    void Waehle(int eintrag) override { Material = eintrag; }

    static std::string Titel();
    static std::string Info();

    int Material = 0;
};

} // namespace sektra2
