/*
 * Edits one spring of FederListe, the one at AktFeder, either as two linear stiffnesses or as a
 * table of 50 displacement and force pairs. showEvent loads the stored texts into the fields, Lies
 * gathers them again for both the sketch and OK, and Neuzeichnen follows changes to keep the
 * sketch current. Two further pages, a parabola and a p-y generator, do not store anything
 * themselves but overwrite the table. The page on top decides whether the linear values or the
 * table count. AktFeder and Tag have to be set before the dialog is used, and leaving without OK
 * passes through VerwirfFederEingabe once.
 */
#include "rahmex/input/gui/TElastBettung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/core/Picture.h"
#include "platform/qt/Steuerelemente.h"
#include "platform/qt/Textablage.h"
#include "rahmex/input/Federschar.h"
#include "rahmex/input/PYKurve.h"
#include "rahmex/input/Parabelfeder.h"
#include "rahmex/input/gui/FeldfarbeSetzen.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "tavolo/Fensterexporte.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// The one dialog instance, null before the first ElastBettung() and after EntferneElastBettung().
std::unique_ptr<TElastBettung> instanzElastBettung;

std::string S(const QLineEdit* e) { return e->text().toStdString(); }
double Zahl(const QLineEdit* e) { return TextZuZahl(S(e)); }

QPushButton* Knopf(const char* name, QWidget* eltern, const QString& text = {})
{
    auto* b = platform::NeuBenannt<QPushButton>(name, eltern);
    // In a QDialog push buttons are auto-default, so Enter in an edit field would press one of
    // them. Turning this off also covers OK, which is built here too.
    b->setAutoDefault(false);
    b->setText(text);
    return b;
}

void Info(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Information, platform::Knopf::OK); }

// Size of the sketch in the dialog. The draw callback compares against it, so a drawing of another
// size gets a different last argument.
constexpr int BildBreite = 360, BildHoehe = 280;

} // namespace

