#include "sektra2/engine/IterationNormalkraft.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Gleichungssystem3.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace sektra2 {

namespace {

// A point (x, N(x)) of a bracket.
struct Stelle {
    double x = 0.0;
    double N = 0.0;
};

// Next trial from the bracket ends a (below the target) and b (above) and the trial t: the root
// of the parabola through the three (the one inside the bracket preferred), else the straight
// line through t and the end on the other side of the target, else the middle of the bracket.
double NaechsterVersuch(const Stelle& a, const Stelle& t, const Stelle& b, double ziel, bool diskriminantePruefen)
{
    const Matrix3 A{{{a.x * a.x, a.x, 1.0}, {t.x * t.x, t.x, 1.0}, {b.x * b.x, b.x, 1.0}}};
    Vektor3 c{a.N, t.N, b.N};
    LoeseGleichungssystem3(A, c);
    c[2] -= ziel;
    const double disk = c[1] * c[1] - 4.0 * c[0] * c[2];
    const double lo = std::min(a.x, b.x);
    const double hi = std::max(a.x, b.x);
    const bool gerade = !(std::fabs(c[0]) > 1e-5) || (diskriminantePruefen && !(disk > 1e-5)) || disk < 0.0;
    if (!gerade) {
        const double w = std::sqrt(disk);
        const double x1 = (-c[1] + w) / (2.0 * c[0]);
        const double x2 = (-c[1] - w) / (2.0 * c[0]);
        const bool in1 = x1 >= lo && x1 <= hi;
        const bool in2 = x2 >= lo && x2 <= hi;
        const double mitte = (lo + hi) / 2.0;
        const double x = in1 ? x1 : in2 ? x2 : (std::fabs(x1 - mitte) <= std::fabs(x2 - mitte) ? x1 : x2);
        if (std::isfinite(x)) return x;
    }
    const Stelle& andere = t.N >= ziel ? a : b;
    const double x = t.x + (ziel - t.N) * (andere.x - t.x) / (andere.N - t.N);
    return std::isfinite(x) ? x : (lo + hi) / 2.0;
}

class Auswerter {
public:
    Auswerter(Rechenkontext& k, const std::vector<int>& beton, const std::vector<int>& stahl, int anzBeton,
              int anzStahl)
        : k_(k), beton_(beton), stahl_(stahl), anzBeton_(anzBeton), anzStahl_(anzStahl)
    {
    }

    EbeneMitKraeften Dkz(double dkz, double alpha)
    {
        EbeneMitKraeften e;
        DehnungsebeneAusDKZ(k_, beton_, stahl_, anzBeton_, dkz, alpha, anzStahl_, e.eps0, e.ky, e.kz);
        return Kraefte(e);
    }

    EbeneMitKraeften Kraefte(EbeneMitKraeften e)
    {
        ResultantenAusDehnung(k_, e.N, e.My, e.Mz, e.eps0, e.ky, e.kz, stahl_, anzStahl_);
        ++anzahl_;
        return e;
    }

    int Anzahl() const { return anzahl_; }

private:
    Rechenkontext& k_;
    const std::vector<int>& beton_;
    const std::vector<int>& stahl_;
    int anzBeton_;
    int anzStahl_;
    int anzahl_ = 0;
};

// How far the ultimate plane of a DKZ is turned, relative to the balanced plane at DKZ 16.
double Drehung(double dkz) { return dkz <= 16.0 ? dkz / 16.0 : (33.0 - dkz) / 17.0; }

// A sample of the DKZ search with its plane.
struct Probe {
    double x = 0.0;
    EbeneMitKraeften e;
};

// Samples of N over the DKZ range, for one zero-line angle and one target. N need not be monotone
// in DKZ (an unsymmetric section turned towards its bars carries more compression than at DKZ 0),
// so the range is scanned and the root searched where the residual changes its sign.
class DkzSuche {
public:
    DkzSuche(Auswerter& werte, double alpha, double ziel, double toleranz, std::string& protokoll)
        : werte_(werte), alpha_(alpha), ziel_(ziel), toleranz_(toleranz), protokoll_(protokoll)
    {
    }

