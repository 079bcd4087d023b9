/*
 * Builds the input dialogs out of named controls in grid layouts and runs the reinforcement panel
 * they share. The helpers put each control into the dialog's own grid or into that of a container,
 * and showing a dialog places it and then has FormShow fill it. In the panel, diameter and area
 * recompute each other through their textChanged signals, with two flags that stop the echo. The
 * scroll bars only write new text into these fields and so take the same path. Materials are
 * addressed by their index in BaustoffListe, and signal blockers keep programmatic selections from
 * acting like a user's choice.
 */
#include "sektra2/editor/gui/TEingabeDialog.h"

#include "platform/qt/Zahlfelder.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>


namespace sektra2 {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

TEingabeDialog::TEingabeDialog(const char* name, QWidget* eltern) : QDialog(eltern)
{
    setObjectName(name);
    // Passing this installs the grid as the dialog's layout, and Qt then owns it.
    raster_ = new QGridLayout(this);
}

void TEingabeDialog::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this);
    // Runs at each show and not just once, so a dialog that is opened again is filled with the
    // current values.
    FormShow();
    QDialog::showEvent(e);
}

// A null widget or the dialog itself gives raster_; a container gets its grid on first use and the
// same one afterwards. Such a container must have no layout or a grid, because a widget accepts
// only one layout.
QGridLayout* TEingabeDialog::Raster(QWidget* w)
{
    if (!w || w == this) return raster_;
    if (auto* g = qobject_cast<QGridLayout*>(w->layout())) return g;
    return new QGridLayout(w);
}

namespace {

// The parent owns the new control, so callers must not delete it. The object name makes it
// findable with findChild, and the control takes one row and the given number of columns.
template <class T>
T* ImRaster(QWidget* eltern, QGridLayout* g, const char* name, int zeile, int spalte, int spalten)
{
    auto* w = new T(eltern);
    w->setObjectName(name);
    g->addWidget(w, zeile, spalte, 1, spalten);
    return w;
}

} // namespace

QLabel* TEingabeDialog::Text(const char* name, int z, int s, int n, QWidget* in)
{
    return ImRaster<QLabel>(in ? in : this, Raster(in), name, z, s, n);
}
QLineEdit* TEingabeDialog::Feld(const char* name, int z, int s, int n, QWidget* in)
{
    auto* e = ImRaster<QLineEdit>(in ? in : this, Raster(in), name, z, s, n);
    platform::AlsZahlfeld(*e);
    return e;
}
QPushButton* TEingabeDialog::Knopf(const char* name, int z, int s, int n, QWidget* in)
{
    auto* k = ImRaster<QPushButton>(in ? in : this, Raster(in), name, z, s, n);
    // In a QDialog push buttons are auto-default, so Enter in a number field could click one of
    // them; switching this off prevents that.
    k->setAutoDefault(false);
    return k;
}
QRadioButton* TEingabeDialog::Radio(const char* name, int z, int s, int n, QWidget* in)
{
    return ImRaster<QRadioButton>(in ? in : this, Raster(in), name, z, s, n);
}
QCheckBox* TEingabeDialog::Haken(const char* name, int z, int s, int n, QWidget* in)
{
    return ImRaster<QCheckBox>(in ? in : this, Raster(in), name, z, s, n);
}

// ---- Bar panel ----

