/*
 * Turns the polylines of a DXF drawing into section polygons. LeseDatei fills Punkte, a flat list
 * of points in which a flag tells whether a point is joined to the next; the preview and the
 * import both map these points with the same offset and scale. ErzeugeDXFPolygone first splits the
 * list into polygons of vertex numbers and then creates points and groups from them. Importiere
 * runs it twice, first on a copy to look for new faults and then on the edited section, so that a
 * refused import changes nothing.
 */
#include "sektra2/editor/DXFImport.h"

#include "platform/core/DateiDialog.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sektra2 {

namespace {

void Fehlerbox(const std::string& t) { platform::MessageDlg(t, platform::MsgTyp::Fehler, platform::Knopf::OK); }
void Infobox(const std::string& t) { platform::MessageDlg(t, platform::MsgTyp::Information, platform::Knopf::OK); }

// Converting a double beyond the int range is undefined, so the value is limited before the cast.
int Pixel(double w) { return static_cast<int>(std::trunc(std::clamp(w, -1e6, 1e6))); }

} // namespace

DXFPolygonBilanz ErzeugeDXFPolygone(const platform::DXFPunkte& p, double ox, double oz, double s, int mat)
{
    return ErzeugeDXFPolygone(EditorQuerschnitt, p, ox, oz, s, mat);
}

DXFPolygonBilanz ErzeugeDXFPolygone(QuerschnittsListen& q, const platform::DXFPunkte& p, double ox, double oz, double s,
                                    int mat)
{
    DXFPolygonBilanz b;
    // The polygons as vertex numbers first; a cut polygon's next one starts with its last vertex.
    std::vector<std::vector<int>> polygone;
    // Vertex numbers of the polygon being collected; it is emptied at each chain end and restarted
    // with the shared vertex at a cut.
    std::vector<int> ecken;
    // The closing vertex of a closed chain is its first one: within one polygon left out (a
    // polygon closes itself), in the last piece of a cut chain the first one's point.
    std::map<int, int> gleich;
    // First vertex of the current chain. Unlike ecken.front() it stays put when the chain is cut,
    // which is how the code below tells the two cases apart.
    int anfang = 0;
    for (int i = 0; i < p.Anzahl(); ++i) {
        ecken.push_back(i);
        // A flag of 1 joins point i to point i + 1; with any other value the chain ends here.
        const bool ende = p.Verbinden[static_cast<std::size_t>(i)] != 1;
        const auto k = static_cast<std::size_t>(i), a = static_cast<std::size_t>(anfang);
        // The coordinates must match exactly. The test i > anfang keeps a chain of a single point
        // from being taken for its own closing vertex.
        if (ende && i > anfang && p.X[k] == p.X[a] && p.Y[k] == p.Y[a]) {
            gleich[i] = anfang;
            // In an uncut chain the repeated vertex is dropped: a rectangle given as 0, 1, 2, 3, 4
            // with 4 on 0 leaves four corners. In the last piece of a cut chain it stays, and
            // gleich leads it to the first vertex's point.
            if (ecken.front() == anfang) ecken.pop_back();
        }
        if (ende) anfang = i + 1;
        // An open chain of 250 points becomes 0 to 99, 99 to 198 and 198 to 249. A chain that ends
        // exactly on its 100th point is not counted as cut.
        if (ende || static_cast<int>(ecken.size()) == DXFMaxPolygonPunkte) {
            polygone.push_back(ecken);
            ecken.clear();
            if (!ende) {
                ecken.push_back(i);
                b.Geteilt = true;
            }
        }
    }
    // Picks up a last chain whose final point still carries the flag 1 and so never met an end.
    if (!ecken.empty()) polygone.push_back(ecken);
    std::map<int, int> punkt;
    for (const auto& e : polygone) {
        // Counted after the closing vertex was dropped, so a closed chain of three entries with
        // only two different corners is skipped as well.
        if (e.size() < 3) {
            ++b.Uebersprungen;
            continue;
        }
        TGruppe g;
        g.MatNr = mat;
        g.Polygonart = Polygonarten::Voll;
        g.NrPkt[0] = static_cast<int>(e.size());
        // NrPkt[0] holds the count, so corner k is stored at k + 1.
        for (std::size_t k = 0; k < e.size(); ++k) {
            const auto erster = gleich.find(e[k]);
            const int v = erster != gleich.end() ? erster->second : e[k];
            // Each vertex gets a point only at its first use; later uses, at a cut or a closing
            // vertex, take the same number. Pkt.Count() is read before Add and is therefore the
            // index the new point will have.
            auto [it, neu] = punkt.try_emplace(v, q.Pkt.Count());
            if (neu) {
                TPkt& pkt = q.Pkt.Add();
                // The minus signs turn the drawing's axes into the section's: with ox = 5 and s =
                // 0.001, x = 2000 lands at y = 3.
                pkt.yReal = ox - s * p.X[static_cast<std::size_t>(v)];
                pkt.zReal = oz - s * p.Y[static_cast<std::size_t>(v)];
            }
            g.NrPkt[k + 1] = it->second;
        }
        // Needs the count and all corners in place, so it follows the loop.
        g.Schliessen();
        q.Gruppe.Add(std::make_unique<TGruppe>(g));
        ++b.Polygone;
    }
    return b;
}

