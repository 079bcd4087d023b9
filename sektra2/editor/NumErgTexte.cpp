/*
 * Builds the numeric-results text in German or English from rows of ErgebnisWerte, which must
 * already hold the results when a text is asked for. The four functions returning a whole text
 * write a heading and their own inputs, then pass the string to ErgebnisDehn, which appends the
 * shared body in a fixed order. ErgebnisDehnAlleLF instead appends one block per call to a string
 * that the caller keeps from load case to load case. NumErgSchalter decides in both paths whether
 * stresses, materials and legend are added.
 */
#include "sektra2/editor/NumErgTexte.h"

#include "sektra2/editor/AusgabeMaterialien.h"
#include "sektra2/editor/AusgabeSpannungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <cmath>

namespace sektra2 {

NumErgAnzeige NumErgSchalter;

namespace {

std::string E(double x) { return ZahlZuText10Exp(x); }
std::string F4(double x) { return ZahlZuText(4, 0, x); }
// Rows used here: 1 given forces, 2 integrated forces, 4 zero line, 5 strain plane, 6 edge
// strains. The values stand in columns 1 to 3. The result is a reference into the shared table, so
// it shows what the last calculation left there.
const auto& Zeile(int i) { return ErgebnisWerte[static_cast<std::size_t>(i)]; }

// Colons mark the forces that were given. IntegrierteKraefte writes the same three labels with
// equals signs, so the two lines can be told apart when one follows the other.
std::string GegebeneKraefte()
{
    const auto& r = Zeile(1);
    return " N        : " + E(r[1]) + "    M.y      : " + E(r[2]) + "    M.z      : " + E(r[3]) + CRLF;
}

std::string IntegrierteKraefte()
{
    const auto& r = Zeile(2);
    return " N        = " + E(r[1]) + "    M.y      = " + E(r[2]) + "    M.z      = " + E(r[3]) + CRLF;
}

// Ends with a blank line, so the next block is appended without a separator of its own.
std::string EbenenZeilen()
{
    const auto& e = Zeile(5);
    const auto& r = Zeile(6);
    return " eps.0    = " + E(e[1]) + "    deps/dy  = " + E(e[2]) + "    deps/dz  = " + E(e[3]) + CRLF +
           " eps.2b   = " + E(r[1]) + "    eps.1b   = " + E(r[2]) + "    eps.1s   = " + E(r[3]) + CRLF + CRLF;
}

// n must not be negative, because the cast would turn it into a huge length.
std::string Strich(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

} // namespace

std::string NulllinienZeile(const std::string& einzug, bool zLuecke)
{
    // An axis intersection of magnitude 1e9 or more counts as not existing, as when the zero line
    // runs parallel to that axis. A NaN fails the comparison too and is left out in the same way.
    const auto& r = Zeile(4);
    std::string s = einzug + "alpha.0  = " + E(r[1]);
    // The 25 blanks replace the 15 characters of the label and leave ten for the number, which
    // keeps z.0 in its column when y.0 is missing.
    s += std::fabs(r[2]) < 1e9 ? "    y.0      = " + E(r[2]) : std::string(25, ' ');
    if (std::fabs(r[3]) < 1e9) s += "    z.0      = " + E(r[3]);
    else if (zLuecke) s += std::string(25, ' ');
    return s;
}

std::string NumErgLegende()
{
    // The names explained here are the labels written by NulllinienZeile and EbenenZeilen; a label
    // renamed there has to be renamed here in both languages.
    return SprachText("Legende der numerischen Ergebnisse:", "Description of numerical results:") + CRLF + Strich(77) +
           CRLF +
           SprachText("   alpha.0   = Winkel der Verkrümmungsrichtung",
                      "   alpha.0   = angle of strain-zero-line / angle of curvature") + CRLF +
           SprachText("   y.0 / z.0 = Schnittpunkte der Dehnungsnulllinie mit den Koordinatenachsen",
                      "   y.0 / z.0 = intersections of strain-zero-line with coordinate axes") + CRLF +
           SprachText("   eps.0     = Dehnung im Koordinatenursprung", "   eps.0     = strain at origin of coordinate system") +
           CRLF +
           SprachText("   deps/dy, deps/dz = Verkrümmung in y- und in z-Richtung",
                      "   deps/dy, deps/dz = curvature in y- and in z-direction") + CRLF +
           SprachText("   eps.2b    = Betondehnung auf der Druckseite", "   eps.2b    = concrete strain at compression side") +
           CRLF +
           SprachText("   eps.1b    = Betondehnung auf der Zugseite", "   eps.1b    = concrete strain at tensile side") + CRLF +
           SprachText("   eps.1s    = Stahldehnung auf der Zugseite", "   eps.1s    = steel strain at tensile side") + CRLF +
           Strich(77) + CRLF;
}

// Only appends, so the heading already in Text stays in front. The reference point follows the
// forces directly because the moments are meaningful only together with it.
void ErgebnisDehn(std::string& Text)
{
    Text += IntegrierteKraefte();
    Text += SprachText(" Schnittgrößen wurden auf den Punkt (", " Forces are related to reference point (") +
            F4(BezugspunktY) + "/" + F4(BezugspunktZ) + SprachText(") bezogen.", ").") + CRLF + CRLF;
    Text += NulllinienZeile(" ", true) + CRLF + CRLF;
    Text += EbenenZeilen();
    if (NumErgSchalter.Spannungen) AusgabeSpannungen(Text);
    if (NumErgSchalter.Baustoffe) AusgabeMaterialien(Text);
    if (NumErgSchalter.Legende) Text += NumErgLegende();
}

std::string Ergebnis01bText(int GrenzDehnung, double eps0, double ky, double kz)
{
    // The plane is the input in this case, so the heading repeats the caller's eps0, ky and kz and
    // there is no line of given forces. The plane printed further down comes from ErgebnisWerte
    // instead.
    std::string t = SprachText("Resultierende Schnittgrößen aus Dehnungszustand mit folgender Dehnungsebene",
                               "Resulting forces for given strain distribution according to equation") + CRLF +
                    "    eps.0    = " + E(eps0) + "   deps/dy   = " + E(ky) + "   deps/dz   = " + E(kz) + CRLF;
    // Only the value 1 means that the limits are kept; any other value gives the warning.
    t += GrenzDehnung == 1 ? SprachText("Grenzdehnungen werden eingehalten.", "Resulting strains below ultimate strains")
                           : SprachText("Grenzdehnungen werden überschritten, Dehnungszustand unzulässig !!!",
                                        "Ultimate strain exceeded, strain distribution not valid !!!");
    t += CRLF + CRLF;
    ErgebnisDehn(t);
    return t;
}

std::string Ergebnis02Text()
{
    std::string t = SprachText("Dehnungszustand für gegebene Schnittgrößen", "Strain distribution for forces") + CRLF +
                    CRLF + GegebeneKraefte();
    ErgebnisDehn(t);
    return t;
}

std::string Ergebnis03Text(double Gamma)
{
    // Gamma is printed as passed in, while the forces below it are read from row 1 of the table.
    std::string t =
        SprachText("Sicherheitsnachweis und zugehöriger Dehnungszustand", "Safety factor and resulting strain distribution") +
        CRLF +
        SprachText("Sicherheitsfaktor bis zum Erreichen des Grenzzustandes der Tragfähigkeit",
                   "Safety factor for reaching the bearing capacity of cross-section") +
        CRLF + " gamma    = " + E(Gamma) + CRLF + CRLF + GegebeneKraefte();
    ErgebnisDehn(t);
    return t;
}

std::string Ergebnis04Text(double FaktorBew)
{
    std::string t = SprachText("Bemessung des Querschnitts und zugehöriger Dehnungszustand",
                               "Design of reinforcement and resulting strain distribution") + CRLF +
                    SprachText("Faktor für die ausgewählten Bewehrungsgruppen = ",
                               "Factor of reinforcement for chosen reinforcement groups = ") +
                    E(FaktorBew) + CRLF + CRLF + GegebeneKraefte();
    ErgebnisDehn(t);
    return t;
}

// Meant to be called once per load case with the same Text, after AktLast has been set and
// ErgebnisWerte filled for that case.
void ErgebnisDehnAlleLF(std::string& Text)
{
    // The position in the list counts from 0, the printed number from 1.
    const int nr = LastListe.IndexOf(AktLast) + 1;
    Text += SprachText("Lastfall ", "Loadcase ") + std::to_string(nr) +
            SprachText(", Dehnungszustand", ", strain distribution") + CRLF;
    Text += GegebeneKraefte() + IntegrierteKraefte();
    Text += SprachText(" Schnittgrößen wurden auf den Punkt (", " Forces are related to reference point ") +
            F4(BezugspunktY) + "/" + F4(BezugspunktZ) + SprachText(") bezogen.", ").") + CRLF + CRLF;
    Text += NulllinienZeile(" ", true) + CRLF;
    Text += EbenenZeilen();
    if (NumErgSchalter.Spannungen) AusgabeSpannungen(Text);
    Text += std::string(72, '=') + CRLF + CRLF;
    // Materials and legend do not depend on the load case, so they are held back until the number
    // equals the count: with three load cases the first two calls end at the separator and the
    // third adds them. If the calls run in another order, they land in the middle of the text.
    if (nr == LastListe.Count()) {
        if (NumErgSchalter.Baustoffe) AusgabeMaterialien(Text);
        if (NumErgSchalter.Legende) Text += NumErgLegende();
    }
}

} // namespace sektra2
