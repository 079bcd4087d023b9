/*
 * Runs the editor page for spun-concrete sections under fire, with inner tabs for the section,
 * temperatures, material laws and reduction factors. The input lives in e_.SB: Zeige puts it into
 * the widgets, Lies takes it back. Edits end in Aktualisiere, which reads the input, updates the
 * temperatures and from them the material list, curves and memos, then repaints and calls
 * BeiAenderung. The paint callbacks compute little themselves and draw from e_, gesetz_, faktor_
 * and fehler_, so these must be current before a repaint. While zeigt_ is set, the refresh is held
 * back.
 */
#include "rahmex/sections/gui/TSBSeite.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/sections/SchleuderbetonSkizzen.h"
#include "rahmex/sections/SchleuderbetonTexte.h"
#include "rahmex/sections/gui/SeitenHilfen.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/XYDiagramm.h"

namespace rahmex {

using namespace seiten;

namespace {

// Ctrl+A selects the whole text of a memo.
class AllesWaehlen : public QObject {
public:
    using QObject::QObject;
    // Must be installed only on a QPlainTextEdit, because the cast of o is unchecked. Returning
    // true consumes the key press; other events pass on to the memo.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_A && (k->modifiers() & Qt::ControlModifier)) {
                static_cast<QPlainTextEdit*>(o)->selectAll();
                return true;
            }
        }
        return false;
    }
};

// The memo is read-only but can still be selected and copied by mouse and keyboard. No wrapping
// and a fixed-width font keep the columns of tables aligned. The event filter is a child of the
// memo and is deleted with it.
QPlainTextEdit* Memo(QWidget* eltern, const char* name)
{
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m->installEventFilter(new AllesWaehlen(m));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f("Courier New");
    // Lets Qt pick another fixed-width font where Courier New is not installed.
    f.setStyleHint(QFont::Monospace);
    m->setFont(f);
    return m;
}

QSpinBox* Zaehler(QWidget* eltern, const char* name, int min, int max)
{
    auto* z = new QSpinBox(eltern);
    z->setObjectName(name);
    z->setRange(min, max);
    return z;
}

platform::PaintSurface* Flaeche(QWidget* eltern, const char* name)
{
    auto* pb = new platform::PaintSurface(eltern);
    pb->setObjectName(name);
    pb->setMinimumSize(260, 220);
    return pb;
}

// Limits the selection to the new list, so index 5 with three texts becomes 2 and -1 becomes 0. At
// least one text is required: with none the upper bound would be -1, below the lower bound 0,
// which std::clamp does not allow.
void FuelleTexte(QComboBox* b, const std::vector<std::string>& texte, int auswahl)
{
    Fuelle(b, texte, std::clamp(auswahl, 0, static_cast<int>(texte.size()) - 1));
}

// Leaves an unchanged text alone, because setPlainText would drop the user's selection and scroll
// position on each refresh. The comparison works only for text without carriage returns, since
// toPlainText returns plain line feeds; callers therefore pass longer texts through OhneCR.
void SetzeMemo(QPlainTextEdit* m, const std::string& t)
{
    if (m->toPlainText().toStdString() != t) m->setPlainText(Q(t));
}

// Turns "a\r\nb" into "a\nb", the form in which the memo returns its text.
std::string OhneCR(std::string t)
{
    std::erase(t, '\r');
    return t;
}

} // namespace

