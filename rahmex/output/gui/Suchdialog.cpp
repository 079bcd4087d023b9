/*
 * Builds one dialog for two uses, finding or replacing, chosen once by the constructor argument.
 * It does no searching itself: button clicks are passed on as signals, and the receiver can then
 * read the entries through the getters. Widgets that the chosen use lacks stay null, and the later
 * code tests for that.
 */
#include "rahmex/output/gui/Suchdialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

Suchdialog::Suchdialog(bool ersetzen, QWidget* eltern) : QDialog(eltern), mitErsetzen_(ersetzen)
{
    setModal(false);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* form = new QFormLayout;
    suche_ = new QLineEdit(this);
    suche_->setObjectName("Suchtext");
    form->addRow(Q(SprachText("Suchen nach:", "Find what:")), suche_);
    if (ersetzen) {
        ersatz_ = new QLineEdit(this);
        ersatz_->setObjectName("Ersatz");
        form->addRow(Q(SprachText("Ersetzen durch:", "Replace with:")), ersatz_);
    }
    links->addLayout(form);
    grossKlein_ = new QCheckBox(this);
    grossKlein_->setObjectName("GrossKlein");
    links->addWidget(grossKlein_);
    if (!ersetzen) {
        hoch_ = new QRadioButton(this);
        runter_ = new QRadioButton(this);
        // Both radio buttons have the same parent, so Qt makes them exclude each other; the search
        // starts out downwards.
        runter_->setChecked(true);
        auto* r = new QHBoxLayout;
        r->addWidget(hoch_);
        r->addWidget(runter_);
        links->addLayout(r);
    }
    haupt->addLayout(links);
    auto* knoepfe = new QVBoxLayout;
    weiter_ = new QPushButton(this);
    weiter_->setDefault(true);
    knoepfe->addWidget(weiter_);
    // A signal connected to a signal: the click is emitted again as Weitersuchen.
    connect(weiter_, &QPushButton::clicked, this, &Suchdialog::Weitersuchen);
    if (ersetzen) {
        ersetzen_ = new QPushButton(this);
        alle_ = new QPushButton(this);
        alle_->setObjectName("AllesErsetzen");
        knoepfe->addWidget(ersetzen_);
        knoepfe->addWidget(alle_);
        connect(ersetzen_, &QPushButton::clicked, this, &Suchdialog::Ersetzen);
        connect(alle_, &QPushButton::clicked, this, &Suchdialog::AllesErsetzen);
    }
    abbrechen_ = new QPushButton(this);
    knoepfe->addWidget(abbrechen_);
    knoepfe->addStretch();
    // Hiding leaves the dialog and its entries in place for the next showing.
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::hide);
    haupt->addLayout(knoepfe);
    Sprache();
}

// Needs the widgets of the constructor, which therefore calls it last; it can be called again
// after a language change.
void Suchdialog::Sprache()
{
    setWindowTitle(Q(mitErsetzen_ ? SprachText("Ersetzen", "Replace") : SprachText("Suchen", "Find")));
    grossKlein_->setText(Q(SprachText("Groß-/Kleinschreibung", "Match case")));
    if (hoch_) hoch_->setText(Q(SprachText("Nach oben", "Up")));
    if (runter_) runter_->setText(Q(SprachText("Nach unten", "Down")));
    weiter_->setText(Q(SprachText("Weitersuchen", "Find next")));
    if (ersetzen_) ersetzen_->setText(Q(SprachText("Ersetzen", "Replace")));
    if (alle_) alle_->setText(Q(SprachText("Alle ersetzen", "Replace all")));
    abbrechen_->setText(Q(SprachText("Abbrechen", "Cancel")));
}

std::string Suchdialog::Suchtext() const { return suche_->text().toStdString(); }
// Gives an empty text when the dialog was built for finding and has no replacement field.
std::string Suchdialog::Ersatz() const { return ersatz_ ? ersatz_->text().toStdString() : std::string(); }
bool Suchdialog::GrossKlein() const { return grossKlein_->isChecked(); }
// Replacing has no direction buttons and counts as downwards.
bool Suchdialog::Abwaerts() const { return runter_ == nullptr || runter_->isChecked(); }

} // namespace rahmex
