/*
 * Writes and reads the loading records of a model file as fixed sequences of fields without tags,
 * so each Lies must take the fields in the order and width its Schreibe put them. The writers know
 * one layout, the newest; the readers of criteria and load cases take the file version and branch
 * to older layouts. A load history does not store its own length: it follows from the number of
 * load steps in the criteria, which the caller must know first and pass in. Readers return false
 * at the first failed read and may leave the target partly filled.
 */
#include "rahmex/model/ModellSaetze.h"

#include <algorithm>
#include <cstdint>

// Records of the loading: criteria, load histories, load cases, combinations and nodal loads.
namespace rahmex {

namespace F = ModellDateiFormat;

using platform::LeserLE;
using platform::SchreiberLE;

namespace {

// Entries per history array: one more than the load steps, so 10 steps give 11 entries. The clamp
// keeps a negative count from wrapping round in the conversion to size_t; it then gives 1 entry.
std::size_t Werte(int anzLastschritte)
{
    return static_cast<std::size_t>(std::clamp(anzLastschritte, 0, MaxLastschritte)) + 1;
}

} // namespace

void Schreibe(SchreiberLE& w, const TBerechnungsparameter& p)
{
    w.I32(p.MinTeil);
    w.F64(p.LTeil);
    w.F64(p.MinTeilnachVerf);
    w.I32(p.VouteTeil);
    w.I32(p.Verf);
    w.I32(p.Steigung);
    w.I32(p.MaxVerfeinerung);
    w.I32(p.StabExtrapolation);
    w.I32(p.AnzItUeb);
    w.F64(p.KonvergenzUe);
    w.I32(p.AnzLastschritte);
    w.I32(p.AnzItLS);
    w.I32(p.AbbruchIteration);
    w.F64(p.KonvergenzFE1);
    w.F64(p.KonvergenzFE2);
    w.F64(p.Divergenz);
    w.Nullen(8 * F::KriterienReserveDouble);
    w.I32(p.LVSchwinden);
    w.I32(p.LVVorspannung);
    w.I32(p.LVKriechen);
    w.Nullen(4 * F::KriterienReserveInteger);
}

// For versions below 107 only eight criteria are read, in an order of their own (KonvergenzFE1
// stands before KonvergenzUe); the other members keep the values the caller put in p.
bool Lies(LeserLE& l, TBerechnungsparameter& p, int v)
{
    bool ok = false;
    if (v >= 107) {
        ok = LiesI32(l, p.MinTeil) && l.F64(p.LTeil) && l.F64(p.MinTeilnachVerf) && LiesI32(l, p.VouteTeil) &&
             LiesI32(l, p.Verf) && LiesI32(l, p.Steigung) && LiesI32(l, p.MaxVerfeinerung) &&
             LiesI32(l, p.StabExtrapolation) && LiesI32(l, p.AnzItUeb) && l.F64(p.KonvergenzUe) &&
             LiesI32(l, p.AnzLastschritte) && LiesI32(l, p.AnzItLS) && LiesI32(l, p.AbbruchIteration) &&
             l.F64(p.KonvergenzFE1) && l.F64(p.KonvergenzFE2) && l.F64(p.Divergenz) &&
             l.Ueberspringe(8 * F::KriterienReserveDouble) && LiesI32(l, p.LVSchwinden) &&
             LiesI32(l, p.LVVorspannung) && LiesI32(l, p.LVKriechen) &&
             l.Ueberspringe(4 * F::KriterienReserveInteger);
    } else { // versions 101 to 106
        ok = LiesI32(l, p.MinTeil) && LiesI32(l, p.Verf) && LiesI32(l, p.AnzItUeb) && l.F64(p.KonvergenzFE1) &&
             l.F64(p.KonvergenzUe) && l.F64(p.Divergenz) && LiesI32(l, p.AnzLastschritte) && LiesI32(l, p.AnzItLS);
    }
    // Werte would silently clamp a count outside this range, and the histories would then be sized
    // differently from what the criteria say, so such a record is refused.
    return ok && p.AnzLastschritte >= 0 && p.AnzLastschritte <= MaxLastschritte;
}

void Schreibe(SchreiberLE& w, const TLastverlauf& h, int anzLastschritte)
{
    const std::size_t n = Werte(anzLastschritte);
    w.I32(h.LastschrittTyp);
    // Arrays shorter than n are filled up with 0, longer ones are cut, so the record always has
    // the size LastverlaufSatz gives.
    for (std::size_t i = 0; i < n; ++i) w.F64(i < h.Lastschritte.size() ? h.Lastschritte[i] : 0.0);
    for (std::size_t i = 0; i < n; ++i) w.I32(i < h.LastschrittF.size() ? h.LastschrittF[i] : 0);
}

bool Lies(LeserLE& l, TLastverlauf& h, int anzLastschritte)
{
    const std::size_t n = Werte(anzLastschritte);
    // Checked before the arrays are sized, so a record cut short leaves h untouched.
    if (l.Rest() < LastverlaufSatz(anzLastschritte)) return false;
    if (!LiesI32(l, h.LastschrittTyp)) return false;
    h.Lastschritte.assign(n, 0.0);
    h.LastschrittF.assign(n, 0);
    for (double& d : h.Lastschritte)
        if (!l.F64(d)) return false;
    for (int& f : h.LastschrittF)
        if (!LiesI32(l, f)) return false;
    return true;
}

// 4 bytes for the type, then 8 for the factor and 4 for the integer of each entry: 10 steps give 4
// + 12 · 11 = 136 bytes.
std::size_t LastverlaufSatz(int anzLastschritte) { return 4 + 12 * Werte(anzLastschritte); }

void Schreibe(SchreiberLE& w, const TLastfall& lf)
{
    w.KurzText(lf.Name, F::NameLaenge);
    w.Bool(lf.Anzeige);
    w.Bool(lf.Belegt);
    w.Bool(lf.Berechnet);
    // Only the low byte fits here, so history 300 leaves 44; the full number follows as a 32-bit
    // integer, which is the one read from version 104 on.
    w.U8(static_cast<std::uint8_t>(lf.Lastverlauf & 0xFF));
    w.I32(lf.Lastverlauf);
}

bool Lies(LeserLE& l, TLastfall& lf, int v)
{
    std::uint8_t vierte = 0;
    if (!(l.KurzText(lf.Name, F::NameLaenge) && l.Bool(lf.Anzeige) && l.Bool(lf.Belegt) && l.Bool(lf.Berechnet) &&
          l.U8(vierte)))
        return false;
    if (v >= 104) return LiesI32(l, lf.Lastverlauf);
    lf.Lastverlauf = vierte; // older files keep the history in the fourth flag byte
    return true;
}

void Schreibe(SchreiberLE& w, const TLFKombi& k)
{
    const std::size_t anfang = w.Groesse();
    w.KurzText(k.Name, F::NameLaenge);
    // Copied out of the buffer before further writes: the first byte of the name record is
    // repeated after the three flags. Lies reads it only to move past it.
    const std::uint8_t namensLaenge = w.Daten()[anfang];
    w.Bool(k.Anzeige);
    w.Bool(k.Belegt);
    w.Bool(k.Berechnet);
    w.U8(namensLaenge);
    // Missing entries of damaged arrays are written as 0.
    const std::size_t n = static_cast<std::size_t>(std::max(k.AnzLF, 0));
    w.I32(static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) w.I32(i < k.LF.size() ? k.LF[i] : 0);
    for (std::size_t i = 0; i < n; ++i) w.F64(i < k.LF_F.size() ? k.LF_F[i] : 0.0);
}

bool Lies(LeserLE& l, TLFKombi& k)
{
    std::uint8_t namensLaenge = 0;
    int anz = 0;
    if (!(l.KurzText(k.Name, F::NameLaenge) && l.Bool(k.Anzeige) && l.Bool(k.Belegt) && l.Bool(k.Berechnet) &&
          l.U8(namensLaenge) && LiesAnzahl(l, anz, 12)))
        return false;
    // Sizes the arrays that the two loops below run over, so it must come before them. The 12
    // given to LiesAnzahl is the size of one entry, 4 bytes of load case and 8 of factor.
    k.SetzeAnzLF(anz);
    for (int& lf : k.LF)
        if (!LiesI32(l, lf)) return false;
    for (double& f : k.LF_F)
        if (!l.F64(f)) return false;
    return true;
}

void Schreibe(SchreiberLE& w, const TKnotenlast& k)
{
    w.KurzText(k.Kommentar, F::NameLaenge);
    for (int x : {k.Lastfall, k.Typ, k.KnNr}) w.I32(x);
    w.F64(k.Wert1);
}

bool Lies(LeserLE& l, TKnotenlast& k)
{
    return l.KurzText(k.Kommentar, F::NameLaenge) && LiesI32(l, k.Lastfall) && LiesI32(l, k.Typ) &&
           LiesI32(l, k.KnNr) && l.F64(k.Wert1);
}

} // namespace rahmex
