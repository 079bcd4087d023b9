/*
 * Runs the single checks in a fixed order over the global lists and gathers their results in one
 * Pruefergebnis, whose ok becomes the return value. An abort in the reference check, or a stop at
 * duplicate loads, truss bars or section building, returns false at once. The other checks let the
 * run go on, so one call can report several faults.
 */
#include "rahmex/calc/SystemPruefung.h"

#include "rahmex/calc/QuerschnitteBauen.h"
#include "rahmex/calc/QuerschnittsAufbau.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/calc/SystemPruefungSchritte.h"
#include "rahmex/model/Globals.h"

namespace rahmex {
namespace {

// Set-up of every bar for the run; bars without sections or length were reported before.
Pruefstatus InitialisiereStaebe()
{
    Rechenlauf lauf = GlobalerRechenlauf();
    StabUmgebung umgebung = GlobaleStabUmgebung(lauf);
    bool ok = true;
    for (int i = 0; i < StabListe.Count(); ++i) {
        if (!HatQuerschnitte(i) || !HatLaenge(i)) continue;
        // A failed Init does not end the loop: the remaining bars are still set up, and one
        // failure is enough for Fehler.
        if (!Stabelement(StabListe[i], i, umgebung).Init()) ok = false;
    }
    return ok ? Pruefstatus::Gut : Pruefstatus::Fehler;
}

} // namespace

bool CheckSystem(QuerschnittsAufbau& bibliothek, MarkierungsZiel& markierung)
{
    SetzeLaufZurueck();
    RepariereKriterien();
    if (PruefeVerweise() == Pruefstatus::Abbruch) return false;
    PruefeLastpositionen();

    Pruefergebnis e;
    e.Weiter(PruefeTeilung());
    bibliothek.LadeEinstellungen();
    e.Weiter(PruefeLagerung(markierung));
    e.Weiter(PruefeGesamtlagerung());
    e.Weiter(PruefeGedrehteAuflager());
    e.Weiter(PruefeStabQuerschnitte(markierung, e.ok));
    e.Weiter(PruefeStablaengen());
    e.Weiter(PruefeTeilschritte());
    e.Weiter(PruefeRandspannungen());
    if (!e.Weiter(PruefeDoppelteLasten())) return false;
    if (!e.Weiter(PruefeFachwerkstaebe())) return false;

    // The phase below takes these factors, so they are formed before the sections are built.
    const Schrittfaktoren f = SetLoadFactors(1, LastfallListe, LastverlaufListe, Berechnungsparameter);
    bibliothek.LeereQuerschnitte();
    AktSektra2Nr = -1;
    QuerschnittsPhase phase{QSListe, StabListe, BaustoffListe, Berechnungsparameter, DatenVerzeichnis, f, bibliothek};
    if (!e.Weiter(BaueQuerschnitte(phase))) return false;
    // Reached only once the sections were built, with the same phase.
    e.Weiter(BerechneVouten(phase));

    e.Weiter(PruefeVorgabeWege());
    MarkiereVorgabeWege();
    e.Weiter(InitialisiereStaebe());
    MarkiereLastverlaeufe();
    return e.ok;
}

} // namespace rahmex
