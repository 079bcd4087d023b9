#include "rahmex/sections/gui/TQuerschnittsformen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/gui/SeitenHilfen.h"

namespace rahmex {

namespace {

using seiten::Farbe;
using seiten::Feld;
using seiten::Q;
using seiten::S;

std::unique_ptr<TQuerschnittsformen> instanzQuerschnittsformen;

// A row "caption  edit  unit" of a grid.
void Zeile(QGridLayout* g, int r, QLabel* l, QWidget* w, const char* einheit)
{
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1);
    g->addWidget(new QLabel(einheit), r, 2);
}

QLineEdit* Ergebnisfeld(QWidget* eltern, const char* name)
{
    QLineEdit* e = Feld(eltern, name);
    e->setReadOnly(true);
    Farbe(e, 14737632);
    return e;
}

} // namespace

TQuerschnittsformen::TQuerschnittsformen(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Querschnittsformen");
    blaetter_ = new QTabWidget(this);
    blaetter_->setObjectName("PageControl");

    // Rectangle and hollow box
    auto* ts1 = new QWidget;
    ts1->setObjectName("TS1");
    auto* g1 = new QGridLayout(ts1);
    rechteckB_ = Feld(ts1, "EditRechteckB");
    rechteckH_ = Feld(ts1, "EditRechteckH");
    rechteckT_ = Feld(ts1, "EditRechteckT");
    hohlkasten_ = new QCheckBox(ts1);
    hohlkasten_->setObjectName("CheckHohlkasten");
    labelB_ = new QLabel(ts1);
    labelH_ = new QLabel(ts1);
    labelT_ = new QLabel(ts1);
    Zeile(g1, 0, labelB_, rechteckB_, "[m]");
    Zeile(g1, 1, labelH_, rechteckH_, "[m]");
    g1->addWidget(hohlkasten_, 2, 0, 1, 3);
    Zeile(g1, 3, labelT_, rechteckT_, "[m]");
    g1->setRowStretch(4, 1);

    // Circle and tube
    auto* ts2 = new QWidget;
    ts2->setObjectName("TS2");
    auto* g2 = new QGridLayout(ts2);
    kreisR_ = Feld(ts2, "EditKreisR");
    kreisT_ = Feld(ts2, "EditKreisT");
    voll_ = new QRadioButton(ts2);
    voll_->setObjectName("CheckVoll");
    voll_->setChecked(true);
    rohr_ = new QRadioButton(ts2);
    rohr_->setObjectName("CheckRohr");
    auto* art = new QButtonGroup(ts2);
    art->addButton(voll_);
    art->addButton(rohr_);
    labelR_ = new QLabel(ts2);
    labelKreisT_ = new QLabel(ts2);
    Zeile(g2, 0, labelR_, kreisR_, "[m]");
    g2->addWidget(voll_, 1, 0, 1, 3);
    g2->addWidget(rohr_, 2, 0, 1, 3);
    Zeile(g2, 3, labelKreisT_, kreisT_, "[m]");
    g2->setRowStretch(4, 1);

    // Rolled profile
    auto* ts3 = new QWidget;
    ts3->setObjectName("TS4");
    auto* v3 = new QVBoxLayout(ts3);
    const QFont courier("Courier New");
    profilKopf_ = new QLabel(ts3);
    profilKopf_->setFont(courier);
    profile_ = new QListWidget(ts3);
    profile_->setObjectName("ListeProfile");
    profile_->setFont(courier);
    stark_ = new QRadioButton(ts3);
    stark_->setObjectName("CheckStarkeAchse");
    stark_->setChecked(true);
    schwach_ = new QRadioButton(ts3);
    schwach_->setObjectName("CheckSchwacheAchse");
    auto* achsen = new QHBoxLayout;
    achsen->addWidget(stark_);
    achsen->addWidget(schwach_);
    v3->addWidget(profilKopf_);
    v3->addWidget(profile_, 1);
    v3->addLayout(achsen);

    blaetter_->addTab(ts1, "Rechteck");
    blaetter_->addTab(ts2, "Kreis");
    blaetter_->addTab(ts3, "I-Profil");

    // Results
    auto* werte = new QGridLayout;
    labelA_ = new QLabel(this);
    labelI_ = new QLabel(this);
    editA_ = Ergebnisfeld(this, "EditA");
    editI_ = Ergebnisfeld(this, "EditI");
    Zeile(werte, 0, labelA_, editA_, "[m²]");
    Zeile(werte, 1, labelI_, editI_, "[m4]");
    labelName_ = new QLabel(this);
    labelName_->setObjectName("LabelName");
    schliessen_ = new QPushButton(this);
    schliessen_->setObjectName("BtnClose");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(blaetter_, 1);
    v->addLayout(werte);
    v->addWidget(labelName_);
    v->addLayout(knoepfe);
    resize(420, 440);

    for (QLineEdit* e : {rechteckB_, rechteckH_, rechteckT_, kreisR_, kreisT_})
        connect(e, &QLineEdit::textChanged, this, &TQuerschnittsformen::BerechneWerte);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(hohlkasten_), static_cast<QAbstractButton*>(rohr_),
                               static_cast<QAbstractButton*>(stark_)})
        connect(b, &QAbstractButton::toggled, this, &TQuerschnittsformen::BerechneWerte);
    connect(blaetter_, &QTabWidget::currentChanged, this, [this] {
        // The profile sheet starts on the first row of the table.
        if (blaetter_->currentIndex() == Grundform::Walzprofil && profile_->currentRow() < 0 && profile_->count() > 0)
            profile_->setCurrentRow(0);
        BerechneWerte();
    });
    connect(profile_, &QListWidget::currentRowChanged, this, &TQuerschnittsformen::BerechneWerte);
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::close);
    FuelleProfile();
    WechselSprache();
}

