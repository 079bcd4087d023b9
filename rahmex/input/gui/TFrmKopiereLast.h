#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace rahmex {

// Dialog "Belastung Kopieren": shows how many loads are selected and offers a load case; its
// copy button does nothing. It has no language method.
class TFrmKopiereLast : public QDialog {
public:
    explicit TFrmKopiereLast(QWidget* eltern = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QComboBox* lfBox_;
    QLabel *linienlast_, *stablast_, *knotenlast_, *knotenweg_;
};

TFrmKopiereLast& FrmKopiereLast();
void EntferneFrmKopiereLast();

} // namespace rahmex
