#pragma once

#include <QString>

#include <string>

#include "rahmex/shell/gui/QtTexte.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

// What the mirror, rotate and move dialogs share in building and running their windows.
namespace rahmex::transformfenster {

using rahmex::Q;
std::string S(const QLineEdit* e);
// The German or English text as the language says.
using rahmex::T;
QLineEdit* Feld(QWidget* eltern, const char* name, int laenge);
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text);
// At the main window's top-left corner (kept inside the screen).
void Platziere(QWidget& w);
// The select button pressed and the default cursor after a tool or dialog ended.
void Waehlen();
void Cursor(int nummer);
QHBoxLayout* Knopfzeile(QPushButton* a, QPushButton* b, QPushButton* c);
// The copy count for the mouse tool; a count that is not a whole number is reported (1).
int MausKopien(const std::string& feld, bool kopieren);
// Up-down control of a copy count (at least 1) that writes its field.
QSpinBox* Zaehler(QWidget* eltern, const char* name, QLineEdit* feld);
// A picture of the axis choice: the axis dashed, a triangle and its mirror image.
QLabel* Achsenbild(QWidget* eltern, const char* name, double grad);
// The up-down control at the field's whole value, without writing the field.
void Stelle(QSpinBox* s, const std::string& feld);

} // namespace rahmex::transformfenster
