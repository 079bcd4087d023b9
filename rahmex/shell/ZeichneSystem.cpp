#include "rahmex/shell/ZeichneSystem.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Knotenlasten.h"
#include "rahmex/shell/QuerschnittGrafik.h"
#include "rahmex/shell/QuerschnittLegende.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/StablastGeometrie.h"
#include "rahmex/shell/Stablasten.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneBeschriftungen.h"
#include "rahmex/shell/ZeichneAuflagerkraefte.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/ZeichneStab.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

bool Angezeigt(int lastfall)
{
    const TLastfall* lf = LastfallListe.Zeiger(lastfall);
    return lf && lf->Anzeige;
}

// The loads of a bar that `zeigen` lets through: from their stored symbol points, in a view of its
// own from points computed for it.
template <class F>
void Stablasten(platform::Canvas& c, const TStab& s, const TZeichenkontext& kontext, F zeigen)
{
    const TWertschrift schrift = kontext.Wertschrift();
    if (!kontext.EigeneAnsicht()) {
        for (const auto& l : s.Last1F)
            if (zeigen(*l)) ZeichneStablasten(c, *l, schrift);
        return;
    }
    const std::optional<TStabLage> lage = Stablage(s, kontext);
    for (const auto& l : s.Last1F) {
        if (!zeigen(*l)) continue;
        TBelastung eigene = *l;
        if (lage) BerechneStablastPunkte(eigene, *lage);
        ZeichneStablasten(c, eigene, schrift);
    }
}

void Lasten(platform::Canvas& c, const TZeichenkontext& kontext)
{
    if (LastenAnzeigen) {
        for (const auto& s : StabListe)
            Stablasten(c, *s, kontext, [](const TBelastung& l) { return Angezeigt(l.Lastfall); });
        for (int i = 0; i < KnotenlastListe.Count(); ++i) ZeichneKnotenlasten(c, i, kontext);
    } else if (FedernAnzeigen) {
        for (const auto& s : StabListe)
            Stablasten(c, *s, kontext, [](const TBelastung& l) { return l.IstFederOderBettung(); });
    }
}

// The bars with the diagram of the shown quantity, the loads, bar labels, nodes with their
// supports and the reactions, at their pixel positions in the view of `kontext`; the value labels
// wait in `marken` until every line is drawn and the node numbers are known.
void ZeichneModell(platform::Canvas& c, TWertmarken& marken, const TZeichenkontext& kontext)
{
    kontext.BereichMax() = -1E35;
    kontext.BereichMin() = 1E35;
    // Every part hands its labels to them.
    TZeichenkontext teile = kontext;
    teile.marken = &marken;
    // The lines and texts go to the labels as well where they are to be placed.
    TStreckenMitschrift mitschrift(c, marken);
    platform::Canvas& z = marken.Platziert() ? static_cast<platform::Canvas&>(mitschrift) : c;
    // Each bar's lines and diagram are its figure, which its labels stand nearest.
    for (int i = 0; i < StabListe.Count(); ++i) {
        marken.Eigner(i);
        ZeichneStabErgebnis(z, i, false, teile);
    }
    marken.Eigner(TWertmarken::KeineFigur);

    // Springs and bedding belong to load case 0.
    if (TLastfall* lf0 = LastfallListe.Zeiger(0)) lf0->Anzeige = true;
    Lasten(c, teile);
    // Bar labels above the loads: a load value's white ground never hides them.
    for (int i = 0; i < StabListe.Count(); ++i) ZeichneStabBeschriftung(z, i, teile);

    platform::SetzeStiftFarbe(c, Zeichenparameter.KnotenFarbe, Zeichenparameter.KnotenStrichstaerke);
    for (int i = 0; i < KnotenListe.Count(); ++i) ZeichneKnoten(z, i, teile);
    // The reactions beside their supports: their values are placed with the labels.
    if (ErgebnisAnzeige == Ergebnisgroesse::Auflagerkraefte) ZeichneAuflagerkraefte(z, teile);
    marken.Eigner(TWertmarken::KeineFigur);
}

// Takes the box of everything drawn on it instead of keeping the calls. Its texts are measured
// in the current font and alignment as the main window's drawing area writes them.
class UmrissCanvas : public platform::Canvas {
public:
    UmrissCanvas(int l, int o, int r, int u) : l_(l), o_(o), r_(r), u_(u) {}
    // Nothing taken yet.
    UmrissCanvas() : l_(std::numeric_limits<int>::max()), o_(l_), r_(std::numeric_limits<int>::min()), u_(r_) {}