TElastBettung::TElastBettung(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("ElastBettung");
    editName_ = platform::NeuBenannt<QLineEdit>("EditName", this);
    // Qt applies the limit to setText as well, so a longer text set by the program is cut too.
    editName_->setMaxLength(40);
    seiten_ = platform::NeuBenannt<QTabWidget>("PageTyp", this);

    auto* lin = new QWidget;
    labelD_ = new QLabel(lin);
    labelZ_ = new QLabel(lin);
    editD_ = platform::NeuBenannt<QLineEdit>("EditD", lin);
    editZ_ = platform::NeuBenannt<QLineEdit>("EditZ", lin);
    checkSpiegeln_ = platform::NeuBenannt<QCheckBox>("CheckSpiegeln", lin);
    checkSpiegeln_->setChecked(true);
    auto* gl = new QGridLayout(lin);
    MarkiereZahlfeld(editD_, labelD_);
    MarkiereZahlfeld(editZ_, labelZ_);
    einheitD_ = platform::NeuBenannt<QLabel>("LabelEinheitD", lin);
    einheitZ_ = platform::NeuBenannt<QLabel>("LabelEinheitZ", lin);
    gl->addWidget(labelD_, 0, 0);
    gl->addWidget(editD_, 0, 1);
    gl->addWidget(einheitD_, 0, 2);
    gl->addWidget(labelZ_, 1, 0);
    gl->addWidget(editZ_, 1, 1);
    gl->addWidget(einheitZ_, 1, 2);
    gl->addWidget(checkSpiegeln_, 2, 0, 1, 2);
    gl->setRowStretch(3, 1);
    seiten_->addTab(lin, "Lin.-Elast.");

    auto* nl = new QWidget;
    grid_ = platform::NeuBenannt<QTableWidget>("GridFeder", nl);
    // Row 0 holds the headings, since Qt's own header is hidden, and rows 1 to 50 hold the data.
    // Table row r therefore belongs to index r − 1 in FederTabelle.
    grid_->setRowCount(51);
    grid_->setColumnCount(3);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    for (int r = 1; r <= 50; ++r) {
        auto* nr = new QTableWidgetItem(Q(IntZuTextBreite(r, 3)));
        // Enabled without the editable and selectable flags, so the row numbers cannot be
        // overwritten.
        nr->setFlags(Qt::ItemIsEnabled);
        nr->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, 0, nr);
    }
    editStrecken_ = platform::NeuBenannt<QLineEdit>("EditStrecken", nl);
    btnSpiegeln_ = Knopf("BtnSpiegeln", nl, "↔");
    const char* namen[9] = {"BtnOrdnen", "BtnCopy", "BtnInsert", "BtnDelete", "BtnDelPos",
                            "BtnDelNeg", "BtnStretch1", "BtnStretch2", "BtnSpiegeln2"};
    const char* texte[9] = {"↑↓", "Copy", "Paste", "Del", "Del +", "Del −", "↔ w", "↕ F", ""};
    for (int i = 0; i < 8; ++i) werkzeuge_[static_cast<std::size_t>(i)] = Knopf(namen[i], nl, texte[i]);
    // The mirror button is a member of its own because Neuzeichnen enables and disables it; the
    // slot here lets the layout loop place it with the other tools.
    werkzeuge_[8] = btnSpiegeln_;
    auto* gn = new QGridLayout(nl);
    gn->addWidget(grid_, 0, 0, 1, 5);
    auto* streckLabel = new QLabel(T("Faktor Strecken =", "Factor stretch ="), nl);
    gn->addWidget(streckLabel, 1, 0);
    gn->addWidget(editStrecken_, 1, 1);
    // Five buttons to a row below the table and the factor: i = 7 lands in row 2 + 7 / 5 = 3,
    // column 7 % 5 = 2.
    for (int i = 0; i < 9; ++i) gn->addWidget(werkzeuge_[static_cast<std::size_t>(i)], 2 + i / 5, i % 5);
    seiten_->addTab(nl, QString());

    auto* as = new QWidget;
    auto* ga = new QGridLayout(as);
    const char* feld[2][4] = {{"EditF", "EditW", "EditC", "EditN"}, {"EditF_Z", "EditW_Z", "EditC_Z", "EditN_Z"}};
    // a is the branch and k the field in the order F, w, C, n. Koppeln, FaerbeParabel and
    // BtnErzeugenClick rely on these positions. The second branch starts at row 5, which leaves
    // row 4 for the check box between them.
    for (int a = 0; a < 2; ++a) {
        for (int k = 0; k < 4; ++k) {
            auto* e = platform::NeuBenannt<QLineEdit>(feld[a][k], as);
            parabel_[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] = e;
            ga->addWidget(e, k + 5 * a, 1);
            // textEdited reports typing alone, so the partner value that Koppeln writes does not
            // come back as user input. The present state goes into ParabelCGegeben, which decides
            // whether C is the given value after this edit.
            connect(e, &QLineEdit::textEdited, this, [this, a, k] {
                Koppeln(a, ParabelCGegeben(static_cast<ParabelFeld>(k), cGegeben_[static_cast<std::size_t>(a)]));
            });
            // clicking or entering w or C makes it the given one
            if (k == 1 || k == 2) e->installEventFilter(this);
        }
        parabel_[static_cast<std::size_t>(a)][3]->setText("2");
    }
    checkZugDruck_ = platform::NeuBenannt<QCheckBox>("CheckZugDruck", as);
    checkZugDruck_->setChecked(true);
    ga->addWidget(checkZugDruck_, 4, 0, 1, 2);
    btnErzeugen_ = Knopf("BtnErzeugen", as);
    ga->addWidget(btnErzeugen_, 10, 0, 1, 2);
    // Matches the box ticked above; setChecked does not emit clicked, so its handler has not run.
    for (QLineEdit* e : parabel_[1]) e->setEnabled(false);
    // Colours the fields of both branches, so it has to wait until the loop has created them.
    FaerbeParabel();
    seiten_->addTab(as, "Assistent");

    auto* py = new QWidget;
    btnSand_ = platform::NeuBenannt<QRadioButton>("BtnSand", py);
    btnBindig_ = platform::NeuBenannt<QRadioButton>("BtnBindig", py);
    btnSand_->setChecked(true);
    checkWasser_ = platform::NeuBenannt<QCheckBox>("CheckWasser", py);
    checkWasser_->setChecked(true);
    checkA_ = platform::NeuBenannt<QCheckBox>("CheckA", py);
    editDurchmesser_ = platform::NeuBenannt<QLineEdit>("EditDurchmesser", py);
    editPhi_ = platform::NeuBenannt<QLineEdit>("EditPhi", py);
    editGamma_ = platform::NeuBenannt<QLineEdit>("EditGamma", py);
    editTiefeZ_ = platform::NeuBenannt<QLineEdit>("EditTiefeZ", py);
    editMaxW_ = platform::NeuBenannt<QLineEdit>("EditMaxW", py);
    labelPhi_ = new QLabel(py);
    labelPhiEinheit_ = new QLabel(py);
    btnPY_ = Knopf("BtnPY", py);
    memoPY_ = platform::NeuBenannt<QPlainTextEdit>("MemoPY", py);
    memoPY_->setReadOnly(true);
    memoPY_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* gp = new QGridLayout(py);
    gp->addWidget(btnSand_, 0, 0);
    gp->addWidget(btnBindig_, 0, 1);
    gp->addWidget(checkWasser_, 1, 0);
    gp->addWidget(checkA_, 1, 1);
    int zeile = 2;
    for (auto [text, e] : {std::pair{"D =", editDurchmesser_}, std::pair{"", editPhi_}, std::pair{"gamma =", editGamma_},
                           std::pair{"z =", editTiefeZ_}, std::pair{"w.max =", editMaxW_}}) {
        // This one label is a member because Sandwahl switches it between phi and c.u with the
        // soil type.
        gp->addWidget(e == editPhi_ ? labelPhi_ : new QLabel(text, py), zeile, 0);
        gp->addWidget(e, zeile, 1);
        if (e == editPhi_) gp->addWidget(labelPhiEinheit_, zeile, 2);
        // The protocol belongs to the values it was computed from, so a change to an input removes
        // it.
        connect(e, &QLineEdit::textChanged, memoPY_, &QPlainTextEdit::clear);
        ++zeile;
    }
    for (auto [feld, e] : {std::pair{PYFeld::Durchmesser, editDurchmesser_}, std::pair{PYFeld::PhiCu, editPhi_},
                           std::pair{PYFeld::Gamma, editGamma_}}) {
        connect(e, &QLineEdit::textChanged, this, [this, feld, e] {
            SetzeFeldfarbe(e, PYHinweisfarbe(feld, Zahl(e), btnSand_->isChecked()));
        });
    }
    gp->addWidget(btnPY_, zeile, 0, 1, 2);
    gp->addWidget(memoPY_, zeile + 1, 0, 1, 3);
    seiten_->addTab(py, QString());

    bild_ = new TSkizzenfeld(BildBreite, BildHoehe, this);
    bild_->setObjectName("BildFeder");
    // Reads the widgets at each paint, so the sketch needs no copy of the data; update() is enough
    // to bring it up to date.
    bild_->Zeichne = [this](platform::Canvas& c, int b, int h) {
        ZeichneFederkennlinie(c, Lies(), b, h, b == BildBreite && h == BildHoehe);
    };
    btnOK_ = Knopf("BtnOK", this, "OK");
    btnEsc_ = Knopf("BtnEsc", this);
    btnBild_ = Knopf("BtnBild", this, "Copy Bild");
    btnInfo_ = Knopf("BtnInfo", this, " Info");

    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel("Name", this));
    oben->addWidget(editName_);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(seiten_);
    mitte->addWidget(bild_);
    auto* unten = new QHBoxLayout;
    for (QPushButton* b : {btnOK_, btnEsc_, btnBild_, btnInfo_}) unten->addWidget(b);
    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(oben);
    aussen->addLayout(mitte);
    aussen->addLayout(unten);

    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    connect(btnBild_, &QPushButton::clicked, this, [this] { BtnBildClick(); });
    connect(btnInfo_, &QPushButton::clicked, this, [this] { BtnInfoClick(); });
    // Lies reports whether the linear page is on top, so switching pages can change the curve even
    // when no value has changed.
    connect(seiten_, &QTabWidget::currentChanged, this, [this] { Neuzeichnen(); });
    // textChanged also fires for setText, so loading a spring mirrors the value as well. Writing
    // editZ_ triggers its own redraw.
    connect(editD_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (checkSpiegeln_->isChecked()) editZ_->setText(t);
        Neuzeichnen();
    });
    connect(editZ_, &QLineEdit::textChanged, this, [this] { Neuzeichnen(); });
    // Runs for user clicks alone; showEvent has to set the same enabled states itself after
    // setChecked.
    connect(checkSpiegeln_, &QCheckBox::clicked, this, [this](bool an) {
        editZ_->setEnabled(!an);
        labelZ_->setEnabled(!an);
        einheitZ_->setEnabled(!an);
        if (an) editZ_->setText(editD_->text());
        Neuzeichnen();
    });
    // Start state for the ticked box: the tension value follows the compression value and is
    // locked.
    editZ_->setEnabled(false);
    labelZ_->setEnabled(false);
    einheitZ_->setEnabled(false);
    // Fires for cells set by the program too, which is why SchreibeTabelle and showEvent block the
    // grid's signals.
    connect(grid_, &QTableWidget::cellChanged, this, [this] { Neuzeichnen(); });
    connect(btnSpiegeln_, &QPushButton::clicked, this, [this] { BtnSpiegelnClick(); });
    connect(werkzeuge_[0], &QPushButton::clicked, this, [this] { BtnOrdnenClick(); });
    connect(werkzeuge_[1], &QPushButton::clicked, this, [this] { BtnCopyClick(); });
    connect(werkzeuge_[2], &QPushButton::clicked, this, [this] { BtnInsertClick(); });
    connect(werkzeuge_[3], &QPushButton::clicked, this, [this] { BtnDeleteClick(); });
    connect(werkzeuge_[4], &QPushButton::clicked, this, [this] { BtnDelPosClick(); });
    connect(werkzeuge_[5], &QPushButton::clicked, this, [this] { BtnDelNegClick(); });
    connect(werkzeuge_[6], &QPushButton::clicked, this, [this] { BtnStretchClick(true); });
    connect(werkzeuge_[7], &QPushButton::clicked, this, [this] { BtnStretchClick(false); });
    connect(checkZugDruck_, &QCheckBox::clicked, this, [this](bool gleich) {
        for (QLineEdit* e : parabel_[1]) e->setEnabled(!gleich);
        // Both ticking and unticking return the second branch to w as its given value, and the
        // colours have to follow.
        cGegeben_[1] = false;
        FaerbeParabel();
    });
    // The generators' fields: checked as number fields of the page shown when they fill the table
    // (an empty one is left to the generator's own check, as 0).
    for (const auto& ast : parabel_)
        for (QLineEdit* e : ast) MarkiereZahlfeld(e, nullptr, true);
    for (QLineEdit* e : {editDurchmesser_, editPhi_, editGamma_, editTiefeZ_, editMaxW_}) MarkiereZahlfeld(e, nullptr, true);
    connect(btnErzeugen_, &QPushButton::clicked, this, [this] { BtnErzeugenClick(); });
    connect(btnPY_, &QPushButton::clicked, this, [this] { BtnPYClick(); });
    // toggled fires in both directions. Choosing cohesive soil unchecks this button, so one
    // connection covers both choices.
    connect(btnSand_, &QRadioButton::toggled, this, [this] { Sandwahl(); });
    connect(checkWasser_, &QCheckBox::clicked, memoPY_, &QPlainTextEdit::clear);
    connect(checkA_, &QCheckBox::clicked, memoPY_, &QPlainTextEdit::clear);
    // Needs the finished widgets, tab pages included. Through Sandwahl it also sets the
    // soil-dependent labels.
    WechselSprache();
}

