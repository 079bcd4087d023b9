/*
 * Turns the coordinate rows of the Mini-CAD window into annotations and deletes or reorders those
 * already in BeschriftungsListe. WerkzeugAn chooses a mode and empties the rows, mouse points or
 * typing fill them, and Uebernehmen counts them and calls the create method of the mode. These
 * methods go through Erzeuge, which reads and converts the input before it touches the list. Rows
 * and mode must therefore stay intact until Erzeuge has returned; FensterReset clears both.
 */
#include "rahmex/shell/MiniCAD.h"

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Textlaenge.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

namespace BA = BeschriftungsArt;

// Mode, number of rows, cursor. WerkzeugAn ignores a mode that is not listed here.
constexpr std::array<TMiniCADWerkzeug, 10> Werkzeuge{{
    {Modus::Flaeche, 6, 45},
    {Modus::Schicht, 2, 44},
    {Modus::Rechteck, 2, 41},
    {Modus::MassHorizontal, 3, 46},
    {Modus::MassVertikal, 3, 47},
    {Modus::MassAusgerichtet, 3, 46},
    {Modus::HoeheNN, 1, 43},
    {Modus::Text, 1, 42},
    {Modus::Linie, 2, 0},
    {Modus::Pfeil, 2, 0},
}};

constexpr std::size_t MaxTextlaenge = 100;

// Text of blanks alone counts as empty.
bool Leer(const std::string& s) { return platform::Trimme(s).empty(); }

int Paintbreite()
{
    const THauptAnsicht* h = HauptAnsicht();
    return h ? h->PaintBreite() : Ausschnitt.BildBreitePix;
}

// Moves the selected annotations to the start (background) or the end of the list.
void Verschiebe(bool nachVorn)
{
    auto& l = BeschriftungsListe;
    const int n = l.Count();
    if (!nachVorn) {
        // Going upwards is right here: taking out i and inserting at 0 leaves the entries behind i
        // in place. Several selected entries end up in reverse order: with B and D selected, a B c
        // D becomes B a c D, then D B a c.
        for (int i = 1; i < n; ++i)
            if (l[i].Selected) l.Insert(0, l.Entnehmen(i));
    } else {
        // Going downwards, the entries that move up to fill the gap have already been visited. The
        // order is reversed here too: with A and C selected, A b C d becomes A b d C, then b d C
        // A.
        for (int i = n - 2; i >= 0; --i)
            if (l[i].Selected) l.Add(l.Entnehmen(i));
    }
}

} // namespace

const TMiniCADWerkzeug* MiniCADWerkzeug(int modus)
{
    for (const TMiniCADWerkzeug& w : Werkzeuge)
        if (w.modus == modus) return &w;
    return nullptr;
}

// Ends the tool: rows, counter, mode and cursor return to their idle state, while colours, sizes
// and the other properties are kept for the next element.
void TMiniCAD::FensterReset()
{
    Hoehe(false);
    KnoepfeHoch();
    LeereZeilen();
    BerechneBildschirmKoordinaten();
    Bearbeitungsmodus = Modus::Auswahl;
    PaintCursor(0);
}

void TMiniCAD::SetEigenschaften(TBeschriftung& b)
{
    // Both texts are converted before the first assignment, so a conversion error leaves b
    // unchanged. Widths are forced into 1 to 10 (25 becomes 10), and text sizes below 4 become 4.
    const int breite = std::clamp(TextZuInt(e.linienbreite), 1, 10);
    const int groesse = std::max(TextZuInt(e.textgroesse), 4);
    b.Eigenschaften[1] = static_cast<int>(e.fuellfarbe);
    b.Eigenschaften[2] = static_cast<int>(e.linienfarbe);
    b.Eigenschaften[3] = breite;
    b.Eigenschaften[4] = static_cast<int>(e.textfarbe);
    b.Eigenschaften[5] = groesse;
}

double TMiniCAD::X(int k) const
{
    const TKoordinatenzeile& z = Zeile(k);
    return z.exakt ? z.xWert : TextZuZahl(z.x);
}

double TMiniCAD::Y(int k) const
{
    const TKoordinatenzeile& z = Zeile(k);
    return z.exakt ? z.yWert : TextZuZahl(z.y);
}

void TMiniCAD::SetzeZeile(int k, double x, double y)
{
    Zeile(k) = {ZahlZuText5(x), ZahlZuText5(y), true, x, y};
    ZeilenGeaendert();
}

// The exact flag covers the whole row: typing x also makes Y read its shortened text from then on.
// ZeilenGeaendert is not called, unlike in SchreibeFeld, where the program supplies the text.
void TMiniCAD::ZeileGetippt(int k, bool xFeld, const std::string& text)
{
    TKoordinatenzeile& z = Zeile(k);
    (xFeld ? z.x : z.y) = text;
    z.exakt = false;
}

