/*
 * Runs the property dialogs for line loads and for pre-strain with pre-curvature. Sammle loads the
 * selected items into the working copy e_ and fills the widgets, input changes e_, and Pruefe and
 * Schreibe pass e_ on for checking and storing. The line load dialog also shows values derived
 * from e_, such as length and resultant, and refreshes them while the user types. Both dialogs
 * exist once, are created on first access and have to be released with
 * EntferneLinienlastEigenschaften.
 */
#include "rahmex/input/gui/TEigenschaftenLinLastFrm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "platform/core/Dialoge.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/gui/Lastknopfnamen.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {


// Created by the accessors below on first use. They own top-level widgets, which must not outlive
// the QApplication.
std::unique_ptr<TEigenschaftenLinLastFrm> linie;
std::unique_ptr<TEigenschaftenTempFrm> temp;

void Info(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Information, platform::Knopf::OK); }

} // namespace

TEigenschaftenLinLastFrm::TEigenschaftenLinLastFrm()
    : TEigenschaftsDialog("EigenschaftenLinLastFrm", BeimSchliessen::Knoepfe, true, true)
{
    // Gives the base dialog access to the load case inside e_. The pointer stays valid because
    // Sammle assigns into e_ and never moves it. It is set in the body because e_ does not exist
    // yet while the base constructor runs.
    lastfall_ = &e_.Lastfall;
    lokal_ = new QLabel(this);
    global_ = new QLabel(this);
    projiziert_ = new QLabel(this);
    // Starts without buttons, because the loop below adds them with explicit ids.
    gruppe_ = Gruppe({}, [this](int r) {
        e_.Richtung.Setze(r);
        Faerben();
    });
    for (std::size_t i = 0; i < richtung_.size(); ++i) {
        // Even indices are x and odd ones y. The index is also the button id and so the value
        // stored in Richtung; it has to match the Linienrichtung constants, or Faerben would
        // highlight the wrong heading.
        richtung_[i] = new QRadioButton(i % 2 ? "y" : "x", this);
        richtung_[i]->setObjectName(LinienrichtungNamen[i]);
        gruppe_->addButton(richtung_[i], static_cast<int>(i));
    }
    editFF_ = Feld("EditFF", e_.FF);
    editFS_ = Feld("EditFS", e_.FS);
    editXa_ = Feld("EditXa", e_.Xa);
    editXe_ = Feld("EditXe", e_.Xe);
    for (QLineEdit* f : {editFF_, editFS_, editXa_, editXe_})
        connect(f, &QLineEdit::textEdited, this, [this] { EditFFChange(); });
    labelFF_ = new QLabel(this);
    labelFS_ = new QLabel(this);
    labelXa_ = new QLabel(this);
    labelXe_ = new QLabel(this);
    checkBalkenEnde_ = new QCheckBox(this);
    checkBalkenEnde_->setObjectName("CheckBalkenEnde");
    // Recomputes Xe for the new state, shows it and locks the field while the load runs to the
    // beam end. The explicit EditFFChange is needed because a text set by the program does not
    // emit textEdited, so the derived values would otherwise keep the old end.
    connect(checkBalkenEnde_, &QCheckBox::clicked, this, [this](bool an) {
        e_.BalkenEnde = an;
        SetzeBalkenEndeEigenschaft(e_.Xe, e_.Xa, an);
        Zeige(editXe_, e_.Xe);
        editXe_->setEnabled(!an);
        labelXe_->setEnabled(!an);
        EditFFChange();
    });
    labelEndwert_ = new QLabel(this);
    editEndwert_ = new QLineEdit(this);
    editEndwert_->setObjectName("EditEndwert");
    // Calculated value only, so it can be read and copied but not typed over.
    editEndwert_->setReadOnly(true);
    btnCopy_ = new QPushButton("C", this);
    btnCopy_->setObjectName("BtnCopy");
    btnCopy_->setAutoDefault(false);
    // Copies the text exactly as displayed, with the same rounding and format.
    connect(btnCopy_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(editEndwert_->text()); });
    labelEig1_ = new QLabel(this);
    labelEig1_->setObjectName("LabelEig1");
    labelEig2_ = new QLabel(this);
    labelEig2_->setObjectName("LabelEig2");
    btnInfo_ = new QPushButton("Info", this);
    btnInfo_->setObjectName("BtnInfo");
    btnInfo_->setAutoDefault(false);
    connect(btnInfo_, &QPushButton::clicked, this, [] { Info(InfoProjektion()); });

    inhalt_->addWidget(lokal_, 0, 0);
    inhalt_->addWidget(global_, 0, 1);
    inhalt_->addWidget(projiziert_, 0, 2);
    // Each heading gets a column with x above y: i = 3 gives row 1 + 1 = 2 and column 1, the y
    // button under the heading for global with true length.
    for (std::size_t i = 0; i < richtung_.size(); ++i)
        inhalt_->addWidget(richtung_[i], 1 + static_cast<int>(i % 2), static_cast<int>(i / 2));
    inhalt_->addWidget(labelFF_, 3, 0);
    inhalt_->addWidget(editFF_, 3, 1);
    inhalt_->addWidget(labelFS_, 4, 0);
    inhalt_->addWidget(editFS_, 4, 1);
    inhalt_->addWidget(labelXa_, 5, 0);
    inhalt_->addWidget(editXa_, 5, 1);
    inhalt_->addWidget(labelXe_, 6, 0);
    inhalt_->addWidget(editXe_, 6, 1);
    inhalt_->addWidget(checkBalkenEnde_, 6, 2);
    inhalt_->addWidget(labelEndwert_, 7, 0);
    inhalt_->addWidget(editEndwert_, 7, 1);
    inhalt_->addWidget(btnCopy_, 7, 2);
    inhalt_->addWidget(labelEig1_, 8, 0, 1, 2);
    inhalt_->addWidget(labelEig2_, 9, 0, 1, 2);
    inhalt_->addWidget(btnInfo_, 9, 2);
    WechselSprache();
}

