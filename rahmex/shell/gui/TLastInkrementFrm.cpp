/*
 * Edits the load histories: the percentage of the load at each load step, the shape of the curve
 * and the load cases that follow it. The handlers pass input to the state z_, which holds the
 * chosen history and step and decides what is allowed, and then refresh the widgets from it.
 * NeuZeichnen repaints the curve and updates the buttons, while a mere change of step only moves
 * the marker through Markiere. Deleting a history or changing the number of steps runs FormShow
 * again, which starts over at the first history and step 1.
 */
#include "rahmex/shell/gui/TLastInkrementFrm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/core/MausEreignis.h"
#include "platform/core/Picture.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Steuerelemente.h"
#include "platform/qt/Zwischenablage.h"
#include "rahmex/calc/LastverlaufBild.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "tavolo/Fensterexporte.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Schaltknopf;

// Sole owner of the dialog, which is created without a parent.
std::unique_ptr<TLastInkrementFrm> instanzLastInkrementFrm;

// Object name of a shape button and its German and English tool tips, between which WechselSprache
// chooses.
struct Formtext {
    const char* name;
    const char* de;
    const char* en;
};

// The shape buttons in the order of the shapes 1..7.
constexpr std::array<Formtext, 7> Formen{{
    {"BtnLin", "Linear", "Linear"},
    {"BtnPar", "Quadratisch", "Parabola 2nd order"},
    {"BtnKub", "umgedrehte Parabel", "Turned parabola"},
    {"BtnPa4", "umgedrehte kubische Parabel", "turned cubic parabola"},
    {"BtnWur", "Schrittweise", "Stepwise"},
    {"BtnUse", "Benutzerdefiniert", "User defined"},
    {"BtnSin", "Sinus-förmig", "sinus"},
}};

// Glyph of a shape: its history over 16 steps.
QIcon FormSymbol(int form)
{
    // The glyph comes from BerechneLastverlauf, the calculation for a history, so it follows the
    // real curve of the shape.
    TLastverlauf h;
    StandardLastverlauf(h, 16);
    h.LastschrittTyp = form;
    // A user-defined curve depends on entered values, so the glyph gets two flagged samples: 80 at
    // step 6 and 40 at step 11.
    if (form == Verlaufsform::Benutzerdefiniert) {
        h.Lastschritte[6] = 80.0;
        h.LastschrittF[6] = 1;
        h.Lastschritte[11] = 40.0;
        h.LastschrittF[11] = 1;
    }
    BerechneLastverlauf(h, 16);
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkBlue, 1.5));
    QPolygonF linie;
    // Values of 0 to 100 fit the 20-pixel square with a margin of 2: step 0 at 0 % lies at (2,
    // 18), step 16 at 100 % at (18, 2).
    for (int s = 0; s <= 16; ++s) linie << QPointF(2 + s, 18 - h.Lastschritte[static_cast<std::size_t>(s)] * 0.16);
    p.drawPolyline(linie);
    return QIcon(bild);
}

// Gives the load-case number stored in the item, not its row. A current item need not be selected
// in Qt, so both are checked; -1 means no choice.
int Ausgewaehlt(const QListWidget* l)
{
    const QListWidgetItem* i = l->currentItem();
    return i && i->isSelected() ? i->data(Qt::UserRole).toInt() : -1;
}

} // namespace

