/*
 * Marks line edits as number fields through dynamic properties, so that plain QLineEdits can be
 * found again anywhere below a window. The check before input is taken and the change of decimal
 * separator both pick fields by this mark and judge their text by the same test, IstZahl. A field
 * that was not marked is passed over by both.
 */
#include "platform/qt/Zahlfelder.h"

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace platform {

namespace {

constexpr const char* kZahlfeld = "zahlfeld";
constexpr const char* kName = "zahlfeldName";

// Takes either separator by turning the first comma into a point: "3,5" is tested as "3.5", while
// "1,2,3" becomes "1.2,3".
bool IstZahl(const std::string& text)
{
    std::string s = Trimme(text);
    if (const auto k = s.find(','); k != std::string::npos) s[k] = '.';
    return LiesZahlStreng(s).has_value();
}

// Makes a name of a caption by dropping the '&' of the shortcut and the closing signs: "&Width =
// :" gives "Width".
std::string OhneSchluss(QString t)
{
    t.remove('&');
    t = t.trimmed();
    while (!t.isEmpty() && (t.endsWith(':') || t.endsWith('=') || t.endsWith(' '))) t.chop(1);
    return t.toStdString();
}

// The caption left of the field in its grid row, if any.
std::string Beschriftung(const QLineEdit& e)
{
    // A name given to AlsZahlfeld goes before any caption.
    const QVariant n = e.property(kName);
    if (n.isValid() && !n.toString().isEmpty()) return n.toString().toStdString();
    const QWidget* eltern = e.parentWidget();
    auto* g = eltern ? qobject_cast<const QGridLayout*>(eltern->layout()) : nullptr;
    if (g) {
        // Finds only a field placed directly in the parent's grid; for one in a nested layout the
        // index is -1 and the object name is used.
        const int i = g->indexOf(&e);
        int zeile = 0, spalte = 0, zs = 0, ss = 0;
        if (i >= 0) {
            g->getItemPosition(i, &zeile, &spalte, &zs, &ss);
            const QLabel* besterLabel = nullptr;
            int besteSpalte = -1;
            for (int k = 0; k < g->count(); ++k) {
                int z = 0, s = 0, a = 0, b = 0;
                g->getItemPosition(k, &z, &s, &a, &b);
                auto* l = g->itemAt(k)->widget() ? qobject_cast<const QLabel*>(g->itemAt(k)->widget()) : nullptr;
                // The label's rows must cover the field's row, and the nearest column to the left
                // wins: with labels in columns 0 and 2 and the field in column 3, the one in
                // column 2 is taken.
                if (l && z <= zeile && zeile < z + a && s < spalte && s > besteSpalte && !l->text().trimmed().isEmpty()) {
                    besterLabel = l;
                    besteSpalte = s;
                }
            }
            if (besterLabel) return OhneSchluss(besterLabel->text());
        }
    }
    return e.objectName().toStdString();
}

} // namespace

void AlsZahlfeld(QLineEdit& feld, const std::string& bezeichnung)
{
    // Marking again without a name keeps a name given earlier.
    feld.setProperty(kZahlfeld, true);
    if (!bezeichnung.empty()) feld.setProperty(kName, QString::fromStdString(bezeichnung));
}

QLineEdit* NeuesZahlfeld(const char* name, QWidget* eltern, const char* text)
{
    auto* e = new QLineEdit(QString::fromUtf8(text), eltern);
    e->setObjectName(name);
    AlsZahlfeld(*e);
    return e;
}

std::string Feldtext(const QLineEdit* feld) { return feld->text().toStdString(); }

std::vector<std::string> Zahlfeldfehler(const QWidget& fenster, bool englisch)
{
    std::vector<std::string> fehler;
    for (const QLineEdit* e : fenster.findChildren<QLineEdit*>()) {
        // isVisibleTo asks relative to fenster, so the check also works while the window itself is
        // not shown; fields the user cannot edit are left out.
        if (!e->property(kZahlfeld).toBool() || !e->isVisibleTo(&fenster) || !e->isEnabled() || e->isReadOnly()) continue;
        const std::string t = Trimme(e->text().toStdString());
        // An empty field is no fault here, so a caller that needs a value must test for it
        // separately.
        if (t.empty() || IstZahl(t)) continue;
        const std::string name = Beschriftung(*e);
        fehler.push_back(name + ": \"" + t + (englisch ? "\" is not a number" : "\" ist keine Zahl"));
    }
    return fehler;
}

bool PruefeZahlfelder(const QWidget& fenster, bool englisch)
{
    const std::vector<std::string> fehler = Zahlfeldfehler(fenster, englisch);
    if (fehler.empty()) return true;
    std::string text = englisch ? "The input was not taken over:" : "Die Eingabe wurde nicht übernommen:";
    text += "\r\n\r\n";
    for (const std::string& f : fehler) text += "   " + f + "\r\n";
    MessageDlg(text, MsgTyp::Fehler, Knopf::OK);
    return false;
}

void ZahlfelderInSprache(QWidget& fenster, bool englisch)
{
    // The separator to replace and its successor: for English "2,5" becomes "2.5", for German the
    // reverse.
    const QChar alt = englisch ? ',' : '.', neu = englisch ? '.' : ',';
    for (QLineEdit* e : fenster.findChildren<QLineEdit*>()) {
        if (!e->property(kZahlfeld).toBool()) continue;
        QString t = e->text();
        // Text that is no number stays as typed.
        if (!IstZahl(t.toStdString())) continue;
        // setText resets the cursor and the undo history, so it is called only when a separator is
        // exchanged.
        if (const qsizetype k = t.indexOf(alt); k >= 0) {
            t[k] = neu;
            e->setText(t);
        }
    }
}

} // namespace platform
