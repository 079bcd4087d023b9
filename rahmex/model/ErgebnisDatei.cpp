#include "rahmex/model/ErgebnisDatei.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/model/ErgebnisMeldungen.h"
#include "rahmex/model/ErgebnisSatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/SatzKennung.h"

namespace rahmex {

namespace {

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

// The set blocks after the header are whole and fill the file exactly.
bool GanzeSaetze(ErgebnisQuelle& q, const ErgebnisKopf& k)
{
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
    if (!q.I32(k.Saetze) || !UeberspringeErgebnisKopf(q, k) || !GanzeSaetze(q, k)) return Befund::Beschaedigt;
    return Befund::Passt;
}

// The same stored set: by identity; sets without one, told apart by their place, by the title
// (unless `mitTitel` is false: the list's set was just renamed) and the time stamp as the file
// holds them (in Windows-1252, cut to their fields).
bool SelberSatz(const TSavedErg& a, const TSavedErg& b, bool mitTitel = true)
{
    if (a.Kennung != b.Kennung) return false;
    if (a.Kennung != 0) return true;
    const TSavedErg x = WieImKopf(a), y = WieImKopf(b);
    return x.Berechnet_am == y.Berechnet_am && (!mitTitel || x.Bezeichnung == y.Bezeichnung);
}

// The file holds the sets of the list, in its order; the title of a set without an identity
// counts where `mitTitel` (its place) says so.
bool SelbeSaetze(const std::vector<TSavedErg>& datei, const std::function<bool(int)>& mitTitel)
{
    if (static_cast<int>(datei.size()) != ErgSpeicherListe.Count()) return false;
    for (int i = 0; i < ErgSpeicherListe.Count(); ++i)
        if (!SelberSatz(datei[static_cast<std::size_t>(i)], ErgSpeicherListe[i], mitTitel(i))) return false;
    return true;
}

// Umbenannt: the list's titles that a rename changed, -1 all, KeinerUmbenannt none.
constexpr int KeinerUmbenannt = -2;

// The file holds the sets of the list, titles and all (the titles of sets with an identity may
// differ: another program may have renamed them).
bool SelbeSaetze(const std::vector<TSavedErg>& datei, int umbenannt = KeinerUmbenannt)
{
    return SelbeSaetze(datei, [umbenannt](int i) { return umbenannt != -1 && umbenannt != i; });
}

// The list names the sets of the file as it stands; a set it named before stays selected.
void UebernimmTitel(const std::vector<TSavedErg>& titel)
{
    std::vector<TSavedErg> neu = titel;
    for (TSavedErg& t : neu) {
        t.Gespeichert = 1;
        t.Aktiv = 0;
        for (const auto& alt : ErgSpeicherListe)
            if (SelberSatz(*alt, t)) t.Aktiv = alt->Aktiv;
    }
    ErgSpeicherListe.Clear();
    for (TSavedErg& t : neu) ErgSpeicherListe.Add(std::make_unique<TSavedErg>(std::move(t)));
}

// Fremd: no results file of this program's version (Kopf says what it is); Geaendert: the file
// is whole but holds other sets than the list.
enum class Fehler { Keiner, NichtLesbar, Fremd, Beschaedigt, Geaendert, Schreiben };

// The message of a file that cannot be read: not to be opened, another program's or version's,
// or damaged.
void MeldeUnlesbar(Fehler f, const ErgebnisKopf& k)
{
    if (f == Fehler::NichtLesbar)
        MeldeNichtLesbar();
    else if (f == Fehler::Fremd && k.Magic != ErgebnisDateiMagic)
        MeldeKeineErgebnisdatei();
    else if (f == Fehler::Fremd)
        MeldeVersion(k.Version);
    else
        MeldeBeschaedigt();
}

// The results file opened and its header read.
struct AlteDatei {
    std::optional<ErgebnisQuelle> Quelle; // none when there is no file
    ErgebnisKopf Kopf;
    std::vector<TSavedErg> Titel;
    bool Passt = true; // of the model's bar and node count
};

// Opens the results file and reads its header. A file that is not there holds no sets (another
// program deleted its last one). The titles of a file of another bar or node count are read
// too (Passt false), so that whether it holds the sets of the list is asked first: another
// program may have changed the model and stored its own sets.
Fehler OeffneAlteDatei(AlteDatei& a)
{
    a.Quelle.emplace(ErgebnisDateiName);
    if (!a.Quelle->Offen()) {
        const bool fehlt = a.Quelle->Fehlt();
        a.Quelle.reset();
        return fehlt ? Fehler::Keiner : Fehler::NichtLesbar;
    }
    const bool zahlen = LiesKopfZahlen(*a.Quelle, a.Kopf);
    if (a.Kopf.Magic != ErgebnisDateiMagic || a.Kopf.Version != ErgebnisDateiVersion)
        return zahlen ? Fehler::Fremd : Fehler::Beschaedigt;
    if (!zahlen || !LiesKopfTitel(*a.Quelle, a.Kopf, a.Titel)) return Fehler::Beschaedigt;
    a.Passt = PasstZumModell(a.Kopf);
    return Fehler::Keiner;
}

// The sets of a file that the list may name: none in a file of another model.
std::vector<TSavedErg> SaetzeDesModells(const std::vector<TSavedErg>& titel, bool passt)
{
    return passt ? titel : std::vector<TSavedErg>{};
}

// The header of the file as it stands (no sets when there is no file).
struct DateiTitel {
    std::vector<TSavedErg> Titel;
    bool Passt = true;
};

// Nothing when the file cannot be read; `f` and `kopf` say why.
std::optional<DateiTitel> TitelDerDatei(Fehler& f, ErgebnisKopf& kopf)
{
    AlteDatei a;
    f = OeffneAlteDatei(a);
    kopf = a.Kopf;
    if (f != Fehler::Keiner) return std::nullopt;
    return DateiTitel{a.Titel, a.Passt};
}

// What a rewrite does to the sets of the file.
enum class Vorgang { Speichern, Loeschen, Umbenennen };

struct Neuschrift {
    Vorgang Art = Vorgang::Speichern;
    int Satz = -1; // Loeschen: the set that goes; Umbenennen: the set renamed, -1 for every title of the list