TLastInkrementFrm::TLastInkrementFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("LastInkrementFrm");
    setModal(true);
    setMinimumSize(410, 406);

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    label4_ = new QLabel(this);
    label4_->setObjectName("Label4");
    editAnzLS_ = new QLineEdit(this);
    editAnzLS_->setObjectName("EditAnzLS");
    editAnzLS_->setMaximumWidth(70);
    btnSetLF_ = Schaltknopf("BtnSetLF", this);
    btnSetLF_->setText("Set");
    oben->addWidget(label4_);
    oben->addWidget(editAnzLS_);
    oben->addWidget(btnSetLF_);
    oben->addStretch();
    haupt->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    pb_ = new platform::PaintSurface(this);
    pb_->setObjectName("PB");
    pb_->setMinimumSize(200, 150);
    pb_->setCursor(platform::Cursors().Cursor(35));
    pb_->OnPaint = [this](platform::Canvas& c) { PBPaint(c); };
    // Press and drag share one handler; the flag tells it which of the two it got.
    pb_->OnMouseDown = [this](const platform::MausEreignis& e) { PBMaus(e, false); };
    pb_->OnMouseMove = [this](const platform::MausEreignis& e) { PBMaus(e, true); };
    mitte->addWidget(pb_, 1);

    auto* panel2 = new QWidget(this);
    panel2->setObjectName("Panel2");
    panel2->setFixedWidth(170);
    auto* rechts = new QVBoxLayout(panel2);
    rechts->setContentsMargins(0, 0, 0, 0);
    label3_ = new QLabel(panel2);
    label3_->setObjectName("Label3");
    lbLastverlauf_ = new QListWidget(panel2);
    lbLastverlauf_->setObjectName("LBLastverlauf");
    btnNeu_ = Schaltknopf("BtnNeu", panel2);
    btnDelLV_ = Schaltknopf("BtnDelLV", panel2);
    auto* lvKnoepfe = new QHBoxLayout;
    lvKnoepfe->addWidget(btnNeu_);
    lvKnoepfe->addWidget(btnDelLV_);
    label1_ = new QLabel(panel2);
    label1_->setObjectName("Label1");
    lbZuge_ = new QListWidget(panel2);
    lbZuge_->setObjectName("LBzuge");
    btnDazu_ = new QToolButton(panel2);
    btnDazu_->setObjectName("BtnDazu");
    btnDazu_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    btnWeg_ = new QToolButton(panel2);
    btnWeg_->setObjectName("BtnWeg");
    btnWeg_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* lfKnoepfe = new QHBoxLayout;
    lfKnoepfe->addWidget(btnDazu_);
    lfKnoepfe->addWidget(btnWeg_);
    lfKnoepfe->addStretch();
    label2_ = new QLabel(panel2);
    label2_->setObjectName("Label2");
    lbNicht_ = new QListWidget(panel2);
    lbNicht_->setObjectName("LBnicht");
    rechts->addWidget(label3_);
    rechts->addWidget(lbLastverlauf_);
    rechts->addLayout(lvKnoepfe);
    rechts->addWidget(label1_);
    rechts->addWidget(lbZuge_);
    rechts->addLayout(lfKnoepfe);
    rechts->addWidget(label2_);
    rechts->addWidget(lbNicht_);
    const char* comboNamen[] = {"LBSchwinden", "LBVorspannung", "LBKriechen"};
    const char* labelNamen[] = {"Label5", "Label6", "Label7"};
    std::array<QComboBox*, 3> combos{};
    auto* comboRaster = new QGridLayout;
    for (std::size_t i = 0; i < 3; ++i) {
        comboLabels_[i] = new QLabel(panel2);
        comboLabels_[i]->setObjectName(labelNamen[i]);
        combos[i] = new QComboBox(panel2);
        combos[i]->setObjectName(comboNamen[i]);
        comboRaster->addWidget(comboLabels_[i], static_cast<int>(i), 0);
        comboRaster->addWidget(combos[i], static_cast<int>(i), 1);
        // Qt emits activated only for a choice by the user, so filling the boxes in
        // FuelleVerlaeufe does not write the indices back.
        connect(combos[i], &QComboBox::activated, this, [this] { LBSchwindenChange(); });
    }
    lbSchwinden_ = combos[0];
    lbVorspannung_ = combos[1];
    lbKriechen_ = combos[2];
    rechts->addLayout(comboRaster);
    mitte->addWidget(panel2);
    haupt->addLayout(mitte, 1);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName("Panel1");
    auto* unten = new QVBoxLayout(panel1);
    unten->setContentsMargins(0, 0, 0, 0);
    labLastschritt_ = new QLabel(panel1);
    labLastschritt_->setObjectName("LabLastschritt");
    unten->addWidget(labLastschritt_);
    auto* reihe = new QHBoxLayout;
    upDownLastschritt_ = new QSpinBox(panel1);
    upDownLastschritt_->setObjectName("UpDownLastschritt");
    // Steps count from 1 here; FormShow sets the upper limit.
    upDownLastschritt_->setMinimum(1);
    editLastFaktor_ = new QLineEdit(panel1);
    editLastFaktor_->setObjectName("EditLastFaktor");
    editLastFaktor_->setMaximumWidth(90);
    btnSet_ = Schaltknopf("BtnSet", panel1);
    btnSet_->setText("Set");
    btnDel_ = Schaltknopf("BtnDel", panel1);
    btnDel_->setText("Del");
    reihe->addWidget(upDownLastschritt_);
    reihe->addWidget(editLastFaktor_);
    reihe->addWidget(btnSet_);
    reihe->addWidget(btnDel_);
    reihe->addSpacing(8);
    auto* gruppe = new QButtonGroup(this);
    gruppe->setExclusive(true);
    // The button ids are the shape numbers from 1, the arrays count from 0: shape 5 is Formen[4]
    // and formen_[4].
    for (int form = 1; form <= 7; ++form) {
        auto* k = new QToolButton(panel1);
        k->setObjectName(Formen[static_cast<std::size_t>(form - 1)].name);
        k->setCheckable(true);
        k->setIcon(FormSymbol(form));
        gruppe->addButton(k, form);
        reihe->addWidget(k);
        formen_[static_cast<std::size_t>(form - 1)] = k;
        // clicked is not emitted by setChecked, so LBLastverlaufClick can show a history's shape
        // without setting it again.
        connect(k, &QToolButton::clicked, this, [this, form] { FormKnopfClick(form); });
    }
    FormKnopf(Verlaufsform::Linear)->setChecked(true);
    reihe->addStretch();
    btnBild_ = Schaltknopf("BtnBild", panel1);
    btnSchliessen_ = Schaltknopf("BtnSchliessen", panel1);
    reihe->addWidget(btnBild_);
    reihe->addWidget(btnSchliessen_);
    unten->addLayout(reihe);
    haupt->addWidget(panel1);

    connect(btnSetLF_, &QPushButton::clicked, this, &TLastInkrementFrm::BtnSetLFClick);
    connect(editAnzLS_, &QLineEdit::returnPressed, this, &TLastInkrementFrm::BtnSetLFClick);
    connect(editLastFaktor_, &QLineEdit::returnPressed, this, &TLastInkrementFrm::BtnSetClick);
    connect(btnSet_, &QPushButton::clicked, this, &TLastInkrementFrm::BtnSetClick);
    connect(btnDel_, &QPushButton::clicked, this, &TLastInkrementFrm::BtnDelClick);
    // Connected only now, after setMinimum has raised the value from 0 to 1, so that change does
    // not reach the handler.
    connect(upDownLastschritt_, &QSpinBox::valueChanged, this, &TLastInkrementFrm::UpDownLastschrittClick);
    connect(lbLastverlauf_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { LBLastverlaufClick(lbLastverlauf_->row(i)); });
    connect(btnNeu_, &QPushButton::clicked, this, &TLastInkrementFrm::BtnNeuClick);
    connect(btnDelLV_, &QPushButton::clicked, this, &TLastInkrementFrm::BtnDelLVClick);
    connect(btnDazu_, &QToolButton::clicked, this, &TLastInkrementFrm::BtnDazuClick);
    connect(btnWeg_, &QToolButton::clicked, this, &TLastInkrementFrm::BtnWegClick);
    connect(btnBild_, &QPushButton::clicked, this, &TLastInkrementFrm::BtnBildClick);
    // Closing reverts nothing: the handlers apply each change when it is made, and there is no
    // separate step that accepts them.
    connect(btnSchliessen_, &QPushButton::clicked, this, &QDialog::reject);

    resize(640, 480);
    // Last, because it writes to labels and buttons that must all exist by then.
    WechselSprache();
}

