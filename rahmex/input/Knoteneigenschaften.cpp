/*
 * Edits the properties of the selected nodes as a group. SammleKnoten condenses the selection into
 * one set of fields, in which an empty text or a -1 means that the nodes differ. WaehleLagertyp
 * and KlickeFest alter those fields, PruefeKnoten tests the coordinates, and SchreibeKnoten
 * carries the filled or changed fields back to the nodes. The support width runs separately:
 * PruefeAuflagerbreite decides whether it applies and fills its input, SchreibeAuflagerbreite
 * stores it.
 */
#include "rahmex/input/Knoteneigenschaften.h"

#include <cmath>
#include <utility>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/Knotendialog.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/model/VereinigeKnoten.h"
#include "rahmex/model/Wertgrenzen.h"

namespace rahmex {

namespace {

// The same absolute tolerance serves coordinates, stiffnesses and angles alike, whatever their
// size.
bool Nah(double a, double b) { return std::fabs(a - b) <= ToleranzKnoten; }

std::string Zahl4(double w) { return ZahlZuText(4, 1, w); }

// The support controls of the dialog as the node dialog's support page reads them.
LagerEingabe AlsLager(const KnotenEigenschaften& e)
{
    LagerEingabe l;
    l.Lagertyp = e.Lagertyp.Wert;
    for (std::size_t r = 0; r < 3; ++r) {
        // A mixed box holds -1 and is read as not rigid here.
        l.Fest[r] = e.Fest[r].Wert == 1;
        l.Steifigkeit[r] = e.Steifigkeit[r].Text;
    }
    l.Winkel = e.Winkel.Text;
    return l;
}

// Takes the presets of the support page into the fields, each marked changed where it moved.
void Uebernimm(KnotenEigenschaften& e, const LagerEingabe& l, bool markieren)
{
    for (std::size_t r = 0; r < 3; ++r) {
        const int fest = l.Fest[r] ? 1 : 0;
        // Filling the dialog must not look like an edit, as SchreibeKnoten derives the support
        // condition just for directions flagged as changed. Direct assignment leaves those flags
        // alone, while Setze is the route for a user's choice.
        if (markieren) {
            e.Fest[r].Setze(fest);
            e.Steifigkeit[r].Setze(l.Steifigkeit[r]);
        } else {
            e.Fest[r].Wert = fest;
            e.Steifigkeit[r].Text = l.Steifigkeit[r];
        }
    }
    if (markieren)
        e.Winkel.Setze(l.Winkel);
    else
        e.Winkel.Text = l.Winkel;
}

// Spring and free both show as an empty box; the stiffness text tells them apart.
int AnzeigeFest(int bedingung) { return bedingung == Lagerwirkung::Starr ? 1 : 0; }

} // namespace

KnotenEigenschaften SammleKnoten()
{
    KnotenEigenschaften e;
    const TKnoten* ref = nullptr;
    bool x = true, y = true, typ = true, s0 = true, s1 = true, s2 = true, w = true;
    std::array<bool, 3> t{true, true, true};
    std::string nummern;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        if (!k.Selected) continue;
        ++e.Anzahl;
        nummern += (nummern.empty() ? "" : ", ") + std::to_string(i);
        // The first selected node is the reference and the later ones are compared with it alone.
        // Each flag therefore stays true only while no node has departed from that reference, and
        // one selected node leaves all flags true.
        if (!ref) {
            ref = &k;
            continue;
        }
        x = x && Nah(k.xReal, ref->xReal);
        y = y && Nah(k.yReal, ref->yReal);
        s0 = s0 && Nah(k.xS, ref->xS);
        s1 = s1 && Nah(k.yS, ref->yS);
        s2 = s2 && Nah(k.rS, ref->rS);
        w = w && Nah(k.alpha, ref->alpha);
        typ = typ && k.Lagertyp == ref->Lagertyp;
        t[0] = t[0] && k.xT == ref->xT;
        t[1] = t[1] && k.yT == ref->yT;
        t[2] = t[2] && k.rT == ref->rT;
    }
    e.Nummern = SprachText("Knoten-Nr.: ", "Node-No:") + nummern;
    // Without a selection the fields keep their defaults, Anzahl is 0 and the number line is just
    // its prefix.
    if (!ref) return e;
    if (x) e.X.Text = EigenschaftsZahl(ref->xReal);
    if (y) e.Y.Text = EigenschaftsZahl(ref->yReal);
    if (typ) {
        e.Lagertyp.Wert = ref->Lagertyp;
        LagerEingabe l = AlsLager(e);
        SetzeLagertyp(l, ref->Lagertyp);
        Uebernimm(e, l, false);
    }
    const std::array<int, 3> bed{ref->xT, ref->yT, ref->rT};
    // The boxes and texts now take the state of the nodes. If one node is rigid in x and another
    // has a spring there, the x box becomes -1, and unequal stiffnesses leave the text empty.
    for (std::size_t r = 0; r < 3; ++r) {
        e.Fest[r].Wert = t[r] ? AnzeigeFest(bed[r]) : -1;
        e.Steifigkeit[r].Text.clear();
    }
    e.Winkel.Text.clear();
    const std::array<double, 3> s{ref->xS, ref->yS, ref->rS};
    const std::array<bool, 3> sg{s0, s1, s2};
    for (std::size_t r = 0; r < 3; ++r)
        if (sg[r]) e.Steifigkeit[r].Text = EigenschaftsZahl(s[r]);
    if (w) e.Winkel.Text = EigenschaftsZahl(ref->alpha);
    // Displacements are shown for a single node, each as the sum of two stored parts times 1000:
    // 0.002 and 0.0005 give 2.5. Several nodes get the placeholder instead.
    if (e.Anzahl == 1)
        e.Verschiebung = Zahl4((ref->wX + ref->wX2) * 1000.0) + " / " + Zahl4((ref->wY + ref->wY2) * 1000.0) + " / " +
                         Zahl4((ref->phiR + ref->phiR2) * 1000.0);
    else
        e.Verschiebung = "( # / # / # )";
    return e;
}

