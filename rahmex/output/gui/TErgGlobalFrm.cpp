/*
 * Runs the small tool window in which the user picks the result quantity to draw and sets its
 * scale, labels, colours and cross-section filters. The controls stand in front of shared state:
 * their handlers copy them into ErgebnisOptionen, IntEinstellungen or the flags for loads and
 * springs, and CheckAusgabe is the common path for the quantity, the sliders and the line width.
 * Showing the window runs FormShow, which loads the stored values under the lock laedt_ and then
 * calls CheckAusgabe once; hiding it runs FormClose, which writes the last values back. The
 * constructor builds the three pages in order, because the third already reads controls of the
 * first. Controls are found again by object name, so the names in the tables and in the handlers
 * must agree.
 */
#include "rahmex/output/gui/TErgGlobalFrm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "platform/core/Picture.h"
#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Platzregel.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/Ergebnisfenster.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "tavolo/Fensterexporte.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

namespace G = Ergebnisgroesse;

// The one window, made by the first call of ErgGlobalFrm(). It is a widget, so
// EntferneErgGlobalFrm() has to destroy it while the QApplication still exists; static destruction
// would come too late.
std::unique_ptr<TErgGlobalFrm> instanzErgGlobalFrm;

// The text is chosen at the moment of the call, so whatever is set through S has to be set again
// in WechselSprache after the language changes.
QString S(const char* deutsch, const char* englisch) { return Q(SprachText(deutsch, englisch)); }

// The radio buttons of the quantities: object name, caption, hint, quantity, place in the grid.
struct TGroessenknopf {
    const char* name;
    const char* text;
    const char* deutsch;
    const char* englisch;
    // Also the id of the button in groessen_. The two reaction buttons share one id, so the id
    // alone does not tell global from local; CheckAusgabe looks at the object name for that.
    int groesse;
    int zeile, spalte;
};

// An empty caption is filled in by WechselSprache, and an empty German hint means that no hint is
// set from this table. The grid has three columns; a new row needs a free place in it and a name
// that no other control bears.
constexpr std::array<TGroessenknopf, 17> knoepfe{{
    {"CheckQz", "V.z", "Querkraft", "Shear force", G::Querkraft, 0, 0},
    {"CheckNx", "N.x", "Normalkraft", "Axial force", G::Normalkraft, 0, 1},
    {"CheckE0", "ε", "Dehnung im Bezugspunkt (Schwerpunkt)", "Strain in center", G::Dehnung, 0, 2},
    {"CheckMy", "M.y", "Biegemoment", "Bending moment", G::Biegemoment, 1, 0},
    {"CheckKz", "k.z", "Verkrümmung", "Curvature", G::Kruemmung, 1, 1},
    {"CheckEA", "D II  ", "Dehnsteifigkeit", "Axial stiffness", G::Dehnsteifigkeit, 1, 2},
    {"CheckEI", "B II  ", "Biegesteifigkeit", "Bending stiffness", G::Biegesteifigkeit, 2, 0},
    {"CheckGA", "GA", "Schubsteifigkeit", "Shear stiffness", G::Schubsteifigkeit, 2, 1},
    {"CheckRG", "1/γ", "Ausnutzungsgrad", "Factor of utilization", G::Ausnutzung, 2, 2},
    {"CheckAuflagerGlobal", "A", "Auflagerkraft global", "Reaction force, global", G::Auflagerkraefte, 3, 0},
    {"CheckAuflagerLokal", "A", "Auflagerkraft lokal", "Reaction force, local", G::Auflagerkraefte, 3, 1},
    {"CheckEB", "", "Elastische Bettung", "Elastic bedding", G::Bettung, 3, 2},
    {"CheckEpsRand", "ε", "Randdehnungen", "strain (edge)", G::Randdehnung, 4, 0},
    {"CheckSigmaB", "σ", "Betonspannung", "Stress of concrete", G::Betonspannung, 4, 1},
    {"CheckSigmaS", "σ", "Stahlspannung", "Stress of Reinforcement (steel)", G::Stahlspannung, 4, 2},
    {"CheckAs", "A", "Bewehrung, gesamt", "Reinforcement, total", G::Bewehrung, 5, 0},
    {"CheckW", "", "", "", G::Verformung, 5, 1},
}};

// Labels beside the radio buttons that check them when clicked: caption and hint in both languages.
struct TKnopflabel {
    const char* name;
    // Must equal the name of an entry in knoepfe: BaueSeite1 compares the two to place the label,
    // and eventFilter looks the button up by it.
    const char* knopf;
    const char* text;
    const char* textEnglisch;
    const char* deutsch;
    const char* englisch;
};

