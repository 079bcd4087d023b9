/*
 * Builds a section name from the texts in the input fields, with a separate builder for each page
 * that AutomatischerName can dispatch to. The fields are converted to numbers and formatted again,
 * so the name shows rounded values and not the typed text. The helpers U, T and C differ in blanks
 * and trailing zeros, and the fixed texts around them are spaced to match. Nothing is stored; the
 * caller receives the name.
 */
#include "rahmex/sections/Querschnittsname.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Bewehrungsstab.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/StahlbetonWerte.h"
#include "rahmex/sections/Stahlrohre.h"

namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }
// Drops the sign, for inputs whose sign should not show in the name.
double B(const std::string& t) { return std::fabs(TextZuZahl(t)); }
// Fixed decimals, a non-negative number with its leading blank.
std::string U(int n, double x) { return ZahlZuText(n, 0, x); }
// Trailing zeros removed.
std::string T(int n, double x) { return ZahlZuText(n, 1, x); }
// Fixed decimals without surrounding blanks.
std::string C(int n, double x) { return platform::Trimme(ZahlZuText(n, 0, x)); }

std::string Stahlrohrname(const LinearSeite& s)
{
    // An index outside the tables leaves the diameter or the thickness blank in the name instead
    // of reading past the end.
    std::string d, t;
    if (s.Durchmesser >= 0 && s.Durchmesser < AnzahlStahlrohre)
        d = ZahlZuText(1, 1, Stahlrohre()[static_cast<std::size_t>(s.Durchmesser)].D);
    const std::vector<double> w = Wandstaerken(s.Durchmesser);
    if (s.Wandstaerke >= 0 && s.Wandstaerke < static_cast<int>(w.size()))
        t = ZahlZuText(1, 1, w[static_cast<std::size_t>(s.Wandstaerke)]);
    return SprachText("Stahlrohr ", "Steel tube ") + "d = " + d + " mm,  t = " + t + " mm";
}

std::string Linear(const LinearSeite& s)
{
    std::string n;
    switch (s.Blatt) {
    case LinBlatt::Rechteck: {
        const double b = Z(s.RechteckB), h = Z(s.RechteckH), t = Z(s.RechteckT);
        if (s.Hohlkasten) {
            // Wall thicknesses above 5 cm are written in metres, thinner ones in millimetres: t =
            // 0.01 with b = 0.3 gives "300 / ... / 10 mm". The metre texts end in "=" without a
            // blank because U brings its own.
            if (std::fabs(t) > 0.05)
                n = SprachText("Rechteck-Hohlkasten b/h/t =", "Hollow Girder b/h/t =") + U(3, b) + " /" + U(3, h) +
                    " /" + U(3, t) + " m";
            else
                n = SprachText("Rechteck-Hohlkasten b/h/t = ", "Hollow Girder b/h/t = ") + T(3, 1000 * b) + " / " +
                    T(3, 1000 * h) + " / " + T(3, 1000 * t) + " mm";
        } else if (std::min(std::fabs(b), std::fabs(h)) > 0.05) {
            // The solid rectangle goes by its smaller side: 0.3 / 0.5 stays in metres, 0.02 / 0.5
            // becomes "20 / 500 mm".
            n = SprachText("Rechteck b / h =", "Rectangle b / h =") + U(3, b) + " /" + U(3, h) + " m";
        } else {
            n = SprachText("Rechteck b / h = ", "Rectangle b / h = ") + T(3, 1000 * b) + " / " + T(3, 1000 * h) + " mm";
        }
        break;
    }
    case LinBlatt::Kreis: {
        const double r = B(s.KreisR), t = Z(s.KreisT);
        // A tube from the steel tube tables is named by its table entries; the radius and
        // thickness fields are ignored for it.
        if (s.Rohr == RohrTyp::Stahlrohr)
            n = Stahlrohrname(s);
        else if (s.Rohr == RohrTyp::Rohr && t > 0.05)
            n = SprachText("Kreisring d =", "Circ. Ring d =") + U(3, 2 * r) + " m,  t =" + U(3, t) + " m";
        else if (s.Rohr == RohrTyp::Rohr)
            n = SprachText("Rohr d = ", "Tube d = ") + T(3, 2000 * r) + " mm,  t = " + T(3, 1000 * t) + " mm";
        else if (r > 0.05)
            n = SprachText("Kreis d =", "Circle d =") + U(3, 2 * r) + " m";
        else
            n = SprachText("Kreis d = ", "Circle d = ") + T(3, 2000 * r) + " mm";
        break;
    }
    // Overall dimensions of the three stacked rectangles: the largest width and the sum of the
    // heights.
    case LinBlatt::Plattenbalken:
        n = SprachText("Plattenb. b.ges/h.ges =", "T-Beam b.tot/h.tot =") +
            U(2, std::max({B(s.PB_B1), B(s.PB_B2), B(s.PB_B3)})) + " /" +
            U(2, B(s.PB_H1) + B(s.PB_H2) + B(s.PB_H3)) + " m";
        break;
    case LinBlatt::Walzprofil: {
        const auto& tab = Walzprofiltabelle();
        const std::string z = s.Profil >= 0 && s.Profil < static_cast<int>(tab.size())
                                  ? tab[static_cast<std::size_t>(s.Profil)] : std::string();
        // A table row begins with eight characters of designation followed by five of height. The
        // length checks keep a short row, or the empty one of an invalid selection, from making
        // substr throw.
        n = SprachText("Walzprofil ", "Rolled Section ") + z.substr(0, std::min<std::size_t>(8, z.size())) +
            SprachText(" mit h = ", " with h = ") + platform::Trimme(z.size() > 8 ? z.substr(8, 5) : std::string()) +
            " mm";
        if (!s.StarkeAchse) n += SprachText(", quer", ", transverse");
        break;
    }
    default: n = SprachText("Querschnitt EI = ", "Section EI = ") + BerechneLinElWerte(s).EditEI + " kNm²"; break;
    }
    // Added for any shape once a positive stress limit is entered; the text is taken as typed.
    if (Z(s.MaxSigma) > 0) n += ", f.y = " + platform::Trimme(s.MaxSigma) + " N/mm²";
    return n;
}

