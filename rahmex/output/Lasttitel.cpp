/*
 * Builds the load captions of a run from the computed load cases and combination. Aufnahme reads
 * the cases from the global list, and the text functions turn such a record into a caption in the
 * current language. LastTitelRechnung and then LastTitelKurz store both the records and the
 * finished texts in LetzteLasttitel. LastTitelInSprache compares those texts with the global
 * captions to see which ones it may rewrite.
 */
#include "rahmex/output/Lasttitel.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/Lastfallkombination.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

TLasttitelTeile LetzteLasttitel;

namespace {

TLastangabe Aufnahme()
{
    TLastangabe a;
    // Entry 0 is left out, and the index itself is the number shown in the caption.
    for (int i = 1; i < LastfallListe.Count(); ++i) {
        const TLastfall& lf = LastfallListe[i];
        if (!lf.Berechnet) continue;
        a.Faelle.emplace_back(i, lf.RFaktor);
        a.Name = platform::Trimme(lf.Name);
    }
    return a;
}

std::string Liste(const TLastangabe& a)
{
    std::string l;
    for (std::size_t k = 0; k < a.Faelle.size(); ++k) {
        const double f = a.Faelle[k].second;
        // The sign is written as the joining operator and the factor then without sign: factors 1
        // and -1 give "LF1 - LF2". A factor within 1e-6 of 1 in size is not printed.
        if (k > 0)
            l += f >= 0.0 ? " + " : " - ";
        else if (f < 0.0)
            l += " - ";
        if (std::fabs(std::fabs(f) - 1.0) > 1e-6) l += ZahlZuText(4, 1, std::fabs(f)) + "*";
        l += SprachText("LF", "LC") + std::to_string(a.Faelle[k].first);
    }
    return l;
}

std::string Kombitext(const TLastangabe& a)
{
    if (a.KombiNr < 1) return {};
    TLFKombi k;
    k.Name = a.KombiName;
    return KombiLabelText(a.KombiNr, k);
}

std::string Titeltext(const TLastangabe& a)
{
    std::string l = Liste(a);
    // Name belongs to the last computed case, so it is shown only when that is the sole one.
    if (a.Faelle.size() == 1 && !a.Name.empty()) l += " (" + a.Name + ")";
    return SprachText("Belastung aus den Lastfällen: ", "Loadcases: ") + l;
}

std::string Kurztext(const TLastangabe& a)
{
    std::string l = Liste(a);
    const std::string kombi = platform::Trimme(Kombitext(a));
    if (a.Faelle.size() == 1 && !a.Name.empty())
        l += " (" + a.Name + ")";
    else if (!kombi.empty())
        l += " (" + kombi + ")";
    return l;
}

} // namespace

std::string Lastliste(std::string& name, int& anzahl)
{
    const TLastangabe a = Aufnahme();
    name = a.Name;
    anzahl = static_cast<int>(a.Faelle.size());
    return Liste(a);
}

void LastTitelRechnung()
{
    TLastangabe a = Aufnahme();
    for (int k = 0; k < LFKombiListe.Count(); ++k)
        if (LFKombiListe[k].Berechnet) {
            a.KombiNr = k + 1;
            a.KombiName = LFKombiListe[k].Name;
            // The first computed combination is taken.
            break;
        }
    LetzteLasttitel.Titel = a;
    BelastungsTitel = LetzteLasttitel.Belastung = Titeltext(a);
    LFKombiTitel = LetzteLasttitel.Kombi = Kombitext(a);
}

void LastTitelKurz()
{
    TLastangabe a = Aufnahme();
    // The combination as the run's caption names it (none once it was emptied).
    if (!LFKombiTitel.empty() && LFKombiTitel == LetzteLasttitel.Kombi) {
        a.KombiNr = LetzteLasttitel.Titel.KombiNr;
        a.KombiName = LetzteLasttitel.Titel.KombiName;
    }
    LetzteLasttitel.Kurz = a;
    BelastungKurz = LetzteLasttitel.BelastungKurz = Kurztext(a);
}

void LastTitelInSprache()
{
    TLasttitelTeile& l = LetzteLasttitel;
    // Titeltext is never empty, so without the first test the bare introduction would appear
    // before any run.
    if (!l.Belastung.empty() && BelastungsTitel == l.Belastung) BelastungsTitel = l.Belastung = Titeltext(l.Titel);
    if (!LFKombiTitel.empty() && LFKombiTitel == l.Kombi) LFKombiTitel = l.Kombi = Kombitext(l.Titel);
    if (BelastungKurz == l.BelastungKurz) BelastungKurz = l.BelastungKurz = Kurztext(l.Kurz);
}

} // namespace rahmex
