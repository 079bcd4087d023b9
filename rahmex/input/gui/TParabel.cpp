/*
 * Takes the geometry, section, number of bars and an optional load for a parabola-shaped structure
 * and hands them as one ParabelEingabe to ErzeugeParabel. Each regular opening refills the section
 * and load case boxes, since the model may have changed while the dialog was hidden. OK first
 * checks the number fields and closes the dialog only if the structure was created. Other entries
 * stay in the widgets between openings, because a single instance is reused.
 */
#include "rahmex/input/gui/TParabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>

#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Benannt;
using platform::Schaltknopf;

// Sole owner of the parentless dialog. It has to be released through EntferneParabel while the
// QApplication still exists.
std::unique_ptr<TParabel> instanzParabel;

} // namespace

TParabel::TParabel(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Parabel");
    geometrie_ = Benannt(new QGroupBox(this), "GroupBox1");
    auto* g = new QGridLayout(geometrie_);
    labelL_ = new QLabel(geometrie_);
    editL_ = Benannt(new QLineEdit(geometrie_), "EditL");
    labelStich_ = new QLabel(geometrie_);
    editStich_ = Benannt(new QLineEdit(geometrie_), "EditStich");
    editX0_ = Benannt(new QLineEdit("0", geometrie_), "EditX0");
    editY0_ = Benannt(new QLineEdit("0", geometrie_), "EditY0");
    g->addWidget(labelL_, 0, 0);
    g->addWidget(editL_, 0, 1);
    g->addWidget(new QLabel("[ m ]", geometrie_), 0, 3);
    g->addWidget(labelStich_, 1, 0);
    g->addWidget(editStich_, 1, 1);
    g->addWidget(new QLabel("[ m ]", geometrie_), 1, 3);
    g->addWidget(new QLabel("x.0 / y.0 =", geometrie_), 2, 0);
    g->addWidget(editX0_, 2, 1);
    g->addWidget(editY0_, 2, 2);
    g->addWidget(new QLabel("[ m ]", geometrie_), 2, 3);

    labelQuer_ = new QLabel(this);
    querAnfang_ = Benannt(new QComboBox(this), "QuerAnfang");
    labelAnzahl_ = new QLabel(this);
    anzahl_ = Benannt(new QSpinBox(this), "EditAnzahlSt");
    // From 40 the arrows give 38 or 42 and so stay even, but the step does not bind typed input:
    // 41 is accepted, and the next step up gives 43. Values outside 4 to 1000 cannot be entered.
    anzahl_->setRange(4, 1000);
    anzahl_->setSingleStep(2);
    anzahl_->setValue(40);

    checkLast_ = Benannt(new QCheckBox(this), "CheckLast");
    checkLast_->setChecked(true);
    labelLF_ = new QLabel(this);
    lfBox_ = Benannt(new QComboBox(this), "LFBox");
    btnNeu_ = Schaltknopf("BtnNeu", this);
    labelLast_ = new QLabel(this);
    editLast_ = Benannt(new QLineEdit(this), "EditLast");
    labelRichtung_ = new QLabel(this);
    // These two exclude each other because they are the only radio buttons directly under the
    // dialog. Another one with the same parent would join their group.
    checkEG_ = Benannt(new QRadioButton(this), "CheckEG");
    checkSchnee_ = Benannt(new QRadioButton(this), "CheckSchnee");
    checkEG_->setChecked(true);
    auto* last = new QGridLayout;
    last->addWidget(checkLast_, 0, 0, 1, 3);
    last->addWidget(labelLF_, 1, 0);
    last->addWidget(lfBox_, 1, 1);
    last->addWidget(btnNeu_, 1, 2);
    last->addWidget(labelLast_, 2, 0);
    last->addWidget(editLast_, 2, 1);
    last->addWidget(new QLabel("[ kN/m ]", this), 2, 2);
    last->addWidget(labelRichtung_, 3, 0, 1, 3);
    last->addWidget(checkEG_, 4, 0, 1, 3);
    last->addWidget(checkSchnee_, 5, 0, 1, 3);

    bild_ = new TSkizzenfeld(220, 150, this);
    bild_->setObjectName("Image1");
    // The callback captures nothing, so the sketch depends only on the canvas and its size, not on
    // the values entered.
    bild_->Zeichne = [](platform::Canvas& c, int b, int h) { ZeichneParabelSkizze(c, b, h); };

    btnOK_ = Benannt(new QPushButton("OK", this), "BtnOK");
    btnOK_->setDefault(true);
    btnEsc_ = Schaltknopf("BtnEsc", this);

    auto* links = new QVBoxLayout;
    links->addWidget(geometrie_);
    auto* quer = new QGridLayout;
    quer->addWidget(labelQuer_, 0, 0);
    quer->addWidget(querAnfang_, 0, 1);
    quer->addWidget(labelAnzahl_, 1, 0);
    quer->addWidget(anzahl_, 1, 1);
    links->addLayout(quer);
    links->addLayout(last);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bild_);
    rechts->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnEsc_);
    rechts->addLayout(knoepfe);
    auto* aussen = new QHBoxLayout(this);
    aussen->addLayout(links);
    aussen->addLayout(rechts);

    MarkiereZahlfeld(editL_, labelL_);
    MarkiereZahlfeld(editStich_, labelStich_);
    MarkiereZahlfeld(editX0_);
    MarkiereZahlfeld(editY0_);
    MarkiereZahlfeld(editLast_, labelLast_, true);   // empty: no load
    connect(checkLast_, &QCheckBox::clicked, this, [this] { CheckLastClick(); });
    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    // Closing this way creates nothing and leaves the entries in place for the next opening.
    connect(btnEsc_, &QPushButton::clicked, this, &QDialog::close);
    // Brings the load fields in line with the tick set above, since setChecked does not emit
    // clicked.
    CheckLastClick();
    WechselSprache();
}

