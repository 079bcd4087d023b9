#pragma once

#include "platform/qt/FormRegister.h"

class QWidget;

namespace tavolo::ausgabe {
class TTextausgabe;
}

// The library's windows: their register, their creation in the fixed order, the language
// switch over all of them and the editor's lifecycle behind the exports.
namespace sektra2 {

class TGraphEingabe;
class TInfoFrm;
class TFrmTitel;
class TNumErg;

// The library's windows in the order of its window table (Bibliotheksfenster.h).
platform::FormRegister& Formulare();
// The editor main window, or nullptr while the windows do not exist.
TGraphEingabe* GraphEingabe();
QWidget* EditorHauptfenster();
// Places a dialog at the editor's left edge below its menu and tool bars (coordinates below
// `mindestens` are raised to it) when first shown, later where and as large as the user left it, and shows it
// over the editor: with the editor's own windows below it.
void PlatziereAmEditor(QWidget& w, int mindestens = 0);
TInfoFrm* InfoFrm();
TFrmTitel* FrmTitel();
// The numeric results window.
TNumErg* NumErg();
// The library's text window over TextListe; while the windows exist the engine's texts
// (Textausgabe) are shown there.
tavolo::ausgabe::TTextausgabe* TextausgabeFenster();

// CreateFenster: all windows in their order; then German, or English when that is stored.
void ErzeugeFenster();
// Frees every window of the library (FensterErzeugt := False).
void GibFensterFrei();
// Flips the language and calls the language methods of all windows in their order.
void WechsleSprache();
// Sektra: the editor non-modally (created when needed; a minimised one is maximised).
void ZeigeEditor();
// SektraMODAL: the editor modally; afterwards its windows are freed.
void ZeigeEditorModal();

} // namespace sektra2
