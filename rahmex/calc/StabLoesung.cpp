#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "rahmex/calc/Fortschritt.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

// Passes in a row beyond the capacity of a section after which a shooting gives up.
constexpr int MaxPaesseJenseits = 3;

// A shooting that ends without a solution goes back to its best pass when its last one lies
// that many times farther off: its passes came near the solution and were thrown off it (as in
// the first, linear solution of a reinforced-concrete part whose normal force stands at the
// bound of its linear range, where its axial stiffness changes tenfold), and the last start
// values lie far beyond what the bar carries; forces and a matrix from there would send the
// internal nodes of a bar in parts beyond the capacity of every part. Passes that never come
// near (a bar beyond its capacity) keep their last values, with which the run ends soon.
// So does one whose best pass came that many times closer than its first (see nahe_).
constexpr double RueckkehrQuote = 1e-2;

// Passes that stall and circle within this multiple of the limit have come as close as the
// bar's answer allows: it is not smooth to the limit (a section changing its state near zero
// moment, divisions coming and going), and the passes jump from one side of the solution to
// the other. Their best pass is the solution: left without one, the bar kept its old matrix and
// the frame iterated on, or ended with the warning of a bar that did not converge.
constexpr double KreisQuote = 30.0;

std::string Kraefte(double n, double q, double m)
{
    return ZahlZuText14(n) + " kN / " + ZahlZuText14(q) + " kN / " + ZahlZuText14(m) + " kNm";
}

} // namespace

void Stabelement::SetzeStartwerte()
{
    TStab& s = s_;
    s.wx = s.WertA[1];
    s.Nx = s.WertA[2];
    s.wy = s.WertA[3];
    s.Qz = s.WertA[4];
    s.phi = s.WertA[5];
    s.My = s.WertA[6];
    s.GLx = s.WertA[7];
    s.GLz = s.WertA[8];
    for (int i = 1; i <= s.AnzEinsZustaende; ++i) {
        s.wx1[i] = s.WertA[1];
        s.Nx1[i] = s.WertA[2];
        s.wy1[i] = s.WertA[3];
        s.Qz1[i] = s.WertA[4];
        s.phi1[i] = s.WertA[5];
        s.My1[i] = s.WertA[6];
        s.GLx1[i] = s.WertA[7];
        s.GLz1[i] = s.WertA[8];
    }
    if (s.TypAnf[1] == 0) s.wx1[1] += s.DeltaA[1];
    else s.Nx1[1] += s.DeltaA[2];
    if (s.TypAnf[2] == 0) s.wy1[2] += s.DeltaA[3];
    else s.Qz1[2] += s.DeltaA[4];
    if (s.TypAnf[3] == 0) s.phi1[3] += s.DeltaA[5];
    else s.My1[3] += s.DeltaA[6];
    if (s.AnzEinsZustaende >= 5) {
        s.phi1[4] += s.DeltaWegGroesse;
        s.phi1[5] -= s.DeltaWegGroesse;
    }
}

void Stabelement::BildeFehlerUndAbleitungen(double J[3][3], double r[3]) const
{
    const TStab& s = s_;
    const double kraft[3] = {s.Nx, s.Qz, s.My};
    const double weg[3] = {s.wx, s.wy, s.phi};
    for (int k = 0; k < 3; ++k) {
        const bool gehalten = s.TypEnd[k + 1] != 0;
        r[k] = gehalten ? weg[k] - s.WertE[2 * k + 1] : kraft[k] - s.WertE[2 * k + 2];
        if (k == 0 && gehalten) r[k] -= spalt_; // an axial gap left open is the target
        for (int i = 1; i <= 3; ++i) {
            const double kraft1[3] = {s.Nx1[i], s.Qz1[i], s.My1[i]};
            const double weg1[3] = {s.wx1[i], s.wy1[i], s.phi1[i]};
            const double d = s.DeltaA[2 * i - 1 + s.TypAnf[i]];
            J[k][i - 1] = (gehalten ? weg1[k] - weg[k] : kraft1[k] - kraft[k]) / d;
        }
    }
}

// Distance of the end state from the end conditions: the residuals of the three directions
// (a free end translation is judged by its force, not by its displacement).
double Stabelement::Fehlernorm() const
{
    double J[3][3], r[3];
    BildeFehlerUndAbleitungen(J, r);
    return std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
}

