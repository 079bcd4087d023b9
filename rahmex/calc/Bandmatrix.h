#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace rahmex {

// Positions of n nodes in the global system by reverse Cuthill–McKee over the given node pairs
// (the bars): neighbours in the frame get near positions whatever the user's numbering. Each
// connected part starts at a node of least degree far from the rest (pseudo-peripheral); ties go
// to the lower node number. Pairs with a node outside 0..n−1 are ignored.
std::vector<int> KnotenStellen(int n, const std::vector<std::pair<int, int>>& paare);

// Square matrix of order n with the half band width b, row by row: row r holds the columns
// r − b .. r + b (2b + 1 values).
struct Bandmatrix {
    int n = 0, b = 0;
    std::vector<double> a;

    void Dimensioniere(int ordnung, int bandbreite);
    bool ImBand(int r, int c) const { return c - r <= b && r - c <= b; }
    double& operator()(int r, int c)
    {
        return a[static_cast<std::size_t>(r) * static_cast<std::size_t>(2 * b + 1) + static_cast<std::size_t>(c - r + b)];
    }
    double operator()(int r, int c) const
    {
        return a[static_cast<std::size_t>(r) * static_cast<std::size_t>(2 * b + 1) + static_cast<std::size_t>(c - r + b)];
    }
    // The full matrix, row by row.
    std::vector<double> Dicht() const;
};

// Solves A·X = R by the elimination of SolveMatrixGauss (same pivot order, no row exchange)
// over the band only: the entries outside stay exact zeros there, so X is the same to the bit.
// A and R are overwritten. Where SolveMatrixGauss would repair a pivot by adding a row (which
// can widen the band), the solution is that of SolveMatrixGauss on the full matrix. Result as
// SolveMatrixGauss: 0 solved, 1 a value not finite, 2 singular. On a failure, fehlzeile (when given)
// receives the row whose pivot vanished or where a value first became infinite, else −1.
// nichtPositiv (when given) receives the number of pivots that are not positive as the
// elimination meets them (at least 1 when a pivot needed the repair, whose elimination does
// not count).
std::int32_t LoeseBandGauss(Bandmatrix& A, double* X, double* R, int* fehlzeile = nullptr,
                            int* nichtPositiv = nullptr);

} // namespace rahmex
