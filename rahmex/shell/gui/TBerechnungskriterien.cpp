/*
 * Builds the five-page dialog of the calculation criteria and moves them between its controls and
 * KriterienEingabe. Eingabe reads the controls and ZeigeEingabe fills them, so a new criterion
 * needs a line in both. Construction and FormShow load the current values from
 * Berechnungsparameter and IntEinstellungen. OK hands the whole input to UebernehmeKriterien and
 * closes if that succeeds; the save button hands the same input to SpeichereKriterienVorgaben and
 * leaves the dialog open. Smaller handlers keep captions, borders and enabled states in step with
 * the controls.
 */
#include "rahmex/shell/gui/TBerechnungskriterien.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Steuerelemente.h"
#include "rahmex/calc/Laststufen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Kriteriengrenzen.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/TLastInkrementFrm.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Sole owner of the dialog, which is created without a Qt parent.
std::unique_ptr<TBerechnungskriterien> instanzBerechnungskriterien;

std::string S(const QString& s) { return s.toStdString(); }

// Edit with up-down buttons; the edit itself may be read-only while the buttons still step.
class AufAbFeld : public QSpinBox {
public:
    // Takes its range from the shared limits, cut to whole numbers, so the dialog and the other
    // users of Kriteriengrenzen work with the same bounds.
    AufAbFeld(const char* name, const Kriteriumsgrenze& g, bool nurKnoepfe, QWidget* eltern) : QSpinBox(eltern)
    {
        setObjectName(name);
        setRange(static_cast<int>(g.unten), static_cast<int>(g.oben));
        // A read-only edit rules out half-typed numbers; the value then moves in whole steps
        // inside the range.
        lineEdit()->setReadOnly(nurKnoepfe);
        setMaximumWidth(70);
    }
};

// In contrast to AufAbFeld there is no range here: the text goes as typed into KriterienEingabe.
QLineEdit* Edit(const char* name, QWidget* eltern)
{
    auto* e = platform::NeuBenannt<QLineEdit>(name, eltern);
    e->setMaximumWidth(90);
    return e;
}

QLabel* Einheit(const char* text, QWidget* eltern) { return new QLabel(text, eltern); }

