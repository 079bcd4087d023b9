/*
 * Runs a dialog with three tabs, each a different way to describe a state of strain: two edge
 * strains with an angle, the coefficients of a plane, or a strain number with an angle. Each tab
 * has its own OK handler, which checks the number fields, turns the entries into a Dehnungsebene
 * and hands it to ZeigeResultanten; the second tab can instead pass a first and a last plane to
 * ZeigeEbenenreihe. The dialog is accepted only after that step, so a refused input leaves it open
 * with its entries. The planes are not stored in the dialog.
 */
#include "sektra2/analyses/gui/TSpResultanten.h"
#include "platform/qt/Zahlfelder.h"

#include "sektra2/analyses/Spannungsresultanten.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sektra2 {

namespace {
// Converts whatever text is in the field and reports no error itself, so the click handlers call
// PruefeZahlfelder before they use it.
double Zahl(const QLineEdit* e) { return TextZuZahl(e->text().toStdString()); }

// Decodes the text as UTF-8 because some captions contain characters such as the degree sign.
// Labels created without a text get theirs in WechselSprache.
QLabel* NeuesLabel(const char* name, QWidget* eltern, const char* text = "")
{
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setObjectName(name);
    return l;
}
// Every input field of this dialog is created here, so all of them pass through AlsZahlfeld. The
// default of 0 means an untouched field already holds a number.
QLineEdit* NeuesFeld(const char* name, QWidget* eltern, const char* text = "0")
{
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(name);
    platform::AlsZahlfeld(*e);
    return e;
}
// Qt makes push buttons in a dialog autoDefault by itself. The cancel buttons pass false to switch
// that off, so that pressing Enter in a field does not pick one of them. The caption is set in
// WechselSprache.
QPushButton* NeuerKnopf(const char* name, QWidget* eltern, bool standard)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(name);
    b->setAutoDefault(standard);
    return b;
}
} // namespace

