#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace rahmex {

// Kinds of the loads of a frame: bar loads (TBelastung::Typ), nodal loads (TKnotenlast::Typ)
// and the load items of the bar solution (TBelastungR::Typ). The values are stored in model
// files and must not change. A new kind is added here and then in every place that uses the
// names of its neighbours.

// Kinds of a bar load (TBelastung::Typ).
namespace Lastart {
inline constexpr int LinienlastLokalX = 1;         // f at xAnfg, kN/m; change per m in Wert2
inline constexpr int LinienlastLokalY = 2;
inline constexpr int LinienlastGlobalX = 3;
inline constexpr int LinienlastGlobalY = 4;
inline constexpr int LinienlastProjektionX = 5;    // global x, on the projected length
inline constexpr int LinienlastProjektionY = 6;
inline constexpr int EinzelkraftLokalX = 11;       // components in Wert1 (along) and Wert2 (across), kN
inline constexpr int EinzelkraftLokalY = 12;
inline constexpr int EinzelkraftGlobalX = 13;      // components in Wert1 (x) and Wert2 (y), kN
inline constexpr int EinzelkraftGlobalY = 14;
inline constexpr int EinzelkraftLokalSchraeg = 15; // F in Wert1, angle to the bar in Wert2
inline constexpr int EinzelkraftGlobalSchraeg = 16; // F in Wert1, global angle in Wert2
inline constexpr int Moment = 17;                  // kNm
inline constexpr int Verdrehung = 18;              // imposed rotation, mrad
inline constexpr int DrehfederDirekt = 27;         // rotational spring item from Wert1, unfactored; no dialog makes it
inline constexpr int Vordehnung = 31;              // prestrain mm/m in Wert1, precurvature 1/km in Wert2
inline constexpr int Wegfeder = 41;                // spring law in Wert1, angle in Wert2
inline constexpr int Drehfeder = 42;               // spring law in Wert1
inline constexpr int Bettung = 43;                 // gamma in Wert1, angle in Wert2, spring laws in xAnfg, xEnde

// Kinds below this one are loads proper; springs and bedding lie above it.
inline constexpr int GrenzeFedern = 40;
} // namespace Lastart

// A global axis.
enum class Globalachse { X, Y };

// A line load given per projected length and the global direction it is given across: per metre
// of the bar's extent across x (its height) or across y (its plan length).
// The one axis serves the measure (ProjektionsAnteil) and the symbol, drawn along it on the
// projection (ProjektionsQuer), so the group takes only kinds that act along the axis they are
// measured across; a kind acting along one axis and measured across the other needs a second
// axis here first.
struct ProjizierteArt {
    int Typ;
    Globalachse Quer;
};

// The groups of bar loads, each the table of its kinds. The code asks a group by its predicate
// below, never by a range of numbers, so a kind entered in its group's tables is picked,
// described, edited and drawn like its neighbours.
namespace Lastgruppe {
// Line loads, running from xAnfg to xEnde (a negative end: to the bar end).
inline constexpr std::array Linienlasten{Lastart::LinienlastLokalX,      Lastart::LinienlastLokalY,
                                         Lastart::LinienlastGlobalX,     Lastart::LinienlastGlobalY,
                                         Lastart::LinienlastProjektionX, Lastart::LinienlastProjektionY};
// Line loads given per projected length, each with the direction it is given across; their symbol
// stands on the projection.
inline constexpr std::array ProjizierteLinienlasten{ProjizierteArt{Lastart::LinienlastProjektionX, Globalachse::X},
                                                    ProjizierteArt{Lastart::LinienlastProjektionY, Globalachse::Y}};
// Point forces at xAnfg.
inline constexpr std::array Einzelkraefte{Lastart::EinzelkraftLokalX,       Lastart::EinzelkraftLokalY,
                                          Lastart::EinzelkraftGlobalX,      Lastart::EinzelkraftGlobalY,
                                          Lastart::EinzelkraftLokalSchraeg, Lastart::EinzelkraftGlobalSchraeg};
// Point forces given by one component in x (Wert1) or y (Wert2).
inline constexpr std::array Komponentenkraefte{Lastart::EinzelkraftLokalX, Lastart::EinzelkraftLokalY,
                                               Lastart::EinzelkraftGlobalX, Lastart::EinzelkraftGlobalY};
// Component forces whose value stands in Wert2.
inline constexpr std::array KraefteInWert2{Lastart::EinzelkraftLokalY, Lastart::EinzelkraftGlobalY};
// Point forces given by value (Wert1) and angle (Wert2).
inline constexpr std::array Schraegkraefte{Lastart::EinzelkraftLokalSchraeg, Lastart::EinzelkraftGlobalSchraeg};
// Point forces whose direction is given to the bar, not to the global axes.
inline constexpr std::array LokaleKraefte{Lastart::EinzelkraftLokalX, Lastart::EinzelkraftLokalY,
                                          Lastart::EinzelkraftLokalSchraeg};
// Point loads that turn the bar at xAnfg: a bending moment, an imposed rotation.
inline constexpr std::array Drehlasten{Lastart::Moment, Lastart::Verdrehung};
// Springs placed at a point of a bar.
inline constexpr std::array Federn{Lastart::Wegfeder, Lastart::Drehfeder};
} // namespace Lastgruppe

