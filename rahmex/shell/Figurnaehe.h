#pragma once

#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

// Which figure of a drawing a value label stands nearest: the lines of the drawing by the figure
// they belong to (a number; KeineFigur for lines of none), found by the cells of a grid they
// pass. Pure geometry in screen pixels.

inline constexpr int KeineFigur = -1;

using TLinie = std::pair<platform::Punkt, platform::Punkt>;

class TFiguren {
public:
    // The lines and the figure of each; both stay while it lives.
    TFiguren(const std::vector<TLinie>& linien, const std::vector<int>& figurVon);

    // The lines near a region: those of some figures, and those of the others by the cells of a
    // finer grid over the region.
    class TUmgebung {
    public:
        // The box r, `grenze` pixels or more inside the region, lies nearer one of the figures
        // than any other figure (by the distance of its edges to their lines), by a pixel at
        // least, so that no rounding of the lines makes them alike, and less than `grenze` from
        // it.
        bool Naeher(const TTextRahmen& r, int grenze) const;

    private:
        friend class TFiguren;
        static constexpr int Zelle = 8;
        int ZelleX(int x) const;
        int ZelleY(int y) const;
        template <class F>
        void JedeZelle(const TLinie& l, F f) const;
        void Ordne();

        TTextRahmen bereich_;
        int nx_ = 1, ny_ = 1;
        std::vector<TLinie> eigen_, fremd_;
        std::vector<int> anfang_, zellLinien_;   // the lines of cell z: zellLinien_[anfang_[z] … anfang_[z + 1] − 1]
    };

    // The lines that reach into `bereich`, those of the figures `eigen` apart.
    TUmgebung Umgebung(const TTextRahmen& bereich, const std::vector<int>& eigen) const;

private:
    static constexpr int Zelle = 32;
    int ZelleX(int x) const;
    int ZelleY(int y) const;

    const std::vector<TLinie>& linien_;
    const std::vector<int>& figurVon_;
    int x0_, y0_, x1_, y1_;
    int nx_ = 1, ny_ = 1;
    std::vector<std::vector<std::size_t>> zellen_{1};
};

} // namespace rahmex
