/*
 * Edits coordinates and supports of nodes and, in a second modal window, the support width. The
 * node dialog works on a copy, e_, that Sammle loads; each click on a support type or a fixed box
 * changes e_ through a helper function and then redraws everything with Anzeigen. The support
 * width window gets its own input record from PruefeAuflagerbreite, which can refuse with a
 * message. It stores its result itself on OK, independently of the node dialog's Schreibe.
 */
#include "rahmex/input/gui/TEigenschaftenKnoten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Index 0, 1 and 2 stand for x, y and rotation. The same order holds for steif_, fest_,
// steifLabel_ and the arrays in e_, so it can only be changed everywhere at once.
constexpr std::array<const char*, 3> SteifNamen{"EditStiffnessX", "EditStiffnessY", "EditStiffnessR"};
constexpr std::array<const char*, 3> FestNamen{"CheckX", "CheckY", "CheckR"};

} // namespace

TEigenschaftenKnoten::TEigenschaftenKnoten()
    : TEigenschaftsDialog("EigenschaftenKnoten", BeimSchliessen::Werkzeug, false, false)
{
    labelKnNr_ = new QLabel(this);
    labelKnNr_->setObjectName("LabelKnNr");
    labelX_ = new QLabel("x =", this);
    labelY_ = new QLabel("y =", this);
    editX_ = Feld("EditX", e_.X);
    editY_ = Feld("EditY", e_.Y);
    lagerungstyp_ = new QGroupBox(this);
    lagerungstyp_->setObjectName("Lagerungstyp");
    auto* lt = new QVBoxLayout(lagerungstyp_);
    for (std::size_t i = 0; i < typ_.size(); ++i) {
        typ_[i] = new QRadioButton(lagerungstyp_);
        lt->addWidget(typ_[i]);
    }
    // Choosing a type may alter fixed flags and stiffnesses as well, since WaehleLagertyp gets the
    // whole of e_; hence the complete redraw.
    typGruppe_ = KnopfGruppe(typ_, [this](int t) {
        WaehleLagertyp(e_, t);
        Anzeigen();
    });
    gruppeLager_ = new QGroupBox(this);
    gruppeLager_->setObjectName("GroupBoxLager");
    auto* gl = new QGridLayout(gruppeLager_);
    for (std::size_t r = 0; r < 3; ++r) {
        steifLabel_[r] = new QLabel(gruppeLager_);
        steif_[r] = Feld(SteifNamen[r], e_.Steifigkeit[r]);
        fest_[r] = new QCheckBox(gruppeLager_);
        fest_[r]->setObjectName(FestNamen[r]);
        // r is captured by value because the loop variable is gone by the time the box is clicked.
        // The signal is clicked and not toggled, so the states set in Anzeigen do not call
        // KlickeFest again.
        connect(fest_[r], &QCheckBox::clicked, this, [this, r](bool an) {
            KlickeFest(e_, static_cast<int>(r), an);
            Anzeigen();
        });
        gl->addWidget(steifLabel_[r], static_cast<int>(r), 0);
        // Adding a widget to this layout makes it a child of gruppeLager_, so disabling the group
        // in Anzeigen also disables the stiffness fields, the boxes and the angle.
        gl->addWidget(steif_[r], static_cast<int>(r), 1);
        gl->addWidget(fest_[r], static_cast<int>(r), 2);
    }
    labelWinkel_ = new QLabel(gruppeLager_);
    editWinkel_ = Feld("EditDrehwinkel", e_.Winkel);
    gl->addWidget(labelWinkel_, 3, 0);
    gl->addWidget(editWinkel_, 3, 1);
    labelErg_ = new QLabel(this);
    labelErg_->setObjectName("LabelErg");
    btnAuflagerbreite_ = new QPushButton(this);
    btnAuflagerbreite_->setObjectName("BtnAuflagerbreite");
    // Without this, the button would become the dialog's default while it has the focus, and Enter
    // would open the support width window.
    btnAuflagerbreite_->setAutoDefault(false);
    connect(btnAuflagerbreite_, &QPushButton::clicked, this, [this] { BtnAuflagerbreiteClick(); });

    inhalt_->addWidget(labelKnNr_, 0, 0, 1, 4);
    inhalt_->addWidget(labelX_, 1, 0);
    inhalt_->addWidget(editX_, 1, 1);
    inhalt_->addWidget(labelY_, 1, 2);
    inhalt_->addWidget(editY_, 1, 3);
    inhalt_->addWidget(lagerungstyp_, 2, 0, 1, 2);
    inhalt_->addWidget(gruppeLager_, 2, 2, 1, 2);
    inhalt_->addWidget(labelErg_, 3, 0, 1, 3);
    inhalt_->addWidget(btnAuflagerbreite_, 3, 3);
    WechselSprache();
}

