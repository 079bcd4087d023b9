/*
 * Integrates the edited polygons edge by edge, adds the bars as point areas for the ideal kinds,
 * and turns the sums into centroid, second moments, principal values, stiffnesses and ready label
 * texts. Areas are weighted by moduli over the reference modulus, so the sums are those of a
 * section made of the reference material; the geometric kind uses weight 1. Two passes run over
 * the same edges, because the second moments are taken about the centroid the first pass yields.
 * Section, materials and groups come from the editor's shared lists. The clipboard text is
 * assembled from a finished result without calculating again.
 */
#include "sektra2/analyses/Querschnittswerte.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace sektra2 {

using platform::CRLF;

namespace {

// An index outside the material list gives modulus 0, so in the weighted kinds a polygon without a
// material adds nothing.
double EVon(int mat)
{
    return mat >= 0 && mat < BaustoffListe.Count() ? BaustoffListe[mat].EModul : 0.0;
}

// wert arrives already converted to the chosen unit's fourth power, and grenze is compared in that
// same unit. Values below it print as a plain zero, which keeps rounding residue of a symmetric
// section out of the label.
std::string Moment(const char* name, double wert, double grenze, const std::string& einheit)
{
    if (std::abs(wert) < grenze) return std::string(name) + SprachText("0,0 ", "0.0 ") + einheit + "^4";
    return std::string(name) + ZahlZuText10Sprache(wert) + " " + einheit + "^4";
}

// A bar as a point area: y and z in m, A in m² and already multiplied by its modulus ratio.
struct Stab {
    double y, z, A;
};

} // namespace

double Hauptachsenwinkel(double Iyy, double Izz, double Iyz)
{
    if (std::abs(Iyz) < 1e-9) return 0.0;
    if (Izz == Iyy) return (Iyz > 0.0 ? 1.0 : -1.0) * std::numbers::pi / 4.0;
    // The plain arctangent keeps the angle within ±45°. Iyy = 3, Izz = 5, Iyz = 1 gives atan(2 /
    // 2) / 2 = 22.5°, and so does 5, 3, −1; the angle alone does not tell whether it belongs to I1
    // or I2.
    return std::atan(2.0 * Iyz / (Izz - Iyy)) / 2.0;
}

