/*
 * Sorts the figures' lines twice, by figure and by grid cell, and answers from these lists which
 * figure a box or point is nearest. Distance questions walk the cells around the box; pixel
 * questions build blocks of figure pixels on first use and keep them. Cheap bounding box gaps
 * discard lines before the exact Abstand2 is measured. The constructor must have filled the lists
 * first, and a drawing without figure lines leaves the grid empty, which the questions test for.
 * The const questions write counters, marks and scratch lists of the object, so two threads must
 * not ask one object at once.
 */
#include "rahmex/shell/Figurnaehe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "rahmex/shell/Beschriftungsplatz.h"

namespace rahmex {

namespace {

// The square of the gap between the box r and the box around the line l: no more than the
// square of their distance.
long long Luecke2(const TTextRahmen& r, const TLinie& l)
{
    const auto& [a, b] = l;
    // Along an axis where the boxes overlap the gap is 0. A box ending at x = 10 and a line
    // spanning x = 13 to 20 give gx = 3; with gy = 4 the result is 25. Squaring in long long keeps
    // large coordinates from overflowing.
    const long long gx = std::max({r.links - std::max(a.x, b.x), 0, std::min(a.x, b.x) - r.rechts});
    const long long gy = std::max({r.oben - std::max(a.y, b.y), 0, std::min(a.y, b.y) - r.unten});
    return gx * gx + gy * gy;
}

} // namespace

// Only references to both vectors are kept, and figurVon needs an entry for each line. The bounds
// start inverted, x0_ at the largest int and x1_ at the smallest, so that the first figure line
// sets them and a drawing without one can be told by x1_ < x0_.
TFiguren::TFiguren(const std::vector<TLinie>& linien, const std::vector<int>& figurVon, const TTextRahmen& bereich)
    : linien_(linien), figurVon_(figurVon), x0_(std::numeric_limits<int>::max()), y0_(x0_),
      x1_(std::numeric_limits<int>::min()), y1_(x1_), bereich_(bereich)
{
    if (bereich_.rechts >= bereich_.links && bereich_.unten >= bereich_.oben) {
        // Both edges of the region belong to it: columns 0 to 31 give one block, 0 to 32 give two.
        // An empty region leaves blockNx_ at 0, and the pixel questions then find nothing.
        blockNx_ = (bereich_.rechts - bereich_.links) / Block + 1;
        blockNy_ = (bereich_.unten - bereich_.oben) / Block + 1;
        bloecke_.resize(static_cast<std::size_t>(blockNx_) * static_cast<std::size_t>(blockNy_));
        // Block numbers start at 0, so -1 means that no block has taken the line yet.
        gesehen_.assign(linien_.size(), -1);
    }
    // The lines of each figure, counted, then filled in order.
    int plaetze = 0;
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        // Lines of no figure enter neither list nor the bounds, so no question ever meets them.
        if (figurVon_[i] == KeineFigur) continue;
        plaetze = std::max(plaetze, FigurPlatz(figurVon_[i]) + 1);
        const auto& [a, b] = linien_[i];
        x0_ = std::min({x0_, a.x, b.x}), y0_ = std::min({y0_, a.y, b.y});
        x1_ = std::max({x1_, a.x, b.x}), y1_ = std::max({y1_, a.y, b.y});
    }
    // Counts go one place too far along, so that the running sum turns them into starts. Figures
    // 0, 0 and -2 have the places 0, 0 and 1, which gives {0, 2, 3}: figure 0 owns entries 0 and
    // 1, figure -2 entry 2.
    figurAnfang_.assign(static_cast<std::size_t>(plaetze) + 1, 0);
    for (std::size_t i = 0; i < linien_.size(); ++i)
        if (figurVon_[i] != KeineFigur) ++figurAnfang_[static_cast<std::size_t>(FigurPlatz(figurVon_[i])) + 1];
    for (std::size_t k = 1; k < figurAnfang_.size(); ++k) figurAnfang_[k] += figurAnfang_[k - 1];
    figurLinien_.resize(static_cast<std::size_t>(figurAnfang_.back()));
    {
        // The next free entry of each figure; a copy, because figurAnfang_ must keep the starts.
        std::vector<int> frei(figurAnfang_.begin(), figurAnfang_.end() - 1);
        for (std::size_t i = 0; i < linien_.size(); ++i)
            if (figurVon_[i] != KeineFigur)
                figurLinien_[static_cast<std::size_t>(frei[static_cast<std::size_t>(FigurPlatz(figurVon_[i]))]++)] = static_cast<int>(i);
    }
    // Without figure lines nx_ stays 0. This return must come before the division into cells,
    // since the inverted bounds give no usable size.
    if (x1_ < x0_) return;
    nx_ = (x1_ - x0_) / Zelle + 1, ny_ = (y1_ - y0_) / Zelle + 1;
    // The cells of each line, counted, then sorted: each cell's lines in one run, by number.
    anfang_.assign(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_) + 1, 0);
    // Keeping the pairs lets each line be walked through the grid only once, for the count and for
    // the filling. They arrive in line order, which is what leaves each cell's run ascending.
    std::vector<std::pair<std::size_t, int>> paare;
    paare.reserve(figurLinien_.size() * 2);
    for (std::size_t i = 0; i < linien_.size(); ++i)
        if (figurVon_[i] != KeineFigur)
            JedeZelle(linien_[i], [&](std::size_t z) {
                ++anfang_[z + 1];
                paare.emplace_back(z, static_cast<int>(i));
            });
    for (std::size_t z = 1; z < anfang_.size(); ++z) anfang_[z] += anfang_[z - 1];
    zellLinien_.resize(static_cast<std::size_t>(anfang_.back()));
    std::vector<int> frei(anfang_.begin(), anfang_.end() - 1);
    for (const auto& [z, i] : paare) zellLinien_[static_cast<std::size_t>(frei[z]++)] = i;
}