// Whether a kind stands in a group's table.
template <std::size_t N>
constexpr bool InGruppe(const std::array<int, N>& gruppe, int typ)
{
    return std::find(gruppe.begin(), gruppe.end(), typ) != gruppe.end();
}

constexpr bool IstLinienlast(int typ) { return InGruppe(Lastgruppe::Linienlasten, typ); }
constexpr bool IstProjizierteLinienlast(int typ)
{
    return std::any_of(Lastgruppe::ProjizierteLinienlasten.begin(), Lastgruppe::ProjizierteLinienlasten.end(),
                       [typ](const ProjizierteArt& a) { return a.Typ == typ; });
}
// The direction a projected line load is given across (for a kind outside the group: x).
constexpr Globalachse ProjektionsQuer(int typ)
{
    for (const ProjizierteArt& a : Lastgruppe::ProjizierteLinienlasten)
        if (a.Typ == typ) return a.Quer;
    return Globalachse::X;
}
// The share of a bar's length that a line load of this kind is given on: of a bar whose length
// lies |dx| / L along x and |dy| / L along y, a projected load given across x takes the share
// along y, one given across y the share along x; every other kind the whole length.
constexpr double ProjektionsAnteil(int typ, double anteilX, double anteilY)
{
    if (!IstProjizierteLinienlast(typ)) return 1.0;
    return ProjektionsQuer(typ) == Globalachse::X ? anteilY : anteilX;
}
constexpr bool IstVordehnung(int typ) { return typ == Lastart::Vordehnung; }
// Loads with an end, running along the bar from xAnfg to xEnde: line loads and prestrain.
constexpr bool IstStreckenlast(int typ) { return IstLinienlast(typ) || IstVordehnung(typ); }
constexpr bool IstEinzelkraft(int typ) { return InGruppe(Lastgruppe::Einzelkraefte, typ); }
constexpr bool IstKomponentenkraft(int typ) { return InGruppe(Lastgruppe::Komponentenkraefte, typ); }
constexpr bool IstKraftInWert2(int typ) { return InGruppe(Lastgruppe::KraefteInWert2, typ); }
constexpr bool IstSchraegkraft(int typ) { return InGruppe(Lastgruppe::Schraegkraefte, typ); }
constexpr bool IstLokaleKraft(int typ) { return InGruppe(Lastgruppe::LokaleKraefte, typ); }
constexpr bool IstDrehlast(int typ) { return InGruppe(Lastgruppe::Drehlasten, typ); }
// The point loads of the single-load dialog: forces, moments and rotations.
constexpr bool IstEinzellast(int typ) { return IstEinzelkraft(typ) || IstDrehlast(typ); }
constexpr bool IstFeder(int typ) { return InGruppe(Lastgruppe::Federn, typ); }
constexpr bool IstBettung(int typ) { return typ == Lastart::Bettung; }
// Springs and bedding placed on a bar; they always belong to load case 0.
constexpr bool IstFederOderBettung(int typ) { return IstFeder(typ) || IstBettung(typ); }
// A load proper (every kind below 40), not a spring or bedding.
constexpr bool IstLast(int typ) { return typ < Lastart::GrenzeFedern; }

// Kinds of a nodal load (TKnotenlast::Typ).
namespace KnotenlastArt {
inline constexpr int KraftX = 1;         // kN
inline constexpr int KraftY = 2;         // kN
inline constexpr int Moment = 3;         // kNm
inline constexpr int VerschiebungX = 4;  // mm
inline constexpr int VerschiebungY = 5;  // mm
inline constexpr int Verdrehung = 6;     // mrad
} // namespace KnotenlastArt

// The degrees of freedom of a node, by their place among its three (3 · node + place in the
// vectors of the system).
namespace Knotenfreiheit {
inline constexpr int X = 0;
inline constexpr int Y = 1;
inline constexpr int Drehung = 2;
} // namespace Knotenfreiheit

// A nodal kind: the degree of freedom it acts on, and whether it prescribes a displacement
// there instead of loading it.
struct KnotenArt {
    int Typ;
    int Freiheit;
    bool Weg;
};

