#include "rahmex/output/GrafikDruck.h"

#include <algorithm>

#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/Seitenbild.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/QuerschnittLegende.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/Zeichentext.h"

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

// The page's smallest own text (the version line of the header), points.
constexpr int kleinsteSchrift = 6;

// Sets the value labels' size (pixels of the view) for its lifetime.
class MarkengroesseSchalter {
public:
    explicit MarkengroesseSchalter(int groesse) : vorher_(IntEinstellungen[EinstPos::ErgebnisSchriftgroesse])
    {
        IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = groesse;
    }
    ~MarkengroesseSchalter() { IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = vorher_; }
    MarkengroesseSchalter(const MarkengroesseSchalter&) = delete;
    MarkengroesseSchalter& operator=(const MarkengroesseSchalter&) = delete;

private:
    int vorher_;
};

// Keeps the view for its lifetime: the page may fit the model anew meanwhile.
class AusschnittSchalter {
public:
    AusschnittSchalter() : vorher_(Ausschnitt) {}
    ~AusschnittSchalter()
    {
        if (Ausschnitt == vorher_) return;
        Ausschnitt = vorher_;
        BerechneBildschirmKoordinaten();
        BerechneRasterweite();
        if (THauptAnsicht* h = HauptAnsicht()) h->StatusText(2, AusschnittText(Ausschnitt));
    }
    AusschnittSchalter(const AusschnittSchalter&) = delete;
    AusschnittSchalter& operator=(const AusschnittSchalter&) = delete;

private:
    TAusschnitt vorher_;
};

// Takes the box of every text written on it, measured as the page writes it.
class TextKaesten : public TSeitenbild {
public:
    explicit TextKaesten(const tavolo::Textmass& mass) : TSeitenbild(0, 0, mass) {}

    void SetzeTextAusrichtung(platform::TextAusrichtung a) override { ausrichtung_ = a; }
    void Text(int x, int y, std::string_view text) override
    {
        if (text.find_first_not_of(' ') == std::string_view::npos) return;
        kaesten.push_back(TextRahmen(x, y, TextGroesse(text), ausrichtung_, AktSchrift().winkel));
    }

    std::vector<TTextRahmen> kaesten;

private:
    platform::TextAusrichtung ausrichtung_;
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
    schrift(kleinsteSchrift, false);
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

void DruckeLegenden(platform::Canvas& c, int breite, int hoehe, int ausgelassen)
{
    platform::Schrift s;
    s.name = "Arial";
    s.groesse = IntEinstellungen[EinstPos::Schriftgroesse];
    c.SetzeSchrift(s);
    c.SetzeTextAusrichtung({});
    c.SetzeTextHintergrund(false, platform::clWhite);
    ZeichneQuerschnittLegende(c, 0, 0, breite, hoehe);
    if (ErgebnisAnzeige <= 0) return;
    s.farbe = platform::clBlue;
    c.SetzeSchrift(s);
    // Bottom up, right-aligned: the combination label, then the labels left out.
    int y = hoehe;
    for (const std::string& zeile : {LFKombiTitel, AusgelasseneWerteText(ausgelassen)}) {
        if (zeile.empty()) continue;
        const auto gr = c.TextGroesse(zeile);
        y -= y == hoehe ? (3 * gr.cy) / 2 : gr.cy;
        c.Text(breite - gr.cx - gr.cy / 2, y, zeile);
    }
}

int Markengroesse(int groesse, double skala, int ppz)
{
    // The labels' font in the picture of the view (96 per inch), printed at skala · 96 / ppz.
    const double faktor = skala * 96.0 / std::max(ppz, 1);
    while (groesse > 1 && SchriftgroesseAusZelle(platform::TruncPix(1.5 * groesse), 96) * faktor > kleinsteSchrift)
        --groesse;
    return groesse;
}

std::vector<TTextRahmen> LegendenRahmen(int breite, int hoehe, const tavolo::Textmass& mass)
{
    TextKaesten k(mass);
    DruckeLegenden(k, breite, hoehe, 99999);
    return k.kaesten;
}

TMarkenbilanz DruckeGrafikSeite(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, int PW, int PH,
                                const GrafikDruckTexte& t, const BildAbspielen& abspielen,
                                const tavolo::Textmass& mass)
{
    const auto spiele = [&](const platform::Picture& bild, double skala, int dx, int dy) {
        if (abspielen) abspielen(bild, c, skala, dx, dy);
        else bild.Abspielen(c, skala, dx, dy);
    };
    const Rechteck g = Grafikrechteck(l);
    const Rechteck b = Druckbild(l, PW, PH);
    TMarkenbilanz bilanz;
    if (b.breite > 0 && b.hoehe > 0) {
        // Fitted to the page the picture is the view itself, centred in the graphic; a view that
        // follows the model follows it onto the page, whole in the graphic's proportions.
        const bool folgt = l.anSeite && AusschnittFest == 0;
        const int vb = l.anSeite && !folgt ? PW : b.breite, vh = l.anSeite && !folgt ? PH : b.hoehe;
        const double skala = static_cast<double>(g.breite) / b.breite;
        const int dx = platform::RoundPix((b.breite - vb) * skala / 2), dy = platform::RoundPix((b.hoehe - vh) * skala / 2);
        // The legends' texts in pixels of the view: no value goes under them.
        std::vector<TTextRahmen> frei = LegendenRahmen(b.breite, b.hoehe, mass);
        const int ox = (b.breite - vb) / 2, oy = (b.hoehe - vh) / 2;
        for (TTextRahmen& r : frei) r = {r.links - ox, r.oben - oy, r.rechts - ox, r.unten - oy};
        TSeitenbild ansicht(vb, vh, mass);
        {
            DruckAktivSchalter aktiv;
            MarkengroesseSchalter marken(
                Markengroesse(IntEinstellungen[EinstPos::ErgebnisSchriftgroesse], skala, c.PixelProZoll()));
            AusschnittSchalter ausschnitt;
            // Fitted with the room of the labels in their size on the page; a view that follows the
            // model is printed fitted to the whole area, not beside the windows over the screen's.
            if (folgt) ZoomeGesamtsystem(0, 0, vb, vh, false);
            else if (AusschnittFest == 0) ZoomeGesamtsystem(0, 0, PW, PH, false);
            bilanz = ZeichneSystem(ansicht, 0, 0, vb, vh, frei);
        }
        spiele(ansicht, skala, g.links + dx, g.oben + dy);
        // The legends in pixels of the view, so that their texts are as large as the drawing's.
        TSeitenbild legenden(b.breite, b.hoehe, mass);
        DruckeLegenden(legenden, b.breite, b.hoehe, bilanz.ausgelassen);
        spiele(legenden, skala, g.links, g.oben);
    }
    DruckKopf(c, l, seiteB, seiteH, t);
    return bilanz;
}

} // namespace rahmex