TSBSeite::TSBSeite(QWidget* eltern) : QWidget(eltern)
{
    setObjectName("TypSB");
    innen_ = new QTabWidget(this);
    innen_->setObjectName("PageControl1");
    auto* s1 = new QWidget(innen_);
    s1->setObjectName("TS_SB_1");
    auto* s2 = new QWidget(innen_);
    s2->setObjectName("TS_SB_2");
    auto* s3 = new QWidget(innen_);
    s3->setObjectName("TS_SB_3");
    auto* s4 = new QWidget(innen_);
    s4->setObjectName("TS_SB_4");
    for (QWidget* w : {s1, s2, s3, s4}) innen_->addTab(w, QString());

    // Inner page "Querschnitt".
    auto* g = new QGridLayout;
    int z = 0;
    // Adds one row of caption, input and optional second widget. The label is passed as a
    // reference to the pointer because it is created here and stored in the member; z then points
    // to the next free row.
    auto zeile = [&](QLabel*& l, QWidget* a, QWidget* b = nullptr) {
        l = new QLabel(s1);
        g->addWidget(l, z, 0);
        g->addWidget(a, z, 1);
        if (b) g->addWidget(b, z, 2);
        ++z;
    };
    brandDauer_ = Liste(s1, "BoxBrandDauer");
    // The entries are added in index order because Lies stores the list index itself as
    // BrandDauer.
    for (int k = 0; k <= 6; ++k) brandDauer_->addItem(Q(SBBrandDauerText(k)));
    zeile(lDauer_, brandDauer_);
    anzRinge_ = Feld(s1, "EditAnzRinge");
    upDownRinge_ = Zaehler(s1, "UpDownAnzRinge", 1, MaxSBRinge);
    upDownRinge_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    upDownRinge_->setMaximumWidth(40);
    zeile(lRinge_, anzRinge_, upDownRinge_);
    ringe_ = new QSlider(Qt::Horizontal, s1);
    ringe_->setObjectName("TrackBarRinge");
    ringe_->setRange(0, 8);
    teilung_ = new QLabel(s1);
    teilung_->setObjectName("PanelRingeTeilung");
    zeile(lTeilung_, ringe_, teilung_);
    qTyp_ = Liste(s1, "QTypSB");
    zeile(lTyp_, qTyp_);
    da_ = Feld(s1, "EditDa");
    da2_ = Feld(s1, "EditDa2");
    zeile(lDa_, da_, da2_);
    lDa2_ = new QLabel("D.2", s1);
    // zeile has already moved z on, so the caption for the second diameter goes to z - 1, the row
    // of da_ and da2_.
    g->addWidget(lDa2_, z - 1, 3);
    di_ = Feld(s1, "EditDi");
    zeile(lDi_, di_);
    beton_ = Liste(s1, "AuswahlBetonSB");
    for (int i = 0; i < AnzahlSBBetonklassen; ++i) beton_->addItem(Q(SBBetonklasseText(i)));
    zeile(lBeton_, beton_);
    feuchte_ = Liste(s1, "AuswahlFeuchte");
    for (int i = 0; i < 3; ++i) feuchte_->addItem(Q(SBFeuchteText(i)));
    zuschlag_ = Liste(s1, "AuswahlZuschlag");
    for (int i = 0; i < 4; ++i) zuschlag_->addItem(Q(SBZuschlagText(i)));
    lf_ = Liste(s1, "AuswahlLF");
    for (int i = 0; i < 2; ++i) lf_->addItem(Q(SBLeitfaehigkeitText(i)));
    g->addWidget(feuchte_, z++, 0, 1, 3);
    g->addWidget(zuschlag_, z++, 0, 1, 3);
    g->addWidget(lf_, z++, 0, 1, 3);

    auto* bew = new QGridLayout;
    lLage1_ = new QLabel(s1);
    lLage2_ = new QLabel(s1);
    lAnz_ = new QLabel(s1);
    lDM_ = new QLabel(s1);
    lD_ = new QLabel(s1);
    lEpsV_ = new QLabel(s1);
    lStahl_ = new QLabel(s1);
    lKW_ = new QLabel(s1);
    anzA1_ = Zaehler(s1, "EditAnzA1", 0, 99);
    anzA2_ = Zaehler(s1, "EditAnzA2", 0, 99);
    dma1_ = Liste(s1, "ListDMA1");
    dma2_ = Liste(s1, "ListDMA2");
    as1_ = new QLabel(s1);
    as1_->setObjectName("LabelAsSB1");
    as2_ = new QLabel(s1);
    as2_->setObjectName("LabelAsSB2");
    d1_ = Feld(s1, "EditD1_SB");
    d2_ = Feld(s1, "EditD2_SB");
    epsV1_ = Feld(s1, "EditEpsV1");
    epsV2_ = Feld(s1, "EditEpsV2");
    stahl1_ = Liste(s1, "AuswahlStahlSB1");
    stahl2_ = Liste(s1, "AuswahlStahlSB2");
    kw1_ = Liste(s1, "AuswahlKaltWarm1");
    kw2_ = Liste(s1, "AuswahlKaltWarm2");
    for (QComboBox* b : {stahl1_, stahl2_})
        for (int i = 0; i < 2; ++i) b->addItem(Q(SBStahlText(i)));
    // The empty entry is the column of the computed steel areas, which has no heading. It has to
    // stay in the array so that the later headings keep their columns.
    QLabel* kopf[] = {lAnz_, lDM_, nullptr, lD_, lEpsV_, lStahl_, lKW_};
    for (int k = 0; k < 7; ++k)
        if (kopf[k]) bew->addWidget(kopf[k], 0, k + 1);
    bew->addWidget(lLage1_, 1, 0);
    bew->addWidget(lLage2_, 2, 0);
    // Both rows use the order of kopf; entry k goes to column k + 1 because column 0 holds the
    // layer caption.
    QWidget* lage1[] = {anzA1_, dma1_, as1_, d1_, epsV1_, stahl1_, kw1_};
    QWidget* lage2[] = {anzA2_, dma2_, as2_, d2_, epsV2_, stahl2_, kw2_};
    for (int k = 0; k < 7; ++k) {
        bew->addWidget(lage1[k], 1, k + 1);
        bew->addWidget(lage2[k], 2, k + 1);
    }
    pbq_ = Flaeche(s1, "PBQ");
    auto* oben = new QHBoxLayout;
    oben->addLayout(g);
    oben->addWidget(pbq_, 1);
    auto* v1 = new QVBoxLayout(s1);
    v1->addLayout(oben, 1);
    v1->addLayout(bew);

    // Inner page "Temperaturen".
    pbt_ = Flaeche(s2, "PBT");
    memoTemp_ = Memo(s2, "MemoTemp2");
    auto* h2 = new QHBoxLayout(s2);
    h2->addWidget(pbt_, 2);
    h2->addWidget(memoTemp_, 1);

    // Inner page "Baustoffe".
    baustoffe_ = Liste(s3, "ComboBoxBaustoffe");
    nurZug_ = new QCheckBox(s3);
    nurZug_->setObjectName("CheckStahl");
    pbm_ = Flaeche(s3, "PBM");
    memoBS_ = Memo(s3, "MemoBS");
    auto* k3 = new QHBoxLayout;
    k3->addWidget(baustoffe_, 1);
    k3->addWidget(nurZug_);
    auto* h3 = new QHBoxLayout;
    h3->addWidget(pbm_, 2);
    h3->addWidget(memoBS_, 1);
    auto* v3 = new QVBoxLayout(s3);
    v3->addLayout(k3);
    v3->addLayout(h3, 1);

    // Inner page "Faktoren etc.".
    faktoren_ = Liste(s4, "ComboBoxFaktoren");
    for (const std::string& t : SBFaktorTexte()) faktoren_->addItem(Q(t));
    temperatur_ = Feld(s4, "EditTemperatur");
    // Start value for the factor page. It is not part of SBSeite, so loading another section
    // leaves the entered temperature as it is.
    temperatur_->setText("1000");
    lTemp_ = new QLabel("T [°C] =", s4);
    pbf_ = Flaeche(s4, "PB_SB_4");
    memoFaktoren_ = Memo(s4, "MemoFaktoren");
    auto* k4 = new QHBoxLayout;
    k4->addWidget(faktoren_, 1);
    k4->addWidget(lTemp_);
    k4->addWidget(temperatur_);
    auto* h4 = new QHBoxLayout;
    h4->addWidget(pbf_, 2);
    h4->addWidget(memoFaktoren_, 1);
    auto* v4 = new QVBoxLayout(s4);
    v4->addLayout(k4);
    v4->addLayout(h4, 1);

    auto* v = new QVBoxLayout(this);
    v->addWidget(innen_);

    // This and the other paint callbacks run whenever Qt repaints, possibly long after the last
    // edit, and so use the stored state.
    pbq_->OnPaint = [this](platform::Canvas& c) {
        ZeichneSBQuerschnitt(c, pbq_->width(), pbq_->height(), e_.SB);
        ZeichneFehler(c);
    };
    pbt_->OnPaint = [this](platform::Canvas& c) {
        const int b = pbt_->width(), h = pbt_->height();
        const int n = std::min(SBRingAnzahl(e_.SB), MaxSBRinge);
        std::vector<double> x, y;
        // Aktualisiere empties the memo when no temperatures were computed, so the memo text also
        // tells whether there is a curve to draw. Without it x and y stay empty and the diagram
        // gets zero points.
        if (e_.Feld.TempFeldAnzahl() > 0 && !memoTemp_->toPlainText().isEmpty())
            for (const Diagrammpunkt& p : TemperaturDiagramm(e_.Feld, SBBrandgeometrie(e_.SB), n, e_.SB.RingTeilung)) {
                x.push_back(p.r);
                y.push_back(p.T);
            }
        ZeichneRahmen(c, b, h, true);
        ZeichneXYDiagramm(c, x.data(), y.data(), static_cast<int>(x.size()), IntEinstellungen[EinstPos::Stiftbreite1],
                          static_cast<platform::Farbe>(IntEinstellungen[EinstPos::Stiftfarbe1]), h, b, 8, "Radius",
                          "Temperatur", 0);
        ZeichneRahmen(c, b, h, false);
        ZeichneFehler(c);
    };
    pbm_->OnPaint = [this](platform::Canvas& c) {
        ZeichneKurve(c, pbm_, gesetz_, "Eps [mm/m]", "Sigma [N/mm²]");
        ZeichneFehler(c);
    };
    pbf_->OnPaint = [this](platform::Canvas& c) {
        // The first five entries, 0 to 4, are factors over temperature; from index 5 on the curve
        // is a stress-strain law and needs other axis titles.
        const bool gesetz = faktoren_->currentIndex() >= 5;
        ZeichneKurve(c, pbf_, faktor_, gesetz ? "Eps [mm/m]" : "T [°C]", gesetz ? "Sigma [N/mm²]" : "Faktor [-]");
    };

    // qTyp_, the two steel lists and the ring spin box are missing from these loops because they
    // have handlers of their own, connected below, which lead to Aktualisiere as well.
    for (QLineEdit* e : {anzRinge_, da_, da2_, di_, d1_, d2_, epsV1_, epsV2_, temperatur_})
        connect(e, &QLineEdit::textChanged, this, [this] { Aktualisiere(); });
    for (QComboBox* b : {brandDauer_, beton_, feuchte_, zuschlag_, lf_, dma1_, dma2_, kw1_, kw2_, baustoffe_, faktoren_})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { Aktualisiere(); });
    for (QSpinBox* b : {anzA1_, anzA2_}) connect(b, &QSpinBox::valueChanged, this, [this] { Aktualisiere(); });
    // Works one way only: the arrows write the number into the edit, whose textChanged then starts
    // the refresh. Lies takes the ring count from the edit, not from the spin box.
    connect(upDownRinge_, &QSpinBox::valueChanged, this, [this](int n) { anzRinge_->setText(QString::number(n)); });
    connect(ringe_, &QSlider::valueChanged, this, [this] { Aktualisiere(); });
    connect(nurZug_, &QCheckBox::toggled, this, [this] { Aktualisiere(); });
    connect(qTyp_, &QComboBox::currentIndexChanged, this, [this] { QTypSBChange(); });
    connect(stahl1_, &QComboBox::currentIndexChanged, this, [this] { AuswahlStahlSBChange(1); });
    connect(stahl2_, &QComboBox::currentIndexChanged, this, [this] { AuswahlStahlSBChange(2); });
    connect(innen_, &QTabWidget::currentChanged, this, [this] { Aktualisiere(); });
    // Has to come before Zeige, because it fills the list of section types from which Zeige
    // selects. Zeige in turn fills the rolling and bar size lists, which are empty until then.
    WechselSprache();
    Zeige(SBSeite{});
}