    void SetzeStift(const platform::Stift& s) override { stift_ = s; }
    void SetzeBuerste(const platform::Buerste& b) override { buerste_ = b; }
    void SetzeSchrift(const platform::Schrift& s) override { schrift_ = s; }
    void SetzeTextHintergrund(bool, platform::Farbe) override {}
    const platform::Stift& AktStift() const override { return stift_; }
    const platform::Buerste& AktBuerste() const override { return buerste_; }
    const platform::Schrift& AktSchrift() const override { return schrift_; }

    void Linie(int x1, int y1, int x2, int y2) override { Punkt(x1, y1), Punkt(x2, y2); }
    void Polylinie(const std::vector<platform::Punkt>& p) override { Punkte(p); }
    void Polygon(const std::vector<platform::Punkt>& p) override { Punkte(p); }
    void Rechteck(int l, int o, int r, int u) override { Punkt(l, o), Punkt(r, u); }
    void Ellipse(int l, int o, int r, int u) override { Punkt(l, o), Punkt(r, u); }
    void Bogen(int l, int o, int r, int u, int, int, int, int) override { Punkt(l, o), Punkt(r, u); }
    void Pixel(int x, int y, platform::Farbe) override { Punkt(x, y); }
    void SetzeTextAusrichtung(platform::TextAusrichtung a) override { ausrichtung_ = a; }
    void Text(int x, int y, std::string_view text) override
    {
        if (text.find_first_not_of(' ') == std::string_view::npos) return;
        platform::Schrift s = schrift_;
        s.winkel = 0;
        const TTextRahmen r = TextRahmen(x, y, Groesse(s, text), ausrichtung_, schrift_.winkel);
        Punkt(r.links, r.oben);
        Punkt(r.rechts, r.unten);
    }
    platform::Groesse TextGroesse(std::string_view text) const override { return Groesse(schrift_, text); }
    void Umfasse(const TTextRahmen& r)
    {
        Punkt(r.links, r.oben);
        Punkt(r.rechts, r.unten);
    }

    int Links() const { return l_; }
    int Oben() const { return o_; }
    int Rechts() const { return r_; }
    int Unten() const { return u_; }
    // The box of everything taken (none without anything).
    TTextRahmen Rahmen() const { return l_ <= r_ ? TTextRahmen{l_, o_, r_, u_} : TTextRahmen{}; }

private:
    // As the main window's drawing area writes it, else estimated.
    platform::Groesse Groesse(const platform::Schrift& s, std::string_view text) const
    {
        if (const THauptAnsicht* h = HauptAnsicht()) return h->TextGroesse(s, text);
        return platform::GeschaetzteTextGroesse(s, PixelProZoll(), text);
    }
    void Punkt(int x, int y)
    {
        l_ = std::min(l_, x), r_ = std::max(r_, x);
        o_ = std::min(o_, y), u_ = std::max(u_, y);
    }
    void Punkte(const std::vector<platform::Punkt>& p)
    {
        for (const platform::Punkt& q : p) Punkt(q.x, q.y);
    }

    int l_, o_, r_, u_;
    platform::Stift stift_;
    platform::Buerste buerste_;
    platform::Schrift schrift_;
    platform::TextAusrichtung ausrichtung_;
};

// The box of what `zeichne` draws, measured as the main window's drawing area writes it.
template <class F>
TTextRahmen Umriss(F zeichne)
{
    UmrissCanvas u;
    zeichne(u);
    return u.Rahmen();
}

// The box r, grown by two pixels, in the background colour (nothing for an empty box).
void FreierGrund(platform::Canvas& c, const TTextRahmen& r)
{
    if (r.rechts <= r.links || r.unten <= r.oben) return;
    const platform::Stift stift = c.AktStift();
    const platform::Buerste buerste = c.AktBuerste();
    const platform::Farbe f = Zeichenparameter.Hintergrundfarbe;
    platform::Stift s = stift;
    s.farbe = f;
    c.SetzeStift(s);
    c.SetzeBuerste({f, platform::BuersteStil::Solid});
    c.Rechteck(r.links - 2, r.oben - 2, r.rechts + 3, r.unten + 3);
    c.SetzeStift(stift);
    c.SetzeBuerste(buerste);
}

// Top of the highest text drawn on c (0 without texts).
int ObersteTextzeile(const platform::RecordingCanvas& c)
{
    int y = 0;
    for (const platform::Zeichenbefehl& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text && !b.text.empty()) y = std::min(y, b.z[1]);
    return y;
}

