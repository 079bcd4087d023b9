/*
 * Gives reinforcement bars matching recesses in the concrete and writes stress labels onto the
 * picture of the section. The recess command asks first, records the undo step, then appends one
 * point of negative area for each accepted bar, in a bar group with the values of the surrounding
 * polygon. The legend combines the strain plane of the shown result with each prestrain, looks for
 * the points of extreme strain per polygon and per bar group, and passes the stresses there to the
 * single-label routine. The labels share Beschriftungen, which moves a box off its neighbours, and
 * one right edge, reset before the first label.
 */
#include "sektra2/editor/Bearbeitungshilfen.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Beschriftungsplan.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <cmath>

namespace sektra2 {

int SpannungsmarkenRand = 0;

std::string AussparungenFrage()
{
    static const char* de[] = {
        "Achtung, nachfolgende Option ist nur für die Prüfung der Berechnungsweise vorgesehen!!!",
        "",
        "Für die Berechnung in Sektra2 können Sie einstellen, ob die Betonfläche unter den",
        "Bewehrungsstaeben mit berücksichtigt oder abgezogen werden soll.",
        "",
        "Wird die Betonfläche unterhalb des Bewehrungsstabes nicht abgezogen, wird die",
        "rechnerische Tragfähigkeit des Querschnitts etwas überschätzt.",
        "Dieser Fehler ist bei Betonen mit normaler Festigkeit und bei üblichen",
        "Bewehrungsgraden vernachlässigbar klein.",
        "Werden jedoch z.B. hochbewehrte Stützen mit höher festen Betonen hergestellt,",
        "wird dieser Fehler relevant und muss durch entsprechende Aussparungen im Beton",
        "berücksichtigt werden.",
        "",
        "Die Option zur Nutzung der Brutto- oder der Netto-Fläche können Sie im Menü",
        "   Extras => Einstellungen => Ergebnisse => Brutto/Nettofläche",
        "wählen. Die Berechnung wird automatisch entsprechend ihrer Wahl durchgeführt.",
        "",
        "Zur Überprüfung oder auch zur genauen Ausgabe der Ergebnisse haben Sie jedoch",
        "mit dem gewählten Menüpunkt \"Beton-Nettofläche erzeugen\" die Möglichkeit, hinter",
        "den Bewehrungsstaeben direkt Aussparungen im Beton zu erzeugen. Mit Wahl dieser",
        "Funktion werden alle Bewehrungsstaebe geprüft und an der jeweiligen Stelle des",
        "Stabes ein Loch im Beton generiert.",
        "",
        "Soll diese Funktion durchgeführt werden?",
    };
    static const char* en[] = {
        "Attention, the following option is only intended for checking the calculation method!!!",
        "",
        "For the calculation in Sektra2, you can set whether the concrete area under the",
        "reinforcement bars should be taken into account or subtracted.",
        "",
        "If the concrete area below the rebar is not deducted, the calculated",
        "load-bearing capacity of the cross-section is somewhat overestimated.",
        "This error is negligibly small for concretes with normal strength and",
        "with normal degrees of reinforcement.",
        "However, e.g. if highly reinforced columns are manufactured with",
        "higher-strength concrete, this error becomes relevant and must be",
        "taken into account by creating appropriate recesses in the concrete.",
        "",
        "You can select the option gross/net area in the menu:",
        "   Extras => Settings => Results => Net/Gross area",
        "The calculation is carried out automatically according to your choice.",
        "",
        "For checking or for the exact output of the results, however, you have",
        "the option of creating recesses in the concrete directly behind the",
        "reinforcing bars with the selected menu item \"Create concrete net area\".",
        "When you select this function, all reinforcing bars are checked and a",
        "hole is generated in the concrete at the respective point on the bar.",
        "",
        "Should this function be carried out?",
    };
    std::string t;
    const char** z = SpracheEnglisch ? en : de;
    // The bound 24 is the length of both tables. A line added to or taken from one language has to
    // be matched in the other and here, or the loop drops a line or reads past the end.
    for (int i = 0; i < 24; ++i) {
        if (i > 0) t += "\r\n";
        t += z[i];
    }
    return t;
}

std::string ErzeugeAussparungen()
{
    // Any answer but Yes leaves before the undo step is recorded, so declining changes nothing.
    if (platform::MessageDlg(AussparungenFrage(), platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) !=
        platform::mrYes)
        return {};
    QuerschnittGeaendert();
    std::string bericht;
    // The count is fixed before the first recess is appended, so both loops visit only the points
    // present at the start. stabPolygon is filled from the same state and is read only for those
    // numbers.
    const int c = PktListe.Count();
    // The polygon each lone bar takes its material off, found in the layers made once.
    std::vector<int> stabPolygon;
    BestimmeStabPolygone(EditorQuerschnitt, stabPolygon);
    int k = 0;
    for (int i = 0; i < c; ++i) {
        // A copy, not a reference: the bar's values must still hold after PktListe.Add has
        // extended the list below.
        const TPkt bar = PktListe[i];
        // Points without a group and points of zero or negative area are passed over, so a recess
        // never gets a recess of its own.
        if (!(bar.BewGr > 0 && bar.Flaeche > 0.0)) continue;
        bool belegt = false;
        for (int j = 0; j < c; ++j) {
            if (j == i) continue;
            const TPkt& q = PktListe[j];
            // Two points share a place when y and z each differ by less than 1e-5. Any such
            // neighbour blocks the bar, also the recess of an earlier run, so repeating the
            // command does not take the same area off twice.
            if (std::fabs(q.yReal - bar.yReal) >= 1e-5 || std::fabs(q.zReal - bar.zReal) >= 1e-5) continue;
            belegt = true;
            // The condition j < i names a pair once, from its higher number: bars 3 and 5 in one
            // place are reported at i = 5, and neither gets a recess. A bar of 0.0005 and its
            // recess of -0.0005 add up to 0 and stay out of the report.
            if (j < i && q.Flaeche + bar.Flaeche > 1e-5)
                bericht += SprachText("Punkt " + std::to_string(i) + " und Punkt " + std::to_string(j) +
                                          " wurden nicht berücksichtigt.",
                                      "Point " + std::to_string(i) + " and point " + std::to_string(j) +
                                          " are not considered.") +
                           "\r\n";
        }
        if (belegt) continue;
        const int poly = stabPolygon[static_cast<std::size_t>(i)];
        if (poly < 0) continue;
        const TGruppe& g = GruppenListe[poly];
        int gruppe = -1;
        // An existing group with the polygon's values is reused, the last one if several match. A
        // new group is made only when none does, and it copies the polygon's material and
        // prestrain so that later bars of that polygon can find it.
        for (int b = 1; b < BewGrListe.Count(); ++b) {
            if (HatPolygonwerte(BewGrListe[b], g)) gruppe = b;
        }
        if (gruppe < 0) {
            TBewGr& neu = BewGrListe.Add();
            neu = TBewGr{};
            neu.MatNr = g.MatNr;
            neu.Eps0 = g.Eps0;
            neu.ky = g.ky;
            neu.kz = g.kz;
            neu.BemFaktor = 0.0;
            gruppe = BewGrListe.Count() - 1;
        }
        ++BewGrListe[gruppe].Anzahl;
        TPkt& p = PktListe.Add();
        p.yReal = bar.yReal;
        p.zReal = bar.zReal;
        p.Flaeche = -bar.Flaeche;
        p.BewGr = gruppe;
        ++k;
    }
    if (k == 0)
        bericht += SprachText("Es wurden keine Aussparungen erzeugt!", "No recesses were created!");
    else
        bericht += SprachText("Es wurden " + std::to_string(k) + " Aussparungen erzeugt.",
                              "In total " + std::to_string(k) + " recesses were created.");
    platform::MessageDlg(bericht, platform::MsgTyp::Information, platform::Knopf::OK);
    // The new points were given real coordinates only, so their pixel positions are worked out
    // before the repaint.
    PixelRechnen();
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    return bericht;
}

int ZeichneSpannungsmarke(platform::Canvas& c, int x, int y, double sigma, int richtung)
{
    // Turned once at the top, because the box, the shift, the leader line and the text below all
    // have to use the same side.
    if (AktLast && AktLast->My < 0.0) richtung = -richtung;
    const std::string t = ZahlZuTextSprache(2, 1, sigma) + " N/mm²";
    const int w = c.TextGroesse(t).cx;
    // A box that meets another label moves on along its direction; its leader line follows.
    const Beschriftungsbox box = richtung == 1 ? Beschriftungsbox{x + 12, y + 10, x + 18 + w, y + 27}
                                               : Beschriftungsbox{x + 12, y - 25, x + 18 + w, y - 10};
    // The shift d moves box, leader end and text together. With x = 100, y = 200, richtung 1, a
    // text 60 wide and d = 0, the box spans 112 to 178 across and 210 to 227 down, and the leader
    // ends at (112, 212), just inside it.
    const int d = Beschriftungen.Platziere(box, richtung);
    c.Linie(x, y, x + 12, y + 12 * richtung + d);
    c.Rechteck(box.links, box.oben + d, box.rechts, box.unten + d);
    c.Text(x + 14, (richtung == 1 ? y + 12 : y - 24) + d, t);
    SpannungsmarkenRand = std::max(SpannungsmarkenRand, x + 18 + w);
    return x + 18 + w;
}

namespace {

// A strain and the number of the point where it occurs. punkt stays -1 when there was no valid
// point, and callers test that before they index PktListe.
struct Extrem {
    int punkt = -1;
    double eps = 0.0;
};

// Largest and smallest strain over the points under the strain plane of the shown result
// (ErgebnisWerte row 5) plus the group's prestrain.
template <class Punkte>
std::pair<Extrem, Extrem> Extreme(const Punkte& punkte, double e0, double ky, double kz)
{
    const auto& e = ErgebnisWerte[5];
    Extrem gross, klein;
    for (int i : punkte) {
        const TPkt* p = PktListe.Zeiger(i);
        if (!p) continue;
        // The prestrain plane is added coefficient by coefficient. With e[1] = -0.001, e[2] =
        // 0.01, no prestrain and z = 0, a point at y = 0.3 gets -0.001 + 0.003 = 0.002.
        const double eps = e[1] + e0 + (e[2] + ky) * p->yReal + (e[3] + kz) * p->zReal;
        // The first valid point sets both extremes, whatever its sign; on equal strains the
        // earlier point keeps its place.
        if (gross.punkt < 0 || eps > gross.eps) gross = {i, eps};
        if (klein.punkt < 0 || eps < klein.eps) klein = {i, eps};
    }
    return {gross, klein};
}

} // namespace

void ZeichneSpannungslegende(platform::Canvas& c)
{
    // Tested here as well as in the overload, so that no effective section is made for labels that
    // are switched off.
    if (Einstellungen[EditorPos::SpannungenImBild] == 0) return;
    QuerschnittsListen kopie;
    ZeichneSpannungslegende(c, WirksamerQuerschnitt(EditorQuerschnitt, kopie));
}

void ZeichneSpannungslegende(platform::Canvas& c, const QuerschnittsListen& w)
{
    if (Einstellungen[EditorPos::SpannungenImBild] == 0) return;
    SpannungsmarkenRand = 0;
    c.SetzeStift(platform::Stift{0x030303, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste(platform::Buerste{0xAAFFFF, platform::BuersteStil::Solid});
    platform::Schrift s = c.AktSchrift();
    s.farbe = platform::clBlue;
    c.SetzeSchrift(s);
    // The polygons and bars as drawn: the editor's section, each with its own material.
    for (const auto& g : GruppenListe) {
        const TMaterial* m = BaustoffListe.Zeiger(g->MatNr);
        if (!m) continue;   // recesses and polygons without material carry no stress
        std::vector<int> ecken;
        // Corner numbers in NrPkt are read from index 1 up to and including AnzahlEcken.
        for (int k = 1; k <= g->AnzahlEcken(); ++k) ecken.push_back(g->NrPkt[static_cast<std::size_t>(k)]);
        const auto [gross, klein] = Extreme(ecken, g->Eps0, g->ky, g->kz);
        if (gross.punkt < 0) continue;
        // Stress is evaluated at the two extreme strains and divided by 1000 to give the N/mm² of
        // the label: 25000 becomes 25.
        ZeichneSpannungsmarke(c, PktListe[gross.punkt].yPix, PktListe[gross.punkt].zPix, m->Sigma(gross.eps) / 1000.0, 1);
        ZeichneSpannungsmarke(c, PktListe[klein.punkt].yPix, PktListe[klein.punkt].zPix, m->Sigma(klein.eps) / 1000.0, -1);
    }
    // The groups as calculated: a recess in its polygon's material and prestrain.
    for (int b = 1; b < w.BewGr.Count(); ++b) {
        const TBewGr& g = w.BewGr[b];
        const TMaterial* m = BaustoffListe.Zeiger(g.MatNr);
        if (!m) continue;
        // The numbers gathered from w.Pkt are used to look up coordinates and pixels in PktListe,
        // so w has to number its points as the editor's section does.
        std::vector<int> staebe;
        for (int i = 0; i < w.Pkt.Count(); ++i)
            if (w.Pkt[i].BewGr == b) staebe.push_back(i);
        const auto [gross, klein] = Extreme(staebe, g.Eps0, g.ky, g.kz);
        if (gross.punkt < 0) continue;
        const double sg = m->Sigma(gross.eps) / 1000.0, sk = m->Sigma(klein.eps) / 1000.0;
        ZeichneSpannungsmarke(c, PktListe[gross.punkt].yPix, PktListe[gross.punkt].zPix, sg, 1);
        // A group with one bar, or with the same stress at both extremes, gets a single label
        // instead of two equal ones.
        if (std::fabs(sg - sk) > 1e-4)
            ZeichneSpannungsmarke(c, PktListe[klein.punkt].yPix, PktListe[klein.punkt].zPix, sk, -1);
    }
}

} // namespace sektra2
