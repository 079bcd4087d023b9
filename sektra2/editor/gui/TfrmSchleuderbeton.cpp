/*
 * Shows a dialog that reads a ring section with three bar groups from its controls, previews it
 * and hands it to the core on OK. The constructor builds the controls, connects them and sets the
 * texts last. Both the preview and the OK button gather the controls anew through Eingabe, so no
 * second copy of the input has to be kept in step. Edits of the diameters and bars run through
 * change handlers that refresh labels and colours and then request a repaint. The material lists
 * stay empty until showEvent fills them, and SchleuderbetonMaterialAktuell tells whether they
 * still hold.
 */
#include "sektra2/editor/gui/TfrmSchleuderbeton.h"

#include "platform/qt/QtCanvas.h"
#include "platform/qt/Zahlfelder.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Querschnittsassistent.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

namespace sektra2 {

namespace {

// Paint box whose picture comes from a function on a canvas.
class Malfeld : public QWidget {
public:
    // The function is kept for the life of the widget and called at each paint with the current
    // width and height, so whatever it captures must live as long.
    Malfeld(QWidget* eltern, std::function<void(platform::Canvas&, int, int)> malen)
        : QWidget(eltern), malen_(std::move(malen))
    {
        setMinimumSize(200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The canvas draws through the painter, so the painter is made first and goes last. Qt
        // lets a widget be painted only inside its paintEvent, hence both are made anew each time.
        QPainter p(this);
        platform::QtCanvas c(p);
        malen_(c, width(), height());
    }

private:
    std::function<void(platform::Canvas&, int, int)> malen_;
};

} // namespace

TfrmSchleuderbeton::TfrmSchleuderbeton(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("frmSchleuderbeton");
    auto* h = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    h->addLayout(links);

    auto* betonBox = new QGroupBox(this);
    betonBox->setObjectName("GroupBox5");
    gruppen_[4] = betonBox;
    auto* g = new QGridLayout(betonBox);
    // The object name is the key under which Feld finds the field again, so it must stay unique
    // among the line edits of the dialog.
    const auto feld = [this](QWidget* eltern, const char* name) {
        auto* e = new QLineEdit(eltern);
        e->setObjectName(name);
        platform::AlsZahlfeld(*e);
        return e;
    };
    const auto label = [](QWidget* eltern, const char* name) {
        auto* l = new QLabel(eltern);
        l->setObjectName(name);
        return l;
    };
    l18_ = label(betonBox, "Label18");
    beton_ = new QComboBox(betonBox);
    beton_->setObjectName("MBetonBox");
    l19_ = label(betonBox, "Label19");
    da_ = feld(betonBox, "EditDaussen");
    l21_ = label(betonBox, "Label21");
    di_ = feld(betonBox, "EditDinnen");
    l20_ = label(betonBox, "Label20");
    punkte_ = feld(betonBox, "EditAnzPunkte");
    punkte_->setText("12");
    upDownPunkte_ = new QSpinBox(betonBox);
    upDownPunkte_->setObjectName("UpDownAnzPunkte");
    // The range binds the spin box only. Eingabe reads the text of EditAnzPunkte, into which the
    // spin box writes its value.
    upDownPunkte_->setRange(8, 98);
    upDownPunkte_->setValue(12);
    g->addWidget(l18_, 0, 0);
    g->addWidget(beton_, 0, 1, 1, 2);
    g->addWidget(l19_, 1, 0);
    g->addWidget(da_, 1, 1);
    g->addWidget(l21_, 2, 0);
    g->addWidget(di_, 2, 1);
    g->addWidget(l20_, 3, 0);
    g->addWidget(punkte_, 3, 1);
    g->addWidget(upDownPunkte_, 3, 2);
    // The five value labels take rows 4 to 8 across all three columns; EditDaussenChange fills
    // them in this order.
    for (std::size_t i = 0; i < 5; ++i) {
        werte_[i] = label(betonBox, ("LabelWert" + std::to_string(i + 1)).c_str());
        g->addWidget(werte_[i], 4 + static_cast<int>(i), 0, 1, 3);
    }
    links->addWidget(betonBox);

    auto* bew = new QGroupBox(this);
    bew->setObjectName("GroupBox4");
    gruppen_[3] = bew;
    auto* b = new QGridLayout(bew);
    l3_ = label(bew, "Label3");
    l4_ = label(bew, "Label4");
    l5_ = label(bew, "Label5");
    l7_ = label(bew, "Label7");
    b->addWidget(l3_, 1, 0);
    b->addWidget(l4_, 2, 0);
    b->addWidget(l5_, 3, 0);
    b->addWidget(l7_, 4, 0);
    // These numbers follow no step that could be computed from k, unlike the other names, which
    // end in k + 1.
    const char* epsNamen[3] = {"Label8", "Label11", "Label15"};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        auto* gk = new QGroupBox(bew);
        gk->setObjectName(Q("GroupBox" + n));
        gruppen_[k] = gk;
        auto* v = new QGridLayout(gk);
        stahl_[k] = new QComboBox(gk);
        stahl_[k]->setObjectName(Q("MStahl" + n + "Box"));
        dm_[k] = feld(gk, ("EditDM" + n).c_str());
        anz_[k] = feld(gk, ("EditAnz" + n).c_str());
        // Set before textChanged is connected below: EditDM1Change walks all three groups and then
        // uses pb_, and in the first pass neither the later groups nor pb_ exist.
        anz_[k]->setText("0");
        upDown_[k] = new QSpinBox(gk);
        upDown_[k]->setObjectName(Q("UpDownAnz" + n));
        upDown_[k]->setRange(0, 500);
        d1_[k] = feld(gk, ("EditD1_" + n).c_str());
        eps_[k] = feld(gk, ("EditEps" + n).c_str());
        epsLabel_[k] = label(gk, epsNamen[k]);
        staebe_[k] = label(gk, ("LabelAs" + n).c_str());
        staebe_[k]->setText("A.s,ges = x.xx cm²");
        v->addWidget(stahl_[k], 0, 0, 1, 3);
        v->addWidget(dm_[k], 1, 0);
        v->addWidget(anz_[k], 1, 1);
        v->addWidget(upDown_[k], 1, 2);
        v->addWidget(d1_[k], 2, 0);
        v->addWidget(epsLabel_[k], 3, 0);
        v->addWidget(eps_[k], 3, 1);
        v->addWidget(staebe_[k], 4, 0, 1, 3);
        // Each group spans rows 0 to 4 of its own column, beside the row captions in column 0.
        b->addWidget(gk, 0, static_cast<int>(k) + 1, 5, 1);
        // The lambda outlives the loop, so it holds a copy of this pointer instead of a reference
        // to the loop's variables.
        QLineEdit* a = anz_[k];
        connect(upDown_[k], &QSpinBox::valueChanged, this, [a](int n) { a->setText(QString::number(n)); });
        connect(dm_[k], &QLineEdit::textChanged, this, [this] { EditDM1Change(); });
        connect(anz_[k], &QLineEdit::textChanged, this, [this] { EditDM1Change(); });
        connect(d1_[k], &QLineEdit::textChanged, this, [this] { pb_->update(); });
    }
    links->addWidget(bew);
    rahmex_ = new QCheckBox(this);
    rahmex_->setObjectName("CheckRahmex");
    links->addWidget(rahmex_);

