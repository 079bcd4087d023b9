/*
 * Turns a finished run into results for display. Each bar, in turn or on the run's threads, first
 * gets its result points, from one more integration or, for a truss member, straight from its
 * normal force. A second pass in bar order adds the edge strains, condenses the points into the
 * bar's summary fields and raises the result maxima. That pass stays serial because the maxima and
 * the lists of failed bars are shared, while the first writes data of its own bar. The lists
 * finally become the run's warning text.
 */
#include "rahmex/calc/Stabergebnisse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/calc/Ergebnispunkt.h"
#include "rahmex/calc/Laufanzeige.h"
#include "rahmex/calc/Rechenmodell.h"
#include "rahmex/calc/Stabrechner.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

// The 17 result kinds of a bar: its array and its summary field.
struct Art {
    DArray TErgVektor::*feld;
    // Filled by Zusammenfassung: 1 = first point, 2 = last point, 3 = minimum, 4 = maximum, 5 = x
    // of the minimum, 6 = x of the maximum.
    TVektor6 TStab::*erg;
};
// A new result array needs a row here for its summary and one in Maxima for its drawing maximum.
// The order of the rows has no effect.
constexpr Art Arten[] = {
    {&TErgVektor::Qz, &TStab::Qz_Erg}, {&TErgVektor::GA, &TStab::GA_Erg}, {&TErgVektor::Nx, &TStab::Nx_Erg},
    {&TErgVektor::E0, &TStab::E0_Erg}, {&TErgVektor::EA, &TStab::EA_Erg}, {&TErgVektor::My, &TStab::My_Erg},
    {&TErgVektor::kz, &TStab::kz_Erg}, {&TErgVektor::EI, &TStab::EI_Erg}, {&TErgVektor::RG, &TStab::RG_Erg},
    {&TErgVektor::EB, &TStab::EB_Erg}, {&TErgVektor::RO, &TStab::RO_Erg}, {&TErgVektor::RU, &TStab::RU_Erg},
    {&TErgVektor::SO, &TStab::SO_Erg}, {&TErgVektor::SU, &TStab::SU_Erg}, {&TErgVektor::BO, &TStab::BO_Erg},
    {&TErgVektor::BU, &TStab::BU_Erg}, {&TErgVektor::Astot, &TStab::As_Erg}};

// Kind of the drawing maximum of each array (index into the result maxima).
struct Maximum {
    DArray TErgVektor::*feld;
    int art;
};
// RO and RU, BO and BU, SO and SU share one kind per pair, so both arrays of a pair raise the same
// maximum.
constexpr Maximum Maxima[] = {
    {&TErgVektor::Qz, 0}, {&TErgVektor::GA, 1},  {&TErgVektor::Nx, 2},  {&TErgVektor::EA, 3},
    {&TErgVektor::E0, 4}, {&TErgVektor::My, 5},  {&TErgVektor::EI, 6},  {&TErgVektor::kz, 7},
    {&TErgVektor::RG, 8}, {&TErgVektor::EB, 9},  {&TErgVektor::RO, 10}, {&TErgVektor::RU, 10},
    {&TErgVektor::BO, 11}, {&TErgVektor::BU, 11}, {&TErgVektor::SO, 12}, {&TErgVektor::SU, 12},
    {&TErgVektor::Astot, 13}};

double Interp(double a, double b, double t) { return (1.0 - t) * a + t * b; }

// Result points of a truss member: start and end with the constant normal force.
void Fachwerkergebnis(TStab& s, const TQuerschnitt& SA, TErgVektor& E)
{
    E.SetzeAnzahl(2);
    E.x[0] = 0.0;
    E.x[1] = s.LGes;
    E.GLx[0] = s.WertA[7];
    E.GLy[0] = s.WertA[8];
    for (std::size_t f = 0; f < 2; ++f) {
        E.Nx[f] = s.Nx;
        // F_EA is a flexibility: Nx = 50 and F_EA = 0.00002 give E0 = 50 * 0.00002 * 1000 = 1 and
        // EA = 50000. Without a normal force 1 / F_EA is not formed.
        if (s.Nx != 0.0) {
            E.E0[f] = s.Nx * s.F_EA * 1000.0;
            E.EA[f] = 1.0 / s.F_EA;
            E.SO[f] = E.SU[f] = E.E0[f] * SA.ExtraVar[20] / 1000.0;
        }
    }
}