TSpResultanten::TSpResultanten(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("SpResultanten");
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    layout->addWidget(PageControl1);

    // Created without a parent because addTab below hands the page to the tab widget, which then
    // owns it together with the controls on it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* s1 = new QGridLayout(TabSheet1);
    Label1 = NeuesLabel("Label1", TabSheet1);
    Label2 = NeuesLabel("Label2", TabSheet1, "alpha =                         [ ° ]");
    AlphaTxt = NeuesFeld("AlphaTxt", TabSheet1);
    Label9 = NeuesLabel("Label9", TabSheet1);
    Label10 = NeuesLabel("Label10", TabSheet1, "eps.c =");
    EpsCTxt = NeuesFeld("EpsCTxt", TabSheet1, "-3.5");
    Label11 = NeuesLabel("Label11", TabSheet1, "eps.s =");
    EpsSTxt = NeuesFeld("EpsSTxt", TabSheet1, "10");
    gruppe_ = NeuesLabel("GroupBox1", TabSheet1);
    Check00 = new QRadioButton(TabSheet1);
    Check00->setObjectName("Check00");
    // Check00 and Check01 have the same parent, so Qt keeps them mutually exclusive without a
    // button group.
    Check00->setChecked(true);
    Check01 = new QRadioButton(TabSheet1);
    Check01->setObjectName("Check01");
    Label5 = NeuesLabel("Label5", TabSheet1);
    Label6 = NeuesLabel("Label6", TabSheet1);
    Label5->setWordWrap(true);
    Label6->setWordWrap(true);
    Bevel1 = new QFrame(TabSheet1);
    Bevel1->setObjectName("Bevel1");
    Bevel2 = new QFrame(TabSheet1);
    Bevel2->setObjectName("Bevel2");
    // The frames have no content and would shrink to almost nothing without a minimum size. Their
    // shadow, sunken or raised, shows which of the two options is active.
    for (QFrame* b : {Bevel1, Bevel2}) {
        b->setFrameShape(QFrame::Panel);
        b->setMinimumSize(40, 40);
    }
    BtnOK = NeuerKnopf("BtnOK", TabSheet1, true);
    BtnEsc = NeuerKnopf("BtnEsc", TabSheet1, false);
    s1->addWidget(Label1, 0, 0, 1, 3);
    s1->addWidget(Label2, 1, 0);
    s1->addWidget(AlphaTxt, 1, 1);
    s1->addWidget(Label9, 2, 0, 1, 3);
    s1->addWidget(Label10, 3, 0);
    s1->addWidget(EpsCTxt, 3, 1);
    s1->addWidget(Label11, 4, 0);
    s1->addWidget(EpsSTxt, 4, 1);
    s1->addWidget(gruppe_, 5, 0, 1, 3);
    s1->addWidget(Check00, 6, 0);
    s1->addWidget(Label5, 6, 1);
    s1->addWidget(Bevel1, 6, 2);
    s1->addWidget(Check01, 7, 0);
    s1->addWidget(Label6, 7, 1);
    s1->addWidget(Bevel2, 7, 2);
    s1->addWidget(BtnOK, 8, 1);
    s1->addWidget(BtnEsc, 8, 2);
    // The title is empty for now. WechselSprache sets the titles by index 0, 1 and 2, so the order
    // of the three addTab calls must not change without it.
    PageControl1->addTab(TabSheet1, QString());

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* s2 = new QGridLayout(TabSheet2);
    Label3 = NeuesLabel("Label3", TabSheet2);
    txtEps0 = NeuesFeld("txtEps0", TabSheet2);
    txtky = NeuesFeld("txtky", TabSheet2);
    txtkz = NeuesFeld("txtkz", TabSheet2);
    CheckEbeneMehrfach = new QCheckBox(TabSheet2);
    CheckEbeneMehrfach->setObjectName("CheckEbeneMehrfach");
    Label4 = NeuesLabel("Label4", TabSheet2, "eps = ");
    txtEps0_2 = NeuesFeld("txtEps0_2", TabSheet2);
    txtky_2 = NeuesFeld("txtky_2", TabSheet2);
    txtkz_2 = NeuesFeld("txtkz_2", TabSheet2);
    Label21 = NeuesLabel("Label21", TabSheet2);
    // Has a starting value although the field is disabled until CheckEbeneMehrfach is ticked.
    txtAnzahl = NeuesFeld("txtAnzahl", TabSheet2, "51");
    BtnOK2 = NeuerKnopf("BtnOK2", TabSheet2, true);
    BtnEsc2 = NeuerKnopf("BtnEsc2", TabSheet2, false);
    s2->addWidget(Label3, 0, 0, 1, 6);
    // This caption and the two below are the same in both languages and are never disabled, so no
    // member keeps them.
    s2->addWidget(NeuesLabel("Label12", TabSheet2, "eps ="), 1, 0);
    s2->addWidget(txtEps0, 1, 1);
    s2->addWidget(NeuesLabel("Label13", TabSheet2, "+ y ·"), 1, 2);
    s2->addWidget(txtky, 1, 3);
    s2->addWidget(NeuesLabel("Label14", TabSheet2, "+ z ·"), 1, 4);
    s2->addWidget(txtkz, 1, 5);
    s2->addWidget(CheckEbeneMehrfach, 2, 0, 1, 6);
    s2->addWidget(Label4, 3, 0);
    // The second plane uses columns 1, 3 and 5 like the first, so each coefficient stands below
    // its counterpart.
    s2->addWidget(txtEps0_2, 3, 1);
    s2->addWidget(txtky_2, 3, 3);
    s2->addWidget(txtkz_2, 3, 5);
    s2->addWidget(Label21, 4, 0, 1, 3);
    s2->addWidget(txtAnzahl, 4, 3);
    s2->addWidget(BtnOK2, 5, 3);
    s2->addWidget(BtnEsc2, 5, 5);
    PageControl1->addTab(TabSheet2, QString());

    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    auto* s3 = new QGridLayout(TabSheet3);
    Label15 = NeuesLabel("Label15", TabSheet3);
    // The value where the two ranges named in Label17 and Label18, 0 to 16 and 16 to 33, meet.
    txtDKZ = NeuesFeld("txtDKZ", TabSheet3, "16");
    Label16 = NeuesLabel("Label16", TabSheet3);
    txtAlphaK = NeuesFeld("txtAlphaK", TabSheet3);
    Label17 = NeuesLabel("Label17", TabSheet3);
    Label18 = NeuesLabel("Label18", TabSheet3);
    Label19 = NeuesLabel("Label19", TabSheet3);
    Label20 = NeuesLabel("Label20", TabSheet3);
    Label19->setWordWrap(true);
    Label20->setWordWrap(true);
    BtnOK3 = NeuerKnopf("BtnOK3", TabSheet3, true);
    BtnEsc3 = NeuerKnopf("BtnEsc3", TabSheet3, false);
    s3->addWidget(Label15, 0, 0);
    s3->addWidget(txtDKZ, 0, 1);
    s3->addWidget(Label16, 1, 0);
    s3->addWidget(txtAlphaK, 1, 1);
    s3->addWidget(Label17, 2, 0);
    s3->addWidget(Label18, 2, 1);
    s3->addWidget(Label19, 3, 0, 1, 2);
    s3->addWidget(Label20, 4, 0, 1, 2);
    s3->addWidget(BtnOK3, 5, 0);
    s3->addWidget(BtnEsc3, 5, 1);
    PageControl1->addTab(TabSheet3, QString());

    connect(BtnOK, &QPushButton::clicked, this, &TSpResultanten::BtnOKClick);
    connect(BtnOK2, &QPushButton::clicked, this, &TSpResultanten::BtnOK2Click);
    connect(BtnOK3, &QPushButton::clicked, this, &TSpResultanten::BtnOK3Click);
    for (QPushButton* b : {BtnEsc, BtnEsc2, BtnEsc3}) connect(b, &QPushButton::clicked, this, &QDialog::reject);
    // The handlers hang on clicked, which setChecked() does not emit, so the setChecked() calls
    // inside them cannot start them again.
    connect(Check00, &QRadioButton::clicked, this, &TSpResultanten::Check00Click);
    connect(Check01, &QRadioButton::clicked, this, &TSpResultanten::Check01Click);
    connect(CheckEbeneMehrfach, &QCheckBox::clicked, this, &TSpResultanten::CheckEbeneMehrfachClick);
    // Run by hand so that frames, captions and enabled states fit the initial choices. Both calls
    // need finished widgets, the second one those of the second tab, so they must stay behind the
    // construction of the pages.
    Check00Click();
    CheckEbeneMehrfachClick();
    WechselSprache();
}