TBewehrungspanel::TBewehrungspanel(QWidget* eltern, bool nichtNegativ, bool gruppenVordehnung)
    : QGroupBox(eltern), nichtNegativ_(nichtNegativ), gruppenVordehnung_(gruppenVordehnung)
{
    setObjectName("GroupBoxBewehrung");
    auto* g = new QGridLayout(this);
    // The index i is the fixed place in labels_ from which WechselSprache sets the text: 0 and 1
    // lie in the panel, 2 to 4 in the inner box.
    auto label = [&](int i, int z, int s) {
        labels_[i] = new QLabel(this);
        g->addWidget(labels_[i], z, s);
    };
    label(0, 0, 0);   // "Bewehrungsgruppe"
    BewGrTxt = new QSpinBox(this);
    BewGrTxt->setObjectName("BewGrTxt");
    BewGrTxt->setRange(0, 999);
    // Set before valueChanged is connected below, so building the panel does not select a group.
    BewGrTxt->setValue(1);
    g->addWidget(BewGrTxt, 0, 1);
    label(1, 1, 0);   // "Baustoff"
    MatAusw = new QComboBox(this);
    MatAusw->setObjectName("MatAusw");
    g->addWidget(MatAusw, 1, 1, 1, 2);
    btnMat = new QPushButton(this);
    btnMat->setObjectName("btnMat");
    btnMat->setAutoDefault(false);
    g->addWidget(btnMat, 1, 3);
    BtnVordehnung = new QPushButton(this);
    BtnVordehnung->setObjectName("BtnVordehnung");
    BtnVordehnung->setAutoDefault(false);
    g->addWidget(BtnVordehnung, 2, 1, 1, 3);

    // Both fields and both scroll bars are children of this box, so SetzeStab can switch them
    // together.
    Querschnittsbox = new QGroupBox(this);
    Querschnittsbox->setObjectName("GroupBoxQuerschnitt");
    auto* q = new QGridLayout(Querschnittsbox);
    labels_[2] = new QLabel(Querschnittsbox);
    labels_[3] = new QLabel(Querschnittsbox);
    labels_[4] = new QLabel(Querschnittsbox);
    QueDurchm = new QLineEdit(Querschnittsbox);
    QueDurchm->setObjectName("QueDurchm");
    QueFlaeche = new QLineEdit(Querschnittsbox);
    QueFlaeche->setObjectName("QueFlaeche");
    platform::AlsZahlfeld(*QueDurchm);
    platform::AlsZahlfeld(*QueFlaeche);
    DChange = new QScrollBar(Qt::Vertical, Querschnittsbox);
    DChange->setObjectName("DChange");
    AChange = new QScrollBar(Qt::Vertical, Querschnittsbox);
    AChange->setObjectName("AChange");
    // The bars serve as small step buttons beside the fields. They start at 0, which matches the
    // initial dGemerkt_ and aGemerkt_.
    for (QScrollBar* s : {DChange, AChange}) {
        s->setRange(-100, 100);
        s->setValue(0);
        s->setFixedHeight(24);
    }
    q->addWidget(labels_[2], 0, 0);
    q->addWidget(QueDurchm, 0, 1);
    q->addWidget(DChange, 0, 2);
    q->addWidget(labels_[3], 0, 3);
    q->addWidget(labels_[4], 1, 0);
    q->addWidget(QueFlaeche, 1, 1);
    q->addWidget(AChange, 1, 2);
    g->addWidget(Querschnittsbox, 3, 0, 1, 4);

    // textChanged also fires for setText, so a value written by a dialog or a scroll bar updates
    // the other field just like typing does.
    connect(QueDurchm, &QLineEdit::textChanged, this, [this] { DurchmesserGeaendert(); });
    connect(QueFlaeche, &QLineEdit::textChanged, this, [this] { FlaecheGeaendert(); });
    connect(DChange, &QScrollBar::valueChanged, this, [this](int p) {
        // r carries the new position and the remembered one into the calculation, and both are
        // read back afterwards because the call may have changed them.
        PanelRollbalken r{p, dGemerkt_};
        const double d = RolleDurchmesser(r, p, TextZuZahl(S(QueDurchm->text())));
        dGemerkt_ = r.Gemerkt;
        if (r.Position != p) {
            // Without the blocker, moving the bar back would enter this handler again and step the
            // diameter twice.
            const QSignalBlocker b(DChange);
            DChange->setValue(r.Position);
        }
        QueDurchm->setText(Q(ZahlZuTextSprache(6, 1, d)));
        QueDurchm->setFocus();
    });
    connect(AChange, &QScrollBar::valueChanged, this, [this](int p) {
        PanelRollbalken r{p, aGemerkt_};
        // Works like the diameter bar, but nichtNegativ_ is handed on as the lower limit for the
        // area.
        const double a = RolleFlaeche(r, p, TextZuZahl(S(QueFlaeche->text())), nichtNegativ_);
        aGemerkt_ = r.Gemerkt;
        if (r.Position != p) {
            const QSignalBlocker b(AChange);
            AChange->setValue(r.Position);
        }
        QueFlaeche->setText(Q(ZahlZuTextSprache(6, 1, a)));
        QueFlaeche->setFocus();
    });
    connect(BewGrTxt, &QSpinBox::valueChanged, this, [this](int n) { GruppeGeaendert(n); });
    connect(btnMat, &QPushButton::clicked, this, [this] { MaterialKnopf(); });
    // Runs for a user's choice but not for the blocked selections elsewhere in the panel, which
    // therefore leave AktBaustoff alone. An index the list rejects leaves it unchanged too.
    connect(MatAusw, &QComboBox::currentIndexChanged, this, [this](int i) {
        btnMat->setEnabled(i >= 0 && static_cast<bool>(DialogHaken.BaustoffBearbeiten));
        if (BaustoffListe.Gueltig(i)) AktBaustoff = &BaustoffListe[i];
    });
    connect(BtnVordehnung, &QPushButton::clicked, this, [] {
        if (DialogHaken.Zeige) DialogHaken.Zeige("TVordehnung");
    });
}