// Edge strains of point f from the axis strain and the curvature.
void Randdehnungen(const TStab& s, const TQuerschnitt& SA, const TQuerschnitt& SE, TErgVektor& E, std::size_t f)
{
    const double t = s.LGes > 0 ? E.x[f] / s.LGes : 0.0;
    // This form yields zs and h at t itself instead of interpolated edge distances. With E0 = 0.5,
    // kz = 2, zs = 0.2 and h = 0.6 the upper edge gets 0.5 - 0.4 = 0.1, the lower one 0.5 + 0.8 =
    // 1.3.
    if (SA.Typ == SE.Typ && IstLinearTyp(SA.Typ) && SA.ExtraVar[QSForm::Slot] == QSForm::Plattenbalken) {
        double A, zs, h;
        DreiRechteckForm(SA, SE, t, A, zs, h);
        E.RO[f] = E.E0[f] - E.kz[f] * zs;
        E.RU[f] = E.E0[f] + E.kz[f] * (h - zs);
    } else {
        E.RO[f] = Interp(SA.zo, SE.zo, t) * E.kz[f] + E.E0[f];
        E.RU[f] = Interp(SA.zu, SE.zu, t) * E.kz[f] + E.E0[f];
    }
}

// Condenses the points of one bar. max is only raised here, so the caller has to zero it once
// before the first bar. A bar without points keeps its former summary.
void Zusammenfassung(TStab& s, const TQuerschnitt& SA, const TQuerschnitt& SE, TErgVektor& E, ErgebnisMaximaFeld& max)
{
    const int anzahl = E.Anzahl;
    if (anzahl <= 0) return;
    for (const Art& a : Arten) {
        TVektor6& e = s.*a.erg;
        const DArray& w = E.*a.feld;
        e = TVektor6{};
        // RO and RU are not calculated yet; their first and last values are entered after the
        // loop.
        if (a.feld == &TErgVektor::RO || a.feld == &TErgVektor::RU) continue;
        e[1] = w[0];
        e[2] = w[static_cast<std::size_t>(anzahl - 1)];
        // Both extremes start from the first point. Only a strictly smaller or larger value
        // replaces them, so among equal values the first position stands.
        e[3] = e[4] = w[0];
    }
    for (std::size_t f = 0; f < static_cast<std::size_t>(anzahl); ++f) {
        // Has to come first in the loop, because the maxima and extremes below already read RO and
        // RU of this point.
        Randdehnungen(s, SA, SE, E, f);
        for (const Maximum& m : Maxima) {
            double& mx = max[static_cast<std::size_t>(m.art)];
            const double v = std::abs((E.*m.feld)[f]);
            // An infinite value would otherwise become the maximum of the whole model, and no
            // later bar could lower it.
            if (std::isfinite(v)) mx = std::max(mx, v);
        }
        for (const Art& a : Arten) {
            TVektor6& e = s.*a.erg;
            const double v = (E.*a.feld)[f];
            if (v < e[3]) {
                e[3] = v;
                e[5] = E.x[f];
            }
            if (v > e[4]) {
                e[4] = v;
                e[6] = E.x[f];
            }
        }
    }
    const std::size_t letzter = static_cast<std::size_t>(anzahl - 1);
    s.RO_Erg[1] = E.RO[0];
    s.RO_Erg[2] = E.RO[letzter];
    s.RU_Erg[1] = E.RU[0];
    s.RU_Erg[2] = E.RU[letzter];
}

void Liste(std::string& liste, int i) { liste += std::to_string(i) + ", "; }

// Every force, rotation and displacement of the result points is a finite number.
bool Endlich(const TErgVektor& E)
{
    for (const DArray* a : {&E.x, &E.Nx, &E.Qz, &E.My, &E.phi, &E.GLx, &E.GLy})
        if (!std::all_of(a->begin(), a->end(), [](double w) { return std::isfinite(w); })) return false;
    return true;
}

void Warnung(std::string& w, const std::string& text, const std::string& liste)
{
    // An empty list means that no bar had this problem. Otherwise the list ends in ", " from
    // Liste, which is cut off: "0, 3, " becomes "0, 3".
    if (liste.empty()) return;
    if (!w.empty()) w += CRLF + CRLF;
    w += text + "   " + liste.substr(0, liste.size() - 2);
}

} // namespace

