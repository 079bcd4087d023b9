/*
 * Runs the input window for a column design by the model column method: each change of an input
 * gathers the whole window into a ModellstuetzenEingabe, has it calculated and writes the result
 * back into the same window. Because some fields are both input and result, the flag
 * rechnetGerade_ keeps these writes from starting a further calculation. The two axes share their
 * code through Achse, called once for y and once for z. Two buttons go further and act on the
 * section and load case in the editor: one creates them and closes the window, the other also
 * designs and leaves it open.
 */
#include "sektra2/analyses/gui/TModellstuetze.h"

#include "platform/core/TextUmwandlung.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Steuerelemente.h"
#include "sektra2/analyses/Stuetzenbemessung.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Zahlfelder.h"
#include "tavolo/gui/Textausgabe.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace sektra2 {

namespace {

// Returns the text as typed, in UTF-8; numbers are not converted here but travel as strings into
// the calculation.
std::string S(const QLineEdit* e) { return e->text().toStdString(); }
// Colours of the window definition (0x00BBGGRR).
const QColor Hellgrau(0xE5, 0xE5, 0xE5);
// Hellgrau marks fields that are not the current input of an axis (ModusAchse), Grau those that
// are disabled outside EC2 (ZeigeAchse).
const QColor Grau(0xD0, 0xD0, 0xD0);

// nurLesen is meant for result fields, which the user can select and copy but not edit. EditLCol
// starts this way too, but ModusAchse opens it when its box is ticked.
QLineEdit* Wertfeld(QWidget* eltern, const char* name, bool nurLesen = false)
{
    auto* e = platform::NeuBenannt<QLineEdit>(name, eltern);
    e->setReadOnly(nurLesen);
    e->setMaximumWidth(90);
    platform::AlsZahlfeld(*e);
    return e;
}

QLabel* Etikett(QWidget* eltern, const char* name, const QString& t = {})
{
    auto* l = platform::NeuBenannt<QLabel>(name, eltern);
    l->setText(t);
    return l;
}

// Changes only the base colour in a copy of the widget's palette, so the other palette entries are
// kept.
void Farbe(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// Any colour other than red and blue is shown in black.
void Schrift(QLabel* l, MSVFarbe f)
{
    const char* c = f == MSVFarbe::Rot ? "red" : f == MSVFarbe::Blau ? "blue" : "black";
    l->setStyleSheet(QString("color: %1").arg(c));
}

// Writes a result into a field that may also be an input. Without a value the field keeps what the
// user typed. An equal text is not written again, because setText would move the cursor to the end
// in the middle of typing.
void Setze(QLineEdit* e, const std::optional<std::string>& t)
{
    if (t && e->text() != Q(*t)) e->setText(Q(*t));
}

} // namespace

// Builds the window in four steps whose order matters: create the widgets with their start values,
// connect the signals, fill the material lists with the calculation blocked, and set the display
// of both axes. No calculation takes place here; the first one comes with showEvent.
TModellstuetze::TModellstuetze(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Modellstuetze");
    setWindowTitle("Modellstützenverfahren + Querschnittsbemessung (gemäß Normung vor dem 01.07.2012)");
    auto* haupt = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel("Projekt / Bauteil", this));
    EditTitel = platform::NeuBenannt<QLineEdit>("EditTitel", this);
    // The same length as in BtnTextClick, which cuts the title to 65 characters.
    EditTitel->setMaxLength(65);
    kopf->addWidget(EditTitel, 1);
    CheckNetto = platform::NeuBenannt<QRadioButton>("CheckNetto", this);
    CheckNetto->setText("Netto-QS Beton");
    CheckNetto->setToolTip("Aussparungen im Beton werden berücksichtigt");
    CheckBrutto = platform::NeuBenannt<QRadioButton>("CheckBrutto", this);
    CheckBrutto->setText("Brutto-QS Beton");
    CheckBrutto->setToolTip("Aussparungen werden nicht berücksichtigt");
    kopf->addWidget(CheckNetto);
    kopf->addWidget(CheckBrutto);
    haupt->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links);

    // Standard and materials.
    PCNormung = platform::NeuBenannt<QTabWidget>("PCNormung", this);
    auto* ts01 = platform::NeuBenannt<QWidget>("TS01", PCNormung);
    auto* g1 = new QGridLayout(ts01);
    AuswahlBeton1 = platform::NeuBenannt<QComboBox>("AuswahlBeton1", ts01);
    AuswahlStahl1 = platform::NeuBenannt<QComboBox>("AuswahlStahl1", ts01);
    g1->addWidget(new QLabel("Beton", ts01), 0, 0);
    g1->addWidget(AuswahlBeton1, 0, 1);
    g1->addWidget(new QLabel("Stahl", ts01), 1, 0);
    g1->addWidget(AuswahlStahl1, 1, 1);
    LabelFcd = Etikett(ts01, "LabelFcd");
    LabelFyd = Etikett(ts01, "LabelFyd");
    g1->addWidget(LabelFcd, 2, 0, 1, 2);
    g1->addWidget(LabelFyd, 3, 0, 1, 2);
    PCNormung->addTab(ts01, "ÖNorm B 4700");
    auto* ts02 = platform::NeuBenannt<QWidget>("TS02", PCNormung);
    auto* g2 = new QGridLayout(ts02);
    AuswahlBeton2 = platform::NeuBenannt<QComboBox>("AuswahlBeton2", ts02);
    AuswahlStahl2 = platform::NeuBenannt<QComboBox>("AuswahlStahl2", ts02);
    EditAlpha = Wertfeld(ts02, "EditAlpha");
    // Start values such as this one are set before any signal is connected, so they start no
    // calculation.
    EditAlpha->setText("1,00");
    g2->addWidget(new QLabel("Beton", ts02), 0, 0);
    g2->addWidget(AuswahlBeton2, 0, 1);
    g2->addWidget(new QLabel("Stahl", ts02), 1, 0);
    g2->addWidget(AuswahlStahl2, 1, 1);
    g2->addWidget(new QLabel("alpha * f.cd", ts02), 2, 0);
    g2->addWidget(EditAlpha, 2, 1);
    LabelFcd2 = Etikett(ts02, "LabelFcd2");
    LabelFyd2 = Etikett(ts02, "LabelFyd2");
    g2->addWidget(LabelFcd2, 3, 0, 1, 2);
    g2->addWidget(LabelFyd2, 4, 0, 1, 2);
    PCNormung->addTab(ts02, "     EC2        ");
    links->addWidget(PCNormung);

    // Section.
    PCQuerschnitt = platform::NeuBenannt<QTabWidget>("PCQuerschnitt", this);
    auto* tsR = platform::NeuBenannt<QWidget>("TSRechteck", PCQuerschnitt);
    auto* gr = new QGridLayout(tsR);
    EditBreite = Wertfeld(tsR, "EditBreite");
    EditHoehe = Wertfeld(tsR, "EditHoehe");
    EditD12 = Wertfeld(tsR, "EditD12");
    EditDBu = Wertfeld(tsR, "EditDBu");
    EditRDi = Wertfeld(tsR, "EditRDi");
    int z = 0;
    // The first entry is written out as std::pair to fix the element type; the braced entries
    // after it are converted to it. z counts the grid rows on, so the fields take rows 0 to 4 and
    // the next widgets begin at row 5.
    for (auto [t, e] : {std::pair{"b [m]", EditBreite}, {"h [m]", EditHoehe}, {"d.1 [m]", EditD12}, {"d.bü [m]", EditDBu},
                        {"d.i [m]", EditRDi}}) {
        gr->addWidget(new QLabel(t, tsR), z, 0);
        gr->addWidget(e, z++, 1);
    }
    CheckR2 = platform::NeuBenannt<QToolButton>("CheckR2", tsR);
    CheckR2->setText("R2");
    CheckR4 = platform::NeuBenannt<QToolButton>("CheckR4", tsR);
    CheckR4->setText("R4");
    // The group makes the two tool buttons exclusive, so exactly one of R2 and R4 is down once
    // CheckR2 has been set below.
    auto* rGruppe = new QButtonGroup(tsR);
    for (QToolButton* b : {CheckR2, CheckR4}) {
        b->setCheckable(true);
        rGruppe->addButton(b);
    }
    CheckR2->setChecked(true);
    gr->addWidget(CheckR2, z, 0);
    gr->addWidget(CheckR4, z++, 1);
    CheckRechtBew1 = platform::NeuBenannt<QRadioButton>("CheckRechtBew1", tsR);
    CheckRechtBew1->setText("Bew. verschmiert");
    CheckRechtBew1->setChecked(true);
    RadioButton3 = platform::NeuBenannt<QRadioButton>("RadioButton3", tsR);
    RadioButton3->setText("Anzahl Bew.stäbe");
    EditRAnzBew = platform::NeuBenannt<QSpinBox>("EditRAnzBew", tsR);
    // Starting from 4 in steps of 2, the arrows give 4, 6, 8 and so on. Choosing R4 changes the
    // step to 4.
    EditRAnzBew->setRange(4, 400);
    EditRAnzBew->setSingleStep(2);
    // Matches the start state "Bew. verschmiert"; the handler of RadioButton3 enables the count
    // when it is needed.
    EditRAnzBew->setEnabled(false);
    gr->addWidget(CheckRechtBew1, z++, 0, 1, 2);
    gr->addWidget(RadioButton3, z, 0);
    gr->addWidget(EditRAnzBew, z++, 1);
    PCQuerschnitt->addTab(tsR, "Rechteck");
    auto* tsK = platform::NeuBenannt<QWidget>("TSKreis", PCQuerschnitt);
    auto* gk = new QGridLayout(tsK);
    EditDA = Wertfeld(tsK, "EditDA");
    EditDI = Wertfeld(tsK, "EditDI");
    EditD12K = Wertfeld(tsK, "EditD12K");
    EditDBuK = Wertfeld(tsK, "EditDBuK");
    // Starts again at 0, since the circle page has a grid of its own.
    z = 0;
    for (auto [t, e] : {std::pair{"d.a [m]", EditDA}, {"d.i [m]", EditDI}, {"d.1 [m]", EditD12K}, {"d.bü [m]", EditDBuK}}) {
        gk->addWidget(new QLabel(t, tsK), z, 0);
        gk->addWidget(e, z++, 1);
    }
    CheckKreisBew1 = platform::NeuBenannt<QRadioButton>("CheckKreisBew1", tsK);
    CheckKreisBew1->setText("Bew. verschmiert");
    CheckKreisBew1->setChecked(true);
    RadioButton1 = platform::NeuBenannt<QRadioButton>("RadioButton1", tsK);
    RadioButton1->setText("Anzahl Bew.stäbe");
    EditKAnzBew = platform::NeuBenannt<QSpinBox>("EditKAnzBew", tsK);
    EditKAnzBew->setRange(6, 400);
    EditKAnzBew->setEnabled(false);
    gk->addWidget(CheckKreisBew1, z++, 0, 1, 2);
    gk->addWidget(RadioButton1, z, 0);
    gk->addWidget(EditKAnzBew, z++, 1);
    PCQuerschnitt->addTab(tsK, "Kreis");
    auto* tsS = platform::NeuBenannt<QWidget>("TSSektra2", PCQuerschnitt);
    auto* gs = new QVBoxLayout(tsS);
    // This page has no inputs; Zeige fills its two labels from the result.
    Labelh = Etikett(tsS, "Labelh");
    LabelSektra2 = Etikett(tsS, "LabelSektra2");
    gs->addWidget(Labelh);
    gs->addWidget(LabelSektra2);
    gs->addStretch();
    PCQuerschnitt->addTab(tsS, "Sektra2-Querschnitt");
    links->addWidget(PCQuerschnitt);
    LabelAc = Etikett(this, "LabelAc");
    LabelAc2 = Etikett(this, "LabelAc2");
    LabelAc3 = Etikett(this, "LabelAc3");
    LabelAc2->hide();
    LabelAc3->hide();
    links->addWidget(LabelAc);

    // Forces.
    auto* kraefte = platform::NeuBenannt<QGroupBox>("GroupBoxN", this);
    kraefte->setTitle("Resultierende Beanspruchungen");
    auto* gn = new QGridLayout(kraefte);
    EditNx = Wertfeld(kraefte, "EditNx");
    EditNue = Wertfeld(kraefte, "EditNue", true);
    EditMy = Wertfeld(kraefte, "EditMy", true);
    EditMz = Wertfeld(kraefte, "EditMz", true);
    CheckKnickenZ = platform::NeuBenannt<QCheckBox>("CheckKnickenZ", kraefte);
    CheckKnickenZ->setText("zweiachsige Beanspruchung (My + Mz)");
    gn->addWidget(new QLabel("N.x [kN]", kraefte), 0, 0);
    gn->addWidget(EditNx, 0, 1);
    gn->addWidget(new QLabel("nue", kraefte), 0, 2);
    gn->addWidget(EditNue, 0, 3);
    gn->addWidget(new QLabel("M.y [kNm]", kraefte), 1, 0);
    gn->addWidget(EditMy, 1, 1);
    gn->addWidget(new QLabel("M.z [kNm]", kraefte), 1, 2);
    gn->addWidget(EditMz, 1, 3);
    gn->addWidget(CheckKnickenZ, 2, 0, 1, 4);
    EditK2 = platform::NeuBenannt<QSpinBox>("EditK2", kraefte);
    EditK2->setRange(1, 20);
    EditK2->setValue(10);
    gn->addWidget(new QLabel("max. Iterationen K2", kraefte), 3, 0, 1, 2);
    gn->addWidget(EditK2, 3, 2);
    links->addWidget(kraefte);

    BaueAchse(Y, "y");
    BaueAchse(Z, "z");
    // The loop relies on BaueAchse having created both group boxes of each axis. Every axis gets a
    // column of its own, which lets ZeigeBreite hide the z column and narrow the window.
    for (Achse* a : {&Y, &Z}) {
        auto* spalte = new QVBoxLayout;
        spalte->addWidget(a->GroupBoxM);
        spalte->addWidget(a->GroupBox);
        spalte->addStretch();
        mitte->addLayout(spalte);
    }
    // The creep number is entered once, for y; VerbindeAchse copies it to z.
    Z.EditPhi->setReadOnly(true);

    LabelBewehrung = Etikett(this, "LabelBewehrung");
    LabelAsmin = Etikett(this, "LabelAsmin");
    haupt->addWidget(LabelBewehrung);
    haupt->addWidget(LabelAsmin);
    auto* knoepfe = new QHBoxLayout;
    BtnText = platform::NeuBenannt<QPushButton>("BtnText", this);
    BtnText->setText("num. Erg.");
    BtnText->setToolTip("Ausgabe der numerischen Ergebnisse");
    BtnOK = platform::NeuBenannt<QPushButton>("BtnOK", this);
    BtnOK->setText("Q + LF");
    BtnOK->setToolTip("nur Querschnitt + Lastfall erzeugen, keine Bemessung");
    BtnQuerschnitt = platform::NeuBenannt<QPushButton>("BtnQuerschnitt", this);
    BtnQuerschnitt->setText("Bemessung");
    BtnQuerschnitt->setToolTip("Querschnitt erzeugen + bemessen");
    // Makes the Enter key start the design.
    BtnQuerschnitt->setDefault(true);
    btn_esc = platform::NeuBenannt<QPushButton>("btn_esc", this);
    btn_esc->setText("Schließen");
    btn_esc->setToolTip("Fenster schließen");
    knoepfe->addWidget(BtnText);
    knoepfe->addStretch();
    for (QPushButton* b : {BtnOK, BtnQuerschnitt, btn_esc}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    // Every input recomputes.
    const auto neu = [this] { BerechneModellstuetze(); };
    for (QLineEdit* e : {EditBreite, EditHoehe, EditD12, EditDBu, EditRDi, EditDA, EditDI, EditD12K, EditDBuK, EditNx, EditAlpha})
        connect(e, &QLineEdit::textChanged, this, neu);
    for (QComboBox* c : {AuswahlBeton1, AuswahlStahl1, AuswahlBeton2, AuswahlStahl2})
        connect(c, &QComboBox::currentIndexChanged, this, neu);
    for (QTabWidget* t : {PCNormung, PCQuerschnitt}) connect(t, &QTabWidget::currentChanged, this, neu);
    for (QSpinBox* s : {EditRAnzBew, EditKAnzBew, EditK2}) connect(s, &QSpinBox::valueChanged, this, neu);
    // One connection serves both buttons: they exclude each other, so choosing CheckBrutto also
    // toggles CheckNetto. The choice goes into the shared settings as 1 or 0, from where showEvent
    // restores it.
    connect(CheckNetto, &QRadioButton::toggled, this, [this] {
        Einstellungen[EditorPos::NettoBetonflaeche] = CheckNetto->isChecked() ? 1 : 0;
        BerechneModellstuetze();
    });
    // Switching between R2 and R4 toggles both buttons; the one that goes up returns at once, so
    // only the newly chosen one acts.
    connect(CheckR2, &QToolButton::toggled, this, [this](bool an) {
        if (!an) return;
        EditRAnzBew->setSingleStep(2);
        BerechneModellstuetze();
    });
    connect(CheckR4, &QToolButton::toggled, this, [this](bool an) {
        if (!an) return;
        EditRAnzBew->setSingleStep(4);
        const int n = EditRAnzBew->value();
        // Rounds up to the next multiple of 4: 6 bars become (6 / 4 + 1) * 4 = 8, while 8 stays.
        // The result never leaves the range, as 398 gives 400, the upper limit.
        if (n % 4 != 0) EditRAnzBew->setValue((n / 4 + 1) * 4);
        BerechneModellstuetze();
    });
    // Choosing "Bew. verschmiert" toggles this button off, so CheckRechtBew1 needs no connection
    // of its own. RadioButton1 does the same on the circle page.
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool an) {
        EditRAnzBew->setEnabled(an);
        BerechneModellstuetze();
    });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        EditKAnzBew->setEnabled(an);
        BerechneModellstuetze();
    });
    connect(CheckKnickenZ, &QCheckBox::toggled, this, [this] {
        ZeigeBreite();
        BerechneModellstuetze();
    });
    VerbindeAchse(Y);
    VerbindeAchse(Z);
    connect(BtnText, &QPushButton::clicked, this, &TModellstuetze::BtnTextClick);
    connect(BtnQuerschnitt, &QPushButton::clicked, this, &TModellstuetze::BtnQuerschnittClick);
    connect(BtnOK, &QPushButton::clicked, this, &TModellstuetze::BtnOKClick);
    connect(btn_esc, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate: the material table, the z groups hidden.
    rechnetGerade_ = true;
    // If the material table cannot be read, the two editor actions are hidden, provided there is
    // an editor window. Construction goes on all the same, which is why fuelle has to cope with
    // empty lists.
    if (!LeseBaustoffeMSV(ProgrammPfad + std::string(MSVDateiName), msv_))
        if (TGraphEingabe* g = GraphEingabe()) {
            if (QAction* a = g->Aktion("Modellsttzenverfahren1")) a->setVisible(false);
            if (QAction* a = g->Aktion("N13")) a->setVisible(false);
        }
    // Fills a list and selects its standard entry; an empty list gets index -1, meaning no
    // selection, and Eingabe passes that on unchanged.
    const auto fuelle = [](QComboBox* c, const platform::Sammlung<TMaterial>& l, int standard) {
        for (const std::string& n : MSVNamen(l)) c->addItem(Q(n));
        c->setCurrentIndex(l.Leer() ? -1 : standard);
    };
    fuelle(AuswahlBeton1, msv_.BetonOENorm, msv_.StandardBetonOENorm);
    fuelle(AuswahlStahl1, msv_.StahlOENorm, msv_.StandardStahlOENorm);
    fuelle(AuswahlBeton2, msv_.BetonEC2, msv_.StandardBetonEC2);
    fuelle(AuswahlStahl2, msv_.StahlEC2, msv_.StandardStahlEC2);
    rechnetGerade_ = false;
    // Brings the read-only states, colours and window width into line with the buttons as they
    // were set above.
    ModusAchse(Y);
    ModusAchse(Z);
    ZeigeBreite();
}

