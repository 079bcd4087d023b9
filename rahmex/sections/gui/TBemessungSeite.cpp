#include "rahmex/sections/gui/TBemessungSeite.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/gui/SeitenHilfen.h"

namespace rahmex {

using namespace seiten;

TBemessungSeite::TBemessungSeite(QWidget* eltern) : QWidget(eltern)
{
    setObjectName("TypBemessung");
    form_ = Liste(this, "BoxQTypBem");
    abmessungen_ = new QGroupBox(this);
    auto* g = new QGridLayout(abmessungen_);
    zeile1_ = new QLabel(abmessungen_);
    zeile2_ = new QLabel(abmessungen_);
    lBreite_ = new QLabel(abmessungen_);
    lHoehe_ = new QLabel(abmessungen_);
    b3_ = Feld(abmessungen_, "EditBreite3");
    h3_ = Feld(abmessungen_, "EditHoehe3");
    b4_ = Feld(abmessungen_, "EditBreite4");
    h4_ = Feld(abmessungen_, "EditHoehe4");
    d1_ = Feld(abmessungen_, "Editd1b");
    d2_ = Feld(abmessungen_, "Editd2b");
    lD2_ = new QLabel("d.2 =", abmessungen_);
    g->addWidget(lBreite_, 0, 1);
    g->addWidget(lHoehe_, 0, 2);
    g->addWidget(zeile1_, 1, 0);
    g->addWidget(b3_, 1, 1);
    g->addWidget(h3_, 1, 2);
    g->addWidget(zeile2_, 2, 0);
    g->addWidget(b4_, 2, 1);
    g->addWidget(h4_, 2, 2);
    g->addWidget(new QLabel("d.1 =", abmessungen_), 3, 0);
    g->addWidget(d1_, 3, 1);
    g->addWidget(lD2_, 4, 0);
    g->addWidget(d2_, 4, 1);
    r1_ = new QRadioButton(this);
    r1_->setObjectName("CheckBem_R1");
    r2_ = new QRadioButton(this);
    r2_->setObjectName("CheckBem_R2");
    r4_ = new QRadioButton(this);
    r4_->setObjectName("CheckBem_R4");
    ecm_ = Feld(this, "EditEcm");
    beton_ = Liste(this, "AuswahlBeton2");
    stahl_ = Liste(this, "AuswahlStahl2");
    lBeton_ = new QLabel(this);
    lStahl_ = new QLabel(this);
    auto* gm = new QGridLayout;
    gm->addWidget(new QLabel("E.cm =", this), 0, 0);
    gm->addWidget(ecm_, 0, 1);
    gm->addWidget(new QLabel("[N/mm²]", this), 0, 2);
    gm->addWidget(lBeton_, 1, 0);
    gm->addWidget(beton_, 1, 1, 1, 2);
    gm->addWidget(lStahl_, 2, 0);
    gm->addWidget(stahl_, 2, 1, 1, 2);
    labelA_ = new QLabel(this);
    labelA_->setObjectName("LabelA");
    labelI_ = new QLabel(this);
    labelI_->setObjectName("LabelI");
    labelEI_ = new QLabel(this);
    labelEI_->setObjectName("LabelEI");
    labelGA_ = new QLabel(this);
    labelGA_->setObjectName("LabelGA");
    labelEA_ = new QLabel(this);
    labelEA_->setObjectName("LabelEA");
    btnGrenz_ = new QToolButton(this);
    btnGrenz_->setObjectName("BtnGrenzdehnung2");
    btnSave_ = new QToolButton(this);
    btnSave_->setObjectName("BtnSave2");
    btnSave_->setText("qsk");
    pb_ = new platform::PaintSurface(this);
    pb_->setObjectName("PB_Bem");
    pb_->setMinimumSize(300, 250);
    pb_->OnPaint = [this](platform::Canvas& c) { ZeichneBemessungSkizze(c, pb_->width(), pb_->height(), s_, w_); };

    auto* links = new QVBoxLayout;
    links->addWidget(form_);
    links->addWidget(abmessungen_);
    links->addWidget(r1_);
    links->addWidget(r2_);
    links->addWidget(r4_);
    links->addLayout(gm);
    for (QLabel* l : {labelA_, labelI_, labelEI_, labelGA_, labelEA_}) links->addWidget(l);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(pb_, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnGrenz_, 1);
    knoepfe->addWidget(btnSave_);
    rechts->addLayout(knoepfe);
    auto* h = new QHBoxLayout(this);
    h->addLayout(links);
    h->addLayout(rechts, 1);

    for (QLineEdit* e : {ecm_, b3_, h3_, b4_, h4_, d1_, d2_})
        connect(e, &QLineEdit::textChanged, this, [this] { EditEcmChange(); });
    for (QRadioButton* r : {r1_, r2_, r4_})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an) EditEcmChange();
        });
    connect(form_, &QComboBox::currentIndexChanged, this, [this] { BoxQTypBemChange(); });
    for (QComboBox* b : {beton_, stahl_})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { EditEcmChange(); });
    connect(btnGrenz_, &QToolButton::clicked, this, [this] {
        if (Grenzdehnungen) Grenzdehnungen();
    });
    connect(btnSave_, &QToolButton::clicked, this, [this] {
        if (Speichern) Speichern();
    });
    r1_->setChecked(true);
    WechselSprache();
}