// A counting sort files the bars under their start node, which spares comparing each pair of bars.
// Two bars that share only their start nodes or only their end nodes are not linked.
void SucheNachbarstaebe(platform::Sammlung<TStab>& staebe, const platform::Sammlung<TKnoten>& knoten)
{
    // Bars by their start node, in bar order: every bar meets only the bars that start at its end.
    const int n = staebe.Count();
    std::vector<int> erster(static_cast<std::size_t>(knoten.Count()) + 1, 0), abAnfang;
    for (auto& s : staebe) {
        s->NachbA = s->NachbE = -1;
        // Counted one place further up, so that the running sum gives start positions: bars
        // starting at nodes 0, 1, 1 of three nodes give 0, 1, 2, 0 and then 0, 1, 3, 3; node 1
        // owns places 1 and 2.
        if (knoten.Gueltig(s->KnA) && knoten.Gueltig(s->KnE)) ++erster[static_cast<std::size_t>(s->KnA) + 1];
    }
    for (std::size_t k = 1; k < erster.size(); ++k) erster[k] += erster[k - 1];
    abAnfang.resize(static_cast<std::size_t>(erster.back()));
    // Write positions that move on as bars are filed; erster must keep the limits for the search
    // below.
    std::vector<int> frei(erster.begin(), erster.end() - 1);
    for (int j = 0; j < n; ++j) {
        const TStab& b = staebe[j];
        if (knoten.Gueltig(b.KnA) && knoten.Gueltig(b.KnE)) abAnfang[static_cast<std::size_t>(frei[static_cast<std::size_t>(b.KnA)]++)] = j;
    }
    for (int i = 0; i < n; ++i) {
        TStab& a = staebe[i];
        if (!knoten.Gueltig(a.KnA) || !knoten.Gueltig(a.KnE)) continue;
        const double ax = knoten[a.KnE].xReal - knoten[a.KnA].xReal, ay = knoten[a.KnE].yReal - knoten[a.KnA].yReal;
        const auto ende = static_cast<std::size_t>(a.KnE);
        for (int p = erster[ende]; p < erster[ende + 1]; ++p) {
            const int j = abAnfang[static_cast<std::size_t>(p)];
            if (i == j) continue;
            TStab& b = staebe[j];
            const double bx = knoten[b.KnE].xReal - knoten[b.KnA].xReal, by = knoten[b.KnE].yReal - knoten[b.KnA].yReal;
            // The cross product is both lengths times the sine of the angle, so the limit tightens
            // with length: about 0.001 rad for two bars of length 1, 0.00001 rad for length 10. A
            // bar folding straight back passes too. If several bars fit, the last one found
            // remains.
            if (std::abs(ax * by - ay * bx) < 0.001) {
                a.NachbE = j;
                b.NachbA = i;
            }
        }
    }
}

namespace {

// Integrates bar i once more and writes its result points into E with the library of u; true
// when a design of one of its points failed. Writes only bar i and E.
bool Stabergebnis(Rechenmodell& m, int i, StabUmgebung& u, TErgVektor& E)
{
    TStab& s = m.Staebe[i];
    const TQuerschnitt& SA = m.Querschnitte[s.QNrA];
    const Schrittfaktoren& f = u.Lauf.Faktoren;
    QuerschnittsBibliothek* bib = u.Lauf.Bibliothek;
    s.FalscheBiegesteifigkeit = false;
    s.StabNichtKonvergiert = false;
    bool bemessungFehlgeschlagen = false;

    // These three values change sign for the integration only and are turned back at the end; a
    // return in between would leave the bar with the wrong signs.
    s.WertA[4] = -s.WertA[4];
    s.WertE[2] = -s.WertE[2];
    s.WertE[6] = -s.WertE[6];
    if (bib != nullptr) {
        // The working section has to be set before the bar is integrated: library sections take
        // the factors of the current run, design sections take 1 for all three.
        if (IstBibliotheksTyp(SA.Typ))
            bib->ArbeitsquerschnittSetzen(SA.Sektra2Nr, f.FaktorSchwinden, f.FaktorVorspannung, f.FaktorKriechen);
        else if (SA.Typ == QSTyp::Bemessung)
            bib->ArbeitsquerschnittSetzen(SA.Sektra2Nr, 1, 1, 1);
    }
    if (s.StabTyp == StabArt::Normal) {
        Stabelement el(s, i, u);
        s.Nichtlinear = true;
        s.GetErgebnis = true;
        Stabergebnispunkte punkte(E, m.Einstellungen[EinstPos::SpannungenVerschmiert]);
        el.Ergebnisuebertragung(punkte, E);
        bemessungFehlgeschlagen = punkte.BemessungFehlgeschlagen;
        E.SetzeAnzahl(punkte.Punkte);
        // Several points can lie at x = 0; the first then takes EB from the last of them. With x =
        // 0, 0, 0, 0.5 EB[0] ends up as EB[2].
        for (int p = 1; p < E.Anzahl && E.x[static_cast<std::size_t>(p)] == 0.0; ++p) E.EB[0] = E.EB[static_cast<std::size_t>(p)];
    } else {
        Fachwerkergebnis(s, SA, E);
    }
    s.GetErgebnis = false;
    s.WertA[4] = -s.WertA[4];
    s.WertE[2] = -s.WertE[2];
    s.WertE[6] = -s.WertE[6];
    return bemessungFehlgeschlagen;
}

} // namespace

