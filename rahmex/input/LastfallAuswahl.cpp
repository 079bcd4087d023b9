/*
 * Keeps the load-case window and the model's display flags in step, and fills the load-case boxes
 * of the dialogs. The Anzeige flags of load cases and combinations hold the selection; a click
 * changes them first, then the window's rows and label are written from the model. Refilling the
 * window also goes through the choice of a combination and so can change the current load case,
 * whereas relabelling only reads the flags. Load case 0 is not listed, so row i belongs to load
 * case i + 1.
 */
#include "rahmex/input/LastfallAuswahl.h"

#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/Lastfallbearbeitung.h"
#include "rahmex/input/Lastfallkombination.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {

namespace {

void SetzeLabelZurueck(LastfallFensterInhalt& inhalt)
{
    LabelLFKText.clear();
    inhalt.LabelLFK = LabelLFKBeschriftung();
    inhalt.LabelHervorgehoben = false;
}

} // namespace

void SchreibeLastfallEintraege(LastfallFensterInhalt& inhalt)
{
    inhalt.Lastfaelle.clear();
    inhalt.Gewaehlt.clear();
    for (int n = 1; n < LastfallListe.Count(); ++n) {
        inhalt.Lastfaelle.push_back(LastfallFensterEintrag(n, LastfallListe[n]));
        inhalt.Gewaehlt.push_back(LastfallListe[n].Anzeige);
    }
}

LastfallFensterInhalt LastfallFensterFuellen()
{
    PruefeLastfallBelegung();
    LastfallFensterInhalt inhalt;
    SchreibeLastfallEintraege(inhalt);
    for (int k = 0; k < LFKombiListe.Count(); ++k) inhalt.Kombis.push_back(KombiFensterEintrag(k + 1, LFKombiListe[k]));
    bool gewaehlt = false;
    for (int k = 0; k < LFKombiListe.Count(); ++k)
        if (LFKombiListe[k].Anzeige) {
            // Choosing one clears the flag of all others, so with entries 1 and 3 flagged the loop
            // keeps 1 and no longer finds 3 flagged.
            WaehleKombination(k, inhalt);
            gewaehlt = true;
        }
    if (!gewaehlt) SetzeLabelZurueck(inhalt);
    return inhalt;
}

void WaehleLastfaelle(const std::vector<bool>& gewaehlt, int aktuell, LastfallFensterInhalt& inhalt)
{
    if (aktuell >= 0) AktLastfallNr = aktuell + 1;
    for (auto& k : LFKombiListe) k->Anzeige = false;
    inhalt.AktKombi = -1;
    SetzeLabelZurueck(inhalt);
    for (int n = 1; n < LastfallListe.Count(); ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // Load cases beyond the end of the selection count as not selected: with three load cases
        // and two values, load case 3 is hidden.
        LastfallListe[n].Anzeige = i < gewaehlt.size() && gewaehlt[i];
    }
    SchreibeLastfallEintraege(inhalt);
}

namespace {

// The entries of the chosen combination k (its load cases with their factors, selected) and its
// label.
void SchreibeKombinationsEintraege(int k, LastfallFensterInhalt& inhalt)
{
    const TLFKombi& kombi = LFKombiListe[k];
    // The plain rows come first, as they give both lists the size the indexing below relies on;
    // the terms then overwrite their rows.
    SchreibeLastfallEintraege(inhalt);
    for (int i = 0; i < kombi.AnzLF; ++i) {
        const int n = kombi.LF[static_cast<std::size_t>(i)];
        // A term numbered outside the user load cases has no row; number 0 would index before the
        // first.
        if (n < 1 || n >= LastfallListe.Count()) continue;
        const auto e = static_cast<std::size_t>(n - 1);
        inhalt.Lastfaelle[e] = LastfallFensterEintragMitFaktor(n, LastfallListe[n], kombi.LF_F[static_cast<std::size_t>(i)]);
        inhalt.Gewaehlt[e] = true;
    }
    LabelLFKText = KombiLabelText(k + 1, kombi);
    inhalt.LabelLFK = LabelLFKBeschriftung();
    inhalt.LabelHervorgehoben = !LabelLFKText.empty();
}

} // namespace

