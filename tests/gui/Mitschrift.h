#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/WeiterCanvas.h"

namespace testhilfe {

// A canvas that draws on another one and keeps what it wrote: every text with the box it
// covers (from the other canvas's extent of the text) and whether it stands on an opaque ground,
// and every line segment with its colour.
class Mitschrift : public platform::WeiterCanvas {
public:
    struct Kasten {
        double links, oben, rechts, unten;
        std::string text;
        platform::Farbe farbe;
        bool deckend = false;
        // Overlap of more than `rand` pixels.
        bool Ueberdeckt(const Kasten& k, double rand = 0.0) const
        {
            return links + rand < k.rechts && k.links + rand < rechts && oben + rand < k.unten &&
                   k.oben + rand < unten;
        }
    };
    struct Strecke {
        platform::Punkt a, b;
        platform::Farbe farbe;
        int breite;
    };

    explicit Mitschrift(platform::Canvas& ziel) : WeiterCanvas(ziel) {}

    void SetzeTextAusrichtung(platform::TextAusrichtung a) override
    {
        ausrichtung_ = a;
        ziel_.SetzeTextAusrichtung(a);
    }
    void SetzeTextHintergrund(bool deckend, platform::Farbe farbe) override
    {
        deckend_ = deckend;
        ziel_.SetzeTextHintergrund(deckend, farbe);
    }
    void Linie(int x1, int y1, int x2, int y2) override
    {
        Merke({x1, y1}, {x2, y2});
        ziel_.Linie(x1, y1, x2, y2);
    }
    void Polylinie(const std::vector<platform::Punkt>& p) override
    {
        for (std::size_t i = 1; i < p.size(); ++i) Merke(p[i - 1], p[i]);
        ziel_.Polylinie(p);
    }
    void Text(int x, int y, std::string_view text) override
    {
        texte.push_back(KastenVon(x, y, std::string(text)));
        ziel_.Text(x, y, text);
    }
    // The texts whose trimmed content is not empty.
    std::vector<Kasten> Beschriftet() const
    {
        std::vector<Kasten> r;
        for (const Kasten& k : texte)
            if (k.text.find_first_not_of(' ') != std::string::npos) r.push_back(k);
        return r;
    }

    std::vector<Kasten> texte;
    std::vector<Strecke> strecken;

private:
    void Merke(platform::Punkt a, platform::Punkt b)
    {
        const platform::Stift& s = ziel_.AktStift();
        if (s.stil != platform::StiftStil::Clear) strecken.push_back({a, b, s.farbe, s.breite});
    }
    // The box of the text as the canvas writes it: extent unrotated, placed by the alignment
    // (the baseline at 0.81 of the cell), turned by the font's angle about the point.
    Kasten KastenVon(int x, int y, const std::string& text)
    {
        platform::Schrift s = ziel_.AktSchrift();
        const int winkel = s.winkel;
        s.winkel = 0;
        ziel_.SetzeSchrift(s);
        const platform::Groesse g = ziel_.TextGroesse(text);
        s.winkel = winkel;
        ziel_.SetzeSchrift(s);
        const double w = g.cx, h = g.cy;
        const auto a = ausrichtung_;
        const double x0 = a.h == platform::HAusrichtung::Links ? 0.0 : a.h == platform::HAusrichtung::Mitte ? -w / 2 : -w;
        const double y0 = a.v == platform::VAusrichtung::Oben ? 0.0 : a.v == platform::VAusrichtung::Unten ? -h : -0.81 * h;
        const double phi = winkel * std::numbers::pi / 1800.0;
        Kasten k{1e9, 1e9, -1e9, -1e9, text, s.farbe, deckend_};
        for (const double u : {x0, x0 + w})
            for (const double v : {y0, y0 + h}) {
                const double px = x + u * std::cos(phi) + v * std::sin(phi);
                const double py = y - u * std::sin(phi) + v * std::cos(phi);
                k.links = std::min(k.links, px);
                k.rechts = std::max(k.rechts, px);
                k.oben = std::min(k.oben, py);
                k.unten = std::max(k.unten, py);
            }
        return k;
    }

    platform::TextAusrichtung ausrichtung_;
    bool deckend_ = false;
};

} // namespace testhilfe
