#pragma once

#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/Feld1.h"
#include "rahmex/model/TBelastung.h"

namespace rahmex {

struct TQuerschnitt;

// Kinds of a bar (TStab::StabTyp).
namespace StabArt {
inline constexpr int Normal = 0;
inline constexpr int NurZug = 1;    // tension only
inline constexpr int NurDruck = 2;  // compression only
} // namespace StabArt

// A bar of the frame and its non-linear bar element. The model fields (stored in the model
// file, copied by the undo ring) come first; everything after them is state of the element,
// set by the system check and the calculation. A bar owns its two load collections.
struct TStab {
    // Model
    double LGes = 0.0;                 // length in m, recomputed from the end nodes
    int QNrA = 0, QNrE = 0;            // start and end section (positions in QSListe)
    platform::Sammlung<TBelastung> Last1F;  // loads, springs and bedding on the bar
    platform::Sammlung<TBelastungR> Last2F; // load items of the bar solution
    int KnA = 0, KnE = 0;              // start and end node (positions in KnotenListe)
    int NachbA = -1, NachbE = -1;      // collinear neighbour bars, −1 none
    int StabTyp = StabArt::Normal;
    Feld1<int, 3> TypAnf{}, TypEnd{};  // end conditions [1] axial, [2] transverse, [3] rotation; 0 = released
    Feld1<double, 8> WertA{}, WertE{}; // state at the start and end
    Feld1<double, 3> phiA{}, phiE{};   // angles at the start and end
    bool Selected = false;             // copied by the undo ring, not stored in the file
    bool Nichtlinear = false;
    TMatrix6x6 LokMatrix{};
    int AnzTeilung = 0;
    double Qz = 0.0, My = 0.0, Nx = 0.0;

    // Result summaries of the bar, stored in the results file
    TVektor6 Qz_Erg{}, GA_Erg{}, Nx_Erg{}, E0_Erg{}, EA_Erg{}, My_Erg{}, kz_Erg{}, EI_Erg{}, RG_Erg{};
    TVektor6 EB_Erg{}, RO_Erg{}, RU_Erg{}, SO_Erg{}, SU_Erg{}, BO_Erg{}, BU_Erg{}, As_Erg{};

    bool Gevoutet = false;             // different sections at both ends
    bool Gebettet = false;             // elastic bedding on the bar
    int v = 0;
    TVektor40 PolynomVoute{};          // haunch polynomial
    double maxQz = 0.0, maxMy = 0.0, maxNx = 0.0;
    double WBettung0 = 0.0, WBettung1 = 0.0, BettungAlpha = 0.0, BettungGamma = 0.0;
    int BettgNrA = 0, BettgNrE = 0;    // spring laws of the bedding at the start and end
    // Relative positions of the start and end of a part on the bar it belongs to (a long bedded
    // bar solved in parts): the bar's bedding laws and haunch sections blend over the whole bar.
    double TeilVon = 0.0, TeilBis = 1.0;

    // State of the transfer-method solution
    double xx = 0.0, GLx = 0.0, GLz = 0.0, GLphi = 0.0, GLphi2 = 0.0, Ebene_eps0 = 0.0, Ebene_kz = 0.0;
    double deps_dM = 0.0, dkz_dN = 0.0, DQz = 0.0, DMy = 0.0, dNx = 0.0, wx = 0.0, wy = 0.0, phi = 0.0;
    double vk = 0.0, k0 = 0.0, eps0 = 0.0, veps0 = 0.0, Dwz = 0.0, Dwx = 0.0, dphi = 0.0, Dfw = 0.0;
    double Df = 0.0, ff = 0.0, fS = 0.0, nn = 0.0, nS = 0.0, fw1 = 0.0, N_S = 0.0, N_w = 0.0;
    double F_GA = 0.0, F_EI = 0.0, F_EA = 0.0;
    TVektor6 DeltaA{};                 // perturbations of the unit states
    double dx2 = 0.0, dx3 = 0.0, dx4 = 0.0, dx5 = 0.0, dx6 = 0.0;
    bool TeilungVerbessern = false;
    int TeilungVerbessernI = 0;
    bool GetErgebnis = false;
    bool Gefedert = false;             // the bar carries springs or bedding
    int AnzEinsZustaende = 0;
    double DeltaWegGroesse = 0.0, DeltaEpsVoute = 0.0;

    // Unit states 1..9
    Feld1<double, 9> Qz1{}, My1{}, Nx1{}, GLx1{}, GLz1{}, GLphi1{}, CosA2_1{}, SinA2_1{};
    Feld1<double, 9> wx1{}, wy1{}, phi1{}, ff1{}, fS1{}, nn1{}, nS1{};

    double Ebene_eps0_A = 0.0, Ebene_kz_A = 0.0, Nx_i_A = 0.0, My_i_A = 0.0;
    // Tangent (a, b, c, d) of the plane iteration at the bar's last library answer, the start
    // matrix of the next one (all zero: none).
    double EbenenJacobi[4] = {0.0, 0.0, 0.0, 0.0};
    DArray TeilDX;                     // sub-step length per segment
    IArray TeilAnz;                    // sub-steps per segment
    // Divisions of the first sub-steps of the bar's last solution, from which its next one
    // starts while the equilibrium iteration stalls and in the final assembly (see
    // Rechenlauf::TeilungenHalten).
    std::vector<int> GehalteneTeilungen;
    DArray xErg, yErg;
    const TQuerschnitt* Qv1 = nullptr; // start and end section of the current integration
    const TQuerschnitt* Qv2 = nullptr;
    bool StabNichtKonvergiert = false;   // the last solution did not converge (cleared by the matrix)
    bool FalscheBiegesteifigkeit = false; // the library gave fallback values in the last integration
    bool LoesungNichtKonvergiert = false; // the last solution did not converge (kept for the results' warnings)
    // Start values of the last equilibrium where WertA lies on the secant of a part of a cut
    // step: the next solution tries them when it finds none from WertA.
    Feld1<double, 8> WertAGleichgewicht{};
    bool SekantenStart = false;
};

// Appends a new bar with its two (empty) load collections to the list and returns it.
inline TStab& NeuerStab(platform::Sammlung<TStab>& liste) { return liste.Add(); }

} // namespace rahmex
