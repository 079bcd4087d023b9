#include "rahmex/sections/gui/TLinearSeite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/Stahlrohre.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::string S(const QLineEdit* e) { return e->text().toStdString(); }

QLineEdit* Feld(QWidget* eltern, const char* name, bool nurLesen = false)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setReadOnly(nurLesen);
    if (nurLesen) e->setStyleSheet("QLineEdit { background: #E0E0E0; }");
    return e;
}

void Farbe(QLineEdit* e, platform::Farbe f)
{
    e->setStyleSheet(QString("QLineEdit { background: %1; }").arg(platform::ZuQColor(f).name()));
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
    blaetter_ = new QTabWidget(this);
    blaetter_->setObjectName("T1_Querschnittstyp");

    // Rectangle
    auto* ts1 = new QWidget;
    ts1->setObjectName("TS1");
    auto* g1 = new QGridLayout(ts1);
    rechteckB_ = Feld(ts1, "EditRechteckB");
    rechteckH_ = Feld(ts1, "EditRechteckH");
    rechteckT_ = Feld(ts1, "EditRechteckT");
    hohlkasten_ = new QCheckBox(ts1);
    hohlkasten_->setObjectName("CheckHohlkasten");
    labelWRechteck_ = new QLabel(ts1);
    labelWRechteck_->setObjectName("LabelW_Rechteck");
    Zeile(g1, 0, new QLabel("b ="), rechteckB_);
    Zeile(g1, 1, new QLabel("h ="), rechteckH_);
    g1->addWidget(hohlkasten_, 2, 0, 1, 3);
    Zeile(g1, 3, new QLabel("t ="), rechteckT_);
    g1->addWidget(labelWRechteck_, 4, 0, 1, 3);
    g1->setRowStretch(5, 1);

    // Circle
    auto* ts2 = new QWidget;
    ts2->setObjectName("TS2");
    auto* g2 = new QGridLayout(ts2);
    kreisR_ = Feld(ts2, "EditKreisR");
    kreisD_ = Feld(ts2, "EditKreisD");
    kreisT_ = Feld(ts2, "EditKreisT");
    labelKreisR_ = new QLabel("r =");
    labelKreisT_ = new QLabel("t =");
    einheitD_ = new QLabel("[m]");
    einheitT_ = new QLabel("[m]");
    durchmesser_ = new QComboBox(ts2);
    durchmesser_->setObjectName("BoxDurchmesser");
    wandstaerke_ = new QComboBox(ts2);
    wandstaerke_->setObjectName("BoxWandstaerke");
    for (const Stahlrohr& r : Stahlrohre()) durchmesser_->addItem(Q(ZahlZuText(1, 1, r.D)));
    auto* gruppe = new QButtonGroup(ts2);
    auto* rohrBox = new QGroupBox(ts2);
    rohrBox->setObjectName("CheckRohrTyp");
    auto* rv = new QVBoxLayout(rohrBox);
    for (int i = 0; i < 3; ++i) {
        rohrTyp_[i] = new QRadioButton(rohrBox);
        rohrTyp_[i]->setObjectName(QString("CheckRohrTyp%1").arg(i));
        gruppe->addButton(rohrTyp_[i], i);
        rv->addWidget(rohrTyp_[i]);
    }
    labelWKreis_ = new QLabel(ts2);
    labelWKreis_->setObjectName("LabelW_Kreis");
    g2->addWidget(labelKreisR_, 0, 0);
    g2->addWidget(kreisR_, 0, 1);
    g2->addWidget(new QLabel("[m]"), 0, 2);
    g2->addWidget(new QLabel("d ="), 1, 0);
    g2->addWidget(kreisD_, 1, 1);
    g2->addWidget(durchmesser_, 1, 1);
    g2->addWidget(einheitD_, 1, 2);
    g2->addWidget(labelKreisT_, 2, 0);
    g2->addWidget(kreisT_, 2, 1);
    g2->addWidget(wandstaerke_, 2, 1);
    g2->addWidget(einheitT_, 2, 2);
    g2->addWidget(rohrBox, 3, 0, 1, 3);
    g2->addWidget(labelWKreis_, 4, 0, 1, 3);
    g2->setRowStretch(5, 1);

    // T-beam
    auto* ts3 = new QWidget;
    ts3->setObjectName("TS3");
    auto* g3 = new QGridLayout(ts3);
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

    // Rolled profile
    auto* ts4 = new QWidget;
    ts4->setObjectName("TS4");
    auto* v4 = new QVBoxLayout(ts4);
    const QFont courier("Courier New");
    profilKopf_ = new QLabel(ts4);
    profilKopf_->setFont(courier);
    profile_ = new QListWidget(ts4);
    profile_->setObjectName("ListeProfile");
    profile_->setFont(courier);
    stark_ = new QRadioButton(ts4);
    stark_->setObjectName("CheckStarkeAchse");
    stark_->setChecked(true);
    schwach_ = new QRadioButton(ts4);
    schwach_->setObjectName("CheckSchwacheAchse");
    auto* achsen = new QHBoxLayout;
    achsen->addWidget(stark_);
    achsen->addWidget(schwach_);
    v4->addWidget(profilKopf_);
    v4->addWidget(profile_, 1);
    v4->addLayout(achsen);

    // Direct values
    auto* ts5 = new QWidget;
    ts5->setObjectName("TS5");
    auto* g5 = new QGridLayout(ts5);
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

    blaetter_->addTab(ts1, "Rechteck");
    blaetter_->addTab(ts2, "Kreis");
    blaetter_->addTab(ts3, "Plattenb.");
    blaetter_->addTab(ts4, "I-Profil");
    blaetter_->addTab(ts5, "Lin.-El.");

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
    pb_->OnPaint = [this](platform::Canvas& c) { ZeichneLinearSkizze(c, pb_->width(), pb_->height(), s_, w_); };

    auto* links = new QVBoxLayout;
    links->addWidget(blaetter_, 1);
    links->addLayout(material);
    links->addLayout(ergebnis);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(pb_, 1);
    rechts->addWidget(labelName_);
    auto* h = new QHBoxLayout(this);
    h->addLayout(links);
    h->addLayout(rechts, 1);

    for (QLineEdit* e : {rechteckB_, rechteckH_, rechteckT_, kreisT_, pb_b1_, pb_h1_, pb_b2_, pb_h2_, pb_b3_, pb_h3_, a0_,
                         i_, wo_, wu_, as_, e_, mue_, maxSigma_})
        connect(e, &QLineEdit::textChanged, this, [this] { BerechneLinElWerte(); });
    connect(kreisR_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (zeigt_) return;
        SetzeKreisRadius(s_, t.toStdString());
        const QSignalBlocker b(kreisD_);
        kreisD_->setText(Q(s_.KreisD));
        BerechneLinElWerte();
    });
    connect(kreisD_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (zeigt_) return;
        SetzeKreisDurchmesser(s_, t.toStdString());
        const QSignalBlocker b(kreisR_);
        kreisR_->setText(Q(s_.KreisR));
        BerechneLinElWerte();
    });
    connect(hohlkasten_, &QCheckBox::clicked, this, [this] { BerechneLinElWerte(); });
    connect(checkGA_, &QCheckBox::clicked, this, [this] { BerechneLinElWerte(); });
    connect(gruppe, &QButtonGroup::idClicked, this, [this] {
        Lies();
        RohrTypSichtbarkeit();
        if (s_.Rohr == RohrTyp::Stahlrohr) BoxDurchmesserChange(durchmesser_->currentIndex());
        BerechneLinElWerte();
    });
    connect(durchmesser_, &QComboBox::activated, this, [this](int i) { BoxDurchmesserChange(i); });
    connect(wandstaerke_, &QComboBox::activated, this, [this](int i) { BoxWandstaerkeChange(i); });
    connect(blaetter_, &QTabWidget::currentChanged, this, [this] {
        if (zeigt_) return;
        // A rolled-profile sheet without a row starts on the first row of the table.
        if (blaetter_->currentIndex() == LinBlatt::Walzprofil && profile_->currentRow() < 0 && profile_->count() > 0)
            profile_->setCurrentRow(0);
        BerechneLinElWerte();
    });
    connect(profile_, &QListWidget::currentRowChanged, this, [this] { BerechneLinElWerte(); });
    connect(stark_, &QRadioButton::toggled, this, [this] { BerechneLinElWerte(); });
    connect(labelCheckGA_, &QLabel::linkActivated, this, [this] { checkGA_->click(); });
    FuelleProfile();
    WechselSprache();
}

