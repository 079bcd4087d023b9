/*
 * Builds the text blocks that the ending methods of a run add to its log. Standzeilen describes
 * where an unfinished step stood, and the statistics methods turn the iteration counters and the
 * run time into totals and averages. All of them only read the state of the run, so endZeit_ and
 * the counters must be final before a statistics method is called.
 */
#include <cmath>

#include "rahmex/calc/FEMLauf.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

// Reports of the calculation log: the state lines and the statistics of a run.
namespace rahmex {
namespace {

// A diverged iteration can leave NaN or infinity; the log then shows 0.
std::string Zahl(double x) { return ZahlZuText(2, 1, std::isfinite(x) ? x : 0.0); }
// A run that ended before its first iteration has zero counts, and its averages become 0.
double Quote(double a, double b) { return b != 0.0 ? a / b : 0.0; }

} // namespace

std::string FEMLauf::Standzeilen(int q) const
{
    return SprachText("   aktueller Lastschritt = ", "   Current Loadstep-No. = ") + std::to_string(q) + " / " +
           std::to_string(N_) + CRLF + SprachText("   aktuelle Belastung = ", "   Current Loadfactor = ") +
           Zahl(lauf_.Faktoren.Lastfaktor * 100.0) + " %" + CRLF + "   max. unbalanced load = " + Zahl(z_.S) + " kN" +
           CRLF;
}

// Averages over the q steps begun, the unfinished one counted in full. With 1200 beam iterations,
// 10 beams, q = 3 and 12 FEM iterations it prints 40, 10 and 4.
std::string FEMLauf::StatistikQ(int q) const
{
    const double a = lauf_.AnzStabIterationen, b = m_.Staebe.Count(), m = AnzFEMIterationen_;
    // Unsigned subtraction stays right when the tick counter wraps once: from 4294967000 to 704
    // gives 1000.
    const std::uint32_t t = endZeit_ - lauf_.RechenStartZeit;
    return CRLF + SprachText("Anzahl Stab-Iterationen = ", "No. of beam-iterations  = ") +
           std::to_string(lauf_.AnzStabIterationen) + CRLF +
           SprachText(" pro Stab und Laststufe = ", " per Beam and Loadstep  = ") + Zahl(Quote(Quote(a, b), q)) + CRLF +
           SprachText(" pro Stab und FE-Iter.  = ", " per beam and FE-Iter.  = ") + Zahl(Quote(Quote(a, b), m)) + CRLF +
           CRLF + SprachText("Anzahl FEM-Iterationen  = ", "Number FEM-Iterations   = ") +
           std::to_string(AnzFEMIterationen_) + CRLF +
           SprachText("          pro Laststufe = ", "          per Loadstep  = ") + Zahl(Quote(m, q)) + CRLF + CRLF +
           SprachText("benötigte Zeit          = ", "needed time             = ") + std::to_string(t) + " msec" + CRLF;
}

// Averages over all N_ planned steps, and its wording is German in either language.
std::string FEMLauf::StatistikT() const
{
    const double a = lauf_.AnzStabIterationen, b = m_.Staebe.Count(), m = AnzFEMIterationen_;
    const std::uint32_t t = endZeit_ - lauf_.RechenStartZeit;
    return CRLF + "Anzahl Stab-Iterationen = " + std::to_string(lauf_.AnzStabIterationen) + CRLF +
           " pro Stab und Laststufe = " + Zahl(Quote(Quote(a, b), N_)) + CRLF +
           " pro Stab und FE-Iter.  = " + Zahl(Quote(Quote(a, b), m)) + CRLF + CRLF +
           "Anzahl FEM-Iterationen  = " + std::to_string(AnzFEMIterationen_) + CRLF +
           "          pro Laststufe = " + Zahl(Quote(m, N_)) + CRLF + CRLF +
           "benötigte Zeit          = " + std::to_string(t) + " msec" + CRLF;
}

// Same figures as StatistikT, which it calls unless English is set.
std::string FEMLauf::StatistikF() const
{
    if (!SpracheEnglisch) return StatistikT();
    const double a = lauf_.AnzStabIterationen, b = m_.Staebe.Count(), m = AnzFEMIterationen_;
    const std::uint32_t t = endZeit_ - lauf_.RechenStartZeit;
    return CRLF + "Number of beam Iterations = " + std::to_string(lauf_.AnzStabIterationen) + CRLF +
           " per beam and loadstep    = " + Zahl(Quote(Quote(a, b), N_)) + CRLF +
           " per beam and FE-Iter.    = " + Zahl(Quote(Quote(a, b), m)) + CRLF + CRLF +
           "Number FEM-Iterations     = " + std::to_string(AnzFEMIterationen_) + CRLF +
           "          per loadstep    = " + Zahl(Quote(m, N_)) + CRLF + CRLF +
           "needed time               = " + std::to_string(t) + " msec" + CRLF;
}

} // namespace rahmex
