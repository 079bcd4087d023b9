/*
 * Supplies the model-column method with its design strengths, the gross values of the drawn
 * section and the minimum reinforcement. Strengths come from the chosen table entries or, for a
 * drawn section, from the editor's global lists; they are returned with their sign, while their
 * magnitudes go into MSVWerte. Mindestbewehrung reads those magnitudes with the area, axial force
 * and moments, so they must be filled in before it runs. BruttoQuerschnittswerte works directly on
 * the editor's lists and orients and closes the polygons there.
 */
#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/analyses/Modellstuetze.h"

#include "platform/core/Zeilenende.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sektra2 {

using platform::CRLF;

namespace {

std::string F(double x, int d) { return ZahlZuText(d, 0, x); }
std::string T(double x, int d) { return ZahlZuText(d, 1, x); }

// The index is −1 while nothing is chosen; the null result makes the caller leave the strengths at
// zero.
const TMaterial* Eintrag(const platform::Sammlung<TMaterial>& l, int i) { return l.Gueltig(i) ? &l[i] : nullptr; }

} // namespace

MSVKennwerte BestimmeBaustoffkennwerte(const ModellstuetzenEingabe& e, const MSVBaustoffe& b, ModellstuetzenErgebnis& r)
{
    MSVKennwerte k;
    if (e.Form == MSVForm::Sektra2) {
        k.Text = "Baustoffe aus der Sektra2-Datei:" + CRLF;
        std::string L;
        if (!GruppenListe.Leer() && GruppenListe[0].MatNr >= 0 && BaustoffListe.Gueltig(GruppenListe[0].MatNr)) {
            const TMaterial& m = BaustoffListe[GruppenListe[0].MatNr];
            // Editor materials hold kN/m², hence the division: −20000 becomes −20 N/mm². The table
            // entries in the other branch are read without it.
            if (m.Typ == Materialgesetz::ParabelRechteck) k.fcd = m.PRL[1] / 1000.0;
            else if (m.Typ == Materialgesetz::BetonEC2) k.fcd = m.PEC2[1] / 1000.0;
            k.fck = 1.5 * k.fcd;
            L = "Beton: " + m.Name + CRLF + "   f.cd = " + F(k.fcd, 2) + " N/mm²" + CRLF;
            k.Text += "   Beton: " + m.Name + CRLF + "          f.cd = " + F(k.fcd, 2) + " N/mm²" + CRLF;
        }
        if (k.fcd == 0.0) L = "Beton: kein Polygon vorhanden !" + CRLF + CRLF;
        L += CRLF;
        // Entry 0 is passed over, since bars belong to a group from number 1 on; so two entries
        // are the least that can give a steel.
        if (BewGrListe.Count() >= 2 && BaustoffListe.Gueltig(BewGrListe[1].MatNr)) {
            const TMaterial& m = BaustoffListe[BewGrListe[1].MatNr];
            k.fyd = m.PRL[11] / 1000.0;
            k.epsyd = m.PRL[12];
            L += "Bewehrung: " + m.Name + CRLF + "   f.yd = " + F(k.fyd, 2) + " N/mm²  eps.y = " + T(k.epsyd, 3) + " mm/m";
            k.Text += "   Stahl: " + m.Name + CRLF + "          f.yd = " + F(k.fyd, 2) + " N/mm²  eps.y = " + T(k.epsyd, 3) +
                      " mm/m" + CRLF + "   Die Kennwerte für den Stahl werden zur Bestimmung der Verkrümmung benutzt." + CRLF;
        }
        if (k.fyd == 0.0) L += "Baustoff für Bewehrung nicht vorhanden !";
        r.LabelSektra2 = L;
        r.LabelFcd = "Beton + Stahl aus Sektra2-Querschnitt!";
        r.LabelFyd.clear();
        r.BaustoffeFrei = false;
    } else {
        r.BaustoffeFrei = true;
        const bool ec2 = e.Norm == MSVNorm::EC2;
        const TMaterial* beton = ec2 ? Eintrag(b.BetonEC2, e.BetonEC2) : Eintrag(b.BetonOENorm, e.BetonOENorm);
        const TMaterial* stahl = ec2 ? Eintrag(b.StahlEC2, e.StahlEC2) : Eintrag(b.StahlOENorm, e.StahlOENorm);
        k.Text = ec2 ? "Baustoffe nach EC2" + CRLF : "Baustoffe nach ÖNorm B4700" + CRLF;
        if (beton) {
            k.fcd = beton->PRL[1];
            // Takes the partial factor back out: f.cd = −20 gives f.ck = −30 under EC2. Under
            // ÖNORM the table value carries a further 0.9, so −18 gives −30.
            k.fck = ec2 ? 1.5 * k.fcd : k.fcd * 1.5 / 0.9;
            k.Text += "   Beton: " + beton->Name + CRLF + "          f.cd = " + F(k.fcd, 3) + " N/mm²" + CRLF;
        }
        // Alpha is applied after f.ck is formed, or it would lower f.ck as well. With 0.85 a table
        // value of −20 reaches the label as −17.
        if (ec2) k.fcd *= TextZuZahl(e.Alpha);
        if (stahl) {
            k.fyd = stahl->PRL[11];
            k.epsyd = stahl->PRL[12];
            k.Text += "   Stahl: " + stahl->Name + CRLF + "          f.yd = " + F(k.fyd, 3) + " N/mm²   eps.yd = " +
                      F(k.epsyd, 3) + " mm/m" + CRLF;
        }
        r.LabelFcd = "f.cd = " + T(k.fcd, 2) + " N/mm²";
        r.LabelFyd = "f.yd = " + T(k.fyd, 2) + " N/mm²" + CRLF + "eps.y = " + T(k.epsyd, 3) + " mm/m";
    }
    // The design works with magnitudes; Mindestbewehrung compares Fcd with positive limits.
    r.Werte.Fcd = std::abs(k.fcd);
    r.Werte.Fyd = std::abs(k.fyd);
    return k;
}

