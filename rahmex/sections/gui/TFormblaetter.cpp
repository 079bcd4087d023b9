/*
 * Keeps three shape sheets and the field f_ in step and reports changes through BeiAenderung. An
 * edit, click or choice runs a handler, which updates f_ where needed and ends in Geaendert; that
 * reads the controls back into f_ and calls the callback. Zeige goes the other way and sets zeigt_
 * so that its own writes are not taken for input. Tube type, diameter and wall-thickness choice
 * are held in f_, and Lies copies them from there instead of asking the controls. Sheets are
 * identified by their "blatt" property, not by tab index.
 */
#include "rahmex/sections/gui/TFormblaetter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/Stahlrohre.h"
#include "rahmex/sections/gui/SeitenHilfen.h"

namespace rahmex {

namespace {

using seiten::Farbe;
using seiten::Feld;
using seiten::Q;
using seiten::S;

// A row "caption  edit  unit" of a grid.
void Zeile(QGridLayout* g, int r, QLabel* l, QWidget* w, QLabel* einheit)
{
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1);
    g->addWidget(einheit, r, 2);
}

} // namespace

TFormblaetter::TFormblaetter(FormblattVariante variante, QWidget* eltern) : QTabWidget(eltern), v_(variante)
{
    // Rectangle and hollow box
    QWidget* ts1 = nullptr;
    auto* g1 = seiten::Rasterblatt("TS1", ts1);
    rechteckB_ = Feld(ts1, "EditRechteckB");
    rechteckH_ = Feld(ts1, "EditRechteckH");
    rechteckT_ = Feld(ts1, "EditRechteckT");
    hohlkasten_ = new QCheckBox(ts1);
    hohlkasten_->setObjectName("CheckHohlkasten");
    labelB_ = new QLabel("b =");
    labelH_ = new QLabel("h =");
    labelT_ = new QLabel("t =");
    labelWRechteck_ = new QLabel(ts1);
    labelWRechteck_->setObjectName("LabelW_Rechteck");
    Zeile(g1, 0, labelB_, rechteckB_, new QLabel("[m]"));
    Zeile(g1, 1, labelH_, rechteckH_, new QLabel("[m]"));
    g1->addWidget(hohlkasten_, 2, 0, 1, 3);
    Zeile(g1, 3, labelT_, rechteckT_, new QLabel("[m]"));
    g1->addWidget(labelWRechteck_, 4, 0, 1, 3);
    g1->setRowStretch(5, 1);

    // Circle, tube and steel tube
    QWidget* ts2 = nullptr;
    auto* g2 = seiten::Rasterblatt("TS2", ts2);
    kreisR_ = Feld(ts2, "EditKreisR");
    kreisD_ = Feld(ts2, "EditKreisD");
    kreisT_ = Feld(ts2, "EditKreisT");
    labelKreisR_ = new QLabel("r =");
    labelKreisD_ = new QLabel("d =");
    labelKreisT_ = new QLabel("t =");
    einheitD_ = new QLabel("[m]");
    einheitT_ = new QLabel("[m]");
    durchmesser_ = new QComboBox(ts2);
    durchmesser_->setObjectName("BoxDurchmesser");
    wandstaerke_ = new QComboBox(ts2);
    wandstaerke_->setObjectName("BoxWandstaerke");
    // Entries follow the order of Stahlrohre(), so a box index is also the index of the tube in
    // that table.
    for (const Stahlrohr& r : Stahlrohre()) durchmesser_->addItem(Q(ZahlZuText(1, 1, r.D)));
    auto* gruppe = new QButtonGroup(ts2);
    auto* rohrBox = new QGroupBox(ts2);
    rohrBox->setObjectName("CheckRohrTyp");
    auto* rv = new QVBoxLayout(rohrBox);
    // The loop index serves as array index, button id and RohrTyp value at once, so idClicked can
    // store it in f_.Rohr unchanged.
    for (int i = 0; i < 3; ++i) {
        rohrTyp_[i] = new QRadioButton(rohrBox);
        rohrTyp_[i]->setObjectName(QString("CheckRohrTyp%1").arg(i));
        gruppe->addButton(rohrTyp_[i], i);
        rv->addWidget(rohrTyp_[i]);
    }
    rohrTyp_[RohrTyp::Voll]->setChecked(true);
    rohrTyp_[RohrTyp::Stahlrohr]->setVisible(v_.Stahlrohr);
    labelWKreis_ = new QLabel(ts2);
    labelWKreis_->setObjectName("LabelW_Kreis");
    Zeile(g2, 0, labelKreisR_, kreisR_, new QLabel("[m]"));
    Zeile(g2, 1, labelKreisD_, kreisD_, einheitD_);
    // Shares cell (1, 1) with kreisD_, as wandstaerke_ shares (2, 1) with kreisT_.
    // RohrTypSichtbarkeit must not show both widgets of a cell.
    g2->addWidget(durchmesser_, 1, 1);
    Zeile(g2, 2, labelKreisT_, kreisT_, einheitT_);
    g2->addWidget(wandstaerke_, 2, 1);
    g2->addWidget(rohrBox, 3, 0, 1, 3);
    g2->addWidget(labelWKreis_, 4, 0, 1, 3);
    g2->setRowStretch(5, 1);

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

    FuegeBlattEin(ts1, LinBlatt::Rechteck, "Rechteck");
    FuegeBlattEin(ts2, LinBlatt::Kreis, "Kreis");
    FuegeBlattEin(ts4, LinBlatt::Walzprofil, "I-Profil");
    labelWRechteck_->setVisible(v_.Widerstandsmoment);
    labelWKreis_->setVisible(v_.Widerstandsmoment);

    for (QLineEdit* e : {rechteckB_, rechteckH_, rechteckT_, kreisT_})
        connect(e, &QLineEdit::textChanged, this, [this] { Geaendert(); });
    // Radius and diameter get their own handlers because each one rewrites the other. zeigt_ is
    // tested here already, since f_ is changed before Geaendert makes its own test. The derived
    // text has to be in kreisD_ before Geaendert, whose Lies would otherwise put the old diameter
    // back into f_.
    connect(kreisR_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (zeigt_) return;
        SetzeKreisRadius(f_, t.toStdString());
        seiten::Setze(kreisD_, f_.KreisD);
        Geaendert();
    });
    connect(kreisD_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (zeigt_) return;
        SetzeKreisDurchmesser(f_, t.toStdString());
        seiten::Setze(kreisR_, f_.KreisR);
        Geaendert();
    });
    // Radio buttons with the same parent exclude each other, so stark_ toggles on every switch of
    // the axis and schwach_ needs no connection.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(hohlkasten_), static_cast<QAbstractButton*>(stark_)})
        connect(b, &QAbstractButton::toggled, this, [this] { Geaendert(); });
    // idClicked comes from user clicks and not from setChecked, so Zeige does not land here.
    // Choosing the steel tube applies the diameter currently in the box, which also refills the
    // wall thicknesses; both branches end in Geaendert.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int i) {
        f_.Rohr = i;
        RohrTypSichtbarkeit();
        if (i == RohrTyp::Stahlrohr)
            BoxDurchmesserChange(durchmesser_->currentIndex());
        else
            Geaendert();
    });
    connect(durchmesser_, &QComboBox::activated, this, [this](int i) { BoxDurchmesserChange(i); });
    connect(wandstaerke_, &QComboBox::activated, this, [this](int i) { BoxWandstaerkeChange(i); });
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (zeigt_) return;
        // The rolled-profile sheet without a row starts on the first row of the table.
        if (Blatt() == LinBlatt::Walzprofil && profile_->currentRow() < 0 && profile_->count() > 0) {
            // Without the blocker currentRowChanged would call Geaendert once more before the call
            // below.
            const QSignalBlocker b(profile_);
            profile_->setCurrentRow(0);
        }
        Geaendert();
    });
    connect(profile_, &QListWidget::currentRowChanged, this, [this] { Geaendert(); });
    // Needs the labels to be in their grid already: setVisible(true) on a label without a parent
    // would open it as a window.
    RohrTypSichtbarkeit();
    WechselSprache();
}

