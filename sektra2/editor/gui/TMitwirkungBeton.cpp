/*
 * Edits the parameters of the concrete's tension stiffening and draws their effect while the user
 * types. SetzeWerte names the MaterialDialog to work on, showEvent copies its MWB values into the
 * fields, and BtnOKClick checks the exponent and writes them back; Cancel leaves them untouched.
 * The fields are the only working copy: the diagram reads their texts anew at each painting. With
 * bibliothek set, the dialog also carries the stored curve shape MWB4 through hidden radio buttons
 * and uses other captions.
 */
#include "sektra2/editor/gui/TMitwirkungBeton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/engine/MitwirkungsDiagramm.h"
#include "sektra2/engine/NeuMaterialDialog.h"
#include "sektra2/editor/gui/QtTexte.h"

namespace sektra2 {

namespace {

// Parses the text at each call, so the diagram and BtnOKClick always work with what the field
// shows now, even a half-typed number.
double Zahl(const QLineEdit* e) { return platform::LiesZahlMitKomma(e->text().toStdString()); }

// Paint box of the diagram; the dialog draws it from the current texts of its fields.
class Diagramm : public QWidget {
public:
    // Takes the drawing as a function, so the widget needs no knowledge of the dialog. The
    // function captures the dialog's this pointer, which holds because the widget is the dialog's
    // child and is destroyed with it.
    Diagramm(QWidget* eltern, std::function<void(platform::Canvas&, int, int)> zeichne)
        : QWidget(eltern), zeichne_(std::move(zeichne))
    {
        setObjectName("PBox");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Qt allows painting on a widget only during its paint event, so the painter and the
        // canvas around it live just for this call.
        QPainter p(this);
        platform::QtCanvas c(p);
        zeichne_(c, width(), height());
    }

private:
    std::function<void(platform::Canvas&, int, int)> zeichne_;
};

} // namespace

TMitwirkungBeton::TMitwirkungBeton(bool bibliothek, QWidget* eltern) : QDialog(eltern), bibliothek_(bibliothek)
{
    setObjectName("MitwirkungBeton");
    setModal(true);
    resize(470, 359);
    setMinimumSize(400, bibliothek ? 330 : 300);
    auto feld = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    epsU_ = feld("EpsVMWtxt");
    n_ = feld("ExpVMWtxt");
    epsCr_ = feld("EpsctTxt");
    // The lambda runs only when the box is painted, so it may use the radio buttons that are
    // created further down.
    pbox_ = new Diagramm(this, [this](platform::Canvas& c, int w, int h) {
        ZeichneMitwirkung(c, w, h, Zahl(epsU_), Zahl(epsCr_), Zahl(n_), englisch_, {bibliothek_, Verlauf()});
    });
    // The stored shape of the reduction: kept, not offered.
    parabel_ = new QRadioButton(this);
    parabel_->setObjectName("CheckParabel");
    wurzel_ = new QRadioButton(this);
    wurzel_->setObjectName("CheckWurzel");
    mittel_ = new QRadioButton(this);
    mittel_->setObjectName("CheckMittel");
    // The group is exclusive by default: checking one shape clears the others. ZeigeVerlauf has to
    // lift this for a moment.
    verlauf_ = new QButtonGroup(this);
    for (QRadioButton* r : {parabel_, wurzel_, mittel_}) {
        verlauf_->addButton(r);
        r->hide();
    }
    l8_ = new QLabel(this);
    l9_ = new QLabel(this);
    l10_ = new QLabel(this);
    l11_ = new QLabel(this);
    l12_ = new QLabel(this);
    for (QLabel* l : {l8_, l9_, l10_}) l->setWordWrap(true);
    for (QLabel* l : {l11_, l12_}) l->setStyleSheet("color: red");
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");

    auto* panel = new QWidget(this);
    panel->setFixedWidth(152);
    auto* v = new QVBoxLayout(panel);
    // Puts the caption above a row of symbol, field and unit; an empty unit adds no label. The
    // labels made here without a parent get the panel as parent when the row joins its layout.
    auto zeile = [v](QLabel* text, const QString& e, QLineEdit* f, const QString& einheit) {
        v->addWidget(text);
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(e));
        h->addWidget(f);
        if (!einheit.isEmpty()) h->addWidget(new QLabel(einheit));
        v->addLayout(h);
    };
    v->addWidget(l11_);
    zeile(l8_, QString::fromUtf8("\u03B5 cr ="), epsCr_, "mm/m");
    v->addWidget(l12_);
    zeile(l9_, QString::fromUtf8("\u03B5 u ="), epsU_, "mm/m");
    zeile(l10_, "n =", n_, "");
    v->addStretch(1);
    v->addWidget(ok_);
    v->addWidget(esc_);
    auto* h = new QHBoxLayout(this);
    h->addWidget(pbox_, 1);
    h->addWidget(panel);