// Creates the widgets of one axis and puts them into the given Achse; s is "y" or "z" and serves
// both as name suffix and as the switch between the titles. The caller places the two group boxes
// in a layout and connects the fields through VerbindeAchse.
void TModellstuetze::BaueAchse(Achse& a, const char* s)
{
    const QString x = s;
    // Builds an object name from stem and axis, so "EditM0" with "y" gives "EditM0y". The string
    // behind c_str() lives only until the end of the full expression, so the pointer must not be
    // stored.
    auto n = [&](const char* stamm) { return (QString(stamm) + x).toStdString(); };
    a.GroupBoxM = platform::NeuBenannt<QGroupBox>(n("GroupBoxM").c_str(), this);
    a.GroupBoxM->setTitle(x == "y" ? " Biegemoment My  " : " Biegemoment Mz ");
    auto* gm = new QGridLayout(a.GroupBoxM);
    a.CheckM0 = platform::NeuBenannt<QRadioButton>(n("CheckM0").c_str(), a.GroupBoxM);
    a.CheckM0->setText("M.0 gegeben");
    a.CheckM0->setChecked(true);
    a.CheckE0 = platform::NeuBenannt<QRadioButton>(n("CheckE0").c_str(), a.GroupBoxM);
    a.CheckE0->setText("e.01 / e.02 gegeben");
    a.CheckE0->setToolTip("nur für unverschieblich gehaltene Druckglieder mit starrer o. elast. Einspannung");
    a.EditM0 = Wertfeld(a.GroupBoxM, n("EditM0").c_str());
    a.EditE0 = Wertfeld(a.GroupBoxM, n("EditE0").c_str());
    a.EditE01 = Wertfeld(a.GroupBoxM, n("EditE01").c_str());
    a.EditE02 = Wertfeld(a.GroupBoxM, n("EditE02").c_str());
    // Both are results: the moment from e.01 and e.02 and the minimum moment are written by
    // ZeigeAchse.
    a.EditM012 = Wertfeld(a.GroupBoxM, n("EditM012").c_str(), true);
    a.EditMmin = Wertfeld(a.GroupBoxM, n("EditMmin").c_str(), true);
    gm->addWidget(a.CheckM0, 0, 0, 1, 2);
    // Row 0 holds the first radio button, M.0 and e.0 take rows 1 and 2, the second radio button
    // row 3 and the remaining fields rows 4 to 7.
    int z = 1;
    for (auto [t, e] : {std::pair{"M.0 [kNm]", a.EditM0}, {"e.0 [m]", a.EditE0}}) {
        gm->addWidget(new QLabel(t, a.GroupBoxM), z, 0);
        gm->addWidget(e, z++, 1);
    }
    gm->addWidget(a.CheckE0, z++, 0, 1, 2);
    for (auto [t, e] : {std::pair{"e.01 [m]", a.EditE01}, {"e.02 [m]", a.EditE02}, {"M.0 [kNm]", a.EditM012},
                        {"min M [kNm]", a.EditMmin}}) {
        gm->addWidget(new QLabel(t, a.GroupBoxM), z, 0);
        gm->addWidget(e, z++, 1);
    }

    a.GroupBox = platform::NeuBenannt<QGroupBox>((x == "y" ? "GroupBoxY" : "GroupBoxZ"), this);
    a.GroupBox->setTitle(x == "y" ? " MSV mit Knicken um y-Achse " : " MSV mit Knicken um die z-Achse ");
    auto* g = new QGridLayout(a.GroupBox);
    a.EditL0 = Wertfeld(a.GroupBox, n("EditL0").c_str());
    a.CheckLCol = platform::NeuBenannt<QCheckBox>(n("CheckLCol").c_str(), a.GroupBox);
    a.CheckLCol->setText("L.col [m]");
    a.EditLCol = Wertfeld(a.GroupBox, n("EditLCol").c_str(), true);
    a.EditPhi = Wertfeld(a.GroupBox, n("EditPhi").c_str());
    a.EditVM = Wertfeld(a.GroupBox, n("EditVM").c_str());
    a.EditVM->setToolTip("Verhältnis der Biegemomente aus ständiger Last und max. Last");
    a.EditLamda = Wertfeld(a.GroupBox, n("EditLamda").c_str(), true);
    a.EditEA = Wertfeld(a.GroupBox, n("EditEA").c_str(), true);
    z = 0;
    g->addWidget(new QLabel("Knicklänge (Eulerfall 2) L.0 [m]", a.GroupBox), z, 0);
    g->addWidget(a.EditL0, z++, 1);
    g->addWidget(a.CheckLCol, z, 0);
    g->addWidget(a.EditLCol, z++, 1);
    for (auto [t, e] : {std::pair{"Kriechzahl phi", a.EditPhi}, {"M.g,d / M.g+q,d", a.EditVM}, {"Schlankheit lamda", a.EditLamda},
                        {"e.a [m]", a.EditEA}}) {
        g->addWidget(new QLabel(t, a.GroupBox), z, 0);
        g->addWidget(e, z++, 1);
    }
    // This label and Label30 keep the text given here; the other labels of the group are filled by
    // ZeigeAchse.
    a.LabelK01 = Etikett(a.GroupBox, n("LabelK01").c_str(), "25");
    a.LabelK02 = Etikett(a.GroupBox, n("LabelK02").c_str());
    a.LabelK03 = Etikett(a.GroupBox, n("LabelK03").c_str());
    a.LabelK1 = Etikett(a.GroupBox, n("LabelK1").c_str());
    a.LabelK2 = Etikett(a.GroupBox, n("LabelK2").c_str());
    a.Labele2b = Etikett(a.GroupBox, n("Labele2b").c_str());
    a.LabelE2 = Etikett(a.GroupBox, n("LabelE2").c_str());
    a.Label30 = Etikett(a.GroupBox, n("Label30").c_str(), "M.ges = M.0 + M.a + M.2");
    a.LabelMtot = Etikett(a.GroupBox, n("LabelMtot").c_str());
    a.LabelEinwirkungen = Etikett(a.GroupBox, n("LabelEinwirkungen").c_str());
    a.LabelMmin = Etikett(a.GroupBox, n("LabelMmin").c_str());
    // The labels continue below the fields, from row 6 to row 16, each over both columns.
    for (QLabel* l : {a.LabelK01, a.LabelK02, a.LabelK03, a.LabelK1, a.LabelK2, a.Labele2b, a.LabelE2, a.Label30, a.LabelMtot,
                      a.LabelEinwirkungen, a.LabelMmin})
        g->addWidget(l, z++, 0, 1, 2);
}

