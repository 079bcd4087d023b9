/*
 * Builds a dialog for loads spread along a bar: a line load with direction, constant part and
 * gradient on one page, prestrain and pre-curvature on the other. Each page has its own start and
 * end position, and a check box can replace the end by the end of the bar. Lies collects all
 * widgets into a LinienlastEingabe and Zeige does the reverse, then updates the states that depend
 * on it. Confirming passes that input and the load case to StarteLinienlast, shows the positions
 * as they came back and closes on success.
 */
#include "rahmex/input/gui/TNeuLinienlast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "platform/core/Dialoge.h"
#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Lastknopfnamen.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Benannt;
using platform::Schaltknopf;

// Sole owner of the dialog, which has no parent; EntferneNeuLinienlast has to free it before the
// QApplication ends.
std::unique_ptr<TNeuLinienlast> instanzNeuLinienlast;

void Blau(QLabel* l, bool blau) { l->setStyleSheet(blau ? "color: blue;" : "color: black;"); }


// One row of a page: label, edit, unit.
QLineEdit* Zeile(QGridLayout* g, int zeile, QLabel*& label, const char* name, const char* einheit, QWidget* eltern)
{
    // The caller's member is set here through the reference, because the language switch later
    // needs the label. The unit label is not handed out; its parent widget owns it and its text
    // stays the same in both languages.
    label = new QLabel(eltern);
    auto* e = Benannt(new QLineEdit(eltern), name);
    MarkiereZahlfeld(e, label);
    g->addWidget(label, zeile, 0);
    g->addWidget(e, zeile, 1);
    g->addWidget(new QLabel(einheit, eltern), zeile, 2);
    return e;
}

} // namespace

