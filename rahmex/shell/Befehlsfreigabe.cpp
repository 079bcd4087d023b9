/*
 * Derives from the state of the global model which commands may be chosen, and returns it as pairs
 * of command name and flag without touching the menus or buttons itself. One function depends only
 * on which lists are filled, the other also on the selection, which it first gathers in one pass
 * over the lists. The result is a snapshot and has to be fetched again after the model or
 * selection changes.
 */
#include "rahmex/shell/Befehlsfreigabe.h"

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// False also for an index that has no load case.
bool Angezeigt(int lastfall)
{
    const TLastfall* lf = LastfallListe.Zeiger(lastfall);
    return lf && lf->Anzeige;
}

// Appends one entry per name, all with the same state; an earlier entry of the same name is not
// looked for.
void Setze(std::vector<TFreigabe>& f, std::initializer_list<const char*> namen, bool an)
{
    for (const char* n : namen) f.push_back({n, an});
}

} // namespace

std::vector<TFreigabe> EingabeMenueFreigabe()
{
    std::vector<TFreigabe> f;
    const bool staebe = !StabListe.Leer();
    Setze(f, {"ParabelErzeugen"}, !QSListe.Leer());
    Setze(f, {"mn_Einzellast", "mn_Linienlast", "mn_AssistentLinienlasten", "mn_AssistentEigengewicht",
              "mn_AssistentErddruck"},
          staebe);
    Setze(f, {"mn_FederAufStab"}, staebe && !FederListe.Leer());
    Setze(f, {"mn_Knotenlast"}, !KnotenListe.Leer());
    Setze(f, {"mn_Stabzug"}, KnotenListe.Count() >= 2 && !QSListe.Leer());
    return f;
}

TAuswahlFreigabe AuswahlFreigabe()
{
    bool n = false, l = false, a = false;
    int ersterStab = -1, staebe = 0;
    for (const auto& k : KnotenListe) n = n || k->Selected;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        if (s.Selected) {
            n = true;
            // The lowest index among the selected bars; it appears unchanged, counted from 0, in
            // the caption for bar results.
            if (ersterStab < 0) ersterStab = i;
            ++staebe;
        }
        // A load selected in a hidden load case does not count, matching LoescheMarkierte, which
        // leaves such loads alone.
        for (const auto& b : s.Last1F) l = l || (b->Selected && Angezeigt(b->Lastfall));
    }
    for (const auto& k : KnotenlastListe) l = l || (k->Selected && Angezeigt(k->Lastfall));
    for (const auto& b : BeschriftungsListe) a = a || b->Selected;

    TAuswahlFreigabe r;
    std::vector<TFreigabe>& f = r.befehle;
    Setze(f, {"PM_Delete", "PM_Eigen", "BtnEigen", "mn_Delete", "mn_Eigen"}, n || l || a);
    Setze(f, {"PM_Spiegeln", "PM_Rotate", "BtnSpiegeln", "BtnRotate", "mn_Spiegeln", "mn_Rotate"}, n || a);
    // Moving needs no selected node, just an existing one; annotations must be selected.
    Setze(f, {"PM_Schieben", "mn_Schieben", "BtnSchieben"}, !KnotenListe.Leer() || a);
    const bool mitStaeben = !StabListe.Leer();
    Setze(f, {"BtnBelastung", "BtnLinienlast", "mn_Einzellast", "mn_Linienlast"}, mitStaeben);
    Setze(f, {"mn_FederAufStab", "BtnFeder"}, mitStaeben && !FederListe.Leer());
    Setze(f, {"BtnStabzug", "mn_Stabzug"}, KnotenListe.Count() >= 2);
    Setze(f, {"mn_Knotenlast", "BtnKnotenlast"}, !KnotenListe.Leer());
    const bool stabErgebnis = ersterStab >= 0 && ErgebnisseVorhanden;
    Setze(f, {"PM_StabErg"}, stabErgebnis);
    r.stabErgebnisTitel = stabErgebnis
                              ? SprachText("Ergebnisse für Stab Nr. ", "Results for beam No. ") + std::to_string(ersterStab)
                              : SprachText("Stabergebnisse", "Results for beam");
    Setze(f, {"PM_FlipStab", "PM_InsKnoten"}, staebe > 0);
    // An intersection takes exactly two bars; with three selected the command is off again.
    Setze(f, {"pm_Schnittpunkt"}, staebe == 2);
    r.annotationen = a;
    r.ergebnis = n || a ? 1 : l ? 2 : 0;
    return r;
}

} // namespace rahmex
