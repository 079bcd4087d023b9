/*
 * Supplies the rows from which ErzeugeFenster builds the library's windows and from which the
 * language switch takes its order. Each row joins a name and a place in that switch to a function
 * that constructs the window and one that changes its language. Most rows use the small templates
 * here, while the text and result windows have builders that also connect callbacks to the new
 * object. The builders of output windows look up the editor in the register being filled, so their
 * rows have to follow the TGraphEingabe row. Ownership of a built window passes to the register.
 */
#include "sektra2/editor/gui/Bibliotheksfenster.h"

#include <QColor>
#include <QComboBox>
#include <QPalette>

#include <array>
#include <string>

#include "platform/qt/Fensterbesitz.h"
#include "platform/qt/Fensterplatz.h"
#include "sektra2/analyses/gui/TBemessung.h"
#include "sektra2/analyses/gui/TDrucken.h"
#include "sektra2/analyses/gui/Interaktionslinienfenster.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/analyses/gui/TMkLinie.h"
#include "sektra2/analyses/gui/TModellstuetze.h"
#include "sektra2/analyses/gui/TQuerschnitt.h"
#include "sektra2/analyses/gui/TSpResultanten.h"
#include "sektra2/analyses/gui/TSpannung3D.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/Eigenschaftsfenster.h"
#include "sektra2/editor/gui/Lastparameterfenster.h"
#include "sektra2/editor/gui/Punktformdialoge.h"
#include "sektra2/editor/gui/Sektra2TextDrucken.h"
#include "sektra2/editor/gui/Sektra2Transformdialoge.h"
#include "sektra2/editor/gui/TAnsicht.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/editor/gui/TMaterialTabelle.h"
#include "sektra2/editor/gui/TFrmTitel.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TImportDXF.h"
#include "sektra2/editor/gui/TInfoFrm.h"
#include "sektra2/editor/gui/TMitwirkungBeton.h"
#include "sektra2/editor/gui/TNeuMaterial.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/editor/gui/TProfile.h"
#include "sektra2/editor/gui/TfrmSchleuderbeton.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "tavolo/gui/TPVWDruckFrm.h"
#include "tavolo/gui/Textausgabe.h"

