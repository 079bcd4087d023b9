/*
 * Carries out what the dialogs for new polygons, prestrain and selection ask for, working directly
 * on the editor's global lists. A new polygon is either started empty for the drawing tool or,
 * after a refused closing, rebuilt from the corners kept in PolyNeuWerte and tried on a copy
 * first. The prestrain values entered in one dialog are the ones that both ways of making a
 * polygon write into it. The selection functions produce list lines whose positions are the list
 * indices, and take the choice back by the same positions.
 */
#include "sektra2/editor/Polygondialoge.h"

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Eingabetabellen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>

namespace sektra2 {

namespace {

// Calling an empty std::function throws, so a hook that is not set is passed over.
void Aufruf(const std::function<void()>& f)
{
    if (f) f();
}

} // namespace

std::vector<std::string> PruefePolyNeu(int matNr)
{
    std::vector<std::string> f;
    if (PktListe.Count() < 3)
        f.push_back(SprachText("Vor dem Erstellen eine Polygons müssen mindestens drei Punkte erzeugt werden!",
                               "Before creating a polygon, at least three points must be created!"));
    if (!IstMaterial(matNr))
        f.push_back(SprachText("Sie haben kein Material ausgewählt !", "Please choose a material !"));
    return f;
}

bool PolyNeuStarten(int matNr, int polygonart, Formwahl wahl)
{
    if (MeldeFehler(PruefePolyNeu(matNr))) return false;
    // The empty braces drop the corners of an earlier refused drawing, so the dialog no longer
    // offers them.
    PolyNeuWerte = {matNr, polygonart, wahl, {}};
    MaterialWahl = matNr;
    // Recorded before the group is added, so that undo returns to the section without it.
    QuerschnittGeaendert();
    TGruppe& g = GruppenListe.Add();
    g.MatNr = matNr;
    g.Polygonart = polygonart;
    // NrPkt[0] is the corner count and the corners follow from index 1; the polygon starts without
    // any.
    g.NrPkt[0] = 0;
    g.Eps0 = VordehnungEps0;
    g.ky = VordehnungKy;
    g.kz = VordehnungKz;
    AktGruppe = &g;
    PolygonInArbeit = true;
    Werkzeug = Werkzeuge::NeuesPolygon;
    return true;
}

namespace {

// The closed polygon over the refused drawing's corners, of the values given and the prestrain
// values, appended to q.
void SchreibePolygon(QuerschnittsListen& q, int matNr, int polygonart)
{
    // Used for both the trial copy and the real section, so what was checked is what gets built.
    // For the points 4, 5, 6, 7 the entries of NrPkt become 4, 4, 5, 6, 7 with the count in front,
    // and only then is the polygon closed.
    TGruppe& g = q.Gruppe.Add();
    g.MatNr = matNr;
    g.Polygonart = polygonart;
    g.QueMark = false;
    g.Eps0 = VordehnungEps0;
    g.ky = VordehnungKy;
    g.kz = VordehnungKz;
    const std::vector<int>& ecken = PolyNeuWerte.Ecken;
    g.NrPkt[0] = static_cast<int>(ecken.size());
    for (std::size_t k = 0; k < ecken.size(); ++k) g.NrPkt[k + 1] = ecken[k];
    g.Schliessen();
}

} // namespace

bool PolyNeuSchliessen(int matNr, int polygonart, Formwahl wahl)
{
    if (MeldeFehler(PruefePolyNeu(matNr))) return false;
    PolyNeuWerte.MatNr = matNr;
    PolyNeuWerte.Polygonart = polygonart;
    PolyNeuWerte.Gewaehlt = wahl;
    // Only a polygon that is not solid gets values offered. From here on its material is read from
    // PolyNeuWerte.MatNr, which was handed to this step, and no longer from the parameter.
    if (polygonart != Polygonarten::Voll)
        BieteAussparungswerteAn(PunktEcken(EditorQuerschnitt, PolyNeuWerte.Ecken), PolyNeuWerte.MatNr, wahl);
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    SchreibePolygon(probe, PolyNeuWerte.MatNr, polygonart);
    // Leaving here changes neither the section nor the undo list, and the corners stay in
    // PolyNeuWerte for another attempt with other values.
    if (MeldeFehler(NeueRechenmaengel(probe))) return false;
    QuerschnittGeaendert();
    SchreibePolygon(EditorQuerschnitt, PolyNeuWerte.MatNr, polygonart);
    MaterialWahl = matNr;
    // Cleared only after the polygon is written, because SchreibePolygon reads the corners from
    // here. The results belong to the section before the change and are discarded with it.
    PolyNeuWerte.Ecken.clear();
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    ErgebnisArt = ErgebnisArten::Keines;
    Aufruf(EditorHaken.NeuZeichnen);
    return true;
}

std::string GezeichneteEcken()
{
    if (PolyNeuWerte.Ecken.empty()) return {};
    const std::string n = std::to_string(PolyNeuWerte.Ecken.size());
    std::string t = SprachText("Gezeichnetes Polygon, " + n + " Ecken: Punkte ", "Drawn polygon, " + n + " corners: points ");
    for (std::size_t k = 0; k < PolyNeuWerte.Ecken.size(); ++k)
        t += (k ? ", " : "") + std::to_string(PolyNeuWerte.Ecken[k]);
    return t;
}

VordehnungEingabe VordehnungZeigen(VordehnungEingabe e)
{
    // An empty field stands for selected items with different values; VordehnungUebernehmen relies
    // on the same convention when it reads the field back.
    auto feld = [](double v) { return v == Unterschiedlich ? std::string() : ZahlZuTextSprache(8, 1, v); };
    e.Eps0 = feld(VordehnungEps0);
    e.ky = feld(VordehnungKy);
    e.kz = feld(VordehnungKz);
    return e;
}

std::string VordehnungTestText(const VordehnungEingabe& e)
{
    if (Getrimmt(e.Eps0).empty() || Getrimmt(e.ky).empty() || Getrimmt(e.kz).empty())
        return "eps(y,z) = Fehlender Wert der Dehnungsebene!";
    // The plane at the test point: with Eps0 = 1, ky = 2, kz = -4 at y = 0.5, z = 0.25 it gives 1
    // + 1 - 1 = 1.
    const double eps = TextZuZahl(e.Eps0) + TextZuZahl(e.ky) * TextZuZahl(e.y) + TextZuZahl(e.kz) * TextZuZahl(e.z);
    return "eps(y,z) = " + ZahlZuTextSprache(6, 1, eps) + " mm/m";
}

std::vector<std::string> PruefeVordehnung(const VordehnungEingabe& e)
{
    // A blank field is tested as 0 and so raises no fault of its own.
    auto wert = [](const std::string& t) { return Getrimmt(t).empty() ? 0.0 : TextZuZahl(t); };
    std::vector<std::string> f = Vordehnungsfehler(wert(e.Eps0), wert(e.ky), wert(e.kz));
    for (std::string& t : f) t += "!";
    return f;
}

void VordehnungUebernehmen(const VordehnungEingabe& e)
{
    // A blank field has two meanings. If the value was the "differs" marker it stays so, and the
    // items keep their own values; if the field had shown a number, clearing it sets 0.
    auto setze = [](double& v, const std::string& t) {
        if (!Getrimmt(t).empty()) v = TextZuZahl(t);
        else if (v != Unterschiedlich) v = 0.0;
    };
    setze(VordehnungEps0, e.Eps0);
    setze(VordehnungKy, e.ky);
    setze(VordehnungKz, e.kz);
    VordehnungGewaehlt = true;
}

std::vector<std::string> SelektierenPolygonZeilen()
{
    std::vector<std::string> z;
    for (int i = 0; i < GruppenListe.Count(); ++i) {
        const TGruppe& g = GruppenListe[i];
        const TMaterial* m = BaustoffListe.Zeiger(g.MatNr);
        // A polygon whose material number is not in the list still gets its line, with the name
        // left empty, so that line and list index stay in step.
        z.push_back(IntZuTextBreite(i, 2) + IntZuTextBreite(g.AnzahlEcken(), 3) + " - " + (m ? m->Name : ""));
    }
    return z;
}

std::vector<std::string> SelektierenGruppenZeilen()
{
    // Building the lines also changes the list: the counts are made afresh from the points, and
    // the deletion below depends on them.
    for (auto& g : BewGrListe) g->Anzahl = 0;
    for (const auto& p : PktListe)
        if (BewGrListe.Gueltig(p->BewGr)) ++BewGrListe[p->BewGr].Anzahl;
    // Only groups at the end go, because removing one in between would shift the numbers that the
    // points hold in BewGr. With counts 8, 0, 4, 0, 0 the last two are deleted, while group 1
    // stays although it is empty. Groups 0 and 1 are always kept.
    while (BewGrListe.Count() > 2 && BewGrListe[BewGrListe.Count() - 1].Anzahl == 0) {
        // The pointer would otherwise refer to the deleted group.
        if (AktBewGr == &BewGrListe[BewGrListe.Count() - 1]) AktBewGr = nullptr;
        BewGrListe.Delete(BewGrListe.Count() - 1);
    }
    std::vector<std::string> z;
    if (BewGrListe.Leer()) return z;
    // Group 0 holds the polygon points and has no material, so its line is written separately,
    // with its number padded to the same width.
    z.push_back(" 0" + IntZuTextBreite(BewGrListe[0].Anzahl, 3) + SprachText(" - Polygonpunkte", " - Polygon points"));
    for (int i = 1; i < BewGrListe.Count(); ++i) {
        const TBewGr& g = BewGrListe[i];
        const TMaterial* m = BaustoffListe.Zeiger(g.MatNr);
        z.push_back(IntZuTextBreite(i, 2) + IntZuTextBreite(g.Anzahl, 3) + " - " +
                    (m ? m->Name : SprachText("Material nicht gewählt", "Material not defined")));
    }
    return z;
}

void SelektierePolygone(const std::vector<bool>& gewaehlt)
{
    // Polygons beyond the end of the vector are deselected.
    for (int i = 0; i < GruppenListe.Count(); ++i)
        GruppenListe[i].QueMark = static_cast<std::size_t>(i) < gewaehlt.size() && gewaehlt[static_cast<std::size_t>(i)];
    Aufruf(EditorHaken.NeuZeichnen);
}

void SelektiereGruppen(const std::vector<bool>& gewaehlt)
{
    // Groups beyond the end of the vector keep their selection, unlike the polygons above.
    for (std::size_t g = 0; g < gewaehlt.size(); ++g) {
        for (int i = 0; i < PktListe.Count(); ++i) {
            if (PktListe[i].BewGr != static_cast<int>(g)) continue;
            // The search keeps each point in the selection at most once, and it is repeated for
            // every point because adding or erasing makes earlier iterators invalid.
            const auto stelle = std::find(SelPunkte.begin(), SelPunkte.end(), i);
            if (gewaehlt[g] && stelle == SelPunkte.end()) SelPunkte.push_back(i);
            if (!gewaehlt[g] && stelle != SelPunkte.end()) SelPunkte.erase(stelle);
        }
    }
    Aufruf(EditorHaken.NeuZeichnen);
}

void SelektiereAlles()
{
    for (auto& g : GruppenListe) g->QueMark = true;
    // Emptied first so that points already selected do not appear twice.
    SelPunkte.clear();
    for (int i = 0; i < PktListe.Count(); ++i) SelPunkte.push_back(i);
    Aufruf(EditorHaken.NeuZeichnen);
}

void DeselektiereAlles()
{
    for (auto& g : GruppenListe) g->QueMark = false;
    SelPunkte.clear();
    Aufruf(EditorHaken.NeuZeichnen);
}

} // namespace sektra2
