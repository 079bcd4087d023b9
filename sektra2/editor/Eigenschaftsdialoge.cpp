/*
 * Fills, checks and applies two property dialogs, one for the marked polygons and one for the
 * selected points. Showing reads the editor's global lists into a display struct; the dialog's
 * answer comes back as an input struct. Checking writes that input into a copy of the section with
 * the same routine that applying later uses on EditorQuerschnitt, so both see the same result.
 * Prestrain does not travel in the input structs: it is read from VordehnungEps0, VordehnungKy and
 * VordehnungKz, which must be set before checking or applying. Where the edited items differ, a
 * marker (−1, blank text, no kind, Unterschiedlich) stands for "keep each item's own value".
 */
#include "sektra2/editor/Eigenschaftsdialoge.h"

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Aussparungsmitnahme.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Eingabetabellen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sektra2 {

namespace {

void Aufruf(const std::function<void()>& f)
{
    // An unset hook is skipped, since calling an empty std::function throws.
    if (f) f();
}

// Pads for the grid: 5 becomes "   5" and 12 becomes "  12". Code that reads the column back trims
// it first.
std::string Nummer(int i) { return (i <= 9 ? "   " : "  ") + std::to_string(i); }

std::string NeuText() { return SprachText(" neu", " new"); }

// The kind the dialog shows for a polygon: solid, or a recess for every other stored value.
int ArtDesPolygons(const TGruppe& g)
{
    return g.Polygonart == Polygonarten::Voll ? Polygonarten::Voll : Polygonarten::Aussparung;
}

std::vector<int> MarkiertePolygone()
{
    // The indices are 0-based and ascending. Showing, checking and writing each collect them anew
    // from the global list, so the marks must stay as they are while the dialog is open.
    std::vector<int> m;
    for (int i = 0; i < GruppenListe.Count(); ++i)
        if (GruppenListe[i].QueMark) m.push_back(i);
    return m;
}

// Writes a prestrain value unless it is the marker.
void Setze(double& ziel, double wert)
{
    // Unterschiedlich is infinity and fails this test, so the target keeps its own value.
    if (wert < 1e300) ziel = wert;
}

// A strict whole number, or −1.
int Ganzzahl(const std::string& s)
{
    const std::string t = Getrimmt(s);
    if (t.empty()) return -1;
    char* ende = nullptr;
    const long n = std::strtol(t.c_str(), &ende, 10);
    // The whole text must be used up, so "12a" gives −1. The upper limit also rejects what strtol
    // returns on overflow and keeps the cast to int in range.
    return *ende == '\0' && n >= 0 && n < 1000000 ? static_cast<int>(n) : -1;
}

} // namespace

// Starts from the values of the first marked polygon and replaces each one by its "differs" marker
// as soon as another polygon disagrees. Without a marked polygon the default struct comes back,
// recognisable by its empty Polygone. The prestrain is returned but not put into the Vordehnung
// globals, unlike in KnKoordZeigen.
QueEigenAnzeige QueEigenZeigen()
{
    QueEigenAnzeige a;
    a.Polygone = MarkiertePolygone();
    if (a.Polygone.empty()) return a;
    const TGruppe& erstes = GruppenListe[a.Polygone[0]];
    a.Polygonart = ArtDesPolygons(erstes);
    a.MatNr = erstes.MatNr;
    a.Eps0 = erstes.Eps0;
    a.ky = erstes.ky;
    a.kz = erstes.kz;
    if (a.Polygone.size() == 1) {
        a.Titel = SprachText("Polygon Nr.: ", "Polygon No.:") + std::to_string(a.Polygone[0] + 1);
        // Corners are numbered from 1 in NrPkt; slot 0 holds their count, as SchreibeEcken writes
        // it.
        for (int k = 1; k <= erstes.AnzahlEcken(); ++k) {
            const int i = erstes.NrPkt[static_cast<std::size_t>(k)];
            // A corner whose point is not in the list still gets its row, with blank coordinates.
            const TPkt* p = PktListe.Zeiger(i);
            a.Zeilen.push_back({Nummer(i), p ? ZahlZuTextSprache(7, 1, p->yReal) : "",
                                p ? ZahlZuTextSprache(7, 1, p->zReal) : ""});
        }
        return a;
    }
    a.Titel = SprachText("Polygone ", "Polygons ");
    for (int i : a.Polygone) a.Titel += " " + std::to_string(i + 1) + ",";
    // Drops the last comma: indices 0 and 2 end as " 1, 3".
    a.Titel.pop_back();
    for (int i : a.Polygone) {
        const TGruppe& g = GruppenListe[i];
        // An empty optional differs from every int, so a kind once reset stays reset. The lines
        // below compare with erstes instead of a, because a may already hold a marker.
        if (ArtDesPolygons(g) != a.Polygonart) a.Polygonart.reset();
        if (g.MatNr != erstes.MatNr) a.MatNr = -1;
        if (g.Eps0 != erstes.Eps0) a.Eps0 = Unterschiedlich;
        if (g.ky != erstes.ky) a.ky = Unterschiedlich;
        if (g.kz != erstes.kz) a.kz = Unterschiedlich;
    }
    return a;
}

bool QueEigenEinfuegen(std::vector<QueEigenZeile>& zeilen, int zeile, bool unterhalb)
{
    if (static_cast<int>(zeilen.size()) >= MaxEcken) {
        platform::MessageDlg(SprachText("Ein Polygon kann maximal aus 100 Punkten bestehen!\r\n"
                                        "Einfügen eines weiteren Punktes nicht möglich!",
                                        "A polygon can consist of a maximum of 100 points!\r\n"
                                        "It is not possible to insert another point"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // The new row goes above or below the given one: row 2 with unterhalb gives position 3.
    // Clamping keeps the position between the front and the end, so row −1 for "none" inserts at
    // the front.
    int stelle = std::clamp(zeile + (unterhalb ? 1 : 0), 0, static_cast<int>(zeilen.size()));
    zeilen.insert(zeilen.begin() + stelle, QueEigenZeile{NeuText(), "", ""});
    return true;
}

void QueEigenEntfernen(std::vector<QueEigenZeile>& zeilen, int zeile)
{
    // A row outside the grid is ignored. Removal may leave fewer than three rows; PruefeQueEigen
    // refuses that on OK.
    if (zeile >= 0 && zeile < static_cast<int>(zeilen.size())) zeilen.erase(zeilen.begin() + zeile);
}

std::string QueEigenKopierText()
{
    std::string t;
    for (int i : MarkiertePolygone()) {
        const TGruppe& g = GruppenListe[i];
        // One line per corner, and the polygons follow each other without a separating line.
        // Corners without a point are left out.
        for (int k = 1; k <= g.AnzahlEcken(); ++k)
            if (const TPkt* p = PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]))
                t += ZahlZuText(8, 1, p->yReal) + "   " + ZahlZuText(8, 1, p->zReal) + "\r\n";
    }
    return t;
}

namespace {

// The corners of g as the grid rows give them: a row " neu" adds a point; a coordinate whose text
// is the one shown for its point stays as it is.
void SchreibeEcken(QuerschnittsListen& q, TGruppe& g, const std::vector<QueEigenZeile>& zeilen,
                   const std::vector<QueEigenZeile>& gezeigt)
{
    // The grid shows rounded text, so reading it back would alter an untouched coordinate:
    // 0.123456789 shown with 7 decimals would return as 0.1234568. Equal text therefore leaves the
    // stored value alone; without an earlier row the text is always read.
    auto setze = [](double& ziel, const std::string& text, const std::string* vorher) {
        if (vorher == nullptr || Getrimmt(text) != Getrimmt(*vorher)) ziel = TextZuZahl(text);
    };
    int k = 0;
    for (const auto& z : zeilen) {
        const std::string pkt = Getrimmt(z.Pkt);
        int i = 0;
        const QueEigenZeile* alt = nullptr;
        if (pkt == Getrimmt(NeuText())) {
            q.Pkt.Add();
            i = q.Pkt.Count() - 1;
        } else {
            // Relies on PruefeQueEigen having confirmed the point number, since the index is used
            // unchecked below.
            i = Ganzzahl(pkt);
            // Looks for the shown row by point number, not by position, because inserted and
            // removed rows shift the positions.
            const auto s = std::find_if(gezeigt.begin(), gezeigt.end(),
                                        [&](const QueEigenZeile& v) { return Getrimmt(v.Pkt) == pkt; });
            if (s != gezeigt.end()) alt = &*s;
        }
        setze(q.Pkt[i].yReal, z.Y, alt ? &alt->Y : nullptr);
        setze(q.Pkt[i].zReal, z.Z, alt ? &alt->Z : nullptr);
        // The first corner lands in slot 1, leaving slot 0 for the count. A point whose row was
        // removed loses its place in the polygon but stays in the point list.
        g.NrPkt[static_cast<std::size_t>(++k)] = i;
    }
    g.NrPkt[0] = k;
    g.Schliessen();
}

// The marked polygons of q as the dialog's input gives them: kind, material, prestrain and, for
// a single one, its corners; the recess polygons and groups of holes that follow a new material or
// prestrain, as the section before the change says, with them.
void SchreibePolygone(QuerschnittsListen& q, const QueEigenEingabe& e)
{
    const auto polygone = MarkiertePolygone();
    std::vector<PolygonNachher> neu;
    for (int i : polygone) {
        // Changes a copy, so that q still holds the old state when NimmAussparungenMit compares it
        // with the new one.
        TGruppe g = q.Gruppe[i];
        if (e.Polygonart) g.Polygonart = *e.Polygonart;
        if (e.MatNr >= 0) g.MatNr = e.MatNr;
        Setze(g.Eps0, VordehnungEps0);
        Setze(g.ky, VordehnungKy);
        Setze(g.kz, VordehnungKz);
        neu.push_back({i, g});
    }
    NimmAussparungenMit(q, neu);
    for (const PolygonNachher& n : neu) q.Gruppe[n.Nr] = n.Neu;
    // Has to come after the loop above, which would otherwise overwrite the new corners with the
    // copies' old ones.
    if (polygone.size() == 1) SchreibeEcken(q, q.Gruppe[polygone[0]], e.Zeilen, e.Gezeigt);
}

} // namespace

std::vector<std::string> PruefeQueEigen(const QueEigenEingabe& e)
{
    std::vector<std::string> f;
    // The corner rows belong to a single marked polygon.
    const bool einzeln = MarkiertePolygone().size() == 1;
    // Without a single marked polygon there are no rows to count, and 3 lets both limits below
    // pass.
    const int n = einzeln ? static_cast<int>(e.Zeilen.size()) : 3;
    if (n < 3)
        f.push_back(SprachText("Ein Polygon muss aus mindestens 3 Punkten bestehen!",
                               "A polygon must consist of at least 3 points!"));
    if (n > MaxEcken)
        f.push_back(SprachText("Ein Polygon kann maximal aus 100 Punkten bestehen!",
                               "A polygon can consist of a maximum of 100 points!"));
    for (int r = 0; einzeln && r < n; ++r) {
        const std::string pkt = Getrimmt(e.Zeilen[static_cast<std::size_t>(r)].Pkt);
        if (pkt == Getrimmt(NeuText())) continue;
        if (!PktListe.Gueltig(Ganzzahl(pkt)))
            f.push_back(SprachText("Zeile " + std::to_string(r + 1) + ": Punkt \"" + pkt + "\" gibt es nicht!",
                                   "Row " + std::to_string(r + 1) + ": point \"" + pkt + "\" does not exist!"));
    }
    // Stopping here is required: SchreibeEcken would index the point list with the bad number.
    if (!f.empty()) return f;
    // A corner moved so that a recess lies outside, a recess taking off more than the polygon.
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    SchreibePolygone(probe, e);
    return NeueRechenmaengel(probe);
}

bool QueEigenAnwenden(const QueEigenEingabe& e)
{
    if (MeldeFehler(PruefeQueEigen(e))) return false;
    // Comes after the check and before the first write, so a refused input leaves no undo step and
    // the step holds the section before the change.
    QuerschnittGeaendert();
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    SchreibePolygone(EditorQuerschnitt, e);
    // SchreibeEcken sets just the real coordinates of new and moved points, so the pixel positions
    // have to follow before the redraw.
    PixelRechnen();
    Aufruf(EditorHaken.NeuZeichnen);
    return true;
}

// ---- TKnKoord ----

KnKoordAnzeige KnKoordZeigen()
{
    KnKoordAnzeige a;
    std::vector<int> sel;
    for (int i : SelPunkte)
        if (PktListe.Gueltig(i)) sel.push_back(i);
    if (sel.empty()) return a;
    const TPkt& p0 = PktListe[sel[0]];
    // Material belongs to the group, not the point; −1 stands for a point whose group does not
    // exist.
    auto matVon = [](const TPkt& p) {
        const TBewGr* g = BewGrListe.Zeiger(p.BewGr);
        return g ? g->MatNr : -1;
    };
    a.PktY = ZahlZuTextSprache(7, 1, p0.yReal);
    a.PktZ = ZahlZuTextSprache(7, 1, p0.zReal);
    a.QueFlaeche = ZahlZuTextSprache(10, 1, p0.Flaeche);
    a.Anzahl = static_cast<int>(sel.size());
    a.MatNr = matVon(p0);
    a.BewGr = p0.BewGr;
    if (sel.size() == 1) {
        a.Titel = SprachText("Punkt Nr. ", "Point-No. ") + std::to_string(sel[0]);
        a.QueGesamt = ZahlZuTextSprache(2, 1, p0.Flaeche);
        a.Punktart = p0.BewGr != 0 ? Punktarten::Bewehrungspunkt : Punktarten::Polygonpunkt;
    } else {
        a.Titel = SprachText("Punkte (", "Points (") + std::to_string(sel.size()) + SprachText(" Stk): ", " Pcs): ");
        for (std::size_t k = 0; k < sel.size(); ++k) a.Titel += (k ? ", " : "") + std::to_string(sel[k]);
        bool alleStab = true, allePolygon = true, matGleich = true;
        double summe = 0.0;
        for (int i : sel) {
            const TPkt& p = PktListe[i];
            alleStab = alleStab && p.BewGr != 0;
            allePolygon = allePolygon && p.BewGr == 0;
            // Each point is compared with the first one, within 1e-6: 1.0 and 1.0000005 count as
            // equal, 1.00001 blanks the field.
            if (std::fabs(p.yReal - p0.yReal) > 1e-6) a.PktY.clear();
            if (std::fabs(p.zReal - p0.zReal) > 1e-6) a.PktZ.clear();
            if (std::fabs(p.Flaeche - p0.Flaeche) > 1e-6) a.QueFlaeche.clear();
            // From here on 0 means either "plain points" or "groups differ"; allePolygon tells the
            // two apart below.
            if (p.BewGr != p0.BewGr) a.BewGr = 0;
            if (matVon(p) != matVon(p0)) matGleich = false;
            summe += p.Flaeche;
        }
        if (alleStab) a.Punktart = Punktarten::Bewehrungspunkt;
        if (allePolygon) a.Punktart = Punktarten::Polygonpunkt;
        if (!matGleich) a.MatNr = -1;
        a.QueGesamt = matGleich ? ZahlZuTextSprache(2, 1, summe) : "";
        if (a.BewGr == 0 && !allePolygon) a.Eps0 = a.ky = a.kz = Unterschiedlich;
    }
    if (!a.QueFlaeche.empty()) a.QueDurchm = DurchmesserAusFlaeche(p0.Flaeche);
    if (a.BewGr > 0) {
        // With one common group, material and prestrain come from the group itself, replacing what
        // was gathered from the points.
        if (TBewGr* g = BewGrListe.Zeiger(a.BewGr)) {
            AktBewGr = g;
            a.Eps0 = g->Eps0;
            a.ky = g->ky;
            a.kz = g->kz;
            a.MatNr = g->MatNr;
        }
    }
    // SchreibePunkte reads the prestrain from these globals; a marker left in them keeps each
    // group's own value.
    VordehnungEps0 = a.Eps0;
    VordehnungKy = a.ky;
    VordehnungKz = a.kz;
    return a;
}

std::string FlaecheAusGesamt(const std::string& gesamt, int anzahl)
{
    // A total of 10 over 3 bars gives 3.333333, and GesamtAusFlaeche rounds three of these back to
    // 10. With no points the result is 0 instead of a division by zero.
    return ZahlZuTextSprache(6, 1, anzahl > 0 ? TextZuZahl(gesamt) / anzahl : 0.0);
}

std::string GesamtAusFlaeche(const std::string& flaeche, int anzahl, const std::string& gezeigt)
{
    if (Getrimmt(flaeche).empty()) return gezeigt;
    if (!platform::LiesEingabeZahl(flaeche)) return {};
    return ZahlZuTextSprache(2, 1, TextZuZahl(flaeche) * anzahl);
}

namespace {

// Coordinates, area, group and material of the selected points of q (the parts of OK and of the
// apply-and-recompute button that are the same).
void SchreibePunkte(QuerschnittsListen& q, const KnKoordEingabe& e, bool art, bool vordehnung)
{
    const bool y = !Getrimmt(e.PktY).empty(), z = !Getrimmt(e.PktZ).empty();
    const bool flaeche = !Getrimmt(e.QueFlaeche).empty();
    for (int i : SelPunkte) {
        TPkt* p = q.Pkt.Zeiger(i);
        if (!p) continue;
        if (y) p->yReal = TextZuZahl(e.PktY);
        if (z) p->zReal = TextZuZahl(e.PktZ);
        p->yPix = PixelY(Ansicht, p->yReal);
        p->zPix = PixelZ(Ansicht, p->zReal);
        // A plain point belongs to group 0 and has no bar area, so both are cleared and the typed
        // area and group are ignored.
        if (art && e.Punktart == Punktarten::Polygonpunkt) {
            p->BewGr = 0;
            p->Flaeche = 0.0;
            continue;
        }
        if (flaeche) p->Flaeche = TextZuZahl(e.QueFlaeche);
        if (e.BewGr > 0) p->BewGr = e.BewGr;
    }
    if (art && e.Punktart == Punktarten::Polygonpunkt) return;
    // A second pass, because material and prestrain go to the groups the points belong to after
    // the first. They also change for unselected bars of such a group; several points of one group
    // just write the same values again.
    for (int i : SelPunkte) {
        const TPkt* p = q.Pkt.Zeiger(i);
        // Group 0 holds the plain points and keeps no material.
        if (!p || p->BewGr <= 0 || !q.BewGr.Gueltig(p->BewGr)) continue;
        TBewGr& g = q.BewGr[p->BewGr];
        if (e.MatNr >= 0) g.MatNr = e.MatNr;
        if (vordehnung) {
            Setze(g.Eps0, VordehnungEps0);
            Setze(g.ky, VordehnungKy);
            Setze(g.kz, VordehnungKz);
        }
    }
}

} // namespace

std::vector<std::string> PruefeKnKoord(const KnKoordEingabe& e)
{
    std::vector<std::string> f;
    // Group 0 passes, as it means that no group was chosen.
    if (e.BewGr < 0 || e.BewGr >= BewGrListe.Count()) {
        f.push_back(SprachText("Die Bewehrungsgruppe " + std::to_string(e.BewGr) + " gibt es nicht!",
                               "Reinforcement group " + std::to_string(e.BewGr) + " does not exist!"));
        return f;
    }
    const bool polygonpunkte = e.Punktart == Punktarten::Polygonpunkt;
    // A typed value that is no number or beyond what a section may hold; a blank field keeps each
    // point's own.
    PruefeZahl(f, "y", e.PktY, true);
    PruefeZahl(f, "z", e.PktZ, true);
    // Area and diameter do not matter for plain points, whose area is set to 0.
    if (!polygonpunkte) PruefeZahl(f, SprachText("Fläche", "Area"), e.QueFlaeche, true);
    if (!polygonpunkte) PruefeZahl(f, SprachText("Durchmesser", "Diameter"), e.QueDurchm, true);
    PruefeZahl(f, SprachText("gesamte Querschnittsfläche", "total area"), e.QueGesamt, true);
    // PruefeGrenze passes over blanks and non-numbers, so a mistyped field is reported once, by
    // PruefeZahl.
    PruefeGrenze(f, "y", e.PktY, " m", MaxDateiKoordinate);
    PruefeGrenze(f, "z", e.PktZ, " m", MaxDateiKoordinate);
    if (!polygonpunkte) PruefeGrenze(f, SprachText("Fläche", "Area"), e.QueFlaeche, " cm²", MaxStabflaeche);
    if (!f.empty()) return f;
    // The points as they would stand after OK: a negative area only as a recess, the recesses of a
    // polygon no larger than it, a corner moved only where it leaves every recess in its polygon.
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    SchreibePunkte(probe, e, true, true);
    return NeueRechenmaengel(probe);
}

bool KnKoordAnwenden(const KnKoordEingabe& e)
{
    if (MeldeFehler(PruefeKnKoord(e))) return false;
    QuerschnittGeaendert();
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    SchreibePunkte(EditorQuerschnitt, e, true, true);
    // No PixelRechnen is needed, as SchreibePunkte has already set the pixel positions of the
    // points it changed.
    Aufruf(EditorHaken.NeuZeichnen);
    Aufruf(EditorHaken.AuswahlWerkzeug);
    return true;
}

bool KnKoordRechnen(const KnKoordEingabe& e, bool& aufgezeichnet)
{
    if (MeldeFehler(PruefeKnKoord(e))) return false;
    // The caller keeps the flag between calls. It is set after the check has passed, so one undo
    // step covers repeated recomputing and returns to the state before the first.
    if (!aufgezeichnet) {
        QuerschnittGeaendert();
        aufgezeichnet = true;
    }
    // Kept over the recompute and redraw, so that the current point is the same afterwards.
    TPkt* akt = AktPkt;
    SchreibePunkte(EditorQuerschnitt, e, false, false);
    if (!BewGrListe.Leer()) BewGrListe[0].MatNr = -1;
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    AktualisiereInteraktiv();
    Aufruf(EditorHaken.NeuZeichnen);
    AktPkt = akt;
    return true;
}

} // namespace sektra2
