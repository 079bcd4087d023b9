#include "rahmex/model/ErgebnisDatei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Win1252.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/model/ErgebnisSatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

std::string Kurzname() { return platform::DateiNameOhneOrdner(ErgebnisDateiName); }

void MeldeKeineErgebnisdatei()
{
    Fehlerbox(SprachText("Die Datei ist keine Ergebnisdatei vom Programm Rahmex !",
                         "File with results of Rahmex is not valid !"));
}

void MeldeVersion(std::int32_t version)
{
    const std::string v = std::to_string(version);
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Diese Ergebnisdatei liegt in der Version " + v + " vor und kann nicht gelesen werden !" +
                             "\r\n" + "Bitte löschen Sie die Ergebnisdatei " + name + "." + "\r\n" +
                             "Anschließend können Sie wieder Ergebnisse abspeichern.",
                         "The file with results was saved in file-version " + v +
                             " and can not be read with this version !" + "\r\n" +
                             "Please delete the result-file " + name + "." + "\r\n" +
                             "After this you can save results again."));
}

void MeldeStabzahl(int datei, int modell)
{
    const std::string n = std::to_string(datei), m = std::to_string(modell);
    std::string text = datei == 1 ? SprachText("In der Ergebnisdatei sind die Ergebnisse für 1 Stab !\r\n",
                                               "There are saved results for 1 beam only !\r\n")
                                  : SprachText("In der Ergebnisdatei sind die Ergebnisse für " + n + " Stäbe !" + "\r\n",
                                               "There are saved results for " + n + " beams !" + "\r\n");
    text += modell == 1 ? SprachText("In der aktuellen Datei gibt es jedoch 1 Stab !\r\n\r\n",
                                     "In the present file there is 1 beam only !\r\n\r\n")
                        : SprachText("In der aktuellen Datei gibt es jedoch " + m + " Stäbe !" + "\r\n\r\n",
                                     "Differential to it in the present file there are " + m + " beams !" + "\r\n\r\n");
    text += SprachText("Die Ergebnisdatei wird gelöscht!", "The file with results will be deleted!");
    Fehlerbox(text);
}

void MeldeKnotenzahl(int datei, int modell)
{
    const std::string n = std::to_string(datei), m = std::to_string(modell);
    Fehlerbox(SprachText("In der Ergebnisdatei sind die Ergebnisse für " + n + " Knoten !" + "\r\n" +
                             "In der aktuellen Datei gibt es jedoch " + m + " Knoten !" + "\r\n\r\n" +
                             "Die Ergebnisdatei wird gelöscht!",
                         "In the result-file there are results for " + n + " nodes !" + "\r\n" +
                             "Differential to it, in the present file there are " + m + " nodes !" + "\r\n\r\n" +
                             "The file with results will be deleted!"));
}

void MeldeBeschaedigt()
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " ist beschädigt und kann nicht gelesen werden!",
                         "The result-file " + name + " is damaged and can not be read!"));
}

// The list has been read again from the file that another program changed.
void MeldeGeaendert()
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " wurde inzwischen von einem anderen Programm geändert." +
                             "\r\n" + "Ihre Liste wurde neu gelesen; bitte wiederholen Sie den Vorgang.",
                         "The result-file " + name + " was changed by another program meanwhile." + "\r\n" +
                             "Its list has been read again; please repeat the operation."));
}

void MeldeNichtLesbar()
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " kann nicht geöffnet werden!",
                         "The result-file " + name + " can not be opened!"));
}

// With the reason the system gave, on a line of its own.
void MeldeNichtGeschrieben(const std::string& grund)
{
    const std::string name = Kurzname();
    Fehlerbox(SprachText("Die Ergebnisdatei " + name + " konnte nicht geschrieben werden!",
                         "The result-file " + name + " could not be written!") +
              (grund.empty() ? std::string() : "\r\n" + grund));
}

int Staebe() { return StabListe.Count(); }
int Knoten() { return KnotenListe.Count(); }

