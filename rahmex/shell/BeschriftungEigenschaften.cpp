/*
 * Moves the properties of the selected annotations into a form and back. Reading merges all
 * selected objects: an edit shows a value only where they agree and is empty otherwise. Writing
 * goes over the selected objects again and gives each only the properties its type has, as decided
 * by the Hat… functions, which both directions share. An empty edit therefore has to mean "leave
 * as it is" for numbers and coordinates, or differing objects would be levelled. The change is
 * announced before the first write, and pixel positions are recomputed before the redraw.
 */
#include "rahmex/shell/BeschriftungEigenschaften.h"

#include <algorithm>
#include <optional>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Textlaenge.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

namespace BA = BeschriftungsArt;

constexpr std::size_t MaxTextlaenge = 100;

bool Leer(const std::string& s) { return platform::Trimme(s).empty(); }

// The edit gets the value while it has no mark; a differing value empties it.
void ZeigeGemeinsamenText(TEigenschaftsFeld& f, const std::string& wert)
{
    // While values are collected, geaendert means "already holds a value", not "edited". Objects
    // with the texts A, A and B give A, A and then an empty edit, which stays empty for further
    // non-empty values.
    if (!f.geaendert) {
        f.text = wert;
        f.geaendert = true;
    } else if (f.text != wert) {
        f.text.clear();
    }
}

// Compared as formatted text, so numbers that differ only beyond the shown digits count as equal.
void ZeigeGemeinsamenWert(TEigenschaftsFeld& f, double wert) { ZeigeGemeinsamenText(f, ZahlZuText(3, 1, wert)); }

void LoescheAenderungsmarken(TBeschriftungEigenschaften& f)
{
    // From here on a set mark means an edit made in the form; marks left from collecting would
    // make every shown colour and coordinate count as changed.
    for (TEigenschaftsFeld* e : {&f.text, &f.linienbreite, &f.textgroesse}) e->geaendert = false;
    for (TFarbFeld* p : {&f.linienfarbe, &f.fuellfarbe, &f.textfarbe}) p->geaendert = false;
    for (std::size_t i = 0; i < 6; ++i) f.x[i].geaendert = f.y[i].geaendert = false;
}

std::optional<int> Ganzzahl(const TEigenschaftsFeld& f)
{
    // An empty edit gives no value, and the caller then leaves the property alone.
    if (Leer(f.text)) return std::nullopt;
    return TextZuInt(f.text);
}

} // namespace

bool HatFuellung(int t) { return t == BA::Flaeche || t == BA::Schicht; }

bool HatLinie(int t) { return IstFigur(t) || t == BA::HoeheNN || IstMasslinie(t); }

bool HatTextfarbe(int t) { return t == BA::Text || t == BA::HoeheNN || IstMasslinie(t); }

bool HatTextgroesse(int t) { return t == BA::Pfeil || HatTextfarbe(t); }

bool HatText(int t) { return t == BA::Text || t == BA::HoeheNN; }

bool HatPunkt(int t, int k)
{
    // Points count from 1, while the form's x and y arrays count from 0. From the fourth point on
    // only areas have any.
    switch (k) {
    case 1: return true;
    case 2: return IstFigur(t) || IstMasslinie(t);
    case 3: return t == BA::Flaeche || IstMasslinie(t);
    default: return t == BA::Flaeche;
    }
}