    auto* rechts = new QVBoxLayout;
    // The controls are read when the picture is painted, so pb_->update() alone is enough to show
    // an edit.
    pb_ = new Malfeld(this, [this](platform::Canvas& c, int w, int hh) { ZeichneSchleuderbeton(c, w, hh, Eingabe()); });
    pb_->setObjectName("PB");
    rechts->addWidget(pb_, 1);
    ok_ = new QPushButton(this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnESC");
    rechts->addWidget(ok_);
    rechts->addWidget(esc_);
    h->addLayout(rechts, 1);
    connect(upDownPunkte_, &QSpinBox::valueChanged, this, [this](int n) { punkte_->setText(QString::number(n)); });
    connect(da_, &QLineEdit::textChanged, this, [this] { EditDaussenChange(); });
    connect(di_, &QLineEdit::textChanged, this, [this] { EditDaussenChange(); });
    connect(ok_, &QPushButton::clicked, this, &TfrmSchleuderbeton::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it writes to the captions made above and ends in EditDaussenChange, which
    // needs the value labels and pb_.
    WechselSprache();
}

// Searches at every depth, since the fields sit inside nested group boxes; null when no line edit
// bears the name.
QLineEdit* TfrmSchleuderbeton::Feld(const char* name) const { return findChild<QLineEdit*>(name); }

// Numbers leave as the text typed. A row of a material box is no index into BaustoffListe, because
// each box lists only part of it: with materials 1 concrete, 2 steel and 3 steel, row 1 of a steel
// box shows material 3. The rows therefore pass through IndexBetonMaterial and IndexStahlMaterial.
SchleuderbetonEingabe TfrmSchleuderbeton::Eingabe() const
{
    SchleuderbetonEingabe e;
    e.Beton = IndexBetonMaterial(beton_->currentIndex());
    e.Da = da_->text().toStdString();
    e.Di = di_->text().toStdString();
    e.Punkte = punkte_->text().toStdString();
    for (std::size_t k = 0; k < 3; ++k) {
        e.Stahl[k] = IndexStahlMaterial(stahl_[k]->currentIndex());
        e.DM[k] = dm_[k]->text().toStdString();
        e.Anzahl[k] = anz_[k]->text().toStdString();
        e.D1[k] = d1_[k]->text().toStdString();
        e.Eps[k] = eps_[k]->text().toStdString();
    }
    e.Rahmex = rahmex_->isChecked();
    return e;
}

// The normal colour comes from the dialog's palette, not from that of e, which may still hold the
// light red of an earlier bad input.
void TfrmSchleuderbeton::Faerbe(QLineEdit* e, bool gut)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, gut ? palette().color(QPalette::Base) : QColor(0xFF, 0xDD, 0xDD));
    e->setPalette(p);
}

void TfrmSchleuderbeton::EditDaussenChange()
{
    const auto w = SchleuderbetonWerte(da_->text().toStdString(), di_->text().toStdString());
    for (std::size_t i = 0; i < 5; ++i) werte_[i]->setText(Q(w[i]));
    // Validity belongs to the pair of diameters, so both fields take the same colour.
    const bool gut = DurchmesserGueltig(da_->text().toStdString(), di_->text().toStdString());
    Faerbe(da_, gut);
    Faerbe(di_, gut);
    pb_->update();
}

void TfrmSchleuderbeton::EditDM1Change()
{
    // One handler serves all three groups and does not know which one changed, so it refreshes
    // each.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string t = StabflaechenText(dm_[k]->text().toStdString(), anz_[k]->text().toStdString());
        // An empty result leaves the label as it was: the last area shown, or the x.xx pattern
        // from the constructor.
        if (!t.empty()) staebe_[k]->setText(Q(t));
        Faerbe(d1_[k], TextZuZahl(d1_[k]->text().toStdString()) > 0.0);
    }
    pb_->update();
}

