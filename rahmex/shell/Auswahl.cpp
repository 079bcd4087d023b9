/*
 * Works on the Selected flags that nodes, bars, bar loads, nodal loads and annotations of the
 * global lists carry. Clearing takes each flag away before the object's draw call. Deleting goes
 * from bars through loads and nodes to annotations, and only then are the load maxima, the
 * load-case occupation and the info panel brought up to date. Bars and nodal loads refer to nodes
 * by list index, so a node deletion must also correct those indexes.
 */
#include "rahmex/shell/Auswahl.h"

#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Knotenlasten.h"
#include "rahmex/shell/LastSkalierung.h"
#include "rahmex/shell/Objektinfo.h"
#include "rahmex/shell/Stablasten.h"
#include "rahmex/shell/ZeichneBeschriftungen.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/ZeichneStab.h"

namespace rahmex {

bool LastfallAngezeigt(int lastfall)
{
    // An index without a load case gives a null pointer and counts as not displayed.
    const TLastfall* lf = LastfallListe.Zeiger(lastfall);
    return lf && lf->Anzeige;
}

void AuswahlAufheben(platform::Canvas& c)
{
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        if (!KnotenListe[i].Selected) continue;
        KnotenListe[i].Selected = false;
        ZeichneKnoten(c, i);
    }
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& s = StabListe[i];
        if (s.Selected) {
            s.Selected = false;
            ZeichneStabErgebnis(c, i);
        }
        for (auto& b : s.Last1F) {
            if (!b->Selected) continue;
            b->Selected = false;
            if (LastfallAngezeigt(b->Lastfall)) ZeichneStablasten(c, *b);
        }
    }
    for (int i = 0; i < KnotenlastListe.Count(); ++i) {
        if (!KnotenlastListe[i].Selected) continue;
        KnotenlastListe[i].Selected = false;
        ZeichneKnotenlasten(c, i);
    }
    // Without a main view the annotations are redrawn with a drawing area of size 0 × 0.
    const THauptAnsicht* h = HauptAnsicht();
    for (int i = 0; i < BeschriftungsListe.Count(); ++i) {
        if (!BeschriftungsListe[i].Selected) continue;
        BeschriftungsListe[i].Selected = false;
        ZeichneBeschriftungen(c, 0, 0, h ? h->PaintBreite() : 0, h ? h->PaintHoehe() : 0, i);
    }
    LeereObjektInfo();
}

void AuswahlAufhebenKnotenStaebe()
{
    for (auto& k : KnotenListe) k->Selected = false;
    for (auto& s : StabListe) s->Selected = false;
}

void LoescheMarkierte()
{
    // The deletions run from the end, so that Delete(i) moves only entries already visited.
    for (int i = StabListe.Count() - 1; i >= 0; --i)
        if (StabListe[i].Selected) StabListe.Delete(i);
    for (auto& s : StabListe)
        for (int i = s->Last1F.Count() - 1; i >= 0; --i)
            if (s->Last1F[i].Selected && LastfallAngezeigt(s->Last1F[i].Lastfall)) s->Last1F.Delete(i);
    for (int i = KnotenlastListe.Count() - 1; i >= 0; --i)
        if (KnotenlastListe[i].Selected && LastfallAngezeigt(KnotenlastListe[i].Lastfall)) KnotenlastListe.Delete(i);
    if (IntEinstellungen[EinstPos::Knotenkreuz] == 1) {
        // Each deleted node closes a gap in the numbering. With nodes 5 and 2 selected, a bar end
        // at 7 becomes 6 and then 5. Bars and nodal loads at a deleted node go with it, whether
        // selected or not and whatever their load case.
        for (int i = KnotenListe.Count() - 1; i >= 0; --i) {
            if (!KnotenListe[i].Selected) continue;
            for (int j = StabListe.Count() - 1; j >= 0; --j) {
                TStab& s = StabListe[j];
                if (s.KnA == i || s.KnE == i) {
                    StabListe.Delete(j);
                    // The reference s must not be used after the deletion, so the renumbering
                    // below is skipped.
                    continue;
                }
                if (s.KnA > i) --s.KnA;
                if (s.KnE > i) --s.KnE;
            }
            for (int j = KnotenlastListe.Count() - 1; j >= 0; --j) {
                TKnotenlast& k = KnotenlastListe[j];
                if (k.KnNr == i)
                    KnotenlastListe.Delete(j);
                else if (k.KnNr > i)
                    --k.KnNr;
            }
            // Compared while the node still exists; afterwards the pointer would refer to a
            // deleted node.
            if (AktKnoten == &KnotenListe[i]) AktKnoten = nullptr;
            KnotenListe.Delete(i);
        }
    }
    for (int i = BeschriftungsListe.Count() - 1; i >= 0; --i)
        if (BeschriftungsListe[i].Selected) BeschriftungsListe.Delete(i);
    LastSkalierung();
    PruefeLastfallBelegung();
    LeereObjektInfo();
}

void MarkiereBenutzteQuerschnitte()
{
    const int n = QSListe.Count();
    std::vector<int> anzahl(static_cast<std::size_t>(n), 0);
    // Section numbers outside the list are ignored. A bar with the same section at both ends
    // counts twice, which does no harm as only > 0 matters.
    for (const auto& s : StabListe)
        for (int nr : {s->QNrA, s->QNrE})
            if (nr >= 0 && nr < n) ++anzahl[static_cast<std::size_t>(nr)];
    for (int i = 0; i < n; ++i) QSListe[i].Benutzt = anzahl[static_cast<std::size_t>(i)] > 0;
}

} // namespace rahmex