// The temporary file of earlier versions, left by an interrupted rewrite.
void RaeumeAltenTempAuf()
{
    const std::string tmp = TemporaereErgebnisDatei();
    struct stat st{};
    if (::lstat(tmp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) platform::LoescheDatei(tmp);
}

// Magic, version, bar and node count fit the program and the model.
bool PasstZumModell(const ErgebnisKopf& k)
{
    return k.Magic == ErgebnisDateiMagic && k.Version == ErgebnisDateiVersion && k.Staebe == Staebe() &&
           k.Knoten == Knoten();
}

// The titles and every block fill the file exactly.
bool Vollstaendig(ErgebnisQuelle& q, const ErgebnisKopf& k)
{
    if (!UeberspringeErgebnisKopf(q, k)) return false;
    for (int i = 0; i < k.Saetze; ++i)
        if (!UeberspringeErgebnisSatz(q, k.Knoten, k.Staebe)) return false;
    return q.Rest() == 0;
}

enum class Befund { Passt, NichtLesbar, KeineKennung, Version, Stabzahl, Knotenzahl, Beschaedigt };

Befund UntersucheDatei(ErgebnisKopf& k)
{
    ErgebnisQuelle q(ErgebnisDateiName);
    if (!q.Offen()) return Befund::NichtLesbar;
    if (!q.I32(k.Magic) || k.Magic != ErgebnisDateiMagic) return Befund::KeineKennung;
    if (!q.I32(k.Version)) return Befund::Beschaedigt;
    if (k.Version != ErgebnisDateiVersion) return Befund::Version;
    if (!q.I32(k.Staebe)) return Befund::Beschaedigt;
    if (k.Staebe != Staebe()) return Befund::Stabzahl;
    if (!q.I32(k.Knoten)) return Befund::Beschaedigt;
    if (k.Knoten != Knoten()) return Befund::Knotenzahl;
    if (!q.I32(k.Saetze) || !Vollstaendig(q, k)) return Befund::Beschaedigt;
    return Befund::Passt;
}

// A new results file: header with `Titel`, the old blocks except `Ausgelassen`, and the
// current results when `NeuerSatz`.
struct Neuschrift {
    std::vector<const TSavedErg*> Titel;
    int AlteSaetze = 0; // blocks of the old file (read only when > 0)
    int Ausgelassen = -1;
    bool NeuerSatz = false;
    int Umbenannt = -1; // only this set's title from `Titel`, the others as the old file holds them
};

// Geaendert: the file is whole and fits the model, but holds other sets than the list.
enum class Fehler { Keiner, NichtLesbar, Beschaedigt, Geaendert, Schreiben };

// The sets of the file are those of the first `saetze` entries of the list: as many, and
// calculated at the same times (the titles may have been renamed in the list).
bool SelbeSaetze(const std::vector<TSavedErg>& titel, int saetze)
{
    if (static_cast<int>(titel.size()) != saetze || saetze > ErgSpeicherListe.Count()) return false;
    // Compared as the file holds them: in Windows-1252, cut to their field.
    auto gespeichert = [](const std::string& t) {
        std::string w = platform::Utf8ZuW1252(t);
        if (w.size() > ErgebnisFormat::Titelfeld) w.resize(ErgebnisFormat::Titelfeld);
        return w;
    };
    for (int i = 0; i < saetze; ++i)
        if (gespeichert(titel[static_cast<std::size_t>(i)].Berechnet_am) != gespeichert(ErgSpeicherListe[i].Berechnet_am))
            return false;
    return true;
}

// Opens the old file and reads its header, which must fit the model and hold the first `saetze`
// sets of the list. A file that holds other sets but reads whole was changed by another program.
Fehler OeffneAlteDatei(std::optional<ErgebnisQuelle>& alt, int saetze, std::vector<TSavedErg>& titel)
{
    alt.emplace(ErgebnisDateiName);
    if (!alt->Offen()) return platform::DateiExistiert(ErgebnisDateiName) ? Fehler::NichtLesbar : Fehler::Geaendert;
    ErgebnisKopf k;
    if (!LiesKopfZahlen(*alt, k) || !PasstZumModell(k) || !LiesKopfTitel(*alt, k, titel)) return Fehler::Beschaedigt;
    if (SelbeSaetze(titel, saetze)) return Fehler::Keiner;
    alt.reset();
    ErgebnisKopf ganz;
    return UntersucheDatei(ganz) == Befund::Passt ? Fehler::Geaendert : Fehler::Beschaedigt;
}

// Writes the new file beside the results file and renames it over it, the old file read under
// the lock of the save, so that another program's save of it waits for this one: the old file
// stays untouched until the new one is complete. `alteTitel` receives the titles of the old file.
Fehler SchreibeTemporaer(const Neuschrift& n, std::vector<TSavedErg>& alteTitel, std::string& grund)
{
    Fehler f = Fehler::Keiner;
    const platform::DateiSchreiber schreibe = [&](const std::string& tmp) {
        std::optional<ErgebnisQuelle> alt;
        if (n.AlteSaetze > 0) {
            f = OeffneAlteDatei(alt, n.AlteSaetze, alteTitel);
        } else if (n.NeuerSatz && platform::DateiExistiert(ErgebnisDateiName)) {
            // A first set would replace the sets another program stored meanwhile.
            ErgebnisKopf k;
            if (UntersucheDatei(k) == Befund::Passt && k.Saetze > 0) f = Fehler::Geaendert;
        }
        if (f != Fehler::Keiner) {
            alteTitel.clear();
            return false;
        }
        ErgebnisZiel z(tmp);
        if (!z.Offen()) return false;
        std::vector<TSavedErg> kopf;
        std::vector<const TSavedErg*> titel = n.Titel;
        if (n.Umbenannt >= 0) {
            const auto u = static_cast<std::size_t>(n.Umbenannt);
            kopf = alteTitel;
            kopf[u].Bezeichnung = n.Titel[u]->Bezeichnung;
            for (std::size_t i = 0; i < kopf.size(); ++i) titel[i] = &kopf[i];
        }
        SchreibeErgebnisKopf(z, Staebe(), Knoten(), titel);
        ErgebnisPuffer puffer;
        for (int i = 0; i < n.AlteSaetze && f == Fehler::Keiner && z.Ok(); ++i) {
            const bool ok = i == n.Ausgelassen ? UeberspringeErgebnisSatz(*alt, Knoten(), Staebe())
                                               : KopiereErgebnisSatz(*alt, z, puffer, Knoten(), Staebe());
            if (!ok && z.Ok()) f = Fehler::Beschaedigt;
        }
        if (f == Fehler::Keiner && n.NeuerSatz)
            SchreibeErgebnisSatz(z, ErgVektorListe, StabListe, ErgebnisMaxima, KnotenListe);
        alt.reset();
        return z.Schliesse() && f == Fehler::Keiner;
    };
    if (!platform::SpeichereAtomar(ErgebnisDateiName, schreibe, &grund, platform::Schreibsperre::MitAltemInhalt))
        return f == Fehler::Keiner ? Fehler::Schreiben : f;
    RaeumeAltenTempAuf();
    return Fehler::Keiner;
}

// Rewrites the results file; reports a failure other than Geaendert. `alteTitel` receives the
// titles of the old file when it was read.
Fehler SchreibeNeu(const Neuschrift& n, std::vector<TSavedErg>* alteTitel = nullptr)
{
    std::vector<TSavedErg> titel;
    std::string grund;
    const Fehler f = SchreibeTemporaer(n, titel, grund);
    if (alteTitel) *alteTitel = titel;
    switch (f) {
    case Fehler::Keiner:
    case Fehler::Geaendert:
        break;
    case Fehler::NichtLesbar:
        MeldeNichtLesbar();
        break;
    case Fehler::Beschaedigt:
        MeldeBeschaedigt();
        break;
    case Fehler::Schreiben:
        MeldeNichtGeschrieben(grund);
        break;
    }
    return f;
}

// The titles of the file as it stands (none when another program deleted it), or nothing when
// it cannot be read.
std::optional<std::vector<TSavedErg>> TitelDerDatei()
{
    if (!platform::DateiExistiert(ErgebnisDateiName)) return std::vector<TSavedErg>{};
    ErgebnisQuelle q(ErgebnisDateiName);
    ErgebnisKopf k;
    std::vector<TSavedErg> titel;
    if (!q.Offen() || !LiesKopfZahlen(q, k) || !PasstZumModell(k) || !LiesKopfTitel(q, k, titel)) return std::nullopt;
    return titel;
}

void UebernimmTitel(const std::vector<TSavedErg>& titel)
{
    ErgSpeicherListe.Clear();
    for (const TSavedErg& t : titel) ErgSpeicherListe.Add(std::make_unique<TSavedErg>(t));
}

// Reads the list again from the file another program changed; false when it cannot (reported).
bool LiesListeNeu()
{
    const auto titel = TitelDerDatei();
    if (!titel) {
        MeldeBeschaedigt();
        return false;
    }
    UebernimmTitel(*titel);
    return true;
}

// Checks and removes the results file under the lock of its saves, so that a set another
// program stores meanwhile is neither removed with the file nor put back after it: `pruefe`
// looks at the file and says whether it goes. Gives the reason when it could not be removed.
// Nothing is shown while the lock is held.
std::optional<std::string> LoescheUnterSperre(const std::function<bool()>& pruefe)
{
    const std::string pfad[] = {ErgebnisDateiName};
    const platform::Speichersperre sperre(pfad);
    if (!pruefe() || !platform::DateiExistiert(ErgebnisDateiName) || platform::LoescheDatei(ErgebnisDateiName))
        return std::nullopt;
    return ErgebnisDateiName + ": " + std::strerror(errno);
}

// Attempts of a save whose file another program keeps changing.
constexpr int SpeicherVersuche = 20;

void SetzeGespeichert()
{
    for (auto& s : ErgSpeicherListe) s->Gespeichert = 1;
}

// Reads set n of the file; false when the file cannot be opened (nichtLesbar) or is damaged.
bool LiesSatz(int n, ErgebnisSatz& s, bool& nichtLesbar)
{
    ErgebnisQuelle q(ErgebnisDateiName);
    nichtLesbar = !q.Offen();
    if (nichtLesbar) return false;
    ErgebnisKopf k;
    if (!LiesKopfZahlen(q, k) || !PasstZumModell(k) || n >= k.Saetze || !UeberspringeErgebnisKopf(q, k))
        return false;
    for (int i = 0; i < n; ++i)
        if (!UeberspringeErgebnisSatz(q, k.Knoten, k.Staebe)) return false;
    ErgebnisPuffer puffer;
    return LiesErgebnisSatz(q, puffer, k.Knoten, k.Staebe, s);
}

} // namespace