// Connects the inputs of one axis. The lambdas hold the axis by reference, so it must live as long
// as its widgets and must not move. Called once per axis, as a second call would double each
// connection.
void TModellstuetze::VerbindeAchse(Achse& a)
{
    const auto neu = [this] { BerechneModellstuetze(); };
    // EditM0, EditE0, EditLCol and EditPhi are also written by ZeigeAchse; the flag checked in
    // BerechneModellstuetze stops those changes from looping.
    for (QLineEdit* e : {a.EditM0, a.EditE0, a.EditE01, a.EditE02, a.EditL0, a.EditLCol, a.EditPhi, a.EditVM})
        connect(e, &QLineEdit::textChanged, this, neu);
    // The field typed into last is the input (M.0 mode).
    connect(a.EditM0, &QLineEdit::textEdited, this, [this, &a] {
        if (!a.M0Eingabe) {
            a.M0Eingabe = true;
            ModusAchse(a);
            BerechneModellstuetze();
        }
    });
    connect(a.EditE0, &QLineEdit::textEdited, this, [this, &a] {
        if (a.M0Eingabe) {
            a.M0Eingabe = false;
            ModusAchse(a);
            BerechneModellstuetze();
        }
    });
    // Connected for this button only: CheckM0 is its counterpart in the same group box, so
    // choosing either one toggles CheckE0.
    connect(a.CheckE0, &QRadioButton::toggled, this, [this, &a] {
        ModusAchse(a);
        BerechneModellstuetze();
    });
    connect(a.CheckLCol, &QCheckBox::toggled, this, [this, &a] {
        ModusAchse(a);
        BerechneModellstuetze();
    });
    // Copies each change of phi, typed or calculated, from y to z. It is connected in the call for
    // Y only, since z is the receiving side.
    if (&a == &Y) connect(Y.EditPhi, &QLineEdit::textChanged, this, [this](const QString& t) { Z.EditPhi->setText(t); });
}

