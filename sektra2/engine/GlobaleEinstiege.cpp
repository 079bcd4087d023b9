/*
 * Connects calls without a context to the calculation on the global working section. A section is
 * first prepared from the editor or file section: copied, its recesses handled, its radius
 * measured and, for net concrete, its bars assigned to polygons. The resultants, strain checks and
 * iterations then run on that shared state. Since the state outlives a call, routines that move
 * the section, change design factors or prepare the materials again also drop the kept ideal
 * values.
 */
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bemessung.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Gleichungssystem3.h"
#include "sektra2/engine/Grenzdehnungen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/IterationDehnungszustand.h"
#include "sektra2/engine/IterationNormalkraft.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

// The section routines as the editor calls them: on the library's working section
// (ArbeitsQuerschnitt, ArbeitsStand) with the library's settings. Each builds the context over
// that state (GlobalerRechenkontext) and calls the routine of the same name that takes one.
namespace sektra2 {

namespace {

// Pointer to the last element, nullptr for an empty list. The list keeps ownership.
template <class T>
T* Letztes(platform::Sammlung<T>& liste)
{
    return liste.Leer() ? nullptr : &liste[liste.Count() - 1];
}

} // namespace

// ---- Material laws ----

double TMaterial::Sigma(double eps) const { return Sigma(eps, ZugAbminderung); }

// Here and in the two sibling overloads the global ZugAbminderung is a hidden input: the result
// depends on the factor that the last call of MitwirkungsFaktor, or other code, left there.
void TMaterial::ResultanteDNL(double eps, double xIB1, double xIB2, double& R, double& s) const
{
    ResultanteDNL(eps, xIB1, xIB2, ZugAbminderung, R, s);
}

void TMaterial::ResultanteYAchse(double eps1, double eps2, double x1, double x2, double& R, double& s) const
{
    ResultanteYAchse(eps1, eps2, x1, x2, ZugAbminderung, R, s);
}

Dehnungsgrenzen AktuelleDehnungsgrenzen() { return DehnungsgrenzenAus(ArbeitsStand.Grenzen); }

void BereiteMaterialienVor()
{
    // Read once before the loop, so that all materials are prepared with the same limits.
    const Dehnungsgrenzen grenzen = AktuelleDehnungsgrenzen();
    for (auto& m : BaustoffListe) {
        // AktBaustoff moves along with the loop and stays on the last material afterwards.
        AktBaustoff = m.get();
        BereiteMaterialVor(*m, grenzen);
    }
}

void BereiteRMaterialienVor()
{
    Rechenkontext k = GlobalerRechenkontext();
    BereiteRMaterialienVor(k);
    // The kept values contain the moduli, and the comparison before their reuse looks at the
    // number of materials, not at their content. Without this call, values from the old materials
    // could be taken again.
    VergissIdealeWerte(k.Stand);
}

void MitwirkungsFaktor(double dEps, double epsC)
{
    // Without a current material the global factor keeps its previous value; it is not reset.
    if (AktRMaterial == nullptr) return;
    ZugAbminderung = MitwirkungsFaktorWert(*AktRMaterial, dEps, epsC);
}

// ---- Working section ----

void BereiteQuerschnittVor()
{
    BereiteMaterialienVor();
    Rechenkontext k = GlobalerRechenkontext();
    KopiereInArbeitsquerschnitt(EditorQuerschnitt, k.Querschnitt);
    // Turns off the reuse in IdealeQuerschnittswerteGemerkt, which then computes the values on
    // every call. Its check compares list sizes and limits, so a new section with equal counts
    // could pass for the old one.
    k.Stand.IdealeVorrat.Erlaubt = false;
    SetzeArbeitsZeiger(k);
    // The current point, polygon and reinforcement group become the last entries of their lists.
    // For an empty list the pointer is left as it is.
    if (!PktListe.Leer()) AktPkt = Letztes(PktListe);
    if (!GruppenListe.Leer()) AktGruppe = Letztes(GruppenListe);
    if (!BewGrListe.Leer()) AktBewGr = Letztes(BewGrListe);
    // AussparungenImPolygon can leave its layers here for the bar search below; if it leaves none,
    // that search gets nullptr.
    std::optional<Polygonschichten> schichten;
    AussparungenImPolygon(k.Querschnitt, &schichten);
    k.Stand.QuerschnittsRadius = MaxPunktAbstand(k.Querschnitt.Pkt);
    // The polygon around a bar matters for net concrete, where its modulus is deducted from that
    // of the bar. For gross concrete the assignment is not made here.
    if (k.NettoBeton) BestimmeStabPolygone(k.Querschnitt, k.Stand.StabPolygon, schichten ? &*schichten : nullptr);
}

// Same sequence as BereiteQuerschnittVor, but from the file section. The materials are prepared
// after the copy, through the context, and the editor's current point, polygon and group are not
// set.
void BereiteDateiQuerschnittVor()
{
    Rechenkontext k = GlobalerRechenkontext();
    KopiereInArbeitsquerschnitt(DateiQuerschnitt, k.Querschnitt);
    k.Stand.IdealeVorrat.Erlaubt = false;
    SetzeArbeitsZeiger(k);
    std::optional<Polygonschichten> schichten;
    AussparungenImPolygon(k.Querschnitt, &schichten);
    k.Stand.QuerschnittsRadius = MaxPunktAbstand(k.Querschnitt.Pkt);
    BereiteRMaterialienVor(k);
    if (k.NettoBeton) BestimmeStabPolygone(k.Querschnitt, k.Stand.StabPolygon, schichten ? &*schichten : nullptr);
}

double MaxPunktAbstand() { return MaxPunktAbstand(RPktF); }

void TeileStahlBeton(std::vector<int>& Beton, std::vector<int>& Stahl, int& AnzStahl, int& AnzBeton)
{
    TeileStahlBeton(ArbeitsQuerschnitt, Beton, Stahl, AnzStahl, AnzBeton);
}

int SuchePolygonAmPunktRechnung(double y, double z) { return SuchePolygonAmPunkt(ArbeitsQuerschnitt, y, z); }

void BestimmeStabPolygoneRechnung() { BestimmeStabPolygone(ArbeitsQuerschnitt, StabPolygon); }

void VerschiebeQuerschnitt(double ys, double zs)
{
    VerschiebeQuerschnitt(ArbeitsQuerschnitt, ys, zs);
    // A shift changes coordinates but no counts, so the check before reuse could not notice it;
    // the kept values have to be dropped explicitly.
    VergissIdealeWerte(ArbeitsStand);
}

void SchwerpunktRechnung(double& Y, double& Z, int Modus)
{
    Rechenkontext k = GlobalerRechenkontext();
    Schwerpunkt(k.Querschnitt, k.Stand.StabPolygon, k.NettoBeton, Y, Z, Modus);
}

void PolygoneOrientierenRechnung() { PolygoneOrientieren(DGruppeF, DPktF); }

namespace {

// The reference point of a load case, by its kind (LastBezug).
std::string BezugspunktName(int bezug)
{
    // An unknown kind gives an empty text, so the finished caption then consists of the
    // coordinates in brackets alone.
    switch (bezug) {
    case LastBezug::Polygone:
        return SprachText("Schnittgrößen bezogen auf den geometrischen Schwerpunkt der Polygone",
                          "Forces related to centre of gravity of polygons");
    case LastBezug::Ideell:
        return SprachText("Schnittgrößen bezogen auf den ideellen Schwerpunkt",
                          "Forces related to centre of gravity of polygons + reinforcement");
    case LastBezug::Ursprung:
        return SprachText("Schnittgrößen bezogen auf den Koordinatenursprung",
                          "Forces related to origin of coordinate system");
    case LastBezug::Punkt:
        return SprachText("Schnittgrößen bezogen auf Punkt", "Forces related to point");
    default:
        return {};
    }
}

// Kind of the current load case, 0 when there is none.
int AktBezug() { return AktLast != nullptr ? AktLast->BzgPkt : 0; }

} // namespace

std::string BezugspunktBeschriftung(int bezug, double ys, double zs)
{
    return BezugspunktName(bezug) + " ( " + ZahlZuTextSprache(3, 1, ys) + " / " + ZahlZuTextSprache(3, 1, zs) + " )";
}

// Does more than build a text: it first moves the working section by (ys, zs), so every call
// passes on a further shift. BezugspunktZeile gives a caption without touching the section. The
// numbers are formatted by ZahlZuText here, by ZahlZuTextSprache there.
void BezugspunktText(std::string& Text, double ys, double zs)
{
    VerschiebeQuerschnitt(ys, zs);
    Text = BezugspunktName(AktBezug()) + " ( " + ZahlZuText(3, 1, ys) + " / " + ZahlZuText(3, 1, zs) + " )";
}

std::string BezugspunktZeile(double ys, double zs) { return BezugspunktBeschriftung(AktBezug(), ys, zs); }

double BetonFlaeche() { return BetonFlaeche(ArbeitsQuerschnitt); }

void SetzeBemessungsfaktor(const std::vector<int>& Gruppen, int Anzahl, double Faktor)
{
    SetzeBemessungsfaktor(ArbeitsQuerschnitt, Gruppen, Anzahl, Faktor);
    // The design factor of a group multiplies the area of its bars in the ideal values, so values
    // kept from before no longer fit.
    VergissIdealeWerte(ArbeitsStand);
}

// ---- Resultants, ideal values, ultimate planes ----

void SetzeGaussPunkte()
{
    // Without a current material the Gauss points of the state stay unchanged.
    if (AktRMaterial == nullptr) return;
    SetzeGaussPunkte(ArbeitsStand.Gauss, *AktRMaterial);
}

void ResultantenAusDehnung(double& N, double& My, double& Mz, double eps0, double ky, double kz,
                           const std::vector<int>& Stahl, int AnzStahl)
{
    Rechenkontext k = GlobalerRechenkontext();
    ResultantenAusDehnung(k, N, My, Mz, eps0, ky, kz, Stahl, AnzStahl);
}

bool BerechneIdealeQuerschnittswerte(double& eps0, double& ky, double& kz, double N, double My, double Mz,
                                     double& ys, double& zs, double Faktor, const std::vector<int>& Stahl,
                                     int AnzStahl)
{
    // Takes the routine that computes afresh, not the one that reuses kept values. When it returns
    // false, the plane and the reference point of the caller are unchanged.
    Rechenkontext k = GlobalerRechenkontext();
    return BerechneIdealeQuerschnittswerte(k, eps0, ky, kz, N, My, Mz, ys, zs, Faktor, Stahl, AnzStahl);
}

void DehnungsebeneAusDKZ(const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, double DKZ,
                         double alpha, int AnzStahl, double& eps0, double& ky, double& kz)
{
    DehnungsebeneAusDKZ(GlobalerRechenkontext(), Beton, Stahl, AnzBeton, DKZ, alpha, AnzStahl, eps0, ky, kz);
}

bool PruefeGrenzdehnungen(const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, double eps0,
                          double ky, double kz, int AnzStahl, std::string& Protokoll)
{
    // The check takes the context as const, so a temporary one is enough here.
    return PruefeGrenzdehnungen(GlobalerRechenkontext(), Beton, Stahl, AnzBeton, eps0, ky, kz, AnzStahl, Protokoll);
}

void BerechneRanddehnungen(TRechenwerte& Werte, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                           double eps0, double ky, double kz, int AnzBeton, int AnzStahl)
{
    BerechneRanddehnungen(GlobalerRechenkontext(), Werte, Beton, Stahl, eps0, ky, kz, AnzBeton, AnzStahl);
}

void BerechneJacobimatrix(const Vektor3& Ebene, const std::vector<int>& Stahl, int AnzStahl, Vektor3& F,
                          Matrix3& J)
{
    Rechenkontext k = GlobalerRechenkontext();
    BerechneJacobimatrix(k, Ebene, Stahl, AnzStahl, F, J);
}

// ---- Iterations ----

int IteriereDKZ(double& DKZ, EbeneMitKraeften& Ergebnis, const std::vector<int>& Beton, double N, double Nd,
                double Nz, double alpha, const std::vector<int>& Stahl, int AnzBeton, int AnzStahl)
{
    Rechenkontext k = GlobalerRechenkontext();
    return IteriereDKZ(k, DKZ, Ergebnis, Beton, N, Nd, Nz, alpha, Stahl, AnzBeton, AnzStahl);
}

int IteriereEps0(EbeneMitKraeften& Ebene, const std::vector<int>& Beton, const std::vector<int>& Stahl, double N,
                 int AnzBeton, int AnzStahl)
{
    Rechenkontext k = GlobalerRechenkontext();
    return IteriereEps0(k, Ebene, Beton, Stahl, N, AnzBeton, AnzStahl);
}

bool IteriereSicherheit(TRechenwerte& Werte, double& Gamma)
{
    Rechenkontext k = GlobalerRechenkontext();
    return IteriereSicherheit(k, Werte, Gamma);
}

bool IteriereSicherheitKraefte(double& NR, double& MyR, double& MzR, double N, double My, double Mz,
                               double& eps0, double& ky, double& kz, double& Gamma, const std::vector<int>& Beton,
                               const std::vector<int>& Stahl, int AnzBeton, int AnzStahl)
{
    Rechenkontext k = GlobalerRechenkontext();
    return IteriereSicherheitKraefte(k, NR, MyR, MzR, N, My, Mz, eps0, ky, kz, Gamma, Beton, Stahl, AnzBeton,
                                     AnzStahl);
}

bool IteriereDehnungszustand(TRechenwerte& Werte)
{
    Rechenkontext k = GlobalerRechenkontext();
    // The safety factor is not part of the arguments: the global Sicherheitsfaktor is read at the
    // time of the call.
    return IteriereDehnungszustand(k, Werte, Sicherheitsfaktor);
}

bool Bemesse(TRechenwerte& Werte, double& Faktor, double& Gamma, int Anzahl, const std::vector<int>& Gruppen)
{
    // Copies the editor section anew, so an earlier shift or design factor on the working section
    // is lost. The iterations above instead use the working section as it stands. The context is
    // built after this step, on the prepared state.
    BereiteQuerschnittVor();
    Rechenkontext k = GlobalerRechenkontext();
    return Bemesse(k, Werte, Faktor, Gamma, Anzahl, Gruppen);
}

} // namespace sektra2
