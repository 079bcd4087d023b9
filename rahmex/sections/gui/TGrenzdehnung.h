#pragma once

#include <QDialog>

#include "rahmex/model/Feld1.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/Grenzdehnung.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rahmex {

// Dialog "Grenzdehnungen": its edits hold the limit strains and reinforcement ratios of the
// section under edit; OK checks them, every closing puts back the snapshot.
class TGrenzdehnung : public QDialog {
    Q_OBJECT

public:
    explicit TGrenzdehnung(QWidget* eltern = nullptr);

    // The editor writes the values into the fields and reads them from there.
    void Zeige(const Grenzdehnungsfelder& f);
    Grenzdehnungsfelder Felder() const;
    void WechselSprache();

    QLineEdit* Feld(int i) const { return felder_[i]; } // 1..5 strains, 6 min., 7 max. ratio
    QCheckBox* CheckZugBeton() const { return zugBeton_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void BtnOKClick();

    Grenzdehnungsfelder f_;
    Grenzdehnungsdialog kern_{f_};
    Feld1<QLineEdit*, 7> felder_{};
    QCheckBox* zugBeton_;
    QGroupBox *beton_, *stahl_, *bew_;
    QLabel *lCu_, *lCuz_, *lSd_, *lSz_, *lMin_, *lMax_;
    QPushButton *ok_, *esc_;
};

// The program's dialog; created on first use.
TGrenzdehnung& Grenzdehnung();
void EntferneGrenzdehnung();

} // namespace rahmex
