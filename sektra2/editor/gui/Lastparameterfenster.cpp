/*
 * Three input dialogs of the editor work here on plain texts: one load case at a time, all load
 * cases as a grid, and the calculation parameters. On showing, FormShow fetches the stored values
 * from the editor functions and writes them into the widgets. Felder, Zeilen and Eingabe read the
 * widgets back into simple structs, and the button handlers pass these on to functions that check,
 * calculate or store. A refused OK leaves the dialog open with what was typed. The single load
 * case dialog can also hand over to the grid through a hook.
 */
#include "sektra2/editor/gui/Lastparameterfenster.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Zahlfelder.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Dialogpfeile.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace sektra2 {

// ---- TBelastung ----

namespace {

// The reference point of each button SP, in the order the group box shows them.
constexpr int KnopfBezug[4] = {LastBezug::Polygone, LastBezug::Ideell, LastBezug::Ursprung, LastBezug::Punkt};

// The button of a reference point; -1 for none (LastBezug::Keiner, an unknown value).
int BezugsKnopf(int bezug)
{
    // Searches the table backwards, from value to index: LastBezug::Punkt stands in the last
    // place, so it gives 3 and thereby SP[3].
    for (int i = 0; i < 4; ++i)
        if (KnopfBezug[i] == bezug) return i;
    return -1;
}

} // namespace

// Creates the widgets first and calls WechselSprache last, because that method writes into labels
// and buttons that must exist by then.
TBelastung::TBelastung(QWidget* eltern) : TEingabeDialog("Belastung", eltern)
{
    Label1 = Text("Label1", 0, 0);
    LFNummer = new QSpinBox(this);
    LFNummer->setObjectName("LFNummer");
    // The box counts load cases from 1, while DialogLastfallNr counts from 0; FormShow adds the
    // difference.
    LFNummer->setRange(1, 100);
    raster_->addWidget(LFNummer, 0, 1);
    Label2 = Text("Label2", 1, 0);
    NTxt = Feld("NTxt", 1, 1);
    Label3 = Text("Label3", 2, 0);
    MyTxt = Feld("MyTxt", 2, 1);
    Label4 = Text("Label4", 3, 0);
    MzTxt = Feld("MzTxt", 3, 1);
    // These three labels read the same in both languages, so they are set once here and not in
    // WechselSprache.
    Label2->setText("N =                             kN");
    Label3->setText("My =                           kNm");
    Label4->setText("Mz =                           kNm");
    bezug_ = new QGroupBox(this);
    bezug_->setObjectName("GroupBoxBezug");
    auto* b = Raster(bezug_);
    for (int i = 0; i < 4; ++i) {
        SP[i] = new QRadioButton(bezug_);
        SP[i]->setObjectName(QString("SP_%1").arg(i + 1));
        // Each button spans four columns because the row below them needs four: label and field
        // for y, label and field for z.
        b->addWidget(SP[i], i, 0, 1, 4);
        // The clicked signal comes from the user only, not from setChecked, so ZeigeLastfall has
        // to call Bezugsart itself.
        connect(SP[i], &QRadioButton::clicked, this, &TBelastung::Bezugsart);
    }
    Labely = Text("Labely", 4, 0, 1, bezug_);
    Labely->setText("y =");
    SPkt_y = Feld("SPkt_y", 4, 1, 1, bezug_);
    Labelz = Text("Labelz", 4, 2, 1, bezug_);
    Labelz->setText("z =");
    SPkt_z = Feld("SPkt_z", 4, 3, 1, bezug_);
    raster_->addWidget(bezug_, 4, 0, 1, 3);
    BtnRechne = Knopf("BtnRechne", 5, 0);
    BtnListe = Knopf("BtnListe", 5, 1);
    BtnOK = Knopf("BtnOK", 6, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 6, 2);
    // The order matters. When the number changes, the fields still show the load case being left,
    // so Felder must be read before ZeigeLastfall overwrites them. Going from 2 to 3 passes n = 3
    // together with the texts typed for load case 2.
    connect(LFNummer, &QSpinBox::valueChanged, this, [this](int n) {
        BelastungNummer(n, Felder());
        ZeigeLastfall();
    });
    connect(BtnOK, &QPushButton::clicked, this, &TBelastung::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TBelastung::BtnEscClick);
    connect(BtnRechne, &QPushButton::clicked, this, &TBelastung::BtnRechneClick);
    connect(BtnListe, &QPushButton::clicked, this, &TBelastung::BtnListeClick);
    WechselSprache();
}

