/*
 * Passes section data from the model to the library's builders and returns the library's answers.
 * The builders take long positional argument lists, and the records passed in here use arrays
 * counted from 1, so the work lies in keeping the order right. The int results of the builders and
 * of loading go back unchanged, for the caller to judge; the checks and stiffness calls turn a 1
 * into true. Sections built through the class go to the library with the flag NichtSpeichern.
 */
#include <cstdint>
#include <string>

#include "rahmex/calc/BrandAufbau.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/TQuerschnitt.h"
#include "sektra2/engine/Gastsprache.h"
#include "sektra2/engine/Sektra2Dienst.h"

// The system check's calls into the cross-section library: settings, store, builders, loading,
// linear stiffness and haunches.
namespace rahmex {
namespace {

// Builders called by the calculation add a loaded section; this name is never written.
const std::string Datensatzname = "DummyName";
constexpr std::int32_t NichtSpeichern = 0;

// The code uses int and std::int32_t interchangeably in calls to the library, for example when
// NichtSpeichern passes through the int parameter of CreateSchleuderbetonAus. The build stops on a
// platform where the sizes differ.
static_assert(sizeof(int) == sizeof(std::int32_t));

// Shared by the rectangle and the T-beam. The parameter has the type of the rectangle builder, so
// the T-beam builder must keep the identical signature or the call in BauePlattenbalken no longer
// compiles. Beton and Stahl are dereferenced and must be set; zo and zu are written by the
// library.
int Rechteckartig(decltype(&sektra2::CreateRQuerschnitt) bauer, const RechteckAufbau& a, double& zo, double& zu)
{
    return bauer(a.b, a.h, a.bi, a.hi, a.d1, a.d2, a.As1, a.As2, a.AsSeite, *a.Beton, *a.Stahl, Datensatzname,
                 a.eps[1], a.eps[2], a.eps[3], a.eps[4], a.eps[5], NichtSpeichern, a.Bezugspunkt, a.Zeit.EpsS, a.Zeit.phi,
                 a.Zeit.AbminderungFct, a.Vordehnung, &zo, &zu);
}

} // namespace

// The library's settings, and its messages (the section files it reads, the haunches it
// compares) in the program's language.
void Sektra2Bibliothek::LadeEinstellungen()
{
    LoadIniShort();
    sektra2::SetzeBibliothekssprache(SpracheEnglisch);
}

void Sektra2Bibliothek::LeereQuerschnitte() { ClearSektra2QuerschnittF(); }

int Sektra2Bibliothek::BaueRechteck(const RechteckAufbau& a, double& zo, double& zu)
{
    return Rechteckartig(&sektra2::CreateRQuerschnitt, a, zo, zu);
}

// The T-beam uses the same record as the rectangle; only the builder chosen tells them apart.
int Sektra2Bibliothek::BauePlattenbalken(const RechteckAufbau& a, double& zo, double& zu)
{
    return Rechteckartig(&sektra2::CreatePBQuerschnitt, a, zo, zu);
}

// Takes one steel and one steel area for the whole section, and unlike the rectangle builders it
// reports no edge distances zo and zu.
int Sektra2Bibliothek::BaueKreis(const KreisAufbau& a)
{
    return sektra2::CreateKreisQuerschnitt(a.r, a.ri, a.d, a.As, *a.Beton, *a.Stahl, Datensatzname, a.eps[1],
                                           a.eps[2], a.eps[3], a.eps[4], a.eps[5], NichtSpeichern, a.Ecken, a.Staebe,
                                           a.Zeit.EpsS, a.Zeit.phi, a.Zeit.AbminderungFct, a.Vordehnung);
}

// Passes three sets of steel data, each with its own material, distance, prestrain and area. A
// steel may be null, the concrete may not.
int Sektra2Bibliothek::BaueKreisSB(const KreisSBAufbau& a)
{
    const sektra2::TMaterial keins{}; // a circle without bars is not built
    // The builder takes materials by reference, so a missing steel needs an object to stand in for
    // it. The explicit return type hands out that object or the model's material itself, without a
    // copy.
    auto stahl = [&](int k) -> const sektra2::TMaterial& { return a.Stahl[k] != nullptr ? *a.Stahl[k] : keins; };
    return sektra2::CreateKreisQuerschnittSB(a.r, a.ri, *a.Beton, stahl(1), stahl(2), stahl(3), Datensatzname,
                                             a.Abstand[1], a.Abstand[2], a.Abstand[3], a.Vordehnung[1],
                                             a.Vordehnung[2], a.Vordehnung[3], a.As[1], a.As[2], a.As[3], a.eps[1],
                                             a.eps[2], a.eps[3], a.eps[4], a.eps[5], NichtSpeichern, a.Ecken,
                                             a.Staebe, a.Zeit.EpsS, a.Zeit.phi, a.Zeit.AbminderungFct);
}

int Sektra2Bibliothek::BaueSchleuderbeton(const SchleuderbetonAufbau& a)
{
    return CreateSchleuderbetonAus(a, NichtSpeichern, Datensatzname);
}

// The library's order: creep coefficient, then shrinkage strain.
int CreateSchleuderbetonAus(const SchleuderbetonAufbau& a, int speichern, const std::string& datei)
{
    // Rings are counted from 1. The call below passes eight materials and eight initial strains
    // whatever Ringe says, so both arrays must have entries up to index 8.
    const auto& r = a.Beton;
    const auto& e = a.Eps0Ring;
    // The rectangle and circle builders take EpsS before phi. Both are numbers, so a pair swapped
    // by mistake would compile and give wrong results without a message.
    return sektra2::CreateSchleuderbeton(a.a, a.b, a.c, a.Abstand[1], a.Abstand[2], a.Durchmesser[1], a.Durchmesser[2],
                                         a.Stahl[1], a.Stahl[2], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8],
                                         a.Ringe, a.Teilung, a.Staebe[1], a.Staebe[2], a.Vordehnung[1],
                                         a.Vordehnung[2], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], a.eps[1],
                                         a.eps[2], a.eps[3], a.eps[4], a.eps[5], a.Zeit.phi, a.Zeit.EpsS,
                                         a.Zeit.AbminderungFct, speichern, datei);
}

