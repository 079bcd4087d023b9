/*
 * Builds two tabbed dialogs, one for moment-curvature lines and one for axial-force-strain lines,
 * and hands their field contents to the Starte... functions. The helpers create a named widget and
 * place it in a grid cell; the constructors assemble the pages from them, connect the buttons and
 * finish with WechselSprache, which supplies the captions the helpers left empty. An OK handler
 * passes on the field texts as typed, together with counter values, switches and a progress
 * callback made by Balken. That callback keeps the window painting while the handler is still
 * busy, and each showing of a dialog hides the bar again.
 */
#include "sektra2/analyses/gui/TMkLinie.h"

#include "platform/qt/Zahlfelder.h"
#include "sektra2/analyses/Kurvendialoge.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>


namespace sektra2 {

namespace {
// Start values with decimals are written with a comma, as in "0,1"; the number format of the
// current language is applied later, when WechselSprache passes the whole dialog to
// platform::ZahlfelderInSprache.
QLineEdit* Rasterfeld(const char* name, QWidget* eltern, const char* start, QGridLayout* g, int zeile, int spalte)
{
    QLineEdit* e = platform::NeuesZahlfeld(name, eltern, start);
    g->addWidget(e, zeile, spalte);
    return e;
}
// Without a text the label stays empty until WechselSprache fills it. A text given here is for a
// label that reads the same in both languages, such as the "%" of Label7, whose pointer therefore
// need not be kept.
QLabel* Beschriftung(const char* name, QWidget* eltern, QGridLayout* g, int zeile, int spalte, const char* text = "")
{
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setObjectName(name);
    g->addWidget(l, zeile, spalte);
    return l;
}
QSpinBox* Zaehler(const char* name, QWidget* eltern, int von, int bis, int start, QGridLayout* g, int zeile, int spalte)
{
    auto* s = new QSpinBox(eltern);
    s->setObjectName(name);
    // The range comes before the value: a new QSpinBox runs from 0 to 99 and clamps what it is
    // given, so a start value above 99 would be cut if it were set first.
    s->setRange(von, bis);
    s->setValue(start);
    g->addWidget(s, zeile, spalte);
    return s;
}
QPushButton* Rasterknopf(const char* name, QWidget* eltern, QGridLayout* g, int zeile, int spalte)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(name);
    g->addWidget(b, zeile, spalte);
    return b;
}
// Appends a page and returns its grid, while the page itself goes back through the reference into
// the caller's member. The order of the calls fixes the tab index that WechselSprache uses for the
// titles.
QGridLayout* Registerseite(QTabWidget* t, QWidget*& seite, const char* name)
{
    // Created without a parent because addTab puts the page into the tab widget, which owns it
    // from then on.
    seite = new QWidget;
    seite->setObjectName(name);
    t->addTab(seite, QString());
    return new QGridLayout(seite);
}
// Wraps the bar in the callback that a computation calls with its position and maximum. The lambda
// holds a copy of the pointer, so it stays usable after Balken returns, but only as long as the
// bar exists.
Fortschritt Balken(QProgressBar* p)
{
    return [p](int position, int maximum) {
        // The bar is hidden by showEvent and appears with the first progress report, so a run that
        // reports nothing never shows it.
        p->setVisible(true);
        // The maximum must be set before the value, since QProgressBar ignores a value outside its
        // range: position 250 of 400 would be dropped while the maximum is still the default 100.
        p->setMaximum(maximum);
        p->setValue(position);
        // The computation holds the GUI thread, so pending paint events are handled here. User
        // input is left in the queue; otherwise a second click on OK or Cancel could be handled in
        // the middle of the run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}
} // namespace

TMkLinie::TMkLinie(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("MkLinie");
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    layout->addWidget(PageControl1);
    ProgressMK = new QProgressBar(this);
    ProgressMK->setObjectName("ProgressMK");
    layout->addWidget(ProgressMK);

    // g is reused for one page after another. Parent and grid must change together, because a
    // layout moves its widgets to the page it is installed on, whatever parent they were created
    // with.
    QGridLayout* g = Registerseite(PageControl1, TabSheet1, "TabSheet1");
    Label1 = Beschriftung("Label1", TabSheet1, g, 0, 0);
    alphaKTXT = Rasterfeld("alphaKTXT", TabSheet1, "0", g, 0, 1);
    Label4 = Beschriftung("Label4", TabSheet1, g, 1, 0);
    NTXT = Rasterfeld("NTXT", TabSheet1, "0", g, 1, 1);
    Label2 = Beschriftung("Label2", TabSheet1, g, 2, 0);
    AnzTeilTXT = Rasterfeld("AnzTeilTXT", TabSheet1, "400", g, 2, 1);
    Label6 = Beschriftung("Label6", TabSheet1, g, 3, 0);
    MaxFehlerTxt = Rasterfeld("MaxFehlerTxt", TabSheet1, "0,1", g, 3, 1);
    Beschriftung("Label7", TabSheet1, g, 3, 2, "%");
    CheckEI = new QCheckBox(TabSheet1);
    CheckEI->setObjectName("CheckEI");
    g->addWidget(CheckEI, 4, 0, 1, 2);
    BtnOK = Rasterknopf("BtnOK", TabSheet1, g, 5, 1);
    BtnEsc = Rasterknopf("BtnEsc", TabSheet1, g, 5, 2);

    g = Registerseite(PageControl1, TabSheet2, "TabSheet2");
    Label9 = Beschriftung("Label9", TabSheet2, g, 0, 0);
    alphaK2TXT = Rasterfeld("alphaK2TXT", TabSheet2, "0", g, 0, 1);
    Label11 = Beschriftung("Label11", TabSheet2, g, 1, 0);
    Label12 = Beschriftung("Label12", TabSheet2, g, 2, 0);
    vonN = Rasterfeld("vonN", TabSheet2, "-1000", g, 3, 0);
    bisN = Rasterfeld("bisN", TabSheet2, "0", g, 3, 1);
    TeilNUpDown = Zaehler("TeilNUpDown", TabSheet2, 2, 50, 21, g, 3, 2);
    Label10 = Beschriftung("Label10", TabSheet2, g, 4, 0);
    TeilMKUpDown = Zaehler("TeilMKUpDown", TabSheet2, 10, 10000, 40, g, 4, 1);
    Check2D = new QRadioButton(TabSheet2);
    Check2D->setObjectName("Check2D");
    // The two radio buttons share a parent and so exclude each other; BtnOK2Click can therefore
    // read Check2D alone, and "not checked" means the 3-D diagram.
    Check2D->setChecked(true);
    Check3D = new QRadioButton(TabSheet2);
    Check3D->setObjectName("Check3D");
    g->addWidget(Check2D, 5, 0);
    g->addWidget(Check3D, 5, 1);
    BtnOK2 = Rasterknopf("BtnOK2", TabSheet2, g, 6, 1);
    BtnEsc2 = Rasterknopf("BtnEsc2", TabSheet2, g, 6, 2);

    g = Registerseite(PageControl1, TabSheet3, "TabSheet3");
    Label8 = Beschriftung("Label8", TabSheet3, g, 0, 0);
    Label14 = Beschriftung("Label14", TabSheet3, g, 1, 0);
    vonAlphaK = Rasterfeld("vonAlphaK", TabSheet3, "0", g, 2, 0);
    bisAlphaK = Rasterfeld("bisAlphaK", TabSheet3, "90", g, 2, 1);
    TeilAlphaUpDown = Zaehler("TeilAlphaUpDown", TabSheet3, 2, 50, 11, g, 2, 2);
    Label13 = Beschriftung("Label13", TabSheet3, g, 3, 0);
    NormalkraftTxt = Rasterfeld("NormalkraftTxt", TabSheet3, "0", g, 3, 1);
    Label15 = Beschriftung("Label15", TabSheet3, g, 4, 0);
    TeilMkUpDown2 = Zaehler("TeilMkUpDown2", TabSheet3, 10, 10000, 40, g, 4, 1);
    BtnOK3 = Rasterknopf("BtnOK3", TabSheet3, g, 5, 1);
    BtnEsc3 = Rasterknopf("BtnEsc3", TabSheet3, g, 5, 2);

    connect(BtnOK, &QPushButton::clicked, this, &TMkLinie::BtnOKClick);
    connect(BtnOK2, &QPushButton::clicked, this, &TMkLinie::BtnOK2Click);
    connect(BtnOK3, &QPushButton::clicked, this, &TMkLinie::BtnOK3Click);
    for (QPushButton* b : {BtnEsc, BtnEsc2, BtnEsc3}) connect(b, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last: it writes to the labels, buttons and tabs through their member pointers,
    // which are null until the lines above have run.
    WechselSprache();
}

// Runs at each showing, so a dialog that is opened again is placed anew and starts without the bar
// left over from its last run.
void TMkLinie::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this);
    ProgressMK->setVisible(false);
    QDialog::showEvent(e);
}

// Closes the dialog only if StarteMkLinie returns true; otherwise it stays open with the entries
// kept, so they can be corrected. The values are passed by position in the braces, so their order
// must match the fields of the parameter type.
void TMkLinie::BtnOKClick()
{
    if (StarteMkLinie({platform::Feldtext(alphaKTXT), platform::Feldtext(NTXT), platform::Feldtext(AnzTeilTXT),
                       platform::Feldtext(MaxFehlerTxt), CheckEI->isChecked()},
                      Balken(ProgressMK)))
        accept();
}

// Takes the second page: angle, the two limits of the axial force, both counters and the choice
// between 2-D and 3-D. Unlike BtnOKClick it tests no result, so the dialog closes as soon as the
// call returns.
void TMkLinie::BtnOK2Click()
{
    StarteMkNDiagramm({platform::Feldtext(alphaK2TXT), platform::Feldtext(vonN), platform::Feldtext(bisN),
                       TeilNUpDown->value(), TeilMKUpDown->value(), Check2D->isChecked()},
                      Balken(ProgressMK));
    accept();
}

// Takes the third page, where the axial force is fixed and the angle runs between two limits. Here
// too the dialog closes without a test of the outcome.
void TMkLinie::BtnOK3Click()
{
    StarteMkAlphaDiagramm({platform::Feldtext(vonAlphaK), platform::Feldtext(bisAlphaK),
                           platform::Feldtext(NormalkraftTxt), TeilAlphaUpDown->value(), TeilMkUpDown2->value()},
                          Balken(ProgressMK));
    accept();
}

// Can be called again at any time after construction, as it only overwrites texts and leaves the
// selections and counters alone. A new caption must be added here, since the helpers create labels
// and buttons empty.
void TMkLinie::WechselSprache()
{
    platform::ZahlfelderInSprache(*this, SpracheEnglisch);
    setWindowTitle(Q(SprachText("Momenten-Verkrümmungs-Linie", "Moment-Curvature-Graph")));
    // The indices follow the order of the Registerseite calls in the constructor; inserting a page
    // there shifts them.
    PageControl1->setTabText(0, Q(SprachText("  Mk-Linie  ", "  Mk-Graph ")));
    PageControl1->setTabText(1, Q(SprachText("M-k-N-Diagramm", "M-k-N-Diagram")));
    PageControl1->setTabText(2, Q(SprachText("M-k-alpha-Diagramm", "M-k-alpha-Diagram")));
    Label1->setText(Q(SprachText("Winkel der Dehnungslinie", "Angle of strain-zero-line")));
    Label2->setText(Q(SprachText("Anzahl der Unterteilungen", "Number of points")));
    Label4->setText(Q(SprachText("Normalkraft", "Axial force")));
    Label6->setText(Q(SprachText("Linearisierung mit max. Fehler von", "Linearization with max. error of")));
    for (QPushButton* b : {BtnEsc, BtnEsc2, BtnEsc3}) b->setText(Q(SprachText("Abbrechen", "Cancel")));
    for (QPushButton* b : {BtnOK, BtnOK2, BtnOK3}) b->setText("OK");
    CheckEI->setText(Q(SprachText("Ausgabe der Biegesteifigkeit", "Show bending stiffness")));
    Label9->setText(Q(SprachText("Winkel der Dehnungslinie alpha =                       [ °]",
                                 "Angle of strain-zero-line alpha =                           [ ° ]")));
    for (QLabel* l : {Label10, Label15}) l->setText(Q(SprachText("Anzahl der Unterteilungen der Mk-Linie", "Number of points of Mk-graph")));
    Label11->setText(Q(SprachText("Normalkraft N [kN]", "Axial force N in [kN]")));
    // One label stands over a whole row of three inputs, so the runs of spaces in the text line up
    // "from", "to" and the number with the fields below.
    for (QLabel* l : {Label12, Label14})
        l->setText(Q(SprachText("von                    bis                   Teilung", "from                   to                    Number")));
    Check2D->setText(Q(SprachText("2D-Diagramm", "2D-Diagram")));
    Check3D->setText(Q(SprachText("3D-Diagramm", "3D-Diagram")));
    Label8->setText(Q(SprachText("Winkel der Dehnungslinie alpha  [ ° ]", "Angle of strain-zero-line alpha [ ° ]")));
    Label13->setText(Q(SprachText("Normalkraft N [kN]", "Axial force N [kN]")));
}

// ---- N-strain line ----

TNEpsLinie::TNEpsLinie(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("NEpsLinie");
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    layout->addWidget(PageControl1);
    ProgressMK = new QProgressBar(this);
    ProgressMK->setObjectName("ProgressMK");
    layout->addWidget(ProgressMK);

    QGridLayout* g = Registerseite(PageControl1, TabSheet1, "TabSheet1");
    Label1 = Beschriftung("Label1", TabSheet1, g, 0, 0);
    alphaKTXT = Rasterfeld("alphaKTXT", TabSheet1, "0", g, 0, 1);
    Label5 = Beschriftung("Label5", TabSheet1, g, 1, 0);
    MTxt = Rasterfeld("MTxt", TabSheet1, "0", g, 1, 1);
    Label2 = Beschriftung("Label2", TabSheet1, g, 2, 0);
    AnzTeilTXT = Rasterfeld("AnzTeilTXT", TabSheet1, "100", g, 2, 1);
    Label6 = Beschriftung("Label6", TabSheet1, g, 3, 0);
    MaxFehlerTxt = Rasterfeld("MaxFehlerTxt", TabSheet1, "0,1", g, 3, 1);
    BtnOK = Rasterknopf("BtnOK", TabSheet1, g, 4, 1);
    BtnEsc = Rasterknopf("BtnEsc", TabSheet1, g, 4, 2);

    g = Registerseite(PageControl1, TabSheet2, "TabSheet2");
    Label9 = Beschriftung("Label9", TabSheet2, g, 0, 0);
    alphaK2TXT = Rasterfeld("alphaK2TXT", TabSheet2, "0", g, 0, 1);
    Label11 = Beschriftung("Label11", TabSheet2, g, 1, 0);
    Label12 = Beschriftung("Label12", TabSheet2, g, 2, 0);
    vonMy = Rasterfeld("vonMy", TabSheet2, "0", g, 3, 0);
    bisMy = Rasterfeld("bisMy", TabSheet2, "100", g, 3, 1);
    TeilNUpDown = Zaehler("TeilNUpDown", TabSheet2, 2, 50, 11, g, 3, 2);
    Label10 = Beschriftung("Label10", TabSheet2, g, 4, 0);
    TeilMKUpDown = Zaehler("TeilMKUpDown", TabSheet2, 10, 10000, 40, g, 4, 1);
    BtnOK2 = Rasterknopf("BtnOK2", TabSheet2, g, 5, 1);
    BtnOK2->setEnabled(false);   // the set of N-strain lines has no computation
    BtnEsc2 = Rasterknopf("BtnEsc2", TabSheet2, g, 5, 2);

    // Only the first page gets an OK handler; BtnOK2 is disabled above and has no connection.
    connect(BtnOK, &QPushButton::clicked, this, &TNEpsLinie::BtnOKClick);
    for (QPushButton* b : {BtnEsc, BtnEsc2}) connect(b, &QPushButton::clicked, this, &QDialog::reject);
    WechselSprache();
}

void TNEpsLinie::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this);
    ProgressMK->setVisible(false);
    QDialog::showEvent(e);
}