// Works on a local result and hands it over at the very end, so w keeps its former content
// whenever false is returned.
bool BerechneQuerschnittswerte(const QuerschnittswerteWahl& wahl, Querschnittswerte& w)
{
    // What every analysis refuses has no values either (it orients the polygons).
    if (!WerteBerechenbar()) return false;
    const Polygonschichten schichten(EditorQuerschnitt);
    std::vector<int> stabPolygon;
    BestimmeStabPolygone(EditorQuerschnitt, stabPolygon, &schichten);
    static constexpr double faktoren[] = {1.0, 10.0, 100.0, 1000.0};
    static const char* const einheiten[] = {"m", "dm", "cm", "mm"};
    const int ei = std::clamp(wahl.Einheit, 0, 3);
    const double a = faktoren[ei];
    const std::string einheit = einheiten[ei];
    const int art = std::clamp(wahl.Art, QSWerteArt::Geometrisch, QSWerteArt::IdeellNetto);
    Querschnittswerte r;
    const int m0 = wahl.Material;
    // The geometric kind needs no material: the reference index is not looked at, and E0 stays 1.
    if (!IstGewichtet(art)) {
        r.LabelMat = SprachText("Geometr. Werte nur der Polygone (ohne Bezug auf E-Modul)",
                                "Geometric values of polygons (without E-Modulus)");
        r.E0 = 1.0;
    } else {
        if (m0 < 0 || m0 >= BaustoffListe.Count()) {
            platform::MessageDlg(SprachText("Kein Material vorhanden, die Berechnung kann nicht durchgeführt werden!",
                                            "No material available, the calculation cannot be carried out!"),
                                 platform::MsgTyp::Fehler, platform::Knopf::OK);
            return false;
        }
        // Has to come before E0 and the weights are read from the material list.
        BereiteMaterialienVor();
        r.E0 = BaustoffListe[m0].EModul;
        // Written as a negated comparison so that a modulus that is no number is refused too; E0
        // is the divisor of all weights below.
        if (!(r.E0 > 0.0)) {
            platform::MessageDlg(SprachText("Berechnung nicht möglich, E-Modul des gewählten Materials ist Null!",
                                            "Calculation not possible, the E-Modulus of the selected material is zero"),
                                 platform::MsgTyp::Fehler, platform::Knopf::OK);
            return false;
        }
        r.LabelMat = SprachText("Werte bezogen auf den E-Modul E = ", "Values with respect to E-Modulus E = ") +
                     ZahlZuText(0, 0, r.E0) + " N/mm²";
        // The two usage checks only inform. The calculation goes on, since any material with a
        // positive modulus can serve as reference.
        bool polygon = false;
        for (const auto& g : GruppenListe) polygon = polygon || g->MatNr == m0;
        const bool gruppe = Gruppenbaustoffe(EditorQuerschnitt).contains(m0);
        if (art == QSWerteArt::PolygoneNachEModul && !polygon)
            platform::MessageDlg(SprachText("Achtung, das ausgewählte Material wird nicht für die Polygone benutzt!",
                                            "Attention, the selected material is not used for the polygons!"),
                                 platform::MsgTyp::Information, platform::Knopf::OK);
        if (IstIdeell(art) && !polygon && !gruppe)
            platform::MessageDlg(SprachText("Achtung, das ausgewählte Material wird im gesamten Querschnitt nicht benutzt!",
                                            "Attention, the selected material is not used in the entire cross-section!"),
                                 platform::MsgTyp::Information, platform::Knopf::OK);
    }
    // With a reference modulus of 30000 N/mm², a polygon of 30000 counts with weight 1 and one of
    // 200000 with 6.67.
    auto gewicht = [&](int mat) { return IstGewichtet(art) ? EVon(mat) / r.E0 : 1.0; };
    // Bars with their weighted areas (the ideal kinds).
    std::vector<Stab> staebe;
    // One entry per point, indexed like PktListe. It stays empty for the other kinds, whose bar
    // loop does not run.
    const std::vector<Loch> loecher = IstIdeell(art) ? Loecher(EditorQuerschnitt, schichten) : std::vector<Loch>{};
    if (IstIdeell(art))
        for (int i = 0; i < PktListe.Count(); ++i) {
            const TPkt& p = PktListe[i];
            // A group index of 0 or less marks a point that is no bar.
            if (p.BewGr <= 0 || p.BewGr >= BewGrListe.Count() || p.Flaeche == 0.0) continue;
            // A recess takes off the material of the polygon it is a hole in.
            const TGruppe* loch = GruppenListe.Zeiger(loecher[static_cast<std::size_t>(i)].Polygon);
            const int mat = loch != nullptr ? loch->MatNr : BewGrListe[p.BewGr].MatNr;
            if (mat < 0) continue;
            double e = EVon(mat);
            const int poly = i < static_cast<int>(stabPolygon.size()) ? stabPolygon[static_cast<std::size_t>(i)] : -1;
            // For the net area the bar displaces the polygon material around it, so that modulus
            // is taken off. A bar of 5 cm² with 200000 in a polygon of 30000, referred to 30000,
            // counts 0.003333 m² gross but 0.0005 · 170000 / 30000 = 0.002833 m² net.
            if (art == QSWerteArt::IdeellNetto && poly >= 0 && poly < GruppenListe.Count()) e -= EVon(GruppenListe[poly].MatNr);
            // Bar areas are kept in cm²; the division by 10000 brings them to m² like the
            // coordinates.
            staebe.push_back({p.yReal, p.zReal, p.Flaeche / 10000.0 * e / r.E0});
        }
    // Runs f(y1, z1, y2, z2, weight) over every polygon edge.
    auto kanten = [&](auto&& f) {
        for (auto& g : GruppenListe) {
            // Corners are numbered from 1, and the last edge reads entry n + 1. Closing the
            // polygon first makes that entry the first corner again.
            g->Schliessen();
            const double wg = gewicht(g->MatNr);
            const int n = g->AnzahlEcken();
            for (int k = 1; k <= n; ++k) {
                const TPkt& p1 = PktListe[g->NrPkt[static_cast<std::size_t>(k)]];
                const TPkt& p2 = PktListe[g->NrPkt[static_cast<std::size_t>(k) + 1]];
                f(p1.yReal, p1.zReal, p2.yReal, p2.zReal, wg);
            }
        }
    };
    double A = 0.0, Sy = 0.0, Sz = 0.0;
    // Each edge adds the signed strip between itself and the line z = 0, split into a rectangle R
    // and a triangle T with their own centroids. Sy sums y·dA and Sz sums z·dA. The unit square
    // (0,0), (1,0), (1,1), (0,1) gives A = 1 and Sy = Sz = 0.5; traced the other way round its
    // area would be −1, so the polygons must share one direction.
    kanten([&](double y1, double z1, double y2, double z2, double wg) {
        const double R = (y1 - y2) * wg * z2, T = (y1 - y2) * (z1 - z2) * wg / 2.0;
        A += R + T;
        Sy += (y1 + y2) / 2.0 * R + (y2 + 2.0 * (y1 - y2) / 3.0) * T;
        Sz += z2 / 2.0 * R + (z2 + (z1 - z2) / 3.0) * T;
    });
    for (const Stab& s : staebe) {
        A += s.A;
        Sy += s.y * s.A;
        Sz += s.z * s.A;
    }
    r.A = A;
    // An area close to zero cannot be divided by; the centroid then falls on the origin.
    r.Ys = std::abs(A) <= 1e-6 ? 0.0 : Sy / A;
    r.Zs = std::abs(A) <= 1e-6 ? 0.0 : Sz / A;
    const double Ys = r.Ys, Zs = r.Zs;
    double Iyy = 0.0, Izz = 0.0, Iyz = 0.0;
    // This time the strips lie between the edge and the line y = 0. Rectangle and triangle each
    // contribute their own second moment (factors 1/12 and 1/36) plus area times squared distance
    // to the centroid. For the unit square the edge from (1,0) to (1,1) alone gives Iyy = Izz =
    // 1/12.
    kanten([&](double y1, double z1, double y2, double z2, double wg) {
        const double dz = z2 - z1, dy = y1 - y2;
        const double R = dz * y2 * wg, T = dz * dy * wg / 2.0;
        const double zc = (z1 + z2) / 2.0 - Zs, zt = z1 + dz / 3.0 - Zs, yc = y2 / 2.0 - Ys, yt = y2 + dy / 3.0 - Ys;
        Iyy += T * zt * zt + R * zc * zc + dy * dz * dz * dz / 36.0 * wg + y2 * dz * dz * dz / 12.0 * wg;
        Izz += T * yt * yt + R * yc * yc + dz * dy * dy * dy / 36.0 * wg + dz * y2 * y2 * y2 / 12.0 * wg;
        // Iyz carries the negative sign of the integral of y·z; the bars below follow the same
        // convention, and the principal angle relies on it.
        Iyz += dz * dz * dy * dy / 72.0 * wg - yc * zc * R - yt * zt * T;
    });
    for (const Stab& s : staebe) {
        Iyy += (s.z - Zs) * (s.z - Zs) * s.A;
        Izz += (s.y - Ys) * (s.y - Ys) * s.A;
        Iyz -= (s.z - Zs) * (s.y - Ys) * s.A;
    }
    r.Iyy = Iyy;
    r.Izz = Izz;
    r.Iyz = Iyz;
    // Areas scale with the square and second moments with the fourth power of the unit factor: in
    // cm, 1 m² is 10⁴ cm² and 1 m⁴ is 10⁸ cm⁴.
    const double a2 = a * a, a4 = a2 * a2;
    r.Schwerpunkt = ZahlZuText10Sprache(Ys * a) + " / " + ZahlZuText10Sprache(Zs * a) + " [" + einheit + "]";
    r.Flaeche = ZahlZuText10Sprache(A * a2) + " " + einheit + "²";
    r.LabIyy = Moment("I yy = ", Iyy * a4, 1e-7, einheit);
    r.LabIzz = Moment("I zz = ", Izz * a4, 1e-7, einheit);
    r.LabIyz = Moment("I yz = ", Iyz * a4, 1e-9, einheit);
    r.Alpha = Hauptachsenwinkel(Iyy * a4, Izz * a4, Iyz * a4);
    r.LabAlpha = "= " + ZahlZuTextSprache(3, 1, r.Alpha * 180.0 / std::numbers::pi) + " °";
    // Mohr's circle: Iyy = 3, Izz = 5, Iyz = 1 gives centre 4 and radius √2, so I1 = 5.41 and I2 =
    // 2.59. I1 is the larger one because the radius cannot be negative.
    const double mitte = (Iyy + Izz) / 2.0;
    const double radius = std::sqrt((Iyy - Izz) / 2.0 * (Iyy - Izz) / 2.0 + Iyz * Iyz);
    r.I1 = mitte + radius;
    r.I2 = mitte - radius;
    r.LabI1 = "I   = " + ZahlZuText10Sprache(r.I1 * a4) + " " + einheit + "^4";
    r.LabI2 = "I   = " + ZahlZuText10Sprache(r.I2 * a4) + " " + einheit + "^4";
    if (!IstGewichtet(art)) {
        const std::string nd = SprachText("nicht definiert", "not defined");
        r.EA = "EA = " + nd;
        r.EIyy = "EI.yy = " + nd;
        r.EIzz = "EI.zz = " + nd;
        r.EIyz = "EI.yz = " + nd;
        r.EI1 = "EI.1 = " + nd;
        r.EI2 = "EI.2 = " + nd;
    } else {
        // Multiplying by E0 undoes the division in the weights, so the stiffness does not depend
        // on the chosen reference material. The factor 1000 turns N/mm² into kN/m². Inside this
        // block the name hides the unit index ei.
        auto ei = [&](const char* name, double i) {
            return std::string(name) + ZahlZuTextSprache(3, 1, i * r.E0 * 1000.0) + " kNm²";
        };
        // A weighted area of 0.3 m² at E0 = 30000 N/mm² gives 9000000 kN.
        r.EA = "EA = " + ZahlZuTextSprache(3, 1, A * r.E0 * 1000.0) + " kN";
        r.EIyy = ei("EI.yy = ", Iyy);
        r.EIzz = ei("EI.zz = ", Izz);
        r.EIyz = ei("EI.yz = ", Iyz);
        r.EI1 = ei("EI.1 = ", r.I1);
        r.EI2 = ei("EI.2 = ", r.I2);
    }
    w = std::move(r);
    return true;
}

