/*
 * Builds and runs a dialog that creates nodes with a support, either one at a time from two
 * coordinate fields or many at once from the lines of a text box. Each page has its own
 * LagerSeite, and a support change travels from the widgets into a LagerEingabe, through a rule
 * function and back to the widgets. Hiding the dialog stores the first page in the global
 * KnotenMausFelder, and showing it reads the coordinates back from there. One instance is kept and
 * reused, so entries survive closing.
 */
#include "rahmex/input/gui/TNeuKnoten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHideEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TNeuKnoten> instanzNeuKnoten;

// Buttons inside a QDialog are auto-default in Qt, so a focused one would take the Enter key.
// Switching that off leaves the choice to the explicit setDefault calls, which move between OK and
// Apply.
QPushButton* Knopf(const QString& name, QWidget* eltern)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Same order as the indices of Fest and Steifigkeit; the letters go into the object names, so row
// 1 on the second page gives "EditStiffnessY2" and "CheckY2".
constexpr std::array<const char*, 3> Achse{"X", "Y", "R"};

} // namespace

LagerEingabe LagerSeite::Lies() const
{
    LagerEingabe l;
    // checkedId() is -1 when no button is checked; max turns that into type 0, so the result can
    // be used as an index by Zeige.
    l.Lagertyp = std::max(TypGruppe->checkedId(), 0);
    for (std::size_t r = 0; r < 3; ++r) {
        l.Fest[r] = Fest[r]->isChecked();
        l.Steifigkeit[r] = Steifigkeit[r]->text().toStdString();
    }
    l.Winkel = Winkel->text().toStdString();
    return l;
}

// Uses l.Lagertyp as an array index without a check, so it must lie in 0 to 3. Setting the buttons
// from here emits no clicked signal, so the click handlers can call this without being entered
// again.
void LagerSeite::Zeige(const LagerEingabe& l)
{
    Typ[static_cast<std::size_t>(l.Lagertyp)]->setChecked(true);
    for (std::size_t r = 0; r < 3; ++r) {
        Fest[r]->setChecked(l.Fest[r]);
        Steifigkeit[r]->setText(Q(l.Steifigkeit[r]));
        Steifigkeit[r]->setEnabled(!l.Fest[r]);
    }
    Winkel->setText(Q(l.Winkel));
    const bool benutzer = l.Lagertyp == Lagerart::Benutzerdefiniert;
    Gruppe->setEnabled(benutzer);
    // l is const, so WinkelFrei works on a copy; a change it made there would reach neither l nor
    // the field filled above.
    LagerEingabe kopie = l;
    // The angle field is a child of Gruppe, and Qt keeps children of a disabled parent disabled.
    // It can therefore be edited when the type is user-defined and WinkelFrei agrees as well.
    Winkel->setEnabled(WinkelFrei(kopie));
}

