#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Belegung.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

// Which figure of a drawing a value label stands nearest: the lines of the drawing by the figure
// they belong to (a number; KeineFigur for lines of none), found by the cells of a grid they
// pass, sorted once for the whole drawing; their pixels found block by block where a label asks.
// Pure geometry in screen pixels.

inline constexpr int KeineFigur = -1;

using TLinie = std::pair<platform::Punkt, platform::Punkt>;

class TFiguren {
public:
    // The lines and the figure of each (both stay while it lives); the pixels of `bereich` by the
    // figure whose lines pass them.
    TFiguren(const std::vector<TLinie>& linien, const std::vector<int>& figurVon, const TTextRahmen& bereich);

    // The lines of the figures `eigen` that reach into `bereich` (the lines a label near there
    // may stand nearest), by their index.
    std::vector<int> Eigene(const TTextRahmen& bereich, const std::vector<int>& eigen) const;

    // The box r lies nearer one of the figures `eigen` than any other figure (by the distance of
    // its edges to their lines), by a pixel at least, so that no rounding of the lines makes them
    // alike, and less than `grenze` from it: `eigene`, the lines of those figures within `grenze`
    // of r (Eigene), against the other figures' lines in the cells within that distance of r.
    // `sperren`: the lines of other figures that barred the last boxes asked, asked first (the
    // one that bars r kept in place of the oldest), and the one of `eigene` nearest the last box
    // (its place in the list), measured first.
    struct TSperren {
        int linie[4] = {-1, -1, -1, -1};
        int naechste = 0;
        int eigene = -1;
    };
    bool Naeher(const TTextRahmen& r, const std::vector<int>& eigene, const std::vector<int>& eigen, int grenze,
                TSperren* sperren = nullptr) const;
    bool Naeher(const TTextRahmen& r, const std::vector<int>& eigen, int grenze) const;

    // The shifts of the box r by up to `weit` pixels along x and y that bring a line of a figure
    // other than `eigen` within half a pixel of it (a pixel of its edges or inside that such a line
    // passes, or lines of two figures): there r is no nearer its own figures (bit dx + weit of row
    // dy + weit set, as GesperrteVerschiebungen). From the pixels alone, however many lines pass.
    // `eigene`: the lines of those figures near r (Eigene, over its reach); the pixels of each
    // figure tell them apart without them.
    TBitzeilen FremdGesperrt(const TTextRahmen& r, const std::vector<int>& eigene, const std::vector<int>& eigen,
                             int weit) const;

    // The distance of the point p to the nearest line of a figure other than `eigen` (and of
    // some figure), `grenze` where none lies nearer.
    double FremdAbstand(platform::Punkt p, const std::vector<int>& eigen, double grenze) const;
    // The same for each of the points p (bound grenzen[i]) into abstaende[i]: the lines near
    // points close together gathered once.
    void FremdAbstaende(std::span<const platform::Punkt> p, const std::vector<int>& eigen,
                        std::span<const double> grenzen, std::span<double> abstaende) const;

    // The lines the questions so far have looked at (a line once per cell it passes).
    long long BesuchteLinien() const { return besucht_; }
    // The pixels of the region whose figures the questions so far have needed worked out.
    long long GebautePixel() const { return gebaut_; }

private:
    static constexpr int Zelle = 16;
    int ZelleX(int x) const;
    int ZelleY(int y) const;
    // Calls f(z) for each cell z the line passes (the cells of each row of cells it crosses).
    template <class F>
    void JedeZelle(const TLinie& l, F f) const;
    // Calls f(line) for each line in the cells that the box r, grown by w, covers.
    template <class F>
    void JedeLinie(const TTextRahmen& r, int w, F f) const;

    const std::vector<TLinie>& linien_;
    const std::vector<int>& figurVon_;
    int x0_, y0_, x1_, y1_;
    int nx_ = 0, ny_ = 0;
    std::vector<int> anfang_, zellLinien_;   // the lines of cell z: zellLinien_[anfang_[z] … anfang_[z + 1] − 1]
    // The lines of each figure, by its place (FigurPlatz): figurLinien_[figurAnfang_[k] … figurAnfang_[k + 1] − 1].
    static int FigurPlatz(int figur) { return figur >= 0 ? 2 * figur : 2 * (-2 - figur) + 1; }
    std::vector<int> figurAnfang_, figurLinien_;
    mutable long long besucht_ = 0;
    // The pixels of the region the lines of each figure pass, and those that lines of two figures
    // or more pass, in blocks of Block × Block pixels worked out when a question first needs them:
    // per block and figure (or `mehrere`) a word per row, bit i the pixel Block · column + i.
    static constexpr int Block = 32;
    struct TBlockbits {
        int figur = KeineFigur;
        bool mehrere = false;
        std::array<std::uint32_t, Block> zeilen{};
    };
    struct TBlock {
        bool fertig = false;
        std::vector<TBlockbits> bits;
    };
    void Bereite(const TTextRahmen& feld) const;
    void BaueBlock(TBlock& b, const TTextRahmen& block) const;
    TTextRahmen bereich_;
    int blockNx_ = 0, blockNy_ = 0;
    mutable std::vector<TBlock> bloecke_;
    mutable std::vector<int> gesehen_;   // per line: the last block that took it
    mutable std::vector<int> blockLinien_;
    mutable int blockNr_ = 0;
    mutable long long gebaut_ = 0;
    // The lines near the points asked of FremdAbstaende, with their boxes, and per line the last
    // gathering that took it.
    struct TNahe {
        int links, oben, rechts, unten;
        int linie;
    };
    mutable std::vector<TNahe> nahe_;
    mutable std::vector<int> genommen_;
    mutable std::vector<char> fertig_;
    mutable std::vector<std::size_t> gruppe_;
    mutable int sammlung_ = 0;
};

} // namespace rahmex
