/*
 * Builds a chain of bars along a parabola from the text fields of a dialog and draws the dialog's
 * picture. ErzeugeParabel runs PruefeParabel first and leaves the model alone if a fault text
 * comes back; after that it takes the undo step, appends the nodes, then the bars that refer to
 * them by index, and redraws at the end. PunkteAufParabel supplies the coordinates for both the
 * model and the sketch, so both follow one formula. ParabelLast decides for the check and for the
 * creation alike whether there is a load.
 */
#include "rahmex/input/Parabelassistent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Canvas.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Pixel.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

// With `fest` the node is held rigidly in x, y and rotation and gets the common penalty stiffness;
// otherwise the support fields keep the defaults of a new list entry.
TKnoten& NeuerKnoten(const ParabelPunkt& p, bool fest)
{
    TKnoten& k = KnotenListe.Add();
    k.xReal = p.x;
    k.yReal = p.y;
    if (fest) {
        k.Lagertyp = Lagerart::Fest;
        k.xT = k.yT = k.rT = Lagerwirkung::Starr;
        k.xS = k.yS = k.rS = Strafsteifigkeit;
    }
    return k;
}

} // namespace

std::vector<ParabelPunkt> PunkteAufParabel(int m, double l, double f, double x0, double y0)
{
    // The integer division makes the number of bars even, so an odd m loses one: m = 7 gives h =
    // 3, hence 7 nodes and 6 bars. The lower bound of 4 also keeps h, the divisor of t, away from
    // 0.
    const int h = std::clamp(m, 4, 1000) / 2;
    std::vector<ParabelPunkt> p;
    p.reserve(static_cast<std::size_t>(2 * h + 1));
    for (int i = -h; i <= h; ++i) {
        // Counting from −h to h meets t = −1, 0 and 1 exactly, so the vertex is a node. With m =
        // 4, l = 10, f = 2 and x0 = y0 = 0 the nodes are (−5, 2), (−2.5, 0.5), (0, 0), (2.5, 0.5)
        // and (5, 2).
        const double t = static_cast<double>(i) / h;
        p.push_back({x0 + l / 2.0 * t, y0 + f * t * t});
    }
    return p;
}

double ParabelLast(const ParabelEingabe& e) { return e.Last ? TextZuZahl(e.Wert) : 0.0; }

std::string PruefeParabel(const ParabelEingabe& e)
{
    std::string m;
    if (TextZuZahl(e.L) / 2.0 == 0.0)
        m += SprachText("Länge muss größer als Null sein!", "Length to be larger than Zero") + CRLF;
    if (e.Querschnitt < 0 || e.Querschnitt >= QSListe.Count())
        m += SprachText("Sie müssen einen Querschnitt aus der Liste auswählen!", "Please choose a cross-section!") + CRLF;
    // The load case matters only if a load results: with `Last` off or a value of 0 the chain
    // passes without one.
    if (ParabelLast(e) != 0.0)
        if (const std::string lf = LastfallPruefen(e.LastfallEintrag); !lf.empty()) m += lf + CRLF;
    if (m.empty()) return m;
    return m + CRLF + SprachText("Struktur kann nicht erzeugt werden!", "Creation of parabola cancelled!");
}

