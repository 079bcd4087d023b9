#pragma once

#include <QDialog>

class QComboBox;

namespace rahmex {

// What the dialogs that place loads with the mouse share: they open at the main window with
// the load-case box refilled and the fields as last left, keep their fields when hidden
// (every click of the mode reads them), and Esc ends the tool.
class TLastplatzierungsDialog : public QDialog {
public:
    explicit TLastplatzierungsDialog(QWidget* eltern) : QDialog(eltern) {}

    void BtnEscClick();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // The kept fields into the controls, and back.
    virtual void ZeigeFelder() = 0;
    virtual void MerkeFelder() = 0;

    QComboBox* lfBox_ = nullptr;
};

} // namespace rahmex
