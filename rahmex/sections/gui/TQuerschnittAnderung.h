#pragma once

#include <QDialog>

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rahmex {

// Dialog "Schnelländerung für Eps.S, Phi, f.ct, GA": writes up to four time-dependent values
// into the sections selected in the section list.
class TQuerschnittAnderung : public QDialog {
    Q_OBJECT

public:
    explicit TQuerschnittAnderung(QWidget* eltern = nullptr);

    // Positions of the sections selected in the list.
    void SetzeAuswahl(std::vector<int> auswahl) { auswahl_ = std::move(auswahl); }
    void WechseSprache();
    void BtnOKClick();

    QLineEdit* Edit(int i) const { return edits_[i]; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }
    QPushButton* BtnDelelte() const { return loeschen_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<int> auswahl_;
    QGroupBox *box1_, *box2_;
    QLabel* labels_[4];
    QLineEdit* edits_[4];
    QPushButton *ok_, *esc_, *loeschen_;
};

TQuerschnittAnderung& QuerschnittAnderung();
void EntferneQuerschnittAnderung();

} // namespace rahmex