// Shows which fields of an axis are input. With e.01 / e.02 chosen, M.0 and e.0 are locked;
// otherwise both stay editable, and white marks the one typed into last. Changes display only, so
// callers that alter the mode calculate afterwards themselves.
void TModellstuetze::ModusAchse(Achse& a)
{
    const bool e0 = a.CheckE0->isChecked();
    a.EditM0->setReadOnly(e0);
    a.EditE0->setReadOnly(e0);
    a.EditE01->setReadOnly(!e0);
    a.EditE02->setReadOnly(!e0);
    Farbe(a.EditM0, !e0 && a.M0Eingabe ? Qt::white : Hellgrau);
    Farbe(a.EditE0, !e0 && !a.M0Eingabe ? Qt::white : Hellgrau);
    Farbe(a.EditE01, e0 ? Qt::white : Hellgrau);
    Farbe(a.EditE02, e0 ? Qt::white : Hellgrau);
    // L.col is typed in only while its box is ticked; otherwise the field just shows the
    // calculated value.
    a.EditLCol->setReadOnly(!a.CheckLCol->isChecked());
    Farbe(a.EditLCol, a.CheckLCol->isChecked() ? Qt::white : Hellgrau);
}

// Shows or hides the z column and sets the width to suit: 885 with both axes, 607 with y alone.
// The height stays as it is.
void TModellstuetze::ZeigeBreite()
{
    const bool z = CheckKnickenZ->isChecked();
    Z.GroupBox->setVisible(z);
    Z.GroupBoxM->setVisible(z);
    resize(z ? 885 : 607, height());
}