void TLinearSeite::FuelleProfile()
{
    const QSignalBlocker b(profile_);
    profile_->clear();
    for (const std::string& z : Walzprofiltabelle()) profile_->addItem(Q(z));
}

void TLinearSeite::Lies()
{
    s_.Blatt = blaetter_->currentIndex();
    s_.RechteckB = S(rechteckB_);
    s_.RechteckH = S(rechteckH_);
    s_.RechteckT = S(rechteckT_);
    s_.Hohlkasten = hohlkasten_->isChecked();
    s_.KreisR = S(kreisR_);
    s_.KreisD = S(kreisD_);
    s_.KreisT = S(kreisT_);
    for (int i = 0; i < 3; ++i)
        if (rohrTyp_[i]->isChecked()) s_.Rohr = i;
    s_.PB_B1 = S(pb_b1_);
    s_.PB_H1 = S(pb_h1_);
    s_.PB_B2 = S(pb_b2_);
    s_.PB_H2 = S(pb_h2_);
    s_.PB_B3 = S(pb_b3_);
    s_.PB_H3 = S(pb_h3_);
    s_.Profil = profile_->currentRow();
    s_.StarkeAchse = stark_->isChecked();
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
    zeigt_ = true;
    s_ = s;
    const QSignalBlocker b1(blaetter_), b2(profile_), b3(durchmesser_), b4(wandstaerke_);
    blaetter_->setCurrentIndex(s.Blatt);
    const std::pair<QLineEdit*, const std::string*> felder[] = {
        {rechteckB_, &s.RechteckB}, {rechteckH_, &s.RechteckH}, {rechteckT_, &s.RechteckT}, {kreisR_, &s.KreisR},
        {kreisD_, &s.KreisD},       {kreisT_, &s.KreisT},       {pb_b1_, &s.PB_B1},         {pb_h1_, &s.PB_H1},
        {pb_b2_, &s.PB_B2},         {pb_h2_, &s.PB_H2},         {pb_b3_, &s.PB_B3},         {pb_h3_, &s.PB_H3},
        {a0_, &s.LinEl_A0},         {i_, &s.LinEl_I},           {wo_, &s.LinEl_Wo},         {wu_, &s.LinEl_Wu},
        {as_, &s.LinEl_AS},         {e_, &s.E},                 {mue_, &s.Mue},             {maxSigma_, &s.MaxSigma}};
    for (const auto& [e, t] : felder) {
        const QSignalBlocker b(e);
        e->setText(Q(*t));
    }
    hohlkasten_->setChecked(s.Hohlkasten);
    rohrTyp_[std::clamp(s.Rohr, 0, 2)]->setChecked(true);
    durchmesser_->setCurrentIndex(s.Durchmesser);
    FuelleWandstaerken();
    profile_->setCurrentRow(s.Profil);
    {
        const QSignalBlocker bs(stark_);
        (s.StarkeAchse ? stark_ : schwach_)->setChecked(true);
    }
    checkGA_->setChecked(s.OhneSchub);
    RohrTypSichtbarkeit();
    zeigt_ = false;
    w_ = rahmex::BerechneLinElWerte(s_);
    ZeigeWerte();
}

