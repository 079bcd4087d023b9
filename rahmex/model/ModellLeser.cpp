#include "rahmex/model/ModellLeser.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellDateiFormat.h"

namespace rahmex {

namespace F = ModellDateiFormat;

namespace {

using platform::LeserLE;

bool I32(LeserLE& l, int& v)
{
    std::int32_t x = 0;
    if (!l.I32(x)) return false;
    v = x;
    return true;
}

// A count followed by records of at least `minSatz` bytes each: checked against the rest.
bool Anzahl(LeserLE& l, int& n, std::size_t minSatz)
{
    std::int32_t a = 0;
    if (!l.I32(a)) return false;
    if (a < 0 || static_cast<std::size_t>(a) > l.Rest() / minSatz) return false;
    n = a;
    return true;
}

class Leser {
public:
    Leser(LeserLE& l, ModellPuffer& m, LeseModus modus, LeseInfo& info)
        : l_(l), m_(m), datei_(modus == LeseModus::Datei), info_(info)
    {
    }

    LeseStatus Lies()
    {
        std::int32_t kennung = 0;
        if (!l_.I32(kennung) || kennung != F::Kennung) return LeseStatus::FalscheKennung;
        if (!l_.I32(info_.Version)) return LeseStatus::Lesefehler;
        if (info_.Version > F::Version) return LeseStatus::ZuNeueVersion;
        if (!datei_ && info_.Version != F::Version) return LeseStatus::Lesefehler;
        v_ = std::max(info_.Version, F::AeltesteVersion);
        const bool ok = l_.KurzText(info_.Bezeichnung, F::BezeichnungLaenge) && Knoten() && Staebe() &&
                        Querschnitte() && Kriterien() && Lastverlaeufe() && Lastfaelle() && Kombinationen() &&
                        (v_ < 101 || Knotenlasten()) && (v_ < 103 || Baustoffe()) && (v_ < 108 || Federn());
        return ok ? LeseStatus::Ok : LeseStatus::Lesefehler;
    }

private:
    bool Knoten()
    {
        int n = 0;
        if (!Anzahl(l_, n, v_ >= 102 ? F::KnotenSatz : F::KnotenSatz - 16)) return false;
        for (int i = 0; i < n; ++i) {
            TKnoten& k = m_.Knoten.Add();
            for (double* d : {&k.xReal, &k.yReal, &k.xS, &k.yS, &k.rS, &k.alpha})
                if (!l_.F64(*d)) return false;
            for (int* x : {&k.Lagertyp, &k.xT, &k.yT, &k.rT})
                if (!I32(l_, *x)) return false;
            if (v_ >= 102 && !(l_.F64(k.ABreiteX) && l_.F64(k.ABreiteY))) return false;
        }
        return true;
    }

    bool Staebe()
    {
        int n = 0;
        if (!Anzahl(l_, n, v_ >= 109 ? F::StabSatz : F::StabSatz - 4)) return false;
        for (int i = 0; i < n; ++i) {
            TStab& s = NeuerStab(m_.Staebe);
            for (int* x : {&s.QNrA, &s.QNrE, &s.KnA, &s.KnE})
                if (!I32(l_, *x)) return false;
            for (int j = 1; j <= 3; ++j)
                if (!I32(l_, s.TypAnf[j])) return false;
            for (int j = 1; j <= 3; ++j)
                if (!I32(l_, s.TypEnd[j])) return false;
            if (v_ >= 109 && !I32(l_, s.StabTyp)) return false;
            int lasten = 0;
            if (!Anzahl(l_, lasten, F::StabLastSatz)) return false;
            if (datei_) s.LGes = Laenge(s);
            for (int j = 0; j < lasten; ++j)
                if (!Last(s)) return false;
        }
        return true;
    }

    // Distance of the end nodes; 0 while a node reference is invalid (the model check rejects it).
    double Laenge(const TStab& s) const
    {
        if (!m_.Knoten.Gueltig(s.KnA) || !m_.Knoten.Gueltig(s.KnE)) return 0.0;
        const TKnoten& a = m_.Knoten[s.KnA];
        const TKnoten& e = m_.Knoten[s.KnE];
        return std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
    }

