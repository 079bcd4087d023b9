#pragma once

#include <cstdint>

#include "sektra2/engine/Baustoffbibliothek.h"  // LeseBaustoffe
#include "sektra2/engine/Sektra2Einstellungen.h"       // LoadIniShort
#include "sektra2/engine/QuerschnittsBauer.h"   // the section builders and GetEquivalentGA
#include "sektra2/engine/Sektra2Export.h"

// Calculation service of the cross-section library for the frame program. Booleans are one
// byte (1 = True); texts are zero-terminated UTF-8; a pointer argument is written by the call
// (or read and written where noted). Strains in mm/m, curvatures in mm/m per m unless noted.
extern "C" {

// ---- Store of loaded sections ----

// Removes loaded section Index (later sections move down one place); 0 for a bad index.
SEKTRA2_EXPORT std::uint8_t DestroySektra2Querschnitt(std::int32_t Index);
// Removes every loaded section.
SEKTRA2_EXPORT void ClearSektra2QuerschnittF();
// Loads a section file and moves it to its reference point (BzgPkt 0 centroid of the polygons,
// 1 ideal centroid, 2 origin); zo, zu receive the smallest and largest z of its points. The
// index of the new section, or −1 (nothing stays in the store then).
SEKTRA2_EXPORT std::int32_t Load_Sektra2_to_KSektra2(const char* FileName, std::int32_t BzgPkt, double EpsS,
                                                     double phi, double AbminderungFct, double* zo, double* zu);

// ---- Working section ----

// Makes loaded section Index the working section and applies the factors of shrinkage,
// prestress and creep.
SEKTRA2_EXPORT std::uint8_t Copy_KSektra2_to_RTemp(std::int32_t Index, double fEpsS, double fVordehnung,
                                                   double fZeit);
// The working section blended between sections Index1 (xL = 0) and Index2 (xL = 1) of a haunch.
SEKTRA2_EXPORT std::uint8_t Copy_KSektra2_to_RTemp_Voutung(std::int32_t Index1, std::int32_t Index2, double xL,
                                                           double fEpsS, double fVordehnung, double fZeit);

// ---- Stiffness ----

// Tangent values for the forces N, M (read and written) from the start plane Eps0, Kz (read
// and written); Index1 = Index2 for a prismatic bar, else the section is interpolated at xL
// with the 40 haunch coefficients of Voute. EI kNm², k0 1/m, deps_dM 1/kNm, EA kN, eps0 plain
// strain, dkz_dN 1/(m·kN). 0 when the values do not come from a converged plane.
SEKTRA2_EXPORT std::uint8_t GetStiffnessSektra2(std::int32_t Index1, std::int32_t Index2, double* N, double* M,
                                                double* Eps0, double* Kz, double* EI, double* k0, double* deps_dM,
                                                double* EA, double* eps0, double* dkz_dN, double xL, double fEpsS,
                                                double fVordehnung, double fZeit, const double* Voute);
// The same with the matrix of the plane iteration carried from call to call: Jacobi holds four
// Doubles a = ∂N/∂eps0, b = ∂N/∂kz, c = ∂M/∂eps0, d = ∂M/∂kz (kN and kNm per mm/m and per mm/m
// per m). In: the tangent of a neighbouring state as the start matrix (all zero: none); out: the
// tangent at the plane found, left unchanged when no tangent was formed. Null: as above.
// The tangent is that of the integration which gives the plane's resultants (the laws' tangent
// moduli over the section), so it costs no integration of its own; near the unloaded state the
// secant over the difference steps stands for it.
// Towards the border of the linear range the section's own values blend into the stored ones,
// so that they meet at the border and no caller's values jump there.
SEKTRA2_EXPORT std::uint8_t GetStiffnessStartSektra2(std::int32_t Index1, std::int32_t Index2, double* N,
                                                     double* M, double* Eps0, double* Kz, double* EI, double* k0,
                                                     double* deps_dM, double* EA, double* eps0, double* dkz_dN,
                                                     double xL, double fEpsS, double fVordehnung, double fZeit,
                                                     const double* Voute, double* Jacobi);
// Linear values of section Index, which stands in the working section; v = 1 for a prestrained
// section. vk0 in mm/m per m, vEps0 in mm/m; also stored in the section.
SEKTRA2_EXPORT std::uint8_t GetLinStiffnessSektra2(std::int32_t Index, std::int32_t* v, double* EI_p, double* EI_n,
                                                   double* EA_p, double* EA_n, double* My_p, double* My_n,
                                                   double* Nx_p, double* Nx_n, double* vk0, double* vEps0);
// Cubic polynomials of the ten linear values along a haunch: Voute[4q..4q+3] for My_p, My_n,
// Nx_p, Nx_n, EI_p, EI_n, EA_p, EA_n, eps0, k0.
SEKTRA2_EXPORT std::uint8_t GetLinStiffnessVouteSektra2(std::int32_t Index1, std::int32_t Index2, std::int32_t* v,
                                                        double fEpsS, double fVordehnung, double fZeit,
                                                        double* Voute);
// Whether the two end sections of haunched bar StabNr can be blended; one message lists every fault.
SEKTRA2_EXPORT std::uint8_t CheckSektra2Voute(std::int32_t Index1, std::int32_t Index2, std::int32_t StabNr);

// ---- Working sections of their own ----

// A working section with its own state, for one more calculating thread: the calls on one
// area touch nothing else of the library, so calls on different areas may run at the same
// time while the loaded sections stay unchanged. Created with the library's strain limits
// and reinforcement ratios as they stand.
struct Sektra2Rechenbereich;
SEKTRA2_EXPORT Sektra2Rechenbereich* NewSektra2Rechenbereich();
SEKTRA2_EXPORT void FreeSektra2Rechenbereich(Sektra2Rechenbereich* Bereich);
// Copy_KSektra2_to_RTemp into the area's working section.
SEKTRA2_EXPORT std::uint8_t Copy_KSektra2_to_Bereich(Sektra2Rechenbereich* Bereich, std::int32_t Index, double fEpsS,
                                                     double fVordehnung, double fZeit);
// GetStiffnessStartSektra2 on the area's working section (a haunch is blended into it). Beyond
// the capacity its failure search starts from Bruchstart (strain index, angle; index 0: none)
// and leaves its answer there, so that a caller carries it from station to station.
SEKTRA2_EXPORT std::uint8_t GetStiffnessBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index1,
                                                       std::int32_t Index2, double* N, double* M, double* Eps0,
                                                       double* Kz, double* EI, double* k0, double* deps_dM,
                                                       double* EA, double* eps0, double* dkz_dN, double xL,
                                                       double fEpsS, double fVordehnung, double fZeit,
                                                       const double* Voute, double* Jacobi,
                                                       double* Bruchstart = nullptr);
