/*
 * Edits the type, hinges and cross-sections of the selected bars through one struct, e_. When the
 * dialog is shown, the base class calls Sammle, which fills e_ and the section boxes. A user click
 * passes to a free function that changes e_, and Anzeigen then sets the widgets from e_ again, so
 * the rules between the fields stay out of the widget code. OK hands e_ to Schreibe; until then
 * the edits live in the dialog alone.
 */
#include "rahmex/input/gui/TEigenschaftenStab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "rahmex/input/Eigenschaftsbilder.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Null until EigenschaftenStab() is first called and again after EntferneEigenschaftenStab().
std::unique_ptr<TEigenschaftenStab> instanzEigenschaftenStab;

} // namespace

// Werkzeug makes done() end the main window's tool on closing. Without a load-case row, lfBox_,
// btnNeu_ and labelLF_ stay null, so FuelleLastfallBox must not be called here.
TEigenschaftenStab::TEigenschaftenStab() : TEigenschaftsDialog("EigenschaftenStab", BeimSchliessen::Werkzeug, false, false)
{
    labelStabNr_ = new QLabel(this);
    labelStabNr_->setObjectName("LabelStabNr");
    typBox_ = new QGroupBox(this);
    auto* tv = new QVBoxLayout(typBox_);
    biegung_ = new QRadioButton(typBox_);
    biegung_->setObjectName("CheckTypBiegung");
    zug_ = new QRadioButton(typBox_);
    zug_->setObjectName("CheckTypZug");
    druck_ = new QRadioButton(typBox_);
    druck_->setObjectName("CheckTypDruck");
    for (QRadioButton* r : {biegung_, zug_, druck_}) tv->addWidget(r);
    // The list order gives the ids: 0 bending, 1 tension, 2 compression. WaehleStabTyp receives
    // this number and ZeigeWahl compares it with StabTyp.Wert, so reordering the buttons changes
    // the meaning of a click.
    typ_ = Gruppe({biegung_, zug_, druck_}, [this](int t) {
        WaehleStabTyp(e_, t);
        Anzeigen();
    });
    checkRa_ = new QCheckBox(this);
    checkRa_->setObjectName("CheckRa");
    checkRe_ = new QCheckBox(this);
    checkRe_->setObjectName("CheckRe");
    // clicked comes from the user alone, so setCheckState in Anzeigen does not lead back here. On
    // a grey box Qt's cycle goes from partly checked to checked, so the first click passes true.
    connect(checkRa_, &QCheckBox::clicked, this, [this] {
        KlickeGelenk(e_, false, checkRa_->checkState() == Qt::Checked);
        Anzeigen();
    });
    connect(checkRe_, &QCheckBox::clicked, this, [this] {
        KlickeGelenk(e_, true, checkRe_->checkState() == Qt::Checked);
        Anzeigen();
    });
    labelAnfang_ = new QLabel(this);
    labelEnde_ = new QLabel(this);
    querAnfang_ = new QComboBox(this);
    querAnfang_->setObjectName("QuerAnfang");
    querEnde_ = new QComboBox(this);
    querEnde_->setObjectName("QuerEnde");
    // activated does not fire for setCurrentIndex or for refilling in Sammle. The index is the
    // zero-based position in QSListe.
    connect(querAnfang_, &QComboBox::activated, this, [this](int i) {
        WaehleQuerschnitt(e_, false, i);
        Anzeigen();
    });
    connect(querEnde_, &QComboBox::activated, this, [this](int i) {
        WaehleQuerschnitt(e_, true, i);
        Anzeigen();
    });
    checkBalkenEnde_ = new QCheckBox(this);
    checkBalkenEnde_->setObjectName("CheckBalkenEnde");
    connect(checkBalkenEnde_, &QCheckBox::clicked, this, [this](bool an) {
        SetzeGleichesEnde(e_, an);
        Anzeigen();
    });
    labelVoute_ = new QLabel(this);
    labelVoute_->setObjectName("LabelVoute");
    // The bar with a hinge at each end whose box is ticked (not grey).
    gelenkBild_ = new TSkizzenfeld(120, 24, this);
    gelenkBild_->setObjectName("GelenkBild");
    // Reads the boxes at paint time, which is why Anzeigen calls update() after setting them.
    gelenkBild_->Zeichne = [this](platform::Canvas& c, int b, int h) {
        ZeichneGelenkbild(c, b, h, checkRa_->checkState() == Qt::Checked, checkRe_->checkState() == Qt::Checked);
    };

    inhalt_->addWidget(labelStabNr_, 0, 0, 1, 2);
    inhalt_->addWidget(typBox_, 1, 0, 2, 1);
    auto* gelenke = new QVBoxLayout;
    gelenke->addWidget(checkRa_);
    gelenke->addWidget(gelenkBild_);
    gelenke->addWidget(checkRe_);
    inhalt_->addLayout(gelenke, 1, 1, 2, 1);
    inhalt_->addWidget(labelAnfang_, 3, 0);
    inhalt_->addWidget(querAnfang_, 3, 1);
    inhalt_->addWidget(labelEnde_, 4, 0);
    inhalt_->addWidget(querEnde_, 4, 1);
    inhalt_->addWidget(checkBalkenEnde_, 5, 0, 1, 2);
    inhalt_->addWidget(labelVoute_, 6, 0, 1, 2);
    // Must come last, as it writes to the widgets built above. The virtual call reaches this
    // class's version because its own constructor is running.
    WechselSprache();
}