// Gathers the window into one input record without changing anything. It takes both standards, all
// section forms and both axes, whichever tabs are open; Norm, Form and Zweiachsig tell which of
// them is chosen.
ModellstuetzenEingabe TModellstuetze::Eingabe() const
{
    ModellstuetzenEingabe e;
    e.Titel = S(EditTitel);
    e.Netto = CheckNetto->isChecked();
    // Depends on the order in which the tabs were added: 0 is ÖNorm, 1 is EC2.
    e.Norm = PCNormung->currentIndex() == 1 ? MSVNorm::EC2 : MSVNorm::OENorm;
    e.BetonOENorm = AuswahlBeton1->currentIndex();
    e.StahlOENorm = AuswahlStahl1->currentIndex();
    e.BetonEC2 = AuswahlBeton2->currentIndex();
    e.StahlEC2 = AuswahlStahl2->currentIndex();
    e.Alpha = S(EditAlpha);
    // Again by tab order: 1 is the circle, 2 the Sektra2 section, and anything else counts as the
    // rectangle.
    e.Form = PCQuerschnitt->currentIndex() == 1 ? MSVForm::Kreis : PCQuerschnitt->currentIndex() == 2 ? MSVForm::Sektra2 : MSVForm::Rechteck;
    e.Breite = S(EditBreite);
    e.Hoehe = S(EditHoehe);
    e.D12 = S(EditD12);
    e.DBu = S(EditDBu);
    e.RDi = S(EditRDi);
    e.R4 = CheckR4->isChecked();
    // True means single bars, with the count from EditRAnzBew; false means the reinforcement is
    // spread evenly, yet the count is still filled in.
    e.RechteckStaebe = RadioButton3->isChecked();
    e.RechteckAnzahl = EditRAnzBew->value();
    e.DA = S(EditDA);
    e.DI = S(EditDI);
    e.D12K = S(EditD12K);
    e.DBuK = S(EditDBuK);
    e.KreisStaebe = RadioButton1->isChecked();
    e.KreisAnzahl = EditKAnzBew->value();
    e.Nx = S(EditNx);
    e.Zweiachsig = CheckKnickenZ->isChecked();
    e.K2Durchgaenge = EditK2->value();
    // Pairs the widgets of each axis with its part of the record, so a new field of an axis needs
    // just one line here.
    for (auto [a, x] : {std::pair{&Y, &e.Y}, {&Z, &e.Z}}) {
        x->E0Modus = a->CheckE0->isChecked();
        x->M0Eingabe = a->M0Eingabe;
        x->M0 = S(a->EditM0);
        x->E0 = S(a->EditE0);
        x->E01 = S(a->EditE01);
        x->E02 = S(a->EditE02);
        x->L0 = S(a->EditL0);
        x->LCol = S(a->EditLCol);
        x->LColEigen = a->CheckLCol->isChecked();
        x->Phi = S(a->EditPhi);
        x->VM = S(a->EditVM);
    }
    return e;
}

