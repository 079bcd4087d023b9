/*
 * Finds the factor by which a force triple can be scaled until the section reaches its ultimate
 * state. The section is moved to a reference point and the forces are restated about it;
 * Sicherheitskern then varies zero-line angle and DKZ by Newton steps until the resultant of the
 * ultimate plane has the same direction angles as the forces. A pass that fails to converge may be
 * repeated from another DKZ. One entry point works on a record with protocol and messages, the
 * other on plain arguments with fewer passes. On success both carry the result back to the initial
 * origin.
 */
#include "sektra2/engine/IterationSicherheit.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Gleichungssystem3.h"
#include "sektra2/engine/Grenzdehnungen.h"
#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/IterationsProtokoll.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sicherheitsschritt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace sektra2 {

namespace {

// Step in radians for the difference quotients with respect to alpha.
constexpr double kAlphaSchritt = 1e-5;
// Bound for the sum of the squared angle errors; 1e-9 means a combined deviation of about 3.2e-5
// rad.
constexpr double kGrenze = 1e-9;

// Plane and resultant of one point (α, DKZ) of the ultimate planes.
struct Auswertung {
    // Order eps0, ky, kz; R holds N, My, Mz.
    Vektor3 ebene{};
    Vektor3 R{};
    double theta = 0.0;
    double psi = 0.0;
};

// Grenze covers a pass that used up MaxIterationen as well as one whose error became NaN.
enum class Ende { Konvergiert, Singulaer, Grenze };

// One search of the ultimate plane in the direction of S, about the moved working section.
class Sicherheitskern {
public:
    // The target angles are fixed here, so S must already refer to the moved section. Context and
    // lists are held by reference and have to outlive the object.
    Sicherheitskern(Rechenkontext& k, const std::vector<int>& beton, const std::vector<int>& stahl, int anzBeton,
                    int anzStahl, const Vektor3& S, std::string* protokoll)
        : k_(k), beton_(beton), stahl_(stahl), anzBeton_(anzBeton), anzStahl_(anzStahl), p_(protokoll),
          theta_(KraftwinkelTheta(S[0], S[1], S[2])), psi_(KraftwinkelPsi(S[1], S[2])),
          ohneMoment_(std::hypot(S[1], S[2]) < 1e-6)
    {
    }

    double Theta() const { return theta_; }

    // Goes from (alpha, DKZ) to the ultimate plane, from there to its resultants and then to their
    // direction angles. Each call overwrites letzteEbene_, including the calls for difference
    // quotients.
    Auswertung Werte(double alpha, double dkz)
    {
        Auswertung a;
        DehnungsebeneAusDKZ(k_, beton_, stahl_, anzBeton_, dkz, alpha, anzStahl_, a.ebene[0], a.ebene[1],
                            a.ebene[2]);
        ResultantenAusDehnung(k_, a.R[0], a.R[1], a.R[2], a.ebene[0], a.ebene[1], a.ebene[2], stahl_, anzStahl_);
        a.theta = KraftwinkelTheta(a.R[0], a.R[1], a.R[2]);
        a.psi = KraftwinkelPsi(a.R[1], a.R[2]);
        letzteEbene_ = a.ebene;
        return a;
    }

    const Vektor3& LetzteEbene() const { return letzteEbene_; }
    int Rueckzuege() const { return rueckzuege_; }

