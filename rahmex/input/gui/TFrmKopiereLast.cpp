/*
 * Displays how many loads are marked in the model and lets the user pick a load case. The
 * constructor builds only fixed texts and empty labels; whatever depends on the model is filled in
 * showEvent, so the figures match the model at each opening. The single instance is created on
 * first use and lives until EntferneFrmKopiereLast.
 */
#include "rahmex/input/gui/TFrmKopiereLast.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "rahmex/input/Lastkopie.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Nebenplatz.h"

namespace rahmex {

namespace {

std::unique_ptr<TFrmKopiereLast> instanzFrmKopiereLast;

// Texts are decoded as UTF-8 explicitly. The empty default serves the four count labels, which get
// their text in showEvent.
QLabel* Label(const char* name, QWidget* eltern, const char* text = "")
{
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setObjectName(name);
    return l;
}

} // namespace

TFrmKopiereLast::TFrmKopiereLast(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("FrmKopiereLast");
    setWindowTitle("Belastung Kopieren");
    lfBox_ = new QComboBox(this);
    lfBox_->setObjectName("LFBox");
    linienlast_ = Label("LabelLinienlast", this);
    stablast_ = Label("LabelStablast", this);
    knotenlast_ = Label("LabelKnotenlast", this);
    knotenweg_ = Label("LabelKnotenweg", this);
    auto* kopieren = new QPushButton("Kopieren", this);
    kopieren->setObjectName("BtnCopy");
    // Neither button reacts to Return unless the user has moved to it and made it act.
    kopieren->setAutoDefault(false);
    auto* abbrechen = new QPushButton("Abbrechen", this);
    abbrechen->setObjectName("BtnEsc");
    abbrechen->setAutoDefault(false);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::close);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label("Label1", this, "Markierte Belastung in folgenden Lastfall kopieren:"));
    v->addWidget(lfBox_);
    v->addWidget(Label("Label2", this, "Selektierte Lasten:"));
    // The order here is the order of the counts on screen.
    for (QLabel* l : {linienlast_, stablast_, knotenlast_, knotenweg_}) v->addWidget(l);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(kopieren);
    knoepfe->addWidget(abbrechen);
    v->addLayout(knoepfe);
}

void TFrmKopiereLast::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring the window from the window system must not move it or reset the chosen load case.
    if (e->spontaneous()) return;
    PlatziereNebenHauptfenster(*this);
    // Refilled on each opening because load cases may have been added or removed since the last
    // one.
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Aufforderung);
    // Counting and wording are done in one step outside the dialog; the labels just take the
    // finished lines.
    const LastkopieTexte t = LastkopieBeschriftung(ZaehleMarkierteLasten());
    linienlast_->setText(QString::fromStdString(t.Linienlast));
    stablast_->setText(QString::fromStdString(t.Stablast));
    knotenlast_->setText(QString::fromStdString(t.Knotenlast));
    knotenweg_->setText(QString::fromStdString(t.Knotenweg));
}

TFrmKopiereLast& FrmKopiereLast()
{
    if (!instanzFrmKopiereLast) instanzFrmKopiereLast = std::make_unique<TFrmKopiereLast>();
    return *instanzFrmKopiereLast;
}

// Destroys the dialog while Qt is still running; a later FrmKopiereLast() starts with a new one.
void EntferneFrmKopiereLast() { instanzFrmKopiereLast.reset(); }

} // namespace rahmex