// These labels carry the part of a caption that stands after the symbol, such as "global" behind
// the "A" of CheckAuflagerGlobal. The first entry has no hint of its own, so WechselSprache sets
// none.
constexpr std::array<TKnopflabel, 7> knopflabels{{
    {"Label9", "CheckE0", "o", "o", "", ""},
    {"Label6", "CheckAuflagerGlobal", "global", "global", "Auflagerkraft global", "Reaction, global"},
    {"Label7", "CheckAuflagerLokal", "lokal", "local", "Auflagerkraft lokal", "Reaction, local"},
    {"LabelEpsSigma", "CheckEpsRand", "Rand", "Edge", "Randdehnung", "strain (edge)"},
    {"Label4", "CheckSigmaB", "Beton", "Concr.", "Betonspannung", "Stress concrete"},
    {"Label5", "CheckSigmaS", "Stahl", "Steel", "Stahlspannung", "Stress steel (reinforcement)"},
    {"Label3", "CheckAs", "s,tot", "s,tot", "Bewehrung, gesamt", "Reinforcement, total"},
}};

// The object name is more than decoration: the handlers, FormShow and WechselSprache find the box
// by it through Element.
QCheckBox* Box(QWidget* eltern, const char* name)
{
    auto* b = new QCheckBox(eltern);
    b->setObjectName(name);
    return b;
}

QLabel* Beschriftung(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

// The range is set here, before the caller connects valueChanged. A minimum above 0 lifts the
// initial value at once, and that change must not reach a handler while the window is still being
// built.
QSpinBox* Zahlfeld(QWidget* eltern, const char* name, int min, int max)
{
    auto* s = new QSpinBox(eltern);
    s->setObjectName(name);
    s->setRange(min, max);
    return s;
}

// Two overlapping sheets: the copy button.
QIcon KopieSymbol()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(Qt::black);
    m.setBrush(Qt::white);
    m.drawRect(1, 1, 9, 11);
    m.setBrush(QColor(0xFF, 0xFF, 0xC0));
    m.drawRect(5, 4, 9, 11);
    return QIcon(p);
}

void Eng(QLayout* l)
{
    l->setContentsMargins(3, 3, 3, 3);
    l->setSpacing(2);
}

// Half the usual space beside a page caption: the three captions fit the narrow window whole.
class EngeReiter : public QProxyStyle {
public:
    // Only the horizontal tab space is changed, with integer halving: 24 becomes 12, 25 becomes 12
    // as well. Every other metric comes unchanged from the base style.
    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr, const QWidget* w = nullptr) const override
    {
        const int p = QProxyStyle::pixelMetric(m, o, w);
        return m == PM_TabBarTabHSpace ? p / 2 : p;
    }
};

} // namespace

// Order matters here: the pages must exist before the event filter is installed on all children,
// and WechselSprache comes last because it looks up controls of all three pages. While offen_ is
// still false it only sets texts and does not run CheckAusgabe.
TErgGlobalFrm::TErgGlobalFrm(QWidget* eltern) : QWidget(eltern, Qt::Tool)
{
    setObjectName("ErgGlobalFrm");
    QFont f = font();
    f.setPointSize(7);
    setFont(f);
    setFixedSize(Breite, Hoehe);

    beschriftung_ = Beschriftung(this, "LabelBeschriftung");
    QFont fett = beschriftung_->font();
    fett.setBold(true);
    beschriftung_->setFont(fett);
    QPalette blau = beschriftung_->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    beschriftung_->setPalette(blau);
    beschriftung_->setGeometry(4, 2, Breite - 28, HoeheZu - 4);
    btnZu_ = new QToolButton(this);
    btnZu_->setObjectName("BtnZu");
    btnZu_->setText("▴");
    btnAuf_ = new QToolButton(this);
    btnAuf_->setObjectName("BtnAuf");
    btnAuf_->setText("▾");
    // Both buttons lie on the same spot in the title strip; BtnZuClick and BtnAufClick keep just
    // one of them visible.
    for (QToolButton* b : {btnZu_, btnAuf_}) {
        b->setGeometry(Breite - 20, 1, 18, 18);
        b->setAutoRaise(true);
    }
    btnAuf_->hide();
    connect(btnZu_, &QToolButton::clicked, this, &TErgGlobalFrm::BtnZuClick);
    connect(btnAuf_, &QToolButton::clicked, this, &TErgGlobalFrm::BtnAufClick);

    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("PageControl1");
    seiten_->setGeometry(0, HoeheZu, Breite, Hoehe - HoeheZu);
    seiten_->setUsesScrollButtons(false);
    seiten_->setElideMode(Qt::ElideRight);
    // Created after the pages, so it is deleted after them.
    auto* reiterStil = new EngeReiter;
    // QWidget::setStyle does not take ownership, so the window becomes the parent and deletes the
    // style.
    reiterStil->setParent(this);
    seiten_->tabBar()->setStyle(reiterStil);
    for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
        auto* s = new QWidget;
        s->setObjectName(name);
        seiten_->addTab(s, QString());
    }
    BaueSeite1(seiten_->widget(0));
    BaueSeite2(seiten_->widget(1));
    BaueSeite3(seiten_->widget(2));

    // Keys reach the window before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // Kept as a replaceable function, which FarbeClick calls. A cancelled dialog yields an invalid
    // colour: the result is then false and f stays as it was.
    FarbWahl = [this](platform::Farbe& f) {
        const QColor c = QColorDialog::getColor(platform::ZuQColor(f), this);
        if (!c.isValid()) return false;
        f = platform::RGB(c.red(), c.green(), c.blue());
        return true;
    };
    WechselSprache();
}

