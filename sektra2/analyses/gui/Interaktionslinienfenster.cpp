/*
 * Builds the two dialogs that collect the input for interaction lines and start their calculation.
 * Each constructor creates the controls without most of their texts and lets WechselSprache fill
 * these in for the current language. On OK the number fields are checked first, then the raw field
 * texts go into an input structure for StarteMyMzLinie or StarteMNLinie. The dialog is accepted
 * only when that call reports a start; otherwise it stays open with its entries. The first dialog
 * also shows progress while the calculation runs inside the click handler.
 */
#include "sektra2/analyses/gui/Interaktionslinienfenster.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/Steuerelemente.h"
#include "platform/qt/Zahlfelder.h"
#include "sektra2/analyses/Kurvendialoge.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace sektra2 {

// Lays out the dialog for the M.y-M.z line in a grid of two columns. The control named NTXT and
// the list MemoNx share one cell, and CheckLinienScharClick decides which of them is visible.
TMyMzLinieFrm::TMyMzLinieFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("MyMzLinieFrm");
    auto* g = new QGridLayout(this);
    Label4 = platform::NeuBenannt<QLabel>("Label4", this);
    NTXT = platform::NeuesZahlfeld("NTXT", this, "0");
    MemoNx = platform::NeuBenannt<QPlainTextEdit>("MemoNx", this);
    MemoNx->setFixedHeight(75);
    // Hidden from the start to match the unchecked CheckLinienSchar; the two states have to agree,
    // because the click handler only adds or removes the height difference.
    MemoNx->hide();
    CheckLinienSchar = platform::NeuBenannt<QCheckBox>("CheckLinienSchar", this);
    Label2 = platform::NeuBenannt<QLabel>("Label2", this);
    AnzTeilTXT = platform::NeuesZahlfeld("AnzTeilTXT", this, "72");
    ProgressMyMz = platform::NeuBenannt<QProgressBar>("ProgressMyMz", this);
    BtnOK = platform::NeuBenannt<QPushButton>("BtnOK", this);
    BtnOK->setText("OK");
    // The default button, so Enter in a field starts the calculation.
    BtnOK->setDefault(true);
    BtnEsc = platform::NeuBenannt<QPushButton>("BtnEsc", this);
    // The list of axial forces takes the place of the single one.
    g->addWidget(Label4, 0, 0);
    g->addWidget(NTXT, 0, 1);
    g->addWidget(MemoNx, 0, 1);
    g->addWidget(CheckLinienSchar, 1, 0, 1, 2);
    g->addWidget(Label2, 2, 0);
    g->addWidget(AnzTeilTXT, 2, 1);
    g->addWidget(ProgressMyMz, 3, 0, 1, 2);
    g->addWidget(BtnOK, 4, 0);
    g->addWidget(BtnEsc, 4, 1);
    connect(BtnOK, &QPushButton::clicked, this, &TMyMzLinieFrm::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &QDialog::reject);
    // clicked comes from the user only, not from setChecked. Code that sets the box itself has to
    // call CheckLinienScharClick as well, or the wrong input stays visible.
    connect(CheckLinienSchar, &QCheckBox::clicked, this, &TMyMzLinieFrm::CheckLinienScharClick);
    // The texts must be in place before sizeHint is read below, or the window would be sized for
    // empty labels.
    WechselSprache();
    // Room for the list's 50 pixels more than the single field when it is shown.
    resize(sizeHint().width(), sizeHint().height() + 20);
}

// Runs each time the dialog is shown: it is placed at the editor again, and the bar goes back to 0
// so that the progress of an earlier run does not remain. The input fields keep what was entered
// before.
void TMyMzLinieFrm::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this, 5);
    ProgressMyMz->setValue(0);
    QDialog::showEvent(e);
}