    // Iterations of one pass from (alpha, dkz); both are left at the last iterate.
    Ende Durchgang(double& alpha, double& dkz)
    {
        double dAlpha = 0.0;
        double dDkz = 0.0;
        // Holds the error of the previous step; 1.0 lets a singular first step at high DKZ reach
        // the retreat below.
        double mass = 1.0;
        // Lies outside the clamped range and so stands for "no earlier value".
        double dkzVorVorher = -1.0;
        for (int i = 1;; ++i) {
            dkz = std::clamp(dkz, 0.0, 33.0);
            // The probe points into the range 0 to 33: at DKZ 0 it is taken at 0.001, at DKZ 33 at
            // 32.999.
            const double hDkz = dkz <= 16.0 ? 0.001 : -0.001;
            const Auswertung a0 = Werte(alpha, dkz);
            const Auswertung aA = Werte(alpha + kAlphaSchritt, dkz);
            const Auswertung aD = Werte(alpha, dkz + hDkz);
            Winkeljacobi J;
            // ψ jumps by 2π at ±π, which would give a huge false slope; normalising turns a
            // difference of -6.2830 into +0.0002.
            J.J11 = WinkelNormiert(aA.psi - a0.psi) / kAlphaSchritt;
            J.J12 = WinkelNormiert(aD.psi - a0.psi) / hDkz;
            J.J21 = (aA.theta - a0.theta) / kAlphaSchritt;
            J.J22 = (aD.theta - a0.theta) / hDkz;
            J.Det = J.J11 * J.J22 - J.J12 * J.J21;
            const double det = J.Det;
            const double P = WinkelNormiert(a0.psi - psi_);
            const double O = WinkelNormiert(a0.theta - theta_);
            // Without a moment ψ has no meaning, so θ alone decides on convergence.
            const double fehler = ohneMoment_ ? O * O : P * P + O * O;
            std::string zeile = ZeilenText(i, a0, det, dkz, alpha);

            if (std::fabs(det) < 1e-12) {
                // Up to DKZ 16 a vanishing determinant ends the whole search; above it the search
                // retreats and goes on.
                if (dkz <= 16.0) {
                    Schreibe(zeile + CRLF);
                    return Ende::Singulaer;
                }
                if (mass > kGrenze) {
                    // Without a usable last step a step of 4 is assumed. From DKZ 20 the retreat
                    // then goes to 18.67, and with the step reduced to 2.8 to 17.73 next time.
                    if (std::fabs(dDkz) < 1e-6) dDkz = 4.0;
                    alpha -= dAlpha / 3.0;
                    dkz -= dDkz / 3.0;
                    dAlpha *= 0.7;
                    dDkz *= 0.7;
                    ++rueckzuege_;
                    zeile += SprachText(" Matrix singulär wegen zu großer DKZ",
                                        " Matrix singular because the DKZ is too large");
                }
                Schreibe(zeile + CRLF);
            } else {
                Schreibe(zeile + CRLF);
                Newtonschritt(Schrittregel::Editor, J, P, O, dkz, dAlpha, dDkz);
                // The line search evaluates trial points through these two callbacks, so it shares
                // Werte and its side effect on letzteEbene_.
                auto werte = [this](double a, double d) { return Werte(a, d); };
                auto abweichung = [this](const Auswertung& a) { return Abweichung(a); };
                Liniensuche(Schrittregel::Editor, alpha, dkz, dAlpha, dDkz, werte, abweichung);
                alpha += dAlpha;
                double neu = dkz + dDkz;
                // Breaks a cycle between two values: if DKZ went from 10 to 12 and would now
                // return to 10, it is set to 11.
                if (std::fabs(neu - dkzVorVorher) < 1e-5) neu = (neu + dkz) / 2.0;
                dkzVorVorher = dkz;
                dkz = neu;
                alpha = std::fmod(alpha, 2.0 * std::numbers::pi);
            }
            // The error belongs to the point before the step, so on return alpha and dkz lie one
            // step beyond the point that was tested.
            mass = fehler;
            // Written as a negation so that a NaN error also leaves the loop; it then fails the
            // test below and counts as Grenze.
            if (!(mass >= kGrenze && i < k_.MaxIterationen)) break;
        }
        return mass < kGrenze ? Ende::Konvergiert : Ende::Grenze;
    }

private:
    void Schreibe(const std::string& text)
    {
        if (p_ != nullptr) *p_ += text;
    }

    std::string ZeilenText(int i, const Auswertung& a, double det, double dkz, double alpha) const
    {
        // Saves the formatting of the numbers when no protocol is kept.
        if (p_ == nullptr) return {};
        using protokoll::Spalte;
        return protokoll::Nummer(i) + " |" + Spalte(a.ebene[0]) + Spalte(a.ebene[1]) + Spalte(a.ebene[2]) +
               Spalte(a.R[0]) + Spalte(a.R[1]) + Spalte(a.R[2]) + Spalte(det) + Spalte(dkz) +
               ZahlZuText10Exp(alpha);
    }

    // Squared angle distance for the line search. θ needs no normalising because it lies within
    // ±π/2.
    double Abweichung(const Auswertung& a) const
    {
        const double p = WinkelNormiert(psi_ - a.psi);
        const double o = theta_ - a.theta;
        return p * p + o * o;
    }

