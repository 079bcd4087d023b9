/*
 * Passes drawing calls, settings and queries unchanged to a target canvas, as a base for canvases
 * that change only some of them. Pen, brush and font are kept by the target alone, so an override
 * that holds back a setter must also answer the matching query, or callers see the target's old
 * value. Text is measured by the target too, which keeps the sizes in step with what it draws.
 */
#pragma once

#include "platform/core/Canvas.h"

namespace platform {

// A canvas that hands every call on to another; a canvas over it overrides the calls it watches
// or answers itself.
class WeiterCanvas : public Canvas {
public:
    // The target is only referenced, not owned, and must outlive this object.
    explicit WeiterCanvas(Canvas& ziel) : ziel_(ziel) {}

    void SetzeStift(const Stift& s) override { ziel_.SetzeStift(s); }
    void SetzeBuerste(const Buerste& b) override { ziel_.SetzeBuerste(b); }
    void SetzeSchrift(const Schrift& s) override { ziel_.SetzeSchrift(s); }
    void SetzeTextAusrichtung(TextAusrichtung a) override { ziel_.SetzeTextAusrichtung(a); }
    void SetzeTextHintergrund(bool deckend, Farbe farbe) override { ziel_.SetzeTextHintergrund(deckend, farbe); }
    const Stift& AktStift() const override { return ziel_.AktStift(); }
    const Buerste& AktBuerste() const override { return ziel_.AktBuerste(); }
    const Schrift& AktSchrift() const override { return ziel_.AktSchrift(); }
    void Linie(int x1, int y1, int x2, int y2) override { ziel_.Linie(x1, y1, x2, y2); }
    void Polylinie(const std::vector<Punkt>& p) override { ziel_.Polylinie(p); }
    void Polygon(const std::vector<Punkt>& p) override { ziel_.Polygon(p); }
    void Rechteck(int l, int o, int r, int u) override { ziel_.Rechteck(l, o, r, u); }
    void Ellipse(int l, int o, int r, int u) override { ziel_.Ellipse(l, o, r, u); }
    void Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4) override
    {
        ziel_.Bogen(l, o, r, u, x3, y3, x4, y4);
    }
    void Pixel(int x, int y, Farbe f) override { ziel_.Pixel(x, y, f); }
    void Text(int x, int y, std::string_view text) override { ziel_.Text(x, y, text); }
    Groesse TextGroesse(std::string_view text) const override { return ziel_.TextGroesse(text); }
    int PixelProZoll() const override { return ziel_.PixelProZoll(); }

protected:
    // Open to derived classes, which can draw on the target directly and so bypass their own
    // overrides.
    Canvas& ziel_;
};

} // namespace platform