// Swaps the single field for the list or back and changes the window height by 50 pixels with it.
// The steps depend on their order: read the old height, switch the visibility, renew the layout,
// then resize.
void TMyMzLinieFrm::CheckLinienScharClick()
{
    const bool schar = CheckLinienSchar->isChecked();
    const int hoehe = height();   // showing the list may already have grown the window
    NTXT->setVisible(!schar);
    MemoNx->setVisible(schar);
    // Without this the layout would still hold the minimum height of the former content, and the
    // resize could be limited by it.
    layout()->activate();   // the minimum height of the new content first
    // Starts from the height read before the swap: 200 becomes 250 with the list and goes back to
    // 200 without it. Using height() here could count the growth twice.
    resize(width(), hoehe + (schar ? 50 : -50));
}

// Checks the fields, starts the calculation and follows it with the progress bar. The call returns
// only when StarteMyMzLinie does, so the callbacks below can capture this and run while the dialog
// exists.
void TMyMzLinieFrm::BtnOKClick()
{
    // A failed check returns before anything is read, and the dialog stays open.
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    int maximum = 0;
    // The values are given by position, so their order has to match MyMzEingabe. The single field
    // and the list are both passed whichever is visible, together with the state of
    // CheckLinienSchar.
    MyMzEingabe e{platform::Feldtext(NTXT), platform::Feldtext(AnzTeilTXT), CheckLinienSchar->isChecked(),
                  MemoNx->toPlainText().toStdString()};
    // The bar gets its range from the last callback, not from maximum, which is not read again
    // here.
    const bool gestartet = StarteMyMzLinie(
        e, maximum,
        [this](int position, int) {
            // The calculation keeps the event loop busy, so the bar needs processEvents to be
            // repainted. User input is held back, as a second click on OK or a Cancel would
            // otherwise arrive in the middle of the run.
            ProgressMyMz->setValue(position);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        [this](int max) { ProgressMyMz->setMaximum(max); });
    // Without a start the dialog stays open, so the entries can be changed and OK pressed again.
    if (gestartet) accept();
}

// Sets every text that depends on the language and leaves the entries alone, so it can be called
// again on an existing dialog. "OK" is the same in both languages and is set in the constructor.
void TMyMzLinieFrm::WechselSprache()
{
    setWindowTitle(Q(SprachText("M.y-M.z-Linie", "M.y-M.z-Graph")));
    Label2->setText(Q(SprachText("Anzahl der Unterteilungen der M.y-M.z-Linie", "Number of points for M.y-M.z-graph")));
    Label4->setText(Q(SprachText("Normalkraft in [kN]", "Axial force in [kN]")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
    CheckLinienSchar->setText(Q(SprachText("Linien-Schar", "Set of M.y-M.z-graphs")));
}

// ---- M-N line ----

TMNLinieFrm::TMNLinieFrm(QWidget* eltern) : QDialog(eltern)
{
    // Builds a tab widget with one page per kind of line, and below it the buttons common to both
    // pages. Each page has its own angle, number of points and option for both sides, so switching
    // pages does not carry values over.
    setObjectName("MNLinieFrm");
    auto* layout = new QVBoxLayout(this);
    PageControl1 = platform::NeuBenannt<QTabWidget>("PageControl1", this);
    layout->addWidget(PageControl1);
    // Created without a parent; addTab below hands the page over to the tab widget, which then
    // owns it together with its controls.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* g = new QGridLayout(TabSheet1);
    Label1 = platform::NeuBenannt<QLabel>("Label1", TabSheet1);
    alphaKTXT = platform::NeuesZahlfeld("alphaKTXT", TabSheet1, "0");
    Label2 = platform::NeuBenannt<QLabel>("Label2", TabSheet1);
    AnzTeilTXT = platform::NeuesZahlfeld("AnzTeilTXT", TabSheet1, "50");
    CheckOptimierung = platform::NeuBenannt<QCheckBox>("CheckOptimierung", TabSheet1);
    // Set once here and not in showEvent, so a choice made by the user survives closing and
    // showing the same dialog again.
    CheckOptimierung->setChecked(true);
    CheckPosNeg1 = platform::NeuBenannt<QCheckBox>("CheckPosNeg1", TabSheet1);
    CheckViele = platform::NeuBenannt<QCheckBox>("CheckViele", TabSheet1);
    Lab1 = platform::NeuBenannt<QLabel>("Lab1", TabSheet1);
    Lab2 = platform::NeuBenannt<QLabel>("Lab2", TabSheet1);
    Lab3 = platform::NeuBenannt<QLabel>("Lab3", TabSheet1);
    EditVon = platform::NeuesZahlfeld("EditVon", TabSheet1, "0");
    EditBis = platform::NeuesZahlfeld("EditBis", TabSheet1, "5");
    // Limited to 2 to 1000 lines, starting at 11. QSpinBox keeps access to its inner text field
    // protected, so the field is fetched as a child to make it read-only; the arrows still work.
    UpDownAnzL = platform::NeuBenannt<QSpinBox>("UpDownAnzL", TabSheet1);
    UpDownAnzL->setRange(2, 1000);
    UpDownAnzL->setValue(11);
    // The number of lines is stepped, not typed.
    UpDownAnzL->findChild<QLineEdit*>()->setReadOnly(true);
    BtnInfo01 = platform::NeuBenannt<QToolButton>("BtnInfo01", TabSheet1);
    BtnInfo01->setText("i");
    g->addWidget(Label1, 0, 0);
    g->addWidget(alphaKTXT, 0, 1);
    g->addWidget(BtnInfo01, 0, 2);
    g->addWidget(Label2, 1, 0);
    g->addWidget(AnzTeilTXT, 1, 1);
    g->addWidget(CheckOptimierung, 2, 0, 1, 2);
    g->addWidget(CheckPosNeg1, 3, 0, 1, 2);
    g->addWidget(CheckViele, 4, 0, 1, 2);
    g->addWidget(Lab1, 5, 0, 1, 2);
    g->addWidget(Lab2, 6, 0);
    g->addWidget(EditVon, 6, 1);
    g->addWidget(EditBis, 6, 2);
    g->addWidget(Lab3, 7, 0);
    g->addWidget(UpDownAnzL, 7, 1);
    // The order of the two addTab calls matters: this page gets index 0 and the next one 1.
    // BtnOKClick reads the kind of line from that index, and WechselSprache sets the empty titles
    // by it.
    PageControl1->addTab(TabSheet1, QString());
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* g2 = new QGridLayout(TabSheet2);
    Label4 = platform::NeuBenannt<QLabel>("Label4", TabSheet2);
    alphaMtxt = platform::NeuesZahlfeld("alphaMtxt", TabSheet2, "0");
    Label6 = platform::NeuBenannt<QLabel>("Label6", TabSheet2);
    AnzTeilM = platform::NeuesZahlfeld("AnzTeilM", TabSheet2, "50");
    CheckPosNeg2 = platform::NeuBenannt<QCheckBox>("CheckPosNeg2", TabSheet2);
    BtnInfo02 = platform::NeuBenannt<QToolButton>("BtnInfo02", TabSheet2);
    BtnInfo02->setText("i");
    g2->addWidget(Label4, 0, 0);
    g2->addWidget(alphaMtxt, 0, 1);
    g2->addWidget(BtnInfo02, 0, 2);
    g2->addWidget(Label6, 1, 0);
    g2->addWidget(AnzTeilM, 1, 1);
    g2->addWidget(CheckPosNeg2, 2, 0, 1, 2);
    PageControl1->addTab(TabSheet2, QString());
    auto* knoepfe = new QHBoxLayout;
    BtnOK = platform::NeuBenannt<QPushButton>("BtnOK", this);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = platform::NeuBenannt<QPushButton>("BtnEsc", this);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOK);
    knoepfe->addWidget(BtnEsc);
    layout->addLayout(knoepfe);
    connect(BtnOK, &QPushButton::clicked, this, &TMNLinieFrm::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &QDialog::reject);
    // Like the handler in the other dialog this reacts to the user only; after a setChecked in
    // code CheckVieleClick has to be called by hand.
    connect(CheckViele, &QCheckBox::clicked, this, &TMNLinieFrm::CheckVieleClick);
    connect(BtnInfo01, &QToolButton::clicked, this, &TMNLinieFrm::BtnInfo01Click);
    connect(BtnInfo02, &QToolButton::clicked, this, &TMNLinieFrm::BtnInfo02Click);
    // No click has happened yet, so the handler is called once to disable the fields for several
    // lines, matching the unchecked box.
    CheckVieleClick();
    WechselSprache();
}

// Only the position is renewed on showing; page, options and entries stay as they were last left.
void TMNLinieFrm::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this, 0);
    QDialog::showEvent(e);
}