void WaehleKombination(int k, LastfallFensterInhalt& inhalt)
{
    if (!LFKombiListe.Gueltig(k)) return;
    for (auto& lf : LastfallListe) lf->Anzeige = false;
    for (int i = 0; i < LFKombiListe.Count(); ++i) LFKombiListe[i].Anzeige = i == k;
    inhalt.AktKombi = k;
    const TLFKombi& kombi = LFKombiListe[k];
    if (kombi.AnzLF > 0) AktLastfallNr = kombi.LF[0];
    for (int i = 0; i < kombi.AnzLF; ++i)
        if (const int n = kombi.LF[static_cast<std::size_t>(i)]; n >= 1 && n < LastfallListe.Count()) LastfallListe[n].Anzeige = true;
    SchreibeKombinationsEintraege(k, inhalt);
}

void BeschrifteLastfallFenster(LastfallFensterInhalt& inhalt)
{
    inhalt.Kombis.clear();
    inhalt.AktKombi = -1;
    for (int k = 0; k < LFKombiListe.Count(); ++k) {
        inhalt.Kombis.push_back(KombiFensterEintrag(k + 1, LFKombiListe[k]));
        // There is no early exit, so of several flagged combinations the last one is taken here.
        if (LFKombiListe[k].Anzeige) inhalt.AktKombi = k;
    }
    if (inhalt.AktKombi >= 0) {
        SchreibeKombinationsEintraege(inhalt.AktKombi, inhalt);
        return;
    }
    SchreibeLastfallEintraege(inhalt);
    inhalt.LabelLFK = LabelLFKBeschriftung();
}

void AlleLastfaelle(bool an)
{
    for (int n = 1; n < LastfallListe.Count(); ++n) LastfallListe[n].Anzeige = an;
    for (auto& k : LFKombiListe) k->Anzeige = false;
}

int NeuerLastfallImFenster()
{
    SystemGeaendert(SprachText("Lastfall erzeugen", "Create new loadcase"));
    TLastfall& lf = LastfallListe.Add();
    // The list also holds load case 0, so the new number is the count less one: 3 entries before,
    // 4 after, number 3.
    const int n = LastfallListe.Count() - 1;
    lf.Name = SprachText("Beschreibung Lastfall ", "Description loadcase ") + std::to_string(n);
    lf.Anzeige = true;
    return n;
}

void BenenneLastfall(int n, const std::string& name)
{
    // Tested before the undo step, so a refused number leaves no step behind; load case 0 cannot
    // be renamed here.
    if (n < 1 || !LastfallListe.Gueltig(n)) return;
    SystemGeaendert(SprachText("Lastfallnamen ändern", "Change name of loadcase"));
    LastfallListe[n].Name = platform::Trimme(name).substr(0, 40);
}

void LoescheMarkierteLastfaelle()
{
    SystemGeaendert(SprachText("Markierte Lastfälle löschen", "Delete selected loadcases"));
    LoescheLastfaelle();
    PruefeLastfallBelegung();
}

LastfallBox FuelleLastfallBox(LastfallBoxArt art)
{
    LastfallBox box;
    int vorne = 0;
    if (art == LastfallBoxArt::Eigenschaft) {
        box.Eintraege.emplace_back("    ");
        vorne = 1;
    } else if (art == LastfallBoxArt::Aufforderung) {
        box.Eintraege.push_back(SprachText("Bitte Lastfall auswählen", "please select loadcase"));
        vorne = 1;
    }
    for (int n = 1; n < LastfallListe.Count(); ++n) {
        std::string e = SprachText("LF ", "LC ") + std::to_string(n);
        if (art != LastfallBoxArt::Kurz && !LastfallListe[n].Name.empty()) e += " - " + LastfallListe[n].Name;
        box.Eintraege.push_back(e);
    }
    // The offset vorne skips the leading row. Load case 2 gives 2 - 1 + 0 = 1 in a short box and 2
    // - 1 + 1 = 2 behind a blank entry.
    if (AktLastfallNr < LastfallListe.Count())
        box.Auswahl = AktLastfallNr - 1 + vorne;
    else
        box.Auswahl = static_cast<int>(box.Eintraege.size()) - 1;
    // Load case 0 gives -1 without a leading row, which means none, and 0 with one, the leading
    // row itself.
    if (box.Auswahl < -1) box.Auswahl = -1;
    return box;
}

int NeuerLastfallFuerDialog()
{
    TLastfall& lf = LastfallListe.Add();
    lf.Anzeige = true;
    // Pointer and number are set together, so that both name the appended load case.
    AktLastfall = &lf;
    AktLastfallNr = LastfallListe.Count() - 1;
    return AktLastfallNr;
}

} // namespace rahmex
