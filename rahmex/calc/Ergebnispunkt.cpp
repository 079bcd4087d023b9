/*
 * Turns the state a bar's integration has reached at a place into one row of the result arrays.
 * ErgebnisPunkt first brings the stiffness of a haunched bar to that place, then writes forces,
 * stiffnesses and strains, then edge stresses and reinforcement, and at the end sets the bar up
 * for going on. The order matters: the stress step may set the utilisation RG, and the
 * reinforcement step replaces it for design sections. Between points of a bar the object keeps the
 * start values for the library's searches and the last answer, so the points have to come in
 * ascending order for these to be of use.
 */
#include "rahmex/calc/Ergebnispunkt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rahmex/model/Positionen.h"
#include "rahmex/model/Randspannungen.h"

namespace rahmex {
namespace {

// t = 0 gives a, the value at the bar's start, and t = 1 gives b.
double Interp(double a, double b, double t) { return (1.0 - t) * a + t * b; }
double Ev(const TQuerschnitt& a, const TQuerschnitt& b, int k, double t) { return Interp(a.ExtraVar[k], b.ExtraVar[k], t); }

// State of a haunched bar with a library section that a result point changes and puts back.
struct Bibliothekszustand {
    double NStern, MStern, eps0E, kzE, k0, eps0, dM, dN, FEI, FEA, FGA;
    Sektra2Steifigkeit Bib;