// A list without a selection has index -1; std::max turns this into 0, so the indices in e_.SB are
// never negative. Only e_.SB is written, the other parts of e_ stay untouched.
void TSBSeite::Lies()
{
    SBSeite& p = e_.SB;
    p.Form = std::max(0, qTyp_->currentIndex());
    p.Da = S(da_);
    p.Da2 = S(da2_);
    p.Di = S(di_);
    p.D1 = S(d1_);
    p.D2 = S(d2_);
    p.AnzA1 = anzA1_->value();
    p.AnzA2 = anzA2_->value();
    p.DMA1 = std::max(0, dma1_->currentIndex());
    p.DMA2 = std::max(0, dma2_->currentIndex());
    p.EpsV1 = S(epsV1_);
    p.EpsV2 = S(epsV2_);
    p.Beton = std::max(0, beton_->currentIndex());
    p.Stahl1 = std::max(0, stahl1_->currentIndex());
    p.Stahl2 = std::max(0, stahl2_->currentIndex());
    p.Zuschlag = std::max(0, zuschlag_->currentIndex());
    p.Feuchte = std::max(0, feuchte_->currentIndex());
    p.KaltWarm1 = std::max(0, kw1_->currentIndex());
    p.KaltWarm2 = std::max(0, kw2_->currentIndex());
    p.LF = std::max(0, lf_->currentIndex());
    p.BrandDauer = std::max(0, brandDauer_->currentIndex());
    p.AnzRinge = S(anzRinge_);
    p.RingTeilung = ringe_->value();
}

