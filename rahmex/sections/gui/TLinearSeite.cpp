/*
 * Turns the inputs for a linear-elastic section into displayed stiffness values and a sketch. A
 * change in the shape sheets or in one of the page's own inputs runs BerechneLinElWerte: Lies
 * gathers the controls in s_, the free function of the same name computes w_, ZeigeWerte writes w_
 * to the result fields and repaints, and BeiAenderung informs the owner. Zeige fills the controls
 * from outside and computes as well, but does not call BeiAenderung. The sketch is drawn from s_
 * and w_, not from the controls.
 */
#include "rahmex/sections/gui/TLinearSeite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/gui/SeitenHilfen.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::string S(const QLineEdit* e) { return e->text().toStdString(); }

// Read-only edits get a grey ground to set results apart from input. They are not connected to the
// calculation, so writing results cannot start it again.
QLineEdit* Feld(QWidget* eltern, const char* name, bool nurLesen = false)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setReadOnly(nurLesen);
    if (nurLesen) e->setStyleSheet("QLineEdit { background: #E0E0E0; }");
    return e;
}

// A row "caption  edit  unit" of a grid.
void Zeile(QGridLayout* g, int r, QLabel* l, QWidget* w, const char* einheit = "[m]")
{
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1);
    g->addWidget(new QLabel(einheit), r, 2);
}

} // namespace

