#pragma once

#include <QDialog>

#include <array>

#include "rahmex/input/ImportZustand.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace rahmex {

// Dialog "Datensatz importieren": chosen parts of another model file are appended to the model
// with an offset (German captions only).
class TFrmImport : public QDialog {
    Q_OBJECT

public:
    explicit TFrmImport(QWidget* eltern = nullptr);

    QCheckBox* Box(ImportBox b) const { return boxen_[static_cast<std::size_t>(b)]; }
    QLineEdit* EditFileName() const { return datei_; }
    QLineEdit* EditDX() const { return dx_; }
    QLineEdit* EditDY() const { return dy_; }
    QPushButton* BtnOpen() const { return oeffnen_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }
    const ImportZustand& Zustand() const { return z_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Zeige();
    void BtnOpenClick();
    void BtnOKClick();

    ImportZustand z_;
    std::array<QCheckBox*, ImportBoxAnzahl> boxen_{};
    QLineEdit* datei_;
    QLineEdit* dx_;
    QLineEdit* dy_;
    QPushButton* oeffnen_;
    QPushButton* ok_;
    QPushButton* esc_;
};

// The program's dialog; created on first use.
TFrmImport& FrmImport();
void EntferneFrmImport();

} // namespace rahmex
