#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "rahmex/calc/FEMLauf.h"
#include "rahmex/calc/QuerschnittsBibliothek.h"
#include "rahmex/calc/Startwerte.h"
#include "rahmex/model/HilfsFunctions.h"

// A load step whose equilibrium iteration fails is tried again from its start in parts of its
// load increment: the predictor of a whole step can take a frame so far from its equilibrium
// (cracked sections, large rotations of axially stiff bars) that the bars cannot be solved there,
// while smaller parts of the same step converge. Converged steps never get here.
namespace rahmex {
namespace {

// Smallest part of a step tried: 1/2^MaxHalbierungen of its load increment.
constexpr int MaxHalbierungen = 6;

std::string Prozent(double x) { return ZahlZuText(1, 1, 100.0 * x); }

} // namespace

FEMLauf::Versuch FEMLauf::Versuche(int q)
{
    Versuch v;
    try {
        v.Ende = IteriereLastschritt(q);
    } catch (const SingulaereSteifigkeit&) {
        v.Fehler = std::current_exception();
        v.Singulaer = true;
        return v;
    } catch (const std::exception&) {
        v.Fehler = std::current_exception();
        return v;
    }
    const TBerechnungsparameter& p = m_.Parameter;
    const double limit = q == N_ && letzterTeil_ ? p.KonvergenzFE1 : p.KonvergenzFE2;
    v.Konvergiert = v.Ende == Schrittende::Fertig && std::abs(z_.S) < limit && lauf_.OffeneSpalte == 0 &&
                    lauf_.OffeneKetten == 0;
    // Not even the limit of the intermediate steps reached: the iteration has not found the
    // equilibrium at all (below it, smaller parts would only repeat the rounding of the bars).
    // A state within the final limit has found it, whatever the intermediate limit asks.
    v.Gescheitert = v.Ende == Schrittende::Fertig && !v.Konvergiert && std::abs(z_.S) >= p.KonvergenzFE2 &&
                    std::abs(z_.S) >= p.KonvergenzFE1;
    return v;
}

void FEMLauf::SetzeTeilfaktoren(double t0, double t1, const std::vector<std::pair<double, double>>& faktoren)
{
    for (int i = 0; i < m_.Lastfaelle.Count() && static_cast<std::size_t>(i) < faktoren.size(); ++i) {
        const auto [alt, neu] = faktoren[static_cast<std::size_t>(i)];
        TLastfall& lf = m_.Lastfaelle[i];
        lf.AlterLastfaktor = t0 >= 1.0 ? neu : alt + t0 * (neu - alt);
        lf.AktLastfaktor = t1 >= 1.0 ? neu : alt + t1 * (neu - alt);
        if (i == 0) lauf_.Faktoren.Lastfaktor = lf.AktLastfaktor;
    }
}

FEMLauf::Schrittende FEMLauf::RechneLastschritt(int q, const Schrittstand& start, const Iterationszustand& zStart,
                                                const std::vector<std::pair<double, double>>& faktoren)
{
    letzterTeil_ = true;
    exakt_ = true;
    Versuch v = Versuche(q);
    // Cancel, stop and the test limit end the run as the user asked; an error, an iteration that
    // found no equilibrium and one that passed the divergence limit are tried in parts (the run
    // ends divergent only when the smallest part diverges as well).
    if (!v.Fehler && !v.Gescheitert && v.Ende != Schrittende::Divergent) return v.Ende;

    // From the start of the step (the last equilibrium, before the extrapolation) in parts.
    start.Zurueck(m_.Knoten, m_.Staebe, lauf_);
    z_ = zStart;
    double t0 = 0.0, dt = 0.5, tVorher = 0.0;
    int teile = 0;
    // The starts of the current part and of the last converged one.
    Schrittstand staende[2];
    int a = 0;
    while (true) {
        const double t1 = std::min(1.0, t0 + dt);
        Schrittstand& vor = staende[a];
        vor.Halte(m_.Knoten, m_.Staebe, lauf_);
        const Iterationszustand zVor = z_;
        SetzeTeilfaktoren(t0, t1, faktoren);
        letzterTeil_ = t1 >= 1.0;
        exakt_ = t0 == 0.0;
        // A later part starts the bars' shootings from start values on the secant of the last
        // converged part, as a step starts from extrapolated ones: from the values of the last
        // equilibrium the first passes of long beams missed the added load by far and failed,
        // and the part was cut again. The nodes start from the equilibrium.
        if (teile > 0) vor.StartwerteAufSekante(staende[1 - a], (t1 - t0) / (t0 - tVorher), m_.Staebe, lauf_);
        if (!exakt_) SetzeVorgabewege(m_);
        z_.S = 2.0 * m_.Parameter.KonvergenzFE1;
        z_.it = 0;
        z_.OhneStabloesung = 0;
        z_.Springt = false;
        log_ += SprachText("  Teilschritt bis " + Prozent(t1) + " % des Lastschrittes " + std::to_string(q),
                           "  Part of loadstep " + std::to_string(q) + " up to " + Prozent(t1) + " %") +
                CRLF;
        v = Versuche(q);
        // A part that diverges is too large as well.
        if (!v.Fehler && v.Ende != Schrittende::Fertig && v.Ende != Schrittende::Divergent) return v.Ende;
        if (!v.Fehler && v.Ende == Schrittende::Fertig && !v.Gescheitert) {
            ++teile;
            tVorher = t0;
            t0 = t1;
            a = 1 - a;
            if (t0 >= 1.0) break;
            continue;
        }
        if (dt * (1 << MaxHalbierungen) <= 1.0) {
            // Not even the smallest part converges: back to the last equilibrium; the message
            // of the run names the bars that failed and the utilisation there.
            std::vector<int> nicht;
            for (int i = 0; i < m_.Staebe.Count(); ++i)
                if (m_.Staebe[i].LoesungNichtKonvergiert) nicht.push_back(i);
            vor.Zurueck(m_.Knoten, m_.Staebe, lauf_);
            z_ = zVor;
            SetzeTeilfaktoren(0.0, t0, faktoren);
            versagen_ = SprachText("Lastschritt " + std::to_string(q) + " konnte auch in Teilschritten nur bis " +
                                       Prozent(t0) + " % seiner Laststeigerung ins Gleichgewicht gebracht werden.",
                                   "Loadstep " + std::to_string(q) + " could be brought into equilibrium only up to " +
                                       Prozent(t0) + " % of its load increment, even in parts.") +
                        CRLF + VersagendeStaebe(nicht);
            log_ += versagen_ + CRLF;
            // A matrix that turns singular beyond an equilibrium found under load (an earlier
            // step or part) is the frame losing its stiffness, a mechanism: no equilibrium, as
            // a part that does not converge. Without one it is a fault of the model.
            const bool unterLast = fertig_ > 0 || t0 > 0.0;
            if (v.Fehler && !(v.Singulaer && unterLast)) std::rethrow_exception(v.Fehler);
            if (v.Ende == Schrittende::Divergent) return v.Ende;
            // As a step that used up its iterations: finished under its whole load, the run
            // judges it at its end, which follows at once (a later step would start from a
            // state without equilibrium).
            ohneGleichgewicht_ = true;
            SetzeTeilfaktoren(0.0, 1.0, faktoren);
            letzterTeil_ = true;
            exakt_ = true;
            return Schrittende::Fertig;
        }
        vor.Zurueck(m_.Knoten, m_.Staebe, lauf_);
        z_ = zVor;
        dt /= 2.0;
    }
    letzterTeil_ = true;
    exakt_ = true;
    if (teile > 1)
        log_ += SprachText("  Lastschritt " + std::to_string(q) + " in " + std::to_string(teile) + " Teilschritten",
                           "  Loadstep " + std::to_string(q) + " in " + std::to_string(teile) + " parts") +
                CRLF;
    return Schrittende::Fertig;
}

std::string FEMLauf::VersagendeStaebe(const std::vector<int>& nichtKonvergiert)
{
    // Utilisation 1/γ at both ends of every bar with a library section, at the last equilibrium.
    std::vector<std::pair<double, int>> ausnutzung;
    QuerschnittsBibliothek* bib = lauf_.Bibliothek;
    for (int i = 0; bib != nullptr && i < m_.Staebe.Count(); ++i) {
        const TStab& s = m_.Staebe[i];
        if (!m_.Querschnitte.Gueltig(s.QNrA) || !IstBibliotheksTyp(m_.Querschnitte[s.QNrA].Typ)) continue;
        const int nr = m_.Querschnitte[s.QNrA].Sektra2Nr;
        bib->ArbeitsquerschnittSetzen(nr, lauf_.Faktoren.FaktorSchwinden, lauf_.Faktoren.FaktorVorspannung,
                                     lauf_.Faktoren.FaktorKriechen);
        double groesste = 0.0;
        const double kraefte[2][2] = {{s.WertA[2], s.WertA[6]}, {-s.WertE[2], -s.WertE[6]}};
        for (const auto& k : kraefte) {
            double gamma = 0.0;
            Gammastart g;
            if (std::abs(k[0]) + std::abs(k[1]) < 1e-9) continue;
            if (bib->Sicherheit(nr, k[0], k[1], gamma, g) && gamma > 0.0) groesste = std::max(groesste, 1.0 / gamma);
        }
        ausnutzung.emplace_back(groesste, i);
    }
    lauf_.AktSektra2Nr = -1;
    std::stable_sort(ausnutzung.begin(), ausnutzung.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    std::string t;
    if (!nichtKonvergiert.empty()) {
        t += SprachText("Stäbe ohne Lösung:", "Beams without solution:");
        for (std::size_t i = 0; i < nichtKonvergiert.size() && i < 20; ++i) t += " " + std::to_string(nichtKonvergiert[i]);
        if (nichtKonvergiert.size() > 20) t += " ...";
        t += CRLF;
    }
    if (!ausnutzung.empty() && ausnutzung.front().first > 0.0) {
        t += SprachText("Höchste Ausnutzung (Stab: 1/γ) im letzten Gleichgewicht:",
                        "Highest utilisation (beam: 1/γ) at the last equilibrium:");
        const double grenze = 0.9 * ausnutzung.front().first;
        for (std::size_t i = 0; i < ausnutzung.size() && i < 10 && ausnutzung[i].first >= grenze; ++i)
            t += " " + std::to_string(ausnutzung[i].second) + ": " + ZahlZuText(2, 1, ausnutzung[i].first);
        t += CRLF;
    }
    return t;
}

} // namespace rahmex