void TfrmSchleuderbeton::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, such as a restore after minimising; they
    // must neither move the dialog nor refill its lists.
    if (e->spontaneous()) return;
    PlatziereAmEditor(*this);
    // With the flag at 1 the lists are kept, and with them the user's choice; a refill resets the
    // selection.
    if (SchleuderbetonMaterialAktuell == 1) return;
    beton_->clear();
    for (auto* s : stahl_) s->clear();
    for (int i = 0; i < BaustoffListe.Count(); ++i) {
        // The number shown is the place in BaustoffListe counted from 1, so it may skip values
        // within one box.
        const QString t = Q(std::to_string(i + 1) + " - " + BaustoffListe[i].Name);
        if (BaustoffListe[i].Beton)
            beton_->addItem(t);
        else
            for (auto* s : stahl_) s->addItem(t);
    }
    beton_->setCurrentIndex(beton_->count() > 0 ? 0 : -1);
    for (int k = 0; k < 3; ++k) {
        QComboBox* s = stahl_[static_cast<std::size_t>(k)];
        // Group k starts on the k-th steel, or on the last one if there are fewer: with two steels
        // the third group takes min(2, 1) = 1. An empty list gets −1, no selection.
        s->setCurrentIndex(s->count() == 0 ? -1 : std::min(k, s->count() - 1));
    }
    SchleuderbetonMaterialAktuell = 1;
    EditDaussenChange();
}

void TfrmSchleuderbeton::BtnOKClick()
{
    // The dialog stays open with its input when a number field fails here or when SchleuderbetonOK
    // returns false.
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    if (SchleuderbetonOK(Eingabe())) accept();
}

// Can be called again at any time after construction, as it only replaces texts and leaves the
// input alone.
void TfrmSchleuderbeton::WechselSprache()
{
    const auto t = [](QLabel* l, const char* de, const char* en) { l->setText(Q(SprachText(de, en))); };
    setWindowTitle(Q(SprachText("Assistent für Schleuderbetonstützen", "Assistent for spun concrete piles")));
    static_cast<QGroupBox*>(gruppen_[4])->setTitle(Q(SprachText(" Betonquerschnitt ", " Concrete cross-section ")));
    t(l18_, "Material Beton", "Material concrete");
    t(l19_, "Außendurchmesser D.a =                         m", "Outer diameter   D.a =                            m");
    t(l21_, "Innendurchmesser D.i =                           m", "Inner diameter   D.i =                              m");
    t(l20_, "Anzahl Polygonpunkte =", "Number of polygon points");
    static_cast<QGroupBox*>(gruppen_[3])->setTitle(Q(SprachText(" Bewehrung ", " Reinforcement ")));
    t(l3_, "Material Bewehrung", "Material reinforcement");
    t(l4_, "Durchmesser / Anzahl", "Diameter / number");
    t(l5_, "Randabstand d.1 =", "Edge distance d.1");
    t(l7_, "Vorspannung eps.v =", "Pre-stress eps.p");
    for (std::size_t k = 0; k < 3; ++k) {
        static_cast<QGroupBox*>(gruppen_[k])->setTitle(Q(SprachText(" Bewehrungsgruppe " + std::to_string(k + 1) + " ",
                                                                    " Reinforcement group " + std::to_string(k + 1) + " ")));
        if (k == 0)
            t(epsLabel_[k], "eps.v =                    mm/m", "eps.p =                    mm/m");
        else
            t(epsLabel_[k], "eps.v =                   mm/m", "eps.p =                    mm/m");
        const QString hinweis = Q(SprachText("Vorspannung positiv eingeben", "Pre-stress with positive value"));
        epsLabel_[k]->setToolTip(hinweis);
        eps_[k]->setToolTip(hinweis);
    }
    ok_->setText(Q(SprachText("Querschnitt Erzeugen", "Create cross-section")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
    rahmex_->setText(Q(SprachText("Für Berechnung mit Rahmex mit  vereinfachter Geometrie erzeugen",
                                  "For the calculation with Rahmex, create with simplified geometrie")));
    EditDaussenChange();
}

} // namespace sektra2
