#include "rahmex/shell/Wertmarken.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

TWertmarken* aktive = nullptr;

// How far a label moves at most to find a clear place.
inline constexpr int Reichweite = 160;

} // namespace

TWertmarken::TWertmarken() : vorher_(aktive) { aktive = this; }

TWertmarken::~TWertmarken() { aktive = vorher_; }

TWertmarken* AktiveWertmarken() { return aktive; }

void TWertmarken::Schreibe(platform::Canvas& c)
{
    // Written while collecting nothing: the labels are drawn, not collected again.
    aktive = vorher_;
    const platform::Schrift schrift = c.AktSchrift();
    const platform::Stift stift = c.AktStift();
    const platform::TextAusrichtung links{};
    for (int i = 0; i < KnotenListe.Count(); ++i)
        if (const std::optional<TTextRahmen> r = KnotennummerRahmen(c, i)) hindernisse_.kaesten.push_back(*r);

    std::vector<const TWertmarke*> geschrieben;
    for (const TWertmarke& m : marken_) {
        const bool doppelt = std::any_of(geschrieben.begin(), geschrieben.end(), [&](const TWertmarke* w) {
            if (m.knoten >= 0) return w->knoten == m.knoten;
            return w->text == m.text && std::abs(w->p.x - m.p.x) <= 3 && std::abs(w->p.y - m.p.y) <= 3;
        });
        if (doppelt) continue;
        geschrieben.push_back(&m);
        c.SetzeSchrift(m.schrift);
        platform::SetzeStiftFarbe(c, m.farbe, m.breite);
        auto rahmen = [&](platform::Punkt p) {
            if (m.gedreht) return WertTextRahmen(c, p.x, p.y, m.winkel, m.text, m.v, m.h);
            const platform::Groesse g = c.TextGroesse(m.text);
            return TTextRahmen{p.x, p.y, p.x + g.cx, p.y + g.cy};
        };
        platform::Punkt p = m.p;
        bool frei = Frei(rahmen(p), hindernisse_);
        for (std::size_t k = 0; !frei && k < m.andere.size(); ++k)
            if (Frei(rahmen(m.andere[k]), hindernisse_)) {
                p = m.andere[k];
                frei = true;
            }
        if (!frei) {
            // Along its ways, else in any direction, within reach; where nothing is clear of the
            // lines and texts there, the nearest place clear of the texts: a label never covers
            // another text.
            const THindernisse texte{{}, hindernisse_.kaesten};
            std::optional<platform::Punkt> d = Ausweichen(rahmen(p), m.richtung, hindernisse_, Reichweite);
            if (!d) d = Ringsum(rahmen(p), hindernisse_, Reichweite);
            if (!d) d = Ausweichen(rahmen(p), m.richtung, texte, Reichweite);
            if (!d) d = AusDenTexten(rahmen(p), hindernisse_);
            p = {p.x + d->x, p.y + d->y};
        }
        hindernisse_.kaesten.push_back(rahmen(p));
        if (m.gedreht) {
            WertTextGedreht(c, p.x, p.y, m.winkel, m.text, m.v, m.h);
        } else {
            platform::Schrift s = m.schrift;
            s.farbe = m.farbe;
            c.SetzeSchrift(s);
            c.SetzeTextAusrichtung(links);
            c.Text(p.x, p.y, m.text);
        }
    }
    marken_.clear();
    c.SetzeSchrift(schrift);
    c.SetzeStift(stift);
    aktive = this;
}

void TStreckenMitschrift::Linie(int x1, int y1, int x2, int y2)
{
    marken_.Strecke({x1, y1}, {x2, y2});
    ziel_.Linie(x1, y1, x2, y2);
}

void TStreckenMitschrift::Polylinie(const std::vector<platform::Punkt>& p)
{
    for (std::size_t i = 1; i < p.size(); ++i) marken_.Strecke(p[i - 1], p[i]);
    ziel_.Polylinie(p);
}

void TStreckenMitschrift::Polygon(const std::vector<platform::Punkt>& p)
{
    for (std::size_t i = 0; i < p.size(); ++i) marken_.Strecke(p[i], p[(i + 1) % p.size()]);
    ziel_.Polygon(p);
}

void TStreckenMitschrift::Rechteck(int l, int o, int r, int u)
{
    marken_.Strecke({l, o}, {r - 1, o});
    marken_.Strecke({r - 1, o}, {r - 1, u - 1});
    marken_.Strecke({r - 1, u - 1}, {l, u - 1});
    marken_.Strecke({l, u - 1}, {l, o});
    ziel_.Rechteck(l, o, r, u);
}

TWertmarke GedrehteWertmarke(const platform::Canvas& c, platform::Punkt p, double winkel, std::string text, int v,
                             int h, const TAusweichrichtung& richtung)
{
    TWertmarke m;
    m.p = p;
    m.winkel = winkel;
    m.text = std::move(text);
    m.v = v;
    m.h = h;
    m.farbe = c.AktStift().farbe;
    m.breite = c.AktStift().breite;
    m.schrift = c.AktSchrift();
    m.richtung = richtung;
    return m;
}

void TStreckenMitschrift::Text(int x, int y, std::string_view text)
{
    // The box of the text: its extent unturned, placed by the alignment and turned about the
    // point by the font's angle.
    if (text.find_first_not_of(' ') != std::string_view::npos) {
        platform::Schrift s = ziel_.AktSchrift();
        const int winkel = s.winkel;
        s.winkel = 0;
        ziel_.SetzeSchrift(s);
        const platform::Groesse g = ziel_.TextGroesse(text);
        s.winkel = winkel;
        ziel_.SetzeSchrift(s);
        marken_.Kasten(TextRahmen(x, y, g, ausrichtung_, winkel));
    }
    ziel_.Text(x, y, text);
}

} // namespace rahmex