// Sums signed contributions edge by edge, so the sense of travel decides whether a polygon adds or
// subtracts; that is why the orientation comes first.
MSVBrutto BruttoQuerschnittswerte(double winkel)
{
    PolygoneOrientieren();
    // Once one polygon has a material with E = 0, only such polygons and the recesses count. An
    // outline without stiffness thus stands for the gross section, and profiles inside it are not
    // added twice.
    bool nullModul = false;
    for (const auto& g : GruppenListe) {
        const TMaterial* m = BaustoffListe.Zeiger(g->MatNr);
        nullModul = nullModul || (m && m->EModul == 0.0);
    }
    const double c = std::cos(winkel), s = std::sin(winkel);
    auto dreheZ = [&](const TPkt& p) { return p.yReal * s + p.zReal * c; };
    auto dreheY = [&](const TPkt& p) { return p.yReal * c - p.zReal * s; };
    struct Kante {
        double y1, z1, y2, z2;
    };
    std::vector<Kante> kanten;
    for (auto& g : GruppenListe) {
        const TMaterial* m = BaustoffListe.Zeiger(g->MatNr);
        const bool gezaehlt = !nullModul || g->Polygonart == Polygonarten::Aussparung || (m && m->EModul == 0.0);
        if (!gezaehlt) continue;
        // Must precede the edge loop: the corners are numbered from 1, and the last edge reads
        // entry n + 1.
        g->Schliessen();
        const int n = g->AnzahlEcken();
        for (int j = 1; j <= n; ++j) {
            const TPkt* a = PktListe.Zeiger(g->NrPkt[static_cast<std::size_t>(j)]);
            const TPkt* b = PktListe.Zeiger(g->NrPkt[static_cast<std::size_t>(j) + 1]);
            if (a && b) kanten.push_back({dreheY(*a), dreheZ(*a), dreheY(*b), dreheZ(*b)});
        }
    }
    MSVBrutto r;
    if (kanten.empty()) return r;
    double A = 0, S = 0, zMax = -std::numeric_limits<double>::max(), zMin = std::numeric_limits<double>::max();
    for (const Kante& k : kanten) {
        // Trapezoid between the edge and z = 0. For a rectangle 0.3 x 0.5 with its corner at the
        // origin only the edge at z = 0.5 contributes: A = 0.15, S = 0.0375, so zs = 0.25.
        A += (k.y1 - k.y2) * k.z2 + (k.y1 - k.y2) * (k.z1 - k.z2) / 2.0;
        S += (k.y1 - k.y2) * k.z2 * k.z2 / 2.0 + (k.y1 - k.y2) * (k.z1 - k.z2) / 2.0 * (k.z2 + (k.z1 - k.z2) / 3.0);
        zMax = std::max(zMax, k.z1);
        zMin = std::min(zMin, k.z1);
    }
    const double zs = std::abs(A) > 1e-6 ? S / A : 0.0;
    double I = 0;
    for (const Kante& k : kanten) {
        const double w = k.z2 - k.z1, c1 = k.y1 - k.y2;
        // Here the strips run from the edge to y = 0, as triangle plus rectangle, each with its
        // parallel-axis term. The same rectangle gives I = 0.003125 and i = 0.144.
        I += c1 * w / 2.0 * std::pow(k.z1 + w / 3.0 - zs, 2) + c1 * w * w * w / 36.0 + k.y2 * w * w * w / 12.0 +
             k.y2 * w * std::pow((k.z1 + k.z2) / 2.0 - zs, 2);
    }
    r.A = A;
    r.i = I != 0.0 && I / A > 0.0 ? std::sqrt(I / A) : 0.0;
    r.Ausdehnung = zMax - zMin;
    bool stab = false;
    double zStab = -std::numeric_limits<double>::max();
    for (const auto& p : PktListe)
        if (p->BewGr > 0 && p->Flaeche != 0.0) {
            stab = true;
            // z points down, so the lowest bar has the largest z.
            zStab = std::max(zStab, dreheZ(*p));
        }
    r.d = stab ? zStab - zMin : 0.0;
    return r;
}