std::vector<std::string> DXFPolygonImport::Zeige()
{
    Punkte.Leeren();
    Datei.clear();
    Material = 0;
    std::vector<std::string> e;
    // The entries keep the order of BaustoffListe, so the chosen entry passed to Waehle is
    // directly the material index.
    for (int i = 0; i < BaustoffListe.Count(); ++i) e.push_back(std::to_string(i + 1) + " - " + BaustoffListe[i].Name);
    return e;
}

void DXFPolygonImport::RichteDialogEin(platform::DateiDialog& dialog)
{
    dialog.Filter = SprachText("DXF-Dateien (*.dxf)|*.dxf|alle Dateien (*.*)|*.*", "DXF-File (*.dxf)|*.dxf|All Files (*.*)|*.*");
    dialog.Titel = SprachText("DXF-Dateien öffnen", "Open DXF-file");
    dialog.DefaultExt = "*.dxf";
}

bool DXFPolygonImport::Oeffne(platform::DateiDialog& dialog)
{
    RichteDialogEin(dialog);
    // Cancelling leaves the points read earlier untouched. The return value below tells only that
    // a file was chosen, not that it could be read.
    if (!dialog.Execute()) return false;
    LeseDatei(dialog.FileName);
    return true;
}

void DXFPolygonImport::LeseDatei(const std::string& name)
{
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    // A missing file returns before anything is changed: the previous points and file name stay.
    if (!platform::DateiExistiert(name)) {
        Fehlerbox(SprachText("Die Datei " + name + " existiert nicht!", "The file " + name + " is not existing!"));
        return;
    }
    Datei = name;
    platform::DXFLesung r = platform::LiesDXFDatei(name);
    // From here the old points are gone, even if the reading failed, so the preview cannot show
    // one drawing under the name of another.
    Punkte.Leeren();
    switch (r.Fehler) {
    case platform::DXFFehler::Keiner:
        Punkte = std::move(r.Punkte);
        if (Punkte.Leer())
            Fehlerbox(SprachText("Die Datei " + kurz + " enthält keine Polylinien (LWPOLYLINE oder POLYLINE).",
                                 "The file " + kurz + " contains no polylines (LWPOLYLINE or POLYLINE)."));
        break;
    case platform::DXFFehler::Unlesbar:
        Fehlerbox(SprachText("Fehler beim Lesen der Datei!", "Error while reading the file"));
        break;
    case platform::DXFFehler::Binaer:
        Fehlerbox(SprachText("Die Datei " + kurz + " ist eine binäre DXF-Datei. Bitte speichern Sie die Zeichnung als "
                             "ASCII-DXF-Datei.",
                             "The file " + kurz + " is a binary DXF-file. Please save the drawing as ASCII DXF-file."));
        break;
    case platform::DXFFehler::Beschaedigt:
        Fehlerbox(SprachText("Die DXF-Datei " + kurz + " ist beschädigt (Zeile " + std::to_string(r.Zeile) + ").",
                             "The DXF-file " + kurz + " is damaged (line " + std::to_string(r.Zeile) + ")."));
        break;
    }
    // Sets the offsets for the new points; with no points it returns without touching the fields.
    EditScaleChange();
}

void DXFPolygonImport::EditScaleChange()
{
    // Without Zentrieren the offsets typed by the user are kept.
    if (Punkte.Leer() || !Zentrieren) return;
    const double s = TextZuZahl(EditScale);
    const platform::DXFMitte m = platform::SkalierteMitte(Punkte, s);
    EditX = ZahlZuTextSprache(3, 1, m.X);
    EditY = ZahlZuTextSprache(3, 1, m.Y);
}