// How far the text block (measured with `anzahl` labels, the values as the drawing of `kontext`
// found them) and the section legend move to be seen: into the rectangle, clear of the boxes
// `freihalten` by 3 pixels (their clear ground by 2 more).
struct TLegendenOrt {
    platform::Punkt textblock, legende;
};
TLegendenOrt LegendenOrt(int links, int oben, int rechts, int unten, int anzahl, std::span<const TTextRahmen> freihalten,
                         const platform::Schrift& schrift, const TZeichenkontext& kontext = {})
{
    if (freihalten.empty()) return {};
    std::vector<TPixelFlaeche> decken;
    for (const TTextRahmen& k : freihalten) decken.push_back({k.links - 3, k.oben - 3, k.rechts + 4, k.unten + 4});
    auto weg = [&](const TTextRahmen& r) {
        if (r.rechts < r.links || r.unten < r.oben) return platform::Punkt{};
        return Ausweichen({r.links, r.oben, r.rechts + 1, r.unten + 1}, {links, oben, rechts, unten}, decken);
    };
    return {weg(Umriss([&](platform::Canvas& u) {
                u.SetzeSchrift(schrift);
                ZeichneTextblock(u, rechts, unten, anzahl, kontext);
            })),
            weg(Umriss([&](platform::Canvas& u) {
                u.SetzeSchrift(schrift);
                ZeichneQuerschnittLegende(u, links, oben, rechts, unten);
            }))};
}

// The main window's own windows over its drawing area with their frames' pixel around, as boxes
// of texts in the rectangle whose top left corner is (links, oben).
std::vector<TTextRahmen> Fensterkaesten(int links, int oben)
{
    std::vector<TTextRahmen> fenster;
    if (const THauptAnsicht* h = HauptAnsicht())
        for (const TPixelFlaeche& f : h->Deckflaechen())
            if (!f.Leer()) fenster.push_back({f.links - 1 + links, f.oben - 1 + oben, f.rechts + 1 + links, f.unten + 1 + oben});
    return fenster;
}

} // namespace

TPixelRand ZeichnungsUeberstand(bool mitMarken, const TZeichenkontext& kontext)
{
    TPixelRand rand;
    if (KnotenListe.Leer()) return rand;
    const platform::Punkt erster = kontext.Pixel(KnotenListe[0]);
    int l = erster.x, r = l, o = erster.y, u = o;
    for (const auto& k : KnotenListe) {
        const platform::Punkt p = kontext.Pixel(*k);
        l = std::min(l, p.x), r = std::max(r, p.x);
        o = std::min(o, p.y), u = std::max(u, p.y);
    }
    // Measured only: what the drawing finds stays its own, the range and the sums stay as the last
    // drawing left them.
    TZeichenbefund befund;
    TZeichenkontext gemessen = kontext;
    gemessen.befund = &befund;
    UmrissCanvas c(l, o, r, u);
    {
        // The labels take their room, not a place: each stays within its reach of its point.
        TWertmarken marken(mitMarken ? Markenart::NurRaum : Markenart::Ohne, gemessen);
        ZeichneModell(c, marken, gemessen);
        for (const TTextRahmen& raum : marken.Spielraeume(c)) c.Umfasse(raum);
    }
    const bool reaktionen = ErgebnisAnzeige == Ergebnisgroesse::Auflagerkraefte;
    int ueberlagerung = 0;
    if (reaktionen) {
        // The text block and the section legend lie over the bottom rows of the drawing.
        platform::RecordingCanvas unten;
        InitZeichenflaeche(unten, 0, 0, 0, 0);
        ZeichneTextblock(unten, 0, 0, 0, gemessen);
        ZeichneQuerschnittLegende(unten, 0, 0, 0, 0);
        ueberlagerung = -ObersteTextzeile(unten);
    }
    const int bl = c.Links(), bo = c.Oben(), br = c.Rechts();
    int bu = c.Unten();
    // Reactions hang below the supports: keep them clear of the text block and the legend.
    if (reaktionen && bu > u) bu += ueberlagerung;
    return {l - bl, o - bo, br - r, bu - u};
}

