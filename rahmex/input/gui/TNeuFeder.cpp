/*
 * Drives the dialog for placing springs with the mouse, with one tab for a single spring and one
 * for the elastic bedding of a bar. showEvent refills the three spring lists from FederListe; the
 * OK handlers check the numbers, store the result of Lies in the global FederFelder, arm the
 * placing with ArmiereFeder or ArmiereBettung and close the dialog. FederFelder is the shared
 * state: it is written again when the program hides the dialog, and FuelleListen takes the two
 * bedding choices from it. Both cancel buttons and Escape go through BtnEscClick, which also ends
 * the tool.
 */
#include "rahmex/input/gui/TNeuFeder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/core/Dialoge.h"
#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/Eigenschaftsbilder.h"
#include "rahmex/input/Federplatzierung.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// A sketch of 90 × 90 pixels.
QWidget* Skizze(QWidget* eltern, const char* name, std::function<void(platform::Canvas&, int, int)> zeichne)
{
    auto* b = new TSkizzenfeld(90, 90, eltern);
    b->setObjectName(name);
    b->Zeichne = std::move(zeichne);
    return b;
}

using platform::Schaltknopf;

// Owns the one dialog, created without a parent. As a Qt widget it must be destroyed before the
// QApplication, so EntferneNeuFeder has to be called in time.
std::unique_ptr<TNeuFeder> instanzNeuFeder;

constexpr int FederCursor = 38;

// Lines joined by line breaks.
std::string Zeilen(std::initializer_list<std::string_view> z)
{
    std::string t;
    bool erste = true;
    for (std::string_view s : z) {
        // The break goes in front of each entry but the first, so none trails at the end; the
        // entries "a", "" and "b" give a, an empty line and b.
        if (!erste) t += CRLF;
        erste = false;
        t += s;
    }
    return t;
}

} // namespace