// The slot behind the inputs. It returns at once while a calculation or a fill is under way, since
// Zeige writes to fields whose signals lead back here.
void TModellstuetze::BerechneModellstuetze()
{
    if (rechnetGerade_) return;
    rechnetGerade_ = true;
    // Takes back the red that BtnQuerschnittClick may have set; the colour belongs to a design
    // that no longer fits the changed input.
    LabelBewehrung->setStyleSheet("color: black");
    // The namespace has to be written out: inside the class the plain name finds the member
    // function, which takes no arguments.
    erg_ = sektra2::BerechneModellstuetze(Eingabe(), msv_);
    Zeige(erg_);
    rechnetGerade_ = false;
}

// Writes the results of one axis. Fields that can also be input go through Setze, which leaves
// them alone when there is no value; pure results are set directly. Must run with rechnetGerade_
// set, because several of these fields are connected to the calculation.
void TModellstuetze::ZeigeAchse(Achse& a, const MSVAchsErgebnis& r, bool ec2)
{
    Setze(a.EditM0, r.M0);
    Setze(a.EditE0, r.E0);
    Setze(a.EditM012, r.M012);
    Setze(a.EditMmin, r.Mmin);
    Setze(a.EditLCol, r.LCol);
    Setze(a.EditPhi, r.Phi);
    a.EditLamda->setText(Q(r.Lamda));
    a.EditEA->setText(Q(r.EA));
    a.CheckLCol->setEnabled(ec2);
    // Unticking the box fires its handler, which locks and greys EditLCol through ModusAchse; the
    // calculation also asked for there is held back by the flag.
    if (!ec2) a.CheckLCol->setChecked(false);
    // Creep number and moment ratio can be edited under EC2 only. When they are enabled again they
    // turn white, except for phi of the z axis, which is a read-only copy of y.
    for (QLineEdit* e : {a.EditPhi, a.EditVM}) {
        e->setEnabled(ec2);
        if (!ec2) Farbe(e, Grau);
        else if (e == a.EditVM || &a == &Y) Farbe(e, Qt::white);
    }
    a.LabelK1->setText(Q(r.K1));
    a.LabelK02->setText(Q(r.K02));
    a.LabelK03->setText(Q(r.K03));
    a.LabelK2->setText(Q(r.K2Text));
    Schrift(a.LabelK2, r.K2Farbe);
    a.Labele2b->setText(Q(r.e2b));
    a.LabelE2->setText(Q(r.E2));
    a.LabelMtot->setText(Q(r.Mtot));
    a.LabelEinwirkungen->setText(Q(r.Einwirkungen));
    a.LabelMmin->setText(Q(r.MminLabel));
}