TNeuLinienlast::TNeuLinienlast(QWidget* eltern) : TLastplatzierungsDialog(eltern)
{
    setObjectName("NeuLinienlast");
    labelLF_ = new QLabel(this);
    lfBox_ = Benannt(new QComboBox(this), "LFBox");
    btnNeu_ = Schaltknopf("BtnNeu", this);
    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });

    seiten_ = Benannt(new QTabWidget(this), "PageControl1");
    tabLinienlast_ = Benannt(new QWidget(seiten_), "TabLinienlast");
    tabEps0K_ = Benannt(new QWidget(seiten_), "TabEps0K");
    seiten_->addTab(tabLinienlast_, QString());
    seiten_->addTab(tabEps0K_, QString());

    // Line-load page.
    gruppeRichtung_ = Benannt(new QGroupBox(tabLinienlast_), "GroupBoxRichtung");
    labelLokal_ = Benannt(new QLabel(gruppeRichtung_), "LabelLokal");
    labelGlobal_ = Benannt(new QLabel(gruppeRichtung_), "LabelGlobal");
    labelProjektion_ = Benannt(new QLabel(gruppeRichtung_), "LabelProjektion");
    btnInfo2_ = Schaltknopf("BtnInfo2", gruppeRichtung_);
    btnInfo2_->setText("?");
    auto* r = new QGridLayout(gruppeRichtung_);
    r->addWidget(labelLokal_, 0, 0, 1, 2);
    r->addWidget(labelGlobal_, 2, 0, 1, 2);
    r->addWidget(labelProjektion_, 4, 0, 1, 2);
    r->addWidget(btnInfo2_, 4, 2);
    for (std::size_t i = 0; i < richtung_.size(); ++i) {
        richtung_[i] = Benannt(new QRadioButton(i % 2 == 0 ? "x" : "y", gruppeRichtung_), LinienrichtungNamen[i]);
        // Headings occupy rows 0, 2 and 4, and each pair of buttons goes in the row below its
        // heading: i = 2 lands in row 3, column 0, and i = 5 in row 5, column 1.
        r->addWidget(richtung_[i], static_cast<int>(i / 2) * 2 + 1, static_cast<int>(i % 2));
        connect(richtung_[i], &QRadioButton::clicked, this, [this] { CheckLxClick(); });
    }
    // Makes sure a direction is chosen from the start, since Zeige leaves the buttons alone when
    // it gets an index out of range.
    richtung_[Linienrichtung::GlobalY]->setChecked(true);
    connect(btnInfo2_, &QPushButton::clicked, this, [this] { BtnInfo2Click(); });

    // This layout has no parent until addLayout inserts it below, so Zeile gets the page as the
    // parent of its widgets.
    auto* w = new QGridLayout;
    editFF_ = Zeile(w, 0, labelFF_, "EditFF", "[ kN/m ]", tabLinienlast_);
    editFS_ = Zeile(w, 1, labelFS_, "EditFS", "[ kN/m/m ]", tabLinienlast_);
    checkGradient_ = Benannt(new QCheckBox(tabLinienlast_), "CheckGradienterhoehen");
    w->addWidget(checkGradient_, 2, 0, 1, 3);
    editXa_ = Zeile(w, 3, labelXa_, "EditXa", "[ m ]", tabLinienlast_);
    checkBalkenEnde_ = Benannt(new QCheckBox(tabLinienlast_), "CheckBalkenEnde");
    w->addWidget(checkBalkenEnde_, 4, 0, 1, 3);
    editXe_ = Zeile(w, 5, labelXe_, "EditXe", "[ m ]", tabLinienlast_);
    // clicked, unlike toggled, is not emitted by setChecked, so Zeige can fill the box without
    // SetzeBalkenEnde changing the end position it is about to show.
    connect(checkBalkenEnde_, &QCheckBox::clicked, this, [this] { CheckBalkenEndeClick(false); });
    auto* s1 = new QVBoxLayout(tabLinienlast_);
    s1->addWidget(gruppeRichtung_);
    s1->addLayout(w);

    // Prestrain page.
    gruppeEps0_ = Benannt(new QGroupBox(tabEps0K_), "GroupBoxEps0");
    editEps0_ = Benannt(new QLineEdit(gruppeEps0_), "EditEps0");
    // There is no separate label here, so the group box, whose title names the value, takes that
    // role.
    MarkiereZahlfeld(editEps0_, gruppeEps0_);
    auto* e0 = new QHBoxLayout(gruppeEps0_);
    e0->addWidget(editEps0_);
    e0->addWidget(new QLabel("[ mm/m ]", gruppeEps0_));
    gruppeK_ = Benannt(new QGroupBox(tabEps0K_), "GroupBoxK");
    editK_ = Benannt(new QLineEdit(gruppeK_), "EditK");
    MarkiereZahlfeld(editK_, gruppeK_);
    auto* k = new QHBoxLayout(gruppeK_);
    k->addWidget(editK_);
    k->addWidget(new QLabel("[ mm/m/m ]", gruppeK_));
    gruppePosition_ = Benannt(new QGroupBox(tabEps0K_), "GroupBoxPosition");
    auto* p = new QGridLayout(gruppePosition_);
    editXa2_ = Zeile(p, 0, labelXa2_, "EditXa2", "[ m ]", gruppePosition_);
    checkBalkenEnde2_ = Benannt(new QCheckBox(gruppePosition_), "CheckBalkenEnde2");
    p->addWidget(checkBalkenEnde2_, 1, 0, 1, 3);
    editXe2_ = Zeile(p, 2, labelXe2_, "EditXe2", "[ m ]", gruppePosition_);
    connect(checkBalkenEnde2_, &QCheckBox::clicked, this, [this] { CheckBalkenEndeClick(true); });
    btnInfo_ = Schaltknopf("BtnInfo", tabEps0K_);
    connect(btnInfo_, &QPushButton::clicked, this, [this] { BtnInfoClick(); });
    auto* s2 = new QVBoxLayout(tabEps0K_);
    s2->addWidget(gruppeEps0_);
    s2->addWidget(gruppeK_);
    s2->addWidget(gruppePosition_);
    s2->addWidget(btnInfo_);

    btnOK_ = Benannt(new QPushButton(this), "BtnOK");
    btnOK_->setDefault(true);
    btnEsc_ = Schaltknopf("BtnEsc", this);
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
    // Has to wait until both pages are complete: Zeige touches nearly every field and, through
    // CheckLxClick, reads the entire dialog back with Lies.
    Zeige(LinienlastEingabe{});
    WechselSprache();
}