void TMiniCAD::SchreibeFeld(int k, bool xFeld, const std::string& text)
{
    ZeileGetippt(k, xFeld, text);
    ZeilenGeaendert();
}

void TMiniCAD::LeereZeilen()
{
    e.zeilen = {};
    e.zaehler = 1;
    ZeilenGeaendert();
}

// Counts down from row 6 and stops at the first row with something in either field. Rows 1 and 2
// filled give 3, all rows empty give 1, row 6 filled gives 7. Gaps are not noticed: rows 1 and 3
// alone give 4.
int TMiniCAD::ZaehleKoordinatenzeilen() const
{
    int n = 7;
    for (int k = 6; k >= 1; --k) {
        if (!Leer(Zeile(k).x) || !Leer(Zeile(k).y)) break;
        --n;
    }
    return n;
}

void TMiniCAD::WerkzeugAn(int modus)
{
    const TMiniCADWerkzeug* w = MiniCADWerkzeug(modus);
    if (!w) return;
    ZeigeKoordinatenzeilen(w->zeilen);
    // A layer is defined by two heights, so the x fields are hidden. This has to follow
    // ZeigeKoordinatenzeilen, which shows them.
    if (modus == Modus::Schicht) ZeilenSichtbar(w->zeilen, false);
    Bearbeitungsmodus = modus;
    if (w->cursor != 0) PaintCursor(w->cursor);
    FokusHauptfenster();
}

// Starting a tool also switches the annotations on, so that the new element will be visible.
void TMiniCAD::ZeigeKoordinatenzeilen(int n)
{
    ZeilenSichtbar(n, true);
    Hoehe(true);
    LeereZeilen();
    Sichtbar(true);
}

void TMiniCAD::Sichtbar(bool an)
{
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = an ? 1 : 0;
    AnzeigeHaken(an);
    NeuZeichnen();
}

void TMiniCAD::BeschriftungenAnzeigen(bool an) { Sichtbar(an); }

void TMiniCAD::Uebernehmen()
{
    // Typing does not advance the counter, so it is worked out from the rows before the create
    // methods test it.
    e.zaehler = ZaehleKoordinatenzeilen();
    switch (Bearbeitungsmodus) {
    case Modus::Text:
        // Text and level use row 1 alone; setting the counter back makes it the next row to fill
        // again. For text nothing is created here.
        if (e.zaehler == 2) e.zaehler = 1;
        ZeilenGeaendert();
        break;
    case Modus::HoeheNN:
        if (e.zaehler == 2) e.zaehler = 1;
        CreateHoeheNN();
        break;
    case Modus::Flaeche: CreatePolygon(); break;
    case Modus::Schicht: CreateSchicht(); break;
    case Modus::MassHorizontal:
    case Modus::MassVertikal:
    case Modus::MassAusgerichtet: CreateVermassung(); break;
    case Modus::Rechteck: CreateRechteck(); break;
    case Modus::Linie:
    case Modus::Pfeil: CreateLinie(); break;
    default: break;
    }
}

// The order matters: properties and coordinates are converted first, so an error there leaves the
// list and the undo steps as they were. The screen points need the world points set by `fuelle`.
// SystemGeaendert then registers the undo step before Add changes the list.
void TMiniCAD::Erzeuge(const std::string& undo, int typ, int punkte, const auto& fuelle)
{
    auto neu = std::make_unique<TBeschriftung>();
    TBeschriftung& b = *neu;
    SetEigenschaften(b);
    b.Typ = typ;
    b.AnzPunkte = punkte;
    b.Selected = false;
    fuelle(b);
    BerechneBeschriftungsPunkte(b, Ausschnitt, Paintbreite());
    SystemGeaendert(undo);
    BeschriftungsListe.Add(std::move(neu));
}

void TMiniCAD::CreatePolygon()
{
    // The counter is one more than the last filled row, so 4 means three corners, the least a
    // polygon needs. A counter of 5 gives n = 4.
    if (e.zaehler < 4) return FensterReset();
    const int n = std::min(e.zaehler - 1, MaxBeschriftungsPunkte);
    Erzeuge("Mini-CAD Element Polygon", BA::Flaeche, n, [&](TBeschriftung& b) {
        for (int k = 1; k <= n; ++k) b.xR[k] = X(k), b.yR[k] = Y(k);
    });
    FensterReset();
    NeuZeichnen();
}

