/*
 * Builds one dialog in two shapes: for replacing, with a replacement field and two more buttons,
 * or for finding, with a choice of direction. Controls that a shape lacks stay null, and the code
 * that reads or labels them tests for that. The dialog does not search: its buttons raise signals,
 * and the receiver fetches the input through the getters. Captions are set in Sprache alone, at
 * the end of construction and again on a change of language.
 */
#include "platform/qt/Suchdialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

namespace {
// The literals are read as UTF-8, which "Groß" needs.
QString T(bool englisch, const char* de, const char* en) { return QString::fromUtf8(englisch ? en : de); }
} // namespace

Suchdialog::Suchdialog(bool ersetzen, QWidget* eltern, bool englisch) : QDialog(eltern), mitErsetzen_(ersetzen)
{
    setModal(false);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* form = new QFormLayout;
    suche_ = new QLineEdit(this);
    suche_->setObjectName("Suchtext");
    suchText_ = new QLabel(this);
    form->addRow(suchText_, suche_);
    if (ersetzen) {
        ersatz_ = new QLineEdit(this);
        ersatz_->setObjectName("Ersatz");
        ersatzText_ = new QLabel(this);
        form->addRow(ersatzText_, ersatz_);
    }
    links->addLayout(form);
    grossKlein_ = new QCheckBox(this);
    grossKlein_->setObjectName("GrossKlein");
    links->addWidget(grossKlein_);
    if (!ersetzen) {
        hoch_ = new QRadioButton(this);
        runter_ = new QRadioButton(this);
        hoch_->setObjectName("Hoch");
        runter_->setObjectName("Runter");
        // Radio buttons with the same parent exclude each other, so checking one clears the other;
        // the search starts out downwards.
        runter_->setChecked(true);
        auto* r = new QHBoxLayout;
        r->addWidget(hoch_);
        r->addWidget(runter_);
        links->addLayout(r);
    }
    haupt->addLayout(links);
    auto* knoepfe = new QVBoxLayout;
    weiter_ = new QPushButton(this);
    weiter_->setObjectName("Weitersuchen");
    // Enter in an edit field presses this button.
    weiter_->setDefault(true);
    knoepfe->addWidget(weiter_);
    // Connects signal to signal: a click is passed on without a slot in between.
    connect(weiter_, &QPushButton::clicked, this, &Suchdialog::Weitersuchen);
    if (ersetzen) {
        ersetzen_ = new QPushButton(this);
        ersetzen_->setObjectName("Ersetzen");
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
    // Only hides the dialog, so its texts and choices are still there when it is shown again.
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::hide);
    haupt->addLayout(knoepfe);
    // Must come after all controls are made: Sprache uses suchText_, grossKlein_, weiter_ and
    // abbrechen_ without a null test.
    Sprache(englisch);
}

// Changes captions only; entered texts and checked states stay, so it may be called while the
// dialog is open.
void Suchdialog::Sprache(bool englisch)
{
    setWindowTitle(mitErsetzen_ ? T(englisch, "Ersetzen", "Replace") : T(englisch, "Suchen", "Find"));
    grossKlein_->setText(T(englisch, "Groß-/Kleinschreibung", "Match case"));
    if (hoch_) hoch_->setText(T(englisch, "Nach oben", "Up"));
    if (runter_) runter_->setText(T(englisch, "Nach unten", "Down"));
    weiter_->setText(T(englisch, "Weitersuchen", "Find next"));
    if (ersetzen_) ersetzen_->setText(T(englisch, "Ersetzen", "Replace"));
    if (alle_) alle_->setText(T(englisch, "Alle ersetzen", "Replace all"));
    abbrechen_->setText(T(englisch, "Abbrechen", "Cancel"));
    suchText_->setText(T(englisch, "Suchen nach:", "Find what:"));
    if (ersatzText_) ersatzText_->setText(T(englisch, "Ersetzen durch:", "Replace with:"));
}

std::string Suchdialog::Suchtext() const { return suche_->text().toStdString(); }
// Empty in the find shape too, so the result does not tell a missing field from an empty one.
std::string Suchdialog::Ersatz() const { return ersatz_ ? ersatz_->text().toStdString() : std::string(); }
bool Suchdialog::GrossKlein() const { return grossKlein_->isChecked(); }
// The replace shape has no direction buttons and counts as downwards.
bool Suchdialog::Abwaerts() const { return runter_ == nullptr || runter_->isChecked(); }

} // namespace platform