void TElastBettung::WechselSprache()
{
    setWindowTitle(T("Definition von Weg- und Drehfedern, Elastischer Bettung", "Definition of springs and elastic bedding"));
    // Pages 1 and 3 were added with empty titles and get them here; the titles of pages 0 and 2 do
    // not depend on the language.
    seiten_->setTabText(1, T("Nichtlinear", "Nonlinear"));
    seiten_->setTabText(3, T("p-y-Kurve", "p-y-curve"));
    labelD_->setText(T("Feder bei Druck", "Spring for compression"));
    labelZ_->setText(T("Feder bei Zug", "Spring for tension"));
    // A displacement spring in kN/m, a rotational one in kNm/rad.
    for (QLabel* l : {einheitD_, einheitZ_}) l->setText(T("[kN/m bzw. kNm/rad]", "[kN/m or kNm/rad]"));
    checkSpiegeln_->setText(T("Zug- und Druckbereich identisch", "Tension and compression equal"));
    btnSpiegeln_->setToolTip(T("Spiegeln der Werte (Druck = Zug)", "Mirror values (compression = tension)"));
    werkzeuge_[0]->setToolTip(T("Eingabewerte ordnen", "Sort input values"));
    werkzeuge_[1]->setToolTip(T("Kopiert die Daten in die Zwischenablage (Excel-konform mit Komma und Tabulator)",
                                "Copies the data into the clipboard (for Excel, with tabulator)"));
    werkzeuge_[2]->setToolTip(T("Fügt Daten aus der Zwischenablage in die Tabelle ein, z.B. aus Excel (alte Daten werden überschrieben)",
                                "Inserts data from the clipboard, e.g. from Excel (old data are overwritten)"));
    werkzeuge_[3]->setToolTip(T("Löscht alle Tabellenfelder", "Deletes all cells"));
    werkzeuge_[4]->setToolTip(T("Löscht alle positiven Werte der Kurve", "Deletes all positive values of the curve"));
    werkzeuge_[5]->setToolTip(T("Löscht alle negativen Werte der Kurve", "Deletes all negative values of the curve"));
    werkzeuge_[6]->setToolTip(T("in Querrichtung strecken (Verformung ändern)", "stretch horizontally (deformation)"));
    werkzeuge_[7]->setToolTip(T("in Vertikalrichtung strecken (Kraftgröße ändern)", "stretch vertically (force)"));
    checkZugDruck_->setText(T("Zug- und Druckbereich identisch", "Tension and compression equal"));
    btnErzeugen_->setText(T("Erzeugen", "Create"));
    btnSand_->setText("Sand-Boden");
    btnBindig_->setText("Bindiger Boden");
    checkWasser_->setText("Sand unter Wasser");
    checkA_->setText("Zyklische Last");
    btnPY_->setText(T("Erzeugen", "Create"));
    btnPY_->setToolTip("Erzeugt die p-y-Kurve und generiert einen Namen");
    btnEsc_->setText(T("Abbrechen", "Cancel"));
    // Sets the label, unit and tooltip that depend on both soil and language. As a side effect it
    // clears the p-y protocol, so a language change does that too.
    Sandwahl();
}

