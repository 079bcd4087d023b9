/*
 * Generates families of non-linear springs on two pages, one for p-y curves and one for a table of
 * curve parameters. Both pages take the same path: LiesPY or LiesTabelle turns the widgets into a
 * plain input struct, a Berechne function computes curves and spring laws, and the result is
 * drawn, copied or appended to FederListe. The previews compute inside their paint callbacks, so
 * an input change only has to request a repaint. OK and copy compute afresh from the widgets and
 * do not depend on what was last painted. The dialog instance is kept between openings, and so are
 * its entries.
 */
#include "rahmex/input/gui/TKurvenscharFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/core/Dialoge.h"
#include "platform/core/Picture.h"
#include "platform/qt/Textablage.h"
#include "platform/qt/Zwischenablage.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/FeldfarbeSetzen.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Randbemassung.h"
#include "tavolo/Fensterexporte.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Owns the dialog, which is created without a parent; EntferneKurvenscharFrm must release it
// before the QApplication ends.
std::unique_ptr<TKurvenscharFrm> instanzKurvenscharFrm;

double Zahl(const QLineEdit* e) { return TextZuZahl(e->text().toStdString()); }

QLineEdit* Feld(const QString& name, const QString& text, QWidget* eltern)
{
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(name);
    return e;
}

QPushButton* Knopf(const char* name, QWidget* eltern, const QString& text = {})
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    // Keeps Return in an input field from clicking one of these buttons.
    b->setAutoDefault(false);
    return b;
}

void Info(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Information, platform::Knopf::OK); }

// Preview size in pixels, used again for copied pictures, so that a copy has the preview's nominal
// format.
constexpr int PBBreite = 420, PBHoehe = 320;

// Lines joined by line breaks.
std::string Zeilen(std::initializer_list<std::string_view> z)
{
    std::string t;
    bool erste = true;
    for (std::string_view s : z) {
        // The break goes in front of every line but the first, so two lines give one break and
        // none trails at the end.
        if (!erste) t += CRLF;
        erste = false;
        t += s;
    }
    return t;
}
// The start and end fields of D, φ/cu, γ, z, ymax in this order.
constexpr PYFeld Felder[5] = {PYFeld::Durchmesser, PYFeld::PhiCu, PYFeld::Gamma, PYFeld::TiefeAnfang, PYFeld::MaxW};

// The family as a chart picture of the given size.
std::unique_ptr<platform::Picture> Chart(const std::vector<ScharKurve>& kurven, int b, int h)
{
    // Without curves there is no picture; callers test the pointer before they play it.
    if (kurven.empty()) return nullptr;
    std::vector<double> x, y;
    std::vector<std::int32_t> punkte, breiten, farben;
    // The chart call expects the points of all curves in one run. Curves with 10 and 20 points
    // give 30 values in x and y, and punkte {10, 20} marks the borders.
    for (const ScharKurve& k : kurven) {
        x.insert(x.end(), k.W.begin(), k.W.end());
        y.insert(y.end(), k.F.begin(), k.F.end());
        punkte.push_back(static_cast<std::int32_t>(k.W.size()));
        breiten.push_back(k.Breite);
        farben.push_back(static_cast<std::int32_t>(k.Farbe));
    }
    platform::Picture* bild = nullptr;
    // Height is passed before width, the reverse of this function's own parameters. The temporary
    // strings behind c_str() live until the call returns.
    ShowWerteXY2(&bild, x.data(), y.data(), punkte.data(), breiten.data(), farben.data(),
                 static_cast<std::int32_t>(kurven.size()), h, b, 10,
                 SprachText("Weg in [m]", "Deformation in [m]").c_str(), SprachText("Kraft in [kN]", "Load in [kN]").c_str(),
                 0, 0, "");
    // Hands the raw pointer to an owner; it stays null if the call delivered no picture.
    return std::unique_ptr<platform::Picture>(bild);
}

} // namespace

