/*
 * Shows one material law as editable text and turns confirmed text back into the material. Data
 * runs from the TMaterial through MaterialAusgabe into a MaterialDialog and by Zeige onto the
 * controls; Inhalt goes the opposite way, and the button handlers pass its result to engine
 * functions for checking, drawing or tabulating. The working copy d_ carries what has no control
 * here, such as the tension-stiffening values. The flag zeigt_ silences the recalculation while
 * code fills the fields, and tag_ holds the outcome of a run. SetzeMaterial has to come before the
 * modal run, because OK writes through the pointer it stores.
 */
#include "sektra2/editor/gui/TNeuMaterial.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/core/Zeilenende.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Platzregel.h"
#include "sektra2/editor/gui/TEingabeDialog.h"
#include "sektra2/editor/gui/TMitwirkungBeton.h"
#include "sektra2/engine/Materialdiagramm.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "tavolo/Fensterexporte.h"
#include "sektra2/editor/gui/QtTexte.h"

namespace sektra2 {

namespace MatGesetz = Materialgesetz;

namespace {

// Fields of the parabola-rectangle page by PRL slot.
const char* const PRFeld[] = {nullptr,      "txtSigmaD", "txtEpsD",  "txtExpD", "txtSigma2D", "txtEps2D",
                              nullptr,      nullptr,     nullptr,    nullptr,   nullptr,      "txtSigmaZ",
                              "txtEpsZ",    "txtExpZ",   "txtSigma2Z", "txtEps2Z"};

} // namespace

// Creates the controls first, then the outer layouts, then the connections, and sets the language
// last, because WechselSprache looks the finished controls up by name. The three lambdas enter
// their controls in the maps behind Feld, Knopf and Label, so a name given here is also the key
// used in the rest of the class.
TNeuMaterial::TNeuMaterial(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("NeuMaterial");
    setModal(true);
    auto feld = [this](const char* name, QWidget* eltern2, bool nurLesen = false) {
        auto* e = new QLineEdit(eltern2);
        e->setObjectName(name);
        e->setReadOnly(nurLesen);
        felder_[name] = e;
        return e;
    };
    auto knopf = [this](const char* name, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(name);
        knoepfe_[name] = k;
        return k;
    };
    auto label = [this](const char* name, QWidget* eltern2) {
        auto* l = new QLabel(eltern2);
        l->setObjectName(name);
        l->setWordWrap(true);
        labels_[name] = l;
        return l;
    };

    name_ = feld("Beschreibung", this);
    name_->setMaxLength(40);
    stahl_ = new QRadioButton(this);
    stahl_->setObjectName("CheckStahl");
    beton_ = new QRadioButton(this);
    beton_->setObjectName("CheckBeton");
    auto* zug = knopf("BtnBetonZug", "");
    zug->setText(QString::fromUtf8("\u03C3 \u2193"));
    // Starts disabled because no material kind is checked yet; the toggled signal of beton_
    // switches it from then on, also when Zeige checks the radio button.
    zug->setEnabled(false);
    knopf("BtnWertetabelleONOFF", "")->setCheckable(true);
    knopf("BtnBild", "");
    knopf("BtnOK", "OK")->setDefault(true);
    knopf("BtnEsc", "");

    // The order of the addTab calls is a contract: 0 linear, 1 parabola-rectangle, 2 point table,
    // 3 EC2. SeitenTyp, Zeige, SeiteGewechselt and WechselSprache rely on these indexes, so a
    // moved or added page needs a change in all four.
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("PageControl1");
    // Linear page.
    auto* lin = new QWidget;
    lin->setObjectName("TabLinear");
    auto* vl = new QVBoxLayout(lin);
    vl->addWidget(label("Label23", lin));
    auto* hl = new QHBoxLayout;
    hl->addWidget(label("Label5", lin));
    hl->addWidget(feld("txtEModul", lin));
    vl->addLayout(hl);
    vl->addStretch(1);
    seiten_->addTab(lin, "");
    // Parabola-rectangle page.
    auto* pr = new QWidget;
    pr->setObjectName("TabPR");
    auto* vp = new QVBoxLayout(pr);
    vp->addWidget(label("Label2", pr));
    masQue_ = new QCheckBox(pr);
    masQue_->setObjectName("CheckMasQue");
    vp->addWidget(masQue_);
    auto* gruppen = new QHBoxLayout;
    auto* zeilen = new QVBoxLayout;
    // The captions form a column of their own beside the two groups, so their order has to follow
    // that of the fields: Label10 belongs to txtSigma, Label7 to txtEps, and so on down to Label24
    // for E2ModulKS.
    for (const char* l : {"Label10", "Label7", "Label3", "Label8", "Label4", "Label13", "Label24"}) zeilen->addWidget(label(l, pr));
    gruppen->addLayout(zeilen, 2);
    druck_ = new QGroupBox(pr);
    zug_ = new QGroupBox(pr);
    for (auto [g, s] : {std::pair{druck_, 'D'}, std::pair{zug_, 'Z'}}) {
        auto* v = new QVBoxLayout(g);
        const std::string x(1, s);
        // The suffix D or Z completes the names that PRFeld lists: "txtSigma" with D gives
        // txtSigmaD of slot 1, with Z it gives txtSigmaZ of slot 11. Names containing "Modul"
        // become read-only, because Moduln calculates those values and Inhalt does not read them.
        for (const std::string n : {"txtSigma", "txtEps", "txtExp", "EModulKS", "txtSigma2", "txtEps2", "E2ModulKS"}) {
            const std::string name = n + x;
            QLineEdit* e = feld(name.c_str(), g, n.find("Modul") != std::string::npos);
            felder_[name] = e;
            e->setObjectName(Q(name));
            v->addWidget(e);
        }
        gruppen->addWidget(g, 1);
    }
    vp->addLayout(gruppen);
    vp->addWidget(label("Label19", pr));
    seiten_->addTab(pr, "");
    // Point-table page.
    auto* pol = new QWidget;
    pol->setObjectName("TabPolygon");
    auto* vo = new QVBoxLayout(pol);
    grid_ = new QTableWidget(PunktZeilen, 2, pol);
    grid_->setObjectName("GridPolygon");
    grid_->setHorizontalHeaderLabels({"Epsilon", "Sigma"});
    auto* ho = new QHBoxLayout;
    ho->addWidget(label("Label1", pol));
    ho->addWidget(label("Label6", pol));
    vo->addLayout(ho);
    vo->addWidget(grid_, 1);
    spline_ = new QCheckBox(pol);
    spline_->setObjectName("CheckSpline");
    spline_->setChecked(true);
    vo->addWidget(spline_);
    auto* hk = new QHBoxLayout;
    for (const char* n : {"BtnInsert", "BtnCopy", "BtnDelete"}) hk->addWidget(knopf(n, ""));
    vo->addLayout(hk);
    seiten_->addTab(pol, "Polygon / Spline");
    // EC2 page.
    auto* ec = new QWidget;
    ec->setObjectName("TabPEC2");
    auto* ve = new QVBoxLayout(ec);
    ve->addWidget(label("Label9", ec));
    druckP_ = new QGroupBox(ec);
    auto* gd = new QGridLayout(druckP_);
    const char* dl[] = {"Label11", "Label12", "Label14", "Label28"};
    const char* df[] = {"txtEModulP", "txtSigmaDP", "txtEpsDP", "txtEModulPtan"};
    // The captions of the value rows align their units with spaces: one line each, never wrapped
    // (a wrapped caption gets one line's height in the grid and is cut).
    for (int i = 0; i < 4; ++i) {
        gd->addWidget(label(dl[i], druckP_), i, 0);
        labels_[dl[i]]->setWordWrap(false);
        // The fourth field, txtEModulPtan, is read-only; its text follows from txtEModulP through
        // the textChanged connection further down.
        gd->addWidget(feld(df[i], druckP_, i == 3), i, 1);
    }
    gd->addWidget(knopf("SpeedButton1", "?"), 0, 2);
    ve->addWidget(druckP_);
    zugP_ = new QGroupBox(ec);
    auto* gz = new QGridLayout(zugP_);
    // A null caption marks the row whose text depends on the language and therefore needs a
    // registered label. The other two captions read the same in both languages and stay out of
    // labels_.
    const char* zl[] = {"f.ct  [N/mm²]", "eps.ct  [mm/m]", nullptr};
    const char* zf[] = {"txtSigmaZP", "txtEpsZP", "txtExpZP"};
    for (int i = 0; i < 3; ++i) {
        gz->addWidget(zl[i] ? new QLabel(QString::fromUtf8(zl[i]), zugP_) : label("Label17", zugP_), i, 0);
        if (!zl[i]) labels_["Label17"]->setWordWrap(false);
        gz->addWidget(feld(zf[i], zugP_), i, 1);
    }
    gz->addWidget(knopf("BtnZugspannung", "?"), 0, 2);
    gz->addWidget(label("LabelMWB", zugP_), 3, 0, 1, 3);
    ve->addWidget(zugP_);
    ve->addWidget(label("Label18", ec));
    seiten_->addTab(ec, "");

    // Value table group.
    gruppeWerte_ = new QGroupBox(this);
    gruppeWerte_->setObjectName("GroupBox5");
    auto* gw = new QGridLayout(gruppeWerte_);
    gw->addWidget(label("Label20", gruppeWerte_), 0, 0);
    gw->addWidget(feld("TxtVon", gruppeWerte_), 0, 1);
    gw->addWidget(label("Label21", gruppeWerte_), 1, 0);
    gw->addWidget(feld("TxtBis", gruppeWerte_), 1, 1);
    gw->addWidget(label("Label22", gruppeWerte_), 2, 0);
    anzahl_ = new QSpinBox(gruppeWerte_);
    anzahl_->setObjectName("UpDownAnzahl");
    anzahl_->setRange(5, 300);
    anzahl_->setValue(50);
    gw->addWidget(anzahl_, 2, 1);
    gw->addWidget(knopf("BtnWertetabelle", ""), 3, 0, 1, 2);
    gruppeWerte_->setVisible(false);
    Feld("TxtVon")->setText("0");
    Feld("TxtBis")->setText("0");

    auto* oben = new QHBoxLayout;
    oben->addWidget(label("LabelBez", this));
    oben->addWidget(name_, 1);
    oben->addWidget(stahl_);
    oben->addWidget(beton_);
    oben->addWidget(zug);
    auto* rechts = new QVBoxLayout;
    for (const char* n : {"BtnWertetabelleONOFF", "BtnBild"}) rechts->addWidget(Knopf(n));
    rechts->addStretch(1);
    rechts->addWidget(Knopf("BtnOK"));
    rechts->addWidget(Knopf("BtnEsc"));
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(seiten_, 1);
    mitte->addLayout(rechts);
    mitte->addWidget(gruppeWerte_);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(mitte, 1);

    using T = TNeuMaterial;
    // Lists the click handlers as member pointers without parameters; Qt drops the checked
    // argument of clicked when it calls them. The connections come after the construction of the
    // buttons, as Knopf returns null for a name not yet entered.
    const std::pair<const char*, void (T::*)()> aktionen[] = {
        {"BtnOK", &T::BtnOKClick},         {"BtnBild", &T::BtnBildClick},     {"BtnWertetabelle", &T::BtnWertetabelleClick},
        {"BtnBetonZug", &T::BtnBetonZugClick}, {"BtnInsert", &T::BtnInsertClick}, {"BtnCopy", &T::BtnCopyClick},
        {"BtnDelete", &T::BtnDeleteClick}};
    for (const auto& [n, f] : aktionen) connect(Knopf(n), &QPushButton::clicked, this, f);
    connect(Knopf("BtnEsc"), &QPushButton::clicked, this, &QDialog::reject);
    // Opening the value table group also moves the default button, so that Enter creates the table
    // instead of closing the dialog with OK. BtnWertetabelleClick unchecks this button at its end,
    // which hides the group and makes OK the default again.
    connect(Knopf("BtnWertetabelleONOFF"), &QPushButton::toggled, this, [this](bool an) {
        gruppeWerte_->setVisible(an);
        Knopf("BtnWertetabelle")->setDefault(an);
        Knopf("BtnOK")->setDefault(!an);
        if (an) Feld("TxtVon")->setFocus();
    });
    connect(beton_, &QRadioButton::toggled, this, [this](bool an) { Knopf("BtnBetonZug")->setEnabled(an); });
    connect(seiten_, &QTabWidget::currentChanged, this, [this] { SeiteGewechselt(); });
    // Locks the six fields that the simplified definition derives and leaves txtSigmaD, txtEpsD,
    // txtExpD and txtEpsZ open for input. The locked ones are the slots 4, 5, 11, 13, 14 and 15
    // that Vereinfacht writes, so both lists have to change together. While Zeige sets the box,
    // the locking still happens but the recalculation is held back by zeigt_.
    connect(masQue_, &QCheckBox::toggled, this, [this](bool an) {
        for (const char* n : {"txtSigmaZ", "txtExpZ", "txtSigma2Z", "txtEps2Z", "txtSigma2D", "txtEps2D"}) {
            Feld(n)->setEnabled(!an);
            Feld(n)->setStyleSheet(an ? "background-color: #DFDFDF" : "");
        }
        Vereinfacht();
    });
    // The list leaves out slots 0 and 6 to 10, where PRFeld holds null pointers; Feld would build
    // a std::string from such a pointer, which is undefined behaviour. The same ten slots are used
    // when reading and showing the page.
    for (int f : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
        connect(Feld(PRFeld[f]), &QLineEdit::textChanged, this, [this] { Vereinfacht(); });
    for (int f : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) Feld(PRFeld[f])->installEventFilter(this);
    // Keeps the tangent modulus at 1.1 times the entered E.c, both while typing and when Zeige
    // sets a new text. An input of 30000 gives 33000 before formatting.
    connect(Feld("txtEModulP"), &QLineEdit::textChanged, this, [this](const QString& t) {
        Feld("txtEModulPtan")->setText(Q(DialogZahl(2, 1, 1.1 * TextZuZahl(S(t)), englisch_)));
    });
    // The caption tells which kind of calculation the entered tensile stress stands for. A value
    // other than 0 selects the text for deformations, 0 the one for the cracked state.
    connect(Feld("txtSigmaZP"), &QLineEdit::textChanged, this, [this](const QString& t) {
        labels_["LabelMWB"]->setText(Q(TextZuZahl(S(t)) != 0.0
                                           ? Sp("für Verformungsrechnung (M-k-Linie), f.ct > 0", "for deformation (M-k-line, f.ct > 0")
                                           : Sp("Rechnung im Riss, Betonzugspannung = 0",
                                                        "Calculation in the crack, tensile strength = 0")));
    });
    connect(Knopf("SpeedButton1"), &QPushButton::clicked, this, [this] {
        platform::MessageDlg(Sp("Die Parabel nach EC2 verwendet den Faktor der ersten Ausgaben von EC2 und DIN 1045-1:" + platform::CRLF +
                                            "    k = 1,1 * E.c * eps.c1 / f.cm" + platform::CRLF + "so dass der Tangentenmodul im Ursprung" + platform::CRLF +
                                            "    E.c0m = 1,1 * E.c" + platform::CRLF + "beträgt. Spätere Ausgaben ändern den Faktor:" + platform::CRLF +
                                            "    k = 1,05 * E.c * eps.c1 / f.cm",
                                        "The parabola acc. to EC2 uses the factor of the first editions of EC2 and DIN 1045-1:" + platform::CRLF +
                                            "    k = 1.1 * E.c * eps.c1 / f.cm" + platform::CRLF + "so that the tangent modulus in the origin is" + platform::CRLF +
                                            "    E.c0m = 1,1 * E.c" + platform::CRLF + "Later editions changed the factor:" + platform::CRLF +
                                            "    k = 1,05 * E.c * eps.c1 / f.cm"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
    });
    connect(Knopf("BtnZugspannung"), &QPushButton::clicked, this, [this] {
        platform::MessageDlg(Sp("Für Nachweise im gerissenen Zustand (Spannungen, Rissbreiten, Ermüdung) ist die "
                                        "Betonzugspannung zu Null zu setzen. Für Verformungsberechnungen (M-k-Linien, "
                                        "Rahmenberechnung) sollte die Mitwirkung der gerissenen Zugzone mit etwa 1/20 bis "
                                        "1/30 der Druckfestigkeit angesetzt werden.",
                                        "For checks in the cracked state (stresses, crack widths, fatigue) the tensile "
                                        "stress of concrete has to be set to zero. For deformations (M-k-lines, frame "
                                        "calculation) the tension stiffening should be taken with about 1/20 to 1/30 of "
                                        "the compressive strength."),
                             platform::MsgTyp::Information, platform::Knopf::OK);
    });
    resize(620, 460);
    // Needed before the first show: most captions were created empty. It also fills LabelBez, as
    // the page signal was connected after the pages were added and so missed the first page
    // becoming current.
    WechselSprache(false);
}

std::string TNeuMaterial::Sp(const std::string& deutsch, const std::string& englisch) const
{
    return DialogText(englisch_, deutsch, englisch);
}

QString TNeuMaterial::T(const std::string& deutsch, const std::string& englisch) const { return Q(Sp(deutsch, englisch)); }

// Starts a blank dialog record that carries the current language and the strain limits of the
// showing program. It reads rahmen_, so SetzeMaterial stores the frame before calling it.
MaterialDialog TNeuMaterial::Neu() const
{
    MaterialDialog d;
    d.Englisch = englisch_;
    d.Grenzen = rahmen_.Grenzen;
    return d;
}

// Returns null for an unknown name instead of creating a map entry. The calls in this class use
// the result unchecked, so their names have to match those given in the constructor exactly.
QLineEdit* TNeuMaterial::Feld(const char* name) const
{
    const auto it = felder_.find(name);
    return it == felder_.end() ? nullptr : it->second;
}

QLabel* TNeuMaterial::Label(const char* name) const
{
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

QPushButton* TNeuMaterial::Knopf(const char* name) const
{
    const auto it = knoepfe_.find(name);
    return it == knoepfe_.end() ? nullptr : it->second;
}

// Translates the page index into the law type by position; Zeige holds the reverse mapping. An
// index outside 0 to 3, such as the -1 of a tab widget without a current page, counts as linear.
int TNeuMaterial::SeitenTyp() const
{
    static const int typ[] = {MatGesetz::Linear, MatGesetz::ParabelRechteck, MatGesetz::Tabelle, MatGesetz::BetonEC2};
    const int i = seiten_->currentIndex();
    return i >= 0 && i < 4 ? typ[i] : MatGesetz::Linear;
}

// Keeps the address of the material, not a copy, and fills the pages from it. Nothing is written
// to the material here; that happens in BtnOKClick. The language flag of the picture settings is
// replaced by the dialog's own.
void TNeuMaterial::SetzeMaterial(TMaterial& m, const NeuMaterialRahmen& rahmen)
{
    rahmen_ = rahmen;
    rahmen_.Bild.Englisch = englisch_;
    material_ = &m;
    MaterialDialog d = Neu();
    MaterialAusgabe(m, d);
    d_ = d;
    Zeige(d);
}

// The result comes from tag_ and not from the return value of exec: showEvent sets it to 1 and a
// successful BtnOKClick to 0, so closing the window in another way counts as a cancel. The pointer
// is cleared after the run, so that no later call can write into a material that may be gone.
bool TNeuMaterial::Bearbeite(TMaterial& m, const NeuMaterialRahmen& rahmen)
{
    SetzeMaterial(m, rahmen);
    exec();
    material_ = nullptr;
    return tag_ == 0;
}

MaterialDialog TNeuMaterial::Inhalt() const
{
    // Starts from the working copy instead of an empty record, so values without a control on
    // these pages survive the round trip. The tension-stiffening dialog writes its values into d_,
    // and they reach the material this way.
    MaterialDialog d = d_;
    d.Englisch = englisch_;
    d.Grenzen = rahmen_.Grenzen;
    d.Beschreibung = S(name_->text());
    d.Stahl = stahl_->isChecked();
    d.Beton = beton_->isChecked();
    d.Seite = SeitenTyp();
    d.EModul = S(Feld("txtEModul")->text());
    for (int f : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) d.PR[static_cast<std::size_t>(f)] = S(Feld(PRFeld[f])->text());
    d.Vereinfacht = masQue_->isChecked();
    // The records count points from 1, the grid counts rows from 0. A cell without an item has a
    // null pointer and is read as empty text.
    for (int r = 1; r <= PunktZeilen; ++r) {
        const QTableWidgetItem* e = grid_->item(r - 1, 0);
        const QTableWidgetItem* s = grid_->item(r - 1, 1);
        d.Eps[static_cast<std::size_t>(r)] = e ? S(e->text()) : "";
        d.Sig[static_cast<std::size_t>(r)] = s ? S(s->text()) : "";
    }
    d.Spline = spline_->isChecked();
    d.EC2_E = S(Feld("txtEModulP")->text());
    d.EC2_Sigma = S(Feld("txtSigmaDP")->text());
    d.EC2_Eps = S(Feld("txtEpsDP")->text());
    d.EC2_SigmaZ = S(Feld("txtSigmaZP")->text());
    d.EC2_EpsZ = S(Feld("txtEpsZP")->text());
    d.EC2_ExpZ = S(Feld("txtExpZP")->text());
    return d;
}

// Replaces the working copy and then puts it on the controls. With zeigt_ set, the textChanged
// signals of the first fields cannot start Vereinfacht, which would otherwise read a half-filled
// page and overwrite values still to be shown.
void TNeuMaterial::Zeige(const MaterialDialog& d)
{
    zeigt_ = true;
    d_ = d;
    name_->setText(Q(d.Beschreibung));
    // Qt does not let the checked button of an exclusive group be unchecked directly. With
    // exclusivity off for a moment, both states are taken over as stored, also when neither steel
    // nor concrete is set; afterwards a click on one button clears the other again.
    stahl_->setAutoExclusive(false);
    beton_->setAutoExclusive(false);
    stahl_->setChecked(d.Stahl);
    beton_->setChecked(d.Beton);
    stahl_->setAutoExclusive(true);
    beton_->setAutoExclusive(true);
    Feld("txtEModul")->setText(Q(d.EModul));
    for (int f : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) Feld(PRFeld[f])->setText(Q(d.PR[static_cast<std::size_t>(f)]));
    masQue_->setChecked(d.Vereinfacht);
    for (int r = 1; r <= PunktZeilen; ++r) {
        // The grid takes ownership of the new item and deletes the one it replaces, so pointers to
        // cell items do not outlive a call of Zeige.
        grid_->setItem(r - 1, 0, new QTableWidgetItem(Q(d.Eps[static_cast<std::size_t>(r)])));
        grid_->setItem(r - 1, 1, new QTableWidgetItem(Q(d.Sig[static_cast<std::size_t>(r)])));
    }
    spline_->setChecked(d.Spline);
    Feld("txtEModulP")->setText(Q(d.EC2_E));
    Feld("txtSigmaDP")->setText(Q(d.EC2_Sigma));
    Feld("txtEpsDP")->setText(Q(d.EC2_Eps));
    Feld("txtSigmaZP")->setText(Q(d.EC2_SigmaZ));
    Feld("txtEpsZP")->setText(Q(d.EC2_EpsZ));
    Feld("txtExpZP")->setText(Q(d.EC2_ExpZ));
    // Reverse of SeitenTyp; a law type without a page of its own opens the linear page.
    const int seite = d.Seite == MatGesetz::ParabelRechteck ? 1 : d.Seite == MatGesetz::Tabelle ? 2 : d.Seite == MatGesetz::BetonEC2 ? 3 : 0;
    seiten_->setCurrentIndex(seite);
    zeigt_ = false;
    Moduln();
    // Called explicitly because currentChanged is not emitted when the page index stays the same.
    SeiteGewechselt();
}

// Calculates the moduli of both branches for compression (false) and tension (true) from the text
// now on screen. The four target fields are neither read by Inhalt nor connected to Vereinfacht,
// so writing them starts no further calculation.
void TNeuMaterial::Moduln()
{
    const MaterialDialog d = Inhalt();
    const auto [ed, e2d] = PRModuln(d, false);
    const auto [ez, e2z] = PRModuln(d, true);
    Feld("EModulKSD")->setText(Q(ed));
    Feld("E2ModulKSD")->setText(Q(e2d));
    Feld("EModulKSZ")->setText(Q(ez));
    Feld("E2ModulKSZ")->setText(Q(e2z));
}

// Recalculates the dependent fields after an edit or a change of the check box, whose state
// travels in d.Vereinfacht. Its own setText calls emit textChanged again; zeigt_ makes those
// nested calls return at once and is released before Moduln refreshes the moduli.
void TNeuMaterial::Vereinfacht()
{
    if (zeigt_) return;
    zeigt_ = true;
    MaterialDialog d = Inhalt();
    VereinfachteDefinition(d);
    for (int f : {4, 5, 11, 13, 14, 15}) {
        QLineEdit* e = Feld(PRFeld[f]);
        // An unchanged text is not set again, since setText moves the cursor to the end and would
        // disturb typing in that field.
        if (S(e->text()) != d.PR[static_cast<std::size_t>(f)]) e->setText(Q(d.PR[static_cast<std::size_t>(f)]));
    }
    zeigt_ = false;
    Moduln();
}

void TNeuMaterial::SeiteGewechselt()
{
    const char* de[] = {"Bezeichnung:    (Linear-Elastisch)", "Bezeichnung:    (Parabel-Rechteck)",
                        "Bezeichnung:    (Polygon/Spline)", "Bezeichnung:    (Parabel nach EC2)"};
    const char* en[] = {"Description:    (Linear-Elastic)", "Description:    (Parabola-Rectangle)",
                        "Description:    (Polygon/Spline)", "Description:    (Parabola acc. to EC2)"};
    // Guards the array access against -1, the index without a current page. Both text arrays need
    // one entry per page, in page order.
    const int i = std::max(0, seiten_->currentIndex());
    labels_["LabelBez"]->setText(T(de[i], en[i]));
}

// Runs for the ten parabola-rectangle fields that got this filter in the constructor. ZeilenLabel
// gives the label name for the object name of the field; if no such label is registered, nothing
// is coloured. The event is passed on in either case, otherwise the field would not handle its own
// focus change.
bool TNeuMaterial::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const auto it = labels_.find(std::string(ZeilenLabel(S(o->objectName()))));
        if (it != labels_.end()) {
            QPalette p = it->second->palette();
            p.setColor(QPalette::WindowText, e->type() == QEvent::FocusIn ? Qt::blue : Qt::black);
            it->second->setPalette(p);
        }
    }
    return QDialog::eventFilter(o, e);
}

void TNeuMaterial::keyPressEvent(QKeyEvent* e)
{
    // Returning without the base class keeps the key from travelling further. F1 together with a
    // modifier takes the ordinary path.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        Hilfe();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNeuMaterial::Hilfe()
{
    const QWidget* fokus = focusWidget();
    // A focus inside the pages selects the topic of the current page; the name field, the side
    // buttons or no focus at all give -1. The topic is stored before the callback runs, so that
    // Anleitung can ask for it with HilfeThema.
    hilfeThema_ = NeuMaterialHilfethema(fokus && seiten_->isAncestorOf(fokus) ? seiten_->currentIndex() : -1);
    if (Anleitung) Anleitung();
}

void TNeuMaterial::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. They must neither move the window nor reset the outcome of the running dialog.
    if (e->spontaneous()) return;
    tag_ = 1;
    // The main window it belongs to: the section editor's inside the frame program too.
    if (const QWidget* haupt = platform::HauptfensterVon(*this)) {
        // Below the main window's menu and tool bars where it stands now; where the user moved
        // it, there.
        platform::PlatziereNachRegel(*this, [this, haupt] {
            const QPoint p = platform::UnterDenLeisten(*haupt);
            platform::PlatziereFenster(*this, QPoint(std::max(0, p.x()), std::max(0, p.y())));
        });
    } else {
        platform::HalteImBereich(*this);
    }
}

// Writes to the material through MaterialUebernehmen and shows the record again as that call left
// it, also after an error. An error message leaves the dialog open and tag_ at 1. On success tag_
// becomes 0 before Bestaetigt runs, so the callback already sees the confirmed state and the
// filled material, and accept closes the dialog last.
void TNeuMaterial::BtnOKClick()
{
    MaterialDialog d = Inhalt();
    // Takes the result when no material is set; the input is then still checked, but the values
    // are dropped on return.
    TMaterial ohneZiel;
    const std::string fehler = MaterialUebernehmen(d, material_ ? *material_ : ohneZiel);
    Zeige(d);
    if (!fehler.empty()) {
        platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    tag_ = 0;
    if (Bestaetigt) Bestaetigt();
    accept();
}

// Lets picture and value table work on the current input without touching the edited material.
// Both arguments are outputs; after a failure the fields are shown again from d and the caller has
// to stop.
bool TNeuMaterial::Probe(MaterialDialog& d, TMaterial& probe)
{
    d = Inhalt();
    const std::string fehler = MaterialProbe(d, probe);
    if (fehler.empty()) return true;
    Zeige(d);
    platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

void TNeuMaterial::BtnBildClick()
{
    MaterialDialog d;
    TMaterial probe;
    if (!Probe(d, probe)) return;
    // A copy of the settings, so that the current language can be entered without changing the
    // stored frame.
    Diagrammparameter p = rahmen_.Bild;
    p.Englisch = englisch_;
    const platform::Picture bild = ZeichneMaterialdiagramm({&probe}, p);
    ShowMetaFile("Material", &bild);
    // Refills the pages from the prepared probe, so the fields then show what the picture was
    // drawn from.
    MaterialAusgabe(probe, d);
    Zeige(d);
}

void TNeuMaterial::BtnWertetabelleClick()
{
    MaterialDialog d;
    TMaterial probe;
    if (Probe(d, probe)) {
        MaterialAusgabe(probe, d);
        Zeige(d);
        const std::string titel = WertetabelleTitel(englisch_);
        const std::string text = Wertetabelle(probe, TextZuZahl(S(Feld("TxtVon")->text())), TextZuZahl(S(Feld("TxtBis")->text())),
                                              anzahl_->value() - 1, englisch_);
        if (WertetabellenAusgabe) WertetabellenAusgabe(titel, text);
        else ShowText(titel.c_str(), text.c_str());
    }
    // Also reached when the input was refused: the group closes after the error box as well and
    // has to be opened again for another try.
    Knopf("BtnWertetabelleONOFF")->setChecked(false);
}

void TNeuMaterial::BtnBetonZugClick()
{
    MaterialDialog d = Inhalt();
    bool zeigen = true;
    // Decides by the current page whether tension stiffening has data to work on. The linear law
    // is refused outright, and the point table opens without a check. For the two parabola laws
    // the product of cracking strain and tensile stress must not be 0: 0.1 and 2 give 0.2 and open
    // the dialog, while a zero in either field leads to the error box.
    switch (d.Seite) {
    case MatGesetz::Linear:
        platform::MessageDlg(Sp("Mitwirkung des Betons in der gerissenen Zugzone für dieses Materialgesetz nicht verfügbar.",
                                        "Tension stiffening effect for this type of material not available."),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    case MatGesetz::ParabelRechteck: zeigen = TextZuZahl(d.PR[12]) * TextZuZahl(d.PR[11]) != 0.0; break;
    case MatGesetz::BetonEC2: zeigen = TextZuZahl(d.EC2_EpsZ) * TextZuZahl(d.EC2_SigmaZ) != 0.0; break;
    default: break;
    }
    if (!zeigen) {
        platform::MessageDlg(Sp("Es wurde keine Zugfestigkeit f.ct bzw. keine Zugdehnung eps.crack angegeben!",
                                        "Please enter tensile-data with f.ct and eps.crack!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    if (!mitwirkung_) return;
    TMitwirkungBeton& m = *mitwirkung_;
    m.move(pos());
    // Hands over the working copy itself and not the local d, so that the values confirmed there
    // are still present when Inhalt next starts from d_. The pointer is withdrawn after the run.
    m.SetzeWerte(&d_);
    m.exec();
    m.SetzeWerte(nullptr);
}

void TNeuMaterial::BtnInsertClick()
{
    MaterialDialog d = Inhalt();
    // The clipboard text is read into a copy of the contents. If it is refused, Zeige is not
    // called and the grid keeps its points.
    if (!FuegePunkteEin(d, S(QApplication::clipboard()->text()))) {
        platform::MessageDlg(Sp("Zwischenablage ist leer oder das vorliegende Format" + platform::CRLF + "kann nicht eingefügt werden!",
                                        "Clipboard is empty or in a wrong format!"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    Zeige(d);
}

void TNeuMaterial::BtnCopyClick()
{
    // Works on the cells as they stand on screen, without the check that OK makes; an empty result
    // means there was nothing to copy, and the clipboard keeps its previous content.
    const std::string t = KopierePunkte(Inhalt());
    if (t.empty()) {
        platform::MessageDlg(Sp("Keine Daten zum Kopieren vorhanden !", "No data to copy"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    QApplication::clipboard()->setText(Q(t));
    platform::MessageDlg(Sp("Die Daten wurden Excel-konform (mit Komma als" + platform::CRLF +
                                        "Dezimaltrennzeichen) in die Zwischenablage kopiert." + platform::CRLF +
                                        "Sie können die Werte jetzt in Excel einfügen.",
                                    "The data were copied in Excel-format to the clipboard." + platform::CRLF +
                                        "You can insert the data into Excel now."),
                         platform::MsgTyp::Information, platform::Knopf::OK);
}

void TNeuMaterial::BtnDeleteClick()
{
    // Going through the full contents keeps unsaved input on the other pages, since Zeige rewrites
    // all of them.
    MaterialDialog d = Inhalt();
    LoeschePunkte(d);
    Zeige(d);
}

} // namespace sektra2
