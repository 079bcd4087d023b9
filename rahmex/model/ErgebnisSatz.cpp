/*
 * Turns result sets into the bytes of the results file and back. The header has five numbers and
 * then 202 bytes per set; a set block has a count and 21 arrays for each bar, then summaries,
 * extremes and node values. Writer and reader use the same tables Arrays and Summen, so a new
 * order there changes the file format. A block stores neither its length nor the number of bars
 * and nodes: the caller supplies both numbers, and a later block is reached only by going through
 * those before it.
 */
#include "rahmex/model/ErgebnisSatz.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/core/LeserLE.h"
#include "platform/core/Win1252.h"
#include "rahmex/model/ErgebnisDatei.h"

namespace rahmex {

namespace F = ErgebnisFormat;

namespace {

// The 21 arrays of a bar in file order.
constexpr DArray TErgVektor::*Arrays[F::ArraysJeStab] = {
    &TErgVektor::x,  &TErgVektor::Qz,  &TErgVektor::GA,  &TErgVektor::Nx, &TErgVektor::EA, &TErgVektor::E0,
    &TErgVektor::My, &TErgVektor::EI,  &TErgVektor::kz,  &TErgVektor::RG, &TErgVektor::EB, &TErgVektor::phi,
    &TErgVektor::GLx, &TErgVektor::GLy, &TErgVektor::RO, &TErgVektor::RU, &TErgVektor::BO, &TErgVektor::BU,
    &TErgVektor::SO, &TErgVektor::SU,  &TErgVektor::Astot};

// The 17 summaries of a bar in file order.
constexpr TVektor6 TStab::*Summen[F::SummenJeStab] = {
    &TStab::Qz_Erg, &TStab::GA_Erg, &TStab::Nx_Erg, &TStab::EA_Erg, &TStab::E0_Erg, &TStab::My_Erg,
    &TStab::EI_Erg, &TStab::kz_Erg, &TStab::RG_Erg, &TStab::EB_Erg, &TStab::RO_Erg, &TStab::RU_Erg,
    &TStab::BO_Erg, &TStab::BU_Erg, &TStab::SO_Erg, &TStab::SU_Erg, &TStab::As_Erg};

// Widened to 64 bits before multiplying, so a large count cannot overflow. A negative count would
// become a huge number here, which is why LiesAnzahl tests the sign first.
constexpr std::uint64_t ArrayBytes(std::int32_t anzahl) { return static_cast<std::uint64_t>(anzahl) * 8; }

// Anzahl of the next bar; false when it is negative or its arrays do not fit the bytes left.
bool LiesAnzahl(ErgebnisQuelle& q, std::int32_t& anzahl)
{
    // Rest is asked after the count has been read, so it covers only what follows. A value costs
    // 21 * 8 = 168 bytes per bar: with 1000 bytes left a count of 5 (840) passes and 6 (1008)
    // fails, before memory is taken for it.
    return q.I32(anzahl) && anzahl >= 0 && F::ArraysJeStab * ArrayBytes(anzahl) <= q.Rest();
}

// Summaries, extremes and node values after the arrays.
constexpr std::uint64_t FesterTeil(int knoten, int staebe)
{
    // For 2 bars and 3 nodes: 2 * 816 + 14 * 8 + 3 * 48 = 1888 bytes.
    return F::SummenBytes * static_cast<std::uint64_t>(staebe) + 8 * F::Extreme +
           F::KnotenBytes * static_cast<std::uint64_t>(knoten);
}

std::span<const std::uint8_t> Bytes(const std::uint8_t* p, std::uint64_t n)
{
    return {p, static_cast<std::size_t>(n)};
}

// Fills up with zeros where an array is shorter than the count written before it, so the block
// keeps the length its count announces.
double Wert(const DArray& a, std::size_t i) { return i < a.size() ? a[i] : 0.0; }

constexpr std::uint8_t KennungsMarke[4] = {'R', 'x', 'I', 'd'};
// 1 + 84 = 85; the 16 bytes of mark, identity and check sum end exactly with the field of 101
// bytes.
constexpr std::size_t MarkeStelle = 1 + F::ZeitMitKennung; // in the field with its length byte

// FNV-1a over the mark and the identity's bytes.
std::uint32_t Pruefsumme(const std::uint8_t* marke)
{
    // Runs over 12 contiguous bytes, 4 of the mark and 8 of the identity; the unsigned product
    // wraps at 32 bits, as the hash requires.
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < 4 + 8; ++i) h = (h ^ marke[i]) * 16777619u;
    return h;
}

// The identity in a time stamp's field (length byte and Titelfeld bytes), 0 when it holds none.
std::uint64_t KennungIm(const std::uint8_t* feld)
{
    // A text longer than 84 bytes reaches into the place of the mark, so the bytes there are text.
    if (feld[0] > F::ZeitMitKennung) return 0;
    const std::uint8_t* m = feld + MarkeStelle;
    if (std::memcmp(m, KennungsMarke, sizeof KennungsMarke) != 0) return 0;
    platform::LeserLE l{std::span<const std::uint8_t>(m + 4, 8 + 4)};
    std::uint64_t kennung = 0;
    std::uint32_t summe = 0;
    // The check sum keeps leftover bytes that happen to look like the mark from passing as an
    // identity.
    if (!l.U64(kennung) || !l.U32(summe) || summe != Pruefsumme(m)) return 0;
    return kennung;
}

// A time stamp's field: the text as a short string, with the identity behind it when both fit.
void SchreibeZeitfeld(platform::SchreiberLE& w, const std::string& zeit, std::uint64_t kennung)
{
    const std::string t = platform::Utf8ZuW1252(zeit);
    // The field then holds the text alone, and reading it back gives Kennung 0.
    if (kennung == 0 || !ZeitFasstKennung(zeit)) {
        w.KurzText(zeit, F::Titelfeld);
        return;
    }
    // Mark and identity are put together in a writer of their own because Pruefsumme needs them in
    // one piece.
    platform::SchreiberLE k;
    k.Bytes(KennungsMarke, sizeof KennungsMarke);
    k.U64(kennung);
    w.U8(static_cast<std::uint8_t>(t.size()));
    w.Bytes(t.data(), t.size());
    // Zeros bring the mark to its fixed place whatever the text length: 19 bytes of text get 65
    // zeros. The test above keeps the difference from going below zero.
    w.Nullen(F::ZeitMitKennung - t.size());
    w.Bytes(k.Daten().data(), k.Groesse());
    w.U32(Pruefsumme(k.Daten().data()));
}

// Title and time stamp of one set from its bytes in the header.
bool LiesSatzTitel(std::span<const std::uint8_t, F::KopfJeSatz> b, TSavedErg& s)
{
    platform::LeserLE l{b};
    if (!l.KurzText(s.Bezeichnung, F::Titelfeld) || !l.KurzText(s.Berechnet_am, F::Titelfeld)) return false;
    s.Kennung = KennungIm(b.data() + 1 + F::Titelfeld);
    return true;
}

void SchreibeSatzTitel(platform::SchreiberLE& w, const TSavedErg& s)
{
    w.KurzText(s.Bezeichnung, F::Titelfeld);
    SchreibeZeitfeld(w, s.Berechnet_am, s.Kennung);
}

} // namespace

