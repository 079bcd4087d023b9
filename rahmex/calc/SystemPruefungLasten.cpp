/*
 * Searches the global load lists for input the run cannot take or the user may not have meant, and
 * sets the marks the run reads. The checks collect their findings over a whole list before they
 * show one message and return a Pruefstatus; the two marking functions only write flags into nodes
 * and load histories. PruefeVorgabeWege and MarkiereVorgabeWege both ask VorgabeRichtung, so they
 * look at the same loads. Node and history numbers serve directly as indexes here, so the
 * references of the model must have been checked before.
 */
#include <array>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/calc/SystemPruefungSchritte.h"
#include "rahmex/calc/SystemPruefungTexte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

// Checks of the system check on loads, truss bars, imposed displacements and load histories.
namespace rahmex {
namespace {

// An imposed displacement that acts in this run: 0 x, 1 y, 2 rotation, else −1.
int VorgabeRichtung(const TKnotenlast& k) { return AktiveVorgabe(k, LastfallListe); }

// A prestrain over the whole bar, the only item a truss bar may carry.
bool IstVordehnungGanzerStab(const TBelastung& b)
{
    // The comparisons are exact because these are entered values: xAnfg 0 with xEnde −1 stands for
    // the whole bar. A prestrain with Wert1 = 0 or with a curvature part in Wert2 does not pass
    // and counts as a forbidden load.
    return b.Typ == Lastart::Vordehnung && b.Wert1 != 0.0 && b.Wert2 == 0.0 && b.xAnfg == 0.0 && b.xEnde == -1.0;
}

// Shows the truss message with the list of bar numbers; true when there were any.
bool Fachwerkmeldung(const std::vector<int>& staebe, const std::string& de, const std::string& en)
{
    // An empty list shows nothing, so PruefeFachwerkstaebe can call this for one kind of fault
    // after the other and leave at the first that returns true.
    if (staebe.empty()) return false;
    const std::string liste = "          " + NummernListe(staebe);
    platform::MessageDlg(SprachText(de + CRLF + CRLF + "Folgende Stäbe müssen daher geändert werden:" + CRLF + CRLF + liste,
                                    en + CRLF + CRLF + "Please check following beams:" + CRLF + CRLF + liste),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return true;
}

} // namespace

Pruefstatus PruefeDoppelteLasten()
{
    std::string text;
    // One bound serves all bars and then the node loads, so the length of the whole message is
    // limited and not that of each bar's part.
    Zeilenschranke z;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const std::string stabtext = DoppelteStablasten(StabListe[i], z);
        // Once the bound is used up, a later bar returns empty text and gets no heading; its
        // repeats are only counted in z.
        if (!stabtext.empty()) text += SprachText("Stab ", "Beam ") + std::to_string(i) + CRLF + stabtext + CRLF;
    }
    text += DoppelteKnotenlasten(KnotenlastListe, z);
    // Has to follow both searches, since only then does z hold the full number of omitted lines.
    // It also keeps the text from being empty when lines were left out, so an empty text means
    // that nothing was found.
    text += z.Rest();
    if (text.empty()) return Pruefstatus::Gut;
    const int antwort = platform::MessageDlg(
        SprachText("Folgende Lasten wurden im gleichen Lastfall mehrfach aufgebracht:" + CRLF + text + CRLF +
                       "Soll die Berechnung trotzdem durchgeführt werden?",
                   "Following loads were defined several times in the same loadcase:" + CRLF + text + CRLF +
                       "Nevertheless start calculation?"),
        platform::MsgTyp::Information, platform::Knopf::JaNein);
    // Repeated loads can be intended, so the user decides; an answer other than yes ends with
    // Abbruch.
    return antwort == platform::mrYes ? Pruefstatus::Gut : Pruefstatus::Abbruch;
}

Pruefstatus PruefeFachwerkstaebe()
{
    // One pass fills three lists, and a bar can stand in more than one of them. Only the first
    // list that is not empty is reported, so a model with loaded and haunched truss bars shows the
    // haunches after the loads have been corrected.
    std::vector<int> belastet, gevoutet, nichtlinear;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        // Relies on the order of the StabArt values: the truss kinds lie above Normal.
        if (s.StabTyp <= StabArt::Normal) continue;
        for (const auto& b : s.Last1F)
            if (!IstVordehnungGanzerStab(*b)) {
                // The first forbidden item is enough; without the break a bar with three loads
                // would be listed three times.
                belastet.push_back(i);
                break;
            }
        if (s.QNrA != s.QNrE) gevoutet.push_back(i);
        // Looking at the start section is enough: a bar with a different end section is in
        // gevoutet, and that list is reported first.
        if (QSListe.Gueltig(s.QNrA) && IstBibliotheksTyp(QSListe[s.QNrA].Typ)) nichtlinear.push_back(i);
    }
    if (Fachwerkmeldung(belastet,
                        std::string("Für Druck- und Zugstäbe darf keine Belastung, keine Feder ") +
                            "sowie keine elastische Bettung aufgebracht werden." + CRLF +
                            "Ausschließlich eine Vordehnung (z.B. Vorspannung bei Spanngliedern) auf gesamter Stablänge darf aufgebracht werden",
                        std::string("Truss-beams for tension / compression only must be defined without any ") +
                            "external load, spring or elastic bedding. As an exception a pre-strain may be defined (e.g. pretension of tendons)."))
        return Pruefstatus::Abbruch;
    if (Fachwerkmeldung(gevoutet,
                        "Für Druck- und Zugstäbe darf momentan kein veränderlicher" + CRLF +
                            "Querschnitt (Voute) definiert werden.",
                        "Truss-beams for tension / compression only can not be defined with" + CRLF +
                            "changing cross-section in the current version of Rahmex."))
        return Pruefstatus::Abbruch;
    if (Fachwerkmeldung(nichtlinear,
                        std::string("Für Druck- und Zugstäbe darf momentan nur ein linear-elastischer ") +
                            "Querschnitt definiert werden, jedoch kein nichtlinearer.",
                        "Truss-beams for tension / compression only can not be defined with" + CRLF +
                            "non-linear cross-section in the current version of Rahmex."))
        return Pruefstatus::Abbruch;
    return Pruefstatus::Gut;
}

