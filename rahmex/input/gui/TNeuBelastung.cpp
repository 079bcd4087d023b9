/*
 * Drives the dialog in which the user sets up single loads before placing them on bars with the
 * mouse. Lies turns the widgets into an EinzellastEingabe and Zeige does the reverse, while
 * EinzellastFelder holds the entries outside the widgets through the overrides ZeigeFelder and
 * MerkeFelder. A click on a kind of load runs CheckEinzelkraftClick, which ends in CheckLxClick,
 * so unit, enabled fields and sketch follow the radio buttons. BtnOKClick checks the numbers,
 * hands the entries and the load case index to StarteEinzellast and closes the dialog only if that
 * succeeds.
 */
#include "rahmex/input/gui/TNeuBelastung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/Einzellastskizze.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/input/gui/Lastknopfnamen.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Benannt;

// Owns the one dialog, which has no parent widget to delete it. Qt widgets must go before the
// QApplication does, so EntferneNeuBelastung has to run before the application object ends.
std::unique_ptr<TNeuBelastung> instanzNeuBelastung;

void Blau(QLabel* l, bool blau) { l->setStyleSheet(blau ? "color: blue;" : "color: black;"); }


} // namespace

TNeuBelastung::TNeuBelastung(QWidget* eltern) : TLastplatzierungsDialog(eltern)
{
    setObjectName("NeuBelastung");
    labelLF_ = new QLabel(this);
    lfBox_ = Benannt(new QComboBox(this), "LFBox");
    btnNeu_ = Benannt(new QPushButton(this), "BtnNeu");
    btnNeu_->setAutoDefault(false);
    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });

    gruppeArt_ = Benannt(new QGroupBox(this), "GroupBoxArt");
    auto* artLayout = new QVBoxLayout(gruppeArt_);
    // The loop index ties button, object name and entry of EinzellastArten together. Zeige also
    // uses the enum value as this index, so all these orders must agree.
    for (std::size_t i = 0; i < art_.size(); ++i) {
        art_[i] = Benannt(new QRadioButton(gruppeArt_), EinzellastArtNamen[i]);
        artLayout->addWidget(art_[i]);
        // setChecked does not emit clicked, so code that sets a button must call the handler
        // itself, as Zeige does.
        connect(art_[i], &QRadioButton::clicked, this, [this] { CheckEinzelkraftClick(); });
    }
    art_[0]->setChecked(true);

    labelWert_ = new QLabel(this);
    editLast_ = Benannt(new QLineEdit(this), "EditLast");
    label6_ = Benannt(new QLabel("[ kN ]", this), "Label6");
    labelX_ = new QLabel(this);
    editX_ = Benannt(new QLineEdit("0", this), "EditX");
    einheitX_ = new QLabel("[ m ]", this);
    labelWinkel_ = new QLabel(this);
    editWinkel_ = Benannt(new QLineEdit("0", this), "EditWinkel");
    einheitWinkel_ = new QLabel("[ ° ]", this);
    MarkiereZahlfeld(editLast_, labelWert_);
    MarkiereZahlfeld(editX_, labelX_);
    MarkiereZahlfeld(editWinkel_, labelWinkel_);

    gruppeRichtung_ = Benannt(new QGroupBox(this), "GroupBoxRichtung");
    labelLokal_ = Benannt(new QLabel(gruppeRichtung_), "LabelLokal");
    labelGlobal_ = Benannt(new QLabel(gruppeRichtung_), "LabelGlobal");
    labelWinkelRichtung_ = Benannt(new QLabel(gruppeRichtung_), "LabelWinkel");
    auto* r = new QGridLayout(gruppeRichtung_);
    for (std::size_t i = 0; i < richtung_.size(); ++i) {
        richtung_[i] = Benannt(new QRadioButton(gruppeRichtung_), KraftrichtungNamen[i]);
        // The buttons fill the odd rows in pairs and leave rows 0, 2 and 4 to the headings: i = 3
        // gives row 3 / 2 * 2 + 1 = 3 and column 1, i = 4 gives row 5 and column 0.
        r->addWidget(richtung_[i], static_cast<int>(i / 2) * 2 + 1, static_cast<int>(i % 2));
        connect(richtung_[i], &QRadioButton::clicked, this, [this] { CheckLxClick(); });
    }
    r->addWidget(labelLokal_, 0, 0, 1, 2);
    r->addWidget(labelGlobal_, 2, 0, 1, 2);
    r->addWidget(labelWinkelRichtung_, 4, 0, 1, 2);
    richtung_[Kraftrichtung::GlobalY]->setChecked(true);

    pb_ = Benannt(new TSkizzenfeld(85, 105, this), "PB");
    // The sketch reads the fields afresh at each painting, so a change of kind or direction needs
    // no more than pb_->update().
    pb_->Zeichne = [this](platform::Canvas& c, int b, int h) {
        const EinzellastEingabe e = Lies();
        ZeichneEinzellast(c, b, h, e.Art, e.Richtung);
    };

    btnOK_ = Benannt(new QPushButton(this), "BtnOK");
    btnOK_->setDefault(true);
    btnEsc_ = Benannt(new QPushButton(this), "BtnEsc");
    btnEsc_->setAutoDefault(false);
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });

    auto* werte = new QGridLayout;
    werte->addWidget(labelWert_, 0, 0);
    werte->addWidget(editLast_, 0, 1);
    werte->addWidget(label6_, 0, 2);
    werte->addWidget(labelX_, 1, 0);
    werte->addWidget(editX_, 1, 1);
    werte->addWidget(einheitX_, 1, 2);
    werte->addWidget(labelWinkel_, 2, 0);
    werte->addWidget(editWinkel_, 2, 1);
    werte->addWidget(einheitWinkel_, 2, 2);

    auto* lf = new QHBoxLayout;
    lf->addWidget(labelLF_);
    lf->addWidget(lfBox_, 1);
    lf->addWidget(btnNeu_);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(gruppeRichtung_, 1);
    mitte->addWidget(pb_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnOK_);
    knoepfe->addWidget(btnEsc_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(lf);
    v->addWidget(gruppeArt_);
    v->addLayout(werte);
    v->addLayout(mitte);
    v->addLayout(knoepfe);
    // Both calls need the widgets in place: the first fills in the texts, the second reads buttons
    // and edits through Lies to set the first enabled state.
    WechselSprache();
    CheckEinzelkraftClick();
}

