#pragma once

#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/TBewGr.h"
#include "sektra2/engine/TGruppe.h"
#include "sektra2/engine/TMaterial.h"

#include <array>
#include <vector>

// Stress resultants of the working section for a strain plane ε = eps0 + ky·y + kz·z
// (mm/m, mm/m per m): N = ∫σ dA (kN), M.y = ∫σ·z dA, M.z = −∫σ·y dA (kNm).
namespace sektra2 {

// The tangent of N and M.y in Eps0 and kz, from the tangent moduli of the same integration:
// ∂N/∂eps0 = ∫Et dA, ∂N/∂kz = ∂M.y/∂eps0 = ∫Et·z dA, ∂M.y/∂kz = ∫Et·z² dA (kN and kNm per mm/m
// and per mm/m per m). The tension factor is taken as fixed.
struct TangenteNM {
    double NE = 0.0, NK = 0.0, MK = 0.0;
};

// Distance of the zero-strain line from the origin; 1e9 when both curvatures are below 1e-10.
double AbstandNulllinie(double eps0, double ky, double kz);
// The rule of AnzahlLG points of the material (2..6); other counts leave the rule unchanged.
void SetzeGaussPunkte(GaussRegel& Regel, const TMaterial& m);
// The same for AktRMaterial into GaussX, GaussW, GaussAnzahl.
void SetzeGaussPunkte();

// Contribution of one polygon edge from (y1, z1) to (y2, z2) with strips along the first
// coordinate from the zero-strain line (…DNL) or from the axis (…YAchse); m is the polygon's
// material, the plane the polygon's total plane; the context gives the Gauss rule and the
// tension factor. a1 += −∮R dz, a2 += −∮R·s dz, a3 += ∮R·z dz. With t, the same edge integrals of
// the tangent modulus: t[0] += −∮∫Et dz, t[1] += −∮∫Et·y dz, t[2] += −∮∫Et·y² dz,
// t[3] += −∮(∫Et)·z dz, t[4] += −∮(∫Et)·z² dz (∫ along the strip).
void SpannungsResultanteDNL(const Rechenkontext& k, const TMaterial& m, double y1, double z1, double y2, double z2,
                            double eps0, double ky, double kz, double& a1, double& a2, double& a3,
                            std::array<double, 5>* t = nullptr);
void SpannungsResultanteYAchse(const Rechenkontext& k, const TMaterial& m, double y1, double z1, double y2,
                               double z2, double eps0, double ky, double kz, double& a1, double& a2, double& a3,
                               std::array<double, 5>* t = nullptr);

// Governing steel point of a polygon / group for tension stiffening: returns the concrete strain
// there (largest plane strain over the steel points plus the part's own prestrain) and gives
// back dEps = prestrain of the steel point − own prestrain.
double MassgebendeStahldehnungPolygon(const Rechenkontext& k, const std::vector<int>& Stahl, int AnzStahl,
                                      const TGruppe& g, double eps0, double ky, double kz, double& dEps);
double MassgebendeStahldehnungGruppe(const Rechenkontext& k, const std::vector<int>& Stahl, int AnzStahl,
                                     const TBewGr& b, double eps0, double ky, double kz, double& dEps);

// N, M.y, M.z of the working section for the plane; Stahl/AnzStahl is the steel list of
// TeileStahlBeton. Writes AbminderungBeton of non-linear parts, the tension factor, the Gauss
// rule and the current items of the context's state. With T, also the tangent of N, M.y.
void ResultantenAusDehnung(Rechenkontext& k, double& N, double& My, double& Mz, double eps0, double ky, double kz,
                           const std::vector<int>& Stahl, int AnzStahl, TangenteNM* T = nullptr);
// The same on the library's working section.
void ResultantenAusDehnung(double& N, double& My, double& Mz, double eps0, double ky, double kz,
                           const std::vector<int>& Stahl, int AnzStahl);

} // namespace sektra2
