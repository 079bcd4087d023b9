#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/SystemPruefungSchritte.h"
#include "rahmex/calc/SystemPruefungTexte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Kriteriengrenzen.h"
#include "rahmex/model/Kriteriennamen.h"
#include "rahmex/model/PruefTexte.h"
#include "rahmex/model/ModellPruefung.h"

// Checks of the system check on nodes, bars and criteria (before any section is built).
namespace rahmex {
namespace {

using pruefung::Wert;

const std::string NichtDurchfuehrbar = "Die Berechnung kann nicht durchgeführt werden!";
const std::string NotPerformed = "The calculation can not be performed!";

void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }
bool FrageFehler(const std::string& text)
{
    return platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::JaNein) == platform::mrYes;
}

} // namespace

void SetzeLaufZurueck()
{
    SteifigkeitsfehlerAlle = false;
    RechenWarnungen.clear();
    Residuenverlauf.Fuelle(0.0);
}

void RepariereKriterien()
{
    TBerechnungsparameter& p = Berechnungsparameter;
    if (p.MinTeil == 0) p.MinTeil = 16;
    if (p.LTeil == 0.0) p.LTeil = 0.2;
    // A zero Steigung is refused by PruefeTeilung; the stored field never becomes infinite.
    p.SteigungKehrwert = p.Steigung != 0 ? 1.0 / p.Steigung : 0.0;
    if (p.LVSchwinden < 0 || p.LVSchwinden > LastverlaufListe.Count() - 1) p.LVSchwinden = 0;
}

Pruefstatus PruefeVerweise()
{
    PruefUmfang umfang;
    umfang.StabQuerschnitte = false;
    umfang.Rechenwerte = true;
    const std::vector<std::string> fehler = PruefeModell(GlobalesModell(), umfang);
    if (fehler.empty()) return Pruefstatus::Gut;
    const std::string zeilen = PruefZeilen(fehler);
    Fehlerbox(SprachText("Das Modell enthält ungültige Verweise, Anzahlen oder Werte:" + CRLF + CRLF + zeilen + CRLF +
                             NichtDurchfuehrbar,
                         "The model contains invalid references, counts or values:" + CRLF + CRLF + zeilen + CRLF +
                             NotPerformed));
    return Pruefstatus::Abbruch;
}

