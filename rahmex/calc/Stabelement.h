#pragma once

#include <array>
#include <string>

#include "rahmex/calc/QuerschnittsBibliothek.h"
#include "rahmex/calc/StabUmgebung.h"
#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"

// Sign conventions of the bar element (m, kN, kNm, rad):
// - Global axes x to the right, y up; angles and rotations counter-clockwise positive.
//   The local frame of a point has x along the deformed axis (start to end) and z = x turned
//   by +90°; a local z component is the second component of every pair.
// - State (Nx, Qz, My) at a point: the action of the part beyond the point on the part before
//   it; Nx tension positive, Qz the negative of its z component, My counter-clockwise. Along
//   the bar dNx/dx = n, dQz/dx = −f, dMy/dx = Qz + Nx·dz/dx, curvature dφ/dx = My/EI + k0.
// - Forces and moments of the solution's loads (nn, ff, the items of kinds 1, 2, 11, 12, 21,
//   22 of Last2F; nodal loads alike) count against the axes: a positive value pushes in −x or
//   −z (globally −y: down) and a positive moment turns clockwise. A kink (23) turns the axis
//   counter-clockwise, a prestrain (31) lengthens it. Last1F kinds are mapped onto the items
//   by the load table of Init; a point force across the bar (kind 12) thus pushes in +z.
// - WertA/WertE[2, 4, 6] and the force vector F are the forces of the bar on its nodes, in the
//   end frames (WertA, WertE) or in global axes (F); the tangent matrix is K = −dF/du.
// - TypAnf/TypEnd[k], k = 1 axial, 2 transverse, 3 rotation: 1 held (the displacement is
//   given, the force is solved for), 0 free (the force is given).

namespace rahmex {

class Stabelement;
struct Stabteilung;

// Receives the result points of an integration with GetErgebnis set.
class ErgebnisSchreiber {
public:
    virtual ~ErgebnisSchreiber() = default;
    virtual void ErgebnisPunkt(Stabelement& e, int n) = 0;
};

// Perturbations of the start forces Nx, Qz, My.
struct Kraftstoerungen {
    double d[3] = {0.0, 0.0, 0.0};
};

// Working values of one integration along the bar.
struct Uebertragungswerte {
    int nrA = 0, nrE = 0;          // library sections at the start and the end
    double NStern = 0.0, MStern = 0.0; // forces handed to the library (N*, M*)
    Sektra2Steifigkeit Bib;        // last answer of the library for the current sub-step
    double EI = 0.0, EA = 0.0, k = 0.0, e = 0.0, dM = 0.0, dN = 0.0; // next sub-step
    double c = 0.0;                // current sub-step length
    int J = 1, K = 1;              // remaining parts and parts of a divided sub-step
    bool vorhanden = false;        // the stiffness of the next sub-step is known
    double xVoraus = 0.0;          // where along the bar it was asked for
    double NVoraus = 0.0, MVoraus = 0.0; // forces at the start of the sub-step it is for
    // A part after one that held a moment zero is asked for forces inside it: its start forces
    // and a share of the increments of the part before (SchreiteFort).
    double NullDN = 0.0, NullDM = 0.0;
    bool nachNull = false;
    double cosPhi = 1.0, sinPhi = 0.0; // of GLphi
    int n = 0;                     // result points written
    int Entscheidung = 0;          // sub-steps whose division was decided
    // Bedding of the current sub-step: start estimate and passes of the base state, repeated
    // by the unit states so that their differences from the base state carry no iteration noise.
    double BettungDwx = 0.0, BettungDwz = 0.0;
    int BettungDurchgaenge = 0;
    // Unit states 6 to 9 (the start moved along x and z) differ only in their position: no
    // bedding and no spring acts on the position, so they take the forces and turn of the base
    // state and keep their offset from its position (VersatzX, VersatzZ from state 6 on).
    bool VerschiebungenGleich = false;
    double VersatzX[4] = {}, VersatzZ[4] = {};
    // Increments (dn, dQ, dM, dphi, w, u) of the base state and of unit state Mitgerechnet side
    // by side, in the sub-step of length MitC; Mitgerechnet 0: none.
    int Mitgerechnet = 0;
    double MitC = 0.0;
    alignas(16) double Mit[12] = {};
};

// The non-linear bar element: set-up, transfer along the bar, solution and tangent matrix of
// one bar (bar number nr in its list) in its environment. Cheap to make per call.
class Stabelement {
public:
    Stabelement(TStab& stab, int nr, StabUmgebung& umgebung) : s_(stab), nr_(nr), u_(umgebung) {}