TKurvenscharFrm::TKurvenscharFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("KurvenscharFrm");
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("PageControl1");

    auto* py = new QWidget;
    auto* g = new QGridLayout(py);
    // The index 0 to 4 has the same meaning in these arrays, in anfang_, ende_, delta_ and Felder,
    // and in LiesPY. Index 3 is the depth, which gets special treatment in several places, so a
    // new row must be worked into all of them.
    const char* namen[5] = {"EditDurchmesser", "EditPhi", "EditGamma", "EditTiefeZ", "EditMaxW"};
    const char* deltas[5] = {"EditDeltaD", "EditDeltaPhi", "EditDeltaGamma", "EditDeltaZ", "EditDeltaW"};
    const char* vorgaben[5] = {"1,5", "32,5", "11", "1", "0,1"};
    const char* titel[5] = {"D [m]", "phi [°] / c.u [kN/m²]", "gamma [kN/m³]", "z [m]", "w.max [m]"};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        anfang_[k] = Feld(namen[i], vorgaben[i], py);
        // The end fields repeat the start values except for the depth, which runs from 1 to 5. The
        // preset family therefore varies over depth alone.
        ende_[k] = Feld(QString(namen[i]) + "2", i == 3 ? "5" : vorgaben[i], py);
        delta_[k] = Feld(deltas[i], "", py);
        // A pure output field, written by the preview's paint callback.
        delta_[k]->setReadOnly(true);
        g->addWidget(new QLabel(titel[i], py), i, 0);
        g->addWidget(anfang_[k], i, 1);
        g->addWidget(ende_[k], i, 2);
        g->addWidget(delta_[k], i, 3);
        // The lambda uses checkEndwerte_ and kurve_, which are created only after this loop, and
        // Faerben also needs btnSand_. No text may be changed in these fields until then.
        connect(anfang_[k], &QLineEdit::textChanged, this, [this, k, i] {
            // Without separate end values the end follows the start: typing 2 for D puts 2 into
            // its end field as well. The depth is left out because its range is always entered
            // with both ends.
            if (!checkEndwerte_->isChecked() && i != 3) ende_[k]->setText(anfang_[k]->text());
            Faerben();
            kurve_->update();
        });
        connect(ende_[k], &QLineEdit::textChanged, this, [this] {
            Faerben();
            kurve_->update();
        });
    }
    checkEndwerte_ = new QCheckBox("Endwert", py);
    checkEndwerte_->setObjectName("CheckEndwerte");
    anzahl_ = Feld("EditAnzPY", "4", py);
    btnSand_ = new QRadioButton("Sand-Boden", py);
    btnSand_->setObjectName("BtnSand");
    btnSand_->setChecked(true);
    btnBindig_ = new QRadioButton("Bindiger Boden", py);
    btnBindig_->setObjectName("BtnBindig");
    checkWasser_ = new QCheckBox("Sand unter Wasser", py);
    checkWasser_->setObjectName("CheckWasser");
    checkWasser_->setChecked(true);
    checkA_ = new QCheckBox("Zyklische Last", py);
    checkA_->setObjectName("CheckA");
    checkTiefe_ = new QCheckBox(py);
    checkTiefe_->setObjectName("CheckTiefe");
    okBoden_ = Feld("EditOKBoden", "0", py);
    h1_ = Feld("EditH1", "-1", py);
    h2_ = Feld("EditH2", "-5", py);
    label9_ = new QLabel(py);
    label9_->setObjectName("Label9");
    g->addWidget(checkEndwerte_, 5, 2);
    g->addWidget(new QLabel("Anzahl Federn =", py), 6, 0);
    g->addWidget(anzahl_, 6, 1);
    g->addWidget(btnSand_, 7, 0);
    g->addWidget(btnBindig_, 7, 1);
    g->addWidget(checkWasser_, 8, 0);
    g->addWidget(checkA_, 8, 1);
    g->addWidget(checkTiefe_, 9, 0, 1, 2);
    g->addWidget(okBoden_, 10, 1);
    g->addWidget(h1_, 10, 2);
    g->addWidget(h2_, 10, 3);
    g->addWidget(label9_, 11, 0, 1, 4);
    innen_ = new QTabWidget(py);
    // Has no parent yet; addTab further down gives it one.
    kurve_ = new TSkizzenfeld(PBBreite, PBHoehe, nullptr);
    kurve_->setObjectName("PB_Kurve");
    // Each repaint computes the family from the current inputs and also refreshes the step fields,
    // the protocol and the label below. None of these outputs is connected to a repaint of kurve_,
    // otherwise painting would trigger itself again.
    kurve_->Zeichne = [this](platform::Canvas& c, int b, int h) {
        ZeichneRahmen(c, b, h, true);
        const PYSchar s = BerechnePYSchar(LiesPY());
        delta_[0]->setText(Q(s.DeltaD));
        delta_[1]->setText(Q(s.DeltaPhi));
        delta_[2]->setText(Q(s.DeltaGamma));
        delta_[3]->setText(Q(s.DeltaZ));
        delta_[4]->setText(Q(s.DeltaW));
        memo_->setPlainText(Q(s.Protokoll));
        label9_->setText(Q(s.ZR));
        // On null only the frame remains visible.
        if (auto bild = Chart(s.Kurven, b, h)) bild->Abspielen(c);
    };
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("MemoText");
    memo_->setReadOnly(true);
    innen_->addTab(kurve_, "Grafik");
    innen_->addTab(memo_, "Protokoll");
    g->addWidget(innen_, 0, 4, 12, 1);
    seiten_->addTab(py, "p-y-Kurven, linear veränderlich");
    MarkiereAlleZahlfelder(*py, false, {delta_[0], delta_[1], delta_[2], delta_[3], delta_[4]});

    auto* pw = new QWidget;
    auto* g2 = new QGridLayout(pw);
    // Two heading rows and 50 value rows, one label column and four value columns. Value (r, c)
    // therefore sits in cell (r + 2, c + 1), an offset that returns wherever the table is read or
    // written. Qt's own headers are hidden because the first two rows take their place.
    tabelle_ = new QTableWidget(52, 5, pw);
    tabelle_->setObjectName("StringFedern");
    tabelle_->horizontalHeader()->hide();
    tabelle_->verticalHeader()->hide();
    checkDruckZug_ = new QCheckBox("Druck- und Zugbereich identisch", pw);
    checkDruckZug_->setObjectName("CheckDruckZug");
    checkSteifigkeit_ = new QCheckBox("Anfangssteifigkeit vorgeben", pw);
    checkSteifigkeit_->setObjectName("CheckSteifigkeit");
    checkSteifigkeit_->setChecked(true);
    btnAkt_ = Knopf("BtnAktualisieren", pw, "Aktualisieren");
    btnCopy2_ = Knopf("BtnCopy2", pw, "Copy");
    btnInsert_ = Knopf("BtnInsert", pw, "Paste");
    btnDelete2_ = Knopf("BtnDelete2", pw, "Del");
    kurve2_ = new TSkizzenfeld(PBBreite, PBHoehe, pw);
    kurve2_->setObjectName("PB_Kurve2");
    // Reads the whole table at each repaint, so the preview shows the cell contents of that
    // moment.
    kurve2_->Zeichne = [this](platform::Canvas& c, int b, int h) {
        ZeichneRahmen(c, b, h, true);
        const ParabelSchar s = BerechneParabelSchar(LiesTabelle());
        Zeichne(c, s.Kurven, b, h, true);
    };
    g2->addWidget(tabelle_, 0, 0, 1, 4);
    g2->addWidget(checkDruckZug_, 1, 0, 1, 2);
    g2->addWidget(checkSteifigkeit_, 1, 2, 1, 2);
    g2->addWidget(btnAkt_, 2, 0);
    g2->addWidget(btnCopy2_, 2, 1);
    g2->addWidget(btnInsert_, 2, 2);
    g2->addWidget(btnDelete2_, 2, 3);
    g2->addWidget(kurve2_, 0, 4, 3, 1);
    seiten_->addTab(pw, "Kurvenschar");

    btnOK_ = Knopf("BtnOK", this, "OK");
    btnEsc_ = Knopf("BtnEsc", this);
    btnCopy_ = Knopf("BtnCopy", this, "Copy");
    btnDelete_ = Knopf("BtnDelete", this, "Del");
    auto* unten = new QHBoxLayout;
    for (QPushButton* b : {btnOK_, btnEsc_, btnCopy_, btnDelete_}) unten->addWidget(b);
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(seiten_);
    aussen->addLayout(unten);

    // Default rows of the table page.
    const ParabelScharTabelle vorgabe = ParabelScharStandard();
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 4; ++c)
            tabelle_->setItem(r + 2, c + 1, new QTableWidgetItem(Q(vorgabe.Zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    const char* kopf0[5] = {"", "Name", "Kraft", "C", "n"};
    const char* kopf1[5] = {"", " - ", "[kN]", "[kN/m]", "[ - ]"};
    for (int c = 0; c < 5; ++c) {
        tabelle_->setItem(0, c, new QTableWidgetItem(c == 2 ? T("Kraft", "Force") : QString(kopf0[c])));
        tabelle_->setItem(1, c, new QTableWidgetItem(kopf1[c]));
    }
    // Adds the row labels and sets the row count that fits the tick box; it has to follow the
    // filling with defaults.
    CheckDruckZugClick();

    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { close(); });
    connect(btnCopy_, &QPushButton::clicked, this, [this] { BtnCopyClick(); });
    // Clearing a start field empties its end field only while that one is mirrored. The depth and
    // free end values need their own clear.
    connect(btnDelete_, &QPushButton::clicked, this, [this] {
        for (std::size_t i = 0; i < 5; ++i) {
            anfang_[i]->clear();
            ende_[i]->clear();
        }
        for (QLineEdit* e : {okBoden_, h1_, h2_}) e->clear();
    });
    // Cell edits do not request a repaint themselves; this button does. qOverload<> picks the
    // update() without parameters from its overloads.
    connect(btnAkt_, &QPushButton::clicked, kurve2_, qOverload<>(&QWidget::update));
    connect(btnCopy2_, &QPushButton::clicked, this, [this] { BtnCopy2Click(); });
    connect(btnInsert_, &QPushButton::clicked, this, [this] { BtnInsertClick(); });
    connect(btnDelete2_, &QPushButton::clicked, this, [this] { BtnDelete2Click(); });
    connect(checkDruckZug_, &QCheckBox::clicked, this, [this] { CheckDruckZugClick(); });
    connect(checkSteifigkeit_, &QCheckBox::clicked, this, [this] { CheckSteifigkeitClick(); });
    // These lambdas drop the checked argument, as the methods ask the boxes themselves.
    connect(checkEndwerte_, &QCheckBox::clicked, this, [this] { Endwerte(); });
    connect(checkTiefe_, &QCheckBox::clicked, this, [this] { Tiefen(); });
    for (QLineEdit* e : {okBoden_, h1_, h2_})
        connect(e, &QLineEdit::textChanged, this, [this] {
            // While the reference to levels is off, the level fields must not overwrite depths
            // entered directly.
            if (checkTiefe_->isChecked()) Tiefen();
        });
    // toggled instead of clicked, so a radio button that loses its tick through the other one also
    // reports the change.
    for (QWidget* w : {static_cast<QWidget*>(checkWasser_), static_cast<QWidget*>(checkA_),
                       static_cast<QWidget*>(btnSand_), static_cast<QWidget*>(btnBindig_)})
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::toggled, kurve_, qOverload<>(&QWidget::update));
    // The water option is offered for sand only. Hiding it leaves its tick as it was, so it
    // returns unchanged with the sand button.
    connect(btnSand_, &QRadioButton::toggled, checkWasser_, &QWidget::setVisible);
    connect(anzahl_, &QLineEdit::textChanged, kurve_, qOverload<>(&QWidget::update));
    // Connections react only to later changes, so these calls bring the enabled states and colours
    // in line with the initial ticks.
    Endwerte();
    Tiefen();
    WechselSprache();
    // Done once at construction, so the dialog reopens where the user left it.
    PlatziereAmHauptfenster(*this);
}