TErgGlobalFrm::~TErgGlobalFrm() = default;

// Builds the page of quantities, node labels and sliders. Initial values are set before the
// matching signals are connected, since CheckAusgabe also reads controls of pages two and three,
// which do not exist yet.
void TErgGlobalFrm::BaueSeite1(QWidget* s)
{
    auto* v = new QVBoxLayout(s);
    Eng(v);
    auto* raster = new QGridLayout;
    raster->setSpacing(1);
    groessen_ = new QButtonGroup(this);
    for (const TGroessenknopf& k : knoepfe) {
        auto* r = new QRadioButton(Q(k.text), s);
        r->setObjectName(k.name);
        groessen_->addButton(r, k.groesse);
        auto* zelle = new QHBoxLayout;
        zelle->setSpacing(0);
        zelle->addWidget(r);
        // A label that belongs to this button goes right behind it in the same cell. It needs the
        // event filter because a QLabel has no click signal.
        for (const TKnopflabel& l : knopflabels)
            if (std::string(l.knopf) == k.name) {
                QLabel* b = Beschriftung(s, l.name);
                b->installEventFilter(this);
                zelle->addWidget(b);
            }
        zelle->addStretch();
        // The caption of the deformation is long, so its button spans columns 1 and 2 of the last
        // row.
        raster->addLayout(zelle, k.zeile, k.spalte, 1, k.groesse == G::Verformung ? 2 : 1);
    }
    groessen_->button(G::Biegemoment)->setChecked(true);
    // A change of choice toggles two buttons, the one released and the one chosen. Reacting only
    // to the latter runs CheckAusgabe once, when the new button is already checked.
    connect(groessen_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool an) {
        if (an) GroesseGewaehlt();
    });
    v->addLayout(raster);

    auto* knoten = new QHBoxLayout;
    knoten->setSpacing(2);
    linie_ = Box(s, "CheckVerformungLinie");
    knotenX_ = Box(s, "CheckX");
    knotenX_->setText("x");
    knotenY_ = Box(s, "CheckY");
    knotenY_->setText("y");
    knotenP_ = Box(s, "CheckP");
    knotenP_->setText("φ");
    label2_ = Beschriftung(s, "Label2");
    // The element type is spelled out because the list mixes QCheckBox and QLabel pointers, from
    // which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{linie_, knotenX_, knotenY_, knotenP_, label2_}) knoten->addWidget(w);
    knoten->addStretch();
    v->addLayout(knoten);
    for (QCheckBox* b : {knotenX_, knotenY_, knotenP_}) connect(b, &QCheckBox::toggled, this, [this] { CheckAusgabe(); });
    // The line option is copied by ListenUebernehmen together with the filters, so the handler for
    // the section names serves here too.
    connect(linie_, &QCheckBox::toggled, this, [this] { QuerschnittNameClick(); });

    labelSkalierung_ = Beschriftung(s, "LabelSkalierung");
    v->addWidget(labelSkalierung_);
    skalierung_ = new QScrollBar(Qt::Horizontal, s);
    skalierung_->setObjectName("ScrollBarSkalierung");
    skalierung_->setRange(0, SkalierungMax);
    skalierung_->setPageStep(5);
    skalierung_->setValue(ErgebnisOptionen.Skalierung);
    // Shares its place with skalierung_: CheckAusgabe shows one of the two and hides the other,
    // and a hidden widget takes no room in the layout.
    verformung_ = new QScrollBar(Qt::Horizontal, s);
    verformung_->setObjectName("ScrollbarVerformung");
    verformung_->setRange(0, VerformungMax);
    verformung_->hide();
    v->addWidget(skalierung_);
    v->addWidget(verformung_);
    v->addStretch();
    connect(skalierung_, &QScrollBar::valueChanged, this, [this] { CheckAusgabe(); });
    connect(verformung_, &QScrollBar::valueChanged, this, [this] { CheckAusgabe(); });
}

