#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

namespace rahmex {

// Fixed array numbered from 1 to N, for the model's fields written [1..N].
template <class T, int N>
struct Feld1 {
    static_assert(N > 0);
    std::array<T, static_cast<std::size_t>(N)> w{};

    static constexpr int Anzahl = N;
    static constexpr bool Gueltig(int k) { return k >= 1 && k <= N; }

    T& operator[](int k)
    {
        assert(Gueltig(k));
        return w[static_cast<std::size_t>(k - 1)];
    }
    const T& operator[](int k) const
    {
        assert(Gueltig(k));
        return w[static_cast<std::size_t>(k - 1)];
    }

    void Fuelle(const T& t) { w.fill(t); }
    T* data() { return w.data(); }
    const T* data() const { return w.data(); }
    auto begin() { return w.begin(); }
    auto end() { return w.end(); }
    auto begin() const { return w.begin(); }
    auto end() const { return w.end(); }

    bool operator==(const Feld1&) const = default;
};

// Heap arrays of Double and Integer, indexed from 0, sized to the needed length.
using DArray = std::vector<double>;
using IArray = std::vector<int>;

// Fixed Double vectors of the model, numbered from 1.
using TVektor6 = Feld1<double, 6>;
using TVektor40 = Feld1<double, 40>;
using TVektor50 = Feld1<double, 50>;
// 6 x 6 matrix, both indexes from 1.
using TMatrix6x6 = Feld1<Feld1<double, 6>, 6>;

} // namespace rahmex