std::string TemporaereErgebnisDatei()
{
    std::string t = ErgebnisDateiName;
    if (!t.empty()) t.back() = '$';
    return t;
}

bool PruefeErgebnisDatei()
{
    if (!platform::DateiExistiert(ErgebnisDateiName)) return false;
    ErgebnisKopf k;
    Befund befund = Befund::NichtLesbar;
    // A file of another model goes.
    LoescheUnterSperre([&] {
        befund = UntersucheDatei(k);
        return befund == Befund::Stabzahl || befund == Befund::Knotenzahl;
    });
    switch (befund) {
    case Befund::Passt:
        return true;
    case Befund::NichtLesbar:
        MeldeNichtLesbar();
        break;
    case Befund::KeineKennung:
        MeldeKeineErgebnisdatei();
        break;
    case Befund::Version:
        MeldeVersion(k.Version);
        break;
    case Befund::Stabzahl:
        MeldeStabzahl(k.Staebe, Staebe());
        break;
    case Befund::Knotenzahl:
        MeldeKnotenzahl(k.Knoten, Knoten());
        break;
    case Befund::Beschaedigt:
        MeldeBeschaedigt();
        break;
    }
    return false;
}

bool LeseErgebnisListe()
{
    ErgSpeicherListe.Clear();
    std::vector<TSavedErg> titel;
    bool nichtLesbar = false, ok = false;
    {
        ErgebnisQuelle q(ErgebnisDateiName);
        nichtLesbar = !q.Offen();
        ErgebnisKopf k;
        ok = !nichtLesbar && LiesKopfZahlen(q, k) && k.Magic == ErgebnisDateiMagic &&
             k.Version == ErgebnisDateiVersion && LiesKopfTitel(q, k, titel);
    }
    if (!ok) {
        if (nichtLesbar)
            MeldeNichtLesbar();
        else
            MeldeBeschaedigt();
        return false;
    }
    for (auto& t : titel) ErgSpeicherListe.Add(std::make_unique<TSavedErg>(std::move(t)));
    return true;
}