// Builds the blocks under the part of the field inside the region that are not yet built. It has
// to run before bloecke_ is read for that field, because an unbuilt block looks just like one
// without lines.
void TFiguren::Bereite(const TTextRahmen& feld) const
{
    if (blockNx_ == 0) return;
    const int l = std::max(feld.links, bereich_.links), r = std::min(feld.rechts, bereich_.rechts);
    const int o = std::max(feld.oben, bereich_.oben), u = std::min(feld.unten, bereich_.unten);
    if (l > r || o > u) return;
    for (int by = (o - bereich_.oben) / Block; by <= (u - bereich_.oben) / Block; ++by)
        for (int bx = (l - bereich_.links) / Block; bx <= (r - bereich_.links) / Block; ++bx) {
            const std::size_t nr = static_cast<std::size_t>(by) * static_cast<std::size_t>(blockNx_) + static_cast<std::size_t>(bx);
            if (bloecke_[nr].fertig) continue;
            const int bl = bereich_.links + bx * Block, bo = bereich_.oben + by * Block;
            // The last block of a row or column ends at the region's edge, so it may be smaller
            // than 32 by 32.
            BaueBlock(bloecke_[nr], {bl, bo, std::min(bl + Block - 1, bereich_.rechts), std::min(bo + Block - 1, bereich_.unten)});
        }
}

