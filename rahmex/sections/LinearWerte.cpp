/*
 * Computes area, shear area, second moment of area, section moduli and stiffnesses from the texts
 * of the linear-elastic page and draws its sketch. BerechneLinElWerte sets E, Mue and G first,
 * lets one sheet function fill the shape values, then derives the stiffnesses. ZeichneLinearSkizze
 * needs that result together with the same LinearSeite, because it parses the dimensions again.
 * The tube functions change only the page, so the values must be computed again after them.
 * Lengths are in metres; the factor 1000 takes E from MN/m² to stiffnesses in kN and kNm².
 */
#include "rahmex/sections/LinearWerte.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/Stahlrohre.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

// Four fillets of radius r each add a square less a quarter circle, r² - π·r²/4, together (4 -
// π)·r².
constexpr double VierMinusPi = 0.8584073464102068;
// Second moment of two quarter circles about their own centroids, for r = 1; it scales with r⁴.
constexpr double ZweiAusrundungen = 0.10975696064646578; // 2·(π/16 − 4/(9π))

double Z(const std::string& t) { return TextZuZahl(t); }
std::string Zahl3(double w) { return ZahlZuText(3, 0, w); }

void Rechteck(const LinearSeite& s, LinearWerte& w)
{
    const double b = std::fabs(Z(s.RechteckB)), h = std::fabs(Z(s.RechteckH)), t = std::fabs(Z(s.RechteckT));
    // Grey marks a thickness that is not used, red one whose two walls do not fit into b or h.
    w.FarbeRechteckT = !s.Hohlkasten ? FeldGrau : (b >= 2 * t && h >= 2 * t ? platform::clWhite : FeldRot);
    if (!s.Hohlkasten) {
        w.A = b * h;
        w.As = b * h;
        w.I = b * h * h * h / 12.0;
        w.Beschreibung = SprachText("Rechteck b / h =", "Rectangle b / h =") + Zahl3(b) + " /" + Zahl3(h) + " m";
    } else {
        // Clamping keeps two negative inner sizes from forming a positive product that would be
        // subtracted. With b = h = 0.4 and t = 0.25 both become 0 and the box counts as solid.
        const double bi = std::max(0.0, b - 2 * t), hi = std::max(0.0, h - 2 * t);
        w.A = b * h - bi * hi;
        // Both webs are taken over the full height h.
        w.As = 2 * h * t;
        w.I = b * h * h * h / 12.0 - bi * hi * hi * hi / 12.0;
        w.Beschreibung = SprachText("Hohlkasten b/h/t =", "Hollow box b/h/t =") + Zahl3(b) + " /" + Zahl3(h) + " /" +
                         Zahl3(t) + " m";
        w.GAHinweis = SprachText("Schubsteifigkeit nur mit Stegfläche !", "Shear stiffness with web-area only !");
    }
    if (h > 0) {
        w.W = 2 * w.I / h;
        w.LabelW = SprachText("Widerstandsmoment W = ", "Section modulus W = ") + ZahlZuText(6, 0, w.W) + " m³";
    }
}

void Kreis(const LinearSeite& s, LinearWerte& w)
{
    const double r = std::fabs(Z(s.KreisR)), t = Z(s.KreisT);
    w.FarbeKreisT = r - std::fabs(t) >= 0 ? platform::clWhite : FeldRot;
    // A wall as thick as the radius or thicker leaves no hole, so the tube is computed as a full
    // circle.
    const double ri = s.Rohr == RohrTyp::Voll ? 0.0 : std::max(0.0, r - std::fabs(t));
    w.A = M_PI * (r * r - ri * ri);
    // r = 0.1 and t = 0.01 give ri = 0.09, A = 0.00597 and a shear area of half that, 0.00298.
    w.As = ri != 0.0 ? w.A / 2 : w.A;
    w.I = M_PI / 4 * (std::pow(r, 4) - std::pow(ri, 4));
    if (r > 0) {
        w.W = w.I / r;
        w.LabelW = SprachText("Widerstandsmoment W = ", "Section modulus W = ") + ZahlZuText(6, 0, w.W) + " m³";
    }
    if (s.Rohr == RohrTyp::Voll) {
        w.Beschreibung = SprachText("Kreis d =", "Circle d =") + Zahl3(2 * r) + " m";
    } else {
        w.Beschreibung =
            SprachText("Rohr d =", "Tube d =") + Zahl3(2 * r) + " m,  t =" + Zahl3(r - ri) + " m";
        w.GAHinweis = SprachText("Schubsteifigkeit nur mit Stegfläche = 50% Gesamtfläche !",
                                 "Shear stiffness with web-area only = 50% of total area!");
    }
}