// Builds the page of display options. The check boxes listen to clicked, which setChecked does not
// emit, so loading them in FormShow starts no handler; the number fields emit valueChanged on
// setValue and rely on the lock instead.
void TErgGlobalFrm::BaueSeite2(QWidget* s)
{
    auto* v = new QVBoxLayout(s);
    Eng(v);
    auto* raster = new QGridLayout;
    raster->setSpacing(0);
    int i = 0;
    // Fills the grid column by column with seven rows each: the tenth box has i = 9 and lands in
    // row 2, column 1.
    auto platz = [&](QWidget* w) {
        raster->addWidget(w, i % 7, i / 7);
        ++i;
    };
    for (const TAnzeigeoption& o : Anzeigeoptionen()) {
        QCheckBox* b = Box(s, o.Name);
        // Copied into a local of its own, since the lambda runs long after the loop variable o is
        // gone.
        const int position = o.Position;
        if (position == EinstPos::Querschnittsnamen)
            connect(b, &QCheckBox::clicked, this, [this] { QuerschnittNameClick(); });
        else
            connect(b, &QCheckBox::clicked, this, [this, b, position] { Anzeigeoption(b, position); });
        platz(b);
    }
    QCheckBox* maxMin = Box(s, "CheckMaxMin");
    maxMin->setText("Max");
    connect(maxMin, &QCheckBox::clicked, this, [this] {
        ErgebnisOptionen.NurExtrema = Element<QCheckBox>("CheckMaxMin")->isChecked();
        NeuZeichnen();
    });
    platz(maxMin);
    QCheckBox* last = Box(s, "CheckLast");
    connect(last, &QCheckBox::clicked, this, [this, last] {
        if (Gesperrt()) return;
        LastenAnzeigen = last->isChecked();
        NeuZeichnen();
    });
    platz(last);
    QCheckBox* federn = Box(s, "CheckFedern");
    connect(federn, &QCheckBox::clicked, this, [this, federn] {
        if (Gesperrt()) return;
        FedernAnzeigen = federn->isChecked();
        NeuZeichnen();
    });
    platz(federn);
    // The two boxes for the section graphics share one grid cell. Only the right one gets a
    // caption in WechselSprache, and it stands for both.
    auto* grafik = new QHBoxLayout;
    grafik->setSpacing(0);
    QCheckBox* klein = Box(s, "CheckQuerschnittGrafik2");
    QCheckBox* gross = Box(s, "CheckQuerschnittGrafik");
    grafik->addWidget(klein);
    grafik->addWidget(gross);
    grafik->addStretch();
    // Uses the next free place without advancing i, so a further box added with platz after this
    // line would land in the same cell.
    raster->addLayout(grafik, i % 7, i / 7);
    for (QCheckBox* b : {klein, gross}) connect(b, &QCheckBox::clicked, this, [this] { QuerschnittsgrafikClick(); });
    v->addLayout(raster);

    auto* zahlen = new QGridLayout;
    zahlen->setSpacing(2);
    schrift_ = Zahlfeld(s, "EditSchriftgroesse", SchriftgroesseMin, SchriftgroesseMax);
    nachkomma_ = Zahlfeld(s, "EditNachkomma", NachkommaMin, NachkommaMax);
    dicke_ = Zahlfeld(s, "EditLDicke", LinienbreiteMin, LinienbreiteMax);
    farbe1_ = new QPushButton(s);
    farbe1_->setObjectName("PanelFarbe1");
    farbe2_ = new QPushButton(s);
    farbe2_->setObjectName("PanelFarbe2");
    for (QPushButton* p : {farbe1_, farbe2_}) p->setFixedSize(18, 18);
    auto* kopie = new QToolButton(s);
    kopie->setObjectName("BtnCopyBild");
    kopie->setIcon(KopieSymbol());
    kopie->setAutoRaise(true);
    zahlen->addWidget(Beschriftung(s, "Label11"), 0, 0);
    zahlen->addWidget(schrift_, 0, 1);
    zahlen->addWidget(Beschriftung(s, "Label10"), 1, 0);
    zahlen->addWidget(nachkomma_, 1, 1);
    zahlen->addWidget(Beschriftung(s, "Label1"), 2, 0);
    auto* linie = new QHBoxLayout;
    linie->setSpacing(2);
    linie->addWidget(dicke_);
    linie->addWidget(farbe1_);
    linie->addWidget(farbe2_);
    linie->addWidget(kopie);
    zahlen->addLayout(linie, 2, 1);
    v->addLayout(zahlen);
    v->addStretch();

    // Font size and decimals live in IntEinstellungen and are written directly, while the line
    // width below belongs to ErgebnisOptionen and therefore goes through CheckAusgabe.
    connect(schrift_, &QSpinBox::valueChanged, this, [this](int w) {
        if (Gesperrt()) return;
        IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = w;
        ZeichneImFolgendenAusschnitt();
    });
    connect(nachkomma_, &QSpinBox::valueChanged, this, [this](int w) {
        if (Gesperrt()) return;
        IntEinstellungen[EinstPos::Nachkommastellen] = w;
        ZeichneImFolgendenAusschnitt();
    });
    connect(dicke_, &QSpinBox::valueChanged, this, [this] { CheckAusgabe(); });
    connect(farbe1_, &QPushButton::clicked, this, [this] { FarbeClick(1); });
    connect(farbe2_, &QPushButton::clicked, this, [this] { FarbeClick(2); });
    connect(kopie, &QToolButton::clicked, this, &TErgGlobalFrm::BtnCopyBildClick);
}

