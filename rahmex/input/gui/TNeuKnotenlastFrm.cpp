/*
 * Builds a dialog for a load on nodes, given as a force or moment on one page or as a prescribed
 * displacement or rotation on the other. The widgets are converted to and from a KnotenlastEingabe
 * by Lies and Zeige, which the base class also reaches through two overrides that load and save
 * the global KnotenlastFelder. Confirming checks the number fields, hands the input and the chosen
 * load case to StarteKnotenlast and, if that succeeds, sets the main window's cursor and closes.
 * The placing itself happens with the mouse afterwards.
 */
#include "rahmex/input/gui/TNeuKnotenlastFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/Einzellastskizze.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Benannt;

// Created on first use and without a parent, so this pointer owns it; EntferneNeuKnotenlastFrm
// must release it while the QApplication still exists.
std::unique_ptr<TNeuKnotenlastFrm> instanzNeuKnotenlastFrm;

// The three name lists are matched by position with KnotenkraftTyp and KnotenwegTyp, so a
// reordering there needs the same reordering here. The assertions below catch a differing count,
// not a differing order.
constexpr std::array KNamen{"RadioKx", "RadioKy", "RadioKp"};
constexpr std::array WNamen{"RadioWx", "RadioWy", "RadioWp"};
constexpr std::array BildNamen{"BildFx", "BildFy", "BildM"};
static_assert(KNamen.size() == KnotenkraftTyp.size() && BildNamen.size() == KnotenkraftTyp.size(), "one name per button");
static_assert(WNamen.size() == KnotenwegTyp.size(), "one name per button");

int Gewaehlt(const std::array<QRadioButton*, 3>& r)
{
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i]->isChecked()) return static_cast<int>(i);
    // With no button checked, the middle one (index 1) counts as chosen, so callers get a valid
    // index in every case.
    return 1;
}

} // namespace

TNeuKnotenlastFrm::TNeuKnotenlastFrm(QWidget* eltern) : TLastplatzierungsDialog(eltern)
{
    setObjectName("NeuKnotenlastFrm");
    labelLF_ = new QLabel(this);
    // lfBox_ is inherited from the base class but created here.
    lfBox_ = Benannt(new QComboBox(this), "LFBox");
    btnNeu_ = Benannt(new QPushButton(this), "BtnNeu");
    btnNeu_->setAutoDefault(false);
    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });

    seiten_ = Benannt(new QTabWidget(this), "PageControl1");
    // Both page captions whole: the dialog widens to them.
    seiten_->setElideMode(Qt::ElideNone);
    seiten_->setUsesScrollButtons(false);
    tabKraft_ = Benannt(new QWidget(seiten_), "TabKraft");
    tabWeg_ = Benannt(new QWidget(seiten_), "TabWeg");
    seiten_->addTab(tabKraft_, QString());
    seiten_->addTab(tabWeg_, QString());

    auto* k = new QGridLayout(tabKraft_);
    for (std::size_t i = 0; i < radioK_.size(); ++i) {
        // Radio buttons with the same parent exclude each other in Qt. The page as parent thus
        // makes each set of three a group of its own, and a choice on one page leaves the other
        // alone.
        radioK_[i] = Benannt(new QRadioButton(tabKraft_), KNamen[i]);
        k->addWidget(radioK_[i], static_cast<int>(i), 0);
        connect(radioK_[i], &QRadioButton::clicked, this, [this] { RadioKClick(); });
        bilder_[i] = Benannt(new TSkizzenfeld(65, 65, tabKraft_), BildNamen[i]);
        // i is captured by value because the sketch is drawn long after the loop has ended.
        bilder_[i]->Zeichne = [i](platform::Canvas& c, int b, int h) {
            ZeichneKnotenlastBild(c, b, h, KnotenkraftTyp[i]);
        };
        // All three sketches lie in the same cell, spanning the three button rows; RadioKClick
        // makes one of them visible.
        k->addWidget(bilder_[i], 0, 1, 3, 1);
    }
    label2_ = Benannt(new QLabel(tabKraft_), "Label2");
    editWertK_ = Benannt(new QLineEdit(tabKraft_), "EditWertK");
    MarkiereZahlfeld(editWertK_, label2_);
    k->addWidget(label2_, 3, 0, 1, 2);
    k->addWidget(editWertK_, 4, 0, 1, 2);

    auto* w = new QGridLayout(tabWeg_);
    for (std::size_t i = 0; i < radioW_.size(); ++i) {
        radioW_[i] = Benannt(new QRadioButton(tabWeg_), WNamen[i]);
        w->addWidget(radioW_[i], static_cast<int>(i), 0, 1, 3);
        connect(radioW_[i], &QRadioButton::clicked, this, [this] { RadioWClick(); });
    }
    label4_ = Benannt(new QLabel(tabWeg_), "Label4");
    editWertW_ = Benannt(new QLineEdit(tabWeg_), "EditWertW");
    label1_ = Benannt(new QLabel(tabWeg_), "Label1");
    MarkiereZahlfeld(editWertW_, label4_);
    w->addWidget(label4_, 3, 0);
    w->addWidget(editWertW_, 3, 1);
    w->addWidget(label1_, 3, 2);

    btnOK_ = Benannt(new QPushButton(this), "BtnOK");
    btnOK_->setDefault(true);
    btnEsc_ = Benannt(new QPushButton(this), "BtnEsc");
    btnEsc_->setAutoDefault(false);
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });

    auto* lf = new QHBoxLayout;
    lf->addWidget(labelLF_);
    lf->addWidget(lfBox_, 1);
    lf->addWidget(btnNeu_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnEsc_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(lf);
    v->addWidget(seiten_);
    v->addLayout(knoepfe);
    WechselSprache();
    // Fills in the default input and, through the two radio handlers, also sets the symbols and
    // units, which WechselSprache leaves out because they are the same in both languages.
    Zeige(KnotenlastEingabe{});
}