void TKurvenscharFrm::WechselSprache()
{
    setWindowTitle(T("Assistent für nichtlineare Federn", "Assistent for non-linear springs"));
    // Page numbers follow the order of the addTab calls in the constructor.
    seiten_->setTabText(0, T("p-y-Kurven für Pfähle", "p-y-curves for piles"));
    seiten_->setTabText(1, T("Passiver Erdwiderstand", "Passive Resistance"));
    innen_->setTabText(0, T("Grafik", "Graphic"));
    innen_->setTabText(1, T("Protokoll", "Protocol"));
    checkTiefe_->setText(T("Tiefenangaben mit Bezug auf NN", "Depth with reference to sea level"));
    btnEsc_->setText(T("Abbrechen", "Cancel"));
    btnCopy_->setToolTip(T("Kopie Grafik oder Text", "Copy graphic or text"));
}

// Enables the end fields for free entry, or locks them when they follow the start values. The
// depth end stays editable in both cases.
void TKurvenscharFrm::Endwerte()
{
    const bool frei = checkEndwerte_->isChecked();
    for (std::size_t i = 0; i < 5; ++i)
        if (i != 3) ende_[i]->setEnabled(frei);
    Faerben();
}

// Colours every start and end field by its value; which colour applies depends on the kind of
// field and on sand or cohesive soil.
void TKurvenscharFrm::Faerben()
{
    const bool sand = btnSand_->isChecked(), frei = checkEndwerte_->isChecked();
    for (std::size_t i = 0; i < 5; ++i) {
        SetzeFeldfarbe(anfang_[i], PYHinweisfarbe(Felder[i], Zahl(anfang_[i]), sand));
        // Felder holds the depth as TiefeAnfang, so the end field at index 3 needs its own kind.
        const PYFeld ende = i == 3 ? PYFeld::TiefeEnde : Felder[i];
        SetzeFeldfarbe(ende_[i], PYEndfarbe(ende, Zahl(ende_[i]), sand, frei));
    }
}