TMarkenbilanz ZeichneSystem(platform::Canvas& c, int links, int oben, int rechts, int unten,
                            std::span<const TTextRahmen> freihalten, const TZeichenkontext& kontext)
{
    InitZeichenflaeche(c, links, oben, rechts, unten);
    const platform::Schrift zeichenschrift = c.AktSchrift();
    // The annotations first: everything else lies on top.
    ZeichneBeschriftungen(c, links, oben, rechts, unten, -1, kontext);

    // Section graphics: the bands first, so that the pictures lie on top.
    const int grafik = IntEinstellungen[EinstPos::Querschnittsgrafik];
    using namespace QSGrafik;
    if (grafik == Band || grafik == Band + Bilder)
        for (int i = 0; i < StabListe.Count(); ++i) ZeichneQuerschnittBand(c, i, kontext);
    if (grafik == Bilder || grafik == Band + Bilder)
        for (int i = 0; i < StabListe.Count(); ++i) ZeichneQuerschnittSymbole(c, i, kontext);

    // Where the text block and the legend are seen (their corner's place without boxes to keep free).
    TLegendenOrt ort;
    auto tbRechts = [&] { return rechts + ort.textblock.x; };
    auto tbUnten = [&] { return unten + ort.textblock.y; };
    auto legende = [&](platform::Canvas& z) {
        ZeichneQuerschnittLegende(z, links + ort.legende.x, oben + ort.legende.y, rechts + ort.legende.x, unten + ort.legende.y);
    };
    TMarkenbilanz bilanz;
    {
        TWertmarken marken(Markenart::Platzieren, kontext);
        ZeichneModell(c, marken, kontext);
        // The text block (with room for its line of the labels left out) and the section legend
        // lie over the drawing: no value goes under them.
        if (!kontext.seite) {
            const int anzahl = marken.Anzahl();
            ort = LegendenOrt(links, oben, rechts, unten, anzahl, freihalten, zeichenschrift, kontext);
            marken.Kasten(Umriss([&](platform::Canvas& u) {
                u.SetzeSchrift(zeichenschrift);
                ZeichneTextblock(u, tbRechts(), tbUnten(), anzahl, kontext);
            }));
            marken.Kasten(Umriss([&](platform::Canvas& u) {
                u.SetzeSchrift(zeichenschrift);
                legende(u);
            }));
        }
        for (const TTextRahmen& k : freihalten) marken.Kasten(k);
        // The origin's axes before the labels, which keep clear of them.
        if (IntEinstellungen[EinstPos::Koordinatenkreuz] == 1) {
            TStreckenMitschrift achsen(c, marken);
            ZeichneUrsprungsachsen(achsen, kontext);
        }
        bilanz = marken.Schreibe(c, {links, oben, rechts - 1, unten - 1});
    }

    // The text block, measured before the edge dimensions keep clear of it, is written over the
    // drawing, the grid and the axes on a clear ground: nothing crosses its lines.
    TTextRahmen textblock;
    if (!kontext.seite) {
        const platform::Schrift schrift = c.AktSchrift();
        textblock = Umriss([&](platform::Canvas& u) {
            u.SetzeSchrift(schrift);
            TextblockBreite = ZeichneTextblock(u, tbRechts(), tbUnten(), bilanz.ausgelassen, kontext);
        });
    }
    if (!kontext.seite && IntEinstellungen[EinstPos::RasterSichtbar] == 1) ZeichneRaster(c, kontext);
    try {
        ZeichneRandbemassung(c, links, oben, rechts, unten, kontext);
    } catch (const std::exception&) {
    }
    if (!kontext.seite) {
        FreierGrund(c, textblock);
        ZeichneTextblock(c, tbRechts(), tbUnten(), bilanz.ausgelassen, kontext);
        legende(c);
    }

    // A repaint of the main window's view has wiped out any rubber band: nothing to erase on the
    // next mouse move.
    if (!kontext.EigeneAnsicht()) {
        LetztPixX = -10;
        LetztPixY = -10;
    }
    return bilanz;
}

TMarkenbilanz ZeichneHauptansicht(platform::Canvas& c, int links, int oben, int rechts, int unten)
{
    // A label, the text block and the legend keep clear of the windows and their frames.
    return ZeichneSystem(c, links, oben, rechts, unten, Fensterkaesten(links, oben));
}

std::vector<TTextRahmen> Ueberlagerungen(int links, int oben, int rechts, int unten)
{
    // In the drawing's font.
    platform::RecordingCanvas anfang;
    InitZeichenflaeche(anfang, 0, 0, 0, 0);
    const platform::Schrift schrift = anfang.AktSchrift();
    const TLegendenOrt ort = LegendenOrt(links, oben, rechts, unten, 1, Fensterkaesten(links, oben), schrift);
    std::vector<TTextRahmen> k;
    for (const TTextRahmen& r : {Umriss([&](platform::Canvas& u) {
                                     u.SetzeSchrift(schrift);
                                     ZeichneTextblock(u, rechts + ort.textblock.x, unten + ort.textblock.y, 1);
                                 }),
                                 Umriss([&](platform::Canvas& u) {
                                     u.SetzeSchrift(schrift);
                                     ZeichneQuerschnittLegende(u, links + ort.legende.x, oben + ort.legende.y,
                                                               rechts + ort.legende.x, unten + ort.legende.y);
                                 })})
        if (r.links < r.rechts && r.oben < r.unten) k.push_back(r);
    return k;
}

void NeuZeichnen()
{
    if (THauptAnsicht* h = HauptAnsicht()) h->ZeichneNeu();
}

} // namespace rahmex