void TLinearSeite::FuelleWandstaerken()
{
    const QSignalBlocker b(wandstaerke_);
    wandstaerke_->clear();
    for (double t : Wandstaerken(s_.Durchmesser)) wandstaerke_->addItem(Q(ZahlZuText(1, 1, t)));
    wandstaerke_->setCurrentIndex(s_.Wandstaerke);
}

void TLinearSeite::RohrTypSichtbarkeit()
{
    const bool stahlrohr = s_.Rohr == RohrTyp::Stahlrohr;
    kreisR_->setVisible(!stahlrohr);
    labelKreisR_->setVisible(!stahlrohr);
    kreisD_->setVisible(!stahlrohr);
    durchmesser_->setVisible(stahlrohr);
    wandstaerke_->setVisible(stahlrohr);
    kreisT_->setVisible(s_.Rohr == RohrTyp::Rohr);
    labelKreisT_->setVisible(s_.Rohr != RohrTyp::Voll);
    einheitT_->setVisible(s_.Rohr != RohrTyp::Voll);
    einheitD_->setText(stahlrohr ? "[mm]" : "[m]");
    einheitT_->setText(stahlrohr ? "[mm]" : "[m]");
}

void TLinearSeite::BoxDurchmesserChange(int i)
{
    Lies();
    WaehleStahlrohr(s_, i);
    FuelleWandstaerken();
    const QSignalBlocker b1(kreisR_), b2(kreisD_), b3(kreisT_);
    kreisR_->setText(Q(s_.KreisR));
    kreisD_->setText(Q(s_.KreisD));
    kreisT_->setText(Q(s_.KreisT));
    BerechneLinElWerte();
}

