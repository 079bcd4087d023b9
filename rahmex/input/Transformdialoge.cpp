/*
 * Keeps the input of the three transforms as global state, draws their previews and runs their OK
 * steps. Coordinates, angles and counts are held as field texts, which the mouse tools write too,
 * and are converted to numbers at the moment of use. An OK step checks the copy count where there
 * is one, opens the undo step, transforms the model, sets the next Bearbeitungsmodus and ends in
 * Abschluss, which merges nodes and redraws.
 */
#include "rahmex/input/Transformdialoge.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/core/Dialoge.h"
#include "platform/core/Pixel.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/Transformationen.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/model/VereinigeKnoten.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Auswahl.h"
#include "rahmex/shell/Lagersymbole.h"

namespace rahmex {

TSpiegelnEingabe SpiegelnEingabe;
TRotierenEingabe RotierenEingabe;
TSchiebenEingabe SchiebenEingabe;
double SpiegelWinkel = 0.0;
double RotierWinkel = 0.0;
// The previews of move and rotate take values below 1 as one copy, so the 0 left by SchiebenOK
// still shows one picture.
int AnzahlKopien = 1;
// Offset of the move preview drawn last, needed to erase it.
platform::Punkt VorschauVersatz;

namespace {

using namespace platform;

constexpr double Rad = std::numbers::pi / 180.0;

TTransformArt Art(bool kopieren, bool federn, int kopien)
{
    return {kopieren, federn, kopien, IntEinstellungen[EinstPos::LastenKopieren] == 1};
}

Punkt Pixel(TPunkt2 p)
{
    const TAusschnitt& v = Ausschnitt;
    // Screen y grows downwards, so y is subtracted. At 0.5 m per pixel and the origin values 10
    // and 300, the point (20, 40) lies at pixel (30, 220).
    return {TruncPix(p.x / v.MeterProPixelX) - v.UrsprungPixX, v.UrsprungPixY - TruncPix(p.y / v.MeterProPixelY)};
}

// The selected nodes as crosses and the selected bars as lines at their images, inverting.
void Abbild(Canvas& c, const std::function<TPunkt2(TPunkt2)>& f)
{
    const Stift stift = c.AktStift();
    // A black pen with NotMerge inverts what lies below it, since not (0 or D) is not D; a second
    // identical drawing brings the old picture back.
    c.SetzeStift({clBlack, stift.breite, stift.stil, StiftModus::NotMerge});
    for (const auto& k : KnotenListe) {
        if (!k->Selected) continue;
        const Punkt p = Pixel(f({k->xReal, k->yReal}));
        ZeichneKreuz(c, p.x, p.y);
    }
    for (const auto& s : StabListe) {
        if (!s->Selected || !KnotenListe.Gueltig(s->KnA) || !KnotenListe.Gueltig(s->KnE)) continue;
        const TKnoten& a = KnotenListe[s->KnA];
        const TKnoten& e = KnotenListe[s->KnE];
        const Punkt pa = Pixel(f({a.xReal, a.yReal})), pe = Pixel(f({e.xReal, e.yReal}));
        c.Linie(pa.x, pa.y, pe.x, pe.y);
    }
    Stift zurueck = c.AktStift();
    zurueck.modus = StiftModus::Copy;
    c.SetzeStift(zurueck);
}

// Shifts the stored pixel coordinates of the nodes, so these must fit the current view; the caller
// sets the inverting pen.
void Versetzt(Canvas& c, int dx, int dy)
{
    const int n = std::max(AnzahlKopien, 1);
    for (int i = 1; i <= n; ++i)
        for (const auto& k : KnotenListe)
            if (k->Selected) ZeichneKreuz(c, k->xPix + i * dx, k->yPix + i * dy);
    for (int i = 1; i <= n; ++i)
        for (const auto& s : StabListe) {
            if (!s->Selected || !KnotenListe.Gueltig(s->KnA) || !KnotenListe.Gueltig(s->KnE)) continue;
            const TKnoten& a = KnotenListe[s->KnA];
            const TKnoten& e = KnotenListe[s->KnE];
            c.Linie(a.xPix + i * dx, a.yPix + i * dy, e.xPix + i * dx, e.yPix + i * dy);
        }
}

void Abschluss()
{
    // Merging comes first, so the steps below work on the final nodes; the pixel coordinates must
    // be renewed before the redraw.
    VereinigeKnoten();
    // Merging and the drop of mode 8 change the selection: the commands follow it.
    Fenster().AktualisiereAuswahlMenues();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

// The copy count, or a message box with the conversion error and false.
bool Kopien(const std::string& feld, bool kopieren, int& n)
{
    try {
        // On a conversion error n keeps its old value, as the exception leaves before the
        // assignment.
        n = KopienAusFeld(feld, kopieren);
        return true;
    } catch (const KonvertierungsFehler& e) {
        MessageDlg(e.what(), MsgTyp::Fehler, Knopf::OK);
        return false;
    }
}

} // namespace

void SetzeTransformZurueck()
{
    SpiegelnEingabe = {};
    RotierenEingabe = {};
    SchiebenEingabe = {};
    SpiegelWinkel = 0.0;
    RotierWinkel = 0.0;
    AnzahlKopien = 1;
    VorschauVersatz = {};
}

std::string KoordinatenFeldText(double wert) { return Trimme(ZahlZuText(5, 1, wert)); }
std::string WinkelFeldText(double grad) { return Trimme(ZahlZuText(8, 1, grad)); }

int KopienAusFeld(const std::string& feld, bool kopieren)
{
    // Without copying the field is not read, so an unreadable text cannot stop a plain move; with
    // copying, "0" gives 1.
    if (!kopieren) return 1;
    return std::max(TextZuInt(feld), 1);
}

void SchiebenVektor(double& dx, double& dy)
{
    const TSchiebenEingabe& e = SchiebenEingabe;
    // During a mouse drag the point fields count, whichever page is set in Seite. SchiebenOK must
    // therefore call this before it changes the mode.
    if (Bearbeitungsmodus != Modus::Auswahl || e.Seite == SchiebenSeite::PunktPunkt) {
        dx = TextZuZahl(e.NachX) - TextZuZahl(e.VonX);
        dy = TextZuZahl(e.NachY) - TextZuZahl(e.VonY);
    } else if (e.Seite == SchiebenSeite::Relativ) {
        dx = TextZuZahl(e.EditDx);
        dy = TextZuZahl(e.EditDy);
    } else {
        const double L = TextZuZahl(e.EditLaenge), a = TextZuZahl(e.EditAlpha) * Rad;
        dx = L * std::cos(a);
        dy = L * std::sin(a);
    }
}

void SpiegelnVorschau(Canvas& c, double winkel)
{
    const double x0 = TextZuZahl(SpiegelnEingabe.PktX), y0 = TextZuZahl(SpiegelnEingabe.PktY);
    Abbild(c, [&](TPunkt2 p) { return Spiegle(p, x0, y0, winkel); });
}

void RotierenVorschau(Canvas& c, double winkel)
{
    const double cx = TextZuZahl(RotierenEingabe.PktX), cy = TextZuZahl(RotierenEingabe.PktY);
    for (int i = 1; i <= std::max(AnzahlKopien, 1); ++i)
        Abbild(c, [&](TPunkt2 p) { return Drehe(p, cx, cy, i * winkel); });
}

void VerschiebenVorschau(Canvas& c, int dx, int dy)
{
    if (dx == VorschauVersatz.x && dy == VorschauVersatz.y) return;
    const Stift stift = c.AktStift();
    c.SetzeStift({clBlack, stift.breite, stift.stil, StiftModus::NotMerge});
    // Takes the last preview away, which works only while AnzahlKopien, the selection and the view
    // are as they were when it was drawn.
    Versetzt(c, VorschauVersatz.x, VorschauVersatz.y);
    Versetzt(c, dx, dy);
    Stift zurueck = c.AktStift();
    zurueck.modus = StiftModus::Copy;
    c.SetzeStift(zurueck);
    VorschauVersatz = {dx, dy};
}

void SpiegelnOK()
{
    TSpiegelnEingabe& e = SpiegelnEingabe;
    SystemGeaendert(SprachText("Spiegeln markierter Elemente", "Mirror of selected objects"));
    // The angle is read from the field text even after a mouse drag, so typed and dragged angles
    // take the same path.
    SpiegelWinkel = TextZuZahl(e.Winkel) / 180.0 * std::numbers::pi;
    SpiegelnAusfuehren(GlobalesModellZiel(), TextZuZahl(e.PktX), TextZuZahl(e.PktY), SpiegelWinkel,
                       Art(e.Kopieren, e.RotiereFedern, 1));
    Bearbeitungsmodus = Modus::Auswahl;
    Abschluss();
    // Copying is switched off again, so it has to be chosen anew for the next mirror.
    e.Kopieren = false;
}

bool RotierenOK()
{
    TRotierenEingabe& e = RotierenEingabe;
    // Checked before SystemGeaendert, so a refused count leaves neither an undo step nor a changed
    // model.
    if (!Kopien(e.AnzKopien, e.Kopieren, AnzahlKopien)) return false;
    SystemGeaendert(SprachText("Rotieren markierter Elemente", "Rotation of selected objects"));
    RotierenAusfuehren(GlobalesModellZiel(), TextZuZahl(e.PktX), TextZuZahl(e.PktY),
                       TextZuZahl(e.Winkel) / 180.0 * std::numbers::pi,
                       Art(e.Kopieren, e.RotiereFedern, AnzahlKopien));
    e.Kopieren = false;
    AnzahlKopien = 1;
    Bearbeitungsmodus = Modus::Auswahl;
    Abschluss();
    return true;
}

bool SchiebenOK()
{
    TSchiebenEingabe& e = SchiebenEingabe;
    int n = 1;
    if (!Kopien(e.AnzKopien, e.Kopieren, n)) return false;
    SystemGeaendert(SprachText("Verschieben markierter Elemente", "Move of selected elements"));
    double dx = 0.0, dy = 0.0;
    SchiebenVektor(dx, dy);
    AnzahlKopien = n;
    VerschiebenAusfuehren(GlobalesModellZiel(), dx, dy, Art(e.Kopieren, false, n));
    AnzahlKopien = 0;
    e.AnzKopien = "0";
    e.Kopieren = false;
    if (Bearbeitungsmodus == Modus::ZiehenLaeuft) {
        // A dragged pick is let go and the mode returns to Ziehen, so the next press picks afresh;
        // a plain move ends in selection mode.
        AuswahlAufhebenKnotenStaebe();
        Bearbeitungsmodus = Modus::Ziehen;
    } else {
        Bearbeitungsmodus = Modus::Auswahl;
    }
    Abschluss();
    return true;
}

} // namespace rahmex