// Spreads a result over the window and expects the caller to have set rechnetGerade_. Both
// BerechneModellstuetze and BtnQuerschnittClick use it, so it leaves the colour of LabelBewehrung
// to them.
void TModellstuetze::Zeige(const ModellstuetzenErgebnis& r)
{
    // The result texts separate lines with "\r\n", while the labels get a plain "\n".
    const auto nl = [](std::string s) {
        ErsetzeText(s, "\r\n", "\n");
        return Q(s);
    };
    LabelFcd->setText(nl(r.LabelFcd));
    LabelFyd->setText(nl(r.LabelFyd));
    // Both standards show the same pair of strengths, so the second page copies the labels of the
    // first.
    LabelFcd2->setText(LabelFcd->text());
    LabelFyd2->setText(LabelFyd->text());
    for (QComboBox* c : {AuswahlBeton1, AuswahlStahl1, AuswahlBeton2, AuswahlStahl2}) c->setEnabled(r.BaustoffeFrei);
    // These labels are refreshed only while their page is open. Changing the tab calculates anew,
    // so they are filled when the page is opened.
    if (PCQuerschnitt->currentIndex() == 2) {
        Labelh->setText(nl(r.Labelh));
        LabelSektra2->setText(nl(r.LabelSektra2));
    }
    LabelAc->setText(Q(r.LabelAc));
    LabelAc2->setText(Q(r.LabelAc));
    LabelAc3->setText(Q(r.LabelAc));
    EditNue->setText(Q(r.Nue));
    const bool ec2 = PCNormung->currentIndex() == 1;
    ZeigeAchse(Y, r.Y, ec2);
    ZeigeAchse(Z, r.Z, ec2);
    EditMy->setText(Q(r.My));
    EditMz->setText(Q(r.Mz));
    // The result decides whether a design can be started with the present input.
    BtnQuerschnitt->setEnabled(r.BemessungFrei);
    LabelBewehrung->setText(nl(r.LabelBewehrung));
    LabelAsmin->setText(Q(r.LabelAsmin));
}