void TSBSeite::Zeige(const SBSeite& s)
{
    // Holds back Aktualisiere, whose call of Lies would otherwise replace e_.SB with a mix of old
    // and new widget values.
    zeigt_ = true;
    e_.SB = s;
    Setze(da_, s.Da);
    Setze(da2_, s.Da2);
    Setze(di_, s.Di);
    Setze(d1_, s.D1);
    Setze(d2_, s.D2);
    Setze(epsV1_, s.EpsV1);
    Setze(epsV2_, s.EpsV2);
    Setze(anzRinge_, s.AnzRinge);
    {
        // The flag alone is not enough for upDownRinge_: its handler does not look at zeigt_ and
        // would replace the ring count just set in the edit with the limited number of the spin
        // box.
        const QSignalBlocker a(anzA1_), b(anzA2_), c(ringe_), d(upDownRinge_);
        anzA1_->setValue(s.AnzA1);
        anzA2_->setValue(s.AnzA2);
        ringe_->setValue(s.RingTeilung);
        upDownRinge_->setValue(std::clamp(SBRingAnzahl(s), 1, MaxSBRinge));
    }
    Waehle(qTyp_, s.Form);
    Waehle(beton_, s.Beton);
    Waehle(feuchte_, s.Feuchte);
    Waehle(zuschlag_, s.Zuschlag);
    Waehle(lf_, s.LF);
    Waehle(brandDauer_, s.BrandDauer);
    Waehle(stahl1_, s.Stahl1);
    Waehle(stahl2_, s.Stahl2);
    // What these lists offer depends on the steel, so they follow the steel selection. They take
    // the stored indices directly from s; the conversion in AuswahlStahlSBChange is meant for a
    // change of steel and could alter a stored bar size.
    FuelleTexte(kw1_, SBWalzungTexte(s.Stahl1), s.KaltWarm1);
    FuelleTexte(kw2_, SBWalzungTexte(s.Stahl2), s.KaltWarm2);
    FuelleTexte(dma1_, SBStabgroessenTexte(s.Stahl1), s.DMA1);
    FuelleTexte(dma2_, SBStabgroessenTexte(s.Stahl2), s.DMA2);
    zeigt_ = false;
    // Called instead of Aktualisiere because the second diameter must first be enabled or greyed
    // to suit the loaded shape; the refresh follows from there.
    QTypSBChange();
}

