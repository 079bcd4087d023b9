#pragma once

#include <QDialog>

#include "sektra2/engine/Sektra2Export.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sektra2 {

struct MaterialDialog;

// Dialog "Versteifende Mitwirkung des Betons": the three tension-stiffening values of the
// material under edit and the reduction they describe. OK writes into the material dialog's
// working values (stored with that dialog's OK) and refuses an exponent n not above 0.
// The section library's dialog has its own wording, keeps the stored shape of the reduction
// (MWB[4]) in three hidden radio buttons and draws that shape over the parabola.
class SEKTRA2_EXPORT TMitwirkungBeton : public QDialog {
    Q_OBJECT

public:
    explicit TMitwirkungBeton(bool bibliothek = false, QWidget* eltern = nullptr);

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
    QRadioButton* CheckParabel() const { return parabel_; }
    QRadioButton* CheckWurzel() const { return wurzel_; }
    QRadioButton* CheckMittel() const { return mittel_; }
    // The shape of the checked radio button (Mitwirkungsverlauf), Keiner when none is checked.
    int Verlauf() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ZeigeVerlauf(double mwb4);

    MaterialDialog* d_ = nullptr;
    bool bibliothek_;
    bool englisch_ = false;
    QRadioButton *parabel_, *wurzel_, *mittel_;
    QButtonGroup* verlauf_;
    QWidget* pbox_;
    QLineEdit *epsU_, *n_, *epsCr_;
    QLabel *l8_, *l9_, *l10_, *l11_, *l12_;
    QPushButton *ok_, *esc_;
};

} // namespace sektra2