    // Set-up for a run; shows its messages and returns false for an unsupported bar or a
    // bar too short for a support width.
    bool Init();
    // Solves the bar for its end conditions (shooting with three unit states) and forms
    // LokMatrix from a last pass with nine.
    void Solve();
    // Tension-only (StabTyp 1) and compression-only (StabTyp 2) bar as a truss member.
    void SolveZugDruck();
    // Places the bar between its displaced nodes, solves it and returns its tangent matrix
    // and end forces in global axes.
    void GetLokaleSteifigkeitsmatrix(TMatrix6x6& M, TVektor6& F);
    void SetLokalStiffnessMatrix();
    void SetzeStartwerte();
    // Carries the base state and the unit states from the start to the end of the bar.
    void Uebertragung(ErgebnisSchreiber* erg = nullptr);
    // The result integration from the start values (of every part of a divided bar), the
    // points into E through erg.
    void Ergebnisuebertragung(ErgebnisSchreiber& erg, TErgVektor& E);
    // Number of parts a bar on a bedding much longer than the bedding's characteristic length
    // is solved in (Stabteilung.cpp); 1 for every other bar.
    int Teilanzahl() const;
    // βL of such a bar (bedding against the bar's bending stiffness), 0 for every other bar;
    // infinite or not a number for a bedding or length that no subdivision can carry.
    double BettungBetaL() const;
    // False with a message naming the bar when its βL is beyond what the parts can carry.
    bool PruefeBettungTeilung() const;
    // The parts of such a bar for the run, made at the first call (null when it is not divided).
    Stabteilung* Teilung();
    // Flexibilities of a haunched bar with linear sections at x.
    void VouteLinear(double x);
    void Teilschritt(double c);
    // True when the base state went on with the unit states; else BasisWeiter moves it on.
    bool TeilschrittEinheitszustaende(double c);
    void BasisWeiter(double c);
    // Unit states carried through the sub-steps and the load items (the others follow the base).
    int IntegrierteZustaende() const { return w_.VerschiebungenGleich ? 5 : s_.AnzEinsZustaende; }
    void Knotenversatz(double& dx, double& dz) const;

