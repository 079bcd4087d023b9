#pragma once

#include <cmath>
#if defined(__GNUC__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "rahmex/calc/DreheVektor.h"

namespace rahmex {

// Two doubles side by side, two unit states of a sub-step in one instruction. Every lane is
// rounded as the same scalar operation, so the states come out as they would one by one.
#if defined(__GNUC__)
using Zweier = double __attribute__((vector_size(16)));
// The steps of the pairs stay in their caller's registers.
#define RAHMEX_ZWEIER_INLINE [[gnu::always_inline]] inline
#else
#define RAHMEX_ZWEIER_INLINE inline
struct Zweier {
    double v[2];
    Zweier() = default;
    Zweier(double a, double b) : v{a, b} {}
    double& operator[](int j) { return v[j]; }
    double operator[](int j) const { return v[j]; }
};
inline Zweier operator-(Zweier a) { return {-a[0], -a[1]}; }
#define RAHMEX_ZWEIER_OP(op)                                                                      \
    inline Zweier operator op(Zweier a, Zweier b) { return {a[0] op b[0], a[1] op b[1]}; }       \
    inline Zweier operator op(Zweier a, double b) { return {a[0] op b, a[1] op b}; }             \
    inline Zweier operator op(double a, Zweier b) { return {a op b[0], a op b[1]}; }             \
    inline Zweier& operator op##=(Zweier& a, Zweier b) { return a = a op b; }                    \
    inline Zweier& operator op##=(Zweier& a, double b) { return a = a op b; }
RAHMEX_ZWEIER_OP(+)
RAHMEX_ZWEIER_OP(-)
RAHMEX_ZWEIER_OP(*)
RAHMEX_ZWEIER_OP(/)
#undef RAHMEX_ZWEIER_OP
#endif

inline void DreheVektor(Zweier& x, Zweier& y, Zweier c, Zweier s)
{
    const Zweier xn = c * x - s * y;
    y = s * x + c * y;
    x = xn;
}

// KleineDrehung lane by lane (paar), or of lane 0 into both.
template <bool paar>
inline void KleineDrehung(Zweier winkel, Zweier& c, Zweier& s)
{
    DrehungsReihe(winkel, c, s);
    if constexpr (paar) {
#if defined(__GNUC__) && defined(__SSE2__)
        // both lanes small: one test
        const __m128d betrag = _mm_andnot_pd(_mm_set1_pd(-0.0), winkel);
        if (_mm_movemask_pd(_mm_cmplt_pd(betrag, _mm_set1_pd(kKleineDrehung))) == 3) return;
#endif
        for (int j = 0; j < 2; ++j)
            if (!(std::fabs(winkel[j]) < kKleineDrehung)) {
                c[j] = std::cos(winkel[j]);
                s[j] = std::sin(winkel[j]);
            }
    } else if (!(std::fabs(winkel[0]) < kKleineDrehung)) {
        c = Zweier{std::cos(winkel[0]), std::cos(winkel[0])};
        s = Zweier{std::sin(winkel[0]), std::sin(winkel[0])};
    }
}

} // namespace rahmex
