/*
 * Connects mouse clicks in the drawing area with the placing of bar chains, nodes and loads.
 * SetzePlatzierModi registers a set of handlers for each mode; a left click picks the nearest node
 * or bar, changes the model from the fields last set in the dialog and draws the result, and a
 * right click opens the dialog again. The bar chain keeps its state between clicks in
 * StabketteFelder.Tag, the node where the chain ends, and in the Start and Letzt positions, from
 * which the rubber line is drawn and erased. The chain and node clicks set these positions
 * themselves and return false, while the load clicks leave them alone and return true.
 */
#include "rahmex/input/PlatzierMaus.h"

#include <algorithm>
#include <utility>

#include "platform/core/Canvas.h"
#include "rahmex/input/Knotendialog.h"
#include "rahmex/input/Lastplatzierung.h"
#include "rahmex/input/Stabdialog.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/Knotenlasten.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/Picken.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Stablasten.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/ZeichneStab.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

using platform::Canvas;

int Radius() { return IntEinstellungen[EinstPos::Fangradius]; }

// Searches a square around the click whose half side is the pick radius: a radius of 5 at (100,
// 80) searches (95, 75) to (105, 85). A negative result means that no bar was hit.
int Stab(int x, int y) { return NaechsterStab(x - Radius(), y - Radius(), x + Radius(), y + Radius()); }

// The handler keeps only the pointer, so `name` must outlive it; the string literals passed below
// do.
TModus::Rechts Dialog(const char* name)
{
    return [name](TMausbearbeitung& m, Canvas&) { m.Fenster().ZeigeDialog(name); };
}

// The click travels through the text fields: the pixel becomes a model coordinate, is rounded to
// the grid and stored as text, and the node is then made from these texts.
bool KnotenKlick(TMausbearbeitung&, Canvas&, int& x, int& y)
{
    KnotenMausFelder.X = ZahlZuText14(RundeAufRaster(Ausschnitt.RealX(x)));
    KnotenMausFelder.Y = ZahlZuText14(RundeAufRaster(Ausschnitt.RealY(y)));
    ErzeugeEinzelknoten(KnotenMausFelder.X, KnotenMausFelder.Y, KnotenMausFelder.Lager);
    // The redraw took the cross-hair away: the next move draws it without erasing.
    StartPixX = x;
    StartPixY = y;
    LetztPixX = LetztPixY = -10;
    StartRealX = LetztRealX = Ausschnitt.RealX(x);
    StartRealY = LetztRealY = Ausschnitt.RealY(y);
    return false;
}

bool StabketteKlick(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    StabzugKlick(c, x - Radius(), y - Radius(), x + Radius(), y + Radius());
    // The selection menus are refreshed while the model holds exactly one bar, which includes the
    // click that made the first one.
    if (StabListe.Count() == 1) Fenster().AktualisiereAuswahlMenues();
    LetztPixX = x;
    LetztPixY = y;
    LetztRealX = Ausschnitt.RealX(x);
    LetztRealY = Ausschnitt.RealY(y);
    // StabzugKlick may have moved the start pixel to the new chain end, so the real start is
    // derived from it only now.
    StartRealX = Ausschnitt.RealX(StartPixX);
    StartRealY = Ausschnitt.RealY(StartPixY);
    // The rubber line from the chain end to the click, which the next move erases.
    if (Bearbeitungsmodus == Modus::StabketteLaeuft) GummiLinie(c, x, y);
    return false;
}

// The right click redraws the model before the bar dialog opens; the rubber line is gone.
void StabketteRechts(TMausbearbeitung& m, Canvas&)
{
    BerechneBildschirmKoordinaten(Ausschnitt);
    NeuZeichnen();
    // With the last position equal to the start, the erasing call of the next Gummiband draws a
    // line of no length and leaves no stray line on the fresh picture.
    LetztPixX = StartPixX;
    LetztPixY = StartPixY;
    LetztRealX = StartRealX;
    LetztRealY = StartRealY;
    m.Fenster().ZeigeDialog("TNeuStab");
}

// Drawing the line a second time at its old place removes it, then it is drawn to the new place.
// This holds only if LetztPixX and LetztPixY still name the end of the line on the screen.
bool Gummiband(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    GummiLinie(c, LetztPixX, LetztPixY);
    GummiLinie(c, x, y);
    return true;
}