void Plattenbalken(const LinearSeite& s, LinearWerte& w)
{
    const double B1 = Z(s.PB_B1), H1 = Z(s.PB_H1), B2 = Z(s.PB_B2), H2 = Z(s.PB_H2), B3 = Z(s.PB_B3), H3 = Z(s.PB_H3);
    double A = 0;
    DreiRechteckWerte(A, w.zS, w.I, B1, H1, B2, H2, B3, H3);
    w.A = B1 * H1 + B2 * H2 + B3 * H3;
    // Without area there is no centroid, so both results are reset; the moduli below then stay 0
    // as well.
    if (A == 0.0) w.zS = w.I = 0.0;
    // Web: the tallest part; on equal heights the bottom plate before the web before the top plate.
    double steg = B3, hoch = H3;
    if (H2 > hoch) steg = B2, hoch = H2;
    if (H1 > hoch) steg = B1, hoch = H1;
    const double hges = H1 + H2 + H3;
    // The web runs through the whole depth but never counts more than the full area. A plate 1.0 x
    // 0.2 on a web 0.3 x 0.6 gives 0.8 · 0.3 = 0.24, below A = 0.38.
    w.As = std::min(hges * steg, w.A);
    // zS is measured from the top edge, so Wo divides by zS and Wu by the remaining depth. The
    // test keeps a zero zS out of the division.
    if (w.zS * w.I != 0.0) {
        w.Wo = w.I / w.zS;
        w.Wu = w.I / (hges - w.zS);
    }
    w.Beschreibung = SprachText("Plattenb. b.ges/h.ges =", "T-Beam b.tot/h.tot =") + ZahlZuText(2, 0, std::max({B1, B2, B3})) +
                     " /" + ZahlZuText(2, 0, hges) + " m";
    w.GAHinweis = SprachText("Schubsteifigkeit nur mit Stegfläche !", "Shear stiffness with web-area only !");
}

void Walzprofil(const LinearSeite& s, LinearWerte& w)
{
    const auto& tabelle = Walzprofiltabelle();
    // Without a valid row the shape values keep their zeros, so EI and EA become 0 too; KeinProfil
    // tells the sketch to show a hint instead.
    if (s.Profil < 0 || s.Profil >= static_cast<int>(tabelle.size())) {
        w.KeinProfil = true;
        w.Beschreibung = SprachText("Kein Walzprofil gewählt", "No rolled profile chosen");
        return;
    }
    const Walzprofilwerte p = ProfilWerte(tabelle[static_cast<std::size_t>(s.Profil)]);
    const double h = p.h, b = p.b, st = p.s, t = p.t, r = p.r;
    w.ph = h, w.pb = b, w.ps = st, w.pt = t, w.pr = r;
    w.Profilname = p.Name;
    w.Dummy1 = ZahlZuText(5, 1, b);
    w.Dummy2 = ZahlZuText(5, 1, h);
    w.Dummy3 = ZahlZuText(5, 1, t);
    // Two flanges, the web between them and the four fillets.
    w.A = 2 * b * t + (h - 2 * t) * st + VierMinusPi * r * r;
    // Twice the constant for two, thus the own second moments of all four quarter circles.
    const double ausrundung = 2 * ZweiAusrundungen * std::pow(r, 4);
    if (s.StarkeAchse) {
        w.As = h * st;
        // Distances from the strong axis: e1 to the centre of the r x r square in the corner of
        // web and flange, e2 to the centroid of the quarter circle cut out of it, which lies
        // 4r/(3π) from the circle's centre towards the flange.
        const double e1 = h / 2 - t - r / 2, e2 = h / 2 - t - r + 4 * r / (3 * M_PI);
        // The outer rectangle less the space beside the web, plus four corner squares, less four
        // quarter circles. Each group takes its own second moment plus area times distance
        // squared; the quarter circles' joint area is π·r².
        w.I = (b * h * h * h - (b - st) * std::pow(h - 2 * t, 3)) / 12 + 4 * (std::pow(r, 4) / 12 + r * r * e1 * e1) -
              (ausrundung + M_PI * r * r * e2 * e2);
        w.W = h != 0 ? 2 * w.I / h : 0.0;
        w.GAHinweis = SprachText("Schubsteifigkeit nur mit Stegfläche !", "Shear stiffness with web-area only !");
    } else {
        w.As = 2 * b * t;
        // The same fillet distances, now measured from the web's centre line, with the quarter
        // circle's centroid shifted towards the web.
        const double e1 = st / 2 + r / 2, e2 = st / 2 + r - 4 * r / (3 * M_PI);
        w.I = 2 * t * b * b * b / 12 + (h - 2 * t) * st * st * st / 12 + 4 * (std::pow(r, 4) / 12 + r * r * e1 * e1) -
              (ausrundung + M_PI * r * r * e2 * e2);
        w.W = b != 0 ? 2 * w.I / b : 0.0;
        w.GAHinweis = SprachText("Schubsteifigkeit nur mit Flanschfläche !", "Shear stiffness with flange-area only !");
    }
    w.Beschreibung = SprachText("Walzprofil ", "Rolled profile ") + p.Name +
                     (s.StarkeAchse ? "" : SprachText(" (quer)", "(turned)"));
}

