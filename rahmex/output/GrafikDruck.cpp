#include "rahmex/output/GrafikDruck.h"

#include <algorithm>

#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/QuerschnittLegende.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

std::string DateiTeil(const std::string& pfad)
{
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// Sets GrafikDruckAktiv for its lifetime.
struct DruckAktivSchalter {
    DruckAktivSchalter() { GrafikDruckAktiv = true; }
    ~DruckAktivSchalter() { GrafikDruckAktiv = false; }
    DruckAktivSchalter(const DruckAktivSchalter&) = delete;
    DruckAktivSchalter& operator=(const DruckAktivSchalter&) = delete;
};

} // namespace

void DruckKopf(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, const GrafikDruckTexte& t)
{
    const int L = l.links, T = l.oben, W = l.breite, H = l.hoehe, a = l.grundmass, d = a / 8;
    const int yh = static_cast<int>(5.2 * a + T), yf = static_cast<int>(T + H - 3.5 * a);
    platform::Stift stift{platform::clWhite, l.strichbreite};
    c.SetzeStift(stift);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, seiteB, yh + d);
    c.Rechteck(0, 0, L, seiteH);
    c.Rechteck(0, yf, seiteB, seiteH);
    c.Rechteck(L + W, 0, seiteB, seiteH);
    stift.farbe = platform::clBlack;
    c.SetzeStift(stift);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    c.Rechteck(L, T, L + W, T + H);
    c.Rechteck(L - d, T - d, L + W + d, T + H + d);
    for (int y : {yh, yh + d, yf, yf + d}) c.Linie(L, y, L + W, y);

    c.SetzeTextHintergrund(false, platform::clWhite);
    c.SetzeTextAusrichtung({});
    platform::Schrift s;
    s.name = "Arial";
    auto schrift = [&](int groesse, bool fett) {
        s.groesse = groesse;
        s.fett = fett;
        c.SetzeSchrift(s);
    };
    const std::string D = SprachText("Datum :  ", "Date :  ") + t.datum;
    const std::string pos = "Pos: _____";
    const std::string S = SprachText("Seite: ", "Page: ") + std::to_string(l.seitenNr);
    schrift(7, false);
    const int w1 = c.TextGroesse(D).cx + a;
    schrift(10, false);
    const int b = std::max({w1, c.TextGroesse(pos).cx + 2 * a, c.TextGroesse(S).cx + 2 * a});
    c.Linie(L + W - b, T, L + W - b, yh);
    // "Pos: _____" high enough that its underscores keep clear of the page number's capitals,
    // the line below the page number under its descenders, above the date.
    c.Text(L + W - b + a, T + d, pos);
    c.Text(L + W - b + a, T + 2 * a, S);
    const int yLinie = std::max(T + 4 * a - a / 4, std::min(T + 2 * a + c.TextGroesse(S).cy, T + 4 * a));
    c.Linie(L + W - b, yLinie, L + W, yLinie);
    schrift(7, false);
    c.Text(L + W - b + (b - c.TextGroesse(D).cx) / 2, T + 4 * a, D);
    schrift(14, true);
    c.Text(L + a / 4, T, "Rahmex");
    const int p = c.TextGroesse("Rahmex").cx;
    schrift(6, false);
    // One base unit of space after the program name.
    c.Text(L + a / 4 + p + a, T + d, t.version);

    schrift(8, false);
    const int y1 = T + H - 3 * a;
    auto rechts = [&](const std::string& text, int y) {
        if (!text.empty()) c.Text(L + W - c.TextGroesse(text).cx - a / 2, y, text);
    };
    if (ErgebnisAnzeige < 1) {
        rechts(FusszeileLastfaelle(), y1);
    } else {
        c.Text(L + a / 2, y1,
               FusszeileErgebnis(ErgebnisAnzeige, t.beschriftung, ErgebnisMin, ErgebnisMax,
                                 IntEinstellungen[67], AuflagerSummenText));
        rechts(BelastungsTitel, y1);
    }
    const int y2 = T + H - a - a / 2;
    c.Text(L + a / 2, y2, SprachText("Datei: ", "File :") + DateiTeil(SystemDateiName));
    rechts(SystemBezeichnung, y2);
}

void DruckeLegenden(platform::Canvas& c, int breite, int hoehe)
{
    platform::Schrift s;
    s.name = "Arial";
    s.groesse = IntEinstellungen[EinstPos::Schriftgroesse];
    c.SetzeSchrift(s);
    c.SetzeTextAusrichtung({});
    c.SetzeTextHintergrund(false, platform::clWhite);
    ZeichneQuerschnittLegende(c, 0, 0, breite, hoehe);
    if (LFKombiTitel.empty() || ErgebnisAnzeige <= 0) return;
    s.farbe = platform::clBlue;
    c.SetzeSchrift(s);
    const auto gr = c.TextGroesse(LFKombiTitel);
    c.Text(breite - gr.cx - gr.cy / 2, hoehe - (3 * gr.cy) / 2, LFKombiTitel);
}

void DruckeGrafikSeite(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, int PW, int PH,
                       const GrafikDruckTexte& t, const BildAbspielen& abspielen)
{
    const auto spiele = [&](const platform::Picture& bild, double skala, int dx, int dy) {
        if (abspielen) abspielen(bild, c, skala, dx, dy);
        else bild.Abspielen(c, skala, dx, dy);
    };
    const Rechteck g = Grafikrechteck(l);
    const Rechteck b = Druckbild(l, PW, PH);
    if (b.breite > 0 && b.hoehe > 0) {
        // Fitted to the page the picture is the view itself, centred in the graphic.
        const int vb = l.anSeite ? PW : b.breite, vh = l.anSeite ? PH : b.hoehe;
        platform::Picture ansicht(vb, vh);
        // A view that follows the model is printed as Zoom all fits it to the whole drawing area,
        // not beside the windows that lie over the screen's.
        const TAusschnitt bildschirm = Ausschnitt;
        if (AusschnittFest == 0) ZoomeGesamtsystem(0, 0, PW, PH, false);
        {
            DruckAktivSchalter aktiv;
            ZeichneSystem(ansicht, 0, 0, vb, vh);
        }
        if (AusschnittFest == 0) {
            Ausschnitt = bildschirm;
            BerechneBildschirmKoordinaten();
        }
        const double skala = static_cast<double>(g.breite) / b.breite;
        spiele(ansicht, skala, g.links + platform::RoundPix((b.breite - vb) * skala / 2),
               g.oben + platform::RoundPix((b.hoehe - vh) * skala / 2));
        // The legends in pixels of the view, so that their texts are as large as the drawing's.
        platform::Picture legenden(b.breite, b.hoehe);
        DruckeLegenden(legenden, b.breite, b.hoehe);
        spiele(legenden, skala, g.links, g.oben);
    }
    DruckKopf(c, l, seiteB, seiteH, t);
}

} // namespace rahmex
