#pragma once

#include <QDialog>

#include <memory>
#include <string>

#include "platform/core/DXFImportVorgang.h"
#include "platform/core/DateiDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {

class PaintSurface;

// The DXF import dialog both programs share: file, centring, offsets, scale, the list to choose
// from, the preview and Info/Import/Cancel over a program's import step. The programs give
// the texts, the window it opens beside and what follows an import.
class DXFImportDialog : public QDialog {
    Q_OBJECT

public:
    void reject() override;

    // The open dialog for DXF files (tests put a scripted one in).
    std::unique_ptr<DateiDialog> OpenDialogDXF;

    QLineEdit* EditDXFFile = nullptr;
    QPushButton* BtnDatei2 = nullptr;
    QCheckBox* CheckZentrieren = nullptr;
    QLineEdit *EditX = nullptr, *EditY = nullptr, *EditScale = nullptr;
    PaintSurface* PaintDXF = nullptr;
    QPushButton *BtnInfo4 = nullptr, *BtnOK = nullptr, *BtnEsc = nullptr;

protected:
    // liste: the object name of the list box.
    DXFImportDialog(std::unique_ptr<DXFImportVorgang> vorgang, const char* liste, QWidget* eltern);

    void showEvent(QShowEvent* e) override;

    // The window the dialog opens 10 pixels right of and below (none: where it is).
    virtual const QWidget* Bezugsfenster() const = 0;
    virtual std::string InfoText() const = 0;
    virtual void NachImport() {}
    // Checks the fields before an import; a refusal has shown its message.
    virtual bool EingabenGueltig() { return true; }

    const DXFImportVorgang& Vorgang() const { return *v_; }

    QLabel *label1_ = nullptr, *label2_ = nullptr, *label3_ = nullptr, *label4_ = nullptr;
    QComboBox* Liste = nullptr;

private:
    void BtnDatei2Click();
    void CheckZentrierenClick(bool an);
    void EditScaleChange();
    void EditXYChange();
    void BtnOKClick();
    void ZeigeOffsets();

    std::unique_ptr<DXFImportVorgang> v_;
};

} // namespace platform
