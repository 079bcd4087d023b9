/*
 * Carries out the mouse and selection work of the section editor: finding points and polygon edges
 * near the cursor, marking them, drawing a new polygon corner by corner, and deleting or copying
 * what is marked. Selected points are kept as list positions in SelPunkte, marked polygons carry a
 * flag of their own, and polygons refer to points by position, so deleting a point means
 * renumbering the rest. The current tool decides how a gesture is read, and several functions here
 * switch it as part of their result. A polygon being drawn is the last one in GruppenListe until
 * it is closed or discarded.
 */
#include "sektra2/editor/Sektra2Auswahl.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace sektra2 {

using platform::Canvas;

namespace {

// Sorts its corners on construction, so a rectangle dragged in whichever direction behaves the
// same. Points on the border are outside, and a rectangle without width or height holds nothing.
struct Quadrat {
    int x1, y1, x2, y2;
    Quadrat(int a, int b, int c, int d) : x1(std::min(a, c)), y1(std::min(b, d)), x2(std::max(a, c)), y2(std::max(b, d)) {}
    int MitteX() const { return (x1 + x2) / 2; }
    int MitteY() const { return (y1 + y2) / 2; }
    bool Innen(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

long long Quadr(long long v) { return v * v; }
// Squared distance from the centre of a square to its corner when half its side is the snap
// radius: radius 10 gives 200, about 14 pixels. Squares are compared throughout, which saves the
// root.
long long Fang2() { return 2 * Quadr(Fangradius); }

std::vector<int> Kandidaten(const Quadrat& q)
{
    std::vector<int> k;
    for (int i = 0; i < PktListe.Count(); ++i)
        if (q.Innen(PktListe[i].yPix, PktListe[i].zPix)) k.push_back(i);
    return k;
}

// The candidate nearest to the centre (below 2·F²), −1 when none.
int Naechster(const Quadrat& q, const std::vector<int>& k)
{
    if (k.empty()) return -1;
    // A single candidate is taken without a look at its distance; the limit applies only when
    // several compete.
    if (k.size() == 1) return k[0];
    int best = -1;
    long long dMin = Fang2();
    for (int i : k) {
        const long long d = Quadr(PktListe[i].yPix - q.MitteX()) + Quadr(PktListe[i].zPix - q.MitteY());
        // The strict comparison gives a tie to the lower list position.
        if (d < dMin) {
            dMin = d;
            best = i;
        }
    }
    return best;
}

bool Ausgewaehlt(int i) { return std::find(SelPunkte.begin(), SelPunkte.end(), i) != SelPunkte.end(); }

void Markiere(Canvas& c, int i, platform::Farbe f)
{
    platform::SetzeStiftFarbe(c, f, 1);
    ZeichneMarkierung(c, PktListe[i].yPix, PktListe[i].zPix);
}

// Adds one entry to each list. Deselecting in SelektiereBereich removes from both at the same
// position, so they have to grow together.
void Waehle(Canvas& c, int i)
{
    SelPunkte.push_back(i);
    PktListe2.Add();
    Markiere(c, i, platform::clRed);
}

// Squared pixel distance from p to the edge a–b, or none when p projects outside it.
bool KantenAbstand(platform::Punkt a, platform::Punkt b, platform::Punkt p, long long& d2)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double wx = p.x - a.x, wy = p.y - a.y;
    const double l2 = dx * dx + dy * dy;
    // s is the position of the foot point along the edge, 0 at a and 1 at b. An edge of length
    // zero gets 2 and is refused below without a division. For a = (0,0), b = (10,0) and p =
    // (4,3), s is 0.4 and the result 9; p = (12,3) gives 1.2 and no distance.
    const double s = l2 == 0.0 ? 2.0 : (dx * wx + dy * wy) / l2;
    if (s < 0.0 || s > 1.0) return false;
    const double ex = wx - s * dx, ey = wy - s * dy;
    d2 = static_cast<long long>(ex * ex + ey * ey);
    return true;
}

// A position the list does not hold gives a default point instead of an access outside the list.
platform::Punkt PixelVon(int i)
{
    const TPkt* p = PktListe.Zeiger(i);
    return p ? platform::Punkt{p->yPix, p->zPix} : platform::Punkt{};
}

// The view tools, in their first or second step, during which a polygon being drawn is kept.
bool Unterbrechend(int w)
{
    return w == Werkzeuge::ZoomFenster || w == Werkzeuge::AnsichtSchieben || w == Werkzeuge::Bildausschnitt ||
           w == Werkzeuge::ZoomFenster + Werkzeuge::ZweiterSchritt ||
           w == Werkzeuge::AnsichtSchieben + Werkzeuge::ZweiterSchritt ||
           w == Werkzeuge::Bildausschnitt + Werkzeuge::ZweiterSchritt;
}

// True when there was one: its lines stand in the drawing until it is drawn again.
bool EntferneUnfertigesPolygon()
{
    if (!PolygonInArbeit) return false;
    // The flag is cleared first, so a second call does nothing. AktGruppe is reset because it may
    // point to the polygon just deleted.
    PolygonInArbeit = false;
    if (!GruppenListe.Leer()) GruppenListe.Delete(GruppenListe.Count() - 1);
    AktGruppe = nullptr;
    return true;
}

// What the polygon being drawn (the last) over its n corners, closed with the material matNr and
// the kind polygonart, would add to the faults of the section without it, in the check's words. A
// recess takes first what the user did not choose from the solid polygon it is closed in: matNr and
// the polygon's prestrain values written.
std::vector<std::string> PruefeGeschlossenesPolygon(TGruppe& g, int n, int& matNr, int polygonart)
{
    QuerschnittsListen vorher, probe;
    KopiereEditorQuerschnitt(vorher);
    // The last polygon is the one being drawn; without it the copy is the baseline against which
    // new faults are counted.
    vorher.Gruppe.Delete(vorher.Gruppe.Count() - 1);
    if (polygonart != Polygonarten::Voll) {
        const std::vector<int> ecken(g.NrPkt.begin() + 1, g.NrPkt.begin() + 1 + n);
        const Formwerte w =
            AussparungsWerte(vorher, PunktEcken(vorher, ecken), {matNr, g.Eps0, g.ky, g.kz}, PolyNeuWerte.Gewaehlt);
        // matNr is a reference and g the live polygon, so the caller goes on with these values,
        // whether the closing is accepted or refused.
        matNr = w.MatNr;
        g.Eps0 = w.Eps0;
        g.ky = w.ky;
        g.kz = w.kz;
    }
    // Copied only now, so that the trial section already contains the prestrain written above.
    KopiereEditorQuerschnitt(probe);
    TGruppe& p = probe.Gruppe[probe.Gruppe.Count() - 1];
    p.MatNr = matNr;
    p.Polygonart = polygonart;
    p.Schliessen();
    return NeueRechenmaengel(probe, vorher);
}

// A closing the check refused: the drawing goes to the polygon dialog, which comes back with its
// corners and the values it was closed with.
void GibZeichnungZurueck(const TGruppe& g, int n, int matNr, int polygonart)
{
    // Corners and prestrain are saved before the polygon is removed, because g refers to the list
    // element that the removal deletes. The caller must not use g afterwards.
    PolyNeuWerte.Ecken.assign(g.NrPkt.begin() + 1, g.NrPkt.begin() + 1 + n);
    PolyNeuWerte.MatNr = matNr;
    PolyNeuWerte.Polygonart = polygonart;
    VordehnungEps0 = g.Eps0;
    VordehnungKy = g.ky;
    VordehnungKz = g.kz;
    EntferneUnfertigesPolygon();
    Werkzeug = Werkzeuge::Auswahl;
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    if (EditorHaken.AuswahlWerkzeug) EditorHaken.AuswahlWerkzeug();
    // Comes last, when tool, drawing and stored values are already settled, because the dialog is
    // modal.
    ZeigeDialogModal("TPolyNeu");
}

} // namespace

int SuchePunkt(int x1, int y1, int x2, int y2)
{
    const Quadrat q(x1, y1, x2, y2);
    return Naechster(q, Kandidaten(q));
}

// Returns true only when a corner was added and the polygon is still open. False covers both a
// refused point and a successful closing, so it does not by itself mean failure.
bool PolygonPunktAnfuegen(Canvas& c, int x1, int y1, int x2, int y2, int matNr, int polygonart)
{
    if (GruppenListe.Leer()) return false;
    TGruppe& g = GruppenListe[GruppenListe.Count() - 1];
    AktGruppe = &g;
    const int i = SuchePunkt(x1, y1, x2, y2);
    if (i < 0) return false;
    int n = g.AnzahlEcken();
    // Refuses the last corner, which would give an edge of length zero, and below it the one
    // before, which would run straight back along the last edge.
    if (n >= 1 && g.NrPkt[static_cast<std::size_t>(n)] == i) return false;
    if (n >= 2 && g.NrPkt[static_cast<std::size_t>(n - 1)] == i) return false;
    // Closing needs three corners and a click on the first one. It stays possible when the maximum
    // is reached, because it adds no new corner.
    const bool schliesst = n >= 3 && g.NrPkt[1] == i;
    if (n >= MaxEcken && !schliesst) {
        platform::MessageDlg(SprachText("Ein Polygon kann höchstens 100 Punkte haben.",
                                        "A polygon can have at most 100 points."),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // After a refusal the polygon no longer exists, so the function must return at once without
    // touching g.
    if (schliesst && MeldeFehler(PruefeGeschlossenesPolygon(g, n, matNr, polygonart))) {
        GibZeichnungZurueck(g, n, matNr, polygonart);
        return false;
    }
    ++n;
    g.NrPkt[0] = n;
    g.NrPkt[static_cast<std::size_t>(n)] = i;
    const platform::Punkt p = PixelVon(i);
    if (n >= 2) {
        platform::Stift s = c.AktStift();
        s = platform::Stift{platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge};
        c.SetzeStift(s);
        c.Linie(MausX1, MausY1, MausX2, MausY2);
        s.farbe = platform::clBlue;
        s.modus = platform::StiftModus::Copy;
        c.SetzeStift(s);
        // The final edge ends at the caught point, not at the mouse position.
        c.Linie(MausX1, MausY1, p.x, p.y);
    }
    Markiere(c, i, platform::clBlue);
    // Both ends of the preview line start at the new corner, from which the next edge is drawn.
    MausX1 = MausX2 = p.x;
    MausY1 = MausY2 = p.y;
    if (!schliesst) return true;
    g.MatNr = matNr;
    g.QueMark = false;
    g.Polygonart = polygonart;
    // Clicking corners 5, 7, 9 and again 5 leaves 4, 5, 7, 9, 5 in the array; the count is then
    // set back to 3.
    g.NrPkt[0] = n - 1;   // the repeated first corner stays as element n
    PolygonInArbeit = false;
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    ErgebnisArt = ErgebnisArten::Keines;
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    Werkzeug = Werkzeuge::Auswahl;
    if (EditorHaken.AuswahlWerkzeug) EditorHaken.AuswahlWerkzeug();
    return false;
}

void AuswahlAufheben(Canvas& c)
{
    Werkzeug = Werkzeuge::Auswahlrechteck;
    // With Ctrl held the selection is kept and only the tool changes.
    if (StrgGedrueckt) return;
    for (auto& g : GruppenListe) {
        if (!g->QueMark) continue;
        g->QueMark = false;
        ZeichnePolygonUmriss(c, *g);
    }
    for (int i : SelPunkte)
        if (PktListe.Gueltig(i)) Markiere(c, i, platform::clBlack);
    SelPunkte.clear();
    PktListe2.Clear();
}

// Works in two ways. With the selection rectangle it adds the enclosed points and the polygons
// lying fully inside; otherwise it treats the area as a click and takes the nearest point or,
// failing that, a polygon edge.
void SelektiereBereich(Canvas& c, int x1, int y1, int x2, int y2)
{
    const Quadrat q(x1, y1, x2, y2);
    const std::vector<int> kandidaten = Kandidaten(q);
    if (Werkzeug == Werkzeuge::Auswahlrechteck) {
        // Table by point position, so testing a corner needs no search through the candidates.
        std::vector<bool> drin(static_cast<std::size_t>(PktListe.Count()), false);
        for (int i : kandidaten) drin[static_cast<std::size_t>(i)] = true;
        for (auto& g : GruppenListe) {
            if (g->QueMark || g->AnzahlEcken() == 0) continue;
            bool alle = true;
            for (int k = 1; k <= g->AnzahlEcken() && alle; ++k) {
                const int i = g->NrPkt[static_cast<std::size_t>(k)];
                alle = PktListe.Gueltig(i) && drin[static_cast<std::size_t>(i)];
            }
            if (!alle) continue;
            g->QueMark = true;
            ZeichnePolygonUmriss(c, *g, platform::clRed);
        }
        for (int i : kandidaten)
            if (!Ausgewaehlt(i)) Waehle(c, i);
        return;
    }
    const int i = Naechster(q, kandidaten);
    if (i < 0) {
        // Also switches to the selection rectangle. If no edge is found either, that tool stays
        // active and the next call selects by area.
        AuswahlAufheben(c);
        SuchePolygon(c, x1, y1, x2, y2);
        return;
    }
    // Without Ctrl the list is empty after this call and the point is simply selected. With Ctrl
    // the old selection survives, so a point already in it is found below and taken out.
    AuswahlAufheben(c);
    const auto stelle = std::find(SelPunkte.begin(), SelPunkte.end(), i);
    if (stelle != SelPunkte.end()) {
        // The position is worked out before erase, which invalidates the iterator.
        const int pos = static_cast<int>(stelle - SelPunkte.begin());
        SelPunkte.erase(stelle);
        if (PktListe2.Gueltig(pos)) PktListe2.Delete(pos);
        Markiere(c, i, platform::clBlack);
    } else {
        Waehle(c, i);
    }
    Werkzeug = Werkzeuge::Auswahl;
}

void SuchePolygon(Canvas& c, int x1, int y1, int x2, int y2)
{
    const Quadrat q(x1, y1, x2, y2);
    const platform::Punkt p{q.MitteX(), q.MitteY()};
    const long long f2 = Quadr(Fangradius);
    int best = -1;
    // Only a starting value for the search; acceptance is decided after the loop by the tighter
    // limit f2. With a snap radius of 10, an edge 10 pixels away is taken and one 11 pixels away
    // is not, since 121 > 100.
    long long dBest = 2 * f2;
    for (int k = 0; k < GruppenListe.Count(); ++k) {
        const TGruppe& g = GruppenListe[k];
        const int n = g.AnzahlEcken();
        if (n == 0) continue;
        long long d = 2 * f2;
        long long e = 0;
        // The closing edge from the last corner to the first, which the loop over neighbouring
        // corners does not cover.
        if (KantenAbstand(PixelVon(g.NrPkt[1]), PixelVon(g.NrPkt[static_cast<std::size_t>(n)]), p, e)) d = e;
        for (int i = 2; i <= n; ++i)
            if (KantenAbstand(PixelVon(g.NrPkt[static_cast<std::size_t>(i - 1)]), PixelVon(g.NrPkt[static_cast<std::size_t>(i)]),
                              p, e))
                d = std::min(d, e);
        if (d < dBest) {
            dBest = d;
            best = k;
        }
    }
    if (best < 0 || dBest > f2) return;
    TGruppe& g = GruppenListe[best];
    // Toggles the mark, so a second click with Ctrl held releases the polygon.
    g.QueMark = !g.QueMark;
    ZeichnePolygonUmriss(c, g, g.QueMark ? platform::clRed : platform::clBlack);
    Werkzeug = Werkzeuge::Auswahl;
    if (EditorHaken.MaterialListeNeu) EditorHaken.MaterialListeNeu();
}

bool BezugspunktGetroffen(int x1, int y1, int x2, int y2)
{
    // The reference point can be caught only when the load case uses a free point and load cases
    // are displayed.
    if (AktLast == nullptr || AktLast->BzgPkt != LastBezug::Punkt || Einstellungen[EditorPos::LastfallAnzeigen] == 0)
        return false;
    const int x = PixelY(Ansicht, AktLast->BzgPkty);
    const int y = PixelZ(Ansicht, AktLast->BzgPktz);
    if (!Quadrat(x1, y1, x2, y2).Innen(x, y)) return false;
    Werkzeug = Werkzeuge::Bezugspunkt;
    // The drag starts at the point's own pixel, not where the mouse hit the catch area.
    MausX1 = MausX2 = x;
    MausY1 = MausY2 = y;
    return true;
}

void PolygonpunkteAuswaehlen()
{
    // Keeps the user's own selection so that KopiereAuswahlPolygone can bring it back.
    SelPunkteAlt = SelPunkte;
    SelPunkte = MitPolygonpunkten(SelPunkte);
}

// Takes a copy and appends to it, so the given points keep their positions. A corner shared by
// several marked polygons is added once.
std::vector<int> MitPolygonpunkten(std::vector<int> punkte)
{
    for (const auto& g : GruppenListe) {
        if (!g->QueMark) continue;
        for (int k = 1; k <= g->AnzahlEcken(); ++k) {
            const int i = g->NrPkt[static_cast<std::size_t>(k)];
            if (std::find(punkte.begin(), punkte.end(), i) == punkte.end()) punkte.push_back(i);
        }
    }
    return punkte;
}

std::string LoeschFrage(int punkte, int polygone, bool mitPunkten, int aussparungen)
{
    std::string text = SprachText("Folgende Elemente werden gelöscht:", "Following elements are deleted:") + CRLF + CRLF;
    if (punkte > 0) text += SprachText("     Punkte :   ", "     Points :   ") + std::to_string(punkte) + CRLF;
    if (polygone > 0)
        text += SprachText("     Polygone :   ", "     Polygons :   ") + std::to_string(polygone) + CRLF +
                (mitPunkten ? SprachText("          (inklusive Polygonpunkte)", "          (including points of polygons)")
                            : SprachText("          (ohne Polygonpunkte)", "          (without points of polygons)"));
    if (aussparungen > 0) {
        // The polygon block ends without a line break, so the next block has to supply it.
        if (polygone > 0) text += CRLF;
        text += SprachText("     Aussparungen :   ", "     Recesses :   ") + std::to_string(aussparungen) + CRLF +
                SprachText("          (liegen danach in keinem Polygon oder in einer Aussparung und werden mit gelöscht)",
                           "          (then lie in no polygon or inside a recess and are deleted as well)");
    }
    return text;
}

// Deletes marked polygons and the given points, and returns the old position of each remaining
// point: from points 0 to 4 without 1 and 3 it returns 0, 2, 4. Each position may appear only once
// in punkte, as a repeat would hit the point that moved up.
std::vector<int> LoescheAusListen(QuerschnittsListen& q, std::vector<int> punkte)
{
    const auto geloescht = [&](int i) { return std::find(punkte.begin(), punkte.end(), i) != punkte.end(); };
    // Runs backwards, because a deletion shifts the elements behind it.
    for (int k = q.Gruppe.Count() - 1; k >= 0; --k)
        if (q.Gruppe[k].QueMark) q.Gruppe.Delete(k);
    for (auto& g : q.Gruppe) {
        int n = g->AnzahlEcken();
        for (int k = n; k >= 1; --k) {
            if (!geloescht(g->NrPkt[static_cast<std::size_t>(k)])) continue;
            // Moves the remaining corners down by one, including the closing element after the
            // last corner, which is why the range ends at n + 2.
            std::copy(g->NrPkt.begin() + k + 1, g->NrPkt.begin() + n + 2, g->NrPkt.begin() + k);
            --n;
        }
        g->NrPkt[0] = n;
        // The first corner may be among the deleted ones, so the polygon is closed anew over what
        // is left.
        g->Schliessen();
    }
    // Fewer than three corners enclose no area, so such remains are removed.
    for (int k = q.Gruppe.Count() - 1; k >= 0; --k)
        if (q.Gruppe[k].AnzahlEcken() < 3) q.Gruppe.Delete(k);
    std::vector<int> nummern(static_cast<std::size_t>(q.Pkt.Count()));
    std::iota(nummern.begin(), nummern.end(), 0);
    for (std::size_t s = 0; s < punkte.size(); ++s) {
        const int weg = punkte[s];
        if (!q.Pkt.Gueltig(weg)) continue;
        // The corners of deleted points are already gone, so only higher positions have to move
        // down. The loop includes the closing element, hence the + 1.
        for (auto& g : q.Gruppe)
            for (int k = 1; k <= g->AnzahlEcken() + 1; ++k)
                if (g->NrPkt[static_cast<std::size_t>(k)] > weg) --g->NrPkt[static_cast<std::size_t>(k)];
        // The positions still waiting in punkte shift as well: with 1 and 3 to delete, 3 has
        // become 2 once point 1 is gone.
        for (std::size_t t = s + 1; t < punkte.size(); ++t)
            if (punkte[t] > weg) --punkte[t];
        q.Pkt.Delete(weg);
        nummern.erase(nummern.begin() + weg);
    }
    return nummern;
}

void LoescheAuswahl()
{
    const bool mitPunkten = LoeschOptionen[2] == 1;
    // Recesses the deletion would leave without material around them go with it, after the question.
    const std::vector<int> aussparungen =
        AussparungenNachLoeschen(mitPunkten ? MitPolygonpunkten(SelPunkte) : SelPunkte);
    if (LoeschOptionen[1] == 1 || !aussparungen.empty()) {
        int polygone = 0;
        for (const auto& g : GruppenListe) polygone += g->QueMark ? 1 : 0;
        const std::string text =
            LoeschFrage(static_cast<int>(SelPunkte.size()), polygone, mitPunkten, static_cast<int>(aussparungen.size()));
        // Anything but yes leaves the section and the selection untouched, since nothing has been
        // changed up to here.
        if (platform::MessageDlg(text, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes) return;
    }
    if (mitPunkten) PolygonpunkteAuswaehlen();
    // Records the step before the lists change; the corners added to the selection do not alter
    // the section.
    QuerschnittGeaendert();
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    SelPunkte.insert(SelPunkte.end(), aussparungen.begin(), aussparungen.end());
    LoescheAusListen(EditorQuerschnitt, SelPunkte);
    AktPkt = nullptr;
    AktGruppe = nullptr;
    SelPunkte.clear();
    PktListe2.Clear();
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

bool KopiereMarkiertePolygone(platform::Sammlung<TGruppe>& gruppen, const std::vector<int>& auswahl,
                              int ersterKopierterPunkt, int kopien)
{
    const int m = static_cast<int>(auswahl.size());
    // Fixed before the loop, so that copies added at the end are not visited themselves.
    const int vorher = gruppen.Count();
    bool dupliziert = false;
    for (int c = 1; c <= kopien; ++c) {
        for (int k = 0; k < vorher; ++k) {
            const TGruppe& g = gruppen[k];
            if (!g.QueMark) continue;
            auto neu = std::make_unique<TGruppe>();
            neu->QueMark = false;
            neu->MatNr = g.MatNr;
            neu->Polygonart = g.Polygonart;
            neu->Eps0 = g.Eps0;
            neu->ky = g.ky;
            neu->kz = g.kz;
            const int n = g.AnzahlEcken();
            neu->NrPkt[0] = n;
            bool vollstaendig = true;
            for (int j = 1; j <= n && vollstaendig; ++j) {
                // The place of a corner in the selection is also its place in each block of copied
                // points. With selection 4, 7, 9 and the first copy at 20, corner 7 in the second
                // copy becomes 20 + 3 · 1 + 1 = 24.
                const auto stelle = std::find(auswahl.begin(), auswahl.end(), g.NrPkt[static_cast<std::size_t>(j)]);
                vollstaendig = stelle != auswahl.end();
                if (vollstaendig)
                    neu->NrPkt[static_cast<std::size_t>(j)] =
                        ersterKopierterPunkt + m * (c - 1) + static_cast<int>(stelle - auswahl.begin());
            }
            if (!vollstaendig) continue;   // a corner that was not copied
            neu->Schliessen();
            gruppen.Add(std::move(neu));
            dupliziert = true;
        }
    }
    return dupliziert;
}

// Expects the copied points to stand at the end of PktListe already, one block per copy in the
// order of SelPunkte; the first copied position is counted back from the end.
void KopiereAuswahlPolygone()
{
    const int m = static_cast<int>(SelPunkte.size());
    const bool dupliziert =
        KopiereMarkiertePolygone(GruppenListe, SelPunkte, PktListe.Count() - m * AnzahlKopien, AnzahlKopien);
    if (dupliziert || ErgebnisVorhanden) {
        ErgebnisVorhanden = false;
        ErgebnisArt = ErgebnisArten::Keines;
        SelPunkte = SelPunkteAlt;
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    }
}

void SetzeWerkzeug(int neu)
{
    const int polygon = Werkzeuge::NeuesPolygon;
    // The polygon tool in both steps and the interrupting view tools keep the unfinished polygon;
    // other tools discard it.
    const bool weiter = neu == polygon || neu == polygon + Werkzeuge::ZweiterSchritt || Unterbrechend(neu);
    const bool entfernt = !weiter && EntferneUnfertigesPolygon();
    Werkzeug = neu;
    // Repainted after the tool is set, and only when a polygon was removed.
    if (entfernt && EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

void WerkzeugAbbrechen()
{
    if (Werkzeug <= Werkzeuge::Auswahl) return;
    // A gesture's inverted preview and a polygon's lines go with the drawing's repaint.
    const bool zeichnet = EntferneUnfertigesPolygon() || Werkzeug >= Werkzeuge::ZweiterSchritt;
    // Set only after the test above, which needs the old tool to tell whether a second step was
    // under way.
    Werkzeug = Werkzeuge::Auswahl;
    if (zeichnet && EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

} // namespace sektra2