bool ZeitFasstKennung(const std::string& zeit)
{
    // Counts Windows-1252 bytes, as the field does; in UTF-8 an umlaut would count twice.
    return platform::Utf8ZuW1252(zeit).size() <= F::ZeitMitKennung;
}

// Writes the set into memory and reads it back, so cutting and conversion follow the same code as
// the file. Members the header does not hold keep their values from s.
TSavedErg WieImKopf(const TSavedErg& s)
{
    platform::SchreiberLE w;
    SchreibeSatzTitel(w, s);
    TSavedErg gelesen = s;
    LiesSatzTitel(std::span<const std::uint8_t, F::KopfJeSatz>(w.Daten().data(), F::KopfJeSatz), gelesen);
    return gelesen;
}

bool LiesKopfZahlen(ErgebnisQuelle& q, ErgebnisKopf& k)
{
    return q.I32(k.Magic) && q.I32(k.Version) && q.I32(k.Staebe) && q.I32(k.Knoten) && q.I32(k.Saetze);
}

bool LiesKopfTitel(ErgebnisQuelle& q, const ErgebnisKopf& k, std::vector<TSavedErg>& saetze)
{
    // On failure the vector may hold the sets read so far, so use it only after true.
    saetze.clear();
    // Tested before the loop: 1000 bytes left hold 4 sets (808 bytes), and a count of 5 (1010) is
    // refused.
    if (k.Saetze < 0 || static_cast<std::uint64_t>(k.Saetze) * F::KopfJeSatz > q.Rest()) return false;
    std::uint8_t b[F::KopfJeSatz];
    for (int i = 0; i < k.Saetze; ++i) {
        TSavedErg s;
        if (!q.Lies(b, sizeof b) || !LiesSatzTitel(b, s)) return false;
        s.Gespeichert = 1;
        s.Aktiv = 0;
        saetze.push_back(std::move(s));
    }
    return true;
}

// Reads the titles instead of seeking, so a broken string is noticed here too.
bool UeberspringeErgebnisKopf(ErgebnisQuelle& q, const ErgebnisKopf& k)
{
    std::vector<TSavedErg> titel;
    return LiesKopfTitel(q, k, titel);
}

void SchreibeErgebnisKopf(ErgebnisZiel& z, int staebe, int knoten, const std::vector<const TSavedErg*>& saetze)
{
    platform::SchreiberLE w;
    w.I32(ErgebnisDateiMagic);
    w.I32(ErgebnisDateiVersion);
    w.I32(staebe);
    w.I32(knoten);
    w.I32(static_cast<std::int32_t>(saetze.size()));
    for (const TSavedErg* s : saetze) SchreibeSatzTitel(w, *s);
    z.Schreibe(w);
}