// A label whose text the mouse can click.
QLabel* Klickbar(QLabel* l, QObject* filter)
{
    // The filter's eventFilter has to know the label, otherwise the click has no effect. The label
    // is returned so that the call can wrap its creation.
    l->installEventFilter(filter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// Builds page by page, then the buttons, then the connections, and loads values and captions last.
// The tabs get empty titles at first. Controls needed later are kept in members; the others are
// local and belong to their Qt parent.
TBerechnungskriterien::TBerechnungskriterien(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Berechnungskriterien");
    setModal(true);
    auto* haupt = new QVBoxLayout(this);
    seiten_ = platform::NeuBenannt<QTabWidget>("PageControl1", this);
    // Without scroll buttons the tab bar asks for room for all five tabs, so none is hidden at the
    // side.
    seiten_->setUsesScrollButtons(false);
    haupt->addWidget(seiten_);

    // "Übertragung 1": subdivision of the bars.
    auto* seite1 = platform::NeuBenannt<QWidget>("TabSheet1", seiten_);
    auto* gb2 = platform::NeuBenannt<QGroupBox>("GroupBox2", seite1);
    auto* r1 = new QGridLayout(gb2);
    // The one step field of this page that also accepts typing; the flag true on the others leaves
    // just the stepping.
    upDownMinTeil_ = new AufAbFeld("UpDownMinTeil", KriterienGrenzen::MinTeil, false, gb2);
    editLTeil_ = Edit("EditLTeil", gb2);
    upDownVouteTeil_ = new AufAbFeld("UpDownVouteTeil", KriterienGrenzen::VouteTeil, true, gb2);
    upDownVerf_ = new AufAbFeld("UpDownVerf", KriterienGrenzen::Verf, true, gb2);
    editMinTeilnachVerf_ = Edit("EditMinTeilnachVerf", gb2);
    r1->addWidget(platform::NeuBenannt<QLabel>("Label5", gb2), 0, 0);
    r1->addWidget(upDownMinTeil_, 0, 1);
    r1->addWidget(platform::NeuBenannt<QLabel>("Label17", gb2), 1, 0);
    r1->addWidget(editLTeil_, 1, 1);
    r1->addWidget(Einheit("[ m ]", gb2), 1, 2);
    r1->addWidget(platform::NeuBenannt<QLabel>("Label6", gb2), 2, 0);
    r1->addWidget(upDownVouteTeil_, 2, 1);
    r1->addWidget(platform::NeuBenannt<QLabel>("Label18", gb2), 3, 0);
    r1->addWidget(upDownVerf_, 3, 1);
    r1->addWidget(platform::NeuBenannt<QLabel>("Label19", gb2), 4, 0);
    r1->addWidget(editMinTeilnachVerf_, 4, 1);
    r1->addWidget(Einheit("[ m ]", gb2), 4, 2);
    auto* formel = new QHBoxLayout;
    auto* btnFormel = platform::NeuBenannt<QToolButton>("BtnFormel", gb2);
    btnFormel->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    upDownSteigung_ = new AufAbFeld("UpDownSteigung", KriterienGrenzen::Steigung, true, gb2);
    upDownMaxVerfeinerung_ = new AufAbFeld("UpDownMaxVerfeinerung", KriterienGrenzen::MaxVerfeinerung, true, gb2);
    formel->addWidget(platform::NeuBenannt<QLabel>("Label16", gb2));
    formel->addWidget(btnFormel);
    formel->addStretch();
    r1->addLayout(formel, 5, 0, 1, 3);
    auto* parameter = new QHBoxLayout;
    parameter->addWidget(new QLabel("m =", gb2));
    parameter->addWidget(upDownSteigung_);
    parameter->addSpacing(12);
    parameter->addWidget(new QLabel("N =", gb2));
    parameter->addWidget(upDownMaxVerfeinerung_);
    parameter->addStretch();
    r1->addLayout(parameter, 6, 0, 1, 3);
    // Empty until a slope is shown: EditSteigungChange and FormShow write its text.
    labFehler_ = platform::NeuBenannt<QLabel>("LabFehler", gb2);
    r1->addWidget(labFehler_, 7, 0, 1, 3);
    (new QVBoxLayout(seite1))->addWidget(gb2);
    seiten_->addTab(seite1, QString());

    // "Übertragung 2": extrapolation and the bar iteration.
    auto* seite2 = platform::NeuBenannt<QWidget>("TabSheet2", seiten_);
    auto* v2 = new QVBoxLayout(seite2);
    auto* gb7 = platform::NeuBenannt<QGroupBox>("GroupBox7", seite2);
    auto* r7 = new QHBoxLayout(gb7);
    // The frames are drawn as coloured borders around the two choices, and they also act as click
    // areas.
    shape1_ = platform::NeuBenannt<QFrame>("Shape1", gb7);
    shape2_ = platform::NeuBenannt<QFrame>("Shape2", gb7);
    extrapolation1_ = platform::NeuBenannt<QRadioButton>("CheckStabExtrapolation1", shape1_);
    extrapolation2_ = platform::NeuBenannt<QRadioButton>("CheckStabExtrapolation2", shape2_);
    // Needed because each radio button has its own frame as parent: Qt excludes radio buttons from
    // each other automatically only among siblings, so without the group both could be on.
    auto* extrapolation = new QButtonGroup(this);
    for (auto [rahmen, knopf] : {std::pair{shape1_, extrapolation1_}, std::pair{shape2_, extrapolation2_}}) {
        (new QVBoxLayout(rahmen))->addWidget(knopf);
        extrapolation->addButton(knopf);
        // Lets a click on the frame beside the button choose it as well.
        rahmen->installEventFilter(this);
        r7->addWidget(rahmen);
        // A switch fires toggled on both buttons. The handler derives both borders from the
        // present state, so the last call leaves the right picture.
        connect(knopf, &QRadioButton::toggled, this, [this] { CheckStabExtrapolationClick(); });
    }
    v2->addWidget(gb7);
    auto* gb3 = platform::NeuBenannt<QGroupBox>("GroupBox3", seite2);
    auto* r3 = new QGridLayout(gb3);
    upDownAnzItUeb_ = new AufAbFeld("UpDownAnzItUeb", KriterienGrenzen::AnzItUeb, true, gb3);
    editKonvergenzUe_ = Edit("EditKonvergenzUe", gb3);
    damp01_ = platform::NeuBenannt<QCheckBox>("CheckDamp01", gb3);
    r3->addWidget(platform::NeuBenannt<QLabel>("Label2", gb3), 0, 0);
    r3->addWidget(upDownAnzItUeb_, 0, 1);
    r3->addWidget(platform::NeuBenannt<QLabel>("Label1", gb3), 1, 0);
    r3->addWidget(editKonvergenzUe_, 1, 1);
    r3->addWidget(Einheit("[ m ]", gb3), 1, 2);
    r3->addWidget(damp01_, 2, 0, 1, 3);
    v2->addWidget(gb3);
    seiten_->addTab(seite2, QString());

    // "FEM-Lösung": load steps, iterations, limits.
    auto* seite3 = platform::NeuBenannt<QWidget>("TabSheet3", seiten_);
    auto* v3 = new QVBoxLayout(seite3);
    auto* gb4 = platform::NeuBenannt<QGroupBox>("GroupBox4", seite3);
    auto* r4 = new QGridLayout(gb4);
    editAnzInkr_ = Edit("EditAnzInkr", gb4);
    btnArtLastInkr_ = platform::NeuBenannt<QPushButton>("BtnArtLastInkr", gb4);
    // Push buttons in a QDialog are auto-default: with the focus on this one, Enter would press it
    // instead of OK. The other side buttons are set likewise.
    btnArtLastInkr_->setAutoDefault(false);
    editAnzItLS_ = Edit("EditAnzItLS", gb4);
    damp02_ = platform::NeuBenannt<QCheckBox>("CheckDamp02", gb4);
    r4->addWidget(platform::NeuBenannt<QLabel>("Label8", gb4), 0, 0);
    r4->addWidget(editAnzInkr_, 0, 1);
    r4->addWidget(btnArtLastInkr_, 0, 2);
    r4->addWidget(platform::NeuBenannt<QLabel>("Label7", gb4), 1, 0);
    r4->addWidget(editAnzItLS_, 1, 1);
    r4->addWidget(damp02_, 2, 0, 1, 3);
    v3->addWidget(gb4);
    auto* gb1 = platform::NeuBenannt<QGroupBox>("GroupBox1", seite3);
    auto* r1b = new QVBoxLayout(gb1);
    label3_ = platform::NeuBenannt<QLabel>("Label3", gb1);
    label10_ = platform::NeuBenannt<QLabel>("Label10", gb1);
    label4_ = platform::NeuBenannt<QLabel>("Label4", gb1);
    // These three edits are children of their labels and in no layout. They lie over a gap of
    // blanks in the label's text, and LegeEditsAuf gives them their place.
    editKonvergenzFE1_ = Edit("EditKonvergenzFE1", label3_);
    editKonvergenzFE2_ = Edit("EditKonvergenzFE2", label10_);
    editDivergenz_ = Edit("EditDivergenz", label4_);
    for (QLabel* l : {label3_, label10_, label4_}) {
        // A label does not count its child edit when it computes its size, so the height is
        // reserved here: one edit plus 2 pixels.
        l->setMinimumHeight(editAnzItLS_->sizeHint().height() + 2);
        r1b->addWidget(l);
    }
    v3->addWidget(gb1);
    seiten_->addTab(seite3, QString());

    // "Ergebnisse": stresses after the run, results shown.
    auto* seite4 = platform::NeuBenannt<QWidget>("TabSheet4", seiten_);
    auto* v4 = new QVBoxLayout(seite4);
    auto* gb8 = platform::NeuBenannt<QGroupBox>("GroupBox8", seite4);
    auto* r8 = new QGridLayout(gb8);
    spannungen1_ = platform::NeuBenannt<QRadioButton>("CheckSpannungen1", gb8);
    spannungen2_ = platform::NeuBenannt<QRadioButton>("CheckSpannungen2", gb8);
    // The descriptions are separate labels because the text of a QRadioButton does not wrap.
    // Klickbar makes a click on them choose the button.
    label9_ = Klickbar(platform::NeuBenannt<QLabel>("Label9", gb8), this);
    label11_ = Klickbar(platform::NeuBenannt<QLabel>("Label11", gb8), this);
    for (QLabel* l : {label9_, label11_}) l->setWordWrap(true);
    auto* btnInfo2 = platform::NeuBenannt<QPushButton>("BtnInfo2", gb8);
    btnInfo2->setAutoDefault(false);
    // Keeps the button beside the first line when the description wraps to several.
    r8->addWidget(spannungen1_, 0, 0, Qt::AlignTop);
    r8->addWidget(label9_, 0, 1);
    r8->addWidget(spannungen2_, 1, 0, Qt::AlignTop);
    r8->addWidget(label11_, 1, 1);
    r8->addWidget(btnInfo2, 2, 1, Qt::AlignRight);
    r8->setColumnStretch(1, 1);
    auto* spannungen = new QButtonGroup(this);
    spannungen->addButton(spannungen1_);
    spannungen->addButton(spannungen2_);
    v4->addWidget(gb8);
    auto* gb5 = platform::NeuBenannt<QGroupBox>("GroupBox5", seite4);
    auto* r5 = new QGridLayout(gb5);
    numErg_ = platform::NeuBenannt<QCheckBox>("CheckNumErg", gb5);
    auto* btnNumErgAuswahl = platform::NeuBenannt<QPushButton>("BtnNumErgAuswahl", gb5);
    btnNumErgAuswahl->setAutoDefault(false);
    graErg_ = platform::NeuBenannt<QCheckBox>("CheckGraErg", gb5);
    femAbbruch_ = platform::NeuBenannt<QCheckBox>("CheckFEMAbbruch", gb5);
    r5->addWidget(numErg_, 0, 0);
    r5->addWidget(btnNumErgAuswahl, 0, 1);
    r5->addWidget(graErg_, 1, 0, 1, 2);
    r5->addWidget(femAbbruch_, 2, 0, 1, 2);
    v4->addWidget(gb5);
    seiten_->addTab(seite4, QString());

    // "Protokollierung": what the calculation log holds.
    auto* seite5 = platform::NeuBenannt<QWidget>("TabSheet5", seiten_);
    auto* gb6 = platform::NeuBenannt<QGroupBox>("GroupBox6", seite5);
    auto* r6 = new QGridLayout(gb6);
    protokoll_ = platform::NeuBenannt<QCheckBox>("CheckProtokoll", gb6);
    protokoll_->setChecked(true);
    auto* btnInfo = platform::NeuBenannt<QPushButton>("BtnInfo", gb6);
    btnInfo->setAutoDefault(false);
    iterUebertrg_ = platform::NeuBenannt<QCheckBox>("CheckIterUebertrg", gb6);
    lokalK_ = platform::NeuBenannt<QCheckBox>("CheckLokalK", gb6);
    kv_ = platform::NeuBenannt<QCheckBox>("CheckKV", gb6);
    vv_ = platform::NeuBenannt<QCheckBox>("CheckVV", gb6);
    extrapolation_ = platform::NeuBenannt<QCheckBox>("CheckExtrapolation", gb6);
    mul_ = platform::NeuBenannt<QCheckBox>("CheckMUL", gb6);
    label20_ = platform::NeuBenannt<QLabel>("Label20", gb6);
    label20_->setWordWrap(true);
    label20_->setIndent(24);
    // Reserves three lines, so that the wrapped text has room whatever height the layout would
    // otherwise give it.
    label20_->setMinimumHeight(3 * label20_->fontMetrics().lineSpacing());
    auto* label12 = platform::NeuBenannt<QLabel>("Label12", gb6);
    auto* label13 = platform::NeuBenannt<QLabel>("Label13", gb6);
    for (QLabel* l : {label12, label13}) l->setStyleSheet("font-weight: bold;");
    r6->addWidget(btnInfo, 0, 1, Qt::AlignRight);
    r6->addWidget(label12, 1, 0, 1, 2);
    r6->addWidget(iterUebertrg_, 2, 0, 1, 2);
    r6->addWidget(lokalK_, 3, 0, 1, 2);
    r6->addWidget(label13, 4, 0, 1, 2);
    r6->addWidget(kv_, 5, 0, 1, 2);
    r6->addWidget(vv_, 6, 0, 1, 2);
    r6->addWidget(extrapolation_, 7, 0, 1, 2);
    r6->addWidget(mul_, 8, 0, 1, 2);
    r6->addWidget(label20_, 9, 0, 1, 2);
    // The switch of the log sits on the caption line of its group.
    protokoll_->move(10, 0);
    // The box is in no layout and was created before its siblings; raised, it is not covered by
    // those that came later.
    protokoll_->raise();
    (new QVBoxLayout(seite5))->addWidget(gb6);
    seiten_->addTab(seite5, QString());

    auto* knoepfe = new QHBoxLayout;
    auto* bitBtn1 = platform::NeuBenannt<QToolButton>("BitBtn1", this);
    bitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* ok = platform::NeuBenannt<QPushButton>("BtnOK", this);
    ok->setText("OK");
    // Enter confirms the dialog, since the other push buttons give up auto-default.
    ok->setDefault(true);
    auto* esc = platform::NeuBenannt<QPushButton>("BtnEsc", this);
    esc->setAutoDefault(false);
    knoepfe->addWidget(bitBtn1);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(esc);
    haupt->addLayout(knoepfe);

    connect(ok, &QPushButton::clicked, this, &TBerechnungskriterien::BtnOKClick);
    connect(esc, &QPushButton::clicked, this, &QDialog::reject);
    connect(bitBtn1, &QToolButton::clicked, this, &TBerechnungskriterien::BitBtn1Click);
    connect(btnArtLastInkr_, &QPushButton::clicked, this, &TBerechnungskriterien::BtnArtLastInkrClick);
    connect(btnNumErgAuswahl, &QPushButton::clicked, this, &TBerechnungskriterien::BtnNumErgAuswahlClick);
    // textChanged also fires when the program sets the text, so loading values updates the button
    // for the load steps too.
    connect(editAnzInkr_, &QLineEdit::textChanged, this, [this] { EditAnzInkrChange(); });
    connect(upDownSteigung_, &QSpinBox::valueChanged, this, [this] { EditSteigungChange(); });
    connect(protokoll_, &QCheckBox::toggled, this, [this] { CheckProtokollClick(); });
    connect(btnFormel, &QToolButton::clicked, this, [this] { Info(FormelInfo()); });
    connect(btnInfo, &QPushButton::clicked, this, [this] { Info(ProtokollInfo()); });
    connect(btnInfo2, &QPushButton::clicked, this, [this] { Info(SpannungsInfo()); });

    // Comes after the connections so that the handlers already react to the first values. The size
    // is adjusted last, once the captions are set. The edits inside the labels are placed in
    // FormShow.
    ZeigeEingabe(ZeigeKriterien(Berechnungsparameter, IntEinstellungen));
    WechselSprache();
    adjustSize();
}

// Returns the input as it stands, without a check. Numbers stay text, so that UebernehmeKriterien
// can judge what was really typed.
KriterienEingabe TBerechnungskriterien::Eingabe() const
{
    KriterienEingabe e;
    // cleanText gives the shown digits without prefix, suffix or surrounding blanks.
    e.MinTeil = S(upDownMinTeil_->cleanText());
    e.LTeil = S(editLTeil_->text());
    e.MinTeilnachVerf = S(editMinTeilnachVerf_->text());
    e.VouteTeil = S(upDownVouteTeil_->cleanText());
    e.Verf = S(upDownVerf_->cleanText());
    e.Steigung = S(upDownSteigung_->cleanText());
    e.MaxVerfeinerung = S(upDownMaxVerfeinerung_->cleanText());
    // One of the two buttons is on once ZeigeEingabe has run, so "not the first" means the second.
    e.Parabel = !extrapolation1_->isChecked();
    e.AnzItUeb = S(upDownAnzItUeb_->cleanText());
    e.KonvergenzUe = S(editKonvergenzUe_->text());
    e.StabDaempfung = damp01_->isChecked();
    e.AnzLastschritte = S(editAnzInkr_->text());
    e.AnzItLS = S(editAnzItLS_->text());
    e.FEDaempfung = damp02_->isChecked();
    e.KonvergenzFE1 = S(editKonvergenzFE1_->text());
    e.KonvergenzFE2 = S(editKonvergenzFE2_->text());
    e.Divergenz = S(editDivergenz_->text());
    // Read in the same way as Parabel: the second button stands for true.
    e.SpannungenVerschmiert = !spannungen1_->isChecked();
    e.NumErgebnisse = numErg_->isChecked();
    e.GrafErgebnisse = graErg_->isChecked();
    e.LetztesErgebnis = femAbbruch_->isChecked();
    e.Protokoll = protokoll_->isChecked();
    e.Knotenkraefte = kv_->isChecked();
    e.Knotenwege = vv_->isChecked();
    e.MaxErr = mul_->isChecked();
    e.Extrapolation = extrapolation_->isChecked();
    e.LokalK = lokalK_->isChecked();
    e.IterUebertragung = iterUebertrg_->isChecked();
    return e;
}

// Counterpart of Eingabe. Of each radio pair the wanted button is switched on; switching the other
// one off would not do, as an exclusive group keeps its checked button.
void TBerechnungskriterien::ZeigeEingabe(const KriterienEingabe& e)
{
    // A text that is no whole number gives 0, and the field then moves it into its range, to the
    // lower limit if that lies above 0. The same holds for the other step fields.
    upDownMinTeil_->setValue(Q(e.MinTeil).toInt());
    editLTeil_->setText(Q(e.LTeil));
    editMinTeilnachVerf_->setText(Q(e.MinTeilnachVerf));
    upDownVouteTeil_->setValue(Q(e.VouteTeil).toInt());
    upDownVerf_->setValue(Q(e.Verf).toInt());
    upDownSteigung_->setValue(Q(e.Steigung).toInt());
    upDownMaxVerfeinerung_->setValue(Q(e.MaxVerfeinerung).toInt());
    (e.Parabel ? extrapolation2_ : extrapolation1_)->setChecked(true);
    upDownAnzItUeb_->setValue(Q(e.AnzItUeb).toInt());
    editKonvergenzUe_->setText(Q(e.KonvergenzUe));
    damp01_->setChecked(e.StabDaempfung);
    // Triggers EditAnzInkrChange if the text differs from the one shown.
    editAnzInkr_->setText(Q(e.AnzLastschritte));
    editAnzItLS_->setText(Q(e.AnzItLS));
    damp02_->setChecked(e.FEDaempfung);
    editKonvergenzFE1_->setText(Q(e.KonvergenzFE1));
    editKonvergenzFE2_->setText(Q(e.KonvergenzFE2));
    editDivergenz_->setText(Q(e.Divergenz));
    (e.SpannungenVerschmiert ? spannungen2_ : spannungen1_)->setChecked(true);
    numErg_->setChecked(e.NumErgebnisse);
    graErg_->setChecked(e.GrafErgebnisse);
    femAbbruch_->setChecked(e.LetztesErgebnis);
    protokoll_->setChecked(e.Protokoll);
    kv_->setChecked(e.Knotenkraefte);
    vv_->setChecked(e.Knotenwege);
    mul_->setChecked(e.MaxErr);
    extrapolation_->setChecked(e.Extrapolation);
    lokalK_->setChecked(e.LokalK);
    iterUebertrg_->setChecked(e.IterUebertragung);
    // Called by hand because toggled is silent when nothing changes: the log box is on from
    // construction, so a first load with the log on would leave the dependent controls untouched.
    // The same goes for the extrapolation borders.
    CheckProtokollClick();
    CheckStabExtrapolationClick();
}

void TBerechnungskriterien::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window
    // returns. Reloading then would discard what the user has typed.
    if (e->spontaneous()) return;
    FormShow();
}

// Prepares each opening: place, values, error text, edits in the labels. The dialog object is kept
// between openings, so without the reload cancelled input would show up again.
void TBerechnungskriterien::FormShow()
{
    // Both tests are needed: the form may be unregistered, or registered without a window. In
    // either case the dialog keeps its place but is held inside the permitted area.
    if (const platform::Formular* f = Formulare().Suche("TGraphEingabe"); f && f->Fenster())
        platform::PlatziereFenster(*this, Arbeitsecke(*f->Fenster()));
    else
        platform::HalteImBereich(*this);
    ZeigeEingabe(ZeigeKriterien(Berechnungsparameter, IntEinstellungen));
    // Must follow ZeigeEingabe, which sets the slope. It is written here even if the slope did not
    // change, and replaces a text that EditSteigungChange may just have set with the flag false.
    labFehler_->setText(Q(TheoretischerFehler(upDownSteigung_->value(), true)));
    // Measures the captions with the label's font, so it runs when the texts are set and the
    // dialog is being shown.
    LegeEditsAuf();
}

void TBerechnungskriterien::BtnOKClick()
{
    // If the values are refused, the dialog stays open with the input untouched.
    if (UebernehmeKriterien(Eingabe())) accept();
}

// Takes the values from the controls, not the stored ones, so settings can be saved as defaults
// without pressing OK.
void TBerechnungskriterien::BitBtn1Click() { SpeichereKriterienVorgaben(Eingabe()); }

void TBerechnungskriterien::BtnArtLastInkrClick()
{
    const std::string gelesen = S(editAnzInkr_->text());
    // The number must be accepted first, because the dialog opened below works on the load steps
    // in Berechnungsparameter. A refused number ends the click here.
    if (!SetzeAnzahlLastschritte(gelesen)) return;
    // Remembered after the number was set, so a later difference can only come from the second
    // dialog.
    const int n = Berechnungsparameter.AnzLastschritte;
    TLastInkrementFrm& f = LastInkrementFrm();
    // Opens over the upper left corner of this dialog.
    f.move(pos());
    f.exec();
    // The count is compared and the result of exec is not used. If 10 steps became 12, the edit
    // shows "12", and this runs EditAnzInkrChange; with an equal count the typed text stays.
    if (Berechnungsparameter.AnzLastschritte != n) editAnzInkr_->setText(QString::number(Berechnungsparameter.AnzLastschritte));
}

// Looks the dialog up by name in the list of forms, so this file does not depend on its class. If
// it is not registered, or its window is no QDialog, the click does nothing.
void TBerechnungskriterien::BtnNumErgAuswahlClick()
{
    // The choice of the numeric result lists, a dialog of the output room.
    if (platform::Formular* f = Formulare().Suche("TNumErg"))
        if (auto* d = qobject_cast<QDialog*>(f->Fenster())) d->exec();
}

// Lets AnzahlLastschritteGeaendert decide on each change whether the text is replaced and whether
// the button for the load steps is available.
void TBerechnungskriterien::EditAnzInkrChange()
{
    const AnzahlLastschritteAnzeige a = AnzahlLastschritteGeaendert(S(editAnzInkr_->text()));
    // setText fires textChanged and so calls this method again for the replacement, before the
    // next line runs. The recursion ends when no replacement comes back or when it equals the text
    // already shown.
    if (a.ersatz) editAnzInkr_->setText(Q(*a.ersatz));
    btnArtLastInkr_->setEnabled(a.verlaufKnopf);
}

// Follows each step of the slope; the flag is false here and true in FormShow.
void TBerechnungskriterien::EditSteigungChange()
{
    labFehler_->setText(Q(TheoretischerFehler(upDownSteigung_->value(), false)));
}

// Couples the details of the log to its main switch.
void TBerechnungskriterien::CheckProtokollClick()
{
    const bool an = protokoll_->isChecked();
    // Disabled boxes keep their ticks, and Eingabe still reads them, so the choice is back when
    // the log is switched on again.
    for (QCheckBox* b : {kv_, vv_, mul_, extrapolation_, lokalK_, iterUebertrg_}) b->setEnabled(an);
    QPalette p = label20_->palette();
    // The label is not disabled but just recoloured, to match the boxes.
    p.setColor(QPalette::WindowText, an ? Qt::black : Qt::gray);
    label20_->setPalette(p);
}

void TBerechnungskriterien::CheckStabExtrapolationClick()
{
    const bool erste = extrapolation1_->isChecked();
    // The selector names the frame itself. A plain border rule would pass on to the radio button
    // inside and frame that too. Blue marks the chosen side, black the other.
    shape1_->setStyleSheet(QString("QFrame#Shape1 { border: 1px solid %1; }").arg(erste ? "blue" : "black"));
    shape2_->setStyleSheet(QString("QFrame#Shape2 { border: 1px solid %1; }").arg(erste ? "black" : "blue"));
}

// Places each edit in the gap that its label's text leaves for it. The position depends on caption
// and font, so it must be computed again whenever one of them changes.
void TBerechnungskriterien::LegeEditsAuf()
{
    for (auto [label, edit] : {std::pair{label3_, editKonvergenzFE1_}, std::pair{label10_, editKonvergenzFE2_},
                               std::pair{label4_, editDivergenz_}}) {
        const QString text = label->text();
        // A run of at least five blanks marks the gap. Shorter runs are ordinary spacing; a text
        // without such a run leaves its edit where it is.
        const int anfang = text.indexOf("     ");
        if (anfang < 0) continue;
        int ende = anfang;
        while (ende < text.size() && text[ende] == ' ') ++ende;
        const QFontMetrics fm(label->font());
        const int blank = fm.horizontalAdvance(' ');
        // Two blanks stay free on each side. With 21 pixels of text, a blank of 4 and a gap of 20
        // blanks, the edit starts at 21 + 8 = 29 and is 80 - 16 = 64 wide, so it ends at 93 while
        // the gap ends at 101.
        const int x = fm.horizontalAdvance(text.left(anfang)) + 2 * blank;
        const int breite = fm.horizontalAdvance(text.mid(anfang, ende - anfang)) - 4 * blank;
        const int hoehe = edit->sizeHint().height();
        // Centred in the reserved height: 24 pixels and an edit of 22 give y = 1. A gap of just
        // five blanks of 4 pixels would leave 4 pixels, so the width is raised to 40; such an edit
        // covers part of the text behind it.
        edit->setGeometry(x, std::max(0, (label->minimumHeight() - hoehe) / 2), std::max(breite, 40), hoehe);
    }
}

void TBerechnungskriterien::Info(const std::string& text)
{
    platform::MessageDlg(text, platform::MsgTyp::Information, platform::Knopf::OK);
}

// Serves the two frames and the two description labels. A press of any mouse button chooses the
// radio button, whose group releases the other one. The event is then passed on, so the widgets
// still handle it themselves.
bool TBerechnungskriterien::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == shape1_) extrapolation1_->setChecked(true);
        if (o == shape2_) extrapolation2_->setChecked(true);
        if (o == label9_) spannungen1_->setChecked(true);
        if (o == label11_) spannungen2_->setChecked(true);
    }
    return QDialog::eventFilter(o, e);
}

TBerechnungskriterien& Berechnungskriterien()
{
    // Built on demand, since the constructor needs a QApplication and reads the current
    // parameters.
    if (!instanzBerechnungskriterien) instanzBerechnungskriterien = std::make_unique<TBerechnungskriterien>();
    return *instanzBerechnungskriterien;
}

// Ends references handed out by Berechnungskriterien(); a later call builds a new dialog. To be
// called before the QApplication goes.
void EntferneBerechnungskriterien() { instanzBerechnungskriterien.reset(); }

} // namespace rahmex
