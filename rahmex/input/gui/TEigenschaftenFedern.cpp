/*
 * Runs two property dialogs, one for springs and one for elastic beddings, each kept as a single
 * instance that is built on first request. Both edit a private copy, e_: Sammle fills it and the
 * widgets, the signal handlers change it, and Schreibe hands it over to be stored. Changes that
 * affect other widgets go through Reaktion or Anzeigen, which set the widgets from e_ again. The
 * constructors create all widgets before they call WechselSprache, because that method writes into
 * them.
 */
#include "rahmex/input/gui/TEigenschaftenFedern.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Dialoge.h"
#include "rahmex/input/Eigenschaftsbilder.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Rebuilds the list from scratch. The first item added to an empty QComboBox becomes current by
// itself, so wahl is set only after the last entry; with -1 the box shows no selection. None of
// these calls emits activated, so refilling never writes back into e_.
void Fuelle(QComboBox* b, bool bettung, int wahl)
{
    b->clear();
    for (const std::string& e : FederlistenEintraege(bettung)) b->addItem(Q(e));
    b->setCurrentIndex(wahl);
}

constexpr int Bildgroesse = 90;

TSkizzenfeld* Bild(QWidget* eltern, const char* name, std::function<void(platform::Canvas&, int, int)> zeichne)
{
    auto* b = new TSkizzenfeld(Bildgroesse, Bildgroesse, eltern);
    b->setObjectName(name);
    b->Zeichne = std::move(zeichne);
    return b;
}

// Both stay empty until their accessor is first called. Qt widgets must be destroyed while the
// QApplication still exists, so these pointers have to be released through
// EntferneFederEigenschaften and not left to static destruction.
std::unique_ptr<TEigenschaftenFedern> federn;
std::unique_ptr<TEigenschaftenElastBettung> bettung;

} // namespace

TEigenschaftenFedern::TEigenschaftenFedern() : TEigenschaftsDialog("EigenschaftenFedern", BeimSchliessen::Werkzeug, false, false)
{
    labelFeder_ = new QLabel(this);
    liste_ = new QComboBox(this);
    liste_->setObjectName("ListeFedern");
    // activated reports only a choice made by the user, so the setCurrentIndex in Fuelle does not
    // mark the spring law as changed.
    connect(liste_, &QComboBox::activated, this, [this](int i) { e_.Feder.Setze(i); });
    typBox_ = new QGroupBox(this);
    typBox_->setObjectName("FederTyp");
    auto* tv = new QVBoxLayout(typBox_);
    weg_ = new QRadioButton(typBox_);
    dreh_ = new QRadioButton(typBox_);
    tv->addWidget(weg_);
    tv->addWidget(dreh_);
    // The button id goes into Typ unchanged and is compared with Federknopf in Reaktion, so ids
    // and constants have to agree.
    typ_ = Gruppe({weg_, dreh_}, [this](int t) {
        e_.Typ.Setze(t);
        Reaktion();
    });
    labelX_ = new QLabel("x [m] =", this);
    // Feld ties the input to this member of e_. Nothing else in this class copies typed text into
    // e_, which is all that Pruefe and Schreibe look at.
    editX_ = Feld("EditX", e_.X);
    labelWinkel_ = new QLabel(this);
    editWinkel_ = Feld("EditWinkel", e_.Winkel);
    vorzeichen_ = new QLabel(this);
    image1_ = Bild(this, "Image1", [](platform::Canvas& c, int b, int h) { ZeichneFedervorzeichen(c, b, h, false); });
    image2_ = Bild(this, "Image2", [](platform::Canvas& c, int b, int h) { ZeichneFedervorzeichen(c, b, h, true); });
    inhalt_->addWidget(labelFeder_, 0, 0);
    inhalt_->addWidget(liste_, 0, 1);
    inhalt_->addWidget(typBox_, 1, 0, 1, 2);
    inhalt_->addWidget(labelX_, 2, 0);
    inhalt_->addWidget(editX_, 2, 1);
    inhalt_->addWidget(labelWinkel_, 3, 0);
    inhalt_->addWidget(editWinkel_, 3, 1);
    inhalt_->addWidget(vorzeichen_, 4, 0, 1, 2);
    inhalt_->addWidget(image1_, 5, 0, 1, 2, Qt::AlignCenter);
    // Both sketches share one grid cell on purpose; Reaktion keeps at most one of them visible.
    inhalt_->addWidget(image2_, 5, 0, 1, 2, Qt::AlignCenter);
    // Inside a constructor the virtual call resolves to this class's own version, so the base
    // constructor could not have done this step.
    WechselSprache();
}