    bool Last(TStab& s)
    {
        TBelastung& b = s.Last1F.Add();
        if (!(I32(l_, b.Lastfall) && I32(l_, b.Typ) && l_.F64(b.Wert1) && l_.F64(b.Wert2) && l_.F64(b.xAnfg) &&
              l_.F64(b.xEnde)))
            return false;
        if (!datei_) return true;
        if (b.Lastfall == 0) b.Lastfall = 1;
        if (b.IstFederOderBettung()) b.Lastfall = 0;
        if (b.IstLinienlast()) {
            const double e = b.xEnde < 0.0 ? s.LGes : b.xEnde;
            Erhoehe(info_.MaxLinienlast, std::fabs(b.Wert1));
            Erhoehe(info_.MaxLinienlast, std::fabs((e - b.xAnfg) * b.Wert2 + b.Wert1));
        } else if (b.Typ >= Lastart::EinzelkraftLokalX && b.Typ <= Lastart::EinzelkraftGlobalY) {
            Erhoehe(info_.MaxEinzellast, std::fabs(b.Wert1));
            Erhoehe(info_.MaxEinzellast, std::fabs(b.Wert2));
        } else if (b.Typ == Lastart::EinzelkraftLokalSchraeg || b.Typ == Lastart::EinzelkraftGlobalSchraeg) {
            Erhoehe(info_.MaxEinzellast, std::fabs(b.Wert1));
        }
        return true;
    }

    static void Erhoehe(double& max, double w)
    {
        if (w > max) max = w;
    }

    bool Querschnitte()
    {
        const std::size_t name = v_ >= 111 ? F::QSNameLaenge : F::NameLaenge;
        const int extra = v_ >= 110 ? 50 : v_ >= 105 ? 20 : 0;
        const std::size_t satz = name + 1 + 4 + 80 + 12 + 40 + F::Sektra2NameLaenge + 1 + 8 +
                                 8 * static_cast<std::size_t>(extra);
        int n = 0;
        if (!Anzahl(l_, n, satz)) return false;
        for (int i = 0; i < n; ++i) {
            TQuerschnitt& q = m_.Querschnitte.Add();
            if (!(l_.KurzText(q.Name, name) && I32(l_, q.Typ))) return false;
            for (double* d : {&q.EI, &q.GA, &q.EA, &q.Breite, &q.Hoehe, &q.d1, &q.d2, &q.As1, &q.As2, &q.AsSeite})
                if (!l_.F64(*d)) return false;
            for (int* x : {&q.MaterialBeton, &q.MaterialStahl, &q.TypR})
                if (!I32(l_, *x)) return false;
            for (double& e : q.eps)
                if (!l_.F64(e)) return false;
            if (!(l_.KurzText(q.Sektra2Name, F::Sektra2NameLaenge) && I32(l_, q.BzgPktSektra2) &&
                  I32(l_, q.BzgPktR)))
                return false;
            for (int j = 1; j <= extra; ++j)
                if (!l_.F64(q.ExtraVar[j])) return false;
            if (datei_) {
                if (q.eps[3] == 4.0 * q.eps[5]) std::swap(q.eps[3], q.eps[5]);
                if (q.ExtraVar[4] == 0.0) q.ExtraVar[4] = GAUnbegrenzt;
            }
        }
        return true;
    }

    bool Kriterien()
    {
        TBerechnungsparameter& p = m_.Parameter;
        if (v_ >= 107) {
            if (!(I32(l_, p.MinTeil) && l_.F64(p.LTeil) && l_.F64(p.MinTeilnachVerf) && I32(l_, p.VouteTeil) &&
                  I32(l_, p.Verf) && I32(l_, p.Steigung) && I32(l_, p.MaxVerfeinerung) &&
                  I32(l_, p.StabExtrapolation) && I32(l_, p.AnzItUeb) && l_.F64(p.KonvergenzUe) &&
                  I32(l_, p.AnzLastschritte) && I32(l_, p.AnzItLS) && I32(l_, p.AbbruchIteration) &&
                  l_.F64(p.KonvergenzFE1) && l_.F64(p.KonvergenzFE2) && l_.F64(p.Divergenz) &&
                  l_.Ueberspringe(8 * F::KriterienReserveDouble) && I32(l_, p.LVSchwinden) &&
                  I32(l_, p.LVVorspannung) && I32(l_, p.LVKriechen) &&
                  l_.Ueberspringe(4 * F::KriterienReserveInteger)))
                return false;
        } else if (v_ >= 101) {
            if (!(I32(l_, p.MinTeil) && I32(l_, p.Verf) && I32(l_, p.AnzItUeb) && l_.F64(p.KonvergenzFE1) &&
                  l_.F64(p.KonvergenzUe) && l_.F64(p.Divergenz) && I32(l_, p.AnzLastschritte) &&
                  I32(l_, p.AnzItLS)))
                return false;
        }
        // Every history holds AnzLastschritte + 1 values: bound it before anything is allocated.
        // A file needs one load step at least; a snapshot takes the model as it was.
        return p.AnzLastschritte >= (datei_ ? 1 : 0) && p.AnzLastschritte <= MaxLastschritte;
    }