void TSpResultanten::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Places the dialog only when the program shows it, not when the window system restores it. No
    // field is reset, so the entries of the last use are still there.
    if (!e->spontaneous()) PlatziereAmEditor(*this);
}

// Checks the button itself as well, so that a call from code, as in the constructor, gives the
// same state as a click. Only the captions of the two strain fields change; the numbers in them
// stay.
void TSpResultanten::Check00Click()
{
    Check00->setChecked(true);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel2->setFrameShadow(QFrame::Raised);
    Label10->setText("eps.c =");
    Label11->setText("eps.s =");
}

// The counterpart of Check00Click. The same two fields now stand for eps.2 and eps.1, and
// BtnOKClick tells the two meanings apart by the state of Check01.
void TSpResultanten::Check01Click()
{
    Check01->setChecked(true);
    Bevel1->setFrameShadow(QFrame::Raised);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Label10->setText("eps.2 =");
    Label11->setText("eps.1 =");
}

void TSpResultanten::CheckEbeneMehrfachClick()
{
    const bool an = CheckEbeneMehrfach->isChecked();
    // The list mixes line edits and labels, and a braced list in a range-for needs one element
    // type, hence the casts to QWidget. Disabled fields keep their text for the next time the box
    // is ticked.
    for (QWidget* w : {static_cast<QWidget*>(txtEps0_2), static_cast<QWidget*>(txtky_2), static_cast<QWidget*>(txtkz_2),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label21), static_cast<QWidget*>(txtAnzahl)})
        w->setEnabled(an);
}

void TSpResultanten::BtnOKClick()
{
    // Receives the whole dialog and not just the current tab. If it fails, nothing is calculated
    // and the dialog stays open.
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    Dehnungsebene e;
    // The two strains go in as upper field, then lower field, followed by the angle. With the
    // initial entries that is -3.5, 10 and 0. The plane e is used only if the call returns true;
    // otherwise the user can correct the input.
    if (!EbeneAusRanddehnungen(Zahl(EpsCTxt), Zahl(EpsSTxt), Zahl(AlphaTxt), Check01->isChecked(), e)) return;
    ZeigeResultanten(e);
    accept();
}

