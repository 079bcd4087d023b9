/*
 * Measures distances and angles between nodes picked with the mouse and reports them in a message.
 * Each tool has a waiting and a running mode: the first node found switches to the running mode,
 * whose moves draw a rubber line, and the last node shows the text and returns to selection. The
 * picked node numbers are kept in the global MessKnoten between clicks. Click handlers return true
 * to make the node the new anchor in MausRunter, and false to leave the anchors alone.
 * AbstandsText also hands its values to the move dialog through SchiebenVorgabe.
 */
#include "rahmex/shell/Messen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Canvas.h"
#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/Picken.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

TSchiebenFelder SchiebenVorgabe;

namespace {

// Numbers of the messages and of the dialog fields.
std::string M(double wert) { return platform::Trimme(ZahlZuText(4, 1, wert)); }
std::string F(double wert) { return platform::Trimme(ZahlZuText(8, 1, wert)); }

// Factor from radians to degrees: pi / 2 becomes 90.
constexpr double Grad = 180.0 / std::numbers::pi;

// Returns a negative number when no node lies in the square around the click; callers must test
// this before indexing KnotenListe. With r = 5 a click at (100, 80) searches (95, 75) to (105,
// 85).
int KnotenAmKlick(int x, int y)
{
    const int r = IntEinstellungen[EinstPos::Fangradius];
    return NaechsterKnoten(x - r, y - r, x + r, y + r);
}

void Melde(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Information, platform::Knopf::OK); }

// Inverts a line between two given points, independent of the start point that GummiLinie uses;
// the same line drawn again disappears.
void Linie(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    const platform::Stift stift = c.AktStift();
    c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge});
    c.Linie(x1, y1, x2, y2);
    c.SetzeStift(stift);
}

// Serves both clicks and tells them apart by the mode. A click that hits no node changes neither
// mode nor anchors, so the user can simply click again.
bool Abstand(TMausbearbeitung& m, platform::Canvas& c, int& x, int& y)
{
    const int n = KnotenAmKlick(x, y);
    if (n < 0) return false;
    if (Bearbeitungsmodus == Modus::Abstand) {
        MessKnoten[1] = n;
        // The node's pixel replaces the click point, so the rubber line starts exactly at the
        // node.
        x = KnotenListe[n].xPix;
        y = KnotenListe[n].yPix;
        Bearbeitungsmodus = Modus::AbstandLaeuft;
        return true;
    }
    MessKnoten[2] = n;
    m.Fenster().SetzeCursor(0);
    Melde(AbstandsText(MessKnoten[1], n));
    // Removes the rubber line of the last move. This works because the first click's anchor and
    // the last point are still in place; the false result below keeps them so.
    GummiLinie(c, LetztPixX, LetztPixY);
    Bearbeitungsmodus = Modus::Auswahl;
    return false;
}

// Takes the three nodes in the order leg end, vertex, leg end. MessKnotenNr is the number of the
// click expected next: it goes from 1 to 4, and the leftover 4 counts as 1 when the next
// measurement begins.
bool Winkel(TMausbearbeitung& m, platform::Canvas& c, int& x, int& y)
{
    const int k = MessKnotenNr >= 1 && MessKnotenNr <= 3 ? MessKnotenNr : 1;
    const int n = KnotenAmKlick(x, y);
    MessKnoten[static_cast<std::size_t>(k)] = n;
    // A miss leaves MessKnotenNr as it was, so the next click fills the same slot again.
    if (n < 0) return false;
    x = KnotenListe[n].xPix;
    y = KnotenListe[n].yPix;
    MessKnotenNr = k + 1;
    Bearbeitungsmodus = Modus::WinkelLaeuft;
    // From the second node on, the rubber line gives way to a fixed line between the last two
    // nodes. The anchor still is the previous node here, since MausRunter moves it only after this
    // handler returns true.
    if (MessKnotenNr >= 3) {
        GummiLinie(c, LetztPixX, LetztPixY);
        Linie(c, StartPixX, StartPixY, x, y);
    }
    if (MessKnotenNr != 4) return true;
    m.Fenster().SetzeCursor(0);
    Melde(WinkelText(MessKnoten[1], MessKnoten[2], MessKnoten[3]));
    const TKnoten& p1 = KnotenListe[MessKnoten[1]];
    const TKnoten& p2 = KnotenListe[MessKnoten[2]];
    const TKnoten& p3 = KnotenListe[MessKnoten[3]];
    // Both legs were drawn inverted at clicks two and three; drawing them once more takes them off
    // the picture.
    Linie(c, p3.xPix, p3.yPix, p2.xPix, p2.yPix);
    Linie(c, p2.xPix, p2.yPix, p1.xPix, p1.yPix);
    Bearbeitungsmodus = Modus::Auswahl;
    return false;
}

