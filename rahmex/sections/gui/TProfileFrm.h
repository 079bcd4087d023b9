#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rahmex {

// Dialog "Benutzer-definierte Profile (PROFILE2.TXT)": the user's own profiles by group, scaled
// by a factor and handed to the section editor's page of direct values.
class TProfileFrm : public QDialog {
    Q_OBJECT

public:
    explicit TProfileFrm(QWidget* eltern = nullptr);

    void WechselSprache();
    void ComboBoxProfilGruppeClick();
    void ComboBoxProfilClick();
    void BtnOKClick();

    QComboBox* Gruppen() const { return gruppen_; }
    QComboBox* Profile() const { return profile_; }
    QLineEdit* EditFaktor() const { return faktor_; }
    QLineEdit* Wert(int i) const { return werte_[i]; } // A, A.Steg, I, W.o, W.u, E, γ
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<std::string> gruppenNamen_;
    int profil_ = -1; // position in ProfilListe of the profile shown
    QLabel *label1_, *label2_, *label3_;
    QComboBox* gruppen_;
    QComboBox* profile_;
    QLineEdit* faktor_;
    QGroupBox *box1_, *box2_;
    QLabel* labels_[7];
    QLineEdit* werte_[7];
    QPushButton* ok_;
    QPushButton* esc_;
};

TProfileFrm& ProfileFrm();
void EntferneProfileFrm();

} // namespace rahmex