// Starts a new showing: forgets the last calculation, calls BelastungZeigen before the number and
// fields are read, then fills the widgets.
void TBelastung::FormShow()
{
    gerechnet_ = false;
    BtnRechne->setVisible(DehnungInteraktiv);
    BelastungZeigen();
    {
        // Without the blocker, setValue would fire valueChanged, and the handler would pass on the
        // texts left in the fields from the last showing as if they had just been typed.
        const QSignalBlocker b(LFNummer);
        // A DialogLastfallNr of 0 appears as load case 1.
        LFNummer->setValue(DialogLastfallNr + 1);
    }
    ZeigeLastfall();
}

// Writes the current load case into the widgets. It runs on every showing and after each change of
// the number.
void TBelastung::ZeigeLastfall()
{
    const LastfallFelder f = BelastungFelder();
    NTxt->setText(Q(f.N));
    MyTxt->setText(Q(f.My));
    MzTxt->setText(Q(f.Mz));
    SPkt_y->setText(Q(f.y));
    SPkt_z->setText(Q(f.z));
    // BezugsKnopf gives -1 when no button belongs to the value; the test keeps that from being
    // used as an index into SP.
    if (const int knopf = BezugsKnopf(f.BzgPkt); knopf >= 0) SP[knopf]->setChecked(true);
    // setChecked above fires no clicked signal, so the y and z fields would otherwise keep the
    // enabled state of the load case shown before.
    Bezugsart();
    NTxt->setFocus();
}

// Opens the coordinate fields for the free reference point and greys them out for the other three.
// Their texts stay in place, and Felder reads them in either state.
void TBelastung::Bezugsart()
{
    const bool frei = SP[BezugsKnopf(LastBezug::Punkt)]->isChecked();
    // The casts give the list one common element type; the line edits and labels have different
    // classes.
    for (QWidget* w : {static_cast<QWidget*>(SPkt_y), static_cast<QWidget*>(SPkt_z), static_cast<QWidget*>(Labely),
                       static_cast<QWidget*>(Labelz)})
        w->setEnabled(frei);
}

// Collects the texts as typed, without converting or checking them; BtnOKClick leaves the check to
// PruefeLastfall.
LastfallFelder TBelastung::Felder() const
{
    LastfallFelder f;
    f.N = S(NTxt->text());
    f.My = S(MyTxt->text());
    f.Mz = S(MzTxt->text());
    f.y = S(SPkt_y->text());
    f.z = S(SPkt_z->text());
    // Keiner remains if no button is checked. The buttons share one parent and exclude each other,
    // so at most one of them matches in the loop.
    f.BzgPkt = LastBezug::Keiner;
    for (int i = 0; i < 4; ++i)
        if (SP[i]->isChecked()) f.BzgPkt = KnopfBezug[i];
    return f;
}

void TBelastung::BtnOKClick()
{
    // MeldeFehler returning true means that an error was reported; the dialog then stays open and
    // nothing is passed to BelastungOK.
    if (MeldeFehler(PruefeLastfall(Felder()))) return;
    BelastungOK(Felder());
    hide();
}

// Cancel tells BelastungAbbrechen whether a calculation ran during this showing, and only then
// resets the flag.
void TBelastung::BtnEscClick()
{
    BelastungAbbrechen(gerechnet_);
    gerechnet_ = false;
    hide();
}

// Calculates with the typed values while the dialog stays open. The flag remembers this for a
// later Cancel.
void TBelastung::BtnRechneClick()
{
    BelastungRechnen(Felder());
    gerechnet_ = true;
}

// Changes over to the grid by way of BelastungAbbrechen, not BelastungOK, so the texts now in the
// fields are not handed over.
void TBelastung::BtnListeClick()
{
    BelastungAbbrechen(false);
    hide();
    // The hook finds the other dialog by its name, so this class needs no pointer to it. With no
    // hook set, the click just closes this dialog.
    if (DialogHaken.Zeige) DialogHaken.Zeige("TBelastungListe");
}