void WaehleLagertyp(KnotenEigenschaften& e, int typ)
{
    e.Lagertyp.Setze(typ);
    // The user-defined type has no presets, so boxes, stiffnesses and angle stay as they are.
    if (typ == Lagerart::Benutzerdefiniert) return;
    LagerEingabe l = AlsLager(e);
    SetzeLagertyp(l, typ);
    Uebernimm(e, l, true);
}

void KlickeFest(KnotenEigenschaften& e, int r, bool fest)
{
    const auto i = static_cast<std::size_t>(r);
    e.Fest[i].Setze(fest ? 1 : 0);
    e.Steifigkeit[i].Setze(fest ? "1E16" : "0");
    // Rotation has no influence on the angle. For x and y, the angle goes back to zero as soon as
    // WinkelFrei() no longer allows one.
    if (r < 2 && !e.WinkelFrei()) e.Winkel.Setze("0");
}

// Returns one message for each coordinate out of range; an empty list means that both pass. Fields
// not filled are skipped, since they leave the nodes' own coordinates in place, and a value
// exactly at the limit is accepted.
std::vector<std::string> PruefeKnoten(const KnotenEigenschaften& e)
{
    std::vector<std::string> fehler;
    const double g = Wertgrenzen::Koordinate;
    for (const auto& [name, feld] : {std::pair<const char*, const TFeld&>{"x", e.X}, {"y", e.Y}}) {
        if (!feld.Gefuellt() || std::fabs(feld.Zahl()) <= g) continue;
        const std::string t = std::string(name) + ": " + platform::Trimme(feld.Text), grenze = EigenschaftsZahl(g);
        fehler.push_back(SprachText(t + " liegt nicht zwischen -" + grenze + " und " + grenze + " m",
                                    t + " is not between -" + grenze + " and " + grenze + " m"));
    }
    return fehler;
}

