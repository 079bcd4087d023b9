#pragma once

#include <QDialog>

#include "sektra2/engine/Sektra2Export.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sektra2 {

struct MaterialDialog;

// Dialog "Versteifende Mitwirkung des Betons": the three tension-stiffening values of the
// material under edit and the reduction they describe. OK writes into the material dialog's
// working values (stored with that dialog's OK) and refuses an exponent n not above 0.
class SEKTRA2_EXPORT TMitwirkungBeton : public QDialog {
    Q_OBJECT

public:
    explicit TMitwirkungBeton(QWidget* eltern = nullptr);

    void WechselSprache(bool englisch);
    bool Englisch() const { return englisch_; }
    // Shows the values of the working material; OK writes them back into it.
    void SetzeWerte(MaterialDialog* d);
    void BtnOKClick();

    QLineEdit* EpsVMWtxt() const { return epsU_; }
    QLineEdit* ExpVMWtxt() const { return n_; }
    QLineEdit* EpsctTxt() const { return epsCr_; }
    QWidget* PBox() const { return pbox_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    MaterialDialog* d_ = nullptr;
    bool englisch_ = false;
    QWidget* pbox_;
    QLineEdit *epsU_, *n_, *epsCr_;
    QLabel *l8_, *l9_, *l10_, *l11_, *l12_;
    QPushButton *ok_, *esc_;
};

} // namespace sektra2