    // Scans DKZ 0, 1, …, 33; then, in three rounds each 16 times finer, the steps beside every
    // local extremum on the far side of the target, where N may cross it twice between two samples.
    void Abtasten()
    {
        std::vector<double> xs;
        for (int i = 0; i <= 33; ++i) xs.push_back(i);
        Probiere(xs);
        for (double schritt = 1.0; schritt > 1.0 / 300.0; schritt /= 16.0) {
            xs.clear();
            for (std::size_t i = 0; i < proben_.size(); ++i) {
                if (!Verdaechtig(i)) continue;
                for (std::size_t j : {i - 1, i + 1}) {
                    if (j >= proben_.size()) continue;  // wraps for i = 0
                    const double a = proben_[i].x, b = proben_[j].x;
                    if (std::fabs(b - a) > schritt * 1.0001) continue;
                    for (int m = 1; m < 16; ++m) xs.push_back(a + (b - a) * m / 16.0);
                }
            }
            if (xs.empty()) break;
            Probiere(xs);
        }
    }

    // Where the root lies: on a sample, or in the step between two samples across the target.
    struct Wahl {
        bool Direkt = false;
        Probe Treffer;  // the sample on the target (Direkt)
        Probe Unten;    // the ends of the step: N below and above the target
        Probe Oben;
    };

    // The root reached last when the plane turns at the target force: of the samples on the
    // target and the steps across it, the one whose plane is turned furthest.
    std::optional<Wahl> Waehle() const
    {
        std::optional<Wahl> w;
        double best = -1.0;
        for (std::size_t i = 0; i < proben_.size(); ++i) {
            const Probe& p = proben_[i];
            if (std::fabs(Rest(p)) <= toleranz_) {
                if (Drehung(p.x) > best) {
                    best = Drehung(p.x);
                    w = Wahl{true, p, {}, {}};
                }
                continue;
            }
            if (i + 1 == proben_.size()) continue;
            const Probe& q = proben_[i + 1];
            if (std::fabs(Rest(q)) <= toleranz_ || (Rest(p) < 0.0) == (Rest(q) < 0.0)) continue;
            const double d = std::max(Drehung(p.x), Drehung(q.x));
            if (d > best) {
                best = d;
                w = Rest(p) < 0.0 ? Wahl{false, {}, p, q} : Wahl{false, {}, q, p};
            }
        }
        return w;
    }

    // Records a DKZ tried: 4 decimals and " / ", a line break after every tenth.
    void Notiere(double x)
    {
        protokoll_ += ZahlZuText(4, 0, x) + " / ";
        if (++anzahl_ % 10 == 0) protokoll_ += CRLF;
    }

private:
    double Rest(const Probe& p) const { return p.e.N - ziel_; }

    void Probiere(const std::vector<double>& xs)
    {
        for (double x : xs) {
            Notiere(x);
            proben_.push_back({x, werte_.Dkz(x, alpha_)});
        }
        std::sort(proben_.begin(), proben_.end(), [](const Probe& a, const Probe& b) { return a.x < b.x; });
    }

    // A local minimum above the target or a local maximum below it (within the tolerance).
    bool Verdaechtig(std::size_t i) const
    {
        const double n = proben_[i].e.N;
        int tiefer = 0, hoeher = 0, nachbarn = 0;
        for (std::size_t j : {i - 1, i + 1}) {
            if (j >= proben_.size()) continue;
            ++nachbarn;
            const double d = proben_[j].e.N - n;
            if (d > toleranz_) ++hoeher;
            if (d < -toleranz_) ++tiefer;
        }
        if (nachbarn == 0) return false;
        const bool minimum = tiefer == 0 && hoeher > 0;
        const bool maximum = hoeher == 0 && tiefer > 0;
        return (minimum && n - ziel_ >= -toleranz_) || (maximum && n - ziel_ <= toleranz_);
    }

    Auswerter& werte_;
    double alpha_;
    double ziel_;
    double toleranz_;
    std::string& protokoll_;
    std::vector<Probe> proben_;
    int anzahl_ = 0;
};

} // namespace

