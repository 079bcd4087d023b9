/*
 * Adapts the shared DXF dialog to importing polygons into the section editor. The constructor
 * hands the base class its import object and captions the base's widgets. After an import,
 * NachImport refits the view, runs PixelRechnen and asks the editor to redraw.
 */
#include "sektra2/editor/gui/TImportDXF.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "platform/qt/PaintSurface.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/editor/gui/QtTexte.h"

namespace sektra2 {

// Zustand() casts Vorgang() to DXFPolygonImport without a check, so the import object passed here
// must be of that type.
TImportDXF::TImportDXF(QWidget* eltern) : DXFImportDialog(std::make_unique<DXFPolygonImport>(), "ComboMaterial", eltern)
{
    label3_->setText("Offset X / Y =                           /");
    label4_->setText("Material:");
    WechselSprache();
}

void TImportDXF::WechselSprache()
{
    setWindowTitle(Q(DXFPolygonImport::Titel()));
    label1_->setText(Q(SprachText("Dateiname", "File name")));
    BtnDatei2->setText(Q(SprachText("DXF öffnen", "Open DXF")));
    CheckZentrieren->setText(Q(SprachText("Automatisch zentrieren", "Centre DXF-file")));
    label2_->setText(Q(SprachText("Skalierung =", "Scale =")));
    BtnInfo4->setToolTip(Q(SprachText("Information zum DXF-Import von Polylinien", "Information for DXF-import of polylines")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

const QWidget* TImportDXF::Bezugsfenster() const { return EditorHauptfenster(); }

void TImportDXF::NachImport()
{
    if (TGraphEingabe* g = GraphEingabe()) {
        // A width or height of 0 is raised to 1, so the zoom never gets an empty area.
        ZoomAlles(std::max(1, g->Paint1->width()), std::max(1, g->Paint1->height()));
        g->ZeigeSchalter();
    }
    // Runs even when there is no input window to zoom; the redraw hook comes last and may be
    // unset.
    PixelRechnen();
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

} // namespace sektra2