std::vector<int> LoeseAlleStaebe(Rechenmodell& m, StabUmgebung& u, Laufanzeige* anzeige)
{
    m.ErgVektoren.Clear();
    SucheNachbarstaebe(m.Staebe, m.Knoten);
    m.ErgebnisMaxima.fill(0.0);
    std::string bibFehler, nichtKonvergiert, ausnutzung, bemessung, nichtEndlich;
    std::vector<int> nichtEndlicheStaebe;
    const int anzahl = m.Staebe.Count();
    if (anzeige != nullptr) anzeige->Balken(0, anzahl - 1);

    // The bars one by one, or on the run's threads, each with a library of its own; the lists
    // and maxima follow in bar order.
    std::vector<char> nichtKonv(static_cast<std::size_t>(anzahl)), bemFehler(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const TStab& s = m.Staebe[i];
        nichtKonv[static_cast<std::size_t>(i)] = s.StabTyp == StabArt::Normal && s.LoesungNichtKonvergiert;
        // All result vectors are created before the work is handed out, so the threads find them
        // in place and do not grow the collection at the same time.
        m.ErgVektoren.Add();
    }
    if (u.Lauf.Rechner != nullptr) {
        // What the bars write into the run's log is dropped below, as one by one.
        auto aufgabe = [&m, &bemFehler, anzeige, anzahl](int i, StabUmgebung& eigene, int thread, Stabantwort&) {
            // Only thread 0 moves the progress display, so calls from several threads cannot
            // overlap.
            if (thread == 0 && anzeige != nullptr) anzeige->Balken(i, anzahl - 1);
            // Each bar writes its own element. This relies on a vector of char: in vector<bool>
            // neighbouring flags share storage, and threads writing them would race.
            bemFehler[static_cast<std::size_t>(i)] = Stabergebnis(m, i, eigene, m.ErgVektoren[i]);
        };
        u.Lauf.Rechner->Verteile(m.Staebe, u, aufgabe, false);
    } else {
        for (int i = 0; i < anzahl; ++i) {
            if (anzeige != nullptr) anzeige->Balken(i, anzahl - 1);
            bemFehler[static_cast<std::size_t>(i)] = Stabergebnis(m, i, u, m.ErgVektoren[i]);
        }
    }
    for (int i = 0; i < anzahl; ++i) {
        TStab& s = m.Staebe[i];
        if (nichtKonv[static_cast<std::size_t>(i)]) Liste(nichtKonvergiert, i);
        if (s.StabTyp == StabArt::Normal && s.FalscheBiegesteifigkeit) Liste(bibFehler, i);
        if (bemFehler[static_cast<std::size_t>(i)]) Liste(bemessung, i);
        if (!Endlich(m.ErgVektoren[i])) {
            Liste(nichtEndlich, i);
            nichtEndlicheStaebe.push_back(i);
        }
        // Must precede the utilisation test, as it fills RG_Erg[4], the largest RG of the bar.
        Zusammenfassung(s, m.Querschnitte[s.QNrA], m.Querschnitte[s.QNrE], m.ErgVektoren[i], m.ErgebnisMaxima);
        if (s.RG_Erg[4] > 1) Liste(ausnutzung, i);
    }
    u.Lauf.AktSektra2Nr = -1; // the working section has changed

    ErgebnisMaximaFeld& mx = m.ErgebnisMaxima;
    // A maximum of practically zero becomes 1: a model without normal forces ends with 1 for kind
    // 2, not 0. Kinds 3 and 6 (EA and EI) are in neither list and keep their value.
    for (int k : {0, 2, 5})
        if (mx[static_cast<std::size_t>(k)] < 1e-7) mx[static_cast<std::size_t>(k)] = 1.0;
    for (int k : {1, 4, 7, 8, 9, 10, 11, 12, 13})
        if (mx[static_cast<std::size_t>(k)] < 1e-9) mx[static_cast<std::size_t>(k)] = 1.0;
    mx[MaxAuflagerkraftIndex] = MaxAuflagerkraft(m.Knoten, m.Staebe);

    std::string& w = u.Lauf.Warnungen;
    // Drops what was logged during the integration; the text then holds only the warnings below,
    // in this fixed order.
    w.clear();
    Warnung(w,
            SprachText("Bei der Rechnung wurde die maximale Tragfähigkeit eines oder mehrerer" + CRLF +
                           "Querschnitte überschritten. Die Biege- und Dehnsteifigkeit wurde deshalb" + CRLF +
                           "an solchen Stellen mit 1/10 der linear ermittelten Werte angenommen." + CRLF + CRLF +
                           "Das dargestellte Ergebnis ist somit falsch !!!" + CRLF + CRLF +
                           "Bei folgenden Stäben trat das Problem auf:",
                       "During the iteration the max. bearing capacity of one or more beams /" + CRLF +
                           "cross-sections were exceeded. Therefore the axial and bending stiffness" + CRLF +
                           "at such positions were assumed with 1/10 of linear elastic stiffness." + CRLF + CRLF +
                           "Therefore the displayed results are wrong !!!" + CRLF + CRLF + "Following beams are affected:"),
            bibFehler);
    Warnung(w,
            SprachText("Die Berechnung eines oder mehrerer Stäbe hat nicht konvergiert" + CRLF +
                           "bzw. der Abbruchwert wurde nicht unterschritten." + CRLF + CRLF +
                           "Das dargestellte Ergebnis könnte somit falsch sein !!!" + CRLF + CRLF +
                           "Bei folgenden Stäben trat das Problem auf:",
                       "The calculation of one or more beams did not show convergence" + CRLF +
                           "resp. the defined convergence-criteria was not reached." + CRLF + CRLF +
                           "Therefore the displayed results could be wrong !!!" + CRLF + CRLF +
                           "Following beams are affected:"),
            nichtKonvergiert);
    Warnung(w,
            SprachText("Bei der Rechnung wurde die Tragfähigkeit eines oder mehrerer" + CRLF +
                           "Querschnitte überschritten. Beachten Sie die ermittelten Sicherheits-" + CRLF +
                           "beiwerte Gamma folgender Stäbe:" + CRLF + CRLF,
                       "During calculation the max. bearing capacity of one or more cross-sections" + CRLF +
                           "were exceeded. Please draw attention to the calculated Factor of Safety" + CRLF +
                           "resp. factor of utilization (1/Gamma) of following beams:" + CRLF + CRLF),
            ausnutzung);
    Warnung(w,
            SprachText("Bei der Bemessung folgender Stäbe konnte teilweise kein" + CRLF +
                           "Ergebnis ermittelt werden. Die Bewehrung wird an diesen" + CRLF +
                           "Stellen mit A.s = 0 cm² ausgegeben." + CRLF + CRLF,
                       "The design of following beams was partly not successful." + CRLF +
                           "The reinforcement at these positions will be displayed" + CRLF + "with A.s = 0 cm²." +
                           CRLF + CRLF),
            bemessung);
    Warnung(w,
            SprachText("Die Ergebnisse folgender Stäbe enthalten Werte, die keine endlichen Zahlen sind." + CRLF +
                           "Das dargestellte Ergebnis ist somit falsch !!!" + CRLF + CRLF,
                       "The results of following beams hold values that are no finite numbers." + CRLF +
                           "Therefore the displayed results are wrong !!!" + CRLF + CRLF),
            nichtEndlich);
    // The same bars as in the last warning; empty when all tested values are finite.
    return nichtEndlicheStaebe;
}

} // namespace rahmex
