/*
 * Sets up a concrete rectangle with carbon fibres as an ordinary section in the editor's global
 * lists and reads the stresses back from the global results. PruefeCarbonEingabe collects
 * complaints, BaueCarbonRechteck fills the lists, and CarbonErgebnisse evaluates the strain plane
 * once a calculation has run in between. The builder and the reader share a fixed numbering:
 * points 0 to 3 are the corners, the fibres follow from 4, and the fibres belong to group 1.
 */
#include "sektra2/editor/CarbonRechteck.h"

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/AusgabeErgebnis.h"
#include "sektra2/editor/AusgabeSpannungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TMaterial.h"

#include <cmath>

namespace sektra2 {

namespace {

// The concrete law of the rectangle: EC2 form from the modulus, strength and peak strain.
void SetzeCarbonBeton(TMaterial& beton, double eModulBeton, double fc, double epsC)
{
    beton.Typ = Materialgesetz::BetonEC2;
    beton.Beton = true;
    beton.EModul = std::fabs(eModulBeton);
    // Strength is entered in N/mm² and held in kN/m², with compression negative: 30 becomes
    // -30000. CarbonErgebnisse divides by 1000 to get back.
    beton.PEC2[1] = -std::fabs(fc) * 1000.0;
    beton.PEC2[2] = -std::fabs(epsC);
    beton.PEC2[3] = std::fabs(eModulBeton);
    // Uses the three values set above, so it must come last. The two negative signs cancel: a
    // modulus of 33000, a strain of -2.2 and a strength of -38000 give 33000 · 1.1 · 2.2 / 38000 ≈
    // 2.10. A strength of zero would divide by zero.
    beton.PEC2[4] = beton.PEC2[3] * 1.1 * beton.PEC2[2] / beton.PEC2[1];
}

} // namespace

std::string PruefeCarbonEingabe(double b, double h, double eModulCarbon, double eModulBeton, double fc, double epsC,
                                std::int32_t anzahlFasern)
{
    std::string t;
    auto klage = [&](bool fehler, const char* text) {
        if (fehler) t += std::string(text) + "\r\n";
    };
    // Written as a negation so that a product that is not a number is refused too.
    klage(!(b * h > 0.0), "Bitte Querschnittsabmessungen prüfen!");
    klage(eModulCarbon == 0.0, "E-Modul Carbon bitte prüfen!");
    klage(eModulBeton == 0.0, "E-Modul Beton bitte prüfen!");
    klage(fc == 0.0, "Druckfestigkeit Beton bitte prüfen!");
    klage(epsC == 0.0, "Druckdehnung Beton bitte prüfen!");
    klage(anzahlFasern == 0, "Anzahl der Karbonfasern ist Null!");
    klage(anzahlFasern > MaxCarbonFasern, "Mehr als 65536 Karbonfasern sind nicht möglich!");
    // The trial material can only be formed with a nonzero strength, since its law divides by it;
    // a zero has already been reported above.
    if (fc != 0.0 && epsC != 0.0) {
        TMaterial beton;
        SetzeCarbonBeton(beton, eModulBeton, fc, epsC);
        const TabellenBefund pol = PruefeEC2Nenner(beton, EpsBetonDruck);
        klage(!pol.Ok(), ("Beton: " + pol.Deutsch + "!").c_str());
    }
    return t;
}

void BaueCarbonRechteck(const CarbonEingabe& e)
{
    // Must run first: the fixed indices used below, for points, materials, group 1 and load case
    // 0, count on the fresh lists it leaves.
    NeuerQuerschnitt();
    TGruppe& g = GruppenListe.Add();
    g.MatNr = 0;
    g.Polygonart = Polygonarten::Voll;
    g.NrPkt[0] = 4;
    // Same corner order as CarbonErgebnis::SpannungEcken.
    const double ecken[4][2] = {{0.0, 0.0}, {e.b, 0.0}, {e.b, e.h}, {0.0, e.h}};
    for (int k = 0; k < 4; ++k) {
        TPkt& p = PktListe.Add();
        p.yReal = ecken[k][0];
        p.zReal = ecken[k][1];
        g.NrPkt[static_cast<std::size_t>(k + 1)] = k;
    }
    // Closes the polygon after its count and all four corner numbers are entered.
    g.Schliessen();
    TBewGr& fasern = BewGrListe[1];
    fasern.MatNr = 1;
    fasern.Eps0 = e.Vordehnung;
    fasern.ky = fasern.kz = 0.0;
    fasern.BemFaktor = 1.0;
    // FaserY sets the number of fibres; FaserZ and FaserA must be at least as long.
    for (std::size_t i = 0; i < e.FaserY.size(); ++i) {
        TPkt& p = PktListe.Add();
        p.yReal = e.FaserY[i];
        p.zReal = e.FaserZ[i];
        p.Flaeche = e.FaserA[i];
        p.BewGr = 1;
    }
    // The order of the two Add calls matters: concrete has to become material 0 and carbon
    // material 1, the numbers already given to the polygon and the fibres.
    TMaterial& beton = BaustoffListe.Add();
    beton.Name = ("Beton, f.c = " + ZahlZuText(2, 1, std::fabs(e.fc)) + " N/mm²").substr(0, 40);
    SetzeCarbonBeton(beton, e.EModulBeton, e.fc, e.EpsC);
    TMaterial& carbon = BaustoffListe.Add();
    carbon.Name = "Carbonfaser";
    carbon.Typ = Materialgesetz::Linear;
    carbon.Beton = false;
    carbon.EModul = std::fabs(e.EModulCarbon);
    TLast& l = LastListe[0];
    l.N = e.N;
    l.My = e.My;
    l.Mz = e.Mz;
    l.BzgPkt = LastBezug::Polygone;
    l.BzgPkty = l.BzgPktz = 0.0;
    AktLast = &l;
    AktLastfallNr = 0;
}

CarbonErgebnis CarbonErgebnisse(std::size_t fasern)
{
    CarbonErgebnis r;
    r.Gefunden = ErgebnisVorhanden;
    r.Sicherheit = Sicherheitsfaktor;
    AusgabeSpannungenRe(r.Text);
    AusgabeDehnungsebene(r.Text);
    r.NGefunden = ErgebnisWerte[2][1];
    r.MyGefunden = ErgebnisWerte[2][2];
    r.MzGefunden = ErgebnisWerte[2][3];
    // Axial strain and the two curvatures of the strain plane, from which the strain at each point
    // is worked out below.
    const double e0 = ErgebnisWerte[5][1], ky = ErgebnisWerte[5][2], kz = ErgebnisWerte[5][3];
    // Stresses with the prepared materials of the working section.
    auto sigma = [&](int mat, double eps) {
        const TMaterial* m = RMaterialF.Zeiger(mat);
        // Falls back to the entered material when the working section has none under this number;
        // without either the stress is 0.
        if (!m) m = BaustoffListe.Zeiger(mat);
        return m ? m->Sigma(eps) / 1000.0 : 0.0;
    };
    const TBewGr* g = BewGrListe.Zeiger(1);
    for (std::size_t i = 0; i < fasern && g; ++i) {
        // Fibres start at point 4, behind the corners. A missing point ends the loop, so the
        // vector can be shorter than fasern.
        const TPkt* p = PktListe.Zeiger(4 + static_cast<int>(i));
        if (!p) break;
        // The group's prestrain plane is added to the section's. With e0 = -0.2, Eps0 = 4, ky = 2
        // at y = 0.3 and the other curvatures zero, the strain is -0.2 + 4 + 0.6 = 4.4.
        const double eps = e0 + g->Eps0 + (ky + g->ky) * p->yReal + (kz + g->kz) * p->zReal;
        r.SpannungFasern.push_back(sigma(g->MatNr, eps));
    }
    if (const TGruppe* poly = GruppenListe.Zeiger(0))
        for (int k = 0; k < 4; ++k)
            if (const TPkt* p = PktListe.Zeiger(k))
                r.SpannungEcken[static_cast<std::size_t>(k)] =
                    sigma(poly->MatNr, e0 + poly->Eps0 + (ky + poly->ky) * p->yReal + (kz + poly->kz) * p->zReal);
    return r;
}

} // namespace sektra2
