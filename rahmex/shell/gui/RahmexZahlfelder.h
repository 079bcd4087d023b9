#pragma once

#include <initializer_list>
#include <span>

class QLineEdit;
class QTableWidget;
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

// The cells of the given columns of a table from row `ersteZeile` on, where an empty cell is
// admissible: true when each holds a number; else the one message that names every bad cell by
// its column's caption (the text in row `titelZeile`) and its row counted from 1, and false.
bool ZellenPruefen(const QTableWidget& tabelle, int titelZeile, int ersteZeile, std::initializer_list<int> spalten);

// The point rows of a dialog, x and y of point k in row k (empty fields admissible, hidden rows
// skipped): true when each holds a number; else the one message naming "x 2", "y 3", …, and false.
bool KoordinatenzeilenPruefen(const QWidget& dialog, std::span<QLineEdit* const> x, std::span<QLineEdit* const> y);

} // namespace rahmex