void SchreibeKnoten(const KnotenEigenschaften& e)
{
    IntEinstellungen[EinstPos::Knotenkreuz] = 1;
    // Recorded ahead of the loop so that the undo step holds the nodes as they were before the
    // edit.
    SystemGeaendert(SprachText("Knoteneigenschaften geändert", "Change property of nodes"));
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        TKnoten& k = KnotenListe[i];
        if (!k.Selected) continue;
        // Fields that are not filled are passed over, which lets nodes with different coordinates
        // keep them while another property is changed for the whole group.
        if (e.X.Gefuellt()) k.xReal = e.X.Zahl();
        if (e.Y.Gefuellt()) k.yReal = e.Y.Zahl();
        if (e.Lagertyp.Gewaehlt()) k.Lagertyp = e.Lagertyp.Wert;
        std::array<double*, 3> s{&k.xS, &k.yS, &k.rS};
        std::array<int*, 3> t{&k.xT, &k.yT, &k.rT};
        for (std::size_t r = 0; r < 3; ++r) {
            if (e.Steifigkeit[r].Gefuellt()) *s[r] = e.Steifigkeit[r].Zahl();
            // An untouched direction keeps its condition; a grey box leaves it too.
            if (!e.Fest[r].Geaendert && !e.Steifigkeit[r].Geaendert) continue;
            if (e.Fest[r].Wert < 0) continue;
            // A ticked box makes the direction rigid. With the box clear the number decides:
            // "5000" gives a spring, "0" a free direction.
            if (e.Fest[r].Wert == 1)
                *t[r] = Lagerwirkung::Starr;
            else
                *t[r] = e.Steifigkeit[r].Zahl() != 0.0 ? Lagerwirkung::Feder : Lagerwirkung::Frei;
        }
        if (e.Winkel.Gefuellt()) k.alpha = e.Winkel.Zahl();
    }
    // The new coordinates can put nodes on the same point. Merging has to come before the loop
    // over the bars, so that lengths are taken from the final node list.
    VereinigeKnoten();
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& s = StabListe[i];
        // Bars store their length, so moving a node would leave it outdated. Bars with an invalid
        // end node are passed over because there are no two points to measure between.
        if (KnotenListe.Gueltig(s.KnA) && KnotenListe.Gueltig(s.KnE)) SetLength(s, KnotenListe);
    }
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

// Returns the reason why no support width is possible, or an empty text when it is. The fields in
// e must come from the current selection, since the node is looked up again by its Selected flag.
// The first three refusals return before a is reset, so its former content remains.
std::string PruefeAuflagerbreite(const KnotenEigenschaften& e, AuflagerbreiteEingabe& a)
{
    if (e.Anzahl != 1) return SprachText("Es darf nur ein Auflagerknoten selektiert sein !", "Please select one node only !");
    const double sx = e.Steifigkeit[0].Zahl(), sy = e.Steifigkeit[1].Zahl();
    if (sx == 0.0 && sy == 0.0)
        return SprachText("Knoten muss als Festauflager definiert oder elastisch gelagert sein !",
                          "Node has to be supported (fixed or with spring) !");
    if (e.Winkel.Zahl() != 0.0)
        return SprachText("Der Knoten besitzt ein gedrehtes Auflager, an dem eine Auflagerbreite berücksichtigt" + CRLF +
                              "werden soll. Dies ist in der vorliegenden Programmversion nicht möglich!",
                          "The node is supported with a rotated support. In the current programme version it is" + CRLF +
                              "not possible to use a support width at this node !");
    int nr = -1;
    for (int i = 0; i < KnotenListe.Count(); ++i)
        if (KnotenListe[i].Selected) nr = i;
    bool angeschlossen = false;
    a = {};
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        // Bars are matched by node position at either end. A sloping bar counts as connected but
        // enters neither list, so it can pass the connection test without enabling a width.
        if (s.KnA != nr && s.KnE != nr) continue;
        angeschlossen = true;
        if (!KnotenListe.Gueltig(s.KnA) || !KnotenListe.Gueltig(s.KnE)) continue;
        const TKnoten &ka = KnotenListe[s.KnA], &ke = KnotenListe[s.KnE];
        const double phi = std::atan2(ka.yReal - ke.yReal, ka.xReal - ke.xReal);
        auto haenge = [&](std::string& l) { l += (l.empty() ? "" : " / ") + std::to_string(i); };
        // Horizontal bars go to index 1 because they take the pressure of a vertical reaction, and
        // vertical bars to index 0. Testing the sine makes the bar's direction irrelevant: from
        // (0, 0) to (5, 0) phi is pi, and its sine is practically zero. The limit 1e-4 allows
        // about 0.1 mm of slope per metre.
        if (std::fabs(std::sin(phi)) < 1e-4)
            haenge(a.Staebe[1]);
        else if (std::fabs(std::cos(phi)) < 1e-4)
            haenge(a.Staebe[0]);
    }
    if (!angeschlossen) return SprachText("An den Knoten müssen Stäbe angeschlossen sein !", "Please define adjacent beams first !");
    const TKnoten& k = KnotenListe[nr];
    const std::array<double, 2> b{k.ABreiteX, k.ABreiteY};
    const std::array<double, 2> st{sx, sy};
    for (std::size_t r = 0; r < 2; ++r) {
        a.Breite[r] = b[r] > 0.0 ? ZahlZuText(5, 1, b[r]) : "0";
        // A direction needs both a matching bar and a stiffness. A node rigid in x and y with
        // horizontal bars alone gets index 1 enabled and index 0 disabled. The box starts ticked
        // if a positive width is already stored.
        a.Frei[r] = !a.Staebe[r].empty() && st[r] != 0.0;
        a.Gesetzt[r] = a.Frei[r] && b[r] > 0.0;
    }
    return {};
}