bool SpeichereErgebnis()
{
    if (ErgSpeicherListe.Leer()) return false;
    for (int versuch = 0;; ++versuch) {
        Neuschrift n;
        for (const auto& s : ErgSpeicherListe) n.Titel.push_back(s.get());
        n.AlteSaetze = ErgSpeicherListe.Count() - 1;
        n.NeuerSatz = true;
        const Fehler f = SchreibeNeu(n);
        if (f == Fehler::Keiner) break;
        // Another program stored or deleted sets meanwhile: the new set follows those of the file.
        const auto titel = f == Fehler::Geaendert ? TitelDerDatei() : std::nullopt;
        if (titel && versuch + 1 < SpeicherVersuche) {
            TSavedErg neu = ErgSpeicherListe[ErgSpeicherListe.Count() - 1];
            ErgSpeicherListe.Clear();
            for (const TSavedErg& t : *titel) ErgSpeicherListe.Add(std::make_unique<TSavedErg>(t));
            ErgSpeicherListe.Add(std::make_unique<TSavedErg>(std::move(neu)));
            continue;
        }
        if (f == Fehler::Geaendert) {
            if (titel) MeldeGeaendert();
            else MeldeBeschaedigt();
        }
        ErgSpeicherListe.Delete(ErgSpeicherListe.Count() - 1);
        return false;
    }
    SetzeGespeichert();
    return true;
}