// Needs all widgets to exist, so the constructor calls it last. The units and the OK button read
// the same in both languages and are set once there.
void TParabel::WechselSprache()
{
    setWindowTitle(T("Parabel erzeugen (Seilstruktur)", "Create Parabola-Shaped Structure"));
    geometrie_->setTitle(T(" Geometrie ", " Geometry "));
    labelL_->setText(T("Spannweite =", "Span ="));
    labelStich_->setText(T("Parabelstich =", "Parab.-Height ="));
    labelQuer_->setText(T("Stabquerschnitt", "Cross-Section"));
    labelAnzahl_->setText(T("Anzahl der Stäbe", "Number of beams"));
    labelLF_->setText(T("Lastfall", "Loadcase"));
    btnNeu_->setText(T("Neu", "New"));
    labelLast_->setText(T("Belastung", "Load"));
    labelRichtung_->setText(T("Belastung in y-Richtung", "Load in y-Direction"));
    checkEG_->setText(T("wahre Länge (Eigengewicht)", "true length (dead weight)"));
    checkSchnee_->setText(T("projizierte Länge (Schnee)", "projected length (snow)"));
    checkLast_->setText(T("Belastung aufbringen", "Apply load"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
}

// The number fields are passed on as raw text, not converted here; only the bar count is already
// an integer. Querschnitt and LastfallEintrag are zero-based box positions, so the third entry
// gives 2 and no selection gives -1. The load value and its direction are filled in even if the
// load is switched off, so a reader must look at Last first.
ParabelEingabe TParabel::Lies() const
{
    ParabelEingabe e;
    e.Anzahl = anzahl_->value();
    e.L = editL_->text().toStdString();
    e.Stich = editStich_->text().toStdString();
    e.X0 = editX0_->text().toStdString();
    e.Y0 = editY0_->text().toStdString();
    e.Querschnitt = querAnfang_->currentIndex();
    e.Last = checkLast_->isChecked();
    e.Wert = editLast_->text().toStdString();
    e.Projiziert = checkSchnee_->isChecked();
    e.LastfallEintrag = lfBox_->currentIndex();
    return e;
}

// Disabling keeps the contents, so a load that is switched off and on again returns with its old
// values.
void TParabel::CheckLastClick()
{
    const bool an = checkLast_->isChecked();
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type is deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{labelLF_, lfBox_, btnNeu_, labelLast_, editLast_, labelRichtung_,
                                                      checkEG_, checkSchnee_})
        w->setEnabled(an);
}

void TParabel::BtnNeuClick()
{
    NeuerLastfallFuerDialog();
    // Rebuilds the box so that it shows the load cases as they stand after the call above.
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Kurz);
}

void TParabel::BtnOKClick()
{
    // The order matters: if a field fails the check, && keeps ErzeugeParabel from running. After
    // either failure the dialog stays open with its entries.
    if (ZahlfelderPruefen(*this) && ErzeugeParabel(Lies())) close();
}

void TParabel::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring a minimised window must neither move the dialog nor rebuild its boxes.
    if (e->spontaneous()) return;
    PlatziereAmHauptfenster(*this);
    // Has to be read before clear(), which resets the index to -1. It is also -1 on the first
    // opening, when the box is still empty.
    const int bisher = querAnfang_->currentIndex();
    {
        const QSignalBlocker sperre(querAnfang_);
        querAnfang_->clear();
        // Added in the order of QSListe, so the box index that Lies() passes on is the position in
        // that list.
        for (const auto& q : QSListe) querAnfang_->addItem(QString::fromStdString(q->Name));
    }
    // The choice is made from the former index, the present number of sections and the current
    // section, as the old index may lie beyond a shortened list.
    querAnfang_->setCurrentIndex(ParabelQuerschnittWahl(bisher, QSListe.Count(), AktQuerschnittNr));
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Kurz);
}

// Built on first use and then reused, which is what keeps the entries between openings.
TParabel& Parabel()
{
    if (!instanzParabel) instanzParabel = std::make_unique<TParabel>();
    return *instanzParabel;
}

// Invalidates references obtained from Parabel(). Calling it without an instance has no effect,
// and the next Parabel() starts with default entries.
void EntferneParabel() { instanzParabel.reset(); }

} // namespace rahmex