TLinearSeite::TLinearSeite(QWidget* eltern) : QWidget(eltern)
{
    setObjectName("TypLinear");
    blaetter_ = new TFormblaetter(FormblattVariante{}, this);
    blaetter_->setObjectName("T1_Querschnittstyp");

    // T-beam
    QWidget* ts3 = nullptr;
    auto* g3 = seiten::Rasterblatt("TS3", ts3);
    pb_b1_ = Feld(ts3, "EditPB_B1");
    pb_h1_ = Feld(ts3, "EditPB_H1");
    pb_b2_ = Feld(ts3, "EditPB_B2");
    pb_h2_ = Feld(ts3, "EditPB_H2");
    pb_b3_ = Feld(ts3, "EditPB_B3");
    pb_h3_ = Feld(ts3, "EditPB_H3");
    QLineEdit* pbFelder[3][2] = {{pb_b1_, pb_h1_}, {pb_b2_, pb_h2_}, {pb_b3_, pb_h3_}};
    for (int i = 0; i < 3; ++i) {
        g3->addWidget(new QLabel(QString("B%1 / H%1 =").arg(i + 1)), i, 0);
        g3->addWidget(pbFelder[i][0], i, 1);
        g3->addWidget(pbFelder[i][1], i, 2);
        g3->addWidget(new QLabel("[m]"), i, 3);
    }
    g3->setRowStretch(3, 1);

    // Direct values
    QWidget* ts5 = nullptr;
    auto* g5 = seiten::Rasterblatt("TS5", ts5);
    a0_ = Feld(ts5, "EditLinEl_A0");
    as_ = Feld(ts5, "EditLinEl_AS");
    i_ = Feld(ts5, "EditLinEl_I");
    wo_ = Feld(ts5, "EditLinEl_Wo");
    wu_ = Feld(ts5, "EditLinEl_Wu");
    Zeile(g5, 0, new QLabel("A ="), a0_, "[m²]");
    Zeile(g5, 1, new QLabel("A.Steg ="), as_, "[m²]");
    Zeile(g5, 2, new QLabel("I ="), i_, "[m4]");
    Zeile(g5, 3, new QLabel("W.o ="), wo_, "[m³]");
    Zeile(g5, 4, new QLabel("W.u ="), wu_, "[m³]");
    btnProfile_ = new QToolButton(ts5);
    btnProfile_->setObjectName("BtnProfile");
    btnProfile_->setText("...");
    g5->addWidget(btnProfile_, 5, 0);
    g5->setRowStretch(6, 1);

    // Sheets are ordered by their LinBlatt number, so these two land at their places among the
    // three already there. WechselSprache relies on all five being present.
    blaetter_->FuegeBlattEin(ts3, LinBlatt::Plattenbalken, "Plattenb.");
    blaetter_->FuegeBlattEin(ts5, LinBlatt::Werte, "Lin.-El.");

    // Material and results
    auto* material = new QGridLayout;
    e_ = Feld(this, "EditE");
    mue_ = Feld(this, "EditMue");
    g_ = Feld(this, "EditG", true);
    maxSigma_ = Feld(this, "EditMaxSigma");
    labelE_ = new QLabel("E =");
    labelMue_ = new QLabel("mue =");
    labelG_ = new QLabel("G =");
    labelMaxSigma_ = new QLabel("sigma.max =");
    checkGA_ = new QCheckBox(this);
    checkGA_->setObjectName("CheckGA");
    labelCheckGA_ = new QLabel(this);
    labelCheckGA_->setObjectName("LabelCheckGA");
    Zeile(material, 0, labelE_, e_, "[N/mm²]");
    Zeile(material, 1, labelMue_, mue_, "[-]");
    Zeile(material, 2, labelG_, g_, "[N/mm²]");
    Zeile(material, 3, labelMaxSigma_, maxSigma_, "[N/mm²]");
    auto* schub = new QHBoxLayout;
    schub->addWidget(checkGA_);
    schub->addWidget(labelCheckGA_);
    schub->addStretch(1);
    material->addLayout(schub, 4, 0, 1, 3);

    auto* ergebnis = new QGridLayout;
    editA_ = Feld(this, "EditA", true);
    editI_ = Feld(this, "EditI", true);
    editEI_ = Feld(this, "EditEI", true);
    editGA_ = Feld(this, "EditGA", true);
    editEA_ = Feld(this, "EditEA", true);
    Zeile(ergebnis, 0, new QLabel("A ="), editA_, "[m²]");
    Zeile(ergebnis, 1, new QLabel("I ="), editI_, "[m4]");
    Zeile(ergebnis, 2, new QLabel("EI ="), editEI_, "[kNm²]");
    Zeile(ergebnis, 3, new QLabel("GA ="), editGA_, "[kN]");
    Zeile(ergebnis, 4, new QLabel("EA ="), editEA_, "[kN]");

    labelName_ = new QLabel(this);
    labelName_->setObjectName("LabelName");
    pb_ = new platform::PaintSurface(this);
    pb_->setObjectName("PB");
    pb_->setMinimumSize(300, 250);
    // Reads s_ and w_ at the time of painting, so both have to be up to date before NeuZeichnen()
    // is called.
    pb_->OnPaint = [this](platform::Canvas& c) { ZeichneLinearSkizze(c, pb_->width(), pb_->height(), s_, w_); };

    auto* links = new QVBoxLayout;
    links->addWidget(blaetter_, 1);
    links->addLayout(material);
    links->addLayout(ergebnis);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(pb_, 1);
    rechts->addWidget(labelName_);
    auto* h = new QHBoxLayout(this);
    // Takes over the labels made without a parent in material and ergebnis; they become children
    // of the page once the layouts are joined to h.
    h->addLayout(links);
    h->addLayout(rechts, 1);

    // Only the page's own inputs stand here; the edits of the shape sheets report through
    // blaetter_->BeiAenderung.
    for (QLineEdit* e : {pb_b1_, pb_h1_, pb_b2_, pb_h2_, pb_b3_, pb_h3_, a0_, i_, wo_, wu_, as_, e_, mue_, maxSigma_})
        connect(e, &QLineEdit::textChanged, this, [this] { BerechneLinElWerte(); });
    // clicked, unlike toggled, is not emitted by setChecked, so Zeige can set the box without
    // starting a calculation.
    connect(checkGA_, &QCheckBox::clicked, this, [this] { BerechneLinElWerte(); });
    blaetter_->BeiAenderung = [this] { BerechneLinElWerte(); };
    // The caption's second half is a separate label set as a link. click() is used because it
    // emits clicked and so recalculates, which setChecked would not.
    connect(labelCheckGA_, &QLabel::linkActivated, this, [this] { checkGA_->click(); });
    FuelleProfile();
    WechselSprache();
}

void TLinearSeite::FuelleProfile() { blaetter_->FuelleProfile(); }

