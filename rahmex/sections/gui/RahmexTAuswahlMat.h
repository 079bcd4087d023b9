#pragma once

#include <QDialog>

#include <vector>

#include "sektra2/editor/gui/TAuswahlMat.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace rahmex {

// The material list is the section library's window; the program makes its own with the
// program's variant (its materials, captions and placement).
using sektra2::TAuswahlMat;
sektra2::AuswahlMatVariante ProgrammAuswahlMat();

// Window "Import von Baustoffen": the materials of the material library to copy into the model.
class TMaterialTabelle : public QDialog {
    Q_OBJECT

public:
    explicit TMaterialTabelle(QWidget* eltern = nullptr);

    void WechselSprache();
    void BtnOKClick();
    void BtnInfoClick();

    QListWidget* ListeMaterial() const { return liste_; }
    QPushButton* BtnOK() const { return ok_; }
    QPushButton* BtnEsc() const { return esc_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QListWidget* liste_;
    QLabel *l1_, *l2_, *l3_, *l4_;
    QPushButton *info_, *ok_, *esc_;
};

TAuswahlMat& AuswahlMat();
TMaterialTabelle& MaterialTabelle();
void EntferneAuswahlMat();
void EntferneMaterialTabelle();

} // namespace rahmex
