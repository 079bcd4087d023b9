#include "rahmex/shell/MiniCADMaus.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/MiniCAD.h"
#include "rahmex/shell/Picken.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

using platform::Canvas;
using platform::Punkt;

TMiniCAD* Kern() { return dynamic_cast<TMiniCAD*>(MiniCADFenster()); }

Punkt Pixel(const TMiniCAD& m, int k) { return {Ausschnitt.PixX(m.X(k)), Ausschnitt.PixY(m.Y(k))}; }

int Breite()
{
    const THauptAnsicht* h = HauptAnsicht();
    return h ? h->PaintBreite() : 0;
}

// Draws with a black pen of width 1 in the given mode and a clear brush, then restores both.
template <class F>
void MitStift(Canvas& c, platform::StiftModus modus, platform::StiftStil stil, F zeichne)
{
    const platform::Stift stift = c.AktStift();
    const platform::Buerste buerste = c.AktBuerste();
    c.SetzeStift({platform::clBlack, 1, stil, modus});
    c.SetzeBuerste({buerste.farbe, platform::BuersteStil::Clear});
    zeichne();
    c.SetzeStift(stift);
    c.SetzeBuerste(buerste);
}

template <class F>
void Invertierend(Canvas& c, F zeichne)
{
    MitStift(c, platform::StiftModus::NotMerge, platform::StiftStil::Solid, zeichne);
}

