/*
 * Lets the user enter a line load as lines of text, previews it as a diagram and hands it over to
 * create the loads. The widgets are the only state: Lies() gathers direction, text lines and load
 * case afresh whenever the preview paints, the heading is set or OK is clicked. Changes of text or
 * direction therefore just request a repaint. The dialog is a single instance that is hidden on
 * closing, so its inputs last until EntferneErddruckFrm.
 */
#include "rahmex/input/gui/TErddruckFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Nebenplatz.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Benannt;
using platform::Schaltknopf;

// Has no parent widget to delete it, so it should be released through EntferneErddruckFrm before
// QApplication goes away.
std::unique_ptr<TErddruckFrm> instanzErddruckFrm;

// The order is binding: Lies() casts the button index to Lastrichtung, and WechselSprache labels
// the buttons by the same index. Index 1, for instance, is "VonRechts", gets the label "from
// right" and is read as Lastrichtung value 1.
constexpr const char* KnopfNamen[4] = {"VonLinks", "VonRechts", "VonOben", "VonUnten"};

} // namespace

TErddruckFrm::TErddruckFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("ErddruckFrm");
    label1_ = Benannt(new QLabel(this), "Label1");
    label1_->setWordWrap(true);
    labelLF_ = new QLabel(this);
    lfBox_ = Benannt(new QComboBox(this), "LFBox");
    lfBox_->setMinimumWidth(160);
    btnNeu_ = Schaltknopf("BtnNeu", this);
    richtung_ = Benannt(new QGroupBox(this), "CheckRichtung");
    auto* r = new QVBoxLayout(richtung_);
    for (std::size_t i = 0; i < knoepfe_.size(); ++i) {
        // Sharing richtung_ as parent makes the radio buttons mutually exclusive, without a button
        // group.
        knoepfe_[i] = Benannt(new QRadioButton(richtung_), KnopfNamen[i]);
        r->addWidget(knoepfe_[i]);
        // clicked is emitted for user actions but not by setChecked. The preselection below thus
        // doesn't run the handler, which needs label2_ and pb_, and these don't exist yet.
        connect(knoepfe_[i], &QRadioButton::clicked, this, [this] { CheckRichtungClick(); });
    }
    // One button is checked from the start, so Lies() finds a direction even before the user picks
    // one.
    knoepfe_[1]->setChecked(true);
    label2_ = Benannt(new QLabel(this), "Label2");
    memo_ = Benannt(new QPlainTextEdit(this), "MemoOrdinaten");
    btnDel_ = Schaltknopf("BtnDel", this);
    btnDel_->setText("X");
    pb_ = new TSkizzenfeld(320, 300, this);
    pb_->setObjectName("PB");
    // Reads the widgets at each paint, so there is no copy of the input that could go stale.
    pb_->Zeichne = [this](platform::Canvas& c, int b, int h) { ZeichneOrdinatenDiagramm(c, Lies(), b, h); };
    btnOK_ = Benannt(new QPushButton("OK", this), "BtnOK");
    // Enter triggers OK from controls that don't use the key themselves; in the text box it still
    // starts a new line.
    btnOK_->setDefault(true);
    btnEsc_ = Schaltknopf("BtnEsc", this);

    auto* lf = new QHBoxLayout;
    lf->addWidget(labelLF_);
    lf->addWidget(lfBox_, 1);
    lf->addWidget(btnNeu_);
    auto* tabelle = new QHBoxLayout;
    tabelle->addWidget(label2_, 1);
    tabelle->addWidget(btnDel_);
    auto* links = new QVBoxLayout;
    links->addWidget(label1_);
    links->addLayout(lf);
    links->addWidget(richtung_);
    links->addLayout(tabelle);
    links->addWidget(memo_, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnEsc_);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(pb_);
    rechts->addStretch();
    rechts->addLayout(knoepfe);
    auto* aussen = new QHBoxLayout(this);
    aussen->addLayout(links);
    aussen->addLayout(rechts);

    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { BtnDelClick(); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, &QDialog::close);
    // qOverload<> selects the update() without arguments, since the name is overloaded. The
    // connection also covers clearing the text by program, which is why BtnDelClick requests no
    // repaint.
    connect(memo_, &QPlainTextEdit::textChanged, pb_, qOverload<>(&QWidget::update));
    // Must come after all widgets are created, because it sets their texts and also calls Lies(),
    // which reads the radio buttons, the text box and the load case box.
    WechselSprache();
    // The design caption holds until the language method runs.
    setWindowTitle("Assistent für Erddruck / Veränderliche Linienlasten");
}