void TBelastung::WechselSprache()
{
    setWindowTitle(Q(SprachText("Einwirkung", "Loads / Forces")));
    Label1->setText(Q(SprachText("Lastfall-Nr.:", "Load case")));
    bezug_->setTitle(Q(SprachText(" Bezugspunkt der Schnittgrößen ", " Reference point of force ")));
    // The texts of SP[0] to SP[3] must keep the order of KnopfBezug, since Felder turns the
    // button's index into the reference point.
    SP[0]->setText(Q(SprachText("Schwerpunkt Polygone (mit E-Modul)", "Center of gravity of polygons")));
    SP[1]->setText(Q(SprachText("ideeller Schwerpunkt (mit Bewehrung)", "Center of gravity of polygons+reinforc.")));
    SP[2]->setText(Q(SprachText("Nullpunkt Koordinatensystem", "Origin of coordinate system")));
    SP[3]->setText(Q(SprachText("bei Koordinate ( y / z ) in [m]", "at coordinate ( y / z ) in [m]")));
    BtnRechne->setText(Q(SprachText("Dehnung\r\nberechnen", "Calculate\r\nstrain")));
    BtnListe->setText(Q(SprachText("Als Liste", "As table")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

// ---- TBelastungListe ----

TBelastungListe::TBelastungListe(QWidget* eltern) : TEingabeDialog("BelastungListe", eltern)
{
    // The six columns match the six entries of a LastZeile one to one; the loops that fill and
    // read the grid depend on this order.
    LastGrid = new QTableWidget(0, 6, this);
    LastGrid->setObjectName("LastGrid");
    LastGrid->setHorizontalHeaderLabels({"  Nx [kN]", " My [kNm]", " Mz [kNm]", "Typ", "    y [m]", "    z [m]"});
    raster_->addWidget(LastGrid, 0, 0, 1, 5);
    TypBox = new QGroupBox(this);
    TypBox->setObjectName("TypBox");
    raster_->addWidget(TypBox, 1, 0, 1, 3);
    Legende = Text("Legende", 0, 0, 1, TypBox);
    PB = new platform::PaintSurface(this);
    PB->setObjectName("PB");
    // The background is taken from the window colour so that the arrow seems to stand directly on
    // the dialog. It is read once, at construction.
    PB->SetzeHintergrund(platform::RGB(palette().color(QPalette::Window).red(),
                                       palette().color(QPalette::Window).green(),
                                       palette().color(QPalette::Window).blue()));
    PB->setMinimumSize(40, 60);
    // Width and height are asked for at each painting, so the arrow follows the current size of
    // the surface.
    PB->OnPaint = [this](platform::Canvas& c) { ZeichneBezugspfeil(c, PB->width(), PB->height()); };
    raster_->addWidget(PB, 1, 3, 1, 2);
    BtnCopy = Knopf("BtnCopy", 2, 0);
    BtnInsert = Knopf("BtnInsert", 2, 1);
    BtnDelete = Knopf("BtnDelete", 2, 2);
    BtnOK = Knopf("BtnOK", 2, 3);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 2, 4);
    connect(BtnCopy, &QPushButton::clicked, this, &TBelastungListe::BtnCopyClick);
    connect(BtnInsert, &QPushButton::clicked, this, &TBelastungListe::BtnInsertClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TBelastungListe::BtnDeleteClick);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    // Cancel needs no undo: edits live only in the grid cells, and the next FormShow refills them
    // from the load cases.
    connect(BtnEsc, &QPushButton::clicked, this, [this] { hide(); });
    setMinimumHeight(310);
    WechselSprache();
}

// Rebuilds the grid from the load cases, so each showing starts from the stored state.
void TBelastungListe::FormShow()
{
    const auto z = BelastungListeZeilen();
    // Clearing comes first because the loop below writes only the rows that have data; old cells
    // further down would otherwise remain.
    LastGrid->clearContents();
    // Leaves 99 empty rows for new load cases: 3 existing ones give 102 rows.
    LastGrid->setRowCount(static_cast<int>(z.size()) + 99);
    QStringList nummern;
    for (int r = 0; r < LastGrid->rowCount(); ++r) nummern << Q(IntZuTextBreite(r + 1, 3));
    LastGrid->setVerticalHeaderLabels(nummern);
    // The table owns the items handed to setItem and deletes them when they are replaced or
    // cleared, so nothing is freed here.
    for (int r = 0; r < static_cast<int>(z.size()); ++r)
        for (int c = 0; c < 6; ++c)
            LastGrid->setItem(r, c, new QTableWidgetItem(Q(z[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
}

// Returns one entry per grid row, blank rows included, so that the index in the result equals the
// row in the grid.
std::vector<LastZeile> TBelastungListe::Zeilen() const
{
    std::vector<LastZeile> z;
    for (int r = 0; r < LastGrid->rowCount(); ++r) {
        LastZeile zeile;
        // A cell that was never filled has no item and yields a null pointer; its entry then keeps
        // its default value.
        for (int c = 0; c < 6; ++c)
            if (const QTableWidgetItem* i = LastGrid->item(r, c)) zeile[static_cast<std::size_t>(c)] = S(i->text());
        z.push_back(zeile);
    }
    return z;
}

// Returns false and keeps the grid open when BelastungListeAnwenden refuses the rows, so the user
// can correct them.
bool TBelastungListe::BtnOKClick()
{
    if (!BelastungListeAnwenden(Zeilen())) return false;
    hide();
    return true;
}

void TBelastungListe::BtnCopyClick()
{
    const std::string t = LasttabelleText(Zeilen());
    // An empty text means that the rows gave nothing to copy; returning here leaves the clipboard
    // as it was.
    if (t.empty()) {
        platform::MessageDlg(SprachText("Keine Daten zum Kopieren vorhanden !", "There is no data to copy !"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    QGuiApplication::clipboard()->setText(Q(t));
    platform::MessageDlg(SpracheEnglisch ? std::string("Data was copied into clipboard, you can paste it into Excel now.")
                                        : std::string("Die Daten wurden Excel-konform (mit Komma als\r\n") +
                                              "Dezimaltrennzeichen) in die Zwischenablage kopiert." + "\r\n" +
                                              "Sie können die Werte jetzt in Excel einfügen.",
                         platform::MsgTyp::Information, platform::Knopf::OK);
}

// Replaces the grid's content with the given text. Load cases change only when OK is pressed.
void TBelastungListe::FuegeEin(const std::string& text)
{
    // This test stands before the clearing, so an empty clipboard does not cost the user the
    // present rows.
    if (text.empty()) {
        platform::MessageDlg(SprachText("Zwischenablage ist leer oder das vorliegende Format\r\nkann nicht eingefügt werden!",
                                        "Clipboard is empty or the data-format not suitable!"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    // Pasted rows replace the old ones, they are not merged: without clearing, a short paste would
    // leave old rows below it.
    BtnDeleteClick();
    // The row count goes along because the grid is not extended here; a row beyond it would have
    // no place.
    const auto z = ZerlegeLasttext(text, LastGrid->rowCount());
    for (int r = 0; r < static_cast<int>(z.size()); ++r)
        for (int c = 0; c < 6; ++c)
            LastGrid->setItem(r, c, new QTableWidgetItem(Q(z[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
}

void TBelastungListe::BtnInsertClick() { FuegeEin(S(QGuiApplication::clipboard()->text())); }

// Empties the cells but keeps the rows and their numbers, so the grid can be filled again at once.
void TBelastungListe::BtnDeleteClick() { LastGrid->clearContents(); }

void TBelastungListe::WechselSprache()
{
    setWindowTitle(Q(SprachText("Einwirkung (alle Lastfälle)", "Forces (all load cases)")));
    TypBox->setTitle(Q(SprachText(" Typ - Bezugspunkt ", "Type - Reference point")));
    // The numbers 1 to 4 explain the entries of the column Typ and follow the order of the buttons
    // in the single load case dialog.
    Legende->setText(Q(SprachText("1 - Schwerpunkt Polygone (mit E-Modul)\n2 - ideeller Schwerpunkt "
                                  "(mit Bewehrung)\n3 - Nullpunkt Koordinatensystem\n4 - bei Koordinaten (y / z)",
                                  "1 - Center of gravity of polygons\n2 - Center of gravity polygon "
                                  "+ reinforc.\n3 - Origin of coordinate system\n4 - At coordinates (y / z)")));
    BtnCopy->setToolTip(Q(SprachText("Kopiert die Daten in die Zwischenablage (Excel-konform mit Komma und Tabulator)",
                                     "Copies the data to the clipboard (Excel-compliant with comma and tabulator)")));
    BtnInsert->setToolTip(Q(SprachText("Fügt Daten aus der Zwischenablage in die Tabelle ein, z.B. aus Excel (alte Daten "
                                       "werden überschrieben)",
                                       "Inserts data from the clipboard into the table, e.g. from Excel (old data will be "
                                       "overwritten)")));
    BtnDelete->setToolTip(Q(SprachText("Löscht alle Tabellenfelder", "Clears all table fields")));
    BtnCopy->setText(Q(SprachText("Kopieren", "Copy")));
    BtnInsert->setText(Q(SprachText("Einfügen", "Insert")));
    BtnDelete->setText(Q(SprachText("Löschen", "Delete")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

// ---- TParameter ----

TParameter::TParameter(QWidget* eltern) : TEingabeDialog("Parameter", eltern)
{
    // Both arrays run in row order, which differs from the member numbers: row 0 is Edit5, row 2
    // is Edit9, row 5 is Edit3. The second holds addresses of the members, so the loop can assign
    // each one.
    const char* namen[7] = {"Edit5", "Edit6", "Edit9", "Edit8", "Edit7", "Edit3", "Edit4"};
    QLineEdit** felder[7] = {&Edit5, &Edit6, &Edit9, &Edit8, &Edit7, &Edit3, &Edit4};
    for (int i = 0; i < 7; ++i) {
        // Object names count from 1 and the array from 0: Label[0] is called Label1.
        Label[i] = Text(("Label" + std::to_string(i + 1)).c_str(), i, 0);
        *felder[i] = Feld(namen[i], i, 1);
    }
    // Stands in row 2 beside Edit9, the field it unlocks.
    CheckZugdehnung = Haken("CheckZugdehnung", 2, 2);
    Label[7] = Text("Label8", 7, 0);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(10, 300);
    raster_->addWidget(UpDown1, 7, 1);
    Label[8] = Text("Label9", 8, 0);
    DIN1045Alt = Knopf("DIN1045Alt", 8, 1);
    EC2 = Knopf("EC2", 8, 2);
    BtnStandard = Knopf("BtnStandard", 9, 0);
    BtnOK = Knopf("BtnOK", 9, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 9, 2);
    // As long as the box is not ticked, the concrete's tensile strain follows the steel's: each
    // change of Edit7 rewrites Edit9. A tick ends this and leaves Edit9 to the user.
    connect(Edit7, &QLineEdit::textChanged, this, [this] {
        if (!CheckZugdehnung->isChecked()) Edit9->setText(Q(BetonZugAusStahl(S(Edit7->text()))));
    });
    connect(CheckZugdehnung, &QCheckBox::toggled, this, [this](bool an) { Edit9->setEnabled(an); });
    connect(DIN1045Alt, &QPushButton::clicked, this, &TParameter::DIN1045AltClick);
    connect(EC2, &QPushButton::clicked, this, &TParameter::EC2Click);
    connect(BtnStandard, &QPushButton::clicked, this, &TParameter::BtnStandardClick);
    connect(BtnOK, &QPushButton::clicked, this, &TParameter::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, [this] { hide(); });
    WechselSprache();
}

// Writes a whole parameter set into the widgets, for the first showing as well as for the presets
// of the two codes.
void TParameter::Zeige(const ParameterEingabe& e)
{
    UpDown1->setValue(e.MaxIterationen);
    Edit3->setText(Q(e.Edit3));
    Edit4->setText(Q(e.Edit4));
    Edit5->setText(Q(e.Edit5));
    Edit6->setText(Q(e.Edit6));
    Edit7->setText(Q(e.Edit7));
    Edit8->setText(Q(e.Edit8));
    // Edit9 must come after Edit7. Setting Edit7 can trigger the derivation that overwrites Edit9,
    // and this line then puts the given value back.
    Edit9->setText(Q(e.Edit9));
}

void TParameter::FormShow()
{
    // Loading is not an edit by the user, so the derivation of Edit9 stays silent for the whole
    // method.
    const QSignalBlocker b(Edit7);
    Zeige(ParameterZeigen());
    Aufgezeichnet_ = false;
    CheckZugdehnung->setChecked(false);
    // Needed besides the line above: toggled fires only when the state really changes, so with a
    // box already unticked nothing else would lock Edit9.
    Edit9->setEnabled(false);
}

// Only the number of iterations is a number here; the other values stay texts as typed.
ParameterEingabe TParameter::Eingabe() const
{
    ParameterEingabe e;
    e.MaxIterationen = UpDown1->value();
    e.Edit3 = S(Edit3->text());
    e.Edit4 = S(Edit4->text());
    e.Edit5 = S(Edit5->text());
    e.Edit6 = S(Edit6->text());
    e.Edit7 = S(Edit7->text());
    e.Edit8 = S(Edit8->text());
    e.Edit9 = S(Edit9->text());
    return e;
}

// Sends the present input through ParameterDIN1045 and shows the set that comes back. The fields
// are filled before the message appears.
void TParameter::DIN1045AltClick()
{
    Zeige(ParameterDIN1045(Eingabe()));
    platform::MessageDlg(DIN1045Hinweis(), platform::MsgTyp::Information, platform::Knopf::OK);
}

void TParameter::EC2Click()
{
    Zeige(ParameterEC2(Eingabe()));
    platform::MessageDlg(EC2Hinweis(), platform::MsgTyp::Information, platform::Knopf::OK);
}

// Two hurdles stand before closing: the number fields must pass the check, and ParameterOK must
// accept the values. If either fails, the dialog stays open.
void TParameter::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    if (ParameterOK(Eingabe(), Aufgezeichnet_)) hide();
}

void TParameter::BtnStandardClick()
{
    // The flag is only ever raised here, so a later refusal does not erase an undo step already
    // recorded. A following OK in the same showing receives it as true.
    if (ParameterAlsStandard(Eingabe(), Aufgezeichnet_)) Aufgezeichnet_ = true;
}

void TParameter::WechselSprache()
{
    setWindowTitle(Q(SprachText("Berechnungs-Parameter", "Calculation Parameter")));
    // The indices follow the rows set up in the constructor: Label[3] belongs to Edit8 and
    // Label[4] to Edit7.
    Label[0]->setText(Q(SprachText("max. Druckdehng. ε cu", "max. compr.strain ε cu")));
    Label[1]->setText(Q(SprachText("max. Druck zentr. ε cu,z", "max. centric compr. strain ε cu,c")));
    Label[2]->setText(Q(SprachText("max. Zugdehnung (Beton)", "max. tens.strain (concrete)")));
    CheckZugdehnung->setText(Q(SprachText("max. Zugdehnung", "max. tens.strain")));
    Label[3]->setText(Q(SprachText("max. Druckdehnung (Stahl)", "max. compr.strain (steel)")));
    Label[4]->setText(Q(SprachText("max. Zugdehnung ε su", "max. tens.strain ε su")));
    Label[5]->setText(Q(SprachText("Bewehrungsverhältnis min. [%]", "Ratio of reinforcement min. [%]")));
    Label[6]->setText(Q(SprachText("Bewehrungsverhältnis max. [%]", "Ratio of reinforcement max. [%]")));
    Label[7]->setText(Q(SprachText("max. Anzahl Iterationen", "Max. number of iteration")));
    Label[8]->setText(Q(SprachText("Dehnungen setzen für Normung nach", "Set strain according to following code")));
    DIN1045Alt->setText(Q(SprachText("alte DIN 1045 (88)", "old DIN 1045 (88)")));
    DIN1045Alt->setToolTip(Q(SprachText("alte DIN 1045 (Ausgabe 1988), nicht mehr gültig", "old DIN 1045 (issued 1988), no longer valid!")));
    EC2->setText(Q(SprachText("EC 2, aktuell", "EC2, current")));
    BtnStandard->setText(Q(SprachText("Als Standard", "As standard")));
    BtnStandard->setToolTip(Q(SprachText("Diese Werte als Standard für neue Dateien übernehmen",
                                         "Set these values as standard for new Sektra2-files")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

} // namespace sektra2
