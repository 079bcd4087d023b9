/*
 * Decides per bar whether the diagram of a result quantity is drawn. DiagrammGezeigt combines the
 * checks for the quantity in ErgebnisAnzeige: hidden sections first, then the user's filters,
 * existing results and the bar's section, and last the bar type. Everything is read from global
 * state, so answers change with the options.
 */
#include "rahmex/shell/Diagrammfilter.h"

#include "rahmex/model/Globals.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

namespace {

namespace G = Ergebnisgroesse;

inline constexpr int Spannungsgrenze = 26; // ExtraVar slot of the permissible stress of a linear section

// Type of the section at the bar's start; 0 where QNrA finds none.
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
    // Section types up to Linear need a permissible stress above 0; higher types pass without one,
    // but a missing section never does.
    case G::Ausnutzung: return q && !(q->Typ <= QSTyp::Linear && q->ExtraVar[Spannungsgrenze] <= 0.0);
    case G::Schubsteifigkeit: return ErgebnisMaxima[Diagrammart::Schubsteifigkeit] > 0.0;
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

} // namespace

bool StabAusgeblendet(const TStab& s)
{
    const TErgebnisOptionen& o = ErgebnisOptionen;
    // One ticked section at either end is enough to hide the bar.
    return ErgebnisAnzeige > 0 && o.QuerschnitteWeg &&
           (Angehakt(o.ListeQuerschnitteWeg, s.QNrA) || Angehakt(o.ListeQuerschnitteWeg, s.QNrE));
}

bool DiagrammDurchgelassen(int stabNr, const TStab& s, int groesse)
{
    if (groesse <= 0) return false;
    // 0 lets all bars through, 1 only selected ones; any other value blocks every bar.
    const int nurAusgewaehlte = IntEinstellungen[EinstPos::NurAusgewaehlteStaebe];
    if (nurAusgewaehlte != 0 && !(nurAusgewaehlte == 1 && s.Selected)) return false;
    const TErgebnisOptionen& o = ErgebnisOptionen;
    if (o.NurQuerschnitte && !Angehakt(o.ListeQuerschnitte, s.QNrA) && !Angehakt(o.ListeQuerschnitte, s.QNrE))
        return false;
    // Without a result vector for stabNr the bar is refused, whatever the quantity.
    return ErgVektorListe.Zeiger(stabNr) && Zulaessig(s, groesse);
}

bool NurBiegestab(int groesse)
{
    switch (groesse) {
    case G::Querkraft:
    case G::Biegemoment:
    case G::Kruemmung:
    case G::Biegesteifigkeit:
    case G::Schubsteifigkeit: return true;
    default: return false;
    }
}

bool DiagrammGezeigt(int stabNr, const TStab& s)
{
    const int groesse = ErgebnisAnzeige;
    if (StabAusgeblendet(s) || !DiagrammDurchgelassen(stabNr, s, groesse)) return false;
    return !NurBiegestab(groesse) || s.StabTyp == StabArt::Normal;
}

} // namespace rahmex