void TNeuKnoten::BaueLagerSeite(LagerSeite& s, QWidget* seite, const QString& suffix, int seitenNr)
{
    s.Typen = new QGroupBox(seite);
    s.Typen->setObjectName("Lagerungstyp" + suffix);
    s.TypGruppe = new QButtonGroup(s.Typen);
    auto* typen = new QVBoxLayout(s.Typen);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(s.Typen);
        r->setObjectName(QString("Lagerungstyp%1_%2").arg(suffix).arg(i));
        s.Typ[static_cast<std::size_t>(i)] = r;
        // The button id equals the array index and is what Lies later returns as Lagertyp.
        s.TypGruppe->addButton(r, i);
        typen->addWidget(r);
    }
    s.Typ[0]->setChecked(true);
    // The page number is captured by value because both pages share the same handlers and are told
    // apart by it alone.
    connect(s.TypGruppe, &QButtonGroup::idClicked, this, [this, seitenNr](int i) { LagerungstypClick(seitenNr, i); });
    s.Gruppe = new QGroupBox(seite);
    s.Gruppe->setObjectName("GroupBoxLager" + suffix);
    auto* g = new QGridLayout(s.Gruppe);
    for (int r = 0; r < 3; ++r) {
        auto* label = new QLabel(s.Gruppe);
        s.Labels[static_cast<std::size_t>(r)] = label;
        auto* e = new QLineEdit("0", s.Gruppe);
        e->setObjectName(QString("EditStiffness%1%2").arg(Achse[static_cast<std::size_t>(r)]).arg(suffix));
        s.Steifigkeit[static_cast<std::size_t>(r)] = e;
        MarkiereZahlfeld(e, label);
        auto* c = new QCheckBox(s.Gruppe);
        c->setObjectName(QString("Check%1%2").arg(Achse[static_cast<std::size_t>(r)]).arg(suffix));
        s.Fest[static_cast<std::size_t>(r)] = c;
        connect(c, &QCheckBox::clicked, this, [this, seitenNr, r] { CheckClick(seitenNr, r); });
        g->addWidget(label, r, 0);
        g->addWidget(e, r, 1);
        g->addWidget(c, r, 2);
    }
    s.Labels[3] = new QLabel(s.Gruppe);
    s.Winkel = new QLineEdit("0", s.Gruppe);
    s.Winkel->setObjectName("EditDrehwinkel" + suffix);
    MarkiereZahlfeld(s.Winkel, s.Labels[3]);
    g->addWidget(s.Labels[3], 3, 0);
    g->addWidget(s.Winkel, 3, 1);
    // Matches the first type checked above; Zeige opens the group once the user-defined type is
    // chosen.
    s.Gruppe->setEnabled(false);
}