// Walks past the sheets with a smaller number. With sheets numbered 0, 1 and 3, number 2 gets
// index 2; an equal number goes in front of the existing one. Signals are blocked because
// insertTab can change the current index, which is no choice of the user.
void TFormblaetter::FuegeBlattEin(QWidget* seite, int blatt, const QString& titel)
{
    seite->setProperty("blatt", blatt);
    int vor = 0;
    while (vor < count() && widget(vor)->property("blatt").toInt() < blatt) ++vor;
    const QSignalBlocker b(this);
    insertTab(vor, seite, titel);
}

int TFormblaetter::Blatt() const
{
    return currentWidget() ? currentWidget()->property("blatt").toInt() : LinBlatt::Rechteck;
}

// Writes only the fields listed here and leaves the rest of s to the caller. Profil is -1 while no
// row is chosen.
void TFormblaetter::Lies(LinearSeite& s) const
{
    s.Blatt = Blatt();
    s.RechteckB = S(rechteckB_);
    s.RechteckH = S(rechteckH_);
    s.RechteckT = S(rechteckT_);
    s.Hohlkasten = hohlkasten_->isChecked();
    s.KreisR = S(kreisR_);
    s.KreisD = S(kreisD_);
    s.KreisT = S(kreisT_);
    s.Rohr = f_.Rohr;
    s.Durchmesser = f_.Durchmesser;
    s.Wandstaerke = f_.Wandstaerke;
    s.Profil = profile_->currentRow();
    s.StarkeAchse = stark_->isChecked();
}