// Enables the factor range and the number of lines only while several lines are wanted. Their
// contents are kept when disabled and come back unchanged.
void TMNLinieFrm::CheckVieleClick()
{
    const bool an = CheckViele->isChecked();
    // The casts give the list one common element type; a braced list of different pointer types
    // would not compile in this loop.
    for (QWidget* w : {static_cast<QWidget*>(Lab1), static_cast<QWidget*>(Lab2), static_cast<QWidget*>(Lab3),
                       static_cast<QWidget*>(EditVon), static_cast<QWidget*>(EditBis), static_cast<QWidget*>(UpDownAnzL)})
        w->setEnabled(an);
}

// Collects both pages into one MNEingabe, whichever is in front, and names the chosen page in
// Seite. Angles, counts and factors travel as text; only the number of lines is already an
// integer.
void TMNLinieFrm::BtnOKClick()
{
    // The check is given the whole dialog and not just the visible page, and it comes before any
    // field is read.
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    MNEingabe e;
    // 1 stands for the page with the constant moment vector; any other index, even the -1 of a tab
    // widget without a current page, becomes 0.
    e.Seite = PageControl1->currentIndex() == 1 ? 1 : 0;
    e.Alpha = platform::Feldtext(alphaKTXT);
    e.Anzahl = platform::Feldtext(AnzTeilTXT);
    e.Optimierung = CheckOptimierung->isChecked();
    e.PosNeg1 = CheckPosNeg1->isChecked();
    e.Viele = CheckViele->isChecked();
    e.Von = platform::Feldtext(EditVon);
    e.Bis = platform::Feldtext(EditBis);
    e.AnzL = UpDownAnzL->value();
    e.AlphaM = platform::Feldtext(alphaMtxt);
    e.AnzahlM = platform::Feldtext(AnzTeilM);
    e.PosNeg2 = CheckPosNeg2->isChecked();
    // Override cursors are stacked in Qt, so each set needs its restore. A return added between
    // the two calls would leave the wait cursor on for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gestartet = StarteMNLinie(e);
    QApplication::restoreOverrideCursor();
    if (gestartet) accept();
}