void TFiguren::BaueBlock(TBlock& b, const TTextRahmen& block) const
{
    // Set even where no line is found, so that an empty block is not worked out again.
    b.fertig = true;
    gebaut_ += static_cast<long long>(block.rechts - block.links + 1) * (block.unten - block.oben + 1);
    if (nx_ == 0) return;
    // The lines of the cells over the block: every line that passes a pixel of it, each once, by
    // figure.
    const int nr = blockNr_++;
    blockLinien_.clear();
    for (int cy = ZelleY(block.oben); cy <= ZelleY(block.unten); ++cy)
        for (int cx = ZelleX(block.links); cx <= ZelleX(block.rechts); ++cx) {
            const std::size_t zelle = static_cast<std::size_t>(cy) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(cx);
            for (int j = anfang_[zelle]; j < anfang_[zelle + 1]; ++j) {
                const int i = zellLinien_[static_cast<std::size_t>(j)];
                if (gesehen_[static_cast<std::size_t>(i)] == nr) continue;
                gesehen_[static_cast<std::size_t>(i)] = nr;
                blockLinien_.push_back(i);
            }
        }
    // Brings the lines of a figure together so that one set of row words can gather them. Their
    // order within the figure does not matter, as the pixels are only joined by OR.
    std::sort(blockLinien_.begin(), blockLinien_.end(), [&](int x, int y) {
        return figurVon_[static_cast<std::size_t>(x)] < figurVon_[static_cast<std::size_t>(y)];
    });
    // The pixels of all figures so far, of two figures or more, and of the figure at hand.
    std::array<std::uint32_t, Block> alle{}, mehrere{};
    TBlockbits figur;
    for (std::size_t j = 0; j < blockLinien_.size(); ++j) {
        const std::size_t i = static_cast<std::size_t>(blockLinien_[j]);
        // The rows and columns reported must lie within the block: they serve directly as array
        // index and bit positions.
        StreckenPixel(bereich_, block, linien_[i].first, linien_[i].second, [&](int y, int x0, int x1) {
            figur.zeilen[static_cast<std::size_t>(y - block.oben)] |= static_cast<std::uint32_t>(Bitspanne(x0 - block.links, x1 - block.links));
        });
        // The figure is closed only at its last line; until then its pixels go on gathering.
        if (j + 1 < blockLinien_.size() && figurVon_[static_cast<std::size_t>(blockLinien_[j + 1])] == figurVon_[i]) continue;
        std::uint32_t irgendwo = 0;
        for (std::size_t r = 0; r < figur.zeilen.size(); ++r) {
            // The shared pixels must be taken before alle grows, or every pixel of the figure
            // would count as shared. With alle = 0110 and the figure 0011, mehrere gains 0010 and
            // alle becomes 0111.
            mehrere[r] |= alle[r] & figur.zeilen[r];
            alle[r] |= figur.zeilen[r];
            irgendwo |= figur.zeilen[r];
        }
        // A line can pass a cell over the block without touching a pixel of the block; such a
        // figure gets no entry.
        if (irgendwo != 0) {
            figur.figur = figurVon_[i];
            b.bits.push_back(figur);
        }
        figur.zeilen.fill(0);
    }
    if (std::any_of(mehrere.begin(), mehrere.end(), [](std::uint32_t z) { return z != 0; })) {
        b.bits.push_back({KeineFigur, true, mehrere});
    }
}

// Coordinates outside the grid fall into its border cells. Callers must have made sure that nx_ is
// not 0, since the clamp needs a lower bound no greater than the upper.
int TFiguren::ZelleX(int x) const { return std::clamp((x - x0_) / Zelle, 0, nx_ - 1); }
int TFiguren::ZelleY(int y) const { return std::clamp((y - y0_) / Zelle, 0, ny_ - 1); }

// Narrows the line to its x range within each row of cells, so a slanting line enters few cells
// beyond those it passes. The range is widened by a pixel against rounding: too many cells only
// cost time, a missing one would hide the line from questions there.
template <class F>
void TFiguren::JedeZelle(const TLinie& l, F f) const
{
    const auto& [a, b] = l;
    const int y0 = ZelleY(std::min(a.y, b.y)), y1 = ZelleY(std::max(a.y, b.y));
    for (int y = y0; y <= y1; ++y) {
        // The line's x over the row's band (the whole line where it lies in one row).
        int xa = std::min(a.x, b.x), xb = std::max(a.x, b.x);
        if (y0 < y1 && a.y != b.y) {
            // The band reaches a pixel beyond the row on either side. For a line from (0, 0) to
            // (64, 64) in a grid starting at 0, row 1 has the band 15 to 33, hence x from 14 to 34
            // and the cells 0 to 2. A line running upwards swaps t0 and t1, which min and max
            // below even out.
            const double t0 = std::clamp((y0_ + y * Zelle - 1 - a.y) / static_cast<double>(b.y - a.y), 0.0, 1.0);
            const double t1 = std::clamp((y0_ + (y + 1) * Zelle + 1 - a.y) / static_cast<double>(b.y - a.y), 0.0, 1.0);
            const double u = a.x + t0 * (b.x - a.x), v = a.x + t1 * (b.x - a.x);
            xa = static_cast<int>(std::floor(std::min(u, v))) - 1;
            xb = static_cast<int>(std::ceil(std::max(u, v))) + 1;
        }
        for (int x = ZelleX(xa); x <= ZelleX(xb); ++x) f(static_cast<std::size_t>(y) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(x));
    }
}