// Every nodal kind, forces and moments first, each with its degree of freedom.
inline constexpr std::array Knotenlastarten{
    KnotenArt{KnotenlastArt::KraftX, Knotenfreiheit::X, false},
    KnotenArt{KnotenlastArt::KraftY, Knotenfreiheit::Y, false},
    KnotenArt{KnotenlastArt::Moment, Knotenfreiheit::Drehung, false},
    KnotenArt{KnotenlastArt::VerschiebungX, Knotenfreiheit::X, true},
    KnotenArt{KnotenlastArt::VerschiebungY, Knotenfreiheit::Y, true},
    KnotenArt{KnotenlastArt::Verdrehung, Knotenfreiheit::Drehung, true}};

// The entry of a nodal kind, nullptr for an unknown one.
constexpr const KnotenArt* SucheKnotenArt(int typ)
{
    for (const KnotenArt& a : Knotenlastarten)
        if (a.Typ == typ) return &a;
    return nullptr;
}
// Every known nodal kind.
constexpr bool IstKnotenlastArt(int typ) { return SucheKnotenArt(typ) != nullptr; }
// Nodal forces and moments (the others prescribe displacements).
constexpr bool IstKnotenkraft(int typ) { return IstKnotenlastArt(typ) && !SucheKnotenArt(typ)->Weg; }
// Prescribed nodal displacements and rotations.
constexpr bool IstKnotenverschiebung(int typ) { return IstKnotenlastArt(typ) && SucheKnotenArt(typ)->Weg; }
// The degree of freedom a nodal kind acts on (Knotenfreiheit), −1 for an unknown kind.
constexpr int KnotenFreiheit(int typ) { return IstKnotenlastArt(typ) ? SucheKnotenArt(typ)->Freiheit : -1; }
// Nodal kinds acting along x (force, displacement) and along y.
constexpr bool IstKnotenlastInX(int typ) { return KnotenFreiheit(typ) == Knotenfreiheit::X; }
constexpr bool IstKnotenlastInY(int typ) { return KnotenFreiheit(typ) == Knotenfreiheit::Y; }
// Moment and rotation turn the node.
constexpr bool IstKnotenlastDrehend(int typ) { return KnotenFreiheit(typ) == Knotenfreiheit::Drehung; }

// Kinds of a load item of the bar solution (TBelastungR::Typ), built from the bar's loads,
// springs and bedding and from the support widths of its end nodes.
namespace LastelementArt {
inline constexpr int LinienlastX = 1;      // jump of the global x line load and of its gradient
inline constexpr int LinienlastZ = 2;      // the same for global z
inline constexpr int Einzelkraft = 11;     // global x and z components
inline constexpr int Wegfeder = 12;        // spring law (as real) and angle; Erg is the spring force
inline constexpr int Moment = 21;
inline constexpr int Drehfeder = 22;       // spring law (as real); Erg is the spring moment
inline constexpr int Knick = 23;           // imposed rotation, radians
inline constexpr int Vordehnung = 31;      // jumps of axis strain and curvature
// Support widths, values set by the assembly before every bar solution. Start node 4x, end
// node 5x; H: horizontal bar (a band across the bar, like 2), V: vertical bar (like 1);
// 1 begins the band, 2 ends it; Kraft: the point force at the bar end (like 11).
inline constexpr int BreiteAnfangH1 = 41;
inline constexpr int BreiteAnfangH2 = 42;
inline constexpr int BreiteAnfangV1 = 43;
inline constexpr int BreiteAnfangV2 = 44;
inline constexpr int BreiteAnfangKraft = 45;
inline constexpr int BreiteEndeH1 = 51;
inline constexpr int BreiteEndeH2 = 52;
inline constexpr int BreiteEndeV1 = 53;
inline constexpr int BreiteEndeV2 = 54;
inline constexpr int BreiteEndeKraft = 55;
} // namespace LastelementArt

// Items whose effect runs on along the bar: jumps of a distributed load and of its gradient
// (1, 2 and the support-width bands 41 to 44, 51 to 54). Prestrain (31) runs on as well.
inline bool IstVerteiltesElement(int typ)
{
    using namespace LastelementArt;
    return typ == LinienlastX || typ == LinienlastZ || (typ >= BreiteAnfangH1 && typ <= BreiteAnfangV2) ||
           (typ >= BreiteEndeH1 && typ <= BreiteEndeV2);
}
// Support-width items: no load case, so no load factor.
inline bool IstAuflagerbreite(int typ)
{
    return typ >= LastelementArt::BreiteAnfangH1 && typ <= LastelementArt::BreiteEndeKraft;
}

} // namespace rahmex
