// Programs working on the same files at once, not a test: each a process of its own with the
// program's file functions and a list of its own that only the functions refresh.
//   ergebnis_stress saetze [runden [saat [punkte]]]   three programs, each `runden` rounds (200)
//       of storing, renaming, deleting and loading sets (`punkte` points per bar, 4) of one results
//       file, each its own sets; then
//       the file is checked against what every program was told: sets lost, deleted sets back,
//       last renames lost, sets under another title, wrong sets loaded, messages.
//   ergebnis_stress paare [speichern [mb]]   two programs saving one model pair `speichern` times
//       each (400), one storing sets of `mb` MB (40) of results in the same folder and one opening
//       the model meanwhile: pairs mixed from two saves, and the opens' wall times.
//   ergebnis_stress ablauf [saetze [punkte]]  one program with the results of a 10-storey ×
//       9-bay frame (190 bars, 110 nodes, `punkte` points per bar, 40): stores `saetze` sets (5),
//       loads each, renames the second and deletes the first; for instruction counts of the
//       file operations (callgrind --toggle-collect='rahmex::*Ergebnis*').
// The folder is a new one below $TMPDIR (or /tmp) and is removed at the end.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"

namespace {

using namespace rahmex;
namespace fs = std::filesystem;

// Runs `arbeit` in `n` child processes (argument: the child's number) and waits for all.
void InProzessen(int n, const std::function<void(int)>& arbeit)
{
    std::vector<pid_t> kinder;
    for (int p = 0; p < n; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            arbeit(p);
            std::fflush(nullptr);
            ::_exit(0);
        }
        kinder.push_back(pid);
    }
    for (pid_t k : kinder) ::waitpid(k, nullptr, 0);
}

void BaueModell(int staebe, int knoten)
{
    SetzeGlobalsZurueck();
    StandardEinstellungen();
    NeuesModell();
    for (int k = 0; k < knoten; ++k) {
        TKnoten& n = KnotenListe.Add();
        n.xReal = k;
    }
    for (int i = 0; i < staebe; ++i) {
        TStab& s = StabListe.Add();
        s.KnA = i % knoten;
        s.KnE = (i + 1) % knoten;
    }
}

// The time stamp of a calculation finished now, to the second, as the program writes it.
std::string Jetzt()
{
    const std::time_t t = std::time(nullptr);
    char b[64];
    std::strftime(b, sizeof b, "Berechnet am %d.%m.%Y, %H:%M:%S Uhr", std::localtime(&t));
    return b;
}

// Results whose extreme 0 names the set; `punkte` points per bar.
void SetzeErgebnisse(int satz, int punkte)
{
    ErgVektorListe.Clear();
    for (int i = 0; i < StabListe.Count(); ++i) {
        TErgVektor& v = ErgVektorListe.Add();
        v.SetzeAnzahl(punkte);
        for (int f = 0; f < punkte; ++f) v.My[static_cast<std::size_t>(f)] = satz + f;
    }
    ErgebnisMaxima.fill(0.0);
    ErgebnisMaxima[0] = satz;
}

// "damaged", "changed" or the text, for each message shown since the last call.
std::vector<std::string> NeueMeldungen(platform::ScriptedDialogs& dlg)
{
    std::vector<std::string> m;
    for (const std::string& t : dlg.Texte()) {
        if (t.find("beschädigt") != std::string::npos) m.push_back("damaged");
        else if (t.find("geändert") != std::string::npos) m.push_back("changed");
        else m.push_back(t.substr(0, t.find('\r')));
    }
    dlg.Leeren();
    return m;
}

// --- saetze ---------------------------------------------------------------------------------

// The set a title names: "p<program>-<set>" with "~<round>" after renames.
int SatzAus(const std::string& titel)
{
    const auto s = titel.find('-');
    return s == std::string::npos ? -1 : std::atoi(titel.c_str() + s + 1);
}

std::string Grundtitel(const std::string& titel) { return titel.substr(0, titel.find('~')); }

