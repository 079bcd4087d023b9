#pragma once

#include "rahmex/model/TStab.h"

namespace rahmex {

// Forces and loads of one state of the bar solve (the base state or unit state i) at the start
// of a sub-step.
struct Einheitskraefte {
    double Nx, Qz, My, nn, ff, nS, fS;
};

inline Einheitskraefte KraefteVon(const TStab& s, int i)
{
    return {s.Nx1[i], s.Qz1[i], s.My1[i], s.nn1[i], s.ff1[i], s.nS1[i], s.fS1[i]};
}

inline Einheitskraefte Grundkraefte(const TStab& s) { return {s.Nx, s.Qz, s.My, s.nn, s.ff, s.nS, s.fS}; }

inline void SetzeKraefte(TStab& s, int i, const Einheitskraefte& z)
{
    s.Nx1[i] = z.Nx;
    s.Qz1[i] = z.Qz;
    s.My1[i] = z.My;
    s.nn1[i] = z.nn;
    s.ff1[i] = z.ff;
    s.nS1[i] = z.nS;
    s.fS1[i] = z.fS;
}

} // namespace rahmex