// Reads the plane as the captions spell it out, eps = eps0 + y · ky + z · kz. Entries of -1, 0 and
// 0.02 thus give a strain of -1 + 0.02 · 50 = 0 at z = 50.
void TSpResultanten::BtnOK2Click()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    const Dehnungsebene erste{Zahl(txtEps0), Zahl(txtky), Zahl(txtkz)};
    // Without the tick the second row and the count are ignored, whatever they contain.
    if (!CheckEbeneMehrfach->isChecked()) {
        ZeigeResultanten(erste);
        accept();
        return;
    }
    const Dehnungsebene letzte{Zahl(txtEps0_2), Zahl(txtky_2), Zahl(txtkz_2)};
    // The count goes on as text, unlike the other entries, so ZeigeEbenenreihe does the
    // conversion. If it returns false, the dialog stays open.
    if (ZeigeEbenenreihe(erste, letzte, txtAnzahl->text().toStdString())) accept();
}

void TSpResultanten::BtnOK3Click()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    // EbeneAusDKZ returns the plane directly and has no success flag, so once the field check has
    // passed, this handler always goes on to close the dialog.
    ZeigeResultanten(EbeneAusDKZ(Zahl(txtDKZ), Zahl(txtAlphaK)));
    accept();
}

// Can be called again at any time, since it changes only texts and leaves entries and choices
// alone. Label10 and Label11 are left out because their captions depend on the chosen option and
// are set by the two Check handlers.
void TSpResultanten::WechselSprache()
{
    setWindowTitle(Q(SprachText("Resultierende Schnittgrößen aus Dehnungszustand", "Resulting Forces for Strain Equation")));
    PageControl1->setTabText(0, Q(SprachText("Randdehnungen + Winkel", "Strain at edges + Angle")));
    PageControl1->setTabText(1, Q(SprachText("Dehnungsebene", "Strain Equation")));
    PageControl1->setTabText(2, Q(SprachText("Dehnungskennziffer + Winkel", "Strain-Number (DKZ) + Angle")));
    Label1->setText(Q(SprachText("Winkel der Dehnungsnulllinie", "Angle of strain-zero-line")));
    Label9->setText(Q(SprachText("Dehnungen der Bezugsfasern", "Corresponding strain")));
    gruppe_->setText(Q(SprachText(" Bezugsfasern ", " Chosen points for strain ")));
    Label5->setText(Q(SprachText("Druck => Querschnittsrand Zug    => äußerste                              Stahlfaser",
                                 "Compr. => corner polyg. Tension => outer steel fibre")));
    Label6->setText(Q(SprachText("Druck => Querschnittsrand Zug    => Querschnittsrand", "Compr. => corner polyg. tension => corner polyg. ")));
    Label3->setText(Q(SprachText("Eingabe der Dehnungsebene (auf den Koordinatenursprung bezogen) :",
                                 "Strain equation (related to origin of coordinate system)")));
    CheckEbeneMehrfach->setText(Q(SprachText("Mehrere Dehnungsebenen:", "Several strain equation")));
    Label21->setText(Q(SprachText("mit                                   Unterteilungen (linear)",
                                  "with                                   numbers")));
    Label15->setText(Q(SprachText("Dehnungskennziffer =", "Strain-number DKZ =")));
    Label16->setText(Q(SprachText("Winkel der Dehnungsnulllinie =                     [ ° ]",
                                  "Angle of strain-zero-line =                        [ ° ]")));
    Label17->setText(Q(SprachText("DKZ = 0 bis 16", "DKZ = 0 to 16")));
    Label18->setText(Q(SprachText("DKZ = 16 bis 33", "DKZ = 16 to 33")));
    Label19->setText(Q(SprachText("Die Dehnungskennziffer beschreibt alle Grenz- zustände des Querschnitts.",
                                  "The strain-number describes all ultimate strain-situations of the cross-section.")));
    Label20->setText(Q(SprachText("Der Wertebereich geht von 0 bis 33, wobei DKZ = 0 die zentrische Stauchung und DKZ = 33 den zentrischen Zug beschreibt.",
                                  "The range is between 0 and 33, whereas DKZ = 0 is for centric pressure and DKZ = 33 is for centric tension.")));
    // All three OK buttons read the same in both languages, but they are created without a caption
    // and so still need it here.
    for (QPushButton* b : {BtnOK, BtnOK2, BtnOK3}) b->setText("OK");
    for (QPushButton* b : {BtnEsc, BtnEsc2, BtnEsc3}) b->setText(Q(SprachText("Abbrechen", "Cancel")));
}

} // namespace sektra2
