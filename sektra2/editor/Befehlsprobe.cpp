/*
 * Tries editor commands on copies of the section and tells which faults they would add. The caller
 * copies the section, changes the copy and passes it on; the lines of the check are then compared
 * with those of the section before the change. Both sides are oriented first, which alters the
 * lists passed in, so the editor's own section takes part only as a copy.
 */
#include "sektra2/editor/Befehlsprobe.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <set>

namespace sektra2 {

namespace {

// The lines of Rechenmaengel without their indent and closing stop.
std::vector<std::string> Zeilen(QuerschnittsListen& q)
{
    PolygoneOrientieren(q.Gruppe, q.Pkt);
    const std::string text = Rechenmaengel(q);
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find("\r\n", a);
        if (e == std::string::npos) e = text.size();
        std::string zeile = text.substr(a, e - a);
        // On a line of blanks the search returns npos, which erases the whole line, and the test
        // below drops it. "  Polygon Nr. 1: x = 5." becomes "Polygon Nr. 1: x = 5".
        zeile.erase(0, zeile.find_first_not_of(' '));
        if (!zeile.empty() && zeile.back() == '.') zeile.pop_back();
        if (!zeile.empty()) z.push_back(std::move(zeile));
        // After a last line without a break, e is the text size, so a passes the end and the loop
        // stops.
        a = e + 2;
    }
    return z;
}

// The item and the value a line names ("Polygon Nr. 1: Aussparungen"), without the value itself:
// a value typed anew for an item already named is no new fault, and a correction in steps stays
// possible.
std::string Gegenstand(const std::string& zeile) { return zeile.substr(0, zeile.find(" = ")); }

} // namespace

void KopiereEditorQuerschnitt(QuerschnittsListen& probe) { KopiereInArbeitsquerschnitt(EditorQuerschnitt, probe); }

std::vector<std::string> NeueRechenmaengel(QuerschnittsListen& probe)
{
    QuerschnittsListen jetzt;
    KopiereEditorQuerschnitt(jetzt);
    return NeueRechenmaengel(probe, jetzt);
}

std::vector<std::string> NeueRechenmaengel(QuerschnittsListen& probe, QuerschnittsListen& vorher)
{
    std::set<std::string> bekannt;
    for (const std::string& z : Zeilen(vorher)) bekannt.insert(Gegenstand(z));
    std::vector<std::string> neu;
    for (std::string& z : Zeilen(probe))
        if (!bekannt.contains(Gegenstand(z))) neu.push_back(z + "!");
    return neu;
}

std::vector<int> AussparungenNachLoeschen(const std::vector<int>& punkte)
{
    QuerschnittsListen jetzt, probe;
    KopiereEditorQuerschnitt(jetzt);
    KopiereEditorQuerschnitt(probe);
    const std::vector<int> nummern = LoescheAusListen(probe, punkte);
    PolygoneOrientieren(jetzt.Gruppe, jetzt.Pkt);
    PolygoneOrientieren(probe.Gruppe, probe.Pkt);
    const std::vector<int> schon = AussparungenOhneBaustoff(jetzt);
    std::vector<int> neu;
    for (int i : AussparungenOhneBaustoff(probe)) {
        // A deletion moves later points up, so numbers are turned back before comparing: with
        // point 2 deleted, the new number 2 stands for the old 3.
        const int vorher = nummern[static_cast<std::size_t>(i)];
        // The binary search needs schon in ascending order.
        if (!std::binary_search(schon.begin(), schon.end(), vorher)) neu.push_back(vorher);
    }
    return neu;
}

void BewegeInProbe(QuerschnittsListen& probe, int kopien, const std::function<YZ(YZ, int)>& ziel)
{
    std::vector<int> auswahl;
    for (int i : SelPunkte)
        if (probe.Pkt.Gueltig(i)) auswahl.push_back(i);
    if (kopien <= 0) {
        for (int i : auswahl) {
            TPkt& p = probe.Pkt[i];
            const YZ n = ziel({p.yReal, p.zReal}, 1);
            p.yReal = n.y;
            p.zReal = n.z;
        }
        return;
    }
    const int vorher = probe.Pkt.Count();
    for (int c = 1; c <= kopien; ++c)
        for (int i : auswahl) {
            // Copied by value, since Add extends the list that holds the original.
            const TPkt q = probe.Pkt[i];
            TPkt& p = probe.Pkt.Add();
            const YZ n = ziel({q.yReal, q.zReal}, c);
            p.yReal = n.y;
            p.zReal = n.z;
            p.Flaeche = q.Flaeche;
            p.BewGr = q.BewGr;
        }
    // The copies lie in blocks, one per c, in the order of auswahl. With 10 points, 3 selected and
    // 2 copies, the first selected point has its copies at 10 and 13.
    KopiereMarkiertePolygone(probe.Gruppe, auswahl, vorher, kopien);
}

} // namespace sektra2