    Rechenkontext& k_;
    const std::vector<int>& beton_;
    const std::vector<int>& stahl_;
    int anzBeton_;
    int anzStahl_;
    std::string* p_;
    double theta_;
    double psi_;
    bool ohneMoment_;
    // Adds up over the passes of this object; it is not reset when a new pass starts.
    int rueckzuege_ = 0;
    Vektor3 letzteEbene_{};
};

double Betrag(const Vektor3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Reference point and start angle: ideal centroid (|N| ≤ 1e-5) or the point of a uniform strain.
struct Bezug {
    double ys = 0.0;
    double zs = 0.0;
    double alpha = 0.0;
};

// The sign of N, or 0 for a negligible N, selects which reference point is calculated. The
// curvatures returned with it give the start angle: ky > 0 with kz = 0 leads to alpha = -π/2.
Bezug BestimmeBezug(Rechenkontext& k, double N, double My, double Mz, const std::vector<int>& Stahl, int AnzStahl)
{
    Bezug b;
    double eps0 = 0.0, ky = 0.0, kz = 0.0;
    const double faktor = std::fabs(N) <= 1e-5 ? 0.0 : (N > 0.0 ? 1.0 : -1.0);
    BerechneIdealeQuerschnittswerte(k, eps0, ky, kz, N, My, Mz, b.ys, b.zs, faktor, Stahl, AnzStahl);
    b.alpha = -std::atan2(ky, kz);
    return b;
}

// The first start follows the load direction: pure compression (θ = -π/2) gives 1, pure bending
// 16, pure tension 31, capped at 20. Passes 2 to 5 start at 5, 4, 3, 2 and later ones at their own
// number, 6 to 11.
double StartDkz(int durchgang, double theta)
{
    if (durchgang == 1) return std::min(20.0, 16.0 + 30.0 * theta / std::numbers::pi);
    if (durchgang <= 5) return 7.0 - durchgang;
    return durchgang;
}

// R and the plane about (ys, zs) back to the initial origin.
void ZurueckZumUrsprung(Vektor3& R, Vektor3& ebene, const Bezug& b)
{
    // Reverses the shift made when S is formed: N = -100, My = 50, zs = 0.2 gives 70 about the
    // point, and 70 - 20 = 50 again here.
    R[1] += R[0] * b.zs;
    R[2] -= R[0] * b.ys;
    // Seen from the reference point the initial origin lies at (-ys, -zs); the strain there is the
    // new eps0, while the curvatures stay as they are.
    ebene[0] -= b.ys * ebene[1] + b.zs * ebene[2];
}

} // namespace

double KraftwinkelTheta(double N, double My, double Mz) { return std::atan2(N, std::hypot(My, Mz)); }

// For a vanishing moment the direction would be rounding noise, so the angle is fixed at 0.
double KraftwinkelPsi(double My, double Mz) { return std::hypot(My, Mz) < 1e-6 ? 0.0 : std::atan2(Mz, My); }

double WinkelNormiert(double w)
{
    // Leaves a value within one turn with the sign of w; the next two lines fold it into half a
    // turn, so 3π/2 becomes -π/2.
    w = std::fmod(w, 6.283185307);
    if (w > std::numbers::pi) w -= 2.0 * std::numbers::pi;
    if (w <= -std::numbers::pi) w += 2.0 * std::numbers::pi;
    return w;
}

bool IteriereSicherheit(Rechenkontext& k, TRechenwerte& Werte, double& Gamma)
{
    if (std::fabs(Werte.N) < 1e-7 && std::fabs(Werte.My) < 1e-7 && std::fabs(Werte.Mz) < 1e-7) {
        platform::MessageDlg(SprachText("Schnittgrößen sind Null, Sicherheitsfaktor kann nicht bestimmt werden!",
                                        "Forces are zero, the safety factor cannot be calculated!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    TeileStahlBeton(k.Querschnitt, Beton, Stahl, AnzStahl, AnzBeton);

    const Bezug bezug = BestimmeBezug(k, Werte.N, Werte.My, Werte.Mz, Stahl, AnzStahl);
    // From here until Zurueck() the working section lies about (ys, zs); S, the search and the
    // final evaluation all refer to that point.
    Bezugsverschiebung verschiebung(k.Querschnitt, bezug.ys, bezug.zs);
    const Vektor3 S{Werte.N, Werte.My - Werte.N * bezug.zs, Werte.Mz + Werte.N * bezug.ys};

    std::string P;
    const Zweisprachig titel{"Iteration Sicherheitsnachweis", "Iteration for Ultimate Limit State"};
    auto zeigeProtokoll = [&] {
        if (k.ProtokollAnzeigen) Textausgabe().ShowNewText(titel, P);
    };

    Sicherheitskern kern(k, Beton, Stahl, AnzBeton, AnzStahl, S, &P);
    double alpha = bezug.alpha;
    double dkz = 0.0;
    // Up to 11 passes, each from the same angle but with another start DKZ and its own table in
    // the protocol.
    for (int durchgang = 1;; ++durchgang) {
        P += protokoll::Tabellenkopf("NR |     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z "
                                     "|     Det J |       DKZ |   alpha.K ");
        P += "   |           |           |           |" + protokoll::Spalte(S[0]) + protokoll::Spalte(S[1]) +
             protokoll::Spalte(S[2]) + CRLF;
        dkz = StartDkz(durchgang, kern.Theta());
        alpha = bezug.alpha;
        const Ende ende = kern.Durchgang(alpha, dkz);
        if (ende == Ende::Singulaer) {
            verschiebung.Zurueck();
            platform::MessageDlg(SprachText("Jacobimatrix beim Sicherheitsnachweis singulär",
                                            "Jacobian matrix singular for calculation of safety factor"),
                                 platform::MsgTyp::Fehler, platform::Knopf::OK);
            // The protocol of a singular matrix is shown whatever the protocol setting.
            Textausgabe().ShowNewText(titel, P);
            return false;
        }
        if (ende == Ende::Konvergiert) break;
        if (durchgang >= 11) {
            Gamma = 0.0;
            P += protokoll::AbbruchZeile(k.MaxIterationen);
            verschiebung.Zurueck();
            zeigeProtokoll();
            return false;
        }
        P += protokoll::Zeile("Versuch einer neuen Iteration mit anderem Startwert für die Dehnungskennziffer",
                              "Try a new iteration with a different start value for the DKZ");
        P += CRLF;
    }

    // Evaluated again because the pass has stepped on since its last test, and still before
    // Zurueck(), while the section lies about the reference point.
    Auswertung a = kern.Werte(alpha, dkz);
    // Both vectors point in the same direction within the tolerance, so the ratio of lengths is
    // the load factor: S = (-100, 50, 0) and R = (-200, 100, 0) give 2.
    Gamma = Betrag(a.R) / Betrag(S);
    P += SprachText("Sicherheitsfaktor = ", "Safety factor = ") + ZahlZuText10Exp(Gamma) + CRLF;
    ZurueckZumUrsprung(a.R, a.ebene, bezug);
    // Has to precede BerechneRanddehnungen, which receives the plane already converted to the
    // initial origin.
    verschiebung.Zurueck();
    Werte.NGefunden = a.R[0];
    Werte.MyGefunden = a.R[1];
    Werte.MzGefunden = a.R[2];
    // The record takes the angle in degrees and turned by 90°: alpha = -π/2 is stored as 0.
    SpeichereEbene(Werte, a.ebene[0], a.ebene[1], a.ebene[2], (alpha + std::numbers::pi / 2.0) * 180.0 / std::numbers::pi);
    BerechneRanddehnungen(k, Werte, Beton, Stahl, a.ebene[0], a.ebene[1], a.ebene[2], AnzBeton, AnzStahl);
    zeigeProtokoll();
    return true;
}

bool IteriereSicherheitKraefte(Rechenkontext& k, double& NR, double& MyR, double& MzR, double N, double My,
                               double Mz, double& eps0, double& ky, double& kz, double& Gamma,
                               const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton,
                               int AnzStahl)
{
    if (std::fabs(N) < 1e-7 && std::fabs(My) < 1e-7 && std::fabs(Mz) < 1e-7) {
        Gamma = 0.0;
        return false;
    }
    const Bezug bezug = BestimmeBezug(k, N, My, Mz, Stahl, AnzStahl);
    Bezugsverschiebung verschiebung(k.Querschnitt, bezug.ys, bezug.zs);
    const Vektor3 S{N, My - N * bezug.zs, Mz + N * bezug.ys};

    Sicherheitskern kern(k, Beton, Stahl, AnzBeton, AnzStahl, S, nullptr);
    double alpha = bezug.alpha;
    double dkz = 0.0;
    bool konvergiert = false;
    for (int durchgang = 1; durchgang <= 5; ++durchgang) {
        // Starts after the first are 5, 4, 3 and 2.
        dkz = durchgang == 1 ? StartDkz(1, kern.Theta()) : 7.0 - durchgang;
        alpha = bezug.alpha;
        const Ende ende = kern.Durchgang(alpha, dkz);
        const Vektor3& letzte = kern.LetzteEbene();
        // Stored after each pass, so that a failure still hands out the last plane evaluated;
        // success replaces it below.
        eps0 = letzte[0];
        ky = letzte[1];
        kz = letzte[2];
        if (ende == Ende::Singulaer) return false;
        if (ende == Ende::Konvergiert) {
            konvergiert = true;
            break;
        }
        // A further start is tried only after at least six retreats from a singular matrix,
        // counted over the passes so far; otherwise the search gives up here.
        if (kern.Rueckzuege() < 6) break;
    }
    if (!konvergiert) {
        Gamma = 0.0;
        return false;
    }

    Auswertung a = kern.Werte(alpha, dkz);
    Gamma = Betrag(a.R) / Betrag(S);
    ZurueckZumUrsprung(a.R, a.ebene, bezug);
    NR = a.R[0];
    MyR = a.R[1];
    MzR = a.R[2];
    eps0 = a.ebene[0];
    ky = a.ebene[1];
    kz = a.ebene[2];
    return true;
}

} // namespace sektra2