// Relies on the last point being where the previous line ended; returning false lets MausBewegt
// store the new one.
bool Gummiband(TMausbearbeitung&, platform::Canvas& c, int& x, int& y)
{
    GummiLinie(c, LetztPixX, LetztPixY);
    GummiLinie(c, x, y);
    if (THauptAnsicht* h = HauptAnsicht())
        h->StatusText(1, " Rel = ( " + ZahlZuText5(-(x - StartPixX) * Ausschnitt.MeterProPixelX) + " / " +
                             ZahlZuText5((y - StartPixY) * Ausschnitt.MeterProPixelY) + " )");
    return false;
}

// The cursor needs no reset here, as MausRunter sets it to 0 before calling a right-click handler.
void Beenden(TMausbearbeitung&, platform::Canvas&) { Bearbeitungsmodus = Modus::Auswahl; }

} // namespace

// Differences run from n1 to n2, so swapping the nodes changes dx, dy and the angle but not the
// length. For (0, 0) and (3, 4) the length is 5 and the angle about 53.13 degrees; atan2 covers
// -180 to 180 and gives 0 for coincident nodes. Both numbers must be valid indices of KnotenListe.
std::string AbstandsText(int n1, int n2)
{
    const TKnoten& a = KnotenListe[n1];
    const TKnoten& b = KnotenListe[n2];
    const double dx = b.xReal - a.xReal, dy = b.yReal - a.yReal;
    const double L = std::sqrt(dx * dx + dy * dy);
    const double alpha = std::atan2(dy, dx) * Grad;
    auto knoten = [](int n, const TKnoten& k) {
        return SprachText("Knoten-Nr. ", "Node-No.   ") + std::to_string(n) + "       ( " + M(k.xReal) + " / " +
               M(k.yReal) + " )" + CRLF;
    };
    std::string t = knoten(n1, a) + knoten(n2, b) + CRLF;
    t += "dx = " + M(dx) + " m         dy = " + M(dy) + " m" + CRLF + CRLF;
    t += SprachText("Abstand = ", "Distance = ") + M(L) + " m" + CRLF + CRLF;
    t += SprachText("Winkel = ", "Angle = ") + M(alpha) + " °" + CRLF;
    // Filled before the early return, so the move dialog gets its values whether or not results
    // are shown.
    SchiebenVorgabe = {F(dx), F(dy), F(L), F(alpha)};
    if (ErgebnisAnzeige <= 0) return t;

    auto wx = [](const TKnoten& k) { return k.wX + k.wX2; };
    auto wy = [](const TKnoten& k) { return k.wY + k.wY2; };
    // Adds both displacement parts of each node to its coordinates. They are in metres like the
    // coordinates, hence the factor 1000 for mm. If L = 5 grows to 5.01, Delta.L is 10 mm and the
    // strain (5.01 / 5 - 1) * 1000 = 2 mm/m.
    const double dxn = (b.xReal + wx(b)) - (a.xReal + wx(a)), dyn = (b.yReal + wy(b)) - (a.yReal + wy(a));
    const double Ln = std::sqrt(dxn * dxn + dyn * dyn);
    t += SprachText("Abstand der verformten Knoten:", "Distance of displaced nodes:") + CRLF;
    for (auto [n, k] : {std::pair<int, const TKnoten*>{n1, &a}, std::pair<int, const TKnoten*>{n2, &b}})
        t += SprachText("   Kn ", "   Nd.") + std::to_string(n) + "     w.x / w.y = " + M(wx(*k) * 1000) +
             " mm / " + M(wy(*k) * 1000) + " mm" + CRLF;
    t += SprachText("   dx.neu = ", "   dx.new = ") + M(dxn) + " m         dy.neu = " + M(dyn) + " m" + CRLF;
    t += SprachText("   Abstand.neu = ", "   Distance.new = ") + M(Ln) + " m" + CRLF;
    t += "   Delta.L = " + M((Ln - L) * 1000) + " mm" + CRLF;
    // The strain of the chord has no value for coincident nodes.
    t += "   Delta.L / L = " +
         (L > 0.0 ? M((Ln / L - 1) * 1000) + " mm/m" : SprachText("nicht definiert (L = 0)", "not defined (L = 0)")) +
         CRLF;
    return t;
}

