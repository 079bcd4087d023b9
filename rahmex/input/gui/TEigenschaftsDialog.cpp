/*
 * Carries the frame and the life cycle of the property dialogs. Showing places the window and
 * calls the subclass's Sammle; OK runs the checks, then Schreibe, then closes; done() resets the
 * main window's tools whichever way the dialog ends. Subclasses put their widgets into inhalt_
 * and, if they asked for the load-case row, point lastfall_ at their own field.
 */
#include "rahmex/input/gui/TEigenschaftsDialog.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

// WechselSprache is not called here: a virtual call would not reach the subclass yet, so the
// subclass constructor calls it at its end.
TEigenschaftsDialog::TEigenschaftsDialog(const char* name, BeimSchliessen schliessen, bool lastfall, bool lfAktuell)
    : schliessen_(schliessen), lfAktuell_(lfAktuell)
{
    setObjectName(name);
    setModal(true);
    auto* v = new QVBoxLayout(this);
    if (lastfall) {
        auto* lf = new QHBoxLayout;
        labelLF_ = new QLabel(this);
        lfBox_ = new QComboBox(this);
        lfBox_->setObjectName("LFBox");
        btnNeu_ = new QPushButton(this);
        btnNeu_->setObjectName("BtnNeu");
        btnNeu_->setAutoDefault(false);
        lf->addWidget(labelLF_);
        lf->addWidget(lfBox_, 1);
        lf->addWidget(btnNeu_);
        v->addLayout(lf);
        connect(lfBox_, &QComboBox::activated, this, [this](int i) {
            if (lastfall_) lastfall_->Setze(i);
        });
        connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    }
    inhalt_ = new QGridLayout;
    v->addLayout(inhalt_);
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setObjectName("BtnOK");
    btnOK_->setDefault(true);
    btnEsc_ = new QPushButton(this);
    btnEsc_->setObjectName("BtnEsc");
    btnEsc_->setAutoDefault(false);
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { reject(); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnEsc_);
    v->addLayout(knoepfe);
}

void TEigenschaftsDialog::WechselSprache()
{
    btnEsc_->setText(QString::fromStdString(SprachText("Abbrechen", "Cancel")));
    if (labelLF_) labelLF_->setText(QString::fromStdString(SprachText("Lastfall", "Loadcase")));
    if (btnNeu_) btnNeu_->setText(QString::fromStdString(SprachText("Neu", "New")));
}

void TEigenschaftsDialog::BtnOKClick()
{
    // The button state is tested because this public method can be called without a click.
    // Schreibe runs only after the number fields and Pruefe have passed.
    if (!btnOK_->isEnabled() || !ZahlfelderPruefen(*this) || !EingabenGueltig(Pruefe())) return;
    Schreibe();
    accept();
}

void TEigenschaftsDialog::BtnNeuClick()
{
    // nr serves as the position in the refilled box. Setting that position does not fire
    // activated, so lastfall_ is set by hand.
    const int nr = NeuerLastfallEigenschaft(lfAktuell_);
    FuelleLastfallBox(nr);
    if (lastfall_) lastfall_->Setze(nr);
}

void TEigenschaftsDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, such as restoring a minimised window;
    // gathering again would discard what the user has typed.
    if (e->spontaneous()) return;
    PlatziereAmHauptfenster(*this);
    Sammle();
}

void TEigenschaftsDialog::done(int r)
{
    // accept, reject and the title bar all end here.
    QDialog::done(r);
    if (schliessen_ == BeimSchliessen::Werkzeug) BeendeWerkzeug();
    if (schliessen_ == BeimSchliessen::Knoepfe) DrueckeAuswahlKnopf();
}

QLineEdit* TEigenschaftsDialog::Feld(const char* name, TFeld& feld)
{
    auto* w = new QLineEdit(this);
    w->setObjectName(name);
    MarkiereZahlfeld(w, nullptr, true);
    // Holds a reference to the field, so feld must live as long as the edit; a member of the
    // subclass's struct does.
    connect(w, &QLineEdit::textEdited, this, [&feld](const QString& t) { feld.Setze(t.toStdString()); });
    return w;
}

void TEigenschaftsDialog::Zeige(QLineEdit* w, const TFeld& feld) { w->setText(QString::fromStdString(feld.Text)); }

QButtonGroup* TEigenschaftsDialog::Gruppe(std::initializer_list<QAbstractButton*> knoepfe,
                                          const std::function<void(int)>& wahl)
{
    auto* g = new QButtonGroup(this);
    int i = 0;
    for (QAbstractButton* k : knoepfe) g->addButton(k, i++);
    connect(g, &QButtonGroup::idClicked, this, wahl);
    return g;
}

QButtonGroup* TEigenschaftsDialog::KnopfGruppe(std::span<QRadioButton* const> knoepfe,
                                               const std::function<void(int)>& wahl)
{
    // The click handler belongs to the group, so it also serves buttons added afterwards.
    QButtonGroup* g = Gruppe({}, wahl);
    int i = 0;
    for (QRadioButton* k : knoepfe) g->addButton(k, i++);
    return g;
}

void TEigenschaftsDialog::ZeigeWahl(QButtonGroup* g, int w)
{
    // An exclusive group refuses to uncheck its checked button. Lifting that for a moment lets w =
    // −1, which matches no id, clear the whole row.
    g->setExclusive(false);
    for (QAbstractButton* k : g->buttons()) k->setChecked(g->id(k) == w);
    g->setExclusive(true);
}

void TEigenschaftsDialog::ZeigeDreifach(QCheckBox* c, int w)
{
    c->setTristate(w < 0);
    c->setCheckState(w < 0 ? Qt::PartiallyChecked : (w == 1 ? Qt::Checked : Qt::Unchecked));
}

void TEigenschaftsDialog::FuelleLastfallBox(int w)
{
    lfBox_->clear();
    for (const std::string& e : LastfallEintraegeEigenschaft()) lfBox_->addItem(QString::fromStdString(e));
    lfBox_->setCurrentIndex(w);
}

} // namespace rahmex