// The callback returns false to end the walk. A line passing several of the cells is handed over
// once for each, so a callback must bear repeats or mark what it has seen.
template <class F>
void TFiguren::JedeLinie(const TTextRahmen& r, int w, F f) const
{
    // Without this test the clamping in ZelleX and ZelleY would send a box far outside the grid to
    // the lines of its border cells.
    if (nx_ == 0 || r.rechts + w < x0_ || r.links - w > x1_ || r.unten + w < y0_ || r.oben - w > y1_) return;
    for (int y = ZelleY(r.oben - w); y <= ZelleY(r.unten + w); ++y)
        for (int x = ZelleX(r.links - w); x <= ZelleX(r.rechts + w); ++x) {
            const std::size_t z = static_cast<std::size_t>(y) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(x);
            // Counts the whole cell beforehand, even if the callback stops partway through it.
            besucht_ += anfang_[z + 1] - anfang_[z];
            for (int j = anfang_[z]; j < anfang_[z + 1]; ++j)
                if (!f(static_cast<std::size_t>(zellLinien_[static_cast<std::size_t>(j)]))) return;
        }
}

TBitzeilen TFiguren::FremdGesperrt(const TTextRahmen& r, const std::vector<int>&, const std::vector<int>& eigen,
                                   int weit) const
{
    // A line through a pixel of the box's edges or inside lies within half a pixel of it: the
    // pixels of other figures' lines and those that lines of two figures pass.
    const int b = r.rechts - r.links + 1, h = r.unten - r.oben + 1;
    // All pixels the box can cover when shifted by up to weit. A box of 10 by 6 with weit = 4
    // needs a field of 18 by 14.
    const TTextRahmen feld{r.links - weit, r.oben - weit, r.rechts + weit, r.unten + weit};
    const int breite = b + 2 * weit, hoehe = h + 2 * weit;
    TBitzeilen p;
    if (breite <= 0 || hoehe <= 0) return GesperrteVerschiebungen(std::move(p), b, h, weit);
    p.woerter = (breite + 63) / 64;
    p.bits.assign(static_cast<std::size_t>(p.woerter) * static_cast<std::size_t>(hoehe), 0);
    Bereite(feld);
    const int l = std::max(feld.links, bereich_.links), re = std::min(feld.rechts, bereich_.rechts);
    const int o = std::max(feld.oben, bereich_.oben), u = std::min(feld.unten, bereich_.unten);
    if (blockNx_ > 0 && l <= re && o <= u)
        for (int by = (o - bereich_.oben) / Block; by <= (u - bereich_.oben) / Block; ++by)
            for (int bx = (l - bereich_.links) / Block; bx <= (re - bereich_.links) / Block; ++bx) {
                const TBlock& block = bloecke_[static_cast<std::size_t>(by) * static_cast<std::size_t>(blockNx_) + static_cast<std::size_t>(bx)];
                const int bl = bereich_.links + bx * Block, bo = bereich_.oben + by * Block;
                // The block's bit i goes to bit ab + i of the field's row.
                const int ab = bl - feld.links, w = ab >= 0 ? ab / 64 : 0, s = ab >= 0 ? ab % 64 : 0;
                for (const TBlockbits& f : block.bits) {
                    // The shared pixels are not tested against eigen, so they bar the box even
                    // where both figures are its own.
                    if (!f.mehrere && std::find(eigen.begin(), eigen.end(), f.figur) != eigen.end()) continue;
                    for (int y = std::max(bo, o); y <= std::min(bo + Block - 1, u); ++y) {
                        const std::uint64_t z = f.zeilen[static_cast<std::size_t>(y - bo)];
                        std::uint64_t* zeile = p.Zeile(y - feld.oben);
                        if (ab < 0) {
                            zeile[0] |= z >> -ab;
                        } else {
                            zeile[w] |= z << s;
                            // Only a shift above 32 pushes bits out of the word. The test also
                            // keeps s = 0 from shifting by 64, which is undefined.
                            if (s > 64 - Block && w + 1 < p.woerter) zeile[w + 1] |= z >> (64 - s);
                        }
                    }
                }
            }
    // Rows were cut to the field but columns were not, so a block reaching past the right edge may
    // have set bits beyond breite in the last word.
    const std::uint64_t rest = BitsImLetztenWort(breite);
    for (int y = 0; y < hoehe; ++y) p.Zeile(y)[p.woerter - 1] &= rest;
    return GesperrteVerschiebungen(std::move(p), b, h, weit);
}