    std::size_t Werte() const { return static_cast<std::size_t>(m_.Parameter.AnzLastschritte) + 1; }

    bool Lastverlauf(TLastverlauf& h)
    {
        const std::size_t n = Werte();
        if (l_.Rest() < 4 + 12 * n) return false;
        if (!I32(l_, h.LastschrittTyp)) return false;
        h.Lastschritte.assign(n, 0.0);
        h.LastschrittF.assign(n, 0);
        for (double& d : h.Lastschritte)
            if (!l_.F64(d)) return false;
        for (int& f : h.LastschrittF)
            if (!I32(l_, f)) return false;
        return true;
    }

    bool Lastverlaeufe()
    {
        if (v_ >= 106) {
            int n = 0;
            if (!Anzahl(l_, n, 4 + 12 * Werte())) return false;
            m_.Lastverlaeufe.Clear();
            for (int i = 0; i < n; ++i)
                if (!Lastverlauf(m_.Lastverlaeufe.Add())) return false;
        } else if (v_ >= 101) {
            // The single stored history replaces the arrays of the first one.
            if (m_.Lastverlaeufe.Leer()) m_.Lastverlaeufe.Add();
            if (!Lastverlauf(m_.Lastverlaeufe[0])) return false;
        }
        return true;
    }

    bool Lastfaelle()
    {
        int n = 0;
        if (!Anzahl(l_, n, v_ >= 104 ? F::LastfallSatz : F::LastfallSatz - 4)) return false;
        m_.Lastfaelle.Clear();
        for (int i = 0; i < n; ++i) {
            TLastfall& lf = m_.Lastfaelle.Add();
            std::uint8_t vierte = 0;
            if (!(l_.KurzText(lf.Name, F::NameLaenge) && l_.Bool(lf.Anzeige) && l_.Bool(lf.Belegt) &&
                  l_.Bool(lf.Berechnet) && l_.U8(vierte)))
                return false;
            if (v_ >= 104) {
                if (!I32(l_, lf.Lastverlauf)) return false;
            } else {
                lf.Lastverlauf = vierte; // older files keep the history in the fourth flag byte
            }
            if (datei_) lf.Anzeige = true;
        }
        return true;
    }

    bool Kombinationen()
    {
        std::int32_t gezaehlt = 0;
        if (v_ < 101) return l_.I32(gezaehlt); // the count without records
        int n = 0;
        if (!Anzahl(l_, n, F::NameLaenge + 1 + 4 + 4)) return false;
        for (int i = 0; i < n; ++i) {
            TLFKombi& k = m_.LFKombis.Add();
            std::uint8_t namensLaenge = 0;
            int anz = 0;
            if (!(l_.KurzText(k.Name, F::NameLaenge) && l_.Bool(k.Anzeige) && l_.Bool(k.Belegt) &&
                  l_.Bool(k.Berechnet) && l_.U8(namensLaenge) && Anzahl(l_, anz, 12)))
                return false;
            k.SetzeAnzLF(anz);
            for (int& lf : k.LF)
                if (!I32(l_, lf)) return false;
            for (double& f : k.LF_F)
                if (!l_.F64(f)) return false;
            if (datei_) {
                k.Anzeige = false;
                if (k.Name == SprachText("LFK", "LCC")) k.Name.clear();
            }
        }
        return true;
    }

