#pragma once

#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace platform {

// Number fields of a dialog: marked when built, checked together before the dialog takes its
// input, so that "4oo" or "abc" is refused with one message naming every such field instead of
// being read as 4 or 0.

// Marks the field as a number field; `bezeichnung` names it in the message (else the caption
// to its left in the layout, else its object name).
void AlsZahlfeld(QLineEdit& feld, const std::string& bezeichnung = {});
// A new number field in `eltern` with its object name and first text.
QLineEdit* NeuesZahlfeld(const char* name, QWidget* eltern, const char* text);
// The text of a field (UTF-8).
std::string Feldtext(const QLineEdit* feld);
// The fault lines of the visible, enabled number fields under `fenster`: "<name>: "<text>" ist
// keine Zahl" for a text that is not empty and no number (',' or '.' as decimal separator).
std::vector<std::string> Zahlfeldfehler(const QWidget& fenster, bool englisch);
// Shows the faults in one error box; true when there are none.
bool PruefeZahlfelder(const QWidget& fenster, bool englisch);
// The number fields under `fenster` whose text is a number take the decimal separator of the
// language (',' German, '.' English); the language methods call it.
void ZahlfelderInSprache(QWidget& fenster, bool englisch);

} // namespace platform
