#pragma once

#include <QDialog>

#include <memory>

#include "platform/core/DateiDialog.h"
#include "rahmex/input/ImportDXFZustand.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// Dialog "DXF-Datei importieren": the polylines of a DXF file in a preview with scale and
// offset, imported as chains of bars with a chosen section.
class TImportDXF : public QDialog {
    Q_OBJECT

public:
    explicit TImportDXF(QWidget* eltern = nullptr);

    void WechselSprache();

    // The open dialog for DXF files (tests put a scripted one in).
    std::unique_ptr<platform::DateiDialog> OpenDialogDXF;

    QLineEdit* EditDXFFile() const { return datei_; }
    QPushButton* BtnDatei2() const { return oeffnen_; }
    QCheckBox* CheckZentrieren() const { return zentrieren_; }
    QLineEdit* EditX() const { return x_; }
    QLineEdit* EditY() const { return y_; }
    QLineEdit* EditScale() const { return skala_; }
    QComboBox* ComboQuerschnitte() const { return querschnitte_; }
    platform::PaintSurface* PaintDXF() const { return vorschau_; }
    QPushButton* BtnInfo4() const { return info_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }
    const ImportDXFZustand& Zustand() const { return z_; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BtnDatei2Click();
    void CheckZentrierenClick(bool an);
    void EditScaleChange();
    void EditXYChange();
    void BtnInfo4Click();
    void BtnOKClick();
    void ZeigeOffsets();

    ImportDXFZustand z_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label4_;
    QLineEdit* datei_;
    QPushButton* oeffnen_;
    QCheckBox* zentrieren_;
    QLineEdit* x_;
    QLineEdit* y_;
    QLineEdit* skala_;
    QComboBox* querschnitte_;
    platform::PaintSurface* vorschau_;
    QPushButton* info_;
    QPushButton* ok_;
    QPushButton* esc_;
};

// The program's dialog; created on first use.
TImportDXF& ImportDXF();
void EntferneImportDXF();

} // namespace rahmex