// The carried failure state of GetStiffnessStartSektra2 on the library's own working section
// (null: none), as Bruchstart of GetStiffnessBereichSektra2; the caller resets it to null.
SEKTRA2_EXPORT void SetBruchstartSektra2(double* Bruchstart);
// GetGammaStartSektra2, GetSpannungSektra2 and GetBemessungSektra2 on the area's working section. A
// stress call that iterates a plane sets the area's own iteration limit to 30 (the library's
// MaxIterationen stays as it is).
SEKTRA2_EXPORT std::uint8_t GetGammaBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index, double N,
                                                   double My, double Mz, double* Gamma, double* Eps0, double* Ky,
                                                   double* Kz, double* DKZ, double* Alpha);
SEKTRA2_EXPORT std::uint8_t GetSpannungBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index, double N,
                                                      double M, double Eps0, double Kz, double* S1, double* S2,
                                                      double* S3, double* S4, std::int32_t Modus);
SEKTRA2_EXPORT std::uint8_t GetBemessungBereichSektra2(Sektra2Rechenbereich* Bereich, std::int32_t Index1,
                                                       std::int32_t Index2, double N, double M, double xRel,
                                                       double RhoMin, double RhoMax, double Ac, double* As,
                                                       double* Faktor, double* Gamma, double* DKZ1, double* DKZ2,
                                                       double* DKZ3);

// ---- Safety and stresses ----

// Safety factor of the force vector (N, My, Mz) and its ultimate strain plane; DKZ is read
// (start value when > 0) and written.
SEKTRA2_EXPORT std::uint8_t GetGammaSektra2(std::int32_t Index, double N, double My, double Mz, double* Gamma,
                                            double* Eps0, double* Ky, double* Kz, double* DKZ);
// The same with the zero-line angle of the failure state carried from call to call: Alpha (may
// be null) is read as the start angle when DKZ is a start value; the first run starts from it
// when its plane lies nearer the direction of the forces than that of the ideal plane's angle.
// Written with the failure state.
SEKTRA2_EXPORT std::uint8_t GetGammaStartSektra2(std::int32_t Index, double N, double My, double Mz, double* Gamma,
                                                 double* Eps0, double* Ky, double* Kz, double* DKZ, double* Alpha);

// Extreme concrete (S1 top, S2 bottom) and steel (S3 top, S4 bottom) stresses in N/mm² for
// the forces N, M or the plane Eps0, Kz. 0 (all stresses 0) when no plane was found.
SEKTRA2_EXPORT std::uint8_t GetSpannungSektra2(std::int32_t Index, double N, double M, double Eps0, double Kz,
                                               double* S1, double* S2, double* S3, double* S4, std::int32_t Modus);

// Reinforcement design of group 1 for N, M at the relative position xRel: area As (cm², from
// the bars of group 1 times the factor), factor (read and written), safety factor and the three
// DKZ start values (read and written). 0 with As, Gamma and the DKZ values 0 when no design
// was found or the concrete area Ac is not positive.
SEKTRA2_EXPORT std::uint8_t GetBemessungSektra2(std::int32_t Index1, std::int32_t Index2, double N, double M,
                                                double xRel, double RhoMin, double RhoMax, double Ac, double* As,
                                                double* Faktor, double* Gamma, double* DKZ1, double* DKZ2,
                                                double* DKZ3);

}
