#pragma once

#include <initializer_list>

class QLineEdit;
class QWidget;

namespace rahmex {

// Marks an edit as a number field of its dialog. Its caption for the fault line is the current
// text of `beschriftung` (a label, or a group box's title), else of the first label left of it in
// its grid row, else its object name.
void MarkiereZahlfeld(QLineEdit* feld, const QWidget* beschriftung = nullptr, bool leerErlaubt = false);

// Marks every edit of the dialog as a number field but those that check themselves.
void MarkiereAlleZahlfelder(QWidget& dialog, bool leerErlaubt, std::initializer_list<const QLineEdit*> ausser = {});

// The marked number fields of the dialog that are enabled and shown (the fields of a hidden
// page do not count): true when each holds a number; else the one message that lists every
// bad field, and false.
bool ZahlfelderPruefen(QWidget& dialog);

} // namespace rahmex
