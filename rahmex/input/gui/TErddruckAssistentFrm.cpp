/*
 * Builds a five-tab dialog in code and runs the few handlers that do something in it. The layer
 * table sg1_ is the shared input: EditDeltaAChange takes its column 3 for the coefficients written
 * to sgAktiv_, BtnAktualisierePYClick copies two of its columns into profil_ for the sketch, and
 * the copy and delete handlers read or empty it. Line edits aren't kept as members but found again
 * by object name, so those names tie the constructor to the handlers. Both tables get their
 * headings, and sg1_ its example layers, only when the dialog is shown, so before that their cells
 * are empty.
 */
#include "rahmex/input/gui/TErddruckAssistentFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Textablage.h"
#include "rahmex/input/gui/LastfallBoxFuellen.h"
#include "rahmex/input/gui/Nebenplatz.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Randbemassung.h"

namespace rahmex {

namespace {

// Owns the single dialog, which has no parent widget to delete it. Left to static destruction, the
// widget could outlive QApplication, so it has to be released through EntferneErddruckAssistentFrm
// while the application still exists.
std::unique_ptr<TErddruckAssistentFrm> instanzErddruckAssistentFrm;

// The literals hold umlauts, degree signs and superscripts, so they are decoded explicitly as
// UTF-8.
QString Q(const char* s) { return QString::fromUtf8(s); }

// A push button inside a QDialog is auto-default unless told otherwise, and Enter in a line edit
// would then click one of them. Switching this off keeps Enter from triggering an action while
// values are typed.
QPushButton* Knopf(const char* name, const char* text, QWidget* eltern)
{
    auto* b = new QPushButton(Q(text), eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// One row of a page: label, field with its default, unit.
QLineEdit* Zeile(QGridLayout* g, int zeile, const char* label, const char* name, const char* wert, const char* einheit)
{
    // The parent comes from the layout, so a nested grid must already hang in its page's layout
    // when rows are added. That is why the second page calls addLayout for g2 before its first
    // Zeile.
    QWidget* eltern = g->parentWidget();
    auto* e = new QLineEdit(Q(wert), eltern);
    e->setObjectName(name);
    g->addWidget(new QLabel(Q(label), eltern), zeile, 0);
    g->addWidget(e, zeile, 1);
    g->addWidget(new QLabel(Q(einheit), eltern), zeile, 2);
    return e;
}

// Hides both Qt headers because the tables carry their headings as ordinary cells in rows 0 and 1.
// The cells start without items, which Zelle has to allow for.
QTableWidget* Tabelle(const char* name, int zeilen, int spalten, QWidget* eltern)
{
    auto* t = new QTableWidget(zeilen, spalten, eltern);
    t->setObjectName(name);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    return t;
}

// The table takes ownership of the new item and deletes the one it replaces, so repeated writes to
// a cell don't leak. A pointer to the earlier item is invalid afterwards.
void SetzeZelle(QTableWidget* t, int zeile, int spalte, const std::string& text)
{
    t->setItem(zeile, spalte, new QTableWidgetItem(QString::fromStdString(text)));
}

// A white area with the sunken frame.
TSkizzenfeld* WeissesFeld(const char* name, int breite, int hoehe, QWidget* eltern)
{
    auto* f = new TSkizzenfeld(breite, hoehe, eltern);
    f->setObjectName(name);
    f->Zeichne = [](platform::Canvas& c, int b, int h) { ZeichneRahmen(c, b, h, true); };
    return f;
}

// An empty style sheet gives the field back its inherited look, so a mark disappears as soon as
// the value is accepted again.
void Faerbe(QLineEdit* e, bool rot)
{
    if (!rot) {
        e->setStyleSheet(QString());
        return;
    }
    e->setStyleSheet(QString("background-color: rgb(%1,%2,%3)")
                         .arg(platform::RotAnteil(ErddruckHellrot))
                         .arg(platform::GruenAnteil(ErddruckHellrot))
                         .arg(platform::BlauAnteil(ErddruckHellrot)));
}

// Rows 0 and 1 hold titles and units, so layer n stands in row n + 1 and layer 1 in row 2.
constexpr int ErsteDatenzeile = 2;
// Last row handed to the coefficient calculation, inclusive: rows 2 to 15 make 14 layers.
constexpr int LetzteRechenzeile = 15;

} // namespace

// Creates all pages first and connects the signals last. The default texts are therefore set
// without running a handler, and the lookups by name at the end find fields that are already in
// the dialog's child tree.
TErddruckAssistentFrm::TErddruckAssistentFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("ErddruckAssistentFrm");
    setWindowTitle("Bauwerk-Boden Interaktion");
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("PageBelastung");

    // 1. Soil profile: the sort button's handler is empty, the delete button has none.
    auto* s1 = new QWidget;
    auto* g1 = new QGridLayout(s1);
    Zeile(g1, 0, "Geländeoberkante  auf  NN", "EditGOK", "", "[ m ]");
    g1->addWidget(Knopf("BtnSortieren", "Sortieren", s1), 1, 0);
    g1->addWidget(Knopf("BtnDelete", "Löschen", s1), 1, 1);
    g1->addWidget(WeissesFeld("PB1", 300, 200, s1), 2, 0, 1, 3);
    seiten_->addTab(s1, "1. Boden Bemessungsprofil  ");

    // 2. Active earth pressure.
    auto* s2 = new QWidget;
    auto* v2 = new QVBoxLayout(s2);
    auto* g2 = new QGridLayout;
    v2->addLayout(g2);
    Zeile(g2, 0, "Wandreibungswinkel =", "EditDeltaA", "0,6667", "* phi");
    Zeile(g2, 1, "Böschungswinkel", "EditBetaA", "0", "[ ° ]");
    Zeile(g2, 2, "Spundwandneigung", "EditAlphaA", "0", "[ ° ]");
    Zeile(g2, 3, "Wasserstand", "EditWasserA", "0", "[ m NN ]");
    Zeile(g2, 4, "Mindesterddruck für phi =", "Editkmin", "40", "[ ° ]");
    Zeile(g2, 5, "Erhöhter akt. Erddruck", "EditErhoeht", "0", "%  (0 - 100%)");
    sgAktiv_ = Tabelle("SGAktiv", 31, 12, s2);
    // Users can't type into this table; its contents come from SchreibeTabellenkoepfe and
    // EditDeltaAChange through setItem, which edit triggers don't affect.
    sgAktiv_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* sg2 = Tabelle("SG2", 22, 1, s2);
    auto* tabellen = new QHBoxLayout;
    tabellen->addWidget(sgAktiv_, 3);
    tabellen->addWidget(sg2, 1);
    v2->addLayout(tabellen);
    auto* lastzeile = new QHBoxLayout;
    lastzeile->addWidget(Knopf("BtnAktiverErddruck", "Aktiven Erddruck berechnen", s2));
    lfBox_ = new QComboBox(s2);
    lfBox_->setObjectName("LFBox");
    lastzeile->addWidget(lfBox_);
    lastzeile->addWidget(Knopf("BtnNeu", "Neu", s2));
    auto* richtung = new QGroupBox(s2);
    richtung->setObjectName("CheckRichtung");
    auto* r = new QHBoxLayout(richtung);
    auto* links = new QRadioButton("von links", richtung);
    links->setChecked(true);
    r->addWidget(links);
    r->addWidget(new QRadioButton("von rechts", richtung));
    lastzeile->addWidget(richtung);
    auto* ueberschreiben = new QCheckBox("Lasten auf Stäben überschreiben", s2);
    ueberschreiben->setObjectName("CheckNeuerLastfall");
    ueberschreiben->setChecked(true);
    lastzeile->addWidget(ueberschreiben);
    v2->addLayout(lastzeile);
    auto* unten2 = new QHBoxLayout;
    unten2->addWidget(WeissesFeld("PB2", 240, 160, s2));
    unten2->addWidget(new QLabel("Markieren Sie die Stäbe, auf die der Erddruck aufgebracht werden soll.", s2), 1);
    v2->addLayout(unten2);
    seiten_->addTab(s2, "2. Aktiver Erddruck  ");

    // The page is empty but still takes index 3, which puts the pile page at index 4.
    seiten_->addTab(new QWidget, "3. Verkehrslast");

    // 4. Passive earth pressure: only coloured by their ranges.
    auto* s4 = new QWidget;
    auto* g4 = new QGridLayout(s4);
    Zeile(g4, 0, "Wandreibungswinkel =", "EditDeltaP", "-0,6667", "* phi");
    Zeile(g4, 1, "Böschungswinkel", "EditBetaP", "0", "[ ° ]");
    Zeile(g4, 2, "Spundwandneigung", "EditAlphaP", "0", "[ ° ]");
    Zeile(g4, 3, "Wasserstand", "EditWasserP", "0", "[ m NN ]");
    g4->setRowStretch(4, 1);
    seiten_->addTab(s4, "4. Passiver Erdwiderstand");

    // Pile and its soil layers.
    auto* s5 = new QWidget;
    auto* g5 = new QGridLayout(s5);
    auto* pfahl = new QGroupBox("Pfahl", s5);
    auto* gp = new QGridLayout(pfahl);
    Zeile(gp, 0, "Durchmesser    D =", "Edit_Dalben_D", "1,41", "[ m ]");
    Zeile(gp, 1, "Wanddicke       t =", "Edit_Dalben_t", "0,025", "[ m ]");
    Zeile(gp, 2, "E-Modul            E =", "Edit_Dalben_E", "210000", "[ N/mm² ]");
    Zeile(gp, 3, "Fließgrenze   f.yd =", "Edit_Dalben_fyd", "355", "[ N/mm² ]");
    Zeile(gp, 4, "Wichte Pfahl      =", "Edit_Dalben_g", "78,5", "[ kN/m³ ]");
    Zeile(gp, 5, "Oberkante", "Edit_Dalben_OK", "7", "[ m NHN ]");
    Zeile(gp, 6, "Unterkante", "Edit_Dalben_UK", "-20", "[ m NHN ]");
    Zeile(gp, 7, "Position x", "Edit_Dalben_x", "0", "[ m ]");
    auto* boden = new QGroupBox("Boden", s5);
    auto* gb = new QGridLayout(boden);
    Zeile(gb, 0, "Geländeoberkante", "Edit_Dalben_GOK", "-10", "[ m NHN ]");
    Zeile(gb, 1, "Wasserstand", "Edit_Dalben_Wasser", "0", "[ m NHN ]");
    auto* zyklisch = new QCheckBox("zyklische Beanspruchung", boden);
    zyklisch->setObjectName("CheckZyklisch");
    gb->addWidget(zyklisch, 2, 0, 1, 3);
    g5->addWidget(pfahl, 0, 0);
    g5->addWidget(boden, 1, 0);
    // The two extra rows are the title and unit rows above the layers.
    sg1_ = Tabelle("SG1", SchichtZeilen + 2, SchichtSpalten, s5);
    g5->addWidget(sg1_, 0, 1, 2, 1);
    auto* knoepfe5 = new QHBoxLayout;
    auto* del2 = Knopf("BtnDelete2", "Del", s5);
    auto* copy2 = Knopf("BtnCopy2", "Copy", s5);
    knoepfe5->addWidget(del2);
    knoepfe5->addWidget(copy2);
    knoepfe5->addWidget(Knopf("BtnInsert", "Paste", s5));
    for (const char* n : {"Bodenschichten", "NHN-Höhen"}) {
        auto* c = new QCheckBox(Q(n), s5);
        c->setChecked(true);
        knoepfe5->addWidget(c);
    }
    auto* aktualisieren = Knopf("BtnAktualisierePY", "Aktualisieren", s5);
    knoepfe5->addWidget(aktualisieren);
    g5->addLayout(knoepfe5, 2, 1);
    pb3_ = new TSkizzenfeld(120, 400, s5);
    pb3_->setObjectName("PB3");
    // The sketch paints from the copy in profil_, not from the fields. Until the first click on
    // "Aktualisieren" the optional is empty and nothing is drawn.
    pb3_->Zeichne = [this](platform::Canvas& c, int b, int h) {
        if (profil_) ZeichneBodenprofil(c, *profil_, b, h);
    };
    g5->addWidget(pb3_, 0, 2, 3, 1);
    auto* innen = new QTabWidget(s5);
    innen->addTab(WeissesFeld("PaintBox1", 300, 220, innen), "p-y-Kurve Grafik");
    auto* protokoll = new QPlainTextEdit(innen);
    protokoll->setReadOnly(true);
    innen->addTab(protokoll, "Protokoll");
    g5->addWidget(innen, 0, 3, 2, 1);
    auto* eigengewicht = new QHBoxLayout;
    auto* checkEG = new QCheckBox("Eigengewicht aufbringen in Lastfall", s5);
    checkEG->setObjectName("CheckEigengewicht");
    eigengewicht->addWidget(checkEG);
    eigengewicht->addWidget(new QComboBox(s5));
    g5->addLayout(eigengewicht, 2, 3);
    seiten_->addTab(s5, "Pfahl / Dalben (p-y-Kurven)");
    // Opens on the pile page, the fifth one; the index has to follow if pages are added or moved
    // before it.
    seiten_->setCurrentIndex(4);

    // OK is disabled and has no action.
    auto* ok = Knopf("BtnOK", "OK", this);
    ok->setEnabled(false);
    auto* esc = Knopf("BtnEsc", "Abbrechen", this);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ok);
    unten->addWidget(esc);
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(seiten_);
    aussen->addLayout(unten);