bool UeberspringeErgebnisSatz(ErgebnisQuelle& q, int knoten, int staebe)
{
    for (int i = 0; i < staebe; ++i) {
        std::int32_t anzahl = 0;
        // Counts differ from bar to bar, so each must be read to find the next one.
        if (!LiesAnzahl(q, anzahl) || !q.Ueberspringe(F::ArraysJeStab * ArrayBytes(anzahl))) return false;
    }
    return q.Ueberspringe(FesterTeil(knoten, staebe));
}

bool KopiereErgebnisSatz(ErgebnisQuelle& q, ErgebnisZiel& z, ErgebnisPuffer& puffer, int knoten, int staebe)
{
    for (int i = 0; i < staebe; ++i) {
        std::int32_t anzahl = 0;
        if (!LiesAnzahl(q, anzahl)) return false;
        platform::SchreiberLE w;
        w.I32(anzahl);
        z.Schreibe(w);
        // Copied array by array as raw bytes, without decoding the values. Kopiere also reports a
        // failed write, which ends the copy early.
        for (int a = 0; a < F::ArraysJeStab; ++a)
            if (!q.Kopiere(z, puffer, ArrayBytes(anzahl))) return false;
    }
    return q.Kopiere(z, puffer, FesterTeil(knoten, staebe)) && z.Ok();
}

bool LiesErgebnisSatz(ErgebnisQuelle& q, ErgebnisPuffer& puffer, int knoten, int staebe, ErgebnisSatz& s)
{
    // Starts from an empty set; after false it may be partly filled.
    s = {};
    for (int i = 0; i < staebe; ++i) {
        std::int32_t anzahl = 0;
        if (!LiesAnzahl(q, anzahl)) return false;
        auto v = std::make_unique<TErgVektor>();
        v->SetzeAnzahl(anzahl);
        const std::uint64_t n = ArrayBytes(anzahl);
        for (auto feld : Arrays) {
            // The pointer is valid only until the next call of Platz, which may move the buffer.
            std::uint8_t* p = puffer.Platz(static_cast<std::size_t>(n));
            if (!q.Lies(p, static_cast<std::size_t>(n))) return false;
            platform::LeserLE l(Bytes(p, n));
            for (double& d : (*v).*feld) l.F64(d);
        }
        s.Vektoren.push_back(std::move(v));
    }
    const std::uint64_t rest = FesterTeil(knoten, staebe);
    // Tested before Platz, so the buffer does not grow for bytes the file does not have.
    if (rest > q.Rest()) return false;
    std::uint8_t* p = puffer.Platz(static_cast<std::size_t>(rest));
    if (!q.Lies(p, static_cast<std::size_t>(rest))) return false;
    platform::LeserLE l(Bytes(p, rest));
    s.Summen.resize(static_cast<std::size_t>(staebe));
    for (auto& summen : s.Summen)
        for (TVektor6& v : summen)
            for (double& d : v) l.F64(d);
    for (double& d : s.Extreme) l.F64(d);
    s.Knotenwerte.resize(static_cast<std::size_t>(knoten));
    for (auto& k : s.Knotenwerte)
        for (double& d : k) l.F64(d);
    // True only if the loops used up exactly the bytes FesterTeil counted.
    return l.AmEnde();
}

void SchreibeErgebnisSatz(ErgebnisZiel& z, const platform::Sammlung<TErgVektor>& vektoren,
                          const platform::Sammlung<TStab>& staebe, const std::array<double, 15>& maxima,
                          const platform::Sammlung<TKnoten>& knoten)
{
    const TErgVektor leer;
    for (int i = 0; i < staebe.Count(); ++i) {
        const TErgVektor& v = vektoren.Gueltig(i) ? vektoren[i] : leer;
        // A negative Anzahl is written as 0, because LiesAnzahl would reject the block.
        const std::int32_t anzahl = std::max(v.Anzahl, 0);
        platform::SchreiberLE w;
        w.I32(anzahl);
        for (auto feld : Arrays)
            for (std::size_t f = 0; f < static_cast<std::size_t>(anzahl); ++f) w.F64(Wert(v.*feld, f));
        z.Schreibe(w);
    }
    platform::SchreiberLE w;
    for (const auto& s : staebe)
        for (auto feld : Summen)
            for (double d : (*s).*feld) w.F64(d);
    // Writes indices 0 to 13 only; the largest support reaction at index 14 is not stored.
    for (int i = 0; i < F::Extreme; ++i) w.F64(maxima[static_cast<std::size_t>(i)]);
    for (const auto& k : knoten) {
        // The same order as in ErgebnisSatz::Knotenwerte.
        for (double d : {k->wX, k->wY, k->phiR, k->wX2, k->wY2, k->phiR2}) w.F64(d);
    }
    z.Schreibe(w);
}

void UebernehmeSummen(const std::array<TVektor6, F::SummenJeStab>& summen, TStab& s)
{
    for (std::size_t i = 0; i < summen.size(); ++i) s.*Summen[i] = summen[i];
}

} // namespace rahmex