void TBemessungSeite::Lies()
{
    s_.Form = std::max(0, form_->currentIndex());
    s_.Ecm = S(ecm_);
    s_.Breite3 = S(b3_);
    s_.Hoehe3 = S(h3_);
    s_.Breite4 = S(b4_);
    s_.Hoehe4 = S(h4_);
    s_.d1b = S(d1_);
    s_.d2b = S(d2_);
    s_.Bewehrung = r4_->isChecked() ? 4 : r2_->isChecked() ? 2 : 1;
    s_.Beton = beton_->currentIndex();
    s_.Stahl = stahl_->currentIndex();
}

void TBemessungSeite::Zeige(const BemessungSeite& s, const std::vector<std::string>& materialien)
{
    zeigt_ = true;
    s_ = s;
    Fuelle(beton_, materialien, s.Beton);
    Fuelle(stahl_, materialien, s.Stahl);
    Waehle(form_, s.Form);
    const std::pair<QLineEdit*, const std::string*> felder[] = {{ecm_, &s.Ecm}, {b3_, &s.Breite3}, {h3_, &s.Hoehe3},
                                                                {b4_, &s.Breite4}, {h4_, &s.Hoehe4}, {d1_, &s.d1b},
                                                                {d2_, &s.d2b}};
    for (const auto& [e, t] : felder) Setze(e, *t);
    {
        const QSignalBlocker a(r1_), b(r2_), c(r4_);
        (s.Bewehrung == 4 ? r4_ : s.Bewehrung == 2 ? r2_ : r1_)->setChecked(true);
    }
    zeigt_ = false;
    BoxQTypBemChange();
}

void TBemessungSeite::BoxQTypBemChange()
{
    const int f = std::max(0, form_->currentIndex());
    const bool kreis = f == BetonForm::Kreis, pb = f == BetonForm::Plattenbalken;
    abmessungen_->setTitle(Q(kreis ? SprachText(" Querschnittsabmessungen Kreis / Kreisring ",
                                                " Dimensions Circle / Circular ring")
                             : pb ? SprachText(" Querschnittsabmessungen Plattenbalken ", " Dimensions T-Beam ")
                                  : SprachText(" Querschnittsabmessungen Rechteck / Hohlkasten ",
                                               " Dimensions Rectangle / Box girder ")));
    zeile1_->setText(Q(pb ? SprachText("Platte (oben)", "Slab (top)") : SprachText("Querschnitt", "Section")));
    zeile2_->setText(Q(pb ? SprachText("Steg (unten)", "web (bottom)") : SprachText("Aussparung", "Recess")));
    lBreite_->setText(Q(kreis ? std::string("Radius r =") : SprachText("Breite b =", "Width b =")));
    lHoehe_->setText(Q(SprachText("Höhe h =", pb ? "Height h =" : "Heigth h =")));
    for (QWidget* w : std::initializer_list<QWidget*>{lHoehe_, h3_, h4_, r1_, r2_, r4_, lD2_, d2_}) w->setVisible(!kreis);
    EditEcmChange();
}

void TBemessungSeite::EditEcmChange()
{
    if (zeigt_) return;
    Lies();
    if (s_.Beton >= 0) {
        const int vorher = s_.Beton;
        BereinigeBemessungsbeton(s_);
        if (s_.Beton != vorher) Waehle(beton_, -1);
    }
    w_ = BerechneBemessungWerte(s_);
    Farbe(b4_, w_.Breite4Rot ? FeldRot : platform::clWhite);
    Farbe(h4_, w_.Hoehe4Rot ? FeldRot : platform::clWhite);
    labelA_->setText(Q(w_.LabelA));
    labelI_->setText(Q(w_.LabelI));
    labelEI_->setText(Q(w_.LabelEI));
    labelGA_->setText(Q(w_.LabelGA));
    labelEA_->setText(Q(w_.LabelEA));
    pb_->NeuZeichnen();
    if (BeiAenderung) BeiAenderung();
}

void TBemessungSeite::WechselSprache()
{
    {
        const QSignalBlocker b(form_);
        const int f = form_->currentIndex();
        form_->clear();
        form_->addItems({Q(SprachText("Rechteck", "Rectangle")), Q(SprachText("Kreis", "Circle")),
                         Q(SprachText("Plattenbalken", "T-Beam"))});
        form_->setCurrentIndex(std::max(0, f));
    }
    r1_->setText("R1, Bew. jeweils auf Zugseite");
    r2_->setText("R2, symmetrische Bewehrung");
    r4_->setText("R4, allseitige Bewehrung");
    lBeton_->setText(Q(SprachText("Beton", "Concrete")));
    lStahl_->setText(Q(SprachText("Stahl", "Steel")));
    btnGrenz_->setText(Q(SprachText("Grenzdehnungen, Bew.verhältnis . . .", "Ultimate strains, ratio of reinf. . . .")));
    btnSave_->setToolTip(Q(SprachText("als Sektra2-Datei speichern", "Save as Sektra2-file")));
    if (!zeigt_) BoxQTypBemChange();
}

} // namespace rahmex