void TNeuKnotenlastFrm::WechselSprache()
{
    auto T = [](const char* de, const char* en) { return Q(SprachText(de, en)); };
    setWindowTitle(T("Knotenlast erzeugen", "Create Nodal Force"));
    labelLF_->setText(T("Lastfall", "Loadcase"));
    btnNeu_->setText(T("Neu", "New"));
    btnNeu_->setToolTip(T("Neuen Lastfall erzeugen", "Create new loadcase"));
    seiten_->setTabText(0, T("Kraft / Moment   ", "Force / Moment   "));
    seiten_->setTabText(1, T("Weg /  Verdrehung", "Displacement / Rotation"));
    radioK_[0]->setText("F.x");
    radioK_[1]->setText("F.y");
    radioK_[2]->setText(T("Biegemoment", "Bending moment"));
    radioW_[0]->setText("w.x");
    radioW_[1]->setText("w.y");
    radioW_[2]->setText(T("Verdrehung", "Rotation"));
    btnOK_->setText(T("Last mit Maus aufbringen", "Apply load with mouse"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
}

// Reads both pages, not just the open one, so that storing and showing the input again keeps the
// values of the hidden page. Kraft records which page counts.
KnotenlastEingabe TNeuKnotenlastFrm::Lies() const
{
    KnotenlastEingabe e;
    e.Kraft = seiten_->currentWidget() == tabKraft_;
    e.ArtK = Gewaehlt(radioK_);
    e.WertK = editWertK_->text().toStdString();
    e.ArtW = Gewaehlt(radioW_);
    e.WertW = editWertW_->text().toStdString();
    return e;
}

void TNeuKnotenlastFrm::Zeige(const KnotenlastEingabe& e)
{
    seiten_->setCurrentWidget(e.Kraft ? tabKraft_ : tabWeg_);
    // Clamping keeps a stored index usable: 5 becomes 2 and -1 becomes 0.
    radioK_[static_cast<std::size_t>(std::clamp(e.ArtK, 0, static_cast<int>(radioK_.size()) - 1))]->setChecked(true);
    radioW_[static_cast<std::size_t>(std::clamp(e.ArtW, 0, static_cast<int>(radioW_.size()) - 1))]->setChecked(true);
    editWertK_->setText(Q(e.WertK));
    editWertW_->setText(Q(e.WertW));
    // setChecked emits no clicked signal, so labels and sketches have to be brought up to date by
    // hand.
    RadioKClick();
    RadioWClick();
}

void TNeuKnotenlastFrm::RadioKClick()
{
    const int art = Gewaehlt(radioK_);
    // The unit follows the load type behind the button, not its position, so kNm appears for
    // whatever type counts as rotating.
    const bool moment = IstKnotenlastDrehend(KnopfTyp(KnotenkraftTyp, art));
    label2_->setText(moment ? "M =                              [ kNm ]" : "F =                               [ kN ]");
    for (std::size_t i = 0; i < bilder_.size(); ++i) bilder_[i]->setVisible(static_cast<int>(i) == art);
}

void TNeuKnotenlastFrm::RadioWClick()
{
    // The rotation reads φ (the Greek letter as Unicode).
    const bool drehung = IstKnotenlastDrehend(KnopfTyp(KnotenwegTyp, Gewaehlt(radioW_)));
    label4_->setText(drehung ? QString::fromUtf8("φ  =") : "w =");
    label1_->setText(drehung ? "[ mrad ]" : "[ mm ]");
}

void TNeuKnotenlastFrm::BtnNeuClick()
{
    NeuerLastfallFuerDialog();
    // The box has to be refilled because the load case list may have changed.
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
}

void TNeuKnotenlastFrm::BtnOKClick()
{
    // The whole dialog is passed, not just the open page.
    if (!ZahlfelderPruefen(*this)) return;
    const KnotenlastEingabe e = Lies();
    // currentIndex() is -1 for an empty box and goes on unchanged. On false the dialog stays open
    // with its entries and the cursor is left as it was.
    if (!StarteKnotenlast(e, lfBox_->currentIndex())) return;
    SetzeHauptCursor(KnotenlastCursor(e));
    close();
}

TNeuKnotenlastFrm& NeuKnotenlastFrm()
{
    if (!instanzNeuKnotenlastFrm) instanzNeuKnotenlastFrm = std::make_unique<TNeuKnotenlastFrm>();
    return *instanzNeuKnotenlastFrm;
}

// Invalidates references obtained from NeuKnotenlastFrm(); the next call there creates a new
// dialog.
void EntferneNeuKnotenlastFrm() { instanzNeuKnotenlastFrm.reset(); }

} // namespace rahmex