// Turns levels into depths below the ground surface: depth is ground level minus the given level.
// The presets 0, -1 and -5 give 0 - (-1) = 1 and 0 - (-5) = 5; with the ground at 10 and a level
// of 7 the depth is 3.
void TKurvenscharFrm::Tiefen()
{
    const bool nn = checkTiefe_->isChecked();
    for (QLineEdit* e : {okBoden_, h1_, h2_}) e->setEnabled(nn);
    // With the option off the depth fields keep their last values and are used as entered.
    if (!nn) return;
    const double ok = Zahl(okBoden_);
    // Setting the text fires textChanged, which recolours the fields and repaints the preview, so
    // neither is called here.
    anfang_[3]->setText(Q(ZahlZuText(8, 1, ok - Zahl(h1_))));
    ende_[3]->setText(Q(ZahlZuText(8, 1, ok - Zahl(h2_))));
}

// Collects the two ends of the family. Soil type, water and cyclic load have one switch each and
// are copied into both ends, so only the five numbers can differ between them.
PYScharEingabe TKurvenscharFrm::LiesPY() const
{
    PYScharEingabe e;
    auto lies = [this](const std::array<QLineEdit*, 5>& f) {
        PYEingabe p;
        p.Sand = btnSand_->isChecked();
        p.UnterWasser = checkWasser_->isChecked();
        p.Zyklisch = checkA_->isChecked();
        p.D = Zahl(f[0]);
        p.Phi = Zahl(f[1]);
        p.Gamma = Zahl(f[2]);
        p.Z = Zahl(f[3]);
        p.YMax = Zahl(f[4]);
        return p;
    };
    e.Anfang = lies(anfang_);
    e.Ende = lies(ende_);
    // The count is passed on as text and is not converted here.
    e.Anzahl = anzahl_->text().toStdString();
    return e;
}