    // The list's titles that differ from the file's by this rename.
    int Umbenannt() const { return Art == Vorgang::Umbenennen ? Satz : KeinerUmbenannt; }
};

// The header of the new file: the sets as the file holds them, changed by the operation alone
// (a store adds the list's last set; the others keep the titles that another program may have
// given them). What the operation gives stands as the file will hold it.
std::vector<TSavedErg> NeueTitel(const Neuschrift& n, std::vector<TSavedErg> titel)
{
    switch (n.Art) {
    case Vorgang::Speichern:
        titel.push_back(WieImKopf(ErgSpeicherListe[ErgSpeicherListe.Count() - 1]));
        break;
    case Vorgang::Loeschen:
        titel.erase(titel.begin() + n.Satz);
        break;
    case Vorgang::Umbenennen:
        for (int i = 0; i < ErgSpeicherListe.Count(); ++i) {
            if (n.Satz >= 0 && i != n.Satz) continue;
            TSavedErg& t = titel[static_cast<std::size_t>(i)];
            t.Bezeichnung = ErgSpeicherListe[i].Bezeichnung;
            t = WieImKopf(t);
        }
        break;
    }
    return titel;
}

// The new file from the old one, read under the lock of the save: a delete or a rename only
// when the file holds the sets of the list, and only then the question whether it fits the
// model. `titel` receives the titles of the old file (Geaendert: those the list may name),
// `gelesen` its header.
bool SchreibeNeueDatei(const std::string& tmp, const Neuschrift& n, Fehler& f, ErgebnisKopf& gelesen,
                       std::vector<TSavedErg>& titel, std::vector<TSavedErg>& neu)
{
    AlteDatei alt;
    f = OeffneAlteDatei(alt);
    gelesen = alt.Kopf;
    titel = alt.Titel;
    if (f == Fehler::Keiner && n.Art != Vorgang::Speichern && !SelbeSaetze(alt.Titel, n.Umbenannt())) {
        f = !alt.Quelle || GanzeSaetze(*alt.Quelle, alt.Kopf) ? Fehler::Geaendert : Fehler::Beschaedigt;
        if (f == Fehler::Geaendert) titel = SaetzeDesModells(alt.Titel, alt.Passt);
    }
    if (f == Fehler::Keiner && !alt.Passt) f = Fehler::Beschaedigt;
    if (f != Fehler::Keiner) return false;
    ErgebnisZiel z(tmp);
    if (!z.Offen()) return false;
    neu = NeueTitel(n, alt.Titel);
    std::vector<const TSavedErg*> kopf;
    for (const TSavedErg& t : neu) kopf.push_back(&t);
    SchreibeErgebnisKopf(z, Staebe(), Knoten(), kopf);
    ErgebnisPuffer puffer;
    for (int i = 0; i < alt.Kopf.Saetze && f == Fehler::Keiner && z.Ok(); ++i) {
        const bool ok = n.Art == Vorgang::Loeschen && i == n.Satz
                            ? UeberspringeErgebnisSatz(*alt.Quelle, Knoten(), Staebe())
                            : KopiereErgebnisSatz(*alt.Quelle, z, puffer, Knoten(), Staebe());
        if (!ok && z.Ok()) f = Fehler::Beschaedigt;
    }
    if (f == Fehler::Keiner && n.Art == Vorgang::Speichern)
        SchreibeErgebnisSatz(z, ErgVektorListe, StabListe, ErgebnisMaxima, KnotenListe);
    alt.Quelle.reset();
    return z.Schliesse() && f == Fehler::Keiner;
}

// Rewrites the results file beside itself and renames the new file over it, the old one read
// under the lock of the save, so that another program's change of it waits for this one; the
// old file stays untouched until the new one is complete. Reports a failure other than
// Geaendert. `titel` receives the titles of the new file, or after a failure those of the old
// one (Geaendert: the file's sets), read afterwards when the temporary file could not even be
// made; none when the old file cannot be read.
Fehler SchreibeNeu(const Neuschrift& n, std::vector<TSavedErg>& titel)
{
    Fehler f = Fehler::Keiner;
    ErgebnisKopf kopf;
    bool gelesen = false;
    std::vector<TSavedErg> neu;
    const platform::DateiSchreiber schreibe = [&](const std::string& tmp) {
        gelesen = true;
        return SchreibeNeueDatei(tmp, n, f, kopf, titel, neu);
    };
    std::string grund;
    if (platform::SpeichereAtomar(ErgebnisDateiName, schreibe, &grund, platform::Schreibsperre::MitAltemInhalt)) {
        RaeumeAltenTempAuf();
        titel = neu;
        return Fehler::Keiner;
    }
    if (!gelesen) {
        Fehler lesen = Fehler::Keiner;
        ErgebnisKopf k;
        if (const auto datei = TitelDerDatei(lesen, k)) titel = datei->Titel;
    }
    if (f == Fehler::Keiner) f = Fehler::Schreiben;
    if (f == Fehler::Schreiben)
        MeldeNichtGeschrieben(grund);
    else if (f != Fehler::Geaendert)
        MeldeUnlesbar(f, kopf);
    return f;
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

// The list's set n read from the file, with the file's titles from the same reading (Geaendert:
// the file no longer holds that set at its place). `kopf` says what a foreign file is.
Fehler LiesSatz(int n, ErgebnisSatz& s, std::vector<TSavedErg>& titel, ErgebnisKopf& kopf)
{
    AlteDatei a;
    const Fehler f = OeffneAlteDatei(a);
    titel = a.Titel;
    kopf = a.Kopf;
    if (f != Fehler::Keiner) return f;
    // A set without an identity is known by its place: every set of the list must stand where
    // it stood, as the same set (a set that another program renamed too), or sets before it may
    // have gone and others come after it.
    if (!ErgSpeicherListe.Gueltig(n) || n >= static_cast<int>(a.Titel.size()) ||
        !SelberSatz(a.Titel[static_cast<std::size_t>(n)], ErgSpeicherListe[n]) ||
        (ErgSpeicherListe[n].Kennung == 0 && !SelbeSaetze(a.Titel, [n](int i) { return i == n; }))) {
        titel = SaetzeDesModells(a.Titel, a.Passt);
        return Fehler::Geaendert;
    }
    if (!a.Passt) return Fehler::Beschaedigt;
    for (int i = 0; i < n; ++i)
        if (!UeberspringeErgebnisSatz(*a.Quelle, a.Kopf.Knoten, a.Kopf.Staebe)) return Fehler::Beschaedigt;
    ErgebnisPuffer puffer;
    return LiesErgebnisSatz(*a.Quelle, puffer, a.Kopf.Knoten, a.Kopf.Staebe, s) ? Fehler::Keiner : Fehler::Beschaedigt;
}

void UebernimmSatz(ErgebnisSatz& s)
{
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
    const auto grund = LoescheUnterSperre([&] {
        befund = UntersucheDatei(k);
        return befund == Befund::Stabzahl || befund == Befund::Knotenzahl;
    });
    switch (befund) {
    case Befund::Passt: return true;
    case Befund::NichtLesbar: MeldeNichtLesbar(); break;
    case Befund::KeineKennung: MeldeKeineErgebnisdatei(); break;
    case Befund::Version: MeldeVersion(k.Version); break;
    case Befund::Stabzahl: MeldeStabzahl(k.Staebe, Staebe(), grund); break;
    case Befund::Knotenzahl: MeldeKnotenzahl(k.Knoten, Knoten(), grund); break;
    case Befund::Beschaedigt: MeldeBeschaedigt(); break;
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
    // The identity stands beside the time stamp: a set whose time stamp leaves no room gets none.
    TSavedErg& neu = ErgSpeicherListe[ErgSpeicherListe.Count() - 1];
    if (neu.Kennung == 0 && ZeitFasstKennung(neu.Berechnet_am)) neu.Kennung = NeueSatzKennung();
    // The new set follows those the file holds, whatever other programs stored or deleted.
    std::vector<TSavedErg> titel;
    if (SchreibeNeu({Vorgang::Speichern}, titel) != Fehler::Keiner) {
        ErgSpeicherListe.Delete(ErgSpeicherListe.Count() - 1);
        return false;
    }
    UebernimmTitel(titel);
    return true;
}

bool LadeErgebnis(int n)
{
    if (n < 0) return false;
    ErgebnisSatz s;
    std::vector<TSavedErg> titel;
    ErgebnisKopf kopf;
    const Fehler f = LiesSatz(n, s, titel, kopf);
    if (f == Fehler::Geaendert) {
        UebernimmTitel(titel);
        MeldeGeaendert();
        return false;
    }
    if (f != Fehler::Keiner) {
        MeldeUnlesbar(f, kopf);
        return false;
    }
    UebernimmSatz(s);
    return true;
}

namespace {

// The rename of UmbenenneErgebnis; `uebernommen` says whether the list took the file's titles.
bool Umbenennen(int satz, bool& uebernommen)
{
    std::vector<TSavedErg> titel;
    const Fehler f = SchreibeNeu({Vorgang::Umbenennen, ErgSpeicherListe.Gueltig(satz) ? satz : -1}, titel);
    uebernommen = true;
    if (f == Fehler::Geaendert) {
        UebernimmTitel(titel);
        MeldeGeaendert();
        return false;
    }
    // After a failure the list keeps describing the file: the titles on disk come back.
    if (f == Fehler::Keiner || SelbeSaetze(titel, ErgSpeicherListe.Gueltig(satz) ? satz : -1))
        UebernimmTitel(titel);
    else
        uebernommen = false;
    return f == Fehler::Keiner;
}

} // namespace

bool UmbenenneErgebnis(int satz)
{
    bool uebernommen = false;
    return Umbenennen(satz, uebernommen);
}

bool UmbenenneErgebnis(int satz, const std::string& titel)
{
    if (!ErgSpeicherListe.Gueltig(satz)) return false;
    const std::string alt = ErgSpeicherListe[satz].Bezeichnung;
    ErgSpeicherListe[satz].Bezeichnung = titel;
    bool uebernommen = false;
    const bool ok = Umbenennen(satz, uebernommen);
    // A file that could not be read keeps its title, and so does the list.
    if (!ok && !uebernommen) ErgSpeicherListe[satz].Bezeichnung = alt;
    return ok;
}

bool LoescheErgebnis(int n)
{
    if (!ErgSpeicherListe.Gueltig(n)) return false;
    if (ErgSpeicherListe.Count() == 1) {
        // The file goes only with the one set of the list, not with those another program added
        // (of this model or, after it changed the model, of another one), nor when it cannot be
        // read (another program's, a newer version's); a file that holds the list's set goes
        // also when this model's own change made it unfit.
        std::optional<DateiTitel> datei;
        Fehler f = Fehler::Keiner;
        ErgebnisKopf kopf;
        const auto grund = LoescheUnterSperre([&] {
            datei = TitelDerDatei(f, kopf);
            return datei && SelbeSaetze(datei->Titel);
        });
        if (!datei) {
            MeldeUnlesbar(f, kopf);
            return false;
        }
        if (!SelbeSaetze(datei->Titel)) {
            UebernimmTitel(SaetzeDesModells(datei->Titel, datei->Passt));
            MeldeGeaendert();
            return false;
        }
        if (grund) {
            MeldeNichtEntfernt(*grund);
            return false;
        }
        ErgSpeicherListe.Clear();
        return true;
    }
    std::vector<TSavedErg> titel;
    const Fehler f = SchreibeNeu({Vorgang::Loeschen, n}, titel);
    if (f == Fehler::Keiner || f == Fehler::Geaendert) UebernimmTitel(titel);
    if (f == Fehler::Geaendert) MeldeGeaendert();
    return f == Fehler::Keiner;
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