// Takes over the setting for net or gross concrete area, which may have changed since the last
// showing, and calculates once. The flag holds back the calculation that toggling CheckNetto would
// start; the call after it covers the case where nothing toggled.
void TModellstuetze::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this);
    rechnetGerade_ = true;
    (Einstellungen[EditorPos::NettoBetonflaeche] == 1 ? CheckNetto : CheckBrutto)->setChecked(true);
    rechnetGerade_ = false;
    BerechneModellstuetze();
    QDialog::showEvent(e);
}

void TModellstuetze::BtnTextClick()
{
    // The trimmed title is also stored in the global Systemtitel, so its effect reaches beyond
    // this report.
    Systemtitel = platform::ErsteZeichen(platform::Trimme(S(EditTitel)), 65);
    erg_.Werte.Bericht = "Projekt / Bauteil: " + Systemtitel + "\r\n\r\n" + erg_.Werte.Bericht;
    if (auto* t = TextausgabeFenster()) t->ShowNewText(SprachText("Ergebnisse", "Results"), erg_.Werte.Bericht);
}

// Brings the editor up to date after the section or load case has changed. Without an editor
// window the zoom, the load case list and the switches are skipped, but the pixel values are still
// calculated.
void TModellstuetze::EditorNeuZeichnen()
{
    if (TGraphEingabe* g = GraphEingabe()) {
        // At least 1 pixel each way, so that the zoom is never calculated for a width or height of
        // 0.
        ZoomAlles(std::max(1, g->Paint1->width()), std::max(1, g->Paint1->height()));
        g->SetzeLastfaelle();
        g->ZeigeSchalter();
    }
    PixelRechnen();
    // The hook may be unset, and calling an empty function object would fail.
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

// Creates the section and load case without a design. If a number field fails the check or the
// creation returns false, the window stays open and the editor is not redrawn.
void TModellstuetze::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, false)) return;   // the window is German only
    // While the flag is set, a changed field cannot start a calculation that would replace erg_
    // during the call.
    rechnetGerade_ = true;
    const bool ok = QuerschnittUndLastfall(Eingabe(), msv_, erg_);
    rechnetGerade_ = false;
    if (!ok) return;
    EditorNeuZeichnen();
    accept();
}

// Creates the section and designs it. The results are shown even if the design was not carried
// out, but only a completed one colours the label and redraws the editor. The window stays open,
// so the input can be varied and designed again.
void TModellstuetze::BtnQuerschnittClick()
{
    rechnetGerade_ = true;
    const MSVBemessung m = BemesseStuetze(Eingabe(), msv_, erg_);
    // Still under the flag: a recalculation started by these writes would overwrite the design
    // result in erg_.
    Zeige(erg_);
    rechnetGerade_ = false;
    if (!m.Ausgefuehrt) return;
    // Set after Zeige, and it lasts until the next input, when BerechneModellstuetze turns the
    // label black again.
    LabelBewehrung->setStyleSheet(m.Rot ? "color: red" : "color: black");
    EditorNeuZeichnen();
}

} // namespace sektra2
