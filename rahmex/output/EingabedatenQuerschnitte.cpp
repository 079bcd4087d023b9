/*
 * Lists the cross-sections with their geometry, stiffnesses, materials and reinforcement.
 * EingabedatenQuerschnitte runs the usage marking, then writes a heading for each section and
 * hands it to the writer for its type; one type goes to EingabedatenSchleuderbetonBrand. The
 * writers share small helpers and append to one string. What an ExtraVar slot, Breite or Hoehe
 * holds depends on section type and shape, so an index must be read within its own writer and not
 * carried over to another. Typ2 can also change the section it lists.
 */
#include <cmath>
#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/Eingabedaten.h"
#include "rahmex/output/EingabedatenSchleuderbeton.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/shell/Auswahl.h"

// Cross-section section of the input listing.
namespace rahmex {

namespace {

const std::string NL = "\r\n";

std::string t(int d, double x) { return ZahlZuText(d, 1, x); }
std::string f(int d, double x) { return ZahlZuText(d, 0, x); }
// The shape code is kept as a double among the other ExtraVar values; rounding it, rather than
// truncating, gives the right case label even if the value lies slightly below the whole number.
int Form(const TQuerschnitt& q) { return static_cast<int>(std::lround(q.ExtraVar[QSForm::Slot])); }

std::string BaustoffName(int nr)
{
    // nr counts from 0, unlike the numbers printed in the listing. The validity check comes first,
    // so a section without a usable material still gets a line, with "?" as the name.
    return BaustoffListe.Gueltig(nr) ? BaustoffListe[nr].Name : "?";
}

// Characters von .. von + anzahl - 1 (from 1) of s, as far as s reaches.
std::string Teil(const std::string& s, std::size_t von, std::size_t anzahl)
{
    // substr throws when its start lies beyond the end, so a start past the text gives an empty
    // string instead. An end past the text is harmless, since substr cuts it off. von must be at
    // least 1.
    return von - 1 < s.size() ? s.substr(von - 1, anzahl) : std::string();
}

void Steifigkeiten(std::string& x, const TQuerschnitt& q)
{
    x += "       EI = " + t(3, q.EI) + " kNm²  GA = " + t(3, q.GA) + " kN  EA = " + t(3, q.EA) + " kN" + NL;
}

void Materialien(std::string& x, const TQuerschnitt& q)
{
    x += SprachText("       Beton     :  ", "       Concrete  :  ") + BaustoffName(q.MaterialBeton) + NL;
    x += SprachText("       Bewehrung :  ", "       Reinforce.:  ") + BaustoffName(q.MaterialStahl) + NL;
}

// Slots 2 and 3 have this meaning for the types that call it, Typ2 and Typ3.
void Schwinden(std::string& x, const TQuerschnitt& q)
{
    x += SprachText("       Schwinden eps.s = ", "       Shrinkage eps.s = ") + t(4, q.ExtraVar[2]) +
         SprachText(" mm/m     Kriechen phi = ", " mm/m     Creep phi = ") + t(4, q.ExtraVar[3]) + NL;
}

void BH(std::string& x, const std::string& de, const std::string& en, double b, double h)
{
    x += SprachText(de, en) + f(3, b) + " m / " + f(3, h) + " m" + NL;
}

// Caption of each section type in the list of sections.
struct QSTypText {
    int Typ;
    const char* De;
    const char* En;
};
constexpr QSTypText QSTypTexte[] = {
    {QSTyp::Linear, "Lin-Elast:    ", "Lin-Elast:    "},
    {QSTyp::Stahlbeton, "Nicht-Linear: ", "Non-Linear:   "},
    {QSTyp::Sektra2Datei, "Sektra2:      ", "Sektra2:      "},
    {QSTyp::Bemessung, "Bemessung:    ", "Design:       "},
    {QSTyp::SchleuderbetonTemp, "Schleuderbeton: ", "Schleuderbeton: "},
    {QSTyp::Schleuderbeton, "Schleuderbeton: ", "Schleuderbeton: "},
    {QSTyp::MkLinie, "M-k-Linie:    ", "M-k-Curve:    "},
};

std::string QSTypEtikett(int typ)
{
    for (const auto& e : QSTypTexte)
        if (e.Typ == typ)
            return SprachText(e.De, e.En);
    // A type without an entry gets no caption, and its name then follows the number directly.
    return "";
}

void Typ1(std::string& x, const TQuerschnitt& q)
{
    const auto& e = q.ExtraVar;
    // The shear modulus is derived, not stored: G = E / (2 * mue + 2). E = 210000 and mue = 0.3
    // give 210000 / 2.6, about 80769 N/mm².
    x += "       E = " + t(3, e[20]) + " N/mm²    mue = " + t(3, e[23]) + "     G = " + t(3, e[20] / (2 * e[23] + 2)) +
         " N/mm²" + NL;
    Steifigkeiten(x, q);
    switch (Form(q)) {
    case QSForm::Rechteck:
        if (e[18] == 0) {
            BH(x, "       Rechteck b / h = ", "       Rectangle b / h = ", e[16], e[17]);
        } else {
            x += SprachText("       Hohlkasten b / h = ", "       Hollow box girder b / h = ") + f(3, e[16]) + "m / " +
                 f(3, e[17]) + " m" + NL;
            x += SprachText("       Wanddicke  t = ", "       Wall thickness t = ") + f(3, e[18]) + " m" + NL;
        }
        break;
    case QSForm::Kreis:
        if (e[18] == 0) {
            x += SprachText("       Kreis r = ", "       Circle r = ") + f(3, e[16]) + " m" + NL;
        } else {
            x += SprachText("       Kreisring r = ", "       Circular ring r = ") + f(3, e[16]) + "m" + NL;
            x += SprachText("       Wanddicke t = ", "       Wall thickness t = ") + f(3, e[18]) + " m" + NL;
        }
        break;
    case QSForm::Plattenbalken:
        x += SprachText("       Plattenbalken", "       T-Beam") + NL;
        BH(x, "       b.1 / h.1 = ", "       b.1 / h.1 = ", e[16], e[17]);
        BH(x, "       b.2 / h.2 = ", "       b.2 / h.2 = ", e[18], e[19]);
        BH(x, "       b.3 / h.3 = ", "       b.3 / h.3 = ", e[21], e[22]);
        break;
    case QSForm::Walzprofil: {
        const auto& tabelle = Walzprofiltabelle();
        // The position in the profile table counts from 0 and is stored as a double. It is checked
        // as a signed number before the cast, because a negative value would turn into a huge
        // index.
        const long nr = std::lround(e[18]);
        const std::string p = nr >= 0 && nr < static_cast<long>(tabelle.size()) ? tabelle[static_cast<std::size_t>(nr)] : "?";
        // Table entries have fixed columns: characters 1 to 8 are the name, 9 to 13 the height and
        // 14 to 17 the width. For the fallback "?" the name prints as "?" and both dimensions stay
        // empty, because Teil starts beyond the text.
        x += SprachText("       Walzprofil ", "       Rolled section ") + Teil(p, 1, 8) + NL;
        x += "       h =" + Teil(p, 9, 5) + " mm   b =" + Teil(p, 14, 4) + " mm" + NL;
        break;
    }
    case QSForm::Querschnittswerte:
        x += SprachText("       Frei definierte Querschnittswerte", "       User defined cross-section") + NL;
        x += "       I   = " + f(6, e[18]) + " m^4" + NL;
        x += "       A   = " + f(6, e[16]) + " m² / A(Q.z) = " + f(6, e[17]) + " m²" + NL;
        x += "       W.o = " + f(6, e[21]) + " m³ / W.u    = " + f(6, e[22]) + " m³" + NL;
        break;
    default: break;
    }
    // A limit of zero or below counts as not given and is not listed.
    if (e[26] > 0) x += "       sigma.max = " + t(5, e[26]) + " N/mm²" + NL;
}

// Takes the section by non-const reference because it may write to it: a shape slot holding
// Steifigkeiten is set to Rechteck in the model's own list, so the change outlasts the listing.
// This has to happen before Form reads the slot, or none of the shape branches would match.
void Typ2(std::string& x, TQuerschnitt& q)
{
    auto& e = q.ExtraVar;
    if (e[QSForm::Slot] == QSForm::Steifigkeiten) e[QSForm::Slot] = QSForm::Rechteck;
    const int form = Form(q);
    if (form == QSForm::Rechteck) {
        // A recess needs both dimensions. The product is zero as soon as one of them is, so 0.30
        // by 0 is listed as a solid rectangle.
        if (e[18] * e[19] == 0) {
            BH(x, "       Rechteck b / h = ", "       Rectangle b / h = ", q.Breite, q.Hoehe);
        } else {
            x += SprachText("       Rechteck-Hohlkasten", "       Hollow box girder") + NL;
            BH(x, "       Querschnitt b / h = ", "       Dimensions b / h = ", q.Breite, q.Hoehe);
            x += SprachText("       Aussparung  b / h = ", "       Recess  b / h = ") + f(3, e[18]) + "m / " + f(3, e[19]) + " m" + NL;
        }
    } else if (form == QSForm::Kreis) {
        // For a circle Breite holds the outer radius, not a width or diameter, and slot 18 the
        // inner radius, with 0 for a solid circle.
        if (e[18] == 0)
            x += SprachText("       Kreis r = ", "       Circle r = ") + f(3, q.Breite) + " m" + NL;
        else
            x += SprachText("       Kreisring r.a = ", "       Circular ring r.a = ") + f(3, q.Breite) + "m  /  r.i = " +
                 f(3, e[18]) + " m" + NL;
    } else if (form == QSForm::Plattenbalken) {
        x += SprachText("       Plattenbalken", "       T-Beam") + NL;
        BH(x, "       Platte b / h = ", "       Slab b / h = ", q.Breite, q.Hoehe);
        BH(x, "       Steg   b / h = ", "       Web  b / h = ", e[18], e[19]);
    }
    if (form == QSForm::Kreis) {
        x += SprachText("       Bewehrung   A.s = ", "       Reinforcement A.s = ") + t(3, q.As1) + " cm²   d.1 = " + t(3, q.d1) + " m" + NL;
    } else {
        // Layers without steel are left out, so a section with bottom reinforcement alone gets one
        // line. The circle above has a single layer, As1 at d1, and prints it even when it is
        // zero.
        if (q.As1 != 0)
            x += SprachText("       Bew. unten   A.s1 = ", "       Reinf.bot.   A.s1 = ") + t(3, q.As1) + " cm²   d.1 = " + t(3, q.d1) + " m" + NL;
        if (q.As2 != 0)
            x += SprachText("       Bew. oben    A.s2 = ", "       Reinf.top    A.s2 = ") + t(3, q.As2) + " cm²   d.2 = " + t(3, q.d2) + " m" + NL;
        if (q.AsSeite != 0)
            x += SprachText("       Bew. seitl.  A.sSeite = ", "       Reinf.side   A.sSide = ") + t(3, q.AsSeite) + " cm²" + NL;
    }
    Materialien(x, q);
    Schwinden(x, q);
    // Slot 6 holds the reduction, not the remaining share: 0.4 prints as 60 % of f.ct,0, and 0 as
    // the full 100 %.
    x += SprachText("       Betonzugfestigkeit   f.ct,eff = ", "       Tensile strength concrete f.ct,eff = ") +
         t(2, (1 - e[6]) * 100) + "% * f.ct,0" + NL;
    if (e[7] != 0)
        x += SprachText("       Bewehrung vorgespannt mit eps.p = ", "       Reinforcement pre-stressed with eps.p = ") +
             t(3, e[7]) + " mm/m" + NL;
}

void Typ3(std::string& x, const TQuerschnitt& q)
{
    const auto& e = q.ExtraVar;
    x += SprachText("       Datei :   ", "       File :   ") + q.Sektra2Name + NL;
    Schwinden(x, q);
    x += SprachText("       Betonzugfestigkeit   f.ct,eff = ", "       Tensile strength concrete f.ct,eff = ") +
         t(2, (1 - e[6]) * 100) + "% * f.ct,0" + NL;
    // Slot 4 is read as GA in two of the three modes; without shear deformation it is ignored and
    // GA is given as infinite. Another mode value adds no line.
    if (e[Schubmodus::Slot] == Schubmodus::Ohne)
        x += SprachText("       Schubsteifigkeit GA = oo (Vernachlässigung der Schubverformung)",
                        "       Shear stiffness GA = oo (neglect shear deformation)") + NL;
    else if (e[Schubmodus::Slot] == Schubmodus::AusGA)
        x += SprachText("       Schubsteifigkeit GA = ", "       Shear stiffness GA = ") + t(3, e[4]) + " kN" + NL;
    else if (e[Schubmodus::Slot] == Schubmodus::Abgemindert)
        x += SprachText("       Schubsteifigkeit GA = ", "       Shear stiffness GA = ") + t(3, e[4]) +
             SprachText(" kN mit Abminderung", " kN with reduction") + NL;
}

// The design type lists where the reinforcement lies but no steel areas. Its outer dimensions come
// from slots 16 and 17, whereas Typ2 takes them from Breite and Hoehe.
void Typ4(std::string& x, const TQuerschnitt& q)
{
    const auto& e = q.ExtraVar;
    x += "       E = " + t(3, e[20]) + " N/mm²" + NL;
    Steifigkeiten(x, q);
    const int form = Form(q);
    if (form == QSForm::Rechteck) {
        if (e[18] == 0) {
            BH(x, "       Rechteck b / h = ", "       Rectangle b / h = ", e[16], e[17]);
        } else {
            BH(x, "       Hohlkasten, außen b / h = ", "       Hollow box girder b / h = ", e[16], e[17]);
            BH(x, "       Aussparung, innen b / h = ", "       Recess            b / h = ", e[18], e[19]);
        }
    } else if (form == QSForm::Kreis) {
        if (e[18] == 0) {
            x += SprachText("       Kreis r = ", "       Circle r = ") + f(3, e[16]) + " m" + NL;
        } else {
            // Slot 18 is the inner radius here, while Typ1 reads the same slot of a ring as its
            // wall thickness.
            x += SprachText("       Kreisring    r.a = ", "       Circular ring r.o = ") + f(3, e[16]) + "m" + NL;
            x += SprachText("       Radius innen r.i = ", "       Inner radius  r.i = ") + f(3, e[18]) + " m" + NL;
        }
    } else if (form == QSForm::Plattenbalken) {
        x += SprachText("       Plattenbalken", "       T-Beam") + NL;
        BH(x, "       Platte b / h = ", "       Slab b / h = ", e[16], e[17]);
        BH(x, "       Steg   b / h = ", "       Web  b / h = ", e[18], e[19]);
    }
    if (form == QSForm::Kreis) {
        x += SprachText("       Bewehrung gleichmäßig um den Umfang verteilt",
                        "       Reinforcement equal distributed at circumference") + NL;
        x += "       d.1 = " + f(3, q.d1) + " m" + NL;
    } else {
        std::string art;
        if (q.TypR == Bewehrungsart::Einseitig)
            art = SprachText("       R1 - einseitige Bewehrung jeweils auf der Zugseite (+/- M.y)",
                             "       R1 - Reinforcement at one side (at tensile side, +/- M.y)");
        else if (q.TypR == Bewehrungsart::Beidseitig)
            art = SprachText("       R2 - Bewehrung mit A.s,unten = A.s,oben = 1/2 * A.s,ges",
                             "       R2 - Reinforcement with A.s,bottom = A.s,top = 1/2 * A.s,tot");
        else if (q.TypR == Bewehrungsart::Umlaufend)
            art = SprachText("       R4 - Gleichmäßig an den Querschnittsrändern verteilte Bewehrung",
                             "       R4 - Reinforcement equal distributed at all sides");
        // The edge distances belong to the arrangement text, so with an unlisted TypR both are
        // dropped together.
        if (!art.empty())
            x += art + NL + SprachText("       d.unten = ", "       d.bottom = ") + f(3, q.d1) +
                 SprachText(" m / d.oben = ", " m / d.top = ") + f(3, q.d2) + " m" + NL;
    }
    Materialien(x, q);
}

// Breite and Hoehe hold the outer and inner diameter here, not width and height, and not a radius
// as for the circle in Typ2.
void Typ6(std::string& x, const TQuerschnitt& q)
{
    const auto& e = q.ExtraVar;
    x += SprachText("       Außendurchmesser D.a = ", "       Outer diameter D.a = ") + f(3, q.Breite) + " m" + NL;
    x += SprachText("       Innendurchmesser D.i = ", "       Inner diameter D.i = ") + f(3, q.Hoehe) + " m" + NL;
    x += SprachText("       Beton     :  ", "       Concrete  :  ") + BaustoffName(q.MaterialBeton) + NL + NL;
    for (int l = 1; l <= 3; ++l) {
        // Each layer takes six slots in a row from b: material, bar diameter, number of bars, d.1,
        // eps.v and steel area. Layer 2 starts at 26, so its diameter is in 27, its number in 28
        // and its area in 31. The area is printed as stored, not worked out from number and
        // diameter, so the two can differ if only one is changed.
        const int b = 10 * l + 6; // material slot 16, 26, 36
        const std::string nr = std::to_string(l);
        x += SprachText("       Bewehrung " + nr + " :  ", "       Reinforce. " + nr + " :  ") +
             BaustoffName(static_cast<int>(std::trunc(e[b]))) + NL;
        x += "                      A.s" + nr + "  = " + ZahlZuText(0, 1, e[b + 2]) + " x D " + t(3, e[b + 1]) + " mm = " +
             f(2, e[b + 5]) + " cm²" + NL;
        x += "                      d.1   = " + t(4, e[b + 3]) + " m" + NL;
        x += "                      eps.v = " + t(4, e[b + 4]) + " mm/m" + NL;
    }
}

} // namespace

void EingabedatenQuerschnitte(std::string& text)
{
    EingabedatenRahmen(text, "========================  Querschnitte  =====================================",
                       "=======================  Cross-Sections  ====================================");
    // Must stay ahead of the loop, which reads Benutzt for the star and for the "not used" line.
    MarkiereBenutzteQuerschnitte();
    for (int n = 0; n < QSListe.Count(); ++n) {
        // A non-const reference, because Typ2 may correct the stored shape.
        TQuerschnitt& q = QSListe[n];
        const std::string etikett = QSTypEtikett(q.Typ);
        text += std::string(q.Benutzt ? "*" : " ") + IntZuTextBreite(n + 1, 3) + " - " + etikett + q.Name + NL;
        if (!q.Benutzt) text += SprachText("       Querschnitt nicht benutzt", "       Cross-section not used") + NL;
        switch (q.Typ) {
        case QSTyp::Linear: Typ1(text, q); break;
        case QSTyp::Stahlbeton: Typ2(text, q); break;
        case QSTyp::Sektra2Datei: Typ3(text, q); break;
        case QSTyp::Bemessung: Typ4(text, q); break;
        case QSTyp::SchleuderbetonTemp: EingabedatenSchleuderbetonBrand(text, q); break;
        case QSTyp::Schleuderbeton: Typ6(text, q); break;
        case QSTyp::MkLinie: text += "       Querschnittstyp noch nicht definiert !!!" + NL; break;
        default: break;
        }
        text += NL;
    }
}

} // namespace rahmex
