/*
 * Dialog that collects two direction factors, a load case and a choice of cross-sections, and has
 * dead loads created from them. Each opening rebuilds the load-case box and the section list from
 * the model, one checkable row per entry of QSListe. OK checks the number fields, gathers the
 * controls with Lies and hands the result to ErzeugeEigengewicht. One instance is built on first
 * access and lives until it is removed.
 */
#include "rahmex/input/gui/TEigengewichtFrm.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Benannt;
using platform::Schaltknopf;

// Sole owner: the dialog is created without a Qt parent, so no other widget deletes it.
std::unique_ptr<TEigengewichtFrm> instanzEigengewichtFrm;

} // namespace

TEigengewichtFrm::TEigengewichtFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("EigengewichtFrm");
    labelLF_ = new QLabel(this);
    lfBox_ = Benannt(new QComboBox(this), "LFBox");
    lfBox_->setMinimumWidth(160);
    btnNeu_ = Schaltknopf("BtnNeu", this);
    btnNeu_->setToolTip("Neuen Lastfall erzeugen");
    labelX_ = new QLabel(this);
    editX_ = Benannt(new QLineEdit("0", this), "EditX");
    hinweisX_ = new QLabel(this);
    labelY_ = new QLabel(this);
    editY_ = Benannt(new QLineEdit("1,0", this), "EditY");
    hinweisY_ = new QLabel(this);
    // The marks make ZahlfelderPruefen cover both fields on OK. The label names the field in the
    // fault message, in the language then shown.
    MarkiereZahlfeld(editX_, labelX_);
    MarkiereZahlfeld(editY_, labelY_);
    titel_ = new QLabel(this);
    liste_ = Benannt(new QListWidget(this), "ListeQuerschnitte");
    // In a fixed-width font, text padded with spaces lines up from row to row.
    liste_->setFont(QFont("Courier New"));
    auto* bild = new TSkizzenfeld(180, 140, this);
    bild->setObjectName("Image1");
    bild->Zeichne = [](platform::Canvas& c, int b, int h) { ZeichneEigengewichtSkizze(c, b, h); };
    btnOK_ = Benannt(new QPushButton("OK", this), "BtnOK");
    btnOK_->setDefault(true);
    btnEsc_ = Schaltknopf("BtnEsc", this);

    auto* g = new QGridLayout;
    g->addWidget(labelLF_, 0, 0);
    g->addWidget(lfBox_, 0, 1);
    g->addWidget(btnNeu_, 0, 2);
    g->addWidget(labelX_, 1, 0);
    g->addWidget(editX_, 1, 1);
    g->addWidget(hinweisX_, 1, 2);
    g->addWidget(labelY_, 2, 0);
    g->addWidget(editY_, 2, 1);
    g->addWidget(hinweisY_, 2, 2);
    auto* oben = new QHBoxLayout;
    oben->addLayout(g, 1);
    oben->addWidget(bild);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnEsc_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(oben);
    v->addWidget(titel_);
    v->addWidget(liste_, 1);
    v->addLayout(knoepfe);

    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    // The labels were created empty and get their first texts here.
    WechselSprache();
}

void TEigengewichtFrm::WechselSprache()
{
    setWindowTitle(T("Assistent für Eigengewicht", "Assistent for Dead Load"));
    labelLF_->setText(T("Lastfall", "Loadcase"));
    labelX_->setText(T("Faktor für x-Richtung =", "Factor for x-direction ="));
    labelY_->setText(T("Faktor für y-Richtung =", "Factor for y-direction ="));
    btnNeu_->setText(T("Neu", "New"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
    hinweisX_->setText(T("(positiv = nach links)", "positive = left"));
    hinweisY_->setText(T("(positiv = nach unten)", "positive = down"));
    titel_->setText(T("Belastung für folgende Querschnitte", "Dead load for following cross-sections"));
}

EigengewichtEingabe TEigengewichtFrm::Lies() const
{
    EigengewichtEingabe e;
    e.X = editX_->text().toStdString();
    e.Y = editY_->text().toStdString();
    // One flag per row, unticked rows included, so that position i still means section i: ticks on
    // rows 0 and 2 of three give true, false, true.
    for (int i = 0; i < liste_->count(); ++i) e.Angehakt.push_back(liste_->item(i)->checkState() == Qt::Checked);
    // An empty box yields -1 here.
    e.LastfallEintrag = lfBox_->currentIndex();
    return e;
}

void TEigengewichtFrm::BtnNeuClick()
{
    NeuerLastfallFuerDialog();
    // The refill also sets the selection, so the entry chosen before the click is not carried over
    // by the dialog.
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
}

void TEigengewichtFrm::BtnOKClick()
{
    // The order matters: nothing is created until the number fields pass. Of the creation results
    // only Fehler keeps the dialog open for correction.
    if (ZahlfelderPruefen(*this) && ErzeugeEigengewicht(Lies()) != EigengewichtErgebnis::Fehler) close();
}

void TEigengewichtFrm::BtnEscClick()
{
    // "Neu" may have added a load case.
    Fenster().AktualisiereLastfallFenster();
    close();
}

void TEigengewichtFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring a minimized window also raises a show event; without this return it would rebuild
    // the list and lose the user's ticks.
    if (e->spontaneous()) return;
    PlatziereAmHauptfenster(*this);
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
    // Sections may have changed since the last opening, so the rows are built anew and ticks from
    // earlier are dropped.
    liste_->clear();
    for (int i = 0; i < QSListe.Count(); ++i) {
        // Naming the list as parent appends the item and makes the list its owner. Rows are
        // numbered from 1, QSListe from 0.
        auto* eintrag = new QListWidgetItem(QString::fromStdString(EigengewichtZeile(i + 1, QSListe[i])), liste_);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        // The check box appears only once a check state is set; the flag alone does not show it.
        eintrag->setCheckState(Qt::Checked);
    }
}

TEigengewichtFrm& EigengewichtFrm()
{
    if (!instanzEigengewichtFrm) instanzEigengewichtFrm = std::make_unique<TEigengewichtFrm>();
    return *instanzEigengewichtFrm;
}

void EntferneEigengewichtFrm() { instanzEigengewichtFrm.reset(); }

} // namespace rahmex
