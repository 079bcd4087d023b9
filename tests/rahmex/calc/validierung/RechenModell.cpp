/*
 * Builds frame models in the global lists, runs them in the process or through the rxcalc program,
 * and brings both outcomes into the same Ergebnisse structure. The builders append to shared lists
 * and hand back indices into them, so a model starts with NeuesModell and indices from an earlier
 * model no longer count. The in-process run reads its results back from the globals the
 * calculation has filled. The other path writes those globals to a model file, starts the program
 * in a shell and parses its text output line by line.
 */
#include "RechenModell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "rahmex/model/Auflagerkraefte.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"

namespace rahmex::test {

namespace Rahmen {

void NeuesModell(int anzLastschritte)
{
    // The globals outlive a single model, so they are reset before the settings and the new model
    // are put on top.
    SetzeGlobalsZurueck();
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    rahmex::NeuesModell();
    Berechnungsparameter.AnzLastschritte = anzLastschritte;
    // The histories are computed for a given number of steps, so they get the same number as
    // Berechnungsparameter above; a different one would leave the two out of step.
    BerechneLastverlaeufe(LastverlaufListe, anzLastschritte);
    LastfallListe[1].Name = "Last";
}

int Knoten(double x, double y, Lager lager)
{
    TKnoten& k = KnotenListe.Add();
    k.xReal = x;
    k.yReal = y;
    // RolleX holds x and leaves y free, RolleY the reverse; only Eingespannt holds the rotation as
    // well. A free node keeps the values Add gave it.
    const bool xh = lager == Lager::Eingespannt || lager == Lager::Gelenk || lager == Lager::RolleX;
    const bool yh = lager == Lager::Eingespannt || lager == Lager::Gelenk || lager == Lager::RolleY;
    const bool rh = lager == Lager::Eingespannt;
    if (xh) k.xT = 1, k.xS = 1e16;
    if (yh) k.yT = 1, k.yS = 1e16;
    if (rh) k.rT = 1, k.rS = 1e16;
    return KnotenListe.Count() - 1;
}

void Sektra2Stuetze(const std::string& ordner, const std::string& datei)
{
    // Starts a model of its own, so anything built before the call is lost; additions have to
    // follow it.
    NeuesModell(5);
    DatenVerzeichnis = ordner;
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Sektra2";
    q.Typ = QSTyp::Sektra2Datei;
    q.Sektra2Name = datei;
    q.eps[1] = -3.5, q.eps[2] = -2.0, q.eps[3] = 25.0, q.eps[4] = -25.0, q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    const int fuss = Knoten(0, 0, Lager::Eingespannt), kopf = Knoten(0, 3);
    Stab(fuss, kopf, QSListe.Count() - 1);
    Knotenlast(kopf, KnotenlastArt::KraftY, 400.0);
    Knotenlast(kopf, KnotenlastArt::KraftX, 20.0);
}

int Linear(double EI, double EA, double GA)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Linear";
    q.Typ = QSTyp::Linear;
    q.EI = EI;
    q.EA = EA;
    q.GA = GA;
    q.ExtraVar[4] = GA;
    q.eps[1] = -3.5;
    q.eps[2] = -2.0;
    q.eps[3] = 25.0;
    q.eps[4] = -5.0;
    q.eps[5] = 100.0;
    return QSListe.Count() - 1;
}

TBelastung& Stablast(int stab, int typ, double w1, double w2, double xa, double xe, int lastfall)
{
    return Bausteine::Last(StabListe[stab], typ, w1, w2, xa, xe, lastfall);
}

int Feder(double k)
{
    TFeder& f = FederListe.Add();
    f.Name = "Feder";
    f.Typ = FederTyp::Linear;
    f.FederD = f.FederZ = k;
    return FederListe.Count() - 1;
}

void Stahlbetonbaustoffe(bool mitZug)
{
    // Stahlbeton refers to the materials by the fixed indices 0 and 1, so this has to run once per
    // model, on an empty BaustoffListe, with concrete added before steel.
    sektra2::TMaterial& b = BaustoffListe.Add();
    b.Name = "Beton";
    b.Typ = sektra2::Materialgesetz::ParabelRechteck;
    b.Beton = true;
    b.PRL[1] = -17000.0, b.PRL[2] = -2.0, b.PRL[3] = 2.0, b.PRL[4] = -17000.0, b.PRL[5] = -3.5;
    if (mitZug) {
        b.PRL[11] = 2000.0, b.PRL[12] = 0.1, b.PRL[13] = 2.0, b.PRL[14] = 1000.0, b.PRL[15] = 1.0;
    }
    sektra2::TMaterial& s = BaustoffListe.Add();
    s.Name = "Stahl";
    s.Typ = sektra2::Materialgesetz::ParabelRechteck;
    // The pass with k = 0 fills entries 1 to 5 with negative values for compression, the one with
    // k = 10 entries 11 to 15 with positive ones for tension. Both branches rise at 434780 /
    // 0.0021739, about 2e8 kN/m², up to yielding.
    for (int k : {0, 10}) {
        const double v = k == 0 ? -1.0 : 1.0;
        s.PRL[static_cast<std::size_t>(k + 1)] = v * 434780.0;
        s.PRL[static_cast<std::size_t>(k + 2)] = v * 2.1739;
        s.PRL[static_cast<std::size_t>(k + 3)] = 1.0;
        s.PRL[static_cast<std::size_t>(k + 4)] = v * 434780.0;
        s.PRL[static_cast<std::size_t>(k + 5)] = v * 25.0;
    }
}

int Stahlbeton(double b, double h, double As, double As2)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Stahlbeton";
    q.Typ = QSTyp::Stahlbeton;
    q.eps[1] = -3.5, q.eps[2] = -2.0, q.eps[3] = 25.0, q.eps[4] = -5.0, q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    q.ExtraVar[15] = 1;
    q.Breite = b, q.Hoehe = h, q.d1 = q.d2 = 0.05;
    q.As1 = As;
    // A negative As2 stands for "same as As", while 0.0 is a real value: with As = 10, leaving As2
    // out gives 10 cm² on both faces, passing 0.0 gives none at the top.
    q.As2 = As2 < 0.0 ? As : As2;
    q.TypR = 2;
    q.MaterialBeton = 0, q.MaterialStahl = 1;
    return QSListe.Count() - 1;
}

} // namespace Rahmen