void TLastInkrementFrm::WechselSprache()
{
    setWindowTitle(Q(SprachText("Laststufen", "Loadsteps and Loadpath")));
    label4_->setText(Q(SprachText("Anzahl Laststufen", "No. of loadsteps")));
    // The spaces put the second heading at the same character in both languages: 11 + 26 and 8 +
    // 29 are both 37.
    labLastschritt_->setText(Q(SprachText("Lastschritt" + std::string(26, ' ') + "Last in % vom max. Wert",
                                          "Loadstep" + std::string(29, ' ') + "Load in % of max. value")));
    btnSchliessen_->setText(Q(SprachText("Schließen", "Close")));
    btnBild_->setText(Q(SprachText("Copy Bild", "Copy Pict.")));
    btnDazu_->setToolTip(Q(SprachText("Lastfall zu diesem Lastverlauf hinzufügen", "Add loadcase to this loadpath")));
    btnWeg_->setToolTip(Q(SprachText("Lastfall aus diesem Lastverlauf entfernen und wieder zu LV 1 zufügen",
                                     "Remove loadcase from this loadpath and add to loadpath 1")));
    label1_->setText(Q(SprachText("zugehörige Lastfälle", "Added loadcases")));
    label2_->setText(Q(SprachText("nicht zugehörige Lastfälle", "Not added Loadc.")));
    btnNeu_->setText(Q(SprachText("Neu         ", "New      ")));
    btnDelLV_->setText(Q(SprachText("Löschen", "Delete")));
    label3_->setText(Q(SprachText("Lastverlauf (LV)", "Loadpath (LP)")));
    comboLabels_[0]->setText(Q(SprachText("Schwinden", "Shrinkage")));
    comboLabels_[1]->setText(Q(SprachText("Vorspannung", "Prestress")));
    comboLabels_[2]->setText(Q(SprachText("Kriechen", "Creep")));
    for (std::size_t i = 0; i < Formen.size(); ++i) formen_[i]->setToolTip(Q(SprachText(Formen[i].de, Formen[i].en)));
}

void TLastInkrementFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring a minimised dialog would otherwise run FormShow and lose the chosen history and
    // step.
    if (e->spontaneous()) return;
    platform::HalteImBereich(*this);
    FormShow();
}

void TLastInkrementFrm::FormShow()
{
    // Comes first, since the number of steps and the names used below are read from z_.
    z_.Zeigen();
    {
        // A changed value would otherwise run UpDownLastschrittClick and draw a marker before the
        // lists and the curve are up to date.
        const QSignalBlocker sperre(upDownLastschritt_);
        // At least 1, so that the maximum does not fall below the minimum when there are no steps.
        upDownLastschritt_->setMaximum(std::max(z_.Anzahl(), 1));
        upDownLastschritt_->setValue(1);
    }
    FuelleVerlaeufe();
    editAnzLS_->setText(QString::number(z_.Anzahl()));
    // Completes the start: selects the first history, fills the load-case lists, checks its shape
    // button and repaints.
    LBLastverlaufClick(0);
}

void TLastInkrementFrm::FuelleVerlaeufe()
{
    lbLastverlauf_->clear();
    for (const std::string& n : z_.VerlaufNamen()) lbLastverlauf_->addItem(Q(n));
    for (QComboBox* c : {lbSchwinden_, lbVorspannung_, lbKriechen_}) {
        const QSignalBlocker sperre(c);
        c->clear();
        // The creep box has its own list of names, so its rows need not match those of the other
        // two.
        for (const std::string& n : c == lbKriechen_ ? z_.KriechenNamen() : z_.VerlaufNamen()) c->addItem(Q(n));
    }
    const TBerechnungsparameter& p = Berechnungsparameter;
    // The stored indices are rows of the boxes, so they can be set only once the boxes are filled.
    lbSchwinden_->setCurrentIndex(p.LVSchwinden);
    lbVorspannung_->setCurrentIndex(p.LVVorspannung);
    lbKriechen_->setCurrentIndex(p.LVKriechen);
}