std::string Stabelement::ProtokollStartwerte(int p) const
{
    return "    " + IntZuTextBreite(p, 2) +
           SprachText("    Startwerte (N.x/Q.z/M.y)   : ", "    Startvalues (N.x/Q.z/M.y)  : ") +
           Kraefte(s_.WertA[2], s_.WertA[4], s_.WertA[6]) + CRLF;
}

std::string Stabelement::ProtokollEndwerte(double daempfung) const
{
    std::string t = SprachText("          Endwerte   (N.x/Q.z/M.y)   : ", "          Endvalues  (N.x/Q.z/M.y)   : ") +
                    Kraefte(s_.Nx, s_.Qz, s_.My);
    if (daempfung < 1) t += SprachText("  / Dämpfung = ", "  / Damping  = ") + ZahlZuText14(daempfung);
    t += CRLF + SprachText("          Fehler am Ende (wx/wy/phi) : ", "          Error at end   (wx/wy/phi) : ") +
         ProtokollFehler() + CRLF;
    if (s_.FalscheBiegesteifigkeit)
        t += SprachText("          Achtung: Falsche Biegesteifigkeit ermittelt!",
                        "          Attention: Wrong bending stiffness calculated!") +
             CRLF;
    return t;
}

std::string Stabelement::ProtokollFehler() const
{
    return ZahlZuText14(1000 * s_.wx) + " mm / " + ZahlZuText14(1000 * s_.wy) + " mm / " +
           ZahlZuText14(1000 * s_.phi) + " mrad";
}

void Stabelement::Nachfuehren()
{
    TStab& s = s_;
    double* basis[6] = {&s.wx, &s.wy, &s.phi, &s.Nx, &s.Qz, &s.My};
    Feld1<double, 9>* einheit[6] = {&s.wx1, &s.wy1, &s.phi1, &s.Nx1, &s.Qz1, &s.My1};
    for (int g = 0; g < 6; ++g) {
        double d = 0.0;
        for (int i = 1; i <= 3; ++i)
            d -= ((*einheit[g])[i] - *basis[g]) / s.DeltaA[2 * i - 1 + s.TypAnf[i]] * korrektur_[i - 1];
        *basis[g] += d;
        for (int j = 1; j <= s.AnzEinsZustaende; ++j) (*einheit[g])[j] += d;
    }
}

void Stabelement::Fortschrittstexte()
{
    Rechenlauf& lauf = u_.Lauf;
    if (lauf.Anzeige == nullptr) return; // nothing to show, no clock to read
    const std::uint32_t jetzt = lauf.Uhr ? lauf.Uhr() : Tickzahl();
    if (static_cast<std::uint32_t>(jetzt - lauf.LetzteAnzeigeZeit) <= 500) return;
    lauf.LetzteAnzeigeZeit = jetzt;
    lauf.Anzeige->Stabiteration(
        SprachText("Gesamtanzahl = ", "Total Number = ") + std::to_string(lauf.AnzStabIterationen),
        SprachText("Stab = ", "Beam = ") + std::to_string(nr_) + " / " + std::to_string(u_.AnzStaebe - 1),
        SprachText("Zeit = ", "Time = ") +
            std::to_string(static_cast<std::uint32_t>(lauf.LetzteAnzeigeZeit - lauf.RechenStartZeit) / 1000) + " sec");
}

void Stabelement::UebernehmeEndwerte()
{
    TStab& s = s_;
    // A free direction keeps its given end force, back in node convention.
    if (s.TypEnd[1] == 0) {
        s.WertE[1] = s.wx;
        s.WertE[2] = -s.WertE[2];
    } else {
        s.WertE[2] = -s.Nx;
    }
    if (s.TypEnd[2] == 0) s.WertE[3] = s.wy;
    else s.WertE[4] = s.Qz;
    if (s.TypEnd[3] == 0) {
        s.WertE[5] = s.phi;
        s.WertE[6] = -s.WertE[6];
    } else {
        s.WertE[6] = -s.My;
    }
}