void TEigenschaftenKnoten::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    setWindowTitle(T("Knoteneigenschaften", "Properties of Nodes"));
    lagerungstyp_->setTitle(T(" Lagerungstyp ", " Type of support "));
    // The texts are assigned by fixed index while the buttons are created from the size of
    // Lagerarten. An added support type needs a line here, or its button stays without a label.
    typ_[0]->setText(T("Frei", "free"));
    typ_[1]->setText(T("Fest", "rigid"));
    typ_[2]->setText(T("Gelenkig", "hinge"));
    typ_[3]->setText(T("Benutzerdefiniert", "user defined"));
    gruppeLager_->setTitle(T(" Benutzerdefinierte Lagerungsbedingungen ", " User defined support "));
    steifLabel_[0]->setText("c.x [kN/m]");
    steifLabel_[1]->setText("c.y [kN/m]");
    steifLabel_[2]->setText("c.r [kNm/rad]");
    for (QCheckBox* c : fest_) c->setText(T("fest", "rigid"));
    labelWinkel_->setText(T("Drehwinkel [°]", "Angle [°]"));
    btnAuflagerbreite_->setText(T("Auflagerbreite >>", "Support width >>>"));
}

// Reloads e_, shows it and puts the cursor into the x field, so a coordinate can be typed at once.
void TEigenschaftenKnoten::Sammle()
{
    e_ = SammleKnoten();
    Anzeigen();
    editX_->setFocus();
}

// Sets every widget from e_, so it can be called after any change without knowing what was
// touched. Typed values survive only because they are already in e_ at that point.
void TEigenschaftenKnoten::Anzeigen()
{
    labelKnNr_->setText(QString::fromStdString(e_.Nummern));
    labelErg_->setText(QString::fromStdString(e_.Verschiebung));
    Zeige(editX_, e_.X);
    Zeige(editY_, e_.Y);
    ZeigeWahl(typGruppe_, e_.Lagertyp.Wert);
    // The group has priority over the single fields: a stiffness enabled in the loop below still
    // stays locked as long as its parent group is disabled.
    gruppeLager_->setEnabled(e_.GruppeFrei());
    for (std::size_t r = 0; r < 3; ++r) {
        // A fixed flag can also be undecided, for instance when the selected nodes differ, so it
        // is shown through ZeigeDreifach and not with a plain setChecked.
        ZeigeDreifach(fest_[r], e_.Fest[r].Wert);
        Zeige(steif_[r], e_.Steifigkeit[r]);
        steif_[r]->setEnabled(e_.SteifigkeitFrei(static_cast<int>(r)));
    }
    Zeige(editWinkel_, e_.Winkel);
    editWinkel_->setEnabled(e_.WinkelFrei());
}

std::vector<std::string> TEigenschaftenKnoten::Pruefe() const { return PruefeKnoten(e_); }

void TEigenschaftenKnoten::Schreibe() { SchreibeKnoten(e_); }

