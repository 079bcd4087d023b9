/*
 * Builds the dialog that turns the input of one of six tab pages into a complete cross-section.
 * The constructor creates the widgets and registers fields, lists and labels under their names in
 * maps, through which the other methods find them again. Each opening refills the material lists
 * from BaustoffListe and restores the earlier choices. On OK, the current page is gathered into an
 * input struct of its own type and handed to AssistentOK, and the dialog closes only if that
 * reports success. Texts are set apart from the layout, so a change of language can run again at
 * any time after construction.
 */
#include "sektra2/editor/gui/TProfile.h"
#include "platform/qt/Zahlfelder.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace sektra2 {

namespace {

// The cast is unchecked. It holds because the constructor gives each tab page a QGridLayout before
// anything is placed on it; a page with another layout would make every use of the result
// undefined.
QGridLayout* Gitter(QWidget* seite) { return static_cast<QGridLayout*>(seite->layout()); }

// Checking such a button unchecks the other auto-exclusive buttons that have the same parent. On
// page 2 this makes R1, R2 and R4 a choice of one without a button group, so the parent passed
// here matters.
QToolButton* Umschalter(QWidget* eltern, const char* name, const char* text)
{
    auto* b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setText(text);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    return b;
}

// Refills a box with the materials at the given positions and then selects a row: the one selected
// before if behalte is set, else wahl. The row is carried over by its number, not by the
// material's name. A row outside the new list falls back to the first: row 3 kept for a list of 3
// entries becomes row 0. An empty list ends at -1.
void Fuelle(QComboBox* box, const std::vector<int>& positionen, bool behalte, int wahl = -1)
{
    // Read before clear(), which resets the current index to -1.
    const int alt = box->currentIndex();
    box->clear();
    // The number shown is the position in the whole material list plus one, not the row in this
    // box. Concretes at positions 0 and 3 appear as 1 and 4, in rows 0 and 1.
    for (int i : positionen)
        box->addItem(Q(std::to_string(i + 1) + " - " + BaustoffListe[i].Name));
    int neu = behalte ? alt : wahl;
    if (neu < 0 || neu >= box->count()) neu = box->count() > 0 ? 0 : -1;
    box->setCurrentIndex(neu);
}

} // namespace

