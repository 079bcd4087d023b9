#include "sektra2/engine/IterationNormalkraft.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Gleichungssystem3.h"
#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>
#include <string>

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

} // namespace

int IteriereDKZ(Rechenkontext& k, double& DKZ, EbeneMitKraeften& Ergebnis, const std::vector<int>& Beton, double N,
                double Nd, double Nz, double alpha, const std::vector<int>& Stahl, int AnzBeton, int AnzStahl)
{
    Auswerter werte(k, Beton, Stahl, AnzBeton, AnzStahl);
    const double toleranz = std::max(std::fabs(Nd), std::fabs(Nz)) / 1e7;
    if (DKZ == 0.0) DKZ = N >= 0.0 ? 16.0 + 4.0 * N / Nz : 16.0 - 15.0 * N / Nd;
    DKZ = std::clamp(DKZ, 0.0, 33.0);

    const EbeneMitKraeften start = werte.Dkz(DKZ, alpha);
    Stelle a{0.0, Nd};
    Stelle b{33.0, Nz};
    if (start.N >= N)
        b = {DKZ, start.N};
    else
        a = {DKZ, start.N};

    std::string protokoll;
    double x = (a.x + b.x) / 2.0;
    for (int schritt = 1;; ++schritt) {
        const EbeneMitKraeften e = werte.Dkz(x, alpha);
        protokoll += ZahlZuText(4, 0, x) + " / ";
        if (schritt % 10 == 0) protokoll += CRLF;
        const bool fertig =
            std::fabs(e.N - N) <= toleranz || (N != 0.0 && std::fabs(e.N / N - 1.0) <= 1e-8);
        if (fertig) {
            DKZ = x;
            Ergebnis = e;
            return werte.Anzahl() + 2;
        }
        if (schritt >= k.MaxIterationen) break;

        const Stelle t{x, e.N};
        const double naechster = NaechsterVersuch(a, t, b, N, true);
        const bool alleDarueber = a.N > N && t.N > N && b.N > N;
        const bool alleDarunter = a.N < N && t.N < N && b.N < N;
        if (t.N >= N)
            b = t;
        else
            a = t;
        if (alleDarueber) {
            a.x = std::max(0.0, a.x - 1.0);
            a.N = werte.Dkz(a.x, alpha).N;
        } else if (alleDarunter) {
            b.x = std::min(33.0, b.x + 1.0);
            b.N = werte.Dkz(b.x, alpha).N;
        }
        x = std::clamp(naechster, 0.0, 33.0);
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
