/*
 * Passes library calls through counting overrides and sets up a reinforced-concrete rectangle both
 * in the real cross-section library and as an independent fibre model. Both draw their concrete
 * law from BetonLinie, so their results can be compared. The library's store is global, so
 * construction and destruction each reset it.
 */
#include "StahlbetonStab.h"

#include <cmath>

#include "rahmex/model/TQuerschnitt.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {

bool ZaehlendeBibliothek::ArbeitsquerschnittSetzen(int nr, double fS, double fV, double fK)
{
    // Logged before the base call, so a refused copy is recorded too; Kopien and Faktoren stay in
    // step.
    Kopien.push_back(nr);
    Faktoren.push_back({1.0, fS, fV, fK});
    return Sektra2Bibliothek::ArbeitsquerschnittSetzen(nr, fS, fV, fK);
}

bool ZaehlendeBibliothek::Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fS, double fV,
                                      double fK, const TVektor40& voute)
{
    ++Anfragen;
    const bool ok = Sektra2Bibliothek::Steifigkeit(nrA, nrE, w, xL, fS, fV, fK, voute);
    if (!ok) ++Fehlschlaege;
    return ok;
}

bool ZaehlendeBibliothek::Sicherheit(int nr, double N, double M, double& gamma, Gammastart& start)
{
    ++Sicherheiten;
    return Sektra2Bibliothek::Sicherheit(nr, N, M, gamma, start);
}

bool ZaehlendeBibliothek::Spannungen(int nr, double N, double M, double eps0, double kz, int modus, double s[4])
{
    ++Spannungsfragen;
    return Sektra2Bibliothek::Spannungen(nr, N, M, eps0, kz, modus, s);
}

Linienzug StahlbetonStab::BetonLinie()
{
    // Stress in kN/m² over modulus in N/mm² gives mm/m: 2000 / 30000 = 0.067, the strain where
    // tension peaks.
    const double ecr = fct / Ec;
    return {{-3.5, -1.5, 0.0, ecr, epsEnde, 100.0}, {-45000.0, -45000.0, 0.0, fct, 0.0, 0.0}};
}

StahlbetonStab::StahlbetonStab()
{
    sektra2::SetzeSektra2Zurueck();
    const Linienzug l = BetonLinie();
    beton.Name = "Beton mit Zugast";
    beton.Typ = sektra2::Materialgesetz::Tabelle;
    beton.Beton = true;
    beton.pAnz = static_cast<int>(l.eps.size());
    for (std::size_t i = 0; i < l.eps.size(); ++i) {
        beton.px[i] = l.eps[i];
        beton.py[i] = l.sig[i];
    }
    // the tension branch acts fully, whatever the steel strain
    beton.MWB[1] = beton.MWB[3] = 1e30;
    beton.MWB[2] = 1.0;
    stahl.Name = "linearer Stahl";
    stahl.Typ = sektra2::Materialgesetz::Linear;
    stahl.EModul = Es;
    // The run keeps a pointer to this object's own member, which a copied fixture would leave
    // aimed at the original.
    m.Lauf.Bibliothek = &bib;
}

StahlbetonStab::~StahlbetonStab() { sektra2::SetzeSektra2Zurueck(); }

int StahlbetonStab::Querschnitt(double As, int schubart, double GA, const Zeitwerte& zeit, double vordehnung)
{
    RechteckAufbau a;
    a.b = b;
    a.h = Hoehe;
    a.d1 = a.d2 = d;
    a.As1 = a.As2 = As;
    a.Beton = &beton;
    a.Stahl = &stahl;
    a.eps[1] = -3.5;
    a.eps[2] = -2.0;
    a.eps[3] = 25.0;
    a.eps[4] = -5.0;
    a.eps[5] = 100.0;
    a.Zeit = zeit;
    a.Vordehnung = vordehnung;
    double zo = 0.0, zu = 0.0;
    const int nr = bib.BaueRechteck(a, zo, zu);
    TQuerschnitt& q = m.Querschnitte.Add();
    q.Typ = QSTyp::Stahlbeton;
    q.Sektra2Nr = nr;
    q.ExtraVar[4] = GA;
    q.ExtraVar[5] = schubart;
    if (nr >= 0) {
        // The qualified call bypasses the counting override, so Kopien and Faktoren hold no entry
        // for building. With a negative number the section is still added, but without linear
        // values.
        bib.Sektra2Bibliothek::ArbeitsquerschnittSetzen(nr, 1.0, 1.0, 1.0);
        bib.LineareSteifigkeit(nr, q);
    }
    m.AktSektra2Nr = -1; // building replaced the working section
    return m.Querschnitte.Count() - 1;
}

Faserquerschnitt StahlbetonStab::Fasermodell(double As) const
{
    Faserquerschnitt f;
    f.b = b;
    f.h = h;
    f.beton = BetonLinie();
    f.Es = Es;
    // cm² become m²; the bars lie at ±(0.25 - 0.05) = ±0.2 m from mid-height. This uses h, so it
    // matches Querschnitt only while Hoehe equals h.
    f.staebe = {{h / 2 - d, As / 1e4}, {d - h / 2, As / 1e4}};
    f.netto = sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] == 1;
    return f;
}

} // namespace rahmex::test