void TElastBettung::Sandwahl()
{
    const bool sand = btnSand_->isChecked();
    labelPhi_->setText(sand ? "phi =" : "c.u =");
    labelPhiEinheit_->setText(sand ? "[ ° ]" : "[ kN/m² ]");
    editPhi_->setToolTip(sand ? T("Winkel der inneren Reibung", "Angle of internal friction")
                              : T("Undrainierte Scherfestigkeit", "Undrained shear strength"));
    checkWasser_->setVisible(sand);
    memoPY_->clear();
}

// Returns the cells as text, unchecked. A cell in which nothing was ever set has no item and is
// read as an empty string.
FederTabelle TElastBettung::LiesTabelle() const
{
    FederTabelle t;
    for (int r = 1; r <= 50; ++r) {
        const QTableWidgetItem* w = grid_->item(r, 1);
        const QTableWidgetItem* f = grid_->item(r, 2);
        t.Weg[static_cast<std::size_t>(r - 1)] = w ? w->text().toStdString() : std::string();
        t.Kraft[static_cast<std::size_t>(r - 1)] = f ? f->text().toStdString() : std::string();
    }
    return t;
}

void TElastBettung::SchreibeTabelle(const FederTabelle& t)
{
    // Without the blocker the 100 setItem calls would each redraw through cellChanged, with the
    // table half old and half new. The view still updates, because the blocker silences the grid's
    // own signals and not those of its model.
    const QSignalBlocker sperre(grid_);
    for (int r = 1; r <= 50; ++r) {
        // The grid takes ownership of the new item and deletes the one it replaces.
        grid_->setItem(r, 1, new QTableWidgetItem(Q(t.Weg[static_cast<std::size_t>(r - 1)])));
        grid_->setItem(r, 2, new QTableWidgetItem(Q(t.Kraft[static_cast<std::size_t>(r - 1)])));
    }
    // Called directly, so the sketch is refreshed even though the grid is still blocked.
    Neuzeichnen();
}