// One program's rounds; every line of its log: S|R|D|L <set> <title> <ok> or M <message>.
void SaetzeProgramm(int p, int runden, unsigned saat, int punkte, const std::string& protokoll)
{
    platform::ScriptedDialogs dlg;
    platform::SetzeDialoge(&dlg);
    ErgSpeicherListe.Clear();
    std::mt19937 zufall(saat * 7919u + static_cast<unsigned>(p));
    std::ofstream log(protokoll);
    const std::string meins = "p" + std::to_string(p) + "-";
    for (int r = 0; r < runden; ++r) {
        std::vector<int> eigene;
        for (int i = 0; i < ErgSpeicherListe.Count(); ++i)
            if (ErgSpeicherListe[i].Bezeichnung.rfind(meins, 0) == 0) eigene.push_back(i);
        const int wurf = static_cast<int>(zufall() % 100);
        const int i = eigene.empty() ? -1 : eigene[zufall() % eigene.size()];
        if (i < 0 || wurf < 35) {
            const int satz = 1000 * (p + 1) + r;
            SetzeErgebnisse(satz, punkte);
            TSavedErg& e = ErgSpeicherListe.Add();
            e.Bezeichnung = meins + std::to_string(satz);
            e.Berechnet_am = Jetzt();
            e.Gespeichert = e.Aktiv = 1;
            log << "S " << satz << ' ' << e.Bezeichnung << ' ' << SpeichereErgebnis() << '\n';
        } else if (wurf < 60) {
            const std::string titel = Grundtitel(ErgSpeicherListe[i].Bezeichnung) + "~" + std::to_string(r);
            ErgSpeicherListe[i].Bezeichnung = titel;
            log << "R " << SatzAus(titel) << ' ' << titel << ' ' << UmbenenneErgebnis(i) << '\n';
        } else if (wurf < 85) {
            const std::string titel = ErgSpeicherListe[i].Bezeichnung;
            log << "D " << SatzAus(titel) << ' ' << titel << ' ' << LoescheErgebnis(i) << '\n';
        } else {
            const std::string titel = ErgSpeicherListe[i].Bezeichnung;
            const bool ok = LadeErgebnis(i);
            log << "L " << SatzAus(titel) << ' ' << titel << ' ' << ok << ' ' << (ok ? ErgebnisMaxima[0] : 0) << '\n';
        }
        for (const std::string& m : NeueMeldungen(dlg)) log << "M " << m << '\n';
    }
}

struct SaetzeBilanz {
    int gespeichert = 0, speicherFehler = 0, umbenannt = 0, geloescht = 0, geladen = 0;
    int verloren = 0, zurueck = 0, letzteUmbenennungen = 0, umbenennungenVerloren = 0, andererTitel = 0;
    int falschGeladen = 0, beschaedigt = 0, geaendert = 0, andere = 0;
};

SaetzeBilanz Saetze(const std::string& ordner, int runden, unsigned saat, int punkte)
{
    constexpr int Programme = 3;
    BaueModell(3, 4);
    ErgebnisDateiName = ordner + "/m.erg";
    InProzessen(Programme, [&](int p) {
        SaetzeProgramm(p, runden, saat, punkte, ordner + "/p" + std::to_string(p) + ".log");
    });

    SaetzeBilanz b;
    std::map<int, std::string> erwartet; // set -> its title as its program last made it
    std::map<int, bool> umbenannt;
    for (int p = 0; p < Programme; ++p) {
        std::ifstream log(ordner + "/p" + std::to_string(p) + ".log");
        for (std::string zeile; std::getline(log, zeile);) {
            std::istringstream z(zeile);
            char art = 0;
            z >> art;
            if (art == 'M') {
                std::string m;
                std::getline(z >> std::ws, m);
                (m == "damaged" ? b.beschaedigt : m == "changed" ? b.geaendert : b.andere)++;
                if (m != "damaged" && m != "changed") std::printf("# message: %s\n", m.c_str());
                continue;
            }
            int satz = 0, ok = 0;
            std::string titel;
            z >> satz >> titel >> ok;
            if (art == 'S') {
                ok ? ++b.gespeichert : ++b.speicherFehler;
                if (ok) erwartet[satz] = titel;
            } else if (art == 'R' && ok) {
                ++b.umbenannt;
                if (erwartet.count(satz)) {
                    erwartet[satz] = titel;
                    umbenannt[satz] = true;
                }
            } else if (art == 'D' && ok) {
                ++b.geloescht;
                erwartet.erase(satz);
            } else if (art == 'L' && ok) {
                ++b.geladen;
                double wert = 0;
                z >> wert;
                if (static_cast<int>(wert) != satz) ++b.falschGeladen;
            }
        }
    }
    platform::ScriptedDialogs dlg;
    platform::SetzeDialoge(&dlg);
    std::map<int, std::string> datei;
    if (fs::exists(ErgebnisDateiName) && LeseErgebnisListe())
        for (int i = 0; i < ErgSpeicherListe.Count(); ++i)
            if (LadeErgebnis(i)) datei[static_cast<int>(ErgebnisMaxima[0])] = ErgSpeicherListe[i].Bezeichnung;
    for (const auto& [satz, titel] : erwartet) {
        const auto d = datei.find(satz);
        if (d == datei.end()) {
            ++b.verloren;
            continue;
        }
        if (umbenannt[satz]) {
            ++b.letzteUmbenennungen;
            if (d->second != titel) ++b.umbenennungenVerloren;
        }
        if (Grundtitel(d->second) != Grundtitel(titel)) ++b.andererTitel;
    }
    for (const auto& [satz, titel] : datei)
        if (!erwartet.count(satz)) ++b.zurueck;
    return b;
}

