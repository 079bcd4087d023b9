/*
 * Moves section data between objects and the sequential records of the file. Field order and width
 * are the format itself, so a changed writer needs the same change in its reader and in the
 * matching minimum size. Readers check counts before filling arrays, stop at the first failed
 * read, put the reason in f and return false; the object may then be partly filled. Fields that an
 * older version lacks keep the value the object had before, unless they are derived.
 */
#include "sektra2/engine/QuerschnittsSaetze.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace sektra2 {

namespace {

constexpr std::size_t NamenFeld = 40;

// Returns false so that a reader can report and leave in one statement, return Ende(f).
bool Ende(Lesefehler& f)
{
    f = DateiendeFehler();
    return false;
}

bool Reals(platform::LeserLE& l, double* ziel, int n)
{
    for (int i = 0; i < n; ++i)
        if (!l.F64(ziel[i])) return false;
    return true;
}

void SchreibeReals(platform::SchreiberLE& s, const double* quelle, int n)
{
    for (int i = 0; i < n; ++i) s.F64(quelle[i]);
}

// Parameters of a type 2 law of version 201 that the file does not hold.
void LeiteAltePRLAb(TMaterial& m)
{
    auto& p = m.PRL;
    p[13] = p[3];
    p[4] = p[1];
    // Truncation is towards zero: p[2] = -3.5 gives -8.5 and then -8, while p[12] = 3.5 gives 8.5
    // and then 8 below.
    p[5] = std::trunc(p[2] - 5.0);
    p[14] = p[11];
    p[15] = std::trunc(p[12] + 5.0);
}

} // namespace

Lesefehler DateiendeFehler()
{
    return {"Lesen über das Dateiende hinaus", "Read beyond end of file"};
}

void Schreibe(platform::SchreiberLE& s, const TGruppe& g)
{
    const int n = g.AnzahlEcken();
    s.I32(g.MatNr);
    s.F64(g.Eps0);
    s.F64(g.ky);
    s.F64(g.kz);
    s.I32(g.Polygonart);
    s.I32(n);
    for (int k = 1; k <= n; ++k) s.I32(g.NrPkt[static_cast<std::size_t>(k)]);
}

bool Lies(platform::LeserLE& l, TGruppe& g, int v, Lesefehler& f)
{
    std::int32_t n = 0;
    if (!l.I32(g.MatNr) || !l.F64(g.Eps0)) return Ende(f);
    if (v > 200 && !(l.F64(g.ky) && l.F64(g.kz))) return Ende(f);
    if (!l.I32(g.Polygonart) || !l.I32(n)) return Ende(f);
    // Checked before the loop below, which would otherwise write past the end of NrPkt on a
    // damaged count.
    if (n < 3 || n > MaxEcken) {
        f = {"Polygon mit " + std::to_string(n) + " Ecken (zulässig sind 3 bis " + std::to_string(MaxEcken) + ")",
             "Polygon with " + std::to_string(n) + " corners (3 to " + std::to_string(MaxEcken) + " allowed)"};
        return false;
    }
    // Element 0 holds the count and the corners start at 1; the closing corner is not in the file,
    // so Schliessen restores it once all are read.
    g.NrPkt[0] = n;
    for (int k = 1; k <= n; ++k)
        if (!l.I32(g.NrPkt[static_cast<std::size_t>(k)])) return Ende(f);
    g.Schliessen();
    return true;
}

void Schreibe(platform::SchreiberLE& s, const TPkt& p)
{
    s.F64(p.yReal);
    s.F64(p.zReal);
    s.F64(p.Flaeche);
    s.I32(p.BewGr);
}

bool Lies(platform::LeserLE& l, TPkt& p, Lesefehler& f)
{
    if (!(l.F64(p.yReal) && l.F64(p.zReal) && l.F64(p.Flaeche) && l.I32(p.BewGr))) return Ende(f);
    return true;
}

void Schreibe(platform::SchreiberLE& s, const TBewGr& b)
{
    s.F64(b.Eps0);
    s.F64(b.ky);
    s.F64(b.kz);
    s.I32(b.MatNr);
}

bool Lies(platform::LeserLE& l, TBewGr& b, int v, Lesefehler& f)
{
    if (!l.F64(b.Eps0)) return Ende(f);
    if (v > 200 && !(l.F64(b.ky) && l.F64(b.kz))) return Ende(f);
    if (!l.I32(b.MatNr)) return Ende(f);
    return true;
}