Pruefstatus PruefeTeilung()
{
    const TBerechnungsparameter& p = Berechnungsparameter;
    namespace N = KriterienNamen;
    std::string zeilen;
    auto zeile = [&](bool fehler, const Kriteriumsname& name, const std::string& wert, const std::string& mindestens) {
        if (fehler)
            zeilen += "    " + name.Text() + " = " + wert + name.einheit + SprachText(" (mindestens ", " (at least ") +
                      mindestens + ")" + CRLF;
    };
    zeile(p.MinTeil < 1, N::MinTeil, Wert(p.MinTeil), "1");
    // Shorter initial segments make the sub-steps run away.
    const double minL = KriterienGrenzen::LTeil.unten;
    zeile(!(std::isfinite(p.LTeil) && p.LTeil >= minL), N::LTeil, Wert(p.LTeil), Wert(minL));
    zeile(p.VouteTeil < 1, N::VouteTeil, Wert(p.VouteTeil), "1");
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
    std::vector<std::array<int, 3>> frei(static_cast<std::size_t>(KnotenListe.Count()), {0, 0, 0});
    for (const auto& s : StabListe) {
        const std::pair<int, const Feld1<int, 3>*> enden[] = {{s->KnA, &s->TypAnf}, {s->KnE, &s->TypEnd}};
        for (const auto& [k, typ] : enden) {
            auto& f = frei[static_cast<std::size_t>(k)];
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
        if (f[0] != 0 && f[1] != 0 && f[2] != 0) continue;
        std::string z = std::string(f[0] == 0 ? " x /" : "") + (f[1] == 0 ? " y /" : "") + (f[2] == 0 ? " phi /" : "");
        z.resize(z.size() - 2);
        zeilen += SprachText("   Knoten ", "   Node ") + std::to_string(i) + " (" + z + " )" + CRLF;
        knoten.push_back(i);
    }
    if (knoten.empty()) return Pruefstatus::Gut;
    if (FrageFehler(SprachText("Das System enthält Knoten, bei denen mindestens ein Freiheitsgrad (x/y/phi)" + CRLF +
                                   "nicht festgehalten ist. Die Berechnung kann daher nicht durchgeführt werden." + CRLF +
                                   CRLF + zeilen + CRLF + "Sollen diese Knoten markiert werden?",
                               "The system contains nodes wich are not supported at least at one DOF (degree of freedom)." +
                                   CRLF + "Therefore the calculation is stopped." + CRLF + CRLF + zeilen + CRLF +
                                   "Select the respective nodes?"))) {
        markierung.AuswahlAufheben();
        for (int i : knoten) {
            KnotenListe[i].Selected = true;
            markierung.ZeichneKnoten(i);
        }
    }
    return Pruefstatus::Fehler;
}

Pruefstatus PruefeGedrehteAuflager()
{
    bool ok = true;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        TKnoten& k = KnotenListe[i];
        k.AnzStX = 0;
        k.AnzStY = 0;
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
    const TStab& s = StabListe[stabNr];
    return QSListe.Gueltig(s.QNrA) && QSListe.Gueltig(s.QNrE);
}

bool HatLaenge(int stabNr)
{
    const TStab& s = StabListe[stabNr];
    if (!KnotenListe.Gueltig(s.KnA) || !KnotenListe.Gueltig(s.KnE)) return false;
    const TKnoten& a = KnotenListe[s.KnA];
    const TKnoten& e = KnotenListe[s.KnE];
    const double l = std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
    return std::isfinite(l) && l >= 1e-9;
}

Pruefstatus PruefeStabQuerschnitte(MarkierungsZiel& markierung, bool bisherOk)
{
    std::vector<int> staebe;
    for (int i = 0; i < StabListe.Count(); ++i)
        if (!HatQuerschnitte(i)) staebe.push_back(i);
    if (staebe.empty()) return Pruefstatus::Gut;
    const std::string liste = "         " + KuerzeListe(NummernListe(staebe));
    if (FrageFehler(SprachText("Berechnung kann nicht durchgeführt werden," + CRLF +
                                   "da folgenden Stäben kein Querschnitt zugehordnet ist:" + CRLF + CRLF + liste + CRLF +
                                   CRLF + "Sollen die Stäbe markiert werden?",
                               "Calculation can not start, because a cross-section" + CRLF +
                                   "is not defined for the following beams:" + CRLF + CRLF + liste + CRLF + CRLF +
                                   "Do you want to select these beams ?"))) {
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
// integration runs through every one of them in every iteration, about a second per bar for
// 5000, so that more would keep a run of a far-flung frame busy for minutes.
constexpr double MaxTeilschritte = 5000.0;

namespace {

// A count as a whole number; one beyond the range of an integer type as a value.
std::string Anzahl(double n) { return n < 1e15 ? std::to_string(static_cast<long long>(std::round(n))) : Wert(n); }

std::string VergroessereAbschnitte()
{
    const std::string name = KriterienNamen::LTeil.Zitat();
    return SprachText("Bitte vergrößern Sie " + name + " in den Berechnungskriterien.",
                      "Please enlarge " + name + " in the calculation criteria.");
}

} // namespace

Pruefstatus PruefeTeilschritte()
{
    const TBerechnungsparameter& p = Berechnungsparameter;
    // Criteria that allow no subdivision are refused by PruefeTeilung.
    if (!(std::isfinite(p.LTeil) && p.LTeil >= KriterienGrenzen::LTeil.unten)) return Pruefstatus::Gut;
    std::string zeilen;
    for (int i = 0; i < StabListe.Count(); ++i) {
        if (!HatLaenge(i)) continue;
        const TStab& s = StabListe[i];
        const TKnoten& a = KnotenListe[s.KnA];
        const TKnoten& e = KnotenListe[s.KnE];
        const double l = std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
        // As the bar divides itself: sub-steps of at most LTeil and at least MinTeil of them,
        // a haunch VouteTeil times as many.
        const double laenge = std::min(p.LTeil, l / std::max(p.MinTeil, 1));
        const double teile = std::ceil(l / laenge) * (s.QNrA != s.QNrE ? std::max(p.VouteTeil, 1) : 1);
        if (!(teile > MaxTeilschritte)) continue;
        const std::string nr = std::to_string(i), anzahl = Anzahl(teile);
        zeilen += "    " + SprachText("Stab " + nr + ": L = " + Wert(l) + " m, " + anzahl + " Abschnitte von höchstens " +
                                           Wert(laenge) + " m",
                                       "beam " + nr + ": L = " + Wert(l) + " m, " + anzahl + " segments of at most " +
                                           Wert(laenge) + " m") +
                  CRLF;
    }
    if (zeilen.empty()) return Pruefstatus::Gut;
    const std::string grenze = Anzahl(MaxTeilschritte);
    Fehlerbox(SprachText("Folgende Stäbe haben mehr als " + grenze + " Stababschnitte:", "The following beams have more than " +
                                                                                         grenze + " segments:") +
              CRLF + CRLF + zeilen + CRLF + VergroessereAbschnitte() + CRLF + CRLF +
              SprachText(NichtDurchfuehrbar, NotPerformed));
    return Pruefstatus::Fehler;
}

} // namespace rahmex
