#include "rahmex/model/ModellLeser.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/ModellSaetze.h"
#include "rahmex/model/Stablaenge.h"

namespace rahmex {

namespace F = ModellDateiFormat;

namespace {

using platform::LeserLE;

class Leser {
public:
    Leser(LeserLE& l, ModellPuffer& m, LeseInfo& info) : l_(l), m_(m), info_(info) {}

    LeseStatus LiesAlles()
    {
        std::int32_t kennung = 0;
        if (!l_.I32(kennung) || kennung != F::Kennung) return LeseStatus::FalscheKennung;
        if (!l_.I32(info_.Version)) return LeseStatus::Lesefehler;
        if (info_.Version > F::Version) return LeseStatus::ZuNeueVersion;
        v_ = std::max(info_.Version, F::AeltesteVersion);
        const bool ok = l_.KurzText(info_.Bezeichnung, F::BezeichnungLaenge) && Knoten() && Staebe() &&
                        Querschnitte() && Kriterien() && Lastverlaeufe() && Lastfaelle() && Kombinationen() &&
                        (v_ < 101 || Knotenlasten()) && (v_ < 103 || Baustoffe()) && (v_ < 108 || Federn());
        return ok ? LeseStatus::Ok : LeseStatus::Lesefehler;
    }

private:
    // A count, then as many records of at least `minSatz` bytes each, read by `lies` into new
    // items of `liste`.
    template <class T, class LiesSatz>
    bool Abschnitt(platform::Sammlung<T>& liste, std::size_t minSatz, LiesSatz lies)
    {
        int n = 0;
        if (!LiesAnzahl(l_, n, minSatz)) return false;
        for (int i = 0; i < n; ++i)
            if (!lies(liste.Add())) return false;
        return true;
    }

    bool Knoten()
    {
        return Abschnitt(m_.Knoten, v_ >= 102 ? F::KnotenSatz : F::KnotenSatz - 16,
                         [this](TKnoten& k) { return Lies(l_, k, v_); });
    }

    bool Staebe()
    {
        return Abschnitt(m_.Staebe, v_ >= 109 ? F::StabSatz : F::StabSatz - 4, [this](TStab& s) {
            if (!Lies(l_, s, v_)) return false;
            Repariere(s);
            return true;
        });
    }

    // Length from the end nodes, end conditions as 0 and 1 (every value other than 0 means
    // connected), load cases of the loads, largest loads read.
    void Repariere(TStab& s)
    {
        s.LGes = Laenge(s);
        for (int j = 1; j <= 3; ++j) {
            s.TypAnf[j] = s.TypAnf[j] != 0 ? 1 : 0;
            s.TypEnd[j] = s.TypEnd[j] != 0 ? 1 : 0;
        }
        for (auto& b : s.Last1F) Repariere(*b, s);
    }

    // Distance of the end nodes; 0 while a node reference is invalid (the model check rejects it).
    double Laenge(const TStab& s) const
    {
        if (!m_.Knoten.Gueltig(s.KnA) || !m_.Knoten.Gueltig(s.KnE)) return 0.0;
        const TKnoten& a = m_.Knoten[s.KnA];
        const TKnoten& e = m_.Knoten[s.KnE];
        return std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
    }

    void Repariere(TBelastung& b, const TStab& s)
    {
        if (b.Lastfall == 0) b.Lastfall = 1;
        if (b.IstFederOderBettung()) b.Lastfall = 0;
        if (b.IstLinienlast()) {
            Erhoehe(info_.MaxLinienlast, std::fabs(b.Wert1));
            Erhoehe(info_.MaxLinienlast, std::fabs(Endordinate(b, s, m_.Knoten)));
        } else if (IstKomponentenkraft(b.Typ)) {
            Erhoehe(info_.MaxEinzellast, std::fabs(b.Wert1));
            Erhoehe(info_.MaxEinzellast, std::fabs(b.Wert2));
        } else if (IstSchraegkraft(b.Typ)) {
            Erhoehe(info_.MaxEinzellast, std::fabs(b.Wert1));
        }
    }

    static void Erhoehe(double& max, double w)
    {
        if (w > max) max = w;
    }

