/*
 * Builds a small frame model that owns its lists, runs the calculation on it and records what the
 * run asked for and showed. The builder methods append nodes, sections, bars and loads and return
 * an index or a reference for the next call. Rechne goes through Vorbereiten first and then hands
 * the model, the section library and the progress log to SolveSystem. The library answers from its
 * public fields, so a test steers a run by setting them beforehand.
 */
#include "LaufModell.h"

#include <cmath>

#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Stabelement.h"

namespace rahmex::test {

// The factors are kept because LineareSteifigkeit passes them on to LinearGelingt, which can then
// fail for chosen factors only.
bool Laufbibliothek::ArbeitsquerschnittSetzen(int nr, double fS, double fV, double fK)
{
    Arbeitsquerschnitte.push_back(nr);
    faktoren_.FaktorSchwinden = fS;
    faktoren_.FaktorVorspannung = fV;
    faktoren_.FaktorKriechen = fK;
    return true;
}

bool Laufbibliothek::Steifigkeit(int, int, Sektra2Steifigkeit& w, double, double, double, double, const TVektor40&)
{
    w.EI = EI;
    w.EA = EA;
    w.k0 = w.eps0 = w.deps_dM = w.dkz_dN = 0.0;
    // w.N and w.M are inputs here. With EI = 1e4, M = 20 gives Kz = 20 / 1e4 · 1000 = 2. The law
    // is linear without offsets, hence the zeros above.
    w.Kz = w.M / EI * 1000.0;
    w.Eps0 = w.N / EA * 1000.0;
    return true;
}

bool Laufbibliothek::Sicherheit(int, double, double, double& gamma, Gammastart&)
{
    gamma = Gamma;
    return true;
}

bool Laufbibliothek::Spannungen(int, double, double, double, double, int, double s[4])
{
    for (int i = 0; i < 4; ++i) s[i] = Spannung[i];
    return true;
}

bool Laufbibliothek::Bemessung(int nrA, int nrE, double, double M, double, double, double, double, Sektra2Bemessung& b)
{
    // The moment is logged as a whole number so that entries compare as plain text: M = -49.8 is
    // logged as -50, while As still uses the exact value, 0.1 · 49.8 = 4.98. As is filled even
    // when the design fails.
    Bemessungen.push_back(std::to_string(nrA) + " " + std::to_string(nrE) + " " + std::to_string(static_cast<int>(std::nearbyint(M))));
    b.As = AsProMoment * std::abs(M);
    b.Gamma = BemessungGelingt ? 1.25 : 0.0;
    return BemessungGelingt;
}

bool Laufbibliothek::LineareSteifigkeit(int, TQuerschnitt& q)
{
    q.EI_p = q.EI_n = EI;
    q.EA_p = q.EA_n = EA;
    // q is already filled when the callback is asked, so a failure still leaves values behind.
    return !LinearGelingt || LinearGelingt(faktoren_);
}

void Anzeigeprotokoll::Text(Anzeigefeld f, const std::string& t)
{
    // Logged before the callback runs, so the entry remains even if BeiText throws.
    Ereignisse.push_back("Text " + std::to_string(static_cast<int>(f)) + " " + t);
    if (BeiText) BeiText(f, t);
}

void Anzeigeprotokoll::Balken(int position, int maximum)
{
    Ereignisse.push_back("Balken " + std::to_string(position) + "/" + std::to_string(maximum));
    if (BeiBalken) BeiBalken(position);
}

void Anzeigeprotokoll::Stabiteration(const std::string& a, const std::string& b, const std::string& c)
{
    Ereignisse.push_back("Stab " + a + "|" + b + "|" + c);
}

std::vector<std::string> Anzeigeprotokoll::Texte(Anzeigefeld f) const
{
    // The trailing space closes the number; without it a search for field 1 would also match
    // entries of field 10.
    const std::string kopf = "Text " + std::to_string(static_cast<int>(f)) + " ";
    std::vector<std::string> t;
    for (const auto& e : Ereignisse)
        if (e.rfind(kopf, 0) == 0) t.push_back(e.substr(kopf.size()));
    return t;
}

LaufModell::LaufModell(int anzLastschritte)
{
    RealEinstellungsFeld re{};
    SetzeRechenStandardEinstellungen(Einstellungen, re);
    UebernehmeBerechnungskriterien(Parameter, Einstellungen, re);
    // Set after the defaults are taken over, so that the constructor argument has the last word.
    Parameter.AnzLastschritte = anzLastschritte;
    Parameter.SteigungKehrwert = 1.0 / Parameter.Steigung;
    for (int i = 0; i < 2; ++i) {
        TLastfall& lf = Lastfaelle.Add();
        lf.Anzeige = lf.Berechnet = true;
        lf.RFaktor = 1.0;
    }
    StandardLastverlauf(Lastverlaeufe.Add(), anzLastschritte);
    BerechneLastverlaeufe(Lastverlaeufe, anzLastschritte);
    Lastverlaeufe[0].Benutzt = true;
}

Rechenmodell LaufModell::Modell()
{
    return Rechenmodell{Knoten,     Staebe,      Querschnitte,  Knotenlasten,   Lastfaelle, Lastverlaeufe, Federn,
                        Parameter,  Einstellungen, ErgVektoren, Zwischenpunkte, Zwischenstaebe, Maxima};
}

int LaufModell::NeuerKnoten(double x, double y, bool fest)
{
    TKnoten& k = Knoten.Add();
    k.xReal = x;
    k.yReal = y;
    if (fest) {
        k.xT = k.yT = k.rT = 1;
        k.xS = k.yS = k.rS = 1e16;
    }
    return Knoten.Count() - 1;
}

int LaufModell::Linear(double EI, double EA, double GA)
{
    TQuerschnitt& q = Querschnitte.Add();
    q.Typ = QSTyp::Linear;
    q.EI = EI;
    q.EA = EA;
    q.GA = GA;
    // GA is held twice, in its own field and in ExtraVar[4]; a change to one must be made to the
    // other.
    q.ExtraVar[4] = GA;
    return Querschnitte.Count() - 1;
}

TStab& LaufModell::Stab(int a, int e, int q, Feld1<int, 3> anf, Feld1<int, 3> end)
{
    TStab& s = NeuerStab(Staebe);
    s.KnA = a;
    s.KnE = e;
    s.QNrA = s.QNrE = q;
    s.TypAnf = anf;
    s.TypEnd = end;
    return s;
}

TKnotenlast& LaufModell::Knotenlast(int knoten, int typ, double wert, int lastfall)
{
    TKnotenlast& k = Knotenlasten.Add();
    k.KnNr = knoten;
    k.Typ = typ;
    k.Wert1 = wert;
    k.Lastfall = lastfall;
    return k;
}

TBelastung& LaufModell::Stablast(int stab, int typ, double w1, double w2, double xa, double xe, int lastfall)
{
    TBelastung& b = Staebe[stab].Last1F.Add();
    b.Typ = typ;
    b.Wert1 = w1;
    b.Wert2 = w2;
    b.xAnfg = xa;
    b.xEnde = xe;
    b.Lastfall = lastfall;
    return b;
}

void LaufModell::Kragarm(double L, double EI, double P)
{
    const int q = Linear(EI);
    const int a = NeuerKnoten(0, 0, true);
    const int e = NeuerKnoten(L, 0);
    Stab(a, e, q);
    Knotenlast(e, KnotenlastArt::KraftY, P);
}

bool LaufModell::Vorbereiten()
{
    // Clearing first makes repeated calls possible: a displacement load removed or changed since
    // the last call leaves no mark behind.
    for (auto& k : Knoten) k->xT2 = k->yT2 = k->rT2 = k->AnzStX = k->AnzStY = 0;
    for (const auto& l : Knotenlasten) {
        TKnoten& k = Knoten[l->KnNr];
        switch (AktiveVorgabe(*l, Lastfaelle)) {
        case Knotenfreiheit::X: k.xT2 = 1; break;
        case Knotenfreiheit::Y: k.yT2 = 1; break;
        case Knotenfreiheit::Drehung: k.rT2 = 1; break;
        default: break;
        }
    }
    SetLoadFactors(1, Lastfaelle, Lastverlaeufe, Parameter);
    Rechenlauf lauf(Warnungen, AktSektra2Nr, Abbrechen, Stoppen);
    lauf.Bibliothek = &Bibliothek;
    StabUmgebung u{Knoten, Querschnitte, Federn, Lastfaelle, Parameter, Einstellungen, Staebe.Count(), lauf};
    bool ok = true;
    // A failing bar does not end the loop, so Init runs for every bar and one failure is enough to
    // return false.
    for (int i = 0; i < Staebe.Count(); ++i)
        if (!Stabelement(Staebe[i], i, u).Init()) ok = false;
    return ok;
}

Laufergebnis LaufModell::Rechne()
{
    // A failed preparation yields a default Laufergebnis, and SolveSystem is not called.
    if (!Vorbereiten()) return Laufergebnis{};
    Rechenmodell m = Modell();
    Laufsteuerung st{Abbrechen, Stoppen, Warnungen, AktSektra2Nr, FehlerAlle, Bibliothek, &Anzeige};
    // The clock stands still, so two readings differ by 0 and the run does not depend on real
    // time.
    st.Uhr = [] { return std::uint32_t{1000}; };
    return SolveSystem(m, st);
}

} // namespace rahmex::test
