#pragma once

class QMenu;

// The windows of the section analyses in the library's window register, and their commands in
// the editor's Results menu.
namespace sektra2 {

class TGraphEingabe;
class TBemessung;
class TQuerschnitt;
class TSpResultanten;
class TMN3D;
class TSteuerungMN;
class TSpannung3D;
class TSteuerung3D;

// The analysis windows in the library's register (nullptr while the windows do not exist).
TBemessung* Bemessung();
TQuerschnitt* Querschnitt();
TSpResultanten* SpResultanten();
TMN3D* MN3D();
TSteuerungMN* SteuerungMN();
TSpannung3D* Spannung3D();
TSteuerung3D* Steuerung3D();

// The analysis commands in the Results menu (design, stress resultants, section values,
// interaction surface), enabled with the other result commands.
void VerbindeAnalysenBefehle(TGraphEingabe& editor, QMenu* ergebnisse);
// Their captions in the current language.
void BeschrifteAnalysenBefehle(TGraphEingabe& editor);

} // namespace sektra2