// Always reads 50 rows, whatever the table shows. With identical ranges the table has 27 rows, so
// r = 25 and above asks for cells that do not exist; item() returns null there and the entry
// becomes empty text. Cells never filled are treated in the same way.
ParabelScharTabelle TKurvenscharFrm::LiesTabelle() const
{
    ParabelScharTabelle t;
    t.Identisch = checkDruckZug_->isChecked();
    t.Steifigkeit = checkSteifigkeit_->isChecked();
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 4; ++c) {
            const QTableWidgetItem* i = tabelle_->item(r + 2, c + 1);
            t.Zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = i ? i->text().toStdString() : "";
        }
    return t;
}

// Plays the chart onto the canvas and, if wanted, writes the curve names on top in the colours of
// their curves. The chart must come first so that it does not cover the legend.
void TKurvenscharFrm::Zeichne(platform::Canvas& c, const std::vector<ScharKurve>& kurven, int b, int h, bool legende)
{
    if (auto bild = Chart(kurven, b, h)) bild->Abspielen(c);
    if (!legende) return;
    platform::Schrift s;
    s.name = "Arial";
    s.groesse = 8;
    for (std::size_t j = 0; j < kurven.size(); ++j) {
        s.farbe = kurven[j].Farbe;
        c.SetzeSchrift(s);
        c.SetzeTextHintergrund(false, platform::clWhite);
        // Names stand 11 units apart: the first at height 10, the second at 21, the third at 32.
        c.Text(10, 10 + 11 * static_cast<int>(j), kurven[j].Name);
    }
}