    explicit Bibliothekszustand(Stabelement& el)
    {
        const TStab& s = el.Stab();
        const Uebertragungswerte& w = el.Werte();
        NStern = w.NStern, MStern = w.MStern, Bib = w.Bib;
        eps0E = s.Ebene_eps0, kzE = s.Ebene_kz, k0 = s.k0, eps0 = s.eps0, dM = s.deps_dM, dN = s.dkz_dN;
        FEI = s.F_EI, FEA = s.F_EA, FGA = s.F_GA;
    }
    // Writes back just what the constructor copied. Whatever else the stiffness calls in
    // ErgebnisPunkt come to change must be added in both places, or a result point would alter the
    // integration that follows it.
    void Zurueck(Stabelement& el) const
    {
        TStab& s = el.Stab();
        Uebertragungswerte& w = el.Werte();
        w.NStern = NStern, w.MStern = MStern, w.Bib = Bib;
        s.Ebene_eps0 = eps0E, s.Ebene_kz = kzE, s.k0 = k0, s.eps0 = eps0, s.deps_dM = dM, s.dkz_dN = dN;
        s.F_EI = FEI, s.F_EA = FEA, s.F_GA = FGA;
    }
};

} // namespace

// The rectangles are stacked from the top in the order 1, 2, 3. With 1.0 × 0.2 over 0.4 × 0.6 and
// no third one: A = 0.44, zs = (0.02 + 0.12) / 0.44 = 0.318, h = 0.8. An area of zero gives a zs
// that is not finite, which Spannungen turns into zero stresses.
void DreiRechteckForm(const TQuerschnitt& q1, const TQuerschnitt& q2, double t, double& A, double& zs, double& h)
{
    const double b1 = Ev(q1, q2, 16, t), h1 = Ev(q1, q2, 17, t), b2 = Ev(q1, q2, 18, t), h2 = Ev(q1, q2, 19, t);
    const bool typ1 = q1.Typ == QSTyp::Linear;
    const double b3 = typ1 ? Ev(q1, q2, 21, t) : 0.0, h3 = typ1 ? Ev(q1, q2, 22, t) : 0.0;
    A = b1 * h1 + b2 * h2 + b3 * h3;
    zs = (b1 * h1 * h1 / 2 + b2 * h2 * (h1 + h2 / 2) + (h1 + h2 + h3 / 2) * b3 * h3) / A;
    h = h1 + h2 + h3;
}

void Stabergebnispunkte::ErgebnisPunkt(Stabelement& el, int nr)
{
    TStab& s = el.Stab();
    const TQuerschnitt& SA = *s.Qv1;
    const TQuerschnitt& SE = *s.Qv2;
    const std::size_t n = static_cast<std::size_t>(nr);
    // Grown in doublings from 32 points; the bar's transfer trims it to its points at the end.
    if (nr + 1 > E_.Anzahl) E_.SetzeAnzahl(std::max({nr + 1, 32, 2 * E_.Anzahl}));
    // The highest index counts, so a point written twice is counted once.
    Punkte = std::max(Punkte, nr + 1);
    const double t = el.Lage(s.xx);
    const bool voute = el.IstGevoutet();
    const bool linear = IstLinearTyp(SA.Typ);
    const bool bibTyp = IstBibliotheksTyp(SA.Typ);

    const Bibliothekszustand gesichert(el);
    if (voute) {
        if (linear) {
            el.VouteLinear(s.xx);
        } else if (bibTyp) {
            el.BibliotheksSteifigkeit(el.Lage(s.xx));
            el.SetzeNachgiebigkeiten(el.Werte().Bib.EI, el.Werte().Bib.EA);
        }
    }

    const double fS = el.Umgebung().Lauf.Faktoren.FaktorSchwinden;
    E_.x[n] = s.xx;
    E_.Qz[n] = s.Qz;
    // A shear compliance of practically zero means a bar rigid in shear; it is stored as 0 instead
    // of a huge or infinite stiffness.
    E_.GA[n] = s.F_GA <= 1e-12 ? 0.0 : 1.0 / s.F_GA;
    E_.Nx[n] = s.Nx;
    E_.EA[n] = 1.0 / s.F_EA;
    double e0 = (s.Nx * s.F_EA + s.eps0) * 1000.0;
    // Adds the shrinkage strain interpolated between the ends, fS·((1 − t)·start + t·end). With
    // 0.4 and 0.2 at the ends, fS = 1 and t = 0.5, this is 0.3.
    if (bibTyp) e0 = Schwinddehnung(SA) * fS + e0 - (Schwinddehnung(SA) - Schwinddehnung(SE)) * fS * t;
    E_.E0[n] = e0;
    E_.My[n] = s.My;
    E_.EI[n] = 1.0 / s.F_EI;
    E_.kz[n] = (s.My * s.F_EI + s.k0) * 1000.0;
    E_.phi[n] = s.GLphi - s.GLphi2;
    E_.GLx[n] = s.GLx;
    E_.GLy[n] = s.GLz;

    if (n > 0) {
        // The bedding belongs to the stretch between two points: its start value goes to the point
        // before, replacing what was stored there, its end value to this one. The end value then
        // becomes the start value for the next stretch.
        E_.EB[n - 1] = s.WBettung0;
        E_.EB[n] = s.WBettung1;
        s.WBettung0 = s.WBettung1;
    }

    // Cleared first, since the branches below write a utilisation only where they find one.
    E_.RG[n] = 0.0;
    // letzte_ is not moved on when an answer is taken over, so a third point at the same place
    // asks the library again.
    if (bibTyp && WieLetzterPunkt(s, n)) {
        const std::size_t l = letzte_.n;
        E_.RG[n] = E_.RG[l];
        E_.BO[n] = E_.BO[l];
        E_.BU[n] = E_.BU[l];
        E_.SO[n] = E_.SO[l];
        E_.SU[n] = E_.SU[l];
    } else {
        if (bibTyp) {
            double gamma = 0.0;
            QuerschnittsBibliothek* bib = el.Umgebung().Lauf.Bibliothek;
            // The utilisation is the reciprocal of the safety factor: 1.25 gives 0.8. A failed
            // search, a factor of 0 or one that is not finite leaves RG at 0.
            if (bib != nullptr && bib->Sicherheit(el.Werte().nrA, s.Nx, s.My, gamma, gamma_) && gamma != 0.0 &&
                std::isfinite(gamma))
                E_.RG[n] = 1.0 / gamma;
        }
        Spannungen(el, n, t);
        letzte_ = {&s, n, s.xx, s.Nx, s.My, s.Ebene_eps0, s.Ebene_kz};
    }
    Bewehrung(el, n, t);

    // The integration goes on with the stiffness it had: a linear section is evaluated again at c
    // / 2 past the point, a library section gets its saved values back.
    if (voute) {
        if (linear) el.VouteLinear(el.Werte().c / 2 + s.xx);
        else gesichert.Zurueck(el);
    }
}

// Place and strain plane must agree exactly; only N and M have a tolerance, on the squared length
// of their difference. A force that is not a number fails the comparison and leads to a new query.
bool Stabergebnispunkte::WieLetzterPunkt(const TStab& s, std::size_t n) const
{
    const LetzteAntwort& l = letzte_;
    if (l.Stab != &s || l.n + 1 != n || l.x != s.xx || l.Eps0 != s.Ebene_eps0 || l.Kz != s.Ebene_kz) return false;
    const double dN = s.Nx - l.N, dM = s.My - l.M;
    return dN * dN + dM * dM < KraftToleranzQuadrat;
}

void Stabergebnispunkte::Spannungen(Stabelement& el, std::size_t n, double t)
{
    TStab& s = el.Stab();
    const TQuerschnitt& SA = *s.Qv1;
    const TQuerschnitt& SE = *s.Qv2;
    E_.SO[n] = E_.SU[n] = E_.BO[n] = E_.BU[n] = 0.0;
    if (IstLinearTyp(SA.Typ)) {
        // Shape values without a section modulus or fibre distance give no stress.
        if (SA.ExtraVar[QSForm::Slot] != SE.ExtraVar[QSForm::Slot] || !HatRandspannungen(SA) || !HatRandspannungen(SE))
            return;
        const double E = Ev(SA, SE, 20, t);
        // N·E/EA is N/A and M·E/EI is M/I, so the stiffnesses valid at the point replace area and
        // moment of inertia. sM is the stress per unit of distance from the centroid.
        const double sN = s.Nx * s.F_EA * E, sM = s.My * s.F_EI * E;
        switch (PositionAbgeschnitten(SA.ExtraVar[QSForm::Slot])) {
        case QSForm::Rechteck:
        case QSForm::Walzprofil: {
            const double h = Ev(SA, SE, 17, t);
            // A positive moment pulls at the bottom edge: sN = 2, sM = 10 and h = 0.6 give 5 at
            // the bottom and −1 at the top.
            E_.SU[n] = sN + h / 2 * sM;
            E_.SO[n] = sN - h / 2 * sM;
            break;
        }
        case QSForm::Kreis: {
            const double r = Ev(SA, SE, 16, t);
            E_.SU[n] = sN + r * sM;
            E_.SO[n] = sN - r * sM;
            break;
        }
        case QSForm::Plattenbalken: {
            double A, zs, h;
            DreiRechteckForm(SA, SE, t, A, zs, h);
            E_.SU[n] = sN + sM * (h - zs);
            E_.SO[n] = sN - sM * zs;
            break;
        }
        case QSForm::Querschnittswerte:
            // These shapes bring their section moduli along, slot 22 for the bottom and slot 21
            // for the top; the division by 1000 brings the bending part to the unit of sN.
            E_.SU[n] = s.My / Ev(SA, SE, 22, t) / 1000.0 + sN;
            E_.SO[n] = -s.My / Ev(SA, SE, 21, t) / 1000.0 + sN;
            break;
        default:
            break;
        }
        // A haunch between moduli of opposite sign passes through zero.
        if (!std::isfinite(E_.SO[n]) || !std::isfinite(E_.SU[n])) {
            E_.SO[n] = E_.SU[n] = 0.0;
            return;
        }
        if (SA.Typ == QSTyp::Linear && SA.ExtraVar[26] > 0)
            E_.RG[n] = std::max(std::abs(E_.SO[n]), std::abs(E_.SU[n])) / Ev(SA, SE, 26, t);
    } else if (QuerschnittsBibliothek* bib = el.Umgebung().Lauf.Bibliothek; bib != nullptr && IstBibliotheksTyp(SA.Typ)) {
        // Starts at zero, so entries the library does not fill count as no stress. The order is
        // concrete top and bottom, then steel top and bottom.
        double sp[4] = {0, 0, 0, 0};
        bib->Spannungen(el.Werte().nrA, s.Nx, s.My, s.Ebene_eps0, s.Ebene_kz, modus_, sp);
        E_.BO[n] = sp[0];
        E_.BU[n] = sp[1];
        E_.SO[n] = sp[2];
        E_.SU[n] = sp[3];
    }
}

void Stabergebnispunkte::Bewehrung(Stabelement& el, std::size_t n, double t)
{
    TStab& s = el.Stab();
    const TQuerschnitt& SA = *s.Qv1;
    const TQuerschnitt& SE = *s.Qv2;
    // A bar without a haunch takes the reinforcement of its start section at every point.
    const double tv = el.IstGevoutet() ? t : 0.0;
    E_.Astot[n] = 0.0;
    switch (SA.Typ) {
    case QSTyp::Bemessung: {
        QuerschnittsBibliothek* bib = el.Umgebung().Lauf.Bibliothek;
        const int nrA = el.Werte().nrA, nrE = el.Werte().nrE;
        const int form = PositionAbgeschnitten(SA.ExtraVar[QSForm::Slot]);
        double rhoMin = SA.ExtraVar[13], rhoMax = SA.ExtraVar[14];
        double Ac = SA.EA / SA.ExtraVar[20] / 1000.0;
        // On a haunch the dimensions are interpolated and the area is formed from them, as it does
        // not vary linearly: 0.3 × 0.4 to 0.5 × 0.8 gives 0.24 at the middle, not the mean 0.26. A
        // shape not named here keeps the area of the start section.
        if (nrA != nrE) {
            rhoMin = Ev(SA, SE, 13, t);
            rhoMax = Ev(SA, SE, 14, t);
            const double v16 = Ev(SA, SE, 16, t), v17 = Ev(SA, SE, 17, t), v18 = Ev(SA, SE, 18, t),
                         v19 = Ev(SA, SE, 19, t);
            if (form == QSForm::Rechteck) Ac = v16 * v17 - v18 * v19;
            else if (form == QSForm::Kreis) Ac = std::numbers::pi * (v16 * v16 - v18 * v18);
            else if (form == QSForm::Plattenbalken) Ac = v16 * v17 + v18 * v19;
        }
        // Reinforcement on one side only fits one sign of the moment. For the other sign, and for
        // a moment of 0, the design uses the sections numbered one higher with the moment's
        // absolute value, and As is stored as negative. Those sections must therefore be loaded
        // next to nrA and nrE.
        const bool negativ = SA.TypR == Bewehrungsart::Einseitig && form != QSForm::Kreis && s.My <= 0;
        bool ok = false;
        if (bib != nullptr) {
            if (negativ) {
                bib->ArbeitsquerschnittSetzen(nrA + 1, 1, 1, 1);
                ok = bib->Bemessung(nrA + 1, nrE + 1, s.Nx, std::abs(s.My), t, rhoMin, rhoMax, Ac, bemessung_);
            } else {
                if (SA.TypR == Bewehrungsart::Einseitig) bib->ArbeitsquerschnittSetzen(nrA, 1, 1, 1);
                ok = bib->Bemessung(nrA, nrE, s.Nx, s.My, t, rhoMin, rhoMax, Ac, bemessung_);
            }
        }
        if (ok && bemessung_.Gamma != 0.0) {
            E_.Astot[n] = negativ ? -bemessung_.As : bemessung_.As;
            E_.RG[n] = 1.0 / bemessung_.Gamma;
        } else {
            E_.RG[n] = 0.0;
            // Stays set for the points that follow, so one failed point marks the whole bar; its
            // reinforcement remains 0.
            BemessungFehlgeschlagen = true;
        }
        break;
    }
    case QSTyp::Stahlbeton: {
        auto summe = [](const TQuerschnitt& q) {
            double a = q.As1;
            // Relies on the order of the Bewehrungsart values: a kind placed later includes the
            // steel of the earlier ones.
            if (q.TypR > Bewehrungsart::Einseitig) a += q.As2;
            if (q.TypR > Bewehrungsart::Beidseitig) a += q.AsSeite;
            return a;
        };
        E_.Astot[n] = Interp(summe(SA), summe(SE), tv);
        break;
    }
    case QSTyp::Schleuderbeton: {
        auto summe = [](const TQuerschnitt& q) {
            double a = 0.0;
            // π·d²/400 is the area in cm² of a bar with d in mm, multiplied by the count in the
            // next slot: d = 20 and 10 bars give 31.4.
            for (int k : {17, 27, 37}) a += std::numbers::pi * q.ExtraVar[k] * q.ExtraVar[k] / 400.0 * q.ExtraVar[k + 1];
            return a;
        };
        E_.Astot[n] = Interp(summe(SA), summe(SE), tv);
        break;
    }
    default:
        break;
    }
}

} // namespace rahmex