// art must be the kind w was computed with, since it decides which headings and stiffness lines
// appear. The numbers are taken as finished texts, so their unit is the one chosen for the
// calculation.
std::string QuerschnittswerteText(int art, const Querschnittswerte& w)
{
    const std::string datei = std::filesystem::path(QuerschnittDateiName).filename().string();
    std::string t = (IstGewichtet(art) ? SprachText("Ideelle ", "Ideal ") : SprachText("Geometrische ", "Geometric ")) +
                    SprachText("Querschnittswerte für ", "cross-sectional values for ") + datei + CRLF;
    // The material label of the geometric kind is left out here; it is meant for the dialog, and
    // the title already says geometric.
    if (IstGewichtet(art)) {
        t += w.LabelMat + CRLF;
        if (art == QSWerteArt::PolygoneNachEModul)
            t += SprachText("Flächen der Polygone mit E-Modul", "Area of polygons with E-Modulus") + CRLF;
        if (art == QSWerteArt::IdeellBrutto)
            t += SprachText("Bruttofläche des Betons (ohne Aussparungen für die Bewehrung)",
                            "Gross area of the concrete (without recesses for the reinforcement)") + CRLF;
        if (art == QSWerteArt::IdeellNetto)
            t += SprachText("Nettofläche des Betons (mit Aussparungen für die Bewehrung)",
                            "Net area of the concrete (with recesses for the reinforcement)") + CRLF;
    }
    t += CRLF;
    t += "   " + SprachText("Querschnittsfläche  A =", "Cross-section area A =") + " " + w.Flaeche + CRLF;
    t += "   " + SprachText("Schwerpunkt    Y / Z =", "Centre of gravity Y / Z =") + " " + w.Schwerpunkt + CRLF;
    t += "   " + w.LabIyy + "     " + w.LabIzz + CRLF;
    t += "   " + w.LabIyz + CRLF;
    t += SprachText("   Transformation in das Hauptachsensystem, alpha ",
                    "   Transformation in the principal axis system, alpha ") + w.LabAlpha + CRLF;
    t += "   " + w.LabI1 + "     " + w.LabI2 + CRLF;
    // For the geometric kind these fields read "not defined", so the whole block is dropped.
    if (IstGewichtet(art)) {
        t += CRLF + SprachText("Steifigkeitswerte", "Stiffness values") + CRLF;
        for (const std::string* s : {&w.EA, &w.EIyy, &w.EIzz, &w.EIyz}) t += "   " + *s + CRLF;
        t += SprachText("   Transformation in das Hauptachsensystem", "   Transformation in the principal axis system") + CRLF;
        t += "   " + w.EI1 + CRLF + "   " + w.EI2 + CRLF;
    }
    return t;
}

} // namespace sektra2