void TFormblaetter::Zeige(const LinearSeite& s)
{
    zeigt_ = true;
    f_ = s;
    // Without steel tubes a stored type 2 becomes 1, the plain tube, because the button for 2 is
    // hidden.
    f_.Rohr = v_.Stahlrohr ? std::clamp(s.Rohr, 0, 2) : std::clamp(s.Rohr, 0, 1);
    {
        // These would emit signals while being set; the handlers of the edits and toggles are held
        // off by zeigt_ instead. If no sheet carries s.Blatt, the current one stays.
        const QSignalBlocker b1(this), b2(profile_), b3(durchmesser_), b4(wandstaerke_);
        for (int i = 0; i < count(); ++i)
            if (widget(i)->property("blatt").toInt() == s.Blatt) setCurrentIndex(i);
        const std::pair<QLineEdit*, const std::string*> felder[] = {
            {rechteckB_, &s.RechteckB}, {rechteckH_, &s.RechteckH}, {rechteckT_, &s.RechteckT},
            {kreisR_, &s.KreisR},       {kreisD_, &s.KreisD},       {kreisT_, &s.KreisT}};
        for (const auto& [e, t] : felder) seiten::Setze(e, *t);
        hohlkasten_->setChecked(s.Hohlkasten);
        rohrTyp_[f_.Rohr]->setChecked(true);
        durchmesser_->setCurrentIndex(s.Durchmesser);
        // Works from f_ and not from the diameter box, so it needs f_ = s above.
        FuelleWandstaerken();
        profile_->setCurrentRow(s.Profil);
        (s.StarkeAchse ? stark_ : schwach_)->setChecked(true);
    }
    RohrTypSichtbarkeit();
    zeigt_ = false;
}

void TFormblaetter::ZeigeWerte(platform::Farbe rechteckT, platform::Farbe kreisT, const std::string& widerstandsmoment)
{
    rechteckT_->setEnabled(hohlkasten_->isChecked());
    Farbe(rechteckT_, rechteckT);
    Farbe(kreisT_, kreisT);
    labelWRechteck_->setText(Blatt() == LinBlatt::Rechteck ? Q(widerstandsmoment) : QString());
    labelWKreis_->setText(Blatt() == LinBlatt::Kreis ? Q(widerstandsmoment) : QString());
}

void TFormblaetter::FuelleProfile()
{
    // clear() drops the current row, so it is kept first. Row 12 in a new list of 10 becomes -1,
    // no choice.
    const int zeile = profile_->currentRow();
    const QSignalBlocker b(profile_);
    profile_->clear();
    for (const std::string& z : Walzprofiltabelle()) profile_->addItem(Q(z));
    profile_->setCurrentRow(zeile < profile_->count() ? zeile : -1);
}

void TFormblaetter::Geaendert()
{
    if (zeigt_) return;
    Lies(f_);
    if (BeiAenderung) BeiAenderung();
}

void TFormblaetter::FuelleWandstaerken()
{
    // f_.Wandstaerke is an index into the list for f_.Durchmesser, so both must be set before the
    // call. Filling an empty box would select its first entry, hence the blocker and the explicit
    // index.
    const QSignalBlocker b(wandstaerke_);
    wandstaerke_->clear();
    for (double t : Wandstaerken(f_.Durchmesser)) wandstaerke_->addItem(Q(ZahlZuText(1, 1, t)));
    wandstaerke_->setCurrentIndex(f_.Wandstaerke);
}

