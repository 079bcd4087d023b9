#include "rahmex/calc/Stabteilung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Federgesetz.h"
#include "rahmex/calc/Knotenabstand.h"
#include "rahmex/calc/Gleichgewicht.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/HilfsFunctions.h"

// A bar on an elastic bedding much longer than the bedding's characteristic length cannot be
// solved by one shooting from its start: the transfer grows like e^(βx), and its start values
// are lost in that growth. Such a bar is solved as a chain of parts of a few βL each, between
// internal nodes that the bar brings into equilibrium itself (multiple shooting).
namespace rahmex {
namespace {

// A bar above this βL is divided into parts of at most TeilBetaL.
constexpr double TeilenAbBetaL = 4.0;
constexpr double TeilBetaL = 3.0;
constexpr int MaxTeile = 40;
// Above this βL the parts would grow beyond TeilBetaL; longer parts are not carried reliably
// (a part of βL 5.6 does not converge).
constexpr double MaxBetaL = MaxTeile * TeilBetaL;
constexpr int MaxGleichgewichtsschritte = 30;
// Steps of the internal nodes with axial gaps of the parts left open, before the chain passes
// them on.
constexpr int MaxSchritteMitSpalt = 2;
// Steps of the internal nodes after which a bar whose parts have not once all found a solution
// gives up: its end displacements lie beyond what its parts carry, and every further step costs
// the parts' failing ones, each beyond the capacity of its sections. Nearly every chain that
// found a solution found its first after one step; one that gives up is tried again in the next
// iteration of the frame, from the nodes that iteration moves.
constexpr int MaxSchritteOhneTeilloesung = 1;

// Solves A·X = B (A n × n, B n × m, both row by row) by elimination with partial pivoting;
// A and B are overwritten, X stands in B. False when A is singular.
bool LoeseDicht(std::vector<double>& A, std::vector<double>& B, int n, int m)
{
    auto a = [&](int r, int c) -> double& { return A[static_cast<std::size_t>(r * n + c)]; };
    auto b = [&](int r, int c) -> double& { return B[static_cast<std::size_t>(r * m + c)]; };
    for (int p = 0; p < n; ++p) {
        int zeile = p;
        for (int r = p + 1; r < n; ++r)
            if (std::abs(a(r, p)) > std::abs(a(zeile, p))) zeile = r;
        if (!(std::abs(a(zeile, p)) > 0.0) || !std::isfinite(a(zeile, p))) return false;
        if (zeile != p) {
            for (int c = 0; c < n; ++c) std::swap(a(p, c), a(zeile, c));
            for (int c = 0; c < m; ++c) std::swap(b(p, c), b(zeile, c));
        }
        for (int r = p + 1; r < n; ++r) {
            const double f = a(r, p) / a(p, p);
            if (f == 0.0) continue;
            for (int c = p; c < n; ++c) a(r, c) -= f * a(p, c);
            for (int c = 0; c < m; ++c) b(r, c) -= f * b(p, c);
        }
    }
    for (int c = 0; c < m; ++c)
        for (int r = n - 1; r >= 0; --r) {
            double x = b(r, c);
            for (int k = r + 1; k < n; ++k) x -= a(r, k) * b(k, c);
            b(r, c) = x / a(r, r);
        }
    return true;
}

double& Weg(TKnoten& k, int richtung) { return richtung == 0 ? k.wX : richtung == 1 ? k.wY : k.phiR; }

// True when every entry of the matrix is a finite number.
bool Endlich(const TMatrix6x6& K)
{
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            if (!std::isfinite(K[i][j])) return false;
    return true;
}

// Passes the result points of one part to the bar's writer: numbered on from the points of
// the earlier parts, placed along the whole bar and relative to its end node.
class Teilschreiber : public ErgebnisSchreiber {
public:
    Teilschreiber(ErgebnisSchreiber& ziel, TErgVektor& E, int versatz, double x0, double gx, double gy)
        : ziel_(ziel), E_(E), versatz_(versatz), x0_(x0), gx_(gx), gy_(gy)
    {
    }
    void ErgebnisPunkt(Stabelement& el, int n) override
    {
        const std::size_t m = static_cast<std::size_t>(versatz_ + n);
        // The first point of a part would give the last point of the part before it the
        // bedding force of its own start.
        const bool anschluss = n == 0 && m > 0;
        const double eb = anschluss && m - 1 < E_.EB.size() ? E_.EB[m - 1] : 0.0;
        ziel_.ErgebnisPunkt(el, static_cast<int>(m));
        E_.x[m] += x0_;
        E_.GLx[m] += gx_;
        E_.GLy[m] += gy_;
        if (anschluss) E_.EB[m - 1] = eb;
        Anzahl = std::max(Anzahl, n + 1);
    }
    int Anzahl = 0;

private:
    ErgebnisSchreiber& ziel_;
    TErgVektor& E_;
    int versatz_;
    double x0_, gx_, gy_;
};

StabUmgebung TeilUmgebung(Stabteilung& t, StabUmgebung& u)
{
    return StabUmgebung{t.Knoten, u.Querschnitte, u.Federn, u.Lastfaelle, u.Parameter, u.Einstellungen, u.AnzStaebe,
                        u.Lauf};
}

} // namespace

double Stabelement::BettungBetaL() const
{
    const TStab& s = s_;
    if (s.StabTyp != StabArt::Normal || !s.Gebettet || !(s.LGes > 0)) return 0.0;
    // Between two laws or along a haunch: the stiffest bedding against the smallest bending
    // stiffness, so that no part is long against the characteristic length where it lies.
    auto biegesteifigkeit = [](const TQuerschnitt& q) { return IstLinearTyp(q.Typ) ? q.EI : std::min(q.EI_p, q.EI_n); };
    const double ei =
        std::min(biegesteifigkeit(u_.Querschnitte[s.QNrA]), biegesteifigkeit(u_.Querschnitte[s.QNrE]));
    const double gamma = s.BettungGamma != 0.0 ? std::abs(s.BettungGamma) : 1.0;
    auto bettung = [&](int gesetz) {
        return std::max(FederKraft(u_.Federn, gesetz, 0.01) / 0.01,
                        std::abs(FederKraft(u_.Federn, gesetz, -0.01) / 0.01));
    };
    const double kA = bettung(s.BettgNrA), kE = bettung(s.BettgNrE);
    // A law that is not a number makes βL none either (std::max would drop it in second place).
    const double k = (std::isnan(kE) ? kE : std::max(kA, kE)) / gamma;
    if (!(ei > 0) || !(k > 0)) return 0.0;
    return s.LGes * std::pow(k / (4.0 * ei), 0.25);
}

int Stabelement::Teilanzahl() const
{
    const double betaL = BettungBetaL();
    if (!(betaL > TeilenAbBetaL)) return 1;
    // Counted in double: βL may exceed the int range (PruefeBettungTeilung refuses such a bar).
    return static_cast<int>(std::min(static_cast<double>(MaxTeile), std::ceil(betaL / TeilBetaL)));
}

bool Stabelement::PruefeBettungTeilung() const
{
    const double betaL = BettungBetaL();
    if (betaL <= MaxBetaL) return true;
    const std::string nr = std::to_string(nr_);
    const std::string wert = std::isfinite(betaL) ? ZahlZuText(1, 1, betaL) : std::string(betaL > 0 ? "inf" : "NaN");
    const std::string grenze = ZahlZuText(0, 1, MaxBetaL);
    platform::MessageDlg(
        SprachText("Stab " + nr + ": die elastische Bettung ist im Verhältnis zur Biegesteifigkeit und Stablänge zu steif" +
                       CRLF + "(beta·L = " + wert + ", höchstens " + grenze + "). Die Berechnung wird abgebrochen.",
                   "Beam " + nr + ": the elastic bedding is too stiff for the bending stiffness and the beam length" +
                       CRLF + "(beta·L = " + wert + ", at most " + grenze + "). Calculation is aborted."),
        platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

Stabteilung* Stabelement::Teilung()
{
    const int anzahl = Teilanzahl();
    if (anzahl <= 1) return nullptr;
    auto& teilungen = u_.Lauf.Teilungen;
    if (auto it = teilungen.find(nr_); it != teilungen.end()) return it->second.get();

    TStab& s = s_;
    auto t = std::make_shared<Stabteilung>();
    const TKnoten& A = u_.Knoten[s.KnA];
    const TKnoten& E = u_.Knoten[s.KnE];
    for (int j = 0; j <= anzahl; ++j) {
        const double f = static_cast<double>(j) / anzahl;
        TKnoten& k = t->Knoten.Add();
        // From the bar's start: the parts' geometry does not depend on where the model lies.
        k.xReal = (E.xReal - A.xReal) * f;
        k.yReal = (E.yReal - A.yReal) * f;
        t->X.push_back(s.LGes * f);
    }
    t->Herkunft.resize(static_cast<std::size_t>(anzahl));
    StabUmgebung ut = TeilUmgebung(*t, u_);
    for (int p = 0; p < anzahl; ++p) {
        TStab& teil = NeuerStab(t->Teile);
        teil.KnA = p;
        teil.KnE = p + 1;
        // A haunch keeps its end sections: the parts blend them by their place on the bar.
        teil.QNrA = s.QNrA;
        teil.QNrE = s.QNrE;
        teil.Gevoutet = s.Gevoutet;
        teil.v = s.v;
        teil.TeilVon = static_cast<double>(p) / anzahl;
        teil.TeilBis = static_cast<double>(p + 1) / anzahl;
        teil.StabTyp = StabArt::Normal;
        // The parts hold each other rigidly; the bar's own end conditions stay at its ends.
        teil.TypAnf = p == 0 ? s.TypAnf : Feld1<int, 3>{{1, 1, 1}};
        teil.TypEnd = p == anzahl - 1 ? s.TypEnd : Feld1<int, 3>{{1, 1, 1}};
        teil.Gebettet = teil.Gefedert = true;
        teil.BettgNrA = s.BettgNrA;
        teil.BettgNrE = s.BettgNrE;
        teil.BettungAlpha = s.BettungAlpha;
        teil.BettungGamma = s.BettungGamma;
        auto& herkunft = t->Herkunft[static_cast<std::size_t>(p)];
        const double von = t->X[static_cast<std::size_t>(p)], bis = t->X[static_cast<std::size_t>(p) + 1];
        for (int i = 0; i < s.Last2F.Count(); ++i) {
            const TBelastungR& q = s.Last2F[i];
            if (q.x < von) {
                if (!IstVerteiltesElement(q.Typ) && q.Typ != LastelementArt::Vordehnung) continue;
                teil.Last2F.Add().x = 0.0;
                herkunft.emplace_back(i, true);
            } else if (q.x < bis || p == anzahl - 1) {
                teil.Last2F.Add().x = std::min(q.x, bis) - von;
                herkunft.emplace_back(i, false);
            }
        }
        Stabelement(teil, nr_, ut).InitTeilstab();
    }
    teilungen[nr_] = t;
    return t.get();
}

void Stabelement::InitTeilstab()
{
    TStab& s = s_;
    const TKnoten& A = u_.Knoten[s.KnA];
    const TKnoten& E = u_.Knoten[s.KnE];
    s.WertA[7] = A.xReal - E.xReal;
    s.WertA[8] = A.yReal - E.yReal;
    s.LGes = std::hypot(A.xReal - E.xReal, A.yReal - E.yReal);
    const TQuerschnitt& q = u_.Querschnitte[s.QNrA];
    if (IstLinearTyp(q.Typ)) {
        s.F_EI = 1.0 / q.EI;
        s.F_GA = 1.0 / q.GA;
        s.F_EA = 1.0 / q.EA;
    } else {
        s.F_EI = 0.0;
        s.F_GA = 1.0 / BibliothekGA(q);
        s.F_EA = 0.0;
    }
    s.deps_dM = s.dkz_dN = 0.0;
    s.maxNx = s.maxMy = s.maxQz = 0.0;
    s.TeilungVerbessern = false;
    s.TeilungVerbessernI = u_.Parameter.Verf;
    for (int k = 1; k <= 6; ++k) s.WertA[k] = s.WertE[k] = 0.0;
    s.DeltaA = TVektor6{{1e-5, 0.1, 1e-5, 0.1, 1e-6, 0.1}};
    const double alpha = std::atan2(E.yReal - A.yReal, E.xReal - A.xReal);
    s.phiA[1] = s.phiA[2] = s.phiE[1] = s.phiE[2] = alpha;
    s.phiA[3] = s.phiE[3] = 0.0;
    s.LokMatrix = TMatrix6x6{};
    SetzeTeilung();
    s.Nichtlinear = false;
    s.AnzTeilung = 0;
    s.GetErgebnis = false;
}

// Working values of one solution of a bar in parts.
struct Stabelement::Kette {
    explicit Kette(Stabteilung& teilung) : t(teilung) {}
    double& k(int r, int c) { return K[static_cast<std::size_t>(r * n + c)]; }

    Stabteilung& t;
    int anzahl = 0;             // parts
    int ni = 0, n = 0;          // unknowns of the internal nodes and of all nodes
    TVektor6 ende{};            // displacements of the end nodes
    std::vector<double> K, R;   // stiffness and forces of all nodes from the parts, row by row
    double grenze = 0.0;        // residual of the internal nodes that counts as balanced
    bool imLauf = false;        // the frame iterates on
    int schritte = 0;           // steps of the internal nodes
    int offen = 0;              // axial gaps of the parts left open in the last assembly
    bool konvergiert = false;   // the internal nodes are in equilibrium
    double restEnde = 0.0;      // residual of the last assembly
    // The last step of the internal nodes and the parts' start values before it.
    std::vector<double> letzterSchritt;
    std::vector<Feld1<double, 8>> startwerte;
    // Condensed onto the end nodes: K_ii⁻¹·(K_ie | R_i) in X (ni × 7), the matrix in Kc.
    std::vector<double> X;
    bool kondensiert = false;
    TMatrix6x6 Kc{};
};

void Stabelement::SolveGeteilt(Stabteilung& t)
{
    TStab& s = s_;
    Kette k(t);
    k.anzahl = t.Teile.Count();
    k.ni = 3 * (k.anzahl - 1);
    k.n = 3 * (k.anzahl + 1);

    FuehreKetteNach(k);
    UebertrageTeillasten(t);
    BringeInsGleichgewicht(k);
    KondensiereKette(k);
    geteilt_ = true;
    t.VorhersageGueltig = k.konvergiert && k.kondensiert;
    // A bar without an earlier matrix takes the condensed one of its last assembly, as a bar in one
    // piece takes the tangent of its last pass: none would leave its nodes without their stiffness
    // (a free end of the beam would make the frame's matrix singular).
    if (!t.VorhersageGueltig && k.kondensiert && !HatMatrix(s.LokMatrix) && Endlich(k.Kc)) s.LokMatrix = k.Kc;
    if (t.VorhersageGueltig) MerkeVorhersage(k);

    UebernimmTeilwerte(t);
    s.StabNichtKonvergiert = false;
    s.LoesungNichtKonvergiert = !k.konvergiert;
    if (IstBibliotheksTyp(StabQuerschnitt().Typ)) s.Nichtlinear = true;
    if (!k.konvergiert && u_.Einstellungen[EinstPos::Protokoll] == 1) MeldeUngleichgewicht(k);
}

void Stabelement::FuehreKetteNach(Kette& k)
{
    Stabteilung& t = k.t;
    const int anzahl = k.anzahl, ni = k.ni;
    // The end nodes as they stand; the internal nodes moved with them as the last condensed
    // stiffness says.
    const TKnoten& A = u_.Knoten[s_.KnA];
    const TKnoten& E = u_.Knoten[s_.KnE];
    k.ende = TVektor6{{A.wX, A.wY, A.phiR, E.wX, E.wY, E.phiR}};
    const TVektor6& ende = k.ende;
    const std::vector<double> wegeVorher = Knotenwege(t.Knoten);
    for (int r = 0; r < 3; ++r) {
        Weg(t.Knoten[0], r) = ende[r + 1];
        Weg(t.Knoten[anzahl], r) = ende[r + 4];
    }
    if (t.VorhersageGueltig)
        for (int r = 0; r < ni; ++r) {
            double d = 0.0;
            for (int c = 0; c < 6; ++c)
                d += t.Vorhersage[static_cast<std::size_t>(r * 6 + c)] * (ende[c + 1] - t.Endwege[c + 1]);
            Weg(t.Knoten[1 + r / 3], r % 3) += d;
        }
    // The step the condensed forces of the last solution took for granted.
    if (t.Nachschritt.size() == static_cast<std::size_t>(ni))
        for (int r = 0; r < ni; ++r) Weg(t.Knoten[1 + r / 3], r % 3) += t.Nachschritt[static_cast<std::size_t>(r)];
    t.Nachschritt.clear();
    // The parts' start forces follow the moves of their nodes along their tangents, as those of
    // a bar in one piece follow the increments: started from the forces of their last solution,
    // the parts of a step extrapolated from the last ones shoot beyond their capacity.
    FuehreStartkraefteNach(t.Teile, t.Knoten, wegeVorher, {});
}

void Stabelement::UebertrageTeillasten(Stabteilung& t)
{
    const TStab& s = s_;
    // The load items of the parts with the values the bar's items have now (and the haunch
    // polynomials of the load step).
    for (int p = 0; p < t.Teile.Count(); ++p) {
        t.Teile[p].PolynomVoute = s.PolynomVoute;
        const auto& herkunft = t.Herkunft[static_cast<std::size_t>(p)];
        const double von = t.X[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < herkunft.size(); ++i) {
            const TBelastungR& q = s.Last2F[herkunft[i].first];
            TBelastungR& z = t.Teile[p].Last2F[static_cast<int>(i)];
            z.Typ = q.Typ;
            z.Lastfall = q.Lastfall;
            z.Wert1 = herkunft[i].second && IstVerteiltesElement(q.Typ) ? q.Wert1 + q.Wert2 * (von - q.x) : q.Wert1;
            z.Wert2 = q.Wert2;
        }
    }
}

void Stabelement::BringeInsGleichgewicht(Kette& k)
{
    Stabteilung& t = k.t;
    Rechenlauf& lauf = u_.Lauf;
    StabUmgebung ut = TeilUmgebung(t, u_);
    k.K.assign(static_cast<std::size_t>(k.n * k.n), 0.0);
    k.R.assign(static_cast<std::size_t>(k.n), 0.0);
    const int offenVorher = lauf.OffeneSpalte;
    int mitSpalt = 0;
    bool geloest = false;
    k.grenze = 1e-2 * u_.Parameter.KonvergenzFE1;
    // A step after which the residual grew or a part found no solution went too far and is taken
    // back by half (NimmSchrittZurueck).
    double restVorher = 0.0;
    bool teileVorher = true;
    // While the frame iterates on, the internal nodes take no step of their own when the parts
    // are solved: the step owed to them is condensed with the chain, as the frame's own
    // increments are, and made at the start of the bar's next solution (their equilibrium to a
    // hundredth of the frame's limit is owed only where the frame has found its own).
    k.imLauf = lauf.Restgrenze > 0.0;
    for (; k.schritte < MaxGleichgewichtsschritte; ++k.schritte) {
        const bool teileKonvergiert = AssembliereKette(k, ut);
        k.offen = lauf.OffeneSpalte;
        if (lauf.Abbrechen.load() || lauf.Stoppen.load()) break;
        geloest = geloest || teileKonvergiert;
        if (!geloest && k.schritte >= MaxSchritteOhneTeilloesung) break;
        double rest = 0.0;
        for (int r = 3; r < 3 + k.ni; ++r) rest = std::max(rest, std::abs(k.R[static_cast<std::size_t>(r)]));
        // The last assembly the steps allow counts as balanced below the frame's own limit: the
        // parts' answers are continuous only to about a thousandth of a kN, and internal nodes
        // left between the two limits would mark the bar as without a solution in a balanced frame.
        const bool letzte = k.schritte + 1 == MaxGleichgewichtsschritte;
        // So does a step that does not lower a residual below that limit: the residual is at that
        // noise, and halved steps after it only come back to where it stands.
        const bool rauschen = !k.letzterSchritt.empty() && teileVorher && rest >= restVorher;
        k.restEnde = rest;
        if (teileKonvergiert && k.offen == 0 &&
            (k.imLauf || rest < k.grenze || ((letzte || rauschen) && rest < u_.Parameter.KonvergenzFE1))) {
            k.konvergiert = true;
            break;
        }
        // Axial gaps that the internal nodes do not close (the end nodes far from the length of
        // the bent bar, as after a first iteration under large rotations) go on to the
        // equilibrium iteration, as those of a bar in one piece: its step closes them.
        if (teileKonvergiert && k.offen > 0 && ++mitSpalt >= MaxSchritteMitSpalt) {
            k.konvergiert = true;
            break;
        }
        if (!k.letzterSchritt.empty() && (rest > restVorher || (teileVorher && !teileKonvergiert))) {
            NimmSchrittZurueck(k, teileKonvergiert);
            continue;
        }
        restVorher = rest;
        teileVorher = teileKonvergiert;
        if (!SchrittInnererKnoten(k)) break;
    }
    lauf.OffeneSpalte = offenVorher + k.offen;
}

bool Stabelement::AssembliereKette(Kette& k, StabUmgebung& ut)
{
    Stabteilung& t = k.t;
    std::fill(k.K.begin(), k.K.end(), 0.0);
    std::fill(k.R.begin(), k.R.end(), 0.0);
    u_.Lauf.OffeneSpalte = 0;
    bool teileKonvergiert = true;
    for (int p = 0; p < k.anzahl; ++p) {
        TMatrix6x6 M{};
        TVektor6 F{};
        Stabelement(t.Teile[p], nr_, ut).GetLokaleSteifigkeitsmatrix(M, F);
        teileKonvergiert = teileKonvergiert && !t.Teile[p].LoesungNichtKonvergiert;
        const int a = 3 * p, e = 3 * (p + 1);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                k.k(a + r, a + c) += M[1 + r][1 + c];
                k.k(a + r, e + c) += M[1 + r][4 + c];
                k.k(e + r, a + c) += M[4 + r][1 + c];
                k.k(e + r, e + c) += M[4 + r][4 + c];
            }
            k.R[static_cast<std::size_t>(a + r)] += F[1 + r];
            k.R[static_cast<std::size_t>(e + r)] += F[4 + r];
        }
    }
    return teileKonvergiert;
}

void Stabelement::NimmSchrittZurueck(Kette& k, bool teileKonvergiert)
{
    Stabteilung& t = k.t;
    for (int r = 0; r < k.ni; ++r) {
        k.letzterSchritt[static_cast<std::size_t>(r)] /= 2.0;
        Weg(t.Knoten[1 + r / 3], r % 3) -= k.letzterSchritt[static_cast<std::size_t>(r)];
    }
    // After a part found no solution the parts start again from their start values before the
    // step: those of a failed solution lie far off, and every further attempt from them fails too.
    if (!teileKonvergiert)
        for (int p = 0; p < k.anzahl; ++p) t.Teile[p].WertA = k.startwerte[static_cast<std::size_t>(p)];
}

bool Stabelement::SchrittInnererKnoten(Kette& k)
{
    Stabteilung& t = k.t;
    const int ni = k.ni;
    k.startwerte.clear();
    for (int p = 0; p < k.anzahl; ++p) k.startwerte.push_back(t.Teile[p].WertA);
    std::vector<double> Kii(static_cast<std::size_t>(ni * ni)), d(static_cast<std::size_t>(ni));
    for (int r = 0; r < ni; ++r) {
        for (int c = 0; c < ni; ++c) Kii[static_cast<std::size_t>(r * ni + c)] = k.k(3 + r, 3 + c);
        d[static_cast<std::size_t>(r)] = k.R[static_cast<std::size_t>(3 + r)];
    }
    if (!LoeseDicht(Kii, d, ni, 1)) return false;
    for (int r = 0; r < ni; ++r) Weg(t.Knoten[1 + r / 3], r % 3) += d[static_cast<std::size_t>(r)];
    k.letzterSchritt = std::move(d);
    return true;
}

void Stabelement::KondensiereKette(Kette& k)
{
    const int ni = k.ni, n = k.n;
    // Condensed onto the end nodes: K_ee − K_ei·K_ii⁻¹·K_ie and R_e − K_ei·K_ii⁻¹·R_i.
    const int aussen[6] = {0, 1, 2, n - 3, n - 2, n - 1};
    std::vector<double> Kii(static_cast<std::size_t>(ni * ni));
    std::vector<double>& X = k.X;
    X.assign(static_cast<std::size_t>(ni * 7), 0.0);
    for (int r = 0; r < ni; ++r) {
        for (int c = 0; c < ni; ++c) Kii[static_cast<std::size_t>(r * ni + c)] = k.k(3 + r, 3 + c);
        for (int c = 0; c < 6; ++c) X[static_cast<std::size_t>(r * 7 + c)] = k.k(3 + r, aussen[c]);
        X[static_cast<std::size_t>(r * 7 + 6)] = k.R[static_cast<std::size_t>(3 + r)];
    }
    k.kondensiert = LoeseDicht(Kii, X, ni, 7);
    for (int i = 0; i < 6; ++i) {
        double f = k.R[static_cast<std::size_t>(aussen[i])];
        for (int j = 0; j < 6; ++j) {
            double kij = k.k(aussen[i], aussen[j]);
            if (k.kondensiert)
                for (int r = 0; r < ni; ++r) kij -= k.k(aussen[i], 3 + r) * X[static_cast<std::size_t>(r * 7 + j)];
            k.Kc[i + 1][j + 1] = kij;
        }
        if (k.kondensiert)
            for (int r = 0; r < ni; ++r) f -= k.k(aussen[i], 3 + r) * X[static_cast<std::size_t>(r * 7 + 6)];
        teilF_[i + 1] = f;
    }
}

void Stabelement::MerkeVorhersage(Kette& k)
{
    Stabteilung& t = k.t;
    Rechenlauf& lauf = u_.Lauf;
    const int ni = k.ni;
    s_.LokMatrix = k.Kc;
    t.Vorhersage.assign(static_cast<std::size_t>(ni * 6), 0.0);
    for (int r = 0; r < ni; ++r)
        for (int c = 0; c < 6; ++c)
            t.Vorhersage[static_cast<std::size_t>(r * 6 + c)] = -k.X[static_cast<std::size_t>(r * 7 + c)];
    t.Endwege = k.ende;
    if (k.restEnde >= k.grenze) {
        t.Nachschritt.resize(static_cast<std::size_t>(ni));
        for (int r = 0; r < ni; ++r)
            t.Nachschritt[static_cast<std::size_t>(r)] = k.X[static_cast<std::size_t>(r * 7 + 6)];
    }
    // Short of the frame's limit: the frame does not end its step on it.
    if (k.imLauf && k.restEnde >= lauf.Restgrenze) ++lauf.OffeneKetten;
}

void Stabelement::UebernimmTeilwerte(Stabteilung& t)
{
    TStab& s = s_;
    const int anzahl = t.Teile.Count();
    // The bar's own values from its end parts; spring forces back into its items.
    const TStab& erster = t.Teile[0];
    const TStab& letzter = t.Teile[anzahl - 1];
    for (int i = 1; i <= 6; ++i) {
        s.WertA[i] = erster.WertA[i];
        s.WertE[i] = letzter.WertE[i];
    }
    s.maxNx = s.maxQz = s.maxMy = 0.0;
    for (int p = 0; p < anzahl; ++p) {
        const TStab& teil = t.Teile[p];
        if (std::abs(teil.maxNx) > std::abs(s.maxNx)) s.maxNx = teil.maxNx;
        if (std::abs(teil.maxQz) > std::abs(s.maxQz)) s.maxQz = teil.maxQz;
        if (std::abs(teil.maxMy) > std::abs(s.maxMy)) s.maxMy = teil.maxMy;
        const auto& herkunft = t.Herkunft[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < herkunft.size(); ++i)
            if (!herkunft[i].second) s.Last2F[herkunft[i].first].Erg = teil.Last2F[static_cast<int>(i)].Erg;
    }
}

void Stabelement::MeldeUngleichgewicht(const Kette& k)
{
    u_.Lauf.Warnungen += CRLF + SprachText("    Stab " + std::to_string(nr_) + " in " + std::to_string(k.anzahl) +
                                               " Teilen: innere Knoten nach " + std::to_string(k.schritte) +
                                               " Schritten nicht im Gleichgewicht" + CRLF +
                                               "      Lokale Steifigkeitsmatrix wird nicht neu berechnet!" + CRLF,
                                           "    Beam " + std::to_string(nr_) + " in " + std::to_string(k.anzahl) +
                                               " parts: internal nodes not in equilibrium after " +
                                               std::to_string(k.schritte) + " steps" + CRLF +
                                               "      Local stiffness matrix is not calculated (old matrix will be used)!" +
                                               CRLF);
}

void Stabelement::Ergebnisuebertragung(ErgebnisSchreiber& erg, TErgVektor& E)
{
    TStab& s = s_;
    const auto it = u_.Lauf.Teilungen.find(nr_);
    Stabteilung* t = it != u_.Lauf.Teilungen.end() ? it->second.get() : nullptr;
    if (t == nullptr) {
        HalteTeilungen();
        SetzeStartwerte();
        Uebertragung(&erg);
        return;
    }
    StabUmgebung ut = TeilUmgebung(*t, u_);
    const int anzahl = t->Teile.Count();
    const TKnoten& ende = t->Knoten[anzahl];
    int versatz = 0;
    s.FalscheBiegesteifigkeit = false;
    for (int p = 0; p < anzahl; ++p) {
        TStab& teil = t->Teile[p];
        const TKnoten& bis = t->Knoten[p + 1];
        teil.WertA[4] = -teil.WertA[4];
        teil.WertE[2] = -teil.WertE[2];
        teil.WertE[6] = -teil.WertE[6];
        teil.Nichtlinear = true;
        teil.GetErgebnis = true;
        const Knotenabstand zumEnde = VerformterAbstand(bis, ende);
        Teilschreiber w(erg, E, versatz, t->X[static_cast<std::size_t>(p)], zumEnde.x, zumEnde.y);
        Stabelement el(teil, nr_, ut);
        el.HalteTeilungen();
        el.SetzeStartwerte();
        el.Uebertragung(&w);
        versatz += w.Anzahl;
        s.FalscheBiegesteifigkeit = s.FalscheBiegesteifigkeit || teil.FalscheBiegesteifigkeit;
        teil.GetErgebnis = false;
        teil.WertA[4] = -teil.WertA[4];
        teil.WertE[2] = -teil.WertE[2];
        teil.WertE[6] = -teil.WertE[6];
        const auto& herkunft = t->Herkunft[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < herkunft.size(); ++i)
            if (!herkunft[i].second) s.Last2F[herkunft[i].first].Erg = teil.Last2F[static_cast<int>(i)].Erg;
    }
    s.AnzTeilung = versatz + 1;
}

} // namespace rahmex
