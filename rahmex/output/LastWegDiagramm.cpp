/*
 * Turns the per-step results of one node or bar into a curve over the load steps, given out as a
 * diagram, a window caption or a text listing. Nummer limits the typed number, Werte picks the
 * value vector, and LastWegWerte pairs it with load values or returns a note instead of a curve.
 * The drawing uses that pair, while LastWegListing calls the same helpers itself because it prints
 * load factors even when the step number is the chosen axis. No state is kept here between calls;
 * the choice and the sources come in as arguments.
 */
#include "rahmex/output/LastWegDiagramm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TLastverlauf.h"
#include "rahmex/shell/XYDiagramm.h"

namespace rahmex {

namespace {

const std::string crlf = "\r\n";

// A row holds the control's name, then its German and its English caption. CheckAchsen and Label3
// form one phrase and have to be changed together: "Achsen vertauschen", "Transpose axis".
constexpr Fenstertext texte[] = {
    {"BtnCopy", "Copy Metafile", "Copy Metafile", false},
    {"BtnNumErg", "Num. Ergebnis", "Num. Results", false},
    {"BtnEsc", "Schließen", "Close", false},
    {"Label4", "Lastverlauf", "Load-Curve", false},
    {"TabKnoten", "Knoten", "Node", false},
    {"Label1", "Nr", "No.", false},
    {"Label2", "Nr", "No.", false},
    {"TabStab", "Stab", "Beam", false},
    {"PanelFarbe", "Farbe", "Color", false},
    {"CheckKreuz", "Kreuze", "Cross", false},
    {"CheckAchsen", "Achsen", "Transpose", false},
    {"Label3", "vertauschen", "axis", false},
};

// Axis titles of the quantities: unswapped, swapped.
struct Achstitel {
    const char* normal;
    const char* vertauscht;
};
// Indexed by the LastWegKnoten constants, so the rotation stands between x and y. A new order here
// needs the same order in Werte.
constexpr std::array<Achstitel, 3> knotenTitel{{
    {"Delta X [mm]", "Delta X [mm]"}, {"Delta Phi [mrad]", "Delta Phi [mrad]"}, {"Delta Y [mm]", "Delta Y [mm]"}}};
// Indexed by the LastWegStab constants, 0 for w.x up to 5 for M.y.
constexpr std::array<Achstitel, 6> stabTitel{{{"w.x [mm]", "wx [mm]"},
                                               {"w.y [mm]", "wy [mm]"},
                                               {"phi [mrad]", "phi [mrad]"},
                                               {"N.x [kN]", "Nx [kN]"},
                                               {"Q.z [kN]", "Qz [kN]"},
                                               {"M.y [kNm]", "My [kNm]"}}};

// The limit is the node or bar count of the model, not the length of the result lists. Werte
// therefore still has to test the index against the results.
int Nummer(const LastWegAuswahl& a, const LastWegQuellen& q)
{
    return a.Stab ? BegrenzteNummer(a.StabNr, q.AnzStaebe) : BegrenzteNummer(a.KnotenNr, q.Knoten.Count());
}

// The per-step values of the choice, or nullptr when the run left none for the node or bar.
const std::vector<double>* Werte(const LastWegAuswahl& a, const LastWegQuellen& q, int i)
{
    if (a.Stab) {
        // The index is 0 even for a model without bars, and the results may cover fewer bars than
        // the model, so the bound is tested before the access. The pointer returned leads into the
        // result list and must not outlive a change of that list.
        if (i >= q.Zwischenstaebe.Count()) return nullptr;
        const TZwischenStab& z = q.Zwischenstaebe[i];
        // These pointers must keep the order of LastWegStab and stabTitel, or the curve would get
        // another quantity's title. The clamp keeps the access inside the array: type 7 reads My,
        // type -1 reads wx.
        const std::array<const std::vector<double>*, 6> w{&z.wx, &z.wy, &z.phi, &z.Nx, &z.Qz, &z.My};
        return w[static_cast<std::size_t>(std::clamp(a.StabTyp, LastWegStab::Wx, LastWegStab::My))];
    }
    if (i >= q.Zwischenpunkte.Count()) return nullptr;
    const TZwischenpunkt& z = q.Zwischenpunkte[i];
    // Index 1 is the rotation z.p, and y follows at index 2.
    const std::array<const std::vector<double>*, 3> w{&z.x, &z.p, &z.y};
    return w[static_cast<std::size_t>(std::clamp(a.KnotenTyp, LastWegKnoten::X, LastWegKnoten::Y))];
}

std::string KeineWerte(const LastWegAuswahl& a, int i)
{
    const std::string nr = std::to_string(i);
    return a.Stab ? SprachText("Für Stab " + nr + " liegen keine Ergebnisse der Laststufen vor.",
                               "No loadstep results for beam " + nr + ".")
                  : SprachText("Für Knoten " + nr + " liegen keine Ergebnisse der Laststufen vor.",
                               "No loadstep results for node " + nr + ".");
}

std::string PasstNicht(int verlauf)
{
    // Histories are counted from 0 in the list and from 1 in the texts, so index 0 is reported as
    // load curve 1. Node and bar numbers, in contrast, are shown as they are counted, from 0.
    const std::string nr = std::to_string(verlauf + 1);
    return SprachText("Der Lastverlauf " + nr + " passt nicht zur Rechnung (Zahl der Laststufen geändert).",
                      "Load curve " + nr + " does not match the calculation (number of loadsteps changed).");
}

// Load values of a history, or the note that it does not fit the run's m points.
bool Lastwerte(const TLastverlauf& h, std::size_t m, int nr, std::vector<double>& last, std::string& hinweis)
{
    // Load and result values are paired by index alone, so both vectors must have the same length:
    // a history of 11 values fits a run that left 11 values, not one that left 21. On a mismatch
    // `last` is left untouched and only the note is set.
    if (h.Lastschritte.size() != m) {
        hinweis = PasstNicht(nr);
        return false;
    }
    last = h.Lastschritte;
    return true;
}

std::vector<double> Schrittnummern(std::size_t m)
{
    std::vector<double> n(m);
    // The count starts at 0, so m = 4 gives 0, 1, 2, 3.
    for (std::size_t j = 0; j < m; ++j) n[j] = static_cast<double>(j);
    return n;
}

} // namespace

LastWegQuellen GlobaleLastWegQuellen()
{
    // The lists are held by reference but the bar count is copied. Fetch the sources anew after
    // the model has changed, or the bar number is limited by the old count.
    return LastWegQuellen{KnotenListe, StabListe.Count(), LastverlaufListe, ZwischenpunktListe, ZwischenStabListe};
}

std::span<const Fenstertext> LastWegTexte() { return texte; }

std::vector<std::string> Lastachsen(int anzVerlaeufe)
{
    std::vector<std::string> e;
    for (int i = 1; i <= anzVerlaeufe; ++i)
        e.push_back((i < 10 ? SprachText("LV 0", "LP 0") : SprachText("LV ", "LP ")) + std::to_string(i));
    // The index of this entry equals the number of histories, which is how LastWegWerte recognises
    // it: with three histories they take 0 to 2 and the step number is 3.
    e.push_back(SprachText("Nr.", "No."));
    return e;
}

// The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when the
// bounds are reversed. With 5 items 7 becomes 4 and -2 becomes 0; with no items the result is 0,
// which is then no valid index.
int BegrenzteNummer(int nummer, int anzahl) { return std::clamp(nummer, 0, std::max(anzahl - 1, 0)); }

LastWegDaten LastWegWerte(const LastWegAuswahl& a, const LastWegQuellen& q)
{
    LastWegDaten d;
    const int i = Nummer(a, q);
    if (a.Stab) {
        // Titles are set before the values are looked up, so they are filled in even when only a
        // note is returned.
        const Achstitel& t = stabTitel[static_cast<std::size_t>(std::clamp(a.StabTyp, LastWegStab::Wx, LastWegStab::My))];
        d.WertTitel = t.normal;
        d.WertTitelVertauscht = t.vertauscht;
    } else {
        const Achstitel& t = knotenTitel[static_cast<std::size_t>(std::clamp(a.KnotenTyp, LastWegKnoten::X, LastWegKnoten::Y))];
        d.WertTitel = t.normal;
        d.WertTitelVertauscht = t.vertauscht;
    }
    const int verlaeufe = q.Lastverlaeufe.Count();
    // Without histories an index of 0 already means step numbers, so the access to q.Lastverlaeufe
    // below is reached only when the list has an entry.
    const bool nummern = a.Lastachse >= verlaeufe;
    d.LastTitel = nummern ? SprachText("Nr. der Laststufe", "No. of Loadstep") : SprachText("Laststufe in %", "Loadstep in %");
    const std::vector<double>* w = Werte(a, q, i);
    // A missing entry and an entry without values are treated alike. Last and Wert stay empty, and
    // callers tell this case by the filled Hinweis.
    if (w == nullptr || w->empty()) {
        d.Hinweis = KeineWerte(a, i);
        return d;
    }
    // The load values take their length from the result vector, so Last and Wert are equally long
    // whenever Hinweis is empty. A negative axis index counts as the first history.
    if (nummern) d.Last = Schrittnummern(w->size());
    else if (!Lastwerte(q.Lastverlaeufe[std::max(a.Lastachse, 0)], w->size(), std::max(a.Lastachse, 0), d.Last,
                        d.Hinweis))
        return d;
    d.Wert = *w;
    return d;
}

std::string LastWegTitel(const LastWegAuswahl& a, const LastWegQuellen& q)
{
    const int i = Nummer(a, q);
    if (a.Stab)
        return SprachText("Lastschritt-Zustands-Diagramm: Stab ", "Loadstep-Diagramm: Beam ") + std::to_string(i);
    std::string t = SprachText("Lastschritt-Weg-Diagramm: Knoten ", "Loadstep-Displ.-Diagr.: Node ") + std::to_string(i);
    // In a model without nodes the number is 0 but there is no node to read, so the coordinates
    // are left out.
    if (i < q.Knoten.Count())
        t += " (x/y = " + ZahlZuText(3, 1, q.Knoten[i].xReal) + " m /" + ZahlZuText(3, 1, q.Knoten[i].yReal) + " m)";
    return t;
}

void ZeichneLastWegDiagramm(platform::Canvas& c, int W, int H, const LastWegAuswahl& a, const LastWegQuellen& q)
{
    const LastWegDaten d = LastWegWerte(a, q);
    // The note replaces the whole diagram. The area is filled first so that nothing drawn earlier
    // shows through, with a white pen so that the rectangle gets no visible edge.
    if (!d.Hinweis.empty()) {
        platform::Stift weiss;
        weiss.farbe = platform::clWhite;
        c.SetzeStift(weiss);
        c.SetzeBuerste(platform::Buerste{platform::clWhite, platform::BuersteStil::Solid});
        c.Rechteck(0, 0, W, H);
        platform::Schrift f;
        f.groesse = 8;
        c.SetzeSchrift(f);
        c.SetzeTextHintergrund(false, platform::clWhite);
        c.Text(8, 8, d.Hinweis);
        return;
    }
    // One length serves both arrays, which LastWegWerte guarantees when there is no note.
    const int n = static_cast<int>(d.Wert.size());
    // Swapping exchanges the data arrays and the titles together, and the quantity then uses its
    // own title for swapped axes. Both calls pass H before W, the reverse of this function's
    // parameters.
    if (a.Achsen)
        ZeichneXYDiagramm(c, d.Wert.data(), d.Last.data(), n, 2, a.Farbe, H, W, 8, d.WertTitelVertauscht, d.LastTitel, 0);
    else
        ZeichneXYDiagramm(c, d.Last.data(), d.Wert.data(), n, 2, a.Farbe, H, W, 8, d.LastTitel, d.WertTitel, 0);
}

std::string LastWegBildTitel() { return SprachText("Last-Weg-Diagramm", "Load-Displacement-Diagram"); }

LastWegListe LastWegListing(const LastWegAuswahl& a, const LastWegQuellen& q)
{
    LastWegListe l;
    const int i = Nummer(a, q);
    std::string kopf;
    if (a.Stab) {
        const std::string titel = LastWegTitel(a, q);
        // The clamp leaves only the values 0 to 5, so the default branch is reached for My alone.
        // The heading goes into the text and l.Titel becomes the title of the listing.
        switch (std::clamp(a.StabTyp, LastWegStab::Wx, LastWegStab::My)) {
        case LastWegStab::Wx:
            kopf = titel + crlf + crlf + SprachText("Pos     Last [%]   Verschiebg w.x", "Pos     Load [%]   Displacemt w.x");
            l.Titel = SprachText("Verschiebung w.x [mm]", "Displacement w.x [mm]");
            break;
        case LastWegStab::Wy:
            kopf = titel + crlf + crlf + SprachText("Pos     Last [%]   Verschiebg w.y", "Pos     Load [%]   Displacemt w.y");
            l.Titel = SprachText("Verschiebung w.y [mm]", "Displacement w.y [mm]");
            break;
        case LastWegStab::Phi:
            kopf = titel + crlf + crlf + SprachText("Pos     Last [%]     Drehung phi ", "Pos     Load [%]     Rotation phi");
            l.Titel = SprachText("Verdrehung phi [mrad]", "Rotation phi [mrad]");
            break;
        case LastWegStab::Nx:
            kopf = SprachText("Last-Stabkraft-Diagramm", "Load-Reaction-Diagram") + crlf + crlf +
                   SprachText("Pos     Last [%]    Normalkraft N", "Pos     Load [%]    Axial Force N");
            l.Titel = SprachText("Normalkraft N [kN]", "Axial Force N [kN]");
            break;
        case LastWegStab::Qz:
            kopf = SprachText("Last-Stabkraft-Diagramm", "Load-Reaction-Diagram") + crlf + crlf +
                   SprachText("Pos     Last [%]     Querkraft Q.z", "Pos     Load [%]    Shearforce Q.z");
            l.Titel = SprachText("Querkraft Q.z [kN]", "Shear Force Q.z [kN]");
            break;
        default:
            kopf = SprachText("Last-Stabmoment-Diagramm", "Load-Reaction-Diagram") + crlf + crlf +
                   SprachText("Pos     Last [%]      Moment M.y  ", "Pos     Load [%]      Moment My  ");
            l.Titel = SprachText("Biegemoment M.y [kNm]", "Bending Moment M.y [kNm]");
            break;
        }
    } else {
        kopf = SprachText("Last-Knotenverformungs-Diagramm", "Load versus nodal deformation") + crlf + crlf;
        // As with the bars, the default branch stands for the last quantity, here Y.
        switch (std::clamp(a.KnotenTyp, LastWegKnoten::X, LastWegKnoten::Y)) {
        case LastWegKnoten::X:
            kopf += SprachText("Pos     Last [%]     Verschiebg x", "Pos     Load [%]     Displacemt x");
            l.Titel = SprachText("Knotenverschiebung x [mm]", "Nodal deformation x [mm]");
            break;
        case LastWegKnoten::Phi:
            kopf += SprachText("Pos     Last [%]     Verdrehg phi", "Pos     Load [%]     Rotation phi");
            l.Titel = SprachText("Knotenverdrehung phi [mrad]", "Nodal rotation phi [mrad]");
            break;
        default:
            kopf += SprachText("Pos     Last [%]     Verschiebg y", "Pos     Load [%]     Displacemt y");
            l.Titel = SprachText("Knotenverschiebung y [mm]", "Nodal deformation y [mm]");
            break;
        }
    }
    l.Text = kopf + crlf + "----+--------------+-------------" + crlf;

    const std::vector<double>* w = Werte(a, q, i);
    // The heading is already in the text at this point, so the listing shows it with the note
    // below instead of an empty table.
    if (w == nullptr || w->empty()) {
        l.Text += KeineWerte(a, i) + crlf;
        return l;
    }
    // Load factors in percent: of the chosen history, of the first one for the step numbers.
    std::vector<double> last;
    const int verlaeufe = q.Lastverlaeufe.Count();
    // The step number is no load factor, so for that entry the first history is taken. With two
    // histories, index 2 gives history 0 while index 1 stays 1.
    const int verlauf = a.Lastachse >= verlaeufe ? 0 : std::max(a.Lastachse, 0);
    if (verlaeufe == 0) {
        last = Schrittnummern(w->size());
    } else {
        std::string hinweis;
        // The same length test as for the diagram; it also makes last[j] valid for each j of the
        // loop below. For the step-number entry it can fail here although the diagram is drawn, as
        // the diagram needs no history then.
        if (!Lastwerte(q.Lastverlaeufe[verlauf], w->size(), verlauf, last, hinweis)) {
            l.Text += hinweis + crlf;
            return l;
        }
    }
    // Positions are printed from 1, so position 1 is the value with index 0, which the diagram
    // draws at step number 0.
    for (std::size_t j = 0; j < w->size(); ++j)
        l.Text += IntZuTextBreite(static_cast<int>(j) + 1, 3) + " " + ZahlZuText14(last[j]) + " " + ZahlZuText14((*w)[j]) +
                  crlf;
    return l;
}

GroessteKnotenverschiebung GroessteVerschiebung(const platform::Sammlung<TZwischenpunkt>& zwischenpunkte)
{
    // The search starts from size 0 and replaces the result only by a strictly larger one. Of
    // equal sizes the first found stays, in the order of nodes, then x before y, then steps.
    GroessteKnotenverschiebung g;
    for (int k = 0; k < zwischenpunkte.Count(); ++k) {
        const TZwischenpunkt& z = zwischenpunkte[k];
        // The rotation z.p is left out because it is an angle and cannot be compared with lengths.
        // The size is taken without sign, so -12 mm beats 9 mm.
        for (const auto& [werte, typ] : {std::pair{&z.x, LastWegKnoten::X}, std::pair{&z.y, LastWegKnoten::Y}})
            for (const double w : *werte)
                if (std::fabs(w) > g.Betrag) g = {k, typ, std::fabs(w)};
    }
    return g;
}

} // namespace rahmex