void TEigenschaftenLinLastFrm::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    setWindowTitle(T("Eigenschaften Linienlast", "Properties Lineload"));
    lokal_->setText(T("Lokal", "Local"));
    global_->setText(T("Global, wahre Länge", "Global, true length"));
    projiziert_->setText(T("Global, projizierte Länge", "Global, projected length"));
    labelFF_->setText(T("p [kN/m]", "p [kN/m]"));
    labelFS_->setText(T("Gradient [kN/m/m]", "Gradient [kN/m/m]"));
    labelXa_->setText(T("x.Anfang [m]", "x.begin [m]"));
    labelXe_->setText(T("x.Ende [m]", "x.end [m]"));
    checkBalkenEnde_->setText(T("bis Balkenende", "till end of beam"));
    labelEndwert_->setText(T("Endwert", "end"));
}

// Loads e_ before anything is shown. The load case box is filled separately because it belongs to
// the base dialog, and the title is set again here to include the number of loads.
void TEigenschaftenLinLastFrm::Sammle()
{
    e_ = SammleLinienlasten();
    FuelleLastfallBox(e_.Lastfall.Wert);
    setWindowTitle(Q(MitStueckzahl("Eigenschaften Linienlast", "Property line load", e_.Anzahl)));
    Anzeigen();
}

// Shows the complete state of e_. setChecked does not emit clicked, so loading a load that reaches
// the beam end does not recompute its Xe.
void TEigenschaftenLinLastFrm::Anzeigen()
{
    ZeigeWahl(gruppe_, e_.Richtung.Wert);
    Faerben();
    Zeige(editFF_, e_.FF);
    Zeige(editFS_, e_.FS);
    Zeige(editXa_, e_.Xa);
    Zeige(editXe_, e_.Xe);
    checkBalkenEnde_->setChecked(e_.BalkenEnde);
    editXe_->setEnabled(!e_.BalkenEnde);
    labelXe_->setEnabled(!e_.BalkenEnde);
    // The end value and its copy button appear only when EinzelWerte is set; the two labels below
    // stay visible in either case.
    for (QWidget* w : std::initializer_list<QWidget*>{editEndwert_, labelEndwert_, btnCopy_}) w->setVisible(e_.EinzelWerte);
    labelEig1_->setText(Q(e_.Laenge));
    labelEig2_->setText(Q(e_.Resultante));
    editEndwert_->setText(Q(e_.Endwert));
}

// Turns the heading of the chosen direction's column blue and resets the others with an empty
// style sheet. A Richtung that matches none of the six constants leaves all three headings plain.
void TEigenschaftenLinLastFrm::Faerben()
{
    const int r = e_.Richtung.Wert;
    using namespace Linienrichtung;
    lokal_->setStyleSheet(r == LokalX || r == LokalY ? "color: blue" : "");
    global_->setStyleSheet(r == GlobalX || r == GlobalY ? "color: blue" : "");
    projiziert_->setStyleSheet(r == ProjektionX || r == ProjektionY ? "color: blue" : "");
}

// Recalculates length, resultant and end value after an edit, but only if EinzelWerte is set;
// otherwise the texts from Sammle remain. It leaves the input fields alone, as rewriting the one
// being typed in would move the cursor.
void TEigenschaftenLinLastFrm::EditFFChange()
{
    if (!e_.EinzelWerte) return;
    AktualisiereLinienlastWerte(e_);
    labelEig1_->setText(Q(e_.Laenge));
    labelEig2_->setText(Q(e_.Resultante));
    editEndwert_->setText(Q(e_.Endwert));
}

// Checks e_ and not the widgets, so each input must have reached e_ beforehand.
std::vector<std::string> TEigenschaftenLinLastFrm::Pruefe() const { return PruefeLinienlasten(e_); }

void TEigenschaftenLinLastFrm::Schreibe() { SchreibeLinienlasten(e_); }