int Sektra2Bibliothek::LadeDatei(const std::string& datei, int bzgPkt, const Zeitwerte& z, double& zo, double& zu)
{
    return Load_Sektra2_to_KSektra2(datei.c_str(), bzgPkt, z.EpsS, z.phi, z.AbminderungFct, &zo, &zu);
}

bool Sektra2Bibliothek::LineareSteifigkeit(int nr, TQuerschnitt& q)
{
    // The library writes into the fields of q directly, and q is not cleared beforehand, so after
    // false its values must not be taken as results. The pairs _p and _n are what the bar element
    // reads for sections that are not linear.
    return GetLinStiffnessSektra2(nr, &q.v, &q.EI_p, &q.EI_n, &q.EA_p, &q.EA_n, &q.My_p, &q.My_n, &q.Nx_p, &q.Nx_n,
                                  &q.vk0, &q.vEps0) == 1;
}

bool Sektra2Bibliothek::VouteVertraeglich(int nrA, int nrE, int stabNr)
{
    return CheckSektra2Voute(nrA, nrE, stabNr) == 1;
}

// The factors of the load step enter with the call, so the polynomial belongs to that step. It is
// passed as a bare pointer, and its length is fixed by TVektor40 alone.
bool Sektra2Bibliothek::VouteSteifigkeit(int nrA, int nrE, int& v, const Schrittfaktoren& f, TVektor40& polynom)
{
    return GetLinStiffnessVouteSektra2(nrA, nrE, &v, f.FaktorSchwinden, f.FaktorVorspannung, f.FaktorKriechen,
                                       polynom.data()) == 1;
}

} // namespace rahmex