// --- paare ----------------------------------------------------------------------------------

// The model titled `titel` with one annotation of the same text.
void BauePaar(const std::string& titel)
{
    BaueModell(0, 3);
    SystemBezeichnung = titel;
    TBeschriftung& b = BeschriftungsListe.Add();
    b.Typ = BeschriftungsArt::Linie;
    b.AnzPunkte = 2;
    b.xR[1] = 0.0, b.xR[2] = 1.0;
    b.txt = titel;
}

struct PaareBilanz {
    int oeffnungen = 0, gemischt = 0, fehler = 0, speichern = 0, ergebnisse = 0, ergebnisVersuche = 0;
    double mittel = 0, median = 0, p99 = 0, max = 0; // seconds
};

PaareBilanz Paare(const std::string& ordner, int speichern, int mb)
{
    const std::string modell = ordner + "/m.rxm";
    const auto fertig = [&] { return fs::exists(ordner + "/fertig0") && fs::exists(ordner + "/fertig1"); };
    BauePaar("s0-0");
    SchreibeSystemDatei(modell);
    PaareBilanz b;
    InProzessen(4, [&](int p) {
        platform::ScriptedDialogs dlg;
        platform::SetzeDialoge(&dlg);
        std::ofstream log(ordner + "/q" + std::to_string(p) + ".log");
        if (p < 2) { // the two saving the pair
            for (int k = 1; k <= speichern; ++k) {
                BauePaar("s" + std::to_string(p) + "-" + std::to_string(k));
                log << "P " << SchreibeSystemDatei(modell) << '\n';
            }
            std::ofstream{ordner + "/fertig" + std::to_string(p)};
        } else if (p == 2) { // results in the same folder
            BaueModell(3, 4);
            ErgebnisDateiName = ordner + "/m.erg";
            for (int k = 0; !fertig(); ++k) {
                SetzeErgebnisse(k, mb * 1024 * 1024 / (3 * 21 * 8));
                if (ErgSpeicherListe.Count() > 1) LoescheErgebnis(0);
                TSavedErg& e = ErgSpeicherListe.Add();
                e.Bezeichnung = "r" + std::to_string(k);
                e.Berechnet_am = Jetzt();
                e.Gespeichert = 1;
                log << "E " << SpeichereErgebnis() << '\n';
                for (const std::string& m : NeueMeldungen(dlg)) log << "M " << m << '\n';
            }
        } else { // the one opening
            while (!fertig()) {
                GelesenesModell g;
                const auto start = std::chrono::steady_clock::now();
                const bool ok = LiesModellDatei(modell, g);
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                const std::string z = ok && g.Modell.Beschriftungen.Count() == 1 ? g.Modell.Beschriftungen[0].txt : "";
                log << "O " << ok << ' ' << (ok && z == g.Info.Bezeichnung) << ' ' << s << '\n';
                for (const std::string& m : NeueMeldungen(dlg)) log << "M " << m << '\n';
            }
        }
    });
    std::vector<double> zeiten;
    for (int p = 0; p < 4; ++p) {
        std::ifstream log(ordner + "/q" + std::to_string(p) + ".log");
        for (std::string zeile; std::getline(log, zeile);) {
            std::istringstream z(zeile);
            char art = 0;
            int ok = 0;
            z >> art >> ok;
            if (art == 'P') b.speichern += ok;
            if (art == 'E') {
                b.ergebnisse += ok;
                ++b.ergebnisVersuche;
            }
            if (art == 'M') std::printf("# message: %s\n", zeile.c_str() + 2);
            if (art != 'O') continue;
            int gleich = 0;
            double s = 0;
            z >> gleich >> s;
            ++b.oeffnungen;
            if (!ok) ++b.fehler;
            else if (!gleich) ++b.gemischt;
            zeiten.push_back(s);
        }
    }
    std::sort(zeiten.begin(), zeiten.end());
    if (!zeiten.empty()) {
        for (double s : zeiten) b.mittel += s / static_cast<double>(zeiten.size());
        b.median = zeiten[zeiten.size() / 2];
        b.p99 = zeiten[zeiten.size() * 99 / 100];
        b.max = zeiten.back();
    }
    return b;
}