int IteriereDKZ(Rechenkontext& k, double& DKZ, EbeneMitKraeften& Ergebnis, const std::vector<int>& Beton, double N,
                double Nd, double Nz, double alpha, const std::vector<int>& Stahl, int AnzBeton, int AnzStahl)
{
    Auswerter werte(k, Beton, Stahl, AnzBeton, AnzStahl);
    const double toleranz = std::max(std::fabs(Nd), std::fabs(Nz)) / 1e7;
    const auto fertig = [&](const EbeneMitKraeften& e) {
        return std::fabs(e.N - N) <= toleranz || (N != 0.0 && std::fabs(e.N / N - 1.0) <= 1e-8);
    };
    const auto gefunden = [&](double x, const EbeneMitKraeften& e) {
        DKZ = x;
        Ergebnis = e;
        return werte.Anzahl() + 2;
    };

    std::string protokoll;
    DkzSuche suche(werte, alpha, N, toleranz, protokoll);
    suche.Abtasten();
    if (const auto wahl = suche.Waehle()) {
        if (wahl->Direkt) return gefunden(wahl->Treffer.x, wahl->Treffer.e);
        // Refine inside the step across the target; a trial outside it falls back to the middle.
        Stelle a{wahl->Unten.x, wahl->Unten.e.N};
        Stelle b{wahl->Oben.x, wahl->Oben.e.N};
        double x = (a.x + b.x) / 2.0;
        for (int schritt = 1;; ++schritt) {
            const EbeneMitKraeften e = werte.Dkz(x, alpha);
            suche.Notiere(x);
            if (fertig(e)) return gefunden(x, e);
            if (schritt >= k.MaxIterationen) break;
            const Stelle t{x, e.N};
            const double naechster = NaechsterVersuch(a, t, b, N, true);
            if (t.N >= N)
                b = t;
            else
                a = t;
            const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
            x = naechster > lo && naechster < hi ? naechster : (lo + hi) / 2.0;
        }
    }

    platform::ShowMessage(protokoll);
    DKZ = 0.0;
    Ergebnis = {};
    return werte.Anzahl() + 2;
}

int IteriereEps0(Rechenkontext& k, EbeneMitKraeften& Ebene, const std::vector<int>& Beton,
                 const std::vector<int>& Stahl, double N, int AnzBeton, int AnzStahl)
{
    Auswerter werte(k, Beton, Stahl, AnzBeton, AnzStahl);
    auto fehlschlag = [&Ebene] {
        Ebene = {};
        return 0;
    };

    EbeneMitKraeften vorher = werte.Kraefte(Ebene);
    const bool startDarueber = vorher.N >= N;
    const double richtung = startDarueber ? -1.0 : 1.0;
    EbeneMitKraeften jetzt = vorher;
    bool gefunden = false;
    while (werte.Anzahl() < 100) {
        EbeneMitKraeften e = vorher;
        e.eps0 += richtung;
        jetzt = werte.Kraefte(e);
        if ((jetzt.N >= N) != startDarueber) {
            gefunden = true;
            break;
        }
        vorher = jetzt;
    }
    if (!gefunden) return fehlschlag();

    Stelle a{vorher.eps0, vorher.N};
    Stelle b{jetzt.eps0, jetzt.N};
    if (a.N > b.N) std::swap(a, b);
    EbeneMitKraeften versuch = vorher;
    versuch.eps0 = (a.x + b.x) / 2.0;
    versuch = werte.Kraefte(versuch);
    for (int i = 0; std::fabs(versuch.N - N) >= 1e-4; ++i) {
        if (i >= k.MaxIterationen) return fehlschlag();
        const Stelle t{versuch.eps0, versuch.N};
        const double x = NaechsterVersuch(a, t, b, N, false);
        if (t.N >= N)
            b = t;
        else
            a = t;
        versuch.eps0 = x;
        versuch = werte.Kraefte(versuch);
    }
    Ebene = versuch;
    return static_cast<int>(werte.Anzahl() * richtung);
}

} // namespace sektra2