TBeschriftungEigenschaften ZeigeBeschriftungEigenschaften()
{
    TBeschriftungEigenschaften f;
    for (const auto& bp : BeschriftungsListe) {
        const TBeschriftung& b = *bp;
        if (!b.Selected) continue;
        ++f.anzahl;
        const int t = b.Typ;
        // Colours have no state for differing values: the last selected object with a fill decides
        // what is shown.
        if (HatFuellung(t)) f.fuellfarbe.farbe = static_cast<platform::Farbe>(b.Eigenschaften[1]);
        if (HatLinie(t)) {
            f.linienfarbe.farbe = static_cast<platform::Farbe>(b.Eigenschaften[2]);
            ZeigeGemeinsamenWert(f.linienbreite, b.Eigenschaften[3]);
        }
        if (HatTextfarbe(t)) f.textfarbe.farbe = static_cast<platform::Farbe>(b.Eigenschaften[4]);
        if (HatTextgroesse(t)) ZeigeGemeinsamenWert(f.textgroesse, b.Eigenschaften[5]);
        if (HatText(t)) ZeigeGemeinsamenText(f.text, b.txt);
        for (int k = 1; k <= MaxBeschriftungsPunkte; ++k) {
            // Points from the fourth on appear only if in use: an area with AnzPunkte 5
            // contributes points 4 and 5 but not 6.
            if (!HatPunkt(t, k) || (k >= 4 && b.AnzPunkte < k)) continue;
            const auto i = static_cast<std::size_t>(k - 1);
            ZeigeGemeinsamenWert(f.x[i], b.xR[k]);
            ZeigeGemeinsamenWert(f.y[i], b.yR[k]);
        }
    }
    LoescheAenderungsmarken(f);
    return f;
}

std::string AnzahlText(int anzahl)
{
    if (anzahl == 1) return SprachText("1 selektiertes Objekt", "1 selected object");
    return std::to_string(anzahl) + SprachText(" selektierte Objekte", " selected objects");
}

void SchreibeBeschriftungEigenschaften(const TBeschriftungEigenschaften& f)
{
    // Both whole numbers are read before anything changes.
    const std::optional<int> breite = Ganzzahl(f.linienbreite);
    const std::optional<int> groesse = Ganzzahl(f.textgroesse);
    SystemGeaendert(SprachText("Mini-CAD-Elemente, Eigenschaften ändern", "Mini-CAD-Elements, change properties"));
    for (auto& bp : BeschriftungsListe) {
        TBeschriftung& b = *bp;
        if (!b.Selected) continue;
        const int t = b.Typ;
        if (HatFuellung(t) && f.fuellfarbe.geaendert) b.Eigenschaften[1] = static_cast<int>(f.fuellfarbe.farbe);
        if (HatLinie(t) && f.linienfarbe.geaendert) b.Eigenschaften[2] = static_cast<int>(f.linienfarbe.farbe);
        if (HatTextfarbe(t) && f.textfarbe.geaendert) b.Eigenschaften[4] = static_cast<int>(f.textfarbe.farbe);
        // Width and text size are written whenever their edit holds something, without asking for
        // geaendert. The limits apply silently: a width of 0 becomes 1 and 25 becomes 10, a size
        // of 2 becomes 4.
        if (HatLinie(t) && breite) b.Eigenschaften[3] = std::clamp(*breite, 1, 10);
        if (HatTextgroesse(t) && groesse) b.Eigenschaften[5] = std::max(*groesse, 4);
        // For a text an empty edit may stand for differing contents, so it is never written; the
        // text of a HoeheNN can be emptied, but only by an actual edit.
        if ((t == BA::Text && !f.text.text.empty()) || (t == BA::HoeheNN && f.text.geaendert))
            b.txt = ErsteZeichen(f.text.text, MaxTextlaenge);
        for (int k = 1; k <= MaxBeschriftungsPunkte; ++k) {
            if (!HatPunkt(t, k)) continue;
            const auto i = static_cast<std::size_t>(k - 1);
            bool geschrieben = false;
            // x and y are taken separately, so one coordinate can be set for all selected objects
            // while each keeps its other one.
            if (f.x[i].geaendert && !Leer(f.x[i].text)) b.xR[k] = TextZuZahl(f.x[i].text), geschrieben = true;
            if (f.y[i].geaendert && !Leer(f.y[i].text)) b.yR[k] = TextZuZahl(f.y[i].text), geschrieben = true;
            // Writing a point beyond the present count extends the area: point 4 of an area with
            // three points raises AnzPunkte to 4. The count never shrinks here.
            if (geschrieben && t == BA::Flaeche) b.AnzPunkte = std::max(b.AnzPunkte, k);
        }
    }
    BerechneBildschirmKoordinaten();
    NeuZeichnen();
}

} // namespace rahmex