    bool Knotenlasten()
    {
        int n = 0;
        if (!Anzahl(l_, n, F::KnotenlastSatz)) return false;
        for (int i = 0; i < n; ++i) {
            TKnotenlast& k = m_.Knotenlasten.Add();
            if (!(l_.KurzText(k.Kommentar, F::NameLaenge) && I32(l_, k.Lastfall) && I32(l_, k.Typ) &&
                  I32(l_, k.KnNr) && l_.F64(k.Wert1)))
                return false;
        }
        return true;
    }

    bool Baustoffe()
    {
        int n = 0;
        if (!Anzahl(l_, n, F::BaustoffSatzMin)) return false;
        for (int i = 0; i < n; ++i)
            if (!Baustoff(m_.Baustoffe.Add())) return false;
        return true;
    }

    bool Feld(double* werte, int von, int bis)
    {
        for (int i = von; i <= bis; ++i)
            if (!l_.F64(werte[i])) return false;
        return true;
    }

    bool Baustoff(sektra2::TMaterial& m)
    {
        std::uint8_t ohneBedeutung = 0;
        if (!(l_.KurzText(m.Name, F::NameLaenge) && l_.Bool(m.Beton) && l_.U8(ohneBedeutung) && I32(l_, m.Typ)))
            return false;
        switch (m.Typ) {
        case 1:
            if (!l_.F64(m.EModul)) return false;
            break;
        case 2:
            if (!Feld(m.PRL.data(), 1, 20)) return false;
            if (datei_) m.EModul = std::fabs(m.PRL[1] / m.PRL[2] * m.PRL[3]);
            break;
        case 4: {
            if (!(I32(l_, m.pAnz) && I32(l_, m.Spline))) return false;
            // A file's table needs two points; a snapshot takes the law as it was being edited.
            if (m.pAnz < (datei_ ? 2 : 0) || m.pAnz > sektra2::MaxTabellenPunkte) return false;
            for (std::size_t j = 0; j < static_cast<std::size_t>(m.pAnz); ++j)
                if (!(l_.F64(m.px[j]) && l_.F64(m.py[j]))) return false;
            break;
        }
        case 16:
            if (!Feld(m.PEC2.data(), 1, 20)) return false;
            break;
        default:
            break;
        }
        return Feld(m.MWB.data(), 1, 10);
    }

    bool Federn()
    {
        int n = 0;
        if (!Anzahl(l_, n, F::FederSatz)) return false;
        for (int i = 0; i < n; ++i) {
            TFeder& f = m_.Federn.Add();
            if (!(l_.KurzText(f.Name, F::NameLaenge) && l_.F64(f.FederD) && l_.F64(f.FederZ) && I32(l_, f.Typ) &&
                  I32(l_, f.AnzWerte)))
                return false;
            for (int j = 1; j <= F::FederWertePaare; ++j)
                if (!(l_.F64(f.WerteWeg[j]) && l_.F64(f.WerteKraft[j]))) return false;
            if (!(I32(l_, f.Spiegeln) && I32(l_, f.Benutzt))) return false;
        }
        return true;
    }

    LeserLE& l_;
    ModellPuffer& m_;
    bool datei_;
    LeseInfo& info_;
    int v_ = F::Version;
};

} // namespace

LeseStatus LiesModell(LeserLE& l, ModellPuffer& m, LeseModus modus, LeseInfo& info)
{
    info = LeseInfo{};
    return Leser(l, m, modus, info).Lies();
}

bool LiesBeschriftungen(LeserLE& l, platform::Sammlung<TBeschriftung>& liste, LeseModus modus)
{
    int n = 0;
    if (!Anzahl(l, n, F::BeschriftungsSatz)) return false;
    for (int i = 0; i < n; ++i) {
        TBeschriftung& b = liste.Add();
        if (!(I32(l, b.Typ) && I32(l, b.AnzPunkte))) return false;
        for (int j = 1; j <= F::BeschriftungsPaare; ++j)
            if (!(l.F64(b.xR[j]) && l.F64(b.yR[j]))) return false;
        if (!l.KurzText(b.txt, F::BeschriftungsTextLaenge)) return false;
        for (int& e : b.Eigenschaften)
            if (!I32(l, e)) return false;
        if (modus == LeseModus::Datei && b.AnzPunkte == 0) b.AnzPunkte = 1;
    }
    return true;
}

} // namespace rahmex