// Uses the scalar product of the two legs, both taken from n2. With n2 at (0, 0), n1 at (1, 0) and
// n3 at (0, 2) the product is 0 and the angle 90 degrees. The result lies between 0 and 180, so
// swapping n1 and n3 doesn't change it.
std::string WinkelText(int n1, int n2, int n3)
{
    std::string t;
    for (int n : {n1, n2, n3})
        t += SprachText("Pkt-Nr. ", "Node-No. ") + std::to_string(n) + "    ( " + M(KnotenListe[n].xReal) + " / " +
             M(KnotenListe[n].yReal) + " )" + CRLF;
    t += CRLF;
    const TKnoten& p1 = KnotenListe[n1];
    const TKnoten& p2 = KnotenListe[n2];
    const TKnoten& p3 = KnotenListe[n3];
    const double ax = p1.xReal - p2.xReal, ay = p1.yReal - p2.yReal;
    const double bx = p3.xReal - p2.xReal, by = p3.yReal - p2.yReal;
    const double nenner = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    // A leg of length 0 leaves the angle without a value.
    if (!(nenner > 0.0))
        return t + SprachText("Winkel = nicht definiert (ein Schenkel hat die Länge 0)",
                              "Angle = not defined (one leg has zero length)");
    // Rounding can push the quotient for parallel legs slightly beyond 1 or -1, where acos would
    // return NaN.
    const double cosinus = std::clamp((ax * bx + ay * by) / nenner, -1.0, 1.0);
    return t + SprachText("Winkel = ", "Angle = ") + M(std::acos(cosinus) * Grad) + "°";
}

// Waiting and running mode share the click handler, which does the switching. The rubber line
// belongs to the running modes alone, because before the first node there is no anchor to draw
// from; the right-click exit belongs to the waiting modes.
void SetzeMessModi(TMausbearbeitung& m)
{
    TModus abstand;
    abstand.Links = Abstand;
    abstand.RechtsKlick = Beenden;
    m.SetzeModus(Modus::Abstand, abstand);
    TModus abstandLaeuft;
    abstandLaeuft.Links = Abstand;
    abstandLaeuft.Vorschau = Gummiband;
    m.SetzeModus(Modus::AbstandLaeuft, abstandLaeuft);

    TModus winkel;
    winkel.Links = Winkel;
    winkel.RechtsKlick = Beenden;
    m.SetzeModus(Modus::Winkel, winkel);
    TModus winkelLaeuft;
    winkelLaeuft.Links = Winkel;
    winkelLaeuft.Vorschau = Gummiband;
    m.SetzeModus(Modus::WinkelLaeuft, winkelLaeuft);
}

} // namespace rahmex