TEigenschaftenTempFrm::TEigenschaftenTempFrm()
    : TEigenschaftsDialog("EigenschaftenTempFrm", BeimSchliessen::Werkzeug, true, true)
{
    // Same link as in the line load dialog: the base dialog works on the load case held in this
    // e_.
    lastfall_ = &e_.Lastfall;
    labelEps_ = new QLabel(this);
    labelK_ = new QLabel(this);
    labelXa_ = new QLabel(this);
    labelXe_ = new QLabel(this);
    editEps0_ = Feld("EditEps0", e_.Eps0);
    editK_ = Feld("EditK", e_.K);
    editXa_ = Feld("EditXa", e_.Xa);
    editXe_ = Feld("EditXe", e_.Xe);
    checkBalkenEnde_ = new QCheckBox(this);
    checkBalkenEnde_->setObjectName("CheckBalkenEnde");
    // Works like the box in the line load dialog, but no derived values are shown here, so nothing
    // has to be recalculated after Xe changes.
    connect(checkBalkenEnde_, &QCheckBox::clicked, this, [this](bool an) {
        e_.BalkenEnde = an;
        SetzeBalkenEndeEigenschaft(e_.Xe, e_.Xa, an);
        Zeige(editXe_, e_.Xe);
        editXe_->setEnabled(!an);
        labelXe_->setEnabled(!an);
    });
    btnInfo_ = new QPushButton(this);
    btnInfo_->setObjectName("BtnInfo");
    btnInfo_->setAutoDefault(false);
    connect(btnInfo_, &QPushButton::clicked, this, [] { Info(InfoVorzeichen()); });
    inhalt_->addWidget(labelEps_, 0, 0);
    inhalt_->addWidget(editEps0_, 0, 1);
    inhalt_->addWidget(labelK_, 1, 0);
    inhalt_->addWidget(editK_, 1, 1);
    inhalt_->addWidget(labelXa_, 2, 0);
    inhalt_->addWidget(editXa_, 2, 1);
    inhalt_->addWidget(labelXe_, 3, 0);
    inhalt_->addWidget(editXe_, 3, 1);
    inhalt_->addWidget(checkBalkenEnde_, 3, 2);
    inhalt_->addWidget(btnInfo_, 4, 0);
    WechselSprache();
}

void TEigenschaftenTempFrm::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    setWindowTitle(T("Eigenschaften Vordehnung / Vorkrümmung", "Properties Pre-strain and Pre-curvature"));
    labelEps_->setText(T(" Vordehnung  [mm/m]", " Pre-strain  [mm/m]"));
    labelK_->setText(T(" Vorkrümmung  [mm/m/m]", " Pre-curvature  [mm/m/m]"));
    labelXa_->setText(T("x.Anfang [m]", "x.begin [m]"));
    labelXe_->setText(T("x.Ende [m]", "x.end [m]"));
    checkBalkenEnde_->setText(T("bis Balkenende", "till end of beam"));
    btnInfo_->setText(T("  Info Vorzeichen", "Info algebraic sign"));
    btnInfo_->setToolTip(T("Vorzeichendefinition", "Definition of algebraic sign"));
}

// Fills the widgets directly, as no other method of this class needs to redraw them. The end field
// is locked for items that run to the beam end, matching what a click on the box does.
void TEigenschaftenTempFrm::Sammle()
{
    e_ = SammleVordehnungen();
    FuelleLastfallBox(e_.Lastfall.Wert);
    setWindowTitle(Q(MitStueckzahl("Eigenschaften Vordehnung / Vorkrümmung", "Property pre-strain / pre-curvature",
                                   e_.Anzahl)));
    Zeige(editEps0_, e_.Eps0);
    Zeige(editK_, e_.K);
    Zeige(editXa_, e_.Xa);
    Zeige(editXe_, e_.Xe);
    checkBalkenEnde_->setChecked(e_.BalkenEnde);
    editXe_->setEnabled(!e_.BalkenEnde);
    labelXe_->setEnabled(!e_.BalkenEnde);
}

std::vector<std::string> TEigenschaftenTempFrm::Pruefe() const { return PruefeVordehnungen(e_); }

void TEigenschaftenTempFrm::Schreibe() { SchreibeVordehnungen(e_); }

TEigenschaftenLinLastFrm& EigenschaftenLinLastFrm()
{
    if (!linie) linie = std::make_unique<TEigenschaftenLinLastFrm>();
    return *linie;
}

TEigenschaftenTempFrm& EigenschaftenTempFrm()
{
    if (!temp) temp = std::make_unique<TEigenschaftenTempFrm>();
    return *temp;
}

// Has to run before the QApplication is destroyed. It ends the life of both dialogs, so references
// from the accessors must not be kept beyond this call; a new access builds a fresh dialog.
void EntferneLinienlastEigenschaften()
{
    linie.reset();
    temp.reset();
}

} // namespace rahmex