// Pages must exist before Seite() is asked for them, and fields before anything connects to them
// through Feld(). The material lists stay empty here, since showEvent fills them.
TProfile::TProfile(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Profile");
    auto* v = new QVBoxLayout(this);
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("PageControl1");
    // Names count from 1 and tab indices from 0, which Seite() bridges. The titles stay empty
    // until WechselSprache.
    for (int i = 1; i <= 6; ++i) {
        auto* s = new QWidget;
        s->setObjectName(QString("TabSheet%1").arg(i));
        new QGridLayout(s);
        seiten_->addTab(s, QString());
    }
    v->addWidget(seiten_);

    // Page 1: I-sections.
    QWidget* s1 = Seite(1);
    auto* typ = NeueListe(s1, "ProfilTyp", "Label1", 0);
    // The row chosen here goes to ZeilenDesProfiltyps as the type number, so the order of these
    // entries carries meaning and can't be changed alone.
    for (const char* t : {"IPE", "IPEo", "IPEv", "HEA", "HEB", "HEM"}) typ->addItem(t);
    // Made by hand because NeueListe places its box in column 1, where the type already stands. It
    // still has to be entered in listen_, or Liste("ProfilGroesse") would return null.
    auto* groesse = new QComboBox(s1);
    groesse->setObjectName("ProfilGroesse");
    listen_["ProfilGroesse"] = groesse;
    Gitter(s1)->addWidget(groesse, 0, 2);
    abmessungen_ = new QLabel(s1);
    abmessungen_->setObjectName("Label4");
    Gitter(s1)->addWidget(abmessungen_, 1, 1, 1, 2);
    NeuesFeld(s1, "Y_Koord", "Label2", 2)->setText("0,00");
    NeuesFeld(s1, "Z_Koord", nullptr, 2, 2)->setText("0,00");
    NeueListe(s1, "MatAusw", "Label5", 3);
    wahlQue_ = new QRadioButton(s1);
    wahlQue_->setObjectName("WahlQue");
    wahlQue_->setChecked(true);
    wahlAus_ = new QRadioButton(s1);
    wahlAus_->setObjectName("WahlAus");
    Gitter(s1)->addWidget(wahlQue_, 4, 1);
    Gitter(s1)->addWidget(wahlAus_, 4, 2);
    // Connected after the types were added, so filling that list doesn't trigger ProfilTypChange.
    // The sizes are first loaded by showEvent.
    connect(typ, &QComboBox::currentIndexChanged, this, [this] { ProfilTypChange(); });
    connect(groesse, &QComboBox::currentIndexChanged, this, [this] { ProfilGroesseChange(); });

    // Page 2: rectangle R1, R2, R4.
    QWidget* s2 = Seite(2);
    NeueListe(s2, "AuswahlBeton1", "Label10", 0);
    NeueListe(s2, "AuswahlStahl1", "Label11", 1);
    r1_ = Umschalter(s2, "BtnR1", "R1");
    r2_ = Umschalter(s2, "BtnR2", "R2");
    r4_ = Umschalter(s2, "BtnR4", "R4");
    auto* lagen = new QHBoxLayout;
    for (QToolButton* b : {r1_, r2_, r4_}) lagen->addWidget(b);
    Gitter(s2)->addLayout(lagen, 2, 0, 1, 3);
    NeuesFeld(s2, "EditBreite", "Label12", 3);
    NeuesFeld(s2, "EditHoehe", "Label13", 4);
    NeuesFeld(s2, "EditD1", "Label15", 5);
    NeuesFeld(s2, "EditAs1", nullptr, 5, 2);
    NeuesFeld(s2, "EditD2", "Label17", 6);
    NeuesFeld(s2, "EditAs2", nullptr, 6, 2);
    NeuesFeld(s2, "EditAsSeite", "Label6", 7);
    hinweisR_ = new QLabel(s2);
    hinweisR_->setObjectName("Label40");
    Gitter(s2)->addWidget(hinweisR_, 8, 0, 1, 3);
    connect(r1_, &QToolButton::clicked, this, [this] { Lage2(1); });
    connect(r2_, &QToolButton::clicked, this, [this] { Lage2(2); });
    connect(r4_, &QToolButton::clicked, this, [this] { Lage2(4); });

    // Page 3: column.
    QWidget* s3 = Seite(3);
    NeueListe(s3, "AuswahlBeton2", "Label22", 0);
    NeueListe(s3, "AuswahlStahl2", "Label23", 1);
    r2s_ = Umschalter(s3, "BtnR2Stuetze", "R2");
    r4s_ = Umschalter(s3, "BtnR4Stuetze", "R4");
    auto* lagen3 = new QHBoxLayout;
    lagen3->addWidget(r2s_);
    lagen3->addWidget(r4s_);
    Gitter(s3)->addLayout(lagen3, 2, 0, 1, 3);
    NeuesFeld(s3, "EditBreite2", "Label24", 3);
    NeuesFeld(s3, "EditHoehe2", "Label25", 4);
    NeuesFeld(s3, "EditD12", "Label19", 5);
    stuetze01_ = new QRadioButton(s3);
    stuetze01_->setObjectName("CheckStuetze01");
    stuetze01_->setChecked(true);
    stuetze02_ = new QRadioButton(s3);
    stuetze02_->setObjectName("CheckStuetze02");
    Gitter(s3)->addWidget(stuetze01_, 6, 0);
    NeuesFeld(s3, "EditAstot", "Label33", 7);
    Gitter(s3)->addWidget(stuetze02_, 8, 0);
    sd_ = new QSpinBox(s3);
    sd_->setObjectName("EditSDurchmesser");
    sd_->setRange(1, 100);
    sd_->setValue(16);
    sAnz_ = new QSpinBox(s3);
    sAnz_->setObjectName("EditSAnzBew");
    sAnz_->setRange(4, 100);
    sAnz_->setSingleStep(2);
    sAnz_->setValue(4);
    auto* l39 = new QLabel(s3);
    l39->setObjectName("Label39");
    labels_["Label39"] = l39;
    Gitter(s3)->addWidget(l39, 9, 0);
    Gitter(s3)->addWidget(sd_, 9, 1);
    Gitter(s3)->addWidget(sAnz_, 9, 2);
    connect(r2s_, &QToolButton::clicked, this, [this] { Lage3(2); });
    connect(r4s_, &QToolButton::clicked, this, [this] { Lage3(4); });
    // The state of stuetze01_ alone decides whether the total area or the diameter and number can
    // be edited. Disabling leaves the values in place, and Seite3 passes both kinds together with
    // the flag.
    const auto diskret = [this] {
        const bool v = stuetze01_->isChecked();
        Feld("EditAstot")->setEnabled(v);
        sd_->setEnabled(!v);
        sAnz_->setEnabled(!v);
        labels_["Label39"]->setEnabled(!v);
    };
    connect(stuetze01_, &QRadioButton::toggled, this, diskret);
    // toggled is emitted on a change only, and the button was checked before the connection was
    // made, so the first state has to be applied by hand.
    diskret();

    // Page 4: circle.
    QWidget* s4 = Seite(4);
    NeueListe(s4, "AuswahlBeton3", "Label8", 0);
    NeueListe(s4, "AuswahlStahl3", "Label9", 1);
    NeuesFeld(s4, "EditRadius", "Label34", 2);
    NeuesFeld(s4, "EditDurchmesser", "Label35", 3);
    NeuesFeld(s4, "EditRadiusI", "Label36", 4);
    NeuesFeld(s4, "EditDurchmesserI", "Label37", 5);
    NeuesFeld(s4, "EditdK", nullptr, 6);
    kAnz_ = new QSpinBox(s4);
    kAnz_->setObjectName("EditKAnzBew");
    kAnz_->setRange(6, 100);
    kAnz_->setValue(12);
    auto* l38 = new QLabel(s4);
    l38->setObjectName("Label38");
    labels_["Label38"] = l38;
    Gitter(s4)->addWidget(l38, 7, 0);
    Gitter(s4)->addWidget(kAnz_, 7, 1);
    kAs01_ = new QRadioButton("A", s4);
    kAs01_->setObjectName("CheckKAs01");
    kAs01_->setChecked(true);
    kAs02_ = new QRadioButton("D", s4);
    kAs02_->setObjectName("CheckKAs02");
    Gitter(s4)->addWidget(kAs01_, 8, 0);
    NeuesFeld(s4, "EditAsK", nullptr, 8, 1);
    kd_ = new QSpinBox(s4);
    kd_->setObjectName("EditKD");
    kd_->setRange(1, 100);
    kd_->setValue(16);
    Gitter(s4)->addWidget(kAs02_, 9, 0);
    Gitter(s4)->addWidget(kd_, 9, 1);
    // Same scheme as on the column page: the area field is open while kAs01_ is checked, the bar
    // diameter otherwise. The call after the connect sets the first state.
    const auto flaeche = [this] {
        Feld("EditAsK")->setEnabled(kAs01_->isChecked());
        kd_->setEnabled(!kAs01_->isChecked());
    };
    connect(kAs01_, &QRadioButton::toggled, this, flaeche);
    flaeche();
    // Radius and diameter keep in step without echo.
    const auto paar = [this](const char* r, const char* d) {
        // textEdited comes from typing and not from setText, so writing the partner field doesn't
        // call back; with textChanged each field would keep rewriting the other while the user
        // types. A radius of 0.5 writes a diameter of 1. The names are captured as pointers, which
        // is sound for the string literals passed below.
        connect(Feld(r), &QLineEdit::textEdited, this, [this, d](const QString& t) {
            Feld(d)->setText(Q(ZahlZuTextSprache(8, 1, 2 * TextZuZahl(t.toStdString()))));
        });
        // Seite4 reads the radius fields and never the diameters, so a typed diameter takes effect
        // only through the radius written here.
        connect(Feld(d), &QLineEdit::textEdited, this, [this, r](const QString& t) {
            Feld(r)->setText(Q(ZahlZuTextSprache(8, 1, TextZuZahl(t.toStdString()) / 2)));
        });
    };
    paar("EditRadius", "EditDurchmesser");
    paar("EditRadiusI", "EditDurchmesserI");

    // Page 5: rectangle and hollow section.
    QWidget* s5 = Seite(5);
    NeueListe(s5, "MatAusw2", nullptr, 0);
    NeuesFeld(s5, "Edith", "Label42", 1);
    NeuesFeld(s5, "Editb", "Label43", 2);
    NeuesFeld(s5, "EditT", "Label50", 3);
    ausrundung_ = new QCheckBox(s5);
    ausrundung_->setObjectName("CheckAusrundung");
    Gitter(s5)->addWidget(ausrundung_, 4, 0, 1, 3);
    NeuesFeld(s5, "EditRa", "Label45", 5);
    NeuesFeld(s5, "EditRi", "Label44", 6);
    // textChanged also covers a thickness set by the program, unlike textEdited. The slot writes
    // the two radius fields, not this one, so it doesn't trigger itself.
    connect(Feld("EditT"), &QLineEdit::textChanged, this, [this] { EditTChange(); });
    connect(ausrundung_, &QCheckBox::clicked, this, [this] { CheckAusrundungClick(); });
    ausrundung_->setChecked(true);
    // setChecked doesn't emit clicked, so the slot is called by hand. Both radius fields must
    // exist by now, as it dereferences them.
    CheckAusrundungClick();

    // Page 6: tube.
    QWidget* s6 = Seite(6);
    NeueListe(s6, "MatAusw3", nullptr, 0);
    NeuesFeld(s6, "EditDurchm", "Label53", 1);
    NeuesFeld(s6, "EditWanddicke", "Label54", 2);
    NeuesFeld(s6, "EditAnzahlPkt", "Label55", 3)->setText("36");
    anzPkt_ = new QSpinBox(s6);
    anzPkt_->setObjectName("UpDownAnzahlPkt");
    anzPkt_->setRange(8, 100);
    anzPkt_->setValue(36);
    Gitter(s6)->addWidget(anzPkt_, 3, 2);
    // The coupling runs one way, from the spin box into the text field, and Seite6 reads the text
    // field. The connection comes after setValue(36), so the field's own start text has to name
    // the same number.
    connect(anzPkt_, &QSpinBox::valueChanged, this, [this](int n) { Feld("EditAnzahlPkt")->setText(QString::number(n)); });
    NeuesFeld(s6, "EditY", "Label59", 4)->setText("0,00");
    NeuesFeld(s6, "EditZ", nullptr, 4, 2)->setText("0,00");
    hinweisRohr_ = new QLabel(s6);
    hinweisRohr_->setObjectName("Label58");
    hinweisRohr_->setWordWrap(true);
    Gitter(s6)->addWidget(hinweisRohr_, 5, 0, 1, 3);

    auto* k = new QHBoxLayout;
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("btn_esc");
    k->addStretch(1);
    k->addWidget(ok_);
    k->addWidget(esc_);
    v->addLayout(k);
    connect(ok_, &QPushButton::clicked, this, &TProfile::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    r1_->setChecked(true);
    // Checking the button in code emits no clicked signal, so the hiding of the fields that R1
    // doesn't use is done by this call.
    Lage2(1);
    r2s_->setChecked(true);
    // Index 2 is the third page, the column, which is in front at the first opening. Later
    // openings keep the page last used, as showEvent doesn't touch it.
    seiten_->setCurrentIndex(2);
    // Has to come after all widgets are made: it dereferences several of them directly, without a
    // test for null.
    WechselSprache();
}

// Takes the page number counted from 1, as in the object names. A number outside 1 to 6 gives
// null.
QWidget* TProfile::Seite(int nr) { return seiten_->widget(nr - 1); }

// Creates a number field and, if a label name is given, its label in column 0. The label starts
// empty and gets its text in WechselSprache under the same name, so a new label needs an entry
// there too. Names must be unique, since a second use would replace the first entry in the map.
QLineEdit* TProfile::NeuesFeld(QWidget* seite, const char* name, const char* label, int zeile, int spalte)
{
    if (label) {
        auto* l = new QLabel(seite);
        l->setObjectName(label);
        labels_[label] = l;
        Gitter(seite)->addWidget(l, zeile, 0);
    }
    auto* e = new QLineEdit(seite);
    e->setObjectName(name);
    platform::AlsZahlfeld(*e);
    felder_[name] = e;
    // Column 0 belongs to the label, so a spalte of 0 stands for the usual column 1. Second fields
    // of a row pass 2.
    Gitter(seite)->addWidget(e, zeile, spalte == 0 ? 1 : spalte);
    return e;
}

QComboBox* TProfile::NeueListe(QWidget* seite, const char* name, const char* label, int zeile)
{
    if (label) {
        auto* l = new QLabel(seite);
        l->setObjectName(label);
        labels_[label] = l;
        Gitter(seite)->addWidget(l, zeile, 0);
    }
    auto* c = new QComboBox(seite);
    c->setObjectName(name);
    listen_[name] = c;
    Gitter(seite)->addWidget(c, zeile, 1);
    return c;
}

// Gives null for a name that was never registered. Callers such as Lage2 and CheckAusrundungClick
// dereference the result at once, so a misspelt name shows up as a crash there and not as an error
// here.
QLineEdit* TProfile::Feld(const char* name) const
{
    const auto it = felder_.find(name);
    return it == felder_.end() ? nullptr : it->second;
}

std::string TProfile::Wert(const char* name) const { return platform::Feldtext(Feld(name)); }

QComboBox* TProfile::Liste(const char* name) const
{
    const auto it = listen_.find(name);
    return it == listen_.end() ? nullptr : it->second;
}

// Loads the sizes of the chosen type and selects the first. clear() already sends a change to -1,
// so ProfilGroesseChange runs in between with no size selected and must cope with that. The
// closing call brings the dimensions up to date even where setCurrentIndex changes nothing and
// therefore emits nothing.
void TProfile::ProfilTypChange()
{
    QComboBox* g = Liste("ProfilGroesse");
    g->clear();
    for (int z : ZeilenDesProfiltyps(Liste("ProfilTyp")->currentIndex()))
        g->addItem(QString::number(ProfilTabelle[static_cast<std::size_t>(z)][1]));
    g->setCurrentIndex(g->count() > 0 ? 0 : -1);
    ProfilGroesseChange();
}

void TProfile::ProfilGroesseChange()
{
    // A row in the size list is a position in this vector, because ProfilTypChange fills the list
    // from the same call in the same order. Sorting or filtering one side alone would show the
    // dimensions of another section.
    const std::vector<int> z = ZeilenDesProfiltyps(Liste("ProfilTyp")->currentIndex());
    const int i = Liste("ProfilGroesse")->currentIndex();
    // The range test covers index -1, which occurs while the list is cleared and before the first
    // opening; the label is then emptied.
    abmessungen_->setText(i >= 0 && i < static_cast<int>(z.size()) ? Q(ProfilAbmessungen(z[static_cast<std::size_t>(i)])) : QString());
}

// The layouts build on each other: 1 shows the first reinforcement row, 2 adds the second, 4 adds
// the side field as well. Hidden fields keep their text and Seite2 still passes it, along with
// lage2_.
void TProfile::Lage2(int lage)
{
    lage2_ = lage;
    for (const char* n : {"EditD2", "EditAs2"}) Feld(n)->setVisible(lage >= 2);
    // operator[] would insert a null pointer for an unknown name, so these labels must have been
    // registered by the constructor before the first call.
    labels_["Label17"]->setVisible(lage >= 2);
    Feld("EditAsSeite")->setVisible(lage == 4);
    labels_["Label6"]->setVisible(lage == 4);
}

void TProfile::Lage3(int lage)
{
    lage3_ = lage;
    sAnz_->setSingleStep(lage);
    // An even number that isn't a multiple of 4 lies 2 below the next one: 6 becomes 8, and 98
    // becomes 100, still within the range of the spin box. From there the arrows move in steps of
    // 4.
    if (lage == 4 && sAnz_->value() % 4 != 0) sAnz_->setValue(sAnz_->value() + 2);
}

void TProfile::EditTChange()
{
    // With the automatic rounding switched off the radii belong to the user, and a new thickness
    // must not overwrite them.
    if (!ausrundung_->isChecked()) return;
    std::string ra, ri;
    HohlprofilRadien(Wert("EditT"), ra, ri);
    Feld("EditRa")->setText(Q(ra));
    Feld("EditRi")->setText(Q(ri));
}

// Locks and greys the two radius fields while the rounding is derived from the thickness, and
// opens them otherwise.
void TProfile::CheckAusrundungClick()
{
    const bool an = ausrundung_->isChecked();
    for (const char* n : {"EditRa", "EditRi"}) {
        QLineEdit* e = Feld(n);
        e->setEnabled(!an);
        QPalette p = e->palette();
        // The normal colour is taken from the dialog, since the field's own palette may still hold
        // the grey set earlier.
        p.setColor(QPalette::Base, an ? QColor(0xF0, 0xF0, 0xF0) : palette().color(QPalette::Base));
        e->setPalette(p);
    }
    // Switching on recalculates the radii at once. Switching off returns early in there, so the
    // last calculated radii stay as a start for editing.
    EditTChange();
}

// The values are matched to the struct by position, here and in the methods below, so their order
// must follow its declaration; two swapped texts would still compile. The material row can be
// passed as it is, because MatAusw lists every material in the order of BaustoffListe.
IProfilEingabe TProfile::Seite1() const
{
    return {Liste("ProfilTyp")->currentIndex(), Liste("ProfilGroesse")->currentIndex(), Wert("Y_Koord"),
            Wert("Z_Koord"), Liste("MatAusw")->currentIndex(), wahlAus_->isChecked()};
}

// The concrete and steel boxes hold just a part of the materials, so their rows aren't positions
// in BaustoffListe and go through IndexBetonMaterial and IndexStahlMaterial first. With concretes
// at positions 0 and 3, row 1 means position 3.
RechteckEingabe TProfile::Seite2() const
{
    return {IndexBetonMaterial(Liste("AuswahlBeton1")->currentIndex()), IndexStahlMaterial(Liste("AuswahlStahl1")->currentIndex()),
            lage2_, Wert("EditBreite"), Wert("EditHoehe"), Wert("EditD1"), Wert("EditAs1"),
            Wert("EditD2"), Wert("EditAs2"), Wert("EditAsSeite")};
}

StuetzeEingabe TProfile::Seite3() const
{
    return {IndexBetonMaterial(Liste("AuswahlBeton2")->currentIndex()), IndexStahlMaterial(Liste("AuswahlStahl2")->currentIndex()),
            lage3_, Wert("EditBreite2"), Wert("EditHoehe2"), Wert("EditD12"), stuetze01_->isChecked(),
            Wert("EditAstot"), sd_->text().toStdString(), sAnz_->text().toStdString()};
}

KreisEingabe TProfile::Seite4() const
{
    return {IndexBetonMaterial(Liste("AuswahlBeton3")->currentIndex()), IndexStahlMaterial(Liste("AuswahlStahl3")->currentIndex()),
            Wert("EditRadius"), Wert("EditRadiusI"), Wert("EditdK"), kAnz_->text().toStdString(),
            kAs01_->isChecked(), Wert("EditAsK"), kd_->text().toStdString()};
}

// The width goes before the height, the reverse of their order on the page.
RechteckRundEingabe TProfile::Seite5() const
{
    return {Liste("MatAusw2")->currentIndex(), Wert("Editb"), Wert("Edith"), Wert("EditT"), Wert("EditRa"),
            Wert("EditRi")};
}

RohrEingabe TProfile::Seite6() const
{
    return {Liste("MatAusw3")->currentIndex(), Wert("EditDurchm"), Wert("EditWanddicke"), Wert("EditAnzahlPkt"),
            Wert("EditY"), Wert("EditZ")};
}

// If the number check fails, nothing is built and the dialog stays open. The check is given the
// whole dialog, not just the current page. If AssistentOK returns false the dialog also stays,
// with the input intact for correction.
void TProfile::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    bool gebaut = false;
    // The cases are tab indices from 0, one less than the number in the method's name. The type of
    // the struct returned selects the matching AssistentOK.
    switch (seiten_->currentIndex()) {
    case 0: gebaut = AssistentOK(Seite1()); break;
    case 1: gebaut = AssistentOK(Seite2()); break;
    case 2: gebaut = AssistentOK(Seite3()); break;
    case 3: gebaut = AssistentOK(Seite4()); break;
    case 4: gebaut = AssistentOK(Seite5()); break;
    case 5: gebaut = AssistentOK(Seite6()); break;
    default: break;
    }
    if (gebaut) accept();
}