void SchreibeAuflagerbreite(const AuflagerbreiteEingabe& a)
{
    SystemGeaendert(SprachText("Auflagerbreite ändern", "Change support-width"));
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        TKnoten& k = KnotenListe[i];
        if (!k.Selected) continue;
        // A direction that is not ticked is written as 0, which removes an earlier width;
        // PruefeAuflagerbreite reads that 0 as not set.
        k.ABreiteX = a.Gesetzt[0] ? TextZuZahl(a.Breite[0]) : 0.0;
        k.ABreiteY = a.Gesetzt[1] ? TextZuZahl(a.Breite[1]) : 0.0;
    }
}

std::string AuflagerbreiteHilfe()
{
    // The text states the conditions that PruefeAuflagerbreite enforces: bars horizontal or
    // vertical, a support in the matching direction and no rotation. A change to those checks has
    // to be carried into both languages here.
    return SprachText(
        "Die in einem ersten Schritt berechnete Auflagerkraft wird im" + CRLF +
            "nächsten Iterationsschritt als Streckenlast auf die angrenzenden" + CRLF +
            "Stäbe auf der Breite b aufgebracht (entspricht einer konstanten" + CRLF + "Auflagerpressung)." + CRLF +
            "Die Auflagerbreite ist entweder die wirkliche Breite des Auflagers" + CRLF +
            "oder eine effektive Breite, die die Ausbreitung der Auflagerpressung" + CRLF +
            "bis zur Schwerlinie des Querschnittes berücksichtigt." + CRLF +
            "Die Auflagerpressung kann in diesem Programm genau dann berücksichtigt" + CRLF +
            "werden, wenn Stäbe genau waagerecht (oder senkrecht) liegen und der" + CRLF +
            "Knoten eine Lagerung in dieser Richtung aufweist. Es dürfen keine gedrehten" + CRLF +
            "Auflager definiert werden !!!" + CRLF +
            "Dieser Prozess selber ist iterativ. Es wird im letzten Schritt jedoch nicht" + CRLF +
            "kontrolliert, ob die gesamte Auflagerkraft als Streckenlast aufgebracht" + CRLF +
            "wurde. Kleine Beträge können so durchaus als Auflagerkraft verbleiben" + CRLF +
            "und werden nicht als äquivalente Auflagerpressung berücksichtigt.",
        "The reaction force, calculated in a first iteration step, will" + CRLF +
            "be added in the next step as an external load at the right and left" + CRLF +
            "beams with the width b (same effect as a constant pressure at support)." + CRLF + CRLF +
            "This support-width can be the real width of the support or an effective" + CRLF +
            "width, which considers the distribution of forces from the support to the" + CRLF +
            "center line of the beam." + CRLF + CRLF +
            "This feature can be used if the adjacent beams are exact horizontal" + CRLF +
            "(or vertical) and the node by itself is supported and not rotated.");
}

} // namespace rahmex