double Stabelement::Schiessen(std::string& text, bool protokoll, int& p, bool& abbruch)
{
    TStab& s = s_;
    Rechenlauf& lauf = u_.Lauf;
    const TBerechnungsparameter& par = u_.Parameter;
    double daempfung = 1.0, E0 = 0.0, fehler = 0.0, ersterFehler = 0.0;
    int durchgang = 0, stockend = 0, jenseits = 0;
    bool weiter = true;
    abbruch = false;
    // The start values of the pass with the smallest error (see RueckkehrQuote).
    Feld1<double, 8> besteStart = s.WertA;
    double besterFehler = std::numeric_limits<double>::infinity();
    double besteFolgeN = s.WertA[2]; // the normal force the best pass's step leads to
    do {
        ++p;
        ++durchgang;
        ++lauf.AnzStabIterationen;
        Fortschrittstexte();
        SetzeZustaende(durchgang);
        const Feld1<double, 8> start = s.WertA;
        SetzeStartwerte();
        if (protokoll) text += ProtokollStartwerte(p);
        if (s.TeilungVerbessern) VerfeinereTeilung();
        Uebertragung(nullptr);

        double J[3][3], r[3], c[3];
        BildeFehlerUndAbleitungen(J, r);
        // gaps of the held end translations
        const double ex = s.TypEnd[1] != 0 ? r[0] : 0.0, ey = s.TypEnd[2] != 0 ? r[1] : 0.0;
        if (begrenzen_ && s.TypEnd[1] != 0) r[0] += spalt_; // the whole axial gap
        const bool geloest = LoeseGleichung3(J, r, c);
        if (!geloest) weiter = false; // no usable Jacobian: keep the start values
        if (geloest && begrenzen_) BegrenzeNormalkraft(J, r, c);
        for (int k = 0; k < 3; ++k) korrektur_[k] = 0.0;

        if (u_.Einstellungen[EinstPos::StabDaempfungAus] == 0) {
            // damping from the gaps of the held end translations
            const double w = std::sqrt(ex * ex + ey * ey);
            if (w != 0) daempfung = std::clamp(s.LGes / w / 50.0, 0.01, 1.0);
            const double E = ex * ex + ey * ey;
            if (durchgang > 1 && E > 0.5 * E0) daempfung = std::max(daempfung * E0 / E * 0.5, 0.01);
            E0 = E;
            if (daempfung < 1)
                for (double& ck : c) ck *= daempfung;
        }
        if (geloest)
            for (int k = 1; k <= 3; ++k) {
                if (s.TypAnf[k] == 0) s.WertA[2 * k - 1] -= c[k - 1];
                else s.WertA[2 * k] -= c[k - 1];
                korrektur_[k - 1] = c[k - 1];
            }
        nWeg_ = std::max(nWeg_, std::abs(s.WertA[2] - n0_));

        if (lauf.Abbrechen.load() || lauf.Stoppen.load()) {
            abbruch = true;
            return fehler;
        }

        const double fehlerVorher = fehler;
        fehler = Fehlernorm();
        if (durchgang == 1) ersterFehler = fehler;
        if (fehler < besterFehler) {
            besterFehler = fehler;
            besteStart = start;
            besteFolgeN = s.WertA[2];
        }
        // Passes whose error stalls a second time circle: they keep their divisions from now
        // on. A single stall is part of an ordinary convergence and costs no finer divisions.
        if (durchgang > 1 && fehler > 0.9 * fehlerVorher && ++stockend >= 2) festhalten_ = true;
        // Passes that stay beyond the capacity of a section find no solution: every further
        // one costs the library's search of the failure state at many stations.
        jenseits = s.FalscheBiegesteifigkeit && fehler >= par.KonvergenzUe ? jenseits + 1 : 0;
        if (jenseits >= MaxPaesseJenseits) {
            weiter = false;
            jenseits_ = true;
        }
        if (protokoll) text += ProtokollEndwerte(daempfung);
    } while (weiter && durchgang <= par.AnzItUeb && fehler >= par.KonvergenzUe);
    if (fehler < par.KonvergenzUe) return fehler;
    kreisend_ = stockend >= 2 && besterFehler < KreisQuote * par.KonvergenzUe;
    // (Not a part of a bar in parts: its chain takes back a step for which a part found no
    // solution. The best pass's tangent in the chain sent a partly bedded beam off its
    // equilibrium. Nor one whose best pass asks for a normal force beyond its limit, an axially
    // stiff bar whose end has moved across it: it is tried with the normal force limited.)
    nahe_ = !kreisend_ && !jenseits_ && !IstTeil() && besterFehler < RueckkehrQuote * ersterFehler &&
            !(nGrenze_ > 0 && std::abs(besteFolgeN - n0_) > nGrenze_);
    if (!kreisend_ && !nahe_ && !(besterFehler < RueckkehrQuote * fehler)) return fehler;
    s.WertA = besteStart;
    return besterFehler;
}