bool LinienlastKlick(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    const int b = Stab(x, y);
    if (b < 0) return true;
    const LinienlastPlatzierung p = PlatziereLinienlast(b, LinienlastFelder);
    // The maximum is only ever raised here, and before drawing, so the new load is drawn with the
    // updated value.
    Zeichenparameter.MaxLinienlast = std::max(Zeichenparameter.MaxLinienlast, p.Betrag);
    // A growing load continues on the next bar from its end ordinate.
    LinienlastFelder = p.Naechste;
    BerechneBildschirmKoordinaten(Ausschnitt);
    ZeichneStablasten(c, p.Last);
    return true;
}

bool EinzellastKlick(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    const int b = Stab(x, y);
    if (b < 0) return true;
    const EinzellastPlatzierung p = PlatziereEinzellast(b, EinzellastFelder);
    Zeichenparameter.MaxEinzelkraft = std::max(Zeichenparameter.MaxEinzelkraft, p.Betrag);
    BerechneBildschirmKoordinaten(Ausschnitt);
    ZeichneStablasten(c, p.Last);
    return true;
}

bool KnotenlastKlick(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    const int n = NaechsterKnoten(x - Radius(), y - Radius(), x + Radius(), y + Radius());
    if (n < 0) return true;
    // The load is placed while the argument is evaluated, so it is in the model before the
    // complete redraw that follows.
    ZeichneKnotenlasten(c, PlatziereKnotenlast(n, KnotenlastFelder));
    NeuZeichnen();
    return true;
}

TModus Eintrag(TModus::Klick links, const char* dialog)
{
    TModus m;
    m.Links = std::move(links);
    m.RechtsKlick = Dialog(dialog);
    return m;
}

} // namespace

void StabzugKlick(Canvas& c, int x1, int y1, int x2, int y2)
{
    // A reference, so assigning to it below moves the stored chain end; −1 means that the chain
    // has no node yet.
    int& ende = StabketteFelder.Tag;
    const int k = NaechsterKnoten(x1, y1, x2, y2, ende);
    if (k < 0) return;
    // The old rubber line has to go before the start pixel changes, because GummiLinie is given
    // only the moving end and could not find the old line afterwards.
    if (ende >= 0) GummiLinie(c, LetztPixX, LetztPixY);
    StartPixX = KnotenListe[k].xPix;
    StartPixY = KnotenListe[k].yPix;
    // The previous end is saved before it is overwritten. With the end at 3, a click on node 7
    // gives p = 3 and the bar 3–7, and a following click on 9 gives 7–9.
    const int p = ende;
    ende = k;
    const platform::Stift vorher = c.AktStift();
    c.SetzeStift({platform::clBlue, Zeichenparameter.KnotenStrichstaerke});
    ZeichneKreuz(c, StartPixX, StartPixY);
    c.SetzeStift(vorher);
    // The first node makes no bar; it only switches to the mode that has the rubber line.
    if (p < 0) {
        Bearbeitungsmodus = Modus::StabketteLaeuft;
        return;
    }
    ZeichneKnoten(c, p);
    // Joining two nodes again changes the existing bar rather than laying a second one over it;
    // its end nodes keep their order.
    const int vorhanden = StabZwischen(p, k);
    if (vorhanden >= 0) {
        SetzeStab(StabListe[vorhanden], StabketteFelder.Eingabe);
        return;
    }
    TStab& s = NeuerStab(StabListe);
    // Both nodes must be set before SetzeStab, which computes the length from them.
    s.KnA = p;
    s.KnE = k;
    SetzeStab(s, StabketteFelder.Eingabe);
    ZeichneStabErgebnis(c, StabListe.Count() - 1);
}

void SetzePlatzierModi(TMausbearbeitung& m)
{
    TModus kette;
    kette.Links = StabketteKlick;
    kette.RechtsKlick = StabketteRechts;
    m.SetzeModus(Modus::Stabkette, kette);
    // Set only after the first registration: before a first node is picked there is no chain end
    // from which a rubber line could start.
    kette.Vorschau2 = Gummiband;
    m.SetzeModus(Modus::StabketteLaeuft, kette);

    TModus knoten = Eintrag(KnotenKlick, "TNeuKnoten");
    knoten.KlickAufRaster = true;
    knoten.Vorschau = [](TMausbearbeitung&, Canvas& c, int& x, int& y) {
        ZeichneFadenkreuz(c, x, y);
        return false;
    };
    m.SetzeModus(Modus::Knoten, knoten);

    m.SetzeModus(Modus::Linienlast, Eintrag(LinienlastKlick, "TNeuLinienlast"));
    m.SetzeModus(Modus::Einzellast, Eintrag(EinzellastKlick, "TNeuBelastung"));
    m.SetzeModus(Modus::Knotenlast, Eintrag(KnotenlastKlick, "TNeuKnotenlastFrm"));
}

} // namespace rahmex