void TEigenschaftenFedern::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    // This title has no item count; the next Sammle replaces it with the one that shows how many
    // springs are being edited.
    setWindowTitle(T("Eigenschaften der Federn", "Properties of Spring"));
    labelFeder_->setText(T("Feder", "Spring"));
    typBox_->setTitle(T(" Typ der Feder ", " Type of spring "));
    weg_->setText(T("Wegfeder", "Deform. spring"));
    dreh_->setText(T("Drehfeder", "Rotational spring"));
    labelWinkel_->setText(T("Winkel global [°] =", "Global angle [°] ="));
    vorzeichen_->setText(T("Vorzeichenregelung", "Definition of algebraic sign"));
}

void TEigenschaftenFedern::Sammle()
{
    // e_ has to be loaded first, as everything below reads from it. The assignment overwrites the
    // members in place, so the fields tied to them in the constructor remain tied.
    e_ = SammleFedern();
    Fuelle(liste_, false, e_.Feder.Wert);
    setWindowTitle(Q(MitStueckzahl("Eigenschaften der Federn", "Property of springs", e_.Anzahl)));
    Zeige(editX_, e_.X);
    Zeige(editWinkel_, e_.Winkel);
    Reaktion();
}

// Brings everything that depends on the spring type in line with e_. The angle is open only while
// WinkelFrei says so, and it is asked again after each type change. If Typ holds neither Weg nor
// Dreh, both sketches are hidden.
void TEigenschaftenFedern::Reaktion()
{
    ZeigeWahl(typ_, e_.Typ.Wert);
    labelWinkel_->setEnabled(e_.WinkelFrei());
    editWinkel_->setEnabled(e_.WinkelFrei());
    image1_->setVisible(e_.Typ.Wert == Federknopf::Weg);
    image2_->setVisible(e_.Typ.Wert == Federknopf::Dreh);
}

std::vector<std::string> TEigenschaftenFedern::Pruefe() const { return PruefeFedern(e_); }

void TEigenschaftenFedern::Schreibe() { SchreibeFedern(e_); }

