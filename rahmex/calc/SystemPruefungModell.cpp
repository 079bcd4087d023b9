/*
 * Resets the run state, repairs a few criteria and then checks references, load positions,
 * subdivision, supports, sections, lengths and calculation effort of the global model. Each check
 * collects all its findings, returns Gut when there are none and otherwise reports them in the
 * language of the user. The order matters: RepariereKriterien fills in defaults before
 * PruefeTeilung judges the criteria, and PruefeVerweise must pass before later steps use node
 * numbers as indexes. Steps that take a MarkierungsZiel can also select the faulty nodes or bars.
 * The effort check works on the Stabaufwand records of the bars.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenaufwand.h"
#include "rahmex/calc/SystemPruefungSchritte.h"
#include "rahmex/calc/SystemPruefungTexte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Kriteriengrenzen.h"
#include "rahmex/model/Kriteriennamen.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/model/PruefTexte.h"

// Checks of the system check on nodes, bars and criteria (before any section is built).
namespace rahmex {
namespace {

using pruefung::Wert;

// Closing sentence shared by the refusals, one constant for each language so that the messages end
// alike.
const std::string NichtDurchfuehrbar = "Die Berechnung kann nicht durchgeführt werden!";
const std::string NotPerformed = "The calculation can not be performed!";

void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }
bool FrageFehler(const std::string& text)
{
    // Only an explicit yes counts; another result of the dialog is taken as no, and nothing is
    // marked.
    return platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::JaNein) == platform::mrYes;
}

} // namespace

void SetzeLaufZurueck()
{
    // These globals outlive a run. Without the reset, warnings, residuals and the answer kept for
    // stiffness errors would carry over into the next calculation.
    SteifigkeitsfehlerAlle = false;
    RechenWarnungen.clear();
    Residuenverlauf.Fuelle(0.0);
}

void RepariereKriterien()
{
    TBerechnungsparameter& p = Berechnungsparameter;
    // Only an exact 0 is taken as not set and gets the default. A negative number stays as it is,
    // so that PruefeTeilung can report it to the user.
    if (p.MinTeil == 0) p.MinTeil = 16;
    if (p.LTeil == 0.0) p.LTeil = 0.2;
    // A zero Steigung is refused by PruefeTeilung; the stored field never becomes infinite.
    p.SteigungKehrwert = p.Steigung != 0 ? 1.0 / p.Steigung : 0.0;
    // Valid indexes run from 0 to Count() − 1: with three histories 2 is kept, while 3 or −1 falls
    // back to the first one.
    if (p.LVSchwinden < 0 || p.LVSchwinden > LastverlaufListe.Count() - 1) p.LVSchwinden = 0;
}

Pruefstatus PruefeVerweise()
{
    PruefUmfang umfang;
    // Bars without a section are left out here because PruefeStabQuerschnitte reports them with an
    // offer to select them.
    umfang.StabQuerschnitte = false;
    umfang.Rechenwerte = true;
    const std::vector<std::string> fehler = PruefeModell(GlobalesModell(), umfang);
    if (fehler.empty()) return Pruefstatus::Gut;
    const std::string zeilen = PruefZeilen(fehler);
    Fehlerbox(SprachText("Das Modell enthält ungültige Verweise, Anzahlen oder Werte:" + CRLF + CRLF + zeilen + CRLF +
                             NichtDurchfuehrbar,
                         "The model contains invalid references, counts or values:" + CRLF + CRLF + zeilen + CRLF +
                             NotPerformed));
    // Ends with Abbruch because the following steps read nodes by the stored numbers without
    // testing them; PruefeLagerung, for example, indexes its table with KnA and KnE.
    return Pruefstatus::Abbruch;
}

Pruefstatus PruefeLastpositionen()
{
    const std::vector<std::string> lasten = Lastpositionshinweise(GlobalesModell());
    if (lasten.empty()) return Pruefstatus::Gut;
    const std::string zeilen = PruefZeilen(lasten);
    platform::MessageDlg(SprachText("Das Modell enthält Lasten, die nicht ganz auf ihrem Stab liegen:" + CRLF + CRLF +
                                        zeilen + CRLF + "Die Lasten bleiben, wie sie sind.",
                                    "The model holds loads that do not lie wholly on their beam:" + CRLF + CRLF +
                                        zeilen + CRLF + "The loads are left as they are."),
                         platform::MsgTyp::Warnung, platform::Knopf::OK);
    // Gut in spite of the findings: the message is a warning, and the loads are not changed.
    return Pruefstatus::Gut;
}

Pruefstatus PruefeTeilung()
{
    const TBerechnungsparameter& p = Berechnungsparameter;
    namespace N = KriterienNamen;
    std::string zeilen;
    // Adds one line for each criterion out of range, with its value and lower limit, so that the
    // user sees all of them in a single message.
    auto zeile = [&](bool fehler, const Kriteriumsname& name, const std::string& wert, const std::string& mindestens) {
        if (fehler)
            zeilen += "    " + name.Text() + " = " + wert + name.einheit + SprachText(" (mindestens ", " (at least ") +
                      mindestens + ")" + CRLF;
    };
    zeile(p.MinTeil < 1, N::MinTeil, Wert(p.MinTeil), "1");
    // Shorter initial segments make the sub-steps run away.
    const double minL = KriterienGrenzen::LTeil.unten;
    // Written as a negated condition so that NaN and infinity are refused as well; a plain
    // comparison with the limit would let NaN pass.
    zeile(!(std::isfinite(p.LTeil) && p.LTeil >= minL), N::LTeil, Wert(p.LTeil), Wert(minL));
    zeile(p.VouteTeil < 1, N::VouteTeil, Wert(p.VouteTeil), "1");
    // Also catches the Steigung of 0 for which RepariereKriterien stored a reciprocal of 0.
    zeile(p.Steigung < 1, N::Steigung, Wert(p.Steigung), "1");
    // A negative number of refinements would never run out.
    zeile(p.Verf < 0, N::Verf, Wert(p.Verf), "0");
    if (zeilen.empty()) return Pruefstatus::Gut;
    Fehlerbox(SprachText("Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:" + CRLF + CRLF +
                             zeilen + CRLF + NichtDurchfuehrbar,
                         "The beams can not be subdivided with these calculation parameters:" + CRLF + CRLF + zeilen +
                             CRLF + NotPerformed));
    return Pruefstatus::Fehler;
}

Pruefstatus PruefeLagerung(MarkierungsZiel& markierung)
{
    // Despite its name an entry of 1 means that the direction is held, and 0 that it is free. Bars
    // and supports both set entries, and one of them is enough.
    std::vector<std::array<int, 3>> frei(static_cast<std::size_t>(KnotenListe.Count()), {0, 0, 0});
    for (const auto& s : StabListe) {
        // Both ends go through the same code, each with its node number and a pointer to its own
        // end types.
        const std::pair<int, const Feld1<int, 3>*> enden[] = {{s->KnA, &s->TypAnf}, {s->KnE, &s->TypEnd}};
        for (const auto& [k, typ] : enden) {
            auto& f = frei[static_cast<std::size_t>(k)];
            // A connected bar holds its node in x and y whatever its end types are; only the
            // rotation depends on the third entry. A node where all bars end with 0 there needs rS
            // > 0 to be held.
            f[0] = 1;
            f[1] = 1;
            if ((*typ)[3] != 0) f[2] = 1; // any value other than 0 connects the bar end
        }
    }
    std::string zeilen;
    std::vector<int> knoten;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        auto& f = frei[static_cast<std::size_t>(i)];
        if (k.xS > 0) f[0] = 1;
        if (k.yS > 0) f[1] = 1;
        if (k.rS > 0) f[2] = 1;
        // Passes only nodes held in all three directions. A node without bars and supports is
        // therefore reported with x, y and phi.
        if (f[0] != 0 && f[1] != 0 && f[2] != 0) continue;
        std::string z = std::string(f[0] == 0 ? " x /" : "") + (f[1] == 0 ? " y /" : "") + (f[2] == 0 ? " phi /" : "");
        // Cuts the last " /": free x and phi give " x / phi /" and then " x / phi". The text is
        // never empty here, because at least one direction is free after the test above.
        z.resize(z.size() - 2);
        zeilen += SprachText("   Knoten ", "   Node ") + std::to_string(i) + " (" + z + " )" + CRLF;
        knoten.push_back(i);
    }
    if (knoten.empty()) return Pruefstatus::Gut;
    if (FrageFehler(SprachText("Das System enthält Knoten, bei denen mindestens ein Freiheitsgrad (x/y/phi)" + CRLF +
                                   "nicht festgehalten ist. Die Berechnung kann daher nicht durchgeführt werden." + CRLF +
                                   CRLF + zeilen + CRLF + "Sollen diese Knoten markiert werden?",
                               "The system contains nodes which are not supported at least at one DOF (degree of freedom)." +
                                   CRLF + "Therefore the calculation is stopped." + CRLF + CRLF + zeilen + CRLF +
                                   "Select the respective nodes?"))) {
        // Older selections go first, so that afterwards only the reported nodes are selected.
        markierung.AuswahlAufheben();
        for (int i : knoten) {
            KnotenListe[i].Selected = true;
            markierung.ZeichneKnoten(i);
        }
    }
    // The answer only decides about the marking; the check fails either way.
    return Pruefstatus::Fehler;
}

Pruefstatus PruefeGedrehteAuflager()
{
    bool ok = true;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        TKnoten& k = KnotenListe[i];
        // The counters are cleared for every node, also for those that are not faulty, so the loop
        // must run to its end and may not stop at the first fault.
        k.AnzStX = 0;
        k.AnzStY = 0;
        // Three conditions must meet: an angle beyond the tolerance of 1e-5, a support in x or y,
        // and a support width in one direction. A rotated support without a width is accepted.
        if (std::abs(k.alpha) > 1e-5 && (k.xT > 0 || k.yT > 0) && (k.ABreiteX > 0 || k.ABreiteY > 0)) {
            const std::string nr = std::to_string(i);
            Fehlerbox(SprachText("Knoten " + nr + " besitzt ein gedrehtes Auflager, an dem eine Auflagerbreite berücksichtigt" +
                                     CRLF + "werden soll. Dies ist in der vorliegenden Version nicht möglich!",
                                 "Node(s) " + nr + " is/are defined with a rotated support and a support-width." + CRLF +
                                     "In the current Rahmex-version this is not implemented !"));
            ok = false;
        }
    }
    return ok ? Pruefstatus::Gut : Pruefstatus::Fehler;
}

bool HatQuerschnitte(int stabNr)
{
    // Both ends are tested, since a haunched bar has two different sections and either number can
    // be invalid.
    const TStab& s = StabListe[stabNr];
    return QSListe.Gueltig(s.QNrA) && QSListe.Gueltig(s.QNrE);
}

bool HatLaenge(int stabNr)
{
    const TStab& s = StabListe[stabNr];
    // Has to come before the nodes are read, because the numbers are used as indexes.
    if (!KnotenListe.Gueltig(s.KnA) || !KnotenListe.Gueltig(s.KnE)) return false;
    const TKnoten& a = KnotenListe[s.KnA];
    const TKnoten& e = KnotenListe[s.KnE];
    const double l = std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
    // Coordinates that are NaN or infinite give no usable length and count as missing. The small
    // limit instead of 0 also catches end nodes that differ only by rounding.
    return std::isfinite(l) && l >= 1e-9;
}

Pruefstatus PruefeStabQuerschnitte(MarkierungsZiel& markierung, bool bisherOk)
{
    std::vector<int> staebe;
    for (int i = 0; i < StabListe.Count(); ++i)
        if (!HatQuerschnitte(i)) staebe.push_back(i);
    if (staebe.empty()) return Pruefstatus::Gut;
    // Only the text is shortened; the marking below works on the complete list.
    const std::string liste = "         " + KuerzeListe(NummernListe(staebe));
    if (FrageFehler(SprachText("Berechnung kann nicht durchgeführt werden," + CRLF +
                                   "da folgenden Stäben kein Querschnitt zugeordnet ist:" + CRLF + CRLF + liste + CRLF +
                                   CRLF + "Sollen die Stäbe markiert werden?",
                               "Calculation can not start, because a cross-section" + CRLF +
                                   "is not defined for the following beams:" + CRLF + CRLF + liste + CRLF + CRLF +
                                   "Do you want to select these beams ?"))) {
        // When an earlier step has already found something, its marks may still be on the model,
        // and clearing them would take them from the user. The bars are then added to the existing
        // selection.
        if (bisherOk) markierung.AuswahlAufheben();
        for (int i : staebe) {
            StabListe[i].Selected = true;
            markierung.ZeichneStabErgebnis(i);
        }
    }
    return Pruefstatus::Fehler;
}

Pruefstatus PruefeStablaengen()
{
    std::vector<int> staebe;
    for (int i = 0; i < StabListe.Count(); ++i)
        if (!HatLaenge(i)) staebe.push_back(i);
    if (staebe.empty()) return Pruefstatus::Gut;
    const std::string liste = "         " + KuerzeListe(NummernListe(staebe));
    Fehlerbox(SprachText("Folgende Stäbe haben die Länge null, da Anfangs- und Endknoten zusammenfallen:" + CRLF + CRLF +
                             liste + CRLF + CRLF + NichtDurchfuehrbar,
                         "The following beams have zero length, because start and end node coincide:" + CRLF + CRLF +
                             liste + CRLF + CRLF + NotPerformed));
    return Pruefstatus::Fehler;
}

// The most sub-steps a bar starts with (a bar of 2.5 km in the default segments of 0.5 m): its
// integration runs through every one of them in every iteration.
constexpr double MaxTeilschritte = 5000.0;
// The most bars a refusal of the model's work names.
constexpr std::size_t MaxGenannteStaebe = 10;

namespace {

// A count as a whole number; one beyond the range of an integer type as a value.
std::string Anzahl(double n)
{
    // The limit keeps the conversion to long long within its range, where a larger value would be
    // undefined. NaN fails the comparison too and goes to Wert. A count of 4999.6 is shown as
    // 5000.
    return std::abs(n) < 1e15 ? std::to_string(static_cast<long long>(std::round(n))) : Wert(n);
}

std::string Stabzeile(const Stabaufwand& w, bool mitAufwand)
{
    // The length, the number of segments and the largest segment stand in every line; the weighted
    // effort is added only for PruefeAufwand, where the sum is at issue.
    const std::string nr = std::to_string(w.stab), l = Wert(w.laenge), teile = Anzahl(w.teile),
                      abschnitt = Wert(w.abschnitt);
    std::string de = "Stab " + nr + ": L = " + l + " m, " + teile + " Abschnitte von höchstens " + abschnitt + " m";
    std::string en = "beam " + nr + ": L = " + l + " m, " + teile + " segments of at most " + abschnitt + " m";
    if (mitAufwand) {
        de += std::string(w.integriert ? " (nichtlinear)" : "") + ", Aufwand " + Anzahl(w.aufwand);
        en += std::string(w.integriert ? " (non-linear)" : "") + ", effort " + Anzahl(w.aufwand);
    }
    return "    " + SprachText(de, en) + CRLF;
}

std::string VergroessereAbschnitte()
{
    const std::string name = KriterienNamen::LTeil.Zitat();
    return SprachText("Bitte vergrößern Sie " + name + " in den Berechnungskriterien.",
                      "Please enlarge " + name + " in the calculation criteria.");
}

// What lowers the weighted sub-steps of the bars that must go, in the words of the criteria
// dialog: the minimum number of segments where it decides (short bars), the segment size where it
// decides (long bars), the haunches' factor; each only where the dialog's range leaves room.
std::string AufwandsRat(const std::vector<Stabaufwand>& staebe, const TBerechnungsparameter& p)
{
    namespace N = KriterienNamen;
    namespace G = KriterienGrenzen;
    // Tells whether at least one of the bars handed over fulfils a condition, so a criterion is
    // only advised if it affects one of them.
    const auto irgendein = [&](auto wahr) { return std::any_of(staebe.begin(), staebe.end(), wahr); };
    std::vector<std::string> de, en;
    auto rat = [&](const Kriteriumsname& name, bool kleiner) {
        de.push_back((kleiner ? "verkleinern Sie " : "vergrößern Sie ") + name.Zitat());
        en.push_back((kleiner ? "reduce " : "enlarge ") + name.Zitat());
    };
    // A bar has its number of segments either from the minimum or from the segment size, and the
    // flag mindestzahl tells which. If all bars are short, only the minimum is advised; a mixture
    // gives both hints.
    if (p.MinTeil > G::MinTeil.unten && irgendein([](const Stabaufwand& w) { return w.mindestzahl; }))
        rat(N::MinTeil, true);
    if (p.LTeil < G::LTeil.oben && irgendein([](const Stabaufwand& w) { return !w.mindestzahl; }))
        rat(N::LTeil, false);
    if (p.VouteTeil > G::VouteTeil.unten && irgendein([](const Stabaufwand& w) { return w.voute; }))
        rat(N::VouteTeil, true);
    auto liste = [](const std::vector<std::string>& r) {
        std::string t;
        for (std::size_t i = 0; i < r.size(); ++i) t += (i == 0 ? "" : ", ") + r[i];
        return t;
    };
    // Both language lists grow together in rat, so testing one is enough. Without a criterion that
    // can still be moved, dividing the model is the only advice left.
    if (de.empty()) return SprachText("Bitte teilen Sie das Modell auf.", "Please divide the model.");
    return SprachText("Bitte " + liste(de) + " in den Berechnungskriterien oder teilen Sie das Modell auf.",
                      "Please " + liste(en) + " in the calculation criteria or divide the model.");
}

// The weighted sub-steps of all bars together; a refusal names the bars of the largest shares,
// as many as the model holds beyond the bound (at most MaxGenannteStaebe), and what lowers them.
Pruefstatus PruefeAufwand(std::vector<Stabaufwand> aufwaende, const TBerechnungsparameter& p)
{
    double summe = 0.0;
    for (const Stabaufwand& w : aufwaende) summe += w.aufwand;
    if (!(summe > MaxAufwand)) return Pruefstatus::Gut;
    // Sorts its own copy, as the parameter is passed by value. Bars with equal effort keep the
    // order of the model, which makes the message repeatable.
    std::stable_sort(aufwaende.begin(), aufwaende.end(),
                     [](const Stabaufwand& a, const Stabaufwand& b) { return a.aufwand > b.aufwand; });
    // The bars that must go for the rest to fit, the largest first.
    std::size_t noetig = 0;
    // Takes the largest shares away until the rest fits. With shares of 50, 30 and 20 and a bound
    // of 60, the first step leaves 50, so noetig is 1. The test of the size ends the loop at the
    // last bar.
    for (double rest = summe; rest > MaxAufwand && noetig < aufwaende.size(); ++noetig)
        rest -= aufwaende[noetig].aufwand;
    // From here on the list holds only the bars that must go, so AufwandsRat judges these and not
    // the many small ones.
    aufwaende.resize(noetig);
    const std::size_t genannt = std::min(noetig, MaxGenannteStaebe);
    std::string zeilen;
    for (std::size_t i = 0; i < genannt; ++i) zeilen += Stabzeile(aufwaende[i], true);
    // With 13 bars to go, ten are named and this line speaks of 3 more.
    if (noetig > genannt)
        zeilen += "    " + SprachText("… und " + std::to_string(noetig - genannt) + " weitere Stäbe",
                                      "… and " + std::to_string(noetig - genannt) + " more beams") +
                  CRLF;
    const std::string summeText = Anzahl(summe), grenze = Anzahl(MaxAufwand), gewicht = Anzahl(GewichtIntegriert);
    Fehlerbox(SprachText("Die Stäbe dieses Modells brauchen zusammen einen Rechenaufwand von " + summeText +
                             " gewichteten Stababschnitten, zulässig sind höchstens " + grenze +
                             " (ein Abschnitt eines nichtlinearen Querschnitts zählt " + gewicht +
                             "-fach, die Abschnitte langer Stäbe zählen mehr). Den größten Anteil haben:",
                         "The beams of this model together need a calculation effort of " + summeText +
                             " weighted beam segments, at most " + grenze +
                             " are admitted (a segment of a non-linear cross-section counts " + gewicht +
                             " times, the segments of long beams count more). The largest shares have:") +
              CRLF + CRLF + zeilen + CRLF + AufwandsRat(aufwaende, p) + CRLF + CRLF +
              SprachText(NichtDurchfuehrbar, NotPerformed));
    return Pruefstatus::Fehler;
}

} // namespace

Pruefstatus PruefeTeilschritte()
{
    const TBerechnungsparameter& p = Berechnungsparameter;
    // Criteria that allow no subdivision are refused by PruefeTeilung.
    if (!(std::isfinite(p.LTeil) && p.LTeil >= KriterienGrenzen::LTeil.unten)) return Pruefstatus::Gut;
    const std::vector<Stabaufwand> aufwaende = Stabaufwaende(StabListe, KnotenListe, QSListe, p);
    std::string zeilen;
    for (const Stabaufwand& w : aufwaende)
        if (w.teile > MaxTeilschritte) zeilen += Stabzeile(w, false);
    // The sum is only examined when no single bar exceeds its own limit, so the user gets one of
    // the two messages and never both.
    if (zeilen.empty()) return PruefeAufwand(aufwaende, p);
    const std::string grenze = Anzahl(MaxTeilschritte);
    Fehlerbox(SprachText("Folgende Stäbe haben mehr als " + grenze + " Stababschnitte:",
                         "The following beams have more than " + grenze + " segments:") +
              CRLF + CRLF + zeilen + CRLF + VergroessereAbschnitte() + CRLF + CRLF +
              SprachText(NichtDurchfuehrbar, NotPerformed));
    return Pruefstatus::Fehler;
}

} // namespace rahmex