// Refills the lists that depend on the steel of one layer; 1 means the first layer, other values
// the second.
void TSBSeite::AuswahlStahlSBChange(int L)
{
    QComboBox* kw = L == 1 ? kw1_ : kw2_;
    QComboBox* dm = L == 1 ? dma1_ : dma2_;
    const int art = std::max(0, (L == 1 ? stahl1_ : stahl2_)->currentIndex());
    // Both selections have to be read before the lists are refilled, as the old entries are gone
    // afterwards.
    const int w = std::max(0, kw->currentIndex()), i = std::max(0, dm->currentIndex());
    FuelleTexte(kw, SBWalzungTexte(art), w);
    // The same index can mean another diameter in the list of the new steel, so
    // SBStabgroesseNachWechsel converts it. The rolling index above is only limited to the new
    // list.
    FuelleTexte(dm, SBStabgroessenTexte(art), SBStabgroesseNachWechsel(i, art));
    Aktualisiere();
}

// The second diameter can be entered only for the ellipse, index 1. For the circle Aktualisiere
// makes it follow the first one.
void TSBSeite::QTypSBChange()
{
    const bool ellipse = qTyp_->currentIndex() == 1;
    da2_->setEnabled(ellipse);
    Farbe(da2_, ellipse ? platform::clWhite : FeldGrau);
    lDa2_->setEnabled(ellipse);
    Aktualisiere();
}

