#include "sektra2/editor/gui/TMitwirkungBeton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/engine/MitwirkungsDiagramm.h"
#include "sektra2/engine/NeuMaterialDialog.h"
#include "sektra2/editor/gui/QtTexte.h"

namespace sektra2 {

namespace {

double Zahl(const QLineEdit* e) { return platform::LiesZahlMitKomma(e->text().toStdString()); }

// Paint box of the diagram, drawn from the current texts of the fields.
class Diagramm : public QWidget {
public:
    Diagramm(QWidget* eltern, const QLineEdit* epsU, const QLineEdit* epsCr, const QLineEdit* n, const bool* englisch)
        : QWidget(eltern), epsU_(epsU), epsCr_(epsCr), n_(n), englisch_(englisch)
    {
        setObjectName("PBox");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        platform::QtCanvas c(p);
        ZeichneMitwirkung(c, width(), height(), Zahl(epsU_), Zahl(epsCr_), Zahl(n_), *englisch_);
    }

private:
    const QLineEdit *epsU_, *epsCr_, *n_;
    const bool* englisch_;
};

} // namespace

TMitwirkungBeton::TMitwirkungBeton(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("MitwirkungBeton");
    setModal(true);
    resize(470, 359);
    setMinimumSize(400, 300);
    auto feld = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    epsU_ = feld("EpsVMWtxt");
    n_ = feld("ExpVMWtxt");
    epsCr_ = feld("EpsctTxt");
    pbox_ = new Diagramm(this, epsU_, epsCr_, n_, &englisch_);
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

    for (QLineEdit* e : {epsU_, n_, epsCr_}) connect(e, &QLineEdit::textChanged, pbox_, qOverload<>(&QWidget::update));
    connect(ok_, &QPushButton::clicked, this, &TMitwirkungBeton::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    WechselSprache(false);
}

void TMitwirkungBeton::WechselSprache(bool englisch)
{
    englisch_ = englisch;
    const auto SprachText = [englisch](const std::string& deutsch, const std::string& english) {
        return DialogText(englisch, deutsch, english);
    };
    setWindowTitle(Q(SprachText("Versteifende Mitwirkung des Betons", "Tension Stiffening of Concrete")));
    l8_->setText(Q(SprachText("Beton wirkt auf Zug voll mit bis Betondehnung", "Full tension of concrete till concrete strain")));
    l9_->setText(Q(SprachText("Keine versteifende Wirkung mehr ab Betonstahldehnung",
                              "No stiffening effect after reinforcement strain")));
    l10_->setText(Q(SprachText("Exponent n, bestimmt den Verlauf der Abminderung", "Exponent n, defines shape of reduction")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
    l11_->setText("Betondehnung");
    l12_->setText("Betonstahldehnung");
    l11_->setVisible(!englisch);
    l12_->setVisible(!englisch);
    pbox_->update();
}

void TMitwirkungBeton::SetzeWerte(MaterialDialog* d) { d_ = d; }

void TMitwirkungBeton::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous() || !d_) return;
    auto text = [this](double w) { return Q(platform::Trimme(DialogZahl(5, 1, w, englisch_))); };
    epsU_->setText(text(d_->MWB1));
    n_->setText(text(d_->MWB2));
    epsCr_->setText(text(d_->MWB3));
}

void TMitwirkungBeton::BtnOKClick()
{
    const std::string fehler = MitwirkungFehler(Zahl(n_), englisch_);
    if (!fehler.empty()) {
        platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    if (d_) {
        d_->MWB1 = Zahl(epsU_);
        d_->MWB2 = Zahl(n_);
        d_->MWB3 = Zahl(epsCr_);
    }
    accept();
}

} // namespace sektra2