void Stabelement::HalteTeilungen()
{
    // While the equilibrium iteration stalls, and in the final assembly and its results, the
    // bar starts from the divisions of its last solution; every solution keeps its own.
    const Rechenlauf& lauf = u_.Lauf;
    if (!lauf.TeilungenHalten) return;
    anzTeilungen_ = std::min(s_.GehalteneTeilungen.size(), teilungen_.size());
    std::copy_n(s_.GehalteneTeilungen.begin(), anzTeilungen_, teilungen_.begin());
    festhalten_ = true;
    genau_ = lauf.TeilungenGenau;
}

void Stabelement::SetzeZustaende(int durchgang)
{
    const bool alle = alleZustaende_ || (IstLinearTyp(StabQuerschnitt().Typ) && (durchgang > 1 || ruhend_));
    s_.AnzEinsZustaende = alle ? 9 : 3;
    s_.DeltaWegGroesse = alle ? 1e-8 : 1e-4;
}

void Stabelement::Solve()
{
    TStab& s = s_;
    Rechenlauf& lauf = u_.Lauf;
    const TBerechnungsparameter& par = u_.Parameter;
    const bool protokoll = u_.Einstellungen[EinstPos::Protokoll] == 1;
    const bool protokollIter = protokoll && u_.Einstellungen[EinstPos::ProtokollUebertragung] == 1;

    // A bar whose sections come from the library integrates the nine unit states of the matrix
    // in every pass (they cost little beside the library's answers): the pass that converges
    // gives the matrix, and no last pass repeats the library calls. A linear bar does so in
    // the passes that are likely to converge (SetzeZustaende).
    const TQuerschnitt& q = StabQuerschnitt();
    alleZustaende_ = IstBibliotheksTyp(q.Typ) && s.Nichtlinear;
    SetzeZustaende(1);
    jenseits_ = kreisend_ = nahe_ = false;
    s.StabNichtKonvergiert = false;
    s.WertA[4] = -s.WertA[4];
    s.WertE[2] = -s.WertE[2];
    s.WertE[6] = -s.WertE[6];

    const double maxima[3] = {s.maxNx, s.maxQz, s.maxMy};
    const Kraftstoerungen mindest = KleinsteKraftstoerungen();
    for (int k = 0; k < 3; ++k) {
        const double g = maxima[k] / 10000.0;
        const double m = std::max(1e-5, mindest.d[k]);
        const double d = maxima[k] > 0 ? std::max(g, m) : std::min(g, -m);
        s.DeltaA[2 * k + 2] = -d;
    }
    s.maxNx = s.maxQz = s.maxMy = 0.0;

    if (IstBibliotheksTyp(q.Typ) && lauf.AktSektra2Nr != q.Sektra2Nr) {
        lauf.AktSektra2Nr = q.Sektra2Nr;
        Bibliothek().ArbeitsquerschnittSetzen(q.Sektra2Nr, lauf.Faktoren.FaktorSchwinden,
                                              lauf.Faktoren.FaktorVorspannung, lauf.Faktoren.FaktorKriechen);
    }
    if (IstGevoutet()) lauf.AktSektra2Nr = -1;

    std::string text;
    if (protokollIter)
        text = SprachText("    Stab ", "    Beam ") + std::to_string(nr_) +
               SprachText(" - Iterationsverlauf Übertragungsverfahren",
                          " - Iteration of Reduced Matrix Method-Calculation") +
               CRLF +
               SprachText("           - Ausgabe der Kräfte im KS des Stabes zwischen verformtem Anfangs- und Endknoten",
                          "           - Forces of beam in the local coordinate-system considering deformed nodes") +
               CRLF +
               SprachText("           - Ausgabe der Weggrößen im lokalen Koordinatensystem am verformten Stabende",
                          "           - Deformation in the local coordinate-system considering deformed nodes") +
               CRLF;

    HalteTeilungen();

    Feld1<double, 8> eingang = s.WertA;
    nGrenze_ = Grenzkraft();
    n0_ = s.WertA[2];
    int p = 0;
    bool abbruch = false;
    double fehler = Schiessen(text, protokollIter, p, abbruch);
    // Start values on the secant of the last part of a cut step that lead to no solution are
    // left for those of the last equilibrium (a bedded beam whose added load goes into the
    // ground hardly changes its start forces).
    if (s.SekantenStart && !abbruch && !(fehler < par.KonvergenzUe) && !kreisend_ && !nahe_) {
        eingang = s.WertAGleichgewicht;
        eingang[4] = -eingang[4];
        StarteNeu(eingang);
        jenseits_ = false;
        n0_ = s.WertA[2];
        nWeg_ = 0.0;
        fehler = Schiessen(text, protokollIter, p, abbruch);
    }
    // A shooting that fails after moving the normal force beyond its limit is tried once more
    // from the start values the bar came with, the normal force limited (not one that came
    // close to its solution and circled about it: its first Newton steps moved the normal force
    // far, and from the start values the retry found none either).
    if (!abbruch && !jenseits_ && !kreisend_ && !nahe_ && !(fehler < par.KonvergenzUe) && nGrenze_ > 0 &&
        nWeg_ > nGrenze_)
        fehler = SchiessenBegrenzt(eingang, text, protokollIter, p, abbruch);
    if (abbruch) {
        s.StabNichtKonvergiert = true;
        s.LoesungNichtKonvergiert = true;
        UebernehmeEndwerte();
        s.WertA[4] = -s.WertA[4];
        return;
    }

    if (protokollIter) {
        lauf.Warnungen += text + CRLF;
        text.clear();
    }
    // An error that is not a number (an integration that left the finite range) is no solution.
    const bool geloest = fehler <= par.KonvergenzUe || kreisend_;
    if (!geloest && protokoll) {
        text = SprachText("    Abbruch der Berechnung (Übertragungsverfahren) bei Stab ",
                          "    Abort of calculation (Reduced matrix method) at beam ") +
               std::to_string(nr_) + SprachText(" nach ", " after ") + std::to_string(p) +
               SprachText(" Iterationen.", " iterations.") + CRLF +
               (nahe_ ? std::string()
                      : SprachText("      Lokale Steifigkeitsmatrix wird nicht neu berechnet!",
                                   "      Local stiffness matrix is not calculated (old matrix will be used)!") +
                            CRLF) +
               SprachText("      Startwerte (N.x/Q.z/M.y)   : ", "      Start values(N.x/Q.z/M.y): ") +
               Kraefte(s.WertA[2], s.WertA[4], s.WertA[6]) + CRLF +
               SprachText("      Endwerte   (N.x/Q.z/M.y)   : ", "      End values  (N.x/Q.z/M.y): ") +
               Kraefte(s.Nx, s.Qz, s.My) + CRLF +
               SprachText("      Fehler am Ende (wx/wy/phi) : ", "      Error at end (wx/wy/phi) : ") +
               ProtokollFehler() + CRLF;
        lauf.Warnungen += CRLF + text;
    }
    if (!geloest) s.StabNichtKonvergiert = true;
    s.LoesungNichtKonvergiert = s.StabNichtKonvergiert;

    if (s.AnzEinsZustaende == 9 && !s.StabNichtKonvergiert && spalt_ == 0.0 && !kreisend_) {
        // Converged: the end state follows the last correction linearly through the unit states
        // (the best of circling passes is not the last: its state is integrated anew).
        Nachfuehren();
    } else {
        s.DeltaWegGroesse = 1e-8;
        s.AnzEinsZustaende = 9;
        SetzeStartwerte();
        Uebertragung(nullptr);
        if (spalt_ != 0.0 && !s.StabNichtKonvergiert) SpaltKorrektur();
    }
    // The divisions of the pass that gave the answer: the final assembly integrates with exactly
    // these, so that it finds the bar where its last solution left it.
    s.GehalteneTeilungen.assign(durchgangTeilungen_.begin(), durchgangTeilungen_.begin() + anzDurchgangTeilungen_);
    // Passes that circled close to a solution give the tangent of the best one, still without a
    // solution of the bar: the old matrix (the linear one in a run's first iteration) and the
    // forces of the start values sent the frame's next iteration beyond the beams' capacity.
    if (nahe_) s.StabNichtKonvergiert = false;
    SetLokalStiffnessMatrix();

    UebernehmeEndwerte();
    s.WertA[4] = -s.WertA[4];
    if (IstBibliotheksTyp(q.Typ)) s.Nichtlinear = true;
}

} // namespace rahmex