void TSBSeite::Aktualisiere()
{
    if (zeigt_) return;
    Lies();
    SBSeite& p = e_.SB;
    teilung_->setText(QString::number(p.RingTeilung) + " / 8");
    // A circle has one outer diameter: with Da 0.5 and Da2 0.7, both become 0.5. p.Da2 is set
    // along with the field because Lies has already run and the steps below work with p.
    if (p.Form == SBForm::Kreis && p.Da2 != p.Da) {
        Setze(da2_, p.Da);
        p.Da2 = p.Da;
    }
    as1_->setText(Q(SBLagenText(p, 1)));
    as2_->setText(Q(SBLagenText(p, 2)));

    // Has to precede the lists and curves below, which are derived from the same e_.
    const Temperaturbericht t = AktualisiereTemperaturen(e_);
    // Kept as a member because ZeichneFehler needs it later, during painting.
    fehler_ = t.Fehler;
    const std::string tabelle = t.Fehler ? std::string("Fehler bei der Temperaturermittlung!") : t.Text;
    const SBTemperaturlisten l = SBTemperaturListen(e_);
    // Read before the refill so that the user's material stays selected by position. With position
    // 4 and only three new entries the last one, 2, is taken; no selection becomes 0. An empty
    // list gets -1, which also avoids std::clamp with an upper bound below the lower one.
    const int alt = baustoffe_->currentIndex();
    std::vector<std::string> eintraege = l.Baustoffe;
    Fuelle(baustoffe_, eintraege, eintraege.empty() ? -1 : std::clamp(alt, 0, static_cast<int>(eintraege.size()) - 1));
    // An empty memo also switches off the temperature curve in the paint callback. Otherwise the
    // memo shows the summary, a blank line and the table, or the table or error message alone if
    // there are no materials.
    if (!t.Berechnet)
        SetzeMemo(memoTemp_, "");
    else
        SetzeMemo(memoTemp_, OhneCR(l.Baustoffe.empty() ? tabelle : l.Zusammenfassung + "\r\n\r\n" + tabelle));

    // Comes after the refill, since the index refers to the new list; it is -1 if that list is
    // empty.
    gesetz_ = SBBaustoffKurve(e_, baustoffe_->currentIndex(), nurZug_->isChecked());
    // The choice of tension only is offered just for curves that report StahlWahl.
    nurZug_->setVisible(gesetz_.StahlWahl);
    SetzeMemo(memoBS_, OhneCR(gesetz_.Text));
    faktor_ = SBFaktoren(e_, faktoren_->currentIndex(), S(temperatur_));
    SetzeMemo(memoFaktoren_, OhneCR(faktor_.Text));
    for (platform::PaintSurface* pb : {pbq_, pbt_, pbm_, pbf_}) pb->NeuZeichnen();
    // The owner is told last, when input, results and memos already agree.
    if (BeiAenderung) BeiAenderung();
}

