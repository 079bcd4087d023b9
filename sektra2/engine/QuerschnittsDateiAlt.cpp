/*
 * Converts an older section file into the lists and parameters of the current model. AltLeser runs
 * through the bytes once in file order: title, polygons, materials, points, load cases,
 * parameters. What the old format lacks is derived on the way: reinforcement groups from the
 * points, initial strains from the materials, strain limits from the materials or defaults. The
 * first fault is kept in f_ and ends the run through a chain of false results.
 */
#include "sektra2/engine/QuerschnittsDatei.h"

#include "sektra2/engine/QuerschnittsGeometrie.h"

#include <cmath>
#include <memory>

// Reader of the older section format: 16-bit counts and indices (from 1), 6-byte reals.
namespace sektra2 {

namespace {

constexpr std::size_t TitelFeld = 65;
constexpr int AlteLastfaelle = 10;
// A name of one length byte and 40 characters, then six reals of 6 bytes: 77 bytes.
constexpr std::size_t GroesseMaterial = 41 + 6 * 6;
// Three reals and two 16-bit numbers: 22 bytes.
constexpr std::size_t GroessePunkt = 3 * 6 + 2 * 2;

class AltLeser {
public:
    AltLeser(std::span<const std::uint8_t> daten, const DateiInhalt& q) : l_(daten), q_(q) {}

    LeseBefund Lies()
    {
        LeseBefund b;
        b.AltesFormat = true;
        if (!LiesAlles()) {
            b.Status = LeseStatus::Fehler;
            b.Fehler = f_;
        }
        return b;
    }

private:
    // Returns false so that a read can be written as "value or Ende()" and the fault is recorded
    // in the same expression.
    bool Ende()
    {
        f_ = DateiendeFehler();
        return false;
    }
    bool U16(int& v)
    {
        std::uint16_t u = 0;
        if (!l_.U16(u)) return Ende();
        v = u;
        return true;
    }
    bool R(double& v) { return l_.Real48(v) || Ende(); }
    bool Anzahl(int& n, std::size_t minGroesse, const char* deutsch, const char* englisch)
    {
        if (!U16(n)) return false;
        // A 16-bit count cannot be negative, so the upper bound is enough.
        if (static_cast<std::size_t>(n) > l_.Rest() / minGroesse) {
            f_ = {std::string("Ungültige Anzahl ") + deutsch + ": " + std::to_string(n),
                  std::string("Invalid number of ") + englisch + ": " + std::to_string(n)};
            return false;
        }
        return true;
    }

    bool LiesAlles()
    {
        std::int32_t marke = 0;
        if (!l_.I32(marke)) return Ende();
        if (l_.Rest() < 1 + TitelFeld) return Ende();
        if (!l_.KurzText(q_.Titel, TitelFeld)) {
            f_ = {"Ungültiger Titel", "Invalid title"};
            return false;
        }
        // Zero serves as "not set yet": Materialien fills only limits that are still zero, and the
        // defaults further down replace those left over.
        q_.ParameterReal.fill(0.0);
        q_.ParameterInt.fill(0);
        auto& s = q_.Listen;
        s.Gruppe.Clear();
        if (!Polygone()) return false;
        s.Material.Clear();
        if (!Materialien()) return false;
        auto& p = q_.ParameterReal;
        if (p[1] == 0.0) p[1] = -3.5;
        if (p[2] == 0.0) p[2] = -2.0;
        if (p[3] == 0.0) p[3] = 5.0;  // steel tensile limit: positive
        s.Pkt.Clear();
        s.BewGr.Clear();
        // Group 0 exists before any point is read and has no material; points without a
        // reinforcement group refer to it.
        s.BewGr.Add().MatNr = -1;
        if (!Punkte()) return false;
        for (auto& g : s.Gruppe) {
            // Polygon indices are not checked until the end, hence the test before the material is
            // accessed.
            g->Eps0 = s.Material.Gueltig(g->MatNr) ? s.Material[g->MatNr].EpsV : 0.0;
            g->ky = g->kz = 0.0;
        }
        // The groups exist only after Punkte has run, so their strains cannot be set earlier.
        for (int i = 1; i < s.BewGr.Count(); ++i) {
            auto& b = s.BewGr[i];
            b.Eps0 = s.Material.Gueltig(b.MatNr) ? s.Material[b.MatNr].EpsV : 0.0;
            b.ky = b.kz = 0.0;
        }
        s.Last.Clear();
        // The load cases have no count in the file: exactly ten records are read, used or not.
        for (int i = 0; i < AlteLastfaelle; ++i) {
            auto a = std::make_unique<TLast>();
            if (!(R(a->N) && R(a->My) && R(a->Mz) && U16(a->BzgPkt) && R(a->BzgPkty) && R(a->BzgPktz))) return false;
            s.Last.Add(std::move(a));
        }
        int lastNr = 0;
        if (!(R(p[6]) && U16(lastNr) && R(p[7]) && U16(q_.ParameterInt[2]) && U16(q_.ParameterInt[3]) &&
              U16(q_.ParameterInt[4])))
            return false;
        // The file counts from 1, so a stored 0 becomes -1.
        q_.ParameterInt[1] = lastNr - 1;
        if (!PruefeIndizes(s, f_)) return false;
        PolygoneOrientieren(s.Gruppe, s.Pkt);
        return true;
    }