void TEigenschaftenKnoten::BtnAuflagerbreiteClick()
{
    AuflagerbreiteEingabe a;
    // Checks the current state of e_, including edits not yet written, and fills a for the window.
    // A non-empty text is the reason for refusing, and the window is then not opened.
    const std::string fehler = PruefeAuflagerbreite(e_, a);
    if (!fehler.empty()) {
        platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    TFrmAuflagerbreite& f = FrmAuflagerbreite();
    f.Zeige(a);
    // The position is relative to the node dialog: with its frame at (100, 80) the window is
    // requested at (347, 230).
    platform::PlatziereFenster(f, frameGeometry().topLeft() + QPoint(247, 150));
    // Blocks until the window is closed. The result is not needed here because BtnOKClick has
    // already stored the input.
    f.exec();
}

TFrmAuflagerbreite::TFrmAuflagerbreite()
{
    setObjectName("FrmAuflagerbreite");
    setModal(true);
    auto* g = new QGridLayout(this);
    kopf_ = new QLabel(this);
    g->addWidget(kopf_, 0, 0, 1, 3);
    constexpr std::array<const char*, 2> checks{"CheckX", "CheckY"}, labels{"LabStabX", "LabStabY"},
        edits{"EditBreiteX", "EditBreiteY"};
    for (std::size_t r = 0; r < 2; ++r) {
        check_[r] = new QCheckBox(this);
        check_[r]->setObjectName(checks[r]);
        staebe_[r] = new QLabel(this);
        staebe_[r]->setObjectName(labels[r]);
        breite_[r] = new QLineEdit(this);
        breite_[r]->setObjectName(edits[r]);
        // toggled fires for user clicks and for setChecked alike, so the row follows the box in
        // both cases.
        connect(check_[r], &QCheckBox::toggled, this, [this] { Freigeben(); });
        const int zeile = static_cast<int>(r) + 1;
        g->addWidget(check_[r], zeile, 0);
        g->addWidget(staebe_[r], zeile, 1);
        g->addWidget(breite_[r], zeile, 2);
    }
    btnHilfe_ = new QPushButton("?", this);
    btnHilfe_->setObjectName("BtnHilfetext");
    btnHilfe_->setAutoDefault(false);
    connect(btnHilfe_, &QPushButton::clicked, this,
            [] { platform::MessageDlg(AuflagerbreiteHilfe(), platform::MsgTyp::Information, platform::Knopf::OK); });
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setObjectName("BtnOK");
    btnOK_->setDefault(true);
    btnEsc_ = new QPushButton(this);
    btnEsc_->setObjectName("BtnEsc");
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { reject(); });
    g->addWidget(btnHilfe_, 3, 0);
    g->addWidget(btnOK_, 3, 1);
    g->addWidget(btnEsc_, 3, 2);
    WechselSprache();
}

// This is no override, as the class derives directly from QDialog; a language change has to call
// it separately from the node dialog.
void TFrmAuflagerbreite::WechselSprache()
{
    setWindowTitle(T("Definition der Auflagerbreite", "Definition of Support-Width"));
    kopf_->setText(T("Auflager in          Stab-Nr    Breite [ m ]", "Support in          Beam-No.   Width [m]"));
    check_[0]->setText(T("x - Richtung", "x - Direction"));
    check_[1]->setText(T("y - Richtung", "y - Direction"));
    btnHilfe_->setToolTip(T("Erläuterungen zur Auflagerbreite", "Explanation for Support-Width"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
}

// Only loads the window; showing it is left to the caller's exec. The closing Freigeben is needed
// because toggled is not emitted for a box whose state stays the same, as when an unticked box is
// set to unticked.
void TFrmAuflagerbreite::Zeige(const AuflagerbreiteEingabe& a)
{
    a_ = a;
    for (std::size_t r = 0; r < 2; ++r) {
        check_[r]->setChecked(a.Gesetzt[r]);
        check_[r]->setEnabled(a.Frei[r]);
        staebe_[r]->setText(QString::fromStdString(a.Staebe[r]));
        breite_[r]->setText(QString::fromStdString(a.Breite[r]));
    }
    Freigeben();
}

void TFrmAuflagerbreite::Freigeben()
{
    for (std::size_t r = 0; r < 2; ++r) {
        staebe_[r]->setEnabled(check_[r]->isChecked());
        breite_[r]->setEnabled(check_[r]->isChecked());
    }
}

// Takes over ticks and width texts for both directions, also for an unticked row, while the other
// members of a_ stay as Zeige received them. The input is stored before accept ends exec; Cancel
// calls reject and stores nothing.
void TFrmAuflagerbreite::BtnOKClick()
{
    for (std::size_t r = 0; r < 2; ++r) {
        a_.Gesetzt[r] = check_[r]->isChecked();
        a_.Breite[r] = breite_[r]->text().toStdString();
    }
    SchreibeAuflagerbreite(a_);
    accept();
}

namespace {
std::unique_ptr<TEigenschaftenKnoten> knoten;
std::unique_ptr<TFrmAuflagerbreite> breite;
} // namespace

TEigenschaftenKnoten& EigenschaftenKnoten()
{
    if (!knoten) knoten = std::make_unique<TEigenschaftenKnoten>();
    return *knoten;
}

TFrmAuflagerbreite& FrmAuflagerbreite()
{
    if (!breite) breite = std::make_unique<TFrmAuflagerbreite>();
    return *breite;
}

// Destroys both windows, which must happen before the QApplication ends. References from the
// accessors are invalid afterwards, and the next accessor call builds a new window.
void EntferneKnotenEigenschaftsfenster()
{
    breite.reset();
    knoten.reset();
}

} // namespace rahmex