void TNeuBelastung::WechselSprache()
{
    auto T = [](const char* de, const char* en) { return Q(SprachText(de, en)); };
    setWindowTitle(T("Einzellast erzeugen", "Create Single Load"));
    labelLF_->setText(T("Lastfall", "Loadcase"));
    btnNeu_->setText(T("Neu", "New"));
    btnNeu_->setToolTip(T("Neuen Lastfall erzeugen", "Create new loadcase"));
    gruppeArt_->setTitle(T(" Art der Last ", " Kind of load "));
    art_[0]->setText(T("Einzelkraft", "Single force"));
    art_[1]->setText(T("Biegemoment", "Bending moment"));
    art_[2]->setText(T("Verdrehung", "Rotation"));
    labelWert_->setText(T("Wert =", "Value ="));
    labelX_->setText("Pos. x =");
    labelWinkel_->setText(T("Winkel =", "Angle ="));
    gruppeRichtung_->setTitle(T(" Belastungsrichtung ", " Direction of load "));
    labelLokal_->setText(T("Lokal", "Local"));
    labelGlobal_->setText("Global");
    labelWinkelRichtung_->setText(T("Lastangriff unter Winkel", "Load under an angle"));
    for (std::size_t i = 0; i < Kraftrichtung::WinkelLokal; ++i) richtung_[i]->setText(i % 2 == 0 ? "x" : "y");
    richtung_[Kraftrichtung::WinkelLokal]->setText(T("lokal", "local"));
    richtung_[Kraftrichtung::WinkelGlobal]->setText("global");
    btnOK_->setText(T("Belastung mit Maus aufbringen", "Apply load with mouse"));
    btnOK_->setToolTip(T("Jeder Klick auf einen Stab erzeugt eine Einzellast", "Every click on a beam creates a load"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
}

// Numbers are passed on as the typed text, without check or conversion; BtnOKClick therefore runs
// ZahlfelderPruefen before it calls this.
EinzellastEingabe TNeuBelastung::Lies() const
{
    EinzellastEingabe e;
    for (std::size_t i = 0; i < art_.size(); ++i)
        if (art_[i]->isChecked()) e.Art = EinzellastArten[i];
    for (std::size_t i = 0; i < richtung_.size(); ++i)
        if (richtung_[i]->isChecked()) e.Richtung = static_cast<int>(i);
    e.Wert = editLast_->text().toStdString();
    e.X = editX_->text().toStdString();
    e.Winkel = editWinkel_->text().toStdString();
    return e;
}

// A direction outside the button range, such as -1, leaves the checked button as it is, whereas
// Art indexes art_ directly and must be a valid kind. The closing call brings unit and enabled
// fields into line with the new buttons.
void TNeuBelastung::Zeige(const EinzellastEingabe& e)
{
    art_[static_cast<std::size_t>(e.Art)]->setChecked(true);
    if (e.Richtung >= 0 && e.Richtung < static_cast<int>(richtung_.size()))
        richtung_[static_cast<std::size_t>(e.Richtung)]->setChecked(true);
    editLast_->setText(Q(e.Wert));
    editX_->setText(Q(e.X));
    editWinkel_->setText(Q(e.Winkel));
    CheckEinzelkraftClick();
}

// Only a force has a direction here. For a moment or a rotation the direction buttons are disabled
// but keep their check mark, so a return to force finds the old choice.
void TNeuBelastung::CheckEinzelkraftClick()
{
    const Einzellastart art = Lies().Art;
    const bool kraft = art == Einzellastart::Kraft;
    label6_->setText(kraft ? "[ kN ]" : art == Einzellastart::Biegemoment ? "[ kNm ]" : "[mrad]");
    for (QRadioButton* r : richtung_) r->setEnabled(kraft);
    for (QLabel* l : {labelLokal_, labelGlobal_, labelWinkelRichtung_}) l->setEnabled(kraft);
    CheckLxClick();
}

// The angle can be edited only for a force in one of the two angle directions. With a moment and
// WinkelGlobal still checked, winkel is true and kraft false, so the heading stays blue while the
// angle fields are disabled.
void TNeuBelastung::CheckLxClick()
{
    const EinzellastEingabe e = Lies();
    const bool kraft = e.Art == Einzellastart::Kraft;
    Blau(labelLokal_, e.Richtung == Kraftrichtung::LokalX || e.Richtung == Kraftrichtung::LokalY);
    Blau(labelGlobal_, e.Richtung == Kraftrichtung::GlobalX || e.Richtung == Kraftrichtung::GlobalY);
    const bool winkel = e.Richtung == Kraftrichtung::WinkelLokal || e.Richtung == Kraftrichtung::WinkelGlobal;
    Blau(labelWinkelRichtung_, winkel);
    for (QWidget* w : std::initializer_list<QWidget*>{editWinkel_, labelWinkel_, einheitWinkel_})
        w->setEnabled(kraft && winkel);
    pb_->update();
}

void TNeuBelastung::BtnNeuClick()
{
    NeuerLastfallFuerDialog();
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
}

void TNeuBelastung::BtnOKClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    EinzellastEingabe e = Lies();
    const bool gestartet = StarteEinzellast(e, lfBox_->currentIndex());
    // X is written back before the result is tested, so a position changed by StarteEinzellast
    // also shows when the dialog stays open.
    editX_->setText(Q(e.X));
    if (!gestartet) return;
    SetzeHauptCursor(EinzellastCursor());
    close();
}

TNeuBelastung& NeuBelastung()
{
    // The dialog is built at the first call and again at the first call after
    // EntferneNeuBelastung, which leaves earlier references dangling.
    if (!instanzNeuBelastung) instanzNeuBelastung = std::make_unique<TNeuBelastung>();
    return *instanzNeuBelastung;
}

void EntferneNeuBelastung() { instanzNeuBelastung.reset(); }

} // namespace rahmex
