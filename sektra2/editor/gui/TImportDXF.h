#pragma once

#include <QDialog>

#include <memory>

#include "platform/core/DateiDialog.h"
#include "sektra2/editor/DXFImport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class PaintSurface;
}

namespace sektra2 {

// "DXF-Datei importieren (Polylinien)": the polylines of a DXF file in a preview with scale and
// offset, imported as polygons of a chosen material.
class TImportDXF : public QDialog {
    Q_OBJECT

public:
    explicit TImportDXF(QWidget* eltern = nullptr);

    void WechselSprache();

    // The open dialog for DXF files (tests put a scripted one in).
    std::unique_ptr<platform::DateiDialog> OpenDialogDXF;

    QLineEdit* EditDXFFile = nullptr;
    QPushButton* BtnDatei2 = nullptr;
    QCheckBox* CheckZentrieren = nullptr;
    QLineEdit *EditX = nullptr, *EditY = nullptr, *EditScale = nullptr;
    QComboBox* ComboMaterial = nullptr;
    platform::PaintSurface* PaintDXF = nullptr;
    QPushButton *BtnInfo4 = nullptr, *BtnOK = nullptr, *BtnEsc = nullptr;
    const DXFPolygonImport& Zustand() const { return z_; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BtnDatei2Click();
    void CheckZentrierenClick(bool an);
    void EditScaleChange();
    void EditXYChange();
    void BtnOKClick();
    void ZeigeOffsets();

    DXFPolygonImport z_;
    QLabel *label1_ = nullptr, *label2_ = nullptr, *label3_ = nullptr, *label4_ = nullptr;
};

} // namespace sektra2