void Schreibe(platform::SchreiberLE& s, const TMaterial& m)
{
    s.KurzText(m.Name, NamenFeld);
    s.U8(m.Beton ? 1 : 0);
    // The reader skips this byte, so its value has no effect on loading, but it must be written to
    // keep Typ at offset 43 (41 name, 1 flag, 1 skipped).
    s.U8(static_cast<std::uint8_t>(std::bit_cast<std::uint64_t>(m.EModul) & 0xFF));
    s.I32(m.Typ);
    switch (m.Typ) {
    case Materialgesetz::Linear: s.F64(m.EModul); break;
    case Materialgesetz::ParabelRechteck: SchreibeReals(s, &m.PRL[1], 20); break;
    case Materialgesetz::Tabelle: {
        // Count and pairs use the same clamped n, so a pAnz out of range can neither overrun px
        // and py nor shift the fields that follow.
        const int n = std::clamp(m.pAnz, 0, MaxTabellenPunkte);
        s.I32(n);
        s.I32(m.Spline);
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            s.F64(m.px[i]);
            s.F64(m.py[i]);
        }
        break;
    }
    case Materialgesetz::BetonEC2: SchreibeReals(s, &m.PEC2[1], 20); break;
    default: break;
    }
    SchreibeReals(s, &m.MWB[1], 10);
}

bool Lies(platform::LeserLE& l, TMaterial& m, int v, Lesefehler& f)
{
    // Tested first so that a truncated file is reported as such; a KurzText failure after this
    // means a bad name.
    if (l.Rest() < 1 + NamenFeld) return Ende(f);
    if (!l.KurzText(m.Name, NamenFeld)) {
        f = {"Ungültiger Name eines Baustoffs", "Invalid name of a material"};
        return false;
    }
    std::uint8_t beton = 0;
    if (!l.U8(beton) || !l.Ueberspringe(1) || !l.I32(m.Typ)) return Ende(f);
    m.Beton = beton != 0;
    switch (m.Typ) {
    case Materialgesetz::Linear:
        if (!l.F64(m.EModul)) return Ende(f);
        break;
    case Materialgesetz::ParabelRechteck:
        // Only this version has the short form of seven values, in an order of its own and with
        // MWB[1] and MWB[2] included; older and newer ones hold all 20 parameters.
        if (v == 201) {
            auto& p = m.PRL;
            if (!(l.F64(p[1]) && l.F64(p[2]) && l.F64(p[11]) && l.F64(p[12]) && l.F64(p[3]) && l.F64(m.MWB[1]) &&
                  l.F64(m.MWB[2])))
                return Ende(f);
            LeiteAltePRLAb(m);
        } else if (!Reals(l, &m.PRL[1], 20)) {
            return Ende(f);
        }
        // Not stored for this law, so computed here: PRL[1] = -20, PRL[2] = -2 and PRL[3] = 2 give
        // 20. PRL[2] = 0 gives infinity or NaN, caught below.
        m.EModul = std::fabs(m.PRL[1] / m.PRL[2] * m.PRL[3]);
        // A law without its strain parameter has no initial modulus.
        if (!std::isfinite(m.EModul)) m.EModul = 0.0;
        break;
    case Materialgesetz::Tabelle: {
        std::int32_t n = 0;
        if (!l.I32(n) || !l.I32(m.Spline)) return Ende(f);
        if (n < 0 || n > MaxTabellenPunkte) {
            f = {"Punkttabelle mit " + std::to_string(n) + " Punkten (zulässig sind höchstens " +
                     std::to_string(MaxTabellenPunkte) + ")",
                 "Point table with " + std::to_string(n) + " points (at most " + std::to_string(MaxTabellenPunkte) +
                     " allowed)"};
            return false;
        }
        m.pAnz = n;
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            if (!(l.F64(m.px[i]) && l.F64(m.py[i]))) return Ende(f);
        break;
    }
    case Materialgesetz::BetonEC2:
        if (!Reals(l, &m.PEC2[1], 20)) return Ende(f);
        break;
    default: break;
    }
    if (v > 201 && !Reals(l, &m.MWB[1], 10)) return Ende(f);
    return true;
}

void Schreibe(platform::SchreiberLE& s, const TLast& last)
{
    s.F64(last.N);
    s.F64(last.My);
    s.F64(last.Mz);
    s.I32(last.BzgPkt);
    s.F64(last.BzgPkty);
    s.F64(last.BzgPktz);
}

bool Lies(platform::LeserLE& l, TLast& last, Lesefehler& f)
{
    if (!(l.F64(last.N) && l.F64(last.My) && l.F64(last.Mz) && l.I32(last.BzgPkt) && l.F64(last.BzgPkty) &&
          l.F64(last.BzgPktz)))
        return Ende(f);
    return true;
}

// With ky and kz the fixed part is 4 + 3·8 + 4 + 4 = 36 bytes, without them 20; three corners add
// 12.
std::size_t MinGroessePolygon(int v) { return (v > 200 ? 36 : 20) + 3 * 4; }
std::size_t MinGroessePunkt() { return 28; }
std::size_t MinGroesseGruppe(int v) { return v > 200 ? 28 : 12; }
// 47 = 41 name + 2 single bytes + 4 for Typ, the size for a Typ without law data; the ten MWB
// values add 80.
std::size_t MinGroesseMaterial(int v) { return 47 + (v > 201 ? 80 : 0); }
std::size_t MinGroesseLast() { return 44; }

} // namespace sektra2