    // Closing only hides the dialog, as the instance stays alive. Field texts are therefore still
    // there at the next show, while SchreibeTabellenkoepfe writes the example layers into the
    // table again.
    connect(esc, &QPushButton::clicked, this, &QDialog::close);
    connect(aktualisieren, &QPushButton::clicked, this, [this] { BtnAktualisierePYClick(); });
    connect(copy2, &QPushButton::clicked, this, [this] { BtnCopy2Click(); });
    connect(del2, &QPushButton::clicked, this, [this] { BtnDelete2Click(); });
    for (const char* n : {"EditDeltaA", "EditDeltaP", "Edit_Dalben_GOK", "Edit_Dalben_OK"})
        connect(Feld(n), &QLineEdit::textChanged, this, [this] { EditDeltaAChange(); });
}

// Searches all descendants, so the page a field sits on doesn't matter, but each object name must
// be unique among the dialog's line edits. An unknown name yields a null pointer.
QLineEdit* TErddruckAssistentFrm::Feld(const char* name) const { return findChild<QLineEdit*>(name); }

// The name must be one given to Zeile in the constructor, because the result of Feld is used
// without a null check.
std::string TErddruckAssistentFrm::Text(const char* name) const { return Feld(name)->text().toStdString(); }

// A cell that was never written has no item, and item() also returns null outside the table. Both
// cases read as an empty string, so callers can loop over rows without checking them.
std::string TErddruckAssistentFrm::Zelle(int zeile, int spalte) const
{
    const QTableWidgetItem* i = sg1_->item(zeile, spalte);
    return i ? i->text().toStdString() : std::string();
}

// Runs on each show that the program starts, and overwrites whatever the user typed in the cells
// that the example covers. Cells beyond the example keep their contents.
void TErddruckAssistentFrm::SchreibeTabellenkoepfe()
{
    for (int c = 0; c < SchichtSpalten; ++c) {
        SetzeZelle(sg1_, 0, c, SchichtTitel[static_cast<std::size_t>(c)]);
        SetzeZelle(sg1_, 1, c, SchichtEinheiten[static_cast<std::size_t>(c)]);
    }
    // Column 0 carries the layer number: n = 1 goes to row 2, directly below the units.
    for (int n = 1; n <= SchichtZeilen; ++n) SetzeZelle(sg1_, n + 1, 0, IntZuTextBreite(n, 2));
    const auto beispiel = BeispielSchichten();
    // The example has no number column, so its indices shift by two rows and one column:
    // beispiel[0][0] lands in row 2, column 1.
    for (std::size_t z = 0; z < beispiel.size(); ++z)
        for (std::size_t c = 0; c < beispiel[z].size(); ++c)
            SetzeZelle(sg1_, ErsteDatenzeile + static_cast<int>(z), static_cast<int>(c) + 1, beispiel[z][c]);
    // The 12 matches the column count given to sgAktiv_ in the constructor; both heading arrays
    // need at least that many entries.
    for (int c = 0; c < 12; ++c) {
        SetzeZelle(sgAktiv_, 0, c, AktivTitel[static_cast<std::size_t>(c)]);
        SetzeZelle(sgAktiv_, 1, c, AktivEinheiten[static_cast<std::size_t>(c)]);
    }
}

// Recalculates everything from the current texts on each call, with no state kept between calls.
// Texts go to BerechneErddruck unparsed, so half-typed input reaches it as well, and its Rot flags
// decide which fields are coloured.
void TErddruckAssistentFrm::EditDeltaAChange()
{
    // The initialisers are positional, so their order must follow ErddruckFelder; swapping two
    // would still compile because all of them are strings.
    const ErddruckFelder f{Text("EditDeltaA"), Text("EditBetaA"), Text("EditAlphaA"),
                           Text("Editkmin"),   Text("EditErhoeht"), Text("EditBetaP")};
    std::vector<std::string> phi;
    // Empty cells are passed on as empty strings instead of being skipped, which keeps entry i
    // tied to table row i + 2.
    for (int z = ErsteDatenzeile; z <= LetzteRechenzeile; ++z) phi.push_back(Zelle(z, 3));
    const ErddruckErgebnis e = BerechneErddruck(f, phi);
    Faerbe(Feld("EditDeltaA"), e.Rot.DeltaA);
    Faerbe(Feld("Editkmin"), e.Rot.Kmin);
    Faerbe(Feld("EditErhoeht"), e.Rot.Erhoeht);
    Faerbe(Feld("EditAlphaA"), e.Rot.AlphaA);
    Faerbe(Feld("EditBetaA"), e.Rot.BetaA);
    Faerbe(Feld("EditBetaP"), e.Rot.BetaP);
    // Uses the same offset as the input loop: result 0 goes to row 2 and result 13, if there is
    // one, to row 15. Only columns 2 and 3 are written, the others stay as they are.
    for (std::size_t i = 0; i < e.Zeilen.size(); ++i) {
        const int z = ErsteDatenzeile + static_cast<int>(i);
        SetzeZelle(sgAktiv_, z, 2, e.Zeilen[i].K0);
        SetzeZelle(sgAktiv_, z, 3, e.Zeilen[i].Kagh);
    }
}

// Takes a snapshot of three heights and of columns 2 and 3 of every layer row, blank rows
// included. Later edits don't reach the sketch until this runs again.
void TErddruckAssistentFrm::BtnAktualisierePYClick()
{
    BodenprofilEingabe p{Text("Edit_Dalben_GOK"), Text("Edit_Dalben_OK"), Text("Edit_Dalben_UK"), {}};
    for (int z = ErsteDatenzeile; z < ErsteDatenzeile + SchichtZeilen; ++z) p.Schichten.push_back({Zelle(z, 2), Zelle(z, 3)});
    profil_ = std::move(p);
    // update() only schedules the repaint, so profil_ has to be set by the time the paint event
    // arrives.
    pb3_->update();
}

// Copies all layer rows, including blank ones, and leaves out the number in column 0: s[0] comes
// from table column 1.
void TErddruckAssistentFrm::BtnCopy2Click()
{
    std::vector<Schichtzeile> zeilen;
    for (int z = ErsteDatenzeile; z < ErsteDatenzeile + SchichtZeilen; ++z) {
        Schichtzeile s;
        for (std::size_t c = 0; c < s.size(); ++c) s[c] = Zelle(z, static_cast<int>(c) + 1);
        zeilen.push_back(s);
    }
    platform::AktTextablage().SetzeText(SchichtenAlsText(zeilen));
    platform::MessageDlg(SchichtenKopiertText(), platform::MsgTyp::Information, platform::Knopf::OK);
}

// Starts at row 2 and column 1, so headings and layer numbers survive. profil_ isn't touched, and
// the sketch keeps the earlier layers until "Aktualisieren" is clicked.
void TErddruckAssistentFrm::BtnDelete2Click()
{
    for (int z = ErsteDatenzeile; z < ErsteDatenzeile + SchichtZeilen; ++z)
        for (int c = 1; c < SchichtSpalten; ++c) SetzeZelle(sg1_, z, c, "");
}

void TErddruckAssistentFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Going on here would move the dialog and write the example layers over the user's
    // input.
    if (e->spontaneous()) return;
    PlatziereNebenHauptfenster(*this);
    FuelleLastfallBox(*lfBox_, LastfallBoxArt::Erzeugung);
    SchreibeTabellenkoepfe();
}

// Creates the dialog on first use, so a QApplication must exist by then. Later calls return the
// same object with its inputs.
TErddruckAssistentFrm& ErddruckAssistentFrm()
{
    if (!instanzErddruckAssistentFrm) instanzErddruckAssistentFrm = std::make_unique<TErddruckAssistentFrm>();
    return *instanzErddruckAssistentFrm;
}

// References obtained earlier dangle after this; the next call of ErddruckAssistentFrm() builds a
// fresh dialog with default values.
void EntferneErddruckAssistentFrm() { instanzErddruckAssistentFrm.reset(); }

} // namespace rahmex