std::string Stahlbeton(const StahlbetonSeite& s)
{
    std::string n;
    const double b = Z(s.Breite1), h = Z(s.Hoehe1), b2 = Z(s.Breite2), h2 = Z(s.Hoehe2);
    switch (s.Form) {
    case BetonForm::Kreis:
        // The second width field serves as the inner radius of a circle; a value other than zero
        // makes it a ring.
        if (b2 != 0)
            n = SprachText("Kreisring r=", "Circ.ring r=") + C(2, b) + "/" + C(2, b2) + "m, ";
        else
            n = SprachText("Kreis r = ", "Circle r = ") + U(2, b) + "m, ";
        break;
    case BetonForm::Plattenbalken:
        n = SprachText("PB b/h =", "TB b/h =") + U(2, std::max(b, b2)) + "/" + C(2, h + h2) + "m, ";
        break;
    default:
        n = "R" + std::to_string(Bewehrungsart::Gezeigt(s.Bewehrung)) + " b/h =" + U(2, b) + "/" +
            C(2, h) + "m, ";
        break;
    }
    double as = Z(s.As1);
    // Top and side areas count only for arrangements that have them, so values left in unused
    // fields do not enter the total.
    if (Bewehrungsart::MitOberseite(s.Bewehrung)) as += Z(s.As2);
    if (s.Bewehrung == Bewehrungsart::Umlaufend) as += Z(s.AsSeite);
    return n + "A.s,tot =" + C(1, as) + "cm²";
}

std::string Bemessung(const BemessungSeite& s)
{
    const double b = Z(s.Breite3), h = Z(s.Hoehe3), b2 = Z(s.Breite4), h2 = Z(s.Hoehe4);
    switch (s.Form) {
    case BetonForm::Kreis: return SprachText("Bem.-Kreis r =", "Desg.Circle r =") + U(3, b) + " m";
    case BetonForm::Plattenbalken:
        // As in Stahlbeton, the widest part and the total height describe the T-beam.
        return SprachText("Bem.-PB. b.ges/h.ges =", "Desg-TB. b.tot/h.tot =") + U(2, std::max(b, b2)) + " /" +
               U(2, h + h2) + " m";
    default: return SprachText("Bem.-Re. b/h =", "Desg.Re. b/h =") + U(3, b) + " /" + U(3, h) + " m";
    }
}

std::string SB(const SBSeite& s)
{
    std::string n = "SB D.a = " + C(2, Z(s.Da));
    if (s.Form == SBForm::Ellipse) n += " / " + C(2, Z(s.Da2)) + " ";
    n += "m / D.i = " + C(3, Z(s.Di)) + "m ";
    const int art[2] = {s.Stahl1, s.Stahl2}, groesse[2] = {s.DMA1, s.DMA2}, anzahl[2] = {s.AnzA1, s.AnzA2};
    for (int l = 0; l < 2; ++l) {
        // Starts at zero for each layer, so values from the first cannot carry over to the second.
        double a = 0.0, d = 0.0;
        BewehrungsstabWerte(art[l], groesse[l], a, d);
        a *= anzahl[l];
        // Layers without steel are left out, but the number stays that of the layer: with only the
        // second one filled the name shows index 2. The factor 1e4 turns m² into cm².
        if (a > 0)
            n += std::string(art[l] == StabArt::Litze ? " / A.p" : " / A.s") + std::to_string(l + 1) + " = " +
                 C(2, a * 1e4) + "cm²";
    }
    return n;
}

std::string SB2(const SB2Seite& s)
{
    std::string n = "SB D.a = " + C(2, Z(s.Daussen)) + "m / D.i = " + C(3, Z(s.Dinnen)) + "m / A.s =";
    for (int g = 1; g <= 3; ++g) {
        const double d = Z(s.Gruppe[g].DM);
        // Diameter in mm to area in cm²: ten bars of 12 mm give 144 / 400 · π · 10 = 11.31. Groups
        // are counted from 1, and an empty group shows as zero, so the three places stay fixed.
        n += U(2, d * d / 400.0 * std::numbers::pi * Z(s.Gruppe[g].Anz));
        n += g < 3 ? " /" : " cm²";
    }
    return n;
}

} // namespace

std::optional<std::string> AutomatischerName(const EditorSeiten& s)
{
    switch (s.Seite) {
    case QSSeite::Linear: return Linear(s.Linear);
    case QSSeite::Stahlbeton: return Stahlbeton(s.Stahlbeton);
    case QSSeite::Sektra2: {
        const std::string& d = s.Sektra2.Datei;
        // Cuts the four characters of the extension; a shorter file name gives an empty name,
        // which is not the same as none.
        return d.size() >= 4 ? d.substr(0, d.size() - 4) : std::string();
    }
    case QSSeite::Bemessung: return Bemessung(s.Bemessung);
    case QSSeite::SB: return SB(s.SB);
    case QSSeite::SB2: return SB2(s.SB2);
    default: return std::nullopt;
    }
}

} // namespace rahmex
