#pragma once

#include <functional>
#include <string>

// Commands of the tool bar, the Edit and Input menus, the context menu and the keys that start
// a mouse tool or open an input dialog (by name, Werkzeugdialoge.h).
namespace sektra2 {

// BtnSchieben / BtnSpiegeln / BtnRotate (Werkzeug 2, 3, 4): the selection enlarged by the
// points of the selected polygons, one working copy per selected point, the tool's cursor.
void StarteTransformation(int werkzeug);
// BtnSchieben2: the single-move tool 8.
void StarteEinzelnSchieben();
// Context menu "Schieben": with points selected the move tool, else the single move.
void KontextSchieben();
// Menu items Move, Flip, Rotate: the single move without selected points, else the dialog.
void MenueTransformation(int werkzeug);
// Properties (button, menu, context menu, Alt+Enter, double click): the polygon dialog for
// selected polygons, then the point dialog for selected points. nachErweiterung: the selection
// was enlarged just before and is put back first.
void Eigenschaften(bool nachErweiterung);
// Double click on the drawing area: Properties when the enlarged selection holds a point.
void DoppelklickZeichenflaeche();
// Double click on BtnSchieben / BtnSpiegeln / BtnRotate: the dialog when points are selected.
void TransformationsdialogBeiAuswahl(int werkzeug);
// DXF import: refused without materials, else the DXF dialog.
void ImportiereDXF();
// Help context of the window for F1 by Werkzeug (unchanged for other tools).
int HilfeKontextFuerWerkzeug(int werkzeug, int bisher);
// Opens the manual of the current language from the program folder; says so when it is missing
// or cannot be opened.
bool OeffneHilfe(const std::function<bool(const std::string& datei)>& oeffne);

} // namespace sektra2
