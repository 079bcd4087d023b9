/*
 * Numbers the nodes so that connected ones lie close together, and solves the resulting band
 * system by Gauss elimination without row exchange. KnotenStellen supplies the positions from
 * which a small band width follows, Bandmatrix stores just that band, and LoeseBandGauss
 * eliminates inside it. If a pivot is too small, the solver restores its input and hands the dense
 * matrix to SolveMatrixGauss. Matrix and right-hand side are consumed by the solution.
 */
#include "rahmex/calc/Bandmatrix.h"

#include <algorithm>
#include <cmath>

#include "tavolo/Gleichungsloeser.h"

namespace rahmex {
namespace {

constexpr double kKlein = 1e-20;

// Below the pivot limit of SolveMatrixGauss; a value that is not a number counts as below.
inline bool Klein(double v) { return !(std::fabs(v) >= kKlein); }

// Breadth-first levels from `start` within the unvisited nodes: the order of the visit
// (neighbours by rising degree, then number), the last level and the number of levels.
std::vector<int> Ebenen(int start, const std::vector<std::vector<int>>& nachbarn, const std::vector<char>& besucht,
                        std::vector<int>& letzteEbene, int& tiefe)
{
    std::vector<int> ordnung{start};
    // A copy, so that trial runs from several start nodes leave the caller's marks untouched.
    std::vector<char> drin(besucht);
    drin[static_cast<std::size_t>(start)] = 1;
    std::vector<int> ebene{start};
    tiefe = 0;
    while (!ebene.empty()) {
        ++tiefe;
        // Overwritten each round, so at the end it holds the last level that was not empty.
        letzteEbene = ebene;
        std::vector<int> naechste;
        for (int k : ebene)
            for (int m : nachbarn[static_cast<std::size_t>(k)])
                if (!drin[static_cast<std::size_t>(m)]) {
                    drin[static_cast<std::size_t>(m)] = 1;
                    naechste.push_back(m);
                    ordnung.push_back(m);
                }
        ebene = std::move(naechste);
    }
    return ordnung;
}

} // namespace

std::vector<int> KnotenStellen(int n, const std::vector<std::pair<int, int>>& paare)
{
    n = std::max(n, 0);
    std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(n));
    for (const auto& [a, e] : paare) {
        if (a < 0 || e < 0 || a >= n || e >= n || a == e) continue;
        nachbarn[static_cast<std::size_t>(a)].push_back(e);
        nachbarn[static_cast<std::size_t>(e)].push_back(a);
    }
    for (auto& l : nachbarn) {
        // Sorting by number lets unique drop repeated bars, so a degree counts distinct
        // neighbours. It also gives the stable sort below its tie order.
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
    }
    auto grad = [&](int k) { return nachbarn[static_cast<std::size_t>(k)].size(); };
    // Neighbours by rising degree, then number.
    for (auto& l : nachbarn)
        std::stable_sort(l.begin(), l.end(), [&](int x, int y) { return grad(x) < grad(y); });

    std::vector<char> besucht(static_cast<std::size_t>(n), 0);
    std::vector<int> folge;
    folge.reserve(static_cast<std::size_t>(n));
    for (;;) {
        int start = -1;
        // The strict comparison keeps the lower number on equal degree. One pass of the outer loop
        // handles one connected part, so `folge` ends with all n nodes; a node without bars forms
        // a part of its own.
        for (int k = 0; k < n; ++k)
            if (!besucht[static_cast<std::size_t>(k)] && (start < 0 || grad(k) < grad(start))) start = k;
        if (start < 0) break;
        // Pseudo-peripheral start: a node of least degree in the last level while the number
        // of levels grows.
        std::vector<int> letzte;
        int tiefe = 0;
        std::vector<int> ordnung = Ebenen(start, nachbarn, besucht, letzte, tiefe);
        for (int runde = 0; runde < 8; ++runde) {
            int kandidat = letzte.front();
            for (int k : letzte)
                if (grad(k) < grad(kandidat) || (grad(k) == grad(kandidat) && k < kandidat)) kandidat = k;
            std::vector<int> l;
            int t = 0;
            std::vector<int> o = Ebenen(kandidat, nachbarn, besucht, l, t);
            // Only a larger number of levels justifies the new start; otherwise the earlier order
            // stands.
            if (t <= tiefe) break;
            start = kandidat;
            tiefe = t;
            letzte = std::move(l);
            ordnung = std::move(o);
        }
        for (int k : ordnung) {
            besucht[static_cast<std::size_t>(k)] = 1;
            folge.push_back(k);
        }
    }
    std::vector<int> stelle(static_cast<std::size_t>(n), 0);
    // Reverses the visit order. For the pairs (0,2) and (2,1) the visit is 0, 2, 1, which gives
    // node 0 position 2, node 2 position 1 and node 1 position 0: each bar now joins adjacent
    // positions.
    for (int i = 0; i < n; ++i) stelle[static_cast<std::size_t>(folge[static_cast<std::size_t>(i)])] = n - 1 - i;
    return stelle;
}

