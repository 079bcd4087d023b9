/*
 * Turns each structural item into a flat run of bytes and back, by pairs of Schreibe and Lies that
 * must name the same fields in the same order, since nothing in the bytes marks a field. The
 * writers know one layout, the newest; readers that take a version v skip what older files lack,
 * and those fields keep the value the item came with. A reader stops at the first failure and
 * returns false, leaving the item partly filled, so the caller has to discard it.
 */
#include "rahmex/model/ModellSaetze.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// Records of the structure: nodes, bars with their loads, sections, materials, spring laws and
// annotations.
namespace rahmex {

namespace F = ModellDateiFormat;

using platform::LeserLE;
using platform::SchreiberLE;

namespace {

// Both bounds are inclusive and index the array directly: 1 to 20 reads 160 bytes and leaves
// element 0 alone.
bool LiesReals(LeserLE& l, double* werte, int von, int bis)
{
    for (int i = von; i <= bis; ++i)
        if (!l.F64(werte[i])) return false;
    return true;
}

void SchreibeReals(SchreiberLE& w, const double* werte, int von, int bis)
{
    for (int i = von; i <= bis; ++i) w.F64(werte[i]);
}

// Name field of a section: 100 characters from version 111, 40 before.
std::size_t QSName(int v) { return v >= 111 ? F::QSNameLaenge : F::NameLaenge; }

// ExtraVar slots stored: 50 from version 110, 20 from 105, none before.
int ExtraWerte(int v) { return v >= 110 ? 50 : v >= 105 ? 20 : 0; }

} // namespace

// Goes through a 32-bit variable so that the stored width doesn't depend on int; wert is unchanged
// on failure.
bool LiesI32(LeserLE& l, int& wert)
{
    std::int32_t x = 0;
    if (!l.I32(x)) return false;
    wert = x;
    return true;
}

bool LiesAnzahl(LeserLE& l, int& n, std::size_t minSatz)
{
    std::int32_t a = 0;
    if (!l.I32(a)) return false;
    // Bounds the count by the bytes left before anyone loops or allocates by it: with 100 bytes
    // left and records of at least 40, a count of 3 is refused. minSatz must not be 0.
    if (a < 0 || static_cast<std::size_t>(a) > l.Rest() / minSatz) return false;
    n = a;
    return true;
}

void Schreibe(SchreiberLE& w, const TKnoten& k)
{
    for (double d : {k.xReal, k.yReal, k.xS, k.yS, k.rS, k.alpha}) w.F64(d);
    for (int x : {k.Lagertyp, k.xT, k.yT, k.rT}) w.I32(x);
    w.F64(k.ABreiteX);
    w.F64(k.ABreiteY);
}

bool Lies(LeserLE& l, TKnoten& k, int v)
{
    for (double* d : {&k.xReal, &k.yReal, &k.xS, &k.yS, &k.rS, &k.alpha})
        if (!l.F64(*d)) return false;
    for (int* x : {&k.Lagertyp, &k.xT, &k.yT, &k.rT})
        if (!LiesI32(l, *x)) return false;
    // A node takes 80 bytes in the newest layout and 64 before version 102.
    return v < 102 || (l.F64(k.ABreiteX) && l.F64(k.ABreiteY)); // support widths from 102
}

void Schreibe(SchreiberLE& w, const TBelastung& b)
{
    w.I32(b.Lastfall);
    w.I32(b.Typ);
    for (double d : {b.Wert1, b.Wert2, b.xAnfg, b.xEnde}) w.F64(d);
}

bool Lies(LeserLE& l, TBelastung& b)
{
    return LiesI32(l, b.Lastfall) && LiesI32(l, b.Typ) && l.F64(b.Wert1) && l.F64(b.Wert2) && l.F64(b.xAnfg) &&
           l.F64(b.xEnde);
}

void Schreibe(SchreiberLE& w, const TStab& s)
{
    for (int x : {s.QNrA, s.QNrE, s.KnA, s.KnE}) w.I32(x);
    for (int x : s.TypAnf) w.I32(x);
    for (int x : s.TypEnd) w.I32(x);
    w.I32(s.StabTyp);
    // The count goes ahead of the loads because the reader needs it to know where the bar ends.
    w.I32(s.Last1F.Count());
    for (const auto& b : s.Last1F) Schreibe(w, *b);
}

bool Lies(LeserLE& l, TStab& s, int v)
{
    for (int* x : {&s.QNrA, &s.QNrE, &s.KnA, &s.KnE})
        if (!LiesI32(l, *x)) return false;
    for (int& x : s.TypAnf)
        if (!LiesI32(l, x)) return false;
    for (int& x : s.TypEnd)
        if (!LiesI32(l, x)) return false;
    if (v >= 109 && !LiesI32(l, s.StabTyp)) return false; // tension- and compression-only bars from 109
    int lasten = 0;
    // The smallest size passed is that of one load record, which has no optional parts: two
    // integers and four doubles, 40 bytes.
    if (!LiesAnzahl(l, lasten, F::StabLastSatz)) return false;
    for (int j = 0; j < lasten; ++j)
        if (!Lies(l, s.Last1F.Add())) return false;
    // Loads are appended, so the bar should come in without any; otherwise the old ones stay in
    // front.
    return true;
}

void Schreibe(SchreiberLE& w, const TQuerschnitt& q)
{
    w.KurzText(q.Name, F::QSNameLaenge);
    w.I32(q.Typ);
    for (double d : {q.EI, q.GA, q.EA, q.Breite, q.Hoehe, q.d1, q.d2, q.As1, q.As2, q.AsSeite}) w.F64(d);
    for (int x : {q.MaterialBeton, q.MaterialStahl, q.TypR}) w.I32(x);
    for (double e : q.eps) w.F64(e);
    w.KurzText(q.Sektra2Name, F::Sektra2NameLaenge);
    w.I32(q.BzgPktSektra2);
    w.I32(q.BzgPktR);
    // Writes the whole array, while the reader takes slots 1 to 50 of the newest layout; a change
    // of its size needs a new version step in ExtraWerte.
    for (double x : q.ExtraVar) w.F64(x);
}

bool Lies(LeserLE& l, TQuerschnitt& q, int v)
{
    if (!(l.KurzText(q.Name, QSName(v)) && LiesI32(l, q.Typ))) return false;
    for (double* d : {&q.EI, &q.GA, &q.EA, &q.Breite, &q.Hoehe, &q.d1, &q.d2, &q.As1, &q.As2, &q.AsSeite})
        if (!l.F64(*d)) return false;
    for (int* x : {&q.MaterialBeton, &q.MaterialStahl, &q.TypR})
        if (!LiesI32(l, *x)) return false;
    for (double& e : q.eps)
        if (!l.F64(e)) return false;
    if (!(l.KurzText(q.Sektra2Name, F::Sektra2NameLaenge) && LiesI32(l, q.BzgPktSektra2) && LiesI32(l, q.BzgPktR)))
        return false;
    // Slots beyond the version's count aren't touched: a version 105 file sets 1 to 20 and leaves
    // 21 to 50 as they were.
    for (int j = 1; j <= ExtraWerte(v); ++j)
        if (!l.F64(q.ExtraVar[j])) return false;
    return true;
}

std::size_t QuerschnittSatz(int v)
{
    // Must follow the reader above field by field: name with its length byte, Typ, ten doubles,
    // three integers, five strains, second name with its length byte, two integers, extra slots.
    // Before version 105, with a name field of 40, that is 186 bytes plus Sektra2NameLaenge.
    return QSName(v) + 1 + 4 + 80 + 12 + 40 + F::Sektra2NameLaenge + 1 + 8 + 8 * static_cast<std::size_t>(ExtraWerte(v));
}

void Schreibe(SchreiberLE& w, const sektra2::TMaterial& m)
{
    w.KurzText(m.Name, F::NameLaenge);
    w.Bool(m.Beton);
    // Taken from the lowest byte of EModul's bit pattern, so equal materials give equal bytes. The
    // reader drops the value but must still consume it.
    w.U8(static_cast<std::uint8_t>(std::bit_cast<std::uint64_t>(m.EModul) & 0xFF)); // byte without meaning
    w.I32(m.Typ);
    // Typ decides which block follows, so it is written first. Only the parameters of the active
    // law are stored: EModul, for instance, is lost for every kind but Linear.
    switch (m.Typ) {
    case sektra2::Materialgesetz::Linear:
        w.F64(m.EModul);
        break;
    case sektra2::Materialgesetz::ParabelRechteck:
        SchreibeReals(w, m.PRL.data(), 1, 20);
        break;
    case sektra2::Materialgesetz::Tabelle: {
        // The clamped count is written, not pAnz itself, so it matches the pairs that follow and
        // passes the reader's range test.
        const int n = std::clamp(m.pAnz, 0, sektra2::MaxTabellenPunkte);
        w.I32(n);
        w.I32(m.Spline);
        // Table points count from 0, unlike the parameter arrays, which are stored from element 1.
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            w.F64(m.px[i]);
            w.F64(m.py[i]);
        }
        break;
    }
    case sektra2::Materialgesetz::BetonEC2:
        SchreibeReals(w, m.PEC2.data(), 1, 20);
        break;
    default:
        break;
    }
    // Follows for every kind, also one the switch doesn't know, whose record then has no block of
    // its own; the reader mirrors this.
    SchreibeReals(w, m.MWB.data(), 1, 10);
}