void Werte(const LinearSeite& s, LinearWerte& w)
{
    w.A = Z(s.LinEl_A0);
    w.I = Z(s.LinEl_I);
    w.As = Z(s.LinEl_AS);
    w.Wo = Z(s.LinEl_Wo);
    w.Wu = Z(s.LinEl_Wu);
    // Uses w.E, so E must be set before this sheet function is called.
    w.Beschreibung = SprachText("Selbstdefiniert EI =", "User defined EI =") + ZahlZuText(0, 0, w.E * w.I * 1000) + " kNm²";
}

std::string Steifigkeit(double w) { return ZahlZuText(3, 1, w); }

} // namespace

std::string SchubmodulText(const std::string& e, const std::string& mue)
{
    // E = 30000 and mue = 0.2 give 30000 / 2.4 = 12500, the same formula as for w.G.
    return ZahlZuText(3, 1, TextZuZahl(e) / ((TextZuZahl(mue) + 1) * 2));
}

LinearWerte BerechneLinElWerte(const LinearSeite& s)
{
    LinearWerte w;
    w.E = Z(s.E);
    w.Mue = Z(s.Mue);
    w.G = s.OhneSchub ? 0.0 : w.E / ((w.Mue + 1) * 2);
    w.EditG = s.OhneSchub ? "" : ZahlZuText(3, 1, w.G);
    w.GAHinweis = SprachText("Mit gesamter Querschnittsfläche", "Calculated with complete section-area");
    // Starting value for the other sheets; Rechteck overwrites it with its own check.
    w.FarbeRechteckT = s.Hohlkasten ? platform::clWhite : FeldGrau;
    switch (s.Blatt) {
    case LinBlatt::Rechteck: Rechteck(s, w); break;
    case LinBlatt::Kreis: Kreis(s, w); break;
    case LinBlatt::Plattenbalken: Plattenbalken(s, w); break;
    case LinBlatt::Walzprofil: Walzprofil(s, w); break;
    default: Werte(s, w); break;
    }
    w.EditA = ZahlZuTextSkaliert(6, 1, w.A);
    w.EditI = ZahlZuTextSkaliert(6, 1, w.I);
    w.EI = w.E * w.I * 1000;
    w.EA = w.E * w.A * 1000;
    w.EditEI = Steifigkeit(w.EI);
    w.EditEA = Steifigkeit(w.EA);
    if (s.OhneSchub) {
        // A very large stiffness makes shear deformation negligible. The product below would give
        // 0 here, because G is 0 without shear.
        w.GA = 1e12;
        w.EditGA = "1E12";
    } else {
        w.GA = w.G * w.As * 1000;
        w.EditGA = Steifigkeit(w.GA);
    }
    return w;
}