    // Pieces of the integration that result points need.
    void SetzeNachgiebigkeiten(double EI, double EA);
    // Library stiffness for N*, M* at xL into Bib, k0, eps0, deps_dM, dkz_dN and the plane.
    bool BibliotheksSteifigkeit(double xL);
    TStab& Stab() { return s_; }
    int Nr() const { return nr_; }
    StabUmgebung& Umgebung() { return u_; }
    Uebertragungswerte& Werte() { return w_; }
    const TQuerschnitt& StabQuerschnitt() const { return u_.Querschnitte[s_.QNrA]; }
    bool IstGevoutet() const { return s_.QNrA != s_.QNrE; }
    bool IstTeil() const { return s_.TeilBis - s_.TeilVon < 1.0; } // a part of a bar in parts
    // Relative position of x on the bar (on the whole bar for a part of a divided one): where
    // the bedding laws and the haunch sections are blended.
    double Lage(double x) const { return s_.TeilVon + (s_.TeilBis - s_.TeilVon) * x / s_.LGes; }
    // Length over which the haunch's sections change (the whole bar's for a part).
    double VoutenLaenge() const { return s_.LGes / (s_.TeilBis - s_.TeilVon); }

private:
    bool BildeLastelemente();
    bool Auflagerbreiten();
    void SetzeTeilung();
    void VerfeinereTeilung();
    void Bettung(double c);
    void BettungEinheitszustand(int i, double c);
    void SetzeSchrittPotenzen();
    void TeileSchritt(int m);
    void SchaetzeDehnungsebene(double M, double N);
    // The carried stiffness for forces changed by dN, dM: its strain and curvature at zero
    // force take the coupling of the change, its strain plane moves along it.
    void VerschiebeSteifigkeit(double dN, double dM);
    // Flexibilities from the library for a step asked at x (its middle, or the end of the rest of
    // a part behind a moment zero); without an answer the bar keeps its old values and strain
    // plane and is marked FalscheBiegesteifigkeit.
    void NachgiebigkeitAusBibliothek(double x);
    bool FrageBibliothek(double xL, double& EI, double& EA, double& k, double& e, double& dM, double& dN);
    // Where the moment of the base state reaches zero within the sub-step c from its start (the
    // sub-step's own arithmetic, without bedding); c when it does not in (0, c).
    double Momentennullpunkt(double c) const;
    // Moves the base state and the unit states on by the sub-step c computed last.
    void Weiter(double c);
    // The steps of Uebertragung (StabUebertragung.cpp), for the kinds of the bar's sections.
    struct Querschnittsart;
    // Resets the working values and the bar's integration state; section numbers and shrinkage.
    void BeginneUebertragung(const Querschnittsart& art);
    // Turns the start values of the base state and the unit states into the bar's axis frame.
    void DreheAnfangszustaende();
    // Step length of segment seg; keeps, moves or drops the stiffness carried over to it.
    void BeginneSegment(const Querschnittsart& art, std::size_t seg);
    // Carries the states over the sub-steps of segment seg.
    void IntegriereSegment(const Querschnittsart& art, std::size_t seg, ErgebnisSchreiber* erg);
    // One sub-step (or one part of a divided one): stiffness, step, division, move on.
    void IntegriereTeilschritt(const Querschnittsart& art, ErgebnisSchreiber* erg);
    // Flexibilities at the start of the sub-step.
    void SetzeSchrittsteifigkeit(const Querschnittsart& art);
    // Divides the sub-step for the change of stiffness to the next one or a change of sign in it.
    void TeileNachBedarf(const Querschnittsart& art);
    // Parts that the passes of this solution gave the sub-step at stelle (1 when not stored).
    int GehalteneTeilung(std::size_t stelle) const;
    // Stores the parts of the sub-step at stelle for the solution and for the current pass.
    void MerkeTeilung(std::size_t stelle, int teile);
    // True when Q or M changes sign within the undivided sub-step.
    bool Vorzeichenwechsel(const Querschnittsart& art, std::size_t stelle) const;
    // Library stiffness of the next sub-step, for the forces at the end of this one.
    void FrageNaechsteSteifigkeit();
    // Parts for the change of stiffness to the next sub-step.
    int TeileFuerSteifigkeit(std::size_t stelle) const;
    // Moves the states over the sub-step, in two pieces across a zero of M; its length.
    double SchreiteFort(const Querschnittsart& art);
    // The stiffness asked for the next sub-step becomes the current one.
    void UebernimmNaechsteSteifigkeit();
    // Stiffness at the result point at the end of a segment (the bar's end when ende).
    void Ergebnissteifigkeit(const Querschnittsart& art, bool ende);
    // Unit states 6 to 9 take the forces and turn of the base state at their own offsets.
    void FolgeDemBasiszustand();
    void Ergebnispunkt(ErgebnisSchreiber* erg, bool schreiben);
    void Lastelement(TBelastungR& L);
    void Endzustand();
    void UebernehmeEndwerte();
    void BildeFehlerUndAbleitungen(double J[3][3], double r[3]) const;
    double Fehlernorm() const;
    // Moves the end state of the last pass (base and unit states alike) by the change that the
    // correction of its unknowns causes through the unit states' differences.
    void Nachfuehren();
    // Smallest force perturbations whose response at the bar end stands clear of the rounding
    // of the integrated positions (the linear stiffness of the start section).
    Kraftstoerungen KleinsteKraftstoerungen() const;
    // Shooting passes from the current start values; the error norm of the last pass. A request
    // of the user ends them at once (abbruch).
    double Schiessen(std::string& text, bool protokoll, int& p, bool& abbruch);
    // A further shooting starts from `werte` (bar convention) with no maxima and no axial gap.
    void StarteNeu(const Feld1<double, 8>& werte);
    // Unit states of pass durchgang of a solution: a bar from the library carries all nine in
    // every pass once its sections answer non-linearly, three before; a bar of linear sections
    // three in its first pass when its ends moved since its last solution (that pass seldom
    // ends the shooting), all nine in every other pass (the pass that converges gives the matrix).
    void SetzeZustaende(int durchgang);
    void HalteTeilungen();
    // Allowed change of the normal force in one solution of a bar held axially at both ends
    // (0: none), and the second attempt after a failed shooting in which the normal force moved
    // further (StabGrenzen.cpp): from the start values the bar came with, the change of the
    // normal force limited.
    double Grenzkraft() const;
    double SchiessenBegrenzt(const Feld1<double, 8>& eingang, std::string& text, bool protokoll, int& p,
                             bool& abbruch);
    // Normal-force correction of one pass limited to the change allowed from n0_; the axial gap
    // that it leaves open becomes the target of the end (spalt_).
    void BegrenzeNormalkraft(const double J[3][3], const double r[3], double c[3]);
    // End forces that close the open axial gap, from the last pass (korrA_, korrE_).
    void SpaltKorrektur();
    // A long bedded bar in parts (Stabteilung.cpp): their set-up, and the solution of the chain
    // with its stiffness condensed onto the end nodes.
    void InitTeilstab();
    void SolveGeteilt(Stabteilung& t);
    // The steps of SolveGeteilt, on the working values of the chain.
    struct Kette;
    // Places the chain's nodes for the end nodes as they stand; the parts' start forces follow.
    void FuehreKetteNach(Kette& k);
    // The parts' load items with the values of the bar's items.
    void UebertrageTeillasten(Stabteilung& t);
    // Steps of the internal nodes until they are in equilibrium, or give up.
    void BringeInsGleichgewicht(Kette& k);
    // Solves the parts and assembles their matrices and forces; true when all converged.
    bool AssembliereKette(Kette& k, StabUmgebung& ut);
    // Takes the last step of the internal nodes back by half.
    void NimmSchrittZurueck(Kette& k, bool teileKonvergiert);
    // The step of the internal nodes towards equilibrium; false when their matrix is singular.
    bool SchrittInnererKnoten(Kette& k);
    // Condenses the chain's stiffness and forces onto the end nodes (teilF_).
    void KondensiereKette(Kette& k);
    // The condensed matrix and the prediction of the internal nodes for the next solution.
    void MerkeVorhersage(Kette& k);
    // End forces, largest forces and spring forces of the bar from its parts.
    void UebernimmTeilwerte(Stabteilung& t);
    // The warning of a chain whose internal nodes found no equilibrium.
    void MeldeUngleichgewicht(const Kette& k);
    std::string ProtokollStartwerte(int p) const;
    std::string ProtokollEndwerte(double daempfung) const;
    std::string ProtokollFehler() const;
    void Fortschrittstexte();
    QuerschnittsBibliothek& Bibliothek() const;

