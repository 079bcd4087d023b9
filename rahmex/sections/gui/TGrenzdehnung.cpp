/*
 * Runs a modal dialog whose edits, the field f_ and the checking object kern_ work on the same
 * values. Before kern_ opens, reacts to a new steel tension or checks on OK, the edit texts are
 * copied into f_; results return through f_ to the edits. Showing the dialog calls Oeffnen, and
 * accepting or rejecting it passes through done(), which calls Schliessen. One shared instance is
 * created by Grenzdehnung() and destroyed by EntferneGrenzdehnung().
 */
#include "rahmex/sections/gui/TGrenzdehnung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/Dialoge.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Has no parent widget, so no other widget deletes it; it has to be released while the
// QApplication still exists, as a QWidget must not outlive it.
std::unique_ptr<TGrenzdehnung> instanzGrenzdehnung;

} // namespace

TGrenzdehnung::TGrenzdehnung(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Grenzdehnung");
    setModal(true);
    const char* namen[] = {"EditEpsDruckB", "EditEpsDruckZentrB", "EditEpsZugS", "EditEpsDruckS",
                           "EditEpsZugB",   "EditminBew",         "EditmaxBew"};
    // felder_ counts from 1 like Eps, namen from 0: i = 3 gets "EditEpsZugS".
    for (int i = 1; i <= 7; ++i) {
        felder_[i] = new QLineEdit(this);
        felder_[i]->setObjectName(namen[i - 1]);
    }
    // Strains are in mm/m with compression negative, so -3,5 means a strain of -0.0035. The texts
    // use a decimal comma.
    f_.Eps = {"-3,5", "-2,0", "25", "-5", "80"};
    f_.MinBew = "0,8";
    f_.MaxBew = "10";
    Zeige(f_);

    beton_ = new QGroupBox(this);
    auto* gb = new QGridLayout(beton_);
    lCu_ = new QLabel(beton_);
    lCuz_ = new QLabel(beton_);
    zugBeton_ = new QCheckBox(beton_);
    zugBeton_->setObjectName("CheckZugBeton");
    gb->addWidget(lCu_, 0, 0);
    gb->addWidget(felder_[1], 0, 1);
    gb->addWidget(lCuz_, 1, 0);
    gb->addWidget(felder_[2], 1, 1);
    gb->addWidget(zugBeton_, 2, 0);
    gb->addWidget(felder_[5], 2, 1);
    stahl_ = new QGroupBox(this);
    auto* gs = new QGridLayout(stahl_);
    lSd_ = new QLabel(stahl_);
    lSz_ = new QLabel(stahl_);
    gs->addWidget(lSd_, 0, 0);
    gs->addWidget(felder_[4], 0, 1);
    gs->addWidget(lSz_, 1, 0);
    gs->addWidget(felder_[3], 1, 1);
    bew_ = new QGroupBox(this);
    bew_->setObjectName("GroupBoxBew");
    auto* gw = new QGridLayout(bew_);
    lMin_ = new QLabel(bew_);
    lMax_ = new QLabel(bew_);
    gw->addWidget(lMin_, 0, 0);
    gw->addWidget(felder_[6], 0, 1);
    gw->addWidget(new QLabel("%", bew_), 0, 2);
    gw->addWidget(lMax_, 1, 0);
    gw->addWidget(felder_[7], 1, 1);
    gw->addWidget(new QLabel("%", bew_), 1, 2);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(esc_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(beton_);
    v->addWidget(stahl_);
    v->addWidget(bew_);
    v->addLayout(knoepfe);

    felder_[5]->setEnabled(false);
    connect(zugBeton_, &QCheckBox::toggled, this, [this](bool an) {
        kern_.ZugBetonUmschalten(an);
        felder_[5]->setEnabled(an);
    });
    // textEdited fires for typing and not for setText, so Zeige does not trigger this. f_ is
    // refreshed first, because kern_ works on it and field 5 is then filled from f_.Eps[5].
    connect(felder_[3], &QLineEdit::textEdited, this, [this] {
        f_ = Felder();
        kern_.StahlzugGeaendert(felder_[3]->text().toStdString());
        const QSignalBlocker b(felder_[5]);
        felder_[5]->setText(Q(f_.Eps[5]));
    });
    connect(ok_, &QPushButton::clicked, this, &TGrenzdehnung::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    WechselSprache();
}

void TGrenzdehnung::Zeige(const Grenzdehnungsfelder& f)
{
    f_ = f;
    for (int i = 1; i <= 5; ++i) felder_[i]->setText(Q(f.Eps[i]));
    felder_[6]->setText(Q(f.MinBew));
    felder_[7]->setText(Q(f.MaxBew));
}

Grenzdehnungsfelder TGrenzdehnung::Felder() const
{
    Grenzdehnungsfelder f;
    for (int i = 1; i <= 5; ++i) f.Eps[i] = felder_[i]->text().toStdString();
    f.MinBew = felder_[6]->text().toStdString();
    f.MaxBew = felder_[7]->text().toStdString();
    return f;
}

void TGrenzdehnung::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show event, as after restoring a minimised window, is no new opening; Oeffnen
    // must not run again in the middle of an edit.
    if (e->spontaneous()) return;
    // If the box was ticked, this runs the toggled handler, which disables field 5, before the
    // texts are read.
    zugBeton_->setChecked(false);
    f_ = Felder();
    kern_.Oeffnen();
}

void TGrenzdehnung::BtnOKClick()
{
    f_ = Felder();
    const std::string fehler = kern_.Ok();
    // A non-empty result keeps the dialog open with the typed texts still in the edits; accept()
    // and with it done() are not reached.
    if (!fehler.empty()) {
        platform::MessageDlg(GrenzdehnungsMeldung(fehler), platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    accept();
}

// accept() and reject() both end here. The edits are rewritten from f_ before QDialog::done emits
// its signals, so a slot on them already finds the texts as Schliessen left them.
void TGrenzdehnung::done(int r)
{
    kern_.Schliessen();
    Zeige(f_);
    QDialog::done(r);
}

void TGrenzdehnung::WechselSprache()
{
    setWindowTitle(Q(SprachText("Grenzdehnungen", "Ultimate Strains")));
    beton_->setTitle(Q(SprachText(" Beton - Grenzdehnungen  [mm/m] ", " Concrete - Ultimate Strain [mm/m] ")));
    lCu_->setText(Q(SprachText("max. Druckdehng.", "max. compression")));
    lCuz_->setText(Q(SprachText("max. Druck zentr.", "compr. centr.")));
    zugBeton_->setText(Q(SprachText("max. Zugdehnung", "max. tension")));
    stahl_->setTitle(Q(SprachText(" Stahl - Grenzdehnungen [mm/m] ", " Steel - Ultimate Strain [mm/m] ")));
    lSd_->setText(Q(SprachText("max. Druckdehnung", "max. compression")));
    lSz_->setText(Q(SprachText("max. Zugdehnung", "max. tension")));
    bew_->setTitle(Q(SprachText(" Bewehrungsverhältnis für Bemessung ", " Ratio of Reinforcement for Design ")));
    lMin_->setText(Q(SprachText("min. Bewehrungsverhältnis", "min. ratio of reinforcement")));
    lMax_->setText(Q(SprachText("max. Bewehrungsverhältnis", "max. ratio of reinforcement")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
}

// A reference kept from here becomes invalid with EntferneGrenzdehnung(); a later call builds a
// new dialog with the start values.
TGrenzdehnung& Grenzdehnung()
{
    if (!instanzGrenzdehnung) instanzGrenzdehnung = std::make_unique<TGrenzdehnung>();
    return *instanzGrenzdehnung;
}

void EntferneGrenzdehnung() { instanzGrenzdehnung.reset(); }

} // namespace rahmex
