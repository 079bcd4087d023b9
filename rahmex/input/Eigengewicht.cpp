/*
 * Turns the section weights into line loads appended to the bars, and draws the sketch that
 * explains the signs of the two factors. ErzeugeEigengewicht reads and checks the input, opens the
 * undo step and runs Belaste once per nonzero factor, so a bar can receive two loads. Belaste
 * works on the global bar, node and section lists and picks a global or a local load by the bar's
 * direction. The view is refreshed once, after both passes.
 */
#include "rahmex/input/Eigengewicht.h"

#include "platform/core/Canvas.h"
#include "platform/core/Dialoge.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Lastplatzierung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/LastSkalierung.h"

namespace rahmex {

namespace {

// Slot of the weight per metre in TQuerschnitt::ExtraVar.
constexpr int GewichtSlot = 25;

bool Angehakt(const EigengewichtEingabe& e, int qs)
{
    // The range test comes first because a bar may carry a section number without a tick entry;
    // such a number reads as unticked.
    return qs >= 0 && static_cast<std::size_t>(qs) < e.Angehakt.size() && e.Angehakt[static_cast<std::size_t>(qs)];
}

// An invalid section number weighs 0, which makes Belaste pass over the bar.
double Gewicht(int qs) { return QSListe.Gueltig(qs) ? GewichtProMeter(QSListe[qs]) : 0.0; }

void NeueLast(TStab& s, int lastfall, int typ, double w1, double w2)
{
    TBelastung& b = s.Last1F.Add();
    b.Lastfall = lastfall;
    b.Typ = typ;
    b.Wert1 = w1;
    b.Wert2 = w2;
    b.xAnfg = 0.0;
    b.xEnde = -1.0;
}

// One factor on every bar: fx in x, or fy in y (inY).
void Belaste(const EigengewichtEingabe& e, double f, bool inY)
{
    // Entries count from 0 and load cases from 1: entry 0 gives load case 1.
    const int lastfall = e.LastfallEintrag + 1;
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& s = StabListe[i];
        const double gA = Gewicht(s.QNrA), gE = Gewicht(s.QNrE);
        // Both end sections need a weight, but one ticked end is enough: a haunched bar with only
        // its begin section ticked is loaded over both.
        if (gA <= 0.0 || gE <= 0.0 || (!Angehakt(e, s.QNrA) && !Angehakt(e, s.QNrE))) continue;
        if (!KnotenListe.Gueltig(s.KnA) || !KnotenListe.Gueltig(s.KnE)) continue;
        const TKnoten& a = KnotenListe[s.KnA];
        const TKnoten& b = KnotenListe[s.KnE];
        // The length from the end nodes: the stored one of a bar without loads may be stale.
        const double l = StablaengeJetzt(i);
        // The second value is the change per metre, not the end value: f = 1, gA = 2, gE = 5 and l
        // = 6 give w1 = 2 and w2 = 0.5. A bar of length 0 gets w2 = 0 instead of a division by
        // zero.
        const double w1 = f * gA, w2 = l > 0.0 ? f * (gE - gA) / l : 0.0;
        // The comparison is exact, so a bar even slightly out of the load direction takes the
        // global load.
        const bool entlang = inY ? a.xReal == b.xReal : a.yReal == b.yReal;
        if (!entlang) {
            NeueLast(s, lastfall, inY ? Lastart::LinienlastGlobalY : Lastart::LinienlastGlobalX, w1, w2);
            continue;
        }
        // A local load turns with the bar, so both values change sign when the end node has the
        // smaller coordinate: w1 = 2 stays 2 from y = 0 to y = 3 and becomes -2 from y = 3 to y =
        // 0.
        const bool rueckwaerts = inY ? b.yReal < a.yReal : !(b.xReal >= a.xReal);
        NeueLast(s, lastfall, Lastart::LinienlastLokalX, rueckwaerts ? -w1 : w1, rueckwaerts ? -w2 : w2);
    }
}

} // namespace

double GewichtProMeter(const TQuerschnitt& q) { return q.ExtraVar[GewichtSlot]; }

std::string EigengewichtZeile(int nummer, const TQuerschnitt& q)
{
    return "[" + std::to_string(nummer) + "] = " + ZahlZuTextFest(6, 4, GewichtProMeter(q)) + " kN/m - " + q.Name;
}

EigengewichtErgebnis ErzeugeEigengewicht(const EigengewichtEingabe& e)
{
    const double fx = TextZuZahl(e.X), fy = TextZuZahl(e.Y);
    if (fx == 0.0 && fy == 0.0) return EigengewichtErgebnis::Nichts;
    if (const std::string lf = LastfallPruefen(e.LastfallEintrag); !lf.empty()) {
        platform::MessageDlg(lf, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return EigengewichtErgebnis::Fehler;
    }
    // Called after the last early return and before the first load, so both directions share one
    // undo step and refused input leaves none.
    SystemGeaendert(SprachText("Assistent Eigengewicht", "Assistent Dead Load"));
    if (fx != 0.0) Belaste(e, fx, false);
    if (fy != 0.0) Belaste(e, fy, true);
    LastSkalierung();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    Fenster().AktualisiereLastfallFenster();
    return EigengewichtErgebnis::Erzeugt;
}

void ZeichneEigengewichtSkizze(platform::Canvas& c, int breite, int hoehe)
{
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    platform::SetzeStiftFarbe(c, platform::clWhite, 1);
    c.Rechteck(0, 0, breite, hoehe);
    // A portal frame.
    const int l = breite / 5, r = breite - breite / 5, o = hoehe / 3, u = hoehe - 12;
    platform::SetzeStiftFarbe(c, platform::clBlack, 2);
    c.Polylinie({{l, u}, {l, o}, {r, o}, {r, u}});
    // The positive directions: x to the left, y downwards.
    platform::SetzeStiftFarbe(c, platform::clRed, 2);
    // The frame scales with the box, but the arrows keep fixed pixel sizes around this centre.
    // Each shaft ends 2 pixels inside its head, so no gap shows between them.
    const int mx = (l + r) / 2, my = (o + u) / 2;
    c.Linie(mx + 30, my, mx - 20, my);
    c.Polygon({{mx - 28, my}, {mx - 18, my - 5}, {mx - 18, my + 5}});
    c.Linie(mx + 30, my - 20, mx + 30, my + 30);
    c.Polygon({{mx + 30, my + 38}, {mx + 25, my + 28}, {mx + 35, my + 28}});
    platform::Schrift s;
    s.groesse = 9;
    s.farbe = platform::clRed;
    c.SetzeSchrift(s);
    c.SetzeTextHintergrund(false, platform::clWhite);
    c.SetzeTextAusrichtung({platform::HAusrichtung::Links, platform::VAusrichtung::Unten});
    c.Text(mx - 24, my - 4, "x");
    c.Text(mx + 36, my + 36, "y");
}

} // namespace rahmex