void TLinearSeite::Lies()
{
    blaetter_->Lies(s_);
    // TFormblaetter::Lies leaves the T-beam and direct values untouched, so they are added here.
    s_.PB_B1 = S(pb_b1_);
    s_.PB_H1 = S(pb_h1_);
    s_.PB_B2 = S(pb_b2_);
    s_.PB_H2 = S(pb_h2_);
    s_.PB_B3 = S(pb_b3_);
    s_.PB_H3 = S(pb_h3_);
    s_.LinEl_A0 = S(a0_);
    s_.LinEl_I = S(i_);
    s_.LinEl_Wo = S(wo_);
    s_.LinEl_Wu = S(wu_);
    s_.LinEl_AS = S(as_);
    s_.E = S(e_);
    s_.Mue = S(mue_);
    s_.MaxSigma = S(maxSigma_);
    s_.OhneSchub = checkGA_->isChecked();
}

void TLinearSeite::Zeige(const LinearSeite& s)
{
    // BerechneLinElWerte returns at once while zeigt_ is set, so s_ is not overwritten from
    // half-filled controls.
    zeigt_ = true;
    s_ = s;
    blaetter_->Zeige(s);
    const std::pair<QLineEdit*, const std::string*> felder[] = {
        {pb_b1_, &s.PB_B1},   {pb_h1_, &s.PB_H1}, {pb_b2_, &s.PB_B2},   {pb_h2_, &s.PB_H2}, {pb_b3_, &s.PB_B3},
        {pb_h3_, &s.PB_H3},   {a0_, &s.LinEl_A0}, {i_, &s.LinEl_I},     {wo_, &s.LinEl_Wo}, {wu_, &s.LinEl_Wu},
        {as_, &s.LinEl_AS},   {e_, &s.E},         {mue_, &s.Mue},       {maxSigma_, &s.MaxSigma}};
    for (const auto& [e, t] : felder) {
        const QSignalBlocker b(e);
        e->setText(Q(*t));
    }
    checkGA_->setChecked(s.OhneSchub);
    zeigt_ = false;
    // The rahmex:: prefix picks the free function, which the member of the same name would
    // otherwise hide. It runs on s_ as given, without reading the controls again.
    w_ = rahmex::BerechneLinElWerte(s_);
    ZeigeWerte();
}

// Lies must come before the calculation and ZeigeWerte before BeiAenderung, so that the owner is
// told when s_, w_ and the display agree.
void TLinearSeite::BerechneLinElWerte()
{
    if (zeigt_) return;
    Lies();
    w_ = rahmex::BerechneLinElWerte(s_);
    ZeigeWerte();
    if (BeiAenderung) BeiAenderung();
}

void TLinearSeite::ZeigeWerte()
{
    blaetter_->ZeigeWerte(w_.FarbeRechteckT, w_.FarbeKreisT, w_.LabelW);
    g_->setText(Q(w_.EditG));
    editA_->setText(Q(w_.EditA));
    editI_->setText(Q(w_.EditI));
    editEI_->setText(Q(w_.EditEI));
    editEA_->setText(Q(w_.EditEA));
    editGA_->setText(Q(w_.EditGA));
    editGA_->setToolTip(Q(w_.GAHinweis));
    labelName_->setText(Q(w_.Beschreibung));
    pb_->NeuZeichnen();
}

void TLinearSeite::WechselSprache()
{
    blaetter_->WechselSprache();
    // Uses the LinBlatt value as tab index, which holds only while the sheets are inserted without
    // gaps and their numbers match their positions.
    blaetter_->setTabText(LinBlatt::Plattenbalken, Q(SprachText("Plattenb.", "T-Beam")));
    blaetter_->setTabText(LinBlatt::Werte, "Lin.-El.");
    btnProfile_->setToolTip(Q(SprachText("Liste mit vordefinierten Querschnitten", "List of predefined cross-sections")));
    checkGA_->setText(Q(SprachText("ohne Schub-", "without shear-")));
    labelCheckGA_->setText(QString("<a href=\"x\" style=\"color:black; text-decoration:none\">%1</a>")
                               .arg(Q(SprachText("verformung", "deformation"))));
    // The calculation is repeated because w_ also carries texts, such as GAHinweis and
    // Beschreibung. BeiAenderung is not called, since no input has changed.
    if (!zeigt_) {
        w_ = rahmex::BerechneLinElWerte(s_);
        ZeigeWerte();
    }
}

} // namespace rahmex
