/*
 * Lets the user pick a profile from the user-defined groups, scale it by a factor and apply it to
 * the section editor. Choosing a group fills the profile list, choosing a profile or editing the
 * factor refreshes the read-only values, and OK passes the scaled profile to the editor. profil_
 * links these steps: it holds the position in ProfilListe found by the last refresh, and OK relies
 * on it. The groups are read once, when the single instance is built.
 */
#include "rahmex/sections/gui/TProfileFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Benutzerprofile.h"
#include "rahmex/sections/gui/TQuerschnittFrm.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TProfileFrm> instanzProfileFrm;

} // namespace

// Builds the controls, connects them, then loads the groups. WechselSprache runs last because it
// writes into labels and boxes created here.
TProfileFrm::TProfileFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("ProfileFrm");
    setModal(true);
    label1_ = new QLabel(this);
    label2_ = new QLabel(this);
    label3_ = new QLabel(this);
    gruppen_ = new QComboBox(this);
    gruppen_->setObjectName("ComboBoxProfilGruppe");
    profile_ = new QComboBox(this);
    profile_->setObjectName("ComboBoxProfil");
    // Set in the constructor call, before textChanged is connected, so it does not yet trigger a
    // refresh.
    faktor_ = new QLineEdit("1,00", this);
    faktor_->setObjectName("EditFaktor");
    auto* oben = new QGridLayout;
    oben->addWidget(label2_, 0, 0);
    oben->addWidget(gruppen_, 0, 1);
    oben->addWidget(label3_, 1, 0);
    oben->addWidget(profile_, 1, 1);
    oben->addWidget(label1_, 2, 0);
    oben->addWidget(faktor_, 2, 1);

    // The seven values have one fixed order, shared by these names, the units, the captions in
    // WechselSprache and the pointer array in ComboBoxProfilClick. Inserting a value means
    // changing all of them.
    const char* namen[7] = {"EditLinEl_A0", "EditLinEl_AS", "EditLinEl_I", "EditLinEl_Wo", "EditLinEl_Wu", "EditEModul",
                            "EditWichte"};
    const char* einheiten[7] = {"[ cm² ]", "[ cm² ]", "[ cm^4 ]", "[ cm³ ]", "[ cm³ ]", "[ N/mm² ]", "[ kN/m³ ]"};
    box1_ = new QGroupBox(this);
    box2_ = new QGroupBox(this);
    auto* g1 = new QGridLayout(box1_);
    auto* g2 = new QGridLayout(box2_);
    for (int i = 0; i < 7; ++i) {
        labels_[i] = new QLabel(this);
        werte_[i] = new QLineEdit(this);
        werte_[i]->setObjectName(namen[i]);
        werte_[i]->setReadOnly(true);
        // Indices 0 to 4 go to the section box; 5 and 6 go to the material box and start again at
        // row 0, so i = 6 lands in row 1.
        QGridLayout* g = i < 5 ? g1 : g2;
        const int r = i < 5 ? i : i - 5;
        g->addWidget(labels_[i], r, 0);
        g->addWidget(werte_[i], r, 1);
        g->addWidget(new QLabel(einheiten[i], this), r, 2);
    }
    ok_ = new QPushButton(this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(esc_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(oben);
    v->addWidget(box1_);
    v->addWidget(box2_);
    v->addLayout(knoepfe);

    // activated fires only when the user chooses an entry, not on setCurrentIndex. Code that sets
    // the index therefore calls the handler itself.
    connect(gruppen_, &QComboBox::activated, this, [this] { ComboBoxProfilGruppeClick(); });
    connect(profile_, &QComboBox::activated, this, [this] { ComboBoxProfilClick(); });
    // Every keystroke in the factor field recomputes the displayed values.
    connect(faktor_, &QLineEdit::textChanged, this, [this] { ComboBoxProfilClick(); });
    connect(ok_, &QPushButton::clicked, this, &TProfileFrm::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);

    gruppenNamen_ = LeseBenutzerprofile();
    // The combo box keeps the order of gruppenNamen_, and the handlers take index + 1 as the group
    // number, so the entries must not be sorted.
    for (const std::string& g : gruppenNamen_) gruppen_->addItem(Q(g));
    if (gruppen_->count() > 0) {
        gruppen_->setCurrentIndex(0);
        ComboBoxProfilGruppeClick();
    }
    WechselSprache();
}

// Places the dialog each time it is opened, 25 pixels right of and below the corner of the
// editor's frame. Spontaneous events, such as restoring a minimised window, leave it where the
// user put it.
void TProfileFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    const QWidget& editor = QuerschnittFrm();
    platform::PlatziereFenster(*this, platform::Rahmen(editor).topLeft() + QPoint(25, 25));
}

