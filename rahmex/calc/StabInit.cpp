/*
 * Prepares a bar for the calculation: geometry, flexibilities, end connections, the list of load
 * elements Last2F and the sub-steps between them. Init runs this in a fixed order, since the loads
 * need the bar's length and angle and the subdivision needs the sorted load elements and the
 * bedding data. Distributed loads become pairs, one element that starts the load and one that
 * cancels it from its end onwards. VerfeinereTeilung later halves the sub-steps when more accuracy
 * is wanted. Errors in the input are shown as messages and reported by a false result.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/DreheVektor.h"
#include "rahmex/calc/Federgesetz.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastposition.h"

namespace rahmex {
namespace {

void Fehlermeldung(const std::string& text)
{
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

// Appends without regard to position; the sort at the end of BildeLastelemente sets the order.
// What w1 and w2 mean depends on the type, for example ordinate and gradient for a line load.
TBelastungR& NeuesElement(TStab& s, int typ, int lastfall, double w1, double w2, double x)
{
    TBelastungR& r = s.Last2F.Add();
    r.Typ = typ;
    r.Lastfall = lastfall;
    r.Wert1 = w1;
    r.Wert2 = w2;
    r.x = x;
    return r;
}

// Turns a law number stored as a double into an int. In the default rounding mode halves go to the
// even number, so 2.5 gives 2.
int Runde(double x) { return static_cast<int>(std::nearbyint(x)); }

} // namespace

// Goes on after an error, so one call can report several faults of a bar; the caller must look at
// the result before calculating.
bool Stabelement::Init()
{
    TStab& s = s_;
    bool ok = true;
    s.TeilDX.clear();
    s.TeilAnz.clear();
    s.xErg.clear();
    s.yErg.clear();

    const TKnoten& A = u_.Knoten[s.KnA];
    const TKnoten& E = u_.Knoten[s.KnE];
    // Start minus end: for a bar from (0, 0) to (3, 4) the elements 7 and 8 become -3 and -4 and
    // LGes becomes 5. The loop that zeroes the start values below ends at 6 and leaves these two
    // alone.
    s.WertA[7] = A.xReal - E.xReal;
    s.WertA[8] = A.yReal - E.yReal;
    s.LGes = std::sqrt((A.xReal - E.xReal) * (A.xReal - E.xReal) + (A.yReal - E.yReal) * (A.yReal - E.yReal));

    const TQuerschnitt& q = u_.Querschnitte[s.QNrA];
    if (IstLinearTyp(q.Typ)) {
        s.F_EI = 1.0 / q.EI;
        s.F_GA = 1.0 / q.GA;
        s.F_EA = 1.0 / q.EA;
    } else {
        // For these sections only the shear flexibility is fixed in advance; bending and axial
        // flexibility start at 0.
        s.F_EI = 0.0;
        s.F_GA = 1.0 / BibliothekGA(q);
        s.F_EA = 0.0;
    }

    s.deps_dM = s.dkz_dN = 0.0;
    s.maxNx = s.maxMy = s.maxQz = 0.0;
    s.TeilungVerbessern = false;
    s.TeilungVerbessernI = u_.Parameter.Verf; // the model's criteria, as the criteria dialog sets them

    // The model calls every value other than 0 connected; the element offsets by 0 and 1.
    for (int k = 1; k <= 3; ++k) {
        // The value selects between neighbouring start values by the index 2k - 1 + TypAnf[k]: for
        // k = 2 a 0 gives element 3 and a 1 gives element 4. An unconverted 2 would reach into the
        // next pair, and it would also distort the count of connections below.
        s.TypAnf[k] = s.TypAnf[k] != 0 ? 1 : 0;
        s.TypEnd[k] = s.TypEnd[k] != 0 ? 1 : 0;
    }
    // A direction that is released at both ends leaves the bar free to slide, however many other
    // connections it has.
    if ((s.TypAnf[1] == 0 && s.TypEnd[1] == 0) || (s.TypAnf[2] == 0 && s.TypEnd[2] == 0)) {
        Fehlermeldung(SprachText("Der Stab ist horizontal und/oder vertikal verschieblich!" + CRLF +
                                     "Die Berechnung wird abgebrochen.",
                                 "The beam is not supported in horizontal or vertical direction!" + CRLF +
                                     "Calculation is aborted."));
        ok = false;
    }
    // Counts connections over both ends. A cantilever has 3 and passes, a bar hinged at both ends
    // has 4.
    if (s.TypAnf[1] + s.TypAnf[2] + s.TypAnf[3] + s.TypEnd[1] + s.TypEnd[2] + s.TypEnd[3] < 3) {
        Fehlermeldung(SprachText("Der Stab muss mindestens statisch bestimmt gelagert sein!" + CRLF +
                                     "Die Berechnung wird abgebrochen.",
                                 "The beam has to be supported at east static determined!" + CRLF +
                                     "Calculation is aborted."));
        ok = false;
    }

    for (int k = 1; k <= 6; ++k) s.WertA[k] = s.WertE[k] = 0.0;
    // Step sizes for the difference quotients, one for each start value: the odd elements perturb
    // displacements and the rotation, the even ones forces and the moment.
    s.DeltaA[1] = 1e-5;
    s.DeltaA[2] = 0.1;
    s.DeltaA[3] = 1e-5;
    s.DeltaA[4] = 0.1;
    s.DeltaA[5] = 1e-6;
    s.DeltaA[6] = 0.1;

    // atan2 keeps the direction of the bar: from (3, 0) to (0, 0) the angle is pi, not 0.
    const double alpha = std::atan2(E.yReal - A.yReal, E.xReal - A.xReal);
    s.phiA[1] = s.phiA[2] = s.phiE[1] = s.phiE[2] = alpha;
    s.phiA[3] = s.phiE[3] = 0.0;
    s.LokMatrix = TMatrix6x6{};

    if (!BildeLastelemente()) ok = false;
    if (!PruefeBettungTeilung()) ok = false;
    SetzeTeilung();

    s.Nichtlinear = false;
    for (double& j : s.EbenenJacobi) j = 0.0;
    s.AnzTeilung = 0;
    s.GetErgebnis = false;
    return ok;
}

// Rebuilds Last2F from the loads of the model. Loads whose load case is missing or not calculated
// are left out. Load values are multiplied by the factor of their load case, spring stiffnesses
// are not.
bool Stabelement::BildeLastelemente()
{
    TStab& s = s_;
    s.Gefedert = false;
    s.Gebettet = false;
    s.Last2F.Clear();
    const double phi = s.phiA[1];

    for (const auto& zeiger : s.Last1F) {
        const TBelastung& B = *zeiger;
        const TLastfall* lf = u_.Lastfaelle.Zeiger(B.Lastfall);
        if (lf == nullptr || !lf->Berechnet) continue;
        const double RF = lf->RFaktor;
        // Positions beyond the bar's ends act at the ends (LageAufStab); the load itself keeps them.
        const Lastlage lage = LageAufStab(B, s.LGes);
        // For a bedding xAnfg and xEnde hold the numbers of the spring laws at the two ends, not
        // positions.
        const double xa = B.Typ == Lastart::Bettung ? B.xAnfg : lage.Anfang, xe = lage.Ende;
        const double W1 = B.Wert1, W2 = B.Wert2, L = xe - xa;
        const int lfNr = B.Lastfall;

        switch (B.Typ) {
        case Lastart::LinienlastLokalX:
        case Lastart::LinienlastLokalY: {
            double q0x = 0, q0z = 0, q1x = 0, q1z = 0;
            if (B.Typ == Lastart::LinienlastLokalX) {
                q0x = W1 * RF;
                q1x = W2 * RF;
            } else {
                q0z = W1 * RF;
                q1z = W2 * RF;
            }
            // Ordinate and gradient are turned separately by the bar's angle, so a load along one
            // local axis can give elements in both global directions.
            DreheVektor(q0x, q0z, phi);
            DreheVektor(q1x, q1z, phi);
            NeuesElement(s, LastelementArt::LinienlastX, lfNr, q0x, q1x, xa);
            NeuesElement(s, LastelementArt::LinienlastZ, lfNr, q0z, q1z, xa);
            NeuesElement(s, LastelementArt::LinienlastX, lfNr, -(q1x * L + q0x), -q1x, xe);
            NeuesElement(s, LastelementArt::LinienlastZ, lfNr, -(q1z * L + q0z), -q1z, xe);
            break;
        }
        case Lastart::LinienlastGlobalX:
        case Lastart::LinienlastGlobalY: {
            const int typ =
                B.Typ == Lastart::LinienlastGlobalX ? LastelementArt::LinienlastX : LastelementArt::LinienlastZ;
            NeuesElement(s, typ, lfNr, W1 * RF, W2 * RF, xa);
            // An element acts from its position to the end of the bar, so the second one must
            // cancel both ordinate and gradient. With ordinate 10, gradient 2 and L = 3 the load
            // has reached 16 at its end, and the element there is -16 with gradient -2; beyond it
            // the sum stays 0.
            NeuesElement(s, typ, lfNr, -(W1 * RF + W2 * RF * L), -W2 * RF, xe);
            break;
        }
        case Lastart::LinienlastProjektionX:
        case Lastart::LinienlastProjektionY: {
            // Per projected length: the ordinate times the share, the gradient times its square.
            const double sp = ProjektionsAnteil(B.Typ, std::abs(std::cos(phi)), std::abs(std::sin(phi)));
            const int typ =
                B.Typ == Lastart::LinienlastProjektionX ? LastelementArt::LinienlastX : LastelementArt::LinienlastZ;
            NeuesElement(s, typ, lfNr, W1 * sp * RF, W2 * sp * sp * RF, xa);
            // With a share of 0.5, ordinate 10, gradient 2 and L = 4 the load starts at 5 with
            // gradient 0.5 and reaches 7; the formula gives -(10 + 4) · 0.5 = -7.
            NeuesElement(s, typ, lfNr, -(W1 * RF + W2 * RF * L * sp) * sp, -W2 * sp * sp * RF, xe);
            break;
        }
        case Lastart::EinzelkraftLokalX:
        case Lastart::EinzelkraftLokalY: {
            double fx = W1 * RF, fz = -W2 * RF;
            DreheVektor(fx, fz, phi);
            NeuesElement(s, LastelementArt::Einzelkraft, lfNr, fx, fz, xa);
            break;
        }
        case Lastart::EinzelkraftGlobalX:
        case Lastart::EinzelkraftGlobalY:
            NeuesElement(s, LastelementArt::Einzelkraft, lfNr, W1 * RF, W2 * RF, xa);
            break;
        case Lastart::EinzelkraftLokalSchraeg:
        case Lastart::EinzelkraftGlobalSchraeg: {
            double fx = W1 * RF, fz = 0.0;
            // W1 is the size of the force and W2 its angle in degrees. On a bar at 45 degrees an
            // angle of 30 turns the local force by 75 degrees and the global one by 30.
            DreheVektor(fx, fz, W2 * std::numbers::pi / 180.0 + (B.Typ == Lastart::EinzelkraftLokalSchraeg ? phi : 0.0));
            NeuesElement(s, LastelementArt::Einzelkraft, lfNr, fx, fz, xa);
            break;
        }
        case Lastart::Moment:
            NeuesElement(s, LastelementArt::Moment, lfNr, W1 * RF, 0.0, xa);
            break;
        case Lastart::Verdrehung:
            // The input is in thousandths: 5 with a factor of 1 becomes -0.005.
            NeuesElement(s, LastelementArt::Knick, lfNr, -W1 * RF / 1000.0, 0.0, xa);
            break;
        case Lastart::DrehfederDirekt:
            NeuesElement(s, LastelementArt::Drehfeder, lfNr, W1, 0.0, xa);
            break;
        case Lastart::Vordehnung:
            NeuesElement(s, LastelementArt::Vordehnung, lfNr, W1 / 1000.0 * RF, W2 / 1000.0 * RF, xa);
            // Both values are constant along the load, so the cancelling element is simply the
            // negative, without a term in L.
            NeuesElement(s, LastelementArt::Vordehnung, lfNr, -W1 / 1000.0 * RF, -W2 / 1000.0 * RF, xe);
            break;
        case Lastart::Wegfeder:
            // Springs belong to no load case and carry the number 0. Wert2 is the direction,
            // converted from degrees to radians.
            NeuesElement(s, LastelementArt::Wegfeder, 0, W1, W2 * std::numbers::pi / 180.0, xa);
            s.Gefedert = true;
            break;
        case Lastart::Drehfeder:
            NeuesElement(s, LastelementArt::Drehfeder, 0, W1, 0.0, xa);
            s.Gefedert = true;
            break;
        case Lastart::Bettung:
            // A bedding makes no load element but sets fields of the bar, so with several beddings
            // the last one counts.
            s.Gebettet = true;
            s.Gefedert = true;
            s.BettgNrA = Runde(B.xAnfg);
            s.BettgNrE = Runde(B.xEnde);
            s.BettungAlpha = W2 * std::numbers::pi / 180.0;
            s.BettungGamma = W1 != 0.0 ? W1 : 1.0; // a factor of 0 stands for 1
            break;
        default:
            break;
        }
    }

    // Must run before the sort, because it appends elements at the start of the bar as well as at
    // its end.
    const bool ok = Auflagerbreiten();

    // Sort by position in n log n; items at one position keep their order (a position that is
    // not a number goes last).
    std::stable_sort(s.Last2F.begin(), s.Last2F.end(), [](const auto& a, const auto& b) {
        return a->x < b->x || (!std::isnan(a->x) && std::isnan(b->x));
    });
    return ok;
}

// Marks the zones over wide supports, half the support width measured from the node. It applies to
// horizontal and vertical bars; an inclined bar gets no zone. Each call raises the node's count
// AnzStY or AnzStX, so a repeated call counts the bar again.
bool Stabelement::Auflagerbreiten()
{
    TStab& s = s_;
    bool ok = true;
    // The sine is near 0 for angles of 0 and pi, so the drawing direction of the bar does not
    // matter.
    const bool horizontal = std::abs(std::sin(s.phiA[1])) < 1e-4;
    const bool vertikal = std::abs(std::sin(s.phiA[1] - std::numbers::pi / 2.0)) < 1e-4;
    auto fehler = [&](int knoten) {
        Fehlermeldung(SprachText("Bei Knoten " + std::to_string(knoten) + " ist der angeschlossene Stab " +
                                     std::to_string(nr_) + " zu " + CRLF + "kurz für die definierte Auflagerbreite!" +
                                     CRLF + "Die Rechnung wird abgebrochen.",
                                 "At node No. " + std::to_string(knoten) + " the connected beam No. " +
                                     std::to_string(nr_) + " is to " + CRLF +
                                     "short for user defined support width!" + CRLF + "Calculation is stopped."));
        ok = false;
    };

    TKnoten& A = u_.Knoten[s.KnA];
    bool angewandt = false;
    if (horizontal && A.ABreiteY > 0) {
        NeuesElement(s, LastelementArt::BreiteAnfangH1, 0, 0, 0, 0.0);
        // The position is kept within the bar even when the check below fails: a width of 0.4 on a
        // bar of length 0.15 puts the element at 0.15 and reports the error, as 0.2 exceeds
        // 0.1501.
        NeuesElement(s, LastelementArt::BreiteAnfangH2, 0, 0, 0, std::min(A.ABreiteY / 2.0, s.LGes));
        ++A.AnzStY;
        if (A.ABreiteY / 2.0 > s.LGes + 1e-4) fehler(s.KnA);
        angewandt = true;
    }
    if (vertikal && A.ABreiteX > 0) {
        NeuesElement(s, LastelementArt::BreiteAnfangV1, 0, 0, 0, 0.0);
        NeuesElement(s, LastelementArt::BreiteAnfangV2, 0, 0, 0, std::min(A.ABreiteX / 2.0, s.LGes));
        ++A.AnzStX;
        if (A.ABreiteX / 2.0 > s.LGes + 1e-4) fehler(s.KnA);
        angewandt = true;
    }
    if (angewandt) NeuesElement(s, LastelementArt::BreiteAnfangKraft, 0, 0, 0, 0.0);

    TKnoten& E = u_.Knoten[s.KnE];
    angewandt = false;
    if (horizontal && E.ABreiteY > 0) {
        // Mirrors the start: a bar of length 5 and a width of 0.4 give a zone from 4.8 to 5.
        NeuesElement(s, LastelementArt::BreiteEndeH1, 0, 0, 0, std::max(s.LGes - E.ABreiteY / 2.0, 0.0));
        NeuesElement(s, LastelementArt::BreiteEndeH2, 0, 0, 0, s.LGes);
        ++E.AnzStY;
        if (s.LGes - E.ABreiteY / 2.0 < -1e-4) fehler(s.KnE);
        angewandt = true;
    }
    if (vertikal && E.ABreiteX > 0) {
        NeuesElement(s, LastelementArt::BreiteEndeV1, 0, 0, 0, std::max(s.LGes - E.ABreiteX / 2.0, 0.0));
        NeuesElement(s, LastelementArt::BreiteEndeV2, 0, 0, 0, s.LGes);
        ++E.AnzStX;
        if (s.LGes - E.ABreiteX / 2.0 < -1e-4) fehler(s.KnE);
        angewandt = true;
    }
    if (angewandt) NeuesElement(s, LastelementArt::BreiteEndeKraft, 0, 0, 0, s.LGes);
    return ok;
}

// Sets the largest sub-step d from the parameters, reduces it for bedding and haunches, and then
// divides the stretches between load elements with it. Last2F must already be sorted by position.
void Stabelement::SetzeTeilung()
{
    TStab& s = s_;
    const TBerechnungsparameter& p = u_.Parameter;
    double d = std::min(p.LTeil, s.LGes / p.MinTeil);

    if (s.Gebettet) {
        auto biegesteifigkeit = [](const TQuerschnitt& q) {
            return IstLinearTyp(q.Typ) ? q.EI : std::min(q.EI_p, q.EI_n);
        };
        const double eiMin =
            std::min(biegesteifigkeit(u_.Querschnitte[s.QNrA]), biegesteifigkeit(u_.Querschnitte[s.QNrE]));
        for (int gesetz : {s.BettgNrA, s.BettgNrE}) {
            // The stiffness is the larger of the secants at displacements of +0.01 and -0.01.
            const double k = std::max(FederKraft(u_.Federn, gesetz, 0.01) / 0.01,
                                      std::abs(FederKraft(u_.Federn, gesetz, -0.01) / 0.01));
            // The characteristic length of a beam on elastic bedding; a tenth of it limits the
            // sub-step. With a bending stiffness of 10000 and k = 2500 it is the fourth root of
            // 16, which is 2, so d is at most 0.2.
            const double lambda = std::pow(4.0 * eiMin / k, 0.25);
            d = std::min(d, lambda / 10.0);
        }
    }
    if (IstGevoutet()) d = d / p.VouteTeil;

    const int n = s.Last2F.Count();
    // Entry i describes the stretch that ends at load element i, and the additional last entry the
    // one from the last element to the end of the bar.
    s.TeilDX.assign(static_cast<std::size_t>(n) + 1, 0.0);
    s.TeilAnz.assign(static_cast<std::size_t>(n) + 1, 0);
    auto teile = [&](int i, double bis, double von) {
        const double laenge = bis - von;
        // Truncating and adding 1 keeps the sub-step below d: a length of 1 with d = 0.3 gives 4
        // sub-steps of 0.25.
        double m = std::trunc(laenge / d) + 1.0;
        if (!(m >= 1.0)) m = 1.0;          // d not positive or not a number: one sub-step
        // Keeps the count within the range of int for the cast below.
        if (m > 1e6) m = 1e6;
        s.TeilAnz[static_cast<std::size_t>(i)] = static_cast<int>(m);
        s.TeilDX[static_cast<std::size_t>(i)] = laenge / m;
    };
    double x0 = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = s.Last2F[i].x;
        // Elements at the same position as the one before have no stretch of their own and keep 0
        // sub-steps.
        if (x > x0) {
            teile(i, x, x0);
            x0 = x;
        }
    }
    if (s.LGes > x0) teile(n, s.LGes, x0);
}

// Halves the sub-steps and doubles their number, so the length of each stretch stays the same: 4
// of 0.25 become 8 of 0.125. TeilungVerbessernI counts down the refinements still allowed,
// starting from the value Init takes from the parameters; at 0 the request is cleared and the
// division stays.
void Stabelement::VerfeinereTeilung()
{
    TStab& s = s_;
    s.TeilungVerbessern = false;
    if (s.TeilungVerbessernI == 0) return;
    --s.TeilungVerbessernI;
    for (std::size_t i = 0; i < s.TeilDX.size(); ++i) {
        s.TeilDX[i] /= 2.0;
        s.TeilAnz[i] *= 2;
    }
}

} // namespace rahmex