// The test uses the lines' bounding boxes, so a slanting line that only passes near the area may
// be included; Naeher measures exactly later. Numbers without lines are skipped, and a number
// given twice lists its lines twice.
std::vector<int> TFiguren::Eigene(const TTextRahmen& bereich, const std::vector<int>& eigen) const
{
    std::vector<int> r;
    for (const int f : eigen) {
        const int k = FigurPlatz(f);
        if (f == KeineFigur || k < 0 || k + 1 >= static_cast<int>(figurAnfang_.size())) continue;
        const int von = figurAnfang_[static_cast<std::size_t>(k)], bis = figurAnfang_[static_cast<std::size_t>(k) + 1];
        besucht_ += bis - von;
        for (int j = von; j < bis; ++j) {
            const int i = figurLinien_[static_cast<std::size_t>(j)];
            if (Luecke2(bereich, linien_[static_cast<std::size_t>(i)]) == 0) r.push_back(i);
        }
    }
    return r;
}

bool TFiguren::Naeher(const TTextRahmen& r, const std::vector<int>& eigen, int grenze) const
{
    return Naeher(r, Eigene({r.links - grenze, r.oben - grenze, r.rechts + grenze, r.unten + grenze}, eigen), eigen, grenze);
}

// First finds the distance to the nearest own line, then looks for a foreign line less than a
// pixel farther away. With an own line at 5 the limit d is 6: a foreign line at 5.5 bars the box,
// one at 6 does not. Without own lines, or with d above grenze, the answer is false.
bool TFiguren::Naeher(const TTextRahmen& r, const std::vector<int>& eigene, const std::vector<int>& eigen, int grenze,
                      TSperren* sperren) const
{
    // Squares of the distances; the line nearest the last box first, for it is likely near.
    double d2 = -1.0;
    besucht_ += static_cast<long long>(eigene.size());
    std::size_t naechste = eigene.size();
    // The remembered place may come from another list, so it is checked against this one's size.
    // It only supplies a first bound and cannot change the least distance found.
    if (sperren && sperren->eigene >= 0 && static_cast<std::size_t>(sperren->eigene) < eigene.size()) {
        naechste = static_cast<std::size_t>(sperren->eigene);
        const TLinie& l = linien_[static_cast<std::size_t>(eigene[naechste])];
        d2 = Abstand2(r, l.first, l.second);
    }
    for (std::size_t j = 0; j < eigene.size() && d2 != 0.0; ++j) {
        const TLinie& l = linien_[static_cast<std::size_t>(eigene[j])];
        // The gap never exceeds the true distance, so a line whose gap already reaches the best
        // distance cannot improve it.
        if (j == naechste || (d2 >= 0.0 && static_cast<double>(Luecke2(r, l)) >= d2)) continue;
        const double x = Abstand2(r, l.first, l.second);
        if (d2 < 0.0 || x < d2) d2 = x, naechste = j;
    }
    if (sperren && naechste < eigene.size()) sperren->eigene = static_cast<int>(naechste);
    if (d2 < 0.0) return false;
    const double d = std::sqrt(d2) + 1.0;
    if (d > grenze) return false;
    auto sperrt = [&](std::size_t i) {
        const TLinie& l = linien_[i];
        return static_cast<double>(Luecke2(r, l)) < d * d &&
               std::find(eigen.begin(), eigen.end(), figurVon_[i]) == eigen.end() && Abstand2(r, l.first, l.second) < d * d;
    };
    // Remembered lines are measured anew against this box and these figures, so an outdated one
    // costs a test but never gives a wrong answer. They are line numbers of this object and must
    // not be carried over to another.
    if (sperren)
        for (const int i : sperren->linie)
            if (i >= 0 && sperrt(static_cast<std::size_t>(i))) return false;
    bool naeher = true;
    JedeLinie(r, static_cast<int>(std::ceil(d)), [&](std::size_t i) {
        if (sperrt(i)) {
            naeher = false;
            if (sperren) {
                sperren->linie[sperren->naechste] = static_cast<int>(i);
                // The four places are used in a ring: 0, 1, 2, 3, then 0 again.
                sperren->naechste = (sperren->naechste + 1) % 4;
            }
        }
        return naeher;
    });
    return naeher;
}