TNeuFeder::TNeuFeder(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("NeuFeder");
    seiten_ = platform::NeuBenannt<QTabWidget>("PageControl1", this);
    auto* tab1 = new QWidget;
    auto* tab2 = new QWidget;
    seiten_->addTab(tab1, QString());
    seiten_->addTab(tab2, QString());

    labelFeder_ = new QLabel(tab1);
    liste_ = platform::NeuBenannt<QComboBox>("ListeFedern", tab1);
    typ_ = platform::NeuBenannt<QGroupBox>("FederTyp", tab1);
    typGruppe_ = new QButtonGroup(typ_);
    weg_ = platform::NeuBenannt<QRadioButton>("FederTyp0", typ_);
    dreh_ = platform::NeuBenannt<QRadioButton>("FederTyp1", typ_);
    typGruppe_->addButton(weg_, 0);
    typGruppe_->addButton(dreh_, 1);
    // This is the start state of the first tab: displacement spring, angle field enabled, Image1
    // visible. The constructor does not call FederTypClick, so a different default here would need
    // the other widgets changed as well.
    weg_->setChecked(true);
    auto* typen = new QVBoxLayout(typ_);
    typen->addWidget(weg_);
    typen->addWidget(dreh_);
    labelX_ = new QLabel(tab1);
    editX_ = platform::NeuBenannt<QLineEdit>("EditX", tab1);
    editX_->setText("0");
    labelWinkel_ = new QLabel(tab1);
    editWinkel_ = platform::NeuBenannt<QLineEdit>("EditWinkel", tab1);
    editWinkel_->setText("0");
    labelBild_ = new QLabel(tab1);
    MarkiereZahlfeld(editX_, labelX_);
    MarkiereZahlfeld(editWinkel_, labelWinkel_);
    btnOK_ = Schaltknopf("BtnOK", tab1);
    btnEsc_ = Schaltknopf("BtnEsc", tab1);
    auto* g1 = new QGridLayout(tab1);
    g1->addWidget(labelFeder_, 0, 0);
    g1->addWidget(liste_, 0, 1);
    g1->addWidget(typ_, 1, 0, 1, 2);
    g1->addWidget(labelX_, 2, 0);
    g1->addWidget(editX_, 2, 1);
    g1->addWidget(labelWinkel_, 3, 0);
    g1->addWidget(editWinkel_, 3, 1);
    g1->addWidget(labelBild_, 4, 0, 1, 2);
    image1_ = Skizze(tab1, "Image1", [](platform::Canvas& c, int b, int h) { ZeichneGlobalenWinkel(c, b, h); });
    image2_ = Skizze(tab1, "Image2", [](platform::Canvas& c, int b, int h) { ZeichneFedervorzeichen(c, b, h, true); });
    // Image1 and Image2 share one grid cell, so one of them has to be hidden at any time;
    // FederTypClick swaps them.
    image2_->hide();
    g1->addWidget(image1_, 5, 0, 1, 2, Qt::AlignHCenter);
    g1->addWidget(image2_, 5, 0, 1, 2, Qt::AlignHCenter);
    g1->addWidget(btnOK_, 6, 0);
    g1->addWidget(btnEsc_, 6, 1);

    labelA_ = new QLabel(tab2);
    listeA_ = platform::NeuBenannt<QComboBox>("ListeFedernA", tab2);
    checkBettung_ = platform::NeuBenannt<QCheckBox>("CheckBettung", tab2);
    labelE_ = new QLabel(tab2);
    listeE_ = platform::NeuBenannt<QComboBox>("ListeFedernE", tab2);
    btnVor_ = Schaltknopf("BtnVor", tab2);
    btnVor_->setText("<");
    btnNext_ = Schaltknopf("BtnNext", tab2);
    btnNext_->setText(">");
    labelWinkel2_ = new QLabel(tab2);
    editWinkel2_ = platform::NeuBenannt<QLineEdit>("EditWinkel2", tab2);
    editWinkel2_->setText("0");
    labelGamma_ = new QLabel(tab2);
    editGamma_ = platform::NeuBenannt<QLineEdit>("EditGamma", tab2);
    editGamma_->setText("1,00");
    MarkiereZahlfeld(editWinkel2_, labelWinkel2_);
    MarkiereZahlfeld(editGamma_, labelGamma_);
    btnInfo_ = Schaltknopf("BtnInfo", tab2);
    btnInfo_->setText("?");
    checkNext_ = platform::NeuBenannt<QCheckBox>("CheckNextSpring", tab2);
    btnOK2_ = Schaltknopf("BtnOK2", tab2);
    btnEsc2_ = Schaltknopf("Button2", tab2);
    auto* g2 = new QGridLayout(tab2);
    g2->addWidget(labelA_, 0, 0);
    g2->addWidget(listeA_, 0, 1);
    g2->addWidget(btnVor_, 0, 2);
    g2->addWidget(checkBettung_, 1, 1);
    g2->addWidget(labelE_, 2, 0);
    g2->addWidget(listeE_, 2, 1);
    g2->addWidget(btnNext_, 2, 2);
    g2->addWidget(labelWinkel2_, 3, 0);
    g2->addWidget(editWinkel2_, 3, 1);
    g2->addWidget(labelGamma_, 4, 0);
    g2->addWidget(editGamma_, 4, 1);
    g2->addWidget(btnInfo_, 4, 2);
    g2->addWidget(checkNext_, 5, 0, 1, 3);
    labelBild2_ = new QLabel(tab2);
    image3_ = Skizze(tab2, "Image3", [](platform::Canvas& c, int b, int h) { ZeichneGlobalenWinkel(c, b, h); });
    g2->addWidget(labelBild2_, 6, 0, 1, 3);
    g2->addWidget(image3_, 7, 0, 1, 3, Qt::AlignHCenter);
    g2->addWidget(btnOK2_, 8, 0);
    g2->addWidget(btnEsc2_, 8, 1);
    (new QVBoxLayout(this))->addWidget(seiten_);

    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnOK2_, &QPushButton::clicked, this, [this] { BtnOK2Click(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    connect(btnEsc2_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    connect(typGruppe_, &QButtonGroup::idClicked, this, [this](int) { FederTypClick(); });
    connect(checkBettung_, &QCheckBox::clicked, this, [this] { CheckBettungClick(); });
    // currentIndexChanged also fires when code sets the index, unlike the clicked signals above.
    // FuelleListen blocks it, so refilling listeA_ does not shift listeE_ by this route.
    connect(listeA_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (checkBettung_->isChecked()) listeE_->setCurrentIndex(i);
    });
    connect(btnNext_, &QPushButton::clicked, this, [this] { BtnNextClick(); });
    connect(btnVor_, &QPushButton::clicked, this, [this] { BtnVorClick(); });
    connect(btnInfo_, &QPushButton::clicked, this, [this] { BtnInfoClick(); });
    WechselSprache();
}

// The second tab copies its texts for angle, sketch and cancel from the first, so the originals
// must be set before their copies. A later call changes texts only and leaves the entries alone.
void TNeuFeder::WechselSprache()
{
    setWindowTitle(T("Weg- und Drehfeder / Elastische Bettung", "Spring / Elastic Bedding"));
    seiten_->setTabText(0, T("Weg- und Drehfeder", "Single Spring"));
    seiten_->setTabText(1, T("Elastische Bettung eines Stabes", "Elastic bedding of beam"));
    labelFeder_->setText(T("Feder", "Spring"));
    typ_->setTitle(T(" Typ der Feder ", " Type of Spring "));
    weg_->setText(T("Wegfeder", "Deformation"));
    dreh_->setText(T("Drehfeder", "Rotation"));
    labelX_->setText("Position x =   [ m ]");
    labelWinkel_->setText(T("globaler Winkel =   [ ° ]", "global Angle =   [ ° ]"));
    labelWinkel2_->setText(labelWinkel_->text());
    labelBild_->setText(T("Definition des globalen Winkels", "Definition of global angle"));
    labelBild2_->setText(labelBild_->text());
    btnOK_->setText(T("Federn mit Maus erzeugen", "Add spring with mouse"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
    btnEsc2_->setText(btnEsc_->text());
    labelA_->setText(T("Bettung am Stabanfang", "Spring at beginning"));
    labelE_->setText(T("Bettung am Stabende", "Spring at end"));
    checkBettung_->setText(T("gleiche Feder am Stabende", "same spring at end"));
    btnNext_->setToolTip(T("Nächste Feder", "Next spring"));
    btnVor_->setToolTip(T("Vorherige Feder", "Previous spring"));
    labelGamma_->setText(T("Sicherheitsfaktor =   [ - ]", "Factor of Safety =   [ - ]"));
    checkNext_->setText(T("automatisch nächste Feder wählen", "increase spring number automatically"));
    btnOK2_->setText(T("Stab mit Maus wählen", "Add bedding with mouse"));
}

// Reads both tabs whichever one is open, so each OK handler also stores the fields of the other
// tab. Numbers stay as typed text; list indices count from 0 and are -1 when a list is empty.
FederPlatzierEingabe TNeuFeder::Lies() const
{
    FederPlatzierEingabe e;
    e.FederTyp = dreh_->isChecked() ? Federknopf::Dreh : Federknopf::Weg;
    e.Feder = liste_->currentIndex();
    e.X = editX_->text().toStdString();
    e.Winkel = editWinkel_->text().toStdString();
    e.FederA = listeA_->currentIndex();
    e.FederE = listeE_->currentIndex();
    e.GleicheFeder = checkBettung_->isChecked();
    e.Winkel2 = editWinkel2_->text().toStdString();
    e.Gamma = editGamma_->text().toStdString();
    e.NaechsteFeder = checkNext_->isChecked();
    return e;
}

void TNeuFeder::FuelleListen()
{
    for (QComboBox* b : {liste_, listeA_, listeE_}) {
        // The choice is kept by index, not by name: index 4 in a list that now has 3 springs falls
        // back to 0, and an empty list stays at -1.
        const int alt = b->currentIndex();
        // clear and addItem change the current index. Unblocked, listeA_ would drag listeE_ along
        // while the lists are half filled, if the box for the same spring is checked.
        const QSignalBlocker sperre(b);
        b->clear();
        for (int i = 0; i < FederListe.Count(); ++i)
            b->addItem(QString::number(i + 1) + " - " + Q(FederListe[i].Name));
        b->setCurrentIndex(alt >= 0 && alt < b->count() ? alt : 0);
    }
    // Beddings placed with "automatisch nächste Feder wählen" stepped the laws on.
    const QSignalBlocker a(listeA_), e(listeE_);
    // A stored index outside the list, such as -1, is ignored and the choice made in the loop
    // stands. The single spring list has no such step and keeps its own index.
    if (FederFelder.FederA >= 0 && FederFelder.FederA < listeA_->count()) listeA_->setCurrentIndex(FederFelder.FederA);
    if (FederFelder.FederE >= 0 && FederFelder.FederE < listeE_->count()) listeE_->setCurrentIndex(FederFelder.FederE);
}

void TNeuFeder::BtnOKClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    // FederFelder is overwritten before arming, so it holds the new entries even if ArmiereFeder
    // returns false and the dialog stays open.
    FederFelder = Lies();
    if (!ArmiereFeder(FederFelder)) {
        platform::MessageDlg(SprachText("Keine Feder gewählt!", "No spring chosen!"), platform::MsgTyp::Information,
                             platform::Knopf::OK);
        return;
    }
    // close() leads to hideEvent, which reads the fields into FederFelder again. A position or
    // angle changed by ArmiereFeder would be lost there if it were not put into the fields first.
    editX_->setText(Q(FederFelder.X));
    editWinkel_->setText(Q(FederFelder.Winkel));
    SetzeHauptCursor(FederCursor);
    close();
}

void TNeuFeder::BtnOK2Click()
{
    if (!ZahlfelderPruefen(*this)) return;
    FederFelder = Lies();
    if (!ArmiereBettung(FederFelder)) {
        platform::MessageDlg(SprachText("Keine Feder gewählt!", "No spring chosen!"), platform::MsgTyp::Information,
                             platform::Knopf::OK);
        return;
    }
    editX_->setText(Q(FederFelder.X));
    editWinkel_->setText(Q(FederFelder.Winkel));
    SetzeHauptCursor(FederCursor);
    close();
}

void TNeuFeder::BtnEscClick()
{
    // Closing first lets hideEvent store the entries, so they survive a cancel; only then is the
    // tool ended.
    close();
    BeendeWerkzeug();
}

// The angle is used for displacement springs only. For a rotation spring its field is disabled,
// though the text stays and Lies still returns it, and the other sketch takes the shared cell.
void TNeuFeder::FederTypClick()
{
    const bool dreh = dreh_->isChecked();
    labelWinkel_->setEnabled(!dreh);
    editWinkel_->setEnabled(!dreh);
    image1_->setVisible(!dreh);
    image2_->setVisible(dreh);
}

// With the box checked, the end list takes the index of the start list and is then locked.
// Unchecking unlocks it and leaves the index as it is.
void TNeuFeder::CheckBettungClick()
{
    if (checkBettung_->isChecked()) listeE_->setCurrentIndex(listeA_->currentIndex());
    listeE_->setEnabled(!checkBettung_->isChecked());
}

void TNeuFeder::BtnNextClick()
{
    for (QComboBox* b : {listeA_, listeE_})
        if (b->currentIndex() < b->count() - 1) b->setCurrentIndex(b->currentIndex() + 1);
}

void TNeuFeder::BtnVorClick()
{
    for (QComboBox* b : {listeA_, listeE_})
        if (b->currentIndex() > 0) b->setCurrentIndex(b->currentIndex() - 1);
}

void TNeuFeder::BtnInfoClick()
{
    // Both texts are built at each click and SprachText picks one, so a change of language needs
    // no step in WechselSprache. The empty third entry becomes the blank line between the
    // paragraphs.
    const std::string de = Zeilen({"Mit dem Sicherheitsfaktor wird die resultierende", "Kraft aus der elastischen Bettung reduziert.", "",
                                   "Für die Modellierung des passiven Erdwiderstands", "mittels elastischer Bettung kann so auf einfache",
                                   "Art und Weise zwischen den verschiedenen Nachweisen",
                                   "oder geotechnischen Lastfällen mit ihren unterschiedlichen",
                                   "Sicherheitsbeiwerten gewechselt werden. Somit wird", "nur noch einmal die Definition der Feder mit den",
                                   "charakteristischen Werten benötigt, alle weiteren", "Lastfälle können mit diesem Sicherheitsbeiwert",
                                   "modelliert werden."});
    const std::string en = Zeilen({"With the given safety-factor the force of the elastic", "bedding will be reduced.", "",
                                   "By doing this it is very easy e.g. to model the passive soil",
                                   "resistance with an elastic bedding for different loadcases", "with different Factors of Safety."});
    platform::MessageDlg(SprachText(de, en), platform::MsgTyp::Information, platform::Knopf::OK);
}

void TNeuFeder::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance after minimising. Skipping it
    // keeps the current choices from being replaced by FuelleListen.
    if (e->spontaneous()) return;
    if (!FedernAnzeigen) {
        // Set before the redraw, so that NeuZeichnen already runs with the springs switched on.
        FedernAnzeigen = true;
        NeuZeichnen();
    }
    PlatziereAmHauptfenster(*this);
    FuelleListen();
    // The box is derived from the filled lists, so FuelleListen must run first: indices 2 and 2
    // check it, 2 and 3 do not, and two empty lists check it with -1 on both sides. setChecked
    // emits no clicked, hence the direct call after it.
    checkBettung_->setChecked(listeA_->currentIndex() == listeE_->currentIndex());
    CheckBettungClick();
}

void TNeuFeder::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (e->spontaneous()) return;
    // Every click of the modes reads the fields as the dialog was left.
    FederFelder = Lies();
}

void TNeuFeder::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // The Escape handling of QDialog would reject the dialog without ending the tool, so the
        // key is sent through the cancel handler.
        BtnEscClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

TNeuFeder& NeuFeder()
{
    if (!instanzNeuFeder) instanzNeuFeder = std::make_unique<TNeuFeder>();
    return *instanzNeuFeder;
}

// Does nothing if the dialog was never built; otherwise references obtained from NeuFeder dangle
// from here on, and the next call of NeuFeder builds a new dialog with the default entries.
void EntferneNeuFeder() { instanzNeuFeder.reset(); }

} // namespace rahmex