bool LadeErgebnis(int n)
{
    if (n < 0) return false;
    ErgebnisSatz s;
    bool nichtLesbar = false;
    if (!LiesSatz(n, s, nichtLesbar)) {
        if (nichtLesbar)
            MeldeNichtLesbar();
        else
            MeldeBeschaedigt();
        return false;
    }
    ErgVektorListe.Clear();
    for (auto& v : s.Vektoren) ErgVektorListe.Add(std::move(v));
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& stab = StabListe[i];
        UebernehmeSummen(s.Summen[static_cast<std::size_t>(i)], stab);
        if (stab.EB_Erg[3] != 0.0 || stab.EB_Erg[4] != 0.0) stab.Gebettet = true;
    }
    for (std::size_t i = 0; i < s.Extreme.size(); ++i) ErgebnisMaxima[i] = s.Extreme[i];
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const auto& w = s.Knotenwerte[static_cast<std::size_t>(i)];
        TKnoten& k = KnotenListe[i];
        k.wX = w[0];
        k.wY = w[1];
        k.phiR = w[2];
        k.wX2 = w[3];
        k.wY2 = w[4];
        k.phiR2 = w[5];
    }
    ErgebnisMaxima[MaxAuflagerkraftIndex] = MaxAuflagerkraft(KnotenListe, StabListe);
    return true;
}

bool UmbenenneErgebnis(int satz)
{
    Neuschrift n;
    for (const auto& s : ErgSpeicherListe) n.Titel.push_back(s.get());
    n.AlteSaetze = ErgSpeicherListe.Count();
    n.Umbenannt = ErgSpeicherListe.Gueltig(satz) ? satz : -1;
    std::vector<TSavedErg> alt;
    const Fehler f = SchreibeNeu(n, &alt);
    if (f == Fehler::Geaendert) {
        if (LiesListeNeu()) MeldeGeaendert();
        return false;
    }
    if (f != Fehler::Keiner) {
        // The list keeps describing the file: the titles on disk come back.
        if (static_cast<int>(alt.size()) == ErgSpeicherListe.Count())
            for (int i = 0; i < ErgSpeicherListe.Count(); ++i) {
                ErgSpeicherListe[i].Bezeichnung = alt[static_cast<std::size_t>(i)].Bezeichnung;
                ErgSpeicherListe[i].Berechnet_am = alt[static_cast<std::size_t>(i)].Berechnet_am;
            }
        return false;
    }
    // The titles that another program gave the other sets meanwhile.
    if (n.Umbenannt >= 0)
        for (int i = 0; i < ErgSpeicherListe.Count(); ++i)
            if (i != n.Umbenannt) ErgSpeicherListe[i].Bezeichnung = alt[static_cast<std::size_t>(i)].Bezeichnung;
    SetzeGespeichert();
    return true;
}

bool LoescheErgebnis(int n)
{
    if (!ErgSpeicherListe.Gueltig(n)) return false;
    if (ErgSpeicherListe.Count() == 1) {
        // The file goes only with the one set of the list, not with those another program added.
        std::optional<std::vector<TSavedErg>> titel;
        const auto grund = LoescheUnterSperre([&] {
            titel = TitelDerDatei();
            return !titel || SelbeSaetze(*titel, 1);
        });
        if (titel && !SelbeSaetze(*titel, 1)) {
            UebernimmTitel(*titel);
            MeldeGeaendert();
            return false;
        }
        if (grund) {
            MeldeNichtGeschrieben(*grund);
            return false;
        }
        ErgSpeicherListe.Clear();
        return true;
    }
    Neuschrift neu;
    for (int i = 0; i < ErgSpeicherListe.Count(); ++i)
        if (i != n) neu.Titel.push_back(&ErgSpeicherListe[i]);
    neu.AlteSaetze = ErgSpeicherListe.Count();
    neu.Ausgelassen = n;
    const Fehler f = SchreibeNeu(neu);
    if (f == Fehler::Geaendert && LiesListeNeu()) MeldeGeaendert();
    if (f != Fehler::Keiner) return false;
    ErgSpeicherListe.Delete(n);
    SetzeGespeichert();
    return true;
}

void LoescheDatei(const std::string& name)
{
    if (platform::DateiExistiert(name)) platform::LoescheDatei(name);
}

void ErsetzeDatei(const std::string& alt, const std::string& neu)
{
    LoescheDatei(neu);
    if (platform::DateiExistiert(alt)) std::rename(alt.c_str(), neu.c_str());
}

} // namespace rahmex
