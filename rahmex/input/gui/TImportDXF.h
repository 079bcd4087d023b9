#pragma once

#include "platform/qt/DXFImportDialog.h"
#include "rahmex/input/ImportDXFZustand.h"

namespace rahmex {

// Dialog "DXF-Datei importieren": the polylines of a DXF file in a preview with scale and
// offset, imported as chains of bars with a chosen section.
class TImportDXF : public platform::DXFImportDialog {
    Q_OBJECT

public:
    explicit TImportDXF(QWidget* eltern = nullptr);

    void WechselSprache();

    QComboBox* const ComboQuerschnitte = Liste;
    const ImportDXFZustand& Zustand() const { return static_cast<const ImportDXFZustand&>(Vorgang()); }

protected:
    const QWidget* Bezugsfenster() const override;
    std::string InfoText() const override { return ImportDXFZustand::Info(); }
    bool EingabenGueltig() override;
};

// The program's dialog; created on first use.
TImportDXF& ImportDXF();
void EntferneImportDXF();

} // namespace rahmex