void TProfileFrm::ComboBoxProfilGruppeClick()
{
    // Clearing and refilling change the current index several times; the blocker keeps these
    // intermediate states from being signalled. The display is refreshed once by the call at the
    // end.
    const QSignalBlocker b(profile_);
    profile_->clear();
    for (const std::string& z : ProfilZeilenDerGruppe(ProfilListe, gruppen_->currentIndex() + 1)) profile_->addItem(Q(z));
    // An empty group gets index -1, meaning no selection, instead of pointing at a missing entry.
    profile_->setCurrentIndex(profile_->count() > 0 ? 0 : -1);
    ComboBoxProfilClick();
}

// Finds the list position for the two chosen entries and shows the profile's values times the
// factor.
void TProfileFrm::ComboBoxProfilClick()
{
    // Groups count from 1 but combo box entries from 0: the first group, index 0, is looked up as
    // 1. The profile index is passed on unchanged.
    profil_ = ProfilPosition(ProfilListe, gruppen_->currentIndex() + 1, profile_->currentIndex());
    // A negative position stands for no profile and must not be used as an index into ProfilListe.
    if (profil_ < 0) return;
    const ProfilTexte t = ProfilAnzeige(ProfilListe[profil_], ProfilFaktor(faktor_->text().toStdString()));
    // Points into t, which lives until the end of the function; the order has to match werte_.
    const std::string* w[7] = {&t.A0, &t.AS, &t.I, &t.Wo, &t.Wu, &t.E, &t.Gamma};
    for (int i = 0; i < 7; ++i) werte_[i]->setText(Q(*w[i]));
}

void TProfileFrm::BtnOKClick()
{
    // Without a profile there is nothing to copy: the dialog closes without change.
    if (ProfilListe.Gueltig(profil_))
        QuerschnittFrm().UebernimmProfil(
            ProfilFuerEditor(ProfilListe[profil_], ProfilFaktor(faktor_->text().toStdString())));
    // Runs after the transfer, so the editor already holds the profile when the dialog closes.
    accept();
}

// Renews the captions only; the group and profile entries and the displayed values are left alone.
void TProfileFrm::WechselSprache()
{
    setWindowTitle(Q(SprachText("Benutzer-definierte Profile (PROFILE2.TXT)", "User defined Profiles (PROFILE2.TXT)")));
    label1_->setText(Q(SprachText("Faktor für Querschnittswerte =", "Factor for section properties =")));
    label2_->setText(Q(SprachText("Profil-Gruppe", "Group of profiles")));
    label3_->setText(Q(SprachText("Profile", "Profiles")));
    box1_->setTitle(Q(SprachText(" Querschnittswerte ", " Section Properties ")));
    box2_->setTitle(Q(SprachText(" Material ", " Material Properties ")));
    labels_[0]->setText(Q(SprachText("Querschnittsfläche A =", "Cross-section area A =")));
    // Label and field share one tooltip, so the hint appears over either of them.
    const QString hA = Q(SprachText("Querschnittsfläche für Normalkraft", "Section for axial force"));
    labels_[0]->setToolTip(hA);
    werte_[0]->setToolTip(hA);
    labels_[1]->setText(Q(SprachText("Stegfläche A =", "Web section A =")));
    const QString hS = Q(SprachText("Querschnittsfläche des Steges für Schubverformung (Querkraft)",
                                    "Section of web for shear stiffness (deformation due to shear)"));
    labels_[1]->setToolTip(hS);
    werte_[1]->setToolTip(hS);
    labels_[2]->setText(Q(SprachText("Flächenträgheitsm. I =", "Moment of inertia I =")));
    labels_[3]->setText(Q(SprachText("W.oben =", "W.top =")));
    labels_[4]->setText(Q(SprachText("W.unten =", "W.bottom =")));
    labels_[5]->setText("E =");
    labels_[6]->setText(Q(SprachText("Wichte g =", "Density g =")));
    ok_->setText(Q(SprachText("Übernehmen", "Apply")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
}

// Creates the dialog on first use, which also reads the profile groups. Later calls return the
// same instance with the user's last choice and factor.
TProfileFrm& ProfileFrm()
{
    if (!instanzProfileFrm) instanzProfileFrm = std::make_unique<TProfileFrm>();
    return *instanzProfileFrm;
}

// Must be called before the QApplication ends, as no parent deletes the dialog. The next
// ProfileFrm() then builds a new one and reads the groups again.
void EntferneProfileFrm() { instanzProfileFrm.reset(); }

} // namespace rahmex