// Shared by the material and factor drawings. Only the length of X is passed on, so Y must hold at
// least as many values.
void TSBSeite::ZeichneKurve(platform::Canvas& c, platform::PaintSurface* pb, const SBKurve& k, const std::string& x,
                            const std::string& y)
{
    const int b = pb->width(), h = pb->height();
    ZeichneRahmen(c, b, h, true);
    ZeichneXYDiagramm(c, k.X.data(), k.Y.data(), static_cast<int>(k.X.size()), IntEinstellungen[EinstPos::Stiftbreite1],
                      static_cast<platform::Farbe>(IntEinstellungen[EinstPos::Stiftfarbe1]), h, b, 8, x, y, 0);
    ZeichneRahmen(c, b, h, false);
}

// Called at the end of a paint callback so that the message lies over the diagram. It also changes
// brush and font without restoring them, which would affect anything drawn afterwards.
void TSBSeite::ZeichneFehler(platform::Canvas& c)
{
    if (!fehler_) return;
    c.SetzeBuerste({platform::RGB(255, 255, 0), platform::BuersteStil::Solid});
    platform::Schrift s = c.AktSchrift();
    s.groesse = 14;
    s.farbe = platform::clRed;
    s.fett = true;
    c.SetzeSchrift(s);
    c.Text(15, 30, "Fehler bei Temperaturermittlung!");
}

void TSBSeite::WechselSprache()
{
    const char* seiten[][2] = {{"Querschnitt", "Cross-section"},
                               {"Temperaturen", "Temperatures"},
                               {"Baustoffe", "Materials"},
                               {"Faktoren etc.", "Factors etc."}};
    for (int i = 0; i < 4; ++i) innen_->setTabText(i, Q(SprachText(seiten[i][0], seiten[i][1])));
    {
        // clear() drops the selection and would signal a change of section type. With signals
        // blocked the entries are only translated and the old index is restored; on the first call
        // the list is empty, and -1 becomes 0, the circle.
        const QSignalBlocker b(qTyp_);
        const int i = qTyp_->currentIndex();
        qTyp_->clear();
        qTyp_->addItems({Q(SprachText("Kreis", "Circle")), Q(SprachText("Ellipse", "Ellipse"))});
        qTyp_->setCurrentIndex(std::max(0, i));
    }
    lDauer_->setText(Q(SprachText("Branddauer", "Fire duration")));
    lRinge_->setText(Q(SprachText("Anzahl Betonringe", "Number of concrete rings")));
    lTeilung_->setText(Q(SprachText("Ringteilung", "Ring division")));
    lTyp_->setText(Q(SprachText("Querschnitt", "Cross-section")));
    lDa_->setText("D.a [m] =");
    lDi_->setText("D.i [m] =");
    lBeton_->setText(Q(SprachText("Beton", "Concrete")));
    lLage1_->setText(Q(SprachText("1. Lage", "1. layer")));
    lLage2_->setText(Q(SprachText("2. Lage", "2. layer")));
    lAnz_->setText(Q(SprachText("Anzahl", "Number")));
    lDM_->setText(Q(SprachText("Durchmesser", "Diameter")));
    lD_->setText("d [m]");
    lEpsV_->setText("Eps.V [mm/m]");
    lStahl_->setText(Q(SprachText("Stahl", "Steel")));
    lKW_->setText(Q(SprachText("Herstellung", "Production")));
    for (QLineEdit* e : {d1_, d2_}) e->setToolTip("nom c = 10 mm + D.s");
    zuschlag_->setToolTip(Q(SprachText("Zuschlag und Reduzierung der Festigkeit bei hoher Temperatur nach EN 1992-1-2, Tab 6.1N",
                                       "Aggregate and reduction of strength at high temperature after EN 1992-1-2, Tab 6.1N")));
    nurZug_->setText(Q(SprachText("nur Zug bis f.yk", "tension only up to f.yk")));
}

} // namespace rahmex