// Builds the two section filters: show only the ticked sections, or hide the ticked ones. Each
// consists of a box that switches the filter on and a list that is enabled with it.
void TErgGlobalFrm::BaueSeite3(QWidget* s)
{
    auto* v = new QVBoxLayout(s);
    Eng(v);
    nurQuerschnitte_ = Box(s, "CheckNurQuerschnitte");
    listeQuerschnitte_ = new QListWidget(s);
    listeQuerschnitte_->setObjectName("ListeQuerschnitte");
    querschnitteWeg_ = Box(s, "CheckQuerschnitteWeg");
    listeQuerschnitteWeg_ = new QListWidget(s);
    listeQuerschnitteWeg_->setObjectName("ListeQuerschnitteWeg");
    for (QWidget* w : std::initializer_list<QWidget*>{nurQuerschnitte_, listeQuerschnitte_, querschnitteWeg_,
                                                      listeQuerschnitteWeg_})
        v->addWidget(w);
    connect(nurQuerschnitte_, &QCheckBox::toggled, this,
            [this] { FilterClick(nurQuerschnitte_, listeQuerschnitte_); });
    connect(querschnitteWeg_, &QCheckBox::toggled, this,
            [this] { FilterClick(querschnitteWeg_, listeQuerschnitteWeg_); });
    for (QListWidget* l : {listeQuerschnitte_, listeQuerschnitteWeg_})
        connect(l, &QListWidget::itemChanged, this, [this] { QuerschnittNameClick(); });
    // Gives the lists the disabled look that fits their unticked boxes. FilterClick reads both
    // boxes, both lists and linie_ from page one, so these calls must stay behind the creation of
    // all of them.
    FilterClick(nurQuerschnitte_, listeQuerschnitte_);
    FilterClick(querschnitteWeg_, listeQuerschnitteWeg_);
}

// True while FormShow loads the controls. A handler that writes shared state from controls has to
// ask this first, or it would store values that are only half loaded.
bool TErgGlobalFrm::Gesperrt() const { return laedt_; }

// Copies the ticks and filter switches into ErgebnisOptionen without drawing; the callers see to
// that. The index in each vector is the row in the list, which FuelleListen keeps equal to the
// index in QSListe: three rows with the middle one ticked give false, true, false.
void TErgGlobalFrm::ListenUebernehmen()
{
    TErgebnisOptionen& o = ErgebnisOptionen;
    auto haken = [](QListWidget* l, std::vector<bool>& v) {
        v.assign(static_cast<std::size_t>(l->count()), false);
        for (int i = 0; i < l->count(); ++i) v[static_cast<std::size_t>(i)] = l->item(i)->checkState() == Qt::Checked;
    };
    haken(listeQuerschnitte_, o.ListeQuerschnitte);
    haken(listeQuerschnitteWeg_, o.ListeQuerschnitteWeg);
    o.NurQuerschnitte = nurQuerschnitte_->isChecked();
    o.QuerschnitteWeg = querschnitteWeg_->isChecked();
    o.VerformungLinie = linie_->isChecked();
}

// Gathers the state of the controls into ErgebnisOptionen, passes it to the free function of the
// same name and applies the title, slider caption and enabling that come back. Does nothing while
// the window is loading.
void TErgGlobalFrm::CheckAusgabe()
{
    if (Gesperrt()) return;
    TErgebnisOptionen& o = ErgebnisOptionen;
    if (QAbstractButton* k = groessen_->checkedButton()) {
        // The deformed shape, once chosen, starts where its largest displacement can be seen.
        if (groessen_->id(k) == Ergebnisgroesse::Verformung && o.Groesse != Ergebnisgroesse::Verformung) {
            // Without the blocker, setValue would call this method again while o.Groesse still
            // holds the former quantity, and the start value would be worked out a second time
            // from the new one.
            const QSignalBlocker sperre(verformung_);
            verformung_->setValue(VerformungsStart(verformung_->value()));
        }
        o.Groesse = groessen_->id(k);
        // Both reaction buttons have the same id, so only the name shows which of them is checked.
        o.AuflagerLokal = k->objectName() == "CheckAuflagerLokal";
    }
    o.Skalierung = skalierung_->value();
    o.Verformung = verformung_->value();
    o.KnotenX = knotenX_->isChecked();
    o.KnotenY = knotenY_->isChecked();
    o.KnotenPhi = knotenP_->isChecked();
    o.NurExtrema = Element<QCheckBox>("CheckMaxMin")->isChecked();
    o.Linienbreite = dicke_->value();
    ListenUebernehmen();

    // The qualification is needed: inside the class the plain name means the member, which takes
    // no argument.
    const TAusgabeTexte t = rahmex::CheckAusgabe(o);
    beschriftung_->setText(Q(t.Titel));
    for (QWidget* w : std::initializer_list<QWidget*>{knotenX_, knotenY_, knotenP_, label2_}) w->setEnabled(t.KnotenAktiv);
    label2_->setToolTip(t.KnotenAktiv ? S("Einheiten [mm] und [mrad]", "Units [mm] and [mrad]") : QString());
    labelSkalierung_->setText(Q(t.Reglertext));
    skalierung_->setVisible(!t.VerformungRegler);
    verformung_->setVisible(t.VerformungRegler);
}

void TErgGlobalFrm::GroesseGewaehlt() { CheckAusgabe(); }

// Stores a plain option as 1 or 0 at its position. FormShow ticks the box only for exactly 1, so
// any other stored value appears as unticked.
void TErgGlobalFrm::Anzeigeoption(QCheckBox* box, int position)
{
    if (Gesperrt()) return;
    IntEinstellungen[position] = box->isChecked() ? 1 : 0;
    ZeichneImFolgendenAusschnitt();
}