std::string LinienlastText(double flaeche, const std::string& gamma)
{
    const double q = flaeche * TextZuZahl(gamma);
    // Small loads keep more digits: 0.001 m² at 78.5 gives 0.0785, which 3 decimals would round.
    return ZahlZuText(q >= 1 ? 3 : 5, 1, q);
}

namespace {

void Werttexte(platform::Canvas& c, const LinearSeite& s, const LinearWerte& w)
{
    // zeile advances y after each row, so the order of the calls is the layout. The factors 1e4,
    // 1e6 and 1e8 turn m², m³ and m⁴ into cm units.
    int y = 6;
    auto zeile = [&c, &y](const std::string& t) {
        TextHinterlegt(c, 10, y, t, Navy);
        y += 12;
    };
    zeile("A         = " + ZahlZuText5(w.A * 1e4) + " cm²");
    zeile(SprachText("A.Steg = ", "A.Web = ") + ZahlZuText5(w.As * 1e4) + " cm²");
    zeile("I         = " + ZahlZuText5(w.I * 1e8) + " cm4");
    if (s.Blatt == LinBlatt::Plattenbalken) {
        if (w.Wo > 0) {
            zeile("W.o = " + ZahlZuText(3, 1, w.Wo * 1e6) + " cm³");
            zeile("W.u = " + ZahlZuText(3, 1, w.Wu * 1e6) + " cm³");
            zeile("S.z = " + ZahlZuText(1, 1, w.zS * 100) + " cm");
            const double hges = TextZuZahl(s.PB_H1) + TextZuZahl(s.PB_H2) + TextZuZahl(s.PB_H3);
            zeile(SprachText("h.ges = ", "h.tot = ") + ZahlZuText(1, 1, hges * 100) + " cm");
        }
    } else {
        zeile("W       = " + ZahlZuText5(w.W * 1e6) + " cm³");
    }
}

void DirekteWerte(platform::Canvas& c, int breite, int hoehe, const LinearWerte& w)
{
    platform::Schrift f = c.AktSchrift();
    f.farbe = platform::clBlue;
    c.SetzeSchrift(f);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    const std::string z[] = {"A     = " + ZahlZuText(3, 1, w.A * 1e4) + " cm²",
                             SprachText("A.Steg = ", "A.Web  = ") + ZahlZuText(3, 1, w.As * 1e4) + " cm²",
                             "I       = " + ZahlZuText(3, 1, w.I * 1e8) + " cm4",
                             "W.o = " + ZahlZuText(3, 1, w.Wo * 1e6) + " cm³",
                             "W.u = " + ZahlZuText(3, 1, w.Wu * 1e6) + " cm³"};
    for (int i = 0; i < 5; ++i) c.Text(10, 6 + 12 * i, z[i]);
    if (w.Wo * w.Wu > 0) {
        // Edge distances follow from W = I / z: I = 0.0016 and Wo = 0.008 give 0.2 m, shown as 20
        // cm. The product test excludes a zero modulus.
        const double ho = w.I / w.Wo, hu = w.I / w.Wu;
        c.Text(140, 6, "h.o     = " + ZahlZuText(1, 1, ho * 100) + " cm");
        c.Text(140, 18, "h.u     = " + ZahlZuText(1, 1, hu * 100) + " cm");
        c.Text(140, 30, SprachText("h.ges = ", "h.tot = ") + ZahlZuText(1, 1, (ho + hu) * 100) + " cm");
    }
    c.SetzeStift({Silber, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    // Typed values define no outline, so a crossed box fills the space below the text rows. The
    // clear brush leaves its inside unpainted.
    c.Rechteck(5, 75, breite - 5, hoehe - 5);
    c.Linie(5, 75, breite - 5, hoehe - 5);
    c.Linie(5, hoehe - 5, breite - 5, 75);
}

} // namespace

void ZeichneLinearSkizze(platform::Canvas& c, int breite, int hoehe, const LinearSeite& s, const LinearWerte& w)
{
    ZeichneRahmen(c, breite, hoehe, true);
    const Skizzenfuellung f{Silber, !(w.E > 0)};
    switch (s.Blatt) {
    case LinBlatt::Rechteck: {
        const double b = std::fabs(TextZuZahl(s.RechteckB)), h = std::fabs(TextZuZahl(s.RechteckH));
        const double t = std::fabs(TextZuZahl(s.RechteckT));
        // Same clamping as in Rechteck, so the drawn hole matches the computed area.
        const double bi = s.Hohlkasten ? std::max(0.0, b - 2 * t) : 0.0, hi = s.Hohlkasten ? std::max(0.0, h - 2 * t) : 0.0;
        ZeichneRechteckQuerschnitt(c, breite, hoehe, b, h, bi, hi, f, 0, 0, 0, 0, 0);
        break;
    }
    case LinBlatt::Kreis: {
        const double r = std::fabs(TextZuZahl(s.KreisR));
        const double ri = s.Rohr == RohrTyp::Voll ? 0.0 : std::max(0.0, r - std::fabs(TextZuZahl(s.KreisT)));
        ZeichneKreisQuerschnitt(c, breite, hoehe, r, ri, f, 0, 0);
        break;
    }
    case LinBlatt::Plattenbalken: {
        double zS = 0, I = 0;
        ZeichnePlattenbalken(c, breite, hoehe, TextZuZahl(s.PB_B1), TextZuZahl(s.PB_H1), TextZuZahl(s.PB_B2),
                             TextZuZahl(s.PB_H2), TextZuZahl(s.PB_B3), TextZuZahl(s.PB_H3), f, 0, 0, 0, 0, 0, zS, I);
        break;
    }
    case LinBlatt::Walzprofil:
        if (w.KeinProfil)
            ZeichneEingabeHinweis(c, breite, hoehe);
        else
            ZeichneWalzprofil(c, breite, hoehe, w.ph, w.pb, w.ps, w.pt, s.StarkeAchse, f);
        break;
    default:
        DirekteWerte(c, breite, hoehe, w);
        // DirekteWerte has already written its own texts, so Werttexte must not follow.
        return;
    }
    if (s.Blatt == LinBlatt::Walzprofil && w.KeinProfil) return;
    Werttexte(c, s, w);
}

void WaehleStahlrohr(LinearSeite& s, int rohr)
{
    // The old thickness has to be read before s.Durchmesser changes, because the item only has a
    // meaning in the list of the old diameter. 0 stands for none chosen.
    const std::vector<double> alt = Wandstaerken(s.Durchmesser);
    const double gemerkt =
        s.Wandstaerke >= 0 && s.Wandstaerke < static_cast<int>(alt.size()) ? alt[static_cast<std::size_t>(s.Wandstaerke)] : 0.0;
    s.Durchmesser = rohr;
    const std::vector<double> neu = Wandstaerken(rohr);
    s.Wandstaerke = WandstaerkeNachWechsel(gemerkt, neu);
    const double D = rohr >= 0 && rohr < AnzahlStahlrohre ? Stahlrohre()[static_cast<std::size_t>(rohr)].D : 0.0;
    // Table sizes are in mm: D = 114.3 becomes 0.1143 m, and the radius 0.05715 m follows.
    SetzeKreisDurchmesser(s, ZahlZuText(5, 1, D / 1000));
    // Reads the list through s.Durchmesser, so the new diameter must already be stored.
    WaehleWandstaerke(s, s.Wandstaerke);
}

void WaehleWandstaerke(LinearSeite& s, int item)
{
    const std::vector<double> liste = Wandstaerken(s.Durchmesser);
    // An item outside the list counts as none chosen and writes a thickness of 0, with which a
    // tube has ri = r and no area.
    s.Wandstaerke = item >= 0 && item < static_cast<int>(liste.size()) ? item : -1;
    const double t = s.Wandstaerke >= 0 ? liste[static_cast<std::size_t>(s.Wandstaerke)] : 0.0;
    s.KreisT = ZahlZuText(5, 1, t / 1000);
}

void SetzeKreisRadius(LinearSeite& s, const std::string& r)
{
    // The given text is kept as typed and only its counterpart is formatted, so typing in one edit
    // does not rewrite that edit.
    s.KreisR = r;
    s.KreisD = ZahlZuText(8, 1, 2 * TextZuZahl(r));
}

void SetzeKreisDurchmesser(LinearSeite& s, const std::string& d)
{
    s.KreisD = d;
    s.KreisR = ZahlZuText(8, 1, TextZuZahl(d) / 2);
}

} // namespace rahmex