TEigenschaftenElastBettung::TEigenschaftenElastBettung()
    : TEigenschaftsDialog("EigenschaftenElastBettung", BeimSchliessen::Nichts, false, false)
{
    labelA_ = new QLabel(this);
    labelE_ = new QLabel(this);
    listeA_ = new QComboBox(this);
    listeA_->setObjectName("ListeFedernA");
    listeE_ = new QComboBox(this);
    listeE_->setObjectName("ListeFedernE");
    // WaehleBettungAnfang receives the whole of e_ and not only FederA, so both lists and the
    // check box are shown again afterwards.
    connect(listeA_, &QComboBox::activated, this, [this](int i) {
        WaehleBettungAnfang(e_, i);
        Anzeigen();
    });
    connect(listeE_, &QComboBox::activated, this, [this](int i) { e_.FederE.Setze(i); });
    gleich_ = new QCheckBox(this);
    gleich_->setObjectName("CheckBettung");
    // clicked is not emitted by setChecked, so Anzeigen can set the box without running
    // SetzeGleicheBettung a second time.
    connect(gleich_, &QCheckBox::clicked, this, [this](bool an) {
        SetzeGleicheBettung(e_, an);
        Anzeigen();
    });
    labelWinkel_ = new QLabel(this);
    editWinkel_ = Feld("EditWinkel", e_.Winkel);
    labelGamma_ = new QLabel(QString::fromUtf8("γ ="), this);
    editGamma_ = Feld("EditGamma", e_.Gamma);
    btnInfo_ = new QPushButton("Info", this);
    btnInfo_->setObjectName("BtnInfo");
    btnInfo_->setAutoDefault(false);
    connect(btnInfo_, &QPushButton::clicked, this,
            [] { platform::MessageDlg(BettungInfo(), platform::MsgTyp::Information, platform::Knopf::OK); });
    inhalt_->addWidget(labelA_, 0, 0);
    inhalt_->addWidget(listeA_, 0, 1);
    inhalt_->addWidget(labelE_, 1, 0);
    inhalt_->addWidget(listeE_, 1, 1);
    inhalt_->addWidget(gleich_, 2, 0, 1, 2);
    inhalt_->addWidget(labelWinkel_, 3, 0);
    inhalt_->addWidget(editWinkel_, 3, 1);
    inhalt_->addWidget(labelGamma_, 4, 0);
    inhalt_->addWidget(editGamma_, 4, 1);
    inhalt_->addWidget(btnInfo_, 4, 2);
    labelBild_ = new QLabel(this);
    image1_ = Bild(this, "Image1", [](platform::Canvas& c, int b, int h) { ZeichneGlobalenWinkel(c, b, h); });
    inhalt_->addWidget(labelBild_, 5, 0, 1, 3);
    inhalt_->addWidget(image1_, 6, 0, 1, 3, Qt::AlignCenter);
    WechselSprache();
}

void TEigenschaftenElastBettung::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    setWindowTitle(T("Elastische Bettung", "Elastic Bedding"));
    labelA_->setText(T("Bettung am Stabanfang", "Spring at beginning"));
    labelE_->setText(T("Bettung am Stabende", "Spring at end"));
    gleich_->setText(T("gleiche Feder am Stabende", "same spring at end"));
    labelWinkel_->setText(T("Winkel global [°] =", "Global angle [°] ="));
    labelBild_->setText(T("Definition des globalen Winkels", "Definition of global angle"));
}

// Loads the beddings and fills both lists with the bedding entries (true), where the spring dialog
// asks for the spring entries (false). There is no Pruefe override in this class, so the base
// version applies to beddings.
void TEigenschaftenElastBettung::Sammle()
{
    e_ = SammleBettungen();
    Fuelle(listeA_, true, e_.FederA.Wert);
    Fuelle(listeE_, true, e_.FederE.Wert);
    setWindowTitle(Q(MitStueckzahl("Eigenschaften der Elastischen Bettung", "Properties of elastic bedding", e_.Anzahl)));
    Zeige(editWinkel_, e_.Winkel);
    Zeige(editGamma_, e_.Gamma);
    Anzeigen();
}

// Shows both laws and the check box from e_. While Gleich is set, the list for the beam end is
// locked, so the end law cannot be picked separately from the one at the beginning.
void TEigenschaftenElastBettung::Anzeigen()
{
    listeA_->setCurrentIndex(e_.FederA.Wert);
    listeE_->setCurrentIndex(e_.FederE.Wert);
    gleich_->setChecked(e_.Gleich);
    listeE_->setEnabled(!e_.Gleich);
}

void TEigenschaftenElastBettung::Schreibe() { SchreibeBettungen(e_); }

TEigenschaftenFedern& EigenschaftenFedern()
{
    if (!federn) federn = std::make_unique<TEigenschaftenFedern>();
    return *federn;
}

TEigenschaftenElastBettung& EigenschaftenElastBettung()
{
    if (!bettung) bettung = std::make_unique<TEigenschaftenElastBettung>();
    return *bettung;
}

// Destroys both dialogs; references obtained earlier from the accessors dangle afterwards. A later
// accessor call builds a new dialog, and calling this with nothing built does nothing.
void EntferneFederEigenschaften()
{
    federn.reset();
    bettung.reset();
}

} // namespace rahmex