void TLastInkrementFrm::FuelleLastfaelle()
{
    for (auto [liste, nummern] : {std::pair{lbZuge_, z_.ZugehoerigeLastfaelle()},
                                  std::pair{lbNicht_, z_.AndereLastfaelle()}}) {
        liste->clear();
        for (int k : nummern) {
            auto* i = new QListWidgetItem(Q(LastfallName(k)), liste);
            // The row says nothing about the load case, so its number travels with the item for
            // Ausgewaehlt to read.
            i->setData(Qt::UserRole, k);
        }
    }
}

// Depends on the chosen history and step, so it must follow any change of these. BtnSetClick
// relies on the state of btnSet_ set here.
void TLastInkrementFrm::Freigaben()
{
    btnWeg_->setEnabled(z_.WegAktiv());
    btnDelLV_->setEnabled(z_.VerlaufLoeschbar());
    editLastFaktor_->setEnabled(z_.WertEingabe());
    btnSet_->setEnabled(z_.WertEingabe());
    btnDel_->setEnabled(z_.MarkeLoeschbar());
}

void TLastInkrementFrm::LBLastverlaufClick(int i)
{
    z_.WaehleVerlauf(i);
    // The row is read back from z_, so the list shows the history z_ holds. setCurrentRow emits no
    // itemClicked, so this does not call itself.
    lbLastverlauf_->setCurrentRow(z_.Verlauf());
    FuelleLastfaelle();
    FormKnopf(z_.Form())->setChecked(true);
    NeuZeichnen();
}

void TLastInkrementFrm::NeuZeichnen()
{
    pb_->NeuZeichnen();
    Freigaben();
}

void TLastInkrementFrm::PBPaint(platform::Canvas& c)
{
    // unten_ is kept for later calls of Markiere, which move the marker without drawing the curve
    // again.
    unten_ = ZeichneLastverlauf(c, pb_->width(), pb_->height(), LastverlaufListe, Berechnungsparameter, z_.Verlauf());
    // Tells z_ that the picture is new before Markiere asks it for the previous step.
    z_.BildGezeichnet();
    Markiere(c);
}

void TLastInkrementFrm::Markiere(platform::Canvas& c)
{
    // Gets the old and the new step, because it works on the picture already drawn and not on an
    // empty canvas.
    BewegeSchrittmarke(c, pb_->width(), unten_, z_.Anzahl(), z_.VorigerSchritt(), z_.Schritt());
    editLastFaktor_->setText(Q(z_.FaktorText()));
    btnDel_->setEnabled(z_.MarkeLoeschbar());
}

void TLastInkrementFrm::PBMaus(const platform::MausEreignis& e, bool bewegung)
{
    using namespace platform::Umschalt;
    // A drag counts only with the left button alone: Shift or a second button makes the masked
    // value differ from Links. A press passes with any button.
    if (bewegung && (e.umschalt & (Links | Rechts | Mitte | Shift | Alt | Ctrl)) != Links) return;
    if (z_.WaehleSchritt(z_.SchrittBeiX(e.x, pb_->width()))) {
        Markiere(pb_->Leinwand());
        // Without the block the spin box would report the new value to UpDownLastschrittClick and
        // choose the same step a second time.
        const QSignalBlocker sperre(upDownLastschritt_);
        upDownLastschritt_->setValue(z_.Schritt());
    }
    // Outside the block above, so pressing on the step already chosen also leads to the value
    // field.
    if (z_.WertEingabe()) editLastFaktor_->setFocus();
}

