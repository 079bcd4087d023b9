/*
 * Writes the description of one picked object to the status bar and remembers the object in the
 * shared ObjektInfoZiel. BeschreibeObjekt sets this target, LeereObjektInfo clears it, and
 * AktualisiereObjektInfo rebuilds the text from the model. The target holds list positions, not
 * pointers, so it is checked against the lists again before a refresh.
 */
#include "rahmex/shell/Objektinfo.h"

#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Objekttexte.h"

namespace rahmex {

namespace {

// Whether the described object still exists and is selected.
bool NochAusgewaehlt(const BeschriebenesObjekt& b)
{
    using A = BeschriebenesObjekt::Art;
    switch (b.art) {
    case A::Knoten: return KnotenListe.Gueltig(b.nr) && KnotenListe[b.nr].Selected;
    case A::Stab: return StabListe.Gueltig(b.nr) && StabListe[b.nr].Selected;
    case A::Stablast: {
        const TStab* s = StabListe.Zeiger(b.nr);
        // A missing bar gives a null load, so a deleted bar and a deleted load both end in false.
        const TBelastung* l = s ? s->Last1F.Zeiger(b.last) : nullptr;
        return l && l->Selected;
    }
    case A::Knotenlast: return KnotenlastListe.Gueltig(b.nr) && KnotenlastListe[b.nr].Selected;
    case A::Keins: break;
    }
    return false;
}

std::string BeschreibungsText(const BeschriebenesObjekt& b)
{
    using A = BeschriebenesObjekt::Art;
    switch (b.art) {
    case A::Knoten: return KnotenInfoText(b.nr);
    case A::Stab: return StabInfoText(b.nr);
    case A::Stablast: return StablastInfoText(b.nr, b.last);
    case A::Knotenlast: return KnotenlastInfoText(b.nr);
    case A::Keins: break;
    }
    return {};
}

void Info(const std::string& text)
{
    // Without a main window the text is dropped, but the callers still update the target.
    if (THauptAnsicht* h = HauptAnsicht()) h->StatusText(3, text);
}

} // namespace

void BeschreibeObjekt(BeschriebenesObjekt::Art art, int nr, int last)
{
    // Set first, because the text is built from the stored target.
    ObjektInfoZiel = {art, nr, last};
    Info(BeschreibungsText(ObjektInfoZiel));
}

void LeereObjektInfo()
{
    ObjektInfoZiel = {};
    Info("");
}

void AktualisiereObjektInfo()
{
    if (ObjektInfoZiel.art == BeschriebenesObjekt::Art::Keins) return;
    // An object gone or no longer selected is no longer followed; its text stays.
    if (NochAusgewaehlt(ObjektInfoZiel))
        Info(BeschreibungsText(ObjektInfoZiel));
    else
        ObjektInfoZiel = {};
}

} // namespace rahmex