void TQuerschnittsformen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    FuelleProfile();
    platform::ZentriereFenster(*this);
    BerechneWerte();
}

void TQuerschnittsformen::FuelleProfile()
{
    const int zeile = profile_->currentRow();
    {
        const QSignalBlocker b(profile_);
        profile_->clear();
        for (const std::string& z : Walzprofiltabelle()) profile_->addItem(Q(z));
        profile_->setCurrentRow(zeile < profile_->count() ? zeile : -1);
    }
    BerechneWerte();
}

void TQuerschnittsformen::Lies()
{
    e_.Form = blaetter_->currentIndex();
    e_.RechteckB = S(rechteckB_);
    e_.RechteckH = S(rechteckH_);
    e_.RechteckT = S(rechteckT_);
    e_.Hohlkasten = hohlkasten_->isChecked();
    e_.KreisR = S(kreisR_);
    e_.KreisT = S(kreisT_);
    e_.Rohr = rohr_->isChecked();
    e_.Profil = profile_->currentRow();
    e_.StarkeAchse = stark_->isChecked();
}

void TQuerschnittsformen::Sichtbarkeit()
{
    rechteckT_->setEnabled(e_.Hohlkasten);
    kreisT_->setEnabled(e_.Rohr);
}

void TQuerschnittsformen::BerechneWerte()
{
    Lies();
    w_ = BerechneQuerschnittsform(e_);
    Sichtbarkeit();
    Farbe(rechteckT_, w_.FarbeRechteckT);
    Farbe(kreisT_, w_.FarbeKreisT);
    editA_->setText(Q(w_.EditA));
    editI_->setText(Q(w_.EditI));
    labelName_->setText(Q(w_.Beschreibung));
}

void TQuerschnittsformen::WechselSprache()
{
    setWindowTitle(Q(SprachText("Eingabehilfe für Steifigkeitswerte", "Input aid for stiffness values")));
    blaetter_->setTabText(0, Q(SprachText("Rechteck", "Rectangle")));
    blaetter_->setTabText(1, Q(SprachText("Kreis", "Circle")));
    blaetter_->setTabText(2, Q(SprachText("I-Profil", "I-Profile")));
    labelB_->setText(Q(SprachText("Breite b =", "Width b =")));
    labelH_->setText(Q(SprachText("Höhe h =", "Height h =")));
    labelT_->setText(Q(SprachText("Wanddicke t =", "Wall thickness t =")));
    hohlkasten_->setText(Q(SprachText("Hohlkastenquerschnitt", "Hollow box section")));
    labelR_->setText(Q(SprachText("Radius r =", "Radius r =")));
    labelKreisT_->setText(Q(SprachText("Wanddicke t =", "Wall thickness t =")));
    voll_->setText(Q(SprachText("Vollquerschnitt", "Solid section")));
    rohr_->setText(Q(SprachText("Rohrquerschnitt", "Tube section")));
    stark_->setText(Q(SprachText("Starke Achse", "Strong axis")));
    schwach_->setText(Q(SprachText("Schwache Achse", "Weak axis")));
    profilKopf_->setText(Q(ProfilUeberschrift()));
    profilKopf_->setToolTip(Q(ProfilUeberschriftHinweis()));
    profile_->setToolTip(Q(ProfilListeHinweis()));
    labelA_->setText(Q(SprachText("Querschnittsfläche A =", "Cross-section area A =")));
    labelI_->setText(Q(SprachText("Trägheitsmoment I =", "Moment of inertia I =")));
    schliessen_->setText(Q(SprachText("Schließen", "Close")));
    // The description follows the language at once.
    BerechneWerte();
}

TQuerschnittsformen& Querschnittsformen()
{
    if (!instanzQuerschnittsformen) instanzQuerschnittsformen = std::make_unique<TQuerschnittsformen>();
    return *instanzQuerschnittsformen;
}

void EntferneQuerschnittsformen() { instanzQuerschnittsformen.reset(); }

} // namespace rahmex
