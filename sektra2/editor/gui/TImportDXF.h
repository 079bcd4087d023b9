#pragma once

#include "platform/qt/DXFImportDialog.h"
#include "sektra2/editor/DXFImport.h"

namespace sektra2 {

// "DXF-Datei importieren (Polylinien)": the polylines of a DXF file in a preview with scale and
// offset, imported as polygons of a chosen material.
class TImportDXF : public platform::DXFImportDialog {
    Q_OBJECT

public:
    explicit TImportDXF(QWidget* eltern = nullptr);

    void WechselSprache();

    QComboBox* const ComboMaterial = Liste;
    const DXFPolygonImport& Zustand() const { return static_cast<const DXFPolygonImport&>(Vorgang()); }

protected:
    const QWidget* Bezugsfenster() const override;
    std::string InfoText() const override { return DXFPolygonImport::Info(); }
    // The section is zoomed to fit and redrawn.
    void NachImport() override;
};

} // namespace sektra2