void Zug(Canvas& c, const std::vector<Punkt>& p)
{
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (!(p[i] == p[i + 1])) c.Linie(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
}

// The rubber figure of the mode for the cursor point C (inverting, so drawn twice it is gone).
void Vorschaufigur(Canvas& c, const TMiniCAD& m, int modus, int k, Punkt cp)
{
    const Punkt p1 = Pixel(m, 1);
    switch (modus) {
    case Modus::Flaeche:
        if (k == 2) Invertierend(c, [&] { Zug(c, {p1, cp}); });
        if (k > 2) Invertierend(c, [&] { Zug(c, {Pixel(m, k - 1), cp, p1}); });
        break;
    case Modus::Schicht:
        MitStift(c, platform::StiftModus::NotMerge, platform::StiftStil::Dot, [&] { c.Linie(0, cp.y, Breite(), cp.y); });
        break;
    case Modus::MassHorizontal:
        if (k == 2) Invertierend(c, [&] { Zug(c, {p1, {p1.x, cp.y}, cp}); });
        if (k == 3) Invertierend(c, [&] { Zug(c, {p1, {p1.x, cp.y}, {Pixel(m, 2).x, cp.y}, Pixel(m, 2)}); });
        break;
    case Modus::MassVertikal:
        if (k == 2) Invertierend(c, [&] { Zug(c, {p1, {cp.x, p1.y}, cp}); });
        if (k == 3) Invertierend(c, [&] { Zug(c, {p1, {cp.x, p1.y}, {cp.x, Pixel(m, 2).y}, Pixel(m, 2)}); });
        break;
    case Modus::MassAusgerichtet:
        if (k == 2) Invertierend(c, [&] { Zug(c, {p1, cp}); });
        if (k == 3) {
            // The foot of the perpendicular from P1 on the parallel to P1P2 through C.
            const double dx = m.X(2) - m.X(1), dy = m.Y(2) - m.Y(1), dd = dx * dx + dy * dy;
            const double cx = Ausschnitt.RealX(cp.x), cy = Ausschnitt.RealY(cp.y);
            const double t = dd > 0.0 ? ((m.X(1) - cx) * dx + (m.Y(1) - cy) * dy) / dd : 0.0;
            const double q1x = cx + t * dx, q1y = cy + t * dy;
            const Punkt q1{Ausschnitt.PixX(q1x), Ausschnitt.PixY(q1y)};
            const Punkt q2{Ausschnitt.PixX(q1x + dx), Ausschnitt.PixY(q1y + dy)};
            Invertierend(c, [&] { Zug(c, {p1, q1, q2, Pixel(m, 2)}); });
        }
        break;
    case Modus::Rechteck:
        if (k == 2 && !(p1 == cp)) Invertierend(c, [&] { c.Rechteck(p1.x, p1.y, cp.x, cp.y); });
        break;
    case Modus::Linie:
    case Modus::Pfeil:
        if (k == 2) Invertierend(c, [&] { Zug(c, {p1, cp}); });
        break;
    default: break;
    }
}

// Figures drawn in copy mode under the rubber figure: the taken points of an area, the first
// height of a layer.
void FesteFigur(Canvas& c, const TMiniCAD& m, int modus, int k)
{
    if (modus == Modus::Flaeche && k >= 2) {
        std::vector<Punkt> p;
        for (int i = 1; i < k; ++i) p.push_back(Pixel(m, i));
        MitStift(c, platform::StiftModus::Copy, platform::StiftStil::Solid, [&] {
            if (p.size() > 1) c.Polylinie(p);
        });
    }
    if (modus == Modus::Schicht && k >= 2) {
        const int y = Pixel(m, 1).y;
        MitStift(c, platform::StiftModus::Copy, platform::StiftStil::Solid, [&] { c.Linie(0, y, Breite(), y); });
    }
}

// The point under the mouse into the current row: a caught node exactly, else the raster
// point; the horizontal and vertical dimension show their running length in row 3.
void NimmPunkt(TMiniCAD* m, int modus, int k, int x, int y)
{
    int knoten = -1;
    if (m->KnotenFangen()) {
        const int r = IntEinstellungen[EinstPos::Fangradius];
        knoten = NaechsterKnoten(x - r, y - r, x + r, y + r);
    }
    if (knoten >= 0)
        m->SetzeZeile(k, KnotenListe[knoten].xReal, KnotenListe[knoten].yReal);
    else
        m->SetzeZeile(k, RundeAufRaster(Ausschnitt.RealX(x)), RundeAufRaster(Ausschnitt.RealY(y)));
    if (modus == Modus::MassHorizontal && k == 2)
        m->SchreibeFeld(3, true, platform::Trimme(ZahlZuText(3, 1, std::fabs(m->X(1) - m->X(2)))));
    if (modus == Modus::MassVertikal && k == 2)
        m->SchreibeFeld(3, false, platform::Trimme(ZahlZuText(3, 1, std::fabs(m->Y(1) - m->Y(2)))));
}

int Zeilennummer(const TMiniCAD& m) { return std::clamp(m.e.zaehler, 1, MaxBeschriftungsPunkte); }

// First step of a move: cross-hair or snapping, then the preview; true (the move ends at
// once) when the snapped cursor has not moved in modes 25 to 31.
bool Vorschau(TMausbearbeitung&, Canvas& c, int& x, int& y)
{
    const TMiniCAD* m = Kern();
    if (!m) return false;
    const int modus = Bearbeitungsmodus;
    const int k = Zeilennummer(*m);
    const bool kreuz = modus <= Modus::Flaeche || (modus >= Modus::MassHorizontal && k == 1);
    if (kreuz)
        ZeichneFadenkreuz(c, x, y);
    else
        FangePunkt(x, y);
    if (modus >= Modus::Schicht && x == LetztPixX && y == LetztPixY) return true;
    FesteFigur(c, *m, modus, k);
    if (LetztPixX != -10) Vorschaufigur(c, *m, modus, k, {LetztPixX, LetztPixY});
    Vorschaufigur(c, *m, modus, k, {x, y});
    return false;
}

// After the status bar: the snapped cursor into the current row.
bool Koordinaten(TMausbearbeitung&, Canvas&, int& x, int& y)
{
    if (TMiniCAD* m = Kern()) NimmPunkt(m, Bearbeitungsmodus, Zeilennummer(*m), x, y);
    return true;
}

// The same point as the row before: the click is ignored.
bool Wiederholt(const TMiniCAD& m)
{
    const int k = m.e.zaehler;
    if (k < 2 || k > MaxBeschriftungsPunkte) return false;
    const TKoordinatenzeile &a = m.Zeile(k - 1), &b = m.Zeile(k);
    return platform::Trimme(a.x) == platform::Trimme(b.x) && platform::Trimme(a.y) == platform::Trimme(b.y);
}

bool Klick(TMausbearbeitung& mb, Canvas& c, int& x, int& y)
{
    TMiniCAD* m = Kern();
    if (!m) return true;
    const int modus = Bearbeitungsmodus;
    // The click point counts even when no move brought the mouse there.
    NimmPunkt(m, modus, Zeilennummer(*m), x, y);
    if (modus >= Modus::Flaeche && Wiederholt(*m)) return false;
    switch (modus) {
    case Modus::Text: {
        LetztPixX = LetztPixY = -10;
        ZeichneFadenkreuz(c, x, y);
        const int s = std::max(TextZuInt(m->e.textgroesse), 4);
        const Punkt p1 = Pixel(*m, 1);
        mb.Fenster().ZeigeTextfeld(p1.x, p1.y, s);
        Bearbeitungsmodus = Modus::Auswahl;
        mb.Fenster().SetzeCursor(0);
        break;
    }
    case Modus::HoeheNN:
        m->CreateHoeheNN();
        x = y = -10;
        break;
    case Modus::Flaeche:
        FangePunkt(x, y);
        if (++m->e.zaehler == 7) m->CreatePolygon();
        break;
    case Modus::Schicht:
        FangePunkt(x, y);
        if (++m->e.zaehler == 3) m->CreateSchicht();
        break;
    case Modus::MassHorizontal:
    case Modus::MassVertikal:
    case Modus::MassAusgerichtet:
        FangePunkt(x, y);
        ++m->e.zaehler;
        if (m->e.zaehler == 2) NeuZeichnen();
        if (m->e.zaehler == 4) {
            m->CreateVermassung();
            ZeichneFadenkreuz(c, x, y);
        }
        break;
    case Modus::Rechteck:
    case Modus::Linie:
    case Modus::Pfeil:
        LetztPixX = LetztPixY = -10;
        ZeichneFadenkreuz(c, x, y);
        if (++m->e.zaehler == 3) modus == Modus::Rechteck ? m->CreateRechteck() : m->CreateLinie();
        break;
    default: break;
    }
    return true;
}

void Rechts(TMausbearbeitung&, Canvas&)
{
    if (TMiniCADFenster* m = MiniCADFenster()) m->FensterReset();
    Bearbeitungsmodus = Modus::Auswahl;
    NeuZeichnen();
}

} // namespace

void SetzeMiniCADModi(TMausbearbeitung& m)
{
    TModus eintrag;
    eintrag.Links = Klick;
    eintrag.Vorschau = Vorschau;
    eintrag.Vorschau2 = Koordinaten;
    eintrag.RechtsKlick = Rechts;
    for (int modus : MiniCADModi) m.SetzeModus(modus, eintrag);
}

} // namespace rahmex
