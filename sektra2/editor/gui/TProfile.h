#pragma once

#include <QDialog>

#include <map>
#include <string>

#include "sektra2/editor/Querschnittsassistent.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace sektra2 {

// "Definition kompletter Querschnitte": six pages of complete sections added to the section.
// The controls only copy into the page structs; checking and building are the core's.
class TProfile : public QDialog {
    Q_OBJECT

public:
    explicit TProfile(QWidget* eltern = nullptr);
    void WechselSprache();
    void BtnOKClick();

    // The inputs of the pages as the core sees them.
    IProfilEingabe Seite1() const;
    RechteckEingabe Seite2() const;
    StuetzeEingabe Seite3() const;
    KreisEingabe Seite4() const;
    RechteckRundEingabe Seite5() const;
    RohrEingabe Seite6() const;

    QTabWidget* Seiten() const { return seiten_; }
    QLineEdit* Feld(const char* name) const;
    std::string Wert(const char* name) const; // the text of Feld(name)
    QComboBox* Liste(const char* name) const;
    QPushButton* BtnOK() const { return ok_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* Seite(int nr);
    QLineEdit* NeuesFeld(QWidget* seite, const char* name, const char* label, int zeile, int spalte = 0);
    QComboBox* NeueListe(QWidget* seite, const char* name, const char* label, int zeile);
    void ProfilTypChange();
    void ProfilGroesseChange();
    void Lage2(int lage);
    void Lage3(int lage);
    void EditTChange();
    void CheckAusrundungClick();

    QTabWidget* seiten_;
    std::map<std::string, QLineEdit*> felder_;
    std::map<std::string, QComboBox*> listen_;
    std::map<std::string, QLabel*> labels_;
    QRadioButton *wahlQue_, *wahlAus_, *stuetze01_, *stuetze02_, *kAs01_, *kAs02_;
    QToolButton *r1_, *r2_, *r4_, *r2s_, *r4s_;
    QSpinBox *sd_, *sAnz_, *kAnz_, *kd_, *anzPkt_;
    QCheckBox* ausrundung_;
    QLabel *abmessungen_, *hinweisR_, *hinweisRohr_;
    QPushButton *ok_, *esc_;
    int lage2_ = 1, lage3_ = 2;
    bool echo_ = false;
};

} // namespace sektra2