// Reads both the linear values and the table whatever page is shown; LinearSeite says which of
// them counts. The two generator pages count as the table side, since that is what they fill.
FederEditorEingabe TElastBettung::Lies() const
{
    FederEditorEingabe e;
    e.Name = S(editName_);
    e.D = S(editD_);
    e.Z = S(editZ_);
    e.Spiegeln = checkSpiegeln_->isChecked();
    e.LinearSeite = seiten_->currentIndex() == 0;
    e.Tabelle = LiesTabelle();
    return e;
}

void TElastBettung::Neuzeichnen()
{
    FederWerte w{}, f{};
    LiesFederTabelle(LiesTabelle(), w, f);
    // Takes force before displacement, while LiesFederTabelle above takes displacement first. Both
    // arrays have the same type, so swapped arguments would still compile. The returned n tells
    // SpiegelnMoeglich how many points to look at.
    const int n = OrdneFederkennlinie(f, w, FederZeilen);
    btnSpiegeln_->setEnabled(SpiegelnMoeglich(w, n));
    bild_->update();
}

void TElastBettung::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring a minimised window also sends a show event; loading again then would overwrite
    // unsaved input.
    if (e->spontaneous()) return;
    // The instance is reused, so the flag left by the last closing must be reset. Otherwise the
    // title bar would close the dialog without discarding.
    beendet_ = false;
    const QSignalBlocker sperre(grid_);
    // The headings are written at each showing and so take the language set at that moment.
    grid_->setItem(0, 1, new QTableWidgetItem(T(" Weg [m - rad]", "Displ.[m - rad]")));
    grid_->setItem(0, 2, new QTableWidgetItem(T("Last [kN - kNm]", "Load [kN - kNm]")));
    // Without a valid spring the fields keep their former contents; BtnOKClick repeats the range
    // test before it stores.
    if (AktFeder < 0 || AktFeder >= FederListe.Count()) return;
    const FederEditorEingabe f = LadeFederEingabe(FederListe[AktFeder]);
    seiten_->setCurrentIndex(f.LinearSeite ? 0 : 1);
    editName_->setText(Q(f.Name));
    // Set before the two values, because the editD_ handler looks at this box. When it is ticked,
    // setting D first copies it to Z, and the stored Z is written after that and stands.
    checkSpiegeln_->setChecked(f.Spiegeln);
    editZ_->setEnabled(!f.Spiegeln);
    labelZ_->setEnabled(!f.Spiegeln);
    einheitZ_->setEnabled(!f.Spiegeln);
    editD_->setText(Q(f.D));
    editZ_->setText(Q(f.Z));
    SchreibeTabelle(f.Tabelle);
}

