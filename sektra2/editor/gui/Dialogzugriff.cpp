/*
 * Lets code that knows only strings read and operate the dialogs, by window name and field name.
 * VerbindeDialogzugriff puts the functions into the shared Dialogzugriff table, and each call then
 * finds its window in the register and its control by object name. The kind of control is decided
 * at the call, so one function serves several kinds. A name that leads nowhere is not an error:
 * setters do nothing and getters return an empty or false value.
 */
#include "sektra2/editor/gui/Dialogzugriff.h"

#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/gui/Bibliothek.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpinBox>

namespace sektra2 {

namespace {

// Null covers both an unknown name and a registered window that is not built.
QWidget* Fenster(const std::string& name)
{
    const platform::Formular* f = Formulare().Suche(name);
    return f ? f->Fenster() : nullptr;
}

// findChild searches nested children too and compares object names, so a control can be reached
// only if its object name is set to the field name.
QObject* Kind(const std::string& fenster, const std::string& feld)
{
    QWidget* w = Fenster(fenster);
    return w ? w->findChild<QObject*>(QString::fromStdString(feld)) : nullptr;
}

void SetzeText(const std::string& fenster, const std::string& feld, const std::string& text)
{
    QObject* o = Kind(fenster, feld);
    const QString t = QString::fromStdString(text);
    if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(t);
    else if (auto* s = qobject_cast<QSpinBox*>(o)) s->setValue(t.trimmed().toInt());
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(o)) d->setValue(t.trimmed().replace(',', '.').toDouble());
    else if (auto* b = qobject_cast<QComboBox*>(o)) {
        // In a fixed list, a text that is not found gives index -1, which clears the selection.
        if (b->isEditable()) b->setEditText(t);
        else b->setCurrentIndex(b->findText(t));
    } else if (auto* l = qobject_cast<QLabel*>(o)) l->setText(t);
}

std::string Text(const std::string& fenster, const std::string& feld)
{
    QObject* o = Kind(fenster, feld);
    QString t;
    // The shared spin box base class serves whole and decimal fields; its text includes any prefix
    // and suffix.
    if (auto* e = qobject_cast<QLineEdit*>(o)) t = e->text();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(o)) t = s->text();
    else if (auto* b = qobject_cast<QComboBox*>(o)) t = b->currentText();
    else if (auto* l = qobject_cast<QLabel*>(o)) t = l->text();
    return t.toStdString();
}

// Ticking runs the control's click handler, as the dialogs expect.
void SetzeHaken(const std::string& fenster, const std::string& feld, bool an)
{
    auto* b = qobject_cast<QAbstractButton*>(Kind(fenster, feld));
    if (!b || b->isChecked() == an) return;
    // click() has no effect on a disabled button, so the state is then set directly, without the
    // click handler. The same step corrects a handler that reverted the tick.
    if (b->isEnabled()) b->click();
    if (b->isChecked() != an) b->setChecked(an);
}

bool Haken(const std::string& fenster, const std::string& feld)
{
    const auto* b = qobject_cast<QAbstractButton*>(Kind(fenster, feld));
    return b && b->isChecked();
}

// The button's clicked signal, else a slot named after the handler (BtnOK → BtnOKClick).
bool Klicke(const std::string& fenster, const std::string& knopf)
{
    // True means the button was found, not that it reacted: a disabled one ignores click().
    if (auto* b = qobject_cast<QAbstractButton*>(Kind(fenster, knopf))) {
        b->click();
        return true;
    }
    QWidget* w = Fenster(fenster);
    // The direct connection runs the slot before this returns. The result is false if no such
    // invokable method exists.
    return w && QMetaObject::invokeMethod(w, (knopf + "Click").c_str(), Qt::DirectConnection);
}

} // namespace

// The entries look windows up by name at each call and hold no pointer to one. GibFensterFrei
// empties the table, so this must run again whenever the windows are created.
void VerbindeDialogzugriff()
{
    Dialogzugriff.Gebaut = [](const std::string& f) { return Fenster(f) != nullptr; };
    Dialogzugriff.SetzeText = &SetzeText;
    Dialogzugriff.Text = &Text;
    Dialogzugriff.SetzeHaken = &SetzeHaken;
    Dialogzugriff.Haken = &Haken;
    Dialogzugriff.Klicke = &Klicke;
    Dialogzugriff.ZeigeModal = [](const std::string& f) {
        if (platform::Formular* e = Formulare().Suche(f); e && e->Gebaut()) e->ZeigeModal();
    };
    Dialogzugriff.Verstecke = [](const std::string& f) {
        if (QWidget* w = Fenster(f)) w->hide();
    };
}

} // namespace sektra2