void TLastInkrementFrm::UpDownLastschrittClick(int s)
{
    // Draws straight onto the surface's canvas, outside a paint, as PBMaus does.
    if (z_.WaehleSchritt(s)) Markiere(pb_->Leinwand());
}

void TLastInkrementFrm::FormKnopfClick(int form)
{
    FormKnopf(form)->setChecked(true);
    z_.SetzeForm(form);
    NeuZeichnen();
}

void TLastInkrementFrm::BtnSetClick()
{
    // Return in the value field arrives here too and must obey the same lock as the button.
    if (!btnSet_->isEnabled()) return;
    // When SetzeWert returns false nothing is repainted and the typed text stays in the field.
    if (z_.SetzeWert(editLastFaktor_->text().toStdString())) NeuZeichnen();
}

void TLastInkrementFrm::BtnDelClick()
{
    z_.LoescheMarke();
    NeuZeichnen();
}

void TLastInkrementFrm::BtnNeuClick()
{
    z_.NeuerVerlauf();
    // The name of the new history belongs in the list and in the combo boxes, so they are filled
    // again before it is selected.
    FuelleVerlaeufe();
    LBLastverlaufClick(z_.Verlauf());
}

void TLastInkrementFrm::BtnDelLVClick()
{
    if (lbLastverlauf_->currentRow() < 0) return;
    // A deletion can shift the indices of the remaining histories, so everything is read afresh.
    if (z_.LoescheVerlauf()) FormShow();
}

void TLastInkrementFrm::BtnDazuClick()
{
    const int k = Ausgewaehlt(lbNicht_);
    // Covers the -1 of Ausgewaehlt for "nothing selected"; valid load-case numbers start at 1.
    if (k < 1) return;
    z_.Dazu(k);
    FuelleLastfaelle();
}

void TLastInkrementFrm::BtnWegClick()
{
    const int k = Ausgewaehlt(lbZuge_);
    if (k < 1) return;
    z_.Weg(k);
    FuelleLastfaelle();
}

void TLastInkrementFrm::BtnSetLFClick()
{
    const int vorher = z_.Anzahl();
    // Entering the same number again keeps the current view. Going from 20 to 30 steps runs
    // FormShow, which raises the spin box limit to 30 and returns to the first history.
    if (SetzeAnzahlLastschritte(editAnzLS_->text().toStdString()) && z_.Anzahl() != vorher) FormShow();
}

void TLastInkrementFrm::LBSchwindenChange()
{
    // Serves all three boxes and passes all three indices, whichever box changed. The curve is
    // repainted because its drawing also takes Berechnungsparameter.
    z_.SetzeIndizes(lbSchwinden_->currentIndex(), lbVorspannung_->currentIndex(), lbKriechen_->currentIndex());
    NeuZeichnen();
}

void TLastInkrementFrm::BtnBildClick()
{
    // Drawn anew at the size of the surface, but without Markiere, so the step marker is not part
    // of the copied picture.
    platform::Picture bild(pb_->width(), pb_->height());
    ZeichneLastverlauf(bild, pb_->width(), pb_->height(), LastverlaufListe, Berechnungsparameter, z_.Verlauf());
    ShowMetaFileFuer(SprachText("Lastverlauf", "Loadpath").c_str(), &bild, SystemDateiName.c_str());
    platform::KopiereBild(bild);
}

TLastInkrementFrm& LastInkrementFrm()
{
    if (!instanzLastInkrementFrm) instanzLastInkrementFrm = std::make_unique<TLastInkrementFrm>();
    return *instanzLastInkrementFrm;
}

// Has to be called before the QApplication ends; the next LastInkrementFrm() would create a new
// dialog.
void EntferneLastInkrementFrm() { instanzLastInkrementFrm.reset(); }

} // namespace rahmex