// Changes captions and tooltips, not entries or the blue marking, so it may be called at any time
// after construction.
void TNeuLinienlast::WechselSprache()
{
    auto T = [](const char* de, const char* en) { return Q(SprachText(de, en)); };
    setWindowTitle(T("Erzeugen einer Linienlast", "Create Line-Load"));
    labelLF_->setText(T("Lastfall", "Loadcase"));
    btnNeu_->setText(T("Neu", "New"));
    btnNeu_->setToolTip(T("Neuen Lastfall erzeugen", "Create new loadcase"));
    seiten_->setTabText(0, T("Linienlast", "Line-load"));
    seiten_->setTabText(1, T("Vordehnung / Vorkrümmung", "Pre-stress / Pre-curvature"));
    gruppeRichtung_->setTitle(T(" Belastungsrichtung ", " Direction of load "));
    labelLokal_->setText(T("Lokal", "Local"));
    labelGlobal_->setText(T("Global, wahre Länge", "Global, true length"));
    labelProjektion_->setText(T("Global, projizierte Länge", "Global, projected length"));
    btnInfo2_->setToolTip(T("Gradient bei projizierten Linienlasten", "Gradient of projected line-loads"));
    labelFF_->setText(T("konst. Anteil =", "const. part ="));
    labelFS_->setText("Gradient =");
    checkGradient_->setText(T("Bei Gradient automatisch erhöhen", "Increase automatically with gradient"));
    for (QLabel* l : {labelXa_, labelXa2_}) l->setText(T("von x =", "from x ="));
    for (QLabel* l : {labelXe_, labelXe2_}) l->setText(T("bis x =", "to x ="));
    for (QCheckBox* c : {checkBalkenEnde_, checkBalkenEnde2_}) c->setText(T("bis Balkenende", "to end of beam"));
    gruppeEps0_->setTitle(T(" Vordehnung ", " Pre-stress "));
    gruppeK_->setTitle(T(" Vorkrümmung ", " Pre-curvature "));
    gruppePosition_->setTitle(" Position ");
    btnInfo_->setText(T("  Info Vorzeichen", "  Info algebraic sign"));
    btnOK_->setText(T("Belastung mit Maus aufbringen", "Apply load with mouse"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
}

// Takes in both pages whichever is open; Seite tells which of them is meant. The numbers stay text
// as typed, with no conversion here.
LinienlastEingabe TNeuLinienlast::Lies() const
{
    LinienlastEingabe e;
    e.Seite = seiten_->currentWidget() == tabLinienlast_ ? LinienlastSeite::Linienlast : LinienlastSeite::Vordehnung;
    // If no button were checked, Richtung would keep the default of LinienlastEingabe.
    for (std::size_t i = 0; i < richtung_.size(); ++i)
        if (richtung_[i]->isChecked()) e.Richtung = static_cast<int>(i);
    e.FF = editFF_->text().toStdString();
    e.FS = editFS_->text().toStdString();
    e.GradientErhoehen = checkGradient_->isChecked();
    e.Xa = editXa_->text().toStdString();
    e.BalkenEnde = checkBalkenEnde_->isChecked();
    e.Xe = editXe_->text().toStdString();
    e.Eps0 = editEps0_->text().toStdString();
    e.K = editK_->text().toStdString();
    e.Xa2 = editXa2_->text().toStdString();
    e.BalkenEnde2 = checkBalkenEnde2_->isChecked();
    e.Xe2 = editXe2_->text().toStdString();
    return e;
}

void TNeuLinienlast::Zeige(const LinienlastEingabe& e)
{
    seiten_->setCurrentWidget(e.Seite == LinienlastSeite::Linienlast ? tabLinienlast_ : tabEps0K_);
    // An index outside the button array is ignored and the present choice stays, where an
    // unchecked access would run past the array.
    if (e.Richtung >= 0 && e.Richtung < static_cast<int>(richtung_.size()))
        richtung_[static_cast<std::size_t>(e.Richtung)]->setChecked(true);
    editFF_->setText(Q(e.FF));
    editFS_->setText(Q(e.FS));
    checkGradient_->setChecked(e.GradientErhoehen);
    editXa_->setText(Q(e.Xa));
    checkBalkenEnde_->setChecked(e.BalkenEnde);
    editXe_->setText(Q(e.Xe));
    editEps0_->setText(Q(e.Eps0));
    editK_->setText(Q(e.K));
    editXa2_->setText(Q(e.Xa2));
    checkBalkenEnde2_->setChecked(e.BalkenEnde2);
    editXe2_->setText(Q(e.Xe2));
    // Setting the check boxes above triggered no handler, so both end fields and the colours of
    // the headings are adjusted here.
    Endfeld(false);
    Endfeld(true);
    CheckLxClick();
}

// Locks the end position and its label while the matching "to end of beam" box is checked.
// vordehnung selects the page: true for prestrain, false for the line load. The text itself is not
// changed.
void TNeuLinienlast::Endfeld(bool vordehnung)
{
    const bool frei = !(vordehnung ? checkBalkenEnde2_ : checkBalkenEnde_)->isChecked();
    (vordehnung ? editXe2_ : editXe_)->setEnabled(frei);
    (vordehnung ? labelXe2_ : labelXe_)->setEnabled(frei);
}

// Shows in blue which heading the chosen direction belongs to and sets the others black. With
// GlobalY, for instance, the heading for global loads on the true length turns blue.
void TNeuLinienlast::CheckLxClick()
{
    const int r = Lies().Richtung;
    Blau(labelLokal_, r == Linienrichtung::LokalX || r == Linienrichtung::LokalY);
    Blau(labelGlobal_, r == Linienrichtung::GlobalX || r == Linienrichtung::GlobalY);
    Blau(labelProjektion_, IstProjizierteLinienlast(KnopfTyp(LinienrichtungTyp, r)));
}

void TNeuLinienlast::CheckBalkenEndeClick(bool vordehnung)
{
    LinienlastEingabe e = Lies();
    // The box has already toggled, so its new state is passed in. Of the changed input, just the
    // end position of this page is written back; the rest of the dialog is left as typed.
    SetzeBalkenEnde(e, vordehnung, (vordehnung ? checkBalkenEnde2_ : checkBalkenEnde_)->isChecked());
    (vordehnung ? editXe2_ : editXe_)->setText(Q(vordehnung ? e.Xe2 : e.Xe));
    Endfeld(vordehnung);
}

void TNeuLinienlast::BtnInfoClick()
{
    platform::MessageDlg(InfoVorzeichen(), platform::MsgTyp::Information, platform::Knopf::OK);
}

void TNeuLinienlast::BtnInfo2Click()
{
    platform::MessageDlg(InfoProjektion(), platform::MsgTyp::Information, platform::Knopf::OK);
}

void TNeuLinienlast::BtnNeuClick()
{
    NeuerLastfallFuerDialog();
    // Brings the list up to date after the call above, which may have added a load case.
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
}

void TNeuLinienlast::BtnOKClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    LinienlastEingabe e = Lies();
    const bool gestartet = StarteLinienlast(e, lfBox_->currentIndex());
    // StarteLinienlast may have altered the positions in e, so the fields are refreshed before the
    // result is looked at; after a failure the user sees the values that were really used. The
    // pairs hold pointers into e, so e must outlive the loop.
    for (auto [feld, text] : {std::pair{editXa_, &e.Xa}, std::pair{editXe_, &e.Xe}, std::pair{editXa2_, &e.Xa2},
                              std::pair{editXe2_, &e.Xe2}})
        feld->setText(Q(*text));
    // The dialog remains open for a correction, and the cursor is set explicitly so that one from
    // an earlier placement does not remain.
    if (!gestartet) {
        SetzeHauptCursor(0);
        return;
    }
    // Derived from e after StarteLinienlast, so it fits the input as started rather than as typed.
    SetzeHauptCursor(LinienlastCursor(e));
    close();
}

// Later calls return the same object with its previous entries, and the reference holds until
// EntferneNeuLinienlast is called.
TNeuLinienlast& NeuLinienlast()
{
    if (!instanzNeuLinienlast) instanzNeuLinienlast = std::make_unique<TNeuLinienlast>();
    return *instanzNeuLinienlast;
}

void EntferneNeuLinienlast() { instanzNeuLinienlast.reset(); }

} // namespace rahmex
