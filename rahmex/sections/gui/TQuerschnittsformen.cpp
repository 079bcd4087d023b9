/*
 * Computes area and moment of inertia for simple section shapes in a dialog and shows them at
 * once. A change on the shape sheets comes back through the BeiAenderung callback to
 * BerechneWerte, which copies the sheets into e_, lets BerechneQuerschnittsform fill w_ and writes
 * w_ to the result fields. Opening the window, refilling the profiles and changing the language
 * end in the same method, so input, result and display stay in step. One shared dialog is handed
 * out by Querschnittsformen().
 */
#include "rahmex/sections/gui/TQuerschnittsformen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/gui/SeitenHilfen.h"

namespace rahmex {

namespace {

using seiten::Farbe;
using seiten::Feld;
using seiten::Q;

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
    blaetter_ = new TFormblaetter(FormblattVariante{false, false, true}, this);
    blaetter_->setObjectName("PageControl");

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

    // Set only now because BerechneWerte writes to the result fields and labelName_, which must
    // exist before the first callback.
    blaetter_->BeiAenderung = [this] { BerechneWerte(); };
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::close);
    FuelleProfile();
    WechselSprache();
}

void TQuerschnittsformen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Leaving here keeps the window where the user put it instead of centring it again.
    if (e->spontaneous()) return;
    FuelleProfile();
    platform::ZentriereFenster(*this);
    BerechneWerte();
}

void TQuerschnittsformen::FuelleProfile()
{
    blaetter_->FuelleProfile();
    BerechneWerte();
}

void TQuerschnittsformen::BerechneWerte()
{
    blaetter_->Lies(e_);
    w_ = BerechneQuerschnittsform(e_);
    // The colours are part of the result, so the sheets can be marked only after w_ is filled.
    blaetter_->ZeigeWerte(w_.FarbeRechteckT, w_.FarbeKreisT, std::string());
    editA_->setText(Q(w_.EditA));
    editI_->setText(Q(w_.EditI));
    labelName_->setText(Q(w_.Beschreibung));
}

void TQuerschnittsformen::WechselSprache()
{
    setWindowTitle(Q(SprachText("Eingabehilfe für Steifigkeitswerte", "Input aid for stiffness values")));
    blaetter_->WechselSprache();
    labelA_->setText(Q(SprachText("Querschnittsfläche A =", "Cross-section area A =")));
    labelI_->setText(Q(SprachText("Trägheitsmoment I =", "Moment of inertia I =")));
    schliessen_->setText(Q(SprachText("Schließen", "Close")));
    // The description follows the language at once.
    BerechneWerte();
}

TQuerschnittsformen& Querschnittsformen()
{
    // Built on the first call, so a QApplication must exist by then.
    if (!instanzQuerschnittsformen) instanzQuerschnittsformen = std::make_unique<TQuerschnittsformen>();
    return *instanzQuerschnittsformen;
}

// References obtained earlier dangle after this; the next call of Querschnittsformen() builds a
// new dialog.
void EntferneQuerschnittsformen() { instanzQuerschnittsformen.reset(); }

} // namespace rahmex