bool Lies(LeserLE& l, sektra2::TMaterial& m)
{
    std::uint8_t ohneBedeutung = 0;
    if (!(l.KurzText(m.Name, F::NameLaenge) && l.Bool(m.Beton) && l.U8(ohneBedeutung) && LiesI32(l, m.Typ)))
        return false;
    switch (m.Typ) {
    case sektra2::Materialgesetz::Linear:
        if (!l.F64(m.EModul)) return false;
        break;
    case sektra2::Materialgesetz::ParabelRechteck:
        if (!LiesReals(l, m.PRL.data(), 1, 20)) return false;
        break;
    case sektra2::Materialgesetz::Tabelle:
        if (!(LiesI32(l, m.pAnz) && LiesI32(l, m.Spline))) return false;
        // Has to come before the loop, which uses the count from the file as the index limit for
        // px and py.
        if (m.pAnz < 0 || m.pAnz > sektra2::MaxTabellenPunkte) return false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(m.pAnz); ++i)
            if (!(l.F64(m.px[i]) && l.F64(m.py[i]))) return false;
        break;
    case sektra2::Materialgesetz::BetonEC2:
        if (!LiesReals(l, m.PEC2.data(), 1, 20)) return false;
        break;
    default:
        break;
    }
    return LiesReals(l, m.MWB.data(), 1, 10);
}