bool ErzeugeParabel(const ParabelEingabe& e)
{
    if (const std::string m = PruefeParabel(e); !m.empty()) {
        platform::MessageDlg(m, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    SystemGeaendert(SprachText("Parabel erzeugen", "Create Parabola"));
    const std::vector<ParabelPunkt> punkte =
        PunkteAufParabel(e.Anzahl, TextZuZahl(e.L), TextZuZahl(e.Stich), TextZuZahl(e.X0), TextZuZahl(e.Y0));
    // Must be read before the nodes are appended, because the bars address them by their index in
    // the whole list. With 10 nodes present and 4 new bars, the nodes become 10 to 14 and the bars
    // 10–11 to 13–14.
    const int n0 = KnotenListe.Count();
    const int letzter = static_cast<int>(punkte.size()) - 1;
    for (int i = 0; i <= letzter; ++i) NeuerKnoten(punkte[static_cast<std::size_t>(i)], i == 0 || i == letzter);
    const double q = ParabelLast(e);
    for (int l = 1; l <= letzter; ++l) {
        TStab& s = NeuerStab(StabListe);
        s.KnA = n0 + l - 1;
        s.KnE = n0 + l;
        s.QNrA = s.QNrE = e.Querschnitt;
        for (int j = 1; j <= 3; ++j) s.TypAnf[j] = s.TypEnd[j] = 1;
        const ParabelPunkt& a = punkte[static_cast<std::size_t>(l - 1)];
        const ParabelPunkt& b = punkte[static_cast<std::size_t>(l)];
        s.LGes = std::hypot(b.x - a.x, b.y - a.y);
        if (q == 0.0) continue;
        TBelastung& last = s.Last1F.Add();
        // The box entry counts from 0, the stored load case from 1.
        last.Lastfall = e.LastfallEintrag + 1;
        last.Typ = e.Projiziert ? Lastart::LinienlastProjektionY : Lastart::LinienlastGlobalY;
        last.Wert1 = q;
        last.Wert2 = 0.0;
        last.xAnfg = 0.0;
        last.xEnde = -1.0;
    }
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    return true;
}

int ParabelQuerschnittWahl(int bisher, int anzahlQuerschnitte, int aktQuerschnittNr)
{
    // An empty section list ends here as well, so the clamping below never works with a last index
    // of −1. With 5 sections a previous −1 becomes 0 and a previous 9 becomes 4.
    if (aktQuerschnittNr < 0 || aktQuerschnittNr > anzahlQuerschnitte - 1) return -1;
    return std::min(std::max(bisher, 0), anzahlQuerschnitte - 1);
}

void ZeichneParabelSkizze(platform::Canvas& c, int breite, int hoehe)
{
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    platform::SetzeStiftFarbe(c, platform::clWhite, 1);
    c.Rechteck(0, 0, breite, hoehe);
    const int links = 20, rechts = breite - 20, oben = 24, unten = hoehe - 30;
    const int mitte = (links + rechts) / 2;
    std::vector<platform::Punkt> kette;
    // The rise is the full picture height between `oben` and `unten`, and y is subtracted because
    // pixels count downwards. For 200 × 120 the ends land at y = 90 − 66 = 24 and the vertex at
    // 90.
    for (const ParabelPunkt& p : PunkteAufParabel(8, rechts - links, unten - oben, mitte, 0))
        kette.push_back({platform::RoundPix(p.x), unten - platform::RoundPix(p.y)}); // the ends at the top
    platform::SetzeStiftFarbe(c, platform::clBlue, 2);
    c.Polylinie(kette);
    platform::SetzeStiftFarbe(c, platform::clBlack, 1);
    for (const platform::Punkt& p : kette) c.Rechteck(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
    for (int x : {links, rechts}) c.Polygon({{x, oben}, {x - 6, oben - 8}, {x + 6, oben - 8}});
    c.Linie(links, hoehe - 14, rechts, hoehe - 14);
    c.Linie(rechts + 8, oben, rechts + 8, unten);
    platform::Schrift s;
    s.groesse = 8;
    c.SetzeSchrift(s);
    c.SetzeTextHintergrund(false, platform::clWhite);
    c.SetzeTextAusrichtung({platform::HAusrichtung::Links, platform::VAusrichtung::Unten});
    c.Text(links + 12, hoehe - 15, "L");
    c.SetzeTextAusrichtung({platform::HAusrichtung::Mitte, platform::VAusrichtung::Oben});
    c.Text(mitte, unten + 4, "x.0 / y.0");
    c.SetzeTextAusrichtung({platform::HAusrichtung::Links, platform::VAusrichtung::Oben});
    c.Text(rechts + 10, (oben + unten) / 2, "f");
}

} // namespace rahmex