void TElastBettung::Schliessen()
{
    // Must be set before close(), which runs closeEvent at once; closeEvent would otherwise
    // discard what OK has just stored.
    beendet_ = true;
    close();
}

// When a check fails, nothing is stored and the dialog stays open. On the generator pages the
// table cells are checked and not the generator's inputs, because the table is what gets stored.
void TElastBettung::BtnOKClick()
{
    // The page shown is the one stored: its fields, or the cells of the table.
    if (seiten_->currentIndex() == 0 ? !ZahlfelderPruefen(*this) : !ZellenPruefen(*grid_, 0, 1, {1, 2})) return;
    if (AktFeder >= 0 && AktFeder < FederListe.Count()) SpeichereFederEingabe(FederListe[AktFeder], Lies());
    Schliessen();
}

void TElastBettung::BtnEscClick()
{
    // Has to be called here, since Schliessen sets beendet_ and closeEvent then skips its own
    // call.
    VerwirfFederEingabe(Tag == 1);
    Schliessen();
}

void TElastBettung::closeEvent(QCloseEvent* e)
{
    // Closed by the title bar: the same as "Abbrechen".
    if (!beendet_) VerwirfFederEingabe(Tag == 1);
    beendet_ = true;
    QDialog::closeEvent(e);
}

void TElastBettung::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Escape with reject(), which does not run this class's closeEvent, so
    // the input would not be discarded.
    if (e->key() == Qt::Key_Escape) {
        BtnEscClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TElastBettung::BtnBildClick()
{
    // Drawn afresh at the size from the settings rather than copied from the sketch, with the last
    // argument false as for a sketch of another size.
    platform::Picture bild(IntEinstellungen[EinstPos::BildBreite], IntEinstellungen[EinstPos::BildHoehe]);
    ZeichneFederkennlinie(bild, Lies(), bild.Breite(), bild.Hoehe(), false);
    ShowMetaFileFuer((SprachText("Last-Weg Diagramm für: ", "Load-Deflection-Diagramm for: ") + S(editName_)).c_str(), &bild, SystemDateiName.c_str());
}

void TElastBettung::BtnInfoClick()
{
    const std::string nl = CRLF;
    Info(SprachText(
        "In diesem Menüpunkt können sowohl Dreh- als auch Wegfedern sowie" + nl +
            "eine elastische Bettung mit linearem und nichtlinearem Verhalten" + nl + "definiert werden." + nl +
            "Die Einheiten sind damit entweder kN/m, kNm/rad oder kN/m/m." + nl + nl + "Hinweis zur nichtlinearen Feder:" +
            nl + "Bei einer nichtlinearen Feder wird für die Berechnung die definierte" + nl +
            "Kurve in die nicht definierten Bereiche extrapoliert. Soll also eine Feder" + nl +
            "erstellt werden, die auf Zug keine Kraft übernimmt (z.B. Fundament)," + nl +
            "dann muss eine Kraft F = 0 bei einem Weg definiert werden.",
        "With this feature it is possible to create springs for torsion" + nl +
            "as well as for deflection with a linear or with a non-linear" + nl + "behaviour." + nl +
            "Units are kN/m for a simple displacement-spring, kNm/rad for a " + nl +
            "torsion-spring or kN/m/m for an elastic bedded beam." + nl + nl + "Remark to non-linear springs:" + nl +
            "The spring is defined by a number of pairs of variates. If during the" + nl +
            "calculation the deflection etc. is outside of these values the last two" + nl +
            "pairs will be used for extrapolation in the non-defined area. "));
}

// Shows the pattern of the table tools: read the grid into a FederTabelle, let a free function
// change it, write it back. SchreibeTabelle then redraws and re-evaluates whether mirroring is
// possible.
void TElastBettung::BtnSpiegelnClick()
{
    FederTabelle t = LiesTabelle();
    SpiegleFederTabelle(t);
    SchreibeTabelle(t);
}

void TElastBettung::BtnOrdnenClick()
{
    FederTabelle t = LiesTabelle();
    OrdneFederTabelle(t);
    SchreibeTabelle(t);
}

void TElastBettung::BtnCopyClick()
{
    const std::string text = FederTabelleAlsText(LiesTabelle());
    // An empty text means there is nothing to copy; returning here leaves the clipboard as it was.
    if (text.empty()) {
        Info(SprachText("Keine Daten zum Kopieren vorhanden !", "No data available to copy !"));
        return;
    }
    platform::AktTextablage().SetzeText(text);
    Info(SprachText(std::string("Die Daten wurden Excel-konform (mit Komma als") + CRLF +
                        "Dezimaltrennzeichen) in die Zwischenablage kopiert." + CRLF +
                        "Sie können die Werte jetzt in Excel einfügen.",
                    "Data was copied into clipboard, you can paste it into Excel now."));
}

void TElastBettung::BtnInsertClick()
{
    // Starts from an empty table, not from the grid, so pasted data replaces the old rows instead
    // of mixing with them. If the text does not fit, the return comes before SchreibeTabelle and
    // the grid keeps its contents.
    FederTabelle t;
    if (!FederTabelleAusText(t, platform::AktTextablage().Text())) {
        Info(SprachText(std::string("Zwischenablage ist leer oder das vorliegende Format") + CRLF +
                            "kann nicht eingefügt werden!",
                        "Clipboard is empty or the format of content dos not fit!"));
        return;
    }
    SchreibeTabelle(t);
}

// A default FederTabelle has empty texts, so the 50 rows are blanked while the numbers and
// headings stay.
void TElastBettung::BtnDeleteClick() { SchreibeTabelle(FederTabelle{}); }

void TElastBettung::BtnDelPosClick()
{
    FederTabelle t = LiesTabelle();
    // The flag picks the branch: true removes the positive values, false in BtnDelNegClick the
    // negative ones.
    LoescheFederAst(t, true);
    SchreibeTabelle(t);
}

void TElastBettung::BtnDelNegClick()
{
    FederTabelle t = LiesTabelle();
    LoescheFederAst(t, false);
    SchreibeTabelle(t);
}

void TElastBettung::BtnStretchClick(bool wege)
{
    // The sign is dropped, so −2 stretches like 2 and cannot turn the curve round. Zero would
    // flatten it and is refused with a message.
    const double faktor = std::fabs(Zahl(editStrecken_));
    if (faktor == 0) {
        Info(SprachText("Bitte Faktor zum Strecken der Linie eingeben!", "Please enter factor for stretching!"));
        return;
    }
    FederTabelle t = LiesTabelle();
    // wege selects what is scaled: true the displacements, false the forces.
    StreckeFederTabelle(t, faktor, wege);
    SchreibeTabelle(t);
}

// Keeps w and C of one branch consistent for its F and n. vonC names the given value: after typing
// C, w is recomputed and the typed text stays untouched, and the other way round. The same
// function serves both directions, and signs are dropped from its inputs.
void TElastBettung::Koppeln(int ast, bool vonC)
{
    // Writing the partner field must not start a second round, so a nested call returns at once.
    if (koppelnLaeuft_) return;
    koppelnLaeuft_ = true;
    auto& f = parabel_[static_cast<std::size_t>(ast)];
    // Stored before colouring, because FaerbeParabel reads it to tell the given field from the
    // computed one.
    cGegeben_[static_cast<std::size_t>(ast)] = vonC;
    FaerbeParabel();
    const double F = std::fabs(Zahl(f[0])), n = std::fabs(Zahl(f[3]));
    if (vonC) f[1]->setText(Q(ParabelGekoppelt(F, n, std::fabs(Zahl(f[2])))));
    else f[2]->setText(Q(ParabelGekoppelt(F, n, std::fabs(Zahl(f[1])))));
    koppelnLaeuft_ = false;
}

void TElastBettung::FaerbeParabel()
{
    // While both branches are equal, the second one is coloured as not in use, in step with its
    // disabled fields.
    const bool gleich = checkZugDruck_->isChecked();
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t k = 0; k < 4; ++k)
            SetzeFeldfarbe(parabel_[a][k], ParabelFarbe(static_cast<ParabelFeld>(k), cGegeben_[a], a == 1 && gleich));
}