void Schreibe(SchreiberLE& w, const TFeder& f)
{
    w.KurzText(f.Name, F::NameLaenge);
    w.F64(f.FederD);
    w.F64(f.FederZ);
    w.I32(f.Typ);
    w.I32(f.AnzWerte);
    // All pairs are stored whatever AnzWerte says, which keeps the record at one fixed size.
    for (int i = 1; i <= F::FederWertePaare; ++i) {
        w.F64(f.WerteWeg[i]);
        w.F64(f.WerteKraft[i]);
    }
    w.I32(f.Spiegeln);
    w.I32(f.Benutzt);
}

bool Lies(LeserLE& l, TFeder& f)
{
    if (!(l.KurzText(f.Name, F::NameLaenge) && l.F64(f.FederD) && l.F64(f.FederZ) && LiesI32(l, f.Typ) &&
          LiesI32(l, f.AnzWerte)))
        return false;
    for (int i = 1; i <= F::FederWertePaare; ++i)
        if (!(l.F64(f.WerteWeg[i]) && l.F64(f.WerteKraft[i]))) return false;
    return LiesI32(l, f.Spiegeln) && LiesI32(l, f.Benutzt);
}

void Schreibe(SchreiberLE& w, const TBeschriftung& b)
{
    w.I32(b.Typ);
    w.I32(b.AnzPunkte);
    // As with the springs, the number of pairs is fixed and AnzPunkte is only carried along, so
    // the text always starts at the same offset.
    for (int i = 1; i <= F::BeschriftungsPaare; ++i) {
        w.F64(b.xR[i]);
        w.F64(b.yR[i]);
    }
    w.KurzText(b.txt, F::BeschriftungsTextLaenge);
    for (int e : b.Eigenschaften) w.I32(e);
}

bool Lies(LeserLE& l, TBeschriftung& b)
{
    if (!(LiesI32(l, b.Typ) && LiesI32(l, b.AnzPunkte))) return false;
    for (int i = 1; i <= F::BeschriftungsPaare; ++i)
        if (!(l.F64(b.xR[i]) && l.F64(b.yR[i]))) return false;
    if (!l.KurzText(b.txt, F::BeschriftungsTextLaenge)) return false;
    // The array's own length sets how many integers are read, as in the writer; resizing it
    // changes the file layout.
    for (int& e : b.Eigenschaften)
        if (!LiesI32(l, e)) return false;
    return true;
}

} // namespace rahmex