// Solid shows the radius, tube adds the wall thickness, steel tube swaps the edits for the two
// boxes and the unit for mm. The diameter row appears only in the variant with steel tubes.
void TFormblaetter::RohrTypSichtbarkeit()
{
    const bool stahlrohr = f_.Rohr == RohrTyp::Stahlrohr;
    kreisR_->setVisible(!stahlrohr);
    labelKreisR_->setVisible(!stahlrohr);
    kreisD_->setVisible(v_.Stahlrohr && !stahlrohr);
    labelKreisD_->setVisible(v_.Stahlrohr);
    einheitD_->setVisible(v_.Stahlrohr);
    durchmesser_->setVisible(stahlrohr);
    wandstaerke_->setVisible(stahlrohr);
    kreisT_->setVisible(f_.Rohr == RohrTyp::Rohr);
    labelKreisT_->setVisible(f_.Rohr != RohrTyp::Voll);
    einheitT_->setVisible(f_.Rohr != RohrTyp::Voll);
    einheitD_->setText(stahlrohr ? "[mm]" : "[m]");
    einheitT_->setText(stahlrohr ? "[mm]" : "[m]");
}

// Lies comes first so that the other controls are current in f_; WaehleStahlrohr then changes the
// tube fields. The edits must be rewritten before Geaendert, which reads them back and would
// otherwise restore the old radius, diameter and thickness.
void TFormblaetter::BoxDurchmesserChange(int i)
{
    Lies(f_);
    WaehleStahlrohr(f_, i);
    FuelleWandstaerken();
    seiten::Setze(kreisR_, f_.KreisR);
    seiten::Setze(kreisD_, f_.KreisD);
    seiten::Setze(kreisT_, f_.KreisT);
    Geaendert();
}

void TFormblaetter::BoxWandstaerkeChange(int i)
{
    Lies(f_);
    WaehleWandstaerke(f_, i);
    seiten::Setze(kreisT_, f_.KreisT);
    Geaendert();
}

void TFormblaetter::WechselSprache()
{
    const std::pair<QLabel*, std::pair<const char*, const char*>> lang[] = {
        {labelB_, {"Breite b =", "Width b ="}},         {labelH_, {"Höhe h =", "Height h ="}},
        {labelT_, {"Wanddicke t =", "Wall thickness t ="}}, {labelKreisR_, {"Radius r =", "Radius r ="}},
        {labelKreisT_, {"Wanddicke t =", "Wall thickness t ="}}};
    if (v_.Langtexte)
        for (const auto& [l, t] : lang) l->setText(Q(SprachText(t.first, t.second)));
    // Finds the three shape sheets by property; a sheet added by the window keeps its title, which
    // the window has to translate itself.
    for (int i = 0; i < count(); ++i) {
        const int b = widget(i)->property("blatt").toInt();
        if (b == LinBlatt::Rechteck) setTabText(i, Q(SprachText("Rechteck", "Rectangle")));
        if (b == LinBlatt::Kreis) setTabText(i, Q(SprachText("Kreis", "Circle")));
        if (b == LinBlatt::Walzprofil) setTabText(i, Q(SprachText("I-Profil", "I-Profile")));
    }
    hohlkasten_->setText(Q(SprachText("Hohlkastenquerschnitt", "Hollow box section")));
    rohrTyp_[0]->setText(Q(SprachText("Vollquerschnitt", "Solid section")));
    rohrTyp_[1]->setText(Q(SprachText("Rohrquerschnitt", "Tube section")));
    rohrTyp_[2]->setText(Q(SprachText("Stahlrohr EN 10220", "Steel tube EN 10220")));
    stark_->setText(Q(SprachText("Starke Achse", "Strong axis")));
    schwach_->setText(Q(SprachText("Schwache Achse", "Weak axis")));
    profilKopf_->setText(Q(ProfilUeberschrift()));
    profilKopf_->setToolTip(Q(ProfilUeberschriftHinweis()));
    profile_->setToolTip(Q(ProfilListeHinweis()));
}

} // namespace rahmex
