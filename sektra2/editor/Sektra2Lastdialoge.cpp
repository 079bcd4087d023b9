/*
 * Moves load cases between the stored list LastListe and the input forms. The single-case dialog
 * edits the copy LastListe2: BelastungZeigen fills it, BelastungSpeichern writes the typed fields
 * into the case at DialogLastfallNr, BelastungOK copies it back and BelastungAbbrechen throws it
 * away. The load grid has no such copy; its rows are checked and then rebuild LastListe directly.
 * AktLast points into LastListe, so code that clears the list has to set AktLast and AktLastfallNr
 * again before the callbacks run.
 */
#include "sektra2/editor/Sektra2Lastdialoge.h"

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace sektra2 {

int DialogLastfallNr = 0;

namespace {

// A hook may be unset, and calling an empty std::function throws std::bad_function_call.
void Aufruf(const std::function<void()>& f)
{
    if (f) f();
}

std::string Zahl5(double x) { return ZahlZuTextSprache(5, 1, x); }

} // namespace

void BelastungZeigen()
{
    // An AktLast that is not found in LastListe falls back to the first load case.
    AktLastfallNr = std::max(0, LastListe.IndexOf(AktLast));
    DialogLastfallNr = AktLastfallNr;
    LastListe2.Clear();
    for (const auto& l : LastListe) LastListe2.Add(std::make_unique<TLast>(*l));
}

LastfallFelder BelastungFelder()
{
    LastfallFelder f;
    const TLast* l = LastListe2.Zeiger(DialogLastfallNr);
    if (!l) return f;
    f.N = Zahl5(l->N);
    f.My = Zahl5(l->My);
    f.Mz = Zahl5(l->Mz);
    f.y = Zahl5(l->BzgPkty);
    f.z = Zahl5(l->BzgPktz);
    f.BzgPkt = l->BzgPkt;
    return f;
}

void BelastungSpeichern(const LastfallFelder& f)
{
    TLast* l = LastListe2.Zeiger(DialogLastfallNr);
    if (!l) return;
    l->N = TextZuZahl(f.N);
    l->My = TextZuZahl(f.My);
    l->Mz = TextZuZahl(f.Mz);
    l->BzgPkty = TextZuZahl(f.y);
    l->BzgPktz = TextZuZahl(f.z);
    l->BzgPkt = f.BzgPkt;
}

// The typed fields are stored before n is checked, so a number out of range still keeps them. With
// 3 load cases 1 to 4 are accepted and 4 appends; with 100 load cases 101 is ignored.
void BelastungNummer(int n, const LastfallFelder& f)
{
    BelastungSpeichern(f);
    if (n < 1 || n > std::min(100, LastListe2.Count() + 1)) return;
    DialogLastfallNr = n - 1;
    if (n == LastListe2.Count() + 1) LastListe2.Add().BzgPkt = LastBezug::Keiner;
}

void BelastungOK(const LastfallFelder& f)
{
    QuerschnittGeaendert();
    BelastungSpeichern(f);
    LastListe.Clear();
    AktLastfallNr = 0;
    // Drops zero load cases from the end, stopping at the shown one or at the first with a force.
    // With 5 cases, index 1 shown and a force in index 2, indices 4 and 3 go and 2 stays. A
    // reference point alone does not keep a case.
    while (LastListe2.Count() - 1 > DialogLastfallNr) {
        const TLast& l = LastListe2[LastListe2.Count() - 1];
        if (l.N != 0.0 || l.My != 0.0 || l.Mz != 0.0) break;
        LastListe2.Delete(LastListe2.Count() - 1);
    }
    for (const auto& l : LastListe2) LastListe.Add(std::make_unique<TLast>(*l));
    LastListe2.Clear();
    if (LastListe.Leer()) LastListe.Add();
    AktLastfallNr = LastListe.Gueltig(DialogLastfallNr) ? DialogLastfallNr : LastListe.Count() - 1;
    AktLast = &LastListe[AktLastfallNr];
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    Aufruf(EditorRueckrufe.SetzeLastfaelle);
    Aufruf(EditorHaken.NeuZeichnen);
}

std::vector<std::string> PruefeLastfall(const LastfallFelder& f)
{
    std::vector<std::string> fehler;
    PruefeZahl(fehler, "N", f.N, false);
    PruefeZahl(fehler, "My", f.My, false);
    PruefeZahl(fehler, "Mz", f.Mz, false);
    PruefeZahl(fehler, "y", f.y, f.BzgPkt != LastBezug::Punkt);
    PruefeZahl(fehler, "z", f.z, f.BzgPkt != LastBezug::Punkt);
    return fehler;
}

void BelastungAbbrechen(bool gerechnet)
{
    // BelastungRechnen leaves a result that belongs to the typed values, not to the stored ones,
    // so after a computation it is marked stale and the update runs again on LastListe.
    AktLast = LastListe.Zeiger(AktLastfallNr);
    LastListe2.Clear();
    if (gerechnet) {
        ErgebnisAktuell = false;
        AktualisiereInteraktiv();
        Aufruf(EditorHaken.NeuZeichnen);
    }
}

void BelastungRechnen(const LastfallFelder& f)
{
    BelastungSpeichern(f);
    const TLast* neu = LastListe2.Zeiger(DialogLastfallNr);
    if (!neu || LastListe.Leer()) return;
    // The shown load case computed in place of the stored one, whose values are put back.
    const int nr = std::min(DialogLastfallNr, LastListe.Count() - 1);
    // A case appended in the dialog has no counterpart in LastListe yet, so the last stored one
    // stands in: with 2 stored and index 3 shown, nr is 1.
    TLast& ziel = LastListe[nr];
    const TLast alt = ziel;
    ziel = *neu;
    AktLast = &ziel;
    AktLastfallNr = nr;
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    AktualisiereInteraktiv();
    Aufruf(EditorHaken.NeuZeichnen);
    // Put back only after the update and the repaint call, since both run while AktLast points at
    // this element.
    ziel = alt;
}

// The column order N, My, Mz, Typ, y, z is the one PruefeBelastungListe and BelastungListeAnwenden
// read by index.
std::vector<LastZeile> BelastungListeZeilen()
{
    std::vector<LastZeile> z;
    for (const auto& l : LastListe)
        z.push_back({ZahlZuTextSprache(8, 1, l->N), ZahlZuTextSprache(8, 1, l->My), ZahlZuTextSprache(8, 1, l->Mz),
                     std::to_string(l->BzgPkt), ZahlZuTextSprache(8, 1, l->BzgPkty),
                     ZahlZuTextSprache(8, 1, l->BzgPktz)});
    return z;
}

namespace {

// Only blank text counts as no force: a row with a typed 0 is kept as a load case, one with just
// Typ, y or z is skipped.
bool HatKraft(const LastZeile& z) { return !Getrimmt(z[0]).empty() || !Getrimmt(z[1]).empty() || !Getrimmt(z[2]).empty(); }

// Typ of a row: empty 1, else a whole number from 1 to 4 (optional sign); nothing for any other
// text or number (a kind outside 1..4 would be taken as another one).
bool LeseTyp(const std::string& s, int& typ)
{
    const std::string t = Getrimmt(s);
    if (t.empty()) {
        typ = LastBezug::Polygone;
        return true;
    }
    // strtol has to consume the whole text: "+3" gives 3, while "2.5" stops at the point and is
    // refused. An overflowing number is clamped to the limits of long and so fails the range test.
    char* ende = nullptr;
    const long n = std::strtol(t.c_str(), &ende, 10);
    if (*ende != '\0' || n < LastBezug::Polygone || n > LastBezug::Punkt) return false;
    typ = static_cast<int>(n);
    return true;
}

} // namespace

std::vector<std::string> PruefeBelastungListe(const std::vector<LastZeile>& zeilen)
{
    std::vector<std::string> f;
    static const char* const spalten[6] = {"N", "My", "Mz", "Typ", "y", "z"};
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        const LastZeile& z = zeilen[r];
        // Skipped rows still count in r, so the messages name the row as it stands in the grid.
        if (!HatKraft(z)) continue;
        const std::string zeile = SprachText("Zeile ", "Row ") + std::to_string(r + 1) + ", ";
        // A missing force is zero; a point of reference by coordinates needs both.
        int typ = 0;
        const bool typOK = LeseTyp(z[3], typ);
        for (std::size_t k = 0; k < 6; ++k) {
            if (k == 3) {
                if (!typOK)
                    f.push_back(SprachText("Zeile " + std::to_string(r + 1) + ": Der Typ muss eine ganze Zahl von 1 bis 4 sein!",
                                           "Row " + std::to_string(r + 1) + ": the type must be a whole number from 1 to 4!"));
                continue;
            }
            PruefeZahl(f, zeile + spalten[k], z[k], k < 3 || !typOK || typ != LastBezug::Punkt);
        }
    }
    return f;
}