// Explains the first page: the direction of curvature is held, so under oblique bending the moment
// vector turns as the axial force changes. The line breaks are part of the text, so a changed
// wording has to be wrapped by hand in both languages.
void TMNLinieFrm::BtnInfo01Click()
{
    platform::MessageDlg(
        SprachText("Bei dieser Berechnung wird der Winkel der Hauptkrümmungsrichtung\r\nbzw. der Winkel der Dehnungsnulllinie konstant gehalten.\r\n\r\n"
                   "Damit wird bei schiefer Biegung (alpha <> 0 oder bei einem\r\nunsymmetrischen Querschnitt) der Momentenvektor bei sich\r\n"
                   "verändernder Normalkraft eine jeweils andere Richtung bzw.\r\neinen anderen Winkel besitzen.\r\n"
                   "Im Menü => Interaktion N / My / Mz kann die Kraftgrößenzwiebel\r\nberechnet werden. Die vertikal verlaufenden Gitternetzlinien\r\n"
                   "entsprechen der hier berechneten M-N-Linie und verlaufen je nach\r\nQuerschnitt nicht genau senkrecht, sondern in teilweise unregel-\r\n"
                   "mäßigem Verlauf über die Oberfläche der Kraftgrößenzwiebel.",
                   "In this calculation, the angle of the main direction of curvature.\r\nrespectively the angle of the strain-zero-line is kept constant. In\r\n"
                   "the case of bending with My + Mz (alpha <> 0 or an asymmetrical cross\r\nsection), the moment vector will have a different direction or a\r\n"
                   "different angle when the axial force changes.\r\nThe 3D-body of interaction N / My / Mz can be calculated in the menu\r\n"
                   "=> Interaction N / My / Mz. The vertically running grid lines\r\ncorrespond to the M-N line calculated here and, depending on the\r\n"
                   "cross-section, do not run exactly vertically, but sometimes in an\r\nirregular course over the surface of the 3D-body interaction N+My+Mz."),
        platform::MsgTyp::Information, platform::Knopf::OK);
}