// Type 1 appends the spring laws to FederListe, type 2 copies to the clipboard; other values only
// refresh protocol and preview. An error in the result stops both outputs, after the protocol has
// been shown.
void TKurvenscharFrm::CreateKurvenscharPY(int typAusgabe)
{
    const PYSchar s = BerechnePYSchar(LiesPY());
    // The paint callback runs only while the preview is visible, so the protocol is set here as
    // well.
    memo_->setPlainText(Q(s.Protokoll));
    kurve_->update();
    if (s.Fehler) return;
    if (typAusgabe == 1)
        for (const TFeder& f : s.Gesetze) FederListe.Add() = f;
    if (typAusgabe == 2) {
        // The inner tab in front decides between picture and protocol text.
        if (innen_->currentIndex() == 0) {
            if (auto bild = Chart(s.Kurven, PBBreite, PBHoehe)) platform::KopiereBild(*bild);
        } else {
            platform::AktTextablage().SetzeText(s.Protokoll);
        }
    }
}

// Counterpart for the table page, with the same meaning of the types. Here a copy is always a
// picture.
void TKurvenscharFrm::CreateKurvenscharPw(int typAusgabe)
{
    const ParabelSchar s = BerechneParabelSchar(LiesTabelle());
    kurve2_->update();
    if (typAusgabe == 1)
        for (const TFeder& f : s.Gesetze) FederListe.Add() = f;
    if (typAusgabe == 2) {
        // Draws into a separate picture through the same routine as the preview, so the legend is
        // part of the copy.
        platform::Picture bild(PBBreite, PBHoehe);
        Zeichne(bild, s.Kurven, PBBreite, PBHoehe, true);
        platform::KopiereBild(bild);
    }
}

void TKurvenscharFrm::BtnOKClick()
{
    // Only the page in front is checked, since only its springs are created. A failed check leaves
    // the model unchanged and the dialog open.
    if (seiten_->currentIndex() == 0 ? !ZahlfelderPruefen(*this) : !ZellenPruefen(*tabelle_, 0, 2, {1, 2, 3, 4})) return;
    if (seiten_->currentIndex() == 0) {
        // Reported before the springs are appended; called later, it would find the list already
        // changed.
        SystemGeaendert(SprachText("Assistent p-y-Kurven", "Assistent p-y-curves"));
        CreateKurvenscharPY(1);
    } else {
        SystemGeaendert(SprachText("Assistent Kurven-Schar", "Assistent group of curves"));
        CreateKurvenscharPw(1);
    }
    close();
}

// The lower copy button serves both pages and picks the one in front.
void TKurvenscharFrm::BtnCopyClick()
{
    if (seiten_->currentIndex() == 0) CreateKurvenscharPY(2);
    else CreateKurvenscharPw(2);
}