bool BelastungListeAnwenden(const std::vector<LastZeile>& zeilen)
{
    // The check comes first, so refused input leaves the load cases and the undo history as they
    // were.
    if (MeldeFehler(PruefeBelastungListe(zeilen))) return false;
    QuerschnittGeaendert();
    LastListe.Clear();
    for (const auto& z : zeilen) {
        if (!HatKraft(z)) continue;
        TLast& l = LastListe.Add();
        l.N = TextZuZahl(Getrimmt(z[0]));
        l.My = TextZuZahl(Getrimmt(z[1]));
        l.Mz = TextZuZahl(Getrimmt(z[2]));
        // The result can be ignored because PruefeBelastungListe has already refused rows with an
        // unreadable Typ.
        LeseTyp(z[3], l.BzgPkt);
        l.BzgPkty = TextZuZahl(Getrimmt(z[4]));
        l.BzgPktz = TextZuZahl(Getrimmt(z[5]));
    }
    // The editor keeps at least one load case.
    if (LastListe.Leer()) LastListe.Add();
    // The current index is kept while it still fits, otherwise the first load case becomes
    // current.
    if (AktLastfallNr >= LastListe.Count() || AktLastfallNr < 0) AktLastfallNr = 0;
    AktLast = &LastListe[AktLastfallNr];
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    Aufruf(EditorRueckrufe.SetzeLastfaelle);
    Aufruf(EditorHaken.NeuZeichnen);
    return true;
}

} // namespace sektra2