// Can be called again at any time to switch the language: it replaces captions and tooltips but
// leaves the entered lines, the direction and the load case alone.
void TErddruckFrm::WechselSprache()
{
    setWindowTitle(T("Assistent für veränderliche Linienlasten", "Assistent for variable line-loads"));
    label1_->setText(T("Markieren Sie die gewünschten Stäbe, auf die die Belastung aufgebracht werden soll. Geben Sie "
                       "anschließend in diesem Fenster die Koordinate und die zugehörige Belastungsordinate an.",
                       "Select beams first, on which the load shall be applied. After it please enter in the text box "
                       "below the load-figure with coordinate and line load."));
    labelLF_->setText(T("Lastfall", "Loadcase"));
    btnNeu_->setText(T("Neu", "New"));
    btnNeu_->setToolTip(T("Neuen Lastfall erzeugen", "Create new loadcase"));
    // This heading depends on the direction as well as the language, so CheckRichtungClick sets it
    // too.
    label2_->setText(QString::fromStdString(OrdinatenTitel(Lies().Richtung)));
    btnDel_->setToolTip(T("Eingabefeld löschen", "Delete text box"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
    richtung_->setTitle(T(" Richtung der Lastaufbringung ", " Alignment of load "));
    knoepfe_[0]->setText(T("von links", "from left"));
    knoepfe_[1]->setText(T("von rechts", "from right"));
    knoepfe_[2]->setText(T("von oben", "from top"));
    knoepfe_[3]->setText(T("von unten", "from bottom"));
}

// Only collects raw input and checks nothing; the text lines are passed on unparsed.
LinienlastAssistentEingabe TErddruckFrm::Lies() const
{
    LinienlastAssistentEingabe e;
    for (std::size_t i = 0; i < knoepfe_.size(); ++i)
        if (knoepfe_[i]->isChecked()) e.Richtung = static_cast<Lastrichtung>(i);
    // split keeps empty parts: "a\nb\n" gives "a", "b" and "", and an empty box gives one empty
    // string. Whoever uses Zeilen must expect blank entries.
    for (const QString& z : memo_->toPlainText().split('\n')) e.Zeilen.push_back(z.toStdString());
    // This is the position in the box, not a load case number, and it is -1 when nothing is
    // selected.
    e.LastfallEintrag = lfBox_->currentIndex();
    return e;
}

void TErddruckFrm::CheckRichtungClick()
{
    label2_->setText(QString::fromStdString(OrdinatenTitel(Lies().Richtung)));
    pb_->update();
}

// The box is filled again after the call, so that it reflects the load cases as they are then.
void TErddruckFrm::BtnNeuClick()
{
    NeuerLastfallFuerDialog();
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
}

void TErddruckFrm::BtnDelClick() { memo_->clear(); }

void TErddruckFrm::BtnOKClick()
{
    // Closes only if the loads were created; otherwise the dialog stays open with its input so
    // that it can be corrected.
    if (ErzeugeVeraenderlicheLinienlasten(Lies())) close();
}

void TErddruckFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring a minimised window also sends a show event; leaving here keeps the dialog's
    // position and the load case box unchanged in that case.
    if (e->spontaneous()) return;
    PlatziereNebenHauptfenster(*this);
    // Filled at each show by the program, because the load cases can change while the dialog is
    // hidden.
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
}

// Builds the dialog on first use and needs a running QApplication for it; afterwards it returns
// the same object.
TErddruckFrm& ErddruckFrm()
{
    if (!instanzErddruckFrm) instanzErddruckFrm = std::make_unique<TErddruckFrm>();
    return *instanzErddruckFrm;
}

// Deletes the dialog with its inputs, so references kept from ErddruckFrm() become invalid.
// Calling it without an instance has no effect.
void EntferneErddruckFrm() { instanzErddruckFrm.reset(); }

} // namespace rahmex