void Bandmatrix::Dimensioniere(int ordnung, int bandbreite)
{
    n = std::max(ordnung, 0);
    // More than n − 1 diagonals on a side cannot exist: order 3 with width 5 gives b = 2.
    b = std::clamp(bandbreite, 0, std::max(n - 1, 0));
    a.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(2 * b + 1), 0.0);
}

std::vector<double> Bandmatrix::Dicht() const
{
    const std::size_t N = static_cast<std::size_t>(n);
    std::vector<double> d(N * N, 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = std::max(0, r - b); c <= std::min(n - 1, r + b); ++c)
            d[static_cast<std::size_t>(r) * N + static_cast<std::size_t>(c)] = (*this)(r, c);
    return d;
}

std::int32_t LoeseBandGauss(Bandmatrix& A, double* X, double* R, int* fehlzeile, int* nichtPositiv)
{
    const int N = A.n, b = A.b;
    if (fehlzeile != nullptr) *fehlzeile = -1;
    if (nichtPositiv != nullptr) *nichtPositiv = 0;
    auto zaehle = [nichtPositiv](double pivot) {
        if (nichtPositiv != nullptr && !(pivot > 0.0)) ++*nichtPositiv;
    };
    if (N <= 0 || !X || !R) return 1;
    auto bei = [fehlzeile](int i) {
        if (fehlzeile != nullptr) *fehlzeile = i;
    };
    // Kept for the full elimination, should a pivot need the repair.
    const std::vector<double> original = A.a;
    const std::vector<double> rechts(R, R + N);
    // Puts back A and R, which the band elimination has partly overwritten, before the full
    // elimination starts afresh.
    auto voll = [&]() -> std::int32_t {
        A.a = original;
        std::copy(rechts.begin(), rechts.end(), R);
        std::vector<double> d = A.Dicht();
        return SolveMatrixGauss(d.data(), X, R, N);
    };

    const int w = 2 * b + 1;
    double* a = A.a.data();
    auto at = [a, w, b](int r, int c) -> double& {
        // With b = 2, row 3 and column 4 lie at 3·5 + (4 − 3 + 2) = 18.
        return a[static_cast<std::size_t>(r) * static_cast<std::size_t>(w) + static_cast<std::size_t>(c - r + b)];
    };
    for (int i = 0; i + 1 < N; ++i) {
        zaehle(at(i, i));
        const int pEnde = std::min(N - 1, i + b);
        for (int p = i + 1; p <= pEnde; ++p) {
            const double api = at(p, i);
            if (api == 0.0) continue;
            if (Klein(at(i, i))) {
                bei(i);
                // A tiny positive pivot such as 1e-30 was not counted above but still counts as
                // not positive here.
                if (nichtPositiv != nullptr) *nichtPositiv = std::max(*nichtPositiv, 1);
                // The full elimination is tried only with at least two rows below row i: for N = 5
                // up to i = 2. Otherwise the system is reported as singular.
                if (i + 3 <= N && std::fabs(api) > kKlein) {
                    const std::int32_t e = voll();
                    if (e == 0) bei(-1);
                    return e;
                }
                return 2;
            }
            const double f = -api / at(i, i);
            if (!std::isfinite(f)) {
                bei(i);
                return 1;
            }
            at(p, i) = 0.0;
            // Points to where column 0 would lie, so zeile[c] is at(i, c). With i = 3 and b = 2
            // that is offset 14, in the row before, so only columns within the band may be read
            // through it.
            const double* zeile = &at(i, 0);
            double* ziel = &at(p, 0);
            // Row i ends at column i + b, and row p, at most b lower, covers those columns too, so
            // no value falls outside the band.
            for (int c = i + 1; c <= pEnde; ++c) ziel[c] += f * zeile[c];
            R[p] += f * R[i];
            if (!std::isfinite(R[p])) {
                bei(p);
                return 1;
            }
        }
    }

    zaehle(at(N - 1, N - 1));
    // The last pivot has no row below it, so the loop above did not test it.
    if (Klein(at(N - 1, N - 1))) {
        bei(N - 1);
        return 2;
    }
    X[N - 1] = R[N - 1] / at(N - 1, N - 1);
    if (!std::isfinite(X[N - 1])) {
        bei(N - 1);
        return 1;
    }
    // Back substitution from row N − 2 up to 0; for N = 1 the loop does not run.
    for (int i = N - 1; i-- > 0;) {
        double s = R[i];
        const double* zeile = &at(i, 0);
        const int cEnde = std::min(N - 1, i + b);
        for (int c = i + 1; c <= cEnde; ++c) s -= zeile[c] * X[c];
        X[i] = s / zeile[i];
        if (!std::isfinite(X[i])) {
            bei(i);
            return 1;
        }
    }
    return 0;
}

} // namespace rahmex