void TProfile::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. The lists and the position are left alone then, and set up only when the program
    // shows the dialog.
    if (e->spontaneous()) return;
    PlatziereAmEditor(*this);
    std::vector<int> alle, beton, stahl;
    // Each position goes into alle and into exactly one of the other two; whatever isn't marked as
    // Beton counts as steel. Doing this at each opening lets the boxes follow changes to the
    // material list.
    for (int i = 0; i < BaustoffListe.Count(); ++i) {
        alle.push_back(i);
        (BaustoffListe[i].Beton ? beton : stahl).push_back(i);
    }
    // The choices of the last opening stay (the material last used where none was chosen yet).
    QComboBox* material = Liste("MatAusw");
    // Before the first opening the box is empty and its index -1, so MaterialWahl is used; after
    // that the user's row is kept. The other boxes ask to keep theirs from the start, where -1
    // leads to the first row.
    Fuelle(material, alle, material->currentIndex() >= 0, MaterialWahl);
    for (const char* n : {"MatAusw2", "MatAusw3"}) Fuelle(Liste(n), alle, true);
    for (const char* n : {"AuswahlBeton1", "AuswahlBeton2", "AuswahlBeton3"}) Fuelle(Liste(n), beton, true);
    for (const char* n : {"AuswahlStahl1", "AuswahlStahl2", "AuswahlStahl3"}) Fuelle(Liste(n), stahl, true);
    if (Liste("ProfilTyp")->currentIndex() < 0) Liste("ProfilTyp")->setCurrentIndex(0);
    // Remembered because ProfilTypChange rebuilds the size list and goes back to its first entry.
    // At the first opening it is -1, and that first entry stays.
    const int groesse = Liste("ProfilGroesse")->currentIndex();
    ProfilTypChange();
    if (groesse >= 0 && groesse < Liste("ProfilGroesse")->count()) {
        Liste("ProfilGroesse")->setCurrentIndex(groesse);
        ProfilGroesseChange();
    }
}