// Explains the second page, the reverse case: the moment vector is held and the direction of
// curvature turns with the axial force.
void TMNLinieFrm::BtnInfo02Click()
{
    platform::MessageDlg(
        SprachText("Bei dieser Berechnung wird der Winkel des Momentenvektors\r\nkonstant gehalten.\r\n\r\n"
                   "Damit wird bei schiefer Biegung (alpha <> 0 oder bei einem\r\nunsymmetrischen Querschnitt) die Verkrümmungsrichtung bei\r\n"
                   "sich verändernder Normalkraft eine jeweils andere Richtung\r\nbzw. einen anderen Winkel besitzen.\r\n"
                   "Diese M-N-Linie stellt damit einen senkrechten Schnitt durch\r\ndie Kraftgrößenzwiebel dar (Menü => Interaktion N / My / Mz).",
                   "In this calculation, the angle of the moment vector is kept\r\nconstant. In the case of bending My + Mz (alpha <> 0, or with\r\n"
                   "an asymmetrical cross section), the direction of curvature\r\nwill have a different direction or a different angle when the\r\n"
                   "axial force changes. This M-N line thus represents a vertical\r\nsection through the 3D-body of interaction N / My / Mz."),
        platform::MsgTyp::Information, platform::Knopf::OK);
}

// Fills in all texts but the "OK" and "i" of the buttons, which do not change with the language.
// The constructor needs it too, as the tabs are added with empty titles.
void TMNLinieFrm::WechselSprache()
{
    setWindowTitle(Q(SprachText("MN-Linie", "MN-Graph")));
    // The titles go by index, so this must follow the order in which the pages were added.
    PageControl1->setTabText(0, Q(SprachText("      Verkrümmungsrichtung konstant      ", "  Angle of curvature constant  ")));
    PageControl1->setTabText(1, Q(SprachText("    Richtung des Momentenvektors konstant    ", "  Angle of moment-vector constant  ")));
    Label1->setText(Q(SprachText("Winkel der Dehnungslinie", "Angle of strain-zero-line")));
    Label2->setText(Q(SprachText("Anzahl der Unterteilungen der MN-Linie", "Number of points for MN-line")));
    for (QToolButton* b : {BtnInfo01, BtnInfo02}) b->setToolTip(Q(SprachText("Informationen zur Berechnung", "Calculation information")));
    CheckOptimierung->setText(Q(SprachText("mit Optimierung des Wertebereichs", "With optimization of points of line")));
    Lab1->setText(Q(SprachText("Bewehrung variieren mit Faktor", "Vary Reinforcement with factor")));
    Lab2->setText(Q(SprachText("von                bis", "from                to")));
    Lab3->setText(Q(SprachText("mit insgesamt                     Linien ", "in total with                         lines ")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
    CheckViele->setText(Q(SprachText("Mehrere Linien erstellen", "Calculation multiple lines")));
    Label4->setText(Q(SprachText("Winkel des Momentenvektors", "Angle of moment-vector")));
    Label6->setText(Q(SprachText("Anzahl der Unterteilungen der MN-Linie", "Number of points for MN-Line")));
    for (QCheckBox* c : {CheckPosNeg1, CheckPosNeg2}) c->setText(Q(SprachText("Pos. und neg. Seite berechnen", "Calculate pos. and neg. side of graph")));
}

} // namespace sektra2
