#pragma once

#include <QDialog>

#include "rahmex/sections/EditorSeiten.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace rahmex {

struct ProfilTexte;
class TLinearSeite;
class TStahlbetonSeite;
class TSektra2Seite;
class TBemessungSeite;
class TMkSeite;
class TSBSeite;
class TSB2Seite;

// Window "Querschnitt bearbeiten": edits the section EditorQuerschnitt, one page per type. The
// moment-curvature page only draws; the tab of the fire page is hidden and shown only with a
// type-5 section. The limit strains live in the fields of the dialog Grenzdehnung while the
// editor is open.
class TQuerschnittFrm : public QDialog {
    Q_OBJECT

public:
    explicit TQuerschnittFrm(QWidget* eltern = nullptr);

    // Section under edit and its position in QSListe (for the caption and the name check).
    void SetzeQuerschnitt(int position) { position_ = position; }
    int Position() const { return position_; }
    // 0 confirmed with OK, 1 cancelled (also by the close box).
    int Tag() const { return tag_; }

    void WechselSprache();
    void BtnOKClick();
    void BtnEscClick();
    void BtnNameClick();
    void BtnGrenzdehnung2Click();
    // Saves the shown reinforced-concrete, design or fire page as a section file.
    void BtnSpeichernClick();
    // Saves the spun-concrete page as a section file.
    void BtnSave3Click();
    // The values the user-profile dialog hands over, into the page of direct values.
    void UebernimmProfil(const ProfilTexte& p);
    // The pages as the window holds them now.
    EditorSeiten Seiten() const;

    QLineEdit* EditName() const { return name_; }
    QLineEdit* EditGamma() const { return gamma_; }
    QLineEdit* EditLinienlast() const { return linienlast_; }
    QTabWidget* TypQuerschnitt() const { return seiten_; }
    TLinearSeite* Linear() const { return linear_; }
    TStahlbetonSeite* Stahlbeton() const { return stahlbeton_; }
    TSektra2Seite* Sektra2() const { return sektra2_; }
    TBemessungSeite* Bemessung() const { return bemessung_; }
    TMkSeite* Mk() const { return mk_; }
    TSBSeite* SB() const { return sb_; }
    TSB2Seite* SB2() const { return sb2_; }
    QToolButton* BtnName() const { return btnName_; }
    QPushButton* BtnSpeichern() const { return speichern_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void QuerschnittAusgabe();
    void TypQuerschnittChange();
    void EditGammaChange();

    EditorSeiten s_;
    int position_ = -1;
    int tag_ = 1;
    QLabel* nameLabel_;
    QLineEdit* name_;
    QTabWidget* seiten_;
    TLinearSeite* linear_;
    TStahlbetonSeite* stahlbeton_;
    TSektra2Seite* sektra2_;
    TBemessungSeite* bemessung_;
    TMkSeite* mk_;
    TSBSeite* sb_;
    TSB2Seite* sb2_;
    QToolButton* btnName_;
    QLabel* gammaLabel_;
    QLineEdit* gamma_;
    QLabel* einheitGamma_;
    QLineEdit* linienlast_;
    QPushButton* speichern_;
    QPushButton* ok_;
    QPushButton* esc_;
};

// The program's editor; created on first use.
TQuerschnittFrm& QuerschnittFrm();
void EntferneQuerschnittFrm();

} // namespace rahmex