void TLinearSeite::BoxWandstaerkeChange(int i)
{
    Lies();
    WaehleWandstaerke(s_, i);
    const QSignalBlocker b(kreisT_);
    kreisT_->setText(Q(s_.KreisT));
    BerechneLinElWerte();
}

void TLinearSeite::BerechneLinElWerte()
{
    if (zeigt_) return;
    const int rohr = s_.Durchmesser, wand = s_.Wandstaerke;
    Lies();
    s_.Durchmesser = rohr;
    s_.Wandstaerke = wand;
    w_ = rahmex::BerechneLinElWerte(s_);
    ZeigeWerte();
    if (BeiAenderung) BeiAenderung();
}

void TLinearSeite::ZeigeWerte()
{
    rechteckT_->setEnabled(s_.Hohlkasten);
    Farbe(rechteckT_, w_.FarbeRechteckT);
    Farbe(kreisT_, w_.FarbeKreisT);
    labelWRechteck_->setText(s_.Blatt == LinBlatt::Rechteck ? Q(w_.LabelW) : QString());
    labelWKreis_->setText(s_.Blatt == LinBlatt::Kreis ? Q(w_.LabelW) : QString());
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
    blaetter_->setTabText(0, Q(SprachText("Rechteck", "Rectangle")));
    blaetter_->setTabText(1, Q(SprachText("Kreis", "Circle")));
    blaetter_->setTabText(2, Q(SprachText("Plattenb.", "T-Beam")));
    blaetter_->setTabText(3, Q(SprachText("I-Profil", "I-Profile")));
    blaetter_->setTabText(4, "Lin.-El.");
    hohlkasten_->setText(Q(SprachText("Hohlkastenquerschnitt", "Hollow box section")));
    rohrTyp_[0]->setText(Q(SprachText("Vollquerschnitt", "Solid section")));
    rohrTyp_[1]->setText(Q(SprachText("Rohrquerschnitt", "Tube section")));
    rohrTyp_[2]->setText(Q(SprachText("Stahlrohr EN 10220", "Steel tube EN 10220")));
    stark_->setText(Q(SprachText("Starke Achse", "Strong axis")));
    schwach_->setText(Q(SprachText("Schwache Achse", "Weak axis")));
    profilKopf_->setText(Q(ProfilUeberschrift()));
    profilKopf_->setToolTip(Q(ProfilUeberschriftHinweis()));
    profile_->setToolTip(Q(ProfilListeHinweis()));
    btnProfile_->setToolTip(Q(SprachText("Liste mit vordefinierten Querschnitten", "List of predefined cross-sections")));
    checkGA_->setText(Q(SprachText("ohne Schub-", "without shear-")));
    labelCheckGA_->setText(QString("<a href=\"x\" style=\"color:black; text-decoration:none\">%1</a>")
                               .arg(Q(SprachText("verformung", "deformation"))));
    if (!zeigt_) {
        w_ = rahmex::BerechneLinElWerte(s_);
        ZeigeWerte();
    }
}

} // namespace rahmex