// Packs the two boxes into one stored number; FormShow unpacks it with QuerschnittsgrafikBoxen.
// The large box is the first argument, the small one the second.
void TErgGlobalFrm::QuerschnittsgrafikClick()
{
    if (Gesperrt()) return;
    IntEinstellungen[EinstPos::Querschnittsgrafik] =
        QuerschnittsgrafikWert(Element<QCheckBox>("CheckQuerschnittGrafik")->isChecked(),
                               Element<QCheckBox>("CheckQuerschnittGrafik2")->isChecked());
    NeuZeichnen();
}

// Serves the name box, the line option and every tick in the two lists. The box is looked up by a
// fixed name, so the entry for Querschnittsnamen in Anzeigeoptionen() must bear the name
// CheckQuerschnittName.
void TErgGlobalFrm::QuerschnittNameClick()
{
    if (Gesperrt()) return;
    IntEinstellungen[EinstPos::Querschnittsnamen] = Element<QCheckBox>("CheckQuerschnittName")->isChecked() ? 1 : 0;
    ListenUebernehmen();
    NeuZeichnen();
}

// Switching a filter off greys its list but leaves the ticks in place, so they count again when it
// is switched on. There is no check of the lock, as the constructor calls this directly to set up
// the lists.
void TErgGlobalFrm::FilterClick(QCheckBox* box, QListWidget* liste)
{
    const bool an = box->isChecked();
    liste->setEnabled(an);
    QPalette p = liste->palette();
    p.setColor(QPalette::Base, an ? palette().color(QPalette::Window) : QColor(0xE0, 0xE0, 0xE6));
    liste->setPalette(p);
    ListenUebernehmen();
    NeuZeichnen();
}

void TErgGlobalFrm::FuelleListen(bool neu)
{
    TErgebnisOptionen& o = ErgebnisOptionen;
    // A changed item would otherwise call QuerschnittNameClick, and ListenUebernehmen could then
    // overwrite the very vectors from which the ticks are being read.
    const QSignalBlocker a(listeQuerschnitte_), b(listeQuerschnitteWeg_);
    auto fuelle = [&](QListWidget* l, const std::vector<bool>& haken) {
        // Rows are made anew if asked for or if their number no longer fits: with 3 rows and 4
        // sections the list is emptied and the loop adds 4. Otherwise the rows stay, and only text
        // and tick are refreshed, which also picks up renamed sections.
        if (neu || l->count() != QSListe.Count()) l->clear();
        for (int i = 0; i < QSListe.Count(); ++i) {
            if (i >= l->count()) {
                // Constructed with the list as parent, the item appends itself as the last row and
                // belongs to the list, so l->item(i) finds it just below.
                auto* e = new QListWidgetItem(l);
                e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            }
            QListWidgetItem* e = l->item(i);
            e->setText(Q(QSListe[i].Name));
            e->setCheckState(Angehakt(haken, i) ? Qt::Checked : Qt::Unchecked);
        }
    };
    fuelle(listeQuerschnitte_, o.ListeQuerschnitte);
    fuelle(listeQuerschnitteWeg_, o.ListeQuerschnitteWeg);
}

void TErgGlobalFrm::SetzeFarbe(QPushButton* panel, platform::Farbe f)
{
    panel->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(platform::ZuQColor(f).name()));
    // Keeps the colour value itself on the button, readable without taking the style sheet apart.
    panel->setProperty("farbe", static_cast<unsigned>(f));
}

// The choice is made on a copy, so cancelling changes nothing. An accepted colour goes to
// ErgebnisOptionen, to the button and to IntEinstellungen, which must stay in step. Any number
// other than 1 means the second colour.
void TErgGlobalFrm::FarbeClick(int nummer)
{
    TErgebnisOptionen& o = ErgebnisOptionen;
    platform::Farbe& f = nummer == 1 ? o.Farbe1 : o.Farbe2;
    platform::Farbe neu = f;
    if (!FarbWahl || !FarbWahl(neu)) return;
    f = neu;
    SetzeFarbe(nummer == 1 ? farbe1_ : farbe2_, neu);
    IntEinstellungen[nummer == 1 ? EinstPos::ErgebnisFarbe1 : EinstPos::ErgebnisFarbe2] = static_cast<int>(neu);
    CheckAusgabe();
}