bool TElastBettung::eventFilter(QObject* o, QEvent* e)
{
    // Both events count: the Tab key brings focus without a press, and clicking a field that
    // already has focus sends no FocusIn. Koppeln therefore rewrites the partner value on entry,
    // even if nothing is typed.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
        for (int a = 0; a < 2; ++a) {
            const auto& f = parabel_[static_cast<std::size_t>(a)];
            if (o == f[1] || o == f[2]) Koppeln(a, o == f[2]);
        }
    // Passes the event on, so the field still takes the focus and the click as usual.
    return QDialog::eventFilter(o, e);
}

// Replaces the whole table by a generated curve. C is not read, since Koppeln has already turned
// it into w. With the box ticked the first branch serves for both sides and the disabled fields of
// the second are ignored.
void TElastBettung::BtnErzeugenClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    auto ast = [this](int a) {
        const auto& f = parabel_[static_cast<std::size_t>(a)];
        return ParabelAst{Zahl(f[0]), Zahl(f[1]), Zahl(f[3])};
    };
    const ParabelAst c = ast(0), z = checkZugDruck_->isChecked() ? c : ast(1);
    FederTabelle t;
    ErzeugeParabelTabelle(t, c, z);
    SchreibeTabelle(t);
}

// Checks the inputs in two stages: first that the fields hold numbers, then through PruefePYEinzel
// whether a curve can be computed from them. In the second case the reason appears in the protocol
// box, and the table and name stay as they were.
void TElastBettung::BtnPYClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    PYEingabe e;
    e.Sand = btnSand_->isChecked();
    e.UnterWasser = checkWasser_->isChecked();
    e.Zyklisch = checkA_->isChecked();
    e.D = Zahl(editDurchmesser_);
    e.Phi = Zahl(editPhi_);
    e.Gamma = Zahl(editGamma_);
    e.Z = Zahl(editTiefeZ_);
    e.YMax = Zahl(editMaxW_);
    const std::string fehler = PruefePYEinzel(e);
    if (!fehler.empty()) {
        memoPY_->setPlainText(Q(fehler));
        Info(SprachText("Berechnung kann nicht durchgeführt werden!", "Calculation can not be performed!"));
        return;
    }
    const PYKurve k = BerechnePYKurve(e, false);
    memoPY_->setPlainText(Q(PYProtokollEinzel(e, k)));
    FederTabelle t;
    // Fills the table from its first row; rows beyond PYPunkte stay empty. PYPunkte must therefore
    // not exceed the table's row count.
    for (int i = 0; i < PYPunkte; ++i) {
        t.Weg[static_cast<std::size_t>(i)] = ZahlZuText(6, 1, k.Y[static_cast<std::size_t>(i)]);
        t.Kraft[static_cast<std::size_t>(i)] = ZahlZuText(6, 1, k.P[static_cast<std::size_t>(i)]);
    }
    // The computed points give one side of the curve; mirroring adds the other, so the order of
    // filling, mirroring and writing matters.
    SpiegleFederTabelle(t);
    SchreibeTabelle(t);
    // The name is built from the texts as typed, trimmed but not reformatted, and overwrites the
    // one in the field. editName_ does not clear the protocol, so the result stays readable.
    auto trim = [](const QLineEdit* l) { return l->text().trimmed().toStdString(); };
    editName_->setText(Q(FederName40(
        PYNameEinzel(e.Sand, trim(editPhi_), trim(editDurchmesser_), trim(editTiefeZ_)))));
}

// Creates the dialog on the first call and returns the same one later. The generator inputs thus
// survive from one showing to the next, since showEvent reloads just the name, the linear values
// and the table.
TElastBettung& ElastBettung()
{
    if (!instanzElastBettung) instanzElastBettung = std::make_unique<TElastBettung>();
    return *instanzElastBettung;
}

// Destroys the dialog with its child widgets; references obtained earlier are invalid afterwards.
// It has to happen before QApplication ends.
void EntferneElastBettung() { instanzElastBettung.reset(); }

} // namespace rahmex