void TMiniCAD::CreateSchicht()
{
    if (e.zaehler < 3) return FensterReset();
    Erzeuge("Mini-CAD Element " + SprachText("Schicht", "Layer"), BA::Schicht, 2, [&](TBeschriftung& b) {
        // Only the two heights carry information; x is fixed at 0 for both points.
        b.xR[1] = b.xR[2] = 0.0;
        b.yR[1] = Y(1);
        b.yR[2] = Y(2);
    });
    FensterReset();
    NeuZeichnen();
}

void TMiniCAD::CreateRechteck()
{
    if (e.zaehler < 3) return FensterReset();
    Erzeuge("Mini-CAD, " + SprachText("Rechteck", "Rectangle"), BA::Flaeche, 4, [&](TBeschriftung& b) {
        // Two opposite corners are expanded into four, in order around the outline: (1, 2) and (5,
        // 4) give (1, 2), (5, 2), (5, 4), (1, 4). The result is stored as an ordinary area, so
        // nothing marks it as a rectangle later.
        const double x1 = X(1), y1 = Y(1), x2 = X(2), y2 = Y(2);
        b.xR[1] = x1, b.yR[1] = y1;
        b.xR[2] = x2, b.yR[2] = y1;
        b.xR[3] = x2, b.yR[3] = y2;
        b.xR[4] = x1, b.yR[4] = y2;
    });
    FensterReset();
    NeuZeichnen();
}

void TMiniCAD::CreateLinie()
{
    if (e.zaehler < 3) return FensterReset();
    // Must be read before FensterReset, which sets the mode back to selection.
    const int typ = Bearbeitungsmodus == Modus::Pfeil ? BA::Pfeil : BA::Linie;
    Erzeuge("Mini-CAD, " + SprachText("Linie", "Line"), typ, 2, [&](TBeschriftung& b) {
        for (int k = 1; k <= 2; ++k) b.xR[k] = X(k), b.yR[k] = Y(k);
    });
    FensterReset();
    NeuZeichnen();
}

// Needs three filled rows, which become points 1 to 3, while the point count is set to 4. With
// fewer rows the tool ends through FensterReset.
void TMiniCAD::CreateVermassung()
{
    if (e.zaehler < 4) return FensterReset();
    const int typ = Bearbeitungsmodus == Modus::MassVertikal       ? BA::MassVertikal
                    : Bearbeitungsmodus == Modus::MassAusgerichtet ? BA::MassAusgerichtet
                                                                   : BA::MassHorizontal;
    Erzeuge("Mini-CAD Element " + SprachText("Vermaßung", "Measurement Chain"), typ, 4, [&](TBeschriftung& b) {
        for (int k = 1; k <= 3; ++k) b.xR[k] = X(k), b.yR[k] = Y(k);
    });
    // The tool stays for the next chain.
    LeereZeilen();
    BerechneBildschirmKoordinaten();
    NeuZeichnen();
}

// Neither mode nor row is reset, so the tool stays active after the element has been added.
void TMiniCAD::CreateHoeheNN()
{
    Erzeuge("Mini-CAD" + SprachText(", Höhenkote", ", Reference Level"), BA::HoeheNN, 1, [&](TBeschriftung& b) {
        b.xR[1] = X(1);
        b.yR[1] = Y(1);
        b.txt = ErsteZeichen(platform::Trimme(e.hoehenbezug), MaxTextlaenge);
    });
    NeuZeichnen();
}

void TMiniCAD::LoescheAusgewaehlte()
{
    SystemGeaendert("Mini-CAD" + SprachText(", Elemente löschen", ", delete elements"));
    // Runs from the end so that a deletion does not shift entries still to be checked.
    for (int i = BeschriftungsListe.Count() - 1; i >= 0; --i)
        if (BeschriftungsListe[i].Selected) BeschriftungsListe.Delete(i);
    NeuZeichnen();
}

bool TMiniCAD::LoescheAlle()
{
    const int antwort = platform::MessageDlg(
        SprachText("Alle Beschriftungselemente löschen?", "Clear all labels, figures etc.?"),
        platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein);
    // Any answer other than Yes leaves before the undo step is registered.
    if (antwort != platform::mrYes) return false;
    SystemGeaendert("Mini-CAD" + SprachText(", alle Elemente löschen", ", delete all elements"));
    BeschriftungsListe.Clear();
    NeuZeichnen();
    return true;
}

// The list order is the drawing order, so the start of the list lies behind everything else. The
// undo step is registered before the entries move.
void TMiniCAD::InDenHintergrund()
{
    SystemGeaendert(SprachText("Element in den Hintergrund", "Shift element to the background"));
    Verschiebe(false);
    NeuZeichnen();
}

void TMiniCAD::InDenVordergrund()
{
    SystemGeaendert(SprachText("Element in den Vordergrund", "Shift element to the foreground"));
    Verschiebe(true);
    NeuZeichnen();
}

} // namespace rahmex
