#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Sammlung.h"
#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/TGruppe.h"

#include <string>
#include <vector>

// Hit tests, selection, deletion and duplication of the edited section. A pick square is given
// by two corners in pixels of the drawing area (in any order); "inside" is strictly between.
// Feedback (marks, outlines) is drawn on the given canvas of the drawing area.
namespace sektra2 {

// Index of the point nearest to the square's centre, −1 when none is inside (of several the
// nearest below 2·Fangradius², the first of equals).
int SuchePunkt(int x1, int y1, int x2, int y2);
// Adds the picked point to the polygon being drawn (the last polygon); closing it on its first
// point (at least 3 corners) finishes it with the material matNr and the kind polygonart
// (Polygonarten); a recess takes what the polygon dialog's user did not choose (PolyNeuWerte) from
// the solid polygon it is closed in. A 101st corner is refused with a message; so is a closing that
// would add a fault of the check (a duct over recesses), in its words: the polygon leaves the
// drawing, and the polygon dialog comes back with its corners and values (PolyNeuWerte). True when
// a point was added and the polygon is still open.
bool PolygonPunktAnfuegen(platform::Canvas& c, int x1, int y1, int x2, int y2, int matNr, int polygonart);
// Rubber band (Werkzeug 100) or click selection.
void SelektiereBereich(platform::Canvas& c, int x1, int y1, int x2, int y2);
// Werkzeug := 100; clears the selection unless Ctrl is held.
void AuswahlAufheben(platform::Canvas& c);
// Toggles the polygon whose edge is nearest to the square's centre (within Fangradius).
void SuchePolygon(platform::Canvas& c, int x1, int y1, int x2, int y2);
// Starts dragging the current load case's own reference point when it lies in the square.
bool BezugspunktGetroffen(int x1, int y1, int x2, int y2);
// SelPunkteAlt := SelPunkte; then the points of the selected polygons are added.
void PolygonpunkteAuswaehlen();
// punkte and, after them, the corners of the selected polygons not among them.
std::vector<int> MitPolygonpunkten(std::vector<int> punkte);
// The question before a deletion: the points selected, the selected polygons (with or without
// their corners) and, when there are any, the recesses that then lie without material around them
// and go with the selection.
std::string LoeschFrage(int punkte, int polygone, bool mitPunkten, int aussparungen);
// Deletes the marked polygons of q, the points punkte from the corners of the other polygons (one
// left with fewer than 3 corners goes too) and the points themselves, renumbering the rest;
// returns the former numbers of the points kept, in their order.
std::vector<int> LoescheAusListen(QuerschnittsListen& q, std::vector<int> punkte);
// Deletes the selection and renumbers, after the confirmation when it is asked for. The recesses
// that the check would then refuse as lying in no polygon or inside a recess go with it; the
// question names them, asked then also without the confirmation.
void LoescheAuswahl();
// After the move, rotate and mirror dialogs appended AnzahlKopien copies of the selected
// points: every selected polygon is duplicated onto each copy.
void KopiereAuswahlPolygone();
// For c = 1 .. kopien, every marked polygon of gruppen whose corners are all in auswahl is copied
// onto the c-th copies of its corners, point ersterKopierterPunkt + m·(c − 1) + the corner's place
// in auswahl (m points a copy); true when one was copied.
bool KopiereMarkiertePolygone(platform::Sammlung<TGruppe>& gruppen, const std::vector<int>& auswahl,
                              int ersterKopierterPunkt, int kopien);

// Chooses the mouse tool neu; an unfinished polygon is removed, and the drawing repainted, unless
// the polygon tool goes on (the zoom window, the view move and the screenshot only interrupt it).
void SetzeWerkzeug(int neu);
// Esc: any positive tool ends (an unfinished polygon is removed; the drawing is repainted after a
// gesture's preview or a polygon's lines); 0 stays 0.
void WerkzeugAbbrechen();

} // namespace sektra2