TNeuKnoten::TNeuKnoten(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("NeuKnoten");
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("PageControl1");
    tab1_ = new QWidget;
    tab1_->setObjectName("TabSheet1");
    tab2_ = new QWidget;
    tab2_->setObjectName("TabSheet2");
    seiten_->addTab(tab1_, QString());
    seiten_->addTab(tab2_, QString());

    labelX_ = new QLabel(tab1_);
    labelY_ = new QLabel(tab1_);
    editX_ = new QLineEdit(tab1_);
    editX_->setObjectName("EditX");
    editY_ = new QLineEdit(tab1_);
    editY_->setObjectName("EditY");
    MarkiereZahlfeld(editX_, labelX_);
    MarkiereZahlfeld(editY_, labelY_);
    BaueLagerSeite(seite1_, tab1_, "", 1);
    btnOK_ = Knopf("BtnOK", tab1_);
    btnAnwenden_ = Knopf("BtnAnwenden", tab1_);
    btnEsc_ = Knopf("BtnEsc", tab1_);
    btnMaus_ = Knopf("BtnMaus", tab1_);
    auto* g1 = new QGridLayout(tab1_);
    g1->addWidget(labelX_, 0, 0);
    g1->addWidget(editX_, 0, 1);
    g1->addWidget(labelY_, 1, 0);
    g1->addWidget(editY_, 1, 1);
    g1->addWidget(seite1_.Typen, 2, 0, 1, 2);
    g1->addWidget(seite1_.Gruppe, 3, 0, 1, 2);
    auto* knoepfe1 = new QHBoxLayout;
    for (QPushButton* b : {btnOK_, btnAnwenden_, btnEsc_}) knoepfe1->addWidget(b);
    g1->addLayout(knoepfe1, 4, 0, 1, 2);
    g1->addWidget(btnMaus_, 5, 0, 1, 2);

    labelTabelle_ = new QLabel(tab2_);
    memo_ = new QPlainTextEdit(tab2_);
    memo_->setObjectName("MemoKnoten");
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    BaueLagerSeite(seite2_, tab2_, "2", 2);
    btnOK2_ = Knopf("BtnOK2", tab2_);
    btnEsc2_ = Knopf("BtnEsc2", tab2_);
    auto* g2 = new QGridLayout(tab2_);
    g2->addWidget(labelTabelle_, 0, 0);
    g2->addWidget(memo_, 1, 0, 2, 1);
    g2->addWidget(seite2_.Typen, 1, 1);
    g2->addWidget(seite2_.Gruppe, 2, 1);
    auto* knoepfe2 = new QHBoxLayout;
    knoepfe2->addWidget(btnOK2_);
    knoepfe2->addWidget(btnEsc2_);
    g2->addLayout(knoepfe2, 3, 0, 1, 2);

    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(seiten_);

    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnAnwenden_, &QPushButton::clicked, this, [this] { BtnAnwendenClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    connect(btnMaus_, &QPushButton::clicked, this, [this] { BtnMausClick(); });
    connect(btnOK2_, &QPushButton::clicked, this, [this] { BtnOK2Click(); });
    connect(btnEsc2_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    // Connected after both tabs were added, so adding them does not run this while the dialog is
    // still being built. It keeps Enter on the OK button of the visible page.
    connect(seiten_, &QTabWidget::currentChanged, this, [this](int s) {
        (s == 0 ? btnOK_ : btnOK2_)->setDefault(true);
    });
    btnOK_->setDefault(true);
    WechselSprache();
}

// Sets captions and leaves the entries alone, so it can run again on an open dialog. All widgets
// must exist, which is why the constructor calls it last.
void TNeuKnoten::WechselSprache()
{
    auto T = [](const char* de, const char* en) { return Q(SprachText(de, en)); };
    SetzeTitel();
    seiten_->setTabText(0, T("Einzelknoten", "Single Nodes"));
    seiten_->setTabText(1, T("Knoten in Tabelle", "Nodes with table"));
    labelX_->setText(T("x-Koordinate [m]", "x-coordinate [m]"));
    labelY_->setText(T("y-Koordinate [m]", "y-coordinate [m]"));
    labelTabelle_->setText(T("x [m]     y [m]", "x [m]     y [m]"));
    for (LagerSeite* s : {&seite1_, &seite2_}) {
        s->Typen->setTitle(T(" Lagerungstyp ", " Support "));
        s->Typ[0]->setText(T("Frei", "Free"));
        s->Typ[1]->setText(T("Fest", "Rigid"));
        s->Typ[2]->setText(T("Gelenkig", "Hinged"));
        s->Typ[3]->setText(T("Benutzerdefiniert", "User defined"));
        s->Gruppe->setTitle(T(" Benutzerdefinierte Lagerungsbedingungen ", " User defined support conditions "));
        for (QCheckBox* c : s->Fest) c->setText(T("fest", "rigid"));
        s->Labels[0]->setText(T("Steifigkeit x [kN/m]", "Stiffness x [kN/m]"));
        s->Labels[1]->setText(T("Steifigkeit y [kN/m]", "Stiffness y [kN/m]"));
        s->Labels[2]->setText(T("Drehfeder [kNm/rad]", "Rotation [kNm/rad]"));
        s->Labels[3]->setText(T("Drehwinkel [°]", "Angle [°]"));
    }
    for (QPushButton* b : {btnOK_, btnOK2_}) b->setText("OK");
    btnAnwenden_->setText(T("Anwenden", "Apply"));
    for (QPushButton* b : {btnEsc_, btnEsc2_}) b->setText(T("Abbrechen", "Cancel"));
    btnMaus_->setText(T("Knoten mit Maus erzeugen", "Create nodes with mouse"));
}

// The number is the current node count, so the title goes stale with each new node; it is rebuilt
// after Apply, on showing and on a language change.
void TNeuKnoten::SetzeTitel()
{
    setWindowTitle(Q(SprachText("Knoten erzeugen Nr. ", "Create node No. ") + std::to_string(KnotenListe.Count())));
}

void TNeuKnoten::LagerungstypClick(int seite, int typ)
{
    LagerSeite& s = Seite(seite);
    // Qt has already checked the new button here, but the other fields still hold the values of
    // the previous type. SetzeLagertyp adapts them and Zeige writes the whole result back.
    LagerEingabe l = s.Lies();
    SetzeLagertyp(l, typ);
    s.Zeige(l);
}

void TNeuKnoten::CheckClick(int seite, int richtung)
{
    LagerSeite& s = Seite(seite);
    LagerEingabe l = s.Lies();
    // The click has already toggled the box, so Lies delivers the new state and it is passed on as
    // the value to set.
    SetzeFest(l, richtung, l.Fest[static_cast<std::size_t>(richtung)]);
    s.Zeige(l);
    if (!l.Fest[static_cast<std::size_t>(richtung)] && s.Gruppe->isEnabled())
        s.Steifigkeit[static_cast<std::size_t>(richtung)]->setFocus();
}

// Returns whether a node was created, which BtnOKClick uses to decide about closing. The check
// covers the first page, so entries in the table page do not block it.
bool TNeuKnoten::BtnAnwendenClick()
{
    if (!ZahlfelderPruefen(*tab1_)) return false;
    const bool neu =
        ErzeugeEinzelknoten(editX_->text().toStdString(), editY_->text().toStdString(), seite1_.Lies());
    SetzeTitel();
    // While another mode is active, such as placing nodes with the mouse, the focus stays where it
    // is.
    if (Bearbeitungsmodus == Modus::Auswahl) editX_->setFocus();
    // From now on Enter applies again, so a series of nodes can be typed without closing. OK stays
    // off until the dialog is shown again or BtnOKClick restores it.
    btnOK_->setEnabled(false);
    btnAnwenden_->setDefault(true);
    return neu;
}

void TNeuKnoten::BtnOKClick()
{
    if (!BtnAnwendenClick()) {
        // Apply may have disabled OK and taken over the default before reporting false; both are
        // undone so that the user can correct the entry and retry.
        btnOK_->setEnabled(true);
        btnOK_->setDefault(true);
        return;
    }
    close();
    BeendeWerkzeug();
}

void TNeuKnoten::BtnMausClick()
{
    // Checks just the support fields, since the coordinates will come from the mouse.
    if (!ZahlfelderPruefen(*seite1_.Gruppe)) return;
    IntEinstellungen[EinstPos::Knotenkreuz] = 1;
    // Closing runs hideEvent, which puts the support of this page into KnotenMausFelder.
    // BeendeWerkzeug is not called here, unlike in the other closing handlers, because the node
    // mode begins now.
    close();
    Bearbeitungsmodus = Modus::Knoten;
    SetzeHauptCursor(27);
    LetztPixX = LetztPixY = -10;
}

void TNeuKnoten::BtnOK2Click()
{
    std::vector<std::string> zeilen;
    if (!ZahlfelderPruefen(*seite2_.Gruppe)) return;
    // split keeps empty parts: "0 0\n5 0\n" yields three lines, the last one empty, and an empty
    // box yields one empty line.
    for (const QString& z : memo_->toPlainText().split('\n')) zeilen.push_back(z.toStdString());
    if (!ErzeugeKnotenAusTabelle(zeilen, seite2_.Lies())) return;
    close();
    BeendeWerkzeug();
}

void TNeuKnoten::BtnEscClick()
{
    if (seiten_->currentIndex() == 0) editX_->setFocus();
    close();
    BeendeWerkzeug();
}

void TNeuKnoten::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Escape with reject(), which hides the window without calling
    // BeendeWerkzeug.
    if (e->key() == Qt::Key_Escape) {
        BtnEscClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNeuKnoten::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // handling them would move the dialog and overwrite what is being typed.
    if (e->spontaneous()) return;
    PlatziereAmHauptfenster(*this);
    // The node mode writes the clicked point into the coordinate fields.
    if (!KnotenMausFelder.X.empty() || !KnotenMausFelder.Y.empty()) {
        editX_->setText(Q(KnotenMausFelder.X));
        editY_->setText(Q(KnotenMausFelder.Y));
    }
    SetzeTitel();
    btnOK_->setEnabled(true);
    btnOK_->setDefault(true);
    if (seiten_->currentIndex() == 0) editX_->setFocus();
}

void TNeuKnoten::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Takes the support from the first page even if the table page is open. showEvent need not
    // restore it, because the hidden widgets keep their state.
    KnotenMausFelder = {editX_->text().toStdString(), editY_->text().toStdString(), seite1_.Lies()};
}

TNeuKnoten& NeuKnoten()
{
    if (!instanzNeuKnoten) instanzNeuKnoten = std::make_unique<TNeuKnoten>();
    return *instanzNeuKnoten;
}

// Destroys the dialog, so references from NeuKnoten() become invalid. Qt widgets must be gone
// before the QApplication is, and a later NeuKnoten() builds a fresh one.
void EntferneNeuKnoten() { instanzNeuKnoten.reset(); }

} // namespace rahmex
