/*
 * Edits the global lists of load cases and load-case combinations for the editor windows. A load
 * case is named by its position in LastfallListe, and bar loads, nodal loads and combination terms
 * store that number, so deleting or exchanging load cases has to rewrite these numbers together
 * with the list. User load cases start at position 1: editor entry e stands for load case e + 1,
 * whereas a combination's entry is its position itself. The functions that serve the editor call
 * SystemGeaendert after the checks and questions that can end the call, and before the first
 * change.
 */
#include "rahmex/input/Lastfallbearbeitung.h"

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/Lastfallkombination.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

// Calls f with every load-case reference of the loads.
template <class F>
void JedeLastreferenz(F&& f)
{
    // f receives the stored number by reference and can rewrite it in place. Combination terms are
    // not visited here, so a caller that renumbers load cases has to treat LFKombiListe as well.
    for (auto& s : StabListe)
        for (auto& b : s->Last1F) f(b->Lastfall);
    for (auto& k : KnotenlastListe) f(k->Lastfall);
}

// Terms of every combination sorted by load case, factors moving along.
void SortiereTerme(TLFKombi& k)
{
    KombiTerme t = TermeVon(k);
    // Positions are sorted instead of the two arrays, so that a factor stays with its load case:
    // LF {3, 1} with F {1.5, 1.35} gives folge {1, 0} and thus LF {1, 3} with F {1.35, 1.5}.
    std::vector<std::size_t> folge(t.LF.size());
    for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i;
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t x, std::size_t y) { return t.LF[x] < t.LF[y]; });
    KombiTerme s;
    for (std::size_t i : folge) {
        s.LF.push_back(t.LF[i]);
        s.F.push_back(t.F[i]);
    }
    SetzeTerme(k, s);
}

// Trimmed before the cut, so that leading blanks do not use up the 40 characters.
std::string Name40(const std::string& text) { return platform::Trimme(text).substr(0, 40); }

} // namespace

void LoescheLastfaelle()
{
    // The loop below reads Belegt to decide what may go, so the check has to run first.
    PruefeLastfallBelegung();
    // Going down keeps the numbers still to be visited valid: deleting 4 moves 5 to 4 but leaves 1
    // to 3 in place.
    for (int n = LastfallListe.Count() - 1; n >= 1; --n) {
        if (!LastfallListe.Gueltig(n)) continue;
        const TLastfall& lf = LastfallListe[n];
        if (!lf.Anzeige || lf.Belegt) continue;
        // An unoccupied load case has no loads of its own, so it is enough to move the numbers
        // above it: with n = 3 a load on 5 goes to 4, and one on 2 stays.
        JedeLastreferenz([n](int& r) {
            if (r > n) --r;
        });
        // Backwards, because Delete moves the later combinations down. With n = 3 the terms on {1,
        // 3, 4} become {1, 3}: the 3 is dropped with its factor and the 4 becomes the new 3.
        for (int k = LFKombiListe.Count() - 1; k >= 0; --k) {
            TLFKombi& kombi = LFKombiListe[k];
            KombiTerme t = TermeVon(kombi), neu;
            for (std::size_t i = 0; i < t.LF.size(); ++i) {
                if (t.LF[i] == n) continue;
                neu.LF.push_back(t.LF[i] > n ? t.LF[i] - 1 : t.LF[i]);
                neu.F.push_back(t.F[i]);
            }
            SetzeTerme(kombi, neu);
            if (kombi.AnzLF == 0) LFKombiListe.Delete(k);
        }
        // A count of 2 means position 0 and one user load case, which has to remain.
        if (LastfallListe.Count() > 2) {
            // Cleared before the item is deleted, so that the global pointer does not refer to a
            // removed load case; the end of the function then picks the last one in the list.
            if (AktLastfall == LastfallListe.Zeiger(n)) AktLastfall = nullptr;
            LastfallListe.Delete(n);
        }
    }
    if (!AktLastfall) AktLastfall = LastfallListe.Zeiger(LastfallListe.Count() - 1);
}