void TKurvenscharFrm::BtnCopy2Click()
{
    // LiesTabelle covers just the four value columns, so heading rows and row labels are gathered
    // separately for the exported text.
    std::array<std::array<std::string, 5>, 2> titel{};
    std::array<std::string, 50> zeilen{};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            const QTableWidgetItem* i = tabelle_->item(r, c);
            titel[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = i ? i->text().toStdString() : "";
        }
    for (int r = 0; r < 50; ++r) {
        const QTableWidgetItem* i = tabelle_->item(r + 2, 0);
        // Rows that the shorter table lacks give an empty label.
        zeilen[static_cast<std::size_t>(r)] = i ? i->text().toStdString() : "";
    }
    const std::string text = ParabelScharAlsText(LiesTabelle(), titel, zeilen);
    // Empty text means there was nothing to export; the clipboard then keeps its old content.
    if (text.empty()) {
        Info(SprachText("Keine Daten zum Kopieren vorhanden !", "No data available to copy !"));
        return;
    }
    platform::AktTextablage().SetzeText(text);
    Info(SprachText(Zeilen({"Die Daten wurden Excel-konform (mit Komma als",
                            "Dezimaltrennzeichen) in die Zwischenablage kopiert.",
                            "Sie können die Werte jetzt in Excel einfügen."}),
                    "Data was copied into clipboard, you can paste it into Excel now."));
}

void TKurvenscharFrm::BtnInsertClick()
{
    // Parsed into a table of its own first, so text that does not fit leaves the cells on screen
    // as they were.
    ParabelScharTabelle t;
    if (!ParabelScharAusText(t, platform::AktTextablage().Text())) {
        Info(SprachText(Zeilen({"Zwischenablage ist leer oder das vorliegende Format", "kann nicht eingefügt werden!"}),
                        "Clipboard is empty or the format of content does not fit!"));
        return;
    }
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 4; ++c)
            tabelle_->setItem(r + 2, c + 1, new QTableWidgetItem(Q(t.Zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    kurve2_->update();
}

void TKurvenscharFrm::BtnDelete2Click()
{
    // Starts at row 2 and column 1, which spares headings and row labels.
    for (int r = 2; r < 52; ++r)
        for (int c = 1; c < 5; ++c) tabelle_->setItem(r, c, new QTableWidgetItem);
    kurve2_->update();
}

// Switches between one row per curve and a pair of rows for compression and tension. With 25
// curves and two heading rows this makes 25 + 2 = 27 or 50 + 2 = 52 rows. Curve 3 is labelled in
// row 4 in the short form and in rows 6 and 7 in the long one.
void TKurvenscharFrm::CheckDruckZugClick()
{
    const bool eins = checkDruckZug_->isChecked();
    // Must precede the labelling, as cells can only be set in rows that exist. Shrinking discards
    // the cells of rows 27 to 51; after growing again these value cells are empty.
    tabelle_->setRowCount(eins ? 27 : 52);
    for (int i = 1; i <= 25; ++i) {
        if (eins) {
            tabelle_->setItem(i + 1, 0, new QTableWidgetItem(Q(IntZuTextBreite(i, 7))));
        } else {
            tabelle_->setItem(2 * i, 0, new QTableWidgetItem(QString::number(i) + T(" - Druck", " - Compr.")));
            tabelle_->setItem(2 * i + 1, 0, new QTableWidgetItem(T("       Zug", "   Tension")));
        }
    }
    kurve2_->update();
}

// The fourth column holds either the initial stiffness C or a displacement. Only its heading and
// unit change here; the numbers stay as entered and are read differently through the flag in
// LiesTabelle.
void TKurvenscharFrm::CheckSteifigkeitClick()
{
    const bool c = checkSteifigkeit_->isChecked();
    tabelle_->setItem(0, 3, new QTableWidgetItem(c ? "C" : "Weg"));
    tabelle_->setItem(1, 3, new QTableWidgetItem(c ? "[kN/m]" : "[m]"));
    kurve2_->update();
}

void TKurvenscharFrm::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+A selects the whole protocol, but only while it has the focus and with no further
    // modifier key held.
    if (e->key() == Qt::Key_A && e->modifiers() == Qt::ControlModifier && memo_->hasFocus()) {
        memo_->selectAll();
        return;
    }
    QDialog::keyPressEvent(e);
}

TKurvenscharFrm& KurvenscharFrm()
{
    if (!instanzKurvenscharFrm) instanzKurvenscharFrm = std::make_unique<TKurvenscharFrm>();
    return *instanzKurvenscharFrm;
}

// The entries are lost with the dialog; the next KurvenscharFrm() begins with the presets.
void EntferneKurvenscharFrm() { instanzKurvenscharFrm.reset(); }

} // namespace rahmex
