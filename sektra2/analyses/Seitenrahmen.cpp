/*
 * Collects the texts of a page's frame from the editor state and draws them around the print
 * rectangle. SeitenkopfFuer does all the choosing by job mode and result kind, so
 * DruckeSeitenrahmen needs nothing but the layout and the finished texts. The drawing expects the
 * layout as PruefeDruckEingaben returns it, before AufKoerper shrinks it to the body.
 */
#include "sektra2/analyses/Seitenrahmen.h"

#include "platform/core/Canvas.h"
#include "sektra2/analyses/Sektra2Drucklayout.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

namespace {

// Strips spaces only, not tabs or line ends. A text of nothing but spaces has no first character
// to find and gives an empty string.
std::string Getrimmt(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Names the calculation behind the shown result. The safety check also prints its factor, trimmed
// because the number text may carry padding.
std::string ArtDerBerechnung()
{
    switch (ErgebnisArt) {
    case ErgebnisArten::Resultanten:
        return SprachText("Schnittgrößen aus Dehnungszustand", "Strain distribution and resulting forces");
    case ErgebnisArten::Dehnungszustand:
        return SprachText("Dehnungszustand aus Schnittgrößen", "Forces and resulting strain distribution");
    case ErgebnisArten::Sicherheit:
        return SprachText("Sicherheitsnachweis, g = ", "Safety factor g = ") + Getrimmt(ZahlZuText10Exp(Sicherheitsfaktor));
    case ErgebnisArten::Bemessung:
        return SprachText("Bemessung, Dehnungszustand aus Schnittgrößen", "Design of cross section");
    default: return SprachText("Dehnungszustand", "Forces and resulting strain distribution");
    }
}

platform::Schrift Arial(int groesse, bool fett)
{
    platform::Schrift s;
    s.name = "Arial";
    s.groesse = groesse;
    s.fett = fett;
    return s;
}

} // namespace

Seitenkopf SeitenkopfFuer(int modus, const std::string& druckTitel, const std::string& datum, int seitennummer,
                          const std::optional<std::string>& datei)
{
    Seitenkopf k;
    // A file name that is given wins even when it is empty.
    const std::string& pfad = datei ? *datei : QuerschnittDateiName;
    // Both kinds of separator count, so "a\b/c.x" gives "c.x"; a path without one is used whole.
    const auto p = pfad.find_last_of("/\\");
    k.Datei = p == std::string::npos ? pfad : pfad.substr(p + 1);
    k.Titel = Getrimmt(Systemtitel);
    k.Datum = datum;
    k.Seitennummer = seitennummer;
    // A mode not listed here leaves the third header line empty.
    if (modus == DruckModus::Querschnitt)
        k.Art = ErgebnisArt != ErgebnisArten::Keines ? SprachText("   Berechnung: ", "   Calculation: ") + ArtDerBerechnung()
                                : SprachText("   Querschnittsbild", "   Cross section");
    else if (modus == DruckModus::MetaFile)
        k.Art = SprachText("   Grafische Ergebnisse", "Graphic results");
    else if (modus == DruckModus::Text)
        k.Art = "   " + druckTitel;
    return k;
}

// With text height 100, top 0 and height 1000 the box runs from 0 to 1500, the header line lies at
// 350 and the footer line at 1350. AufKoerper puts the body between them, from 500 to 1100.
void DruckeSeitenrahmen(platform::Canvas& c, const DruckLayout& l, const Seitenkopf& k)
{
    const int L = l.DruckLinks, T = l.DruckOben, W = l.DruckBreite, H = l.DruckHoehe;
    const int TH = l.DruckTexthoehe, E = l.DruckEinzug;
    c.SetzeStift({platform::clBlack, l.StiftDick});
    c.SetzeSchrift(Arial(8, false));
    // The clear brush lets the box be drawn without filling what it surrounds.
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    c.SetzeTextAusrichtung({});
    c.Rechteck(L, T, L + W, T + H + 5 * TH);
    const int kopf = T + static_cast<int>(std::trunc(3.5 * TH));
    c.Linie(L, kopf, L + W, kopf);
    const int fuss = T + H + static_cast<int>(std::trunc(3.5 * TH));
    c.Linie(L, fuss, L + W, fuss);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    // Texts are written without a background so that they do not wipe out parts of the lines.
    c.SetzeTextHintergrund(false, platform::clWhite);
    const int yF = T + H + static_cast<int>(std::trunc(3.75 * TH));
    c.SetzeSchrift(Arial(7, true));
    c.Text(L + E, yF, SprachText("Datei: ", "File: ") + k.Datei);
    c.SetzeSchrift(Arial(6, true));
    c.Text(L + E, T + E, SprachText("Projekt:", "Project: "));
    c.SetzeSchrift(Arial(8, false));
    c.Text(L + E, T + E + TH, "   " + k.Titel);
    c.Text(L + E, T + E + 2 * TH, k.Art);
    // The font must be set before the date and the page number are measured, because their
    // right-aligned and centred positions come from the measured widths.
    c.SetzeSchrift(Arial(7, true));
    const std::string datum = SprachText("Datum :  ", "Date :  ") + k.Datum;
    c.Text(L + W - 2 * E - c.TextGroesse(datum).cx, yF, datum);
    const std::string seite = SprachText("Seite ", "Page ") + std::to_string(k.Seitennummer);
    c.Text(L + (W - c.TextGroesse(seite).cx) / 2, yF, seite);
}

} // namespace sektra2
