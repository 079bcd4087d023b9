/*
 * Modal dialog that collects four texts and passes them, with a list of section positions, to
 * Schnellaenderung. The caller sets the positions with SetzeAuswahl before exec(); OK hands the
 * texts over and closes, Cancel closes without a hand-over. WechseSprache fills in the captions in
 * the current language and runs last in the constructor, because the widgets it writes to must
 * exist by then. QuerschnittAnderung() hands out one kept instance, so field contents outlast a
 * closed dialog.
 */
#include "rahmex/sections/gui/TQuerschnittAnderung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Schnellaenderung.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TQuerschnittAnderung> instanzQuerschnittAnderung;

} // namespace

TQuerschnittAnderung::TQuerschnittAnderung(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("QuerschnittAnderung");
    setModal(true);
    box1_ = new QGroupBox(this);
    box2_ = new QGroupBox(this);
    auto* g1 = new QGridLayout(box1_);
    auto* g2 = new QGridLayout(box2_);
    const char* einheiten[4] = {"[ mm/m ]", "[ - ]", "[ % ]", "[ kN ]"};
    // Rows 0 to 2 go into the first box, row 3 into the second. The index ties label, field and
    // unit together and gives the object name, so i = 3 is Edit4 with the unit [ kN ].
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(this);
        edits_[i] = new QLineEdit(this);
        edits_[i]->setObjectName(QString("Edit%1").arg(i + 1));
        QGridLayout* g = i < 3 ? g1 : g2;
        g->addWidget(labels_[i], i, 0);
        g->addWidget(edits_[i], i, 1);
        g->addWidget(new QLabel(einheiten[i], this), i, 2);
    }
    ok_ = new QPushButton(this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");
    loeschen_ = new QPushButton(this);
    loeschen_->setObjectName("BtnDelelte");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(loeschen_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(esc_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(box1_);
    v->addWidget(box2_);
    v->addLayout(knoepfe);
    connect(ok_, &QPushButton::clicked, this, &TQuerschnittAnderung::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    connect(loeschen_, &QPushButton::clicked, this, [this] {
        // Empties the fields on screen and leaves the dialog open; the sections are not touched
        // before OK.
        for (QLineEdit* e : edits_) e->clear();
    });
    WechseSprache();
}

void TQuerschnittAnderung::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; skipping them keeps the place the user has chosen.
    if (e->spontaneous()) return;
    platform::PlatziereFenster(*this, GraphEingabe ? Arbeitsecke(*GraphEingabe)
                                                   : platform::VerfuegbarerBereich(*this).topLeft());
}

void TQuerschnittAnderung::BtnOKClick()
{
    // The texts go over unparsed in the order of the field index; an empty field arrives as an
    // empty string.
    Schnellaenderung({edits_[0]->text().toStdString(), edits_[1]->text().toStdString(), edits_[2]->text().toStdString(),
                      edits_[3]->text().toStdString()},
                     auswahl_);
    accept();
}

void TQuerschnittAnderung::WechseSprache()
{
    setWindowTitle(Q(SprachText("Schnelländerung für Eps.S, Phi, f.ct, GA", "Change of Eps.S, Phi, f.ct, GA")));
    box1_->setTitle(Q(SprachText(" Zeitabhängiges Verhalten (nur Typ 2/3) ", " Time-dependent behaviour (type 2+3 only)")));
    box2_->setTitle(Q(SprachText("Schubsteifigkeit (nur Typ 3: Sektra2 )", "Shear stiffness (for type 3 Sektra2 only)")));
    labels_[0]->setText(Q(SprachText("Schwinddehnung Eps.S =", "Shrinkage Eps.S =")));
    labels_[1]->setText(Q(SprachText("Kriechbeiwert Phi.Eff =", "Creep value Phi.Eff =")));
    labels_[2]->setText(Q(SprachText("Wirksame Zugfestigkeit =", "Effective tensile strength =")));
    labels_[3]->setText(Q(SprachText("Schubsteifigkeit GA =", "Shear stiffness GA =")));
    const QString hinweis =
        Q(SprachText("Standardwert für Berücksichtigung: 100 %", "Standard for full tension stiffening for t = 0 is 100%"));
    labels_[2]->setToolTip(hinweis);
    edits_[2]->setToolTip(hinweis);
    ok_->setText(Q(SprachText("Ändern", "Apply")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
    loeschen_->setText(Q(SprachText("Löschen", "Delete")));
}

TQuerschnittAnderung& QuerschnittAnderung()
{
    if (!instanzQuerschnittAnderung) instanzQuerschnittAnderung = std::make_unique<TQuerschnittAnderung>();
    return *instanzQuerschnittAnderung;
}

// References obtained earlier from QuerschnittAnderung() dangle after this; the next call builds a
// new dialog with empty fields.
void EntferneQuerschnittAnderung() { instanzQuerschnittAnderung.reset(); }

} // namespace rahmex