    TStab& s_;
    int nr_;
    StabUmgebung& u_;
    Uebertragungswerte w_;
    bool alleZustaende_ = false; // every pass carries the nine unit states
    bool ruhend_ = false;        // the ends stand where the last converged solution left them (to its tolerance)
    // Limited normal-force change: allowed (begrenzen_), its size, the normal force it is
    // measured from, and the axial gap left open at the end (end frame).
    bool begrenzen_ = false;
    double nGrenze_ = 0.0, n0_ = 0.0, spalt_ = 0.0;
    double nWeg_ = 0.0; // largest change of the normal force from n0_ in the passes
    double korrektur_[3] = {0.0, 0.0, 0.0}; // correction of the unknowns after the last pass
    // Division of the first sub-steps in the passes of this solution (by the order of the
    // sub-steps): the most parts any pass gave it, −8 for the division at a change of sign.
    // Entries from anzTeilungen_ on count as one part.
    std::array<int, 256> teilungen_;
    std::size_t anzTeilungen_ = 0;
    // The same for the current pass alone: the last pass's are the divisions the solution was
    // found with, kept for the bar's next solution.
    std::array<int, 256> durchgangTeilungen_;
    std::size_t anzDurchgangTeilungen_ = 0;
    bool genau_ = false;      // the final assembly: exactly the divisions of the last solution
    bool festhalten_ = false; // the passes stalled: they keep the divisions of the earlier ones
    bool jenseits_ = false;   // the shooting gave up: its passes stayed beyond a section's capacity
    bool kreisend_ = false;   // the passes circled close to the solution: the best one is taken
    // The passes came a hundred times closer than they began and were thrown off again (the
    // axial stiffness of a reinforced-concrete beam changes tenfold at the bound of its linear
    // range, with the solution beside it): the best one gives forces and tangent, no solution.
    bool nahe_ = false;
    // End forces of the closed gap, added to the force vector (node convention: N, Q, M).
    double korrA_[3] = {0.0, 0.0, 0.0}, korrE_[3] = {0.0, 0.0, 0.0};
    // A divided bar: its end forces in global axes, condensed from its parts.
    bool geteilt_ = false;
    TVektor6 teilF_{};
};

// Solves the 3 × 3 system by elimination without row exchange (rows are added to repair a
// zero pivot); false when a pivot stays zero or the result is not finite.
bool LoeseGleichung3(const double A[3][3], const double b[3], double x[3]);
// The same elimination on a 3 × n block whose first three columns are the matrix: afterwards
// the columns 3..n−1 hold the solutions for those right-hand sides.
bool LoeseGleichung3Spalten(double a[3][12], int n);

// True when any entry of the bar's matrix is set: a bar that has had a matrix.
bool HatMatrix(const TMatrix6x6& K);

} // namespace rahmex