Pruefstatus PruefeVorgabeWege()
{
    // One counter for each node and direction, all zero at the start.
    std::vector<std::array<int, 3>> anzahl(static_cast<std::size_t>(KnotenListe.Count()), {0, 0, 0});
    for (const auto& k : KnotenlastListe) {
        const int r = VorgabeRichtung(*k);
        // A result of −1 is no imposed displacement of this run and must not become an index. KnNr
        // is used unchecked, so it has to be a valid node number.
        if (r >= 0) ++anzahl[static_cast<std::size_t>(k->KnNr)][static_cast<std::size_t>(r)];
    }
    std::string zeilen;
    int n = 0;
    for (int i = 0; i < KnotenListe.Count(); ++i)
        for (int r = 0; r < 3; ++r)
            if (anzahl[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] > 1) {
                zeilen += SprachText("      Knoten ", "      Node   ") + std::to_string(i) + SprachText("   FG ", "   DoF ") +
                          std::to_string(r + 1) + CRLF;
                // Counts degrees of freedom and not loads: three displacements on one direction of
                // a node give one line and n = 1, which selects the singular text.
                ++n;
            }
    if (n == 0) return Pruefstatus::Gut;
    const std::string text =
        n == 1 ? SprachText("Es gibt einen Freiheitsgrad, an dem mehr" + CRLF + "als eine Weggröße als Belastung angreift!" +
                                CRLF + CRLF + zeilen,
                            "There is a DOF with more then one displacement load:" + CRLF + CRLF + zeilen)
               : SprachText("Es gibt " + std::to_string(n) + " Freiheitsgrade, an denen mehr" + CRLF +
                                "als eine Weggröße als Belastung angreift!" + CRLF + CRLF + zeilen,
                            "There are " + std::to_string(n) + " degree of freedom with more then one displacement load" +
                                CRLF + CRLF + zeilen);
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
    return Pruefstatus::Fehler;
}

void MarkiereVorgabeWege()
{
    // Clears the marks of all nodes first, otherwise a displacement that was removed or whose load
    // case no longer takes part would still be marked from an earlier run.
    for (auto& k : KnotenListe) k->xT2 = k->yT2 = k->rT2 = 0;
    for (const auto& l : KnotenlastListe) {
        TKnoten& k = KnotenListe[l->KnNr];
        // Two loads on the same direction would leave the same mark 1, so doubles cannot be
        // recognised here; PruefeVorgabeWege has to find them.
        switch (VorgabeRichtung(*l)) {
        case Knotenfreiheit::X: k.xT2 = 1; break;
        case Knotenfreiheit::Y: k.yT2 = 1; break;
        case Knotenfreiheit::Drehung: k.rT2 = 1; break;
        default: break;
        }
    }
}

void MarkiereLastverlaeufe()
{
    // The current load case and history of the dialogs stay as they are.
    for (auto& h : LastverlaufListe) h->Benutzt = false;
    // The number is a direct index into the list and starts at 0.
    auto benutze = [](int nr) { LastverlaufListe[nr].Benutzt = true; };
    for (const auto& lf : LastfallListe)
        if (ImLaufAktiv(*lf)) benutze(lf->Lastverlauf);
    const TBerechnungsparameter& p = Berechnungsparameter;
    benutze(p.LVSchwinden);
    benutze(p.LVVorspannung);
    // LVKriechen counts from 1 and 0 means no history, unlike the two numbers above: a value of 3
    // marks the history at index 2.
    if (p.LVKriechen > 0) benutze(p.LVKriechen - 1);
}

} // namespace rahmex
