/*
 * Gathers number fields with a caption each into a list and lets ZahlfelderGueltig judge the whole
 * list in one call, so one message can cover several faults. Edits are first marked by properties
 * stored on the widget itself; ZahlfelderPruefen later finds them by these, so marking must come
 * before checking. Table cells and coordinate rows need no marks, as their callers name them
 * directly.
 */
#include "rahmex/shell/gui/RahmexZahlfelder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVariant>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "rahmex/model/Eingabefelder.h"

namespace rahmex {

namespace {

constexpr const char* Marke = "zahlfeld";
constexpr const char* LeerMarke = "zahlfeldLeer";
constexpr const char* BeschriftungMarke = "zahlfeldBeschriftung";

// The grid layout below `l` that holds the field.
QGridLayout* GitterMit(QLayout* l, const QLineEdit& feld)
{
    // Also ends the recursion: the layout() of an item that holds a widget or a spacer is null.
    if (!l) return nullptr;
    // indexOf knows just the items placed directly in this grid, so a field in a nested grid is
    // found further down.
    if (auto* g = qobject_cast<QGridLayout*>(l); g && g->indexOf(&feld) >= 0) return g;
    for (int i = 0; i < l->count(); ++i)
        if (auto* g = GitterMit(l->itemAt(i)->layout(), feld)) return g;
    return nullptr;
}

// The text of the first label left of the field in its grid row.
QString LabelDerZeile(const QLineEdit& feld)
{
    const QWidget* eltern = feld.parentWidget();
    QGridLayout* gitter = eltern ? GitterMit(eltern->layout(), feld) : nullptr;
    if (!gitter) return {};
    int zeile = 0, spalte = 0, zs = 0, ss = 0;
    gitter->getItemPosition(gitter->indexOf(&feld), &zeile, &spalte, &zs, &ss);
    // Counts from the left edge, so with labels in columns 0 and 2 and the field in column 3 the
    // text of column 0 wins.
    for (int s = 0; s < spalte; ++s)
        if (auto* item = gitter->itemAtPosition(zeile, s))
            if (auto* l = qobject_cast<QLabel*>(item->widget()); l && !l->text().trimmed().isEmpty()) return l->text();
    return {};
}

std::string Name(const QLineEdit& feld)
{
    QString text;
    // Without the property the cast gives null and the grid row decides.
    if (const QObject* b = qvariant_cast<QObject*>(feld.property(BeschriftungMarke))) {
        if (const auto* label = qobject_cast<const QLabel*>(b)) text = label->text();
        if (const auto* gruppe = qobject_cast<const QGroupBox*>(b)) text = gruppe->title();
    }
    // Also reached when the caption widget exists but its text is blank.
    if (text.trimmed().isEmpty()) text = LabelDerZeile(feld);
    std::string name = FeldnameAusBeschriftung(text.toStdString());
    return name.empty() ? feld.objectName().toStdString() : name;
}

} // namespace

void MarkiereZahlfeld(QLineEdit* feld, const QWidget* beschriftung, bool leerErlaubt)
{
    feld->setProperty(Marke, true);
    feld->setProperty(LeerMarke, leerErlaubt);
    // The property holds a bare pointer, so the caption widget must outlive the checks of the
    // field. Marking again without a caption keeps the earlier one.
    if (beschriftung)
        feld->setProperty(BeschriftungMarke, QVariant::fromValue(static_cast<QObject*>(const_cast<QWidget*>(beschriftung))));
}

void MarkiereAlleZahlfelder(QWidget& dialog, bool leerErlaubt, std::initializer_list<const QLineEdit*> ausser)
{
    // findChildren goes through all depths, so edits inside group boxes and spin boxes are marked
    // too.
    for (QLineEdit* f : dialog.findChildren<QLineEdit*>())
        if (std::find(ausser.begin(), ausser.end(), f) == ausser.end()) MarkiereZahlfeld(f, nullptr, leerErlaubt);
}

bool ZahlfelderPruefen(QWidget& dialog)
{
    std::vector<Zahlfeld> felder;
    for (const QLineEdit* f : dialog.findChildren<QLineEdit*>()) {
        // Visibility is asked relative to the dialog, so the check also works while the dialog
        // itself is not on screen.
        if (!f->property(Marke).toBool() || !f->isEnabled() || !f->isVisibleTo(&dialog)) continue;
        felder.push_back({Name(*f), f->text().toStdString(), f->property(LeerMarke).toBool()});
    }
    return ZahlfelderGueltig(felder);
}

bool ZellenPruefen(const QTableWidget& tabelle, int titelZeile, int ersteZeile, std::initializer_list<int> spalten)
{
    std::vector<Zahlfeld> felder;
    for (int z = ersteZeile; z < tabelle.rowCount(); ++z)
        for (const int s : spalten) {
            const QTableWidgetItem* zelle = tabelle.item(z, s);
            // A cell that was never filled has no item and counts as empty.
            if (!zelle) continue;
            const QTableWidgetItem* titel = tabelle.item(titelZeile, s);
            const std::string name = titel ? FeldnameAusBeschriftung(titel->text().toStdString()) : std::string();
            // With ersteZeile 2, the cell in table row 3 is reported as row 2.
            felder.push_back({name + " " + std::to_string(z - ersteZeile + 1), zelle->text().toStdString(), true});
        }
    return ZahlfelderGueltig(felder);
}

bool KoordinatenzeilenPruefen(const QWidget& dialog, std::span<QLineEdit* const> x, std::span<QLineEdit* const> y)
{
    std::vector<Zahlfeld> felder;
    // Stops at the shorter list. Skipped rows keep their number: with row 1 hidden, the next one
    // is still "x 2".
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        for (const auto& [name, feld] : {std::pair{"x ", x[i]}, std::pair{"y ", y[i]}})
            if (feld && feld->isVisibleTo(&dialog) && feld->isEnabled())
                felder.push_back({name + std::to_string(i + 1), feld->text().toStdString(), true});
    return ZahlfelderGueltig(felder);
}

} // namespace rahmex
