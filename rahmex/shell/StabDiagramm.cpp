/*
 * Draws the diagram of the currently displayed result quantity along one bar. ZeichneStabDiagramm
 * first applies the filter, then handles the deformation on its own, and looks up every other
 * quantity in two tables, one for single curves and one for lower and upper edge pairs. A table
 * row names the diagram kind, from which Massstab gets the scale, and the bar's summary, with
 * which Bereich widens the range kept by the context. A quantity found in neither table draws
 * nothing.
 */
#include "rahmex/shell/StabDiagramm.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Canvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Diagrammfilter.h"
#include "rahmex/shell/ErgebnisVerlauf.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Verformungsfigur.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

namespace G = Ergebnisgroesse;
namespace D = Diagrammart;

// One quantity: its diagram kind and its range in the bar's summary.
struct TArt {
    int groesse;
    int art;
    // A pointer to member, so that one loop can read a different summary of the bar for each row.
    TVektor6 TStab::*bereich;
};

constexpr TArt einseitig[] = {
    {G::Querkraft, D::Querkraft, &TStab::Qz_Erg},
    {G::Normalkraft, D::Normalkraft, &TStab::Nx_Erg},
    {G::Dehnung, D::Dehnung, &TStab::E0_Erg},
    {G::Dehnsteifigkeit, D::Dehnsteifigkeit, &TStab::EA_Erg},
    {G::Biegemoment, D::Biegemoment, &TStab::My_Erg},
    {G::Kruemmung, D::Kruemmung, &TStab::kz_Erg},
    {G::Biegesteifigkeit, D::Biegesteifigkeit, &TStab::EI_Erg},
    {G::Ausnutzung, D::Ausnutzung, &TStab::RG_Erg},
    {G::Schubsteifigkeit, D::Schubsteifigkeit, &TStab::GA_Erg},
    {G::Bettung, D::Bettung, &TStab::EB_Erg},
    {G::Bewehrung, D::Bewehrung, &TStab::As_Erg},
};

// Edge quantities: lower edge (side 0), then upper edge (side 1).
struct TRandArt {
    int groesse;
    int art;
    DArray TErgVektor::*unten;
    DArray TErgVektor::*oben;
    TVektor6 TStab::*bereichUnten;
    TVektor6 TStab::*bereichOben;
};

constexpr TRandArt zweiseitig[] = {
    {G::Randdehnung, D::Randdehnung, &TErgVektor::RU, &TErgVektor::RO, &TStab::RU_Erg, &TStab::RO_Erg},
    {G::Betonspannung, D::Betonspannung, &TErgVektor::BU, &TErgVektor::BO, &TStab::BU_Erg, &TStab::BO_Erg},
    {G::Stahlspannung, D::Stahlspannung, &TErgVektor::SU, &TErgVektor::SO, &TStab::SU_Erg, &TStab::SO_Erg},
};

// Pixels per unit of kind k; 0 (a flat diagram) where the maximum gives no finite scale.
double Massstab(int art)
{
    const double max = ErgebnisMaxima[static_cast<std::size_t>(art)];
    // 50 pixels for a maximum of 200 give 0.25 pixels per unit. A maximum of 0 makes this infinite
    // or NaN, which the next line turns into 0.
    const double m = Zeichenparameter.DiagrammPixel[static_cast<std::size_t>(art)] / max;
    return max > 0.0 && std::isfinite(m) ? m : 0.0;
}

// Widens the drawn range by the bar's minimum and maximum; values that are not numbers are left out.
void Bereich(const TZeichenkontext& kontext, const TVektor6& b)
{
    // The context is const, yet BereichMin and BereichMax return references that can be assigned,
    // so the range grows from bar to bar.
    if (!std::isnan(b[3])) kontext.BereichMin() = std::min(kontext.BereichMin(), b[3]);
    if (!std::isnan(b[4])) kontext.BereichMax() = std::max(kontext.BereichMax(), b[4]);
}

} // namespace

void ZeichneStabDiagramm(platform::Canvas& c, int stabNr, const TStab& s, const TZeichenkontext& kontext)
{
    const int groesse = ErgebnisAnzeige;
    if (!DiagrammDurchgelassen(stabNr, s, groesse)) return;
    const TErgVektor* e = ErgVektorListe.Zeiger(stabNr);

    if (groesse == G::Verformung) {
        // Bars of a type above Normal whose Nx is exactly 0 get no deformed shape.
        if (!(s.StabTyp > StabArt::Normal && s.Nx == 0.0))
            ZeichneVerformung(c, e->x, e->GLx, stabNr, e->Anzahl, e->GLy, kontext);
        return;
    }
    for (const TArt& a : einseitig) {
        if (a.groesse != groesse) continue;
        // Quantities meant only for bending bars are not drawn for other types, but the bar's
        // summary still widens the range below.
        if (!NurBiegestab(groesse) || s.StabTyp == StabArt::Normal)
            ZeichneErgebnisVerlauf(c, e->x, *Ergebnisfeld(*e, groesse), e->RG, Massstab(a.art), e->Anzahl, stabNr,
                                   groesse, kontext);
        Bereich(kontext, s.*a.bereich);
        return;
    }
    for (const TRandArt& a : zweiseitig) {
        if (a.groesse != groesse) continue;
        // Both edges use the same scale, so their curves can be compared directly; the 0 and 1
        // tell the sides apart.
        ZeichneRandwertVerlauf(c, e->x, (*e).*a.unten, Massstab(a.art), e->Anzahl, stabNr, 0, kontext);
        Bereich(kontext, s.*a.bereichUnten);
        ZeichneRandwertVerlauf(c, e->x, (*e).*a.oben, Massstab(a.art), e->Anzahl, stabNr, 1, kontext);
        Bereich(kontext, s.*a.bereichOben);
        return;
    }
}

} // namespace rahmex
