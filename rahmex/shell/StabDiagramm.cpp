#include "rahmex/shell/StabDiagramm.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Canvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ErgebnisVerlauf.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Verformungsfigur.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

namespace G = Ergebnisgroesse;
namespace D = Diagrammart;

inline constexpr int Spannungsgrenze = 26; // ExtraVar slot of the permissible stress of a linear section

// One quantity: its diagram kind, its range in the bar's summary, and whether only bending
// bars get the diagram.
struct TArt {
    int groesse;
    int art;
    TVektor6 TStab::*bereich;
    bool nurBiegestab;
};

constexpr TArt einseitig[] = {
    {G::Querkraft, D::Querkraft, &TStab::Qz_Erg, true},
    {G::Normalkraft, D::Normalkraft, &TStab::Nx_Erg, false},
    {G::Dehnung, D::Dehnung, &TStab::E0_Erg, false},
    {G::Dehnsteifigkeit, D::Dehnsteifigkeit, &TStab::EA_Erg, false},
    {G::Biegemoment, D::Biegemoment, &TStab::My_Erg, true},
    {G::Kruemmung, D::Kruemmung, &TStab::kz_Erg, true},
    {G::Biegesteifigkeit, D::Biegesteifigkeit, &TStab::EI_Erg, true},
    {G::Ausnutzung, D::Ausnutzung, &TStab::RG_Erg, false},
    {G::Schubsteifigkeit, D::Schubsteifigkeit, &TStab::GA_Erg, true},
    {G::Bettung, D::Bettung, &TStab::EB_Erg, false},
    {G::Bewehrung, D::Bewehrung, &TStab::As_Erg, false},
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
    const double m = Zeichenparameter.DiagrammPixel[static_cast<std::size_t>(art)] / max;
    return max > 0.0 && std::isfinite(m) ? m : 0.0;
}

// Widens the drawn range by the bar's minimum and maximum; values that are not numbers are left out.
void Bereich(const TVektor6& b)
{
    if (!std::isnan(b[3])) ErgebnisMin = std::min(ErgebnisMin, b[3]);
    if (!std::isnan(b[4])) ErgebnisMax = std::max(ErgebnisMax, b[4]);
}

int Starttyp(const TStab& s)
{
    const TQuerschnitt* q = QSListe.Zeiger(s.QNrA);
    return q ? q->Typ : 0;
}

// Whether the bar gets the quantity at all (its section and bedding decide some).
bool Zulaessig(const TStab& s, int groesse)
{
    const TQuerschnitt* q = QSListe.Zeiger(s.QNrA);
    switch (groesse) {
    case G::Ausnutzung: return q && !(q->Typ <= QSTyp::Linear && q->ExtraVar[Spannungsgrenze] <= 0.0);
    case G::Schubsteifigkeit: return ErgebnisMaxima[D::Schubsteifigkeit] > 0.0;
    case G::Bettung: return s.Gebettet;
    case G::Betonspannung: {
        const int t = Starttyp(s);
        return t == QSTyp::Stahlbeton || t == QSTyp::Sektra2Datei || t == QSTyp::SchleuderbetonTemp ||
               t == QSTyp::Schleuderbeton;
    }
    case G::Bewehrung: {
        const int t = Starttyp(s);
        return t == QSTyp::Bemessung || t == QSTyp::Stahlbeton || t == QSTyp::Schleuderbeton;
    }
    default: return true;
    }
}

// The filters of the results window and the bar's results let the quantity through.
bool Durchgelassen(int stabNr, const TStab& s, int groesse)
{
    if (groesse <= 0) return false;
    const int nurAusgewaehlte = IntEinstellungen[EinstPos::NurAusgewaehlteStaebe];
    if (nurAusgewaehlte != 0 && !(nurAusgewaehlte == 1 && s.Selected)) return false;
    const TErgebnisOptionen& o = ErgebnisOptionen;
    if (o.NurQuerschnitte && !Angehakt(o.ListeQuerschnitte, s.QNrA) && !Angehakt(o.ListeQuerschnitte, s.QNrE))
        return false;
    return ErgVektorListe.Zeiger(stabNr) && Zulaessig(s, groesse);
}

} // namespace

bool DiagrammGezeigt(int stabNr, const TStab& s)
{
    const int groesse = ErgebnisAnzeige;
    if (StabAusgeblendet(s) || !Durchgelassen(stabNr, s, groesse)) return false;
    for (const TArt& a : einseitig)
        if (a.groesse == groesse) return !a.nurBiegestab || s.StabTyp == StabArt::Normal;
    return true;
}

bool StabAusgeblendet(const TStab& s)
{
    const TErgebnisOptionen& o = ErgebnisOptionen;
    return ErgebnisAnzeige > 0 && o.QuerschnitteWeg &&
           (Angehakt(o.ListeQuerschnitteWeg, s.QNrA) || Angehakt(o.ListeQuerschnitteWeg, s.QNrE));
}

void ZeichneStabDiagramm(platform::Canvas& c, int stabNr, const TStab& s)
{
    const int groesse = ErgebnisAnzeige;
    if (!Durchgelassen(stabNr, s, groesse)) return;
    const TErgVektor* e = ErgVektorListe.Zeiger(stabNr);

    if (groesse == G::Verformung) {
        if (!(s.StabTyp > StabArt::Normal && s.Nx == 0.0))
            ZeichneVerformung(c, e->x, e->GLx, stabNr, e->Anzahl, e->GLy);
        return;
    }
    for (const TArt& a : einseitig) {
        if (a.groesse != groesse) continue;
        if (!a.nurBiegestab || s.StabTyp == StabArt::Normal)
            ZeichneErgebnisVerlauf(c, e->x, *Ergebnisfeld(*e, groesse), e->RG, Massstab(a.art), e->Anzahl, stabNr,
                                   groesse);
        Bereich(s.*a.bereich);
        return;
    }
    for (const TRandArt& a : zweiseitig) {
        if (a.groesse != groesse) continue;
        ZeichneRandwertVerlauf(c, e->x, (*e).*a.unten, Massstab(a.art), e->Anzahl, stabNr, 0);
        Bereich(s.*a.bereichUnten);
        ZeichneRandwertVerlauf(c, e->x, (*e).*a.oben, Massstab(a.art), e->Anzahl, stabNr, 1);
        Bereich(s.*a.bereichOben);
        return;
    }
}

} // namespace rahmex