// Checks the number fields of the whole dialog first, including those of the second page, and
// stops there if the check fails. After that it works like TMkLinie::BtnOKClick: the dialog closes
// on true and stays open on false.
void TNEpsLinie::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    if (StarteNEpsLinie({platform::Feldtext(alphaKTXT), platform::Feldtext(MTxt), platform::Feldtext(AnzTeilTXT),
                         platform::Feldtext(MaxFehlerTxt)},
                        Balken(ProgressMK)))
        accept();
}

// Same rules as in TMkLinie: it touches texts only, and the tab indices depend on the order in
// which the pages were added.
void TNEpsLinie::WechselSprache()
{
    platform::ZahlfelderInSprache(*this, SpracheEnglisch);
    setWindowTitle(Q(SprachText("N-eps-Linie", "N-eps-Graph")));
    PageControl1->setTabText(0, Q(SprachText("  N-eps-Linie  ", "  N-eps-Graph  ")));
    PageControl1->setTabText(1, Q(SprachText("  N-eps-M-Diagramm  ", "  N-eps-M-Diagram  ")));
    Label1->setText(Q(SprachText("Winkel der Dehnungslinie", "Angle of strain-zero-line")));
    Label2->setText(Q(SprachText("Anzahl der Unterteilungen", "Number of points")));
    Label5->setText(Q(SprachText("Biegemoment M =                           [ kNm ]", "Bending moment                            [ kNm ]")));
    Label6->setText(Q(SprachText("Linearisierung mit max. Fehler von", "Linearization with max. error of")));
    for (QPushButton* b : {BtnEsc, BtnEsc2}) b->setText(Q(SprachText("Abbrechen", "Cancel")));
    for (QPushButton* b : {BtnOK, BtnOK2}) b->setText("OK");
    Label9->setText(Q(SprachText("Winkel der Dehnungslinie alpha =                       [ ° ]",
                                 "Angle of strain-zero-line alpha =                          [ ° ]")));
    Label10->setText(Q(SprachText("Anzahl der Unterteilungen der N-eps-Linie", "Number of points")));
    Label11->setText(Q(SprachText("Biegemoment M.y [ kNm ]", "Bending moment M.y [kNm]")));
    Label12->setText(Q(SprachText("von                    bis                   Teilung", "from                   to                     number")));
}

} // namespace sektra2
