/*
 * Carries out the editing commands that act on the selected objects: intersecting, flipping and
 * dividing bars, deleting, and finding the property windows that apply. The editing commands call
 * SystemGeaendert with a description before they touch the model, and afterwards have the main
 * window refresh. Questions to the user come before that call, so a declined one stores no undo
 * step. EigenschaftsFenster only reads the selection.
 */
#include "rahmex/shell/Stabbefehle.h"

#include <cmath>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Staboperationen.h"
#include "rahmex/model/ErgebnisseVerwerfen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Auswahl.h"

namespace rahmex {

void SchnittpunktAusgewaehlterStaebe()
{
    std::vector<TStab*> auswahl;
    for (auto& s : StabListe)
        if (s->Selected) auswahl.push_back(s.get());
    // With any other number of selected bars the command ends without an undo step.
    if (auswahl.size() != 2) return;
    TStab& a = *auswahl[0];
    TStab& b = *auswahl[1];
    // The undo step is stored even for parallel bars, which are only reported.
    SystemGeaendert(SprachText("Schnittpunkt von 2 Stäben erzeugen", "Insert point of intersection of two beams"));
    // Results are dropped only when the bars are not parallel, since parallel ones leave the model
    // as it is.
    if (ErgebnisseVorhanden && !StaebeParallel(KnotenListe, a, b)) VerwirfErgebnisse();
    if (SchnittpunktStaebe(a, b)) Fenster().AktualisiereAuswahlMenues();
}

void DreheAusgewaehlteStaebe()
{
    // Stored ahead of the first swap, and also when no bar is selected.
    SystemGeaendert(SprachText("Stabrichtung umdrehen", "Flip beam alignment"));
    for (auto& s : StabListe)
        if (s->Selected) std::swap(s->KnA, s->KnE);
    Fenster().NeuZeichnen();
}

bool FuegeKnotenInAusgewaehlteStaebeEin(const std::function<void()>& ergebnisseLoeschen)
{
    if (ErgebnisseVorhanden) {
        const std::string frage =
            SprachText("Bei dieser Änderung des Systems müssen die Rechenergebnisse gelöscht werden!" + CRLF + CRLF +
                           "Möchten Sie die Ergebnisse löschen und einen Punkt einfügen?",
                       "For this change of system the calculated results have o be deleted!." + CRLF +
                           "Do you want to delete results and insert a node?");
        // Any answer other than yes, including closing the dialog, ends the command with the
        // results kept.
        if (platform::MessageDlg(frage, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
            return false;
        // The callback is optional; the display and the results flag are reset here in either
        // case.
        if (ergebnisseLoeschen) ergebnisseLoeschen();
        ErgebnisAnzeige = 0;
        ErgebnisseVorhanden = false;
    }
    std::string eingabe;
    if (!platform::Dialoge().InputQuery(SprachText("Stab bei Koordinate x [m] teilen", "Divide beam at coordinate x [m]"),
                                        SprachText("Für x=0 wird der Stab mittig geteilt.",
                                                   "For x=0 the beam is divided in equal parts."),
                                        eingabe))
        return false;
    // The sign is dropped, so -2 divides at 2 m just as 2 does.
    const double x = std::fabs(TextZuZahl(eingabe));
    SystemGeaendert(SprachText("Knoten in Stab einfügen", "Insert node in beam"));
    // Counted before the loop, so bars added by the division are not visited and divided again.
    const int n = StabListe.Count();
    ModellZiel m = GlobalesModellZiel();
    for (int i = 0; i < n; ++i) {
        TStab& s = StabListe[i];
        const TKnoten* a = KnotenListe.Zeiger(s.KnA);
        const TKnoten* e = KnotenListe.Zeiger(s.KnE);
        if (!s.Selected || !a || !e) continue;
        // The length from the end nodes: the stored one may be out of date.
        const double L = std::hypot(e->xReal - a->xReal, e->yReal - a->yReal);
        // The point must lie inside the bar: at x = 4 a bar 4 m long is skipped. The negated
        // comparison also skips bars of zero length and a NaN length.
        if (!(L > x)) continue;
        // The position is passed as a fraction of the length: x = 1.5 on a 6 m bar gives 0.25, and
        // x = 0 gives the middle.
        TeileStab(m, s, x == 0.0 ? 0.5 : x / L, true);
    }
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    return true;
}

std::vector<std::string> EigenschaftsFenster()
{
    bool knoten = false, staebe = false, linien = false, einzel = false, vordehnung = false, federn = false,
         bettung = false, kraefte = false, wege = false, beschriftungen = false;
    for (const auto& k : KnotenListe) knoten = knoten || k->Selected;
    for (const auto& s : StabListe) {
        staebe = staebe || s->Selected;
        // Loads are examined on every bar, because a load can be selected while its bar is not.
        for (const auto& b : s->Last1F) {
            if (!b->Selected) continue;
            linien = linien || IstLinienlast(b->Typ);
            einzel = einzel || IstEinzellast(b->Typ);
            vordehnung = vordehnung || IstVordehnung(b->Typ);
            federn = federn || IstFeder(b->Typ);
            bettung = bettung || IstBettung(b->Typ);
        }
    }
    for (const auto& k : KnotenlastListe) {
        if (!k->Selected) continue;
        kraefte = kraefte || IstKnotenkraft(k->Typ);
        wege = wege || IstKnotenverschiebung(k->Typ);
    }
    for (const auto& b : BeschriftungsListe) beschriftungen = beschriftungen || b->Selected;

    std::vector<std::string> r;
    // Adds a name once per kind, however many objects are selected, in the fixed order of the
    // calls below. Two selected nodes and one line load give TEigenschaftenKnoten, then
    // TEigenschaftenLinLastFrm.
    auto dazu = [&](bool an, const char* name) {
        if (an) r.emplace_back(name);
    };
    dazu(knoten, "TEigenschaftenKnoten");
    dazu(staebe, "TEigenschaftenStab");
    dazu(linien, "TEigenschaftenLinLastFrm");
    dazu(einzel, "TEigenschaftenEinLastFrm");
    dazu(vordehnung, "TEigenschaftenTempFrm");
    dazu(kraefte, "TEigenschaftenKnotenLast");
    dazu(wege, "TEigenschaftenKnotenWeg");
    dazu(federn, "TEigenschaftenFedern");
    dazu(bettung, "TEigenschaftenElastBettung");
    dazu(beschriftungen, "TBeschriftungEGFrm");
    return r;
}

bool LoescheAuswahl()
{
    // The question appears only when the setting is 1; otherwise the short circuit goes straight
    // to the deletion.
    if (IntEinstellungen[EinstPos::LoeschenBestaetigen] == 1 &&
        platform::MessageDlg(SprachText("Sollen die selektierten Objekte gelöscht werden?", "Delete selected items?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return false;
    SystemGeaendert(SprachText("Löschen der markierten Objekte", "Delete selected items"));
    LoescheMarkierte();
    // The selection menus are updated after the deletion, since the objects they refer to may be
    // gone.
    Fenster().AktualisiereAuswahlMenues();
    Fenster().NeuZeichnen();
    return true;
}

} // namespace rahmex