void TErgGlobalFrm::FormShow()
{
    // Guards the loading below. Without it, setting verformung_ would already run CheckAusgabe,
    // which would store the old value of dicke_ in o.Linienbreite before that option has been read
    // into the field.
    laedt_ = true;
    TErgebnisOptionen& o = ErgebnisOptionen;
    const bool neu = ErgebnisfensterGezeigt(o);
    verformung_->setValue(o.Verformung);
    for (const TAnzeigeoption& a : Anzeigeoptionen())
        Element<QCheckBox>(a.Name)->setChecked(IntEinstellungen[a.Position] == 1);
    bool band = false, bilder = false;
    // If the stored number cannot be split into the two boxes, the result is false and both keep
    // their present state.
    if (QuerschnittsgrafikBoxen(IntEinstellungen[EinstPos::Querschnittsgrafik], band, bilder)) {
        Element<QCheckBox>("CheckQuerschnittGrafik")->setChecked(band);
        Element<QCheckBox>("CheckQuerschnittGrafik2")->setChecked(bilder);
    }
    Element<QCheckBox>("CheckLast")->setChecked(false);
    Element<QCheckBox>("CheckFedern")->setChecked(FedernAnzeigen);
    dicke_->setValue(o.Linienbreite);
    SetzeFarbe(farbe1_, o.Farbe1);
    SetzeFarbe(farbe2_, o.Farbe2);
    nachkomma_->setValue(IntEinstellungen[EinstPos::Nachkommastellen]);
    schrift_->setValue(IntEinstellungen[EinstPos::ErgebnisSchriftgroesse]);
    FuelleListen(neu);
    // The lock must be released before the call of CheckAusgabe, which would otherwise return at
    // once. That call also writes back the controls not loaded here, such as the chosen quantity,
    // the scale and the node boxes, so for these the window's own state counts.
    laedt_ = false;
    offen_ = true;
    CheckAusgabe();
}

void TErgGlobalFrm::FormClose()
{
    // Only a window loaded by FormShow has values worth saving. The flag also makes a second call
    // without a new showing do nothing.
    if (!offen_) return;
    offen_ = false;
    TErgebnisOptionen& o = ErgebnisOptionen;
    o.Verformung = verformung_->value();
    o.Linienbreite = dicke_->value();
    ErgebnisfensterGeschlossen(o);
}

void TErgGlobalFrm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. The controls are still loaded then, so placing and loading are skipped.
    if (e->spontaneous()) return;
    // Above the main window only, so the program's dialogs and other windows can cover it.
    platform::UeberHauptfenster(*this, GraphEingabe);
    // At the corner of the drawing, clear of the menus and the tool bar; where the user left it
    // once moved.
    platform::PlatziereNachRegel(*this, [this] { Platziere(); });
    FormShow();
}

// At the corner of the drawing, and there again whenever the main window or its bars move, till
// the user moves it.
void TErgGlobalFrm::Platziere()
{
    // Without a main window the corner of the available screen area takes its place.
    const QPoint ecke = GraphEingabe ? Arbeitsecke(*GraphEingabe) : platform::VerfuegbarerBereich(*this).topLeft();
    platform::PlatziereFenster(*this, ecke + QPoint(5, 5));
    platform::Begleite(*this, {GraphEingabe}, [this] { Platziere(); });
    // The report, Select and the pictures stand beside it.
    if (GraphEingabe) platform::PlatzGeben(*this, *GraphEingabe);
}

void TErgGlobalFrm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Closing the window hides it too, so Escape and the close button also reach FormClose here. A
    // hide by the window system leaves the window open in this sense.
    if (!e->spontaneous()) FormClose();
}

// Unticking runs the toggled handlers, which copy boxes and lists into ErgebnisOptionen. The reset
// of the options therefore follows them, so that these copies do not overwrite it.
void TErgGlobalFrm::ErgebnisfensterZuruecksetzen()
{
    nurQuerschnitte_->setChecked(false);
    querschnitteWeg_->setChecked(false);
    linie_->setChecked(false);
    ErgebnisfilterZuruecksetzen(ErgebnisOptionen);
    seiten_->setCurrentIndex(0);
}

// Only shrinks the window to its title strip. It is not hidden, so FormClose does not run and the
// settings stay in force.
void TErgGlobalFrm::BtnZuClick()
{
    setFixedSize(Breite, HoeheZu);
    btnZu_->hide();
    btnAuf_->show();
}

void TErgGlobalFrm::BtnAufClick()
{
    setFixedSize(Breite, Hoehe);
    btnAuf_->hide();
    btnZu_->show();
}

void TErgGlobalFrm::BtnCopyBildClick()
{
    // The viewer keeps a copy of its own.
    const platform::Picture bild = ErgebnisBild();
    // The title string and bild live no longer than this function, so the pointers are good for
    // the duration of the call only.
    ShowMetaFileFuer(KopieTitel(beschriftung_->text().toStdString()).c_str(), &bild, SystemDateiName.c_str());
}

// Handles the window's shortcuts and returns true if the key is used up. Escape works from any
// control; the drawing commands need the numeric keypad, so a minus from the main keyboard still
// reaches the focused field.
bool TErgGlobalFrm::Taste(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (!(e->modifiers() & Qt::KeypadModifier) || !GraphEingabe) return false;
    switch (e->key()) {
    case Qt::Key_Asterisk: GraphEingabe->BtnZoomAllClick(); return true;
    case Qt::Key_Plus: GraphEingabe->BtnZoomInClick(); return true;
    case Qt::Key_Minus: GraphEingabe->BtnZoomOutClick(); return true;
    case Qt::Key_Slash: NeuZeichnen(); return true;
    default: return false;
    }
}

