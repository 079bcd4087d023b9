#include "sektra2/editor/Pruefung.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Geometriepruefung.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <exception>
#include <set>

namespace sektra2 {

namespace {

const std::string& InteraktivSatz()
{
    static const std::string de = "Die interaktive Berechnung wird ausgeschaltet.";
    static const std::string en = "The interactive calculation is stopped.";
    return SpracheEnglisch ? en : de;
}

const TMaterial* MaterialVon(int matNr) { return matNr >= 0 ? BaustoffListe.Zeiger(matNr) : nullptr; }

// Material of a bar: that of its group; nullptr when the group or its material does not exist.
const TMaterial* StabMaterial(const TPkt& p)
{
    const TBewGr* g = BewGrListe.Zeiger(p.BewGr);
    return g ? MaterialVon(g->MatNr) : nullptr;
}

// Prestrain as the section calculates it: a recess in its polygon's.
bool HatVordehnung()
{
    for (const auto& g : GruppenListe)
        if (g->Eps0 != 0.0 || g->ky != 0.0 || g->kz != 0.0) return true;
    QuerschnittsListen kopie;
    const QuerschnittsListen& w = WirksamerQuerschnitt(EditorQuerschnitt, kopie);
    for (const auto& p : w.Pkt) {
        if (p->Flaeche == 0.0 || p->BewGr < 1) continue;
        const TBewGr* g = w.BewGr.Zeiger(p->BewGr);
        if (g && (g->Eps0 != 0.0 || g->ky != 0.0 || g->kz != 0.0)) return true;
    }
    return false;
}

// Steps shared by both checks: every polygon and bar has a material; true when some material
// carries tension.
bool PruefeZuordnung(std::string& Text)
{
    bool zugfest = false;
    for (int i = 0; i < GruppenListe.Count(); ++i) {
        const TGruppe& g = GruppenListe[i];
        const TMaterial* m = MaterialVon(g.MatNr);
        if (m == nullptr) {
            Text += SprachText("Material für Polygon ", "Material for polygon ") + std::to_string(i) +
                    SprachText(" existiert nicht!", " does not exist!") + CRLF;
        } else if (!m->Beton && g.Flaeche != 0.0) {
            zugfest = true;
        }
    }
    for (int i = 0; i < PktListe.Count(); ++i) {
        const TPkt& p = PktListe[i];
        if (p.Flaeche == 0.0) continue;
        const TMaterial* m = StabMaterial(p);
        if (m == nullptr) {
            Text += SprachText("Material für Punkt ", "Material for point ") + std::to_string(i) +
                    SprachText(" existiert nicht!", " does not exist!") + CRLF;
        } else if (!m->Beton && m->Sigma(0.0001) > 0.0) {
            zugfest = true;
        }
    }
    return zugfest;
}

const std::string& FehlerSatz()
{
    static const std::string de = "Bei der Überprüfung des Querschnitts sind Fehler aufgetreten!";
    static const std::string en = "An error occurred when checking the cross-section!";
    return SpracheEnglisch ? en : de;
}

// After the checks: a failed check names the geometry faults behind it; a passed one warns of them.
bool MitGeometrie(std::string& Text)
{
    if (Text.empty()) {
        WarneGeometrie();
        return true;
    }
    for (const std::string& z : GeometrieWarnungen()) Text += z + CRLF;
    return false;
}

} // namespace

bool WerteBerechenbar()
{
    // As an analysis takes the section: a mirror leaves its polygons turned the other way round.
    PolygoneOrientieren();
    if (QuerschnittBerechenbar(EditorQuerschnitt, QuerschnittDateiName, Maengelfolge::Analyse)) return true;
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    if (DehnungInteraktiv) InteraktivAusschalten();
    return false;
}

void InteraktivAusschalten()
{
    DehnungInteraktiv = false;
    if (EditorHaken.InteraktivAus) EditorHaken.InteraktivAus();
}

double NettoPolygonflaeche()
{
    PolygoneOrientieren();
    double summe = 0.0;
    for (auto& g : GruppenListe) {
        g->Schliessen();
        const int n = g->AnzahlEcken();
        for (int k = 1; k <= n; ++k) {
            const TPkt* a = PktListe.Zeiger(g->NrPkt[static_cast<std::size_t>(k)]);
            const TPkt* b = PktListe.Zeiger(g->NrPkt[static_cast<std::size_t>(k) + 1]);
            if (a && b) summe += (a->yReal - b->yReal) * (a->zReal + b->zReal) / 2.0;
        }
    }
    return summe;
}

bool PruefeQuerschnitt(std::string& Text)
{
    Text.clear();
    if (NettoPolygonflaeche() < 1e-5) {
        Text += SprachText("Die Querschnittsfläche ist kleiner gleich Null !",
                           "Area of cross-section is equal or smaller than Zero !") + CRLF;
        if (DehnungInteraktiv) {
            InteraktivAusschalten();
            Text += CRLF + InteraktivSatz() + CRLF;
        }
    }
    const bool ohneLast = AktLast == nullptr || (AktLast->N == 0.0 && AktLast->My == 0.0 && AktLast->Mz == 0.0);
    if (!HatVordehnung() && ohneLast) {
        ErgebnisVorhanden = false;
        ErgebnisAktuell = false;
        Text += SprachText("Es wurde keine Belastung oder Vorspannung eingegeben !",
                           "Please enter a load or a pre-stress for the section !") + CRLF;
        if (DehnungInteraktiv) {
            InteraktivAusschalten();
            Text += CRLF + CRLF + InteraktivSatz();
        }
    }
    try {
        BereiteMaterialienVor();
        std::set<int> benutzt;
        for (int i = 1; i < BewGrListe.Count(); ++i)
            if (MaterialVon(BewGrListe[i].MatNr)) benutzt.insert(BewGrListe[i].MatNr);
        for (const auto& g : GruppenListe)
            if (MaterialVon(g->MatNr)) benutzt.insert(g->MatNr);
        for (int nr : benutzt) {
            const TMaterial& m = BaustoffListe[nr];
            if (const TabellenBefund t = PruefeEC2Nenner(m, m.Beton ? EpsBetonDruck : EpsStahlDruck); !t.Ok())
                Text += SprachText("Baustoff " + m.Name + ": " + t.Deutsch + "!",
                                   "Material " + m.Name + ": " + t.Englisch + "!") + CRLF;
            else if (m.Sigma(EpsBetonDruck) > 0.0 || m.Sigma(EpsStahlDruck) > 0.0)
                Text += "Material \"" + m.Name + "\"" +
                        SprachText(" wurde im Druckbereich mit positiven Spannungen definiert!",
                                   " was defined with pos. stress in compression zone!") + CRLF;
        }
        if (!PruefeZuordnung(Text)) {
            Text += SprachText("Es muss ein zugfestes Material definiert werden!",
                               "A steel-like material has to be used for the section!") + CRLF;
            if (DehnungInteraktiv) {
                InteraktivAusschalten();
                Text += CRLF + CRLF + InteraktivSatz();
            }
        }
        std::string grenzen;
        if (!(EpsBetonDruck < 0.0))
            grenzen += SprachText("     Grenzdehnung Druck Beton muss kleiner als 0 sein!",
                                  "     Ultimate compression strain of concrete must be smaller than Zero!") + CRLF;
        if (!(EpsBetonZentrisch < 0.0))
            grenzen += SprachText("     Grenzdehnung Druck Beton zentrisch muss kleiner als 0 sein!",
                                  "     Ultimate centric compression strain of concrete must be smaller than Zero!") +
                       CRLF;
        if (!(EpsStahlZug > 0.0))
            grenzen += SprachText("     Grenzdehnung Zug Stahl muss größer als 0 sein!",
                                  "     Ultimate tensile strain of steel must be larger than Zero!") + CRLF;
        if (!(EpsStahlDruck < 0.0))
            grenzen += SprachText("     Grenzdehnung Druck Stahl muss kleiner als 0 sein!",
                                  "     Ultimate compression strain of steel must be smaller than Zero!") + CRLF;
        if (!grenzen.empty())
            Text += CRLF +
                    SprachText("Bitte prüfen Sie im Menü \"Eingabe\" => \"Grenzdehnungen / Parameter\" die Grenzdehnungen:",
                               "Please check the settings for ultimate strain in the menue \"Input\" => \"Ultimate Strain\":") +
                    CRLF + grenzen;
    } catch (const std::exception&) {
        Text += CRLF + FehlerSatz();
    }
    return MitGeometrie(Text);
}

bool PruefeMaterialien(std::string& Text)
{
    Text.clear();
    if (NettoPolygonflaeche() < 1e-5)
        Text += SprachText("Die Querschnittsfläche ist kleiner gleich Null !",
                           "The cross-sectional area is less than or equal to zero !") + CRLF;
    try {
        BereiteMaterialienVor();
        if (!PruefeZuordnung(Text))
            Text += SprachText("Es muss ein zugfestes Material definiert werden!",
                               "A tensile strength material must be defined!") + CRLF;
    } catch (const std::exception&) {
        Text += CRLF + FehlerSatz();
    }
    return MitGeometrie(Text);
}

} // namespace sektra2