// Walks through all points without stopping early, so a later match overwrites an earlier one: at
// a force jump stored as two points with equal x, the second one's values are returned. An x
// outside the bar's points gives zeros, and an unknown bar number throws through at().
std::array<double, 3> Ergebnisse::Kraefte(int s, double x) const
{
    const auto& p = Staebe.at(static_cast<std::size_t>(s));
    std::array<double, 3> r{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (std::abs(p[i][0] - x) < 1e-9) r = {p[i][1], p[i][2], p[i][3]};
        if (i + 1 < p.size() && p[i][0] < x && x < p[i + 1][0]) {
            // With N = 10 at x = 1 and N = 20 at x = 2, x = 1.25 gives t = 0.25 and N = 12.5. Two
            // points at the same x never get here, so the division is not by zero.
            const double t = (x - p[i][0]) / (p[i + 1][0] - p[i][0]);
            for (int k = 0; k < 3; ++k) r[static_cast<std::size_t>(k)] = (1 - t) * p[i][k + 1] + t * p[i + 1][k + 1];
        }
    }
    return r;
}

std::array<double, 3> Ergebnisse::Reaktion(int k) const
{
    // A node without an entry gives three zeros, so a missing reaction can't be told from one that
    // is zero.
    const auto it = Reaktionen.find(k);
    return it == Reaktionen.end() ? std::array<double, 3>{} : it->second;
}

std::array<double, 2> Ergebnisse::ReaktionsSumme() const
{
    std::array<double, 2> s{};
    for (const auto& [k, r] : Reaktionen) {
        s[0] += r[0];
        s[1] += r[1];
    }
    return s;
}

int Ergebnisse::NichtEndliche() const
{
    auto zaehle = [](const auto& werte) {
        return static_cast<int>(std::count_if(werte.begin(), werte.end(), [](double w) { return !std::isfinite(w); }));
    };
    int n = 0;
    for (const auto& k : Knoten) n += zaehle(k);
    for (const auto& [k, r] : Reaktionen) n += zaehle(r);
    for (const auto& s : Staebe)
        for (const auto& p : s) n += zaehle(p);
    return n;
}

Ergebnisse ErgebnisseDesModells(const std::string& status)
{
    Ergebnisse e;
    e.Status = status;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        // The displacement is the sum of two parts kept at the node; the factor 1000 turns m into
        // mm and rad into mrad.
        e.Knoten.push_back({(k.wX + k.wX2) * 1000, (k.wY + k.wY2) * 1000, (k.phiR + k.phiR2) * 1000});
        if (IstGelagert(k)) {
            const Auflagerreaktion r = Auflagerkraft(k);
            e.Reaktionen[i] = {r.Fx, r.Fy, r.M};
        }
    }
    for (const auto& v : ErgVektorListe) {
        std::vector<std::array<double, 4>> p;
        // Only the first Anzahl entries of the result vectors are taken.
        for (std::size_t f = 0; f < static_cast<std::size_t>(v->Anzahl); ++f)
            p.push_back({v->x[f], v->Nx[f], v->Qz[f], v->My[f]});
        e.Staebe.push_back(p);
    }
    return e;
}