void TauscheLastfaelle(int a, int b)
{
    // The else matters: with two separate tests a number a would become b and at once a again.
    auto tausche = [a, b](int& r) {
        if (r == a)
            r = b;
        else if (r == b)
            r = a;
    };
    JedeLastreferenz(tausche);
    for (auto& k : LFKombiListe) {
        for (int& lf : k->LF) tausche(lf);
        // The exchange can break the ascending order of the terms: swapping 2 and 3 turns {2, 3}
        // into {3, 2}, which is sorted back with the factors following.
        SortiereTerme(*k);
    }
    LastfallListe.Exchange(a, b);
    AktLastfall = LastfallListe.Zeiger(LastfallListe.IndexOf(AktLastfall));
}

void TauscheLFKombi(int a, int b) { LFKombiListe.Exchange(a, b); }

int VerschiebeLastfall(int eintrag, int richtung)
{
    const int ziel = eintrag + richtung;
    // Number of user load cases, without position 0. With four items in the list the entries run
    // from 0 to 2, so moving entry 2 down is refused, and no undo step is recorded for it.
    const int anzahl = LastfallListe.Count() - 1;
    if (eintrag < 0 || eintrag >= anzahl || ziel < 0 || ziel >= anzahl) return eintrag;
    SystemGeaendert(SprachText("Lastfall verschieben", "Shift loadcase"));
    TauscheLastfaelle(eintrag + 1, ziel + 1);
    return ziel;
}

int VerschiebeLFKombi(int eintrag, int richtung)
{
    const int ziel = eintrag + richtung;
    if (!LFKombiListe.Gueltig(eintrag) || !LFKombiListe.Gueltig(ziel)) return eintrag;
    SystemGeaendert(SprachText("Lastfallkombination verschieben", "Shift loadcase-combination"));
    TauscheLFKombi(eintrag, ziel);
    return ziel;
}

KombiErgebnis WendeKombinationAn(int aktuell, const std::string& ausdruck, const std::string& name)
{
    const std::string undo =
        SprachText("Lastfallkombination erzeugen oder ändern", "Create or change loadcase-combination");
    // An empty expression is no error: the combination stays as it is, and the caller learns of it
    // through Leer.
    if (platform::Trimme(ausdruck).empty()) {
        SystemGeaendert(undo);
        return KombiErgebnis::Leer;
    }
    // Read before SystemGeaendert, so that a faulty expression leaves neither an undo step nor a
    // half-changed combination.
    const std::optional<KombiTerme> terme = LiesKombination(ausdruck);
    if (!terme) {
        platform::MessageDlg(KombiFehlerText(), platform::MsgTyp::Fehler, platform::Knopf::OK);
        return KombiErgebnis::Fehler;
    }
    SystemGeaendert(undo);
    // An entry without a combination, such as −1, yields a null pointer here and leads to a new
    // combination at the end.
    TLFKombi* k = LFKombiListe.Zeiger(aktuell);
    if (!k) {
        k = &LFKombiListe.Add();
        k->Anzeige = true;
    }
    SetzeTerme(*k, *terme);
    k->Anzeige = false;
    k->Name = Name40(name);
    // The placeholder set by NeueKombination counts as no name if the user left it unchanged. Both
    // texts must therefore stay the same in the two functions.
    if (k->Name == SprachText("Bezeichnung LFK", "Description LCC")) k->Name.clear();
    PruefeLastfallBelegung();
    return KombiErgebnis::Uebernommen;
}

int NeueKombination()
{
    SystemGeaendert(SprachText("Neue Lastfallkombination erstellen", "Create new Loadcase-combination"));
    TLFKombi& k = LFKombiListe.Add();
    k.Anzeige = true;
    k.Name = SprachText("Bezeichnung LFK", "Description LCC");
    return LFKombiListe.Count() - 1;
}