namespace sektra2 {

namespace {

using platform::FormRegister;

// The register parameter goes unused. It is there so that each instantiation has the same
// signature as the builders that do need the register, such as NeuDesEditors, and fits the same
// column of the table.
template <class W>
QWidget* Neu(FormRegister&)
{
    // No parent is passed, so nothing but the register answers for deleting the window.
    return new W;
}

// The language method `WechselSprache` of the window (the one its row built).
template <class W>
void SpracheVon(FormRegister&, QWidget* w)
{
    // The cast is unchecked, so W must be the class the same row's builder constructs; a row that
    // pairs two different classes compiles and then calls into the wrong type. A null window is
    // skipped.
    if (w) static_cast<W*>(w)->WechselSprache();
}

// Windows shared with the frame program take the language as an argument.
template <class W>
void SpracheAlsWert(FormRegister&, QWidget* w)
{
    // SpracheEnglisch is read at the moment of the call. SchalteSpracheUm flips it before it calls
    // the register's WechsleSprache, so the window receives the new language, not the one being
    // left.
    if (w) static_cast<W*>(w)->WechselSprache(SpracheEnglisch);
}

// The output windows belong to the editor (built before them): a modal editor blocks the host,
// not them.
QWidget* DesEditors(FormRegister& r, QWidget* w)
{
    // The editor is searched by name in the register while the table is still being worked
    // through. If it has no window yet, the new window is returned without the tie and without any
    // error, so moving such a row above TGraphEingabe would go unnoticed until a modal editor
    // blocks the window.
    if (const platform::Formular* e = r.Suche("TGraphEingabe"); e && e->Fenster()) platform::GehoertZu(*w, *e->Fenster());
    return w;
}

// Constructs the window completely first and ties it to the editor afterwards. It is for output
// windows that need nothing else set up; those that need more call DesEditors at the end of their
// own builder.
template <class W>
QWidget* NeuDesEditors(FormRegister& r)
{
    return DesEditors(r, new W);
}

// The library's text window over TextListe: slightly larger, with a light-blue title list.
QWidget* NeueTextausgabe(FormRegister& r)
{
    // The language is handed over as a function, not as a value, so the window gets the current
    // setting whenever it asks and not the German that holds while the windows are built.
    auto* w = new tavolo::ausgabe::TTextausgabe(TextListe, [] { return SpracheEnglisch; });
    w->resize(w->width() + 24, w->height() + 24);
    QPalette hellblau = w->TitelListe()->palette();
    // Which role fills a control's field depends on the kind of control and the style, so Base and
    // Button get the same colour. The palette is a copy of the list's own, which leaves its other
    // roles as they were.
    for (QPalette::ColorRole rolle : {QPalette::Base, QPalette::Button}) hellblau.setColor(rolle, QColor(166, 202, 240));
    w->TitelListe()->setPalette(hellblau);
    // Inside the lambda the name means the free function, not the member being assigned, so the
    // call does not come back to itself.
    w->TextDrucken = [](const std::string& titel, const std::string& text) { TextDrucken(titel, text); };
    // Below the editor's menu and tool bars.
    w->Startplatz = [w] {
        // This runs when the place is asked for, not at construction, when the editor may not be
        // on screen yet. With the editor missing or hidden, the answer is the corner of the
        // window's own frame.
        const QWidget* e = EditorHauptfenster();
        return e && e->isVisible() ? platform::UnterDenLeisten(*e) : platform::Rahmen(*w).topLeft();
    };
    // Every analysis adds its report to the one window: brought to the front again, it leaves
    // the title bars of the charts of the analyses before uncovered.
    w->NeuerTextInDieKaskade = true;
    return DesEditors(r, w);
}

// The numeric results: the analyses replace its text (CR LF lines shown as lines) and close it
// on failure.
QWidget* NeueNumErg(FormRegister& r)
{
    auto* w = new TNumErg;
    // The hook lets the analyses set the text without knowing the window class. It keeps a plain
    // pointer to the window and does not own it.
    EditorHaken.NumErgText = [w](const Zweisprachig& t) {
        Zweisprachig s = t;
        // The text arrives const, so a copy is converted. Both languages are treated, whichever is
        // showing: "a\r\nb" becomes "a\nb" in the German and the English string alike.
        for (std::string* z : {&s.deutsch, &s.englisch}) ErsetzeText(*z, "\r\n", "\n");
        w->SetzeText(s);
    };
    EditorHaken.NumErgSchliessen = [w] { w->close(); };
    return DesEditors(r, w);
}

// Name, place in the language switch, window, language method (the register frees them all).
const std::array<Bibliotheksfenster, 43> tabelle{{
    {"TAnsicht", 1, Neu<TAnsicht>, SpracheVon<TAnsicht>},
    {"TAuswahlMat", 2, [](FormRegister&) -> QWidget* { return new TAuswahlMat(EditorAuswahlMat()); }, SpracheAlsWert<TAuswahlMat>},
    {"TBelastung", 4, Neu<TBelastung>, SpracheVon<TBelastung>},
    {"TDrucken1", 8, Neu<TDrucken1>, SpracheVon<TDrucken1>},
    {"TDrucken2", 7, Neu<TDrucken2>, SpracheVon<TDrucken2>},
    {"TFrmTitel", 40, Neu<TFrmTitel>, SpracheVon<TFrmTitel>},
    {"TInfoFrm", 10, Neu<TInfoFrm>, SpracheVon<TInfoFrm>},
    {"TGraphEingabe", 11, Neu<TGraphEingabe>, SpracheVon<TGraphEingabe>},
    {"TKnKoord", 12, Neu<TKnKoord>, SpracheVon<TKnKoord>},
    {"TKreisNeu", 21, Neu<TKreisNeu>, SpracheVon<TKreisNeu>},
    {"TMaterialTabelle", 13, [](FormRegister&) -> QWidget* { return new TMaterialTabelle(EditorMaterialTabelle()); }, SpracheAlsWert<TMaterialTabelle>},
    {"TMN3D", 16, NeuDesEditors<TMN3D>, SpracheVon<TMN3D>},
    {"TNeuMaterial", 22, Neu<TNeuMaterial>, SpracheAlsWert<TNeuMaterial>},
    {"TNeuKnoten", 20, Neu<TNeuKnoten>, SpracheVon<TNeuKnoten>},
    {"TNumErg", 25, NeueNumErg, SpracheVon<TNumErg>},
    {"TTextausgabe", 39, NeueTextausgabe,
     [](FormRegister&, QWidget* w) {
         // This class names its language method differently and takes no argument there, so
         // neither of the two templates fits. It learns the language through the function given to
         // its constructor.
         if (w) static_cast<tavolo::ausgabe::TTextausgabe*>(w)->ChangeSprache_Textausgabe();
     }},
    {"TPVWDruckFrm", 6, [](FormRegister& r) { return DesEditors(r, new tavolo::TPVWDruckFrm(nullptr, tavolo::VorschauVariante::Sektra2)); },
     SpracheAlsWert<tavolo::TPVWDruckFrm>},
    {"TfrmSchleuderbeton", 33, Neu<TfrmSchleuderbeton>, SpracheVon<TfrmSchleuderbeton>},
    {"TImportDXF", 9, Neu<TImportDXF>, SpracheVon<TImportDXF>},
    {"TParameter", 26, Neu<TParameter>, SpracheVon<TParameter>},
    {"TPolyNeu", 23, Neu<TPolyNeu>, SpracheVon<TPolyNeu>},
    {"TProfile", 27, Neu<TProfile>, SpracheVon<TProfile>},
    {"TQueEigen", 28, Neu<TQueEigen>, SpracheVon<TQueEigen>},
    {"TQuerschnitt", 29, Neu<TQuerschnitt>, SpracheVon<TQuerschnitt>},
    {"TRechteck", 30, Neu<TRechteck>, SpracheVon<TRechteck>},
    {"TRotieren", 31, Neu<TRotieren>, SpracheVon<TRotieren>},
    {"TSchieben", 41, Neu<TSchieben>, SpracheVon<TSchieben>},
    {"TSelektieren", 34, Neu<TSelektieren>, SpracheVon<TSelektieren>},
    {"TSpannung3D", 35, NeuDesEditors<TSpannung3D>, SpracheVon<TSpannung3D>},
    {"TSpiegeln", 32, Neu<TSpiegeln>, SpracheVon<TSpiegeln>},
    {"TSteuerung3D", 37, NeuDesEditors<TSteuerung3D>, SpracheVon<TSteuerung3D>},
    {"TSteuerungMN", 38, NeuDesEditors<TSteuerungMN>, SpracheVon<TSteuerungMN>},
    {"TBemessung", 5, Neu<TBemessung>, SpracheVon<TBemessung>},
    {"TSpResultanten", 36, Neu<TSpResultanten>, SpracheVon<TSpResultanten>},
    {"TMitwirkungBeton", 14, [](FormRegister&) -> QWidget* { return new TMitwirkungBeton(true); }, SpracheAlsWert<TMitwirkungBeton>},
    {"TVordehnung", 42, Neu<TVordehnung>, SpracheVon<TVordehnung>},
    {"TMNLinieFrm", 24, Neu<TMNLinieFrm>, SpracheVon<TMNLinieFrm>},
    {"TMyMzLinieFrm", 17, Neu<TMyMzLinieFrm>, SpracheVon<TMyMzLinieFrm>},
    {"TMkLinie", 15, Neu<TMkLinie>, SpracheVon<TMkLinie>},
    {"TNEpsLinie", 18, Neu<TNEpsLinie>, SpracheVon<TNEpsLinie>},
    {"TNeuKnotenListe", 19, Neu<TNeuKnotenListe>, SpracheVon<TNeuKnotenListe>},
    {"TModellstuetze", 0, Neu<TModellstuetze>, nullptr},   // German only
    {"TBelastungListe", 3, Neu<TBelastungListe>, SpracheVon<TBelastungListe>},
}};

} // namespace

// The span points into the static array, so callers may keep it. The places 0 to 42 each occur
// once and are independent of the row order: TBelastungListe is built last but has place 3. A new
// row needs a place of its own and a larger array size; a size without its row would leave an
// empty entry at the end.
std::span<const Bibliotheksfenster> Fenstertabelle() { return tabelle; }

} // namespace sektra2