double TFiguren::FremdAbstand(platform::Punkt p, const std::vector<int>& eigen, double grenze) const
{
    double d = grenze;
    FremdAbstaende({&p, 1}, eigen, {&grenze, 1}, {&d, 1});
    return d;
}

// The bounds and results need an entry for each point. The result is the bound itself where no
// foreign line lies nearer.
void TFiguren::FremdAbstaende(std::span<const platform::Punkt> p, const std::vector<int>& eigen,
                              std::span<const double> grenzen, std::span<double> abstaende) const
{
    // The points in groups within a cell of each other; the other figures' lines of the cells
    // within a growing distance of a group's box gathered, until a line lies within it of each
    // point: among many lines the nearest is near.
    std::vector<char>& fertig = fertig_;
    std::vector<std::size_t>& gruppe = gruppe_;
    fertig.assign(p.size(), 0);
    // Sized at the first call only; sammlung_ counts on across calls, so old marks never match a
    // new gathering.
    if (genommen_.size() != linien_.size()) genommen_.assign(linien_.size(), -1);
    for (std::size_t a = 0; a < p.size(); ++a) {
        if (fertig[a]) continue;
        TTextRahmen box{p[a].x, p[a].y, p[a].x, p[a].y};
        double bis = grenzen[a];
        gruppe.assign(1, a);
        fertig[a] = 1;
        for (std::size_t b = a + 1; b < p.size(); ++b) {
            if (fertig[b]) continue;
            const TTextRahmen v{std::min(box.links, p[b].x), std::min(box.oben, p[b].y), std::max(box.rechts, p[b].x),
                                std::max(box.unten, p[b].y)};
            // A point joins only if the group's box stays within 16 pixels each way; otherwise it
            // waits for a later group.
            if (v.rechts - v.links > Zelle || v.unten - v.oben > Zelle) continue;
            box = v, bis = std::max(bis, grenzen[b]);
            gruppe.push_back(b);
            fertig[b] = 1;
        }
        std::size_t offen = gruppe.size();
        // The reach doubles up to the group's largest bound: 8, 16, 30 for a bound of 30. At that
        // reach each open point meets its own bound, so the loop ends.
        for (double weit = std::min(bis, static_cast<double>(Zelle) / 2); offen > 0; weit = std::min(bis, 2 * weit)) {
            nahe_.clear();
            const int nr = sammlung_++;
            JedeLinie(box, static_cast<int>(std::ceil(weit)), [&](std::size_t i) {
                if (genommen_[i] == nr) return true;
                genommen_[i] = nr;
                if (std::find(eigen.begin(), eigen.end(), figurVon_[i]) == eigen.end()) {
                    const auto& [a, b] = linien_[i];
                    nahe_.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), static_cast<int>(i)});
                }
                return true;
            });
            for (std::size_t g = 0; g < offen;) {
                const std::size_t j = gruppe[g];
                const TTextRahmen punkt{p[j].x, p[j].y, p[j].x, p[j].y};
                // The gathering is complete only up to weit, so a distance is final only below it.
                // With the bound 30 and the nearest line at 12, the round at 8 finds nothing and
                // leaves the point open; the round at 16 settles it at 12.
                const double w = std::min(grenzen[j], weit);
                double d2 = w * w;
                for (const TNahe& n : nahe_) {
                    if (d2 == 0.0) break;
                    const long long gx = std::max({n.links - p[j].x, 0, p[j].x - n.rechts});
                    const long long gy = std::max({n.oben - p[j].y, 0, p[j].y - n.unten});
                    if (static_cast<double>(gx * gx + gy * gy) < d2) {
                        const TLinie& l = linien_[static_cast<std::size_t>(n.linie)];
                        d2 = std::min(d2, Abstand2(punkt, l.first, l.second));
                    }
                }
                if (d2 < w * w || w >= grenzen[j]) {
                    abstaende[j] = std::sqrt(d2);
                    // The last open point moves into this place, so g stays put to ask it next.
                    std::swap(gruppe[g], gruppe[--offen]);
                } else {
                    ++g;
                }
            }
        }
    }
}

} // namespace rahmex