    bool Polygone()
    {
        int n = 0;
        // The smallest polygon has three header numbers and three corners of 2 bytes each, 12
        // bytes.
        if (!Anzahl(n, 3 * 2 + 3 * 2, "Polygone", "polygons")) return false;
        for (int i = 0; i < n; ++i) {
            auto g = std::make_unique<TGruppe>();
            int mat = 0, ecken = 0;
            if (!(U16(mat) && U16(g->Polygonart) && U16(ecken))) return false;
            // The corner count is checked before the loop below stores that many entries in NrPkt.
            if (ecken < 3 || ecken > MaxEcken) {
                f_ = {"Polygon mit " + std::to_string(ecken) + " Ecken (zulässig sind 3 bis " +
                          std::to_string(MaxEcken) + ")",
                      "Polygon with " + std::to_string(ecken) + " corners (3 to " + std::to_string(MaxEcken) +
                          " allowed)"};
                return false;
            }
            g->MatNr = mat - 1;
            g->NrPkt[0] = ecken;
            for (int k = 1; k <= ecken; ++k) {
                int nr = 0;
                if (!U16(nr)) return false;
                // A stored 0 becomes -1 here and is refused later by PruefeIndizes.
                g->NrPkt[static_cast<std::size_t>(k)] = nr - 1;
            }
            g->Schliessen();
            q_.Listen.Gruppe.Add(std::move(g));
        }
        return true;
    }

    // Expands six stored reals into the full parameter set of a parabola-rectangle law. With a =
    // 20, b = 2, e = 0.15 and f = 1, prl[1] is -20, prl[2] is -2, EModul is 10, prl[11] is 1.5 and
    // prl[5] is -7. The signs of a and b in the file do not matter.
    bool Materialien()
    {
        int n = 0;
        if (!Anzahl(n, GroesseMaterial, "Baustoffe", "materials")) return false;
        auto& par = q_.ParameterReal;
        for (int i = 0; i < n; ++i) {
            auto m = std::make_unique<TMaterial>();
            double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
            if (!l_.KurzText(m->Name, 40)) {
                f_ = {"Ungültiger Name eines Baustoffs", "Invalid name of a material"};
                return false;
            }
            if (!(R(a) && R(b) && R(c) && R(d) && R(e) && R(f))) return false;
            auto& prl = m->PRL;
            prl[1] = -std::fabs(a);
            prl[2] = -std::fabs(b);
            // The sign of c selects the limit it supplies: negative for compression, positive for
            // steel tension. The first material with a matching sign wins, as later ones find the
            // slot filled.
            if (c < 0.0) {
                if (par[1] == 0.0) par[1] = c;
                if (par[2] == 0.0) par[2] = prl[2];  // the strain of the peak
            } else if (c > 0.0 && par[3] == 0.0) {
                par[3] = c;
            }
            m->EpsV = d;
            prl[12] = e;
            // The kind is not stored; it follows from comparing the strain e with the peak strain
            // b, so 0.15 against 2 gives concrete.
            m->Beton = prl[12] < std::fabs(prl[2]);
            prl[3] = f;
            m->EModul = std::fabs(prl[1] / prl[2] * prl[3]);
            m->Typ = Materialgesetz::ParabelRechteck;
            prl[4] = prl[1];
            prl[5] = prl[2] - 5.0;
            prl[11] = prl[1] * prl[12] / prl[2];
            prl[13] = prl[3];
            prl[14] = prl[11];
            prl[15] = prl[12] + 5.0;
            q_.Listen.Material.Add(std::move(m));
        }
        return true;
    }

    bool Punkte()
    {
        int n = 0;
        if (!Anzahl(n, GroessePunkt, "Punkte", "points")) return false;
        auto& s = q_.Listen;
        for (int i = 0; i < n; ++i) {
            auto p = std::make_unique<TPkt>();
            int mat = 0, gruppe = 0;
            if (!(R(p->yReal) && R(p->zReal) && R(p->Flaeche) && U16(mat) && U16(gruppe))) return false;
            // Limits how far the group list can grow below: n points create at most n groups
            // besides group 0.
            if (gruppe > n) {
                f_ = {"Punkt " + std::to_string(i + 1) + ": Bewehrungsgruppe " + std::to_string(gruppe) +
                          " bei nur " + std::to_string(n) + " Punkten",
                      "Point " + std::to_string(i + 1) + ": reinforcement group " + std::to_string(gruppe) +
                          " with only " + std::to_string(n) + " points"};
                return false;
            }
            // Material 0 passes and becomes -1, which a group may carry.
            if (mat - 1 >= s.Material.Count()) {
                f_ = {"Punkt " + std::to_string(i + 1) + ": Baustoff " + std::to_string(mat) + " existiert nicht",
                      "Point " + std::to_string(i + 1) + ": material " + std::to_string(mat) + " does not exist"};
                return false;
            }
            while (s.BewGr.Count() <= gruppe) s.BewGr.Add().MatNr = -1;
            // The last point read for a group decides its material. A point in group 3 also
            // creates any missing groups before it, which keep -1 until a point of their own
            // arrives.
            if (gruppe > 0) s.BewGr[gruppe].MatNr = mat - 1;
            p->BewGr = gruppe;
            s.Pkt.Add(std::move(p));
        }
        return true;
    }

    platform::LeserLE l_;
    // Held by reference, so q must outlive the reader; its members are references too and can be
    // written through although q_ is const.
    const DateiInhalt& q_;
    Lesefehler f_;
};

} // namespace

LeseBefund LiesAltesFormat(std::span<const std::uint8_t> daten, const DateiInhalt& q)
{
    return AltLeser(daten, q).Lies();
}

} // namespace sektra2