void Mindestbewehrung(MSVNorm norm, MSVWerte& w, std::string& label)
{
    if (w.Fyd == 0.0) {
        w.AsMin = 0.0;
        label = "   Mindestbewehrung kann nicht ermittelt werden";
        return;
    }
    const double Ac = w.FlaecheAc;
    std::string t;
    double p = 0, q = 0;
    if (norm == MSVNorm::OENorm) {
        t = "Mindestbewehrung nach ÖNorm, Maximum von" + CRLF;
        p = 0.0028 * Ac * 10000.0;
        t += "   0,28% der Betonfläche = 0.0028 *" + F(Ac, 3) + " m² =" + F(p, 2) + " cm²" + CRLF;
        if (w.M0Y != 0.0 || w.M0Z != 0.0) {
            q = 1.22 * Ac / w.Fyd * 10000.0;
            t += "   1.22 * Ac / f.yd =" + F(q, 2) + " cm²" + CRLF;
            // The 0.0001 keeps a strength of exactly 20 or 25 in the lower step despite rounding.
            // This raise and the second value apply only when a moment acts.
            if (w.Fcd > 20.0001 && w.Fcd <= 25.0001) {
                p *= 1.15;
                q *= 1.15;
                t += "   Erhöhung der zuvor genannten Werte um 15%, da Betonfestigkeitsklasse > B40" + CRLF;
            } else if (w.Fcd > 25.0001) {
                p *= 1.3;
                q *= 1.3;
                t += "   Erhöhung der zuvor genannten Werte um 30%, da Betonfestigkeitsklasse = B60 und höher" + CRLF;
            }
        }
    } else {
        t = "Mindestbewehrung nach EC2, Maximum von" + CRLF;
        p = 0.003 * Ac * 10000.0;
        t += "   0,30 % der Betonfläche Ac = 0.0030 *" + F(Ac, 3) + " m² =" + F(p, 2) + " cm²" + CRLF;
    }
    // kN divided by N/mm² gives 1000 mm², which is 10 cm²: N = −1000 kN and f.yd = 435 give 3.45
    // cm².
    const double r = std::abs(0.15 * w.Nx / w.Fyd * 10.0);
    t += "   0.15 * N.0 / f.yd =" + F(r, 2) + " cm²" + CRLF;
    w.AsMin = std::max({p, q, r});
    label = "   Mindestbewehrung A.s,min =" + F(w.AsMin, 2) + " cm²";
    t += "   => Mindestbewehrung A.s,min =" + F(w.AsMin, 2) + " cm²" + CRLF;
    w.Bericht += t + CRLF;
}

} // namespace sektra2