// knopf goes onto btnMat as it is, so the caller must pass it in the current language already.
void TBewehrungspanel::WechselSprache(const std::string& knopf)
{
    setTitle(Q(SprachText(" Bewehrungsgruppe ", " Reinforcement group ")));
    labels_[0]->setText(Q(SprachText("Bewehrungsgruppe", "Reinforcement group")));
    labels_[1]->setText(Q(SprachText("Baustoff", "Material")));
    btnMat->setText(Q(knopf));
    BtnVordehnung->setText(Q(SprachText("Vordehnung / Vorkrümmung", "Pre-strain / curvature")));
    Querschnittsbox->setTitle(Q(SprachText(" Bewehrungsquerschnitt ", " Reinforcement ")));
    labels_[2]->setText(Q(SprachText("Durchmesser", "Diameter")));
    labels_[3]->setText(Q(SprachText("[mm]   oder", "[mm]   or")));
    labels_[4]->setText(Q(SprachText("Fläche  [cm²]", "Area  [cm²]")));
}

void TBewehrungspanel::FuelleMaterialien(int wahl)
{
    // clear and the first addItem both change the current index; unblocked, that would make the
    // first material AktBaustoff. As the handler stays silent, btnMat is set by hand below.
    const QSignalBlocker b(MatAusw);
    MatAusw->clear();
    for (int i = 0; i < BaustoffListe.Count(); ++i) MatAusw->addItem(Q(MaterialZeile(i)));
    MatAusw->setCurrentIndex(BaustoffListe.Gueltig(wahl) ? wahl : -1);
    btnMat->setEnabled(MatAusw->currentIndex() >= 0 && static_cast<bool>(DialogHaken.BaustoffBearbeiten));
}

void TBewehrungspanel::ZeigeGruppenmaterial()
{
    const int mat = StabMaterial(Gruppe(), MatNr());
    // A result outside the box leaves the present choice: with three materials only 0 to 2 are
    // taken.
    if (mat < 0 || mat >= MatAusw->count()) return;
    const QSignalBlocker b(MatAusw);
    MatAusw->setCurrentIndex(mat);
    btnMat->setEnabled(static_cast<bool>(DialogHaken.BaustoffBearbeiten));
}

// Gives -1 while no material is chosen.
int TBewehrungspanel::MatNr() const { return MatAusw->currentIndex(); }
int TBewehrungspanel::Gruppe() const { return BewGrTxt->value(); }

// Sets the number without running GruppeGeaendert, so material and prestrain stay as they are. The
// spin box limits the value to its range: 1200 becomes 999.
void TBewehrungspanel::SetzeGruppe(int n)
{
    const QSignalBlocker b(BewGrTxt);
    BewGrTxt->setValue(n);
}

void TBewehrungspanel::SetzeStab(bool aktiv)
{
    Querschnittsbox->setEnabled(aktiv);
    BewGrTxt->setEnabled(aktiv);
}

void TBewehrungspanel::DurchmesserGeaendert()
{
    const double d = TextZuZahl(S(QueDurchm->text()));
    // The signal from setText arrives before setText returns, so the flag is still set when
    // FlaecheGeaendert checks it. When the change came from the area field, this block is skipped
    // and the typed area is not overwritten by a recomputed one.
    if (!schreibtDurchmesser_) {
        schreibtFlaeche_ = true;
        QueFlaeche->setText(Q(FlaecheAusDurchmesser(d)));
        schreibtFlaeche_ = false;
    }
    // Done for both directions, so a diameter derived from an area is coloured as well.
    QPalette p = QueDurchm->palette();
    p.setColor(QPalette::Text, IstStandardDurchmesser(d) ? Qt::blue : Qt::black);
    QueDurchm->setPalette(p);
}

void TBewehrungspanel::FlaecheGeaendert()
{
    if (schreibtFlaeche_) return;
    schreibtDurchmesser_ = true;
    QueDurchm->setText(Q(DurchmesserAusFlaeche(TextZuZahl(S(QueFlaeche->text())))));
    schreibtDurchmesser_ = false;
}

void TBewehrungspanel::GruppeGeaendert(int n)
{
    const int mat = WaehleBewehrungsgruppe(n, gruppenVordehnung_);
    // -2 means that the box keeps its material. Other negative values clear it, and so does an
    // index past the end: with four items, 3 selects the last and 4 gives -1.
    if (mat == -2) return;
    const QSignalBlocker b(MatAusw);
    MatAusw->setCurrentIndex(mat < MatAusw->count() ? mat : -1);
}

void TBewehrungspanel::MaterialKnopf()
{
    const int i = MatAusw->currentIndex();
    if (i < 0 || !DialogHaken.BaustoffBearbeiten) return;
    DialogHaken.BaustoffBearbeiten(i);
    // The box is refilled because editing may change the list; index i is checked again there.
    FuelleMaterialien(i);
}

} // namespace sektra2