// --- ablauf ---------------------------------------------------------------------------------

bool Ablauf(const std::string& ordner, int saetze, int punkte)
{
    platform::ScriptedDialogs dlg;
    platform::SetzeDialoge(&dlg);
    BaueModell(190, 110);
    ErgebnisDateiName = ordner + "/m.erg";
    bool ok = true;
    for (int k = 0; k < saetze; ++k) {
        SetzeErgebnisse(k, punkte);
        TSavedErg& e = ErgSpeicherListe.Add();
        e.Bezeichnung = "LF " + std::to_string(k);
        e.Berechnet_am = "Berechnet am 16.12.2025, 10:00:0" + std::to_string(k % 10) + " Uhr";
        e.Gespeichert = 1;
        ok = SpeichereErgebnis() && ok;
    }
    for (int k = 0; k < saetze; ++k) ok = LadeErgebnis(k) && static_cast<int>(ErgebnisMaxima[0]) == k && ok;
    ErgSpeicherListe[1].Bezeichnung = "umbenannt";
    ok = UmbenenneErgebnis(1) && LoescheErgebnis(0) && ok;
    return ok && dlg.Texte().empty();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string art = argc > 1 ? argv[1] : "saetze";
    const char* tmp = std::getenv("TMPDIR");
    const fs::path ordner = fs::path(tmp ? tmp : "/tmp") / ("ergebnis_stress_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    if (art == "saetze") {
        const int runden = argc > 2 ? std::atoi(argv[2]) : 200;
        const unsigned saat = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
        const int punkte = argc > 4 ? std::atoi(argv[4]) : 4;
        const SaetzeBilanz b = Saetze(ordner.string(), runden, saat, punkte);
        std::printf("stored %d (failed %d), renamed %d, deleted %d, loaded %d\n", b.gespeichert, b.speicherFehler,
                    b.umbenannt, b.geloescht, b.geladen);
        std::printf("sets lost %d, deleted sets back %d, last renames lost %d of %d, sets under another title %d, "
                    "wrong sets loaded %d\n",
                    b.verloren, b.zurueck, b.umbenennungenVerloren, b.letzteUmbenennungen, b.andererTitel,
                    b.falschGeladen);
        std::printf("messages: damaged %d, changed %d, other %d\n", b.beschaedigt, b.geaendert, b.andere);
    } else if (art == "paare") {
        const int speichern = argc > 2 ? std::atoi(argv[2]) : 400;
        const int mb = argc > 3 ? std::atoi(argv[3]) : 40;
        const PaareBilanz b = Paare(ordner.string(), speichern, mb);
        std::printf("opens %d (failed %d), mixed pairs %d; pair saves %d, results stores %d of %d\n", b.oeffnungen,
                    b.fehler, b.gemischt, b.speichern, b.ergebnisse, b.ergebnisVersuche);
        std::printf("open wall time s: mean %.4f, median %.4f, 99%% %.4f, max %.4f\n", b.mittel, b.median, b.p99,
                    b.max);
    }
    if (art == "ablauf") {
        const int saetze = argc > 2 ? std::atoi(argv[2]) : 5;
        const int punkte = argc > 3 ? std::atoi(argv[3]) : 40;
        std::printf("%s\n", Ablauf(ordner.string(), saetze, punkte) ? "ok" : "failed");
    }
    fs::remove_all(ordner);
    return 0;
}