Ergebnisse RechneImProzess(std::vector<std::string>* meldungen, Laufergebnis* lauf, Laufanzeige* anzeige)
{
    platform::ScriptedDialogs dialoge;
    // Set up before the check so that its messages are caught too, and declared after dialoge so
    // that it is destroyed first.
    platform::DialogeUmleitung umleitung(dialoge);
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    // Stays in place when CheckSystem turns the model down; lauf is then left untouched, and the
    // results below are whatever the globals hold.
    std::string status = "status: refused";
    if (CheckSystem(bib, markierung)) {
        const Laufergebnis e = RechneGlobalesModell(bib, anzeige);
        if (lauf != nullptr) *lauf = e;
        status = e.Ende == Laufende::Konvergiert ? "status: converged"
                 : e.Ende == Laufende::Fehler    ? "status: failed"
                                                 : "status: not converged";
    }
    if (meldungen != nullptr) *meldungen = dialoge.Texte();
    return ErgebnisseDesModells(status);
}

int ZahlImProtokoll(const std::string& protokoll, const std::string& vor)
{
    // Searches from the end because a log can repeat the text: for "n=3 n=12" and vor "n=" the
    // result is 12. If no number follows the text, stoi throws.
    const std::size_t p = protokoll.rfind(vor);
    return p == std::string::npos ? -1 : std::stoi(protokoll.substr(p + vor.size()));
}

std::string Testordner(const std::string& name)
{
    // The process number keeps test processes running side by side apart. Within one process the
    // same name means the same folder, which is emptied on the next call.
    const auto ordner = std::filesystem::temp_directory_path() / ("rahmex_rxcalc_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    // Callers append file names directly, so the closing slash is needed.
    return ordner.string() + "/";
}

Ergebnisse RufeRxcalc(const std::string& datei, const std::string& optionen, int* exitcode)
{
    const std::string aus = datei + ".aus", fehler = datei + ".meldungen";
    // The paths are quoted to survive spaces; optionen is left unquoted so that the shell splits
    // it into separate arguments.
    const std::string befehl = std::string("\"") + RXCALC + "\" " + optionen + " \"" + datei + "\" > \"" + aus +
                               "\" 2> \"" + fehler + "\"";
    const int rc = std::system(befehl.c_str());
    // std::system returns a wait status, not the exit code itself; −1 marks a shell that did not
    // end normally.
    if (exitcode != nullptr) *exitcode = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;

    Ergebnisse e;
    {
        std::ifstream m(fehler);
        std::stringstream t;
        t << m.rdbuf();
        e.Meldungen = t.str();
    }
    std::ifstream in(aus);
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::istringstream z(zeile);
        std::string art;
        z >> art;
        // The whole line is kept, prefix included, in the form RechneImProzess uses for its
        // status. Without such a line Status stays empty.
        if (art == "status:") {
            e.Status = zeile;
        } else if (art == "node") {
            int nr;
            std::array<double, 3> w{};
            z >> nr >> w[0] >> w[1] >> w[2];
            // The number read is not used: a node's index is its place in the output, unlike
            // reactions and bars, which are filed under their number.
            e.Knoten.push_back(w);
        } else if (art == "reaction") {
            int nr;
            std::array<double, 3> r{};
            z >> nr >> r[0] >> r[1] >> r[2];
            e.Reaktionen[nr] = r;
        } else if (art == "bar") {
            int nr;
            std::array<double, 4> p{};
            z >> nr >> p[0] >> p[1] >> p[2] >> p[3];
            // Each bar line carries one result point, so points gather under their bar in output
            // order. Numbers skipped in the output leave empty lists behind.
            if (static_cast<std::size_t>(nr) >= e.Staebe.size()) e.Staebe.resize(static_cast<std::size_t>(nr) + 1);
            e.Staebe[static_cast<std::size_t>(nr)].push_back(p);
        }
    }
    return e;
}

Ergebnisse RechneMitRxcalc(const std::string& name, int* exitcode, const std::string& optionen)
{
    const std::string ordner = Testordner(name);
    // Removes the folder on every way out, exceptions included. The results are already in memory
    // by then, but the model file and the captured output are gone afterwards.
    struct Aufraeumen {
        std::string ordner;
        ~Aufraeumen() { std::filesystem::remove_all(ordner); }
    } aufraeumen{ordner};
    const std::string modell = ordner + "modell.rxm";
    SchreibeSystemDatei(modell);
    return RufeRxcalc(modell, optionen, exitcode);
}

} // namespace rahmex::test