void TProfile::WechselSprache()
{
    setWindowTitle(Q(SprachText("Definition kompletter Querschnitte", "Assistent for Cross-Sections")));
    // An untouched zero coordinate with the decimal separator of the language.
    for (const char* n : {"Y_Koord", "Z_Koord", "EditY", "EditZ"})
        if (QLineEdit* f = Feld(n); f && (f->text() == "0,00" || f->text() == "0.00")) f->setText(Q(SprachText("0,00", "0.00")));
    // Listed in the order of the tabs, since the loop below assigns the titles by index.
    const std::pair<const char*, const char*> seiten[] = {{"I-Profile", "I-Profiles"}, {"Rechteck R1-R2-R4", "Rectangle R1-R2-R4"},
                                                          {"Stütze", "Column"},       {"Kreis", "Circle"},
                                                          {"Rechteck", "Rectangle"},  {"Rohr", "Tube"}};
    for (int i = 0; i < 6; ++i) seiten_->setTabText(i, Q(SprachText(seiten[i].first, seiten[i].second)));
    // Looks the label up with find, so a name without a label is passed over and no empty entry
    // gets into the map.
    const auto text = [this](const char* n, const char* de, const char* en) {
        if (auto it = labels_.find(n); it != labels_.end()) it->second->setText(Q(SprachText(de, en)));
    };
    text("Label1", "Profiltyp und Größe", "Type and size");
    text("Label2", "Position Schwerpunkt ( y / z )", "Center of gravity ( y / z )");
    text("Label5", "Baustoff", "Material");
    for (const char* n : {"Label10", "Label22", "Label8"}) text(n, "Material Beton", "Material Concr.");
    for (const char* n : {"Label11", "Label23", "Label9"}) text(n, "Material Stahl", "Material Steel");
    text("Label12", "Breite =                        [ m ]", "Width =                        [ m ]");
    text("Label24", "Breite =                        [ m ]", "Width =                         [ m ]");
    text("Label13", "Höhe =                        [ m ]", "Height =                       [ m ]");
    text("Label25", "Höhe =                        [ m ]", "Height =                        [ m ]");
    text("Label17", "2,oben", "2,top");
    text("Label15", "1,unten", "1,bottom");
    text("Label19", "s1, unten", "s1, bottom");
    text("Label6", "re       li", "ri       le");
    text("Label39", "[ mm ]       Anzahl", "[ mm ]       Number");
    text("Label33", "A          =                      [ cm² ]  oder", "A          =                      [ cm² ]  or");
    text("Label34", "Außenradius =                       [ m ]", "Outer radius =                        [ m ]");
    text("Label35", "A.Durchm. =                        [ m ]", "Out.Diam. =                         [ m ]");
    text("Label36", "Innenradius =                       [ m ]", "Inner radius =                        [ m ]");
    text("Label37", "Durchm. d =                     [ m ]", "Inn.Diam. =                       [ m ]");
    text("Label38", "Anzahl Bew.stäbe", "Number reinforcem.");
    text("Label42", "Höhe h =                              [ m ]", "Height h =                            [ m ]");
    text("Label43", "Breite b =                             [ m ]", "Width b =                             [ m ]");
    text("Label50", "Wanddicke t =                     [ m ]", "Wall thickn. t =                     [ m ]");
    text("Label44", "innen", "inner");
    text("Label45", "außen", "outer");
    text("Label53", "Durchmesser =", "Diameter =");
    text("Label54", "Wanddicke =", "Wall thickn. =");
    text("Label55", "Anzahl Polygonpunkte", "Number of points");
    text("Label59", "Position Schwerpunkt ( y / z ) in [m]", "Position of section ( y / z ) in [m]");
    wahlAus_->setText(Q(SprachText("Aussparung", "Recess")));
    wahlQue_->setText(Q(SprachText("Querschnitt", "Cross-section")));
    hinweisR_->setText(Q(SprachText("Bewehrung wird verschmiert erstellt mit jeweils 10 Bewehrungspunkten",
                                    "Reinforcement smeared with 10 points (bars)")));
    stuetze01_->setText(Q(SprachText("Bewehrung verschmiert", "Reinforcement smeared")));
    stuetze02_->setText(Q(SprachText("Bewehrungsdurchmesser", "Reinforcement bar diameter")));
    ausrundung_->setText(Q(SprachText("Ausrundung für warmgefertigte Hohlprofile", "Rounding for warm fabricated hollow sections")));
    hinweisRohr_->setText(Q(SprachText("Das Rohr wird als polygonaler Querschnitt mit gleichem Flächeninhalt erzeugt.",
                                       "The tube is created as a polygonal section with equal cross-section area.")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
    // The dimensions line isn't among the labels above and is written anew here. When the
    // constructor calls this, no size is loaded yet and the line stays empty.
    ProfilGroesseChange();
}

} // namespace sektra2