void TEigenschaftenStab::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    setWindowTitle(T("Stabeigenschaften", "Properties of beams"));
    typBox_->setTitle(T(" Stabtyp ", " Type of beam "));
    biegung_->setText(T("Biegestab", "Bending beam"));
    zug_->setText(T("Zugstab", "Tension beam"));
    druck_->setText(T("Druckstab", "Compression beam"));
    checkRa_->setText(T("Gelenk am Anfang", "Hinge at begin"));
    checkRe_->setText(T("Gelenk am Ende", "Hinge at end"));
    labelAnfang_->setText(T("Anfangsquerschnitt", "Cross-section at begin"));
    labelEnde_->setText(T("Endquerschnitt", "Cross-section at end"));
    checkBalkenEnde_->setText(T("Endquerschnitt wie Anfangsquerschnitt", "Constant cross-section"));
}

// The boxes are refilled on each showing because the section list may have changed since. Position
// i carries number i + 1, so the first section is listed as 1 but selected as 0. Anzeigen has to
// follow the filling, since an index can be set only once its entry exists.
void TEigenschaftenStab::Sammle()
{
    e_ = SammleStaebe();
    for (QComboBox* b : {querAnfang_, querEnde_}) {
        b->clear();
        for (int i = 0; i < QSListe.Count(); ++i) b->addItem(QString::fromStdString(QuerschnittEintrag(i + 1, QSListe[i])));
    }
    Anzeigen();
}

void TEigenschaftenStab::Anzeigen()
{
    labelStabNr_->setText(QString::fromStdString(e_.Nummern));
    ZeigeWahl(typ_, e_.StabTyp.Wert);
    ZeigeDreifach(checkRa_, e_.GelenkA.Wert);
    ZeigeDreifach(checkRe_, e_.GelenkE.Wert);
    checkRa_->setEnabled(e_.GelenkeFrei());
    checkRe_->setEnabled(e_.GelenkeFrei());
    gelenkBild_->update();
    querAnfang_->setCurrentIndex(e_.QNrA.Wert);
    querEnde_->setCurrentIndex(e_.QNrE.Wert);
    // Taken from the current text, so it must follow setCurrentIndex.
    querAnfang_->setToolTip(querAnfang_->currentText());
    querEnde_->setToolTip(querEnde_->currentText());
    checkBalkenEnde_->setChecked(e_.GleichesEnde);
    querEnde_->setEnabled(!e_.GleichesEnde);
    labelEnde_->setEnabled(!e_.GleichesEnde);
    labelVoute_->setText(QString::fromStdString(e_.Hinweis.Text));
    labelVoute_->setStyleSheet(e_.Hinweis.Rot ? "color: red" : "color: blue");
    // BtnOKClick tests this state too, and Pruefe is not overridden here, so OKFrei is what keeps
    // an unfit e_ from being stored.
    btnOK_->setEnabled(e_.OKFrei());
}

void TEigenschaftenStab::Schreibe() { SchreibeStaebe(e_); }

// The dialog has no parent widget; the unique_ptr is its sole owner. References handed out dangle
// once EntferneEigenschaftenStab has run.
TEigenschaftenStab& EigenschaftenStab()
{
    if (!instanzEigenschaftenStab) instanzEigenschaftenStab = std::make_unique<TEigenschaftenStab>();
    return *instanzEigenschaftenStab;
}

// Needs to run while QApplication still exists, because Qt widgets must not outlive it. A later
// EigenschaftenStab() builds a new dialog.
void EntferneEigenschaftenStab() { instanzEigenschaftenStab.reset(); }

} // namespace rahmex
