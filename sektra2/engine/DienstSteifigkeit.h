#pragma once

#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/TSektra2Querschnitt.h"

#include <array>
#include <cstdint>

// Uniaxial strain planes of the working section for the stiffness service: ε = Eps0 + Kz·z
// (mm/m, mm/m per m), N in kN (tension positive), M = M.y in kNm. The steel list of the given
// loaded section is used.
namespace sektra2 {

// The ten linear values of a section, in the order of the haunch polynomials.
struct LineareWerte {
    double My_p = 0.0, My_n = 0.0, Nx_p = 0.0, Nx_n = 0.0;
    double EI_p = 0.0, EI_n = 0.0, EA_p = 0.0, EA_n = 0.0;
    double eps0 = 0.0, k0 = 0.0;

    static constexpr int Anzahl = 10;
    std::array<double, Anzahl> Feld() const { return {My_p, My_n, Nx_p, Nx_n, EI_p, EI_n, EA_p, EA_n, eps0, k0}; }
    static LineareWerte AusFeld(const std::array<double, Anzahl>& f)
    {
        return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]};
    }
};

// N and M of the working section for the plane (Eps0, Kz); with J also their tangent
// (a, b, c, d) = (∂N/∂eps0, ∂N/∂kz, ∂M/∂eps0, ∂M/∂kz) from the same integration.
void ResultantenNM(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double& N, double& M,
                   std::array<double, 4>* J = nullptr);

// Forward differences a = ∂N/∂eps0, b = ∂N/∂kz, c = ∂M/∂eps0, d = ∂M/∂kz at (Eps0, Kz);
// N0, M0 are the resultants there (JacobiNMBekannt takes them as given).
void JacobiNM(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double& a, double& b,
              double& c, double& d, double& N0, double& M0);
void JacobiNMBekannt(Rechenkontext& k, const TSektra2Querschnitt& q, double Eps0, double Kz, double N0, double M0,
                     double& a, double& b, double& c, double& d);
// The plane whose resultants are N, M, from the start (Eps0, Kz); on success N, M become the
// resultants of the plane found, and `tangente` (when given) their tangent there. Eps0, Kz hold
// the last iterate either way. At most k.MaxIterationen steps per phase.
bool IteriereEbeneNM(Rechenkontext& k, double& N, double& M, double& Eps0, const TSektra2Querschnitt& q, double& Kz,
                     std::array<double, 4>* tangente = nullptr);

// The same with a known matrix J = (a, b, c, d), for instance the tangent of a neighbouring
// state, for the steps where the integration's own tangent is singular: one evaluation per
// step; when the steps stall, IteriereEbeneNM takes over from the start plane (unless
// `rueckfall` is false: then the result is false with the start plane in Eps0, Kz).
bool IteriereEbeneNMMitStart(Rechenkontext& k, double& N, double& M, double& Eps0, const TSektra2Querschnitt& q,
                             double& Kz, const std::array<double, 4>& J, bool rueckfall = true,
                             std::array<double, 4>* tangente = nullptr);

// The linear values w give the section's own planes at half the bounds of the linear range,
// with N and M together (to 1 %): the section stays linear there and N does not bend it.
bool PruefeLinearbereich(Rechenkontext& k, const TSektra2Querschnitt& q, const LineareWerte& w);

// N0, M0 at the zero plane are not negligible (the section is prestrained).
bool NullzustandBelastet(Rechenkontext& k, const TSektra2Querschnitt& q);
// Linear values of the working section: v = 0 from the zero plane (reference depth bpktZ),
// v = 1 from the plane under zero forces; eps0 and k0 in mm/m and mm/m per m. False when a
// plane iteration failed (the values are complete all the same).
bool BerechneLineareWerte(Rechenkontext& k, const TSektra2Querschnitt& q, int v, double bpktZ, LineareWerte& w);

// GetStiffnessStartSektra2 in the context k, whose working section it uses (its limit is 30 for
// the call).
std::uint8_t TangenteGeladen(Rechenkontext k, std::int32_t Index1, std::int32_t Index2, double* N, double* M,
                             double* Eps0, double* Kz, double* EI, double* k0, double* deps_dM, double* EA, double* eps0,
                             double* dkz_dN, double xL, double fEpsS, double fVordehnung, double fZeit,
                             const double* Voute, double* Jacobi);

// Value at x of the cubic c0 + c1·x + c2·x² + c3·x³ at Voute[4q..4q+3].
double VoutenWert(const double* Voute, int q, double x);

} // namespace sektra2
