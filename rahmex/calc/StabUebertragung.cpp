#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "rahmex/calc/DreheVektor.h"
#include "rahmex/calc/Einheitskraefte.h"
#include "rahmex/calc/Federgesetz.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"

namespace rahmex {
namespace {

int Runde(double x) { return static_cast<int>(std::nearbyint(x)); }

// VorzeichenVon, inline for every sub-step.
int Vorzeichen(double x) { return x >= 0 ? 1 : -1; }

// Relative change of the bending stiffness from the flexibility fEI to the stiffness ei.
double Steigungsmass(double fEI, double ei)
{
    const double r = fEI * ei - 1.0;
    return r < 0 ? (1.0 / fEI) / ei - 1.0 : r;
}

} // namespace

QuerschnittsBibliothek& Stabelement::Bibliothek() const
{
    if (u_.Lauf.Bibliothek == nullptr)
        throw std::runtime_error("Stab " + std::to_string(nr_) + ": keine Querschnittsbibliothek verfügbar");
    return *u_.Lauf.Bibliothek;
}

bool Stabelement::FrageBibliothek(double xL, double& EI, double& EA, double& k, double& e, double& dM, double& dN)
{
    TStab& s = s_;
    const Schrittfaktoren& f = u_.Lauf.Faktoren;
    Sektra2Steifigkeit b;
    b.N = w_.NStern;
    b.M = w_.MStern;
    b.Eps0 = s.Ebene_eps0;
    b.Kz = s.Ebene_kz;
    // The six values go in as well: far outside its range the library keeps them.
    b.EI = EI;
    b.EA = EA;
    b.k0 = k;
    b.eps0 = e;
    b.deps_dM = dM;
    b.dkz_dN = dN;
    for (int i = 0; i < 4; ++i) b.Jacobi[i] = s.EbenenJacobi[i];
    std::copy_n(w_.Bib.Bruchstart, 2, b.Bruchstart); // the failure state of the last station
    const bool ok = Bibliothek().Steifigkeit(w_.nrA, w_.nrE, b, xL, f.FaktorSchwinden, f.FaktorVorspannung,
                                             f.FaktorKriechen, s.PolynomVoute);
    w_.NStern = b.N;
    w_.MStern = b.M;
    s.Ebene_eps0 = b.Eps0;
    s.Ebene_kz = b.Kz;
    EI = b.EI;
    EA = b.EA;
    k = b.k0;
    e = b.eps0;
    dM = b.deps_dM;
    dN = b.dkz_dN;
    for (int i = 0; i < 4; ++i) s.EbenenJacobi[i] = b.Jacobi[i];
    w_.Bib = b;
    return ok;
}

bool Stabelement::BibliotheksSteifigkeit(double xL)
{
    TStab& s = s_;
    return FrageBibliothek(xL, w_.Bib.EI, w_.Bib.EA, s.k0, s.eps0, s.deps_dM, s.dkz_dN);
}

void Stabelement::NachgiebigkeitAusBibliothek(double x)
{
    TStab& s = s_;
    const double k0 = s.k0, eps0 = s.eps0, dM = s.deps_dM, dN = s.dkz_dN;
    if (BibliotheksSteifigkeit(Lage(x))) {
        SetzeNachgiebigkeiten(w_.Bib.EI, w_.Bib.EA);
        return;
    }
    // No answer: the bar keeps its flexibilities and strain plane and is marked.
    s.FalscheBiegesteifigkeit = true;
    s.k0 = k0;
    s.eps0 = eps0;
    s.deps_dM = dM;
    s.dkz_dN = dN;
}

void Stabelement::SetzeNachgiebigkeiten(double EI, double EA)
{
    TStab& s = s_;
    s.F_EI = 1.0 / EI;
    s.F_EA = 1.0 / EA;
    const double t = Lage(s.xx);
    const double gaLin = 1.0 / ((1 - t) * BibliothekGA(*s.Qv1) + t * BibliothekGA(*s.Qv2));
    const TQuerschnitt& q = StabQuerschnitt();
    switch (PositionAbgeschnitten(q.ExtraVar[Schubmodus::Slot])) {
    case Schubmodus::Ohne:
        s.F_GA = 0.0;
        break;
    case Schubmodus::AusGA:
        s.F_GA = gaLin;
        break;
    case Schubmodus::Abgemindert:
        s.F_GA = gaLin * (s.My > 0 ? q.EI_p : q.EI_n) / EI;
        break;
    default:
        break;
    }
}

void Stabelement::SetzeSchrittPotenzen()
{
    const double c = w_.c;
    s_.dx2 = c / 2;
    s_.dx3 = c / 3;
    s_.dx4 = c / 4;
    s_.dx5 = c / 5;
    s_.dx6 = c / 6;
}

void Stabelement::SchaetzeDehnungsebene(double M, double N)
{
    TStab& s = s_;
    if (!(s.Ebene_eps0 == 0.0 && s.Ebene_kz == 0.0)) {
        s.Ebene_kz = (M * s.F_EI + s.k0 + (N - w_.NStern) * s.dkz_dN) * 1000.0;
        s.Ebene_eps0 = (N * s.F_EA + s.eps0 + (M - w_.MStern) * s.deps_dM) * 1000.0;
    }
    w_.NStern = N;
    w_.MStern = M;
}

void Stabelement::VerschiebeSteifigkeit(double dN, double dM)
{
    TStab& s = s_;
    // the strain plane, the start of the library's next iteration, moves with them
    if (!(s.Ebene_eps0 == 0.0 && s.Ebene_kz == 0.0)) {
        s.Ebene_eps0 += (dN * s.F_EA + dM * s.deps_dM) * 1000.0;
        s.Ebene_kz += (dM * s.F_EI + dN * s.dkz_dN) * 1000.0;
    }
    s.k0 += dN * s.dkz_dN;
    s.eps0 += dM * s.deps_dM;
    w_.NStern += dN;
    w_.MStern += dM;
    w_.NVoraus += dN;
    w_.MVoraus += dM;
}

void Stabelement::TeileSchritt(int m)
{
    w_.J = m;
    w_.K = m;
    w_.c = w_.c / m;
    SetzeSchrittPotenzen();
    // A haunch asks for the section at the first part's middle, for the forces at its start (the
    // last request was for the end of the whole sub-step): a part linearised about forces a whole
    // sub-step away would lengthen by more than the frame's tolerance allows, and where a zero of
    // M at the start moves into the part, its rest would be asked for the forces at the zero and
    // the end of the bar would jump.
    if (IstGevoutet() && IstBibliotheksTyp(StabQuerschnitt().Typ)) {
        SchaetzeDehnungsebene(s_.My, s_.Nx);
        NachgiebigkeitAusBibliothek(s_.xx + s_.dx2);
    }
    w_.vorhanden = false;
    Teilschritt(w_.c);
    w_.vorhanden = false;
}

void Stabelement::Ergebnispunkt(ErgebnisSchreiber* erg, bool schreiben)
{
    if (schreiben && s_.GetErgebnis && erg != nullptr) erg->ErgebnisPunkt(*this, w_.n);
    ++w_.n;
}

void Stabelement::Lastelement(TBelastungR& L)
{
    TStab& s = s_;
    const double f = IstAuflagerbreite(L.Typ) ? 1.0 : u_.Lastfaelle[L.Lastfall].AktLastfaktor;
    const int zustaende = IntegrierteZustaende();
    // Cosine and sine of the axis angle of the base state (i = 0) or of unit state i: the base
    // state's are kept along the bar, a unit state's axis differs from it by a small turn.
    auto achse = [&](int i, double& c, double& sn) {
        c = w_.cosPhi;
        sn = w_.sinPhi;
        if (i == 0) return;
        double cd, sd;
        KleineDrehung(s.GLphi1[i] - s.GLphi, cd, sd);
        DreheVektor(c, sn, cd, sd);
    };
    auto linienlast = [&](double ax, double az, double gx, double gz) {
        // (ax, az) and its gradient (gx, gz) globally, into each state's axis frame
        for (int i = 0; i <= zustaende; ++i) {
            double a = ax, b = az, c = gx, d = gz, ca, sa;
            achse(i, ca, sa);
            DreheVektor(a, b, ca, -sa);
            DreheVektor(c, d, ca, -sa);
            (i == 0 ? s.nn : s.nn1[i]) += a;
            (i == 0 ? s.ff : s.ff1[i]) += b;
            (i == 0 ? s.nS : s.nS1[i]) += c;
            (i == 0 ? s.fS : s.fS1[i]) += d;
        }
    };
    auto kraft = [&](double fx, double fz, double ca, double sa, double& nx, double& qz) {
        DreheVektor(fx, fz, ca, sa);
        nx += fx;
        qz -= fz;
    };
    auto kraftGegenAchse = [&](double fx, double fz) {
        for (int i = 0; i <= zustaende; ++i) {
            double ca, sa;
            achse(i, ca, sa);
            kraft(fx, fz, ca, -sa, i == 0 ? s.Nx : s.Nx1[i], i == 0 ? s.Qz : s.Qz1[i]);
        }
    };
    auto drehung = [&](double delta) {
        const Drehung hin(delta), zurueck(-delta);
        s.GLphi += delta;
        DreheVektor(s.Nx, s.Qz, hin);
        DreheVektor(w_.cosPhi, w_.sinPhi, hin);
        DreheVektor(s.nn, s.ff, zurueck);
        DreheVektor(s.nS, s.fS, zurueck);
        for (int i = 1; i <= zustaende; ++i) {
            s.GLphi1[i] += delta;
            DreheVektor(s.Nx1[i], s.Qz1[i], hin);
            DreheVektor(s.CosA2_1[i], s.SinA2_1[i], hin);
            DreheVektor(s.nn1[i], s.ff1[i], zurueck);
            DreheVektor(s.nS1[i], s.fS1[i], zurueck);
        }
    };

    switch (L.Typ) {
    case LastelementArt::LinienlastX:
    case LastelementArt::BreiteAnfangV1:
    case LastelementArt::BreiteAnfangV2:
    case LastelementArt::BreiteEndeV1:
    case LastelementArt::BreiteEndeV2:
        linienlast(L.Wert1 * f, 0.0, L.Wert2 * f, 0.0);
        break;
    case LastelementArt::LinienlastZ:
    case LastelementArt::BreiteAnfangH1:
    case LastelementArt::BreiteAnfangH2:
    case LastelementArt::BreiteEndeH1:
    case LastelementArt::BreiteEndeH2:
        linienlast(0.0, L.Wert1 * f, 0.0, L.Wert2 * f);
        break;
    case LastelementArt::Einzelkraft:
    case LastelementArt::BreiteAnfangKraft:
    case LastelementArt::BreiteEndeKraft:
        kraftGegenAchse(L.Wert1 * f, L.Wert2 * f);
        break;
    case LastelementArt::Wegfeder: {
        double dx, dz;
        Knotenversatz(dx, dz);
        const int gesetz = Runde(L.Wert1);
        auto federkraft = [&](double glx, double glz) {
            double px = dx + glx, pz = dz + glz;
            DreheVektor(px, pz, -L.Wert2);
            return FederKraft(u_.Federn, gesetz, pz);
        };
        const double erg = federkraft(s.GLx, s.GLz);
        L.Erg = erg;
        auto unterWinkel = [&](double betrag, double winkel, double& nx, double& qz) {
            kraft(0.0, betrag, std::cos(winkel), std::sin(winkel), nx, qz);
        };
        unterWinkel(erg, L.Wert2 - s.GLphi, s.Nx, s.Qz);
        for (int i = 1; i <= zustaende; ++i)
            unterWinkel(federkraft(s.GLx1[i], s.GLz1[i]), L.Wert2 - s.GLphi1[i], s.Nx1[i], s.Qz1[i]);
        break;
    }
    case LastelementArt::Moment:
        s.My += L.Wert1 * f;
        for (int i = 1; i <= zustaende; ++i) s.My1[i] += L.Wert1 * f;
        break;
    case LastelementArt::Drehfeder: {
        const int gesetz = Runde(L.Wert1);
        const double erg = FederKraft(u_.Federn, gesetz, s.phiA[1] - s.GLphi);
        L.Erg = erg;
        s.My -= erg;
        for (int i = 1; i <= zustaende; ++i) s.My1[i] -= FederKraft(u_.Federn, gesetz, s.phiA[1] - s.GLphi1[i]);
        break;
    }
    case LastelementArt::Knick:
        drehung(L.Wert1 * f);
        break;
    case LastelementArt::Vordehnung:
        s.veps0 -= L.Wert1 * f;
        s.vk += L.Wert2 * f;
        break;
    default:
        break;
    }
}

// Kinds of the bar's sections that decide the steps of the transfer.
struct Stabelement::Querschnittsart {
    bool bibTyp = false;         // sections from the library
    bool linTyp = false;         // linear sections
    bool voute = false;          // a haunch
    bool bibNichtlinear = false; // sections from the library that answer non-linearly
};

void Stabelement::Uebertragung(ErgebnisSchreiber* erg)
{
    TStab& s = s_;
    const TQuerschnitt& q = StabQuerschnitt();
    Querschnittsart art;
    art.bibTyp = IstBibliotheksTyp(q.Typ);
    art.linTyp = IstLinearTyp(q.Typ);
    art.voute = IstGevoutet();
    art.bibNichtlinear = art.bibTyp && s.Nichtlinear;

    BeginneUebertragung(art);
    DreheAnfangszustaende();
    const int anzahl = s.Last2F.Count();
    if (s.TeilDX.size() != static_cast<std::size_t>(anzahl) + 1) SetzeTeilung();
    w_.VerschiebungenGleich =
        s.AnzEinsZustaende >= 9 && !s.Gebettet &&
        std::none_of(s.Last2F.begin(), s.Last2F.end(), [](const auto& l) { return l->Typ == LastelementArt::Wegfeder; });

    // The segments between the load items: their sub-steps, the result point at their end, the item.
    for (int seg = 0; seg <= anzahl; ++seg) {
        const std::size_t segment = static_cast<std::size_t>(seg);
        BeginneSegment(art, segment);
        IntegriereSegment(art, segment, erg);
        const bool ende = seg == anzahl;
        if (s.GetErgebnis) Ergebnissteifigkeit(art, ende);
        Ergebnispunkt(erg, true);
        if (!ende) Lastelement(s.Last2F[seg]);
    }
    if (w_.VerschiebungenGleich) FolgeDemBasiszustand();
    Endzustand();
}

void Stabelement::BeginneUebertragung(const Querschnittsart& art)
{
    TStab& s = s_;
    const TQuerschnitt& q = StabQuerschnitt();
    const Schrittfaktoren& fak = u_.Lauf.Faktoren;
    w_ = Uebertragungswerte{};
    anzDurchgangTeilungen_ = 0;
    s.xx = s.nn = s.nS = s.ff = s.fS = s.k0 = s.vk = s.eps0 = s.veps0 = 0.0;
    s.Ebene_eps0 = s.Ebene_kz = s.deps_dM = s.dkz_dN = s.WBettung0 = s.WBettung1 = 0.0;
    // The bedding's iteration of the first sub-step starts from the increments the last
    // integration ended with, but not from non-finite ones: they would carry into every later
    // integration.
    if (!std::isfinite(s.Dwx) || !std::isfinite(s.Dwz)) s.Dwx = s.Dwz = 0.0;
    s.FalscheBiegesteifigkeit = false;
    if (q.Typ > QSTyp::Linear) {
        w_.nrA = u_.Querschnitte[s.QNrA].Sektra2Nr;
        w_.nrE = u_.Querschnitte[s.QNrE].Sektra2Nr;
    }
    s.Qv1 = &u_.Querschnitte[s.QNrA];
    s.Qv2 = &u_.Querschnitte[s.QNrE];
    if (art.bibTyp) {
        s.veps0 = -Schwinddehnung(q) * fak.FaktorSchwinden / 1000.0;
        s.DeltaEpsVoute = (Schwinddehnung(*s.Qv1) - Schwinddehnung(*s.Qv2)) * fak.FaktorSchwinden / VoutenLaenge() / 2000.0;
    }
    s.phiA[3] = s.phi;
    s.GLphi = s.phiA[2] + s.phiA[3];
}

void Stabelement::DreheAnfangszustaende()
{
    TStab& s = s_;
    // Most states start turned as the base state: one cosine and sine for all of them.
    const Drehung anfang(s.phiA[2]), basis(s.phiA[3]), lage(s.GLphi);
    for (int i = 1; i <= s.AnzEinsZustaende; ++i) {
        DreheVektor(s.Nx1[i], s.Qz1[i], basis.Um(s.phi1[i]));
        DreheVektor(s.wx1[i], s.wy1[i], anfang);
        if (i == 6) s.wx1[i] = s.DeltaWegGroesse;
        if (i == 7) s.wx1[i] = -s.DeltaWegGroesse;
        if (i == 8) s.wy1[i] = s.DeltaWegGroesse;
        if (i == 9) s.wy1[i] = -s.DeltaWegGroesse;
        s.GLx1[i] += s.wx1[i];
        s.GLz1[i] += s.wy1[i];
        s.GLphi1[i] = s.phiA[2] + s.phi1[i];
        const Drehung l = lage.Um(s.GLphi1[i]);
        s.SinA2_1[i] = l.s;
        s.CosA2_1[i] = l.c;
        s.nn1[i] = s.nS1[i] = s.ff1[i] = s.fS1[i] = 0.0;
    }
    DreheVektor(s.Nx, s.Qz, basis);
    DreheVektor(s.wx, s.wy, anfang);
    s.GLx += s.wx;
    s.GLz += s.wy;
    for (int i = 6; i <= s.AnzEinsZustaende; ++i) {
        w_.VersatzX[i - 6] = s.GLx1[i] - s.GLx;
        w_.VersatzZ[i - 6] = s.GLz1[i] - s.GLz;
    }
    w_.cosPhi = lage.c;
    w_.sinPhi = lage.s;
}

void Stabelement::BeginneSegment(const Querschnittsart& art, std::size_t seg)
{
    TStab& s = s_;
    w_.c = s.TeilDX[seg];
    SetzeSchrittPotenzen();
    // The stiffness found at the end of the last sub-step holds for the first one of this
    // segment unless the items between them changed N or M by more than that sub-step did
    // (a point moment, an axial load), or on a haunch this sub-step's middle is not where it
    // was asked for. A smaller change (the share along an inclined or turned bar of a point
    // load across it) moves the stiffness along its own linearisation.
    if (w_.vorhanden) {
        const double dN = s.Nx - w_.NVoraus, dM = s.My - w_.MVoraus, sprung = dN * dN + dM * dM;
        if (!(sprung < KraftToleranzQuadrat || sprung <= s.dNx * s.dNx + s.DMy * s.DMy) ||
            (art.voute && std::abs(s.xx + s.dx2 - w_.xVoraus) > 1e-9 * s.LGes))
            w_.vorhanden = false;
        else if (!(sprung < KraftToleranzQuadrat))
            VerschiebeSteifigkeit(dN, dM);
    }
}

void Stabelement::IntegriereSegment(const Querschnittsart& art, std::size_t seg, ErgebnisSchreiber* erg)
{
    TStab& s = s_;
    for (int schritt = 0; schritt < s.TeilAnz[seg]; ++schritt) {
        w_.J = 1;
        w_.K = 1;
        // A divided sub-step keeps its parts to its end, never coarsened: a coarsening taken in
        // one solution and not in the next (it depends on whether the passes stalled) moves the
        // end of the bar by more than the frame's tolerance, so the same end displacements would
        // give two answers.
        do {
            IntegriereTeilschritt(art, erg);
            --w_.J;
        } while (w_.J != 0);
        if (w_.K > 1) {
            w_.c = s.TeilDX[seg];
            SetzeSchrittPotenzen();
            w_.K = 1;
        }
    }
}

void Stabelement::IntegriereTeilschritt(const Querschnittsart& art, ErgebnisSchreiber* erg)
{
    TStab& s = s_;
    SetzeSchrittsteifigkeit(art);
    Ergebnispunkt(erg, true);
    Teilschritt(w_.c);
    TeileNachBedarf(art);
    const double c = SchreiteFort(art);
    if (art.voute && art.bibNichtlinear)
        s.veps0 += (Schwinddehnung(*s.Qv1) - Schwinddehnung(*s.Qv2)) * u_.Lauf.Faktoren.FaktorSchwinden / 1000.0 * c /
                   VoutenLaenge();
    if (w_.K == 1 && art.bibNichtlinear && !w_.nachNull) UebernimmNaechsteSteifigkeit();
}

void Stabelement::SetzeSchrittsteifigkeit(const Querschnittsart& art)
{
    TStab& s = s_;
    const TQuerschnitt& q = StabQuerschnitt();
    if (art.linTyp && art.voute) VouteLinear(w_.c / 2 + s.xx);
    if (art.bibNichtlinear && !w_.vorhanden) {
        SchaetzeDehnungsebene(s.My + w_.NullDM, s.Nx + w_.NullDN);
        NachgiebigkeitAusBibliothek(s.xx + s.dx2);
    }
    w_.nachNull = false;
    w_.NullDN = w_.NullDM = 0.0;
    if (art.bibTyp && !s.Nichtlinear) {
        // Inside the linear range a force's sign is that of round-off: the larger stiffness, so
        // that the first matrix of an unloaded reinforced column does not take its tension
        // stiffness (the bars alone).
        s.F_EI = 1.0 / (q.My_n < s.My && s.My < q.My_p ? std::max(q.EI_p, q.EI_n)
                        : s.My >= 0                   ? q.EI_p
                                                      : q.EI_n);
        s.F_EA = 1.0 / (q.Nx_n < s.Nx && s.Nx < q.Nx_p ? std::max(q.EA_p, q.EA_n)
                        : s.Nx >= 0                   ? q.EA_p
                                                      : q.EA_n);
        s.k0 = 0.0;
        s.eps0 = 0.0;
    }
}

void Stabelement::TeileNachBedarf(const Querschnittsart& art)
{
    // When the passes of a solution stall, a sub-step keeps the division an earlier pass gave it
    // (at least as many parts, or the eight of a change of sign): a division that came and went
    // with the start values would make the end of the bar jump, and its passes circle around
    // the end conditions. Only divided sub-steps are stored; the others count as one part.
    std::size_t stelle = 0;
    if (w_.K == 1) stelle = static_cast<std::size_t>(w_.Entscheidung++);
    const bool wechsel = Vorzeichenwechsel(art, stelle);
    if (w_.K == 1 && art.bibNichtlinear) {
        FrageNaechsteSteifigkeit();
        const int m = TeileFuerSteifigkeit(stelle);
        // Fewer parts than the eight of a change of sign are left to it: the division of a
        // sub-step across a zero does not switch with the stiffness's change.
        if (m > 1 && !(wechsel && m <= 8)) {
            TeileSchritt(m);
            MerkeTeilung(stelle, m);
        }
    }
    if (w_.K == 1 && wechsel) {
        TeileSchritt(8);
        MerkeTeilung(stelle, -8);
    }
}

int Stabelement::GehalteneTeilung(std::size_t stelle) const
{
    return stelle < anzTeilungen_ ? teilungen_[stelle] : 1;
}

void Stabelement::MerkeTeilung(std::size_t stelle, int teile)
{
    if (stelle >= teilungen_.size()) return;
    const auto setze = [&](std::array<int, 256>& liste, std::size_t& anzahl) {
        for (; anzahl <= stelle; ++anzahl) liste[anzahl] = 1;
        liste[stelle] = teile;
    };
    setze(teilungen_, anzTeilungen_);
    setze(durchgangTeilungen_, anzDurchgangTeilungen_);
}

bool Stabelement::Vorzeichenwechsel(const Querschnittsart& art, std::size_t stelle) const
{
    const TStab& s = s_;
    // A change of sign of Q or M within the undivided sub-step (about 1.1 of it). A section
    // from the library also divides the sub-step behind a zero of M: its start lies beside the
    // kink of the strains at the zero, where the start's tangent stands for little of the
    // sub-step.
    if (w_.K != 1) return false;
    if (genau_) return GehalteneTeilung(stelle) < 0;
    const int v = Vorzeichen(s.Qz), vm = Vorzeichen(s.My);
    return (festhalten_ && GehalteneTeilung(stelle) < 0) || v != Vorzeichen(s.Qz + s.DQz) ||
           v != Vorzeichen(s.Qz + 1.1 * s.DQz) || vm != Vorzeichen(s.My + 1.1 * s.DMy) ||
           (art.bibNichtlinear && vm != Vorzeichen(s.My - 1.1 * s.DMy));
}

void Stabelement::FrageNaechsteSteifigkeit()
{
    TStab& s = s_;
    SchaetzeDehnungsebene(s.My + s.DMy, s.Nx + s.dNx);
    w_.xVoraus = 1.5 * w_.c + s.xx;
    if (!FrageBibliothek(Lage(w_.xVoraus), w_.EI, w_.EA, w_.k, w_.e, w_.dM, w_.dN)) {
        s.FalscheBiegesteifigkeit = true;
        w_.EI = 1.0 / s.F_EI;
        w_.EA = 1.0 / s.F_EA;
        w_.k = s.k0;
        w_.e = s.eps0;
        w_.dM = s.deps_dM;
        w_.dN = s.dkz_dN;
    }
}

int Stabelement::TeileFuerSteifigkeit(std::size_t stelle) const
{
    const TBerechnungsparameter& par = u_.Parameter;
    const double r = Steigungsmass(s_.F_EI, w_.EI);
    int m = 1;
    if (r > par.SteigungKehrwert) {
        // Bounded before it becomes an int: r grows without limit near a failure.
        const double teile = std::min(r * par.Steigung, static_cast<double>(par.MaxVerfeinerung));
        m = std::isnan(teile) ? 1 : Runde(teile);
        if (m < 1) m = 1;
    }
    if (genau_) m = std::max(1, GehalteneTeilung(stelle));
    else if (festhalten_) m = std::max(m, GehalteneTeilung(stelle));
    return m;
}

double Stabelement::SchreiteFort(const Querschnittsart& art)
{
    TStab& s = s_;
    const double c = w_.c;
    // A part across a moment zero ends there, and the rest goes on with a section of its own:
    // a cracked section lengthens under either sign of M, so a part linearised across the zero
    // answers with a kink in its start forces.
    const double a = art.bibNichtlinear && s.My * (s.My + s.DMy) < 0.0 ? Momentennullpunkt(c) : c;
    const double dM = s.DMy, dN = s.dNx; // over the whole part
    const double Mende = s.My + dM, Nende = s.Nx + dN;
    if (a < c) Teilschritt(a);
    Weiter(a);
    if (a < c) {
        // The rest is linearised about the forces at its middle, never near the zero: at M = 0
        // and a vanishing N a section without concrete tension answers by the direction of
        // (N, M) alone (uncracked under the least compression, the bars alone under the least
        // tension), and a point that nears the zero as the zero nears the part's start would
        // turn the whole part's stiffness on the round-off of N within a micrometre of the
        // zero's position. So that the end stays continuous where the zero passes to the
        // part before, the next part is asked for forces the more inside it the nearer the zero
        // lies to this part's end: at its middle for a zero at the end (where it is the rest's
        // continuation), at its start for a zero at the start (where this part's rest is whole).
        SchaetzeDehnungsebene(0.5 * (s.My + Mende), 0.5 * (s.Nx + Nende));
        // Asked for the end of the part: the zero moves with every pass, the end stays.
        NachgiebigkeitAusBibliothek(s.xx + (c - a));
        Teilschritt(c - a);
        Weiter(c - a);
        w_.nachNull = true;
        w_.vorhanden = false;
        w_.NullDM = 0.5 * a / c * dM;
        w_.NullDN = 0.5 * a / c * dN;
    }
    return c;
}

void Stabelement::UebernimmNaechsteSteifigkeit()
{
    TStab& s = s_;
    SetzeNachgiebigkeiten(w_.EI, w_.EA);
    s.k0 = w_.k;
    s.deps_dM = w_.dM;
    s.eps0 = w_.e;
    s.dkz_dN = w_.dN;
    w_.vorhanden = true;
    w_.NVoraus = s.Nx;
    w_.MVoraus = s.My;
}

void Stabelement::Ergebnissteifigkeit(const Querschnittsart& art, bool ende)
{
    TStab& s = s_;
    if (art.linTyp && art.voute) VouteLinear(w_.c / 2 + s.xx);
    // The last sub-step's answer was found for the forces here (within the library's
    // tolerance) at the middle of the next sub-step: it stands for them.
    const double dN = s.Nx - w_.NStern, dM = s.My - w_.MStern;
    const bool gefunden = w_.vorhanden && !s.FalscheBiegesteifigkeit && !(art.voute && ende) &&
                          dN * dN + dM * dM < KraftToleranzQuadrat;
    if (art.bibNichtlinear && !gefunden) {
        w_.NStern = s.Nx;
        w_.MStern = s.My;
        // the answer for the forces here replaces the one carried over, or is not used
        if (BibliotheksSteifigkeit(ende ? Lage(s.xx) : Lage(s.xx + s.dx2))) {
            w_.NVoraus = s.Nx;
            w_.MVoraus = s.My;
            w_.xVoraus = s.xx + s.dx2;
        } else {
            w_.vorhanden = false;
        }
        SetzeNachgiebigkeiten(w_.Bib.EI, w_.Bib.EA);
    }
}

void Stabelement::FolgeDemBasiszustand()
{
    TStab& s = s_;
    for (int i = 6; i <= 9; ++i) {
        SetzeKraefte(s, i, Grundkraefte(s));
        s.CosA2_1[i] = w_.cosPhi;
        s.SinA2_1[i] = w_.sinPhi;
        s.GLphi1[i] = s.GLphi;
        s.GLx1[i] = s.GLx + w_.VersatzX[i - 6];
        s.GLz1[i] = s.GLz + w_.VersatzZ[i - 6];
    }
}

void Stabelement::Endzustand()
{
    TStab& s = s_;
    s.phiE[3] = s.GLphi - s.phiE[2];
    const Drehung ende(-s.phiE[3]), lage(-s.GLphi);
    DreheVektor(s.Nx, s.Qz, ende);
    DreheVektor(s.GLx, s.GLz, lage);
    s.wx = s.GLx;
    s.wy = s.GLz;
    s.phi = s.phiE[3];
    for (int i = 1; i <= s.AnzEinsZustaende; ++i) {
        s.phi1[i] = s.GLphi1[i] - s.phiE[2];
        DreheVektor(s.Nx1[i], s.Qz1[i], ende.Um(-s.phi1[i]));
        DreheVektor(s.GLx1[i], s.GLz1[i], lage);
        s.wx1[i] = s.GLx1[i];
        s.wy1[i] = s.GLz1[i];
    }
    s.AnzTeilung = w_.n + 1;
}

} // namespace rahmex