    // QWidget::update has several overloads; qOverload<>() picks the one without arguments, and
    // the signal's text is dropped. update only schedules a repaint, so quick changes can be
    // merged into one.
    for (QLineEdit* e : {epsU_, n_, epsCr_}) connect(e, &QLineEdit::textChanged, pbox_, qOverload<>(&QWidget::update));
    for (QRadioButton* r : {parabel_, wurzel_, mittel_})
        connect(r, &QRadioButton::toggled, pbox_, qOverload<>(&QWidget::update));
    connect(ok_, &QPushButton::clicked, this, &TMitwirkungBeton::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    WechselSprache(false);
}

void TMitwirkungBeton::WechselSprache(bool englisch)
{
    englisch_ = englisch;
    // Hides the function of the same name used in other windows: the language here comes from the
    // argument.
    const auto SprachText = [englisch](const std::string& deutsch, const std::string& english) {
        return Q(DialogText(englisch, deutsch, english));
    };
    esc_->setText(SprachText("Abbrechen", "Cancel"));
    parabel_->setText(SprachText("Parabel", "Parabola"));
    wurzel_->setText(SprachText("Wurzel", "Root"));
    mittel_->setText(SprachText("geom. Mittel aus P+W", "Average of Par+Root"));
    parabel_->setToolTip(SprachText("Parabelfunktion mit beliebigem Exponenten n und mit Scheitel bei eps.u",
                                    "Parabolic function with exponent n and with minimum at eps.u "));
    wurzel_->setToolTip(SprachText("Wurzelfunktion => an der 45°-Linie gespiegelte Parabelfunktion", "Root-function"));
    mittel_->setToolTip(SprachText("Geometrisches Mittel aus der Parabel- und aus der Wurzelfunktion",
                                   "Average of parabola and root-function"));
    // These two headings exist only in German, so both are hidden in English and in the library
    // variant.
    l11_->setText("Betondehnung");
    l12_->setText("Betonstahldehnung");
    if (bibliothek_) {
        setWindowTitle(SprachText("Versteifende Mitwirkung des Betons", "Tension stiffening of concrete tensile zone"));
        l8_->setText(SprachText("Beton wirkt auf Zug voll mit bis Betondehnung in Höhe der Stahlfaser",
                                "Concrete acts full on tension with up to concrete strain at pos. of the outer steel bar"));
        l9_->setText(SprachText("Keine versteifende Wirkung mehr ab Betonstahldehnung",
                                "No more stiffening effect from reinforcement steel strain"));
        l10_->setText(SprachText("Exponent n, bestimmt den Verlauf der Abminderung",
                                 "Exponent n, determines the course of the reduction"));
        l11_->hide();
        l12_->hide();
    } else {
        setWindowTitle(SprachText("Versteifende Mitwirkung des Betons", "Tension Stiffening of Concrete"));
        l8_->setText(SprachText("Beton wirkt auf Zug voll mit bis Betondehnung", "Full tension of concrete till concrete strain"));
        l9_->setText(SprachText("Keine versteifende Wirkung mehr ab Betonstahldehnung",
                                "No stiffening effect after reinforcement strain"));
        l10_->setText(SprachText("Exponent n, bestimmt den Verlauf der Abminderung", "Exponent n, defines shape of reduction"));
        l11_->setVisible(!englisch);
        l12_->setVisible(!englisch);
    }
    // The drawing gets englisch_ as well, and changing the captions does not repaint the box by
    // itself.
    pbox_->update();
}

// Returns Keiner when no button is checked. That is the state in the variant without the library,
// as showEvent calls ZeigeVerlauf only with bibliothek_ set.
int TMitwirkungBeton::Verlauf() const
{
    namespace V = Mitwirkungsverlauf;
    if (parabel_->isChecked()) return V::Parabel;
    if (wurzel_->isChecked()) return V::Wurzel;
    if (mittel_->isChecked()) return V::Mittel;
    return V::Keiner;
}

// Checks the button whose shape equals the stored number. A value that matches none of the three
// leaves them all unchecked; Verlauf() then returns Keiner and BtnOKClick keeps MWB4 as it is.
void TMitwirkungBeton::ZeigeVerlauf(double mwb4)
{
    namespace V = Mitwirkungsverlauf;
    // An exclusive group refuses to uncheck its checked button directly, so a shape from an
    // earlier showing would stay if the new value matches none.
    verlauf_->setExclusive(false);
    parabel_->setChecked(mwb4 == V::Parabel);
    mittel_->setChecked(mwb4 == V::Mittel);
    wurzel_->setChecked(mwb4 == V::Wurzel);
    verlauf_->setExclusive(true);
}

// Keeps only the pointer: the object must live as long as the dialog may use it. Call it before
// showing the window, since the values are read in showEvent.
void TMitwirkungBeton::SetzeWerte(MaterialDialog* d) { d_ = d; }

void TMitwirkungBeton::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Events from the window system, such as restoring a minimised window, must not overwrite what
    // the user has typed. Without a target the fields keep their texts.
    if (e->spontaneous() || !d_) return;
    // Formats in the current language and trims the padding, so the field holds just the number.
    auto text = [this](double w) { return Q(platform::Trimme(DialogZahl(5, 1, w, englisch_))); };
    epsU_->setText(text(d_->MWB1));
    n_->setText(text(d_->MWB2));
    epsCr_->setText(text(d_->MWB3));
    if (bibliothek_) ZeigeVerlauf(d_->MWB4);
}

// An error text from MitwirkungFehler is shown and ends the method before anything is written, so
// the dialog stays open and the target keeps its old values. Only n is passed to that check; both
// strains are taken as typed. Without a target, OK just closes the dialog.
void TMitwirkungBeton::BtnOKClick()
{
    const std::string fehler = MitwirkungFehler(Zahl(n_), englisch_);
    if (!fehler.empty()) {
        platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    if (d_) {
        // The assignment must mirror showEvent: MWB1 is the strain eps u, MWB2 the exponent n,
        // MWB3 the strain eps cr. Swapping two of them in one place only would exchange the values
        // each time OK is pressed.
        d_->MWB1 = Zahl(epsU_);
        d_->MWB2 = Zahl(n_);
        d_->MWB3 = Zahl(epsCr_);
        if (bibliothek_ && Verlauf() != Mitwirkungsverlauf::Keiner) d_->MWB4 = Verlauf();
    }
    accept();
}

} // namespace sektra2