    bool Querschnitte()
    {
        return Abschnitt(m_.Querschnitte, QuerschnittSatz(v_), [this](TQuerschnitt& q) {
            if (!Lies(l_, q, v_)) return false;
            // Two zeros stay in place: exchanging them would only flip the signs of the zeros.
            if (q.eps[3] == 4.0 * q.eps[5] && q.eps[3] != 0.0) std::swap(q.eps[3], q.eps[5]);
            if (q.ExtraVar[4] == 0.0) q.ExtraVar[4] = GAUnbegrenzt;
            return true;
        });
    }

    bool Kriterien()
    {
        // Versions before 101 keep the criteria of a new model.
        TBerechnungsparameter& p = m_.Parameter;
        if (v_ >= 101 && !Lies(l_, p, v_)) return false;
        // Every history holds AnzLastschritte + 1 values: bound it before anything is allocated.
        // A file needs one load step at least.
        return p.AnzLastschritte >= 1 && p.AnzLastschritte <= MaxLastschritte;
    }

    bool Lastverlaeufe()
    {
        const int anz = m_.Parameter.AnzLastschritte;
        if (v_ >= 106) {
            m_.Lastverlaeufe.Clear(); // the stored histories replace that of a new model
            return Abschnitt(m_.Lastverlaeufe, LastverlaufSatz(anz),
                             [this, anz](TLastverlauf& h) { return Lies(l_, h, anz); });
        }
        if (v_ >= 101) {
            // The single stored history replaces the arrays of the first one.
            if (m_.Lastverlaeufe.Leer()) m_.Lastverlaeufe.Add();
            return Lies(l_, m_.Lastverlaeufe[0], anz);
        }
        return true;
    }

    bool Lastfaelle()
    {
        m_.Lastfaelle.Clear();
        return Abschnitt(m_.Lastfaelle, v_ >= 104 ? F::LastfallSatz : F::LastfallSatz - 4, [this](TLastfall& lf) {
            if (!Lies(l_, lf, v_)) return false;
            lf.Anzeige = true;
            return true;
        });
    }

    bool Kombinationen()
    {
        std::int32_t gezaehlt = 0;
        if (v_ < 101) return l_.I32(gezaehlt); // the count without records
        return Abschnitt(m_.LFKombis, F::NameLaenge + 1 + 4 + 4, [this](TLFKombi& k) {
            if (!Lies(l_, k)) return false;
            k.Anzeige = false;
            if (k.Name == SprachText("LFK", "LCC")) k.Name.clear();
            return true;
        });
    }

    bool Knotenlasten()
    {
        return Abschnitt(m_.Knotenlasten, F::KnotenlastSatz,
                         [this](TKnotenlast& k) { return Lies(l_, k); });
    }

    bool Baustoffe()
    {
        return Abschnitt(m_.Baustoffe, F::BaustoffSatzMin, [this](sektra2::TMaterial& m) {
            if (!Lies(l_, m)) return false;
            if (m.Typ == sektra2::Materialgesetz::ParabelRechteck) m.EModul = std::fabs(m.PRL[1] / m.PRL[2] * m.PRL[3]);
            return true; // a table of fewer than two points is named by the model check
        });
    }

    bool Federn()
    {
        return Abschnitt(m_.Federn, F::FederSatz, [this](TFeder& f) { return Lies(l_, f); });
    }

    LeserLE& l_;
    ModellPuffer& m_;
    LeseInfo& info_;
    int v_ = F::Version;
};

} // namespace

LeseStatus LiesModell(LeserLE& l, ModellPuffer& m, LeseInfo& info)
{
    info = LeseInfo{};
    return Leser(l, m, info).LiesAlles();
}

bool LiesBeschriftungen(LeserLE& l, platform::Sammlung<TBeschriftung>& liste)
{
    int n = 0;
    if (!LiesAnzahl(l, n, F::BeschriftungsSatz)) return false;
    for (int i = 0; i < n; ++i) {
        TBeschriftung& b = liste.Add();
        if (!Lies(l, b)) return false;
        if (b.AnzPunkte == 0) b.AnzPunkte = 1;
    }
    return true;
}

} // namespace rahmex