// Reached when the window itself has the focus or a control has passed the key on; keys going to a
// control are seen first by eventFilter.
void TErgGlobalFrm::keyPressEvent(QKeyEvent* e)
{
    if (!Taste(e)) QWidget::keyPressEvent(e);
}

bool TErgGlobalFrm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && Taste(static_cast<QKeyEvent*>(e))) return true;
    // A press on one of the listed labels checks its radio button, which leads through
    // buttonToggled to CheckAusgabe. If the button is already checked, nothing is toggled and
    // nothing is drawn anew. Names outside the table pass on to the base class.
    if (e->type() == QEvent::MouseButtonPress)
        for (const TKnopflabel& l : knopflabels)
            if (o->objectName() == l.name) {
                if (auto* r = Element<QRadioButton>(l.knopf)) r->setChecked(true);
                return true;
            }
    return QWidget::eventFilter(o, e);
}

// Sets every text that depends on the language and can be called at any time after the pages are
// built. A control with a caption or hint in two languages has to be added here, not only where it
// is created.
void TErgGlobalFrm::WechselSprache()
{
    setWindowTitle(S("Ergebnisse", "Results"));
    btnZu_->setToolTip(S("Fenster klein", "Minimize window"));
    btnAuf_->setToolTip(S("Fenster normal", "Enlarge window"));
    for (const TGroessenknopf& k : knoepfe)
        if (*k.deutsch) Element<QRadioButton>(k.name)->setToolTip(S(k.deutsch, k.englisch));
    for (const TKnopflabel& l : knopflabels) {
        QLabel* b = Element<QLabel>(l.name);
        b->setText(S(l.text, l.textEnglisch));
        if (*l.deutsch) b->setToolTip(S(l.deutsch, l.englisch));
    }
    // These two have no fixed caption in knoepfe, because theirs differs between the languages.
    Element<QRadioButton>("CheckEB")->setText(S("el. Bettg.", "el. beddg."));
    Element<QRadioButton>("CheckW")->setText(S("Verformung", "Displacemt."));
    knotenX_->setToolTip(S("Knotenverschiebung in x-Richtung in [mm]", "Nodal deformation in x-direction in [mm]"));
    knotenY_->setToolTip(S("Knotenverschiebung in y-Richtung in [mm]", "Nodal deformation in y-direction in [mm]"));
    knotenP_->setToolTip(S("Knotenverdrehung in [mrad]", "Nodal rotation in [mrad]"));
    label2_->setText(S("Beschriftg. Knoten", "Marking of nodes"));
    // Holds until the next CheckAusgabe, which replaces it with the caption that suits the current
    // quantity.
    labelSkalierung_->setText(S("Skalierung / Größe", "Scale / Size"));
    seiten_->setTabText(0, S("Ergebnistyp", "Type"));
    seiten_->setTabText(1, S("Darstellung Erg.", "Display results"));
    seiten_->setTabText(2, S("Ausgabe", "Display options"));
    for (const TAnzeigeoption& a : Anzeigeoptionen()) Element<QCheckBox>(a.Name)->setText(S(a.Deutsch, a.Englisch));
    Element<QCheckBox>("CheckMaxMin")->setToolTip(S("Nur Extrema beschriften", "Show extrema only"));
    Element<QCheckBox>("CheckLast")->setText(S("Belastung", "External loads"));
    Element<QCheckBox>("CheckFedern")->setText(S("Federn", "Springs"));
    Element<QCheckBox>("CheckQuerschnittGrafik")->setText(S("Querschnitt Grafik", "Section, graphic"));
    Element<QLabel>("Label1")->setText(S("Liniendicke und Farbe", "Line thickness and color"));
    Element<QLabel>("Label10")->setText(S("Nachkommastellen", "Number of post decimals"));
    Element<QLabel>("Label11")->setText(S("Schriftgröße", "Font size"));
    farbe1_->setToolTip(S("Linienfarbe #1", "Line color #1"));
    farbe2_->setToolTip(S("Linienfarbe #2", "Line color #2"));
    Element<QToolButton>("BtnCopyBild")->setToolTip(S("Kopie der Grafik als Metafile", "Copy graphic as metafile"));
    nurQuerschnitte_->setText(S("Ergebnisse nur für Querschnittstypen", "Display following beams only"));
    querschnitteWeg_->setText(S("Folgende Stäbe ausblenden", "Hide following beams"));
    // Shown: the title of the quantity and the slider's caption in the new language at once.
    if (offen_) CheckAusgabe();
}

// Creates the window on first use, so calling this merely to ask for its state also builds it. The
// reference is valid until EntferneErgGlobalFrm().
TErgGlobalFrm& ErgGlobalFrm()
{
    if (!instanzErgGlobalFrm) instanzErgGlobalFrm = std::make_unique<TErgGlobalFrm>();
    return *instanzErgGlobalFrm;
}

// Does nothing if no window exists. A later call of ErgGlobalFrm() builds a new one with the
// controls in their initial state.
void EntferneErgGlobalFrm() { instanzErgGlobalFrm.reset(); }

} // namespace rahmex