bool LoescheKombinationen(const std::vector<int>& eintraege)
{
    if (eintraege.empty()) return false;
    const std::string frage =
        eintraege.size() == 1
            ? SprachText("Soll die markierte Lastfallkombination wirklich gelöscht werden?",
                         "Delete selected loadcase-combination ?")
            : SprachText("Sollen die " + std::to_string(eintraege.size()) +
                             " markierten Lastfallkombinationen wirklich gelöscht werden?",
                         "Delete selected loadcase-combinations ?");
    if (platform::MessageDlg(frage, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return false;
    SystemGeaendert(SprachText("Lastfallkombination löschen", "Delete loadcase-combination"));
    std::vector<int> folge = eintraege;
    // Sorting through reverse iterators gives descending order, so a deletion does not shift the
    // entries still to come: for {1, 3} entry 3 goes first and 1 is still right. Each entry may be
    // given once, as a repeated one would hit the combination that moved up.
    std::sort(folge.rbegin(), folge.rend());
    for (int k : folge)
        if (LFKombiListe.Gueltig(k)) LFKombiListe.Delete(k);
    return true;
}

void WendeLastfallNamenAn(int aktuell, const std::string& name)
{
    SystemGeaendert(SprachText("Lastfall erzeugen oder ändern", "Create or change loadcase"));
    int n = aktuell + 1;
    // The test for a negative entry cannot be left to Gueltig: −1 gives n = 0, a position that may
    // exist but is no user load case.
    if (aktuell < 0 || !LastfallListe.Gueltig(n)) {
        TLastfall& lf = LastfallListe.Add();
        lf.Anzeige = true;
        n = LastfallListe.Count() - 1;
    }
    TLastfall& lf = LastfallListe[n];
    lf.Name = Name40(name);
    if (lf.Name.empty()) lf.Name = StandardLastfallName(n);
}

int NeuerLastfallImEditor()
{
    SystemGeaendert(SprachText("Lastfall erzeugen", "Create loadcase"));
    TLastfall& lf = LastfallListe.Add();
    lf.Anzeige = true;
    const int n = LastfallListe.Count() - 1;
    lf.Name = SprachText("Beschreibung Lastfall ", "Description loadcase ") + std::to_string(n);
    return n - 1;
}

bool LoescheLastfallImEditor(int n)
{
    // Load case 1 cannot be deleted this way, so at least one user load case remains.
    if (n <= 1 || !LastfallListe.Gueltig(n)) return false;
    PruefeLastfallBelegung();
    const bool belegt = LastfallListe[n].Belegt;
    if (belegt) {
        const std::string frage =
            SprachText("Lastfall " + std::to_string(n) + " ist belegt!" + CRLF + CRLF +
                           "Sollen alle Lasten in diesem Lastfall" + CRLF + "und der Lastfall selber gelöscht werden?",
                       "Attention, loadcase No. " + std::to_string(n) + " is used!" + CRLF + CRLF +
                           "Delete all loads of this loadcase and" + CRLF + "delete the selected loadcase ?");
        if (platform::MessageDlg(frage, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
            return false;
    }
    SystemGeaendert(SprachText("Lastfälle löschen", "Delete loadcases"));
    if (belegt) {
        // The loads go first, because LoescheLastfaelle passes over an occupied load case. Both
        // loops run backwards, so that Delete does not make them skip an item.
        for (auto& s : StabListe)
            for (int i = s->Last1F.Count() - 1; i >= 0; --i)
                if (s->Last1F[i].Lastfall == n) s->Last1F.Delete(i);
        for (int i = KnotenlastListe.Count() - 1; i >= 0; --i)
            if (KnotenlastListe[i].Lastfall == n) KnotenlastListe.Delete(i);
        LastfallListe[n].Belegt = false;
    }
    // LoescheLastfaelle takes every load case that is shown and empty. To aim it at n alone, the
    // shown flags are saved, cleared and then set for n only. Position 0 is saved too, so that the
    // index in anzeige equals the load-case number.
    std::vector<bool> anzeige;
    for (auto& lf : LastfallListe) {
        anzeige.push_back(lf->Anzeige);
        lf->Anzeige = false;
    }
    LastfallListe[n].Anzeige = true;
    const int vorher = LastfallListe.Count();
    LoescheLastfaelle();
    PruefeLastfallBelegung();
    const bool geloescht = LastfallListe.Count() < vorher;
    for (int i = 0; i < LastfallListe.Count(); ++i) {
        // Load cases from n on have moved down by one and take the flag saved one place higher:
        // after deleting 3 of 0 to 4, the new 3 gets anzeige[4], while 0 to 2 keep theirs.
        const int alt = geloescht && i >= n ? i + 1 : i;
        if (alt < static_cast<int>(anzeige.size())) LastfallListe[i].Anzeige = anzeige[static_cast<std::size_t>(alt)];
    }
    return true;
}

void BenenneLeereLastfaelle()
{
    for (int n = 1; n < LastfallListe.Count(); ++n)
        if (LastfallListe[n].Name.empty()) LastfallListe[n].Name = StandardLastfallName(n);
}

} // namespace rahmex