void DXFPolygonImport::ZeichneVorschau(platform::Canvas& c, int breite, int hoehe) const
{
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    platform::SetzeStiftFarbe(c, platform::RGB(128, 128, 128), 1);
    c.Rechteck(0, 0, breite, hoehe);
    const double s = TextZuZahl(EditScale), ox = TextZuZahl(EditX), oz = TextZuZahl(EditY);
    // Section coordinates: y to the left, z downwards on the screen.
    auto y = [&](int i) { return ox - s * Punkte.X[static_cast<std::size_t>(i)]; };
    auto z = [&](int i) { return oz - s * Punkte.Y[static_cast<std::size_t>(i)]; };
    // The limits start at 0 rather than at the first point, so the origin and both axes lie within
    // the picture.
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    for (int i = 0; i < Punkte.Anzahl(); ++i) {
        ymin = std::min(ymin, y(i));
        ymax = std::max(ymax, y(i));
        zmin = std::min(zmin, z(i));
        zmax = std::max(zmax, z(i));
    }
    // An overflow in offset or scale would make the factor below meaningless; only the empty frame
    // is drawn then.
    if (!std::isfinite(ymax - ymin) || !std::isfinite(zmax - zmin)) return;
    // The tighter direction decides, with 20 pixels left free on each side: 440 pixels for an
    // extent of 4 give 400 / 4 = 100 pixels per unit. The small addend avoids a division by zero
    // when the extent is 0.
    const double m = std::min((breite - 40) / (ymax - ymin + 1e-7), (hoehe - 40) / (zmax - zmin + 1e-7));
    const double cy = (ymax + ymin) / 2.0, cz = (zmax + zmin) / 2.0;
    // Subtracting makes y grow to the left, while pz adds so that z grows downwards.
    auto px = [&](double w) { return Pixel(breite / 2.0 - m * (w - cy)); };
    auto pz = [&](double w) { return Pixel(hoehe / 2.0 + m * (w - cz)); };
    platform::SetzeStiftFarbe(c, platform::RGB(0, 0, 255), 1);
    c.Linie(px(0.0), 0, px(0.0), hoehe);
    c.Linie(0, pz(0.0), breite, pz(0.0));
    platform::SetzeStiftFarbe(c, platform::clRed, 1);
    // The flag of the earlier point decides on the line, so separate chains are not joined.
    for (int i = 1; i < Punkte.Anzahl(); ++i)
        if (Punkte.Verbinden[static_cast<std::size_t>(i - 1)] == 1) c.Linie(px(y(i - 1)), pz(z(i - 1)), px(y(i)), pz(z(i)));
    platform::SetzeStiftFarbe(c, platform::RGB(170, 0, 0), 1);
    for (int i = 0; i < Punkte.Anzahl(); ++i) {
        const int a = px(y(i)), b = pz(z(i));
        c.Linie(a - 2, b - 2, a + 3, b + 3);
        c.Linie(a - 2, b + 2, a + 3, b - 3);
    }
}

bool DXFPolygonImport::Importiere()
{
    if (Punkte.Leer()) {
        Fehlerbox(SprachText("Wählen Sie bitte zuerst eine DXF-Datei mit Polylinien oder Linien aus!",
                             "Please choose a DXF-file with polylines or lines!"));
        return false;
    }
    const double ox = TextZuZahl(EditX), oz = TextZuZahl(EditY), s = TextZuZahl(EditScale);
    // As a negation this also refuses a scale that is not a number.
    if (!(s > 0.0)) {
        Fehlerbox(SprachText("Die Skalierung muss größer als Null sein!", "The scale must be greater than zero!"));
        return false;
    }
    // Polygons far off, or taking recesses beyond their area, are refused in the check's words.
    QuerschnittsListen probe;
    // The trial works on a copy, so the edited section and its undo steps stay as they are if a
    // fault turns up.
    KopiereEditorQuerschnitt(probe);
    ErzeugeDXFPolygone(probe, Punkte, ox, oz, s, Material);
    if (MeldeFehler(NeueRechenmaengel(probe))) return false;
    // Comes before the polygons are added, so that the undo step holds the section without them.
    QuerschnittGeaendert();
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    const DXFPolygonBilanz b = ErzeugeDXFPolygone(Punkte, ox, oz, s, Material);
    if (b.Geteilt)
        Infobox(SprachText("Anzahl der Punkte pro Polygon überschreitet die zulässige Grenze von 100. Bitte prüfen Sie die "
                           "Form der Polygone und korrigieren Sie diese!",
                           "Number of nodes per polygon exceeds the internal limit of 100 nodes. Please check the form "
                           "of the polygons and correct them!"));
    if (b.Uebersprungen > 0)
        Infobox(SprachText(std::to_string(b.Uebersprungen) + " Polylinie(n) mit weniger als drei Punkten wurde(n) übersprungen.",
                           std::to_string(b.Uebersprungen) + " polyline(s) with less than three points skipped."));
    // A further import needs a file to be read again; otherwise the check at the top refuses it.
    Punkte.Leeren();
    return true;
}

std::string DXFPolygonImport::Titel()
{
    return SprachText("DXF-Datei importieren (Polylinien)", "Import DXF-File (poly lines)");
}

std::string DXFPolygonImport::Info()
{
    return SprachText(
        "Importiert aus einer DXF-Datei die Polylinien und erstellt daraus Polygone mit dem ausgewählten Material. "
        "Folgende Vereinfachungen werden benutzt:\r\n  - es werden nur Polylinien eingelesen, keine anderen Objekte\r\n"
        "  - Kreissegmente werden polygonal vereinfacht\r\n  - DXF-Version wird nicht geprüft \r\n\r\nWählen Sie bitte "
        "eine DXF-Datei aus und geben Werte für den Offset und die Skalierung ein!",
        "Imports polylines from a dxf-file and creates polygons with the chosen material. Following simplifications "
        "are used:\r\n  - only polylines will be imported, no other objects are considered\r\n  - segments of circles "
        "will be simplified to polygones\r\n  - version of dxf-file is not checked\r\n\r\nPlease choose a dxf-file and "
        "check values for scale and offset!");
}

} // namespace sektra2
